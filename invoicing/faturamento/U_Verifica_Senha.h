#pragma once
// A supervisor's release of a load list whose weighing diverges; the caller
// reads the typed user's right to release it.
#include "U_LoginSupervisor.h"

class TF_Verifica_Senha : public TF_LoginSupervisor {
 public:
  explicit TF_Verifica_Senha(TComponent *AOwner);
  bool Conectou = false;
  bool encerra_item = false;
  // ENCERRAR_ITEM_EXPEDICAO (encerra_item) or LIBERAR_EXPEDICAO of the typed
  // user.
  bool Usuario_Liberado();

 protected:
  void Confirmou(bool Conectou) override { this->Conectou = Conectou; }
};
extern TF_Verifica_Senha *F_Verifica_Senha;
