#include "spdNFe.h"

#include "XmlSignature.h"

namespace {
const QString transport = "the transport to the tax authority";
const QString pdf = "the document PDF";
const QString mail = "the e-mail of documents";
}  // namespace

TspdNFe::TspdNFe() : TspdFiscalComponent("TspdNFe", vm60, 500) {
  impressao.MensagemContingencia = "Danfe em contingência - Impresso em decorrência de problemas técnicos";
  impressao.MensagemHomologacao = "SEM VALOR FISCAL";
}

std::shared_ptr<const TLayout> TspdNFe::Layout() const { return TLayout::Find("NFe", "4.00"); }

QString TspdNFe::ConverterLoteParaXml(const QString &aLote, TLoteKind, const QString &aVersaoLayout) {
  if (aVersaoLayout.compare("pl_009o", Qt::CaseInsensitive) != 0)
    throw EspdConfigError(className + ".ConverterLoteParaXml: layout " + aVersaoLayout + " is not offered (pl_009o is)");
  QString out;
  for (const TTx2Document &d : ConvertTx2Lot(*Layout(), aLote, "ConverterLoteParaXml")) out += d.Xml;
  return out;
}

QString TspdNFe::AssinarNota(const QString &aXml) {
  const TA1Certificate &cert = CertificadoValido("AssinarNota");
  return QString::fromUtf8(SignXml(aXml.toUtf8(), "infNFe", cert));
}

QString TspdNFe::EnviarNF(const QString &, const QString &, bool) { NaoDisponivel("EnviarNF", transport); }
QString TspdNFe::ConsultarRecibo(const QString &) { NaoDisponivel("ConsultarRecibo", transport); }
QString TspdNFe::ConsultarNF(const QString &) { NaoDisponivel("ConsultarNF", transport); }
QString TspdNFe::CancelarNFeEvento(const QString &, const QString &, const QString &, const QString &, int,
                                   const QString &) {
  NaoDisponivel("CancelarNFeEvento", transport);
}
QString TspdNFe::InutilizarNF(const QString &, const QString &, const QString &, const QString &, const QString &,
                              const QString &, const QString &, const QString &) {
  NaoDisponivel("InutilizarNF", transport);
}
QString TspdNFe::StatusDoServico() { NaoDisponivel("StatusDoServico", transport); }
QString TspdNFe::EnviarCCe(const QString &, const QString &, const QString &, int, const QString &) {
  NaoDisponivel("EnviarCCe", transport);
}
QString TspdNFe::ConsultarCadastro(const QString &, const QString &, const QString &) {
  NaoDisponivel("ConsultarCadastro", transport);
}
QString TspdNFe::EnviarManifestacaoDestinatario(const QString &, const QString &, const QString &, const QString &,
                                                int, const QString &) {
  NaoDisponivel("EnviarManifestacaoDestinatario", transport);
}
QString TspdNFe::ConsultarDistribuicaoDFeChave(const QString &, const QString &, const QString &) {
  NaoDisponivel("ConsultarDistribuicaoDFeChave", transport);
}
QString TspdNFe::DescompactarXMLZip(const QString &) {
  NaoDisponivel("DescompactarXMLZip", "the reading of distributed documents (docZip)");
}
void TspdNFe::ImprimirDanfe(const QString &, const QString &, const QString &, const QString &) {
  NaoDisponivel("ImprimirDanfe", pdf);
}
void TspdNFe::ExportarDanfe(const QString &, const QString &, const QString &, int, const QString &, bool) {
  NaoDisponivel("ExportarDanfe", pdf);
}
void TspdNFe::ExportarCCe(const QString &, const QString &, const QString &, const QString &) {
  NaoDisponivel("ExportarCCe", pdf);
}
void TspdNFe::ImprimirCCe(const QString &, const QString &, const QString &, const QString &) {
  NaoDisponivel("ImprimirCCe", pdf);
}
void TspdNFe::EnviarNotaDestinatarioAnexos(const QString &, const QString &, const QStringList &) {
  NaoDisponivel("EnviarNotaDestinatarioAnexos", mail);
}

TspdNFCe::TspdNFCe() {
  className = "TspdNFCe";
}
QString TspdNFCe::CancelarNF(const QString &, const QString &, const QString &, const QString &, int,
                             const QString &) {
  NaoDisponivel("CancelarNF", transport);
}
void TspdNFCe::ImprimirDanfce(const QString &, const QString &) { NaoDisponivel("ImprimirDanfce", pdf); }
void TspdNFCe::ExportarDanfce(const QString &, const QString &) { NaoDisponivel("ExportarDanfce", pdf); }

