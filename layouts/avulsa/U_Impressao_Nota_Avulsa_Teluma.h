#pragma once
#include <Classes.h>
#include <RDprint.h>

// Teluma: 100 x 165 at eight lines per inch in the preview, after the stand-alone list's
// print dialog; ten product lines and five service lines a sheet, each area carried to the
// next sheet; the note's own number.
void impressao_nota_avulsa_teluma(TComponent *Chamador, TRDprint *RDprint);
