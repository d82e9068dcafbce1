/*
 * Builds a read-only window that lists the boxes tied to one load list's orders. The query feeds a
 * data source, which feeds a grid grouped by order and then by product, with sums per group and
 * for the whole list. The constructor only wires these together; it neither binds
 * SEQUENCIAL_ROMANEIO nor opens the query. FormShow opens out the groups once the base form has
 * done its own showing.
 */
#include "U_Faturamento_Detalhe_Romaneio_Remessa.h"

TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_Faturamento_Detalhe_Romaneio_Remessa");
  SetCaption("Detalhes Pedidos Remessa Armazenagem");
  SetBounds(0, 0, 900, 560);
  SetPosition(poScreenCenter);
  Q_Item_Pedido_Lote = new TQuery(this);
  Q_Item_Pedido_Lote->SetName("Q_Item_Pedido_Lote");
  Q_Item_Pedido_Lote->SetDatabaseName("Data_Base");
  // The inner SELECT gives one row per box, and its window sums repeat the load list's whole
  // weight and quantity on every row. The outer one divides them: boxes of 10 and 15 kg with
  // quantity 1 each give 25 / 2 = 12.5. The CASE returns 0 when the quantity sums to 0, where the
  // division would raise an error.
  Q_Item_Pedido_Lote->SQL()->SetText(
      "SELECT X.*, CASE WHEN X.QUANTIDADE_UNIDADE = 0 THEN 0 ELSE X.PESO_TOTAL / X.QUANTIDADE_UNIDADE END MEDIA_PESO_UNIDADE\n"
      "  FROM (SELECT P.SEQUENCIAL_PEDIDO, L.ID_ITEM_PEDIDO_LOTE, L.ID_LOTE, L.PESO, L.NUMERO_CAIXA, L.DATA_PRODUCAO,\n"
      "               L.ID_ITEM_RECEPCAO_PRODUTO, 1 QUANTIDADE, PR.CODIGO_PRODUTO,\n"
      "               PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO DESC_PRODUTO,\n"
      "               NVL(SUM(L.PESO) OVER (),0) PESO_TOTAL, NVL(SUM(L.QUANTIDADE) OVER (),0) QUANTIDADE_UNIDADE\n"
      "          FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L, KOVRA_VEN.ITEM_PEDIDO IP, KOVRA_VEN.PEDIDO P, KOVRA_VEN.PRODUTO PR\n"
      "         WHERE IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "           AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X\n"
      " ORDER BY X.SEQUENCIAL_PEDIDO, X.CODIGO_PRODUTO, X.ID_ITEM_PEDIDO_LOTE DESC");
  // The formats are set after opening because the fields are looked up in the open dataset.
  Q_Item_Pedido_Lote->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("PESO")->SetDisplayFormat("0.000");
    d->FieldByName("QUANTIDADE_UNIDADE")->SetDisplayFormat("0");
    for (const char *c : {"PESO_TOTAL", "MEDIA_PESO_UNIDADE"}) d->FieldByName(c)->SetDisplayFormat(",0.000");
  };
  DS_Item_Pedido_Lote = new TDataSource(this);
  DS_Item_Pedido_Lote->SetDataSet(Q_Item_Pedido_Lote);

  cxGrid1 = CreateControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  auto *v = cxGrid1DBTableView1 = new TcxGridDBTableView(this);
  v->SetName("cxGrid1DBTableView1");
  v->SetDataSource(DS_Item_Pedido_Lote);
  v->SetGroupByBox(false);
  v->SetShowFooter(true);
  v->SetGroupFooters(gfVisibleWhenExpanded);
  v->SetReadOnly(true);
  cxGrid1->Levels()->Add()->SetGridView(v);
  colPedido = v->CreateColumn("colPedido", "SEQUENCIAL_PEDIDO", "Pedido", 100);
  colPedido->SetGroupIndex(0);
  // Hidden as a column because the group row already shows the value; the same goes for the
  // product.
  colPedido->SetVisible(false);
  colProduto = v->CreateColumn("colProduto", "DESC_PRODUTO", "Produto", 300);
  colProduto->SetGroupIndex(1);
  colProduto->SetVisible(false);
  colQuantidade = v->CreateColumn("colQuantidade", "QUANTIDADE", "Quantidade", 90);
  colPeso = v->CreateColumn("colPeso", "PESO", "Peso", 100);
  colNumeroCaixa = v->CreateColumn("colNumeroCaixa", "NUMERO_CAIXA", "Número Caixa", 140);
  colDataProducao = v->CreateColumn("colDataProducao", "DATA_PRODUCAO", "Data Produção", 110);
  colCodigoBarra = v->CreateColumn("colCodigoBarra", "ID_LOTE", "Código Barra", 300);
  // QUANTIDADE is the constant 1 in the query, so its sum counts boxes.
  colQuantidade->SetFooterSummary(skSum, "0");
  colQuantidade->SetGroupSummary(skSum, "0");
  colPeso->SetFooterSummary(skSum, ",0.000");
  colPeso->SetGroupSummary(skSum, ",0.000");
}

void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  cxGrid1DBTableView1->FullExpand();
}
