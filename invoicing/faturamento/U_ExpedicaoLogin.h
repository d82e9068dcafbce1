#pragma once
// A supervisor's release of orders that could not be checked at the tax
// authority; it records who confirmed.
#include "U_LoginSupervisor.h"

class TF_ExpedicaoLogin : public TF_LoginSupervisor {
 public:
  explicit TF_ExpedicaoLogin(TComponent *AOwner);
  bool Conectou = false;
  QString Current_User;
  int Codigo_User = 0;

 protected:
  void Confirmou(bool Conectou) override;
};
extern TF_ExpedicaoLogin *F_ExpedicaoLogin;
