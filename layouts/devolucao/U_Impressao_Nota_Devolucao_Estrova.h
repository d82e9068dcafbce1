#pragma once
// Estrova's return note: the one-sheet design on 86 lines of 160 columns at 8 lines per inch,
// twenty item and observation lines, every text in the default font but the number and plate.
#include <RDprint.h>

void impressao_nota_devolucao_estrova(TComponent *Tela, TRDprint *RDprint);
