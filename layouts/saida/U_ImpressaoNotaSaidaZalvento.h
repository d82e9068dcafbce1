#pragma once
#include "U_ContextoImpressao.h"

// The single-sheet notes of Vantero's Zalvento and Mirocca plants (96 x 150).
void impressao_nota_saida_vantero_zalvento(TComponent **F);
void impressao_nota_saida_vantero_mirocca(TComponent **F);
