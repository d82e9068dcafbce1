/*
 * Asks a supervisor to confirm by password and keeps the answer, user name and employee code for
 * the caller.
 */
#include "U_ExpedicaoLogin.h"

#include "U_KOVRA.h"

TF_ExpedicaoLogin *F_ExpedicaoLogin = nullptr;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(TComponent *AOwner)
    : TF_LoginSupervisor(AOwner, "F_ExpedicaoLogin", "Database_Login", true) {
  OnShow = [this](TComponent *) {
    Conectou = false;
    Usuario->SetText(RetornaUsuario());
    if (Senha->CanFocus()) Senha->SetFocus();
  };
  OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_ESCAPE) B_Cancela->Click();
  };
  // Leaving a filled password box presses OK, so Tab confirms too.
  Senha->OnExit = [this](TComponent *) {
    if (!Senha->Text().isEmpty()) B_OK->Click();
  };
}

// The confirming supervisor, not the clerk whose session this is.
void TF_ExpedicaoLogin::Confirmou(bool Conectou_) {
  Conectou = Conectou_;
  Current_User = Conectou_ ? Usuario->Text() : QString();
  // Stays 0 when the login failed or no employee has that user name.
  Codigo_User = 0;
  if (!Conectou_) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT CODIGO_FUNCIONARIO FROM KOVRA_RH.FUNCIONARIO WHERE "
      "USERNAME = :USUARIO");
  q.ParamByName("USUARIO")->SetAsString(Current_User);
  q.Open();
  if (!q.IsEmpty()) Codigo_User = q.FieldByName("CODIGO_FUNCIONARIO")->AsInteger();
}
