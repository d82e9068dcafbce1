#pragma once
#include "U_ContextoImpressao.h"

// Vantero's continuous form (88 x 165): a long body runs on over further sheets, carrying the
// items' total from sheet to sheet. Notes of its plants go to their own layouts.
void impressao_nota_saida_vantero_continuo(TComponent **F);
