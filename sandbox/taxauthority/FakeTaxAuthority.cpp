/*
 * Plays the tax authority's web services over HTTPS for NF-e, CT-e and MDF-e documents. The answer
 * method unpacks a SOAP request, handle or handleDocument checks it and changes the notes, lots
 * and feed held in Impl, and answer wraps the reply, after any scripted delay or failure. An
 * authorized NF-e or CT-e, and certain events of it, enter the feed once for each interested
 * party, and the distribution queries read that feed by number. One mutex guards this state, one
 * counter numbers protocols, receipts and feed entries, and notes, feed and counter can be kept in
 * a JSON file.
 */
#include "FakeTaxAuthority.h"

#include "AccessKey.h"
#include "CheckDigits.h"
#include "DocumentRules.h"
#include "FiscalError.h"
#include "Gzip.h"
#include "SOAP12.h"
#include "SupplierXML.h"
#include "SelfSignedCertificate.h"
#include "XmlSchema.h"
#include "XmlSignature.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QFile>
#include <QSettings>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <chrono>
#include <cmath>
#include <httplib.h>
#include <mutex>
#include <openssl/ssl.h>
#include <pugixml.hpp>
#include <sstream>
#include <thread>
#include <chrono>
#include <thread>

namespace {

const char *const nfeNs = "http://www.portalfiscal.inf.br/nfe";
const char *const cteNs = "http://www.portalfiscal.inf.br/cte";

// The ampersand goes first, or it would escape the ones that the other two replacements add: "a<b"
// would end as "a&amp;lt;b". Quotes stay, so the result suits element text and not attribute
// values.
QString esc(QString s) { return s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;"); }

// A missing element gives an empty text, not an error. That is why callers can join CNPJ and CPF:
// the one that is absent adds nothing.
QString text(const pugi::xml_node &n, const char *path) {
  return QString::fromUtf8(n.first_element_by_path(path).text().get());
}

// Raw output adds no indentation or line breaks, which matters for signed elements, whose digest
// covers blanks too.
QString xmlOf(const pugi::xml_node &n) {
  std::ostringstream out;
  n.print(out, "", pugi::format_raw);
  return QString::fromStdString(out.str());
}

// The element as a document of its own, in the NF-e namespace it inherits.
QByteArray standalone(const pugi::xml_node &n, const char *ns = nfeNs) {
  // A child printed alone would lose the namespace declared on its parent, and neither its schema
  // nor its signature would match. The declaration is added only when the element has none of its
  // own.
  pugi::xml_document d;
  pugi::xml_node copy = d.append_copy(n);
  if (!copy.attribute("xmlns")) copy.prepend_attribute("xmlns").set_value(ns);
  std::ostringstream out;
  d.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return QByteArray::fromStdString(out.str());
}

// The offset is fixed at -03:00, so the replies do not depend on the time zone of the machine.
QString now() { return QDateTime::currentDateTime().toOffsetFromUtc(-3 * 3600).toString(Qt::ISODate); }

// The authority takes no event dated after its own clock: a local wall clock labelled with
// another zone's offset lands hours ahead.
bool aheadOfClock(const QString &dhEvento) {
  // Both sides are compared as instants: 12:00 at -03:00 is 15:00 UTC. A text that cannot be read
  // as a date gives false and is not refused by this check.
  const QDateTime when = QDateTime::fromString(dhEvento, Qt::ISODate);
  return when.isValid() && when > QDateTime::currentDateTimeUtc();
}

// Who the NF-e distribution serves: the recipient and those of autXML, never the issuer.
QStringList nfeParties(const pugi::xml_node &infNFe) {
  const QString issuer = text(infNFe, "emit/CNPJ") + text(infNFe, "emit/CPF");
  QStringList parties{text(infNFe, "dest/CNPJ") + text(infNFe, "dest/CPF")};
  for (pugi::xml_node x = infNFe.child("autXML"); x; x = x.next_sibling("autXML")) parties << text(x, "CNPJ") + text(x, "CPF");
  QStringList distinct;
  // Empties, the issuer and repeats drop out. With issuer A, recipient B and autXML entries A, B
  // and C, the result is B, C.
  for (const QString &c : parties)
    if (!c.isEmpty() && c != issuer && !distinct.contains(c)) distinct << c;
  return distinct;
}

// Serves all three kinds of document. A closed MDF-e also has the state "132", and the
// distribution fields of an MDF-e stay empty. The order of the first six members matters, since
// handleDocument fills them by position.
struct Note {
  QString state;  // "100", "101", "110"
  QString protocol, received, protXml;
  QStringList events;    // procEventoNFe texts
  // Events of a CT-e or MDF-e are noted by type alone, without the sequence.
  QStringList eventIds;  // "type:sequence" of the events taken (a manifest type alone)
  QString nfe;           // the signed NFe, for those it is distributed to
  QString recipient;     // dest's CNPJ or CPF, a CT-e's taker's ("" for notes known from a seed)
  QStringList interested;  // recipient and autXML: who the distribution serves
  QStringList aware;       // those who sent "ciência" or "confirmação": they get the whole note
  QString disagreement;    // the protocol of the taker's disagreement in force (CT-e)
};

// One document of the distribution: a note, or an event of it, for one interested party.
struct Distributed {
  // The number comes from the counter that protocols and receipts use too, so a party sees gaps
  // between its numbers. They still grow along the feed.
  qint64 nsu = 0;
  QString cnpj, key, event;  // event: its procEventoNFe (procEventoCTe), empty for the note itself
};

// 42 becomes "000000000000042".
QString nsuText(qint64 n) { return QString::number(n).rightJustified(15, '0'); }

// Whether the document goes to the party through the CT-e distribution (model 57) or the NF-e one.
bool ofKind(const Distributed &d, const QString &cnpj, bool cte) {
  // The model stands in the two digits of the key that start at position 20, behind state, year
  // and month, and the issuer's number. What is not 57 counts as NF-e.
  return d.cnpj == cnpj && (d.key.mid(20, 2) == "57") == cte;
}

struct Lot {
  QStringList protocols;  // protNFe texts
  // How many more queries of the receipt are told that the lot is still being processed.
  int inProcess = 0;
};

}  // namespace

// The lock guards what requests and callers share. The answer method and the public methods take
// it; handle and the methods it calls expect it to be held and must not take it again, because the
// mutex is not recursive.
struct FakeTaxAuthority::Impl {
  QString schemaDir, clientCa, certFile, keyFile;
  std::unique_ptr<TSelfSignedCertificate> selfSigned;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;
  mutable std::mutex lock;
  std::vector<FakeAuthorityRequest> requests;
  // Scripts stay in force until another one replaces them; a request does not use them up.
  QHash<QString, FakeAuthorityScript> serviceScripts, keyScripts;
  QHash<QString, Note> notes;
  QMap<QString, Lot> lots;
  // Voided ranges, like the lots and the EPEC keys, live in memory only; save does not write them.
  QStringList voided;  // "serie:ini:fin"
  QSet<QString> epecKeys;  // notes with an EPEC registered
  QMultiMap<QString, QString> registry;             // CNPJ -> infCad
  // Documents handed in by AddDistribution. They are found by key only and never enter the feed.
  QHash<QString, QHash<QString, QByteArray>> distribution;  // CNPJ -> key -> document
  std::vector<Distributed> feed;                            // by NSU
  QHash<QString, QDateTime> exhausted;  // CNPJ -> when its last distNSU found nothing more
  int distributionIntervalMs = 0;
  qint64 counter = 0;
  QString stateFile;  // where the NF-e, their events and the counter are kept, when set

  void save() const;
  void load();

  // Each call uses up a number, so callers ask only for results that are registered. With the
  // counter at 6, the prefix "152" and 12 digits, the result is "152000000000007".
  QString next(const QString &prefix, int digits) { return prefix + QString::number(++counter).rightJustified(digits, '0'); }

