// The print entry points of the stand-alone note's sanitary certificates and transit guides:
// the names "imprime_certificado_inspecao" and "imprime_guia_transito" hold; each takes the
// print dialog by reference.
#include "ModuleExport.h"
#include "U_Impressao_Certificado_Avulso_Lumaris.h"
#include "U_Impressao_Certificado_Avulso_Vantero.h"
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

using TCertificadoAvulso = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// These functions are reached by name at run time, so the compiler cannot check a caller against
// them: each has to keep its exact spelling, the single TCertificadoAvulso ** parameter and the
// void result. F is passed on untouched, so the layout function works on the caller's own pointer.
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_vantero(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_felgana(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_vantero_felgana(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_corimba(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_vantero_corimba(F);
}
// The exported name follows its layout function's capitals instead of the underscores used above;
// bringing it into line would break the configured name.
KOVRA_EXPORT void ex_ImpressaoCertificadoSanitarioVanteroAstura(TCertificadoAvulso **F) {
  ImpressaoCertificadoSanitarioVanteroAstura(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_quiroz(TCertificadoAvulso **F) { impressao_certificado_sanitario_quiroz(F); }
// The transit guides take the same dialog type as the certificates, so one calling convention
// serves both configuration names.
KOVRA_EXPORT void ex_impressao_guia_transito_vantero(TCertificadoAvulso **F) { impressao_guia_transito_vantero(F); }
KOVRA_EXPORT void ex_impressao_guia_transito_vantero_felgana(TCertificadoAvulso **F) {
  impressao_guia_transito_vantero_felgana(F);
}
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoVanteroAstura(TCertificadoAvulso **F) { ImpressaoGuiaTransitoVanteroAstura(F); }
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumaris(TCertificadoAvulso **F) { impressao_certificado_sanitario_lumaris(F); }
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumarisnorte(TCertificadoAvulso **F) {
  impressao_certificado_sanitario_lumarisnorte(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_calvisa(TCertificadoAvulso **F) { impressao_certificado_sanitario_calvisa(F); }
KOVRA_EXPORT void ex_impressao_certificado_sanitario_carvela(TCertificadoAvulso **F) { impressao_certificado_sanitario_carvela(F); }
KOVRA_EXPORT void ex_impressao_certificado_sanitario_pradela(TCertificadoAvulso **F) { impressao_certificado_sanitario_pradela(F); }
KOVRA_EXPORT void ex_impressao_certificado_sanitario_osmira(TCertificadoAvulso **F) { impressao_certificado_sanitario_osmira(F); }
KOVRA_EXPORT void ex_impressao_certificado_sanitario_tesmoro(TCertificadoAvulso **F) { impressao_certificado_sanitario_tesmoro(F); }
// A further layout needs its function declared in an included header, a wrapper here, and the
// wrapper's name, with its ex_ prefix, in the configuration.
KOVRA_EXPORT void ex_impressao_certificado_sanitario_benvira(TCertificadoAvulso **F) { impressao_certificado_sanitario_benvira(F); }
