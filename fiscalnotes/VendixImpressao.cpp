// The print procedures of Vendix, which the host calls by these exact names with the
// address of its certificate form variable: each hands that address to its layout.
#include "LayoutsVendix.h"
#include "ModuleExport.h"
#include "U_CertificadoInspecao.h"

#include <type_traits>

// Takes the address of a TF_CertificadoInspecaoAvulsa pointer, unlike the regular certificates
// below. F is passed on unread, so a null would reach the layout unchanged.
KOVRA_EXPORT void ex_impressao_certificado_sanitario_avulso_calvisa(TF_CertificadoInspecaoAvulsa **F) {
  LayoutsVendix::impressao_certificado_sanitario_avulso_calvisa(F);
}
// From here the certificates work on TF_CertificadoInspecao. A further one needs this same
// signature, because the host calls through TLayoutCertificado.
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumaris(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_lumaris(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_lumarisnorte(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_lumarisnorte(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_calvisa(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_calvisa(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_tesmoro(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_tesmoro(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_vantero(F);
}
// A variant has its own export and its own layout; nothing here falls back to the plain vantero
// one, so a change there does not carry over by itself.
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_felgana(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_vantero_felgana(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_vantero_corimba(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_vantero_corimba(F);
}
// The mixed case is part of the exported name. Symbol lookup is case sensitive, so respelling it
// to match its neighbours would break the host's call.
KOVRA_EXPORT void ex_ImpressaoCertificadoSanitarioVanteroAstura(TF_CertificadoInspecao **F) {
  LayoutsVendix::ImpressaoCertificadoSanitarioVanteroAstura(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_carvela(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_carvela(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_carvela_para(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_carvela_para(F);
}
// No transit guide is exported under this name; the same goes for quiroz, ulmora and
// vantero_corimba.
KOVRA_EXPORT void ex_impressao_certificado_sanitario_pradela(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_pradela(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_quiroz(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_quiroz(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_benvira(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_benvira(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_ulmora(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_ulmora(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_osmira(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_osmira(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_murtello(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_murtello(F);
}
KOVRA_EXPORT void ex_impressao_certificado_sanitario_dalvora(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_certificado_sanitario_dalvora(F);
}
// The transit guides start here. This one and the avulso certificate are the two exports that take
// the avulsa form.
KOVRA_EXPORT void ex_impressao_guia_transito_avulso_calvisa(TF_CertificadoInspecaoAvulsa **F) {
  LayoutsVendix::impressao_guia_transito_avulso_calvisa(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_lumaris(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_lumaris(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_lumarisnorte(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_lumarisnorte(F);
}
// Exists only as a guide, with no sanitary certificate of the same name, as do roscalia, hestane,
// both ganfiro exports and the plain astura.
KOVRA_EXPORT void ex_impressao_guia_transito_tovessa(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_tovessa(F);
}
// The ending differs from that of the calvisa certificate, so a guide's name cannot be derived by
// swapping the document part of the certificate's name.
KOVRA_EXPORT void ex_impressao_guia_transito_calvisavisa(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_calvisavisa(F);
}
// Written in mixed case although the tesmoro certificate uses lower case with underscores; each
// spelling has to stay as it is.
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoTesmoro(TF_CertificadoInspecao **F) {
  LayoutsVendix::ImpressaoGuiaTransitoTesmoro(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_roscalia(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_roscalia(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_vantero(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_vantero(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_vantero_felgana(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_vantero_felgana(F);
}
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoVanteroAstura(TF_CertificadoInspecao **F) {
  LayoutsVendix::ImpressaoGuiaTransitoVanteroAstura(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_hestane(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_hestane(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_carvela(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_carvela(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_carvela_para(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_carvela_para(F);
}
KOVRA_EXPORT void ex_ImpressaoGuiaTransitoGanfiro(TF_CertificadoInspecao **F) {
  LayoutsVendix::ImpressaoGuiaTransitoGanfiro(F);
}
// Spelled with underscores, while the plain ganfiro guide above is in mixed case; the two lead to
// separate layouts.
KOVRA_EXPORT void ex_impressao_guia_transito_ganfiro_perendo(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_ganfiro_perendo(F);
}
// Not the same as ImpressaoGuiaTransitoVanteroAstura: the two names reach different layouts and
// cannot stand in for each other.
KOVRA_EXPORT void ex_impressao_guia_transito_astura(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_astura(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_benvira(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_benvira(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_osmira(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_osmira(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_murtello(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_murtello(F);
}
KOVRA_EXPORT void ex_impressao_guia_transito_dalvora(TF_CertificadoInspecao **F) {
  LayoutsVendix::impressao_guia_transito_dalvora(F);
}

// The host calls these through the form header's layout types.
static_assert(std::is_same_v<decltype(&ex_impressao_guia_transito_vantero), TLayoutCertificado>);
// One export is checked for each form type, at compile time and against the exact pointer type.
// The remaining exports are not covered, so their signatures must be kept in step by hand.
static_assert(std::is_same_v<decltype(&ex_impressao_guia_transito_avulso_calvisa), TLayoutCertificadoAvulsa>);