  void start();
  void stop();
  void answer(const httplib::Request &req, httplib::Response &res);
  QString handle(const QString &service, const pugi::xml_node &msg, const QByteArray &raw);
  QString status();
  QString authorize(const pugi::xml_node &msg, const QByteArray &raw);
  QString receipt(const pugi::xml_node &msg);
  QString consult(const pugi::xml_node &msg);
  QString event(const pugi::xml_node &msg, const QByteArray &raw);
  QString voiding(const pugi::xml_node &msg, const QByteArray &raw);
  QString registryQuery(const pugi::xml_node &msg);
  QString handleDocument(const QString &service, const pugi::xml_node &msg);
  QString distributionQuery(const pugi::xml_node &msg);
  QString cteDistributionQuery(const pugi::xml_node &msg);
  // The reply of a distribution to the party (NF-e 1.01; CT-e 1.00 in its namespace).
  using DistributionReply =
      std::function<QString(const QString &cStat, const QString &xMotivo, qint64 ult, const QStringList &docs)>;
  DistributionReply distributionReply(const QString &cnpj, bool cte) const;
  // One NSU, or what follows the last one (50 at most; 656 when asked again too soon).
  QString feedQuery(qint64 asked, bool byNSU, const QString &cnpj, bool cte, const DistributionReply &reply);
  void distribute(const QString &key, const QString &event);
  // The signed NFe or CTe of a seeded note, kept and distributed to its parties.
  void seedDocument(const QString &key, const QString &document);
  bool seedManifests(Note &note, const QJsonArray &manifests);
  bool seedLetters(Note &note, const QString &key, const QJsonArray &letters);
  QString docZip(const Distributed &d) const;
  QString cteDocZip(const Distributed &d) const;
  QString protNFe(const QString &key, const QString &cStat, const QString &xMotivo, const QString &nProt);
};

namespace {

// Each service's root reply element and the schema its request follows.
const struct {
  // A service that is not in the table is answered with HTTP 404. The schema given for
  // NFeRecepcaoEvento4 is only a default, since handle picks the one for the event's type.
  const char *service, *schema, *resultNs;
} services[] = {
    {"NFeStatusServico4", "nfe/consStatServ_v4.00.xsd", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4"},
    {"NFeAutorizacao4", "nfe/enviNFe_v4.00.xsd", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4"},
    {"NFeRetAutorizacao4", "nfe/consReciNFe_v4.00.xsd", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRetAutorizacao4"},
    {"NFeConsultaProtocolo4", "nfe/consSitNFe_v4.00.xsd",
     "http://www.portalfiscal.inf.br/nfe/wsdl/NFeConsultaProtocolo4"},
    {"NFeRecepcaoEvento4", "nfe/envEventoCancNFe_v1.00.xsd",
     "http://www.portalfiscal.inf.br/nfe/wsdl/NFeRecepcaoEvento4"},
    {"NFeInutilizacao4", "nfe/inutNFe_v4.00.xsd", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeInutilizacao4"},
    {"CadConsultaCadastro4", "nfe/consCad_v2.00.xsd", "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro4"},
    {"NFeDistribuicaoDFe", "nfe/distDFeInt_v1.01.xsd", "http://www.portalfiscal.inf.br/nfe/wsdl/NFeDistribuicaoDFe"},
    {"MDFeStatusServico", "mdfe/consStatServMDFe_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeStatusServico"},
    {"MDFeRecepcaoSinc", "mdfe/mdfe_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoSinc"},
    {"MDFeConsulta", "mdfe/consSitMDFe_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeConsulta"},
    {"MDFeRecepcaoEvento", "mdfe/eventoMDFe_v3.00.xsd", "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoEvento"},
    {"CTeStatusServicoV4", "cte/consStatServCTe_v4.00.xsd", "http://www.portalfiscal.inf.br/cte/wsdl/CTeStatusServicoV4"},
    {"CTeRecepcaoSincV4", "cte/cte_v4.00.xsd", "http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoSincV4"},
    {"CTeConsultaV4", "cte/consSitCTe_v4.00.xsd", "http://www.portalfiscal.inf.br/cte/wsdl/CTeConsultaV4"},
    {"CTeRecepcaoEventoV4", "cte/eventoCTe_v4.00.xsd", "http://www.portalfiscal.inf.br/cte/wsdl/CTeRecepcaoEventoV4"},
    // its envelope's schema package is not published with the CT-e's: the request is checked field by field
    {"CTeDistribuicaoDFe", nullptr, "http://www.portalfiscal.inf.br/cte/wsdl/CTeDistribuicaoDFe"},
};

// The schema of an event's request, by its type.
QString eventSchema(const QString &type) {
  // Types without a line of their own are checked against the cancellation schema.
  if (type == "110110") return "nfe/envCCe_v1.00.xsd";
  if (type == "110140") return "nfe/envEPEC_v1.00.xsd";
  if (type.startsWith("2102")) return "nfe/envConfRecebto_v1.00.xsd";
  return "nfe/envEventoCancNFe_v1.00.xsd";
}



// The rejection of the first rule of the authorities (DocumentRules.h) that a document
// breaks: the code and the text of the manuals. Where a manual gives a place no code of its
// own, "999 Rejeição: Erro não catalogado" with what was found.
QPair<QString, QString> ruleRejection(const pugi::xml_node &inf, const QString &document) {
  // An empty pair means that no rule is broken, and callers test the code for that. Otherwise only
  // the first violation counts, as a reply carries one status.
  const std::vector<TDocumentRuleViolation> broken = CheckDocumentRules(inf, document);
  if (broken.empty()) return {};
  const TDocumentRuleViolation &v = broken.front();
  // The first step of the path names the group, such as "emit" or "dest", and selects the code for
  // a bad CNPJ or CPF.
  const QString party = v.Path.section('/', 0, 0), sub = v.Path.section('/', 1, 1);
  const bool nfe = document == "NFe";
  struct Code {
    const char *party, *rule, *cStat, *xMotivo;
  };
  static const Code nfeParties[] = {
      {"emit", "CNPJ", "207", "Rejeição: CNPJ do emitente inválido"},
      {"emit", "CPF", "401", "Rejeição: CPF do emitente inválido"},
      {"dest", "CNPJ", "208", "Rejeição: CNPJ do destinatário inválido"},
      {"dest", "CPF", "237", "Rejeição: CPF do destinatário inválido"},
      {"retirada", "CNPJ", "512", "Rejeição: CNPJ do Local de Retirada inválido"},
      {"retirada", "CPF", "540", "Rejeição: CPF do Local de Retirada inválido"},
      {"entrega", "CNPJ", "514", "Rejeição: CNPJ do Local de Entrega inválido"},
      {"entrega", "CPF", "541", "Rejeição: CPF do Local de Entrega inválido"},
      {"transp", "CNPJ", "542", "Rejeição: CNPJ do Transportador inválido"},
      {"transp", "CPF", "543", "Rejeição: CPF do Transportador inválido"},
      {"autXML", "CNPJ", "325", "Rejeição: CNPJ autorizado para download inválido"},
      {"autXML", "CPF", "326", "Rejeição: CPF autorizado para download inválido"}};
  static const Code otherParties[] = {{"emit", "CNPJ", "207", "Rejeição: CNPJ do emitente inválido"}};
  if (v.Rule == "CNPJ" || v.Rule == "CPF") {
    // The two tables differ in length, so both become lists to fit one expression. A group without
    // a row falls through to the 999 at the end.
    for (const Code &c : nfe ? QList<Code>(std::begin(nfeParties), std::end(nfeParties))
                             : QList<Code>(std::begin(otherParties), std::end(otherParties)))
      if (party == c.party && v.Rule == c.rule) return {c.cStat, c.xMotivo};
  } else if (nfe) {
    // Amounts are compared in whole cents, because decimal fractions are not exact as doubles.
    const qint64 paid = qint64(std::llround(v.Value.toDouble() * 100));
    const qint64 total = qint64(std::llround(text(inf, "total/ICMSTot/vNF").toDouble() * 100));
    // Rules whose answer depends on the rule alone. Payments and contingency follow separately,
    // since their code depends on the value found.
    static const QHash<QString, QPair<QString, QString>> sums = {
        {"vProd", {"564", "Rejeição: Total do Produto / Serviço difere do somatório dos itens"}},
        {"qCom", {"629", "Rejeição: Valor do Produto difere do produto Valor Unitário de Comercialização e Quantidade Comercial"}},
        {"qTrib", {"630", "Rejeição: Valor do Produto difere do produto Valor Unitário de Tributação e Quantidade Tributável"}},
        {"vBC", {"531", "Rejeição: Total da BC ICMS difere do somatório dos itens"}},
        {"vICMS", {"532", "Rejeição: Total do ICMS difere do somatório dos itens"}},
        {"vBCST", {"533", "Rejeição: Total da BC ICMS-ST difere do somatório dos itens"}},
        {"vST", {"534", "Rejeição: Total do ICMS-ST difere do somatório dos itens"}},
        {"vFrete", {"535", "Rejeição: Total do Frete difere do somatório dos itens"}},
        {"vSeg", {"536", "Rejeição: Total do Seguro difere do somatório dos itens"}},
        {"vDesc", {"537", "Rejeição: Total do Desconto difere do somatório dos itens"}},
        {"vIPI", {"538", "Rejeição: Total do IPI difere do somatório dos itens"}},
        {"vFCPUFDest", {"685", "Rejeição: Total do ICMS relativo Fundo de Combate à Pobreza (FCP) da UF de destino difere do somatório do valor dos itens"}},
        {"vICMSUFDest", {"686", "Rejeição: Total do ICMS Interestadual para a UF de destino difere do somatório dos itens"}},
        {"vICMSUFRemet", {"687", "Rejeição: Total do ICMS Interestadual para a UF do remetente difere do somatório dos itens"}},
        {"indFinal", {"696", "Rejeição: Operação com não contribuinte deve indicar operação com consumidor final"}},
        {"ICMSUFDest", {"694", "Rejeição: Não informado o grupo de ICMS para a UF de destino"}},
        {"ICMSUFDestIndevido", {"695", "Rejeição: Informado indevidamente o grupo de ICMS para a UF de destino"}},
        {"pICMSInter", {"698", "Rejeição: Alíquota interestadual do ICMS incompatível com as UF envolvidas na operação"}},
        {"vNF", {"610", "Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."}},
        {"vLiq", {"853", "Rejeição: Valor líquido da Fatura difere do Valor Original da Fatura - Valor do Desconto"}},
        {"vDup", {"851", "Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"}},
        {"chave", {"547", "Rejeição: Dígito Verificador da Chave de Acesso da NF-e Referenciada inválido"}},
        {"codigo", {"897", "Rejeição: Código numérico em formato inválido"}}};
    if (sums.contains(v.Rule)) return sums.value(v.Rule);
    // For a total of 100.00, payments of 90.00 give 865. Payments of 120.00 give 866 when the note
    // has no vTroco, and 869 when it has one that does not fit.
    if (v.Rule == "vPag")
      return paid < total ? qMakePair(QString("865"), QString("Rejeição: Total dos pagamentos menor que o total da nota"))
             : text(inf, "pag/vTroco").isEmpty()
                 ? qMakePair(QString("866"), QString("Rejeição: Ausência de troco quando o valor dos pagamentos "
                                                     "informados for maior que o total da nota"))
                 : qMakePair(QString("869"), QString("Rejeição: Valor do troco incorreto"));
    // An empty value means that the justification is missing, any other that one was given where
    // none belongs.
    if (v.Rule == "contingencia")
      return v.Value.isEmpty() ? qMakePair(QString("557"), QString("Rejeição: A Justificativa de entrada em "
                                                                    "contingência deve ser informada"))
                               : qMakePair(QString("556"), QString("Rejeição: Justificativa de entrada em contingência "
                                                                   "não deve ser informada para tipo de emissão normal"));
  }
  Q_UNUSED(sub);
  // Reached by a rule without a code above, and by any rule other than CNPJ and CPF in a CT-e or
  // MDF-e.
  return {"999", "Rejeição: Erro não catalogado (" + v.Path + " \"" + v.Value + "\": regra " + v.Rule + ")"};
}

// Builds the plain NF-e reply with a status and nothing else. All values go into one arg call, so
// a percent sign in a message is not taken for a placeholder.
QString simple(const QString &root, const QString &cStat, const QString &xMotivo, const QString &version = "4.00") {
  return QString("<%1 xmlns=\"%2\" versao=\"%3\"><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic><cStat>%4</cStat>"
                 "<xMotivo>%5</xMotivo><cUF>52</cUF><dhRecbto>%6</dhRecbto></%1>")
      .arg(root, nfeNs, version, cStat, esc(xMotivo), now());
}

}  // namespace

FakeTaxAuthority::FakeTaxAuthority(const QString &schemaDir, const QString &clientAuthorityPem, int port,
                                   const QString &serverCertFile, const QString &serverKeyFile)
    : impl(std::make_unique<Impl>()) {
  impl->schemaDir = schemaDir;
  impl->clientCa = clientAuthorityPem;
  impl->port = port;
  // Without a certificate file the server makes its own, and CertFile then names what a client has
  // to trust. The object is kept because Up loads the same files again.
  if (serverCertFile.isEmpty()) {
    impl->selfSigned = std::make_unique<TSelfSignedCertificate>();
    impl->certFile = impl->selfSigned->CertFile();
    impl->keyFile = impl->selfSigned->KeyFile();
  } else {
    impl->certFile = serverCertFile;
    impl->keyFile = serverKeyFile;
  }
  // The server already listens when the constructor returns, so state and seeds are loaded while
  // it can take requests; the public methods lock for that reason.
  impl->start();
}

FakeTaxAuthority::~FakeTaxAuthority() { impl->stop(); }

void FakeTaxAuthority::Impl::start() {
  // Giving httplib a client authority makes the server demand a certificate from the client during
  // the handshake.
  server = std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(), keyFile.toLocal8Bit().constData(),
                                                clientCa.toLocal8Bit().constData());
  if (!server->is_valid()) throw std::runtime_error("the tax authority stand-in cannot load its certificates");
  // One handler takes every POST; the last part of the path tells the service.
  server->Post(R"(/.*)", [this](const httplib::Request &req, httplib::Response &res) { answer(req, res); });
  // The port chosen by the system is stored, so a later start after Down takes the same one and
  // BaseURL stays valid.
  if (port == 0)
    port = server->bind_to_any_port("127.0.0.1");
  else if (!server->bind_to_port("127.0.0.1", port))
    throw std::runtime_error("the tax authority stand-in cannot take its port");
  thread = std::thread([this] { server->listen_after_bind(); });
  // A stop that comes before the server listens is lost, and its join would wait forever.
  for (int waited = 0; waited < 10000 && !server->is_running(); ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// An empty server pointer means "down", so a second stop does nothing. The thread runs inside the
// server object and must be joined before the object is destroyed.
void FakeTaxAuthority::Impl::stop() {
  if (!server) return;
  server->stop();
  if (thread.joinable()) thread.join();
  server.reset();
}

int FakeTaxAuthority::Port() const { return impl->port; }
QString FakeTaxAuthority::BaseURL() const { return QString("https://127.0.0.1:%1").arg(impl->port); }
QString FakeTaxAuthority::CertFile() const { return impl->certFile; }
// Only the server goes. Notes, lots, scripts and recorded requests stay in Impl and are there
// again after Up.
void FakeTaxAuthority::Down() { impl->stop(); }
void FakeTaxAuthority::Up() {
  if (!impl->server) impl->start();
}

// Also the place for InProcessTimes of "NFeRetAutorizacao4", which authorize reads when the lot is
// sent, so it has to be set before that.
void FakeTaxAuthority::ScriptService(const QString &service, const FakeAuthorityScript &script) {
  std::lock_guard guard(impl->lock);
  impl->serviceScripts.insert(service, script);
}

// The status given here replaces the computed one when the document with this key is received, and
// for the events of an NF-e.
void FakeTaxAuthority::ScriptKey(const QString &accessKey, const FakeAuthorityScript &script) {
  std::lock_guard guard(impl->lock);
  impl->keyScripts.insert(accessKey, script);
}

std::vector<FakeAuthorityRequest> FakeTaxAuthority::Requests() const {
  std::lock_guard guard(impl->lock);
  return impl->requests;
}

void FakeTaxAuthority::AddRegistry(const QString &cnpj, const QString &ie, const QString &name, const QString &uf) {
  std::lock_guard guard(impl->lock);
  // A CNPJ may be added several times. The rows add up, and their number decides between the codes
  // 111 and 112 in registryQuery.
  impl->registry.insert(cnpj, QString("<infCad><IE>%1</IE><CNPJ>%2</CNPJ><UF>%3</UF><cSit>1</cSit><indCredNFe>1</indCredNFe>"
                                      "<indCredCTe>4</indCredCTe><xNome>%4</xNome></infCad>")
                                  .arg(ie, cnpj, uf, esc(name)));
}

// Zero, the initial value, turns the check for too frequent queries off.
void FakeTaxAuthority::SetDistributionInterval(int milliseconds) {
  std::lock_guard guard(impl->lock);
  impl->distributionIntervalMs = milliseconds;
}

// The document is returned as given to whoever asks with this CNPJ and key, ahead of the notes the
// authority holds itself.
void FakeTaxAuthority::AddDistribution(const QString &cnpj, const QString &accessKey, const QByteArray &xml) {
  std::lock_guard guard(impl->lock);
  impl->distribution[cnpj].insert(accessKey, xml);
}

QString FakeTaxAuthority::NoteState(const QString &accessKey) const {
  std::lock_guard guard(impl->lock);
  // An unknown key gives an empty text, and the lookup adds no entry.
  return impl->notes.value(accessKey).state;
}

// Handles the request first and applies the script afterwards. A document can therefore be
// registered although the client sees a timeout, an HTTP error or a fault, and a later
// consultation finds it.
void FakeTaxAuthority::Impl::answer(const httplib::Request &req, httplib::Response &res) {
  const QString service = QString::fromStdString(req.path).section('/', -1);
  const QByteArray body = QByteArray::fromStdString(req.body);
  FakeAuthorityScript script;
  FakeAuthorityRequest record;
  record.Service = service;
  record.Path = QString::fromStdString(req.path);
  record.ClientCertificate = req.ssl && SSL_get0_peer_certificate(req.ssl);
  {
    std::lock_guard guard(lock);
    // Copied, so that delay and reply can be worked out later without the lock.
    script = serviceScripts.value(service);
  }
  // Stays null when the table does not know the service, which leads to the 404 below.
  const char *resultNs = nullptr;
  for (const auto &s : services)
    if (service == s.service) resultNs = s.resultNs;
  QString reply;
  int status = 200;
  try {
    const QByteArray message = SOAP12BodyElement(body);
    // Both documents are declared out here because msg points into one of them and is used until
    // handle returns.
    pugi::xml_document doc, unpacked;
    doc.load_buffer(message.constData(), size_t(message.size()));
    // Matches whatever the service's prefix is, such as nfeDadosMsg. The root is tested by itself
    // because find_node looks only at the nodes below it.
    auto isDadosMsg = [](const pugi::xml_node &n) { return QByteArray(n.name()).endsWith("DadosMsg"); };
    const pugi::xml_node dadosMsg =
        isDadosMsg(doc.document_element()) ? doc.document_element() : doc.document_element().find_node(isDadosMsg);
    pugi::xml_node msg = dadosMsg.first_child();
    if (msg.type() != pugi::node_element) {
      // The synchronous receptions carry the document packed.
      const QByteArray document = UnpackDocZip(QByteArray(dadosMsg.text().get()).trimmed());
      // The packed document takes the place of the message, so the steps below see plain XML
      // either way.
      unpacked.load_buffer(document.constData(), size_t(document.size()));
      msg = unpacked.document_element();
    }
    std::ostringstream inner;
    msg.print(inner, "", pugi::format_raw);
    // Recorded after unpacking; Requests shows the document and not its packed form.
    record.Message = QByteArray::fromStdString(inner.str());
    // The EPEC service takes its event and nothing else.
    const bool epecService = record.Path.startsWith("/epec/");
    // A CT-e event is the root of its message, while an NF-e event sits in an "evento" inside a
    // lot. The two paths below differ for that reason.
    const QString tpEvento = text(msg, "infEvento/tpEvento");
    if (!resultNs || (epecService && !((service == "NFeRecepcaoEvento4" && text(msg, "evento/infEvento/tpEvento") == "110140") ||
                                      (service == "CTeRecepcaoEventoV4" && tpEvento == "110113")))) {
      status = 404;
    } else {
      // Held over handling and saving, so requests change the state one at a time and the file
      // shows no half-made change.
      std::lock_guard guard(lock);
      reply = handle(service, msg, record.Message);
      save();
    }
  } catch (const std::exception &e) {
    // Anything thrown while the message is read or handled, for instance by the unpacking or by
    // cteDocZip, ends as HTTP 400.
    status = 400;
    reply = esc(QString::fromUtf8(e.what()));
  }
  {
    std::lock_guard guard(lock);
    // Recorded for failed and unknown requests as well, and before the delay, so a caller sees the
    // request while its client still waits.
    requests.push_back(record);
  }
  // Slept without the lock, so other requests are answered in the meantime.
  if (script.DelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(script.DelayMs));
  // The scripted failures exclude each other in this order: HTTP status, malformed text, SOAP
  // fault.
  if (script.HttpStatus) {
    res.status = script.HttpStatus;
    return;
  }
  if (script.Malformed) {
    res.set_content("<soap:Envelope><unclosed>", "application/soap+xml; charset=utf-8");
    return;
  }
  if (script.SoapFault) {
    res.status = 500;
    res.set_content(SOAP12Envelope("<soap12:Fault><soap12:Code><soap12:Value>soap12:Receiver</soap12:Value>"
                                   "</soap12:Code><soap12:Reason><soap12:Text xml:lang=\"pt-BR\">Falha interna"
                                   "</soap12:Text></soap12:Reason></soap12:Fault>")
                        .toStdString(),
                    "application/soap+xml; charset=utf-8");
    return;
  }
  res.status = status;
  if (status != 200) return;
  if (!script.cStat.isEmpty()) {
    // A chosen status for the whole service replaces the one computed.
    pugi::xml_document d;
    // Only a cStat and xMotivo directly below the root change. Results further in, such as those
    // inside protNFe or retEvento, keep what was computed.
    d.load_string(reply.toUtf8().constData());
    d.document_element().child("cStat").text().set(script.cStat.toUtf8().constData());
    d.document_element().child("xMotivo").text().set(script.xMotivo.toUtf8().constData());
    reply = xmlOf(d.document_element());
  }
  const QByteArray distribution = service == "NFeDistribuicaoDFe" ? "nfeDistDFeInteresse" : "cteDistDFeInteresse";
  // Three wrappers: the distributions use a Response with a Result inside, the CT-e and MDF-e
  // services their prefix, so that CTeConsultaV4 gives cteResultMsg and MDFeConsulta gives
  // mdfeResultMsg, and the remaining services nfeResultMsg.
  const QByteArray result = service.endsWith("DistribuicaoDFe")
                               ? "<" + distribution + "Response xmlns=\"" + QByteArray(resultNs) + "\"><" + distribution +
                                     "Result>" + reply.toUtf8() + "</" + distribution + "Result></" + distribution +
                                     "Response>"
                           : service.startsWith("MDFe") || service.startsWith("CTe")
                               ? "<" + service.left(service.startsWith("CTe") ? 3 : 4).toLower().toUtf8() +
                                     "ResultMsg xmlns=\"" + QByteArray(resultNs) + "\">" + reply.toUtf8() + "</" +
                                     service.left(service.startsWith("CTe") ? 3 : 4).toLower().toUtf8() + "ResultMsg>"
                               : "<nfeResultMsg xmlns=\"" + QByteArray(resultNs) + "\">" + reply.toUtf8() + "</nfeResultMsg>";
  res.set_content(SOAP12Envelope(result).toStdString(), "application/soap+xml; charset=utf-8");
}

// Sends the message to the method of its service once schema and environment are right. Called
// with the lock held; raw is the same message as text, for the schema check.
QString FakeTaxAuthority::Impl::handle(const QString &service, const pugi::xml_node &msg, const QByteArray &raw) {
  // Must come before the prefix test, which would match this name as well.
  if (service == "CTeDistribuicaoDFe") return cteDistributionQuery(msg);
  if (service.startsWith("MDFe") || service.startsWith("CTe")) return handleDocument(service, msg);
  QString schema;
  QString root = "retConsStatServ";
  for (const auto &s : services)
    if (service == s.service) schema = s.schema;
  const QMap<QString, QString> roots = {{"NFeStatusServico4", "retConsStatServ"}, {"NFeAutorizacao4", "retEnviNFe"},
                                        {"NFeRetAutorizacao4", "retConsReciNFe"},
                                        {"NFeConsultaProtocolo4", "retConsSitNFe"},
                                        {"NFeRecepcaoEvento4", "retEnvEvento"}, {"NFeInutilizacao4", "retInutNFe"},
                                        {"CadConsultaCadastro4", "retConsCad"}, {"NFeDistribuicaoDFe", "retDistDFeInt"}};
  root = roots.value(service);
  // All events share one service, so the type in the message selects the schema.
  if (service == "NFeRecepcaoEvento4") schema = eventSchema(text(msg, "evento/infEvento/tpEvento"));
  const QString version = service == "NFeRecepcaoEvento4"   ? "1.00"
                          : service == "CadConsultaCadastro4" ? "2.00"
                          : service == "NFeDistribuicaoDFe"   ? "1.01"
                                                              : "4.00";
  // Comes before any field is used, so the methods below can count on a message that has the
  // layout of its service.
  const QStringList errors = ValidateXml(raw, QDir(schemaDir).filePath(schema));
  if (!errors.isEmpty()) return simple(root, "225", "Rejeição: Falha no Schema XML: " + errors.first(), version);
  // A lot of notes has no tpAmb of its own; the first note's stands for it.
  const QString tpAmb = text(msg, "tpAmb").isEmpty() ? text(msg, "NFe/infNFe/ide/tpAmb") : text(msg, "tpAmb");
  const QString amb = service == "NFeRecepcaoEvento4" ? text(msg, "evento/infEvento/tpAmb")
                      : service == "NFeInutilizacao4"  ? text(msg, "infInut/tpAmb")
                                                       : tpAmb;
  // Answered before the environment check, so no tpAmb is expected from this query.
  if (service == "CadConsultaCadastro4") return registryQuery(msg);
  if (amb != "2")
    return simple(root, "252", "Rejeição: Ambiente informado diverge do Ambiente de recebimento", version);
  if (service == "NFeStatusServico4") return simple(root, "107", "Servico em Operacao");
  if (service == "NFeAutorizacao4") return authorize(msg, raw);
  if (service == "NFeRetAutorizacao4") return receipt(msg);
  if (service == "NFeConsultaProtocolo4") return consult(msg);
  if (service == "NFeRecepcaoEvento4") return event(msg, raw);
  if (service == "NFeDistribuicaoDFe") return distributionQuery(msg);
  return voiding(msg, raw);
}

// Without a protocol number the nProt element is left out, as a rejected note has none. The
// element declares no namespace and takes that of the reply or nfeProc around it.
QString FakeTaxAuthority::Impl::protNFe(const QString &key, const QString &cStat, const QString &xMotivo,
                                        const QString &nProt) {
  return QString("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic>"
                 "<chNFe>%1</chNFe><dhRecbto>%2</dhRecbto>%3<cStat>%4</cStat><xMotivo>%5</xMotivo></infProt>"
                 "</protNFe>")
      .arg(key, now(), nProt.isEmpty() ? QString() : "<nProt>" + nProt + "</nProt>", cStat, esc(xMotivo));
}

// Judges each note of the lot by itself and stores the results under a new receipt number. The
// reply only says that the lot arrived; the client fetches the results through receipt.
QString FakeTaxAuthority::Impl::authorize(const pugi::xml_node &msg, const QByteArray &raw) {
  Lot lot;
  // The lot waits as long as the largest value asks, be it the service's or that of one of its
  // notes.
  lot.inProcess = serviceScripts.value("NFeRetAutorizacao4").InProcessTimes;
  for (pugi::xml_node nfe = msg.child("NFe"); nfe; nfe = nfe.next_sibling("NFe")) {
    const pugi::xml_node inf = nfe.child("infNFe");
    // The Id is "NFe" followed by the key.
    const QString key = QString::fromUtf8(inf.attribute("Id").value()).mid(3);
    const FakeAuthorityScript keyScript = keyScripts.value(key);
    lot.inProcess = std::max(lot.inProcess, keyScript.InProcessTimes);
    // Each check below runs only while the status is still 100, so the first failure decides the
    // answer.
    QString cStat = "100", xMotivo = "Autorizado o uso da NF-e";
    try {
      // The key must repeat the note's own fields. Year and month are cut from the issue date:
      // "2024-05-10T08:00:00-03:00" gives "24" and "05", joined as "2405".
      CheckAccessKey(key, {text(inf, "ide/cUF"), text(inf, "ide/dhEmi").mid(2, 2) + text(inf, "ide/dhEmi").mid(5, 2),
                           text(inf, "emit/CNPJ") + text(inf, "emit/CPF"), text(inf, "ide/mod"),
                           text(inf, "ide/serie"), text(inf, "ide/nNF"), text(inf, "ide/tpEmis"),
                           text(inf, "ide/cNF"), text(inf, "ide/cDV")});
    } catch (const EspdFiscalError &) {
      cStat = "502";
      xMotivo = "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes";
    }
    // VerifyXmlSignatures returns the problems found, so an empty result means that the signature
    // holds. The note is checked as a document with its own namespace, which it otherwise inherits
    // from the lot.
    if (cStat == "100" && !VerifyXmlSignatures(standalone(nfe), "infNFe", clientCa).isEmpty()) {
      cStat = "297";
      xMotivo = "Rejeição: Assinatura difere do calculado";
    }
    if (cStat == "100") {
      const auto rejected = ruleRejection(inf, "NFe");
      if (!rejected.first.isEmpty()) std::tie(cStat, xMotivo) = std::tie(rejected.first, rejected.second);
    }
    if (cStat == "100" && notes.contains(key)) {
      cStat = "204";
      xMotivo = "Rejeição: Duplicidade de NF-e";
    }
    // Applied after the checks, so a script can turn a good note into a rejection and also force a
    // status that the checks refused.
    if (!keyScript.cStat.isEmpty()) {
      cStat = keyScript.cStat;
      xMotivo = keyScript.xMotivo;
    }
    QString nProt;
    // A denied note ("110") is registered with a protocol like an authorized one, and later
    // answers 204 to a repeat. It is not distributed. Rejected notes leave no trace, so the same
    // key can be sent again.
    if (cStat == "100" || cStat == "110") {
      nProt = next("152", 12);
      Note note;
      note.state = cStat;
      note.protocol = nProt;
      // Built once and kept, so that receipt, consultation and distribution return the same
      // protocol with the same time.
      note.protXml = protNFe(key, cStat, xMotivo, nProt);
      note.received = now();
      note.nfe = QString::fromUtf8(standalone(nfe));
      note.recipient = text(inf, "dest/CNPJ") + text(inf, "dest/CPF");
      note.interested = nfeParties(inf);
      notes.insert(key, note);
      // Only after the insert, because distribute reads the interested parties from the stored
      // note.
      if (cStat == "100") distribute(key, {});
      lot.protocols << note.protXml;
    } else {
      lot.protocols << protNFe(key, cStat, xMotivo, QString());
    }
  }
  Q_UNUSED(raw);
  const QString nRec = next("521", 12);
  lots.insert(nRec, lot);
  return QString("<retEnviNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic>"
                 "<cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo><cUF>52</cUF>"
                 "<dhRecbto>%2</dhRecbto><infRec><nRec>%3</nRec><tMed>1</tMed></infRec></retEnviNFe>")
      .arg(nfeNs, now(), nRec);
}

QString FakeTaxAuthority::Impl::receipt(const pugi::xml_node &msg) {
  const QString nRec = text(msg, "nRec");
  // Leaves the root element open; each return adds its content and the closing tag.
  auto head = [&](const QString &cStat, const QString &xMotivo) {
    return QString("<retConsReciNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic>"
                   "<nRec>%2</nRec><cStat>%3</cStat><xMotivo>%4</xMotivo><cUF>52</cUF><dhRecbto>%5</dhRecbto>")
        .arg(nfeNs, nRec, cStat, esc(xMotivo), now());
  };
  if (!lots.contains(nRec)) return head("106", "Rejeição: Lote não localizado") + "</retConsReciNFe>";
  // A reference, since the countdown has to stay in the stored lot. With 2 the first two queries
  // get 105 and the third gets 104.
  Lot &lot = lots[nRec];
  if (lot.inProcess > 0) {
    --lot.inProcess;
    return head("105", "Lote em processamento") + "</retConsReciNFe>";
  }
  // The lot is kept, so asking again returns the same protocols.
  return head("104", "Lote processado") + lot.protocols.join("") + "</retConsReciNFe>";
}

QString FakeTaxAuthority::Impl::consult(const pugi::xml_node &msg) {
  const QString key = text(msg, "chNFe");
  // Tested before the lookup below, since operator[] would add an empty note for an unknown key.
  if (!notes.contains(key))
    return simple("retConsSitNFe", "217", "Rejeição: NF-e não consta na base de dados da SEFAZ")
        .replace("</retConsSitNFe>", "<chNFe>" + key + "</chNFe></retConsSitNFe>");
  const Note &note = notes[key];
  const QString xMotivo = note.state == "101" ? "Cancelamento de NF-e homologado"
                          : note.state == "110" ? "Uso Denegado"
                                                : "Autorizado o uso da NF-e";
  // The shared reply has no room for more elements, so they are put in front of its closing tag.
  // The message text is escaped and cannot contain that tag.
  return simple("retConsSitNFe", note.state, xMotivo)
      .replace("</retConsSitNFe>", "<chNFe>" + key + "</chNFe>" + note.protXml + note.events.join("") +
                                       "</retConsSitNFe>");
}

// Registers one event of an NF-e: a cancellation, correction letter, manifestation or EPEC. The
// chain of checks decides the status, a script may replace it, and only then does the note change.
QString FakeTaxAuthority::Impl::event(const pugi::xml_node &msg, const QByteArray &raw) {
  const pugi::xml_node evento = msg.child("evento");
  const pugi::xml_node inf = evento.child("infEvento");
  const QString key = text(inf, "chNFe"), seq = text(inf, "nSeqEvento"), type = text(inf, "tpEvento");
  const bool cancel = type == "110111", recipient = type.startsWith("2102"), epec = type == "110140";
  // A cancellation with sequence 1 becomes "110111:1".
  const QString id = type + ":" + seq;
  const QString xEvento = cancel      ? "Cancelamento registrado"
                          : recipient ? "Manifestacao do destinatario registrada"
                          : epec      ? "EPEC"
                                      : "Carta de Correcao registrada";
  QString cStat = "135", xMotivo = "Evento registrado e vinculado a NF-e", nProt;
  // The pointer stays valid because nothing is added to the notes in the rest of the method.
  Note *note = notes.contains(key) ? &notes[key] : nullptr;
  // The first branch that applies gives the answer. Duplicates are tested before the state, so
  // repeating a cancellation gets 573, while one with another sequence on a cancelled note gets
  // 218.
  if (!VerifyXmlSignatures(standalone(evento), "infEvento", clientCa).isEmpty()) {
    cStat = "297";
    xMotivo = "Rejeição: Assinatura difere do calculado";
  } else if (aheadOfClock(text(inf, "dhEvento"))) {
    cStat = "578";
    xMotivo = "Rejeição: A data do evento não pode ser maior que a data do processamento";
  } else if (epec) {
    // The note of an EPEC reaches the authority later: the event stands alone.
    cStat = epecKeys.contains(key) ? "573" : "136";
    xMotivo = cStat == "573" ? "Rejeição: Duplicidade de evento" : "Evento registrado, mas não vinculado a NF-e";
  } else if (!note) {
    cStat = "217";
    xMotivo = "Rejeição: NF-e não consta na base de dados da SEFAZ";
  } else if (note && note->eventIds.contains(recipient ? type : id)) {
    cStat = "573";
    xMotivo = "Rejeição: Duplicidade de evento";
  } else if (note && note->state == "101") {
    cStat = "218";
    xMotivo = "Rejeição: NF-e já está cancelada na base de dados da SEFAZ";
  } else if (note && note->state != "100") {
    cStat = "205";
    xMotivo = "Rejeição: NF-e está denegada na base de dados da SEFAZ";
  } else if (recipient && !note->recipient.isEmpty() && text(inf, "CNPJ") + text(inf, "CPF") != note->recipient) {
    // The manual names no code of its own for an author who is not the note's recipient.
    cStat = "999";
    xMotivo = "Rejeição: Erro não catalogado (o autor do evento não é o destinatário da NF-e)";
  } else if (cancel && text(inf, "detEvento/nProt") != note->protocol) {
    cStat = "222";
    xMotivo = "Rejeição: Protocolo de Autorização de Uso difere do cadastrado";
  }
  // A script can force 135 for an unknown note too, which is why the registration below tests the
  // pointer again.
  if (keyScripts.contains(key) && !keyScripts[key].cStat.isEmpty()) {
    cStat = keyScripts[key].cStat;
    xMotivo = keyScripts[key].xMotivo;
  }
  // The protocol number is drawn while the text is built, and only for 135 and 136, so a refused
  // event uses none up.
  const QString retEvento =
      QString("<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic>"
              "<cOrgao>%1</cOrgao><cStat>%2</cStat><xMotivo>%3</xMotivo><chNFe>%4</chNFe><tpEvento>%5</tpEvento>"
              "%6<nSeqEvento>%7</nSeqEvento><dhRegEvento>%8</dhRegEvento>%9</infEvento></retEvento>")
          .arg(text(inf, "cOrgao"), cStat, esc(xMotivo), key, type,
               // the event's description names a registered event only
               cStat == "135" || cStat == "136" ? "<xEvento>" + xEvento + "</xEvento>" : QString(), seq, now(),
               cStat == "135" || cStat == "136" ? "<nProt>" + (nProt = next("152", 12)) + "</nProt>" : QString());
  if (cStat == "136") epecKeys << key;
  if (cStat == "135" && note) {
    if (cancel) note->state = "101";
    // Manifestations are noted by type alone: a second one of the same type is a duplicate
    // whatever its sequence. Letters count with their sequence, so several can follow one another.
    note->eventIds << (recipient ? type : id);
    // Event and answer are kept together as text, ready for the consultation. The namespace is
    // added in docZip, when the event goes out as a document of its own.
    note->events << "<procEventoNFe versao=\"1.00\">" + xmlOf(evento) + retEvento + "</procEventoNFe>";
    // From now on docZip gives this recipient the whole documents of the note instead of
    // summaries.
    if (recipient && (type == "210200" || type == "210210")) note->aware << note->recipient;
    // Cancellations and letters come from the issuer and go to the parties. A manifestation is not
    // distributed.
    if (!recipient) distribute(key, note->events.back());
  }
  Q_UNUSED(raw);
  // The status at the root speaks of the lot and is 128 even when the event is refused; the
  // event's own result is inside retEvento.
  return QString("<retEnvEvento xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote><tpAmb>2</tpAmb>"
                 "<verAplic>KOVRA-SANDBOX</verAplic><cOrgao>%3</cOrgao><cStat>128</cStat>"
                 "<xMotivo>Lote de Evento Processado</xMotivo>%4</retEnvEvento>")
      .arg(nfeNs, text(msg, "idLote"), text(inf, "cOrgao"), retEvento);
}

QString FakeTaxAuthority::Impl::registryQuery(const pugi::xml_node &msg) {
  const QString cnpj = text(msg, "infCons/CNPJ"), uf = text(msg, "infCons/UF");
  // Rows are picked by CNPJ alone; the UF of the query is only repeated in the reply. No row gives
  // 259, one gives 111 and more give 112.
  const QStringList rows = registry.values(cnpj);
  const QString cStat = rows.isEmpty() ? "259" : rows.size() == 1 ? "111" : "112";
  const QString xMotivo = rows.isEmpty() ? "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"
                          : rows.size() == 1 ? "Consulta cadastro com uma ocorrência"
                                             : "Consulta cadastro com mais de uma ocorrência";
  return QString("<retConsCad xmlns=\"%1\" versao=\"2.00\"><infCons><verAplic>KOVRA-SANDBOX</verAplic>"
                 "<cStat>%2</cStat><xMotivo>%3</xMotivo><UF>%4</UF><CNPJ>%5</CNPJ><dhCons>%6</dhCons><cUF>52</cUF>%7"
                 "</infCons></retConsCad>")
      .arg(nfeNs, cStat, esc(xMotivo), uf, cnpj, now(), rows.join(""));
}

void FakeTaxAuthority::Impl::distribute(const QString &key, const QString &event) {
  // Every party gets an entry and a number of its own. With the counter at 10, two parties receive
  // 11 and 12. An unknown key or a note without parties adds nothing.
  for (const QString &party : notes.value(key).interested) feed.push_back({++counter, party, key, event});
}

// What the party gets of a document: the whole note or event once it manifested "ciência" or
// "confirmação", until then its summary (resNFe, resEvento).
QString FakeTaxAuthority::Impl::docZip(const Distributed &d) const {
  const Note note = notes.value(d.key);
  // Looked up at each query and not stored in the feed: an entry that went out as a summary comes
  // whole under the same number once the party has manifested.
  const bool whole = note.aware.contains(d.cnpj);
  QString schema, doc;
  if (!d.event.isEmpty()) {
    pugi::xml_document e;
    e.load_string(d.event.toUtf8().constData());
    const pugi::xml_node inf = e.document_element().child("evento").child("infEvento");
    const pugi::xml_node reg = e.document_element().child("retEvento").child("infEvento");
    schema = whole ? "procEventoNFe_v1.00.xsd" : "resEvento_v1.01.xsd";
    // The stored event has no namespace on its outer element. It is written into a copy, so the
    // feed keeps its text.
    doc = whole ? QString(d.event).replace("<procEventoNFe versao", QString("<procEventoNFe xmlns=\"%1\" versao").arg(nfeNs))
                : QString("<resEvento xmlns=\"%1\" versao=\"1.01\"><cOrgao>%2</cOrgao><CNPJ>%3</CNPJ><chNFe>%4</chNFe>"
                          "<dhEvento>%5</dhEvento><tpEvento>%6</tpEvento><nSeqEvento>%7</nSeqEvento><xEvento>%8</xEvento>"
                          "<dhRecbto>%9</dhRecbto><nProt>%10</nProt></resEvento>")
                      .arg(nfeNs, text(inf, "cOrgao"), text(inf, "CNPJ"), d.key, text(inf, "dhEvento"),
                           text(inf, "tpEvento"), text(inf, "nSeqEvento"), text(reg, "xEvento"))
                      .arg(text(reg, "dhRegEvento"), text(reg, "nProt"));
  } else if (whole) {
    // a note of an older layout comes in the proc of its own layout
    pugi::xml_document n;
    n.load_string(note.nfe.toUtf8().constData());
    // The version in the note names both the proc and its schema: "3.10" gives procNFe_v3.10.xsd.
    // A note without one is taken as 4.00.
    QString versao = QString::fromUtf8(n.document_element().child("infNFe").attribute("versao").value());
    if (versao.isEmpty()) versao = "4.00";
    schema = "procNFe_v" + versao + ".xsd";
    doc = QString("<nfeProc xmlns=\"%1\" versao=\"%2\">").arg(nfeNs, versao) + note.nfe + note.protXml + "</nfeProc>";
  } else {
    pugi::xml_document n;
    n.load_string(note.nfe.toUtf8().constData());
    const pugi::xml_node inf = n.document_element().child("infNFe");
    const QString cnpj = text(inf, "emit/CNPJ"), cpf = text(inf, "emit/CPF");
    schema = "resNFe_v1.01.xsd";
    // Built from the signed note and its registration. The last field follows the state: 3 for a
    // cancelled note, 2 for a denied one, else 1. One arg call takes nine texts at most, so a
    // second one fills the rest.
    doc = QString("<resNFe xmlns=\"%1\" versao=\"1.01\"><chNFe>%2</chNFe>%3<xNome>%4</xNome><IE>%5</IE>"
                  "<dhEmi>%6</dhEmi><tpNF>%7</tpNF><vNF>%8</vNF><digVal>%9</digVal><dhRecbto>%10</dhRecbto>"
                  "<nProt>%11</nProt><cSitNFe>%12</cSitNFe></resNFe>")
              .arg(nfeNs, d.key, cnpj.isEmpty() ? "<CPF>" + cpf + "</CPF>" : "<CNPJ>" + cnpj + "</CNPJ>",
                   esc(text(inf, "emit/xNome")), text(inf, "emit/IE"), text(inf, "ide/dhEmi"), text(inf, "ide/tpNF"),
                   text(inf, "total/ICMSTot/vNF"),
                   text(n.document_element(), "Signature/SignedInfo/Reference/DigestValue"))
              .arg(note.received, note.protocol, note.state == "101" ? "3" : note.state == "110" ? "2" : "1");
  }
  return QString("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
      .arg(nsuText(d.nsu), schema, QString::fromLatin1(PackDocZip(doc.toUtf8())));
}

// Prepares what all replies to one party share and returns a function that adds status and
// documents.
FakeTaxAuthority::Impl::DistributionReply FakeTaxAuthority::Impl::distributionReply(const QString &cnpj,
                                                                                    bool cte) const {
  const QString head = QString("<retDistDFeInt xmlns=\"%1\" versao=\"%2\"><tpAmb>2</tpAmb>"
                               "<verAplic>KOVRA-SANDBOX</verAplic>")
                           .arg(cte ? cteNs : nfeNs, cte ? "1.00" : "1.01");
  // The highest number among this party's documents of this kind, not the global counter; 0 when
  // it has none. The client compares it with ultNSU to see whether more is waiting.
  qint64 maxNSU = 0;
  for (const Distributed &d : feed)
    if (ofKind(d, cnpj, cte)) maxNSU = std::max(maxNSU, d.nsu);
  // Captured by value, as the function is used after this method has returned.
  return [head, maxNSU](const QString &cStat, const QString &xMotivo, qint64 ult, const QStringList &docs) {
    return head + QString("<cStat>%1</cStat><xMotivo>%2</xMotivo><dhResp>%3</dhResp><ultNSU>%4</ultNSU>"
                          "<maxNSU>%5</maxNSU>%6</retDistDFeInt>")
                      .arg(cStat, esc(xMotivo), now(), nsuText(ult), nsuText(maxNSU),
                           docs.isEmpty() ? QString() : "<loteDistDFeInt>" + docs.join("") + "</loteDistDFeInt>");
  };
}

// Serves both distributions. A query for a single number finds only the party's own documents of
// the right kind and is not subject to the waiting time; a query for what follows a number is.
QString FakeTaxAuthority::Impl::feedQuery(qint64 asked, bool byNSU, const QString &cnpj, bool cte,
                                          const DistributionReply &reply) {
  const auto zip = [&](const Distributed &d) { return cte ? cteDocZip(d) : docZip(d); };
  if (byNSU) {
    for (const Distributed &d : feed)
      if (ofKind(d, cnpj, cte) && d.nsu == asked) return reply("138", "Documento localizado", d.nsu, {zip(d)});
    return reply("137", "Nenhum documento localizado", asked, {});
  }
  // The NF-e and CT-e waiting times of one party run separately, hence the prefix.
  const QString pace = (cte ? "cte:" : "") + cnpj;
  const auto last = exhausted.constFind(pace);
  // Counted from the last query that found nothing. A refused query does not move that time, so
  // asking again early does not prolong the wait.
  if (distributionIntervalMs > 0 && last != exhausted.constEnd() &&
      last->msecsTo(QDateTime::currentDateTimeUtc()) < distributionIntervalMs)
    return reply("656", "Rejeição: Consumo Indevido", asked, {});
  QStringList docs;
  // The number up to which the client has now read. It sends it back as the starting point of its
  // next query.
  qint64 reached = asked;
  for (const Distributed &d : feed) {
    if (!ofKind(d, cnpj, cte) || d.nsu <= asked) continue;
    // With 60 documents numbered 1 to 60 and a query from 0, this reply ends at 50 and the next
    // one, asked from 50, brings 51 to 60. The feed is in ascending order, so stopping early skips
    // nothing.
    if (docs.size() == 50) break;
    docs << zip(d);
    reached = d.nsu;
  }
  if (docs.isEmpty()) {
    // Only an empty result starts the waiting time; a client that still finds documents may go on
    // at once.
    exhausted.insert(pace, QDateTime::currentDateTimeUtc());
    return reply("137", "Nenhum documento localizado", asked, {});
  }
  exhausted.remove(pace);
  return reply("138", "Documento localizado", reached, docs);
}

QString FakeTaxAuthority::Impl::distributionQuery(const pugi::xml_node &msg) {
  const QString cnpj = text(msg, "CNPJ") + text(msg, "CPF");
  const DistributionReply reply = distributionReply(cnpj, false);
  // A query by key names one note and gives the reason when it cannot be had. The other two forms
  // go through the feed.
  if (msg.child("consChNFe")) {
    const QString key = text(msg, "consChNFe/chNFe");
    const QByteArray added = distribution.value(cnpj).value(key);
    if (!added.isEmpty())
      return reply("138", "Documento localizado", ++counter, {QString("<docZip NSU=\"%1\" schema=\"procNFe_v4.00.xsd\">%2</docZip>")
                                                                   .arg(nsuText(counter), QString::fromLatin1(PackDocZip(added)))});
    const auto note = notes.constFind(key);
    // A note known from a seed without its document has nothing to hand out and is answered as not
    // found.
    if (note == notes.constEnd() || note->nfe.isEmpty()) return reply("137", "Nenhum documento localizado", 0, {});
    if (!note->interested.contains(cnpj))
      return reply("640", "Rejeição: CNPJ/CPF do interessado não possui permissão para consultar esta NF-e", 0, {});
    if (note->state == "101") return reply("653", "Rejeição: NF-e Cancelada, arquivo indisponível para download", 0, {});
    if (note->state == "110") return reply("654", "Rejeição: NF-e Denegada, arquivo indisponível para download", 0, {});
    // The entry of the note itself is wanted, not that of one of its events, which carry the same
    // key.
    for (const Distributed &d : feed)
      if (ofKind(d, cnpj, false) && d.key == key && d.event.isEmpty()) return reply("138", "Documento localizado", d.nsu, {docZip(d)});
    return reply("137", "Nenhum documento localizado", 0, {});
  }
  // Both forms share feedQuery; the flag tells a single number from a starting point.
  if (msg.child("consNSU")) return feedQuery(text(msg, "consNSU/NSU").toLongLong(), true, cnpj, false, reply);
  return feedQuery(text(msg, "distNSU/ultNSU").toLongLong(), false, cnpj, false, reply);
}

QString FakeTaxAuthority::Impl::voiding(const pugi::xml_node &msg, const QByteArray &raw) {
  const pugi::xml_node inf = msg.child("infInut");
  // Series, first and last number as one text, such as "1:10:12". Sending the same range again is
  // answered 256.
  const QString range = text(inf, "serie") + ":" + text(inf, "nNFIni") + ":" + text(inf, "nNFFin");
  QString cStat = "102", xMotivo = "Inutilização de número homologado", nProt;
  Q_UNUSED(raw);
  if (!VerifyXmlSignatures(standalone(msg), "infInut", clientCa).isEmpty()) {
    cStat = "297";
    xMotivo = "Rejeição: Assinatura difere do calculado";
  } else if (voided.contains(range)) {
    cStat = "256";
    xMotivo = "Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ";
  }
  // The range is noted and a protocol drawn only after both checks, so a refused request can be
  // sent again.
  if (cStat == "102") {
    voided << range;
    nProt = next("152", 12);
  }
  return QString("<retInutNFe xmlns=\"%1\" versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic>"
                 "<cStat>%2</cStat><xMotivo>%3</xMotivo><cUF>52</cUF><ano>%4</ano><CNPJ>%5</CNPJ><mod>%6</mod>"
                 "<serie>%7</serie><nNFIni>%8</nNFIni><nNFFin>%9</nNFFin><dhRecbto>%10</dhRecbto>%11</infInut>"
                 "</retInutNFe>")
      .arg(nfeNs, cStat, esc(xMotivo), text(inf, "ano"), text(inf, "CNPJ"), text(inf, "mod"), text(inf, "serie"),
           text(inf, "nNFIni"), text(inf, "nNFFin"))
      .arg(now(), nProt.isEmpty() ? QString() : "<nProt>" + nProt + "</nProt>");
}

// Writes the notes, the counter and the feed after each handled request. Without a state file it
// does nothing. The counter must go along, or protocols and feed numbers would repeat after a
// restart.
void FakeTaxAuthority::Impl::save() const {
  if (stateFile.isEmpty()) return;
  QJsonObject notas;
  for (auto n = notes.begin(); n != notes.end(); ++n)
    notas[n.key()] = QJsonObject{{"state", n->state},
                                 {"protocol", n->protocol},
                                 {"received", n->received},
                                 {"protXml", n->protXml},
                                 {"events", QJsonArray::fromStringList(n->events)},
                                 {"eventIds", QJsonArray::fromStringList(n->eventIds)},
                                 {"nfe", n->nfe},
                                 {"recipient", n->recipient},
                                 {"interested", QJsonArray::fromStringList(n->interested)},
                                 {"aware", QJsonArray::fromStringList(n->aware)},
                                 {"disagreement", n->disagreement}};
  QJsonArray distribuidos;
  // Numbers are written as text, because a JSON number is a double and cannot hold every 64-bit
  // integer.
  for (const Distributed &d : feed)
    distribuidos.append(QJsonObject{{"nsu", QString::number(d.nsu)}, {"cnpj", d.cnpj}, {"key", d.key}, {"event", d.event}});
  // QSaveFile writes beside the target and replaces it on commit, so an interrupted write leaves
  // the previous file whole.
  QSaveFile f(stateFile);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(QJsonDocument(QJsonObject{{"counter", QString::number(counter)}, {"notes", notas}, {"feed", distribuidos}})
              .toJson());
  f.commit();
}

void FakeTaxAuthority::Impl::load() {
  QFile f(stateFile);
  // A missing file is the normal first start and leaves everything empty.
  if (!f.open(QIODevice::ReadOnly)) return;
  const QJsonObject estado = QJsonDocument::fromJson(f.readAll()).object();
  counter = estado.value("counter").toString().toLongLong();
  const QJsonObject notas = estado.value("notes").toObject();
  for (auto n = notas.begin(); n != notas.end(); ++n) {
    const QJsonObject o = n->toObject();
    // The lists below are appended to a note that is already there, so loading belongs before any
    // other source of notes.
    Note &note = notes[n.key()];
    note.state = o.value("state").toString();
    note.protocol = o.value("protocol").toString();
    note.received = o.value("received").toString();
    note.protXml = o.value("protXml").toString();
    for (const QJsonValue &e : o.value("events").toArray()) note.events << e.toString();
    for (const QJsonValue &e : o.value("eventIds").toArray()) note.eventIds << e.toString();
    note.nfe = o.value("nfe").toString();
    note.recipient = o.value("recipient").toString();
    for (const QJsonValue &e : o.value("interested").toArray()) note.interested << e.toString();
    for (const QJsonValue &e : o.value("aware").toArray()) note.aware << e.toString();
    note.disagreement = o.value("disagreement").toString();
  }
  feed.clear();
  for (const QJsonValue &v : estado.value("feed").toArray()) {
    const QJsonObject o = v.toObject();
    feed.push_back({o.value("nsu").toString().toLongLong(), o.value("cnpj").toString(), o.value("key").toString(),
                    o.value("event").toString()});
  }
}

// From this call on every handled request is saved to the file. It replaces the feed with the one
// in the file, so it comes before Seed.
void FakeTaxAuthority::KeepState(const QString &file) {
  std::lock_guard guard(impl->lock);
  impl->stateFile = file;
  impl->load();
}

// Adds prepared notes to the state. It can run at every start: what is already known is not
// registered or distributed a second time.
void FakeTaxAuthority::Seed(const QString &file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QJsonObject notas = QJsonDocument::fromJson(f.readAll()).object().value("notes").toObject();
  std::lock_guard guard(impl->lock);
  bool mudou = false;
  for (auto n = notas.begin(); n != notas.end(); ++n) {
    const QJsonObject o = n->toObject();
    auto known = impl->notes.find(n.key());
    // The same protocol text means that the note was seeded before. It keeps its events and state,
    // and only new manifestations and letters are added. Another text means a new note under the
    // key, which replaces the old one.
    if (known != impl->notes.end() && known->protXml == o.value("protXml").toString()) {
      mudou |= impl->seedManifests(*known, o.value("manifests").toArray());
      mudou |= impl->seedLetters(*known, n.key(), o.value("letters").toArray());
      continue;
    }
    Note note;
    note.state = o.value("state").toString();
    note.protocol = o.value("protocol").toString();
    note.received = o.value("received").toString();
    note.protXml = o.value("protXml").toString();
    // Stored first, since seedDocument works on the stored note.
    impl->notes[n.key()] = note;
    // another issuer's document comes whole: its parties get it from the distribution
    const QString documento = o.value("document").toString();
    if (!documento.isEmpty()) impl->seedDocument(n.key(), documento);
    // Has to follow seedDocument, which sets the recipient whom a "ciência" entitles to the whole
    // note.
    impl->seedManifests(impl->notes[n.key()], o.value("manifests").toArray());
    impl->seedLetters(impl->notes[n.key()], n.key(), o.value("letters").toArray());
    mudou = true;
  }
  if (mudou) impl->save();
}

// Starts an authority from the settings in the data directory. The void pointer spares callers the
// class, and releasing the last copy still stops the server, because shared_ptr remembers how to
// delete the object.
std::shared_ptr<void> StartFakeTaxAuthority(int &port, const QString &dataDir) {
  const QString file = QDir(dataDir).filePath("taxauthority.ini");
  if (!QFile::exists(file))
    throw std::runtime_error((file + " is missing: run scripts/fiscal-demo.sh").toStdString());
  QSettings ini(file, QSettings::IniFormat);
  auto authority = std::make_shared<FakeTaxAuthority>(
      ini.value("TaxAuthority/Schemas").toString(), ini.value("TaxAuthority/ClientAuthority").toString(), port,
      ini.value("TaxAuthority/Certificate").toString(), ini.value("TaxAuthority/Key").toString());
  // The caller may pass 0 and gets back the port in use.
  port = authority->Port();
  authority->SetDistributionInterval(ini.value("TaxAuthority/DistributionIntervalMs", 0).toInt());
  // State before seed: Seed can then tell which notes were registered in an earlier run.
  authority->KeepState(QDir(dataDir).filePath("notas.json"));
  authority->Seed(QDir(dataDir).filePath("notas-demo.json"));
  return authority;
}

namespace {

// The synchronous documents (MDF-e, CT-e): their services, names and protocol series.
struct DocKind {
  // Holds what differs between the two kinds, so that handleDocument can treat both with the same
  // steps. The tag names are those of the signed element, the key, the number and the random code.
  const char *prefix;  // "MDFe", "CTe"
  const char *ns, *version, *signedTag, *keyTag, *numberTag, *codeTag, *name, *protSeries;
  QMap<QString, QString> roots;  // service -> reply root
};

const DocKind mdfeKind{"MDFe", "http://www.portalfiscal.inf.br/mdfe", "3.00", "infMDFe", "chMDFe", "nMDF", "cMDF",
                       "MDF-e", "952",
                       {{"MDFeStatusServico", "retConsStatServMDFe"}, {"MDFeRecepcaoSinc", "retMDFe"},
                        {"MDFeConsulta", "retConsSitMDFe"}, {"MDFeRecepcaoEvento", "retEventoMDFe"}}};
const DocKind cteKind{"CTe", cteNs, "4.00", "infCte", "chCTe", "nCT", "cCT", "CT-e",
                      "352",
                      {{"CTeStatusServicoV4", "retConsStatServCTe"}, {"CTeRecepcaoSincV4", "retCTe"},
                       {"CTeConsultaV4", "retConsSitCTe"}, {"CTeRecepcaoEventoV4", "retEventoCTe"}}};

// The rest is inserted as it is and must already be XML, while the message is escaped here.
// Namespace and version come from the kind.
QString docReply(const DocKind &k, const QString &root, const QString &cStat, const QString &xMotivo,
                 const QString &rest = {}) {
  return QString("<%1 xmlns=\"%2\" versao=\"%3\"><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic><cStat>%4</cStat>"
                 "<xMotivo>%5</xMotivo><cUF>52</cUF>%6</%1>")
      .arg(root, k.ns, k.version, cStat, esc(xMotivo), rest);
}

// The CNPJ or CPF of a CT-e's taker: one of its parties (toma3) or a party of its own (toma4).
QString cteTaker(const pugi::xml_node &infCte) {
  const pugi::xml_node ide = infCte.child("ide");
  if (ide.child("toma4")) return text(ide, "toma4/CNPJ") + text(ide, "toma4/CPF");
  static const char *const parties[] = {"rem", "exped", "receb", "dest"};
  // The number is an index into the list above: 0 is the sender, 3 the recipient. A missing
  // element reads as 0, and a value out of range gives no taker.
  const int toma = text(ide, "toma3/toma").toInt();
  if (toma < 0 || toma > 3) return {};
  const pugi::xml_node party = infCte.child(parties[toma]);
  return text(party, "CNPJ") + text(party, "CPF");
}

// Who the CT-e distribution serves: its taker and the parties it names (sender, dispatcher,
// receiver, recipient, those of autXML), never its issuer.
QStringList cteParties(const pugi::xml_node &infCte) {
  const QString issuer = text(infCte, "emit/CNPJ") + text(infCte, "emit/CPF");
  // The taker is usually one of the parties added next. The loop at the end removes the repeat.
  QStringList parties{cteTaker(infCte)};
  for (const char *party : {"rem", "exped", "receb", "dest"})
    parties << text(infCte.child(party), "CNPJ") + text(infCte.child(party), "CPF");
  for (pugi::xml_node x = infCte.child("autXML"); x; x = x.next_sibling("autXML")) parties << text(x, "CNPJ") + text(x, "CPF");
  QStringList distinct;
  for (const QString &c : parties)
    if (!c.isEmpty() && c != issuer && !distinct.contains(c)) distinct << c;
  return distinct;
}

}  // namespace

// The recipient's (the taker's) events registered before, each once: a repeat is refused, a
// "ciência" or "confirmação" brings the whole note, a disagreement stands until withdrawn.
bool FakeTaxAuthority::Impl::seedManifests(Note &note, const QJsonArray &manifests) {
  bool taken = false;
  for (const QJsonValue &v : manifests) {
    const QString type = v.toObject().value("type").toString();
    // Also what makes a second seeding harmless: a type already noted changes nothing.
    if (note.eventIds.contains(type)) continue;
    note.eventIds << type;
    if ((type == "210200" || type == "210210") && !note.aware.contains(note.recipient)) note.aware << note.recipient;
    // The entries are applied in order, so a disagreement followed by its withdrawal ends with
    // none in force. The protocol is kept because a later withdrawal must quote it.
    if (type == "610110") note.disagreement = v.toObject().value("protocol").toString();
    if (type == "610111") note.disagreement.clear();
    taken = true;
  }
  // Tells Seed whether there is something to save.
  return taken;
}

// The issuer's correction letters registered before the seed, as its consultation then returns
// them: the event as the issuer sent it (its text, unsigned here) with the authority's answer.
bool FakeTaxAuthority::Impl::seedLetters(Note &note, const QString &key, const QJsonArray &letters) {
  bool taken = false;
  for (const QJsonValue &v : letters) {
    const QJsonObject l = v.toObject();
    // The same form that event uses, so a letter sent later with a seeded sequence is refused as a
    // duplicate.
    const QString seq = l.value("sequence").toString(), id = "110110:" + seq;
    if (note.eventIds.contains(id)) continue;
    const QString registered = l.value("registered").toString();
    note.eventIds << id;
    // State and issuer are cut from the key: its first two digits, and the fourteen that start at
    // position 6. The Id carries the sequence with two digits, "1" as "01". The letter is not
    // distributed, it only appears in the consultation.
    note.events << QString("<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento Id=\"ID110110%1%2\">"
                           "<cOrgao>%3</cOrgao><tpAmb>2</tpAmb><CNPJ>%4</CNPJ><chNFe>%1</chNFe><dhEvento>%5</dhEvento>"
                           "<tpEvento>110110</tpEvento><nSeqEvento>%6</nSeqEvento><verEvento>1.00</verEvento>"
                           "<detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento><xCorrecao>%7"
                           "</xCorrecao></detEvento></infEvento></evento>"
                           "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic>"
                           "<cOrgao>%3</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
                           "<chNFe>%1</chNFe><tpEvento>110110</tpEvento><xEvento>Carta de Correcao registrada</xEvento>"
                           "<nSeqEvento>%6</nSeqEvento><dhRegEvento>%5</dhRegEvento><nProt>%8</nProt></infEvento>"
                           "</retEvento></procEventoNFe>")
                       .arg(key, seq.rightJustified(2, '0'), key.left(2), key.mid(6, 14), registered, seq,
                            esc(l.value("text").toString()), l.value("protocol").toString());
    taken = true;
  }
  return taken;
}

void FakeTaxAuthority::Impl::seedDocument(const QString &key, const QString &document) {
  pugi::xml_document d;
  // A text that is not XML leaves the note without a document and without parties.
  if (!d.load_string(document.toUtf8().constData())) return;
  Note &note = notes[key];
  note.nfe = document;
  // The signed element below the root tells a CT-e from an NF-e.
  if (const pugi::xml_node inf = d.document_element().child("infCte")) {
    note.recipient = cteTaker(inf);
    note.interested = cteParties(inf);
  } else {
    const pugi::xml_node infNFe = d.document_element().child("infNFe");
    note.recipient = text(infNFe, "dest/CNPJ") + text(infNFe, "dest/CPF");
    note.interested = nfeParties(infNFe);
  }
  // Last, as it needs the parties set above. Cancelled or denied notes are kept without being
  // offered.
  if (note.state == "100") distribute(key, {});
}

// Handles reception, consultation, status and events of CT-e and MDF-e. Unlike the NF-e lot, a
// document gets its result in the same reply. The root element planned for the reply tells the
// cases apart.
QString FakeTaxAuthority::Impl::handleDocument(const QString &service, const pugi::xml_node &msg) {
  const DocKind &k = service.startsWith("MDFe") ? mdfeKind : cteKind;
  const QString p = k.prefix;
  QString schema;
  for (const auto &s : services)
    if (service == s.service) schema = s.schema;
  const QString root = k.roots.value(service);
  const QStringList errors = ValidateXml(standalone(msg, k.ns), QDir(schemaDir).filePath(schema));
  if (!errors.isEmpty()) return docReply(k, root, "225", "Rejeição: Falha no Schema XML: " + errors.first());
  const bool reception = root == "ret" + p, isEvent = root == "retEvento" + p;
  // Each message keeps its environment elsewhere: the document in its ide group, the event in
  // infEvento, the queries at the top.
  const QString amb = reception ? text(msg, (QString(k.signedTag) + "/ide/tpAmb").toUtf8().constData())
                      : isEvent ? text(msg, "infEvento/tpAmb")
                                : text(msg, "tpAmb");
  if (amb != "2") return docReply(k, root, "252", "Rejeição: Ambiente informado diverge do Ambiente de recebimento");
  if (root.startsWith("retConsStatServ")) return docReply(k, root, "107", "Servico em Operacao");
  if (reception) {
    const pugi::xml_node inf = msg.child(k.signedTag);
    // The prefix is as long as the kind's name, four letters for "MDFe" and three for "CTe".
    const QString key = QString::fromUtf8(inf.attribute("Id").value()).mid(p.size());
    QString cStat = "100", xMotivo = "Autorizado o uso do " + QString(k.name), nProt;
    try {
      // The same comparison as for an NF-e; only the names of the number and the random code
      // change with the kind.
      CheckAccessKey(key, {text(inf, "ide/cUF"), text(inf, "ide/dhEmi").mid(2, 2) + text(inf, "ide/dhEmi").mid(5, 2),
                           text(inf, "emit/CNPJ") + text(inf, "emit/CPF"), text(inf, "ide/mod"), text(inf, "ide/serie"),
                           text(inf, ("ide/" + QByteArray(k.numberTag)).constData()), text(inf, "ide/tpEmis"),
                           text(inf, ("ide/" + QByteArray(k.codeTag)).constData()), text(inf, "ide/cDV")});
    } catch (const EspdFiscalError &) {
      cStat = "502";
      xMotivo = "Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes";
    }
    if (cStat == "100" && !VerifyXmlSignatures(standalone(msg, k.ns), k.signedTag, clientCa).isEmpty()) {
      cStat = "297";
      xMotivo = "Rejeição: Assinatura difere do calculado";
    }
    if (cStat == "100") {
      const auto rejected = ruleRejection(inf, k.prefix);
      if (!rejected.first.isEmpty()) std::tie(cStat, xMotivo) = std::tie(rejected.first, rejected.second);
    }
    if (cStat == "100" && notes.contains(key)) {
      cStat = "204";
      xMotivo = "Rejeição: Duplicidade de " + QString(k.name);
    }
    // As for an NF-e, the script has the last word over the checks.
    if (keyScripts.contains(key) && !keyScripts[key].cStat.isEmpty()) {
      cStat = keyScripts[key].cStat;
      xMotivo = keyScripts[key].xMotivo;
    }
    // Only 100 draws a number and is kept here; there is no denied state for these documents.
    if (cStat == "100") nProt = next(k.protSeries, 12);
    const QString prot = QString("<prot%1 versao=\"%2\"><infProt><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic>"
                                 "<%3>%4</%3><dhRecbto>%5</dhRecbto>%6<cStat>%7</cStat><xMotivo>%8</xMotivo>"
                                 "</infProt></prot%1>")
                             .arg(p, k.version, k.keyTag, key, now(),
                                  nProt.isEmpty() ? QString() : "<nProt>" + nProt + "</nProt>", cStat)
                             .arg(esc(xMotivo));
    if (cStat == "100") {
      Note note{"100", nProt, now(), prot, {}, {}};
      // Only a CT-e has a distribution, so an MDF-e is kept without its text and parties.
      if (p == "CTe") {
        note.recipient = cteTaker(inf);
        note.nfe = QString::fromUtf8(standalone(msg, k.ns));
        note.interested = cteParties(inf);
      }
      notes.insert(key, note);
      // After the insert, since the parties are read from the stored note.
      if (p == "CTe") distribute(key, {});
    }
    // The document's own status at the root, as the synchronous readers take it.
    return docReply(k, root, cStat, xMotivo, prot);
  }
  if (!isEvent) {
    const QString key = text(msg, k.keyTag);
    if (!notes.contains(key))
      return docReply(k, root, "217", "Rejeição: " + QString(k.name) + " não consta na base de dados da SEFAZ");
    // A reference is enough: the note is there, as just tested, and nothing changes it here. Its
    // state serves directly as the status of the reply.
    const Note &note = notes[key];
    const QString xMotivo = note.state == "101"   ? "Cancelamento homologado"
                            : note.state == "132" ? "Encerramento homologado"
                                                  : "Autorizado o uso do " + QString(k.name);
    return docReply(k, root, note.state, xMotivo, note.protXml + note.events.join(""));
  }
  const pugi::xml_node inf = msg.child("infEvento");
  const QString key = text(inf, k.keyTag), type = text(inf, "tpEvento"), seq = text(inf, "nSeqEvento");
  const bool cancel = type == "110111", closing = type == "110112", disagreement = type == "610110",
             disagreementCancel = type == "610111", epec = type == "110113";
  // The detail of each event follows the schema of its type.
  static const QHash<QString, QString> details = {{"CTe110111", "cte/evCancCTe_v4.00.xsd"},
                                                  {"CTe110113", "cte/evEPECCTe_v4.00.xsd"},
                                                  {"CTe610110", "cte/evPrestDesacordo_v4.00.xsd"},
                                                  {"CTe610111", "cte/evCancPrestDesacordo_v4.00.xsd"},
                                                  {"MDFe110111", "mdfe/evCancMDFe_v3.00.xsd"},
                                                  {"MDFe110112", "mdfe/evEncMDFe_v3.00.xsd"}};
  // The element inside detEvento, which differs for each type of event.
  const pugi::xml_node detail = inf.child("detEvento").first_child();
  const QStringList detailErrors =
      details.contains(p + type)
          ? ValidateXml(standalone(detail, k.ns), QDir(schemaDir).filePath(details.value(p + type)))
          : QStringList{"evento " + type + " desconhecido"};
  QString cStat = "135", xMotivo = "Evento registrado e vinculado a " + QString(k.name), nProt;
  Note *note = notes.contains(key) ? &notes[key] : nullptr;
  // The order decides the answer when several things are wrong: form and signature, then the
  // clock, then whether the note is known, the author, the disagreement, and the state last.
  if (!detailErrors.isEmpty()) {
    cStat = "225";
    xMotivo = "Rejeição: Falha no Schema XML: " + detailErrors.first();
  } else if (!VerifyXmlSignatures(standalone(msg, k.ns), "infEvento", clientCa).isEmpty()) {
    cStat = "297";
    xMotivo = "Rejeição: Assinatura difere do calculado";
  } else if (aheadOfClock(text(inf, "dhEvento"))) {
    cStat = "634";
    xMotivo = "Rejeição: A data do evento não pode ser maior que a data do processamento";
  } else if (epec) {
    // The CT-e of an EPEC reaches the authority later: the event stands alone.
    cStat = epecKeys.contains(key) ? "631" : "136";
    xMotivo = cStat == "631" ? "Rejeição: Duplicidade de evento"
                             : "Evento registrado, mas não vinculado a " + QString(k.name);
  } else if (!note) {
    cStat = "217";
    xMotivo = "Rejeição: " + QString(k.name) + " não consta na base de dados da SEFAZ";
  } else if ((disagreement || disagreementCancel) && !note->recipient.isEmpty() &&
             text(inf, "CNPJ") + text(inf, "CPF") != note->recipient) {
    // the manual names no code of its own for an author who is not the CT-e's taker
    cStat = "999";
    xMotivo = "Rejeição: Erro não catalogado: o autor do evento não é o tomador do CT-e";
  } else if (disagreement && !note->disagreement.isEmpty()) {
    cStat = "631";
    xMotivo = "Rejeição: Duplicidade de evento";
  } else if (disagreementCancel &&
             (note->disagreement.isEmpty() ||
              QString::fromUtf8(detail.child("nProtEvPrestDes").text().get()) != note->disagreement)) {
    // the manual names no code of its own for a disagreement that is not in force
    cStat = "999";
    xMotivo = "Rejeição: Erro não catalogado: não há evento de Prestação do Serviço em Desacordo com o protocolo "
              "informado";
  } else if (note->state == "101") {
    cStat = "218";
    xMotivo = "Rejeição: " + QString(k.name) + " já está cancelado";
  } else if (note->state == "132") {
    cStat = "609";
    xMotivo = "Rejeição: " + QString(k.name) + " já está encerrado";
  } else if ((cancel || closing) &&
             QString::fromUtf8(inf.child("detEvento").first_child().child("nProt").text().get()) != note->protocol) {
    cStat = "222";
    xMotivo = "Rejeição: Protocolo de Autorização de Uso difere do cadastrado";
  }
  if (cStat == "136") {
    nProt = next(k.protSeries, 12);
    epecKeys << key;
  }
  // The note is certain to exist here: 135 is left only when no branch above applied, and one of
  // them catches the unknown note.
  if (cStat == "135") {
    nProt = next(k.protSeries, 12);
    if (cancel) note->state = "101";
    if (closing) note->state = "132";
    // Its own protocol is remembered, because the withdrawal has to quote it.
    if (disagreement) note->disagreement = nProt;
    if (disagreementCancel) note->disagreement.clear();
    note->eventIds << type;
  }
  const QString xEvento = closing              ? "Encerramento"
                          : cancel             ? "Cancelamento"
                          : epec               ? "EPEC"
                          : disagreementCancel ? "Cancelamento Prestacao do Servico em Desacordo"
                                               : "Prestacao do Servico em Desacordo";
  const QString infEvento = QString("<infEvento><tpAmb>2</tpAmb><verAplic>KOVRA-SANDBOX</verAplic><cOrgao>%1</cOrgao>"
                                    "<cStat>%2</cStat><xMotivo>%3</xMotivo><%4>%5</%4><tpEvento>%6</tpEvento>"
                                    "<xEvento>%7</xEvento><nSeqEvento>%8</nSeqEvento><dhRegEvento>%9</dhRegEvento>")
                                .arg(text(inf, "cOrgao"), cStat, esc(xMotivo), k.keyTag, key, type, xEvento, seq,
                                     now()) +
                            (nProt.isEmpty() ? QString() : "<nProt>" + nProt + "</nProt>") + "</infEvento>";
  // Event and answer are joined into the text that the consultation returns. It has no namespace
  // on the outer element; cteDocZip adds that when the event is distributed.
  if (cStat == "135")
    note->events << QString("<procEvento%1 versao=\"%2\">").arg(p, k.version) + xmlOf(msg) +
                        QString("<retEvento%1 versao=\"%2\">").arg(p, k.version) + infEvento + "</retEvento" + p +
                        "></procEvento" + p + ">";
  // the issuer's cancellation reaches the parties of its CT-e
  if (cStat == "135" && cancel && p == "CTe") distribute(key, note->events.last());
  // The reply carries the same infEvento as the stored event, so both show one protocol and one
  // time.
  return QString("<retEvento%1 xmlns=\"%2\" versao=\"%3\">%4</retEvento%1>").arg(p, k.ns, k.version, infEvento);
}

// A CT-e or its event as the party gets it: always whole (the CT-e distribution has no
// summaries), checked against its own published schema.
QString FakeTaxAuthority::Impl::cteDocZip(const Distributed &d) const {
  const Note note = notes.value(d.key);
  const QString schema = d.event.isEmpty() ? "procCTe_v4.00.xsd" : "procEventoCTe_v4.00.xsd";
  const QString doc = d.event.isEmpty()
                          ? QString("<cteProc xmlns=\"%1\" versao=\"4.00\">").arg(cteKind.ns) + note.nfe +
                                note.protXml + "</cteProc>"
                          : QString(d.event).replace("<procEventoCTe versao",
                                                     QString("<procEventoCTe xmlns=\"%1\" versao").arg(cteKind.ns));
  // A stored document that breaks the schema raises an error instead of going out, and the client
  // gets HTTP 400.
  const QStringList errors = ValidateXml(doc.toUtf8(), QDir(schemaDir).filePath("cte/" + schema));
  if (!errors.isEmpty()) throw std::runtime_error(("docZip " + schema + ": " + errors.first()).toStdString());
  return QString("<docZip NSU=\"%1\" schema=\"%2\">%3</docZip>")
      .arg(nsuText(d.nsu), schema, QString::fromLatin1(PackDocZip(doc.toUtf8())));
}

// The CT-e distribution (distDFeInt 1.00 in the CT-e namespace): by last NSU, 50 at most a
// reply, or one NSU. The message is checked as its manual lays it out, since its schema
// package is not kept with the CT-e's.
QString FakeTaxAuthority::Impl::cteDistributionQuery(const pugi::xml_node &msg) {
  // The checks go from the form of the message to its content, and the first failure is answered.
  // Only a message that passes them all reaches the feed.
  const QString cnpj = text(msg, "CNPJ") + text(msg, "CPF");
  const DistributionReply reply = distributionReply(cnpj, true);
  // Names the offending field in the text of the 225, with 0 as the last number.
  const auto schemaError = [&](const QString &what) {
    return reply("225", "Rejeição: Falha no Schema XML: " + what, 0, {});
  };
  const bool byLast = bool(msg.child("distNSU")), byNSU = bool(msg.child("consNSU"));
  // The root must declare the namespace itself.
  if (QString::fromUtf8(msg.name()) != "distDFeInt" || QString::fromUtf8(msg.attribute("xmlns").value()) != cteKind.ns)
    return schemaError("elemento raiz distDFeInt do namespace do CT-e esperado");
  if (QString::fromUtf8(msg.attribute("versao").value()) != "1.00")
    return reply("239", "Rejeição: Versão do leiaute não suportada", 0, {});
  if (!QRegularExpression("^[12]$").match(text(msg, "tpAmb")).hasMatch()) return schemaError("tpAmb");
  if (!QRegularExpression("^\\d{2}$").match(text(msg, "cUFAutor")).hasMatch()) return schemaError("cUFAutor");
  // Fourteen digits for a CNPJ or eleven for a CPF. The second test refuses a message with both
  // elements, even when one is empty.
  if (!QRegularExpression("^(\\d{14}|\\d{11})$").match(cnpj).hasMatch() || (msg.child("CNPJ") && msg.child("CPF")))
    return schemaError("CNPJ ou CPF do interessado");
  // True when both queries are present and also when neither is; exactly one is required.
  if (byLast == byNSU) return schemaError("distNSU ou consNSU");
  const QString asked = byLast ? text(msg, "distNSU/ultNSU") : text(msg, "consNSU/NSU");
  // Leading zeros are part of the form: "000000000000042" is accepted and read as 42, while "42"
  // is refused.
  if (!QRegularExpression("^\\d{15}$").match(asked).hasMatch()) return schemaError(byLast ? "ultNSU" : "NSU");
  if (text(msg, "tpAmb") != "2") return reply("252", "Rejeição: Ambiente informado diverge do Ambiente de recebimento", 0, {});
  TCheckCGC cgc;
  TCheckCPF cpf;
  // The length, settled above, tells which check digits apply.
  if (!(cnpj.size() == 14 ? cgc.Check(cnpj) : cpf.Check(cnpj)))
    return reply("489", "Rejeição: CNPJ informado inválido (DV ou zeros)", 0, {});
  return feedQuery(asked.toLongLong(), byNSU, cnpj, true, reply);
}
