/*
 * Holds one process-wide editor callback and forwards order edits to it.
 */
#include "U_EditorPedidoExpedicao.h"

namespace {

// Built on first use, so registration may run during static initialisation.
TEditorPedidoExpedicao &Editor() {
  static TEditorPedidoExpedicao e;
  return e;
}

}  // namespace

void RegistraEditorPedidoExpedicao(TEditorPedidoExpedicao E) { Editor() = std::move(E); }

bool EditaPedidoExpedicao(TComponent *Dono, const TPedidoExpedicao &Pedido) {
  return Editor() ? Editor()(Dono, Pedido) : false;
}
