/*
 * Plays the carrier's system on four SOAP endpoints, holding cargoes, received NF-e files and
 * scripted replies in memory under one recursive mutex. Serve finds the operation from the SOAP
 * action, lets a scripted reply answer first, checks the token and passes the call to Opera, which
 * builds the reply from registered contract types. The normal path is to add orders to a cargo,
 * send each NF-e file, link it to its order and then fetch the documents, with each step using
 * protocols or tokens from earlier replies. Linking the last NF-e makes Emite issue the documents.
 * Cargoes can also be written to JSON and seeded at start.
 */
#include "FakeTransportServices.h"

#include "AccessKey.h"
#include "NotasDemo.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

namespace {

// AdicionarCarga counts products in the first namespace and drivers in the second, so an element
// with the right name in another namespace does not count.
const char *const NSPedido = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido";
const char *const NSCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga";

QString Local(pugi::xml_node n) { return SoapLocalName(n); }
QString NamespaceOf(pugi::xml_node n) { return SoapNamespaceOf(n); }
pugi::xml_node Filho(pugi::xml_node n, const QString &local) { return SoapChild(n, local); }

QString Texto(pugi::xml_node n, const QString &local) { return QString::fromUtf8(Filho(n, local).text().get()); }

QString Digitos(const QString &s) { return QString(s).remove(QRegularExpression("\\D")); }

// A contract of an element of another (its declared type), made through the registry.
std::unique_ptr<TRemotable> Nova(const TRemotable &pai, const char *elemento) {
  // The element's entry in the class table names its declared type, which the registry then
  // creates. The element must exist and its type must be a registered contract. The caller owns
  // the result.
  const TElementDef &e = pai.ClassDef().Elements[pai.IndexOf(elemento)];
  const TRemotableClassDef *c = RemClassRegistry().FindClass(e.TypeNamespace, e.TypeName);
  return std::unique_ptr<TRemotable>(c->Create());
}

// Sets an enumeration by its text: the value must be one of the type's own names, since its
// position is what gets stored.
void Enum(TRemotable &r, const char *elemento, const QString &valor) {
  const int i = r.IndexOf(elemento);
  const TElementDef &e = r.ClassDef().Elements[i];
  r.SetEnum(i, RemClassRegistry().FindEnum(e.TypeNamespace, e.TypeName)->Position(valor));
}

// Builds the operation's declared result with the common fields filled and "Objeto" left for the
// caller. Serve sends it as HTTP 200 whatever the code, so a client learns of a refusal from the
// code and from Status.
std::unique_ptr<TRemotable> Envelope(const TOperationDef &op, int codigo, const QString &mensagem) {
  std::unique_ptr<TRemotable> e(RemClassRegistry().FindClass(op.ResultNamespace, op.ResultType)->Create());
  e->SetInt(e->IndexOf("CodigoMensagem"), codigo);
  e->SetString(e->IndexOf("Mensagem"), mensagem);
  e->SetString(e->IndexOf("DataRetorno"), QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss"));
  e->SetBoolean(e->IndexOf("Status"), codigo >= 200 && codigo < 300);
  return e;
}

// The state of a town's IBGE code.
QString UfDoMunicipio(const QString &ibge) {
  // The first two digits of a town's code give its state: 5218805 begins with 52, so GO. An
  // unknown code gives an empty text, which EmiteDocumentos replaces with a default.
  static const QHash<QString, QString> ufs{
      {"11", "RO"}, {"12", "AC"}, {"13", "AM"}, {"14", "RR"}, {"15", "PA"}, {"16", "AP"}, {"17", "TO"},
      {"21", "MA"}, {"22", "PI"}, {"23", "CE"}, {"24", "RN"}, {"25", "PB"}, {"26", "PE"}, {"27", "AL"},
      {"28", "SE"}, {"29", "BA"}, {"31", "MG"}, {"32", "ES"}, {"33", "RJ"}, {"35", "SP"}, {"41", "PR"},
      {"42", "SC"}, {"43", "RS"}, {"50", "MS"}, {"51", "MT"}, {"52", "GO"}, {"53", "DF"}};
  return ufs.value(ibge.left(2));
}

// A party of the cargo record (Pessoa or Empresa, CPFCNPJ or CNPJ) with its address.
FakeTransportServices::TParte Parte(pugi::xml_node p) {
  const pugi::xml_node e = Filho(p, "Endereco");
  FakeTransportServices::TParte parte;
  // Joining both texts picks whichever element is there, because an absent one reads as empty.
  parte.Documento = Digitos(Texto(p, "CPFCNPJ") + Texto(p, "CNPJ"));
  parte.Nome = Texto(p, "RazaoSocial");
  // The state registration comes from the address element, not from the party itself.
  parte.IE = Digitos(Texto(e, "InscricaoEstadual"));
  parte.Logradouro = Texto(e, "Logradouro");
  parte.Numero = Texto(e, "Numero");
  parte.Bairro = Texto(e, "Bairro");
  parte.Cep = Digitos(Texto(e, "CEP"));
  parte.Uf = UfDoMunicipio(Texto(Filho(e, "Cidade"), "IBGE"));
  return parte;
}

// The plate is reduced to capital letters and digits, so "abc-1d23" becomes "ABC1D23".
FakeTransportServices::TVeiculo Veiculo(pugi::xml_node v) {
  return {Texto(v, "Placa").remove(QRegularExpression("[^A-Za-z0-9]")).toUpper(), Texto(v, "UF"),
          Texto(v, "CapacidadeKG").toInt()};
}

// A document's access key: the issuer's state and tax number, model 57 or 58, series 1.
QString Chave(const QString &uf, const QDateTime &emissao, const QString &cnpj, const QString &modelo, int numero) {
  static const QHash<QString, QString> codigos{{"MT", "51"}, {"GO", "52"}, {"SP", "35"}, {"RJ", "33"}, {"PA", "15"}};
  // The parts have fixed widths: state 2, year and month 4, tax number 14, model 2, series 3,
  // number 9, emission type 1 and numeric code 8, which makes 43 digits before the check digit.
  // EmiteDocumentos cuts the numeric code back out at offset 35, so these widths must not change.
  // For number 800002 the code is (800002 * 7919 + 160) % 100000000 = 35215998; the product does
  // not fit in 32 bits, hence qint64.
  const QString base = codigos.value(uf, "52") + emissao.toString("yyMM") + cnpj.rightJustified(14, '0') + modelo +
                       "001" + QString::number(numero).rightJustified(9, '0') + "1" +
                       // the numeric code: anything but the number itself
                       QString::number((qint64(numero) * 7919 + 160) % 100000000).rightJustified(8, '0');
  return base + QString::number(AccessKeyCheckDigit(base));
}

// The offset is only appended, not converted, so the time passed in must already be three hours
// behind UTC.
QString Iso(const QDateTime &t) { return t.toString("yyyy-MM-ddTHH:mm:ss") + "-03:00"; }

// Cents to a decimal text with a point: 123405 gives "1234.05", the second part padded to two
// digits. Expects an amount that is not negative.
QString Valor(qint64 centavos) { return QString("%1.%2").arg(centavos / 100).arg(centavos % 100, 2, 10, QChar('0')); }

}  // namespace

QString SoapLocalName(pugi::xml_node n) { return QString::fromUtf8(n.name()).section(':', -1); }

// The prefix decides which attribute is sought ("xmlns:a" for "a:Token", plain "xmlns" without a
// prefix), and the nearest declaration from the node outwards wins. An undeclared prefix gives an
// empty text.
QString SoapNamespaceOf(pugi::xml_node node) {
  const QString name = QString::fromUtf8(node.name());
  const QByteArray attribute =
      name.contains(':') ? ("xmlns:" + name.section(':', 0, 0)).toUtf8() : QByteArray("xmlns");
  for (pugi::xml_node n = node; n; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(attribute.constData())) return QString::fromUtf8(a.value());
  return {};
}

// Matches by local name among direct children, whatever the prefix. The null node for no match can
// be searched again, which is why nested lookups go unchecked until their text is read.
pugi::xml_node SoapChild(pugi::xml_node n, const QString &local) {
  for (pugi::xml_node c : n.children())
    if (c.type() == pugi::node_element && SoapLocalName(c) == local) return c;
  return {};
}

// Keyed by the tax number in digits. The constructor starts from this list and the demo's load
// lists read it too, so both see the same carriers.
QMap<QString, FakeTransportServices::TParte> FakeTransportServices::TransportadorasRegistradas() {
  return {{"52147896000130", {"52147896000130", "TRANSPORTES RIO VERDE LTDA", "104455668", "RODOVIA BR-060 KM 388", "S/N",
                              "ZONA RURAL", "75901970", "GO"}}};
}

FakeTransportServices::FakeTransportServices(int port)
    : transportadoras(TransportadorasRegistradas()), server(FakeServer::Http, port) {
  // The path and the interface name come from the same word: "Cargas" is served at "Cargas.svc"
  // and looked up as "ICargas". The lambda keeps a pointer to a string literal, which stays valid
  // after the loop.
  for (const char *service : {"Cargas", "NFe", "CTe", "MDFe"})
    server.Handle("POST", QString("/SGT.WebService/") + service + ".svc",
                  [this, service](const FakeRequest &r) { return Serve(QString("I") + service, r); });
}

// An empty token switches the check in Serve off.
void FakeTransportServices::SetToken(const QString &t) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  token = t;
}

