#pragma once
#include "U_ContextoImpressao.h"

#include <utility>
#include <vector>

// The Vantero single-sheet note (86 x 160); notes of its plants go to their own layouts.
void impressao_nota_saida_vantero(TComponent **F);

// Notes of company 4 or 5 in key list 0 are printed by the Zalvento or Mirocca layout and
// the run ends with the silent abort; a selection that mixes them with notes of the named
// form is refused with a message. Returns when every note is of the named form.
void EntregaAsPlantas(TComponent **F, const QString &Formulario);
// The plant form of the notes of key list 0: 4 Zalvento, 5 Mirocca, 0 the named form; a
// selection that mixes forms is refused with the message and the silent abort.
int PlantaDasNotas(TComponent *Dono, const QString &Formulario);
// The same for any group: the code of Plantas (company, form name) whose company all notes
// of key list 0 are of, 0 when none is; a mix is refused in the same way.
int FormularioDasNotas(TComponent *Dono, const QString &Formulario, const std::vector<std::pair<int, QString>> &Plantas);
