#pragma once
// The host's "Carregamento de Romaneios": the expedition is the ERP's, not the modules'. A load
// list sent to expedition waits for its truck to be loaded; loading it records every item as
// shipped as ordered (its pieces, its weight and what is to be invoiced), which the invoicing
// screen then lists and invoices. The screen lists one company's sent load lists whose items
// are not loaded yet.
#include "ListaDaEmpresa.h"

class HostSession;

class TF_CarregamentoRomaneio : public TF_ListaDaEmpresa {
public:
  explicit TF_CarregamentoRomaneio(TComponent *AOwner);
  // "&Carregar": loads the selected load lists; "Selecione..." when none is.
  void Executa() override;
};

// Shows the screen modally on the session's connection.
void AbreCarregamentoRomaneio(HostSession &session);
