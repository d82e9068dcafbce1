#pragma once
#include <Classes.h>
#include <RDprint.h>

// Calvisa: 66 x 166 in the default font, after the stand-alone list's print dialog; 14 item
// lines a sheet carried over further sheets; a rural property's description and district in
// place of the customer's street and district; the reserved number as "000000".
void impressao_nota_avulsa_calvisa(TComponent *Chamador, TRDprint *RDprint);
