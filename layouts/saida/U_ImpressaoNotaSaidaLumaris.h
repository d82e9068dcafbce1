#pragma once
#include "U_ContextoImpressao.h"

// Lumaris' single-sheet notes with a receipt stub: the main plant's (66 x 96 on RDprint4, after
// the print dialog) and the north plant's (66 x 166 on RDprint, after the set-up), both in one
// job for the whole run; every note the printer took is numbered and marked printed.
void impressao_nota_saida_lumaris(TComponent **F);
void impressao_nota_saida_lumarisnorte(TComponent **F);
