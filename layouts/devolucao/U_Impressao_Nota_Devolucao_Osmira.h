#pragma once
// Osmira's return note: Lumaris Norte's design on 72 lines of 170 columns, always previewed, with
// the ICMS substitution's base and value; a cancelled incoming note's return is marked too.
#include <RDprint.h>

void impressao_nota_devolucao_osmira(TComponent *Tela, TRDprint *RDprint);
