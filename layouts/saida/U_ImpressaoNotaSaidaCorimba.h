#pragma once
#include "U_ContextoImpressao.h"

// The continuous form of Vantero's Corimba plant (88 x 165), carried over sheets of 25 body
// lines. Notes of company 4 or 5 go to the Zalvento or Mirocca layout.
void impressao_nota_saida_vantero_corimba(TComponent **F);
