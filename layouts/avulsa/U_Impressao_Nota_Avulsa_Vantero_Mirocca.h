#pragma once
#include <Classes.h>
#include <RDprint.h>

// Vantero's Mirocca plant: 96 x 150 at eight lines per inch, one sheet per note with at most
// 20 body lines and a receipt strip; the note's own number.
void impressao_nota_avulsa_vantero_mirocca(TComponent *Chamador, TRDprint *RDprint);
