#pragma once
// The fiscal components with the members the system calls: TspdNFe (NF-e, model
// 55), TspdNFCe (NFC-e, model 65), TspdCTe and TspdMDFe. Each is built with the
// design-time values its screens set (manual version, lot size, DANFE phrases).
//
// Built: settings, company values, certificate, TX2 -> XML (validated, access key
// checked), the signature, and for TspdNFe the status, lot, receipt, consult,
// cancellation, correction letter, recipient's manifest, registry, distribution and
// voiding services of the tax authority: each returns the authority's reply document
// as it came (what the callers' reply readers take). An authorised note's receipt
// writes DiretorioXmlDestinatario + key + "-nfe.xml" (the note with its protocol),
// an accepted cancellation key + "-caneve.xml", a correction letter key + "-cce.xml".
// The e-mail members send the files through EmailSettings (platform/net's SMTP).
// Members that need what is not built yet (the other services) raise EspdConfigError
// naming the member and what is missing. The printed forms are DocumentForm.h's, checked
// and printed or exported by ImprimirFormulario (spdComponent.h).
#include "spdComponent.h"

#include <pugixml.hpp>

#include <QString>

class TspdNFe : public TspdFiscalComponent {
public:
  TspdNFe();
  const QString &DiretorioXmlDestinatario() const { return diretorioXmlDestinatario; }
  void SetDiretorioXmlDestinatario(const QString &v) { diretorioXmlDestinatario = v; }
  TPrintSettings &DanfeSettings() { return impressao; }

  // The notes of a TX2 lot as NF-e 4.00 XML, one <NFe> after another, unsigned; each
  // note's "ignorarmodo=true" is remembered for EnviarNF.
  QString ConverterLoteParaXml(const QString &aLote, TLoteKind aTipo = lkTXTDataSet,
                               const QString &aVersaoLayout = "pl_009o");
  // Signs every note of the text (enveloped, infNFe) with the A1 certificate.
  QString AssinarNota(const QString &aXml);

