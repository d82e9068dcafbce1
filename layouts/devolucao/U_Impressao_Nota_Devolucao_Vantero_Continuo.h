#pragma once
// Vantero's continuous form has no sheet of its own: Zalvento's returns go to Zalvento's form,
// every other to Mirocca's.
#include <RDprint.h>

void impressao_nota_devolucao_vantero_continuo(TComponent *Tela, TRDprint *RDprint);
