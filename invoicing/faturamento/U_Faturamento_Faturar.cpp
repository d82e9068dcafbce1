// The invoicing screen: the invoicing action and its checks, and the screen's side of the run
// `faturar` (what the run checks and does is in U_Faturamento_Faturar_Regras).
#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>
#include <optional>

#include "ProcedimentoExportado.h"
#include "U_Datamodule_Library.h"
#include "U_EdocImpressaoBoleto.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Faturar_Regras.h"
#include "U_Gera_Nota_Saida.h"
#include "U_FaturamentoAntecipadoContainer.h"
#include "U_FaturamentoConsultaClienteSefaz.h"
#include "U_Faturamento_Consulta_Pedidos.h"
#include "U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "U_VerificaPeso.h"
#include "HeldTransaction.h"

// The customers of the load list at the tax authority's registry: a blocked one
// refuses the load list; orders that could not be checked go on only when a
// supervisor with the right releases them.
void TF_Faturamento::ConsultaClientesSefaz(double romaneio, bool expedicao) {
  // The dialog serves both invoicing and expedition, and only the class created here differs.
  // Application owns the form as well, but a VCL component leaves its owner's list when destroyed,
  // so the unique_ptr frees it just once.
  std::unique_ptr<TF_FaturamentoConsultaClienteSefaz> consulta(
      expedicao ? new TF_ExpedicaoNovoConsultaClienteSefaz(Application) : new TF_FaturamentoConsultaClienteSefaz(Application));
  consulta->gerenciaConsultaClienteSefaz(romaneio);
  if (consulta->bloqueado)
    RecusaFaturamento(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + FloatToStr(romaneio) +
                          ") possui Cliente(s) Bloqueado(s). \r" + consulta->sMsg,
                      mtError);
  // Reached only when no customer is blocked. Answering Yes is not enough:
  // validarPedidosSemConsulta must also return true, and either refusal aborts the whole click, so
  // nothing after the registry check runs.
  if (consulta->qtdeNaoConsultado > 0) {
    if (MessageDlg(QString::fromUtf8("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o "
                                     "Romaneio para ") + (expedicao ? QString::fromUtf8("Expedição?") : QString("Faturar?")),
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
    if (!consulta->validarPedidosSemConsulta()) Abort();
  }
}

// Runs the checks from cheap to costly, then takes one of three routes: advance invoicing, the run
// of the whole load list, or the order-by-order dialog. A check that aborts also skips the
// clean-up and the refresh at the end, while a route that merely returns still reaches them.
void TF_Faturamento::b_faturarClick(TComponent *) {
  const int marcados = contarRomaneiosSelecionados();
  if (marcados == 0) RecusaFaturamento("Não foi selecionado um romaneio para gerar as notas fiscais.");
  if (marcados > 1)
    RecusaFaturamento(
        "É permitido selecionar apenas 1 romaneio para gerar as "
        "notas fiscais.");
  double romaneio = 0;
  // The loop has no break, so the last marked row would win; the count above has already made sure
  // that just one is marked. A mark counts whether the cell's text or its value reads "1".
  for (int row = 0; row < cxGrid1DBTableView1->RowCount(); ++row)
    if (cxGrid1DBTableView1->RowText(row, cxRomaneio) == "1" ||
        cxGrid1DBTableView1->RowValue(row, cxRomaneio).toString() == "1")
      romaneio =
          cxGrid1DBTableView1->RowValue(row, cxGrid1DBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO")).toDouble();
  // Moves the dataset to the marked row. The checks below, faturar and faturamentoAntecipado read
  // the current row of Q_Romaneio, not the local number, so without this step they could work on a
  // different load list from the one marked.
  if (!Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio)) return;
  forma_faturamento = RetornaConfiguracao("forma_faturamento").toString();
  if (Q_Parametros->FieldByName("HORA_SAIDA_FATURAMENTO")->AsInteger() == 1) {
    // A departure time of "0" counts as missing, just like a blank one. Export load lists need the
    // second time, that of the remittance, in addition to this one.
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
    // Refreshes the control query before its status is read. No row leaves situacao empty, which
    // is neither "F" nor "A", so a date without a record is refused as not opened rather than as
    // closed.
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
    // Counts orders whose category has each flag set: flags 1, 0 and null add up to 1. The NVL on
    // the master brings in the children, so for master 500 with child 501 the orders of both are
    // counted under 500.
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
    // An abort must pass through and end the click, so it is caught ahead of the general handler.
    // Any other standard exception is only shown, and invoicing goes on without the export files.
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
  // Orders without a container give no row, and that counts as ordinary invoicing.
  const bool faturaAntes =
      !antecipado->IsEmpty() && antecipado->FieldByName("FATURAMENTO_ANTECIPADO")->AsFloat() != 0;
  // The stock check runs a few queries per product, so it is evaluated only when the load list has
  // at least one item that needs the retained ICMS-ST. A shortage is a question and not a refusal;
  // the log entry is written only once the clerk chose to go on.
  if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
    if (MessageDlg("O Romaneio selecionado possui ítens configurados para "
                   "calcular o ICMS-ST Retido Anteriormente, porém "
                   "não foi encontrado quantidade suficiente destes produtos "
                   "nas Notas de Entrada! Deseja continuar?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
    GeraLogKovra(romaneio);
  }
  // Advance invoicing takes precedence over forma_faturamento. Of the remaining cases, "P" lets
  // the clerk work from the list of orders, and any other value, an empty one included, invoices
  // the load list as a whole.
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
  // By now a completed run has committed, so this delete is not part of its transaction and a
  // failure here does not undo the notes.
  LimpaEnvioArquivoFaturamento(romaneio);
  // faturar stops Timer1 and does not start it again. With automatic search on, restarting the
  // timer brings the screen up to date; otherwise the load list is located once, here.
  if (Q_Parametros->FieldByName("PESQUISA_AUTOMATICA_ROMANEIO")->AsInteger() != 1)
    localizarRomaneio(romaneio);
  else
    Timer1->SetEnabled(true);
}


// The run of the focused load list: the screen gathers the row and the parameters, asks the
// clerk where the run needs an answer, holds the run's transaction and shows what comes back.
void TF_Faturamento::faturar() {
  // The dialogs and ProcessMessages below dispatch waiting messages, so a running timer could fire
  // in the middle of the run.
  Timer1->SetEnabled(false);
  // The row and the parameters are copied into plain structures once. The rules work on these
  // copies, so moving or reopening the datasets later does not change what the run decides.
  const TRomaneioFaturar romaneio = RomaneioFaturarDe(*Q_Romaneio);
  const TParametrosFaturar parametros = ParametrosFaturarDe(*Q_Parametros);
  const auto mostra = [](const TMensagemFaturar &m) {
    if (m.caixaSimples)
      ShowMessage(m.texto);
    else
      MessageDlg(m.texto, m.tipo, {mbOK});
    // Abort raises EAbort. Before the transaction it simply leaves the click; inside the try block
    // it reaches the handler that rolls back. A message that is not a refusal returns normally.
    if (m.recusa) Abort();
  };

  // The weighing queries are the screen's: the divergence dialog reads them.
  const auto lePesagem = [this, &romaneio] {
    for (TQuery *q : {Q_Pesagem, Q_PesoRomaneios, Q_PesoTipoFrota}) {
      q->Close();
      // The dereference relies on VerificaFaturar calling this function only when the load list
      // has a weighing, and only after the earlier refusals have passed.
      q->ParamByName("ID_PESAGEM")->SetAsFloat(*romaneio.pesagem);
      q->Open();
    }
    TPesagemFaturar pesagem{Q_Pesagem->FieldByName("PESO_LIQUIDO_PESAGEM")->AsFloat(),
                            Q_PesoRomaneios->FieldByName("PESO_TOTAL_EXPEDIDO")->AsFloat(), std::nullopt};
    // The pair must be maximum first, then minimum, because DiferencaPesoRegistrada unpacks it in
    // that order. With no fleet row the general limits apply. For example, with maximum 100 and
    // minimum 50, a net weight of 10150 against 10000 expedited records 150, while 9960 gives -40,
    // which is within tolerance and records 0.
    if (!Q_PesoTipoFrota->IsEmpty())
      pesagem.limitesFrota = std::pair(Q_PesoTipoFrota->FieldByName("PESO_MAXIMO_FROTA_BALANCAO")->AsFloat(),
                                       Q_PesoTipoFrota->FieldByName("PESO_MINIMO_FROTA_BALANCAO")->AsFloat());
    return pesagem;
  };
  // Must stay ahead of the transaction: the weight difference it writes has to be stored even if
  // the clerk then cancels, and the divergence dialog works from that recorded difference.
  const TVerificacaoFaturar verificacao = VerificaFaturar(romaneio, parametros, lePesagem);
  // The order matters. After a refusal the other fields are not filled in, and the weight must be
  // released before the pending orders are looked at.
  if (verificacao.recusa) mostra(*verificacao.recusa);
  if (verificacao.liberarPeso && std::make_unique<TF_VerificaPeso>(this)->ShowModal() != mrOk) Abort();
  // This message is not a refusal, so the method returns instead of aborting, and b_faturarClick
  // still does its clean-up and refresh. Answering No to the confirmation below has the same
  // effect.
  if (verificacao.pendentes) return mostra(*verificacao.pendentes);
  if (MessageDlg("Confirma a geração do Faturamento ?", mtInformation, {mbYes, mbNo}) != mrYes) return;

  // One transaction for the run: what its steps begin and commit are steps of it, so a later
  // failure takes the notes, titles and slips with it.
  TDatabase *db = DataModule_Library->Database1;
  // A transaction that is already open is joined, not nested, so the commit or rollback below ends
  // the earlier work in it too.
  if (!db->InTransaction()) db->StartTransaction();
  try {
    // Kept in an optional because it has to be let go before each real commit and set up again
    // after the manual distribution. Being declared inside the try block, it is destroyed during
    // unwinding, before the handler calls Rollback.
    std::optional<THeldTransaction> retida(std::in_place, db);
    TTelaFaturar tela;
    // the clerk sees each step of the run as it goes, and which of the load lists it is at
    tela.passo = [this](const QString &texto) {
      LblMensagem->SetVisible(true);
      LblMensagem->SetCaption(texto);
      // The run occupies the main thread, so without this the label would not be repainted until
      // the end.
      Application->ProcessMessages();
    };
    // Called by FaturaRomaneio after the notes exist, since the slips are found through them; true
    // asks for the typed line only.
    tela.boletos = [this](double cada) { gerarBoletosRomaneio(true, cada); };
    tela.perguntaDistribuicao = [] { return MessageDlg("Deseja distribuir?", mtConfirmation, {mbYes, mbNo}) == mrYes; };
    tela.distribuido = [this](bool sim) { distribuido = sim; };
    // The form's "Detalhe" lets the clerk print the notes and their slips, and number them:
    // paper a later rollback could not take back. So the run so far is committed first, the
    // form commits what it makes, and the steps after it are one transaction.
    tela.distribuicaoManual = [this, db, &retida] {
      // The holder goes first so that the Commit below is a real one. What follows the form starts
      // a fresh transaction with a new holder, because FaturaRomaneio still has steps to do and
      // the end of the run expects both.
      retida.reset();
      if (db->InTransaction()) db->Commit();
      F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(this);
      // Owns the form, while the global pointer only makes it reachable when it is open. The
      // global is cleared before the form is destroyed, so it is not left pointing at freed
      // memory.
      std::unique_ptr<TF_Gera_Nota_Saida> forma(F_Gera_Nota_Saida);
      forma->ShowModal();
      F_Gera_Nota_Saida = nullptr;
      db->StartTransaction();
      retida.emplace(db);
    };
    const TResultadoFaturar resultado =
        FaturaRomaneio(romaneio, parametros, DateTimeToQDateTime(DataFaturamento()).date(), tela);
    // A refusal here means that no approved order was left once the load list's row was locked.
    // The abort inside mostra leads to the rollback, which also lets go of that lock.
    if (resultado.recusa) mostra(*resultado.recusa);
    // As in the manual distribution, the holder must end before the commit that makes the run
    // permanent.
    retida.reset();
    if (db->InTransaction()) db->Commit();
  } catch (...) {
    // An error raised while the manual form is open arrives with no transaction, hence the test.
    // Rethrowing keeps b_faturarClick from carrying on as if the load list had been invoiced.
    if (db->InTransaction()) db->Rollback();
    LblMensagem->SetVisible(false);
    throw;
  }

  LblMensagem->SetCaption("Processamento Concluído!");
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  LblMensagem->SetVisible(false);
  // Reopening fetches the new status of the load lists but loses the current row, which is why
  // b_faturarClick keeps the number and locates it again.
  Q_Romaneio->Close();
  Q_Romaneio->Open();
}

// Returns how many items fall under a tax rule with situation '060' that also asks for the
// retained ICMS-ST. COUNT gives one row even when nothing matches, so the field can be read
// without an emptiness test.
int TF_Faturamento::UtilizaICMSSTRet(double Romaneio) {
  auto q = ConsultaFaturamento(
      // the item's row of its group is the one the sale is taxed by: that of the order's
      // category and the customer's destination region (a row naming neither holds for all)
      "SELECT COUNT(1) QTDE FROM KOVRA_VEN.ITEM_PEDIDO I, "
      "KOVRA_VEN.PEDIDO P, KOVRA_VEN.ITEM_GRUPO_ICMS G, "
      "TABLE(KOVRA_FIS.REGRA_ICMS_SAIDA(I.SEQUENCIAL_PRODUTO, P.CODIGO_CLIENTE, P.SEQUENCIAL_CATEGORIA_PEDIDO, "
      "P.CODIGO_EMPRESA)) R WHERE "
      "P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
      "AND G.ID_ITEM_GRUPO_ICMS = R.ID_ITEM_GRUPO_ICMS "
      "AND G.CODIGO_SITUACAO_TRIBUTARIA = '060' AND "
      "G.CALCULA_ICMSST_RETIDO_ANT = 1 "
      "AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
  q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(Romaneio);
  q->Open();
  return q->FieldByName("QTDE")->AsInteger();
}

// Quantities are summed per product before the comparison: two items of 30 and 20 need 50 in the
// entry notes, where testing them one by one would accept 30. The first shortage ends the loop,
// and a load list without items passes.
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

// Adds up the entry items of the material in that company that carry both a retained value and a
// base. Entries of 40 and 15 give 55, enough for 50 but not for 60. No entries count as 0, which
// still satisfies a quantity of 0.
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

// Orders hold products while entry notes hold materials, so the stock check needs this
// translation. A product without a material yields 0, which is then looked up like any other code.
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
  // The 'f' format with no decimals keeps the number whole. By default QString::number would keep
  // six significant digits and write 1234567 as 1.23457e+06.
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
    // Builds the one-row record that the exported procedure receives: selecting the parameters
    // from DUAL turns them into named fields of a dataset. It is a new query for each order and
    // command, so nothing carries over between calls.
    auto linha = ConsultaFaturamento(
        "SELECT :COMANDO COMANDO, :SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO, "
        ":CODIGO_EMPRESA CODIGO_EMPRESA, "
        ":DIRETORIO DIRETORIO, 'D' SITUACAO_NOTA, 1 GERA_LOG FROM DUAL");
    linha->ParamByName("COMANDO")->SetAsString(Trim(q->FieldByName("COMANDO")->AsString()));
    linha->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    linha->ParamByName("CODIGO_EMPRESA")->SetAsFloat(q->FieldByName("CODIGO_EMPRESA")->AsFloat());
    linha->ParamByName("DIRETORIO")->SetAsString(RetornaDiretorioTemporario());
    linha->Open();
    // A library that cannot be loaded costs only this order its files, and the loop goes on. Other
    // errors leave the loop and are dealt with in b_faturarClick.
    try {
      TQuery *registro = linha.get();
      ChamaProcedimentoExportado(Trim(q->FieldByName("COMANDO")->AsString()), registro);
    } catch (const ErroCarregandoDll &) {
      MessageDlg("Não foi possível gerar os arquivos de Exportação de Pedido!", mtError, {mbOK});
    }
  }
}

// Removes only the entries with sending status 0, for the orders of the load list and its
// children; entries with another status stay.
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

// One order with the flag is enough: MAX over 0, null and 1 is 1. The aggregate gives a row even
// without orders.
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
  // Cancelling aborts the click as well, so nothing is invoiced. Confirming without choosing a
  // note gives 0 and is refused below, before the package is called.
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

// Reads the notes from list 7 of CLAUSULA_IN, so gerarBoletosRomaneio must fill that list first. A
// title's account is the correspondent one, else its own, else the bank's. Grouping tests each
// pair of collection type and account once; one failure, or no title at all, means no slips.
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
  // Clears both lists on every way out, including the early returns and exceptions. The destructor
  // swallows errors because one leaving it would end the program. Declared before the form, it is
  // destroyed after it, so the lists last as long as the form does.
  struct TLimpa {
    ~TLimpa() {
      try {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
      } catch (...) {
      }
    }
  } limpa;
  // Also cleared beforehand, so entries left by earlier use do not mix with the notes of this load
  // list.
  LimpaClausulaIn(7);
  LimpaClausulaIn(9);
  for (; !notas->Eof(); notas->Next()) {
    // A null identifier would otherwise enter list 7 as 0. Such a note still goes into list 9,
    // which is keyed by its sequential number.
    if (!notas->FieldByName("ID_NOTA_FISCAL")->IsNull()) InsereClausulaIn(7, notas->FieldByName("ID_NOTA_FISCAL")->AsFloat());
    InsereClausulaIn(9, notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  }
  if (notas->IsEmpty()) return;
  // The loop left the dataset at its end; the company below is taken from the first note.
  notas->First();
  std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
  F_eDocImpressaoBoleto = boletos.get();
  boletos->Faturamento = 1;
  boletos->Empresa = notas->FieldByName("CODIGO_EMPRESA")->AsFloat();
  // Needs list 7 already filled. Returning quietly leaves the invoicing in place without slips.
  if (!contasHomologadasBoleto()) return;
  try {
    // Only an abort is absorbed; any other exception passes to the caller, where it can take the
    // run back.
    boletos->GerenciarGeracaoBoleto(opVisualizar, false, SomenteLinhaDigitavel);
  } catch (const EAbort &) {
    // The slip form has shown why it stopped; the load list is invoiced all the same and
    // its slips can be made from the titles.
  }
}
