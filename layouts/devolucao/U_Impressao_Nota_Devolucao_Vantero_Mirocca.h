#pragma once
// The return note of Vantero's Mirocca plant (company 5).
#include <RDprint.h>

void impressao_nota_devolucao_vantero_morocca(TComponent *Tela, TRDprint *RDprint);
