#pragma once
// Roscalia's newer return note: the older form's, with the IPI rate and value on the item line.
#include <RDprint.h>

void ImpressaoNotaDevolucaoRoscaliaNovo(TComponent *Tela, TRDprint *RDprint);
