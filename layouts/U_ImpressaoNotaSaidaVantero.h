#pragma once
#include "U_Nota_Faturada.h"

// The Vantero single-sheet note (86 x 160); notes of its plants go to their own layouts.
void impressao_nota_saida_vantero(TF_Nota_Faturada **F);
