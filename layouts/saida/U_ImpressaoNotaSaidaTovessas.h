#pragma once
#include <RDprint.h>

// Tovessas' service stand-alone notes of the list F (64 x 165 at eight lines per inch, as many
// sheets as the items need) on the given printer, one job for the run. Prints each note's own number
// and, once the printer took the job, sets the note's fiscal document to "A".
void impressao_nota_saida_avulsa_servico_Tovessas(TComponent *F, TRDprint *RDprint);
