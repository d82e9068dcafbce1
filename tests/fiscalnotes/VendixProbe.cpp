// A test build of the fiscal-notes module: its own exports with layouts that record the
// address each print export hands them, and one export that tells which of the module
// start's six objects exist.
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "C_PesquisaGlobal5.h"
#include "C_PesquisaGlobalXE.h"
#include "LayoutsVendix.h"
#include "ModuleExport.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_NotasFiscais.h"

#include <InvokeRegistry.h>

#include <cstring>

namespace {
// Starts as an empty string rather than null, so ex_probe_ultimo_layout hands back a readable text
// even before the first print call. The unnamed namespace keeps this pair out of the library's
// exported names.
const char *ultimoLayout = "";
// Held as a bare address and never followed: the test puts 0x10 where a form pointer would be, so
// looking behind it would crash.
const void *ultimoEndereco = nullptr;
// Keeps the pointer to the literal, not a copy, which is enough because a literal lives as long as
// the library is loaded. Each call overwrites the pair, so a caller must read the result before it
// runs the next print export.
void Registra(const char *layout, const void *endereco) {
  ultimoLayout = layout;
  ultimoEndereco = endereco;
}
}  // namespace

namespace LayoutsVendix {
void impressao_certificado_sanitario_avulso_calvisa(TComponent **F) { Registra("impressao_certificado_sanitario_avulso_calvisa", F); }
void impressao_certificado_sanitario_lumaris(TComponent **F) { Registra("impressao_certificado_sanitario_lumaris", F); }
void impressao_certificado_sanitario_lumarisnorte(TComponent **F) { Registra("impressao_certificado_sanitario_lumarisnorte", F); }
void impressao_certificado_sanitario_calvisa(TComponent **F) { Registra("impressao_certificado_sanitario_calvisa", F); }
void impressao_certificado_sanitario_tesmoro(TComponent **F) { Registra("impressao_certificado_sanitario_tesmoro", F); }
void impressao_certificado_sanitario_vantero(TComponent **F) { Registra("impressao_certificado_sanitario_vantero", F); }
void impressao_certificado_sanitario_vantero_felgana(TComponent **F) { Registra("impressao_certificado_sanitario_vantero_felgana", F); }
void impressao_certificado_sanitario_vantero_corimba(TComponent **F) { Registra("impressao_certificado_sanitario_vantero_corimba", F); }
// The capitals belong to the name: both the symbol lookup and the comparison of the recorded text
// distinguish case, so this one must not be respelled like its neighbours.
void ImpressaoCertificadoSanitarioVanteroAstura(TComponent **F) { Registra("ImpressaoCertificadoSanitarioVanteroAstura", F); }
void impressao_certificado_sanitario_carvela(TComponent **F) { Registra("impressao_certificado_sanitario_carvela", F); }
void impressao_certificado_sanitario_carvela_para(TComponent **F) { Registra("impressao_certificado_sanitario_carvela_para", F); }
void impressao_certificado_sanitario_pradela(TComponent **F) { Registra("impressao_certificado_sanitario_pradela", F); }
void impressao_certificado_sanitario_quiroz(TComponent **F) { Registra("impressao_certificado_sanitario_quiroz", F); }
void impressao_certificado_sanitario_benvira(TComponent **F) { Registra("impressao_certificado_sanitario_benvira", F); }
void impressao_certificado_sanitario_ulmora(TComponent **F) { Registra("impressao_certificado_sanitario_ulmora", F); }
void impressao_certificado_sanitario_osmira(TComponent **F) { Registra("impressao_certificado_sanitario_osmira", F); }
void impressao_certificado_sanitario_murtello(TComponent **F) { Registra("impressao_certificado_sanitario_murtello", F); }
void impressao_certificado_sanitario_dalvora(TComponent **F) { Registra("impressao_certificado_sanitario_dalvora", F); }
// With the 18 certificates above, these 20 make the 38 names the module test walks through. That
// test loops over its own list, so a layout added here is exercised only when its export name is
// added there as well.
void impressao_guia_transito_avulso_calvisa(TComponent **F) { Registra("impressao_guia_transito_avulso_calvisa", F); }
void impressao_guia_transito_lumaris(TComponent **F) { Registra("impressao_guia_transito_lumaris", F); }
void impressao_guia_transito_lumarisnorte(TComponent **F) { Registra("impressao_guia_transito_lumarisnorte", F); }
void impressao_guia_transito_tovessa(TComponent **F) { Registra("impressao_guia_transito_tovessa", F); }
void impressao_guia_transito_calvisavisa(TComponent **F) { Registra("impressao_guia_transito_calvisavisa", F); }
void ImpressaoGuiaTransitoTesmoro(TComponent **F) { Registra("ImpressaoGuiaTransitoTesmoro", F); }
void impressao_guia_transito_roscalia(TComponent **F) { Registra("impressao_guia_transito_roscalia", F); }
void impressao_guia_transito_vantero(TComponent **F) { Registra("impressao_guia_transito_vantero", F); }
void impressao_guia_transito_vantero_felgana(TComponent **F) { Registra("impressao_guia_transito_vantero_felgana", F); }
void ImpressaoGuiaTransitoVanteroAstura(TComponent **F) { Registra("ImpressaoGuiaTransitoVanteroAstura", F); }
void impressao_guia_transito_hestane(TComponent **F) { Registra("impressao_guia_transito_hestane", F); }
void impressao_guia_transito_carvela(TComponent **F) { Registra("impressao_guia_transito_carvela", F); }
void impressao_guia_transito_carvela_para(TComponent **F) { Registra("impressao_guia_transito_carvela_para", F); }
void ImpressaoGuiaTransitoGanfiro(TComponent **F) { Registra("ImpressaoGuiaTransitoGanfiro", F); }
void impressao_guia_transito_ganfiro_perendo(TComponent **F) { Registra("impressao_guia_transito_ganfiro_perendo", F); }
void impressao_guia_transito_astura(TComponent **F) { Registra("impressao_guia_transito_astura", F); }
void impressao_guia_transito_benvira(TComponent **F) { Registra("impressao_guia_transito_benvira", F); }
void impressao_guia_transito_osmira(TComponent **F) { Registra("impressao_guia_transito_osmira", F); }
void impressao_guia_transito_murtello(TComponent **F) { Registra("impressao_guia_transito_murtello", F); }
void impressao_guia_transito_dalvora(TComponent **F) { Registra("impressao_guia_transito_dalvora", F); }
}  // namespace LayoutsVendix

