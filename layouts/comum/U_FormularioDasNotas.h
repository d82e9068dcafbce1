#pragma once
#include <DB.h>

#include <QString>

#include <utility>
#include <vector>

// The plant form of the notes of key list 0: 4 Zalvento, 5 Mirocca, 0 the named form; a
// selection that mixes forms is refused with the message and the silent abort.
int PlantaDasNotas(TComponent *Dono, const QString &Formulario);
// The same for any group: the code of Plantas (company, form name) whose company all notes
// of key list 0 are of, 0 when none is; a mix is refused in the same way.
int FormularioDasNotas(TComponent *Dono, const QString &Formulario, const std::vector<std::pair<int, QString>> &Plantas);
// The due-date line of a note of the chemical-products company: the label, then the due date
// of its titles where the first date has one title, else " / " and each date.
QString VencimentosNotaCarvela(TComponent &Dono, TDataSet &Nota, const QString &Marca, const QString &Rotulo);
