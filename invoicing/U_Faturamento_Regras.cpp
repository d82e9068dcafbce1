// The invoicing screen: the rules a load list's row passes before it is posted.
#include <Dialogs.h>
#include <SysUtils.h>

#include "U_Faturamento.h"
#include "U_KOVRA.h"

namespace {

// A null freight mode reads as 0 and gives false, so a load list without a mode still goes through
// the carrier and driver checks.
bool SemTransporte(TDataSet *d) {
  const int modalidade = d->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger();
  return modalidade == 2 || modalidade == 9;
}

}  // namespace

// Ticking the selection box is no edit of the load list.
void TF_Faturamento::cxRomaneioPropertiesEditValueChanged(TComponent *) { grava_romaneio = false; }

void TF_Faturamento::Q_RomaneioAfterPost(TDataSet *DataSet) {
  TField *selecao = DataSet->FieldByName("SELECAO_EDOC");
  // Counterpart of the tick handler above, which turns the flag off. A post that didn't change the
  // box turns it on again; a post that did leaves it off.
  if (selecao->Value() == selecao->OldValue()) grava_romaneio = true;
}

// The rules that need the load-list detail form open (seal against open orders,
// carrier, hooks, weighing, delivery sector, CT-e order) apply only while it
// exists; it is not part of this screen yet, so they are not reached here.
void TF_Faturamento::Q_RomaneioBeforePost(TDataSet *DataSet) {
  TField *lacre = DataSet->FieldByName("NUMERO_LACRE");
  // A seal is refused only if it is new or changed, not empty, and nobody has released the
  // freight. Going from empty to "123" without a release user is refused; clearing a seal or
  // saving the same one again passes. After a mere tick grava_romaneio is false, so the rule stays
  // out of the way.
  if (grava_romaneio && frete && lacre->AsString() != lacre->OldValue().toString() && !lacre->AsString().isEmpty() &&
      DataSet->FieldByName("USUARIO_LIBERACAO_FATURAMENTO")->AsString().isEmpty())
    RecusaFaturamento(
        "Atenção! É Necessário fazer o Encerramento do Frete, "
        "caso informado o número do lacre!",
        mtWarning);
  TField *selecao = DataSet->FieldByName("SELECAO_EDOC");
  // A post that changes the selection box ends here, so none of the rules below run for it.
  if (selecao->Value() != selecao->OldValue()) return;

  // A warehouse's return note is its administrator's and no other load list's.
  if (DataSet->FieldByName("LOCAL_EXPEDICAO")->AsString() == "A" && !DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull()) {
    // The note must come from a supplier that is the same entity as the administrator of the load
    // list's warehouse, as stored in the database. The last condition leaves out the load list
    // itself, so saving again with its own note passes.
    auto nota = ConsultaFaturamento(
        "SELECT N.NOTA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA, N.DATA_EMISSAO FROM KOVRA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND N.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F, KOVRA_VEN.ENTIDADE E,\n"
        "         KOVRA_VEN.ARMAZEM_EXPORTACAO A, KOVRA_VEN.ROMANEIO R\n"
        "        WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = A.CODIGO_ENTIDADE\n"
        "          AND A.ID_ARMAZEM_EXPORTACAO = R.ID_ARMAZEM_EXPORTACAO AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
        "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ROMANEIO O WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
        "                      AND O.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO)");
    nota->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    nota->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(DataSet->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    nota->Open();
    // An empty result doesn't tell a foreign supplier from a note already taken, which is why the
    // message names both causes.
    if (nota->IsEmpty())
      RecusaFaturamento("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! ",
                        mtError);
  }

  // Applies only while the freight is being saved. The text is trimmed before it is measured, so
  // 20 spaces count as 0 characters.
  if (GravandoFreteRomaneio && Trim(DataSet->FieldByName("JUSTIFICATIVA_ALTERACAO_FRETE")->AsString()).size() < 15)
    RecusaFaturamento("É Necessário informar uma Justificativa maior que 15 caracteres", mtWarning);

  if (!SemTransporte(DataSet)) {
    // Each entry names the code and name fields on the load list, the table and key that lead to
    // the person's entity, and the refusal text. Checking another person takes only one more
    // entry.
    struct TPessoa {
      const char *codigo, *nome, *tabela, *chave, *mensagem;
    };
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
      // FindField gives null where FieldByName would raise an error, so a dataset that lacks one
      // of these fields just skips that person.
      TField *codigo = DataSet->FindField(p.codigo);
      TField *nome = DataSet->FindField(p.nome);
      // The pointers are tested before they are used. A person counts as filled in only with a
      // positive code and a name, so a code of 0 is passed over.
      if (!codigo || codigo->AsFloat() <= 0 || !nome || nome->AsString().isEmpty()) continue;
      // The active state belongs to the entity and not to the carrier or employee, so the code is
      // first turned into an entity id. Any answer other than 1 refuses the post.
      const QVariant entidade = RetornaCampo(p.tabela, "id_entidade", p.chave, "", codigo->AsFloat());
      if (RetornaEntidadeAtiva(entidade.toDouble()) != 1) RecusaFaturamento(QString::fromUtf8(p.mensagem), mtError);
    }
  }

  // This stands outside the transport test, so a vehicle that is filled in is checked even for
  // freight modes 2 and 9.
  if (!DataSet->FieldByName("CODIGO_VEICULO")->IsNull()) {
    TQuery veiculo;
    veiculo.SetDatabaseName("Data_Base");
    veiculo.SQL()->SetText(
        "SELECT substr(kovra_fro.descricao_equipamento(:codigo),1,30) "
        "Descricao , e.capacidade_carga, "
        "e.ativo_inativo FROM KOVRA_FRO.EQUIPAMENTO E WHERE CODIGO_EQUIPAMENTO "
        "= :CODIGO");
    veiculo.ParamByName("CODIGO")->SetAsFloat(DataSet->FieldByName("CODIGO_VEICULO")->AsFloat());
    veiculo.Open();
    // The next line reads a field of the row just looked for, so it counts on RecusaFaturamento
    // not returning when there is none.
    if (veiculo.IsEmpty()) RecusaFaturamento("Atenção! Veículo não localizado. Verifique!", mtWarning);
    // Only "A" is accepted; a null status reads as an empty text and is refused as inactive.
    if (veiculo.FieldByName("ATIVO_INATIVO")->AsString() != "A")
      RecusaFaturamento("Atenção! Veículo encontra-se Inativo no sistema. Verifique!", mtWarning);
  }

  // Orders on boneless pallets must have their pallets counted.
  TField *pallet = DataSet->FindField("ATIVAR_CONTROLE_PALLET");
  // A dataset without this field, or with any value but 1, skips the pallet rule.
  if (pallet && pallet->AsInteger() == 1) {
    // Returns the orders that have CSO goods on at least one pallet but no pallet quantity. The
    // CASE yields null for other goods and COUNT(DISTINCT) ignores nulls: two CSO lots on pallet 7
    // count as 1 and, with a quantity of 0 or null, the order is returned, while a CCO lot alone
    // counts as 0. The joins repeat an item once per lot, which does no harm because the sums are
    // only compared with zero.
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
    // One such order is enough to refuse the whole load list.
    if (!pedidos->IsEmpty())
      RecusaFaturamento("Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!", mtInformation);
  }
}