// The layout the last print export reached and the address it was given.
KOVRA_EXPORT const char *ex_probe_ultimo_layout(const void **Endereco) {
  *Endereco = ultimoEndereco;
  // The text lives inside the library, so the caller has to copy it before unloading; the test
  // turns it into a QString at once. Endereco is written without a check and must point to a valid
  // variable.
  return ultimoLayout;
}

// One letter per shared object of the module start, in LibExit's order ("1" exists,
// "0" is nil), then the browser's global.
KOVRA_EXPORT void ex_probe_globais(char *Texto) {
  // The position of each entry is what the tests read: "1111110" is the state after DBSync with no
  // browser open, and the last digit alone tells whether the browser's global is set.
  // F_NotasFiscais therefore has to stay last.
  const bool existe[] = {F_PesquisaGlobal != nullptr, F_PesquisaGlobal2 != nullptr, F_PesquisaGlobal5 != nullptr,
                         F_PesquisaGlobalXE != nullptr, F_Erro != nullptr, DataModule_Library != nullptr,
                         F_NotasFiscais != nullptr};
  // Writes seven digits and, as Texto has moved past them, the terminator behind the last one.
  // That is eight bytes with no length passed in, so the caller's buffer must hold at least eight;
  // the fixture gives 16. Another entry above needs one byte more.
  for (bool e : existe) *Texto++ = e ? '1' : '0';
  *Texto = 0;
}

// The SOAP interfaces the module's units registered when it was loaded.
KOVRA_EXPORT void ex_probe_interfaces(QString *Nomes) { *Nomes = InvRegistry().InterfaceNames().join(','); }
