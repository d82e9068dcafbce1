#pragma once
// Nebrisa's pre-printed return note, with up to eleven referenced outbound notes.
#include "U_Devolucao_Nota_Saida.h"

void ImpressaoNotaDevolucaoNebrisa(TComponent *Tela, TRDprint *RDprint);
