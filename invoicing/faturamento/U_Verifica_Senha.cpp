/*
 * Asks for a supervisor's user and password and reports the outcome in Conectou, which is cleared
 * at each showing and set through the base form's Confirmou.
 */
#include "U_Verifica_Senha.h"

#include "U_KOVRA.h"

TF_Verifica_Senha *F_Verifica_Senha = nullptr;

TF_Verifica_Senha::TF_Verifica_Senha(TComponent *AOwner)
    : TF_LoginSupervisor(AOwner, "F_Verifica_Senha", "Database_Senha", false) {
  SetKeyPreview(false);
  OnKeyPress = nullptr;
  // The dialog may be shown repeatedly, so an earlier success must not survive; the current user
  // is proposed as the name.
  OnShow = [this](TComponent *) {
    Conectou = false;
    Usuario->SetText(RetornaUsuario());
  };
  Usuario->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_RETURN && Senha->CanFocus()) Senha->SetFocus();
    if (Key == VK_ESCAPE) B_Cancela->Click();
  };
  Senha->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_RETURN) B_OK->Click();
    if (Key == VK_ESCAPE) B_Cancela->Click();
  };
}

bool TF_Verifica_Senha::Usuario_Liberado() {
  // The column name is joined into the SQL because a bind variable can't stand for a column; it
  // comes from two fixed literals, while the typed name is bound.
  const QString coluna = encerra_item ? "ENCERRAR_ITEM_EXPEDICAO" : "LIBERAR_EXPEDICAO";
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT /*PRG #4760*/ " + coluna + "\r\n  FROM KOVRA_RH.FUNCIONARIO\r\n WHERE USERNAME = :USUARIO");
  q.ParamByName("USUARIO")->SetAsString(Usuario->Text());
  q.Open();
  return !q.IsEmpty() && q.FieldByName(coluna)->AsInteger() == 1;
}
