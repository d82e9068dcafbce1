// The print procedures of Vendix, which the host calls by these exact names with the
// address of its certificate form variable (as a component): each hands that address to its
// layout, which builds its print context from the form.
#include "LayoutsVendix.h"
#include "ModuleExport.h"

#include <Classes.h>

// The macro takes the same name as the function beneath it, so the two must be renamed together.
// The kind CertificadoInspecaoAvulsa is shared with just one other entry, the calvisa guide that
// also has avulso in its name.
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_avulso_calvisa, CertificadoInspecaoAvulsa);
// F goes on without being read here, so this function adds no check of its own, and whether the
// variable holds a form is left to the layout. Nothing is returned, so the host gets no result
// from the call itself.
KOVRA_EXPORT void ex_impressao_certificado_sanitario_avulso_calvisa(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_avulso_calvisa(F);
}
// From this entry to the dalvora certificate the kind is CertificadoInspecao. A new layout needs
// both halves of the pattern: the kind line and the exported function that forwards to the layout
// of the same name.
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_lumaris, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumaris(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_lumaris(F);
}
// The lumarisnorte entry calls a layout function of its own instead of passing a flag to the
// lumaris one, so look at both layouts when a change is meant for the two.
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_lumarisnorte, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumarisnorte(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_lumarisnorte(F);
}
// The name differs from the first entry only by avulso, but both the kind and the layout differ.
// Swapping the two would announce one kind and print the other's layout.
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_calvisa, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_calvisa(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_calvisa(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_tesmoro, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_tesmoro(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_tesmoro(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_vantero, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_vantero(F);
}
// The vantero certificates have four entries: plain, felgana, corimba and Astura. Nothing here
// falls back from a longer name to the plain one, so the caller has to ask for the exact variant.
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_vantero_felgana, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_felgana(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_vantero_felgana(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_vantero_corimba, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_corimba(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_vantero_corimba(F);
}
// This name is in mixed case without underscores, unlike its neighbours. Exported C and C++ names
// are case sensitive, so changing the spelling to match the others would break a host that looks
// it up by name.
KOVRA_PRINT_KIND(ex_ImpressaoCertificadoSanitarioVanteroAstura, CertificadoInspecao);
KOVRA_EXPORT void ex_ImpressaoCertificadoSanitarioVanteroAstura(TComponent **F) {
  LayoutsVendix::ImpressaoCertificadoSanitarioVanteroAstura(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_carvela, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_carvela(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_carvela(F);
}
// The suffix is part of the name: a call to the carvela entry above does not reach this one,
// whatever the data on the form.
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_carvela_para, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_carvela_para(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_carvela_para(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_pradela, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_pradela(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_pradela(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_quiroz, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_quiroz(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_quiroz(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_benvira, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_benvira(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_benvira(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_ulmora, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_ulmora(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_ulmora(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_osmira, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_osmira(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_osmira(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_murtello, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_murtello(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_murtello(F);
}
KOVRA_PRINT_KIND(ex_impressao_certificado_sanitario_dalvora, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_certificado_sanitario_dalvora(TComponent **F) {
  LayoutsVendix::impressao_certificado_sanitario_dalvora(F);
}
// The guides start here. This one has the kind CertificadoInspecaoAvulsa, like the avulso
// certificate at the top; the guides after it go back to CertificadoInspecao.
KOVRA_PRINT_KIND(ex_impressao_guia_transito_avulso_calvisa, CertificadoInspecaoAvulsa);
KOVRA_EXPORT void ex_impressao_guia_transito_avulso_calvisa(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_avulso_calvisa(F);
}
// Guides and certificates share the kind CertificadoInspecao, so the kind cannot tell one from the
// other; the name of the entry does.
KOVRA_PRINT_KIND(ex_impressao_guia_transito_lumaris, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_lumaris(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_lumaris(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_lumarisnorte, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_lumarisnorte(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_lumarisnorte(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_tovessa, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_tovessa(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_tovessa(F);
}
// The guide ends in calvisavisa where the certificate ends in calvisa, so the name of one cannot
// be built from the other by swapping the certificate part for the guide part.
KOVRA_PRINT_KIND(ex_impressao_guia_transito_calvisavisa, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_calvisavisa(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_calvisavisa(F);
}
// The tesmoro guide is in mixed case while the tesmoro certificate is in lower case with
// underscores. Keep both spellings as they are, since each is a separate exported name.
KOVRA_PRINT_KIND(ex_ImpressaoGuiaTransitoTesmoro, CertificadoInspecao);
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoTesmoro(TComponent **F) {
  LayoutsVendix::ImpressaoGuiaTransitoTesmoro(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_roscalia, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_roscalia(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_roscalia(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_vantero, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_vantero(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_vantero(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_vantero_felgana, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_vantero_felgana(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_vantero_felgana(F);
}
// This guide and the later entry ending in plain astura are two different layouts. The one with
// Vantero in its name is the counterpart of the mixed-case certificate.
KOVRA_PRINT_KIND(ex_ImpressaoGuiaTransitoVanteroAstura, CertificadoInspecao);
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoVanteroAstura(TComponent **F) {
  LayoutsVendix::ImpressaoGuiaTransitoVanteroAstura(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_hestane, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_hestane(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_hestane(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_carvela, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_carvela(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_carvela(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_carvela_para, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_carvela_para(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_carvela_para(F);
}
KOVRA_PRINT_KIND(ex_ImpressaoGuiaTransitoGanfiro, CertificadoInspecao);
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoGanfiro(TComponent **F) {
  LayoutsVendix::ImpressaoGuiaTransitoGanfiro(F);
}
// The two ganfiro guides differ in style as well as in suffix: the plain one is in mixed case,
// this one in lower case with underscores.
KOVRA_PRINT_KIND(ex_impressao_guia_transito_ganfiro_perendo, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_ganfiro_perendo(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_ganfiro_perendo(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_astura, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_astura(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_astura(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_benvira, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_benvira(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_benvira(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_osmira, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_osmira(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_osmira(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_murtello, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_murtello(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_murtello(F);
}
KOVRA_PRINT_KIND(ex_impressao_guia_transito_dalvora, CertificadoInspecao);
KOVRA_EXPORT void ex_impressao_guia_transito_dalvora(TComponent **F) {
  LayoutsVendix::impressao_guia_transito_dalvora(F);
}
