/*
 * Answers HTTP requests in the role of a trip-monitoring and route-planning provider, keeping what
 * it is sent in memory. Serve locks, plays a scripted failure if one applies, then passes the SOAP
 * path to Soap and the rest to Responde, which checks the bearer token, handles trips itself and
 * hands other resources to Roteirizacao. Trips and planning share one id counter and the sets of
 * known reference points and products, so a point registered for planning also serves a trip's
 * delivery. The mutex is not recursive: public methods here take it, and the private helpers run
 * with it already held and must not lock.
 */
#include "FakeTripPlanner.h"

#include "FakeTransportServices.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>

namespace {

const QString kBase = "/ravex/api";

FakeReply Json(int status, const QJsonObject &o, const QList<QPair<QString, QString>> &headers = {}) {
  return FakeReply(status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json", headers);
}
// Callers pass ids through toInt, so a client reads numbers while the maps are keyed by the same
// digits as text.
FakeReply Ok(const QJsonValue &data) { return Json(200, {{"success", true}, {"data", data}}); }
FakeReply Recusada(int status, const QString &mensagem) {
  return Json(status, {{"success", false}, {"message", mensagem}});
}

// The provider takes instants only in UTC.
bool InstanteUtc(const QJsonValue &v) {
  // Tests the shape alone, not whether the date exists. "2024-05-01T08:00:00.250Z" passes; the
  // same instant written with "-03:00", or a value that is no JSON string, does not. Static, so
  // the pattern is built once.
  static const QRegularExpression formato(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,3})?Z$)");
  return v.isString() && formato.match(v.toString()).hasMatch();
}

}  // namespace

// The handler captures this, so the object has to stay at one address while the server runs; the
// mutex member already rules out copying.
FakeTripPlanner::FakeTripPlanner(int port) : server(FakeServer::Http, port) {
  server.HandleOthers([this](const FakeRequest &r) { return Serve(r); });
}

void FakeTripPlanner::AddAccount(const QString &user, const QString &password) {
  std::lock_guard lock(mutex);
  // Token builds the same key from the form. The line break keeps the pair apart: "ab" with "c"
  // and "a" with "bc" would otherwise be one account.
  contas.insert(user + '\n' + password);
}

// Goes into pontos only, not into cadastros, so such a point is accepted in orders and deliveries
// but does not show up in Registered.
void FakeTripPlanner::AddReferencePoint(const QString &id) {
  std::lock_guard lock(mutex);
  pontos.insert(id);
}

void FakeTripPlanner::AddProduct(const QString &id) {
  std::lock_guard lock(mutex);
  produtos.insert(id);
}

// Holds one failure at a time: a second call replaces one still waiting. It stays armed until a
// request whose path ends with the resource arrives.
void FakeTripPlanner::ScriptFailure(Falha f, int delayMs, const QString &resource) {
  std::lock_guard lock(mutex);
  falha = f;
  espera = delayMs;
  recursoFalha = resource;
}

QJsonObject FakeTripPlanner::Trip(const QString &id) const {
  std::lock_guard lock(mutex);
  // An unknown id gives an empty object, whereas a known trip has at least "entregas" and
  // "cancelada".
  if (!viagens.contains(id)) return {};
  // In a const method QMap's operator[] returns a copy; the const reference keeps that copy alive
  // until the return.
  const TViagem &v = viagens[id];
  QJsonObject o = v.Documento;
  QJsonArray entregas;
  for (auto e = v.Entregas.begin(); e != v.Entregas.end(); ++e) {
    // Works on a copy, so the ids and nested lists added for the caller never enter the stored
    // body.
    QJsonObject entrega = e->Documento;
    entrega["id"] = e.key();
    QJsonArray notas;
    for (auto n = e->Notas.begin(); n != e->Notas.end(); ++n) {
      QJsonObject nota = n->Documento;
      nota["id"] = n.key();
      nota["itens"] = n->Itens;
      notas.append(nota);
    }
    entrega["notas"] = notas;
    entregas.append(entrega);
  }
  o["entregas"] = entregas;
  o["cancelada"] = v.Cancelada;
  o["motivoCancelamento"] = v.MotivoCancelamento;
  return o;
}

