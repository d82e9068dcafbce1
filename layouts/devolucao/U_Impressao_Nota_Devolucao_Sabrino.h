#pragma once
// Sabrino's return note: 66 lines of 140 columns at 6 lines per inch after the printer set-up;
// the sheets reckoned at 15 lines, 14 once a total was brought forward; the batches' and the
// ICMS rules' notes, the referenced notes' row and the packaging declaration; the number from
// the company's sequence when the forms are not numbered.
#include <RDprint.h>
#include "U_ImpressaoNotaDevolucao.h"

void impressao_nota_devolucao_sabrino(TComponent *Tela, TRDprint *RDprint);

// The carrier block (lines 47 and 49) and the volumes line (51) of Sabrino's form, which
// Solvenda's shares.
TBanda TransporteSabrino();
