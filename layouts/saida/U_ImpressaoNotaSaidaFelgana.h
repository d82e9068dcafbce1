#pragma once
#include "U_ContextoImpressao.h"

// The continuous form of Vantero's Felgana plant (88 x 165), carried over sheets of 24 body
// lines. Notes of company 4 or 5 go to the Zalvento or Mirocca layout.
void impressao_nota_saida_felgana(TComponent **F);
