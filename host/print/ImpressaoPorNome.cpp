#include "ImpressaoPorNome.h"
#include "HostSession.h"
#include "U_Nota_Avulsa.h"

#include <FormWindow.h>

#include <Classes.h>
#include <RDprint.h>
#include <SysUtils.h>

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

struct TEntradaImpressao {
  const char *nome;
  TArgumentoImpressao argumento;
};

constexpr auto NF = TArgumentoImpressao::NotaFaturada, DP = TArgumentoImpressao::Duplicata,
               AS = TArgumentoImpressao::AvulsaServico, NA = TArgumentoImpressao::NotaAvulsa,
               ND = TArgumentoImpressao::NotaDevolucao, CI = TArgumentoImpressao::CertificadoInspecao,
               CA = TArgumentoImpressao::CertificadoInspecaoAvulsa, CN = TArgumentoImpressao::CertificadoNotaAvulsa,
               GN = TArgumentoImpressao::GuiaNotaAvulsa;

const TEntradaImpressao Entradas[] = {
    // outbound notes of the invoicing run
    {"ex_impressao_nota_saida_vantero", NF}, {"ex_impressao_nota_saida_vantero_zalvento", NF},
    {"ex_impressao_nota_saida_vantero_mirocca", NF}, {"ex_impressao_nota_saida_vantero_continuo", NF},
    {"ex_impressao_nota_saida_felgana", NF}, {"ex_impressao_nota_saida_vantero_corimba", NF},
    {"ex_ImpressaoNotaSaidaPelmora", NF}, {"ex_impressao_nota_saida_lumaris", NF},
    {"ex_impressao_nota_saida_lumarisnorte", NF}, {"ex_impressao_nota_saida_mirabeno", NF},
    {"ex_impressao_nota_saida_roscalia", NF}, {"ex_ImpressaoNotaSaidaRoscaliaNovo", NF},
    {"ex_impressao_nota_saida_carvela", NF}, {"ex_impressao_nota_saida_carvelacp", NF},
    {"ex_impressao_nota_saida_estrova", NF}, {"ex_ImpressaoNotaSaidaNebrisa", NF},
    {"ex_impressao_nota_saida_ulmora", NF}, {"ex_impressao_nota_saida_parvani", NF},
    {"ex_impressao_nota_saida_pradela", NF}, {"ex_impressao_nota_saida_velastre", NF},
    {"ex_impressao_nota_saida_solvenda", NF}, {"ex_impressao_nota_saida_sabrino", NF},
    {"ex_impressao_nota_saida_osmira", NF},
    // trade bills
    {"ex_impressao_duplicata_calvisa", DP}, {"ex_impressao_duplicata_osmira", DP},
    {"ex_impressao_duplicata_velastre", DP}, {"ex_impressao_duplicata_sabrino", DP},
    // the service stand-alone note
    {"ex_impressao_nota_saida_avulsa_servico_Tovessas", AS},
    // stand-alone notes
    {"ex_ImpressaoNotaAvulsaPelmora", NA}, {"ex_impressao_nota_avulsa_teluma", NA},
    {"ex_impressao_nota_avulsa_corvelo", NA}, {"ex_impressao_nota_avulsa_lumaris", NA},
    {"ex_impressao_nota_avulsa_lumarisnorte", NA}, {"ex_ImpressaoNotaAvulsaTovessasLindaro", NA},
    {"ex_impressao_nota_avulsa_calvisa", NA}, {"ex_impressao_nota_avulsa_roscalia", NA},
    {"ex_ImpressaoNotaAvulsaRoscaliaNovo", NA}, {"ex_impressao_nota_avulsa_mirabeno", NA},
    {"ex_impressao_nota_avulsa_vantero", NA}, {"ex_impressao_nota_avulsa_vantero_continuo", NA},
    {"ex_impressao_nota_avulsa_vantero_zalvento", NA}, {"ex_impressao_nota_avulsa_vantero_felgana", NA},
    {"ex_impressao_nota_avulsa_vantero_mirocca", NA}, {"ex_impressao_nota_avulsa_vantero_corimba", NA},
    {"ex_impressao_nota_avulsa_carvela", NA}, {"ex_impressao_nota_avulsa_carvelacp", NA},
    {"ex_impressao_nota_avulsa_estrova", NA}, {"ex_impressao_nota_avulsa_pradela", NA},
    {"ex_ImpressaoNotaAvulsaNebrisa", NA}, {"ex_impressao_nota_avulsa_parvani", NA},
    {"ex_impressao_nota_avulsa_solvenda", NA}, {"ex_impressao_nota_avulsa_trelona", NA},
    {"ex_impressao_nota_avulsa_sabrino", NA}, {"ex_impressao_nota_avulsa_ulmora", NA},
    {"ex_impressao_nota_avulsa_osmira", NA},
    // return notes
    {"ex_impressao_nota_devolucao_vantero", ND}, {"ex_impressao_nota_devolucao_vantero_continuo", ND},
    {"ex_impressao_nota_devolucao_vantero_zalvento", ND}, {"ex_impressao_nota_devolucao_vantero_morocca", ND},
    {"ex_impressao_nota_devolucao_vantero_felgana", ND}, {"ex_impressao_nota_devolucao_vantero_corimba", ND},
    {"ex_ImpressaoNotaDevolucaoPelmora", ND}, {"ex_ImpressaoNotaDevolucaoNebrisa", ND},
    {"ex_impressao_nota_devolucao_carvela", ND}, {"ex_impressao_nota_devolucao_carvelacp", ND},
    {"ex_impressao_nota_devolucao_pradela", ND}, {"ex_impressao_nota_devolucao_parvani", ND},
    {"ex_impressao_nota_devolucao_estrova", ND}, {"ex_impressao_nota_devolucao_mirabeno", ND},
    {"ex_impressao_nota_devolucao_lumarisnorte", ND}, {"ex_impressao_nota_devolucao_osmira", ND},
    {"ex_impressao_nota_devolucao_sabrino", ND}, {"ex_impressao_nota_devolucao_roscalia", ND},
    {"ex_ImpressaoNotaDevolucaoRoscaliaNovo", ND}, {"ex_impressao_nota_devolucao_solvendae", ND},
    // Vendix's certificates and guides (Faturix's of the same names take its own dialog)
    {"ex_impressao_certificado_sanitario_lumaris", CI}, {"ex_impressao_certificado_sanitario_lumarisnorte", CI},
    {"ex_impressao_certificado_sanitario_calvisa", CI}, {"ex_impressao_certificado_sanitario_tesmoro", CI},
    {"ex_impressao_certificado_sanitario_vantero", CI}, {"ex_impressao_certificado_sanitario_vantero_felgana", CI},
    {"ex_impressao_certificado_sanitario_vantero_corimba", CI}, {"ex_ImpressaoCertificadoSanitarioVanteroAstura", CI},
    {"ex_impressao_certificado_sanitario_carvela", CI}, {"ex_impressao_certificado_sanitario_carvela_para", CI},
    {"ex_impressao_certificado_sanitario_pradela", CI}, {"ex_impressao_certificado_sanitario_quiroz", CI},
    {"ex_impressao_certificado_sanitario_benvira", CI}, {"ex_impressao_certificado_sanitario_ulmora", CI},
    {"ex_impressao_certificado_sanitario_osmira", CI}, {"ex_impressao_certificado_sanitario_murtello", CI},
    {"ex_impressao_certificado_sanitario_dalvora", CI}, {"ex_impressao_guia_transito_lumaris", CI},
    {"ex_impressao_guia_transito_lumarisnorte", CI}, {"ex_impressao_guia_transito_tovessa", CI},
    {"ex_impressao_guia_transito_calvisavisa", CI}, {"ex_ImpressaoGuiaTransitoTesmoro", CI},
    {"ex_impressao_guia_transito_roscalia", CI}, {"ex_impressao_guia_transito_vantero", CI},
    {"ex_impressao_guia_transito_vantero_felgana", CI}, {"ex_ImpressaoGuiaTransitoVanteroAstura", CI},
    {"ex_impressao_guia_transito_hestane", CI}, {"ex_impressao_guia_transito_carvela", CI},
    {"ex_impressao_guia_transito_carvela_para", CI}, {"ex_ImpressaoGuiaTransitoGanfiro", CI},
    {"ex_impressao_guia_transito_ganfiro_perendo", CI}, {"ex_impressao_guia_transito_astura", CI},
    {"ex_impressao_guia_transito_benvira", CI}, {"ex_impressao_guia_transito_osmira", CI},
    {"ex_impressao_guia_transito_murtello", CI}, {"ex_impressao_guia_transito_dalvora", CI},
    {"ex_impressao_guia_transito_avulso_calvisa", CA}, {"ex_impressao_certificado_sanitario_avulso_calvisa", CA},
    // Faturix's certificates and guides of a stand-alone note (after Vendix's of the same names)
    {"ex_impressao_certificado_sanitario_vantero", CN}, {"ex_impressao_certificado_sanitario_vantero_felgana", CN},
    {"ex_impressao_certificado_sanitario_vantero_corimba", CN}, {"ex_ImpressaoCertificadoSanitarioVanteroAstura", CN},
    {"ex_impressao_certificado_sanitario_quiroz", CN}, {"ex_impressao_guia_transito_vantero", GN},
    {"ex_impressao_guia_transito_vantero_felgana", GN}, {"ex_ImpressaoGuiaTransitoVanteroAstura", GN},
    {"ex_impressao_certificado_sanitario_lumaris", CN}, {"ex_impressao_certificado_sanitario_lumarisnorte", CN},
    {"ex_impressao_certificado_sanitario_calvisa", CN}, {"ex_impressao_certificado_sanitario_carvela", CN},
    {"ex_impressao_certificado_sanitario_pradela", CN}, {"ex_impressao_certificado_sanitario_osmira", CN},
    {"ex_impressao_certificado_sanitario_tesmoro", CN}, {"ex_impressao_certificado_sanitario_benvira", CN},
    {"ex_impressao_guia_transito_astura", GN}, {"ex_impressao_guia_transito_tovessa", GN},
    {"ex_impressao_guia_transito_lumaris", GN}, {"ex_ImpressaoGuiaTransitoTesmoro", GN},
    {"ex_impressao_guia_transito_hestane", GN}, {"ex_impressaoGuiaTransitoGanfiro", GN},
    {"ex_impressao_guia_transito_ganfiro_perendo", GN}, {"ex_impressao_guia_transito_benvira", GN},
    {"ex_impressao_certificado_sanitario_ferunda", CN}, {"ex_impressao_guia_transito_ferunda", GN},
    {"ex_impressao_certificado_sanitario_avulso_murtello", CN}, {"ex_impressao_guia_transito_avulso_murtello", GN},
    {"ex_impressao_certificado_sanitario_dalvora", CN}, {"ex_impressao_guia_transito_dalvora", GN},
};

}  // namespace

