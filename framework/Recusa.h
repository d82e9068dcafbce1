#pragma once
// A refusal of a screen's step: the clerk reads why, the control at fault takes the focus,
// and the step ends quietly (Abort: the handler's wrapper swallows it, a save under way
// rolls back). Every screen refuses through these two.
#include <Dialogs.h>
#include <QString>

class TWinControl;

// Mensagem in a MessageDlg of kind Tipo with an OK button; then Foco takes the focus when
// it can; then Abort().
[[noreturn]] void Recusa(const QString &Mensagem, TMsgDlgType Tipo = mtError, TWinControl *Foco = nullptr);
// The same in the titled box of Application->MessageBox (Icone: its MB_ICON* flag, with
// one OK button).
[[noreturn]] void Recusa(const QString &Mensagem, const QString &Titulo, int Icone, TWinControl *Foco = nullptr);