TspdCTe::TspdCTe() : TspdFiscalComponent("TspdCTe", vm300, 500) {}

QString TspdCTe::GerarXMLporTX(const QString &aTx2) {
  QString version;
  for (const QString &line : aTx2.split('\n'))
    if (line.trimmed().startsWith("versao_2=", Qt::CaseInsensitive)) {
      version = line.trimmed().mid(9).trimmed();
      break;
    }
  if (version == "2.00")
    throw EspdTx2Error(className + ".GerarXMLporTX: CT-e layout 2.00 is no longer accepted by the tax authority");
  auto layout = TLayout::Find("CTe", version);
  if (!layout)
    throw EspdConfigError(className + ".GerarXMLporTX: CT-e layout \"" + version +
                          "\" is not offered; the schema folder publishes 4.00");
  QString out;
  for (const TTx2Document &d : ConvertTx2Lot(*layout, aTx2, "GerarXMLporTX")) out += d.Xml;
  return out;
}
QString TspdCTe::AssinarCT(const QString &aXml) {
  const TA1Certificate &cert = CertificadoValido("AssinarCT");
  return QString::fromUtf8(SignXml(aXml.toUtf8(), "infCte", cert));
}
QString TspdCTe::EnviarCTSincrono(const QString &) { NaoDisponivel("EnviarCTSincrono", transport); }
QString TspdCTe::ConsultarCT(const QString &) { NaoDisponivel("ConsultarCT", transport); }
QString TspdCTe::CancelarCTEvento(const QString &, const QString &, const QString &, const QString &, int,
                                  const QString &) {
  NaoDisponivel("CancelarCTEvento", transport);
}
QString TspdCTe::EnviarDesacordo(const QString &, const QString &, const QString &, int, const QString &) {
  NaoDisponivel("EnviarDesacordo", transport);
}
QString TspdCTe::ConsultarDistribuicaoDFe(const QString &, const QString &, const QString &) {
  NaoDisponivel("ConsultarDistribuicaoDFe", transport);
}
QString TspdCTe::DescompactarXMLZip(const QString &) {
  NaoDisponivel("DescompactarXMLZip", "the reading of distributed documents (docZip)");
}
QString TspdCTe::StatusDoServico() { NaoDisponivel("StatusDoServico", transport); }
void TspdCTe::ImprimirDACTE(const QString &, const QString &, const QString &) { NaoDisponivel("ImprimirDACTE", pdf); }
void TspdCTe::ExportarDACTEParaPDF(const QString &, const QString &, const QString &) {
  NaoDisponivel("ExportarDACTEParaPDF", pdf);
}
void TspdCTe::EnviarConhecimentoTomadorAnexos(const QString &, const QString &, const QStringList &) {
  NaoDisponivel("EnviarConhecimentoTomadorAnexos", mail);
}

TspdMDFe::TspdMDFe() : TspdFiscalComponent("TspdMDFe", vm30a, 2048) {}
QString TspdMDFe::ConverterTx2ParaXml(const QString &aTx2) {
  QString out;
  for (const TTx2Document &d : ConvertTx2Lot(*TLayout::Find("MDFe", "3.00"), aTx2, "ConverterTx2ParaXml")) out += d.Xml;
  return out;
}
QString TspdMDFe::AssinarMDFe(const QString &aXml) {
  const TA1Certificate &cert = CertificadoValido("AssinarMDFe");
  return QString::fromUtf8(SignXml(aXml.toUtf8(), "infMDFe", cert));
}
QString TspdMDFe::EnviarMDFeSincrono(const QString &) { NaoDisponivel("EnviarMDFeSincrono", transport); }
QString TspdMDFe::ConsultarMDFe(const QString &) { NaoDisponivel("ConsultarMDFe", transport); }
QString TspdMDFe::CancelarMDFe(const QString &, const QString &, const QString &, const QString &, int,
                               const QString &) {
  NaoDisponivel("CancelarMDFe", transport);
}
QString TspdMDFe::EncerrarMDFe(const QString &, const QString &, const QString &, const QString &, const QString &,
                               const QString &, int, const QString &) {
  NaoDisponivel("EncerrarMDFe", transport);
}
QString TspdMDFe::StatusDoServicoMDFe() { NaoDisponivel("StatusDoServicoMDFe", transport); }
void TspdMDFe::ImprimirMDFe(const QString &, const QString &) { NaoDisponivel("ImprimirMDFe", pdf); }
void TspdMDFe::ExportarMDFe(const QString &, const QString &) { NaoDisponivel("ExportarMDFe", pdf); }
void TspdMDFe::EnviaEmailXMLMDFe(const QString &, const QString &) { NaoDisponivel("EnviaEmailXMLMDFe", mail); }