// The envelope is built anew by the factory for each request. A script stays in force until Clear
// or another script for the same operation, and it answers before the token is checked.
void FakeTransportServices::Answer(const QString &operation, TEnvelopeFactory envelope) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [envelope](const TInterfaceDef &iface, const TOperationDef &op, const FakeRequest &r, bool v12) {
    const std::unique_ptr<TRemotable> result = envelope(r);
    return FakeReply{200, WriteSOAPResponse(iface, op, result.get(), v12), "text/xml; charset=utf-8"};
  };
}

void FakeTransportServices::Fault(const QString &operation, const QString &faultCode, const QString &faultString) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [=](const TInterfaceDef &, const TOperationDef &, const FakeRequest &, bool v12) {
    return FakeReply{500, WriteSOAPFault(faultCode, faultString, v12), "text/xml; charset=utf-8"};
  };
}

// The reply is sent exactly as given, whichever SOAP version the request used.
void FakeTransportServices::Raw(const QString &operation, const FakeReply &reply) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [reply](const TInterfaceDef &, const TOperationDef &, const FakeRequest &, bool) { return reply; };
}

// Answers with any code. With "comObjeto" the object is filled according to its declared kind: an
// empty contract, a text such as "TOKEN-200", true, or the first enumeration value; other kinds
// stay unset.
void FakeTransportServices::Code(const QString &operation, int codigo, const QString &mensagem, bool comObjeto) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts[operation] = [=](const TInterfaceDef &iface, const TOperationDef &op, const FakeRequest &, bool v12) {
    auto e = Envelope(op, codigo, mensagem);
    if (comObjeto) {
      const int i = e->IndexOf("Objeto");
      const TElementDef &d = e->ClassDef().Elements[i];
      if (d.Kind == TXSKind::Contract) e->SetContract(i, Nova(*e, "Objeto"));
      else if (d.Kind == TXSKind::String) e->SetString(i, "TOKEN-" + QString::number(codigo));
      else if (d.Kind == TXSKind::Boolean) e->SetBoolean(i, true);
      else if (d.Kind == TXSKind::Enumeration) e->SetEnum(i, 0);
    }
    return FakeReply{200, WriteSOAPResponse(iface, op, e.get(), v12), "text/xml; charset=utf-8"};
  };
}

void FakeTransportServices::Clear(const QString &operation) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  scripts.erase(operation);
}

// Holds for one decision only, since Decide clears it. An empty reason means approval.
void FakeTransportServices::RejeitaCancelamento(const QString &motivo) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  rejeicao = motivo;
}

// Settles the waiting cancellations at once, whatever the time limit. A pending rejection goes to
// the first waiting cargo in the list, and the rest are approved.
void FakeTransportServices::DecideCancelamentos() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  for (TCarga &c : cargas) Decide(c);
}

