#pragma once
// Carvela's return note: 66 lines of 96 columns, fourteen rows a sheet, the total carried from
// sheet to sheet; the chemical-products company's returns go to their own form.
#include "U_Devolucao_Nota_Saida.h"

void impressao_nota_devolucao_carvela(TComponent *Tela, TRDprint *RDprint);
