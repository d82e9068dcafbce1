#pragma once
// Nebrisa's pre-printed return note, with up to eleven referenced outbound notes.
#include <RDprint.h>

void ImpressaoNotaDevolucaoNebrisa(TComponent *Tela, TRDprint *RDprint);
