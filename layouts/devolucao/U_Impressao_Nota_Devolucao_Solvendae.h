#pragma once
// Solvenda's return note: 66 lines of 140 columns at 6 lines per inch; the sheets reckoned at
// 18 items; the incoming note's number, its short form on every sheet; marked printed unless its
// incoming note is cancelled, the company's sequence left as it is.
#include <RDprint.h>

void impressao_nota_devolucao_solvendae(TComponent *Tela, TRDprint *RDprint);
