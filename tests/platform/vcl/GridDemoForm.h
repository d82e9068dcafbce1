#pragma once
// Two screens over the demo orders, built the way the system's grid screens
// are: the batches of the order items in a banded view grouped by order and by
// product code, with group footers, a footer sum, a check-box column, a lookup
// column and a button column; and the orders with their items as a detail level.
#include <DBTables.h>
#include <Forms.h>
#include <cxGrid.h>

class TF_DemoLotes : public TForm {
public:
  explicit TF_DemoLotes(TComponent *AOwner);

  TQuery *Q_Lote, *Q_Produto;
  TDataSource *DS_Lote, *DS_Produto;
  TcxGrid *cxGrid1;
  TcxGridDBBandedTableView *cxGrid1DBBandedTableView1;
  TcxGridDBColumn *colPedido, *colCodigoProduto, *colLote, *colProduto, *colPeso, *colEmbalagem, *colDistribuido,
      *colDetalhe;
  QList<int> LotesClicados;  // the batches whose button was clicked

  void colDetalhePropertiesButtonClick(TComponent *Sender, int AButtonIndex);
};

class TF_DemoPedidos : public TForm {
public:
  explicit TF_DemoPedidos(TComponent *AOwner);

  TQuery *Q_Pedido, *Q_Item;
  TDataSource *DS_Pedido, *DS_Item;
  TcxGrid *cxGrid1;
  TcxGridDBTableView *viewPedido, *viewItem;
  TcxGridLevel *cxGrid1Level1, *cxGrid1Level2;
};
