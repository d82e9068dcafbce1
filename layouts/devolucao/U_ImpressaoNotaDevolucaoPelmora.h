#pragma once
// Pelmora's pre-printed return note: 66 lines at 6 per inch, thirteen item places, through the
// print spooler, without the referenced outbound notes.
#include <RDprint.h>

void ImpressaoNotaDevolucaoPelmora(TComponent *Tela, TRDprint *RDprint);
