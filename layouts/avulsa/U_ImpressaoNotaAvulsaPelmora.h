#pragma once
#include <Classes.h>
#include <RDprint.h>

// Pelmora: 66 x 160 at six lines per inch through the spooler, one sheet per note with at most
// 13 body lines, the titles flowing along the rows; the note's own number.
void ImpressaoNotaAvulsaPelmora(TComponent *Chamador, TRDprint *RDprint);