QStringList FakeTripPlanner::Trips() const {
  std::lock_guard lock(mutex);
  return ordem;
}

// Increments first, so the first id is "90001". Trips, deliveries, notes, items, master data and
// routes all draw from it, and no two of them share an id. The caller holds the mutex.
QString FakeTripPlanner::NovoId() { return QString::number(++proximoId); }

FakeReply FakeTripPlanner::Serve(const FakeRequest &request) {
  std::lock_guard lock(mutex);
  // With no resource named, the next request of either protocol takes the failure. A request for
  // another resource is served normally and leaves the failure waiting.
  const bool alvo = recursoFalha.isEmpty() || request.Path.endsWith(recursoFalha);
  const Falha f = alvo ? falha : Nenhuma;
  // Cleared before replying, so a client's retry gets through. The failing cases return before any
  // routing, so the failed request registers nothing and even its token goes unchecked.
  if (alvo) falha = Nenhuma;
  switch (f) {
  case TempoEsgotado: return FakeReply(200, R"({"success":true})", "application/json", {}, espera);
  case Erro500: return FakeReply(500, "<html><body>Internal Server Error</body></html>", "text/html");
  case NaoJson: return FakeReply(200, "Service temporarily unavailable", "text/plain");
  case FalhaSoap: return FakeReply(500, WriteSOAPFault("soap:Server", "Server was unable to process request. ---> "
                                                       "Timeout expired."), "text/xml; charset=utf-8");
  case SemResultado: {
    const QString op = request.SoapOperation();
    // The three-argument form of arg fills the places in one pass, so a percent sign inside the
    // operation name is not taken for a place itself.
    return FakeReply(200, QString("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"%1\">"
                                  "<soap:Body><%2Response xmlns=\"%3\" /></soap:Body></soap:Envelope>")
                              .arg("http://schemas.xmlsoap.org/soap/envelope/", op, SoapNamespace())
                              .toUtf8(),
                     "text/xml; charset=utf-8");
  }
  case Nenhuma: break;
  }
  if (request.Path == "/sivirafull/Service.asmx") return Soap(request);
  return Responde(request);
}

FakeReply FakeTripPlanner::Token(const FakeRequest &request) {
  if (!request.Header("Content-Type").startsWith("application/x-www-form-urlencoded"))
    return Json(400, {{"error", "invalid_request"}, {"error_description", "form-encoded body required"}});
  // QUrlQuery leaves a plus sign alone, though in a form body it means a space. Replacing it
  // before parsing, while a real plus is still "%2B", keeps the two apart: "a+b%2Bc" ends up as "a
  // b+c" once queryItemValue decodes it.
  const QUrlQuery form(QString::fromUtf8(request.Body).replace('+', ' '));
  if (form.queryItemValue("grant_type") != "password")
    return Json(400, {{"error", "unsupported_grant_type"}});
  const QString conta = form.queryItemValue("username", QUrl::FullyDecoded) + '\n' +
                        form.queryItemValue("password", QUrl::FullyDecoded);
  if (!contas.contains(conta))
    return Json(400, {{"error", "invalid_grant"}, {"error_description", "The user name or password is incorrect."}});
  const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // Later calls are checked by membership in this set alone; the expires_in sent back is not
  // enforced there.
  tokens.insert(token);
  return Json(200, {{"access_token", token}, {"token_type", "bearer"}, {"expires_in", 7199}});
}

