/*
 * Answers the SOAP call from one handler that runs under a mutex, which also guards the accounts,
 * the kept documents and the scripted failure. A request passes the path and method checks, then a
 * scripted failure if one waits, then the envelope, namespace, account and document checks, and
 * the first that stops it decides the reply. Refused accounts and documents go back as HTTP 200
 * with a text beginning "FALHA: ", while a call that cannot be read is a SOAP fault with status
 * 500. A new instance knows no account, so one has to be added before a call can succeed.
 */
#include "FakeTraceability.h"

#include <QRegularExpression>
#include <QStringList>
#include <pugixml.hpp>

namespace {

const char *const NS = "http://ws.safetrace.com.br/";
const char *const SoapNS = "http://schemas.xmlsoap.org/soap/envelope/";

// Takes the last part after a colon, so "soap:Body" gives "Body" and an unprefixed name stays
// whole.
QString Local(const pugi::xml_node &n) {
  const QString nome = QString::fromUtf8(n.name());
  return nome.section(':', -1);
}

// Looks at direct children only. The null node returned when nothing matches can itself be
// searched and reads as empty text, so chained lookups need no checks in between.
pugi::xml_node Filho(const pugi::xml_node &pai, const QString &nome) {
  for (pugi::xml_node n : pai.children())
    if (n.type() == pugi::node_element && Local(n) == nome) return n;
  return {};
}

QString Texto(const pugi::xml_node &n) { return QString::fromUtf8(n.text().get()); }

QString Escapa(const QString &s) { return s.toHtmlEscaped(); }

// The body goes in as it is, so text that may hold markup has to pass through Escapa first, as
// Resposta does.
FakeReply Envelope(const QString &corpo, int status = 200) {
  return FakeReply(status,
                   (QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"") + SoapNS +
                    "\"><soap:Body>" + corpo + "</soap:Body></soap:Envelope>")
                       .toUtf8(),
                   "text/xml; charset=utf-8");
}

FakeReply Resposta(const QString &texto) {
  return Envelope(QString("<ns2:xmlResponse xmlns:ns2=\"") + NS + "\"><return>" + Escapa(texto) +
                  "</return></ns2:xmlResponse>");
}

bool Ean13(const QString &codigo) {
  // Shorter codes are padded with zeros on the left, which add nothing to the sum; a longer one
  // keeps its length and fails the size test.
  const QString d = codigo.rightJustified(13, '0');
  if (d.size() != 13 || !QRegularExpression("^\\d{13}$").match(d).hasMatch()) return false;
  int soma = 0;
  for (int i = 0; i < 12; ++i) soma += d[i].digitValue() * (i % 2 ? 3 : 1);
  // For 1234567890128 the weighted sum of the first twelve digits is 92, so the check digit is 10
  // - 2 = 8. The outer remainder turns a 10 into 0 when the sum ends in 0.
  return (10 - soma % 10) % 10 == d[12].digitValue();
}

bool Cnpj(const QString &numero) {
  const QString d = numero.rightJustified(14, '0');
  // All zeros would satisfy both check digits, so it is refused by name; an empty number is padded
  // into that case.
  if (d.size() != 14 || !QRegularExpression("^\\d{14}$").match(d).hasMatch() || d == QString(14, '0')) return false;
  auto digito = [&](int n) {
    static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    // The weights are aligned to end at the last one: n = 12 starts at 5 and n = 13 at 6, the
    // second digit's sum taking in the first digit. For 112223330001 the sum is 102, remainder 3,
    // digit 8; with that 8 added it is 120, remainder 10, digit 1.
    for (int i = 0; i < n; ++i) soma += d[i].digitValue() * pesos[13 - n + i];
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
  };
  return digito(12) == d[12].digitValue() && digito(13) == d[13].digitValue();
}

// The children of an element, by local name, exactly these in this order.
QString Ordem(const pugi::xml_node &no, const QStringList &esperados) {
  // Comments and loose text are skipped, so a child that is absent, extra, repeated or out of
  // place is what makes the lists differ.
  QStringList achados;
  for (pugi::xml_node n : no.children())
    if (n.type() == pugi::node_element) achados << Local(n);
  if (achados != esperados)
    return QString("elementos de %1 fora da estrutura: %2").arg(Local(no), achados.join(","));
  return {};
}

// These patterns test the shape of the text, not whether the day or hour exists.
const QRegularExpression DataHora("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} UTC$");
const QRegularExpression Data("^\\d{4}-\\d{2}-\\d{2} UTC$");
// Commas must group the thousands: "1,234.500" and "12.500" match, "1234.500" does not.
const QRegularExpression Peso("^\\d{1,3}(,\\d{3})*\\.\\d{3}$");

}  // namespace

