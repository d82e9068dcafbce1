/*
 * Asks for the number of the first note and lets the dialog be confirmed only when it equals
 * v_numero_nota. The opener must set that field before showing the form, because the handler
 * compares against it and it starts at 0.
 */
#include "U_eDocValidaNumeroNota.h"

#include "Dialogs.h"
#include "SysUtils.h"

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(TComponent *AOwner) : TFilter5(AOwner) {
  SetName("F_eDocValidaNumeroNota");
  SetCaption("Formulário de Confirmação");
  SetBounds(0, 0, 380, 140);
  Label1 = CreateControl<TLabel>(this, this, "Label1");
  Label1->SetCaption("Informe o número da primeira nota do formulário:");
  Label1->SetBounds(16, 48, 340, 16);
  edtNumeroNota = CreateControl<TEdit>(this, this, "edtNumeroNota");
  edtNumeroNota->SetBounds(16, 68, 140, 23);
  SetActiveControl(edtNumeroNota);
}

void TF_eDocValidaNumeroNota::SpeedButton2Click(TComponent *Sender) {
  const QString digitado = edtNumeroNota->Text().trimmed();
  if (digitado.isEmpty()) {
    MessageDlg("É necessário informar o número da Nota!", mtError, {mbOK}, 0);
    edtNumeroNota->SetFocus();
    return;
  }
  // Comparing integers makes leading zeros irrelevant: "00123" matches 123. The wrong number stays
  // in the edit, so that it can be corrected.
  if (StrToInt(digitado) != v_numero_nota) {
    MessageDlg("O Número de Documento informado (" + digitado +
                   ") não corresponde com a Sequencia correta de Numeração das Notas (" + QString::number(v_numero_nota) +
                   "). Por favor, verifique!",
               mtError, {mbOK}, 0);
    return;
  }
  TFilter5::SpeedButton2Click(Sender);
}
