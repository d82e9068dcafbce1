#pragma once
// The expedition tab edits one order of a load list in the order screens. Those stand above
// the invoicing run (they use its customer checks and its supervisor dialogs), so the orders
// register their editor here and the run opens it without knowing their screens.
#include <QDateTime>
#include <QString>

#include <functional>

class TComponent;

// The order the expedition tab's row names.
struct TPedidoExpedicao {
  double Empresa = 0;
  double Sequencial = 0;
  QDateTime Emissao;  // the day of issue, at midnight
  QString Numero;  // NUMERO_PEDIDO, for the clerk
};

// Shows the order's editor modally and frees it again; false, after its own message, when
// the order list does not show that order.
using TEditorPedidoExpedicao = std::function<bool(TComponent *Dono, const TPedidoExpedicao &Pedido)>;
void RegistraEditorPedidoExpedicao(TEditorPedidoExpedicao Editor);
// The registered editor's answer; false when none is registered.
bool EditaPedidoExpedicao(TComponent *Dono, const TPedidoExpedicao &Pedido);
