#pragma once
#include "U_Nota_Faturada.h"

// The continuous form of Vantero's Corimba plant (88 x 165), carried over sheets of 25 body
// lines. Notes of company 4 or 5 go to the Zalvento or Mirocca layout.
void impressao_nota_saida_vantero_corimba(TF_Nota_Faturada **F);
