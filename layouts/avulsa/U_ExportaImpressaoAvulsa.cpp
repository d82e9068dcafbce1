// The print entry points of the stand-alone note layouts on pre-printed forms, by the names the
// configuration holds: each takes the calling component and the printer.
#include "ModuleExport.h"
#include "U_ImpressaoNotaAvulsaPelmora.h"
#include "U_Impressao_Nota_Avulsa_Calvisa.h"
#include "U_Impressao_Nota_Avulsa_Roscalia.h"
#include "U_ImpressaoNotaAvulsaRoscaliaNovo.h"
#include "U_Impressao_Nota_Avulsa_Estrova.h"
#include "U_ImpressaoNotaAvulsaNebrisa.h"
#include "U_Impressao_Nota_Avulsa_Ulmora.h"
#include "U_Impressao_Nota_Avulsa_Carvela.h"
#include "U_Impressao_Nota_Avulsa_CarvelaCP.h"
#include "U_Impressao_Nota_Avulsa_Pradela.h"
#include "U_Impressao_Nota_Avulsa_Parvani.h"
#include "U_Impressao_Nota_Avulsa_Trelona.h"
#include "U_Impressao_Nota_Avulsa_Lumaris.h"
#include "U_Impressao_Nota_Avulsa_LumarisNorte.h"
#include "U_Impressao_Nota_Avulsa_Mirabeno.h"
#include "U_Impressao_Nota_Avulsa_Osmira.h"
#include "U_Impressao_Nota_Avulsa_Sabrino.h"
#include "U_Impressao_Nota_Avulsa_Solvenda.h"
#include "U_Impressao_Nota_Avulsa_Teluma.h"
#include "U_Impressao_Nota_Avulsa_Vantero.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Mirocca.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Zalvento.h"
#include "U_Impressao_Nota_Avulsa_Corvelo.h"
#include "U_ImpressaoNotaAvulsaTovessasLindaro.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Continuo.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Felgana.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Corimba.h"

// Gives each stand-alone note layout an exported function that can be found by name and does
// nothing but forward its two arguments to the layout. Every export is called like its layout
// function with "ex_" in front, and a KOVRA_PRINT_KIND line with the same name marks it as
// NotaAvulsa. Three of them also carry a KOVRA_PRINT_TRAIT line. No state is kept between calls
// and the entries do not depend on each other, so their order in the list has no meaning for the
// printing.
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_vantero, NotaAvulsa);
// Both pointers go on unchanged and unchecked, and neither is freed here, so they stay the
// caller's. Nothing is caught either: an abort or a printer failure inside the layout passes
// straight through the export.
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_vantero(F, RDprint); }
// This name only extends the one above, as do the other vantero_ entries, so the full name is
// needed to tell them apart. The suffix has to agree in the kind line, the export and the call;
// forwarding to the shorter name would still compile and print on the wrong form.
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_vantero_zalvento, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_zalvento(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_zalvento(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_vantero_mirocca, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_mirocca(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_mirocca(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_teluma, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_teluma(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_teluma(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_mirabeno, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_mirabeno(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_mirabeno(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_sabrino, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_sabrino(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_sabrino(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_osmira, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_osmira(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_osmira(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_solvenda, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_solvenda(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_solvenda(F, RDprint); }
// The mixed-case spelling follows the layout function. Since the configuration holds these names
// as text, bringing them to one style would cut off the configurations that use them.
KOVRA_PRINT_KIND(ex_ImpressaoNotaAvulsaPelmora, NotaAvulsa);
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaPelmora(TComponent *F, TRDprint *RDprint) { ImpressaoNotaAvulsaPelmora(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_lumaris, NotaAvulsa);
// The layout shows a print dialog first and returns normally when it is cancelled. As the export
// returns nothing, its caller cannot tell a cancelled run from a printed one.
KOVRA_EXPORT void ex_impressao_nota_avulsa_lumaris(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_lumaris(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_lumarisnorte, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_lumarisnorte(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_lumarisnorte(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_calvisa, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_calvisa(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_calvisa(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_corvelo, NotaAvulsa);
// The only entry here with the trait ArquivoBruto. The trait is tied to the export by name, so a
// rename has to change this line along with the kind line and the function.
KOVRA_PRINT_TRAIT(ex_impressao_nota_avulsa_corvelo, ArquivoBruto);
KOVRA_EXPORT void ex_impressao_nota_avulsa_corvelo(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_corvelo(F, RDprint); }
KOVRA_PRINT_KIND(ex_ImpressaoNotaAvulsaTovessasLindaro, NotaAvulsa);
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaTovessasLindaro(TComponent *F, TRDprint *RDprint) {
  ImpressaoNotaAvulsaTovessasLindaro(F, RDprint);
}
// The continuous form is an entry of its own, not an option of the vantero export: the choice
// between them is made by the name that is called, and no argument can change it.
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_vantero_continuo, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_continuo(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_continuo(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_vantero_felgana, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_felgana(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_felgana(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_vantero_corimba, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_corimba(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_corimba(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_roscalia, NotaAvulsa);
// Both Roscalia entries, this and the newer-named one below, carry LePropriedade. It is stated for
// each export separately, so an entry copied from one of them does not get it unless this line is
// copied too.
KOVRA_PRINT_TRAIT(ex_impressao_nota_avulsa_roscalia, LePropriedade);
KOVRA_EXPORT void ex_impressao_nota_avulsa_roscalia(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_roscalia(F, RDprint); }
KOVRA_PRINT_KIND(ex_ImpressaoNotaAvulsaRoscaliaNovo, NotaAvulsa);
KOVRA_PRINT_TRAIT(ex_ImpressaoNotaAvulsaRoscaliaNovo, LePropriedade);
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaRoscaliaNovo(TComponent *F, TRDprint *RDprint) {
  ImpressaoNotaAvulsaRoscaliaNovo(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_estrova, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_estrova(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_estrova(F, RDprint); }
KOVRA_PRINT_KIND(ex_ImpressaoNotaAvulsaNebrisa, NotaAvulsa);
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaNebrisa(TComponent *F, TRDprint *RDprint) { ImpressaoNotaAvulsaNebrisa(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_ulmora, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_ulmora(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_ulmora(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_carvela, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_carvela(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_carvela(F, RDprint); }
// Written without an underscore before "cp", unlike the vantero_ names; the spelling must stay as
// it is in all three places.
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_carvelacp, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_carvelacp(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_carvelacp(F, RDprint);
}
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_pradela, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_pradela(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_pradela(F, RDprint); }
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_parvani, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_parvani(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_parvani(F, RDprint); }
// A further layout needs the same set: its header among the includes, a kind line, the export with
// the TComponent and TRDprint parameters, and a trait line where one applies.
KOVRA_PRINT_KIND(ex_impressao_nota_avulsa_trelona, NotaAvulsa);
KOVRA_EXPORT void ex_impressao_nota_avulsa_trelona(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_trelona(F, RDprint); }
