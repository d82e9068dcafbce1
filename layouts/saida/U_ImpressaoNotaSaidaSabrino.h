#pragma once
#include "U_ContextoImpressao.h"

// Sabrino's continuous notes on RDprint3 (66 lines, 12 characters per inch): the notes the browser
// lists in clausula_in, in one job after the set-up; the buyer's rural property, installments
// by their price index, the packaging declaration; each note numbered, marked and its batches'
// stock entries stamped once the printer took the job.
void impressao_nota_saida_sabrino(TComponent **F);
