#pragma once
#include "U_ContextoImpressao.h"

// The trade bills printed on the form's text printer RDPrintDup, one job per bill.
// Sabrino: the titles of the notes under key 1, their amounts times the title's index
// factor (1 when the title has no index); marks nothing.
void impressao_duplicata_sabrino(TComponent **F);
// Roscalia: the titles under key 2 not settled; asks the special conditions once per run of
// the caller, and marks a title printed ("G" to "I") once Fechar has printed its bill.
void impressao_duplicata_roscalia(TComponent **F);
