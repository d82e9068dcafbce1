/*
 * Asks for a user name and password and proves them by opening a database session of their own.
 * B_OKClick takes the result from ConfereSenha, writes it to the audit log, passes it to the
 * derived class through Confirmou, and then closes the dialog or counts a failure.
 */
#include "U_LoginSupervisor.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

TF_LoginSupervisor::TF_LoginSupervisor(TComponent *AOwner, const QString &Nome, const QString &NomeBanco, bool Atalhos)
    : TFilter(AOwner) {
  SetName(Nome);
  SetCaption("Login");
  SetBorderIcons(biSystemMenu);
  SetBounds(0, 0, 360, 200);
  Label1 = CreateControl<TLabel>(this, this, "Label1");
  Label1->SetCaption("Digite o nome do usuário e a senha");
  Label1->SetBounds(16, 48, 320, 18);
  Label2 = CreateControl<TLabel>(this, this, "Label2");
  Label2->SetCaption(Atalhos ? "&Usuário" : "Usuário");
  Label2->SetBounds(16, 80, 70, 18);
  Usuario = CreateControl<TEdit>(this, this, "Usuario");
  Usuario->SetCharCase(ecUpperCase);
  Usuario->SetBounds(90, 76, 200, 23);
  Label3 = CreateControl<TLabel>(this, this, "Label3");
  Label3->SetCaption(Atalhos ? "&Senha" : "Senha");
  Label3->SetBounds(16, 114, 70, 18);
  Senha = CreateControl<TEdit>(this, this, "Senha");
  Senha->SetPasswordChar('*');
  Senha->SetBounds(90, 110, 200, 23);
  Query1 = new TQuery(this);
  Query1->SetName("Query1");
  Query1->SetDatabaseName("Data_Base");
  Query1->SQL()->SetText("SELECT /*PRG #4760*/ * FROM DUAL");
  Database_Login = new TDatabase(this);
  Database_Login->SetName(NomeBanco);
  Database_Login->SetDatabaseName(NomeBanco);
  Database_Login->SetLoginPrompt(false);
  Usuario->OnExit = [this](TComponent *s) { UsuarioExit(s); };
}

void TF_LoginSupervisor::UsuarioExit(TComponent *) { Usuario->SetText(Usuario->Text().toUpper()); }

// A session of the typed user on the module's server: the host's server, port
// and database, the typed name and password. Closed again at once.
bool TF_LoginSupervisor::ConfereSenha() {
  try {
    Database_Login->Close();
    // Copied before the typed name and password are set, so that those two replace whatever the
    // copy brings.
    Database_Login->CopyConnectionFrom(DataModule_Library->Database1->Handle());
    Database_Login->Params()->SetValues("USER NAME", Usuario->Text().toLower());
    Database_Login->Params()->SetValues("PASSWORD", Senha->Text());
    Database_Login->Open();
  } catch (const std::exception &) {
  }
  // The exception was swallowed above, so a refused login and an unreachable server both end as
  // false. The state must be read before Close drops the session.
  const bool conectou = Database_Login->Connected();
  Database_Login->Close();
  return conectou;
}

void TF_LoginSupervisor::B_OKClick(TComponent *Sender) {
  const bool conectou = ConfereSenha();
  GravaLogAuditoria(
      (conectou ? "Confirmação do supervisor " : "Senha não confere para o supervisor ") + Usuario->Text(),
      conectou ? "Confirmado" : "Recusado", Name());
  // Called for refused attempts too, and before the modal result is set, so the derived class
  // already holds the outcome when ShowModal returns.
  Confirmou(conectou);
  if (conectou) {
    SetModalResult(mrOk);
    return;
  }
  MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
  // The count goes up before the test: failures 1 and 2 return to the password edit, and failure 3
  // closes the dialog.
  if (++falhas >= Tentativas) {
    SetModalResult(mrCancel);
    return;
  }
  if (Senha->CanFocus()) Senha->SetFocus();
}
