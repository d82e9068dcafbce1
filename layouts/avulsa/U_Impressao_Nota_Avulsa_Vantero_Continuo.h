#pragma once
// Vantero's continuous forms for stand-alone notes (the continuous form, Felgana's and
// Corimba's), 88 x 165 at eight lines per inch after the printer's set-up: a note's body runs
// on over further sheets with its carried total, the installments on its first sheet, the
// whole classification list; the note's own number. A selection of company 4 goes to the
// Zalvento plant's form, 5 to Mirocca's, and one that mixes either of those with another
// company is refused.
#include "U_Impressao_Nota_Avulsa.h"

#include <array>

// Runs one of the group's continuous forms, after the hand-over to the plants' forms.
void ImprimeFormularioContinuoVantero(TComponent *Chamador, TRDprint *RDprint, const TFormularioAvulsa &Layout);
// The masks of a sheet left: "********" over the two totals rows at their columns, and over
// the carrier's rows: name, freight payer ("*"), plate, tax number; address, city, state
// ("**"), registration; volumes, kind, gross and net weight.
TBanda AsteriscosContinuoVantero(int Totais1, const std::array<int, 5> &Colunas1, int Totais2,
                                 const std::array<int, 5> &Colunas2, int Transporte1, const std::array<int, 4> &Colunas3,
                                 int Transporte2, const std::array<int, 4> &Colunas4, int Volumes,
                                 const std::array<int, 4> &Colunas5);

// The continuous form: 25 body lines, the amount in words, four installments, four
// classifications a row.
void impressao_nota_avulsa_vantero_continuo(TComponent *Chamador, TRDprint *RDprint);
