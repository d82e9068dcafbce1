#pragma once
// A supervisor's confirmation for the sales-order screens and the check of
// customers in default; the caller reads the typed user's rights afterwards.
#include "U_LoginSupervisor.h"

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
