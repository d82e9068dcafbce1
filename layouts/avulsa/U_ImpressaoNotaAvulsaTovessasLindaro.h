#pragma once
#include <Classes.h>
#include <RDprint.h>

// Tovessas's Lindaro plant form for stand-alone notes: 88 x 165 at eight lines per inch after
// the printer's set-up; the amount in words and seven installments on a note's first sheet,
// 32 body lines a sheet carried over further sheets, the number at the head and the foot of
// every sheet; the note's own number.
void ImpressaoNotaAvulsaTovessasLindaro(TComponent *Chamador, TRDprint *RDprint);
