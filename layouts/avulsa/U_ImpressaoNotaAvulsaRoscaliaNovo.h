#pragma once
#include <Classes.h>
#include <RDprint.h>

// Roscalia's newer form for stand-alone notes: the older one's, with the item columns further
// left and the item's IPI rate and value.
void ImpressaoNotaAvulsaRoscaliaNovo(TComponent *Chamador, TRDprint *RDprint);
