#pragma once
// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and weight of each item
// of a return's re-invoicing order, typed by hand; each change is written at once, the
// quantity to invoice taking the shipped quantity.
#include "C_Form.h"

#include <DBGrids.h>
#include <StdCtrls.h>

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
public:
  explicit TF_DevolucaoExportacaoProdutosManual(TComponent *AOwner);

  TQuery *Q_Item_Pedido;
  TUpdateSQL *Upd_Item;
  TDataSource *DS_Item_Pedido;
  TEdit *nedtPedido;
  TSpeedButton *SpeedButton1;
  TLabel *Lb_Cliente;
  TDBGrid *DBGrid1;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action);
  void nedtPedidoExit(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);

private:
  void PostaPendente();
};