FakeReply FakeTripPlanner::CriaViagem(const QJsonObject &corpo) {
  // A missing or non-text identificador reads as empty and is refused too. A repeated one is
  // accepted: the lookup in Responde settles which trip it means.
  if (corpo.value("identificador").toString().trimmed().isEmpty())
    return Recusada(400, "O identificador da viagem é obrigatório");
  if (!InstanteUtc(corpo.value("estimativaInicio")) || !InstanteUtc(corpo.value("estimativaFim")))
    return Recusada(400, "As estimativas de início e fim devem estar em UTC (ISO 8601)");
  const QString id = NovoId();
  viagens[id].Documento = corpo;
  ordem << id;
  return Ok(id.toInt());
}

FakeReply FakeTripPlanner::Responde(const FakeRequest &request) {
  if (!request.Path.startsWith(kBase + '/')) return Recusada(404, "Recurso não encontrado");
  // Drops the base and its slash, so "/ravex/api/viagem-faturada/90001/entrega/X" becomes four
  // parts: "viagem-faturada", "90001", "entrega", "X". The tests below go by the number of parts,
  // and p.value gives empty text for a part that is not there.
  const QStringList p = request.Path.mid(kBase.size() + 1).split('/');
  // Must come before the bearer check, since a client has no token yet when it asks for one.
  if (p == QStringList{"oauth", "token"} && request.Method == "POST") return Token(request);
  const QString autorizacao = request.Header("Authorization");
  if (!autorizacao.startsWith("Bearer ") || !tokens.contains(autorizacao.mid(7).trimmed()))
    return Json(401, {{"success", false}, {"message", "Authorization has been denied for this request."}},
                {{"WWW-Authenticate", "Bearer"}});
  QJsonParseError erro;
  const QJsonDocument doc = QJsonDocument::fromJson(request.Body, &erro);
  const bool leCorpo = request.Method == "POST" || request.Method == "PUT";
  // Only POST and PUT need a JSON object, and an empty one will do. For a GET without a body,
  // corpo is simply empty.
  if (leCorpo && !doc.isObject()) return Recusada(400, "Corpo da requisição inválido");
  const QJsonObject corpo = doc.object();
  if (p.value(0) != "viagem-faturada") return Roteirizacao(request, p, corpo);

  if (p.size() == 1 && request.Method == "POST") return CriaViagem(corpo);
  if (p.size() == 3 && p[1] == "identificador" && request.Method == "GET") {
    // Walks from the newest trip back, so when an identifier was sent again after a cancellation
    // the live trip is found, and of two live ones the later wins.
    for (auto it = ordem.crbegin(); it != ordem.crend(); ++it)
      if (!viagens[*it].Cancelada && viagens[*it].Documento.value("identificador").toString() == p[2])
        return Ok(QJsonObject{{"id", it->toInt()}, {"identificador", p[2]}});
    return Recusada(404, "Viagem faturada não encontrada");
  }
  // Everything below works on an existing trip, so p[1] exists and viagens[p[1]] finds an entry
  // instead of creating one.
  if (!viagens.contains(p.value(1))) return Recusada(404, "Viagem faturada " + p.value(1) + " não encontrada");
  TViagem &v = viagens[p[1]];
  if (p.size() == 3 && p[2] == "cancelamento" && request.Method == "PUT") {
    if (v.Cancelada) return Recusada(400, "Viagem faturada " + p[1] + " já está cancelada");
    // The reason has to be a JSON number; "3" in quotes counts as not given.
    if (!corpo.value("motivoId").isDouble()) return Recusada(400, "Motivo do cancelamento não informado");
    v.Cancelada = true;
    v.MotivoCancelamento = corpo.value("motivoId").toInt();
    return Json(200, {{"success", true}, {"message", "Viagem faturada cancelada"}});
  }
  if (p.value(2) != "entrega") return Recusada(404, "Recurso não encontrado");
  if (p.size() == 4 && request.Method == "GET") {
    // Runs in id order, so with two deliveries to the same point the first created is answered.
    for (auto e = v.Entregas.begin(); e != v.Entregas.end(); ++e)
      if (e->Documento.value("pontoReferenciaId").toString() == p[3]) return Ok(QJsonObject{{"id", e.key().toInt()}});
    return Recusada(404, "Entrega não encontrada");
  }
  // Placed after the delivery lookup on purpose of order: a cancelled trip can still be queried,
  // but takes no new delivery, note or item.
  if (v.Cancelada) return Recusada(404, "Viagem faturada " + p[1] + " está cancelada");
  if (p.size() == 3 && request.Method == "POST") {
    const QString ponto = corpo.value("pontoReferenciaId").toString();
    if (!pontos.contains(ponto)) return Recusada(400, "Ponto de referência '" + ponto + "' não cadastrado");
    const QString id = NovoId();
    v.Entregas[id].Documento = corpo;
    return Ok(id.toInt());
  }
  // Passing this test means the path has at least five parts, so p[3], the delivery id, can be
  // read below.
  if (p.value(4) != "nota-fiscal") return Recusada(404, "Recurso não encontrado");
  if (!v.Entregas.contains(p[3])) return Recusada(404, "Entrega '" + p[3] + "' não pertence à viagem " + p[1]);
  TEntrega &e = v.Entregas[p[3]];
  if (p.size() == 5 && request.Method == "POST") {
    const QString id = NovoId();
    e.Notas[id].Documento = corpo;
    return Ok(id.toInt());
  }
  // The parts here are viagem-faturada, trip, entrega, delivery, nota-fiscal, note, item: seven,
  // with the note id at index 5.
  if (p.size() == 7 && p[6] == "item" && request.Method == "POST") {
    if (!e.Notas.contains(p[5])) return Recusada(404, "Nota fiscal '" + p[5] + "' não pertence à entrega " + p[3]);
    const QString produto = corpo.value("produtoId").toString();
    if (!produtos.contains(produto)) return Recusada(400, "Produto '" + produto + "' não cadastrado");
    const QString id = NovoId();
    QJsonObject item = corpo;
    // Items sit in an array, with no key to hold their id, so it is written into the item itself,
    // as text.
    item["id"] = id;
    e.Notas[p[5]].Itens.append(item);
    return Ok(id.toInt());
  }
  return Recusada(404, "Recurso não encontrado");
}

