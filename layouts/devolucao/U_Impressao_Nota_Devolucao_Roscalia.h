#pragma once
// Roscalia's return notes: 68 lines at 8 lines per inch; the sheets reckoned beforehand, 19 lines
// a sheet; a return not printed yet numbered from the company's sequence, its short number on
// every sheet; the incoming note's property for the address.
#include <RDprint.h>
#include "U_ImpressaoNotaDevolucao.h"

void impressao_nota_devolucao_roscalia(TComponent *Tela, TRDprint *RDprint);

// Roscalia's form with the item line given (the older and the newer form differ only there).
TFormularioDevolucao FormularioRoscalia(const TBanda &Itens, bool Ipi);
