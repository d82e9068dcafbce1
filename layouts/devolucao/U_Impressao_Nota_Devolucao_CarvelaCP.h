#pragma once
// CarvelaCP's return note: Carvela's design on a sheet of 166 columns, a return not printed yet
// numbered from the company's sequence when the forms are not numbered (controla_formulario 0).
#include <RDprint.h>

void impressao_nota_devolucao_carvelacp(TComponent *Tela, TRDprint *RDprint);
