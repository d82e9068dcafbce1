/*
 * Shows a follow-up comment and its optional next date, both bound to DS_Comentario, whose rows
 * are chosen when the form is shown. The check box is bound to no field: it takes its state from
 * the stored date at each show, and its click handler locks or unlocks the date edit.
 */
#include "U_Acompanhamento_Titulo_Receber.h"

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent *AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_Acompanhamento_Titulo_Receber");
  SetCaption("Acompanhamento de Cobrança");
  SetBounds(0, 0, 620, 420);
  DS_Comentario = new TDataSource(this);
  CriaRotulo(this, this, "Label1", "Comentários", 8, 64, 120);
  cxDBRichEdit1 = CreateControl<TcxDBRichEdit>(this, this, "cxDBRichEdit1");
  cxDBRichEdit1->SetDataSource(DS_Comentario);
  cxDBRichEdit1->SetDataField("COMENTARIO");
  cxDBRichEdit1->SetBounds(8, 82, 600, 260);
  CheckBox1 = CreateControl<TCheckBox>(this, this, "CheckBox1");
  CheckBox1->SetCaption("Próximo Acompanhamento em");
  CheckBox1->SetBounds(8, 352, 200, 22);
  DBDateEdit1 = CreateControl<TDBDateEdit>(this, this, "DBDateEdit1");
  DBDateEdit1->SetDataSource(DS_Comentario);
  DBDateEdit1->SetDataField("DATA_PROX_OCORRENCIA");
  DBDateEdit1->SetBounds(212, 352, 100, 22);
  CheckBox1->OnClick = [this](TComponent *s) { CheckBox1Click(s); };
}

void TF_Acompanhamento_Titulo_Receber::FormShow(TComponent *Sender) {
  // Bound here and not in the constructor, because Comentarios is still null then; without it the
  // controls use MainTable.
  DS_Comentario->SetDataSet(Comentarios ? Comentarios : MainTable);
  FirstTabField = cxDBRichEdit1;
  TF_DetailGrid5::FormShow(Sender);
  // With no MainTable the box starts cleared.
  const bool comData = MainTable && !MainTable->FieldByName("DATA_PROX_OCORRENCIA")->IsNull();
  CheckBox1->SetChecked(comData);
  // Called directly so that the edit matches the box even when its state did not change.
  CheckBox1Click(CheckBox1);
}

// The stored date stays when the box is cleared; only the edit is locked.
void TF_Acompanhamento_Titulo_Receber::CheckBox1Click(TComponent *) {
  DBDateEdit1->SetEnabled(CheckBox1->Checked());
  DBDateEdit1->SetColor(CheckBox1->Checked() ? clWindow : clBtnFace);
}
