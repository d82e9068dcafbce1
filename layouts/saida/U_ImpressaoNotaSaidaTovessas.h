#pragma once
#include "U_Nota_Avulsa.h"

// Tovessas' service stand-alone notes (64 x 165 at eight lines per inch, as many sheets as
// the items need) on the given printer, one job for the run. Prints each note's own number
// and, once the printer took the job, sets the note's fiscal document to "A".
void impressao_nota_saida_avulsa_servico_Tovessas(TF_Nota_Avulsa *F, TRDprint *RDprint);
