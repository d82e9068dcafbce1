#pragma once
// Consultation screen of the newer family: search button and title-click sort.
#include "C_Form5.h"

class TColumn;

class TF_Consult_Form5 : public TF_Single_Form5 {
public:
  explicit TF_Consult_Form5(TComponent *AOwner);

  TToolButton *ToolButton1;
  TSpeedButton *B_Localiza;
  TSpeedButton *b_detalhe;
  TSpeedButton *b_imprime;
  TSpeedButton *b_grafico;
  TPrintDialog *PrintDialog1;

  // Writes a pending edit to its field; descendants call it first and then search.
  virtual void B_LocalizaClick(TComponent *Sender);
  // Re-sorts the query behind the column's grid on the marker lines.
  virtual void CliqueTitulo(TColumn *Column);
};
