#include "Recusa.h"

#include <Controls.h>
#include <Forms.h>
#include <SysUtils.h>

namespace {

[[noreturn]] void Para(TWinControl *Foco) {
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

}  // namespace

void Recusa(const QString &Mensagem, TMsgDlgType Tipo, TWinControl *Foco) {
  MessageDlg(Mensagem, Tipo, {mbOK});
  Para(Foco);
}

void Recusa(const QString &Mensagem, const QString &Titulo, int Icone, TWinControl *Foco) {
  Application->MessageBox(Mensagem, Titulo, MB_OK | Icone);
  Para(Foco);
}
