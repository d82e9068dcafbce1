#pragma once
// The return note of Vantero's Zalvento plant (company 4), with its second list of the items.
#include <RDprint.h>

void impressao_nota_devolucao_vantero_zalvento(TComponent *Tela, TRDprint *RDprint);
