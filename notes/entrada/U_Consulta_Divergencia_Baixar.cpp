#include "U_Consulta_Divergencia_Baixar.h"

#include <Dialogs.h>

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Consulta_Divergencia_Baixar");
  SetCaption("Informe uma Justificativa...");
  SetBounds(0, 0, 460, 220);
  Memo1 = CreateControl<TMemo>(this, this, "Memo1");
  Memo1->SetBounds(8, 44, 436, 130);
  Memo1->SetMaxLength(250);
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(TComponent *) {
  // blanks are a justification the clerk typed; only nothing at all is refused
  if (Memo1->Text().isEmpty()) {
    MessageDlg("Justificativa inválida !", mtError, {mbOK});
    if (Memo1->CanFocus()) Memo1->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}
