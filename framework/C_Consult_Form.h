#pragma once
// Consultation screen of the older family: descendants give the buttons their handlers.
#include "C_Form.h"

class TF_Consult_Form : public TF_Single_Form {
public:
  explicit TF_Consult_Form(TComponent *AOwner);

  TToolButton *ToolButton1;
  TSpeedButton *b_legenda;
  TSpeedButton *b_grafico;
  TSpeedButton *b_detalhe;
  TSpeedButton *b_imprime;
  TPrintDialog *PrintDialog1;
};
