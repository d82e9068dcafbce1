/*
 * Lays out a fixed 592 by 146 box and records the answer in confirma, which the caller reads once
 * the form has closed.
 */
#include "U_Faturamento_Mensagem.h"

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Faturamento_Mensagem");
  SetBorderStyle(bsNone);
  SetPosition(poScreenCenter);
  SetClientWidth(592);
  SetClientHeight(146);
  // The form sees the keys before its controls do; the speed buttons take no focus, so Enter has
  // to be caught here.
  SetKeyPreview(true);
  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alClient);
  Panel1->SetBevelInner(bvLowered);
  Panel1->SetBevelOuter(bvLowered);
  Label1 = CreateControl<TLabel>(this, Panel1, "Label1");
  Label1->SetBounds(8, 20, 576, 20);
  Label1->SetAlignment(taCenter);
  Label1->SetWordWrap(true);
  Label2 = CreateControl<TLabel>(this, Panel1, "Label2");
  Label2->SetBounds(8, 48, 576, 20);
  Label2->SetAlignment(taCenter);
  BitBtn3 = CreateControl<TSpeedButton>(this, Panel1, "BitBtn3");
  BitBtn3->SetCaption("&Sim");
  BitBtn3->SetFlat(true);
  BitBtn3->SetBounds(176, 96, 90, 30);
  BitBtn2 = CreateControl<TSpeedButton>(this, Panel1, "BitBtn2");
  BitBtn2->SetCaption("&Não");
  BitBtn2->SetFlat(true);
  BitBtn2->SetBounds(320, 96, 90, 30);
  BitBtn3->OnClick = [this](TComponent *) {
    confirma = true;
    Close();
  };
  BitBtn2->OnClick = [this](TComponent *) {
    confirma = false;
    Close();
  };
  OnKeyDown = [this](TComponent *s, int &k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

// While "&Sim" shows, Enter is ignored, so a question needs a deliberate choice. With it hidden,
// Enter closes the notice and leaves confirma false.
void TF_Faturamento_Mensagem::FormKeyDown(TComponent *, int &Key, TShiftState) {
  if (Key != VK_RETURN || BitBtn3->Visible()) return;
  confirma = false;
  Close();
}
