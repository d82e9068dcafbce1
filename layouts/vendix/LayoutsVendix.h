#pragma once
// The certificate and transit-guide layouts of Vendix. Each takes the address of the caller's
// certificate form (the stand-alone ones its stand-alone certificate form) as a component,
// prints through that form's report query, text printers and entry fields and shares its
// print state through the form's print context (U_ContextoImpressao.h), and lets what fails
// reach its caller. Faturix has layouts of the same names for other forms: these live in a
// namespace of their own and only libvendix.so links them.
#include <Classes.h>

namespace LayoutsVendix {
void impressao_certificado_sanitario_avulso_calvisa(TComponent **F);
void impressao_certificado_sanitario_lumaris(TComponent **F);
void impressao_certificado_sanitario_lumarisnorte(TComponent **F);
void impressao_certificado_sanitario_calvisa(TComponent **F);
void impressao_certificado_sanitario_tesmoro(TComponent **F);
void impressao_certificado_sanitario_vantero(TComponent **F);
void impressao_certificado_sanitario_vantero_felgana(TComponent **F);
void impressao_certificado_sanitario_vantero_corimba(TComponent **F);
void ImpressaoCertificadoSanitarioVanteroAstura(TComponent **F);
void impressao_certificado_sanitario_carvela(TComponent **F);
void impressao_certificado_sanitario_carvela_para(TComponent **F);
void impressao_certificado_sanitario_pradela(TComponent **F);
void impressao_certificado_sanitario_quiroz(TComponent **F);
void impressao_certificado_sanitario_benvira(TComponent **F);
void impressao_certificado_sanitario_ulmora(TComponent **F);
void impressao_certificado_sanitario_osmira(TComponent **F);
void impressao_certificado_sanitario_murtello(TComponent **F);
void impressao_certificado_sanitario_dalvora(TComponent **F);
void impressao_guia_transito_avulso_calvisa(TComponent **F);
void impressao_guia_transito_lumaris(TComponent **F);
void impressao_guia_transito_lumarisnorte(TComponent **F);
void impressao_guia_transito_tovessa(TComponent **F);
void impressao_guia_transito_calvisavisa(TComponent **F);
void ImpressaoGuiaTransitoTesmoro(TComponent **F);
void impressao_guia_transito_roscalia(TComponent **F);
void impressao_guia_transito_vantero(TComponent **F);
void impressao_guia_transito_vantero_felgana(TComponent **F);
void ImpressaoGuiaTransitoVanteroAstura(TComponent **F);
void impressao_guia_transito_hestane(TComponent **F);
void impressao_guia_transito_carvela(TComponent **F);
void impressao_guia_transito_carvela_para(TComponent **F);
void ImpressaoGuiaTransitoGanfiro(TComponent **F);
void impressao_guia_transito_ganfiro_perendo(TComponent **F);
void impressao_guia_transito_astura(TComponent **F);
void impressao_guia_transito_benvira(TComponent **F);
void impressao_guia_transito_osmira(TComponent **F);
void impressao_guia_transito_murtello(TComponent **F);
void impressao_guia_transito_dalvora(TComponent **F);
}  // namespace LayoutsVendix
