#pragma once
#include "U_ContextoImpressao.h"

// Nebrisa's single-sheet note (100 x 165): the next form number, the order's titles
// renumbered to it, a body of at most 20 lines.
void ImpressaoNotaSaidaNebrisa(TComponent **F);
