#pragma once
// The host's "Carregamento de Romaneios": the expedition is the ERP's, not the modules'. A load
// list sent to expedition waits for its truck to be loaded; loading it records every item as
// shipped as ordered (its pieces, its weight and what is to be invoiced), which the invoicing
// screen then lists and invoices. The screen lists one company's sent load lists whose items
// are not loaded yet.
#include "C_Form.h"

class HostSession;
class TDataSource;
class TDBGrid;
class TDBLookupComboBox;
class TPanel;
class TQuery;

class TF_CarregamentoRomaneio : public TF_Single_Form {
public:
  explicit TF_CarregamentoRomaneio(TComponent *AOwner);

  TQuery *Q_Empresa, *Q_Romaneios;
  TDataSource *DS_Empresa, *DS_Romaneios;
  TPanel *Panel_Filtro;
  TDBLookupComboBox *combo_empresas;
  TSpeedButton *B_Localiza, *b_Carregar;
  TDBGrid *DBGrid1;  // multi-select

  void FormShow(TComponent *Sender) override;
  void Localiza();
  // Loads the selected load lists; "Selecione..." when none is.
  void b_CarregarClick(TComponent *Sender);
};

// Shows the screen modally on the session's connection.
void AbreCarregamentoRomaneio(HostSession &session);
