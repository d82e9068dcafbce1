#pragma once
#include <Classes.h>
#include <RDprint.h>

// The Nebrisa plant: Estrova's form three rows higher, the number expanded at the top, no mark.
void ImpressaoNotaAvulsaNebrisa(TComponent *Chamador, TRDprint *RDprint);
