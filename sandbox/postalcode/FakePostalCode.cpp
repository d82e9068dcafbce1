/*
 * Answers SOAP calls from a list of addresses held in memory. Serve parses a request into a map of
 * argument names to values, records it, and then tries in turn a scripted fault, the hash and the
 * address search. Envelope and Falha wrap whatever comes out of that. One mutex guards the
 * addresses, the recorded calls and the scripted fault and delay, because tests set and read them
 * while the handler uses them.
 */
#include "FakePostalCode.h"

#include <pugixml.hpp>

namespace {

constexpr const char *kNS = "urn:ActionWebService";

// Drops the namespace prefix, which each client may choose freely: "ns1:ConsultaCep" and
// "ConsultaCep" both give "ConsultaCep".
QString Local(const pugi::xml_node &n) { return QString::fromUtf8(n.name()).section(':', -1); }

// Skips text and comments between tags. Without a child element it returns pugixml's null node,
// whose name is empty and which has no children, so callers need no check.
pugi::xml_node Primeiro(const pugi::xml_node &n) {
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element) return c;
  return {};
}

// The body goes in as it stands, so callers must escape any text in it first. Both arguments are
// replaced in one pass, hence a "%1" inside the body is left alone.
QByteArray Envelope(const QString &corpo) {
  return QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
                 "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                 "xmlns:ns1=\"%1\"><SOAP-ENV:Body>%2</SOAP-ENV:Body></SOAP-ENV:Envelope>")
      .arg(kNS, corpo)
      .toUtf8();
}

FakeReply Falha(const QString &texto) {
  return FakeReply(500, Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" +
                                 texto.toHtmlEscaped() + "</faultstring></SOAP-ENV:Fault>"),
                   "text/xml; charset=utf-8");
}

}  // namespace

// The handler keeps a pointer to this object, which must therefore stay at its address while the
// server runs.
FakePostalCode::FakePostalCode(int port, const QString &hashAut) : server(FakeServer::Http, port), hash(hashAut) {
  server.Handle("POST", "/cep/api", [this](const FakeRequest &r) { return Serve(r); });
}

void FakePostalCode::Add(const FakeCep &cep) {
  std::lock_guard lock(mutex);
  ceps.push_back(cep);
}

// Holds one fault, not a queue: a second call replaces the first, and an empty text cancels it.
void FakePostalCode::ScriptFault(const QString &faultString) {
  std::lock_guard lock(mutex);
  fault = faultString;
}

void FakePostalCode::ScriptDelay(int ms) {
  std::lock_guard lock(mutex);
  delay = ms;
}

std::vector<QMap<QString, QString>> FakePostalCode::Calls() const {
  std::lock_guard lock(mutex);
  return calls;
}

// A body that is no XML is refused before the lock: it is not recorded and leaves the scripted
// fault and delay for the next call.
FakeReply FakePostalCode::Serve(const FakeRequest &request) {
  pugi::xml_document doc;
  if (!doc.load_buffer(request.Body.constData(), size_t(request.Body.size()))) return Falha("malformed request");
  pugi::xml_node body;
  for (pugi::xml_node c : doc.document_element().children())
    if (Local(c) == "Body") body = c;
  const pugi::xml_node chamada = Primeiro(body);
  QMap<QString, QString> args;
  const QString operacao = Local(chamada);
  args["operacao"] = operacao;
  // Only direct child elements count as arguments; a repeated name keeps its last value.
  for (pugi::xml_node c : chamada.children())
    if (c.type() == pugi::node_element) args[Local(c)] = QString::fromUtf8(c.text().get());
  std::lock_guard lock(mutex);
  calls.push_back(args);
  // Taken and reset together, so that the delay holds for one call only.
  const int espera = delay;
  delay = 0;
  if (!fault.isEmpty()) {
    const QString texto = fault;
    fault.clear();
    return Falha(texto);
  }
  // Checked after the call was recorded, so Calls also shows the refused ones.
  if (args.value("pHashAut") != hash) return Falha("Autenticacao invalida");
  std::vector<FakeCep> achados;
  // An argument that is missing or blank matches every address; " augusta " finds "RUA AUGUSTA".
  const auto contem = [](const QString &campo, const QString &pedido) {
    return pedido.trimmed().isEmpty() || campo.contains(pedido.trimmed(), Qt::CaseInsensitive);
  };
  // Addresses are found in the order they were added. With "limit" 2 the third match is left out;
  // a limit that is missing or no number reads as 0 and finds nothing.
  for (const FakeCep &c : ceps) {
    if (operacao == "ConsultaCep" && c.Cep == args.value("cep")) achados.push_back(c);
    if (operacao == "ConsultaEndereco" && contem(c.Endereco, args.value("endereco")) &&
        contem(c.Bairro, args.value("bairro")) && contem(c.Municipio, args.value("nome_munic")) &&
        contem(c.Uf, args.value("uf")) && int(achados.size()) < args.value("limit").toInt())
      achados.push_back(c);
  }
  if (operacao != "ConsultaCep" && operacao != "ConsultaEndereco") return Falha("unknown operation " + operacao);
  QString itens;
  for (const FakeCep &c : achados)
    itens += QString("<ns1:item><ns1:cod_munic>%1</ns1:cod_munic><ns1:cep>%2</ns1:cep><ns1:endereco>%3</ns1:endereco>"
                     "<ns1:uf>%4</ns1:uf><ns1:nome_munic>%5</ns1:nome_munic><ns1:bairro>%6</ns1:bairro></ns1:item>")
                 .arg(c.CodigoMunicipio, c.Cep, c.Endereco.toHtmlEscaped(), c.Uf, c.Municipio.toHtmlEscaped(),
                      c.Bairro.toHtmlEscaped());
  // A search without matches is still a 200, with an empty outer item.
  return FakeReply(200,
                   Envelope(QString("<ns1:%1Response><ns1:%1Result><ns1:item>%2</ns1:item></ns1:%1Result></ns1:%1Response>")
                                .arg(operacao, itens)),
                   "text/xml; charset=utf-8", {}, espera);
}

// Port 0 asks for a free one, and the port really taken is written back for the caller to print.
// The service lives as long as the returned pointer is held.
std::shared_ptr<void> StartFakePostalCode(int &port, const QString &) {
  auto service = std::make_shared<FakePostalCode>(port);
  port = service->Port();
  service->Add({"5218805", "75900000", "AVENIDA PRESIDENTE VARGAS", "GO", "RIO VERDE", "CENTRO"});
  service->Add({"5218805", "75901010", "RUA AUGUSTA", "GO", "RIO VERDE", "SETOR CENTRAL"});
  service->Add({"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA"});
  service->Add({"5208707", "74000010", "AVENIDA GOIAS", "GO", "GOIANIA", "SETOR CENTRAL"});
  // the branch's city, whose postal codes the demo has not registered
  service->Add({"5103403", "78068600", "AVENIDA FERNANDO CORREA DA COSTA", "MT", "CUIABA", "COXIPO"});
  return service;
}
