#pragma once
#include "U_ContextoImpressao.h"

// Pradela's continuous note (72 x 83), shown in preview: each note's own number, the port of
// its billing type, 11 body rows a sheet with the total carried, marked printed with its
// company's series.
void impressao_nota_saida_pradela(TComponent **F);
