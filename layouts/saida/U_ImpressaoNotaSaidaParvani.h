#pragma once
#include "U_ContextoImpressao.h"

// Parvani's continuous note (96 x 175), shown in preview: each note's own number, 20 item rows
// a sheet with the total carried, marked printed with its company's series.
void impressao_nota_saida_parvani(TComponent **F);
