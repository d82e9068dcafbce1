/*
 * Prints notes through a report that is rebuilt for each one, and cancels notes already printed.
 * In imprimeNotaLayout every note passes through a new report, new data components, the layout,
 * the print dialog and finally the change to situation 'A', so stopping midway leaves the printed
 * notes marked and the others in 'D'. The steps share CurrentReport, Q_NotaFiscal and Q_ItemNota,
 * which makes their order binding. Cancellation passes its request through form members:
 * cancelarImpressao sets them and calls gerenciaCancelamento, and cancelaNotaImpressa writes
 * nothing to a note unless vCancelar is true.
 */
#include "Dialogs.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_LayoutNotaFiscal.h"
#include "U_eDocValidaNumeroNota.h"
#include "U_eDoc_RecusaCancelamento.h"
#include "U_eDoc_Nativo.h"

// Notes of a company without NF-e, printed on pre-printed paper by the layout of their
// order category, and the cancellation of printed notes.

void TF_eDoc_Nativo::btnImprimeNotaClick(TComponent *) { imprimeNotaLayout(selecionarNFe()); }

// Accepts 1 to 50 notes, all in situation 'D', and shows the reason itself when it refuses. The
// query is left at its end, so a caller has to go back to the first row before reading.
bool TF_eDoc_Nativo::verificaSelecaoImpressao(TQuery *query) {
  bool resultado = true;
  if (query->IsEmpty()) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK}, 0);
    resultado = false;
  }
  // 50 rows pass and 51 are refused at once, before the situations are read.
  if (query->RecordCount() >= 51) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 Notas", mtWarning, {mbOK}, 0);
    return false;
  }
  bool foraDigitacao = false;
  // The loop just sets a flag, so many unsuitable notes still give one message.
  for (query->First(); !query->Eof(); query->Next())
    if (query->FieldByName("situacao")->AsString() != "D") foraDigitacao = true;
  if (foraDigitacao) {
    MessageDlg("Atenção! Somente é permitido imprimir Notas em Digitação!", mtWarning, {mbOK}, 0);
    resultado = false;
  }
  return resultado;
}

void TF_eDoc_Nativo::CriaNovoReport() {
  // The old report goes first, which frees the name that the new one takes. On the first note the
  // pointer may be null, and deleting null does nothing.
  delete CurrentReport;
  CurrentReport = new TppReport(this);
  CurrentReport->SetName("CurrentReport");
  // Reopened for each report, so a changed printer preference applies from the next note on.
  Q_UsuarioPreferencias->Close();
  Q_UsuarioPreferencias->Open();
  const QString impressora =
      Q_UsuarioPreferencias->IsEmpty() ? QString() : Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->AsString().trimmed();
  // A blank preference leaves the report with the printer it already has.
  if (!impressora.isEmpty()) CurrentReport->SetPrinterName(impressora);
}

void TF_eDoc_Nativo::AtribuiPropriedadesImpressora() {
  // Created without an owner, so the unique_ptr is what frees it on return.
  std::unique_ptr<TF_LayoutNotaFiscal> layout(CreateForm<TF_LayoutNotaFiscal>(nullptr));
  layout->SetCustomForm("Custom", 18, 18);
}

// Pipelines are deleted before the data sources they read from. Names not found are skipped, as
// happens on the first note.
void TF_eDoc_Nativo::removeDadosNotaLayout() {
  for (const char *nome : {"RBpp_NotaFiscal", "RBpp_ItemNota", "DS_NotaFiscal", "DS_ItemNota"})
    if (TComponent *c = FindComponent(nome)) delete c;
}

// Has to follow removeDadosNotaLayout, because it creates components under the same four names.
// They are owned by the form, which is why the plain new needs no matching delete here.
void TF_eDoc_Nativo::preparaDadosNotaLayout(double idNota) {
  const auto dados = [this](TQuery *q, const QString &fonte, const QString &pipeline) {
    auto *ds = new TDataSource(this);
    ds->SetName(fonte);
    ds->SetDataSet(q);
    auto *pp = new TppDBPipeline(this);
    pp->SetName(pipeline);
    pp->SetDataSource(dynamic_cast<TDataSource *>(FindComponent(fonte)));
  };
  Q_NotaFiscal->Close();
  Q_NotaFiscal->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_NotaFiscal->Open();
  // These names must stay equal to those listed in removeDadosNotaLayout, or the old components
  // would not be found.
  dados(Q_NotaFiscal, "DS_NotaFiscal", "RBpp_NotaFiscal");
  Q_ItemNota->Close();
  Q_ItemNota->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_ItemNota->Open();
  dados(Q_ItemNota, "DS_ItemNota", "RBpp_ItemNota");
}

void TF_eDoc_Nativo::setarSituacaoNotaImpressa(double idNota) {
  try {
    // The COMMIT inside the block makes the mark permanent note by note, and it also commits
    // whatever else is pending in the same session.
    auto q = NovaConsulta("BEGIN UPDATE KOVRA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL;"
                          " COMMIT; END;");
    q->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
    q->ExecSQL();
  } catch (const std::exception &E) {
    throw Exception("Problemas ao setar a situação da Nota para Impressa! \r" + QString::fromUtf8(E.what()));
  }
}

