#pragma once
// "Formulário de Confirmação": the clerk types the number of the first note about to be
// printed on pre-printed paper; OK closes only when it is that number (compared as numbers).
#include "C_Filter5.h"

class TF_eDocValidaNumeroNota : public TFilter5 {
public:
  explicit TF_eDocValidaNumeroNota(TComponent *AOwner);

  TLabel *Label1;
  TEdit *edtNumeroNota;
  int v_numero_nota = 0;

  // Empty or a different number: an error and the dialog stays; a text that is no number
  // raises the conversion error.
  void SpeedButton2Click(TComponent *Sender) override;
};
