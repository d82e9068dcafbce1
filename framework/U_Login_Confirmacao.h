#pragma once
// A supervisor's confirmation for the sales-order screens and the incoming invoices'
// warnings, and the check of customers in default; the caller reads the typed user's
// rights afterwards.
#include "U_LoginSupervisor.h"

#include <functional>

class TF_Login_Confirmacao : public TF_LoginSupervisor {
 public:
  explicit TF_Login_Confirmacao(TComponent *AOwner);
  bool conectou = false;
  QString current_user;
  int codigo_user = 0;
  // PERMITE_CLIENTE_DEV_ROMANEIO of the user who confirmed.
  bool permiteClienteDevRomaneio();

 protected:
  void Confirmou(bool Conectou) override;
};
extern TF_Login_Confirmacao *F_Login_Confirmacao;

// An order of a customer in default joins a load list: the clerk is asked (customer, name,
// the oldest due date) and, on Yes, a supervisor confirms with a login of his own; true,
// with the confirming user in Usuario, when he may include such customers.
bool ConfirmaClienteInadimplente(TComponent *Dono, double Cliente, const QString &Nome, const QDate &Vencimento,
                                 QString &Usuario);
// The confirmation login shown in F_Login_Confirmacao and freed afterwards: false when nobody
// connected, else true once Le has read the form. A failure while it shows ends the
// operation quietly.
bool ConfirmaLogin(TComponent *Dono, const std::function<void(TF_Login_Confirmacao &)> &Le);
