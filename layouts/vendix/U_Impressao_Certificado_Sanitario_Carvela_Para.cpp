// Carvela's plant in Pará: fourteen item lines on RDprint2 at 17 cpi, the totals on every sheet.
#include "LayoutsVendix.h"
#include "U_Impressao_Certificado_Sanitario_Carvela.h"
#include "U_ContextoImpressao.h"

namespace LayoutsVendix {

void impressao_certificado_sanitario_carvela_para(TComponent **F) { ImprimeCertificadoCarvela(ContextoCertificado(**F), true); }

}  // namespace LayoutsVendix
