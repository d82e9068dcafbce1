// The SOAP face of the trip-monitoring provider: SiviraFullWebService's trip import and cancel.
#include "FakeTripPlanner.h"

#include "FakeTransportServices.h"

#include <QRegularExpression>
#include <sstream>

namespace {

// Written into each reply and compared with the namespace of the incoming Envelope, so a request
// from another SOAP version is turned away in Soap.
const char *const kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";

// For requests that break the protocol: HTTP 500 with a SOAP fault. A refusal on business grounds
// goes through Retorno instead, as HTTP 200 with Id 0, so a client has to tell the two apart.
FakeReply Fault(const QString &code, const QString &text) {
  return FakeReply(500, WriteSOAPFault(code, text), "text/xml; charset=utf-8");
}

// The reply as the service writes it: its result in the service's namespace.
FakeReply Retorno(const QString &operacao, int id, const QString &mensagem, const QString &identificador) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node env = doc.append_child("soap:Envelope");
  env.append_attribute("xmlns:soap") = kSoap11;
  env.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  env.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  // The response element declares the service's namespace as its default, so the Result element
  // and its fields belong to it without a prefix.
  pugi::xml_node resp = env.append_child("soap:Body").append_child((operacao + "Response").toUtf8().constData());
  resp.append_attribute("xmlns") = FakeTripPlanner::SoapNamespace().toUtf8().constData();
  pugi::xml_node r = resp.append_child((operacao + "Result").toUtf8().constData());
  r.append_child("Id").text().set(QString::number(id).toUtf8().constData());
  // An empty message or identifier leaves its element out altogether, so the client meets a
  // missing element, not an empty one.
  if (!mensagem.isEmpty()) r.append_child("Mensagem").text().set(mensagem.toUtf8().constData());
  if (!identificador.isEmpty()) r.append_child("Identificador").text().set(identificador.toUtf8().constData());
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return FakeReply(200, QByteArray::fromStdString(out.str()), "text/xml; charset=utf-8");
}

// A null node has empty text in pugixml, so an absent, an empty and a blank field all read as an
// empty string here. The mandatory-field checks below rely on that.
QString Texto(pugi::xml_node n, const char *local) { return QString::fromUtf8(SoapChild(n, local).text().get()).trimmed(); }

// A null list has no children, so a missing list and an empty one both give an empty result, and
// the callers refuse them with the same message. Elements of another name are skipped.
QList<pugi::xml_node> Filhos(pugi::xml_node lista, const QString &item) {
  QList<pugi::xml_node> out;
  for (pugi::xml_node c : lista.children())
    if (c.type() == pugi::node_element && SoapLocalName(c) == item) out << c;
  return out;
}

// The attribute is matched by its local name, so the prefix bound to the schema-instance namespace
// doesn't matter. Only the exact value "true" counts as nil.
bool Nulo(pugi::xml_node n) {
  for (pugi::xml_attribute a : n.attributes())
    if (QString::fromUtf8(a.name()).section(':', -1) == "nil") return QString::fromUtf8(a.value()) == "true";
  return false;
}

// A date-time of the trip: present, in UTC; the optional ones may be nil.
QString DataUtc(pugi::xml_node pai, const char *campo, bool opcional) {
  // Checks the shape, not the calendar: "2024-05-01T08:00:00Z" and "2024-05-01T08:00:00.123Z"
  // pass, while "2024-05-01T08:00:00-03:00" fails because the offset must be written as Z.
  static const QRegularExpression utc(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,7})?Z$)");
  const pugi::xml_node n = SoapChild(pai, campo);
  if (!n) return opcional ? QString() : QString("%1 não informado").arg(campo);
  // Must come before the pattern: a nil element has no text and would otherwise be reported as a
  // wrong date. An optional date that is present and empty, but not marked nil, is refused by the
  // pattern.
  if (Nulo(n)) return opcional ? QString() : QString("%1 não pode ser nulo").arg(campo);
  if (!utc.match(QString::fromUtf8(n.text().get()).trimmed()).hasMatch())
    return QString("%1 deve ser uma data/hora UTC").arg(campo);
  return {};
}

