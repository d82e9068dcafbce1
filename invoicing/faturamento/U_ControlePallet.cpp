/*
 * Lets the clerk set a pallet count for the orders of one load list and saves them in a single
 * transaction. The caller has to set p_romaneio and open q_pedidos, and may assign vAtualizaQtde
 * to receive the total. A typed count passes through ValidaQuantidade, which can replace it with
 * 0; SpeedButton1Click then writes the orders and the load list, reports the total and closes the
 * form.
 */
#include "U_ControlePallet.h"

#include "U_Faturamento.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_ControlePallet::TF_ControlePallet(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_ControlePallet");
  SetCaption("Controle Pallet's");
  SetBounds(0, 0, 820, 480);
  SetPosition(poScreenCenter);
  SpeedButton1 = CriaBotao(this, ToolBar1, "SpeedButton1", "&Grava", "Gravar", FamiliaNova);
  // A stored count wins. When it is NULL or 0, the query proposes the number of distinct
  // expedition pallets among the order's 'CSO' batches: three batches on pallets 7, 7 and 9
  // propose 2.
  q_pedidos = ConsultaNomeada(this, "q_pedidos",
      "SELECT P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, SUBSTR(C.RAZAO_SOCIAL,1,60) RAZAO_SOCIAL,\n"
      "       SUBSTR(C.CIDADE,1,30) CIDADE,\n"
      "       CASE WHEN NVL(P.QUANTIDADE_PALLET,0) = 0 THEN\n"
      "         (SELECT COUNT(DISTINCT LE.ID_PALLET_EXPEDICAO) FROM KOVRA_VEN.ITEM_PEDIDO IP\n"
      "            JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "            JOIN KOVRA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
      "            JOIN KOVRA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
      "           WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.TIPO_CLASSIFICACAO = 'CSO')\n"
      "       ELSE P.QUANTIDADE_PALLET END QUANTIDADE_PALLET\n"
      "  FROM KOVRA_VEN.PEDIDO P JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      " WHERE P.SEQUENCIAL_ROMANEIO = :p_romaneio\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO");
  // Stands at 0 until a load list is chosen. SpeedButton1Click reads this same parameter to know
  // which load list receives the total.
  q_pedidos->ParamByName("p_romaneio")->SetAsInteger(0);
  // Nothing typed here is written by the list itself; the save writes the counts.
  q_pedidos->SetCachedUpdates(true);
  // Attached after each opening, when the field can be looked up in the open dataset.
  q_pedidos->AfterOpen = [this](TDataSet *d) {
    d->FieldByName("QUANTIDADE_PALLET")->OnSetText = [this](TField *f, const QString &t) { ValidaQuantidade(f, t); };
  };
  ds_pedidos = new TDataSource(this);
  ds_pedidos->SetName("ds_pedidos");
  ds_pedidos->SetDataSet(q_pedidos);

  grdPedidos = CreateControl<TcxGrid>(this, this, "grdPedidos");
  grdPedidos->SetAlign(alClient);
  auto *v = grdPedidosDBTableView1 = new TcxGridDBTableView(this);
  v->SetName("grdPedidosDBTableView1");
  v->SetDataSource(ds_pedidos);
  v->SetGroupByBox(false);
  v->SetShowFooter(true);
  grdPedidos->Levels()->Add()->SetGridView(v);
  colPedido = v->CreateColumn("colPedido", "SEQUENCIAL_PEDIDO", "Pedido", 90);
  colCliente = v->CreateColumn("colCliente", "CODIGO_CLIENTE", "Cliente", 80);
  colRazaoSocial = v->CreateColumn("colRazaoSocial", "RAZAO_SOCIAL", "Razão Social", 320);
  colCidade = v->CreateColumn("colCidade", "CIDADE", "Cidade", 160);
  colQtdePallet = v->CreateColumn("colQtdePallet", "QUANTIDADE_PALLET", "Qtde. Pallet", 100);
  for (TcxGridDBColumn *c : {colPedido, colCliente, colRazaoSocial}) c->SetReadOnly(true);
  colQtdePallet->SetFooterSummary(skSum, "##,##00");
  v->OnDrawColumnCell = [v](TComponent *, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State) {
    if (State & (gdSelected | gdFocused)) {
      v->Canvas()->Brush()->SetColor(TColor(6956042));
      v->Canvas()->Font()->SetColor(clWhite);
    }
    v->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
}

// A handler on OnSetText takes over the assignment, so each path through here has to write the
// field itself. An order with 'CCO' items and no 'CSO' item is forced to 0; mixed orders, and
// orders with neither type, keep the typed count. The batch joins may count an item more than
// once, which does no harm because the sums are tested only against zero.
void TF_ControlePallet::ValidaQuantidade(TField *Sender, const QString &Text) {
  auto tipos = ConsultaFaturamento(
      "SELECT NVL(SUM(DECODE(PR.TIPO_CLASSIFICACAO,'CSO',1,0)),0) QTDE_CSO, NVL(SUM(DECODE(PR.TIPO_CLASSIFICACAO,'CCO',1,0)),0) QTDE_CCO\n"
      "  FROM KOVRA_VEN.ITEM_PEDIDO IP JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN KOVRA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
      "  LEFT JOIN KOVRA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = :p_sequencial_pedido");
  tipos->ParamByName("p_sequencial_pedido")->SetAsFloat(q_pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  tipos->Open();
  if (tipos->FieldByName("QTDE_CSO")->AsInteger() == 0 && tipos->FieldByName("QTDE_CCO")->AsInteger() > 0) {
    Sender->SetAsString("0");
    MessageDlg("Atenção! Não é permitido informar quantidade de pallets em pedidos que possuam apenas Produtos Carne com Osso!",
               mtInformation, {mbOK});
    return;
  }
  Sender->SetAsString(Text);
  // The message does not undo the entry: the value stays in the field, and the save passes over a
  // count of zero or less.
  if (Sender->AsFloat() <= 0) MessageDlg("Informe um valor maior que zero!", mtError, {mbOK});
}

void TF_ControlePallet::SpeedButton1Click(TComponent *) {
  // A row still being edited is posted first, so that its typed count takes part in the loop.
  if (q_pedidos->State() == dsEdit) q_pedidos->Post();
  // The orders and the load list are written together or not at all.
  TDatabase *db = q_pedidos->Database();
  int total = 0;
  db->StartTransaction();
  try {
    for (q_pedidos->First(); !q_pedidos->Eof(); q_pedidos->Next()) {
      const int quantidade = q_pedidos->FieldByName("QUANTIDADE_PALLET")->AsInteger();
      // Such orders keep their stored count and add nothing to the total: counts of 3, 0 and 2
      // update two orders and give 5.
      if (quantidade <= 0) continue;
      total += quantidade;
      auto pedido = ConsultaFaturamento("update kovra_ven.pedido set quantidade_pallet = :quantidade where sequencial_pedido = :pedido");
      pedido->ParamByName("quantidade")->SetAsInteger(quantidade);
      pedido->ParamByName("pedido")->SetAsFloat(q_pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
      pedido->ExecSQL();
    }
    // When no order has a positive count, the load list keeps its earlier total.
    if (total > 0) {
      auto romaneio =
          ConsultaFaturamento("update kovra_ven.romaneio set quantidade_pallet = :quantidade where sequencial_romaneio = :romaneio");
      romaneio->ParamByName("quantidade")->SetAsInteger(total);
      romaneio->ParamByName("romaneio")->SetAsFloat(q_pedidos->ParamByName("p_romaneio")->AsFloat());
      romaneio->ExecSQL();
    }
    db->Commit();
  } catch (...) {
    // The rethrow skips the callback and the close below, so the form stays open with the typed
    // counts.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  // Runs after the commit, so the receiver does not get a total that was rolled back.
  if (total > 0 && vAtualizaQtde) vAtualizaQtde(SpeedButton1, total);
  B_Sair->Click();
}
