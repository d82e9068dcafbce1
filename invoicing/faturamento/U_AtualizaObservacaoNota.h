#pragma once
// Replaces or extends the body observation of the notes selected in the invoiced-notes
// browser (only notes still generated, 'G').
#include "C_Filter.h"

#include <StdCtrls.h>

class TF_AtualizaObservacaoNota : public TFilter {
public:
  explicit TF_AtualizaObservacaoNota(TComponent *AOwner);
  TGroupBox *GroupBox1;
  TMemo *Memo1;
  TLabel *Label1;
  TRadioButton *ZoruzoRadioButton1, *ZoruzoRadioButton2;
  void FormShow(TComponent *Sender);
  void B_OKClick(TComponent *Sender) override;
};
