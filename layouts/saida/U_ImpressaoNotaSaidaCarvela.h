#pragma once
#include "U_ContextoImpressao.h"

#include <DB.h>

// Carvela's outbound notes, one print job per note, each marked printed with its company's
// series once the printer took it: the main form (on the port of the note's billing type;
// a selection of company 6 goes to that company's form), the company-6 form (after the print
// dialog) and the CP plant's form (port by billing type, then the set-up).
void impressao_nota_saida_carvela(TComponent **F);
void impressao_nota_saida_carvela_quimica(TComponent **F);
void impressao_nota_saida_carvelacp(TComponent **F);
