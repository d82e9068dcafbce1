#include "FakeTripPlanner.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>

namespace {

const QString kBase = "/ravex/api";

FakeReply Json(int status, const QJsonObject &o, const QList<QPair<QString, QString>> &headers = {}) {
  return FakeReply(status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json", headers);
}
FakeReply Ok(const QJsonValue &data) { return Json(200, {{"success", true}, {"data", data}}); }
FakeReply Recusada(int status, const QString &mensagem) {
  return Json(status, {{"success", false}, {"message", mensagem}});
}

// The provider takes instants only in UTC.
bool InstanteUtc(const QJsonValue &v) {
  static const QRegularExpression formato(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,3})?Z$)");
  return v.isString() && formato.match(v.toString()).hasMatch();
}

}  // namespace

FakeTripPlanner::FakeTripPlanner(int port) : server(FakeServer::Http, port) {
  server.HandleOthers([this](const FakeRequest &r) { return Serve(r); });
}

void FakeTripPlanner::AddAccount(const QString &user, const QString &password) {
  std::lock_guard lock(mutex);
  contas.insert(user + '\n' + password);
}

void FakeTripPlanner::AddReferencePoint(const QString &id) {
  std::lock_guard lock(mutex);
  pontos.insert(id);
}

void FakeTripPlanner::AddProduct(const QString &id) {
  std::lock_guard lock(mutex);
  produtos.insert(id);
}

void FakeTripPlanner::ScriptFailure(Falha f, int delayMs, const QString &resource) {
  std::lock_guard lock(mutex);
  falha = f;
  espera = delayMs;
  recursoFalha = resource;
}

