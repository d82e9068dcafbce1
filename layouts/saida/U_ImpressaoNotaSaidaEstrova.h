#pragma once
#include "U_ContextoImpressao.h"

struct TLayoutNotaSaida;

// Estrova's single-sheet note (100 x 165): the next form number, the order's titles
// renumbered to it, a body of at most 20 lines.
void impressao_nota_saida_estrova(TComponent **F);
// The form's fields; Nebrisa's form is the same body at other rows.
const TLayoutNotaSaida &FormularioEstrova();
