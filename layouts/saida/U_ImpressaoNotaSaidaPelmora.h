#pragma once
#include "U_ContextoImpressao.h"

// The Pelmora single-sheet note (66 x 160 at six lines per inch): titles flowing along
// their lines, no amount in words, 13 body lines and the order line as its only additional data.
void ImpressaoNotaSaidaPelmora(TComponent **F);