void FakeTripPlanner::AddCarrier(const QString &documento, const QString &id) {
  std::lock_guard lock(mutex);
  // Keyed by digits alone, as the GET in Roteirizacao strips its path the same way:
  // "12.345.678/0001-90" is kept as "12345678000190". The id should be numeric, because the reply
  // passes it through toInt, which gives 0 for other text.
  transportadoras[QString(documento).remove(QRegularExpression("\\D"))] = id;
}

void FakeTripPlanner::AddCity(const QString &uf, const QString &nome) {
  std::lock_guard lock(mutex);
  // Case is levelled but accents are not: "Cuiabá" and "CUIABA" are two different cities here and
  // in the lookup.
  cidades.insert(uf.toUpper() + '/' + nome.toUpper());
}

// Such a route has no vehicle id, so GET /rotas shows its vehicle with id 0 and the given plate.
// The orders are numbers, not ids, and are not marked in roteados, so planning may still route
// registered orders with those numbers.
QString FakeTripPlanner::AddRoute(const QString &placa, int metros, const QStringList &pedidos) {
  std::lock_guard lock(mutex);
  const QString id = NovoId();
  rotas[id] = TRota{placa, {}, metros, pedidos, QDateTime::currentDateTimeUtc()};
  ordemRotas << id;
  return id;
}

QList<QJsonObject> FakeTripPlanner::Registered(const QString &kind) const {
  std::lock_guard lock(mutex);
  QList<QJsonObject> todos;
  // Reading with value rather than operator[] leaves no empty entry for an unknown kind, which
  // gives an empty list. Bodies come in key order, the text order of their ids.
  for (const QJsonObject &o : cadastros.value(kind)) todos << o;
  return todos;
}

