#pragma once
#include <Classes.h>
#include <RDprint.h>

// Parvani: 96 x 175 at eight lines per inch in its preview after the list's print dialog; ten
// product lines from row 31 (an ICMS observation leaving an empty one) and five service lines
// from row 45 a sheet, each area carried to the next, the stub's fields on every sheet.
void impressao_nota_avulsa_parvani(TComponent *Chamador, TRDprint *RDprint);
