// A transit-guide layout as the plants' guides are called from the stand-alone notes'
// certificate dialog, in the Faturix built for the host's tests: the note's rows, then the
// dialog's Ganfiro closing block.
#include "FolhaCertificadoTeste.h"
#include "ModuleExport.h"

#include <SysUtils.h>

KOVRA_EXPORT void ex_impressao_guia_transito_teste(TF_Rel_Nota_Avulsa_Certificado_Inspecao **Form) {
  ImprimeFolhaCertificado(**Form, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoGanfiro);
}

// A Faturix layout under a name Vendix exports too: the host's certificate form never calls it.
KOVRA_PRINT_KIND(ex_impressao_guia_transito_hestane, GuiaNotaAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_hestane(TF_Rel_Nota_Avulsa_Certificado_Inspecao **) {
  throw Exception("O layout do Faturix foi chamado.");
}
