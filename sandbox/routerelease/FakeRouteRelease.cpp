/*
 * Plays a route through confirmed, requested and released over HTTP, with accounts, tokens and
 * routes in memory. Each request enters at Serve, which takes the lock, applies a scripted failure
 * if one is set, and otherwise leaves the answer to Responde. Responde and Token run under that
 * lock and take none themselves. The public methods that touch this state lock the same
 * non-recursive mutex, so calling one from a handler would deadlock.
 */
#include "FakeRouteRelease.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

// The URL method spells out the same path; change both together.
const QString kBase = "/pathfind/api/v1";

FakeReply Json(int status, const QJsonObject &o) {
  return FakeReply(status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json");
}

FakeReply Erro(int status, const QString &mensagem) { return Json(status, {{"message", mensagem}}); }

}  // namespace

// One handler takes all requests, since route ids are part of the path and Responde has to cut
// them out.
FakeRouteRelease::FakeRouteRelease(int port) : server(FakeServer::Http, port) {
  server.HandleOthers([this](const FakeRequest &r) { return Serve(r); });
}

void FakeRouteRelease::AddAccount(const QString &operationCode, const QString &userCode, const QString &uuid) {
  std::lock_guard lock(mutex);
  // The line breaks keep the parts apart, so "ab" + "c" is not taken for "a" + "bc". Token must
  // build its key in the same order.
  contas.insert(operationCode + '\n' + userCode + '\n' + uuid);
}

// Adding a known id again replaces the route and puts its progress back to the start.
void FakeRouteRelease::AddRoute(const QString &id, const QStringList &pois) {
  std::lock_guard lock(mutex);
  rotas[id] = Rota{pois};
}

// An unknown id is created here without POIs, and its loading could then not be confirmed by a
// call. Add the route first.
void FakeRouteRelease::SeedProgress(const QString &id, bool confirmed, bool requested, bool released) {
  std::lock_guard lock(mutex);
  Rota &r = rotas[id];
  r.Confirmada = confirmed;
  r.Pedida = requested;
  r.Liberada = released;
}

void FakeRouteRelease::Grant(const QString &id) {
  std::lock_guard lock(mutex);
  // Looked up with contains first, because operator[] on the map would create the missing route.
  if (rotas.contains(id) && rotas[id].Pedida) rotas[id].Liberada = true;
}

void FakeRouteRelease::SetQueriesUntilDone(int n) {
  std::lock_guard lock(mutex);
  consultasAteLiberar = n;
}

// Holds for one request of any kind, a token or control call included. A second script before that
// request replaces the first.
void FakeRouteRelease::ScriptFailure(Falha f, int delayMs) {
  std::lock_guard lock(mutex);
  falha = f;
  espera = delayMs;
}

// The furthest step is tested first, as the earlier flags stay set. An unknown route gives "" too,
// and value() does not add it to the map.
QString FakeRouteRelease::RouteState(const QString &id) const {
  std::lock_guard lock(mutex);
  const Rota r = rotas.value(id);
  return r.Liberada ? "released" : r.Pedida ? "requested" : r.Confirmada ? "confirmed" : "";
}

int FakeRouteRelease::TokensIssued() const {
  std::lock_guard lock(mutex);
  return int(tokens.size());
}

FakeReply FakeRouteRelease::Token(const FakeRequest &request) {
  // A body that is no JSON object yields three empty parts, which ends in the 401 unless such an
  // account was added.
  const QJsonObject o = QJsonDocument::fromJson(request.Body).object();
  const QString conta = o.value("operationCode").toString() + '\n' + o.value("userCode").toString() + '\n' +
                        o.value("uuid").toString();
  if (!contas.contains(conta)) return Erro(401, "Invalid credentials");
  const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
  tokens.insert(token);
  // The lifetime is only reported: a token stays in the set and goes on being accepted.
  return Json(200, {{"token", token}, {"expiresIn", 7200}});
}

FakeReply FakeRouteRelease::Serve(const FakeRequest &request) {
  std::lock_guard lock(mutex);
  const Falha f = falha;
  // Reset before the answer is made, so the request after this one is served normally.
  falha = Nenhuma;
  switch (f) {
  // The request is not carried out here, only answered late: the route stays as it was.
  case TempoEsgotado: return FakeReply(200, "{}", "application/json", {}, espera);
  case Erro500: return FakeReply(500, "<html><body>Internal Server Error</body></html>", "text/html");
  case JsonTruncado: return FakeReply(200, R"({"status":"DO)", "application/json");
  case NaoEncontrado: return Erro(404, "Not found");
  // Here the request is carried out and only its status is changed. After a release request
  // answered so, the route already counts as requested, which a client that tries again will meet.
  case Erro500ComResposta: {
    FakeReply r = Responde(request);
    r.Status = 500;
    return r;
  }
  case Nenhuma: break;
  }
  return Responde(request);
}

