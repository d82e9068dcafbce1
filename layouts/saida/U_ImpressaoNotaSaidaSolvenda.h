#pragma once
#include "U_ContextoImpressao.h"

// Solvenda's continuous notes on RDprint2 (66 lines, 17 characters per inch): the notes the
// browser lists in clausula_in, in one job after the set-up, under their own or the confirmed
// numbers; totals carried over the sheets of a long note; each note marked once printed.
void impressao_nota_saida_solvenda(TComponent **F);
