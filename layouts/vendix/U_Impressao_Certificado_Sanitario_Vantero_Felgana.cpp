// Vantero's Felgana plant: one page for either kind of product but for the place's column.
#include "LayoutsVendix.h"
#include "U_Impressao_Certificado_Sanitario_Vantero.h"
#include "U_ContextoImpressao.h"

namespace LayoutsVendix {

void impressao_certificado_sanitario_vantero_felgana(TComponent **F) {
  static const TCertificadoVantero felgana{
      {17, 12, 85, 106, 130, 29, 85, 106, 132, 33, 106, 35, 106, 37, 40, 106, 39, 34, "PLACA_VEICULO", 106, 41, 43, 85,
       47, 64, 117, {106, 106}, {106, 106}, {106, 106}},
      {17, 12, 85, 106, 130, 29, 85, 106, 132, 33, 106, 35, 106, 37, 40, 106, 39, 34, "PLACA_VEICULO", 106, 41, 43, 85,
       47, 62, 117, {106, 106}, {106, 106}, {106, 106}},
      false, 0, nullptr, "yyyy", "6111"};
  ImprimeCertificadoVantero(ContextoCertificado(**F), felgana);
}

}  // namespace LayoutsVendix
