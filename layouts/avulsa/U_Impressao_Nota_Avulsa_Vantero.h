#pragma once
#include <Classes.h>
#include <RDprint.h>

// Vantero's group form: 86 x 160 at eight lines per inch, one sheet per note with at most 20
// body lines, the amount in words and the inspection line; the note's own number. A selection
// whose highest company is 4 goes to the Zalvento plant's form, 5 to Mirocca's, and a
// selection that mixes either of those with another company is refused.
void impressao_nota_avulsa_vantero(TComponent *Chamador, TRDprint *RDprint);
