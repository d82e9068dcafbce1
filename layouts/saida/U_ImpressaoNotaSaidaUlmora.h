#pragma once
#include "U_ContextoImpressao.h"

// Ulmora's single-sheet note (100 x 165): the next form number, the order's titles
// renumbered to it, a body of at most 20 lines, the load list's driver.
void impressao_nota_saida_ulmora(TComponent **F);
