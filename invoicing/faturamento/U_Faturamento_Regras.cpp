// The invoicing screen: the rules a load list's row passes before it is posted.
#include <Dialogs.h>
#include <SysUtils.h>

#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_Romaneio.h"
#include "U_KOVRA.h"
#include "U_Utils.h"

#include <cmath>

namespace {

// Freight modes 2 and 9 switch off the carrier, weighing, delivery sector, CT-e and active-staff
// checks below; the hook, vehicle and pallet checks do not look at the mode. A null mode reads as
// 0 and so counts as having transport.
bool SemTransporte(TDataSet *d) {
  const int modalidade = d->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  return modalidade == 2 || modalidade == 9;
}

}  // namespace

// Ticking the selection box is no edit of the load list.
void TF_Faturamento::cxRomaneioPropertiesEditValueChanged(TComponent *) { grava_romaneio = false; }

// An unchanged selection box means the post was not a mere tick, so the flag cleared by
// cxRomaneioPropertiesEditValueChanged is set again. After a tick it stays false.
void TF_Faturamento::Q_RomaneioAfterPost(TDataSet *DataSet) {
  if (DataSet->FieldByName("SELECAO_EDOC")->Value() == selecaoAoEditar) grava_romaneio = true;
}

// The transport rules (seal against open orders, carrier, hooks, weighing, delivery sector,
// CT-e order) need the load-list detail form: they apply only while it exists.
TVeiculoRomaneio ConfereVeiculo(double Codigo) {
  // The code is cut to a whole number for the key lookup, and the description to 30 characters.
  // The steps after each refusal count on RecusaFaturamento not returning: with no row there is no
  // status to read. A null status is refused like any other than 'A'.
  auto q = ConsultaFaturamento("SELECT /*PRG#4407*/ substr(kovra_fro.descricao_equipamento(:codigo),1,30) Descricao , "
                               "e.capacidade_carga, e.ativo_inativo FROM KOVRA_FRO.EQUIPAMENTO E WHERE CODIGO_EQUIPAMENTO = :CODIGO");
  q->ParamByName("CODIGO")->SetAsInteger(int(Codigo));
  q->Open();
  if (q->IsEmpty()) RecusaFaturamento("Atenção! Veículo não localizado. Verifique!");
  if (q->FieldByName("ATIVO_INATIVO")->AsString() != "A")
    RecusaFaturamento("Atenção! Veículo encontra-se Inativo no sistema. Verifique!");
  return {q->FieldByName("DESCRICAO")->AsString(), q->FieldByName("CAPACIDADE_CARGA")->Value()};
}

// The left join keeps a vehicle without a row in parametro_equipamento, whose staff codes then
// come back null. NULLIF turns a stored 0 into null too, so a caller has one case to test for
// nobody. The trailer's plate wins over numero_placa. Unlike ConfereVeiculo, nothing here refuses
// an unknown or inactive vehicle.
TTripulacaoVeiculo TripulacaoVeiculo(double Codigo) {
  auto q = ConsultaFaturamento(
      "SELECT /*PRG#4407*/ NULLIF(p.codigo_motorista, 0) codigo_motorista, NULLIF(p.codigo_entregador, 0) codigo_entregador,\n"
      "       nvl(e.placa_carreta,e.numero_placa) placa, e.uf_placa\n"
      "  FROM kovra_fro.equipamento e LEFT JOIN kovra_ven.parametro_equipamento p ON p.codigo_equipamento = e.codigo_equipamento\n"
      " WHERE e.codigo_equipamento = :codigo");
  q->ParamByName("codigo")->SetAsFloat(Codigo);
  q->Open();
  return {q->FieldByName("CODIGO_MOTORISTA")->Value(), q->FieldByName("CODIGO_ENTREGADOR")->Value(),
          q->FieldByName("PLACA")->Value(), q->FieldByName("UF_PLACA")->Value()};
}

