#pragma once
#include <Classes.h>
#include <RDprint.h>

// Vantero's Zalvento plant: 96 x 150 at eight lines per inch, one sheet per note with at most
// 20 body lines, a receipt strip and a lower section with one row per item; the note's own number.
void impressao_nota_avulsa_vantero_zalvento(TComponent *Chamador, TRDprint *RDprint);
