// Vantero's Astura plant: Vantero's edible page for every product, dated today, stamped
// under its own program mark.
#include "LayoutsVendix.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"
#include "U_ContextoImpressao.h"

namespace LayoutsVendix {

void ImpressaoCertificadoSanitarioVanteroAstura(TComponent **F) {
  static const TPaginaCertificadoVantero pagina{
      16, 18, 80, 103, 122, 35, 80, 103, 122, 37, 106, 39, 106, 41, 49, 106, 43, 36, "PLACAS", 106, 45, 47, 99, 50, 64,
      115, {106, 106}, {106, 106}, {106, 106}};
  static const TCertificadoVantero astura = [] {
    TCertificadoVantero c{pagina, pagina, false, 0, nullptr, "yyyy", "8274"};
    c.marcaNoUpdate = true;
    return c;
  }();
  ImprimeCertificadoVantero(ContextoCertificado(**F), astura);
}

}  // namespace LayoutsVendix
