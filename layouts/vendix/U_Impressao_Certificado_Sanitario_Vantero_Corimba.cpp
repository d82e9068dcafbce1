// Vantero's Corimba plant: the report's consignee, destination and seal number move between
// two columns by the page and by whether the sheet goes on; a consignee is cut at 36.
#include "LayoutsVendix.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"
#include "U_ContextoImpressao.h"

namespace LayoutsVendix {

void impressao_certificado_sanitario_vantero_corimba(TComponent **F) {
  static const TCertificadoVantero corimba{
      {20, 16, 77, 100, 130, 38, 77, 100, 132, 40, 110, 42, 112, 44, 40, 112, 46, 34, "PLACAS", 112, 48, 50, 90, 53, 64,
       117, {112, 112}, {112, 115}, {112, 115}},
      {20, 16, 77, 100, 130, 38, 77, 100, 130, 40, 110, 42, 112, 44, 40, 112, 46, 34, "PLACAS", 112, 48, 50, 90, 53, 62,
       117, {112, 115}, {112, 112}, {115, 112}},
      false, 36, "XXXXXX", "yy", "6111"};
  ImprimeCertificadoVantero(ContextoCertificado(**F), corimba);
}

}  // namespace LayoutsVendix
