/*
 * Asks for a password with the current user's name filled in and leaves the outcome in conectou
 * and current_user, which callers read afterwards. permiteClienteDevRomaneio then looks up the
 * right of the name stored there, so it depends on an earlier accepted login.
 */
#include "U_Login_Confirmacao.h"

#include "U_KOVRA.h"

TF_Login_Confirmacao *F_Login_Confirmacao = nullptr;

TF_Login_Confirmacao::TF_Login_Confirmacao(TComponent *AOwner)
    : TF_LoginSupervisor(AOwner, "F_Login_Confirmacao", "Database_Senha", false) {
  OnActivate = [this](TComponent *) { Usuario->SetText(RetornaUsuario()); };
  OnShow = [this](TComponent *) {
    Usuario->SetText(RetornaUsuario());
    Query1->Close();
    Query1->Open();
  };
  OnClose = [this](TComponent *, TCloseAction &) { Database_Login->Close(); };
  Senha->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_RETURN) B_OK->Click();
    if (Key == VK_ESCAPE) B_Cancela->Click();
  };
  Usuario->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_ESCAPE) B_Cancela->Click();
  };
  B_Cancela->OnClick = [this](TComponent *s) {
    conectou = false;
    B_CancelaClick(s);
  };
  OnKeyPress = nullptr;  // Enter belongs to the password edit here
}

void TF_Login_Confirmacao::Confirmou(bool Conectou) {
  conectou = Conectou;
  // A refused login leaves the earlier name in place, so current_user counts only while conectou
  // is true.
  if (Conectou) current_user = Usuario->Text();
}

bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT PERMITE_CLIENTE_DEV_ROMANEIO\r\n  FROM "
      "KOVRA_RH.FUNCIONARIO\r\n WHERE USERNAME = :USUARIO");
  q.ParamByName("USUARIO")->SetAsString(current_user);
  q.Open();
  // An unknown username gives an empty result and therefore false; the value 1 alone grants the
  // right.
  return !q.IsEmpty() && q.FieldByName("PERMITE_CLIENTE_DEV_ROMANEIO")->AsInteger() == 1;
}