// The reason the service refuses the trip; empty when it takes it.
QString ConfereViagem(pugi::xml_node v, int &entregas, int &notas, int &itens) {
  // The checks run from the trip down to the items and stop at the first problem. The counters are
  // only added to, never reset, so the caller passes fresh ones, and after a refusal they hold
  // partial counts.
  if (!v) return "Viagem não informada";
  if (Texto(v, "Identificador").isEmpty()) return "Identificador da viagem não informado";
  for (const char *c : {"EstimativaInicio", "EstimativaFim"})
    if (const QString e = DataUtc(v, c, false); !e.isEmpty()) return "Viagem: " + e;
  for (const char *c : {"InicioCarregamento", "FimCarregamento", "InicioPreFrio"})
    if (const QString e = DataUtc(v, c, true); !e.isEmpty()) return "Viagem: " + e;
  const auto listaEntregas = Filhos(SoapChild(v, "Entregas"), "Entrega");
  if (listaEntregas.isEmpty()) return "Viagem sem entregas";
  for (pugi::xml_node e : listaEntregas) {
    // Counted across the whole trip: one delivery with one note of three items plus another with
    // two notes of one item each end as 2 deliveries, 3 notes and 5 items.
    ++entregas;
    // Prefix that tells the caller which delivery failed. The code itself isn't checked, so a
    // delivery without one is named by the bare word.
    const QString qual = "Entrega " + Texto(e, "Codigo");
    for (const char *c : {"EstimativaInicio", "EstimativaFim"})
      if (const QString x = DataUtc(e, c, false); !x.isEmpty()) return qual + ": " + x;
    const auto listaNotas = Filhos(SoapChild(e, "NotasFiscais"), "NotaFiscal");
    if (listaNotas.isEmpty()) return qual + " sem notas fiscais";
    for (pugi::xml_node n : listaNotas) {
      ++notas;
      const QString nota = "Nota fiscal " + Texto(n, "Numero");
      if (Texto(n, "Numero").isEmpty()) return qual + ": nota fiscal sem número";
      for (const char *c : {"EstimativaInicio", "EstimativaFim"})
        if (const QString x = DataUtc(n, c, false); !x.isEmpty()) return nota + ": " + x;
      const auto listaItens = Filhos(SoapChild(n, "Itens"), "Item");
      if (listaItens.isEmpty()) return nota + " sem itens";
      for (pugi::xml_node i : listaItens) {
        ++itens;
        if (Texto(i, "Codigo").isEmpty()) return nota + ": item sem código";
        for (const char *c : {"ValidoAte", "FabricadoEm"})
          if (const QString x = DataUtc(i, c, true); !x.isEmpty()) return nota + ": " + x;
      }
    }
  }
  return {};
}

}  // namespace

void FakeTripPlanner::AddSoapAccount(const QString &login, const QString &senha) {
  std::lock_guard lock(mutex);
  // Soap joins the request's login and password in the same way before looking them up. The line
  // break keeps pairs such as "ab"/"c" and "a"/"bc" apart.
  contasSoap.insert(login + '\n' + senha);
}

QList<FakeTripPlanner::TViagemSoap> FakeTripPlanner::SoapTrips() const {
  // The list is returned by value while the lock is held, so a test can go through it while
  // further requests come in.
  std::lock_guard lock(mutex);
  return viagensSoap;
}