// Zero settles a cancellation on the next request that reaches the operations; a negative value
// leaves it waiting for DecideCancelamentos. No timer runs.
void FakeTransportServices::SetPrazoAprovacao(int segundos) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  prazoAprovacao = segundos;
}

// The number must be digits only, because AdicionarCarga looks the carrier up by digits. A second
// entry with the same number replaces the first.
void FakeTransportServices::RegistraTransportadora(const TParte &t) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  transportadoras[t.Documento] = t;
}

void FakeTransportServices::SetEmissor(const TEmissor &e) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  emissor = e;
}

// The caller must hold the mutex. A cargo that is not waiting is left alone, so callers can pass
// every cargo without testing it first.
void FakeTransportServices::Decide(TCarga &carga) {
  if (carga.Cancelamento != "AguardandoAprovacao") return;
  carga.Cancelamento = rejeicao.isEmpty() ? "Cancelada" : "CancelamentoRejeitado";
  carga.Rejeicao = rejeicao;
  rejeicao.clear();
}

void FakeTransportServices::DecideVencidos() {
  if (prazoAprovacao < 0) return;
  for (TCarga &c : cargas)
    if (c.Cancelamento == "AguardandoAprovacao" && c.Solicitado.secsTo(QDateTime::currentDateTime()) >= prazoAprovacao)
      Decide(c);
}

// Applies to CT-e issued from now on, as each document keeps the state it was given.
void FakeTransportServices::SetSituacaoCTe(const QString &situacao) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  situacaoCTe = situacao;
}

std::vector<FakeRequest> FakeTransportServices::Requests(const QString &operation) const {
  std::vector<FakeRequest> out;
  for (const FakeRequest &r : server.Requests()) {
    // Finds the action the way Serve does: from its own header in SOAP 1.1, or from the content
    // type's action parameter in 1.2. Without quotes and up to the last slash,
    // ".../ICargas/AdicionarCarga" leaves "AdicionarCarga".
    QString action = r.Header("SOAPAction");
    if (action.isEmpty()) action = QRegularExpression("action=\"([^\"]*)\"").match(r.Header("Content-Type")).captured(1);
    if (action.remove('"').section('/', -1) == operation) out.push_back(r);
  }
  return out;
}

// Forgets cargoes and received files but keeps scripts, token, carriers, issuer and time limit.
// The counter starts again, so protocols given before may be given again to other cargoes.
void FakeTransportServices::Reinicia() {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  cargas.clear();
  arquivos.clear();
  proximo = kPrimeiroProtocolo;
}

// Neither the protocol nor the counter is looked at, so a seeded protocol must lie outside the
// range handed out at run time; lookups return the first match.
void FakeTransportServices::Semeia(const TCarga &carga) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  cargas.push_back(carga);
}

std::vector<FakeTransportServices::TCarga> FakeTransportServices::Cargas() const {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  return cargas;
}

FakeReply FakeTransportServices::Serve(const QString &interfaceName, const FakeRequest &request) {
  std::lock_guard<std::recursive_mutex> lock(mutex);
  const QString tipo = request.Header("Content-Type");
  // The content type alone tells SOAP 1.2 from 1.1, and the reply is written in the same version.
  const bool v12 = tipo.startsWith("application/soap+xml");
  QString action = v12 ? QRegularExpression("action=\"([^\"]*)\"").match(tipo).captured(1) : request.Header("SOAPAction");
  action = action.remove('"').section('/', -1);
  const TInterfaceDef *iface = InvRegistry().InterfaceByName(interfaceName);
  const TOperationDef *op = iface ? iface->Operation(action) : nullptr;
  if (!op) return {500, WriteSOAPFault("a:ActionNotSupported", "Unknown action " + action, v12), "text/xml"};
  // Scripts come before the body is parsed, so a scripted operation answers whatever body it gets.
  if (const auto it = scripts.find(op->Name); it != scripts.end()) return it->second(*iface, *op, request, v12);
  const char *const contentType = v12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8";
  pugi::xml_document doc;
  if (!doc.load_buffer(request.Body.constData(), size_t(request.Body.size())))
    return {400, WriteSOAPFault("s:Sender", "Mensagem SOAP inválida", v12), contentType};
  const pugi::xml_node envelope = doc.document_element();
  const pugi::xml_node header = Filho(envelope, "Header"), body = Filho(envelope, "Body");
  // pugixml's default parsing drops whitespace-only text, so the first child is the call even in
  // an indented body.
  const pugi::xml_node call = body.first_child();
  if (!token.isEmpty()) {
    const pugi::xml_node t = Filho(header, "Token");
    // The header must be named Token and also be in the namespace "Token". A mismatch is an
    // ordinary envelope with code 401, not an HTTP error.
    if (!t || NamespaceOf(t) != "Token" || QString::fromUtf8(t.text().get()) != token) {
      const auto e = Envelope(*op, 401, "Token de acesso inválido.");
      return {200, WriteSOAPResponse(*iface, *op, e.get(), v12), contentType};
    }
  }
  // Runs before the operation, so a query sees a cancellation whose time has run out as already
  // decided.
  DecideVencidos();
  const auto resultado = Opera(*op, call, request);
  return {200, WriteSOAPResponse(*iface, *op, resultado.get(), v12), contentType};
}

