/*
 * Asks for a format and a path, then passes the export on to F_Print_Form5. The caller sets
 * Q_Registro for a spreadsheet and ppRelatorio for a PDF before the user saves. FormCreate creates
 * the print form and FormDestroy frees it, so it lives as long as this dialog.
 */
#include "U_RelatorioExportar.h"

#include "C_Print_Form5.h"

#include <QApplication>
#include <QStyle>

TF_RelatorioExportar *F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(TComponent *AOwner) : TF_Consult_Form5(AOwner) {
  SetName("F_RelatorioExportar");
  SetCaption("Exportar");
  SetBounds(0, 0, 520, 200);
  // The inherited search button is turned into the save button, which is why saving is handled in
  // B_LocalizaClick.
  B_Localiza->SetCaption("&Salvar");
  B_Localiza->SetHint("Salvar");
  B_Localiza->Glyph()->SetImage(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16).toImage());
  b_detalhe->SetVisible(false);
  b_imprime->SetVisible(false);

  Label1 = CreateControl<TLabel>(this, this, "Label1");
  Label1->SetCaption("Formato");
  Label1->SetBounds(12, 66, 100, 16);
  cxComboFormaExportar = CreateControl<TComboBox>(this, this, "cxComboFormaExportar");
  cxComboFormaExportar->SetStyle(csDropDownList);
  cxComboFormaExportar->Items()->Assign({"Excel", "PDF"});
  cxComboFormaExportar->SetBounds(12, 84, 140, 23);
  Label2 = CreateControl<TLabel>(this, this, "Label2");
  Label2->SetCaption("Caminho");
  Label2->SetBounds(12, 114, 100, 16);
  caminho = CreateControl<TEdit>(this, this, "caminho");
  caminho->SetBounds(12, 132, 456, 23);
  b_arquivo = CreateControl<TSpeedButton>(this, this, "b_arquivo");
  b_arquivo->Glyph()->SetImage(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16).toImage());
  b_arquivo->SetBounds(472, 131, 28, 25);
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetName("SaveDialog1");
  SaveDialog1->SetDefaultExt("xlsx");
  b_arquivo->OnClick = [this](TComponent *s) { b_arquivoClick(s); };
}

void TF_RelatorioExportar::FormCreate(TComponent *Sender) {
  TF_Consult_Form5::FormCreate(Sender);
  // B_LocalizaClick dereferences this global directly, so it has to be created before the user can
  // save.
  Application->CreateForm(F_Print_Form5);
}

void TF_RelatorioExportar::FormDestroy(TComponent *Sender) {
  TF_Consult_Form5::FormDestroy(Sender);
  if (F_Print_Form5) F_Print_Form5->Free();
  // The pointer is global; clearing it keeps later code from reaching the freed form.
  F_Print_Form5 = nullptr;
}

void TF_RelatorioExportar::FormShow(TComponent *Sender) {
  TF_Consult_Form5::FormShow(Sender);
  // Selects Excel at each showing, so an earlier choice is not kept.
  cxComboFormaExportar->SetItemIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(TComponent *) {
  // Cancelling the dialog leaves the path already entered as it was.
  if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName());
}

void TF_RelatorioExportar::B_LocalizaClick(TComponent *Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  if (caminho->Text().isEmpty()) {
    MessageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!", mtInformation, {mbOK});
    SetActiveControl(caminho);
    return;
  }
  // Matches the list item's text exactly; a further format added to the list would fall into the
  // spreadsheet branch.
  if (cxComboFormaExportar->Text() == "PDF")
    F_Print_Form5->exportar_pdf(ppRelatorio, caminho->Text() + ".pdf");
  else
    F_Print_Form5->exportar_excel2(Q_Registro, caminho->Text());
}
