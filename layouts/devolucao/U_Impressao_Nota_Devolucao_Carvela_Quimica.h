#pragma once
// The return note of Carvela's chemical products (company 6): Carvela's design without the
// weights, with the IPI of each product.
#include <RDprint.h>

void impressao_nota_devolucao_carvela_quimica(TComponent *Tela, TRDprint *RDprint);