// Runs one operation with the mutex held by Serve and returns its reply envelope. Refusals are
// envelopes as well; an exception leaves only when issuing the documents fails.
std::unique_ptr<TRemotable> FakeTransportServices::Opera(const TOperationDef &op, pugi::xml_node call,
                                                          const FakeRequest &) {
  const QString nome = op.Name;
  // Points into the vector, so the result must not be used after "cargas" has grown.
  const auto acha = [this](int protocolo) -> TCarga * {
    for (TCarga &c : cargas)
      if (c.Protocolo == protocolo) return &c;
    return nullptr;
  };
  if (nome == "AdicionarCarga") {
    const pugi::xml_node c = Filho(call, "cargaIntegracao");
    const QString filial = Texto(Filho(c, "Filial"), "CodigoIntegracao"), numero = Texto(c, "NumeroCarga");
    if (filial.isEmpty() || numero.isEmpty()) return Envelope(op, 400, "Filial e número da carga são obrigatórios.");
    int produtos = 0, motoristas = 0;
    for (pugi::xml_node p : Filho(c, "Produtos").children())
      if (Local(p) == "Produto" && NamespaceOf(p) == NSPedido) ++produtos;
    for (pugi::xml_node m : Filho(c, "Motoristas").children())
      if (Local(m) == "Motorista" && NamespaceOf(m) == NSCarga) ++motoristas;
    if (produtos == 0) return Envelope(op, 400, "Nenhum produto informado para o pedido.");
    // Branch and number identify a cargo. Cancelled ones are passed over, so sending the same
    // number after a cancellation opens a new cargo with a new protocol.
    TCarga *carga = nullptr;
    for (TCarga &k : cargas)
      if (k.Filial == filial && k.Numero == numero && k.Cancelamento != "Cancelada") carga = &k;
    if (!carga) {
      cargas.push_back(TCarga{});
      // Taken after the push, because growing the vector may move its elements.
      carga = &cargas.back();
      carga->Protocolo = proximo++;
      carga->Filial = filial;
      carga->Numero = numero;
    }
    // Once the documents are issued the cargo's state has moved on, and further orders are
    // refused.
    if (carga->Situacao != "Nova" && carga->Situacao != "AgNFe")
      return Envelope(op, 400, "A carga não aceita mais pedidos na situação " + carga->Situacao + ".");
    TPedido pedido;
    pedido.Protocolo = proximo++;
    pedido.Numero = Texto(c, "NumeroPedidoEmbarcador");
    pedido.Destinatario = Digitos(Texto(Filho(c, "Destinatario"), "CPFCNPJ"));
    pedido.Produtos = produtos;
    pedido.Motoristas = motoristas;
    pedido.Transportadora = Parte(Filho(c, "TransportadoraEmitente"));
    // What the message says wins; the registered data only fills the fields it left empty.
    if (transportadoras.contains(pedido.Transportadora.Documento)) {
      const TParte &registro = transportadoras[pedido.Transportadora.Documento];
      TParte &t = pedido.Transportadora;
      for (auto campo : {&TParte::Nome, &TParte::IE, &TParte::Logradouro, &TParte::Numero, &TParte::Bairro,
                         &TParte::Cep, &TParte::Uf})
        if ((t.*campo).isEmpty()) t.*campo = registro.*campo;
    }
    pedido.Rntrc = Digitos(Texto(Filho(c, "TransportadoraEmitente"), "RNTRC"));
    pedido.Remetente = Parte(Filho(c, "Remetente"));
    pedido.Recebedor = Parte(Filho(c, "Destinatario"));
    pedido.Motorista = Digitos(Texto(Filho(Filho(c, "Motoristas"), "Motorista"), "CPF"));
    const pugi::xml_node veiculo = Filho(c, "Veiculo");
    pedido.Tracao = Veiculo(veiculo);
    for (pugi::xml_node r : Filho(veiculo, "Reboques").children())
      if (r.type() == pugi::node_element) pedido.Reboques.push_back(Veiculo(r));
    // Each product is rounded to cents before it is added: 12.5 units at 3.2 add 4000.
    for (pugi::xml_node p : Filho(c, "Produtos").children())
      if (Local(p) == "Produto" && NamespaceOf(p) == NSPedido)
        pedido.Valor += std::llround(Texto(p, "Quantidade").toDouble() * Texto(p, "ValorUnitario").toDouble() * 100);
    pedido.Peso = Texto(c, "PesoBruto").toDouble();
    // an order sent again replaces the one of the same number
    std::erase_if(carga->Pedidos, [&](const TPedido &p) { return p.Numero == pedido.Numero; });
    carga->Pedidos.push_back(pedido);
    // The cargo is closed by the order that carries this flag. Until then it stays open, and Emite
    // will not issue anything for it.
    if (Texto(c, "FecharCargaAutomaticamente") == "true") carga->Situacao = "AgNFe";
    auto e = Envelope(op, 200, "Pedido adicionado à carga.");
    auto p = Nova(*e, "Objeto");
    p->SetInt(p->IndexOf("protocoloIntegracaoCarga"), carga->Protocolo);
    p->SetInt(p->IndexOf("protocoloIntegracaoPedido"), pedido.Protocolo);
    e->SetContract(e->IndexOf("Objeto"), std::move(p));
    return e;
  }
  if (nome == "BuscarSituacaoCarga") {
    TCarga *carga = acha(Texto(Filho(call, "protocolo"), "protocoloIntegracaoCarga").toInt());
    if (!carga) return Envelope(op, 404, "Carga não encontrada.");
    auto e = Envelope(op, 200, "");
    const int i = e->IndexOf("Objeto");
    // "Objeto" is a list in this operation, so one item of its declared type is built and handed
    // over in a vector.
    const TElementDef &d = e->ClassDef().Elements[i];
    std::unique_ptr<TRemotable> s(RemClassRegistry().FindClass(d.TypeNamespace, d.TypeName)->Create());
    s->SetInt(s->IndexOf("ProtocoloCarga"), carga->Protocolo);
    s->SetString(s->IndexOf("NumeroCarga"), carga->Numero);
    // Only a granted cancellation hides the cargo's own state; while one is waiting or after it
    // was rejected, the state is reported as before.
    Enum(*s, "SituacaoCarga", carga->Cancelamento == "Cancelada" ? "Cancelada" : carga->Situacao);
    std::vector<std::unique_ptr<TRemotable>> itens;
    itens.push_back(std::move(s));
    e->SetItems(i, std::move(itens));
    return e;
  }
  if (nome == "EnviarArquivoXMLNFe") {
    const QByteArray bytes = QByteArray::fromBase64(Texto(call, "arquivo").toLatin1());
    // The file arrives as Base64 of UTF-16, two bytes to a unit, hence the halved size. It is
    // turned into UTF-8 for the parser.
    const QString texto = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    pugi::xml_document nfe;
    const QByteArray utf8 = texto.toUtf8();
    if (bytes.isEmpty() || !nfe.load_buffer(utf8.constData(), size_t(utf8.size())) ||
        Local(nfe.document_element()) != "nfeProc")
      return Envelope(op, 400, "O arquivo enviado não é o XML de uma NF-e processada.");
    const pugi::xml_node proc = nfe.document_element();
    // Status 100 is the tax authority's code for an authorised NF-e.
    if (Texto(Filho(Filho(proc, "protNFe"), "infProt"), "cStat") != "100")
      return Envelope(op, 400, "A NF-e não está autorizada.");
    const pugi::xml_node inf = Filho(Filho(proc, "NFe"), "infNFe");
    const QString dest = Digitos(Texto(Filho(inf, "dest"), "CNPJ") + Texto(Filho(inf, "dest"), "CPF"));
    bool conhecido = false;
    // It is enough here that some order of some cargo has this recipient; the match with one
    // particular order is made in IntegrarNotasFiscais.
    for (const TCarga &c : cargas)
      for (const TPedido &p : c.Pedidos) conhecido = conhecido || p.Destinatario == dest;
    if (!conhecido) return Envelope(op, 400, "O destinatário da NF-e não é destinatário de nenhum pedido.");
    const QString t = "NF" + QString::number(proximo++);
    // The Id attribute is "NFe" followed by the 44-digit key, so dropping three characters leaves
    // the key.
    arquivos[t] = {dest, QString::fromUtf8(inf.attribute("Id").value()).mid(3)};
    auto e = Envelope(op, 200, "Arquivo recebido.");
    e->SetString(e->IndexOf("Objeto"), t);
    return e;
  }
  if (nome == "IntegrarNotasFiscais") {
    const pugi::xml_node p = Filho(call, "protocolo");
    TCarga *carga = acha(Texto(p, "protocoloIntegracaoCarga").toInt());
    const int protocoloPedido = Texto(p, "protocoloIntegracaoPedido").toInt();
    TPedido *pedido = nullptr;
    // An unknown cargo and an unknown order both leave the pointer null and share one answer.
    if (carga)
      for (TPedido &x : carga->Pedidos)
        if (x.Protocolo == protocoloPedido) pedido = &x;
    if (!pedido) return Envelope(op, 404, "Pedido não encontrado na carga.");
    const QString t = Texto(Filho(Filho(call, "TokensXMLNotasFiscais"), "TokenNF"), "Token");
    if (!arquivos.contains(t)) return Envelope(op, 400, "Token de NF-e desconhecido.");
    if (arquivos.value(t).Destinatario != pedido->Destinatario)
      return Envelope(op, 400, "A NF-e não é do destinatário do pedido.");
    // The link must be recorded before Emite runs, since it issues only when each order of the
    // cargo is linked.
    pedido->Token = t;
    pedido->ChaveNFe = arquivos.value(t).Chave;
    pedido->Vinculado = true;
    try {
      Emite(*carga);
    } catch (const std::exception &e) {
      // The log names the cargo, and the exception goes on, so no success envelope is built.
      qWarning("transport: the carrier could not issue the documents of cargo %d: %s", carga->Protocolo, e.what());
      throw;
    }
    auto e = Envelope(op, 200, "Notas integradas.");
    e->SetBoolean(e->IndexOf("Objeto"), true);
    return e;
  }
  if (nome == "BuscarCTesPorCarga" || nome == "BuscarMDFesPorCarga") {
    const bool ctes = nome == "BuscarCTesPorCarga";
    TCarga *carga = acha(Texto(call, "protocoloIntegracaoCarga").toInt());
    if (!carga) return Envelope(op, 404, "Carga não encontrada.");
    // The start counts from zero and the limit is the page size: with five documents, start 2 and
    // limit 2 return the third and fourth.
    const int inicio = Texto(call, "inicio").toInt(), limite = Texto(call, "limite").toInt();
    const QString retorno = Texto(call, "tipoDocumentoRetorno");
    const auto &docs = ctes ? carga->CTes : carga->MDFes;
    auto e = Envelope(op, 200, "");
    auto pagina = Nova(*e, "Objeto");
    const int iItens = pagina->IndexOf("Itens");
    const TElementDef &d = pagina->ClassDef().Elements[iItens];
    std::vector<std::unique_ptr<TRemotable>> itens;
    for (int i = inicio; i < int(docs.size()) && i < inicio + limite; ++i) {
      const TCarga::TDocumento &doc = docs[size_t(i)];
      std::unique_ptr<TRemotable> x(RemClassRegistry().FindClass(d.TypeNamespace, d.TypeName)->Create());
      x->SetString(x->IndexOf("Chave"), doc.Chave);
      x->SetString(x->IndexOf("DataEmissao"), doc.Emissao.toString("dd/MM/yyyy HH:mm:ss"));
      x->SetInt(x->IndexOf("Numero"), doc.Numero);
      x->SetInt(x->IndexOf("Serie"), 1);
      if (retorno == "PDF" || retorno == "Todos") x->SetString(x->IndexOf("PDF"), QString::fromLatin1(doc.Pdf.toBase64()));
      if (ctes) {
        if (retorno == "XML" || retorno == "Todos") x->SetString(x->IndexOf("XML"), doc.Xml);
        QVariantList pedidos;
        // These protocols let the client tell which of its orders a CT-e belongs to.
        for (int pp : doc.Pedidos) pedidos << pp;
        x->SetScalarItems(x->IndexOf("ProtocolosDePedidos"), pedidos);
        Enum(*x, "SituacaoCTeSefaz", doc.Situacao);
      } else {
        Enum(*x, "StatusMDFe", doc.Situacao);
      }
      itens.push_back(std::move(x));
    }
    pagina->SetItems(iItens, std::move(itens));
    // The total counts all documents, not those on this page, so a client can tell whether to ask
    // for more.
    pagina->SetInt(pagina->IndexOf("NumeroTotalDeRegistro"), int(docs.size()));
    e->SetContract(e->IndexOf("Objeto"), std::move(pagina));
    return e;
  }
  if (nome == "SolicitarCancelamentoDaCarga") {
    TCarga *carga = acha(Texto(call, "protocoloIntegracaoCarga").toInt());
    if (!carga) return Envelope(op, 404, "Carga não encontrada.");
    // Only a granted cancellation blocks a new request. Asking again while one waits, or after a
    // rejection, restarts the clock and drops the old rejection reason.
    if (carga->Cancelamento == "Cancelada") return Envelope(op, 400, "A carga já está cancelada.");
    carga->Cancelamento = "AguardandoAprovacao";
    carga->Motivo = Texto(call, "motivoDoCancelamento");
    carga->Usuario = Texto(call, "usuarioERPSolicitouCancelamento");
    carga->DataCancelamento = carga->Solicitado = QDateTime::currentDateTime();
    carga->Rejeicao.clear();
    auto e = Envelope(op, 200, "Cancelamento solicitado.");
    Enum(*e, "Objeto", "AguardandoAprovacao");
    return e;
  }
  if (nome == "ConsultarDetalhesCancelamentoDaCarga") {
    TCarga *carga = acha(Texto(call, "protocoloIntegracaoCarga").toInt());
    if (!carga || carga->Cancelamento.isEmpty()) return Envelope(op, 404, "Nenhum cancelamento para a carga.");
    auto e = Envelope(op, 200, "");
    auto c = Nova(*e, "Objeto");
    c->SetString(c->IndexOf("DataCancelamento"), carga->DataCancelamento.toString("dd/MM/yyyy HH:mm:ss"));
    c->SetString(c->IndexOf("MotivoCancelamento"), carga->Motivo);
    c->SetString(c->IndexOf("UsuarioERP"), carga->Usuario);
    // The rejection reason is set only for a rejected request; in other states the field is left
    // alone.
    if (carga->Cancelamento == "CancelamentoRejeitado")
      c->SetString(c->IndexOf("MotivoRejeicaoCancelamento"), carga->Rejeicao);
    Enum(*c, "SituacaoCancelamento", carga->Cancelamento);
    e->SetContract(e->IndexOf("Objeto"), std::move(c));
    return e;
  }
  // the service's other operations answer their envelope
  return Envelope(op, 200, "OK");
}

