// Vantero's transit guide: the firm's certificate sheet (items from line 17, the observation
// at the foot of the item area, every sheet closed with its own totals) on the guide form's
// places, dated today when no date is typed, stamped without a program mark.
#include "LayoutsVendix.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"
#include "U_ContextoImpressao.h"

namespace LayoutsVendix {

void impressao_guia_transito_vantero(TComponent **F) {
  static const TCertificadoVantero vantero{
      {17, 18, 80, 103, 122, 36, 80, 103, 122, 38, 107, 40, 107, 42, 49, 107, 44, 37, "PLACAS", 107, 47, 49, 104, 51, 64,
       115, {107, 107}, {107, 107}, {107, 107}},
      {17, 17, 80, 103, 122, 35, 80, 103, 122, 37, 107, 39, 107, 42, 49, 107, 44, 36, "PLACAS", 107, 46, 48, 104, 50, 64,
       115, {107, 107}, {107, 107}, {107, 107}},
      false, 0, nullptr, "yyyy", nullptr, &ReservaPor120DesdeUm};
  ImprimeCertificadoVantero(ContextoCertificado(**F), vantero);
}

}  // namespace LayoutsVendix
