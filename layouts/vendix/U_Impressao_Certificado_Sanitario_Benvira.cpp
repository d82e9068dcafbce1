// Benvira's sanitary certificate: the firm's transit-guide sheet.
#include "LayoutsVendix.h"
#include "U_Impressao_Guia_Transito_Benvira.h"

namespace LayoutsVendix {

void impressao_certificado_sanitario_benvira(TF_CertificadoInspecao **F) { ImprimeFolhasBenvira(**F, true); }

}  // namespace LayoutsVendix
