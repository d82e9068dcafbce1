/*
 * Collects the reason for a cargo's cancellation and closes with mrOk once the text is long
 * enough, or with mrCancel on leaving; the text stays in edtMotivo, so the opener has to read it
 * before freeing the form.
 */
#include "U_MultiCTeMotivoCancelamento.h"

#include <Dialogs.h>
#include <ExtCtrls.h>

#include "U_KOVRA.h"

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_MultiCTeMotivoCancelamento");
  SetCaption("Motivo Cancelamento Carga MultiCTe");
  SetClientWidth(460);
  SetClientHeight(200);
  SetPosition(poOwnerFormCenter);
  B_Confirmar = CreateControl<TSpeedButton>(this, B_Sair->Parent(), "B_Confirmar");
  B_Confirmar->SetCaption("&Confirmar");
  B_Confirmar->SetHint("Fechar a tela");
  B_Confirmar->SetBounds(B_Sair->Left() + B_Sair->Width() + 4, B_Sair->Top(), 90, B_Sair->Height());
  lbMotivo = CreateControl<TLabel>(this, this, "lbMotivo");
  lbMotivo->SetCaption("Motivo Cancelamento");
  lbMotivo->SetBounds(8, 48, 200, 16);
  edtMotivo = CreateControl<TMemo>(this, this, "edtMotivo");
  edtMotivo->SetBounds(8, 66, 444, 124);
  B_Confirmar->OnClick = [this](TComponent *s) { B_ConfirmarClick(s); };
}

void TF_MultiCTeMotivoCancelamento::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Each showing starts with an empty memo, whatever was typed before.
  edtMotivo->Lines()->Clear();
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(TComponent *) {
  QString texto;
  for (int i = 0; i < edtMotivo->Lines()->Count(); ++i) texto += edtMotivo->Lines()->Strings(i) + "\r\n";
  // The two characters of each line break count: one line of 18 gives 20 and passes, while an
  // empty memo gives 0 and keeps the form open.
  if (texto.size() < 20) {
    MessageDlg("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres.", mtError, {mbOK});
    return;
  }
  SetModalResult(mrOk);
}

void TF_MultiCTeMotivoCancelamento::B_SairClick(TComponent *Sender) {
  // Set first, so the opener sees a result other than mrOk and requests no cancellation.
  SetModalResult(mrCancel);
  TF_Single_Form5::B_SairClick(Sender);
}