// Once every order of a closed cargo has its NF-e, the carrier issues one CT-e per order and
// the cargo's MDF-e, each authorised as the authority would (checked against its schema before
// it is kept) and drawn by the fiscal components.
void FakeTransportServices::Emite(TCarga &carga) {
  // Does nothing for a cargo not yet closed, for one that already has CT-e, or when no certificate
  // was set. The last case lets the service run without issuing.
  if (carga.Situacao != "AgNFe" || !carga.CTes.empty() || emissor.Certificado.isEmpty()) return;
  for (const TPedido &p : carga.Pedidos)
    if (!p.Vinculado) return;
  EmiteDocumentos(carga, emissor, proximo, situacaoCTe);
}

// Works only on its arguments, so the demo can use it without a running service. The cargo needs
// at least one order, because the first one supplies the carrier, vehicles and driver of the
// MDF-e. The counter is taken by reference, as document numbers and protocol numbers both draw
// from it.
void FakeTransportServices::EmiteDocumentos(TCarga &carga, const TEmissor &emissor, int &proximo,
                                            const QString &situacaoCTe) {
  TspdCTe cte;
  TspdMDFe mdfe;
  for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&cte, &mdfe}) {
    c->SetDiretorioEsquemas(emissor.Esquemas);
    c->SetCaminhoCertificado(emissor.Certificado);
    c->SetSenhaCertificado(emissor.Senha);
  }
  // The folder and its file go away when the function ends. One file name serves all documents
  // because each PDF is read back before the next is drawn.
  QTemporaryDir pasta;
  const auto pdf = [&pasta](const std::function<void(const QString &)> &desenha) {
    const QString arquivo = pasta.filePath("documento.pdf");
    desenha(arquivo);
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const auto autoriza = [&](const QString &tipo, const QString &versao, const QString &chave, const QString &assinado,
                            const QDateTime &emissao, const QString &esquema) {
    // Wraps the signed document with a made-up authorisation dated one minute after issue. The
    // protocol number has 15 digits: a counter of 160800002 gives "352000160800002" for a CT-e.
    const QString proc = ProcAutorizado(tipo, versao, chave, assinado, Iso(emissao.addSecs(60)),
                                        (tipo == "CTe" ? "352" : "952") + QString::number(proximo++).rightJustified(12, '0'));
    const QStringList erros = ValidateXml(proc.toUtf8(), emissor.Esquemas + esquema);
    // The first schema error stops the whole cargo, so an invalid document is not added to it.
    if (!erros.isEmpty()) throw std::runtime_error(("transport: " + chave + ": " + erros.first()).toStdString());
    return proc;
  };
  // A date set in the issuer fixes the issue time; otherwise it is the current time in UTC less
  // three hours, to agree with the offset Iso appends.
  const QDateTime agora = emissor.Emissao.isValid() ? emissor.Emissao : QDateTime::currentDateTimeUtc().addSecs(-3 * 3600);
  // Rebuilt from its parts to drop the milliseconds and the UTC mark.
  const QDateTime emissao(agora.date(), QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
  const TPedido &primeiro = carga.Pedidos.front();
  const TParte &transportadora = primeiro.Transportadora;
  const QString ufEmitente = transportadora.Uf.isEmpty() ? "GO" : transportadora.Uf;
  qint64 valorCarga = 0;
  double peso = 0;
  QStringList chaves;
  for (const TPedido &p : carga.Pedidos) {
    TCarga::TDocumento d;
    // Keeps the last six digits. With one order and a counter at 160800001 the CT-e is 800001, its
    // authorisation uses the next value, and the MDF-e becomes 800003.
    d.Numero = proximo++ % 1000000;
    d.Emissao = emissao;
    d.Chave = Chave(ufEmitente, emissao, transportadora.Documento, "57", d.Numero);
    d.Situacao = situacaoCTe;
    d.Pedidos = {p.Protocolo};
    TConhecimentoDemo c;
    c.Chave = d.Chave;
    c.Numero = QString::number(d.Numero);
    c.Emissao = Iso(emissao);
    c.ChaveNFe = p.ChaveNFe;
    c.ValorCarga = p.Valor;
    // In cents with integer division: goods of 1000000 pay 40000, while goods of 80000 would pay
    // 3200 and are raised to 5000.
    c.Frete = std::max<qint64>(5000, p.Valor * 4 / 100);  // 4% of the goods, at least R$ 50
    c.Fatura = true;  // the carrier bills each freight by its invoice: the taker's payable
    c.EmitenteCnpj = transportadora.Documento;
    c.EmitenteIE = transportadora.IE;
    c.EmitenteNome = transportadora.Nome;
    c.EmitenteUF = ufEmitente;
    c.Logradouro = transportadora.Logradouro;
    c.NumeroEndereco = transportadora.Numero.isEmpty() ? "S/N" : transportadora.Numero;
    c.Bairro = transportadora.Bairro;
    c.Cep = transportadora.Cep;
    c.RemetenteCnpj = p.Remetente.Documento;
    c.RemetenteIE = p.Remetente.IE;
    c.RemetenteNome = p.Remetente.Nome;
    c.DestinatarioNome = p.Recebedor.Nome;
    c.DestinatarioDoc = p.Recebedor.Documento;
    c.DestinatarioUF = p.Recebedor.Uf.isEmpty() ? ufEmitente : p.Recebedor.Uf;
    // Works from the inside out: fields to XML, signature, then the authorised wrapper. The
    // signature must come before the wrapper, and the PDF below is drawn from the finished XML.
    d.Xml = autoriza("CTe", "4.00", d.Chave, cte.AssinarCT(cte.GerarXMLporTX(Tx2Conhecimento(c))), emissao,
                     "/cte/procCTe_v4.00.xsd");
    d.Pdf = pdf([&](const QString &arquivo) { cte.ExportarDACTEParaPDF(d.Xml, {}, arquivo); });
    valorCarga += p.Valor;
    peso += p.Peso;
    chaves << d.Chave;
    carga.CTes.push_back(d);
  }
  // Comes after the loop because the MDF-e lists the keys of the CT-e and carries their total
  // value and weight.
  TCarga::TDocumento d;
  d.Numero = proximo++ % 1000000;
  d.Emissao = emissao;
  d.Chave = Chave(ufEmitente, emissao, transportadora.Documento, "58", d.Numero);
  d.Situacao = "Autorizado";
  // The lines are read as records, each opened by an "incluir" line and closed by its "salvar"
  // line, so their order matters. Key-dependent fields are cut from the key itself, which keeps
  // them in agreement with it.
  QStringList t{"Formato=tx2", "incluirenviMDFe", "idLote=1", "versao=3.00", "versao_2=3.00", "id_3=MDFe" + d.Chave,
                "cUF_5=" + d.Chave.left(2), "tpAmb_6=2", "tpEmit_7=1", "mod_8=58", "serie_9=1",
                "nMDF_10=" + QString::number(d.Numero), "cMDF_11=" + d.Chave.mid(35, 8), "cDV_12=" + d.Chave.right(1),
                "modal_13=1", "dhEmi_14=" + Iso(emissao), "tpEmis_15=1", "procEmi_16=0", "verProc_17=KOVRA 1.0",
                "UFIni_18=" + ufEmitente, "UFFim_19=" + (primeiro.Recebedor.Uf.isEmpty() ? ufEmitente : primeiro.Recebedor.Uf),
                "CNPJ_26=" + transportadora.Documento, "IE_27=" + transportadora.IE, "xNome_28=" + transportadora.Nome,
                "xLgr_31=" + transportadora.Logradouro,
                "nro_32=" + (transportadora.Numero.isEmpty() ? QString("S/N") : transportadora.Numero),
                "xBairro_34=" + transportadora.Bairro, "cMun_35=5218805", "xMun_36=RIO VERDE",
                "CEP_37=" + transportadora.Cep, "UF_38=" + ufEmitente, "versaoModal_42=3.00",
                "qCTe_69=" + QString::number(chaves.size()), "vCarga_73=" + Valor(valorCarga), "cUnid_74=01",
                "qCarga_75=" + QString::number(peso, 'f', 4), "tpCarga_200=05", "xProd_201=CARNE BOVINA",
                "salvarenviMDFe", "incluirinfMunCarrega", "cMunCarrega_21=5218805", "xMunCarrega_22=RIO VERDE",
                "salvarinfMunCarrega", "incluirinfMunDescarga", "cMunDescarga_46=5103403", "xMunDescarga_47=CUIABA"};
  // The CT-e keys are nested in the unloading town's record, which is therefore closed only after
  // this loop.
  for (const QString &chave : chaves) t << "incluirinfCTe" << "chCTe_49=" + chave << "salvarinfCTe";
  t << "salvarinfMunDescarga" << "incluirRodo" << "RNTRC_rodo_2=" + primeiro.Rntrc.rightJustified(8, '0')
    << "placa_rodo_6=" + primeiro.Tracao.Placa << "tara_rodo_7=9000"
    << "capKG_rodo_8=" + QString::number(primeiro.Tracao.Capacidade) << "tpRod_rodo_34=03" << "tpCar_rodo_35=02"
    << "UF_rodo_36=" + primeiro.Tracao.Uf << "salvarRodo";
  // The driver's record is left out when no CPF is known. The order holds no name, so the CPF
  // stands in the name field too.
  if (!primeiro.Motorista.isEmpty())
    t << "incluircondutor" << "xNome_rodo_13=MOTORISTA CPF " + primeiro.Motorista << "CPF_rodo_14=" + primeiro.Motorista
      << "salvarcondutor";
  for (const TVeiculo &r : primeiro.Reboques)
    t << "incluirveicReboque" << "placa_rodo_17=" + r.Placa << "tara_rodo_18=6000"
      << "capKG_rodo_19=" + QString::number(r.Capacidade) << "tpCar_rodo_43=02" << "UF_rodo_44=" + r.Uf
      << "salvarveicReboque";
  d.Xml = autoriza("MDFe", "3.00", d.Chave, mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(t.join("\r\n"))), emissao,
                   "/mdfe/procMDFe_v3.00.xsd");
  d.Pdf = pdf([&](const QString &arquivo) { mdfe.ExportarMDFe(d.Xml, arquivo); });
  carga.MDFes.push_back(d);
  // Set last, so a cargo whose documents failed keeps its former state.
  carga.Situacao = "AgImpressaoDocumentos";
}

