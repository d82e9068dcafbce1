// Vantero's Felgana plant's transit guide: the plant's certificate sheet (twelve items from
// line 17, the observation at the foot of the item area) on the guide form's places; the
// edibility of the first order moves the vehicle only.
#include "LayoutsVendix.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"
#include "U_ContextoImpressao.h"

namespace LayoutsVendix {

void impressao_guia_transito_vantero_felgana(TComponent **F) {
  static const TCertificadoVantero felgana{
      {17, 12, 85, 106, 130, 29, 85, 106, 132, 33, 107, 35, 107, 37, 40, 107, 39, 34, "PLACA_VEICULO", 107, 41, 43, 85,
       47, 64, 117, {107, 107}, {107, 107}, {107, 107}},
      {17, 12, 85, 106, 130, 29, 85, 106, 132, 33, 107, 35, 107, 37, 40, 107, 39, 37, "PLACA_VEICULO", 107, 41, 43, 85,
       47, 64, 117, {107, 107}, {107, 107}, {107, 107}},
      false, 0, nullptr, "yyyy", nullptr, &ReservaPor120DesdeUm};
  ImprimeCertificadoVantero(ContextoCertificado(**F), felgana);
}

}  // namespace LayoutsVendix
