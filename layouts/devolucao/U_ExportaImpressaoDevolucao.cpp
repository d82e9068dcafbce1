// The print entry points of the return-note layouts, by the names the configuration holds: each
// takes the returns screen and its printer.
#include "ModuleExport.h"
#include "U_ImpressaoNotaDevolucaoNebrisa.h"
#include "U_Impressao_Nota_Devolucao_Carvela.h"
#include "U_Impressao_Nota_Devolucao_CarvelaCP.h"
#include "U_Impressao_Nota_Devolucao_Pradela.h"
#include "U_Impressao_Nota_Devolucao_Parvani.h"
#include "U_Impressao_Nota_Devolucao_Mirabeno.h"
#include "U_Impressao_Nota_Devolucao_LumarisNorte.h"
#include "U_Impressao_Nota_Devolucao_Osmira.h"
#include "U_Impressao_Nota_Devolucao_Estrova.h"
#include "U_Impressao_Nota_Devolucao_Roscalia.h"
#include "U_ImpressaoNotaDevolucaoRoscaliaNovo.h"
#include "U_Impressao_Nota_Devolucao_Solvendae.h"
#include "U_Impressao_Nota_Devolucao_Sabrino.h"
#include "U_ImpressaoNotaDevolucaoPelmora.h"
#include "U_Impressao_Nota_Devolucao_Vantero.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Continuo.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Corimba.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Felgana.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Mirocca.h"
#include "U_Impressao_Nota_Devolucao_Vantero_Zalvento.h"

KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_vantero, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_vantero_continuo, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_continuo(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_continuo(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_vantero_zalvento, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_zalvento(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_zalvento(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_vantero_morocca, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_morocca(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_morocca(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_vantero_felgana, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_felgana(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_felgana(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_vantero_corimba, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_corimba(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_corimba(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_ImpressaoNotaDevolucaoPelmora, NotaDevolucao);
KOVRA_EXPORT void ex_ImpressaoNotaDevolucaoPelmora(TComponent *Tela, TRDprint *RDprint) {
  ImpressaoNotaDevolucaoPelmora(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_ImpressaoNotaDevolucaoNebrisa, NotaDevolucao);
KOVRA_EXPORT void ex_ImpressaoNotaDevolucaoNebrisa(TComponent *Tela, TRDprint *RDprint) {
  ImpressaoNotaDevolucaoNebrisa(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_carvela, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_carvela(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_carvela(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_carvelacp, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_carvelacp(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_carvelacp(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_pradela, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_pradela(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_pradela(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_parvani, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_parvani(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_parvani(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_mirabeno, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_mirabeno(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_mirabeno(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_lumarisnorte, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_lumarisnorte(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_lumarisnorte(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_osmira, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_osmira(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_osmira(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_estrova, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_estrova(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_estrova(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_roscalia, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_roscalia(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_roscalia(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_ImpressaoNotaDevolucaoRoscaliaNovo, NotaDevolucao);
KOVRA_EXPORT void ex_ImpressaoNotaDevolucaoRoscaliaNovo(TComponent *Tela, TRDprint *RDprint) {
  ImpressaoNotaDevolucaoRoscaliaNovo(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_solvendae, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_solvendae(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_solvendae(Tela, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_sabrino, NotaDevolucao);
KOVRA_EXPORT void ex_impressao_nota_devolucao_sabrino(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_sabrino(Tela, RDprint);
}