bool FakeTripPlanner::RouteCancelled(const QString &id) const {
  std::lock_guard lock(mutex);
  // An unknown id yields a default route, hence false, the same answer as for a live route.
  return rotas.value(id).Cancelada;
}

QStringList FakeTripPlanner::PlanRoutes(const QString &dia) {
  std::lock_guard lock(mutex);
  return Planeja(dia);
}

// Deals the day's orders out to the vehicles in turn and makes one route for each vehicle that got
// any, returning the new route ids. PlanRoutes locks before calling it; the control request
// arrives with the lock already held by Serve.
QStringList FakeTripPlanner::Planeja(const QString &dia) {
  QList<QPair<QString, QString>> veiculos;  // id, plate
  const QMap<QString, QJsonObject> registrados = cadastros.value("veiculo"), pedidos = cadastros.value("pedido");
  for (auto v = registrados.begin(); v != registrados.end(); ++v)
    veiculos << qMakePair(v.key(), v->value("placa").toString());
  QStringList pendentes;
  // Compares text, so the day must be written as the orders' estimativaEntrega begins, such as
  // "2024-05-01". Orders dealt out earlier are skipped, which makes a second planning of the same
  // day add only what came since.
  for (auto o = pedidos.begin(); o != pedidos.end(); ++o)
    if (!roteados.contains(o.key()) && o->value("estimativaEntrega").toString().startsWith(dia)) pendentes << o.key();
  QStringList feitas;
  // Without vehicles the remainder below would divide by zero. Leaving here also keeps the orders
  // unmarked, so they can be planned once a vehicle is registered.
  if (veiculos.isEmpty()) return feitas;
  QMap<int, QStringList> porVeiculo;
  // With 2 vehicles and 5 orders, the first gets orders 0, 2 and 4 and the second gets 1 and 3.
  // With more vehicles than orders, the last ones get no route.
  for (int i = 0; i < pendentes.size(); ++i) porVeiculo[i % veiculos.size()] << pendentes[i];
  for (auto it = porVeiculo.begin(); it != porVeiculo.end(); ++it) {
    QStringList numeros;
    for (const QString &o : *it) {
      // The order's numero must have been sent as a JSON string, since toString gives empty text
      // for a number.
      numeros << cadastros["pedido"][o].value("numero").toString();
      roteados.insert(o);
    }
    const QString id = NovoId();
    // The distance is made up from the order count: 3 orders give 18000 + 4500 * 3 = 31500 metres.
    rotas[id] = TRota{veiculos[it.key()].second, veiculos[it.key()].first, 18000 + 4500 * int(numeros.size()), numeros,
                      QDateTime::currentDateTimeUtc()};
    ordemRotas << id;
    feitas << id;
  }
  return feitas;
}

