#pragma once
#include <Classes.h>
#include <RDprint.h>

// Trelona: 88 x 166 at eight lines per inch in its preview after the list's print dialog;
// twelve product lines from row 26 with the note's discounts and services from row 42 with
// theirs, each area carried to the next sheet; the payment condition with six titles, the
// tax observations of the note's tax rows.
void impressao_nota_avulsa_trelona(TComponent *Chamador, TRDprint *RDprint);