FakeReply FakeRouteRelease::Responde(const FakeRequest &request) {
  const QString path = request.Path;
  // Stands before the base path and token checks, so the control call needs no token.
  // "/control/routes/" has 16 characters and "/grant" 6: of the 31 in
  // "/control/routes/RT-170103/grant", the 9 from position 16 are the id.
  if (path.startsWith("/control/routes/") && path.endsWith("/grant") && request.Method == "POST") {
    const QString id = path.mid(16, path.size() - 16 - 6);
    if (!rotas.contains(id) || !rotas[id].Pedida) return Erro(409, "No release requested");
    rotas[id].Liberada = true;
    return Json(200, {{"status", "DONE"}});
  }
  if (!path.startsWith(kBase)) return Erro(404, "Not found");
  const QString recurso = path.mid(kBase.size());
  // Must come before the token check, as the caller has no token yet.
  if (recurso == "/auth/token" && request.Method == "POST") return Token(request);
  const QString autorizacao = request.Header("Authorization");
  if (!autorizacao.startsWith("Bearer ") || !tokens.contains(autorizacao.mid(7).trimmed()))
    return Erro(401, "Unauthorized");

  if (recurso == "/loading/confirm" && request.Method == "POST") {
    const QJsonArray corpo = QJsonDocument::fromJson(request.Body).array();
    if (corpo.isEmpty()) return Erro(400, "Empty loading");
    // The whole array is checked before anything is changed, so one wrong route or POI leaves all
    // routes of the call unconfirmed.
    for (const QJsonValue &v : corpo) {
      const QString id = v.toObject().value("idRoute").toString();
      if (!rotas.contains(id)) return Erro(404, "Route " + id + " not found");
      const QJsonArray pois = v.toObject().value("pois").toArray();
      if (pois.isEmpty()) return Erro(400, "No POI informed for route " + id);
      for (const QJsonValue &p : pois)
        if (!rotas[id].Pois.contains(p.toString())) return Erro(400, "POI " + p.toString() + " is not on route " + id);
    }
    for (const QJsonValue &v : corpo) rotas[v.toObject().value("idRoute").toString()].Confirmada = true;
    return Json(200, {{"message", "Loading confirmed"}});
  }
  if (!recurso.startsWith("/routes/")) return Erro(404, "Not found");
  // The server hands the path decoded: a route id may itself hold a slash.
  const QString acao = recurso.section('/', -1);
  // Cuts off the 8 characters of "/routes/" and the action with its slash: "/routes/A/1/release"
  // has 19, and 19 - 8 - 7 - 1 leaves the 3 of "A/1".
  const QString id = recurso.mid(8, recurso.size() - 8 - acao.size() - 1);
  if (!rotas.contains(id)) return Erro(404, "Route " + id + " not found");
  Rota &rota = rotas[id];
  if (acao == "release" && request.Method == "POST") {
    if (!rota.Confirmada) return Erro(409, "Loading of route " + id + " not confirmed");
    rota.Pedida = true;
    // A new request starts the count of queries again.
    rota.Consultas = 0;
    return Json(202, {{"status", "PENDING"}});
  }
  if (acao == "release" && request.Method == "GET") {
    if (!rota.Pedida) return Erro(409, "No release requested for route " + id);
    // The query is counted before it is compared: with the limit at 2 the first answers "PENDING"
    // and the second "DONE". At 0 the count never releases a route.
    ++rota.Consultas;
    if (consultasAteLiberar > 0 && rota.Consultas >= consultasAteLiberar) rota.Liberada = true;
    return Json(200, {{"idRoute", id}, {"status", rota.Liberada ? "DONE" : "PENDING"}});
  }
  if (acao == "revert" && request.Method == "POST") {
    if (!rota.Liberada) return Json(400, {{"status", "ERROR"}, {"message", "Route " + id + " is not released"}});
    // Keeps only the POIs; the flags and the count fall back to their defaults, so loading has to
    // be confirmed again before another release.
    rota = Rota{rota.Pois};
    return Json(200, {{"status", "REVERTED"}});
  }
  return Erro(404, "Not found");
}

std::shared_ptr<void> StartFakeRouteRelease(int &port, const QString &) {
  auto service = std::make_shared<FakeRouteRelease>(port);
  port = service->Port();
  service->AddAccount("FRIGOVALE", "kovra.demo", "5f0c9a7e-demo-4c1b-9d2e-rota");
  service->AddRoute("RT-170101", {"POI-170101-A", "POI-170101-B"});
  service->AddRoute("RT-170102", {"POI-170102-A"});
  service->AddRoute("RT-170103", {"POI-170103-A"});
  service->AddRoute("RT-170104", {"POI-170104-A"});
  service->AddRoute("RT-170105", {"POI-170105-A"});
  // the demo's load lists 170102 to 170104 stand confirmed, in release and released
  service->SeedProgress("RT-170102", true, false, false);
  // Seeded with no query counted yet, so this route too turns "DONE" at its second query.
  service->SeedProgress("RT-170103", true, true, false);
  service->SeedProgress("RT-170104", true, true, true);
  service->SetQueriesUntilDone(2);
  return service;
}
