#pragma once
#include "U_ContextoImpressao.h"

// The Vantero single-sheet note (86 x 160); notes of its plants go to their own layouts.
void impressao_nota_saida_vantero(TComponent **F);

// Notes of company 4 or 5 in key list 0 are printed by the Zalvento or Mirocca layout and
// the run ends with the silent abort; a selection that mixes them with notes of the named
// form is refused with a message. Returns when every note is of the named form.
void EntregaAsPlantas(TComponent **F, const QString &Formulario);
