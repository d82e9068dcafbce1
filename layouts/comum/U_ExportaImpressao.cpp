// The print entry points of the outbound-note and trade-bill layouts: the names the configuration holds.
#include "ModuleExport.h"
#include "U_ImpressaoDuplicata.h"
#include "U_ImpressaoDuplicataTexto.h"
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
#include "U_ImpressaoBoleto.h"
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

// Gives each print layout an entry point under its own name, so that a caller can reach it by name
// without knowing the layout's header. Each export passes its arguments on unchanged to the
// function named like it less the leading ex_, and decides, checks and returns nothing. The
// parameters fall into three shapes: outbound notes and trade bills take the address of the
// screen's pointer, stand-alone and return notes take the screen and a printer, bank slips take
// the addresses of a query and a printer pointer. A caller working from the name alone must call
// through the matching shape, since nothing converts between them.
KOVRA_EXPORT void ex_impressao_nota_saida_vantero(TComponent **F) { impressao_nota_saida_vantero(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_zalvento(TComponent **F) { impressao_nota_saida_vantero_zalvento(F); }
// The Mirocca plant's form has its own entry, beside Zalvento's above. PlantaDasNotas tells the
// two apart by the notes' company, 5 for this one and 4 for the other, and refuses a mixed
// selection; the entry itself makes no such test, so the choice must be settled before the call.
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_mirocca(TComponent **F) { impressao_nota_saida_vantero_mirocca(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_continuo(TComponent **F) { impressao_nota_saida_vantero_continuo(F); }
// The name has no vantero in it, unlike the stand-alone and return exports of the same form, which
// end in vantero_felgana. A caller that builds names from a common pattern has to treat this one
// apart.
KOVRA_EXPORT void ex_impressao_nota_saida_felgana(TComponent **F) { impressao_nota_saida_felgana(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_vantero_corimba(TComponent **F) { impressao_nota_saida_vantero_corimba(F); }
// Mixed case, as the function it calls is written, while most neighbours are in lower case with
// underscores. The name is looked up as text, so the spelling and the case belong to the contract:
// renaming the export cuts off whoever holds the old name.
KOVRA_EXPORT void ex_ImpressaoNotaSaidaPelmora(TComponent **F) { ImpressaoNotaSaidaPelmora(F); }
// Stands among the outbound notes but has the shape of a stand-alone note: the screen itself, not
// the address of its pointer, and the printer beside it. The component handed in is the list of
// stand-alone notes, whose queries TContextoNotaAvulsa binds by name.
KOVRA_EXPORT void ex_impressao_nota_saida_avulsa_servico_Tovessas(TComponent *F, TRDprint *RDprint) {
  impressao_nota_saida_avulsa_servico_Tovessas(F, RDprint);
}
// Stand-alone notes on pre-printed forms: the calling component and the printer.
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_vantero(F, RDprint); }
// Same plant split as for the outbound notes, here with the printer handed in by the caller. The
// printer is the caller's own object, so page settings a layout changes stay on it unless they are
// put back, which is what TPaginaGuardada is for.
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_zalvento(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_zalvento(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_mirocca(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_mirocca(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_teluma(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_teluma(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_mirabeno(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_mirabeno(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_sabrino(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_sabrino(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_osmira(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_osmira(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_solvenda(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_solvenda(F, RDprint); }
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaPelmora(TComponent *F, TRDprint *RDprint) { ImpressaoNotaAvulsaPelmora(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_lumaris(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_lumaris(F, RDprint); }
// A name of its own, not a variant chosen inside the lumaris layout: going from one form to the
// other means calling another export, with the same arguments.
KOVRA_EXPORT void ex_impressao_nota_avulsa_lumarisnorte(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_lumarisnorte(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_calvisa(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_calvisa(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_corvelo(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_corvelo(F, RDprint); }
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaTovessasLindaro(TComponent *F, TRDprint *RDprint) {
  ImpressaoNotaAvulsaTovessasLindaro(F, RDprint);
}
// One of the vantero family's six stand-alone forms: the plain one, zalvento, mirocca, continuo,
// felgana and corimba. They share one signature, so exchanging one for another changes only the
// name that is called.
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_continuo(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_continuo(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_felgana(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_felgana(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_vantero_corimba(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_vantero_corimba(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_roscalia(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_roscalia(F, RDprint); }
// Exported beside impressao_nota_avulsa_roscalia, not in place of it. Both names stay callable
// with the same arguments, so which of the two forms prints depends only on the name the caller
// holds.
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaRoscaliaNovo(TComponent *F, TRDprint *RDprint) {
  ImpressaoNotaAvulsaRoscaliaNovo(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_estrova(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_estrova(F, RDprint); }
KOVRA_EXPORT void ex_ImpressaoNotaAvulsaNebrisa(TComponent *F, TRDprint *RDprint) { ImpressaoNotaAvulsaNebrisa(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_ulmora(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_ulmora(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_carvela(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_carvela(F, RDprint); }
// The cp form is a separate export from carvela for each of the three kinds of note: outbound,
// stand-alone and return. Adding or dropping it for one kind leaves the other two as they are.
KOVRA_EXPORT void ex_impressao_nota_avulsa_carvelacp(TComponent *F, TRDprint *RDprint) {
  impressao_nota_avulsa_carvelacp(F, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_avulsa_pradela(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_pradela(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_parvani(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_parvani(F, RDprint); }
KOVRA_EXPORT void ex_impressao_nota_avulsa_trelona(TComponent *F, TRDprint *RDprint) { impressao_nota_avulsa_trelona(F, RDprint); }

// Trade bills.
KOVRA_EXPORT void ex_impressao_duplicata_calvisa(TComponent **F) { impressao_duplicata_calvisa(F); }
// Trade bills get no printer argument. TContextoNotaFaturada, the context for trade bills as for
// outbound notes, carries the screen's printers, RDPrintDup among them, so a screen that calls
// such a layout must own the components which that context binds by name.
KOVRA_EXPORT void ex_impressao_duplicata_osmira(TComponent **F) { impressao_duplicata_osmira(F); }
KOVRA_EXPORT void ex_impressao_duplicata_velastre(TComponent **F) { impressao_duplicata_velastre(F); }
KOVRA_EXPORT void ex_impressao_duplicata_sabrino(TComponent **F) { impressao_duplicata_sabrino(F); }
KOVRA_EXPORT void ex_impressao_duplicata_roscalia(TComponent **F) { impressao_duplicata_roscalia(F); }
// From here to the osmira entry the exports are outbound notes again, not trade bills, although
// they stand under that heading. Their signature is the same as the trade bills', so a name taken
// from the wrong group would still be called without an error and print another document.
KOVRA_EXPORT void ex_impressao_nota_saida_roscalia(TComponent **F) { impressao_nota_saida_roscalia(F); }
KOVRA_EXPORT void ex_ImpressaoNotaSaidaRoscaliaNovo(TComponent **F) { ImpressaoNotaSaidaRoscaliaNovo(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_lumaris(TComponent **F) { impressao_nota_saida_lumaris(F); }
// Lumaris and lumarisnorte both exist for outbound and stand-alone notes, while the return notes
// have lumarisnorte alone. A caller that derives the return layout's name from the outbound one
// must allow for that gap.
KOVRA_EXPORT void ex_impressao_nota_saida_lumarisnorte(TComponent **F) { impressao_nota_saida_lumarisnorte(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_mirabeno(TComponent **F) { impressao_nota_saida_mirabeno(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_carvela(TComponent **F) { impressao_nota_saida_carvela(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_carvelacp(TComponent **F) { impressao_nota_saida_carvelacp(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_estrova(TComponent **F) { impressao_nota_saida_estrova(F); }
KOVRA_EXPORT void ex_ImpressaoNotaSaidaNebrisa(TComponent **F) { ImpressaoNotaSaidaNebrisa(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_ulmora(TComponent **F) { impressao_nota_saida_ulmora(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_parvani(TComponent **F) { impressao_nota_saida_parvani(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_pradela(TComponent **F) { impressao_nota_saida_pradela(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_velastre(TComponent **F) { impressao_nota_saida_velastre(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_solvenda(TComponent **F) { impressao_nota_saida_solvenda(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_sabrino(TComponent **F) { impressao_nota_saida_sabrino(F); }
KOVRA_EXPORT void ex_impressao_nota_saida_osmira(TComponent **F) { impressao_nota_saida_osmira(F); }
// The dot-matrix slip layouts: the slip query and the printer, both by reference.
KOVRA_EXPORT void ex_impressao_boleto_osmira(TQuery **Q, TRDprint **RDprint) { impressao_boleto_osmira(Q, RDprint); }
// The slip layouts receive no screen, only the query and the printer. Both go by the address of
// the caller's pointer, so the variables behind them must stay alive until the call returns;
// passing the pointers themselves, as the note layouts take their printer, would not fit.
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(TQuery **Q, TRDprint **RDprint) {
  imprime_boletos_nota_saida_banco_do_brasil(Q, RDprint);
}
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_bradesco(TQuery **Q, TRDprint **RDprint) {
  imprime_boletos_nota_saida_bradesco(Q, RDprint);
}
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_credinosp(TQuery **Q, TRDprint **RDprint) {
  imprime_boletos_nota_saida_credinosp(Q, RDprint);
}
KOVRA_EXPORT void ex_imprime_boletos_nota_saida_real(TQuery **Q, TRDprint **RDprint) { imprime_boletos_nota_saida_real(Q, RDprint); }

// Return notes: the returns screen and its printer.
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero(Tela, RDprint);
}
// Return notes take the screen as Tela. It is also the owner of the TContextoDevolucao component,
// from which ImprimeNotasDevolucao reads the chosen rural property, so the caller has to leave
// that property there before the call; a context never filled holds 0, meaning none was chosen.
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_continuo(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_continuo(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_zalvento(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_zalvento(Tela, RDprint);
}
// The name ends in morocca, as does the function behind it, while the outbound and stand-alone
// exports of the plant end in mirocca. The caller needs this exact spelling.
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_morocca(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_morocca(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_felgana(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_felgana(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero_corimba(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_vantero_corimba(Tela, RDprint);
}
KOVRA_EXPORT void ex_ImpressaoNotaDevolucaoPelmora(TComponent *Tela, TRDprint *RDprint) {
  ImpressaoNotaDevolucaoPelmora(Tela, RDprint);
}
KOVRA_EXPORT void ex_ImpressaoNotaDevolucaoNebrisa(TComponent *Tela, TRDprint *RDprint) {
  ImpressaoNotaDevolucaoNebrisa(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_carvela(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_carvela(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_carvelacp(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_carvelacp(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_pradela(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_pradela(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_parvani(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_parvani(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_mirabeno(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_mirabeno(Tela, RDprint);
}
// The only Lumaris entry among the return notes; there is no plain lumaris export in this group to
// fall back on.
KOVRA_EXPORT void ex_impressao_nota_devolucao_lumarisnorte(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_lumarisnorte(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_osmira(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_osmira(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_estrova(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_estrova(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_roscalia(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_roscalia(Tela, RDprint);
}
// As with the stand-alone notes, this form lives beside impressao_nota_devolucao_roscalia under a
// name of its own, and the caller picks one of them by name.
KOVRA_EXPORT void ex_ImpressaoNotaDevolucaoRoscaliaNovo(TComponent *Tela, TRDprint *RDprint) {
  ImpressaoNotaDevolucaoRoscaliaNovo(Tela, RDprint);
}
// Spelled solvendae here, while the outbound and stand-alone exports end in solvenda. The three
// names must be held one by one, not derived from each other.
KOVRA_EXPORT void ex_impressao_nota_devolucao_solvendae(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_solvendae(Tela, RDprint);
}
KOVRA_EXPORT void ex_impressao_nota_devolucao_sabrino(TComponent *Tela, TRDprint *RDprint) {
  impressao_nota_devolucao_sabrino(Tela, RDprint);
}
