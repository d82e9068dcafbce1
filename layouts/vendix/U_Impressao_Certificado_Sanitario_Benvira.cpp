// Benvira's sanitary certificate: the firm's transit-guide sheet.
#include "LayoutsVendix.h"
#include "U_Impressao_Guia_Transito_Benvira.h"
#include "U_ContextoImpressao.h"

namespace LayoutsVendix {

void impressao_certificado_sanitario_benvira(TComponent **F) { ImprimeFolhasBenvira(ContextoCertificado(**F), true); }

}  // namespace LayoutsVendix
