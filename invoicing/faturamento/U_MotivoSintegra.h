#pragma once
// The reason a supervisor gives for releasing an order whose customer the tax
// authority's registry blocks. The caller reads ok and the memo.
#include "C_Form5.h"

class TF_MotivoSintegra : public TF_Single_Form5 {
 public:
  explicit TF_MotivoSintegra(TComponent *AOwner);

  TMemo *Memo1;
  TSpeedButton *SpeedButton1;
  bool ok = false;

  void FormShow(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void SpeedButton1Click(TComponent *Sender);
};
