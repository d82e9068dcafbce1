// The print entry points of the outbound-note layouts: the names the configuration holds.
#include "ModuleExport.h"
#include "U_ImpressaoNotaSaidaVantero.h"

KOVRA_EXPORT void ex_impressao_nota_saida_vantero(TF_Nota_Faturada **F) { impressao_nota_saida_vantero(F); }
