// The layouts not built yet: each says so, prints nothing and leaves the form alone. A
// layout, once built, takes its line out of here into a file of its own.
#include "LayoutsVendix.h"
#include "SysUtils.h"
#include "SemSubsistema.h"

namespace LayoutsVendix {
namespace {
[[noreturn]] void NaoConstruido(const char *Layout) {
  throw Exception(TextoSemSubsistema(QString("o layout de impressão ") + Layout));
}
}  // namespace

void impressao_certificado_sanitario_murtello(TF_CertificadoInspecao **) {
  NaoConstruido("impressao_certificado_sanitario_murtello");
}
void impressao_certificado_sanitario_dalvora(TF_CertificadoInspecao **) {
  NaoConstruido("impressao_certificado_sanitario_dalvora");
}
void impressao_guia_transito_calvisavisa(TF_CertificadoInspecao **) {
  NaoConstruido("impressao_guia_transito_calvisavisa");
}
void impressao_guia_transito_vantero_felgana(TF_CertificadoInspecao **) {
  NaoConstruido("impressao_guia_transito_vantero_felgana");
}
void ImpressaoGuiaTransitoVanteroAstura(TF_CertificadoInspecao **) {
  NaoConstruido("ImpressaoGuiaTransitoVanteroAstura");
}
void impressao_guia_transito_hestane(TF_CertificadoInspecao **) { NaoConstruido("impressao_guia_transito_hestane"); }
void impressao_guia_transito_carvela(TF_CertificadoInspecao **) { NaoConstruido("impressao_guia_transito_carvela"); }
void ImpressaoGuiaTransitoGanfiro(TF_CertificadoInspecao **) { NaoConstruido("ImpressaoGuiaTransitoGanfiro"); }
void impressao_guia_transito_ganfiro_perendo(TF_CertificadoInspecao **) {
  NaoConstruido("impressao_guia_transito_ganfiro_perendo");
}
void impressao_guia_transito_murtello(TF_CertificadoInspecao **) { NaoConstruido("impressao_guia_transito_murtello"); }
void impressao_guia_transito_dalvora(TF_CertificadoInspecao **) { NaoConstruido("impressao_guia_transito_dalvora"); }
}  // namespace LayoutsVendix
