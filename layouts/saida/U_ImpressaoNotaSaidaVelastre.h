#pragma once
#include "U_ContextoImpressao.h"

// Velastre's single-sheet notes (66 x 166, after the print dialog), every note of the run in one
// job: each numbered (reserved, or from the confirmed start) and marked once the printer took it.
void impressao_nota_saida_velastre(TComponent **F);