  // Sends signed notes (just converted, or stored ones) to the address of the mode;
  // notes whose TX2 said "ignorarmodo=true" to the normal address. FS-DA notes (type 5,
  // or the FS-DA mode) and offline NFC-e (type 9) are not sent: they are registered,
  // kept as key + "-nfe.xml" without protocol, and the receipt answers each with cStat
  // 999 "REGISTRADA"; EPEC notes (type 4, or the EPEC mode) register their EPEC event at
  // the EPEC address and the receipt answers "EPEC RECEBIDO (124)", or the event's refusal.
  QString EnviarNF(const QString &aNumLote, const QString &aXml, bool aSincrono = false);
  // A stored note sent again once its contingency is over (an EPEC note whose event is
  // registered) goes, like a note whose TX2 said "ignorarmodo=true", to the normal address.
  void SetIgnorarModo(const QString &aChave, bool aIgnorar) { ignorarModo.insert(aChave, aIgnorar); }
  // A receipt is asked of the address that took its lot.
  QString ConsultarRecibo(const QString &aNumRecibo);
  QString ConsultarNF(const QString &aChave);
  QString CancelarNFeEvento(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                            const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario);
  QString InutilizarNF(const QString &aLote, const QString &aAno, const QString &aCNPJ, const QString &aModelo,
                       const QString &aSerie, const QString &aNumeroInicial, const QString &aNumeroFinal,
                       const QString &aJustificativa);
  QString StatusDoServico();
  // The correction letter (110110) of a note to the authority aOrgao (its state's code), in
  // the batch aLote.
  QString EnviarCCe(const QString &aChave, const QString &aCorrecao, const QString &aDataHoraEvento,
                    const QString &aOrgao, const QString &aLote, int aSequenciaEvento, const QString &aFusoHorario);
  QString ConsultarCadastro(const QString &aDocumento, const QString &aTipoDocumento, const QString &aUF);
  QString EnviarManifestacaoDestinatario(const QString &aChave, const QString &aTipoEvento,
                                         const QString &aJustificativa, const QString &aDataHoraEvento,
                                         int aSequenciaEvento, const QString &aFusoHorario);
  QString ConsultarDistribuicaoDFeChave(const QString &aUF, const QString &aCNPJ, const QString &aChave);
  // The documents of interest to aCNPJ after the NSU aUltNSU (distNSU), as the authority
  // hands them: at most 50 a reply, its ultNSU where the next asking starts.
  QString ConsultarDistribuicaoDFe(const QString &aUF, const QString &aCNPJ, const QString &aUltNSU);
  // The document of a distribution reply's docZip.
  QString DescompactarXMLZip(const QString &aDocZip);
  // The DANFE of the notes in aLoteNotas (each alone or with its protocol, perhaps with its
  // cancellation event), in the paper of the settings or the template's ("Danfe\\paisagem.rtm"
  // landscape), printed on the named printer or exported (format 1, PDF) to the file.
  void ImprimirDanfe(const QString &aNumLote, const QString &aLoteNotas, const QString &aArquivoModelo,
                     const QString &aImpressora);
  void ExportarDanfe(const QString &aNumLote, const QString &aLoteNotas, const QString &aArquivoModelo,
                     int aFormato, const QString &aExportarParaArquivo, bool aCnpjDeTerceiro = false);
  // The correction letter (its procEventoNFe) as PDF, or printed (aImpressora 0: the default
  // printer). The note's parties come from DiretorioXmlDestinatario + key + "-nfe.xml" when
  // that file is there; without it the form raises EspdSchemaError naming what the XML lacks.
  void ExportarCCe(const QString &aXmlEvento, const QString &aExportarParaArquivo);
  void ImprimirCCe(const QString &aXmlEvento, int aImpressora);
  // E-mails the files (an empty name is no attachment) with EmailSettings; the reply text,
  // or EspdTransportError.
  QString EnviarNotaDestinatarioAnexos(const QString &aArquivoPDF, const QString &aArquivoXML,
                                       const QString &aArquivoAnexo = QString());

protected:
  QString ConfigSection() const override { return "NFe"; }
  std::shared_ptr<const TLayout> Layout() const;

  // Signs and sends one event of a note; an accepted one (135) is written as key + suffix.
  QString EnviarEvento(const QString &member, const TAuthorityService &service, const QString &aChave,
                       const QString &tpEvento, int sequencia, const QString &dataHora, const QString &fuso,
                       const QString &orgao, const QString &detalhe, const QString &sufixoArquivo,
                       TModoOperacao modo, const QString &lote = "1");

private:
  QString cartaCorrecao(const QString &aXmlEvento) const;
  // The EPEC event of a note (type 4), at the EPEC address; the authority's reply.
  QString RegistrarEPEC(const pugi::xml_node &infNFe, const QString &now);
  QHash<QString, QString> enviadas;                // key -> signed <NFe> sent by EnviarNF
  QHash<QString, bool> ignorarModo;                // key -> its TX2 said "ignorarmodo=true"
  QHash<QString, QStringList> lotesRegistrados;    // local receipt -> the registrations' protNFe
  QHash<QString, TModoOperacao> modoDoRecibo;      // receipt -> the mode whose address took its lot
  int recibosLocais = 0;
};

class TspdNFCe : public TspdNFe {
public:
  TspdNFCe();
  TPrintSettings &DanfceSettings() { return impressao; }
  QString CancelarNF(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                     const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario);
  void ImprimirDanfce(const QString &aXml, const QString &aImpressora);
  void ExportarDanfce(const QString &aXml, const QString &aExportarParaArquivo);

protected:
  QString ConfigSection() const override { return "NFCe"; }
};