// Saves what is needed to serve issued documents again. Parties, vehicles, values and cancellation
// data are left out, so a cargo read back can answer searches but lacks the data to issue anew.
void FakeTransportServices::GravaSemente(const std::vector<TCarga> &cargas, const QString &arquivo) {
  QJsonArray lista;
  const auto documentos = [](const std::vector<TCarga::TDocumento> &docs) {
    QJsonArray a;
    for (const TCarga::TDocumento &d : docs) {
      QJsonArray pedidos;
      for (int p : d.Pedidos) pedidos << p;
      // The PDF is raw bytes, which JSON text cannot hold, so it is stored as Base64.
      a << QJsonObject{{"numero", d.Numero}, {"chave", d.Chave}, {"situacao", d.Situacao}, {"xml", d.Xml},
                       {"emissao", d.Emissao.toString(Qt::ISODate)}, {"pdf", QString::fromLatin1(d.Pdf.toBase64())},
                       {"pedidos", pedidos}};
    }
    return a;
  };
  for (const TCarga &c : cargas) {
    QJsonArray pedidos;
    for (const TPedido &p : c.Pedidos)
      pedidos << QJsonObject{{"protocolo", p.Protocolo}, {"numero", p.Numero}, {"destinatario", p.Destinatario},
                             {"token", p.Token}, {"chaveNFe", p.ChaveNFe}, {"vinculado", p.Vinculado}};
    lista << QJsonObject{{"protocolo", c.Protocolo}, {"filial", c.Filial}, {"numero", c.Numero},
                         {"situacao", c.Situacao}, {"pedidos", pedidos}, {"ctes", documentos(c.CTes)},
                         {"mdfes", documentos(c.MDFes)}};
  }
  QFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(QJsonDocument(lista).toJson()) < 0)
    throw std::runtime_error(("transport: " + arquivo + ": " + f.errorString()).toStdString());
}

