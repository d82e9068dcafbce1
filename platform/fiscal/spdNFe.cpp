/*
 * Builds the XML requests for the Brazilian electronic fiscal documents (NF-e, NFC-e, CT-e and
 * MDF-e), signs those that need a signature and passes them to the tax authority's web services.
 * An NF-e goes from a TX2 lot through ConverterLoteParaXml, AssinarNota, EnviarNF and
 * ConsultarRecibo. These steps share maps held in the object, keyed by access key or receipt
 * number, so one instance has to carry a note from conversion to receipt. In contingency modes the
 * document is registered locally, after an EPEC event where the mode asks for one, and the caller
 * gets a reply shaped like the authority's. CT-e and MDF-e send synchronously, and their services
 * and layouts are described by constant tables. Printing and export end in ImprimirFormulario.
 */
#include "spdNFe.h"

#include "DocumentForm.h"
#include "DocumentQrCode.h"
#include "Report.h"
#include "SysUtils.h"
#include "XmlSignature.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <pugixml.hpp>
#include <sstream>

namespace {
const char *const nfeNs = "http://www.portalfiscal.inf.br/nfe";

// Each entry gives a service name, its WSDL namespace, the operation and the schema path for the
// request. ChamarAutoridade receives the entry whole, so a layout change usually means editing the
// schema path here together with the versao attribute in the method that builds the request.
const TAuthorityService statusService{"NFeStatusServico4",
                                      "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4",
                                      "nfeStatusServicoNF", "nfe/consStatServ_v4.00.xsd"};
const TAuthorityService lotService{"NFeAutorizacao4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4",
                                   "nfeAutorizacaoLote", "nfe/enviNFe_v4.00.xsd"};
const TAuthorityService receiptService{"NFeRetAutorizacao4",
                                       "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRetAutorizacao4",
                                       "nfeRetAutorizacaoLote", "nfe/consReciNFe_v4.00.xsd"};
const TAuthorityService consultService{"NFeConsultaProtocolo4",
                                       "http://www.portalfiscal.inf.br/nfe/wsdl/NFeConsultaProtocolo4",
                                       "nfeConsultaNF", "nfe/consSitNFe_v4.00.xsd"};
// The four event entries from here on name the same service and operation and differ only in the
// schema, because each kind of event has its own detail group. Picking the wrong entry would
// therefore reach the right service with the wrong schema.
const TAuthorityService cancelService{"NFeRecepcaoEvento4",
                                      "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4",
                                      "nfeRecepcaoEvento", "nfe/envEventoCancNFe_v1.00.xsd"};
const TAuthorityService cceService{"NFeRecepcaoEvento4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4",
                                   "nfeRecepcaoEvento", "nfe/envCCe_v1.00.xsd"};
const TAuthorityService manifestService{"NFeRecepcaoEvento4",
                                        "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4",
                                        "nfeRecepcaoEvento", "nfe/envConfRecebto_v1.00.xsd"};
const TAuthorityService epecService{"NFeRecepcaoEvento4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4",
                                    "nfeRecepcaoEvento", "nfe/envEPEC_v1.00.xsd"};
const TAuthorityService registryService{"CadConsultaCadastro4",
                                        "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4",
                                        "consultaCadastro", "nfe/consCad_v2.00.xsd"};
// This is the one NF-e entry with a fifth value, which repeats the operation name. The CT-e
// distribution entry does the same.
const TAuthorityService distributionService{"NFeDistribuicaoDFe",
                                            "http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe",
                                            "nfeDistDFeInteresse", "nfe/distDFeInt_v1.01.xsd", "nfeDistDFeInteresse"};
const TAuthorityService voidService{"NFeInutilizacao4", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeInutilizacao4",
                                    "nfeInutilizacaoNF", "nfe/inutNFe_v4.00.xsd"};

// The ampersand has to be replaced first: "a<b" becomes "a&lt;b", whereas escaping it last would
// turn that into "a&amp;lt;b". Quotes stay as they are, so the result suits element text and not
// attribute values. The parameter is a copy, so the caller's string does not change.
QString esc(QString s) { return s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"); }


// Raw format adds no indentation or line breaks. That matters because signed notes pass through
// here, and whitespace added inside a signed group would change the content its digest covers.
QString print(const pugi::xml_node &n) {
  std::ostringstream out;
  n.print(out, "", pugi::format_raw);
  return QString::fromStdString(out.str());
}

}  // namespace

TspdNFe::TspdNFe() : TspdFiscalComponent("TspdNFe", vm60, 500) {
  impressao.MensagemContingencia = "Danfe em contingência - Impresso em decorrência de problemas técnicos";
}

std::shared_ptr<const TLayout> TspdNFe::Layout() const { return TLayout::Find("NFe", "4.00"); }

// The result is the converted notes one after another with no common root, which is why
// AssinarNota and EnviarNF wrap the text in a "lote" element before parsing it. The lot kind is
// ignored, and pl_009o is the one layout name accepted, in upper or lower case.
QString TspdNFe::ConverterLoteParaXml(const QString &aLote, TLoteKind, const QString &aVersaoLayout) {
  if (aVersaoLayout.compare("pl_009o", Qt::CaseInsensitive) != 0)
    NaoDisponivel("ConverterLoteParaXml", "o leiaute " + aVersaoLayout, "o pl_009o");
  QString out;
  for (const TTx2Document &d : ConvertTx2Lot(*Layout(), aLote, "ConverterLoteParaXml")) {
    out += d.Xml;
    // Dropping the three letters of the "NFe" prefix leaves the access key, the same form EnviarNF
    // derives from the Id attribute when it looks the flag up. The value is stored even when
    // false, so converting a note again without the control clears an earlier "true".
    ignorarModo.insert(d.Id.mid(3), d.Control("ignorarmodo").compare("true", Qt::CaseInsensitive) == 0);
  }
  return out;
}

// Signing comes first because the QR code of an offline NFC-e includes the digest found in the
// signature. Notes may come several at a time, as ConverterLoteParaXml returns them.
QString TspdNFe::AssinarNota(const QString &aXml) {
  const TA1Certificate &cert = CertificadoValido("AssinarNota");
  const QByteArray signedXml = SignXml(aXml.toUtf8(), "infNFe", cert);
  // A lot without model 65 anywhere returns here exactly as signed, with no parsing or printing.
  // The test is on the whole text, so the loop below still checks the model note by note.
  if (!signedXml.contains("<mod>65</mod>")) return QString::fromUtf8(signedXml);
  // An NFC-e carries its QR code beside the signed group, outside the signature.
  pugi::xml_document lot;
  const QByteArray text = "<lote>" + signedXml + "</lote>";
  lot.load_buffer(text.constData(), size_t(text.size()));
  QString out;
  // The loop prints all notes of the lot back into the result, those of other models included, so
  // a mixed lot comes out complete and in its original order.
  for (pugi::xml_node nfe = lot.document_element().child("NFe"); nfe; nfe = nfe.next_sibling("NFe")) {
    const pugi::xml_node inf = nfe.child("infNFe");
    // A note that already has infNFeSupl keeps it, so passing the same text through again does not
    // add a second group.
    if (QByteArray(inf.child("ide").child("mod").text().get()) == "65" && !nfe.child("infNFeSupl")) {
      // The four settings are required only once an NFC-e without a QR code turns up, so NF-e lots
      // can be signed without them. One missing value stops the whole lot and nothing is returned.
      if (tokenQrCode.isEmpty() || idTokenQrCode.isEmpty() || urlQrCode.isEmpty() || urlChave.isEmpty())
        throw EspdConfigError(className + ".AssinarNota: o QR code da NFC-e pede TokenQrCode, IdTokenQrCode, UrlQrCode "
                                          "e UrlChave nas configurações");
      const QString key = QString::fromUtf8(inf.attribute("Id").value()).mid(3);
      const QString tpAmb = QString::fromUtf8(inf.child("ide").child("tpAmb").text().get());
      // Going through a number strips leading zeros: "000001" becomes "1". Text that is not a
      // number would become "0".
      const QString idToken = QString::number(idTokenQrCode.toInt());
      // The parameter is built in the order key, "2", environment and token id, with the hash
      // last. An offline note has three more fields between the environment and the token id. The
      // hash is taken over this exact string, so order and separators cannot change on their own.
      QString p = key + "|2|" + tpAmb + "|";
      // Emission type 9 adds the day of emission, the total and the digest. From
      // "2024-05-17T10:00:00-03:00" the call mid(8, 2) takes "17".
      if (QByteArray(inf.child("ide").child("tpEmis").text().get()) == "9") {
        // The hex is taken over the base64 text of the digest and not over the decoded bytes: a
        // digest text of "abc=" would give "6162633d".
        const QByteArray digest = nfe.child("Signature").child("SignedInfo").child("Reference").child("DigestValue").text().get();
        p += QString::fromUtf8(inf.child("ide").child("dhEmi").text().get()).mid(8, 2) + "|" +
             QString::fromUtf8(inf.child("total").child("ICMSTot").child("vNF").text().get()) + "|" +
             QString::fromLatin1(digest.toHex()) + "|";
      }
      p += idToken;
      // The token is appended directly to the parameter, with no separator, only for hashing. The
      // address below gets the parameter and the hash, never the token itself. The hash is 40
      // upper case hex digits.
      const QString hash = QString::fromLatin1(
          QCryptographicHash::hash((p + tokenQrCode).toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
      // Inserting right after infNFe places the group before Signature, since the layout fixes the
      // order infNFe, infNFeSupl, Signature. The signature refers to infNFe alone, so the addition
      // leaves it valid.
      pugi::xml_node supl = nfe.insert_child_after("infNFeSupl", inf);
      // The text is set without esc because pugixml escapes it when the note is printed. Escaping
      // here as well would double the entities.
      supl.append_child("qrCode").text().set((urlQrCode + "?p=" + p + "|" + hash).toUtf8().constData());
      supl.append_child("urlChave").text().set(urlChave.toUtf8().constData());
    }
    out += print(nfe);
  }
  return out;
}

// Each note is sorted into one of three groups: to transmit, to register locally, or to register
// through an EPEC event. A lot has to fall into a single group. Registered lots get a local
// receipt number and the others go to the authority, and ConsultarRecibo later answers for both.
QString TspdNFe::EnviarNF(const QString &aNumLote, const QString &aXml, bool aSincrono) {
  const QByteArray utf8 = aXml.toUtf8();
  pugi::xml_document notes;
  // The 13 is the length of the wrapper, 6 characters for "<lote>" and 7 for "</lote>". The
  // temporary buffer may die after this statement because load_buffer parses its own copy.
  notes.load_buffer(("<lote>" + utf8 + "</lote>").constData(), size_t(utf8.size() + 13));
  QStringList keys;
  int registered = 0, epec = 0, ignoring = 0;
  for (pugi::xml_node nfe = notes.document_element().child("NFe"); nfe; nfe = nfe.next_sibling("NFe")) {
    const QString key = QString::fromUtf8(nfe.child("infNFe").attribute("Id").value()).mid(3);
    const QString tpEmis = QString::fromUtf8(nfe.child("infNFe").child("ide").child("tpEmis").text().get());
    // The text is kept before any check or sending, since ConsultarRecibo needs it later to join
    // the note with its protocol. Sending the same key again replaces the stored text.
    enviadas.insert(key, print(nfe));
    keys << key;
    // The order of these tests decides the group. The ignorarmodo flag wins over the emission type
    // and the mode, and a note of type 4 in moFSDA mode counts as registered, not as EPEC. A key
    // that did not pass through ConverterLoteParaXml reads as false.
    if (ignorarModo.value(key)) ++ignoring;
    else if (tpEmis == "5" || tpEmis == "9" || ModoOperacao() == moFSDA) ++registered;
    else if (tpEmis == "4" || ModoOperacao() == moEPEC) ++epec;
  }
  // The limit is checked after the count but before any event or request leaves, so an oversized
  // lot has no effect at the authority.
  if (keys.size() > MaxSizeLoteEnvio())
    throw EspdTx2Error(QString("%1.EnviarNF: o lote tem %2 notas, mais que o máximo de MaxSizeLoteEnvio (%3)")
                           .arg(className).arg(keys.size()).arg(MaxSizeLoteEnvio()));
  // With three notes of which one is of type 5, registered is 1, below 3, and the lot is refused.
  // One registered note plus one EPEC note is refused as well. Past this point a count above zero
  // means that all notes belong to that group.
  if ((registered > 0 && registered < keys.size()) || (epec > 0 && epec < keys.size()))
    throw EspdTx2Error(className + ".EnviarNF: o lote mistura notas em contingência com notas a transmitir");
  if (registered > 0 || epec > 0) {
    // FS-DA and offline NFC-e notes are registered here, EPEC notes by their EPEC event;
    // all travel later, and the receipt answers each with its registration.
    const QString now = QDateTime::currentDateTimeUtc().toTimeZone(ClockZone()).toString(Qt::ISODate);
    // One protocol per note is collected here in the shape of the authority's protNFe, so that
    // callers can read a contingency receipt with the code they use for a normal one.
    QStringList protocols;
    for (pugi::xml_node nfe = notes.document_element().child("NFe"); nfe; nfe = nfe.next_sibling("NFe")) {
      const QString key = QString::fromUtf8(nfe.child("infNFe").attribute("Id").value()).mid(3);
      // These are the values for FS-DA and offline notes, for which nothing is sent. The EPEC
      // branch replaces both with what the authority answered.
      QString cStat = "999", xMotivo = "NF-e REGISTRADA em contingencia (999)";
      if (epec > 0) {
        // Each note needs its own event, so a lot of ten EPEC notes makes ten calls in turn. An
        // exception in the middle leaves earlier notes with an event already sent but no local
        // receipt.
        const QString reply = RegistrarEPEC(nfe.child("infNFe"), now);
        pugi::xml_document r;
        r.load_string(reply.toUtf8().constData());
        const pugi::xml_node inf = r.document_element().child("retEvento").child("infEvento");
        cStat = QString::fromUtf8(inf.child("cStat").text().get());
        xMotivo = "EPEC " + QString::fromUtf8(inf.child("xMotivo").text().get());
        // Code 136 is the one turned into 124, the code under which the note counts as received.
        // Another code stays as it came, with its reason after "EPEC ", so the caller sees the
        // refusal in the receipt.
        if (cStat == "136") {
          cStat = "124";
          xMotivo = "EPEC RECEBIDO (124) protocolo " + QString::fromUtf8(inf.child("nProt").text().get());
        }
      }
      // The five values go in with a single arg call, which replaces all markers at once. A
      // percent sign inside the reason text is thus not taken for another marker.
      protocols << QString("<protNFe versao=\"4.00\"><infProt><tpAmb>%1</tpAmb><verAplic>KOVRA</verAplic>"
                           "<chNFe>%2</chNFe><dhRecbto>%3</dhRecbto><cStat>%4</cStat><xMotivo>%5</xMotivo></infProt>"
                           "</protNFe>")
                       .arg(Ambiente2(), key, now, cStat, esc(xMotivo));
      // A refused EPEC note keeps its protocol in the receipt but gets no file, so the saved files
      // are those that still have to be transmitted.
      if (cStat == "999" || cStat == "124") GravarArquivo("EnviarNF", key + "-nfe.xml", enviadas.value(key));
    }
    // A local receipt has 15 digits, a 9 followed by the counter padded to 14: counter 7 gives
    // "900000000000007". ConsultarRecibo finds the lot by this exact text.
    const QString nRec = "9" + QString::number(++recibosLocais).rightJustified(14, '0');
    lotesRegistrados.insert(nRec, protocols);
    // The reply copies the shape of a received lot, code 103 with a receipt number, so callers go
    // on to ConsultarRecibo as usual. Taking the first key is valid because this branch needs at
    // least one counted note, and its first two digits are the state code.
    return QString("<retEnviNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>KOVRA</verAplic><cStat>103</cStat>"
                   "<xMotivo>Lote REGISTRADO em contingencia</xMotivo><cUF>%3</cUF><dhRecbto>%4</dhRecbto>"
                   "<infRec><nRec>%5</nRec><tMed>0</tMed></infRec></retEnviNFe>")
        .arg(nfeNs, Ambiente2(), keys.first().left(2), now, nRec);
  }
  // The notes are appended and not passed through arg, so percent signs in them are left alone and
  // the signed text travels unchanged.
  const QString request = QString("<enviNFe xmlns=\"%1\" versao=\"4.00\"><idLote>%2</idLote><indSinc>%3</indSinc>")
                              .arg(nfeNs, aNumLote.trimmed(), aSincrono ? "1" : "0") +
                          aXml + "</enviNFe>";
  // Notes sent again alone with "ignorarmodo=true" go to the normal address, and so does
  // the query of their receipt.
  const TModoOperacao modo = ignoring == keys.size() ? moNormal : ModoOperacao();
  const QString reply = ChamarAutoridade("EnviarNF", lotService, request.toUtf8(), modo);
  pugi::xml_document doc;
  doc.load_string(reply.toUtf8().constData());
  // The mode is remembered per receipt because the lot can only be queried where it was sent, even
  // if the component's mode changes in the meantime.
  modoDoRecibo.insert(QString::fromUtf8(doc.document_element().child("infRec").child("nRec").text().get()), modo);
  return reply;
}

// Builds the EPEC detail from the note's own values and sends it as an event under the EnviarNF
// name. It returns the authority's raw reply, and EnviarNF reads the status code from it.
QString TspdNFe::RegistrarEPEC(const pugi::xml_node &inf, const QString &now) {
  // A path that does not exist gives an empty string, so a missing total shows up as an empty
  // element and not as an error here.
  auto at = [&inf](const char *path) { return esc(QString::fromUtf8(inf.first_element_by_path(path).text().get())); };
  const pugi::xml_node dest = inf.child("dest");
  QString destId;
  // The recipient carries one of the three identifications and its tag name is kept in the event.
  // If none is present, destId stays empty and the element is left out.
  for (const char *tag : {"CNPJ", "CPF", "idEstrangeiro"})
    if (dest.child(tag)) destId = QString("<%1>%2</%1>").arg(tag, esc(QString::fromUtf8(dest.child(tag).text().get())));
  const QString detail =
      QString("<descEvento>EPEC</descEvento><cOrgaoAutor>%1</cOrgaoAutor><tpAutor>1</tpAutor><verAplic>KOVRA</verAplic>"
              "<dhEmi>%2</dhEmi><tpNF>%3</tpNF><IE>%4</IE><dest><UF>%5</UF>%6%7<vNF>%8</vNF><vICMS>%9</vICMS>")
          .arg(at("ide/cUF"), at("ide/dhEmi"), at("ide/tpNF"), at("emit/IE"), at("dest/enderDest/UF"), destId,
               dest.child("IE") ? "<IE>" + at("dest/IE") + "</IE>" : QString(), at("total/ICMSTot/vNF"),
               at("total/ICMSTot/vICMS")) +
      "<vST>" + at("total/ICMSTot/vST") + "</vST></dest>";
  const QString key = QString::fromUtf8(inf.attribute("Id").value()).mid(3);
  // The time already carries its offset, so no time zone is passed. The file suffix is empty
  // because EnviarNF saves the note itself. The mode is fixed at moEPEC since a note of type 4
  // takes this path even when the component is in another mode.
  return EnviarEvento("EnviarNF", epecService, key, "110140", 1, now, QString(), "91", detail, QString(), moEPEC);
}

// Receipts issued locally by EnviarNF are answered from memory with no network call. Others go to
// the authority, and the protocols in the reply are matched with the notes this object sent.
QString TspdNFe::ConsultarRecibo(const QString &aNumRecibo) {
  if (lotesRegistrados.contains(aNumRecibo.trimmed()))
    return QString("<retConsReciNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><verAplic>KOVRA</verAplic>"
                   "<nRec>%3</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>%4</cUF>")
               .arg(nfeNs, Ambiente2(), aNumRecibo.trimmed(), CodigoUF(UF())) +
           lotesRegistrados.value(aNumRecibo.trimmed()).join("") + "</retConsReciNFe>";
  const QString request = QString("<consReciNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><nRec>%3</nRec>"
                                  "</consReciNFe>")
                              .arg(nfeNs, Ambiente2(), aNumRecibo.trimmed());
  // A receipt that this object did not obtain falls back to the current mode.
  const QString reply = ChamarAutoridade("ConsultarRecibo", receiptService, request.toUtf8(),
                                         modoDoRecibo.value(aNumRecibo.trimmed(), ModoOperacao()));
  // Each authorised note sent from here is kept with its protocol.
  pugi::xml_document doc;
  doc.load_string(reply.toUtf8().constData());
  for (pugi::xml_node prot = doc.document_element().child("protNFe"); prot; prot = prot.next_sibling("protNFe")) {
    const QString key = QString::fromUtf8(prot.child("infProt").child("chNFe").text().get());
    const QString cStat = QString::fromUtf8(prot.child("infProt").child("cStat").text().get());
    // Codes 100 and 110 lead to a file; a rejected note is only reported in the reply. A note sent
    // by another instance has no stored text and is skipped. The name is the one EnviarNF uses for
    // contingency notes and the one cartaCorrecao looks for.
    if ((cStat == "100" || cStat == "110") && enviadas.contains(key))
      GravarArquivo("ConsultarRecibo", key + "-nfe.xml",
                    QString("<nfeProc xmlns=\"%1\" versao=\"4.00\">").arg(nfeNs) + enviadas.value(key) +
                        print(prot) + "</nfeProc>");
  }
  return reply;
}

// The query goes out in the current mode, whatever mode the note was sent in, unlike
// ConsultarRecibo, which remembers it per receipt.
QString TspdNFe::ConsultarNF(const QString &aChave) {
  const QString request = QString("<consSitNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb>"
                                  "<xServ>CONSULTAR</xServ><chNFe>%3</chNFe></consSitNFe>")
                              .arg(nfeNs, Ambiente2(), aChave.trimmed());
  return ChamarAutoridade("ConsultarNF", consultService, request.toUtf8(), ModoOperacao());
}

// Common path of the NF-e events: build the event, sign it, wrap it in a lot of one, send it and,
// if asked, save it with the reply. The callers supply the ready XML detail, so any free text in
// it has to be escaped before it gets here.
QString TspdNFe::EnviarEvento(const QString &member, const TAuthorityService &service, const QString &aChave,
                              const QString &tpEvento, int sequencia, const QString &dataHora, const QString &fuso,
                              const QString &orgao, const QString &detalhe, const QString &sufixoArquivo,
                              TModoOperacao modo, const QString &lote) {
  const QString key = aChave.trimmed();
  const QString seq = QString::number(sequencia);
  QString when = dataHora.trimmed();
  // Nineteen characters is a date and time without offset: "2024-05-17T10:00:00" with "-03:00"
  // becomes "2024-05-17T10:00:00-03:00". A longer value is taken to carry its offset already and
  // stays as given.
  if (when.size() == 19) when += fuso.trimmed();
  // The Id joins "ID", the event type, the key and the sequence in two digits, so sequence 1 of a
  // cancellation reads "ID110111", the key, then "01". The nSeqEvento element carries the same
  // number without padding. The detail is appended after arg so that percent signs typed by a user
  // are not read as markers.
  const QString evento =
      QString("<evento xmlns=\"%1\" versao=\"1.00\"><infEvento Id=\"ID%2%3%4\"><cOrgao>%5</cOrgao>"
              "<tpAmb>%6</tpAmb><CNPJ>%7</CNPJ><chNFe>%3</chNFe><dhEvento>%8</dhEvento><tpEvento>%2</tpEvento>"
              "<nSeqEvento>%9</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">")
          .arg(nfeNs, tpEvento, key, seq.rightJustified(2, '0'), orgao, Ambiente2(), CNPJ(), when, seq) +
      detalhe + "</detEvento></infEvento></evento>";
  // The signature covers infEvento, so the event is signed alone and only then placed in the
  // envelope. Changing the text after this point would break the signature.
  const QString signedEvent = QString::fromUtf8(SignXml(evento.toUtf8(), "infEvento", CertificadoValido(member)));
  const QString request = QString("<envEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote>").arg(nfeNs, lote.trimmed()) +
                          signedEvent + "</envEvento>";
  const QString reply = ChamarAutoridade(member, service, request.toUtf8(), modo);
  pugi::xml_document doc;
  doc.load_string(reply.toUtf8().constData());
  const pugi::xml_node retEvento = doc.document_element().child("retEvento");
  // The file is written only for code 135 and only when the caller gave a suffix. It holds the
  // event exactly as signed next to the authority's answer. With another code the reply is still
  // returned and the caller has to inspect it.
  if (!sufixoArquivo.isEmpty() && QByteArray(retEvento.child("infEvento").child("cStat").text().get()) == "135")
    GravarArquivo(member, key + sufixoArquivo,
                  QString("<procEventoNFe xmlns=\"%1\" versao=\"1.00\">").arg(nfeNs) + signedEvent +
                      print(retEvento) + "</procEventoNFe>");
  return reply;
}

// The receiving body is taken from the first two digits of the key, the state code, so a key that
// begins with "35" goes to body 35. The justification loses its accents before it is escaped.
QString TspdNFe::CancelarNFeEvento(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                                   const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario) {
  return EnviarEvento("CancelarNFeEvento", cancelService, aChave, "110111", aSequenciaEvento, aDataHoraEvento,
                      aFusoHorario, aChave.trimmed().left(2),
                      "<descEvento>Cancelamento</descEvento><nProt>" + aProtocolo.trimmed() + "</nProt><xJust>" +
                          esc(RemoveAccents(aJustificativa.trimmed())) + "</xJust>",
                      "-caneve.xml", ModoOperacao());
}

QString TspdNFe::EnviarCCe(const QString &aChave, const QString &aCorrecao, const QString &aDataHoraEvento,
                           const QString &aOrgao, const QString &aLote, int aSequenciaEvento,
                           const QString &aFusoHorario) {
  // The text is inserted without esc, so it has to stay free of markup characters. It is fixed
  // wording required with a correction letter, written without accents.
  static const QString conditions =
      "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 "
      "e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
      "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, "
      "aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados "
      "cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";
  // The correction goes as the clerk typed it (the event's text field takes Latin-1 letters), so
  // the letter drawn from the registered XML reads as on screen.
  return EnviarEvento("EnviarCCe", cceService, aChave, "110110", aSequenciaEvento, aDataHoraEvento, aFusoHorario,
                      aOrgao.trimmed(),
                      "<descEvento>Carta de Correcao</descEvento><xCorrecao>" +
                          esc(aCorrecao.trimmed()) + "</xCorrecao><xCondUso>" + conditions +
                          "</xCondUso>",
                      "-cce.xml", ModoOperacao(), aLote);
}

// Sends the recipient's statement about a note, with body 91. No file is kept, since the suffix is
// empty, so the caller has to store the reply if it is needed.
QString TspdNFe::EnviarManifestacaoDestinatario(const QString &aChave, const QString &aTipoEvento,
                                                const QString &aJustificativa, const QString &aDataHoraEvento,
                                                int aSequenciaEvento, const QString &aFusoHorario) {
  // The table serves two purposes: it lists the event types allowed and gives the description each
  // one must carry. A new type needs an entry here, and a rule below if it takes a justification.
  static const QHash<QString, QString> descriptions = {{"210200", "Confirmacao da Operacao"},
                                                       {"210210", "Ciencia da Operacao"},
                                                       {"210220", "Desconhecimento da Operacao"},
                                                       {"210240", "Operacao nao Realizada"}};
  const QString type = aTipoEvento.trimmed();
  if (!descriptions.contains(type))
    throw EspdConfigError(className + ".EnviarManifestacaoDestinatario: \"" + type + "\" não é um evento do destinatário");
  QString detail = "<descEvento>" + descriptions.value(type) + "</descEvento>";
  // Only 210240 carries a justification. For the other types the argument is ignored, even when it
  // is filled in.
  if (type == "210240") detail += "<xJust>" + esc(RemoveAccents(aJustificativa.trimmed())) + "</xJust>";
  return EnviarEvento("EnviarManifestacaoDestinatario", manifestService, aChave, type, aSequenciaEvento,
                      aDataHoraEvento, aFusoHorario, "91", detail, QString(), ModoOperacao());
}

// The document kind becomes the name of the XML element, so it is limited to three values after
// trimming and upper-casing: " cnpj " gives a CNPJ element.
QString TspdNFe::ConsultarCadastro(const QString &aDocumento, const QString &aTipoDocumento, const QString &aUF) {
  const QString kind = aTipoDocumento.trimmed().toUpper();
  if (kind != "CNPJ" && kind != "CPF" && kind != "IE")
    throw EspdConfigError(className + ".ConsultarCadastro: \"" + aTipoDocumento + "\" não é CNPJ, CPF nem IE");
  const QString request = QString("<ConsCad xmlns=\"%1\" versao=\"2.00\"><infCons><xServ>CONS-CAD</xServ><UF>%2</UF>"
                                  "<%3>%4</%3></infCons></ConsCad>")
                              .arg(nfeNs, aUF.trimmed().toUpper(), kind, aDocumento.trimmed());
  return ChamarAutoridade("ConsultarCadastro", registryService, request.toUtf8(), ModoOperacao());
}

QString TspdNFe::ConsultarDistribuicaoDFeChave(const QString &aUF, const QString &aCNPJ, const QString &aChave) {
  const QString request = QString("<distDFeInt xmlns=\"%1\" versao=\"1.01\"><tpAmb>%2</tpAmb><cUFAutor>%3</cUFAutor>"
                                  "<CNPJ>%4</CNPJ><consChNFe><chNFe>%5</chNFe></consChNFe></distDFeInt>")
                              .arg(nfeNs, Ambiente2(), CodigoUF(aUF), aCNPJ.trimmed(), aChave.trimmed());
  return ChamarAutoridade("ConsultarDistribuicaoDFeChave", distributionService, request.toUtf8(), ModoOperacao());
}

// Asks for the documents that follow a given sequence number. The number is padded to 15 digits,
// "123" becoming "000000000000123", and an empty value becomes fifteen zeros. A longer value is
// not cut.
QString TspdNFe::ConsultarDistribuicaoDFe(const QString &aUF, const QString &aCNPJ, const QString &aUltNSU) {
  const QString request = QString("<distDFeInt xmlns=\"%1\" versao=\"1.01\"><tpAmb>%2</tpAmb><cUFAutor>%3</cUFAutor>"
                                  "<CNPJ>%4</CNPJ><distNSU><ultNSU>%5</ultNSU></distNSU></distDFeInt>")
                              .arg(nfeNs, Ambiente2(), CodigoUF(aUF), aCNPJ.trimmed(),
                                   aUltNSU.trimmed().rightJustified(15, '0'));
  return ChamarAutoridade("ConsultarDistribuicaoDFe", distributionService, request.toUtf8(), ModoOperacao());
}

// Asks the authority to void a range of numbers that were not used. The first parameter is
// ignored, and the state comes from the component's own UF.
QString TspdNFe::InutilizarNF(const QString &, const QString &aAno, const QString &aCNPJ, const QString &aModelo,
                              const QString &aSerie, const QString &aNumeroInicial, const QString &aNumeroFinal,
                              const QString &aJustificativa) {
  const QString cUF = CodigoUF(UF());
  // Both "2024" and "24" give "24".
  const QString ano = aAno.trimmed().right(2);
  // The Id has fixed widths: series "1" becomes "001" and number "10" becomes "000000010". The
  // elements below carry the same series and numbers without padding, so both forms have to come
  // from the same arguments.
  const QString id = "ID" + cUF + ano + aCNPJ.trimmed() + aModelo.trimmed() + aSerie.trimmed().rightJustified(3, '0') +
                     aNumeroInicial.trimmed().rightJustified(9, '0') + aNumeroFinal.trimmed().rightJustified(9, '0');
  // The first arg call fills markers 1 to 9 and the second fills 10 and 11. The justification goes
  // in last, so percent signs in it are not taken for markers.
  const QString inut =
      QString("<inutNFe xmlns=\"%1\" versao=\"4.00\"><infInut Id=\"%2\"><tpAmb>%3</tpAmb>"
              "<xServ>INUTILIZAR</xServ><cUF>%4</cUF><ano>%5</ano><CNPJ>%6</CNPJ><mod>%7</mod><serie>%8</serie>"
              "<nNFIni>%9</nNFIni><nNFFin>%10</nNFFin><xJust>%11</xJust></infInut></inutNFe>")
          .arg(nfeNs, id, Ambiente2(), cUF, ano, aCNPJ.trimmed(), aModelo.trimmed(), aSerie.trimmed(),
               aNumeroInicial.trimmed())
          .arg(aNumeroFinal.trimmed(), esc(RemoveAccents(aJustificativa.trimmed())));
  // The signed inutNFe is itself the request and needs no envelope, unlike the events.
  const QByteArray request = SignXml(inut.toUtf8(), "infInut", CertificadoValido("InutilizarNF"));
  return ChamarAutoridade("InutilizarNF", voidService, request, ModoOperacao());
}

QString TspdNFe::StatusDoServico() {
  const QString request = QString("<consStatServ xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>%3</cUF>"
                                  "<xServ>STATUS</xServ></consStatServ>")
                              .arg(nfeNs, Ambiente2(), CodigoUF(UF()));
  return ChamarAutoridade("StatusDoServico", statusService, request.toUtf8(), ModoOperacao());
}
QString TspdNFe::DescompactarXMLZip(const QString &aDocZip) { return Descompactar("DescompactarXMLZip", aDocZip); }
// Prints when a printer is passed with an empty file name. The export methods do the reverse, with
// an empty printer and a file, and both use the same form code. The first parameter is ignored.
void TspdNFe::ImprimirDanfe(const QString &, const QString &aLoteNotas, const QString &aArquivoModelo,
                            const QString &aImpressora) {
  ImprimirFormulario("ImprimirDanfe", dfDanfe, aLoteNotas, aArquivoModelo, aImpressora, QString());
}

// Format 1, PDF, is the one format available. The first and the last parameter have no effect.
void TspdNFe::ExportarDanfe(const QString &, const QString &aLoteNotas, const QString &aArquivoModelo, int aFormato,
                            const QString &aExportarParaArquivo, bool) {
  if (aFormato != 1) NaoDisponivel("ExportarDanfe", QString("o formato de exportação %1").arg(aFormato), "o 1, PDF");
  ImprimirFormulario("ExportarDanfe", dfDanfe, aLoteNotas, aArquivoModelo, QString(), aExportarParaArquivo);
}
// The note (nfeProc or NFe, the one kept beside the letter when there is one) and the letter
// (procEventoNFe) under the form's one root.
QString TspdNFe::cartaCorrecao(const QString &aXmlEvento) const {
  pugi::xml_document evento;
  const QByteArray bytes = aXmlEvento.toUtf8();
  evento.load_buffer(bytes.constData(), size_t(bytes.size()));
  // Matching on local-name ignores the namespace, so the key is found whether the letter comes as
  // procEventoNFe or as a bare event. The first chNFe in document order is used, and a letter
  // without one gives an empty key.
  const QString chave =
      QString::fromUtf8(evento.select_node("//*[local-name()='chNFe']").node().text().get()).trimmed();
  QString note;
  // The note is optional. Without a key or a configured folder, or when the file cannot be opened,
  // the form gets the letter alone and no error is raised.
  if (!chave.isEmpty() && !diretorioXmlDestinatario.isEmpty()) {
    QFile f(QDir(diretorioXmlDestinatario).filePath(chave + "-nfe.xml"));
    if (f.open(QIODevice::ReadOnly)) note = QString::fromUtf8(f.readAll()).trimmed();
  }
  // Cuts the NFe element out of its wrapper and drops any XML declaration, which could not stand
  // inside the new root. The search is case-sensitive, so "<NFe" does not match "<nfeProc". The 6
  // is the length of the closing tag: start 40 and end 5000 give 4966 characters.
  const int start = note.indexOf("<NFe"), end = note.indexOf("</NFe>");
  note = start >= 0 && end > start ? note.mid(start, end + 6 - start) : QString();
  return "<cartaCorrecao>" + note + aXmlEvento.trimmed() + "</cartaCorrecao>";
}

void TspdNFe::ExportarCCe(const QString &aXmlEvento, const QString &aExportarParaArquivo) {
  ImprimirFormulario("ExportarCCe", dfCCe, cartaCorrecao(aXmlEvento), QString(), QString(), aExportarParaArquivo);
}
// The printer is given as a number here. Zero becomes an empty printer name, and another number is
// passed on as text.
void TspdNFe::ImprimirCCe(const QString &aXmlEvento, int aImpressora) {
  ImprimirFormulario("ImprimirCCe", dfCCe, cartaCorrecao(aXmlEvento), QString(),
                     aImpressora == 0 ? QString() : QString::number(aImpressora), QString());
}
// Blank paths are left out, so the PDF and the extra attachment are optional. The XML comes first
// in the list.
QString TspdNFe::EnviarNotaDestinatarioAnexos(const QString &aArquivoPDF, const QString &aArquivoXML,
                                              const QString &aArquivoAnexo) {
  QStringList anexos;
  for (const QString &a : {aArquivoXML, aArquivoPDF, aArquivoAnexo})
    if (!a.trimmed().isEmpty()) anexos << a;
  return EnviarEmail("EnviarNotaDestinatarioAnexos", anexos);
}

// The NF-e constructor has already run, so both assignments replace its values. The class name has
// to be set because the inherited methods put it in their error messages.
TspdNFCe::TspdNFCe() {
  className = "TspdNFCe";
  impressao.Modelo = fmBobina80;
}
// Sends the same event as CancelarNFeEvento, through the same service and with the same file
// suffix. Only the member name passed along differs, so a change to one usually belongs in the
// other.
QString TspdNFCe::CancelarNF(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                             const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario) {
  return EnviarEvento("CancelarNF", cancelService, aChave, "110111", aSequenciaEvento, aDataHoraEvento, aFusoHorario,
                      aChave.trimmed().left(2),
                      "<descEvento>Cancelamento</descEvento><nProt>" + aProtocolo.trimmed() + "</nProt><xJust>" +
                          esc(RemoveAccents(aJustificativa.trimmed())) + "</xJust>",
                      "-caneve.xml", ModoOperacao());
}
void TspdNFCe::ImprimirDanfce(const QString &aXml, const QString &aImpressora) {
  ImprimirFormulario("ImprimirDanfce", dfDanfce, aXml, QString(), aImpressora, QString());
}
void TspdNFCe::ExportarDanfce(const QString &aXml, const QString &aExportarParaArquivo) {
  ImprimirFormulario("ExportarDanfce", dfDanfce, aXml, QString(), QString(), aExportarParaArquivo);
}

TspdCTe::TspdCTe() : TspdFiscalComponent("TspdCTe", vm300, 500) {
  impressao.MensagemContingencia = "DACTE em contingência - Impresso em decorrência de problemas técnicos";
  urlQrCode = "https://dfe-portal.svrs.rs.gov.br/cte/qrCode";
}

// The layout version comes from the TX2 text itself, unlike the NF-e, whose caller names it. The
// QR code is added here at conversion, so AssinarCT only has to sign.
QString TspdCTe::GerarXMLporTX(const QString &aTx2) {
  QString version;
  for (const QString &line : aTx2.split('\n'))
    if (line.trimmed().startsWith("versao_2=", Qt::CaseInsensitive)) {
      // The 9 is the length of "versao_2=". Trimming also removes a carriage return, so
      // "versao_2=4.00" with Windows line ends still gives "4.00". Only the first such line
      // counts, and without one the version stays empty.
      version = line.trimmed().mid(9).trimmed();
      break;
    }
  // Version 2.00 has its own message, since the reason is that the authority no longer takes it
  // and not that the layout is unknown.
  if (version == "2.00")
    throw EspdTx2Error(className + ".GerarXMLporTX: o leiaute 2.00 do CT-e não é mais aceito pela SEFAZ");
  auto layout = TLayout::Find("CTe", version);
  // Find can return null, and the layout is dereferenced just below, so the code relies on
  // NaoDisponivel not returning.
  if (!layout)
    NaoDisponivel("GerarXMLporTX", "o leiaute \"" + version + "\" do CT-e", "o 4.00");
  QString out;
  for (const TTx2Document &d : ConvertTx2Lot(*layout, aTx2, "GerarXMLporTX")) out += d.Xml;
  // The certificate is passed as a function, so it is looked up only if ComQrCode asks for it.
  return ComQrCode(out, qrCodeCTe, urlQrCode, [this]() -> const TA1Certificate & { return CertificadoValido("GerarXMLporTX"); });
}
QString TspdCTe::AssinarCT(const QString &aXml) {
  const TA1Certificate &cert = CertificadoValido("AssinarCT");
  return QString::fromUtf8(SignXml(aXml.toUtf8(), "infCte", cert));
}
namespace {
// These tables serve the CT-e methods below. The namespace is unnamed like the one at the top, so
// esc and print from there can be used here too.
const char *const cteNs = "http://www.portalfiscal.inf.br/cte";
const TAuthorityService cteStatus{"CTeStatusServicoV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeStatusServicoV4",
                                  "cteStatusServicoCT", "cte/consStatServCTe_v4.00.xsd", nullptr, "cteDadosMsg"};
// The reception entry sets the last flag to true, and so does the MDF-e one; the other entries
// leave it at its default.
const TAuthorityService cteReception{"CTeRecepcaoSincV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoSincV4",
                                     "cteRecepcao", "cte/cte_v4.00.xsd", nullptr, "cteDadosMsg", true};
const TAuthorityService cteConsult{"CTeConsultaV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeConsultaV4",
                                   "cteConsultaCT", "cte/consSitCTe_v4.00.xsd", nullptr, "cteDadosMsg"};
const TAuthorityService cteEvent{"CTeRecepcaoEventoV4", "http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoEventoV4",
                                 "cteRecepcaoEvento", "cte/eventoCTe_v4.00.xsd", nullptr, "cteDadosMsg"};
// There is no schema path here, which is why ConsultarDistribuicaoDFe checks its values itself
// before it sends.
const TAuthorityService cteDistribution{"CTeDistribuicaoDFe", "http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe",
                                        "cteDistDFeInteresse", nullptr, "cteDistDFeInteresse", "cteDadosMsg"};
// Gathers what sets the CT-e apart in the shared synchronous code: namespace, version, names of
// the XML elements, file suffix and the signed group. The order is positional, so a value moved by
// one place would still compile where the types match.
const TDocumentoSincrono cteLayout{cteNs,      "4.00",     "chCTe", "consSitCTe", "eventoCTe", "protCTe",
                                   "cteProc",  "-cte.xml", 3,       "infCte",     "retCTe"};
// Each event entry gives the type code, the schema of its detail and the suffix of the saved file.
// The envelope's own schema is in cteEvent.
const TEventoDocumento cteCancelamento{"110111", "cte/evCancCTe_v4.00.xsd", "-caneve.xml"};
const TEventoDocumento cteEPEC{"110113", "cte/evEPECCTe_v4.00.xsd", "-epeceve.xml"};
const TEventoDocumento cteDesacordo{"610110", "cte/evPrestDesacordo_v4.00.xsd", "-deseve.xml"};
const TEventoDocumento cteCancelamentoDesacordo{"610111", "cte/evCancPrestDesacordo_v4.00.xsd", "-candeseve.xml"};

// A missing path gives an empty string. The result is trimmed and escaped, ready to be joined into
// XML text.
QString at(const pugi::xml_node &n, const char *path) {
  return esc(QString::fromUtf8(n.first_element_by_path(path).text().get()).trimmed());
}

// The EPEC event's detail from the signed CT-e: its values, its payer and its route.
QString detalheEPEC(const pugi::xml_node &inf) {
  const pugi::xml_node ide = inf.child("ide");
  // The payer's role comes from toma4 when that group exists, otherwise from toma3. Roles 0 to 3
  // point to a party already in the document, while toma4 describes another party in full.
  const QString toma = ide.child("toma4") ? at(ide, "toma4/toma") : at(ide, "toma3/toma");
  static const char *const papeis[][2] = {{"rem", "enderReme"}, {"exped", "enderExped"}, {"receb", "enderReceb"},
                                          {"dest", "enderDest"}};
  const int papel = toma.toInt();
  // Role 3, for example, picks "dest" and the address group "enderDest". Any number outside 0 to 3
  // reads the toma4 group, and the range test also keeps the array index within bounds.
  const pugi::xml_node parte = papel >= 0 && papel < 4 ? inf.child(papeis[papel][0]) : ide.child("toma4");
  const QString uf = papel >= 0 && papel < 4 ? at(parte, (QByteArray(papeis[papel][1]) + "/UF").constData())
                                             : at(parte, "enderToma/UF");
  QString documento;
  for (const char *tag : {"CNPJ", "CPF"})
    if (parte.child(tag)) documento = QString("<%1>%2</%1>").arg(tag, at(parte, tag));
  const QString ie = parte.child("IE") ? "<IE>" + at(parte, "IE") + "</IE>" : QString();
  // The ICMS element holds one group whose name depends on the tax situation, so the loop looks at
  // the children without naming them. A group without vICMS leaves the value at "0.00".
  QString vICMS = "0.00";
  for (pugi::xml_node icms = inf.child("imp").child("ICMS").first_child(); icms; icms = icms.next_sibling())
    if (icms.child("vICMS")) vICMS = at(icms, "vICMS");
  // The payer is written as toma4 whatever role it came from, because the event has no other
  // parties to refer to. A payer with role 3 appears there with code 3 and the recipient's state
  // and document.
  return "<evEPECCTe><descEvento>EPEC</descEvento><xJust>" + at(ide, "xJust") + "</xJust><vICMS>" + vICMS +
         "</vICMS><vTPrest>" + at(inf, "vPrest/vTPrest") + "</vTPrest><vCarga>" +
         at(inf, "infCTeNorm/infCarga/vCarga") + "</vCarga><toma4><toma>" + toma + "</toma><UF>" + uf + "</UF>" +
         documento + ie + "</toma4><modal>" + at(ide, "modal") + "</modal><UFIni>" + at(ide, "UFIni") +
         "</UFIni><UFFim>" + at(ide, "UFFim") + "</UFFim><tpCTe>" + at(ide, "tpCTe") + "</tpCTe><dhEmi>" +
         at(ide, "dhEmi") + "</dhEmi></evEPECCTe>";
}
}  // namespace

// The mode chooses the path. FS-DA and NFF only store the document, EPEC sends an event and then
// stores it, and any other mode transmits at once. The list in braces is the emission type that
// goes with the mode: 5, 3 or 4.
QString TspdCTe::EnviarCTSincrono(const QString &aXml) {
  const char *const member = "EnviarCTSincrono";
  if (ModoOperacao() == moFSDA)
    return GuardarContingencia(member, cteLayout, aXml, {"5"}, "999",
                               "CT-e REGISTRADA em contingencia FS-DA (999), a transmitir ao fim da contingencia");
  if (ModoOperacao() == moNFF)
    return GuardarContingencia(member, cteLayout, aXml, {"3"}, "999",
                               "CT-e REGISTRADA no regime especial NFF (999), a transmitir ao fim da contingencia");
  if (ModoOperacao() != moEPEC) return EnviarDocumentoSincrono(member, cteReception, cteLayout, aXml);
  // EPEC: the event goes to the EPEC service, the CT-e itself travels once the authority is back.
  const QByteArray utf8 = aXml.trimmed().toUtf8();
  pugi::xml_document doc;
  doc.load_buffer(utf8.constData(), size_t(utf8.size()));
  const pugi::xml_node inf = doc.document_element().child("infCte");
  // The type is checked before the event goes out. Otherwise an event could be registered at the
  // authority for a document that does not belong to this mode.
  if (QByteArray(inf.child("ide").child("tpEmis").text().get()) != "4")
    throw EspdConfigError(className + ".EnviarCTSincrono: o modo EPEC guarda documentos do tipo de emissão 4, e este é "
                          "do tipo " + QString::fromUtf8(inf.child("ide").child("tpEmis").text().get()));
  // Taking the last 44 characters drops the "CTe" prefix of the Id and leaves the access key.
  const QString key = QString::fromUtf8(inf.attribute("Id").value()).right(44);
  const QString reply =
      EnviarEventoDocumento(member, cteEvent, cteLayout, key, cteEPEC, 1,
                            Agora().toTimeZone(ClockZone()).toString(Qt::ISODate), QString(), detalheEPEC(inf));
  pugi::xml_document r;
  r.load_string(reply.toUtf8().constData());
  // Searches by name at any depth and asks for a cStat child, so an infEvento without a status is
  // passed over. If nothing matches, the node is null, the status reads as empty and the refusal
  // branch below is taken.
  const pugi::xml_node ev = r.document_element().find_node([](const pugi::xml_node &n) {
    return QByteArray(n.name()) == "infEvento" && n.child("cStat");
  });
  const QString cStat = QString::fromUtf8(ev.child("cStat").text().get());
  // Without code 135 or 136 the CT-e is not stored. The caller gets a retCTe with the authority's
  // own code and reason, so a refused event reads like a refused document.
  if (cStat != "135" && cStat != "136")
    return QString("<retCTe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>%3</cUF><verAplic>KOVRA</verAplic>"
                   "<cStat>%4</cStat><xMotivo>EPEC %5</xMotivo></retCTe>")
        .arg(cteNs, Ambiente2(), key.left(2), cStat, esc(QString::fromUtf8(ev.child("xMotivo").text().get())));
  // Only now is the document kept, under code 124 and with the protocol of the event. Storing it
  // earlier would leave a document waiting for transmission without an accepted EPEC.
  return GuardarContingencia(member, cteLayout, aXml, {"4"}, "124",
                             "EPEC RECEBIDO (124) protocolo " + QString::fromUtf8(ev.child("nProt").text().get()));
}

QString TspdCTe::ConsultarCT(const QString &aChave) { return ConsultarDocumento("ConsultarCT", cteConsult, cteLayout, aChave); }

// The detail is wrapped in evCancCTe, an element of its own, whereas the NF-e cancellation puts
// its fields straight into the event detail.
QString TspdCTe::CancelarCTEvento(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                                  const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario) {
  return EnviarEventoDocumento("CancelarCTEvento", cteEvent, cteLayout, aChave, cteCancelamento, aSequenciaEvento,
                               aDataHoraEvento, aFusoHorario,
                               "<evCancCTe><descEvento>Cancelamento</descEvento><nProt>" + aProtocolo.trimmed() +
                                   "</nProt><xJust>" + esc(RemoveAccents(aJustificativa.trimmed())) +
                                   "</xJust></evCancCTe>");
}

// The disagreement indicator is always 1, since sending this event is itself the statement.
// CancelarDesacordo withdraws it.
QString TspdCTe::EnviarDesacordo(const QString &aChave, const QString &aObservacao, const QString &aDataHoraEvento,
                                 int aSequenciaEvento, const QString &aFusoHorario) {
  return EnviarEventoDocumento("EnviarDesacordo", cteEvent, cteLayout, aChave, cteDesacordo, aSequenciaEvento,
                               aDataHoraEvento, aFusoHorario,
                               "<evPrestDesacordo><descEvento>Prestacao do Servico em Desacordo</descEvento>"
                               "<indDesacordoOper>1</indDesacordoOper><xObs>" +
                                   esc(RemoveAccents(aObservacao.trimmed())) + "</xObs></evPrestDesacordo>");
}

// The protocol expected here is that of the disagreement event, not that of the CT-e.
QString TspdCTe::CancelarDesacordo(const QString &aChave, const QString &aProtocoloDesacordo,
                                   const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario) {
  return EnviarEventoDocumento("CancelarDesacordo", cteEvent, cteLayout, aChave, cteCancelamentoDesacordo,
                               aSequenciaEvento, aDataHoraEvento, aFusoHorario,
                               "<evCancPrestDesacordo><descEvento>Cancelamento Prestacao do Servico em Desacordo"
                               "</descEvento><nProtEvPrestDes>" +
                                   esc(aProtocoloDesacordo.trimmed()) + "</nProtEvPrestDes></evCancPrestDesacordo>");
}

QString TspdCTe::ConsultarDistribuicaoDFe(const QString &aUF, const QString &aCNPJ, const QString &aUltNSU) {
  // The envelope's schema package is not published with the CT-e's: each value is checked here.
  const QString cnpj = QString(aCNPJ).remove(QRegularExpression("[./-]")).trimmed();
  // Padding does not shorten, so a value of more than 15 characters keeps its length and fails the
  // check below. An empty value becomes fifteen zeros and passes.
  const QString nsu = aUltNSU.trimmed().rightJustified(15, '0');
  // The punctuation is gone by now: "12.345.678/0001-95" is tested as "12345678000195". The
  // message shows the value as typed, so that the user recognises it.
  if (!QRegularExpression("^(\\d{14}|\\d{11})$").match(cnpj).hasMatch())
    throw EspdSchemaError(className + ".ConsultarDistribuicaoDFe: o CNPJ ou CPF do interessado \"" + aCNPJ +
                          "\" não tem 14 nem 11 dígitos");
  if (!QRegularExpression("^\\d{15}$").match(nsu).hasMatch())
    throw EspdSchemaError(className + ".ConsultarDistribuicaoDFe: o último NSU \"" + aUltNSU +
                          "\" não tem até 15 dígitos");
  // The element name follows from the length, CNPJ for 14 digits and CPF for 11, which the check
  // above has narrowed to these two cases.
  const QString request = QString("<distDFeInt xmlns=\"%1\" versao=\"1.00\"><tpAmb>%2</tpAmb><cUFAutor>%3</cUFAutor>"
                                  "<%4>%5</%4><distNSU><ultNSU>%6</ultNSU></distNSU></distDFeInt>")
                              .arg(cteNs, Ambiente2(), CodigoUF(aUF), cnpj.size() == 14 ? "CNPJ" : "CPF", cnpj, nsu);
  return ChamarAutoridade("ConsultarDistribuicaoDFe", cteDistribution, request.toUtf8(), ModoOperacao());
}
QString TspdCTe::DescompactarXMLZip(const QString &aDocZip) { return Descompactar("DescompactarXMLZip", aDocZip); }
QString TspdCTe::StatusDoServico() {
  const QString request = QString("<consStatServCTe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>%3</cUF>"
                                  "<xServ>STATUS</xServ></consStatServCTe>")
                              .arg(cteNs, Ambiente2(), CodigoUF(UF()));
  return ChamarAutoridade("StatusDoServico", cteStatus, request.toUtf8(), ModoOperacao());
}
void TspdCTe::ImprimirDACTE(const QString &aXml, const QString &aArquivoModelo, const QString &aImpressora) {
  ImprimirFormulario("ImprimirDACTE", dfDacte, aXml, aArquivoModelo, aImpressora, QString());
}
void TspdCTe::ExportarDACTEParaPDF(const QString &aXml, const QString &aArquivoModelo, const QString &aArquivoPDF) {
  ImprimirFormulario("ExportarDACTEParaPDF", dfDacte, aXml, aArquivoModelo, QString(), aArquivoPDF);
}
// Both files are passed on as given, so both paths are expected, unlike in the NF-e method, which
// skips blank ones.
QString TspdCTe::EnviarConhecimentoTomadorAnexos(const QString &aArquivoXML, const QString &aArquivoPDF) {
  return EnviarEmail("EnviarConhecimentoTomadorAnexos", {aArquivoXML, aArquivoPDF});
}

TspdMDFe::TspdMDFe() : TspdFiscalComponent("TspdMDFe", vm30a, 2048) {
  impressao.MensagemContingencia = "EMITIDO EM CONTINGÊNCIA";
  urlQrCode = "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode";
}
// The layout is fixed at version 3.00, the version in mdfeLayout and the status request. As with
// the CT-e, the QR code is added at conversion and the certificate is looked up only on request.
QString TspdMDFe::ConverterTx2ParaXml(const QString &aTx2) {
  QString out;
  for (const TTx2Document &d : ConvertTx2Lot(*TLayout::Find("MDFe", "3.00"), aTx2, "ConverterTx2ParaXml")) out += d.Xml;
  return ComQrCode(out, qrCodeMDFe, urlQrCode,
                   [this]() -> const TA1Certificate & { return CertificadoValido("ConverterTx2ParaXml"); });
}
QString TspdMDFe::AssinarMDFe(const QString &aXml) {
  const TA1Certificate &cert = CertificadoValido("AssinarMDFe");
  return QString::fromUtf8(SignXml(aXml.toUtf8(), "infMDFe", cert));
}
namespace {
const char *const mdfeNs = "http://www.portalfiscal.inf.br/mdfe";
const TAuthorityService mdfeStatus{"MDFeStatusServico", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeStatusServico",
                                   "mdfeStatusServicoMDF", "mdfe/consStatServMDFe_v3.00.xsd", nullptr, "mdfeDadosMsg"};
const TAuthorityService mdfeReception{"MDFeRecepcaoSinc", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoSinc",
                                      "mdfeRecepcao", "mdfe/mdfe_v3.00.xsd", nullptr, "mdfeDadosMsg", true};
const TAuthorityService mdfeConsult{"MDFeConsulta", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeConsulta",
                                    "mdfeConsultaMDF", "mdfe/consSitMDFe_v3.00.xsd", nullptr, "mdfeDadosMsg"};
const TAuthorityService mdfeEvent{"MDFeRecepcaoEvento", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoEvento",
                                  "mdfeRecepcaoEvento", "mdfe/eventoMDFe_v3.00.xsd", nullptr, "mdfeDadosMsg"};
// Positions have the same meaning as in cteLayout, with the names of the MDF-e.
const TDocumentoSincrono mdfeLayout{mdfeNs,     "3.00",     "chMDFe", "consSitMDFe", "eventoMDFe", "protMDFe",
                                   "mdfeProc", "-mdfe.xml", 2,        "infMDFe",     "retMDFe"};
const TEventoDocumento mdfeCancelamento{"110111", "mdfe/evCancMDFe_v3.00.xsd", "-caneve.xml"};
const TEventoDocumento mdfeEncerramento{"110112", "mdfe/evEncMDFe_v3.00.xsd", "-enceve.xml"};
}  // namespace

// In moContingencia the manifest is stored with emission type 2 and code 999, and nothing is sent.
// In any other mode it goes out at once.
QString TspdMDFe::EnviarMDFeSincrono(const QString &aXml) {
  // The manifest's contingency is offline: it is kept and travels once the authority is back.
  if (ModoOperacao() == moContingencia)
    return GuardarContingencia("EnviarMDFeSincrono", mdfeLayout, aXml, {"2"}, "999",
                               "MDF-e REGISTRADA em contingencia (999), a transmitir ao fim da contingencia");
  return EnviarDocumentoSincrono("EnviarMDFeSincrono", mdfeReception, mdfeLayout, aXml);
}

QString TspdMDFe::ConsultarMDFe(const QString &aChave) {
  return ConsultarDocumento("ConsultarMDFe", mdfeConsult, mdfeLayout, aChave);
}

QString TspdMDFe::CancelarMDFe(const QString &aChave, const QString &aProtocolo, const QString &aJustificativa,
                               const QString &aDataHoraEvento, int aSequenciaEvento, const QString &aFusoHorario) {
  return EnviarEventoDocumento("CancelarMDFe", mdfeEvent, mdfeLayout, aChave, mdfeCancelamento, aSequenciaEvento,
                               aDataHoraEvento, aFusoHorario,
                      "<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>" + aProtocolo.trimmed() +
                          "</nProt><xJust>" + esc(RemoveAccents(aJustificativa.trimmed())) + "</xJust></evCancMDFe>");
}

// Closes a manifest at the end of its trip. The state is given as letters and converted to its
// code, while the closing date and the city code go in as typed apart from trimming, so the caller
// has to supply them in the layout's format.
QString TspdMDFe::EncerrarMDFe(const QString &aChave, const QString &aProtocolo, const QString &aDataEncerramento,
                               const QString &aUF, const QString &aCodigoMunicipio, const QString &aDataHoraEvento,
                               int aSequenciaEvento, const QString &aFusoHorario) {
  return EnviarEventoDocumento("EncerrarMDFe", mdfeEvent, mdfeLayout, aChave, mdfeEncerramento, aSequenciaEvento,
                               aDataHoraEvento, aFusoHorario,
                      "<evEncMDFe><descEvento>Encerramento</descEvento><nProt>" + aProtocolo.trimmed() +
                          "</nProt><dtEnc>" + aDataEncerramento.trimmed() + "</dtEnc><cUF>" + CodigoUF(aUF) +
                          "</cUF><cMun>" + aCodigoMunicipio.trimmed() + "</cMun></evEncMDFe>");
}

// The request has no state code, unlike the NF-e and CT-e status requests.
QString TspdMDFe::StatusDoServicoMDFe() {
  const QString request = QString("<consStatServMDFe xmlns=\"%1\" versao=\"3.00\"><tpAmb>%2</tpAmb>"
                                  "<xServ>STATUS</xServ></consStatServMDFe>")
                              .arg(mdfeNs, Ambiente2());
  return ChamarAutoridade("StatusDoServicoMDFe", mdfeStatus, request.toUtf8(), ModoOperacao());
}
void TspdMDFe::ImprimirMDFe(const QString &aXml, const QString &aImpressora) {
  ImprimirFormulario("ImprimirMDFe", dfDamdfe, aXml, QString(), aImpressora, QString());
}
void TspdMDFe::ExportarMDFe(const QString &aXml, const QString &aArquivoPDF) {
  ImprimirFormulario("ExportarMDFe", dfDamdfe, aXml, QString(), QString(), aArquivoPDF);
}
// The XML is always attached and the PDF only when a path is given.
QString TspdMDFe::EnviaEmailXMLMDFe(const QString &aArquivoXML, const QString &aArquivoPDF) {
  QStringList files{aArquivoXML};
  if (!aArquivoPDF.isEmpty()) files << aArquivoPDF;
  return EnviarEmail("EnviaEmailXMLMDFe", files);
}
