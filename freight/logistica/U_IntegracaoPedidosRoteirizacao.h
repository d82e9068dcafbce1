#pragma once
// The route-planning order screen of a company on the route planner: its approved orders not
// yet on a load list (the picked ones go to the planner), its vehicles (the current one is
// the one registered), its standard freight and the routes already returned (the current one
// is the one cancelled). "Monitoramento" opens the trip-monitoring screen with its four
// route-planner actions.
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include "C_Form.h"
#include "DBTables.h"

class TF_IntegracaoPedidosRoteirizacao : public TF_Single_Form {
public:
  explicit TF_IntegracaoPedidosRoteirizacao(TComponent *AOwner);
  ~TF_IntegracaoPedidosRoteirizacao() override;

  TPanel *pnlTopo, *pnlBotoes;
  TLabel *lbEmpresa;
  TDBLookupComboBox *cbEmpresa;
  TGroupBox *gbPedidos, *gbVeiculos, *gbRotas;
  TDBGrid *grdPedidos, *grdVeiculos, *grdRotas;
  TButton *btnLocaliza, *btnMonitoramento;
  TQuery *Q_Empresas, *Q_Parametros, *Q_Pedidos, *Q_Veiculos, *Q_Rotas;
  TDataSource *DS_Empresas, *DS_Pedidos, *DS_Veiculos, *DS_Rotas;

  void FormShow(TComponent *Sender) override;
  void btnLocalizaClick(TComponent *Sender);
  void btnMonitoramentoClick(TComponent *Sender);

  // What the route planner's actions read: the current vehicle's equipment code ("CODIGO"),
  // the current order's customer type ("DESCRICAO_TIPO_CLIENTE"), the standard freight
  // ("FRETE_PADRAO") and the current returned route's id at the provider.
  double VeiculoAtual() const;
  QString TipoClienteAtual() const;
  QString FretePadrao() const;
  double RotaAtual() const;
  int Empresa() const;
};

extern TF_IntegracaoPedidosRoteirizacao *F_IntegracaoPedidosRoteirizacao;

// Opens the route planning as the host's menu does.
void AbreIntegracaoPedidosRoteirizacao(bool Modal);
