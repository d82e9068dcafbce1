#pragma once
// The page each of Vendix's certificate and guide exports prints on: the host sets it up on
// that text printer before every job, and opens and ends that printer's job only (another
// job, left empty, would eject a blank official form). An export without a row prints on the
// form's design pages.
#include "RDprint.h"

#include <QString>

struct TPaginaCertificado {
  const char *exportacao;
  int impressora;  // 1 RDprint1, 2 RDprint2
  int linhas, colunas;
  TTamanhoQteLPP lpp;
  TFonteTamanhoPadrao cpi;
  int comestivel = -1;  // the page of the guide's edible (1) or other (0) products only
};

inline void AplicaPagina(TRDprint *p, int Linhas, int Colunas, TTamanhoQteLPP Lpp, TFonteTamanhoPadrao Cpi) {
  p->SetTamanhoQteLinhas(Linhas);
  p->SetTamanhoQteColunas(Colunas);
  p->SetTamanhoQteLPP(Lpp);
  p->SetFonteTamanhoPadrao(Cpi);
}

// Comestivel: the form's layout_comestivel.
inline const TPaginaCertificado *PaginaCertificado(const QString &Exportacao, int Comestivel = 1) {
  // the form's design page, grown to hold every line and column the layout prints; the
  // guides that the stand-alone notes' dialog sets up, on the page it gives them; those that
  // set up their own page, on that page
  static const TPaginaCertificado paginas[] = {
      {"ex_impressao_certificado_sanitario_vantero", 1, 50, 153, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_vantero_felgana", 1, 47, 153, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_vantero_corimba", 1, 53, 151, Seis, S17cpp},
      {"ex_ImpressaoCertificadoSanitarioVanteroAstura", 1, 50, 153, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_lumaris", 2, 50, 134, Seis, S10cpp},
      {"ex_impressao_certificado_sanitario_lumarisnorte", 2, 50, 134, Seis, S10cpp},
      {"ex_impressao_certificado_sanitario_calvisa", 2, 50, 134, Seis, S10cpp},
      {"ex_impressao_certificado_sanitario_carvela", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_carvela_para", 2, 50, 132, Seis, S17cpp},
      {"ex_ImpressaoGuiaTransitoTesmoro", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_vantero", 1, 57, 155, Oito, S20cpp},
      {"ex_impressao_guia_transito_tovessa", 1, 48, 136, Oito, S17cpp},
      {"ex_impressao_guia_transito_carvela_para", 2, 50, 92, Seis, S17cpp},
      {"ex_impressao_guia_transito_roscalia", 2, 68, 92, Oito, S17cpp},
      {"ex_impressao_guia_transito_lumaris", 2, 50, 134, Seis, S10cpp},
      {"ex_impressao_guia_transito_lumarisnorte", 2, 50, 134, Seis, S10cpp},
      {"ex_impressao_guia_transito_astura", 1, 44, 136, Seis, S20cpp},
      {"ex_impressao_guia_transito_osmira", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_benvira", 1, 64, 160, Oito, S17cpp},
      {"ex_impressao_certificado_sanitario_pradela", 1, 44, 94, Seis, S10cpp},
      {"ex_impressao_certificado_sanitario_ulmora", 1, 57, 155, Oito, S20cpp},
      {"ex_impressao_certificado_sanitario_tesmoro", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_quiroz", 1, 49, 157, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_benvira", 1, 51, 156, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_osmira", 1, 44, 153, Seis, S17cpp},
      {"ex_impressao_guia_transito_avulso_calvisa", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_avulso_calvisa", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_certificado_sanitario_dalvora", 1, 48, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_dalvora", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_vantero_felgana", 1, 57, 155, Oito, S20cpp},
      {"ex_ImpressaoGuiaTransitoVanteroAstura", 1, 57, 155, Oito, S20cpp},
      {"ex_impressao_certificado_sanitario_murtello", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_murtello", 1, 63, 140, Oito, S17cpp, 1},
      {"ex_impressao_guia_transito_murtello", 1, 44, 136, Seis, S17cpp, 0},
      {"ex_impressao_guia_transito_hestane", 2, 51, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_carvela", 2, 36, 134, Seis, S17cpp},
      {"ex_ImpressaoGuiaTransitoGanfiro", 1, 44, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_ganfiro_perendo", 1, 48, 136, Seis, S17cpp},
      {"ex_impressao_guia_transito_calvisavisa", 2, 40, 136, Seis, S17cpp},
  };
  for (const TPaginaCertificado &p : paginas)
    if (Exportacao == QLatin1String(p.exportacao) && (p.comestivel < 0 || p.comestivel == (Comestivel != 0 ? 1 : 0)))
      return &p;
  return nullptr;
}
