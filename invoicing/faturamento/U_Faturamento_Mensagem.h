#pragma once
// A borderless two-line question ("&Sim"/"&Não") or, with "&Sim" hidden, a notice that Enter
// closes. The caller fills the lines and may move or recolour the buttons before showing it.
#include <Buttons.h>
#include <ExtCtrls.h>
#include <Forms.h>
#include <StdCtrls.h>

class TF_Faturamento_Mensagem : public TForm {
public:
  explicit TF_Faturamento_Mensagem(TComponent *AOwner);
  TPanel *Panel1;
  TLabel *Label1, *Label2;
  TSpeedButton *BitBtn3, *BitBtn2;
  bool confirma = false;
  void FormKeyDown(TComponent *Sender, int &Key, TShiftState Shift);
};
