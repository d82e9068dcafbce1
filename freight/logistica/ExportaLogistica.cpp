// Exports of the logistics integrations. The integrations are linked into both modules; their
// route planning opens from the invoicing module's sales menu only, so only Faturix compiles this.
#include "ModuleExport.h"
#include "U_IntegracaoPedidosRoteirizacao.h"

KOVRA_EXPORT void ex_integracao_pedidos_roteirizacao(void *, unsigned char Modal) {
  AbreIntegracaoPedidosRoteirizacao(Modal != 0);
}