bool ArgumentoImpressao(const QString &Export, TArgumentoImpressao &Tipo) {
  for (const TEntradaImpressao &e : Entradas)
    if (Export == QLatin1String(e.nome)) {
      Tipo = e.argumento;
      return true;
    }
  return false;
}

bool TemArgumentoImpressao(const QString &Export, TArgumentoImpressao Tipo) {
  for (const TEntradaImpressao &e : Entradas)
    if (e.argumento == Tipo && Export == QLatin1String(e.nome)) return true;
  return false;
}

bool ArquivoBrutoNotaAvulsa(const QString &Export) { return Export == QLatin1String("ex_impressao_nota_avulsa_corvelo"); }

bool LePropriedadeDaLista(const QString &Export) {
  return Export == QLatin1String("ex_impressao_nota_avulsa_roscalia") || Export == QLatin1String("ex_ImpressaoNotaAvulsaRoscaliaNovo");
}

QList<QWidget *> ListasNotasAvulsas() {
  QList<QWidget *> listas;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == "F_Nota_Avulsa" && w->isVisible()) listas << w;
  return listas;
}

QWidget *ListaNotasAvulsas() {
  const QList<QWidget *> listas = ListasNotasAvulsas();
  return listas.isEmpty() ? nullptr : listas.first();
}

