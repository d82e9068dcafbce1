#pragma once
#include "U_Nota_Faturada.h"

// The single-sheet notes of Vantero's Zalvento and Mirocca plants (96 x 150).
void impressao_nota_saida_vantero_zalvento(TF_Nota_Faturada **F);
void impressao_nota_saida_vantero_mirocca(TF_Nota_Faturada **F);
