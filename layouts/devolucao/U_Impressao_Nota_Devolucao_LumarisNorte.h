#pragma once
// Lumaris Norte's return note: 66 lines of 166 columns at 6 lines per inch, after the screen's
// print dialog; every item on the one sheet, the incoming note's ICMS breakdown, the number in
// plain digits, from the company's sequence when the forms are not numbered.
#include <RDprint.h>

void impressao_nota_devolucao_lumarisnorte(TComponent *Tela, TRDprint *RDprint);