// Called with the mutex held.
FakeReply FakeTripPlanner::Soap(const FakeRequest &request) {
  if (request.Method != "POST") return FakeReply(405, "Method Not Allowed");
  if (!request.Header("Content-Type").startsWith("text/xml"))
    return FakeReply(415, "Cannot process the message because the content type is not 'text/xml'.");
  // SOAP 1.1 clients usually send the action in quotes, so these are removed before the
  // comparison. What remains must be the namespace, a slash and the operation.
  const QString action = request.Header("SOAPAction").remove('"');
  const QString operacao = request.SoapOperation();
  if (action != SoapNamespace() + "/" + operacao || (operacao != "ImportarViagem" && operacao != "CancelarViagem"))
    return Fault("soap:Client", "Server did not recognize the value of HTTP Header SOAPAction: " + action + ".");
  pugi::xml_document doc;
  if (!doc.load_buffer(request.Body.constData(), size_t(request.Body.size())))
    return Fault("soap:Client", "Server was unable to read request. ---> There is an error in XML document.");
  const pugi::xml_node env = doc.document_element();
  const pugi::xml_node corpo = SoapChild(env, "Body");
  if (SoapLocalName(env) != "Envelope" || SoapNamespaceOf(env) != kSoap11 || !corpo)
    return Fault("soap:VersionMismatch", "Possible SOAP version mismatch: Envelope namespaces are not SOAP 1.1.");
  pugi::xml_node chamada;
  // Takes the first element of the Body; white space and comments before it are other node types
  // and are passed over.
  for (pugi::xml_node c : corpo.children())
    if (c.type() == pugi::node_element) { chamada = c; break; }
  if (!chamada || SoapLocalName(chamada) != operacao || SoapNamespaceOf(chamada) != SoapNamespace())
    return Fault("soap:Client", "Server did not recognize the body element of " + operacao + ".");
  // every argument in the service's namespace, down to the items
  for (pugi::xpath_node x : chamada.select_nodes(".//*"))
    if (SoapNamespaceOf(x.node()) != SoapNamespace())
      return Fault("soap:Client", "Unexpected element " + SoapLocalName(x.node()) + " outside the service's namespace.");
  // Wrong credentials are a normal reply with Id 0, not a fault. They are checked after the
  // structure, so a malformed envelope gets its fault whatever the login.
  if (!contasSoap.contains(Texto(chamada, "Login") + '\n' + Texto(chamada, "Senha")))
    return Retorno(operacao, 0, "Usuário ou senha inválidos", {});

  if (operacao == "ImportarViagem") {
    const pugi::xml_node v = SoapChild(chamada, "Viagem");
    TViagemSoap viagem;
    if (const QString motivo = ConfereViagem(v, viagem.Entregas, viagem.Notas, viagem.Itens); !motivo.isEmpty())
      return Retorno(operacao, 0, motivo, Texto(v, "Identificador"));
    viagem.Identificador = Texto(v, "Identificador");
    // Only a live trip blocks its identifier: after a cancellation the same one can be imported
    // again under a new Id. Several entries may therefore share an identifier.
    for (const TViagemSoap &outra : viagensSoap)
      if (outra.Identificador == viagem.Identificador && !outra.Cancelada)
        return Retorno(operacao, 0, "Viagem " + viagem.Identificador + " já importada (Id " + QString::number(outra.Id) + ")",
                       viagem.Identificador);
    std::ostringstream out;
    // Keeps the Viagem element alone, without indentation. A namespace declared on an element
    // above it isn't part of this text.
    v.print(out, "", pugi::format_raw);
    viagem.Xml = QByteArray::fromStdString(out.str());
    // The number is taken only after all checks have passed, so a refused import uses none up.
    viagem.Id = ++proximaViagemSoap;
    viagensSoap << viagem;
    return Retorno(operacao, viagem.Id, "Viagem importada com sucesso", viagem.Identificador);
  }
  // A missing or non-numeric Id becomes 0, the value the replies use for a refusal.
  const int id = Texto(chamada, "IdViagem").toInt();
  const QString identificador = Texto(chamada, "Identificador");
  // By reference, since the cancellation is written into the stored trip. Id and identifier must
  // both match, as an identifier alone may belong to an earlier, cancelled import.
  for (TViagemSoap &v : viagensSoap) {
    if (v.Id != id || v.Identificador != identificador) continue;
    if (v.Cancelada) return Retorno(operacao, 0, "Viagem " + identificador + " já cancelada", identificador);
    if (Texto(chamada, "Anomalia").isEmpty()) return Retorno(operacao, 0, "Anomalia não informada", identificador);
    // The trip stays in the list with its reason, so SoapTrips still shows it and a second
    // cancellation is answered as already done.
    v.Cancelada = true;
    v.Anomalia = Texto(chamada, "Anomalia");
    return Retorno(operacao, id, "Viagem cancelada", identificador);
  }
  return Retorno(operacao, 0, "Viagem " + identificador + " (Id " + QString::number(id) + ") não encontrada", identificador);
}
