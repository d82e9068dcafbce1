// The editor's two cut buttons: the current item cut, and the client's cuts listed to be
// reclaimed into the order or discarded.
#include "U_DigitacaoPedidoDetalhe.h"

#include "U_DigitacaoPedidoCorteProduto.h"
#include "U_DigitacaoPedidoListaCortesProdutos.h"
#include "U_KOVRA.h"

#include <Dialogs.h>

void TF_DigitacaoPedidoDetalhe::btnListaCortesProdutosClick(TComponent *) {
  if (!btnListaCortesProdutos->Enabled()) return;
  // a reclaim writes items under the order: a new one is saved first, as for its items
  if (MainTable->State() == dsInsert) {
    Grava();
    MainTable->Edit();
  }
  MostraDialogo(F_DigitacaoPedidoListaCortesProdutos, [](TF_DigitacaoPedidoListaCortesProdutos &) {},
                [this] {
                  AbreItens();
                  AtualizaCreditoCliente();
                });
}

void TF_DigitacaoPedidoDetalhe::btnCortarProdutoPedidoClick(TComponent *) {
  if (!btnCortarProdutoPedido->Enabled() || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) return;
  if (!PermiteCortarItem({}, Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsFloat())) Abort();
  MostraDialogo(F_DigitacaoPedidoCorteProduto, [](TF_DigitacaoPedidoCorteProduto &) {}, [this] { AbreItens(); });
}

bool TF_DigitacaoPedidoDetalhe::PermiteCortarItem(const QString &, double sequencialItemPedido) {
  auto item = NovaConsulta("SELECT I.EXPEDIDO, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO DESCRICAO,"
                           " (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PEDIDO_LOTE L"
                           " WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) LOTES\n"
                           "  FROM KOVRA_VEN.ITEM_PEDIDO I JOIN KOVRA_VEN.PRODUTO P"
                           " ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO WHERE I.SEQUENCIAL_ITEM_PEDIDO = :ITEM",
                           {{"ITEM", sequencialItemPedido}});
  item->Open();
  if (item->IsEmpty() || item->FieldByName("LOTES")->AsInteger() == 0) return true;
  MessageDlg("ATENÇÃO: O produto " + item->FieldByName("DESCRICAO")->AsString() +
                 " encontra-se em expedição! Não será possível realizar o corte de produtos.",
             mtInformation, {mbOK});
  return false;
}
