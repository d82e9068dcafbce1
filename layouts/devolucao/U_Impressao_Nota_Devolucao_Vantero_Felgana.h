#pragma once
// The return note of Vantero's Felgana plant: 88 lines, items running on over further sheets
// with the running total carried; Zalvento's and Mirocca's returns go to their forms.
#include <RDprint.h>

void impressao_nota_devolucao_vantero_felgana(TComponent *Tela, TRDprint *RDprint);
