/*
 * Lets the user type shipped quantity and weight for the items of one order at a time, among the
 * orders listed in KOVRA.CLAUSULA_IN under ChaveDevolucao. That list must be filled before the
 * form is shown, as FormShow picks its lowest order number to start with. Typing an order or
 * choosing one in the search both end in nedtPedidoExit, which loads the client and the items. A
 * grid change passes through the dataset's BeforePost and AfterPost and reaches the database row
 * by row. PostaPendente saves a row still being edited before the order changes or the form
 * closes.
 */
#include "U_DevolucaoExportacaoProdutosManual.h"

#include "C_PesquisaGlobal2.h"
#include "U_DevolucaoMercadoriaAssistente.h"
#include "U_KOVRA.h"

namespace {

// The key is written into the text because SpeedButton1Click hands the search a plain statement,
// with no parameters to set. The outer join keeps an order in the list even when its client is not
// found.
QString PedidosDaDevolucao() {
  return "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\"\n"
         "  FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C\n"
         " WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE\n"
         "   AND P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = " +
         QString::number(ChaveDevolucao) + ")\n";
}

}  // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_DevolucaoExportacaoProdutosManual");
  SetCaption("Exportação dos Produtos Expedidos - Manual");
  SetBounds(0, 0, 640, 420);
  SetPosition(poScreenCenter);
  Q_Item_Pedido = ConsultaNomeada(
      this, "Q_Item_Pedido",
      "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO, I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE_PESO,\n"
      "       I.QUANTIDADE_FATURAR\n"
      "  FROM KOVRA_VEN.ITEM_PEDIDO I, KOVRA_VEN.PRODUTO P\n"
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"
      " ORDER BY P.CODIGO_PRODUTO");
  Upd_Item = new TUpdateSQL(this);
  Upd_Item->SetName("Upd_Item");
  // The query joins item and product, so this statement says what is written: three quantities of
  // the item, found by the key as it was read. A new editable column would have to be added here
  // to be saved.
  Upd_Item->ModifySQL()->SetText(
      "UPDATE KOVRA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
      "       QUANTIDADE_FATURAR = :QUANTIDADE_FATURAR\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido->SetCachedUpdates(true);
  Q_Item_Pedido->SetUpdateObject(Upd_Item);
  DS_Item_Pedido = new TDataSource(this);
  DS_Item_Pedido->SetName("DS_Item_Pedido");
  DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

  auto *topo = CreateControl<TPanel>(this, this, "Panel_Pedido");
  topo->SetBounds(0, 40, 640, 56);
  topo->SetAlign(alTop);
  CriaRotulo(this, topo, "Label_Pedido", "Pedido", 8, 6, 60);
  nedtPedido = CreateControl<TEdit>(this, topo, "nedtPedido");
  nedtPedido->SetBounds(8, 24, 90, 22);
  SpeedButton1 = CreateControl<TSpeedButton>(this, topo, "SpeedButton1");
  SpeedButton1->SetCaption("...");
  SpeedButton1->SetHint("Pesquisa assessores");
  SpeedButton1->SetBounds(100, 23, 24, 24);
  Lb_Cliente = CriaRotulo(this, topo, "Lb_Cliente", "", 132, 27, 480);

  DBGrid1 = CreateControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(DS_Item_Pedido);
  DBGrid1->BeginUpdate();
  DBGrid1->AddColumn("CODIGO_PRODUTO", "Código", 70)->SetReadOnly(true);
  DBGrid1->AddColumn("DESCRICAO", "Produto", 300)->SetReadOnly(true);
  DBGrid1->AddColumn("QUANTIDADE_EXPEDIDO", "Quantidade", 100);
  DBGrid1->AddColumn("QUANTIDADE_PESO", "Peso", 100);
  DBGrid1->EndUpdate();

  nedtPedido->OnExit = [this](TComponent *s) { nedtPedidoExit(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  // The fields are created when the query opens, so their format is set again after each opening.
  Q_Item_Pedido->AfterOpen = [this](TDataSet *) {
    for (const char *c : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
      if (auto *f = dynamic_cast<TFloatField *>(Q_Item_Pedido->FieldByName(c))) f->SetDisplayFormat(",0.00");
  };
  // Cancels a row the grid starts by itself, for instance when moving past the last item: items
  // can be changed here, not added.
  Q_Item_Pedido->AfterInsert = [](TDataSet *d) { d->Cancel(); };
  // Typing 12 as shipped also stores 12 as the quantity to invoice; the weight is saved as typed
  // and does not affect it.
  Q_Item_Pedido->BeforePost = [](TDataSet *d) {
    d->FieldByName("QUANTIDADE_FATURAR")->SetAsFloat(d->FieldByName("QUANTIDADE_EXPEDIDO")->AsFloat());
  };
  Q_Item_Pedido->AfterPost = [this](TDataSet *) {
    Q_Item_Pedido->ApplyUpdates();
    Q_Item_Pedido->CommitUpdates();
  };
  OnClose = [this](TComponent *s, TCloseAction &a) { FormClose(s, a); };
}

void TF_DevolucaoExportacaoProdutosManual::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  auto q = NovaConsulta("SELECT MIN(NUMERO) PEDIDO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = :chave");
  q->ParamByName("chave")->SetAsInteger(ChaveDevolucao);
  q->Open();
  // MIN over an empty list still returns one row, holding null. It becomes "0", which
  // nedtPedidoExit takes as no order, and the grid stays empty.
  nedtPedido->SetText(q->FieldByName("PEDIDO")->IsNull() ? "0"
                                                         : QString::number(qint64(q->FieldByName("PEDIDO")->AsFloat())));
  nedtPedidoExit(nedtPedido);
}

// The state is tested first because Post raises an error on a dataset that is not being edited.
void TF_DevolucaoExportacaoProdutosManual::PostaPendente() {
  if (Q_Item_Pedido->Active() && (Q_Item_Pedido->State() == dsEdit || Q_Item_Pedido->State() == dsInsert))
    Q_Item_Pedido->Post();
}

void TF_DevolucaoExportacaoProdutosManual::nedtPedidoExit(TComponent *) {
  // Must come before the query is closed below, which would discard the row being edited.
  PostaPendente();
  const double pedido = nedtPedido->Text().trimmed().toDouble();
  // Blank or non-numeric text converts to 0 and is ignored. Here, and when the order is not found,
  // the client and items already on screen stay.
  if (pedido == 0) return;
  auto cliente = NovaConsulta("SELECT C.RAZAO_SOCIAL FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.CLIENTE C\n"
                              " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SEQUENCIAL_PEDIDO = :pedido");
  cliente->ParamByName("pedido")->SetAsFloat(pedido);
  cliente->Open();
  if (cliente->IsEmpty()) return;
  Lb_Cliente->SetCaption(cliente->FieldByName("RAZAO_SOCIAL")->AsString());
  Q_Item_Pedido->Close();
  Q_Item_Pedido->ParamByName("sequencial_pedido")->SetAsFloat(pedido);
  Q_Item_Pedido->Open();
}

void TF_DevolucaoExportacaoProdutosManual::SpeedButton1Click(TComponent *) {
  FocaControle(nedtPedido);
  QVariant pedido;
  F_PesquisaGlobal2->Open(PedidosDaDevolucao(), 1, pedido, pgWordSearch, 4, 1);
  // Null means that no order was chosen, so the current one is kept.
  if (pedido.isNull()) return;
  nedtPedido->SetText(QString::number(qint64(pedido.toDouble())));
  // Setting the text does not fire OnExit, so the load is called directly.
  nedtPedidoExit(nedtPedido);
}

void TF_DevolucaoExportacaoProdutosManual::FormClose(TComponent *, TCloseAction &) { PostaPendente(); }
