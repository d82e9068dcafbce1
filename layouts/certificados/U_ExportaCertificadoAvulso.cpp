// The print entry points of the stand-alone note's sanitary certificates and transit guides:
// the names "imprime_certificado_inspecao" and "imprime_guia_transito" hold; each takes the
// print dialog by reference, as a component.
#include "ModuleExport.h"
#include "U_Impressao_Certificado_Avulso_Lumaris.h"
#include "U_Impressao_Certificado_Avulso_Vantero.h"
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

using TCertificadoAvulso = TComponent;

KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_vantero, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_vantero(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_vantero_felgana, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_felgana(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_vantero_felgana(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_vantero_corimba, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_corimba(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_vantero_corimba(F);
}
KOVRA_PRINT_KIND(ex_ImpressaoCertificadoSanitarioVanteroAstura, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_ImpressaoCertificadoSanitarioVanteroAstura(TCertificadoAvulso **F) {
  ImpressaoCertificadoSanitarioVanteroAstura(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_quiroz, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_quiroz(TCertificadoAvulso **F) { impressao_certificado_sanitario_quiroz(F); }
KOVRA_PRINT_KIND(ex_impressao_guia_transito_vantero, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_vantero(TCertificadoAvulso **F) { impressao_guia_transito_vantero(F); }
KOVRA_PRINT_KIND(ex_impressao_guia_transito_vantero_felgana, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_vantero_felgana(TCertificadoAvulso **F) {
  impressao_guia_transito_vantero_felgana(F);
}
KOVRA_PRINT_KIND(ex_ImpressaoGuiaTransitoVanteroAstura, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoVanteroAstura(TCertificadoAvulso **F) { ImpressaoGuiaTransitoVanteroAstura(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_lumaris, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumaris(TCertificadoAvulso **F) { impressao_certificado_sanitario_lumaris(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_lumarisnorte, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumarisnorte(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_lumarisnorte(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_calvisa, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_calvisa(TCertificadoAvulso **F) { impressao_certificado_sanitario_calvisa(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_carvela, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_carvela(TCertificadoAvulso **F) { impressao_certificado_sanitario_carvela(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_pradela, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_pradela(TCertificadoAvulso **F) { impressao_certificado_sanitario_pradela(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_osmira, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_osmira(TCertificadoAvulso **F) { impressao_certificado_sanitario_osmira(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_tesmoro, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_tesmoro(TCertificadoAvulso **F) { impressao_certificado_sanitario_tesmoro(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_benvira, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_benvira(TCertificadoAvulso **F) { impressao_certificado_sanitario_benvira(F); }
KOVRA_PRINT_KIND(ex_impressao_guia_transito_astura, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_astura(TCertificadoAvulso **F) { impressao_guia_transito_astura(F); }
KOVRA_PRINT_KIND(ex_impressao_guia_transito_tovessa, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_tovessa(TCertificadoAvulso **F) { impressao_guia_transito_tovessa(F); }
KOVRA_PRINT_KIND(ex_impressao_guia_transito_lumaris, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_lumaris(TCertificadoAvulso **F) { impressao_guia_transito_lumaris(F); }
KOVRA_PRINT_KIND(ex_ImpressaoGuiaTransitoTesmoro, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoTesmoro(TCertificadoAvulso **F) { ImpressaoGuiaTransitoTesmoro(F); }
KOVRA_PRINT_KIND(ex_impressao_guia_transito_hestane, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_hestane(TCertificadoAvulso **F) { impressao_guia_transito_hestane(F); }
KOVRA_PRINT_KIND(ex_impressaoGuiaTransitoGanfiro, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressaoGuiaTransitoGanfiro(TCertificadoAvulso **F) { impressaoGuiaTransitoGanfiro(F); }
KOVRA_PRINT_KIND(ex_impressao_guia_transito_ganfiro_perendo, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_ganfiro_perendo(TCertificadoAvulso **F) {
  impressao_guia_transito_ganfiro_perendo(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_benvira, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_benvira(TCertificadoAvulso **F) { impressao_guia_transito_benvira(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_ferunda, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_ferunda(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_ferunda(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_ferunda, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_ferunda(TCertificadoAvulso **F) { impressao_guia_transito_ferunda(F); }
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_avulso_murtello, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_avulso_murtello(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_avulso_murtello(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_avulso_murtello, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_avulso_murtello(TCertificadoAvulso **F) {
  impressao_guia_transito_avulso_murtello(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_dalvora, CertificadoNotaAvulsa);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_dalvora(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_dalvora(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_dalvora, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_dalvora(TCertificadoAvulso **F) { impressao_guia_transito_dalvora(F); }
