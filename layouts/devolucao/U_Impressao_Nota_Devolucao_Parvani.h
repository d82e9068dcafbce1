#pragma once
// Parvani's return note: 96 lines of 175 columns at 8 lines per inch, always previewed; fifteen
// rows a sheet with Pradela's carried total, the sheets and the note number at the foot.
#include <RDprint.h>

void impressao_nota_devolucao_parvani(TComponent *Tela, TRDprint *RDprint);