// The order of the checks matters: first those that hang on grava_romaneio, then the early return
// for a tick of the selection box, then those that need the detail form, and last those that do
// not. Fields set on the way, such as ID_SETOR_ENTREGA, are saved by this same post.
void TF_Faturamento::Q_RomaneioBeforePost(TDataSet *DataSet) {
  TField *lacre = DataSet->FieldByName("NUMERO_LACRE");
  // OldValue is the seal before the edit, so an untouched or erased seal passes. While frete is
  // on, a new one, say '123' over '100', is refused as long as USUARIO_LIBERACAO_FATURAMENTO is
  // empty.
  if (grava_romaneio && frete && lacre->AsString() != lacre->OldValue().toString() && !lacre->AsString().isEmpty() &&
      DataSet->FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->AsString().isEmpty())
    RecusaFaturamento(
        "Atenção! É Necessário fazer o Encerramento do Frete, "
        "caso informado o número do lacre!",
        mtWarning);
  TF_Faturamento_Detalhe_Romaneio *detalhe = F_Faturamento_Detalhe_Romaneio;
  if (detalhe && grava_romaneio) {
    TField *operacao = DataSet->FieldByName("ID_TIPO_OPERACAO_TRANSP");
    // With the MultiCTe integration off and a layout other than 'A', a left-over operation type is
    // cleared; either of the two alone makes it compulsory. A null type reads as 0 and is refused
    // like zero and negative ones.
    if (Q_Parametros->FieldByName("ATIVAR_INTEGRACAO_MULTI_CTE")->AsInteger() != 1 &&
        Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString() != "A") {
      if (!operacao->IsNull()) operacao->Clear();
    } else if (operacao->AsFloat() <= 0) {
      RecusaFaturamento("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.", mtInformation);
    }
  }
  // A changed selection box ends the checks here, so ticking load lists is not held up by data
  // they still lack.
  if (DataSet->FieldByName("SELECAO_EDOC")->Value() != selecaoAoEditar) return;

  if (detalhe) {
    const double romaneio = DataSet->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
    TField *transportadora = DataSet->FieldByName("SEQUENCIAL_TRANSPORTADORA");
    if (grava_romaneio) {
      // Counts the open orders only when the seal goes from empty to filled; replacing one seal by
      // another skips the count.
      if (lacre->OldValue().toString().isEmpty() && !lacre->AsString().isEmpty()) {
        auto abertos = ConsultaFaturamento(
            "SELECT COUNT(1) QTD_PEDIDOS FROM KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
            "AND P.EXPEDIDO = 0");
        abertos->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
        abertos->Open();
        if (abertos->FieldByName("QTD_PEDIDOS")->AsInteger() > 0) {
          if (detalhe->DBEdit6->CanFocus()) detalhe->SetActiveControl(detalhe->DBEdit6);
          RecusaCaixa(
              "Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram encerrados na "
              "Expedição. Por favor, verifique!");
        }
      }
      if (!SemTransporte(DataSet) && Trim(transportadora->AsString()).isEmpty())
        RecusaFaturamento("É necessário selecionar a Transportadora !", mtError);
      // The sign is dropped, so -5 is tested as 5. Zero or null means no hooks, and the query is
      // not run.
      const double ganchos = std::abs(DataSet->FieldByName("QUANTIDADE_GANCHO")->AsFloat());
      if (ganchos != 0) {
        // Hooks carry bone-in meat: the expedited bone-in quantity, or its batches when it went by batch.
        auto comOsso = ConsultaFaturamento(
            "SELECT SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE\n"
            "  FROM KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P, KOVRA_VEN.PRODUTO PR\n"
            " WHERE P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
            "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND P.EXPEDIDO = 1 AND IP.EXPEDIDO = 1\n"
            "   AND PR.TIPO_CLASSIFICACAO = 'CCO'\n"
            "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
            "HAVING SUM(IP.QUANTIDADE_EXPEDIDO) > 0\n"
            "UNION ALL\n"
            "SELECT COUNT(1) QUANTIDADE\n"
            "  FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L, KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P, KOVRA_VEN.PRODUTO PR\n"
            " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
            "   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
            "   AND P.EXPEDIDO = 1 AND IP.EXPEDIDO = 1 AND PR.TIPO_CLASSIFICACAO = 'CCO'\n"
            "HAVING COUNT(1) > 0");
        comOsso->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
        comOsso->Open();
        // An aggregate without GROUP BY returns a row even when nothing matches. The HAVING
        // clauses drop that row, which is what lets IsEmpty mean that there is no bone-in meat.
        if (comOsso->IsEmpty())
          RecusaFaturamento(
              "Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui carregamento de "
              "carne com osso!",
              mtError);
        if (ganchos > comOsso->FieldByName("QUANTIDADE")->AsFloat())
          RecusaFaturamento("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (" +
                                FloatToStr(ganchos) + ")!",
                            mtError);
      }
      // Abort raises the silent exception: the post stops and the message box is all the user
      // sees. Without it the row would be posted after the message.
      if (!SemTransporte(DataSet) && Q_Parametros->FieldByName("SOLICITA_PLACA_EXPEDICAO")->AsInteger() == 1 &&
          DataSet->FieldByName("ID_PESAGEM")->IsNull()) {
        Application->MessageBox("É necessário informar uma pesagem para este romaneio.", "Faturamento", MB_OK | MB_ICONERROR);
        Abort();
      }
    }

    // The row shows the sector's code, but SQL_Upd_Romaneio stores its id, so the id is looked up
    // from the code again at each such post. No transport, no code or a lookup that gives null
    // clears the old id instead of keeping it.
    TField *setor = DataSet->FieldByName("CODIGO_SETOR_ENTREGA");
    TField *idSetor = DataSet->FieldByName("ID_SETOR_ENTREGA");
    const QVariant id = !SemTransporte(DataSet) && !setor->IsNull()
                            ? RetornaCampo("kovra_ven.setor_entrega", "id_setor_entrega", "codigo_setor_entrega", "",
                                           setor->AsFloat())
                            : QVariant();
    if (id.isNull()) {
      if (!idSetor->IsNull()) idSetor->Clear();
    } else {
      idSetor->SetValue(id);
    }

    if (!SemTransporte(DataSet)) {
      // The order of these tests matters: TransportadoraTerceira sets transp_conhecimento_tr for
      // this carrier and the next test reads it. Swapped, that test would use the flag of a
      // carrier asked about earlier.
      if (detalhe->Visible() && TransportadoraTerceira(transportadora->AsFloat()) && transp_conhecimento_tr == 1 &&
          DataSet->FieldByName("ID_CTE_PEDIDO")->IsNull()) {
        if (detalhe->edtPedidoCTe->CanFocus()) detalhe->SetActiveControl(detalhe->edtPedidoCTe);
        RecusaFaturamento(
            "Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.\r\n"
            "É necessário informar o Pedido CT-e. ",
            mtInformation);
      }
      detalhe->edtPedidoCTeExit(detalhe->edtPedidoCTe);
    }
  }

  // A warehouse's return note is its administrator's and no other load list's.
  if (DataSet->FieldByName("LOCAL_EXPEDICAO")->AsString() == "A" && !DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    auto nota = ConsultaFaturamento(
        "SELECT N.NOTA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA, N.DATA_EMISSAO FROM KOVRA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND N.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F, KOVRA_VEN.ENTIDADE E,\n"
        "         KOVRA_VEN.ARMAZEM_EXPORTACAO A, KOVRA_VEN.ROMANEIO R\n"
        "        WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = A.CODIGO_ENTIDADE\n"
        "          AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
        "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ROMANEIO O WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "                      AND O.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO)");
    // The load list's number serves twice in the text: to reach the warehouse through the stored
    // load list, and to leave this load list out of the search for others holding the note.
    // Posting again with the same note therefore passes.
    nota->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    nota->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(DataSet->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    nota->Open();
    if (nota->IsEmpty())
      RecusaFaturamento("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! ",
                        mtError);
  }

  if (GravandoFreteRomaneio && Trim(DataSet->FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString()).size() < 15)
    RecusaFaturamento("É Necessário informar uma Justificativa maior que 15 caracteres", mtWarning);

  if (!SemTransporte(DataSet)) {
    struct TPessoa {
      const char *codigo, *nome, *tabela, *chave, *mensagem;
    };
    // One row for each role: the fields with its code and name, the table and key of the lookup,
    // and the refusal. Another role needs only another row.
    static const TPessoa pessoas[] = {
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "KOVRA_VEN.transportadora", "sequencial_transportadora",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. "
         "Verificar o Cadastro de Entidades! "},
        {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "KOVRA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
         "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar "
         "o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME", "KOVRA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
         "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. "
         "Verificar o Cadastro de Entidades! "},
        {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", "KOVRA_RH.FUNCIONARIO", "CODIGO_FUNCIONARIO",
         "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. "
         "Verificar o Cadastro de Entidades! "}};
    for (const TPessoa &p : pessoas) {
      TField *codigo = DataSet->FindField(p.codigo);
      TField *nome = DataSet->FindField(p.nome);
      // FindField gives null for a field the dataset lacks, where FieldByName would raise, so such
      // a role is skipped. A code of zero or an empty name counts as nobody assigned.
      if (!codigo || codigo->AsFloat() <= 0 || !nome || nome->AsString().isEmpty()) continue;
      // Being active belongs to the entity, not to the carrier or employee row, so id_entidade is
      // fetched first. Any answer other than 1 refuses the post.
      const QVariant entidade = RetornaCampo(p.tabela, "id_entidade", p.chave, "", codigo->AsFloat());
      if (RetornaEntidadeAtiva(entidade.toDouble()) != 1) RecusaFaturamento(QString::fromUtf8(p.mensagem), mtError);
    }
  }

  // Called for its refusals alone; the description and capacity it returns are dropped.
  if (!DataSet->FieldByName("CODIGO_VEICULO")->IsNull()) ConfereVeiculo(DataSet->FieldByName("CODIGO_VEICULO")->AsFloat());

  // Orders on boneless pallets must have their pallets counted.
  TField *pallet = DataSet->FindField("ATIVAR_CONTROLE_PALLET");
  if (pallet && pallet->AsInteger() == 1) {
    // Returns the orders that have 'CSO' items, at least one of their batches on a pallet, and no
    // pallet quantity. Two such batches on pallets 7 and 9 with a null quantity give 2 pallets
    // against 0 and are refused. Batches on no pallet give 0, as COUNT DISTINCT skips nulls, and
    // the order passes.
    auto pedidos = ConsultaFaturamento(
        "SELECT X.SEQUENCIAL_PEDIDO FROM (SELECT P.SEQUENCIAL_PEDIDO,\n"
        "  COUNT(DISTINCT CASE WHEN PR.TIPO_CLASSIFICACAO = 'CSO' THEN LE.ID_PALLET_EXPEDICAO END) QTDE_PALLETS,\n"
        "  SUM(CASE WHEN PR.TIPO_CLASSIFICACAO = 'CSO' THEN 1 ELSE 0 END) QTDE_CSO,\n"
        "  SUM(CASE WHEN PR.TIPO_CLASSIFICACAO = 'CCO' THEN 1 ELSE 0 END) QTDE_CCO, NVL(P.QUANTIDADE_PALLET,0) QUANTIDADE_PALLET\n"
        "  FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
        "  JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN KOVRA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
        "  LEFT JOIN KOVRA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
        " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
        " GROUP BY P.SEQUENCIAL_PEDIDO, P.QUANTIDADE_PALLET) X\n"
        " WHERE X.QTDE_PALLETS > 0 AND X.QTDE_CSO > 0 AND X.QUANTIDADE_PALLET = 0");
    pedidos->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(DataSet->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    pedidos->Open();
    if (!pedidos->IsEmpty())
      RecusaFaturamento("Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!", mtInformation);
  }
}

// True when the carrier is known and is none of the companies in KOVRA_FIS.EMPRESA. As a side
// effect it leaves the carrier's CT-e flag in transp_conhecimento_tr, set before the first return,
// so an unknown carrier leaves 0 and not the flag of the one before.
bool TF_Faturamento::TransportadoraTerceira(double Transportadora) {
  auto t = ConsultaFaturamento(
      "SELECT T.CGC, NVL(T.GERAR_CONHECIMENTO_TRANSPORTE,0) GERAR_CONHECIMENTO_TRANSPORTE FROM KOVRA_VEN.TRANSPORTADORA T "
      "WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA");
  t->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(Transportadora);
  t->Open();
  transp_conhecimento_tr = t->IsEmpty() ? 0 : t->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsInteger();
  if (t->IsEmpty()) return false;
  // Only digits are compared, so punctuation makes no difference: '12.345-6' and '123456' match.
  const QString cnpj = SomenteNumeros(t->FieldByName("CGC")->AsString());
  auto empresas = ConsultaFaturamento("SELECT CGC FROM KOVRA_FIS.EMPRESA");
  empresas->Open();
  for (; !empresas->Eof(); empresas->Next())
    if (SomenteNumeros(empresas->FieldByName("CGC")->AsString()) == cnpj) return false;
  return true;
}
