#pragma once
// The host's "Liberação para Expedição": production belongs to the ERP, not to the modules.
// A closed order with items made to order waits in production planning ("PL") or production
// ("PR") until the plant releases it; the release finishes its production ("FI"), which lets
// the load list take it. The screen lists one company's orders waiting so, on no load list.
#include "C_Form.h"

class HostSession;
class TDataSource;
class TDBGrid;
class TDBLookupComboBox;
class TPanel;
class TQuery;

class TF_LiberacaoExpedicao : public TF_Single_Form {
public:
  explicit TF_LiberacaoExpedicao(TComponent *AOwner);

  TQuery *Q_Empresa, *Q_Pedidos;
  TDataSource *DS_Empresa, *DS_Pedidos;
  TPanel *Panel_Filtro;
  TDBLookupComboBox *combo_empresas;
  TSpeedButton *B_Localiza, *b_Liberar;
  TDBGrid *DBGrid1;  // multi-select

  void FormShow(TComponent *Sender) override;
  void Localiza();
  // Releases the selected orders; "Selecione..." when none is.
  void b_LiberarClick(TComponent *Sender);
};

// Shows the screen modally on the session's connection.
void AbreLiberacaoExpedicao(HostSession &session);
