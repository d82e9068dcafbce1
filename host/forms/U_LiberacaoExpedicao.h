#pragma once
// The host's "Liberação para Expedição": production belongs to the ERP, not to the modules.
// A closed order with items made to order waits in production planning ("PL") or production
// ("PR") until the plant releases it; the release finishes its production ("FI"), which lets
// the load list take it. The screen lists one company's orders waiting so, on no load list.
#include "ListaDaEmpresa.h"

class HostSession;

class TF_LiberacaoExpedicao : public TF_ListaDaEmpresa {
public:
  explicit TF_LiberacaoExpedicao(TComponent *AOwner);
  // "Li&berar": releases the selected orders; "Selecione..." when none is.
  void Executa() override;
};

// Shows the screen modally on the session's connection.
void AbreLiberacaoExpedicao(HostSession &session);