class TspdCTe : public TspdFiscalComponent {
public:
  TspdCTe();
  const QString &DiretorioXmlTomadorServico() const { return diretorioXmlDestinatario; }
  void SetDiretorioXmlTomadorServico(const QString &v) { diretorioXmlDestinatario = v; }
  TPrintSettings &DacteSettings() { return impressao; }
  // The CT-e of a TX2 text as CT-e 4.00 XML, unsigned, each checked against its
  // schema, its road modal and its access key. The layout is the text's versao_2:
  // 2.00 is refused (the tax authority no longer takes it), and so is any layout
  // whose schema the schema folder does not publish.
  QString GerarXMLporTX(const QString &aTx2);
  QString AssinarCT(const QString &aXml);
  // The services of the CT-e authority (synchronous reception, consult, cancellation,
  // disagreement and its cancellation, status); each returns the authority's reply document. An authorised
  // CT-e is written as DiretorioXmlTomadorServico + key + "-cte.xml" with its protocol.
  QString EnviarCTSincrono(const QString &aXml);
  QString ConsultarCT(const QString &aChave);
  QString CancelarCTEvento(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                           const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario);
  QString EnviarDesacordo(const QString &aChave, const QString &aObservacao, const QString &aDataHoraEvento,
                          int aSequenciaEvento, const QString &aFusoHorario);
  // Withdraws the taker's disagreement whose event protocol is aProtocoloDesacordo (610111).
  QString CancelarDesacordo(const QString &aChave, const QString &aProtocoloDesacordo, const QString &aDataHoraEvento,
                            int aSequenciaEvento, const QString &aFusoHorario);
  // The CT-e distribution to the company (CTeDistribuicaoDFe, distDFeInt 1.00): what follows
  // the last NSU, up to 50 documents, each docZip a procCTe or procEventoCTe.
  QString ConsultarDistribuicaoDFe(const QString &aUF, const QString &aCNPJ, const QString &aUltNSU);
  QString DescompactarXMLZip(const QString &aDocZip);
  QString StatusDoServico();
  void ImprimirDACTE(const QString &aXml, const QString &aArquivoModelo, const QString &aImpressora);
  void ExportarDACTEParaPDF(const QString &aXml, const QString &aArquivoModelo, const QString &aArquivoPDF);
  QString EnviarConhecimentoTomadorAnexos(const QString &aArquivoXML, const QString &aArquivoPDF);

protected:
  QString ConfigSection() const override { return "CTe"; }
};

class TspdMDFe : public TspdFiscalComponent {
public:
  TspdMDFe();
  const QString &DiretorioXmlDestinatario() const { return diretorioXmlDestinatario; }
  void SetDiretorioXmlDestinatario(const QString &v) { diretorioXmlDestinatario = v; }
  TPrintSettings &DAMDFESettings() { return impressao; }
  // The manifests of a TX2 text as MDF-e 3.00 XML, one <MDFe> after another, unsigned;
  // each checked against its schema, its road modal and its access key.
  QString ConverterTx2ParaXml(const QString &aTx2);
  QString AssinarMDFe(const QString &aXml);
  // The services of the MDF-e authority (synchronous reception, consult, cancellation,
  // closing, status); each returns the authority's reply document. An authorised
  // manifest is written as DiretorioXmlDestinatario + key + "-mdfe.xml" with its protocol.
  QString EnviarMDFeSincrono(const QString &aXml);
  QString ConsultarMDFe(const QString &aChave);
  QString CancelarMDFe(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                       const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario);
  QString EncerrarMDFe(const QString &aChave, const QString &aProtocolo, const QString &aDataEncerramento,
                       const QString &aUF, const QString &aCodigoMunicipio, const QString &aDataHoraEvento,
                       int aSequenciaEvento, const QString &aFusoHorario);
  QString StatusDoServicoMDFe();
  void ImprimirMDFe(const QString &aXml, const QString &aImpressora);
  void ExportarMDFe(const QString &aXml, const QString &aArquivoPDF);
  QString EnviaEmailXMLMDFe(const QString &aArquivoXML, const QString &aArquivoPDF);

protected:
  QString ConfigSection() const override { return "MDFe"; }
};