// Uses no member state and takes no lock, so Serve can call it while holding the mutex. The two
// results are written only when the whole document passes.
QString FakeTraceability::CheckDocument(const QString &document, QString *order, int *boxes) {
  pugi::xml_document doc;
  const QByteArray bytes = document.toUtf8();
  if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()))) return "documento XML inválido";
  const pugi::xml_node pedido = doc.document_element();
  if (Local(pedido) != "pedido") return "o documento não é um pedido";
  QString erro = Ordem(pedido, {"tipoProteina", "numeroPedido", "emailRetorno", "sifFrigorifico", "siglaWebService",
                                "entradas", "caixas"});
  if (!erro.isEmpty()) return erro;
  const QString numero = Texto(Filho(pedido, "numeroPedido"));
  if (!QRegularExpression("^\\d+$").match(numero).hasMatch()) return "número do pedido inválido";
  if (Texto(Filho(pedido, "siglaWebService")) != "SAFETRACE") return "siglaWebService inválida";
  int n = 0;
  for (pugi::xml_node c : Filho(pedido, "caixas").children()) {
    if (c.type() != pugi::node_element) continue;
    ++n;
    const QString onde = QString(" (caixa %1)").arg(n);
    if (Local(c) != "caixa") return "elemento inesperado em caixas" + onde;
    erro = Ordem(c, {"codigoArquivo", "numeroPedido", "codigoProduto", "nomeProduto", "pesoLiquidoProduto", "idCaixa",
                     "dataDesossa", "loteDesossa", "sifFrigorifico", "numeroNota", "palete", "cnpjDestino"});
    if (!erro.isEmpty()) return erro + onde;
    if (Texto(Filho(c, "codigoArquivo")) != "2") return "codigoArquivo deve ser 2" + onde;
    // A box carries at most the first ten characters of the order number: for order 123456789012
    // it must say 1234567890.
    if (Texto(Filho(c, "numeroPedido")) != numero.left(10)) return "numeroPedido diferente do pedido" + onde;
    if (!Ean13(Texto(Filho(c, "codigoProduto")))) return "codigoProduto não é um EAN-13 válido" + onde;
    if (!Peso.match(Texto(Filho(c, "pesoLiquidoProduto"))).hasMatch()) return "pesoLiquidoProduto inválido" + onde;
    if (Texto(Filho(c, "idCaixa")).isEmpty()) return "idCaixa vazio" + onde;
    if (!DataHora.match(Texto(Filho(c, "dataDesossa"))).hasMatch()) return "dataDesossa inválida" + onde;
    const pugi::xml_node lote = Filho(c, "loteDesossa");
    erro = Ordem(lote, {"inter"});
    if (!erro.isEmpty()) return erro + onde;
    const QString inter = Texto(Filho(lote, "inter"));
    // The inner date may be empty, but the element has to be there, and a filled one has no time
    // of day.
    if (!inter.isEmpty() && !Data.match(inter).hasMatch()) return "loteDesossa/inter inválido" + onde;
    if (!Cnpj(Texto(Filho(c, "cnpjDestino")))) return "cnpjDestino inválido" + onde;
  }
  int e = 0;
  for (pugi::xml_node en : Filho(pedido, "entradas").children()) {
    if (en.type() != pugi::node_element) continue;
    const QString onde = QString(" (entrada %1)").arg(++e);
    if (Local(en) != "entrada") return "elemento inesperado em entradas" + onde;
    erro = Ordem(en, {"codigoArquivo", "numeroPedido", "dataAbate", "loteAbate", "sequencialAbateLote", "sexo", "idBanda",
                      "qtdeDentes", "acabamento", "pesoCarcacaQuente", "dataDesossa", "loteDesossa", "nomeQuarto",
                      "sifFrigorifico", "razaosocialFrigorifico", "cnpjFrigorifico", "ufFrigorifico",
                      "municipioFrigorifico", "nomePropriedade", "razaoSocialPropriedade", "cnpjPropriedade",
                      "ufPropriedade", "nirfPropriedade", "municipioPropriedade", "latitudePropriedade",
                      "longitudePropriedade", "CAR", "codPropriedade", "nfPropriedade", "GTA", "sifDesossa"});
    if (!erro.isEmpty()) return erro + onde;
    if (Texto(Filho(en, "codigoArquivo")) != "1") return "codigoArquivo deve ser 1" + onde;
    if (!DataHora.match(Texto(Filho(en, "dataAbate"))).hasMatch()) return "dataAbate inválida" + onde;
    if (!DataHora.match(Texto(Filho(en, "dataDesossa"))).hasMatch()) return "dataDesossa inválida" + onde;
    if (!Cnpj(Texto(Filho(en, "cnpjFrigorifico")))) return "cnpjFrigorifico inválido" + onde;
    const QString propriedade = Texto(Filho(en, "cnpjPropriedade"));
    // The farm's number is not run through Cnpj; it only has to be something other than empty or
    // "0".
    if (propriedade.isEmpty() || propriedade == "0") return "cnpjPropriedade vazio" + onde;
  }
  if (order) *order = numero;
  if (boxes) *boxes = n;
  return {};
}