QJsonObject FakeTripPlanner::Trip(const QString &id) const {
  std::lock_guard lock(mutex);
  if (!viagens.contains(id)) return {};
  const TViagem &v = viagens[id];
  QJsonObject o = v.Documento;
  QJsonArray entregas;
  for (auto e = v.Entregas.begin(); e != v.Entregas.end(); ++e) {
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

QString FakeTripPlanner::NovoId() { return QString::number(++proximoId); }

FakeReply FakeTripPlanner::Serve(const FakeRequest &request) {
  std::lock_guard lock(mutex);
  const bool alvo = recursoFalha.isEmpty() || request.Path.endsWith(recursoFalha);
  const Falha f = alvo ? falha : Nenhuma;
  if (alvo) falha = Nenhuma;
  switch (f) {
  case TempoEsgotado: return FakeReply(200, R"({"success":true})", "application/json", {}, espera);
  case Erro500: return FakeReply(500, "<html><body>Internal Server Error</body></html>", "text/html");
  case NaoJson: return FakeReply(200, "Service temporarily unavailable", "text/plain");
  case Nenhuma: break;
  }
  return Responde(request);
}

FakeReply FakeTripPlanner::Token(const FakeRequest &request) {
  if (!request.Header("Content-Type").startsWith("application/x-www-form-urlencoded"))
    return Json(400, {{"error", "invalid_request"}, {"error_description", "form-encoded body required"}});
  const QUrlQuery form(QString::fromUtf8(request.Body).replace('+', ' '));
  if (form.queryItemValue("grant_type") != "password")
    return Json(400, {{"error", "unsupported_grant_type"}});
  const QString conta = form.queryItemValue("username", QUrl::FullyDecoded) + '\n' +
                        form.queryItemValue("password", QUrl::FullyDecoded);
  if (!contas.contains(conta))
    return Json(400, {{"error", "invalid_grant"}, {"error_description", "The user name or password is incorrect."}});
  const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
  tokens.insert(token);
  return Json(200, {{"access_token", token}, {"token_type", "bearer"}, {"expires_in", 7199}});
}

FakeReply FakeTripPlanner::CriaViagem(const QJsonObject &corpo) {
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
  const QStringList p = request.Path.mid(kBase.size() + 1).split('/');
  if (p == QStringList{"oauth", "token"} && request.Method == "POST") return Token(request);
  const QString autorizacao = request.Header("Authorization");
  if (!autorizacao.startsWith("Bearer ") || !tokens.contains(autorizacao.mid(7).trimmed()))
    return Json(401, {{"success", false}, {"message", "Authorization has been denied for this request."}},
                {{"WWW-Authenticate", "Bearer"}});
  if (p.value(0) != "viagem-faturada") return Recusada(404, "Recurso não encontrado");
  QJsonParseError erro;
  const QJsonDocument doc = QJsonDocument::fromJson(request.Body, &erro);
  const bool leCorpo = request.Method == "POST" || request.Method == "PUT";
  if (leCorpo && !doc.isObject()) return Recusada(400, "Corpo da requisição inválido");
  const QJsonObject corpo = doc.object();

  if (p.size() == 1 && request.Method == "POST") return CriaViagem(corpo);
  if (p.size() == 3 && p[1] == "identificador" && request.Method == "GET") {
    for (auto it = ordem.crbegin(); it != ordem.crend(); ++it)
      if (!viagens[*it].Cancelada && viagens[*it].Documento.value("identificador").toString() == p[2])
        return Ok(QJsonObject{{"id", it->toInt()}, {"identificador", p[2]}});
    return Recusada(404, "Viagem faturada não encontrada");
  }
  if (!viagens.contains(p.value(1))) return Recusada(404, "Viagem faturada " + p.value(1) + " não encontrada");
  TViagem &v = viagens[p[1]];
  if (p.size() == 3 && p[2] == "cancelamento" && request.Method == "PUT") {
    if (v.Cancelada) return Recusada(400, "Viagem faturada " + p[1] + " já está cancelada");
    if (!corpo.value("motivoId").isDouble()) return Recusada(400, "Motivo do cancelamento não informado");
    v.Cancelada = true;
    v.MotivoCancelamento = corpo.value("motivoId").toInt();
    return Json(200, {{"success", true}, {"message", "Viagem faturada cancelada"}});
  }
  if (p.value(2) != "entrega") return Recusada(404, "Recurso não encontrado");
  if (p.size() == 4 && request.Method == "GET") {
    for (auto e = v.Entregas.begin(); e != v.Entregas.end(); ++e)
      if (e->Documento.value("pontoReferenciaId").toString() == p[3]) return Ok(QJsonObject{{"id", e.key().toInt()}});
    return Recusada(404, "Entrega não encontrada");
  }
  if (v.Cancelada) return Recusada(404, "Viagem faturada " + p[1] + " está cancelada");
  if (p.size() == 3 && request.Method == "POST") {
    const QString ponto = corpo.value("pontoReferenciaId").toString();
    if (!pontos.contains(ponto)) return Recusada(400, "Ponto de referência '" + ponto + "' não cadastrado");
    const QString id = NovoId();
    v.Entregas[id].Documento = corpo;
    return Ok(id.toInt());
  }
  if (p.value(4) != "nota-fiscal") return Recusada(404, "Recurso não encontrado");
  if (!v.Entregas.contains(p[3])) return Recusada(404, "Entrega '" + p[3] + "' não pertence à viagem " + p[1]);
  TEntrega &e = v.Entregas[p[3]];
  if (p.size() == 5 && request.Method == "POST") {
    const QString id = NovoId();
    e.Notas[id].Documento = corpo;
    return Ok(id.toInt());
  }
  if (p.size() == 7 && p[6] == "item" && request.Method == "POST") {
    if (!e.Notas.contains(p[5])) return Recusada(404, "Nota fiscal '" + p[5] + "' não pertence à entrega " + p[3]);
    const QString produto = corpo.value("produtoId").toString();
    if (!produtos.contains(produto)) return Recusada(400, "Produto '" + produto + "' não cadastrado");
    const QString id = NovoId();
    QJsonObject item = corpo;
    item["id"] = id;
    e.Notas[p[5]].Itens.append(item);
    return Ok(id.toInt());
  }
  return Recusada(404, "Recurso não encontrado");
}

std::shared_ptr<void> StartFakeTripPlanner(int &port, const QString &) {
  auto service = std::make_shared<FakeTripPlanner>(port);
  port = service->Port();
  service->AddAccount("kovra.demo", "ravex-demo");
  // The demo's customers and products of the route-planning company (db/demo).
  for (const char *ponto : {"RX-PR-171001", "RX-PR-171002", "RX-PR-171003"}) service->AddReferencePoint(ponto);
  for (const char *produto : {"RX-PD-171001", "RX-PD-171002"}) service->AddProduct(produto);
  return service;
}
