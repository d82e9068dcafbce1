#pragma once
// Carvela's return note: 66 lines of 96 columns, fourteen rows a sheet, the total carried from
// sheet to sheet; the chemical-products company's returns go to their own form.
#include <RDprint.h>
#include "U_ImpressaoNotaSaida.h"

#include <array>

void impressao_nota_devolucao_carvela(TComponent *Tela, TRDprint *RDprint);

// What Carvela's three forms share at lines of their own: the tax and totals lines; and a
// continued sheet's notice and asterisk runs over those lines and over the two transport lines
// and the volumes line (the four columns of each one's runs), followed by Resto.
TBanda ImpostosCarvela(int Impostos, int Totais, const TBanda &Resto);
TBanda ContinuaCarvela(int Aviso, int Impostos, int Totais, const std::array<int, 3> &Linhas,
                       const std::array<std::array<int, 4>, 3> &Colunas, const TBanda &Resto);
