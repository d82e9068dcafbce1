#pragma once
// A screen's rows against those of another text of its statement (the statement as it stood
// before it was rewritten to run faster), run with the screen's own parameter values: every
// column of every row, as text.
#include "TelaFixture.h"

#include <algorithm>

inline QStringList Linhas(TDataSet *d) {
  QStringList linhas;
  for (d->First(); !d->Eof(); d->Next()) {
    QStringList campos;
    for (int i = 0; i < d->FieldCount(); ++i) campos << d->Fields(i)->FieldName() + "=" + d->Fields(i)->AsString();
    linhas << campos.join(" | ");
  }
  d->First();
  std::sort(linhas.begin(), linhas.end());
  return linhas;
}

inline QStringList LinhasDoTexto(TQuery *tela, const QString &texto) {
  TQuery outra;
  outra.SetDatabaseName("Data_Base");
  outra.SQL()->SetText(texto);
  outra.Params().AssignValues(tela->Params());
  outra.Open();
  return Linhas(&outra);
}