// Reads what GravaSemente wrote, so the key names of both must stay the same. A file that cannot
// be opened, or is not a JSON array, gives no cargoes rather than an error.
std::vector<FakeTransportServices::TCarga> FakeTransportServices::LeSemente(const QString &arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const auto documentos = [](const QJsonArray &a) {
    std::vector<TCarga::TDocumento> docs;
    for (const QJsonValue &v : a) {
      const QJsonObject o = v.toObject();
      TCarga::TDocumento d;
      d.Numero = o["numero"].toInt();
      d.Chave = o["chave"].toString();
      d.Situacao = o["situacao"].toString();
      d.Xml = o["xml"].toString();
      d.Emissao = QDateTime::fromString(o["emissao"].toString(), Qt::ISODate);
      d.Pdf = QByteArray::fromBase64(o["pdf"].toString().toLatin1());
      for (const QJsonValue &p : o["pedidos"].toArray()) d.Pedidos << p.toInt();
      docs.push_back(d);
    }
    return docs;
  };
  std::vector<TCarga> cargas;
  for (const QJsonValue &v : QJsonDocument::fromJson(f.readAll()).array()) {
    const QJsonObject o = v.toObject();
    TCarga c;
    c.Protocolo = o["protocolo"].toInt();
    c.Filial = o["filial"].toString();
    c.Numero = o["numero"].toString();
    c.Situacao = o["situacao"].toString();
    for (const QJsonValue &pv : o["pedidos"].toArray()) {
      const QJsonObject p = pv.toObject();
      TPedido pedido;
      pedido.Protocolo = p["protocolo"].toInt();
      pedido.Numero = p["numero"].toString();
      pedido.Destinatario = p["destinatario"].toString();
      pedido.Token = p["token"].toString();
      pedido.ChaveNFe = p["chaveNFe"].toString();
      pedido.Vinculado = p["vinculado"].toBool();
      c.Pedidos.push_back(pedido);
    }
    c.CTes = documentos(o["ctes"].toArray());
    c.MDFes = documentos(o["mdfes"].toArray());
    cargas.push_back(c);
  }
  return cargas;
}

