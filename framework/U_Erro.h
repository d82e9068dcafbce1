#pragma once
// The error form: every exception that a screen of the module does not handle
// itself is translated here and shown with its technical text.
#include <Buttons.h>
#include <ExtCtrls.h>
#include <Forms.h>
#include <Menus.h>
#include <StdCtrls.h>

class TF_Erro : public TForm {
public:
  explicit TF_Erro(TComponent *AOwner);

  QString sMensagemTecnica;
  TImage *Image1, *Image2;
  TMemo *Memo1;
  TSpeedButton *SpeedButton1;
  TPopupMenu *PopupMenu1;
  TMenuItem *Copiarinformaestcnicas1, *Fechar1;

  // The module's unhandled-exception handler (see DBSync).
  void Translate(TComponent *Sender, const Exception &E);
  void SpeedButton1Click(TComponent *Sender);
  void Copiarinformaestcnicas1Click(TComponent *Sender);

private:
  // Accounting posting failures: the recorded inconsistencies are listed; false when
  // the posting recorded none.
  bool ListaInconsistenciasContabeis();
  void ExibeMensagem(const QString &Mensagem);
};

extern TF_Erro *F_Erro;
