/*
 * Builds two forms entirely in code, each in the same order: queries on the alias "Data_Base", a
 * data source over each query, then a grid whose views read those sources. No query is opened
 * here, so whoever creates a form opens them before expecting rows. Grouping, bands, lookup and
 * summaries are all set on the views, while the SQL only supplies the fields the columns name. The
 * button handler relies on the grid having moved the batch query to the clicked row first.
 */
#include "GridDemoForm.h"

TF_DemoLotes::TF_DemoLotes(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_DemoLotes");
  SetCaption("Lotes dos pedidos");
  SetBounds(0, 0, 760, 460);

  // Feeds only the lookup list of colProduto; while it is closed that column shows empty text,
  // though the batches themselves still load.
  Q_Produto = new TQuery(this);
  Q_Produto->SetName("Q_Produto");
  Q_Produto->SetDatabaseName("Data_Base");
  Q_Produto->SQL()->Add("select sequencial_produto, descricao from kovra_ven.produto order by descricao");
  DS_Produto = new TDataSource(this);
  DS_Produto->SetDataSet(Q_Produto);

  Q_Lote = new TQuery(this);
  Q_Lote->SetName("Q_Lote");
  Q_Lote->SetDatabaseName("Data_Base");
  // Every field a column names must be selected here: codigo_produto serves the grouping, and
  // sequencial_produto is the key the lookup turns into a description.
  Q_Lote->SQL()->Add("select l.id_item_pedido_lote, i.sequencial_pedido, p.codigo_produto, l.sequencial_produto,");
  Q_Lote->SQL()->Add("       l.peso, l.peso_embalagem, l.distribuido");
  Q_Lote->SQL()->Add("  from kovra_ven.item_pedido_lote l, kovra_ven.item_pedido i, kovra_ven.produto p");
  Q_Lote->SQL()->Add(" where i.sequencial_item_pedido = l.sequencial_item_pedido");
  Q_Lote->SQL()->Add("   and p.sequencial_produto = l.sequencial_produto");
  Q_Lote->SQL()->Add(" order by l.id_item_pedido_lote");
  // Edits, such as a check-box click, stay in the dataset's cache until updates are applied, so
  // posting a row does not yet change the table.
  Q_Lote->SetCachedUpdates(true);
  DS_Lote = new TDataSource(this);
  DS_Lote->SetDataSet(Q_Lote);

  cxGrid1 = CreateControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1DBBandedTableView1 = new TcxGridDBBandedTableView(this);
  cxGrid1DBBandedTableView1->SetName("cxGrid1DBBandedTableView1");
  cxGrid1DBBandedTableView1->SetDataSource(DS_Lote);
  // The OR keeps the options the view already has; passing dgMultiSelect alone would clear them.
  cxGrid1DBBandedTableView1->SetOptions(cxGrid1DBBandedTableView1->Options() | dgMultiSelect);
  cxGrid1DBBandedTableView1->SetGroupByBox(true);
  cxGrid1DBBandedTableView1->SetShowFooter(true);
  cxGrid1DBBandedTableView1->SetGroupFooters(gfVisibleWhenExpanded);
  TcxGridBands *bands = cxGrid1DBBandedTableView1->Bands();
  // Bands are numbered in the order they are added, 0 to 2, and the SetBandIndex calls below use
  // those numbers.
  bands->Add("Lote");
  bands->Add("Pesos");
  bands->Add("Situação");
  cxGrid1->Levels()->Add()->SetGridView(cxGrid1DBBandedTableView1);

  auto *view = cxGrid1DBBandedTableView1;
  colPedido = view->CreateColumn("colPedido", "SEQUENCIAL_PEDIDO", "Pedido", 70);
  // Index 0 is the outer group and 1 the inner one. Grouped columns leave the visible ones, so
  // Lote is section 0, Produto 1, Peso 2, Embalagem 3, Distribuído 4 and Detalhe 5; the tests
  // click by these positions.
  colPedido->SetGroupIndex(0);
  colCodigoProduto = view->CreateColumn("colCodigoProduto", "CODIGO_PRODUTO", "Código", 60);
  colCodigoProduto->SetGroupIndex(1);
  colLote = view->CreateColumn("colLote", "ID_ITEM_PEDIDO_LOTE", "Lote", 60);
  colLote->SetBandIndex(0, 0);
  colProduto = view->CreateColumn("colProduto", "SEQUENCIAL_PRODUTO", "Produto", 220);
  colProduto->SetBandIndex(0, 1);
  // The cell keeps the product key and shows the matching DESCRICAO from the list, so key 1 reads
  // as its description.
  auto *lookup = colProduto->SetPropertiesClass<TcxLookupComboBoxProperties>();
  lookup->SetListSource(DS_Produto);
  lookup->SetKeyFieldNames("SEQUENCIAL_PRODUTO");
  lookup->SetListFieldNames("DESCRICAO");
  colPeso = view->CreateColumn("colPeso", "PESO", "Peso", 90);
  colPeso->SetBandIndex(1, 0);
  // Thousands separator and three decimals: 1234.5 shows as 1.234,500 with Brazilian separators.
  colPeso->SetPropertiesClass<TcxCalcEditProperties>()->SetDisplayFormat(",0.000");
  colEmbalagem = view->CreateColumn("colEmbalagem", "PESO_EMBALAGEM", "Embalagem", 90);
  colEmbalagem->SetBandIndex(1, 1);
  colEmbalagem->SetPropertiesClass<TcxCalcEditProperties>()->SetDisplayFormat(",0.000");
  colDistribuido = view->CreateColumn("colDistribuido", "DISTRIBUIDO", "Distribuído", 80);
  colDistribuido->SetBandIndex(2, 0);
  // A click writes the other of these two values, so a row holding 0 gets 1.
  colDistribuido->SetCheckBox("1", "0");
  // A second column on the field colLote already shows; its text is hidden so that only the button
  // appears.
  colDetalhe = view->CreateColumn("colDetalhe", "ID_ITEM_PEDIDO_LOTE", "Detalhe", 70);
  colDetalhe->SetBandIndex(2, 1);
  auto *button = colDetalhe->SetPropertiesClass<TcxButtonEditProperties>();
  button->SetHideText(true);
  button->OnButtonClick = [this](TComponent *Sender, int AButtonIndex) { colDetalhePropertiesButtonClick(Sender, AButtonIndex); };

  // Summaries are read back by the order of these calls: footer item 0 is the weight sum and item
  // 1 the batch count, so swapping the lines changes what an index returns.
  colPeso->SetFooterSummary(skSum, ",0.000");
  colLote->SetFooterSummary(skCount, "0 lotes");
  colPeso->SetGroupSummary(skSum, ",0.000");
  colLote->SetGroupSummary(skCount, "0");
}

