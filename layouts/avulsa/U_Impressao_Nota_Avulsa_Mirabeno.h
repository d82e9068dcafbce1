#pragma once
#include <Classes.h>
#include <RDprint.h>

// Mirabeno: 66 x 160 at six lines per inch, after the stand-alone list's print dialog; 17
// item lines a sheet carried over further sheets, the body observation inside the item area
// at its own line breaks; the note's own number.
void impressao_nota_avulsa_mirabeno(TComponent *Chamador, TRDprint *RDprint);
