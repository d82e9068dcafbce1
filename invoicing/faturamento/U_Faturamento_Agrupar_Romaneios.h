#pragma once
// Merges invoiced and authorised load lists of one truck into the
// lowest-numbered one, moving their orders and notes; the invoicing screen has
// checked and listed them (key list 14 and its grouping table).
#include <DBGrids.h>

#include "C_Form.h"

class TF_Faturamento_Agrupar_Romaneios : public TF_Single_Form {
 public:
  explicit TF_Faturamento_Agrupar_Romaneios(TComponent *AOwner);
  TSpeedButton *B_Grava;
  TDBGrid *DBGrid1;
  void B_GravaClick(TComponent *Sender);
};
