#pragma once
#include <Classes.h>
#include <RDprint.h>

// Vantero's Felgana plant continuous form for stand-alone notes: 24 body lines on a note's
// first sheet, four installments and no amount in words, no freight sentence; the ICMS table
// and one classification a row at the form's left edge.
void impressao_nota_avulsa_vantero_felgana(TComponent *Chamador, TRDprint *RDprint);
