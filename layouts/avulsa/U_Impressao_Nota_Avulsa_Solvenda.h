#pragma once
#include <Classes.h>
#include <RDprint.h>

// Solvenda: 66 x 140 in 17 cpi at six lines per inch, no dialog and no set-up; its own note,
// item and title queries (any origin), the products then the tax-group observations, 14 item
// lines a sheet from row 21 carried over further sheets; the local time on every header; the
// note's own number (its last six digits); a note printed is marked "I", and with
// controla_formulario other than 0 takes the series "U".
void impressao_nota_avulsa_solvenda(TComponent *Chamador, TRDprint *RDprint);
