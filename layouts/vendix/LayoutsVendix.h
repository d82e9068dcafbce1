#pragma once
// The certificate and transit-guide layouts of Vendix. Each takes the caller's certificate
// form by reference (the stand-alone ones its stand-alone certificate form), prints through
// that form's report query, text printers and entry fields, and lets what fails reach its
// caller. Faturix has layouts of the same names for other forms: these live in a namespace
// of their own and only libvendix.so links them.
class TF_CertificadoInspecao;
class TF_CertificadoInspecaoAvulsa;

namespace LayoutsVendix {
void impressao_certificado_sanitario_avulso_calvisa(TF_CertificadoInspecaoAvulsa **F);
void impressao_certificado_sanitario_lumaris(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_lumarisnorte(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_calvisa(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_tesmoro(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_vantero(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_vantero_felgana(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_vantero_corimba(TF_CertificadoInspecao **F);
void ImpressaoCertificadoSanitarioVanteroAstura(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_carvela(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_carvela_para(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_pradela(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_quiroz(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_benvira(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_ulmora(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_osmira(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_murtello(TF_CertificadoInspecao **F);
void impressao_certificado_sanitario_dalvora(TF_CertificadoInspecao **F);
void impressao_guia_transito_avulso_calvisa(TF_CertificadoInspecaoAvulsa **F);
void impressao_guia_transito_lumaris(TF_CertificadoInspecao **F);
void impressao_guia_transito_lumarisnorte(TF_CertificadoInspecao **F);
void impressao_guia_transito_tovessa(TF_CertificadoInspecao **F);
void impressao_guia_transito_calvisavisa(TF_CertificadoInspecao **F);
void ImpressaoGuiaTransitoTesmoro(TF_CertificadoInspecao **F);
void impressao_guia_transito_roscalia(TF_CertificadoInspecao **F);
void impressao_guia_transito_vantero(TF_CertificadoInspecao **F);
void impressao_guia_transito_vantero_felgana(TF_CertificadoInspecao **F);
void ImpressaoGuiaTransitoVanteroAstura(TF_CertificadoInspecao **F);
void impressao_guia_transito_hestane(TF_CertificadoInspecao **F);
void impressao_guia_transito_carvela(TF_CertificadoInspecao **F);
void impressao_guia_transito_carvela_para(TF_CertificadoInspecao **F);
void ImpressaoGuiaTransitoGanfiro(TF_CertificadoInspecao **F);
void impressao_guia_transito_ganfiro_perendo(TF_CertificadoInspecao **F);
void impressao_guia_transito_astura(TF_CertificadoInspecao **F);
void impressao_guia_transito_benvira(TF_CertificadoInspecao **F);
void impressao_guia_transito_osmira(TF_CertificadoInspecao **F);
void impressao_guia_transito_murtello(TF_CertificadoInspecao **F);
void impressao_guia_transito_dalvora(TF_CertificadoInspecao **F);
}  // namespace LayoutsVendix