FakeTraceability::FakeTraceability(int port) : server(FakeServer::Http, port) {
  server.HandleOthers([this](const FakeRequest &r) { return Serve(r); });
}

void FakeTraceability::AddAccount(const QString &user, const QString &password) {
  std::lock_guard lock(mutex);
  contas[user] = password;
}

// One failure can wait at a time, so a second call before the next request replaces the first. The
// reason matters only to Recusa and the delay only to TempoEsgotado.
void FakeTraceability::ScriptFailure(Falha f, const QString &m, int delayMs) {
  std::lock_guard lock(mutex);
  falha = f;
  motivo = m;
  espera = delayMs;
}

QMap<QString, QString> FakeTraceability::Documents() const {
  std::lock_guard lock(mutex);
  return documentos;
}

// The mutex is not recursive and is held to the end, so nothing called from here may lock it
// again, as Documents and ScriptFailure do.
FakeReply FakeTraceability::Serve(const FakeRequest &request) {
  std::lock_guard lock(mutex);
  if (request.Path != "/safetrace/LeitorCarnesWS") return FakeReply(404, "Not found");
  if (request.Method != "POST") return FakeReply(405, "Method not allowed");
  const Falha f = falha;
  // Cleared before it is acted on, so it hits one request. A wrong path or method returns earlier
  // and leaves it waiting.
  falha = Nenhuma;
  switch (f) {
  // The delay travels in the reply, so the mutex is released instead of being held through a
  // sleep.
  case TempoEsgotado: return FakeReply(200, {}, "text/xml", {}, espera);
  case Erro500: return FakeReply(500, "<html><body>Internal Server Error</body></html>", "text/html");
  case FalhaSOAP:
    return Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>java.lang.NullPointerException"
                    "</faultstring></soap:Fault>",
                    500);
  case SemResultado: return Envelope(QString("<ns2:xmlResponse xmlns:ns2=\"") + NS + "\"/>");
  case Recusa: return Resposta("FALHA: " + motivo);
  case Nenhuma: break;
  }
  pugi::xml_document envelope;
  if (!envelope.load_buffer(request.Body.constData(), size_t(request.Body.size())))
    return Envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>Unmarshalling Error</faultstring>"
                    "</soap:Fault>",
                    500);
  const pugi::xml_node chamada = Filho(Filho(envelope.document_element(), "Body"), "xml");
  // the operation in the service's namespace, declared on it or on the envelope
  const QString prefixo = QString::fromUtf8(chamada.name()).contains(':') ? QString::fromUtf8(chamada.name()).section(':', 0, 0) : QString();
  // A call named "ser:xml" needs "xmlns:ser", an unprefixed one plain "xmlns"; the loop below
  // takes the nearest non-empty declaration going outwards.
  const QByteArray declaracao = (prefixo.isEmpty() ? QString("xmlns") : "xmlns:" + prefixo).toUtf8();
  QString ns;
  for (pugi::xml_node n = chamada; n && ns.isEmpty(); n = n.parent()) ns = QString::fromUtf8(n.attribute(declaracao.constData()).value());
  if (!chamada || ns != NS)
    return Envelope("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>Cannot find dispatch method"
                    "</faultstring></soap:Fault>",
                    500);
  const QString usuario = Texto(Filho(chamada, "codigoEmpresa"));
  const QString senha = Texto(Filho(chamada, "senha"));
  if (!contas.contains(usuario) || contas.value(usuario) != senha) return Resposta("FALHA: usuário ou senha inválidos");
  QString pedido;
  int caixas = 0;
  // The parameter has the same name as the operation around it. Its text is itself an XML
  // document, which CheckDocument parses separately.
  const QString documento = Texto(Filho(chamada, "xml"));
  const QString erro = CheckDocument(documento, &pedido, &caixas);
  if (!erro.isEmpty()) return Resposta("FALHA: " + erro);
  documentos[pedido] = documento;
  return Resposta(QString("SUCESSO: Pedido %1 recebido com %2 caixas.").arg(pedido).arg(caixas));
}

// The caller keeps the service alive by holding the pointer; shared_ptr<void> still destroys the
// real type. The port is written back as the service reports it.
std::shared_ptr<void> StartFakeTraceability(int &port, const QString &) {
  auto service = std::make_shared<FakeTraceability>(port);
  port = service->Port();
  service->AddAccount("frigovale.rastreio", "safetrace-demo");
  return service;
}
