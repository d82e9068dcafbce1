/*
 * Has a supervisor confirm an operation by login and lets the caller read that user's rights.
 * ConfirmaLogin creates the form, shows it, and runs the caller's function while the form still
 * exists; ConfirmaClienteInadimplente builds on it to check one permission. The outcome travels in
 * conectou and current_user, which Confirmou sets.
 */
#include "U_Login_Confirmacao.h"

#include "U_KOVRA.h"

#include <Dialogs.h>

#include <QDate>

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
    // Set before the inherited cancel handling, so that ConfirmaLogin reports false once the form
    // closes.
    conectou = false;
    B_CancelaClick(s);
  };
  OnKeyPress = nullptr;  // Enter belongs to the password edit here
}

void TF_Login_Confirmacao::Confirmou(bool Conectou) {
  conectou = Conectou;
  // Changes on success alone; a refused attempt leaves the name as it was.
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
  // A user without a row in FUNCIONARIO has no permission, the same as a value other than 1.
  return !q.IsEmpty() && q.FieldByName("PERMITE_CLIENTE_DEV_ROMANEIO")->AsInteger() == 1;
}

bool ConfirmaClienteInadimplente(TComponent *Dono, double Cliente, const QString &Nome, const QDate &Vencimento,
                                 QString &Usuario) {
  const QString texto = "O cliente \"" + QString::number(qint64(Cliente)) + " - " + Nome +
                        "\" possui título vencido desde " + Vencimento.toString("dd/MM/yyyy") +
                        ". Confirma a inclusão deste pedido no Romaneio?";
  if (Application->MessageBox(texto, ".:Aviso:.", MB_ICONQUESTION | MB_YESNO) != IDYES) return false;
  bool permite = false;
  QString usuario;
  // Both values are copied out here because the form is deleted before ConfirmaLogin returns.
  if (!ConfirmaLogin(Dono, [&](TF_Login_Confirmacao &l) {
        permite = l.permiteClienteDevRomaneio();
        usuario = l.current_user;
      }))
    return false;
  if (!permite) {
    Application->MessageBox("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem "
                            "de Romaneio!",
                            ".:Aviso:.", MB_ICONSTOP | MB_OK);
    return false;
  }
  // Written after the last check; on the refusals above the caller's string stays untouched.
  Usuario = usuario;
  return true;
}

bool ConfirmaLogin(TComponent *Dono, const std::function<void(TF_Login_Confirmacao &)> &Le) {
  F_Login_Confirmacao = new TF_Login_Confirmacao(Dono);
  // Frees the form on the early return and on exceptions as well, including one thrown by Le.
  struct TLibera {
    ~TLibera() {
      delete F_Login_Confirmacao;
      F_Login_Confirmacao = nullptr;
    }
  } libera;
  // a failure while the login shows ends the operation quietly
  try {
    F_Login_Confirmacao->ShowModal();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
    // Abort raises EAbort, so the caller sees an exception here and not a false result.
    Abort();
  }
  if (!F_Login_Confirmacao->conectou) return false;
  Le(*F_Login_Confirmacao);
  return true;
}