void TF_eDoc_Nativo::imprimeNotaLayout(TQuery *query) {
  // The reason has already been shown by the check, so the exit is silent.
  if (!verificaSelecaoImpressao(query)) Abort();
  AtribuiPropriedadesImpressora();
  query->First();
  {
    std::unique_ptr<TF_eDocValidaNumeroNota> confirmacao(CreateForm<TF_eDocValidaNumeroNota>(nullptr));
    // The user confirms the number of the first note only; anything but mrOk ends the run before a
    // report is created.
    confirmacao->v_numero_nota = query->FieldByName("numero_documento")->AsInteger();
    if (confirmacao->ShowModal() != mrOk) return;
  }
  try {
    // The ids are copied first, so printing does not depend on the cursor of the selection.
    QList<double> notas;
    for (query->First(); !query->Eof(); query->Next()) notas << query->FieldByName("id_nota_fiscal")->AsFloat();
    for (double idNota : notas) {
      CriaNovoReport();
      removeDadosNotaLayout();
      preparaDadosNotaLayout(idNota);
      CarregaLayoutDaNota(CurrentReport, ppQ_Reports, pp_Reports, Q_NotaFiscal);
      // The print dialog chooses the printer, or a file; a cancelled dialog prints nothing
      // and marks nothing.
      TPrintDialog dialogo(this);
      // Leaves the loop rather than the method, so the selection is still restored at the end.
      if (!dialogo.Execute()) break;
      // An empty choice in the dialog falls back to the report's own printer, which may come from
      // the user's preference.
      const QString destino = dialogo.PrinterName().isEmpty() ? CurrentReport->PrinterName() : dialogo.PrinterName();
      // A leading slash means a file path: "/tmp/nota.pdf" is exported as PDF, while "LASER1" is
      // sent to a printer of that name.
      if (destino.startsWith('/'))
        CurrentReport->ExportToPdf(destino);
      else
        CurrentReport->PrintToPrinter(destino);
      // Marked only once its job has reached the printer (or the file).
      setarSituacaoNotaImpressa(idNota);
    }
  } catch (const EAbort &) {
  } catch (const std::exception &E) {
    exibirLog("", clRed);
    exibirLog(QString::fromUtf8(E.what()), clRed);
    MessageDlg(QString::fromUtf8(E.what()), mtError, {mbOK}, 0);
  }
  remarcarSelecaoNFe(query);
}

// ---- Cancellation of printed notes ----------------------------------------------------

void TF_eDoc_Nativo::BtnCancelaIntegralClick(TComponent *) { cancelarImpressao(0); }

void TF_eDoc_Nativo::BtnCancelaFormularioClick(TComponent *) { cancelarImpressao(1); }

// The second flag keeps the documents and receipt buttons usable when the rest is off: (false,
// true) enables just those two. The form cancellation button also needs the load list tab to be
// active.
void TF_eDoc_Nativo::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
  BtnCancelaIntegral->SetEnabled(habilitar);
  btnDocumentosPy->SetEnabled(habilitar || habilitarCasoException);
  btnComprovantePy->SetEnabled(habilitar || habilitarCasoException);
  BtnCancelaFormulario->SetEnabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
}

void TF_eDoc_Nativo::cancelarImpressao(int pImprime) {
  TQuery *selecao = selecionarNFe();
  try {
    verificaSelecaoCancelamento(selecao);
    if (MessageDlg("Deseja realmente Cancelar esta(s) Nota(s)?", mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
      // These members carry the request into gerenciaCancelamento. vCancelar starts as false, so
      // the test further down sees true only if it was set during that call.
      vImprimeCancelamento = pImprime;
      vJustificativaCancelamento.clear();
      vCancelar = false;
      habilitaControlesImpressao(false, false);
      gerenciaCancelamento(selecao);
    }
    if (vCancelar && TabSheetNFe->TabVisible()) {
      GroupCancelamento->SetVisible(true);
      GroupCancelamento->SetHeight(50);
    }
  } catch (const EAbort &) {
    // The rethrow skips the last line of the method, so the buttons are enabled here as well.
    habilitaControlesImpressao(true, false);
    throw;
  } catch (const std::exception &E) {
    remarcarSelecaoNFe(selecao);
    exibirLog("", clRed);
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
  habilitaControlesImpressao(true, false);
}

void TF_eDoc_Nativo::cancelaNotaImpressa(double idNota) {
  // Q_cancelamento is handed to this check and read further down for the cancellation date, so the
  // check must come first.
  if (!NotaImpressaCancelavel(Q_cancelamento, idNota)) return;
  vUltimaMensagemCancelamentoNFe.clear();
  if (!vCancelar) return;
  TDatabase *db = DataModule_Library->Database1;
  try {
    if (!db->InTransaction()) db->StartTransaction();
    TField *data = Q_cancelamento->FieldByName("data_cancelamento_nfe");
    // Without a stored cancellation date the server's clock is used, not the workstation's.
    cancelarNFeBanco(idNota, data->IsNull() ? DateTimeToQDateTime(RetornaDataHoraServidor()) : data->AsDateTime());
    // No authority answers for a paper note: its cancellation is recorded here, or it would
    // stay "printed".
    auto cancelada = NovaConsulta("UPDATE KOVRA_NFE.NOTA_FISCAL SET SITUACAO = 'C' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
    cancelada->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
    cancelada->ExecSQL();
    // The cancellation data and situation 'C' are committed together, so neither is kept without
    // the other.
    db->Commit();
  } catch (const std::exception &) {
    if (NotasEmPapel())
      MessageDlg("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo"
                 " \"\"Progresso\"\" !",
                 mtError, {mbOK}, 0);
    if (db->InTransaction()) db->Rollback();
    throw;
  }
}
