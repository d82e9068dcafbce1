#pragma once
#include "U_ContextoImpressao.h"

// Mirabeno's continuous form (66 x 160): each note its own job, printed with its stored number
// over as many sheets as its items need, and marked printed once the printer took it.
void impressao_nota_saida_mirabeno(TComponent **F);
