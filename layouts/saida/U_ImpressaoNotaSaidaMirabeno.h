#pragma once
#include "U_Nota_Faturada.h"

// Mirabeno's continuous form (66 x 160): each note its own job, printed with its stored number
// over as many sheets as its items need, and marked printed once the printer took it.
void impressao_nota_saida_mirabeno(TF_Nota_Faturada **F);