FakeReply FakeTripPlanner::Roteirizacao(const FakeRequest &request, const QStringList &p, const QJsonObject &corpo) {
  const QString tipo = p.value(0);
  const bool post = request.Method == "POST", get = request.Method == "GET", put = request.Method == "PUT";
  // Stores the body as sent, under a new id. Checks on what the body refers to have to be made
  // before calling it, as it refuses nothing.
  const auto cria = [&](const QString &kind) {
    const QString id = NovoId();
    cadastros[kind][id] = corpo;
    return Ok(id.toInt());
  };
  if (post && p.size() == 1 && tipo == "tipo-veiculo") return cria(tipo);
  if (post && p.size() == 1 && tipo == "veiculo") {
    // Ids are answered as numbers, but a reference such as tipoVeiculoId has to come back as a
    // JSON string: toString gives empty text for a number, and the body is refused. The same holds
    // for pontoReferenciaId and produtoId.
    if (!cadastros.value("tipo-veiculo").contains(corpo.value("tipoVeiculoId").toString()))
      return Recusada(400, "Tipo de veículo '" + corpo.value("tipoVeiculoId").toString() + "' não cadastrado");
    // The planner keeps plates in its own form: letters, a hyphen, the rest.
    QString placa = corpo.value("placa").toString().toUpper().remove(' ').remove('-');
    // "abc 1d23" has become "ABC1D23" and is kept as "ABC-1D23". A plate of another length stays
    // without a hyphen.
    if (placa.size() == 7) placa.insert(3, '-');
    const QString id = NovoId();
    cadastros[tipo][id] = corpo;
    // Replaces the plate in the stored body, so Registered and the planned routes show this form,
    // not the one the client sent.
    cadastros[tipo][id]["placa"] = placa;
    return Ok(id.toInt());
  }
  if (get && p.size() >= 2 && tipo == "transportadora") {
    // (the path comes decoded: a CNPJ's slash splits it)
    const QString doc = p.mid(1).join('/').remove(QRegularExpression("\\D"));
    if (!transportadoras.contains(doc)) return Recusada(404, "Transportadora não encontrada");
    return Ok(QJsonObject{{"id", transportadoras[doc].toInt()}, {"documento", doc}});
  }
  if (post && p.size() == 1 && tipo == "grupo-referencia") return cria(tipo);
  if (get && p.size() == 3 && tipo == "estado") {
    static const QStringList ufs{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                 "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    if (p[1] != "Brasil" || !ufs.contains(p[2].toUpper())) return Recusada(404, "Estado não encontrado");
    // The id is 7000 plus the place in the list: "MT" stands at index 12 and gets 7012. The cidade
    // branch reverses this with its own list, so both must keep the same entries in the same
    // order.
    return Ok(QJsonObject{{"id", 7000 + int(ufs.indexOf(p[2].toUpper()))}, {"sigla", p[2].toUpper()}});
  }
  if (get && p.size() == 3 && tipo == "cidade") {
    static const QStringList ufs{"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                 "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    // An id outside the list, or text that is no number, gives an empty uf and ends in the 404
    // below.
    const QString uf = ufs.value(p[1].toInt() - 7000);
    const QString chave = uf + '/' + p[2].toUpper();
    if (uf.isEmpty() || !cidades.contains(chave)) return Recusada(404, "Cidade não encontrada");
    // Derived from the key, between 8000 and 8999, so asking for the same city again gives the
    // same id without storing it.
    return Ok(QJsonObject{{"id", 8000 + int(qHash(chave) % 1000)}, {"nome", p[2]}});
  }
  if (post && p.size() == 1 && tipo == "ponto-referencia") {
    if (corpo.value("cidadeId").toString().isEmpty()) return Recusada(400, "cidadeId é obrigatório");
    const FakeReply r = cria(tipo);
    // Ids of equal length sort as text in the order they were made, so the last key is the one
    // cria has just added. This relies on cria running first and on the ids keeping five digits.
    pontos.insert(cadastros[tipo].lastKey());
    return r;
  }
  if (post && p.size() == 1 && tipo == "produto") {
    const FakeReply r = cria(tipo);
    produtos.insert(cadastros[tipo].lastKey());
    return r;
  }
  if (post && p.size() == 1 && tipo == "pedido") {
    // Accepts points posted here as well as those added through AddReferencePoint.
    if (!pontos.contains(corpo.value("pontoReferenciaId").toString()))
      return Recusada(400, "Ponto de referência '" + corpo.value("pontoReferenciaId").toString() + "' não cadastrado");
    return cria(tipo);
  }
  if (post && p.size() == 3 && tipo == "pedido" && p[2] == "item") {
    if (!cadastros.value("pedido").contains(p[1])) return Recusada(404, "Pedido '" + p[1] + "' não encontrado");
    if (!produtos.contains(corpo.value("produtoId").toString()))
      return Recusada(400, "Produto '" + corpo.value("produtoId").toString() + "' não cadastrado");
    QJsonObject item = corpo;
    item["pedidoId"] = p[1];
    const QString id = NovoId();
    // Items are kept as a kind of their own, tied to the order by pedidoId, so the order's body
    // stays as it was sent and a test reads them with Registered("item-pedido").
    cadastros["item-pedido"][id] = item;
    return Ok(id.toInt());
  }
  if (post && p == QStringList{"control", "planejar"}) {
    QJsonArray feitas;
    for (const QString &id : Planeja(QUrlQuery(request.Query).queryItemValue("dia"))) feitas.append(id.toInt());
    return Ok(feitas);
  }
  if (get && p == QStringList{"rotas"}) {
    const QUrlQuery q(request.Query);
    const QDateTime de = QDateTime::fromString(q.queryItemValue("pDataInicial"), Qt::ISODateWithMs);
    const QDateTime ate = QDateTime::fromString(q.queryItemValue("pDataFinal"), Qt::ISODateWithMs);
    if (!de.isValid() || !ate.isValid() || de.timeSpec() != Qt::UTC)
      return Recusada(400, "pDataInicial e pDataFinal devem ser datas UTC (ISO 8601)");
    QJsonArray lista;
    for (const QString &id : ordemRotas) {
      const TRota &r = rotas[id];
      // Both ends of the window are included. It is compared with the moment of planning, not with
      // the delivery day of the orders.
      if (r.Cancelada || r.Planejada < de || r.Planejada > ate) continue;
      lista.append(QJsonObject{{"id", id.toInt()},
                               {"veiculo", QJsonObject{{"id", r.VeiculoId.toInt()}, {"placa", r.Placa}}},
                               {"distanciaAjustadaemMetros", r.Metros}});
    }
    return Ok(lista);
  }
  if (p.value(0) == "rotas" && p.size() >= 2) {
    if (!rotas.contains(p[1])) return Recusada(404, "Rota '" + p[1] + "' não encontrada");
    TRota &r = rotas[p[1]];
    if (get && p.size() == 3 && p[2] == "itens") {
      QJsonArray itens;
      for (int i = 0; i < r.Pedidos.size(); ++i)
        itens.append(QJsonObject{{"pedido", QJsonObject{{"numero", r.Pedidos[i].toDouble()}, {"ordemCarregamento", i + 1}}}});
      return Ok(itens);
    }
    if (put && p.size() == 3 && p[2] == "cancelamento") {
      if (r.Cancelada) return Recusada(400, "Rota '" + p[1] + "' já cancelada");
      // The route leaves the GET /rotas list but can still be read by id. Its orders remain in
      // roteados, so later planning does not pick them up again.
      r.Cancelada = true;
      return Ok(p[1].toInt());
    }
    if (put && p.size() == 4 && p[2] == "pedidos" && p[3] == "cancelamento") {
      // Leaves Cancelada alone, so the route is still listed. Unlike cancelling the route,
      // repeating this call succeeds again.
      r.PedidosCancelados = true;
      return Ok(p[1].toInt());
    }
  }
  return Recusada(404, "Recurso não encontrado");
}

std::shared_ptr<void> StartFakeTripPlanner(int &port, const QString &) {
  auto service = std::make_shared<FakeTripPlanner>(port);
  // Gives the caller the port the server reports, which matters when the one passed in was 0.
  port = service->Port();
  service->AddAccount("kovra.demo", "ravex-demo");
  // The SOAP account of the trip company on layout "R" (db/demo).
  service->AddSoapAccount("kovra.sivira", "sivira-demo");
  // The demo's customers and products of the route-planning company (db/demo).
  for (const char *ponto : {"RX-PR-171001", "RX-PR-171002", "RX-PR-171003"}) service->AddReferencePoint(ponto);
  for (const char *produto : {"RX-PD-171001", "RX-PD-171002"}) service->AddProduct(produto);
  // The cities of the demo's customers waiting for routes.
  for (const char *cidade : {"CUIABA", "VARZEA GRANDE", "RONDONOPOLIS"}) service->AddCity("MT", cidade);
  // The shared_ptr<void> still destroys a FakeTripPlanner, as it keeps the deleter it was made
  // with. The service lasts as long as the caller holds it.
  return service;
}
