// The print entry points of the outbound-note layouts, by the names the configuration holds:
// most take the calling screen by reference; Tovessas' service notes take the calling
// component and the printer.
#include "ModuleExport.h"
#include "U_ImpressaoNotaSaidaVantero.h"
#include "U_ImpressaoNotaSaidaZalvento.h"
#include "U_ImpressaoNotaSaidaContinuo.h"
#include "U_ImpressaoNotaSaidaFelgana.h"
#include "U_ImpressaoNotaSaidaCorimba.h"
#include "U_ImpressaoNotaSaidaPelmora.h"
#include "U_ImpressaoNotaSaidaTovessas.h"
#include "U_ImpressaoNotaSaidaRoscalia.h"
#include "U_ImpressaoNotaSaidaLumaris.h"
#include "U_ImpressaoNotaSaidaMirabeno.h"
#include "U_ImpressaoNotaSaidaCarvela.h"
#include "U_ImpressaoNotaSaidaEstrova.h"
#include "U_ImpressaoNotaSaidaNebrisa.h"
#include "U_ImpressaoNotaSaidaUlmora.h"
#include "U_ImpressaoNotaSaidaParvani.h"
#include "U_ImpressaoNotaSaidaPradela.h"
#include "U_ImpressaoNotaSaidaVelastre.h"
#include "U_ImpressaoNotaSaidaSolvenda.h"
#include "U_ImpressaoNotaSaidaSabrino.h"
#include "U_ImpressaoNotaSaidaOsmira.h"

KOVRA_PRINT_KIND(ex_impressao_nota_saida_vantero, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_vantero(TComponent **F) { impressao_nota_saida_vantero(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_vantero_zalvento, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_zalvento(TComponent **F) { impressao_nota_saida_vantero_zalvento(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_vantero_mirocca, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_mirocca(TComponent **F) { impressao_nota_saida_vantero_mirocca(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_vantero_continuo, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_continuo(TComponent **F) { impressao_nota_saida_vantero_continuo(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_felgana, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_felgana(TComponent **F) { impressao_nota_saida_felgana(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_vantero_corimba, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_corimba(TComponent **F) { impressao_nota_saida_vantero_corimba(F); }
KOVRA_PRINT_KIND(ex_ImpressaoNotaSaidaPelmora, NotaFaturada);
KOVRA_EXPORT void ex_ImpressaoNotaSaidaPelmora(TComponent **F) { ImpressaoNotaSaidaPelmora(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_avulsa_servico_Tovessas, AvulsaServico);
KOVRA_EXPORT void ex_impressao_nota_saida_avulsa_servico_Tovessas(TComponent *F, TRDprint *RDprint) {
  impressao_nota_saida_avulsa_servico_Tovessas(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_saida_roscalia, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_roscalia(TComponent **F) { impressao_nota_saida_roscalia(F); }
KOVRA_PRINT_KIND(ex_ImpressaoNotaSaidaRoscaliaNovo, NotaFaturada);
KOVRA_EXPORT void ex_ImpressaoNotaSaidaRoscaliaNovo(TComponent **F) { ImpressaoNotaSaidaRoscaliaNovo(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_lumaris, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_lumaris(TComponent **F) { impressao_nota_saida_lumaris(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_lumarisnorte, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_lumarisnorte(TComponent **F) { impressao_nota_saida_lumarisnorte(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_mirabeno, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_mirabeno(TComponent **F) { impressao_nota_saida_mirabeno(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_carvela, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_carvela(TComponent **F) { impressao_nota_saida_carvela(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_carvelacp, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_carvelacp(TComponent **F) { impressao_nota_saida_carvelacp(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_estrova, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_estrova(TComponent **F) { impressao_nota_saida_estrova(F); }
KOVRA_PRINT_KIND(ex_ImpressaoNotaSaidaNebrisa, NotaFaturada);
KOVRA_EXPORT void ex_ImpressaoNotaSaidaNebrisa(TComponent **F) { ImpressaoNotaSaidaNebrisa(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_ulmora, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_ulmora(TComponent **F) { impressao_nota_saida_ulmora(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_parvani, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_parvani(TComponent **F) { impressao_nota_saida_parvani(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_pradela, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_pradela(TComponent **F) { impressao_nota_saida_pradela(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_velastre, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_velastre(TComponent **F) { impressao_nota_saida_velastre(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_solvenda, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_solvenda(TComponent **F) { impressao_nota_saida_solvenda(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_sabrino, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_sabrino(TComponent **F) { impressao_nota_saida_sabrino(F); }
KOVRA_PRINT_KIND(ex_impressao_nota_saida_osmira, NotaFaturada);
KOVRA_EXPORT void ex_impressao_nota_saida_osmira(TComponent **F) { impressao_nota_saida_osmira(F); }
