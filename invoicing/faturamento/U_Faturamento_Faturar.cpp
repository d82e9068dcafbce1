// The invoicing screen: the invoicing action, the run `faturar` and their
// checks.
#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>
#include <optional>

#include "ProcedimentoExportado.h"
#include "U_Datamodule_Library.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_Faturamento.h"
#include "U_Gera_Nota_Saida.h"
#include "U_FaturamentoAntecipadoContainer.h"
#include "U_FaturamentoConsultaClienteSefaz.h"
#include "U_Faturamento_Consulta_Pedidos.h"
#include "U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "U_VerificaPeso.h"
#include "HeldTransaction.h"
#include "Webhooks.API.Reclassificacao.h"

// The customers of the load list at the tax authority's registry: a blocked one
// refuses the load list; orders that could not be checked go on only when a
// supervisor with the right releases them.
void TF_Faturamento::ConsultaClientesSefaz(double romaneio, bool expedicao) {
  std::unique_ptr<TF_FaturamentoConsultaClienteSefaz> consulta(
      expedicao ? new TF_ExpedicaoNovoConsultaClienteSefaz(Application) : new TF_FaturamentoConsultaClienteSefaz(Application));
  consulta->gerenciaConsultaClienteSefaz(romaneio);
  if (consulta->bloqueado)
    RecusaFaturamento(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + FloatToStr(romaneio) +
                          ") possui Cliente(s) Bloqueado(s). \r" + consulta->sMsg,
                      mtError);
  if (consulta->qtdeNaoConsultado > 0) {
    if (MessageDlg(QString::fromUtf8("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                                     "Romaneio para ") + (expedicao ? QString::fromUtf8("Expedição?") : QString("Faturar?")),
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
    if (!consulta->validarPedidosSemConsulta()) Abort();
  }
}

void TF_Faturamento::b_faturarClick(TComponent *) {
  const int marcados = contarRomaneiosSelecionados();
  if (marcados == 0) RecusaFaturamento("Não foi selecionado um romaneio para gerar as notas fiscais.");
  if (marcados > 1)
    RecusaFaturamento(
        "É permitido selecionar apenas 1 romaneio para gerar as "
        "notas fiscais.");
  double romaneio = 0;
  for (int row = 0; row < cxGrid1DBTableView1->RowCount(); ++row)
    if (cxGrid1DBTableView1->RowText(row, cxRomaneio) == "1" ||
        cxGrid1DBTableView1->RowValue(row, cxRomaneio).toString() == "1")
      romaneio =
          cxGrid1DBTableView1->RowValue(row, cxGrid1DBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO")).toDouble();
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return;
  forma_faturamento = RetornaConfiguracao("forma_faturamento").toString();
  if (Q_Parametros->FieldByName("HORA_SAIDA_FATURAMENTO")->AsInteger() == 1) {
    const QString saida = Trim(Q_Romaneio->FieldByName("HORARIO_SAIDA")->AsString());
    if (saida.isEmpty() || saida == "0")
      RecusaFaturamento(
          "O horário de saída deve ser preenchido manualmente "
          "no Romaneio antes de faturar\".");
    if (Q_Romaneio->FieldByName("EXPORTACAO")->AsInteger() == 1 &&
        Trim(Q_Romaneio->FieldByName("HORARIO_SAIDA_REMESSA")->AsString()).isEmpty())
      RecusaFaturamento(
          "O horário de saída \"Simples Remessa\" deve ser preenchido "
          "manualmente no Romaneio antes de faturar\".");
  }
  if (Q_Romaneio->FieldByName("TIPO_ROMANEIO")->AsString() != "A")
    RecusaFaturamento(
        "Para faturar o Romaneio deve estar com a situação "
        "\"Apto a Faturar\".");
  if (FparametroControleDataFaturamento == 1) {
    AtualizaSituacaoDataFaturamento();
    const QString situacao = Q_ControleDataFaturamento->IsEmpty()
                                 ? QString()
                                 : Q_ControleDataFaturamento->FieldByName("SITUACAO")->AsString();
    if (situacao == "F")
      RecusaFaturamento(
          "Operação não permitida! A Data de Faturamento "
          "escolhida está Fechada!");
    if (situacao != "A")
      RecusaFaturamento(
          "Operação não permitida! A Data de Faturamento "
          "escolhida não foi aberta!");
  }
  const double empresaRomaneio = Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat();
  if (VerificaConsultaSefaz("FATSAIDA", 0, empresaRomaneio)) {
    auto sefaz = ConsultaFaturamento(
        "SELECT SUM(DECODE(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ,0),0,0,1)) "
        "CONSULTA_SEFAZ, "
        "SUM(DECODE(NVL(CP.GERAR_NOTA_REMESSA,0),0,0,1)) GERAR_NOTA_REMESSA "
        "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO RO, "
        "KOVRA_VEN.CATEGORIA_PEDIDO CP "
        "WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "P.SEQUENCIAL_CATEGORIA_PEDIDO "
        "AND P.SEQUENCIAL_ROMANEIO = RO.SEQUENCIAL_ROMANEIO "
        "AND NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE,RO.SEQUENCIAL_ROMANEIO) = "
        ":SEQUENCIAL_ROMANEIO");
    sefaz->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    sefaz->Open();
    if (sefaz->FieldByName("CONSULTA_SEFAZ")->AsFloat() > 0 ||
        sefaz->FieldByName("GERAR_NOTA_REMESSA")->AsFloat() > 0)
      ConsultaClientesSefaz(romaneio);
    try {
      gerarArquivosExportacaoPedido(romaneio);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      MessageDlg(QString::fromUtf8(e.what()), mtError, {mbOK});
    }
  }
  auto antecipado = ConsultaFaturamento(
      "SELECT NVL(C.FATURAMENTO_ANTECIPADO, 0) FATURAMENTO_ANTECIPADO FROM "
      "KOVRA_VEN.CONTAINER C, KOVRA_VEN.PEDIDO P "
      "WHERE C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND "
      "P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  antecipado->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  antecipado->Open();
  const bool faturaAntes =
      !antecipado->IsEmpty() && antecipado->FieldByName("FATURAMENTO_ANTECIPADO")->AsFloat() != 0;
  if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
    if (MessageDlg("O Romaneio selecionado possui ítens configurados para "
                   "calcular o ICMS-ST Retido Anteriormente, porém "
                   "não foi encontrado quantidade suficiente destes produtos "
                   "nas Notas de Entrada! Deseja continuar?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
    GeraLogKovra(romaneio);
  }
  if (faturaAntes) {
    faturamentoAntecipado();
  } else if (forma_faturamento != "P") {
    faturar();
  } else {
    auto pedidos = std::make_unique<TF_Faturamento_Consulta_Pedidos>(this);
    pedidos->Q_Pedidos->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    pedidos->Q_Pedidos->Open();
    pedidos->ShowModal();
    pedidos.reset();
    if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  }
  LimpaEnvioArquivoFaturamento(romaneio);
  if (Q_Parametros->FieldByName("PESQUISA_AUTOMATICA_ROMANEIO")->AsInteger() != 1)
    localizarRomaneio(romaneio);
  else
    Timer1->SetEnabled(true);
}

namespace {

// The notes whose titles take the note's number, of the load lists that Romaneios selects
// (bound as :ROMANEIO): printed notes, companies outside the NF-e production environment,
// documents without fiscal validity and notes whose NF-e text was already written keep theirs.
QString NotasNumeradas(const QString &Romaneios) {
  return "FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_VEN.ROMANEIO R, KOVRA_FIS.EMPRESA E,\n"
         "       KOVRA_VEN.PEDIDO P, KOVRA_VEN.CATEGORIA_PEDIDO CP\n"
         " WHERE R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO AND " + Romaneios + "\n"
         "   AND N.SITUACAO <> 'I' AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND E.IDENTIFICACAO_AMBIENTE_NFE = 1\n"
         "   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL,0) = 0\n"
         "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.ARQUIVO_TEXTO_NFE A WHERE A.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)";
}

// A receivable title's number after note N: the note's number followed by the old number's
// tail from its "-", with "ICMS Antecipado / " before it for the advance ICMS-ST title.
const char *const NumeroReceber =
    "DECODE(T.VALOR, T.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ') || N.NOTA_SAIDA ||\n"
    "       SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-'))";

// Each receivable title bound to a note of the load lists that Romaneios selects and to the
// note's order takes the note's number.
QString NumeracaoReceber(const QString &Romaneios) {
  return QString("UPDATE KOVRA_FIN.TITULO_RECEBER T\n"
                 "     SET NUMERO_TITULO = (SELECT %1\n"
                 "                            FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
                 "                           WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                 "                             AND N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND ROWNUM = 1)\n"
                 "   WHERE EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
                 "                  WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                 "                    AND N.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND T.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                 "                    AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT N.SEQUENCIAL_NOTA_SAIDA %2)\n"
                 "                    AND T.NUMERO_TITULO <> %1)")
      .arg(NumeroReceber, NotasNumeradas(Romaneios));
}

// The titles of the notes of the load list and its children. A plain statement, whose plan
// the server keeps (a block is planned anew at every run).
void Q_Atualiza_Nr_Titulo(double Romaneio) {
  auto titulos = ConsultaFaturamento(NumeracaoReceber("NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO"));
  titulos->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  titulos->ExecSQL();
}

// The zirevevi notes of the load list itself (no child load lists): their receivable titles
// as above, and each payable title bound to one of them the old number's letters, the note's
// number and the old tail from its "-", or "-" and the title's place among the note's
// payables when there is none. Every note numbers its own titles: one note's number on the
// titles of all the shares of an order would give the shares' titles one number.
void Q_Atualiza_Nr_Titulo_Zirevevi(double Romaneio) {
  const QString romaneio = "R.SEQUENCIAL_ROMANEIO = :ROMANEIO";
  auto titulos = ConsultaFaturamento(
      "BEGIN\n  " + NumeracaoReceber(romaneio) + ";\n"
      "  UPDATE KOVRA_FIN.TITULO_PAGAR T\n"
      "     SET NUMERO_TITULO = (SELECT KOVRA.SO_CARACTER(T.NUMERO_TITULO) || N.NOTA_SAIDA ||\n"
      "                                 DECODE(INSTR(T.NUMERO_TITULO, '-'), 0, '-' || (SELECT COUNT(*)\n"
      "                                   FROM KOVRA_FIN.RELACIONAMENTO_TITULO_PAGAR R2\n"
      "                                  WHERE R2.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA\n"
      "                                    AND R2.SEQUENCIAL_TITULO_PAGAR <= RP.SEQUENCIAL_TITULO_PAGAR),\n"
      "                                   SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-')))\n"
      "                            FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_FIN.RELACIONAMENTO_TITULO_PAGAR RP\n"
      "                           WHERE RP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "                             AND N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA AND ROWNUM = 1)\n"
      "   WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.RELACIONAMENTO_TITULO_PAGAR RP\n"
      "                  WHERE RP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "                    AND RP.SEQUENCIAL_NOTA_SAIDA IN (SELECT N.SEQUENCIAL_NOTA_SAIDA " + NotasNumeradas(romaneio) + "));\n"
      "END;");
  titulos->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  titulos->ExecSQL();
}

}  // namespace

void TF_Faturamento::faturar() {
  Timer1->SetEnabled(false);
  const double romaneio = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  const QString numero = Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  const QString ramo = RetornaRamoAtividade(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat()).toUpper();
  const bool porFilho = ramo == "FRIG" || ramo == "SOAP";

  // 2. exported quantities must match the items to invoice
  auto exportacao = ConsultaFaturamento(
      "SELECT E.SEQUENCIAL_PEDIDO, E.SEQUENCIAL_PRODUTO, PR.DESCRICAO "
      "DESCRICAO_PRODUTO, "
      "SUM(E.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA FROM "
      "KOVRA_VEN.ITEM_PEDIDO_EXPORTACAO E, KOVRA_VEN.PEDIDO P, "
      "KOVRA_VEN.PRODUTO PR WHERE P.SEQUENCIAL_PEDIDO = E.SEQUENCIAL_PEDIDO "
      "AND PR.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO "
      "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO GROUP BY "
      "E.SEQUENCIAL_PEDIDO, E.SEQUENCIAL_PRODUTO, PR.DESCRICAO");
  exportacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  exportacao->Open();
  for (; !exportacao->Eof(); exportacao->Next()) {
    auto item = ConsultaFaturamento(
        "SELECT I.QUANTIDADE_PESO FROM KOVRA_VEN.ITEM_PEDIDO I, "
        "KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
        "AND P.SITUACAO = 'A' AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND "
        "I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO "
        "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
    item->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(exportacao->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    item->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(exportacao->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat());
    item->Open();
    const QString descricao = exportacao->FieldByName("DESCRICAO_PRODUTO")->AsString();
    if (item->IsEmpty()) RecusaFaturamento("ATENÇÃO! Produto : " + descricao + ", não encontrato para o Faturamento!");
    if (item->FieldByName("QUANTIDADE_PESO")->AsFloat() != exportacao->FieldByName("QUANTIDADE_EXPORTADA")->AsFloat())
      RecusaFaturamento("ATENÇÃO! O produto: " + descricao + ", possui a quantidade a faturar de ( " +
                        item->FieldByName("QUANTIDADE_PESO")->AsString() + " ) e a quantidade exportada de ( " +
                        exportacao->FieldByName("QUANTIDADE_EXPORTADA")->AsString() + " ) !");
  }

  // 3. freight closing
  if (Q_Parametros->FieldByName("FECHAMENTO_FRETE_FATURAMENTO")->AsInteger() == 1) {
    auto frete = ConsultaFaturamento(
        "SELECT CODIGO_MODALIDADE_FRETE, "
        "DATA_FECHAMENTO_FRETE FROM KOVRA_VEN.ROMANEIO "
        "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
        "AND FRETE = 'E' AND NVL(VALOR_FRETE,0) = 0");
    frete->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    frete->Open();
    if (!frete->IsEmpty() && frete->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger() == 0)
      RecusaFaturamento("ATENÇÃO! Valor do Frete não informado no Romaneio.");
    if (Q_Romaneio->FieldByName("CODIGO_MODALIDADE_FRETE")->AsInteger() == 0 &&
        Q_Romaneio->FieldByName("DATA_FECHAMENTO_FRETE")->IsNull())
      RecusaFaturamento(
          "ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes "
          "de realizar o faturamento do Romaneio: " +
          numero);
  }

  // 4. zirevevi distribution
  const bool zirevevi = Q_Romaneio->FieldByName("ZIREVEVI")->AsFloat() > 0;
  const bool distribuir = Q_Romaneio->FieldByName("DISTRIBUIR")->AsString() == "C";
  if (Q_Parametros->FieldByName("DISTRIBUICAO_ZIREVEVI")->AsString() == "A" && (zirevevi || (distribuir && porFilho))) {
    auto distribuicao = ConsultaFaturamento(
        "SELECT 1 FROM KOVRA_VEN.DISTRIBUICAO_ZIREVEVI D, KOVRA_VEN.PEDIDO P "
        "WHERE D.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND "
        "P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    distribuicao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    distribuicao->Open();
    if (distribuicao->IsEmpty()) {
      ShowMessage("É necessário fazer a distribuição! ");
      Abort();
    }
  }

  // 5. truck weighing
  const bool temPesagem = !Q_Romaneio->FieldByName("ID_PESAGEM")->IsNull();
  const double pesagem = Q_Romaneio->FieldByName("ID_PESAGEM")->AsFloat();
  if (Q_Parametros->FieldByName("DESABILITAR_PESAGEM_BALANCAO")->AsInteger() == 0) {
    if (!temPesagem && Q_Romaneio->FieldByName("OBRIGA_CONFERENCIA_PESAGEM")->AsFloat() > 0)
      RecusaFaturamento(
          "Atenção! Para este romaneio é obrigatório a pesagem "
          "do caminhão. Por favor, informe a pesagem para "
          "continuar com o faturamento!",
          mtError);
    if (temPesagem) {
      auto bruto = ConsultaFaturamento(
          "SELECT DATA_CRIACAO FROM KOVRA_PEC.PESAGEM WHERE ID_PESAGEM = "
          ":ID_PESAGEM AND NVL(PESO_BRUTO, 0) = 0");
      bruto->ParamByName("ID_PESAGEM")->SetAsFloat(pesagem);
      bruto->Open();
      if (!bruto->IsEmpty())
        RecusaFaturamento("ATENÇÃO! A Pesagem número " + Q_Romaneio->FieldByName("ID_PESAGEM")->AsString() +
                          " do dia " + bruto->FieldByName("DATA_CRIACAO")->AsDateTime().toString("dd/MM/yyyy") +
                          " não possui \"Peso Bruto\" informado!");
    }
  }

  // 6. weight difference, within the company's or the fleet type's tolerances
  if (temPesagem) {
    for (TQuery *q : {Q_Pesagem, Q_PesoRomaneios, Q_PesoTipoFrota}) {
      q->Close();
      q->ParamByName("ID_PESAGEM")->SetAsFloat(pesagem);
      q->Open();
    }
    double maximo = Q_Parametros->FieldByName("PESO_MAXIMO_BALANCAO")->AsFloat();
    double minimo = Q_Parametros->FieldByName("PESO_MINIMO_BALANCAO")->AsFloat();
    if (!Q_PesoTipoFrota->IsEmpty()) {
      maximo = Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat();
      minimo = Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat();
    }
    const double diferenca = Q_Pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat() -
                             Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat();
    gravarDiferencaPeso(diferenca > maximo || diferenca < -minimo ? diferenca : 0, pesagem);
  }

  // 7. weight release
  auto liberacao = ConsultaFaturamento(
      "SELECT DIFERENCA_PESO, ID_PESAGEM, USUARIO_LIBERACAO_PESO, "
      "JUSTIFICATIVA_LIBERACAO_PESO "
      "FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = "
      ":SEQUENCIAL_ROMANEIO");
  liberacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  liberacao->Open();
  if (liberacao->FieldByName("DIFERENCA_PESO")->AsFloat() != 0 && !liberacao->FieldByName("ID_PESAGEM")->IsNull() &&
      liberacao->FieldByName("USUARIO_LIBERACAO_PESO")->IsNull() &&
      liberacao->FieldByName("JUSTIFICATIVA_LIBERACAO_PESO")->IsNull() &&
      std::make_unique<TF_VerificaPeso>(this)->ShowModal() != mrOk)
    Abort();

  // 8. at least one approved order
  auto pendentes = ConsultaFaturamento(
      "SELECT COUNT(1) TOTAL, SUM(DECODE(P.SITUACAO,'E',1,0)) PENDENTES "
      "FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R WHERE "
      "P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
      "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = "
      ":SEQUENCIAL_ROMANEIO");
  pendentes->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
  pendentes->Open();
  if (pendentes->FieldByName("TOTAL")->AsFloat() == pendentes->FieldByName("PENDENTES")->AsFloat()) {
    MessageDlg(
        "Todos os pedidos deste romaneio estão com a situação Pendente. "
        "\r\nPara faturar é necessário que haja "
        "pelo menos um pedido Aprovado.",
        mtWarning, {mbOK});
    return;
  }

  // 9. confirmation
  if (MessageDlg("Confirma a geração do Faturamento ?", mtInformation, {mbYes, mbNo}) != mrYes) return;

  // 10. one transaction for the run: what its steps begin and commit are steps of it, so a later
  // failure takes the notes, titles and slips with it
  TDatabase *db = DataModule_Library->Database1;
  if (!db->InTransaction()) db->StartTransaction();
  try {
    std::optional<THeldTransaction> retida(std::in_place, db);
    // the clerk sees each step of the run as it goes, and which of the load lists it is at
    const auto passo = [this](const QString &texto) {
      LblMensagem->SetVisible(true);
      LblMensagem->SetCaption(texto);
      Application->ProcessMessages();
    };
    // A second clerk on the same load list waits here until the first one's run has ended, and
    // is then told that nothing is left to invoice.
    auto trava = ConsultaFaturamento(
        "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO FOR UPDATE");
    trava->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
    trava->Open();
    auto aprovados = ConsultaFaturamento(
        "SELECT COUNT(1) APROVADOS FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R WHERE "
        "P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND P.SITUACAO = 'A' "
        "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO");
    aprovados->ParamByName("ROMANEIO")->SetAsFloat(romaneio);
    aprovados->Open();
    if (aprovados->FieldByName("APROVADOS")->AsInteger() == 0)
      RecusaFaturamento("O Romaneio " + numero + " foi faturado por outro usuário enquanto isso. Nenhuma nota foi gerada.");
    passo("Gerando o Faturamento...");
    const TDateTime data = DataFaturamento();
    if (porFilho) {
      auto lista = ConsultaFaturamento("SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO ="
                                       " :seq_romaneio OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio"
                                       " ORDER BY SEQUENCIAL_ROMANEIO");
      lista->ParamByName("seq_romaneio")->SetAsFloat(romaneio);
      lista->Open();
      const int total = lista->RecordCount();
      auto fatura = ConsultaFaturamento("BEGIN\n  KOVRA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio, :data);\nEND;");
      fatura->ParamByName("data")->SetAsDate(DateTimeToQDateTime(data).date());
      for (int i = 1; !lista->Eof(); lista->Next(), ++i) {
        const double cada = lista->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
        passo(QString("Gerando o Faturamento do Romaneio %1 (%2 de %3)...").arg(FloatToStr(cada)).arg(i).arg(total));
        fatura->ParamByName("seq_romaneio")->SetAsFloat(cada);
        ExecutaPacoteRomaneio(fatura.get(), "faturar o", cada);
      }
    } else {
      auto fatura = ConsultaFaturamento(
          "BEGIN\n  "
          "KOVRA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio);\nEND;");
      fatura->ParamByName("seq_romaneio")->SetAsFloat(romaneio);
      ExecutaPacoteRomaneio(fatura.get(), "faturar o", romaneio);
    }

    // slips and digitable lines: they belong to the bank-slip form
    auto contas = ConsultaFaturamento(
        "SELECT COUNT(1) QUANTIDADE_CONTAS FROM KOVRA_VEN.PEDIDO P, "
        "KOVRA_FIN.ESPECIE_COBRANCA CE, "
        "KOVRA_FIN.CONTA_CORRENTE CC WHERE P.SEQUENCIAL_ROMANEIO = "
        ":SEQUENCIAL_ROMANEIO "
        "AND CE.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA AND "
        "CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE "
        "AND CC.TIPO_REMESSA IN ('PM','PA')");
    contas->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    contas->Open();
    if (contas->FieldByName("QUANTIDADE_CONTAS")->AsFloat() == 0 &&
        Q_Parametros->FieldByName("INCLUIR_LINHA_DIGITAVEL_DANFE")->AsInteger() == 1 &&
        Q_Romaneio->FieldByName("QUANTIDADE_BOLETOS")->AsFloat() > 0) {
      passo("Atualizando Linha Digitável...");
      passo(QString("Gerando Boleto para os Títulos do Romaneio %1 ...").arg(FloatToStr(romaneio)));
      EtapaRomaneio("gerar os boletos do", romaneio, [&] { gerarBoletosRomaneio(true, romaneio); });
      // the slips' typed lines go into the notes' DANFE
      auto linhas = ConsultaFaturamento(
          "BEGIN kovra_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, :p_codigo_empresa); END;");
      linhas->ParamByName("p_sequencial_romaneio")->SetAsFloat(romaneio);
      linhas->ParamByName("p_codigo_empresa")->SetAsFloat(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat());
      ExecutaPacoteRomaneio(linhas.get(), "atualizar a linha digitável do", romaneio);
    }

    // title numbers follow the note numbers
    passo("Numerando os Títulos das Notas...");
    EtapaRomaneio("numerar os títulos do", romaneio, [&] { Q_Atualiza_Nr_Titulo(romaneio); });

    // zirevevi notes of the representative's orders
    if (porFilho) {
      auto valida = ConsultaFaturamento(
          "SELECT DISTRIBUIR FROM KOVRA_VEN.ROMANEIO WHERE "
          "SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
      valida->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
      valida->Open();
      if (zirevevi || distribuir || valida->FieldByName("DISTRIBUIR")->AsString() == "C") {
        if (Q_Parametros->FieldByName("DISTRIBUICAO_ZIREVEVI")->AsString() != "A") {
          distribuido = MessageDlg("Deseja distribuir?", mtConfirmation, {mbYes, mbNo}) == mrYes;
          if (distribuido) {
            // The form's "Detalhe" lets the clerk print the notes and their slips, and number
            // them: paper a later rollback could not take back. So the run so far is committed
            // first, the form commits what it makes, and the steps after it are one transaction.
            retida.reset();
            if (db->InTransaction()) db->Commit();
            F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(this);
            std::unique_ptr<TF_Gera_Nota_Saida> forma(F_Gera_Nota_Saida);
            forma->ShowModal();
            F_Gera_Nota_Saida = nullptr;
            db->StartTransaction();
            retida.emplace(db);
          }
        } else {
          distribuido = true;
          auto zir = ConsultaFaturamento(
              "BEGIN\n  "
              "KOVRA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZIREVEVI("
              ":sequencial_romaneio, :data);\nEND;");
          zir->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
          zir->ParamByName("data")->SetAsDate(DateTimeToQDateTime(data).date());
          ExecutaPacoteRomaneio(zir.get(), "gerar as notas zirevevi do", romaneio);
          EtapaRomaneio("numerar os títulos zirevevi do", romaneio, [&] { Q_Atualiza_Nr_Titulo_Zirevevi(romaneio); });
        }
      }
    }

    // automatic cargo manifest
    if (geraMDFeAutomatico(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->AsFloat())) {
      passo("Gerando o MDFe do Romaneio...");
      auto mdfe = ConsultaFaturamento(porFilho ? "BEGIN\n"
                                                 "  FOR R IN (SELECT SEQUENCIAL_ROMANEIO FROM "
                                                 "KOVRA_VEN.ROMANEIO\n"
                                                 "             WHERE SEQUENCIAL_ROMANEIO = :seq_romaneio "
                                                 "OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio) LOOP\n"
                                                 "    "
                                                 "KOVRA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(R.SEQUENCIAL_"
                                                 "ROMANEIO, 1);\n"
                                                 "  END LOOP;\n"
                                                 "END;"
                                               : "BEGIN\n  "
                                                 "KOVRA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, "
                                                 "1);\nEND;");
      mdfe->ParamByName("seq_romaneio")->SetAsFloat(romaneio);
      ExecutaPacoteRomaneio(mdfe.get(), "gerar o MDFe do", romaneio);
    }

    // its failure names itself: "Erro ao comunicar com o WebHooks"
    enviarReclassificacao(numero, "I");
    retida.reset();
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    if (db->InTransaction()) db->Rollback();
    LblMensagem->SetVisible(false);
    throw;
  }

  LblMensagem->SetCaption("Processamento Concluído!");
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  LblMensagem->SetVisible(false);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

// Writes only its own update: it runs before the run's transaction, so it
// commits by itself.
void TF_Faturamento::gravarDiferencaPeso(double Diferenca, double IdPesagem) {
  auto q = ConsultaFaturamento(
      "BEGIN\n"
      "  UPDATE KOVRA_VEN.ROMANEIO SET DIFERENCA_PESO = :DIFERENCA, "
      "USUARIO_LIBERACAO_PESO = NULL,\n"
      "         DATA_LIBERACAO_PESO = NULL, JUSTIFICATIVA_LIBERACAO_PESO = "
      "NULL\n"
      "   WHERE ID_PESAGEM = :ID_PESAGEM AND DATA_LIBERACAO_PESO IS NULL;\n"
      "END;");
  q->ParamByName("DIFERENCA")->SetAsFloat(Diferenca);
  q->ParamByName("ID_PESAGEM")->SetAsFloat(IdPesagem);
  q->ExecSQL();
}

bool TF_Faturamento::geraMDFeAutomatico(double CodigoEmpresa) {
  auto q = ConsultaFaturamento(
      "SELECT T.GERA_MDFE_AUTOMATICO FROM KOVRA_VEN.TRANSPORTADORA T, "
      "KOVRA_FIS.EMPRESA E "
      "WHERE T.CGC = E.CGC AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q->Open();
  return !q->IsEmpty() && q->FieldByName("GERA_MDFE_AUTOMATICO")->AsInteger() == 1;
}

void TF_Faturamento::enviarReclassificacao(const QString &Romaneio, const QString &Operacao) {
  EnviaWebhookReclassificacao(Romaneio, Operacao);
}

int TF_Faturamento::UtilizaICMSSTRet(double Romaneio) {
  auto q = ConsultaFaturamento(
      "SELECT COUNT(1) QTDE FROM KOVRA_VEN.ITEM_PEDIDO I, "
      "KOVRA_VEN.PEDIDO P, KOVRA_VEN.PRODUTO PR, "
      "KOVRA_VEN.ITEM_GRUPO_ICMS G WHERE "
      "P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
      "AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
      "AND G.ID_GRUPO_ICMS = PR.ID_GRUPO_ICMS "
      "AND G.CODIGO_SITUACAO_TRIBUTARIA = '060' AND "
      "G.CALCULA_ICMSST_RETIDO_ANT = 1 "
      "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio);
  q->Open();
  return q->FieldByName("QTDE")->AsInteger();
}

bool TF_Faturamento::VerificaICMSRetido(double Romaneio) {
  auto q = ConsultaFaturamento(
      "SELECT I.SEQUENCIAL_PRODUTO, SUM(NVL(I.QUANTIDADE_FATURAR,0)) "
      "QUANTIDADE FROM KOVRA_VEN.ITEM_PEDIDO I, "
      "KOVRA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
      "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO GROUP BY "
      "I.SEQUENCIAL_PRODUTO");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio);
  q->Open();
  for (; !q->Eof(); q->Next())
    if (!ExisteQtdSuficiente(q->FieldByName("QUANTIDADE")->AsFloat(),
                             RetornaMaterial(q->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()),
                             combo_empresas->KeyValue().toDouble()))
      return false;
  return true;
}

bool TF_Faturamento::ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa) {
  auto q = ConsultaFaturamento(
      "SELECT I.CODIGO_MATERIAL, SUM(I.QUANTIDADE) QUANTIDADE_TOTAL FROM "
      "KOVRA_MAT.ITEM_ENTRADA I, "
      "KOVRA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
      "N.SEQUENCIAL_NOTA_ENTRADA "
      "AND I.VALOR_ICMS_ST_RETIDO > 0 AND I.BASE_CALCULO_ICMS_ST_RETIDO > 0 "
      "AND I.QUANTIDADE > 0 "
      "AND N.CODIGO_EMPRESA = :EMPRESA AND I.CODIGO_MATERIAL = :MATERIAL GROUP "
      "BY I.CODIGO_MATERIAL");
  q->ParamByName("EMPRESA")->SetAsFloat(AEmpresa);
  q->ParamByName("MATERIAL")->SetAsFloat(AMaterial);
  q->Open();
  return (q->IsEmpty() ? 0 : q->FieldByName("QUANTIDADE_TOTAL")->AsFloat()) >= AQtd;
}

double TF_Faturamento::RetornaMaterial(double ASequencial) {
  auto q = ConsultaFaturamento(
      "SELECT M.CODIGO_MATERIAL FROM KOVRA_MAT.MATERIAL M, KOVRA_VEN.PRODUTO P "
      "WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.SEQUENCIAL_PRODUTO = "
      ":SEQUENCIAL_PRODUTO");
  q->ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(ASequencial);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("CODIGO_MATERIAL")->AsFloat();
}

// The audit rule of the module's log (configuration, session user, a browse
// grid created), written on a connection of its own so the caller's open work
// stays untouched.
bool TF_Faturamento::GeraLogKovra(double Romaneio) {
  if (RetornaConfiguracao("ativa_log_auditoria").toInt() != 0) return false;
  GravaLogAuditoria("SEQUENCIAL_ROMANEIO " + QString::number(Romaneio, 'f', 0) +
                        " - ICMS-ST Retido Anteriormente não foi gerado para alguns itens "
                        "porque não foi encontrado "
                        "quantidade suficiente de alguns produtos nas Notas de Entrada.",
                    "Insert", "F_Faturamento");
  return true;
}

void TF_Faturamento::gerarArquivosExportacaoPedido(double Romaneio) {
  auto q = ConsultaFaturamento(
      "SELECT AF.COMANDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA FROM "
      "KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO R, "
      "KOVRA_VEN.ARQUIVO_FATURAMENTO AF WHERE P.SEQUENCIAL_ROMANEIO = "
      "R.SEQUENCIAL_ROMANEIO "
      "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = "
      ":SEQUENCIAL_ROMANEIO "
      "AND P.SITUACAO = 'F' AND AF.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND "
      "AF.COMANDO IS NOT NULL "
      "ORDER BY P.SEQUENCIAL_PEDIDO");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio);
  q->Open();
  for (; !q->Eof(); q->Next()) {
    auto linha = ConsultaFaturamento(
        "SELECT :COMANDO COMANDO, :SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO, "
        ":CODIGO_EMPRESA CODIGO_EMPRESA, "
        ":DIRETORIO DIRETORIO, 'D' SITUACAO_NOTA, 1 GERA_LOG FROM DUAL");
    linha->ParamByName("COMANDO")->SetAsString(Trim(q->FieldByName("COMANDO")->AsString()));
    linha->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    linha->ParamByName("CODIGO_EMPRESA")->SetAsFloat(q->FieldByName("CODIGO_EMPRESA")->AsFloat());
    linha->ParamByName("DIRETORIO")->SetAsString(RetornaDiretorioTemporario());
    linha->Open();
    try {
      TQuery *registro = linha.get();
      ChamaProcedimentoExportado(Trim(q->FieldByName("COMANDO")->AsString()), registro);
    } catch (const ErroCarregandoDll &) {
      MessageDlg("Não foi possível gerar os arquivos de Exportação de Pedido!", mtError, {mbOK});
    }
  }
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double Romaneio) {
  auto q = ConsultaFaturamento(
      "DELETE FROM KOVRA_VEN.ENVIO_ARQUIVO_FATURAMENTO E WHERE "
      "E.SITUACAO_ENVIO = 0 AND E.SEQUENCIAL_PEDIDO IN "
      "(SELECT P.SEQUENCIAL_PEDIDO FROM KOVRA_VEN.PEDIDO P, KOVRA_VEN.ROMANEIO "
      "R "
      "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
      "AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = "
      ":SEQUENCIAL_ROMANEIO)");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio);
  q->ExecSQL();
}

bool TF_Faturamento::cobrarFreteCliente(double Romaneio) {
  auto q = ConsultaFaturamento(
      "SELECT MAX(NVL(COBRAR_FRETE_VENDA,0)) COBRAR FROM KOVRA_VEN.PEDIDO "
      "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio);
  q->Open();
  return q->FieldByName("COBRAR")->AsFloat() > 0;
}

void TF_Faturamento::faturamentoAntecipado() {
  auto dialogo = std::make_unique<TF_FaturamentoAntecipadoContainer>(this);
  dialogo->Abre(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  if (dialogo->ShowModal() != mrOk) Abort();
  if (dialogo->NotaAntecipada() == 0)
    RecusaFaturamento(
        "ATENÇÃO! Nota Fiscal Antecipada não informada. O "
        "Faturamento será abortado.",
        mtError);
  auto q = ConsultaFaturamento(
      "BEGIN\n  "
      "KOVRA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:"
      "SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA);\nEND;");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  q->ParamByName("NOTA_ANTECIPADA")->SetAsFloat(dialogo->NotaAntecipada());
  q->ExecSQL();
}

bool TF_Faturamento::contasHomologadasBoleto() {
  auto contas = ConsultaFaturamento(
      "SELECT TR.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA || '-' || CC.DIGITO CONTA\n"
      "  FROM KOVRA_FIN.TITULO_RECEBER TR\n"
      "  JOIN KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
      "  JOIN KOVRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA\n"
      "  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO\n"
      "  JOIN KOVRA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE =\n"
      "       NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))\n"
      " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 7)\n"
      " GROUP BY TR.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.DIGITO\n"
      " ORDER BY TR.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE");
  contas->Open();
  if (contas->IsEmpty()) return false;
  for (; !contas->Eof(); contas->Next())
    if (!VerificaHomologacaoBoleto(contas->FieldByName("CONTA")->AsString(), true,
                                   contas->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(),
                                   contas->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat()))
      return false;
  return true;
}

void TF_Faturamento::gerarBoletosRomaneio(bool SomenteLinhaDigitavel, double Romaneio) {
  auto notas = ConsultaFaturamento(
      "SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_EMPRESA FROM KOVRA_MAT.NOTA_SAIDA NS\n"
      "  JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
      " WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO\n"
      " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA");
  notas->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  notas->Open();
  struct TLimpa {
    ~TLimpa() {
      try {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
      } catch (...) {
      }
    }
  } limpa;
  LimpaClausulaIn(7);
  LimpaClausulaIn(9);
  for (; !notas->Eof(); notas->Next()) {
    if (!notas->FieldByName("ID_NOTA_FISCAL")->IsNull()) InsereClausulaIn(7, notas->FieldByName("ID_NOTA_FISCAL")->AsFloat());
    InsereClausulaIn(9, notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  }
  if (notas->IsEmpty()) return;
  notas->First();
  std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
  F_eDocImpressaoBoleto = boletos.get();
  boletos->Faturamento = 1;
  boletos->Empresa = notas->FieldByName("CODIGO_EMPRESA")->AsFloat();
  if (!contasHomologadasBoleto()) return;
  try {
    boletos->GerenciarGeracaoBoleto(opVisualizar, false, SomenteLinhaDigitavel);
  } catch (const EAbort &) {
    // The slip form has shown why it stopped; the load list is invoiced all the same and
    // its slips can be made from the titles.
  }
}
