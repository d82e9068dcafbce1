#pragma once
// A stand-in of the route-release monitoring service (REST, JSON) on a FakeServer, below
// "/pathfind/api/v1":
// - POST /auth/token {"operationCode","userCode","uuid"}: {"token": …} for a known account,
//   401 otherwise; every other call needs "Authorization: Bearer <a token it issued>" (401).
// - POST /loading/confirm [{"idRoute","pois":[…]}]: 200 and the route confirmed; 404 for an
//   unknown route, 400 when a POI is not the route's.
// - POST /routes/{id}/release: 202; 409 before the route's loading was confirmed.
// - GET /routes/{id}/release: {"status":"PENDING"} until the release is granted (Grant, the
//   control call POST /control/routes/{id}/grant, or the set number of queries), then
//   {"status":"DONE"}; 409 when no release was asked for.
// - POST /routes/{id}/revert: {"status":"REVERTED"} for a released route (back to its start);
//   {"status":"ERROR"} with 400 otherwise.
// A test scripts the next reply's failure: held past the client's time-out, a 500 with a
// body that is no JSON, a 500 carrying the reply the call would have had, a truncated JSON
// body, or a 404.
#include "FakeServer.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <mutex>

class FakeRouteRelease {
public:
  enum Falha { Nenhuma, TempoEsgotado, Erro500, Erro500ComResposta, JsonTruncado, NaoEncontrado };

  explicit FakeRouteRelease(int port = 0);
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/pathfind/api/v1"; }

  void AddAccount(const QString &operationCode, const QString &userCode, const QString &uuid);
  void AddRoute(const QString &id, const QStringList &pois);
  // A route the demo sent before: its loading confirmed, its release asked for, granted.
  void SeedProgress(const QString &id, bool confirmed, bool requested, bool released);
  // The provider grants the route's release: the next query answers "DONE".
  void Grant(const QString &id);
  // Queries after which a requested release counts as granted (0: only Grant does).
  void SetQueriesUntilDone(int n);
  // The next request fails so (TempoEsgotado holds the reply that many milliseconds).
  void ScriptFailure(Falha falha, int delayMs = 0);
  // "confirmed", "requested", "released" or "" for a route at its start.
  QString RouteState(const QString &id) const;
  int TokensIssued() const;
  std::vector<FakeRequest> Requests() const { return server.Requests(); }

private:
  struct Rota {
    QStringList Pois;
    bool Confirmada = false, Pedida = false, Liberada = false;
    int Consultas = 0;
  };
  FakeReply Serve(const FakeRequest &request);
  FakeReply Responde(const FakeRequest &request);
  FakeReply Token(const FakeRequest &request);
  FakeServer server;
  mutable std::mutex mutex;
  QSet<QString> contas;
  QSet<QString> tokens;
  QMap<QString, Rota> rotas;
  int consultasAteLiberar = 0;
  Falha falha = Nenhuma;
  int espera = 0;
};

// As kovra-sandbox runs it: the demo's account and routes; a release is granted at the
// second query.
std::shared_ptr<void> StartFakeRouteRelease(int &port, const QString &dataDir);
