#pragma once
#include "U_ContextoImpressao.h"

// Osmira's single-sheet notes on the page the form's RDprint holds, after the print dialog, every
// note of the run in one job: each numbered (reserved, or from the confirmed start) and marked
// once the printer took it.
void impressao_nota_saida_osmira(TComponent **F);
