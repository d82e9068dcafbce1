#pragma once
// The justification of releasing an incoming invoice's warnings: OK (mrOk) refuses an
// empty memo, Cancel and Esc close with mrCancel.
#include "C_Filter.h"

#include <StdCtrls.h>

class TF_Consulta_Divergencia_Baixar : public TFilter {
public:
  explicit TF_Consulta_Divergencia_Baixar(TComponent *AOwner);
  TMemo *Memo1;  // at most 250 characters
  void B_OKClick(TComponent *Sender) override;
};
