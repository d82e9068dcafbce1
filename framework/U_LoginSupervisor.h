#pragma once
// What the three supervisor confirmations share: a user name and password
// proved by opening a second database session with them. The password goes as
// typed (the server compares case); the session is closed as soon as it is
// proved; every confirmation and every failure is audited, never the password;
// the third failure closes the dialog unconfirmed.
#include <DBTables.h>
#include <StdCtrls.h>

#include "C_Filter.h"

class TF_LoginSupervisor : public TFilter {
 public:
  TF_LoginSupervisor(TComponent *AOwner, const QString &Nome, const QString &NomeBanco, bool Atalhos);

  TLabel *Label1, *Label2, *Label3;
  TEdit *Usuario, *Senha;
  TQuery *Query1;
  TDatabase *Database_Login;

  static constexpr int Tentativas = 3;

  void B_OKClick(TComponent *Sender) override;
  void UsuarioExit(TComponent *Sender);

 protected:
  // The outcome of one check, as the dialog records it.
  virtual void Confirmou(bool Conectou) = 0;

 private:
  bool ConfereSenha();
  int falhas = 0;
};
