#pragma once
#include "U_ContextoImpressao.h"

// Roscalia's pre-printed notes (68 x 80 at eight lines per inch, item columns up to 137) on
// the form's RDprint1: the notes of clausula_in, sheets of 20 item rows with the running total
// carried from sheet to sheet. The new form narrows the item columns and adds the IPI.
void impressao_nota_saida_roscalia(TComponent **F);
void ImpressaoNotaSaidaRoscaliaNovo(TComponent **F);