TResultadoImpressao ImprimeNotasAvulsas(HostSession &session, const QString &Export, const QList<double> &Notas,
                                        QString &Erro, double Propriedade) {
  TArgumentoImpressao tipo{};
  if (!ArgumentoImpressao(Export, tipo) || tipo != TArgumentoImpressao::NotaAvulsa) {
    Erro = QString("%1 não é uma impressão de notas avulsas.").arg(Export);
    return TResultadoImpressao::Falhou;
  }
  ModuleLoader *modulo = session.ModuleExporting(Export);
  if (!modulo) {
    Erro = QString("Nenhum módulo carregado exporta %1.").arg(Export);
    return TResultadoImpressao::Falhou;
  }
  if (!session.Connection().PutKeyList(0, Notas)) {
    Erro = QString("As notas não foram marcadas para a impressão: %1").arg(session.Connection().Error());
    return TResultadoImpressao::Falhou;
  }
  // the module's list: one declaration of the form on both sides. The layout reads the list
  // opened last, which the host cannot tell from the others, so every open list takes the property.
  for (QWidget *w : ListasNotasAvulsas())
    if (auto *lista = static_cast<TF_Nota_Avulsa *>(FormOfAnyModule(w))) lista->id_propriedade = Propriedade;
  auto chamador = std::make_unique<TComponent>(nullptr);
  auto *impressora = new TRDprint(chamador.get());
  PreparaImpressoraNotaAvulsa(*impressora);
  try {
    modulo->Function<void(TComponent *, TRDprint *)>(Export)(chamador.get(), impressora);
  } catch (const EAbort &) {
    // a form that handed the selection to another ends silently once that one printed it
    return impressora->Impresso() ? TResultadoImpressao::Impresso : TResultadoImpressao::NadaImpresso;
  } catch (const std::exception &e) {
    Erro = QString("As notas não foram impressas: %1").arg(QString::fromUtf8(e.what()));
    return TResultadoImpressao::Falhou;
  }
  if (ArquivoBrutoNotaAvulsa(Export)) return TResultadoImpressao::Impresso;
  // a job of no sheet (no listed note was a stand-alone note) printed nothing
  bool folhas = false;
  for (const textprint::Page &p : impressora->Job().pages) folhas = folhas || !p.texts.empty();
  return impressora->Impresso() && folhas ? TResultadoImpressao::Impresso : TResultadoImpressao::NadaImpresso;
}
