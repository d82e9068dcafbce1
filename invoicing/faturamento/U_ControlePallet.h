#pragma once
// How many pallets each order of a load list goes out on: proposed from the expedition
// pallets of its boneless batches, corrected by the clerk, written to the orders and their
// total to the load list, and handed back to the caller.
#include "C_Form5.h"

#include <DBTables.h>
#include <cxGrid.h>

#include <functional>

using TEventoAtualizaQtde = std::function<void(TComponent *Sender, int Quantidade)>;

class TF_ControlePallet : public TF_Single_Form5 {
public:
  explicit TF_ControlePallet(TComponent *AOwner);

  TSpeedButton *SpeedButton1;
  TQuery *q_pedidos;
  TDataSource *ds_pedidos;
  TcxGrid *grdPedidos;
  TcxGridDBTableView *grdPedidosDBTableView1;
  TcxGridDBColumn *colPedido, *colCliente, *colRazaoSocial, *colCidade, *colQtdePallet;
  TEventoAtualizaQtde vAtualizaQtde;

  void SpeedButton1Click(TComponent *Sender);
  // The typed count of the current order, checked before it is taken.
  void ValidaQuantidade(TField *Sender, const QString &Text);
};
