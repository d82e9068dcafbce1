#pragma once
// A fake of the maker's webhooks API on a FakeServer. Each service is a path
// below "/webhooks"; POST, PUT and DELETE carry a JSON document and basic
// authentication. Unscripted, a service checks the credentials (401 when they
// are wrong), takes a document of the agreed shape ("documento", "operacao",
// "id_integracao", "dados") and answers {"status":"OK","message":...}; a
// document out of shape gets {"status":"Erro","message":...}. A test scripts
// any other reply per service.
#include "FakeServer.h"

#include <QJsonObject>
#include <map>
#include <mutex>

class FakeWebhooks {
public:
  explicit FakeWebhooks(const QString &user = "demo", const QString &password = "demo",
                        const QStringList &services = {"Reclassificacao"}, int port = 0);

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  // The address registered for the API ("http://127.0.0.1:port/webhooks").
  QString BaseURL() const { return server.BaseURL() + "/webhooks"; }

  // Every later request to the service gets this reply.
  void Script(const QString &service, const FakeReply &reply);
  // The same as a JSON reply {"status": status, "message": message}.
  void Answer(const QString &service, const QString &status, const QString &message, int httpStatus = 200);

  std::vector<FakeRequest> Requests(const QString &service) const;
  // The documents the service took, in order.
  std::vector<QJsonObject> Documents(const QString &service) const;

private:
  FakeReply Serve(const QString &service, const FakeRequest &request);

  FakeServer server;
  QString user, password;
  mutable std::mutex mutex;
  std::map<QString, FakeReply> scripts;
  std::map<QString, std::vector<QJsonObject>> documents;
};
