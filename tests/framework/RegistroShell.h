#pragma once
// Documents handed to the desktop ("open", "print") recorded instead of shown or printed.
#include <Shell.h>

#include <QList>
#include <QPair>

struct RegistroShell {
  QList<QPair<TShellVerb, QString>> chamadas;
  TShellHandler anterior;
  RegistroShell() {
    anterior = SetShellHandler([this](TShellVerb verbo, const QString &arquivo) { chamadas << qMakePair(verbo, arquivo); });
  }
  ~RegistroShell() { SetShellHandler(anterior); }
  RegistroShell(const RegistroShell &) = delete;
  RegistroShell &operator=(const RegistroShell &) = delete;
};
