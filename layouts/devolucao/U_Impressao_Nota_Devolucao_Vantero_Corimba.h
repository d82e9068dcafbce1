#pragma once
// The return note of Vantero's Corimba plant: Felgana's design at other places, one more item
// line a sheet and the note number again below the volumes.
#include <RDprint.h>

void impressao_nota_devolucao_vantero_corimba(TComponent *Tela, TRDprint *RDprint);
