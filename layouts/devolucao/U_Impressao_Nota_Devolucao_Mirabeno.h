#pragma once
// Mirabeno's return note: 66 lines at 6 lines per inch, after the screen's print dialog; 17 rows
// on the first sheet, 16 once a total was brought forward; the stub line on every sheet.
#include <RDprint.h>

void impressao_nota_devolucao_mirabeno(TComponent *Tela, TRDprint *RDprint);
