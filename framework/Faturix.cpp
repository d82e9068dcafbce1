// Exports of the invoicing module.
#include "Biblioteca.h"
#include "ModuleExport.h"
#include "U_IntegracaoPedidosRoteirizacao.h"

KOVRA_EXPORT void DBSync(void *, void *handle, void *) {
  IniciaBiblioteca();
  SincronizaBanco(handle);
}

KOVRA_EXPORT void LibExit() { FinalizaBiblioteca(); }

// The logistics integrations are linked into both modules; their route planning opens from
// the invoicing module's sales menu only.
KOVRA_EXPORT void ex_integracao_pedidos_roteirizacao(void *, unsigned char Modal) {
  AbreIntegracaoPedidosRoteirizacao(Modal != 0);
}
