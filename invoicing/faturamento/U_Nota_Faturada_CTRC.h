#pragma once
// The road freight bills of the browser's load list: edit the ones made or generate new
// ones, both in the freight screens.
#include "C_Filter.h"

#include <DBTables.h>
#include <ExtCtrls.h>

class TF_Nota_Faturada_CTRC : public TFilter {
public:
  explicit TF_Nota_Faturada_CTRC(TComponent *AOwner);
  TRadioGroup *RadioGroup1;  // "Editar CTRC" (0, default), "Gerar CTRC" (1)
  TQuery *Q_FreteCTRC;       // the load list's bills, the earliest first
  void B_OKClick(TComponent *Sender) override;
};
