#pragma once
// The boxes a warehouse shipment put on the load list's order items, grouped by order
// and product with their counts and weights; read-only.
#include "C_Form5.h"

#include <DBTables.h>
#include <cxGrid.h>

class TF_Faturamento_Detalhe_Romaneio_Remessa : public TF_Single_Form5 {
public:
  explicit TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent *AOwner);

  TQuery *Q_Item_Pedido_Lote;
  TDataSource *DS_Item_Pedido_Lote;
  TcxGrid *cxGrid1;
  TcxGridDBTableView *cxGrid1DBTableView1;
  TcxGridDBColumn *colPedido, *colProduto, *colQuantidade, *colPeso, *colNumeroCaixa, *colDataProducao, *colCodigoBarra;

  void FormShow(TComponent *Sender) override;
};