// Takes the batch from the query's current record, not from the arguments. Clicking the same row
// twice appends its number twice.
void TF_DemoLotes::colDetalhePropertiesButtonClick(TComponent *, int) {
  LotesClicados << Q_Lote->FieldByName("ID_ITEM_PEDIDO_LOTE")->AsInteger();
}

TF_DemoPedidos::TF_DemoPedidos(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_DemoPedidos");
  SetCaption("Pedidos e itens");
  SetBounds(0, 0, 640, 420);

  Q_Pedido = new TQuery(this);
  Q_Pedido->SetName("Q_Pedido");
  Q_Pedido->SetDatabaseName("Data_Base");
  Q_Pedido->SQL()->Add("select p.sequencial_pedido, p.data_emissao, e.razao_social");
  Q_Pedido->SQL()->Add("  from kovra_ven.pedido p, kovra_ven.entidade e");
  // The inner join leaves out an order whose client has no entidade row; the limit itself is
  // exclusive, so 5999 passes and 6000 does not.
  Q_Pedido->SQL()->Add(" where e.codigo_entidade = p.codigo_cliente and p.sequencial_pedido < 6000");
  Q_Pedido->SQL()->Add(" order by p.sequencial_pedido");
  DS_Pedido = new TDataSource(this);
  DS_Pedido->SetDataSet(Q_Pedido);

  Q_Item = new TQuery(this);
  Q_Item->SetName("Q_Item");
  Q_Item->SetDatabaseName("Data_Base");
  // Reads the items of all orders; the grid picks those of the opened order. sequencial_pedido has
  // no column in the view but must stay selected, because it is the detail key.
  Q_Item->SQL()->Add("select i.sequencial_pedido, i.sequencial_item_pedido, p.descricao, i.quantidade, i.peso");
  Q_Item->SQL()->Add("  from kovra_ven.item_pedido i, kovra_ven.produto p");
  Q_Item->SQL()->Add(" where p.sequencial_produto = i.sequencial_produto order by i.sequencial_item_pedido");
  DS_Item = new TDataSource(this);
  DS_Item->SetDataSet(Q_Item);

  cxGrid1 = CreateControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  viewPedido = new TcxGridDBTableView(this);
  viewPedido->SetName("viewPedido");
  viewPedido->SetDataSource(DS_Pedido);
  viewPedido->CreateColumn("viewPedidoSEQUENCIAL_PEDIDO", "SEQUENCIAL_PEDIDO", "Pedido", 80);
  viewPedido->CreateColumn("viewPedidoDATA_EMISSAO", "DATA_EMISSAO", "Emissão", 90)
      ->SetPropertiesClass<TcxDateEditProperties>();
  viewPedido->CreateColumn("viewPedidoRAZAO_SOCIAL", "RAZAO_SOCIAL", "Cliente", 300);
  viewItem = new TcxGridDBTableView(this);
  viewItem->SetName("viewItem");
  viewItem->SetDataSource(DS_Item);
  // Matches the master's field with the item's: opening order 5001 lists only items whose
  // SEQUENCIAL_PEDIDO is 5001.
  viewItem->DataController()->SetMasterKeyFieldNames("SEQUENCIAL_PEDIDO");
  viewItem->DataController()->SetDetailKeyFieldNames("SEQUENCIAL_PEDIDO");
  viewItem->CreateColumn("viewItemDESCRICAO", "DESCRICAO", "Produto", 260);
  viewItem->CreateColumn("viewItemQUANTIDADE", "QUANTIDADE", "Quantidade", 80);
  viewItem->CreateColumn("viewItemPESO", "PESO", "Peso", 90)->SetPropertiesClass<TcxCalcEditProperties>()->SetDisplayFormat(
      ",0.000");
  cxGrid1Level1 = cxGrid1->Levels()->Add();
  cxGrid1Level1->SetGridView(viewPedido);
  // Added to the first level, not to Levels(), which is what nests the items under each order
  // instead of placing them beside the orders.
  cxGrid1Level2 = cxGrid1Level1->Add();
  cxGrid1Level2->SetGridView(viewItem);
}