std::shared_ptr<void> StartFakeTransportServices(int &port, const QString &dataDir) {
  auto servico = std::make_shared<FakeTransportServices>(port);
  port = servico->Port();
  const QString arquivo = QDir(dataDir).filePath("transport.ini");
  // The settings are optional. Without them no certificate is set, so linking an NF-e succeeds but
  // issues no documents.
  if (QFile::exists(arquivo)) {
    QSettings ini(arquivo, QSettings::IniFormat);
    QFile senha(ini.value("Transport/PasswordFile").toString());
    // The password sits in a file of its own; trimming removes a final line break that would
    // otherwise become part of it.
    const QString s = senha.open(QIODevice::ReadOnly) ? QString::fromUtf8(senha.readAll()).trimmed() : QString();
    servico->SetEmissor({ini.value("Transport/Schemas").toString(), ini.value("Transport/Certificate").toString(), s});
    // Without the entry the limit is -1, so cancellations wait until they are decided by a call.
    servico->SetPrazoAprovacao(ini.value("Transport/PrazoAprovacao", -1).toInt());
  }
  // Seeds a cargo that already waits for its cancellation to be decided. The request is dated at
  // start, so a configured time limit counts from there.
  FakeTransportServices::TCarga carga;
  carga.Protocolo = 160600041;
  carga.Filial = "160";
  carga.Numero = "160004";
  carga.Situacao = "AgNFe";
  carga.Cancelamento = "AguardandoAprovacao";
  carga.Motivo = "Carga transferida para outro veículo da frota";
  carga.Usuario = "FATURISTA";
  carga.DataCancelamento = carga.Solicitado = QDateTime::currentDateTime();
  FakeTransportServices::TPedido pedido;
  pedido.Protocolo = 160600042;
  pedido.Numero = "160041";
  pedido.Destinatario = "16003160000124";
  carga.Pedidos.push_back(pedido);
  servico->Semeia(carga);
  // The demo's issued cargoes are appended after the one above; with no file the loop has nothing
  // to add.
  for (const FakeTransportServices::TCarga &c : FakeTransportServices::LeSemente(QDir(dataDir).filePath("cargas-demo.json")))
    servico->Semeia(c);
  return servico;
}
