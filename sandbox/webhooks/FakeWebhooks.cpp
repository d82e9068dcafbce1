/*
 * Routes the three methods of each named service to Serve, which returns the scripted reply if
 * there is one and otherwise checks the credentials and the document's shape. The scripts and the
 * accepted documents are kept per service and shared, under one mutex, between the request handler
 * and the test's calls. Requests filters what the server recorded, while Documents holds only what
 * passed every check.
 */
#include "FakeWebhooks.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
QByteArray StatusMessage(const QString &status, const QString &message) {
  return QJsonDocument(QJsonObject{{"status", status}, {"message", message}}).toJson(QJsonDocument::Compact);
}

// What is wrong with a document, or an empty text.
QString ShapeError(const QJsonObject &document) {
  // Stops at the first problem, with presence tested before types. An "id_integracao" of "7" is
  // refused because it is a string; an empty "itens" array is accepted.
  for (const char *key : {"documento", "operacao", "id_integracao", "dados"})
    if (!document.contains(key)) return QString("falta o campo \"%1\"").arg(key);
  if (!document["id_integracao"].isDouble()) return "\"id_integracao\" não é um número";
  const QString operacao = document["operacao"].toString();
  if (operacao != "insert" && operacao != "update" && operacao != "delete")
    return "operação desconhecida: " + operacao;
  if (!document["dados"].isObject() || !document["dados"].toObject()["itens"].isArray())
    return "\"dados\" sem \"itens\"";
  return {};
}
}  // namespace

FakeWebhooks::FakeWebhooks(const QString &user, const QString &password, const QStringList &services, int port)
    : server(FakeServer::Http, port), user(user), password(password) {
  // The name is copied into each handler, as the loop's reference doesn't outlive the constructor.
  for (const QString &service : services)
    for (const char *method : {"POST", "PUT", "DELETE"})
      server.Handle(method, "/webhooks/" + service, [this, service](const FakeRequest &r) { return Serve(service, r); });
}

void FakeWebhooks::Script(const QString &service, const FakeReply &reply) {
  std::lock_guard lock(mutex);
  scripts[service] = reply;
}

// Takes no lock of its own: Script locks the mutex, and locking it twice would block.
void FakeWebhooks::Answer(const QString &service, const QString &status, const QString &message, int httpStatus) {
  Script(service, FakeReply(httpStatus, StatusMessage(status, message), "application/json"));
}

std::vector<FakeRequest> FakeWebhooks::Requests(const QString &service) const {
  std::vector<FakeRequest> out;
  for (const FakeRequest &r : server.Requests())
    if (r.Path == "/webhooks/" + service) out.push_back(r);
  return out;
}

// Looks the service up without creating an entry, and returns a copy made under the lock.
std::vector<QJsonObject> FakeWebhooks::Documents(const QString &service) const {
  std::lock_guard lock(mutex);
  const auto it = documents.find(service);
  return it == documents.end() ? std::vector<QJsonObject>{} : it->second;
}

FakeReply FakeWebhooks::Serve(const QString &service, const FakeRequest &request) {
  std::lock_guard lock(mutex);
  // Comes before the credentials, so a scripted service answers any caller and stores no document.
  // The script isn't used up.
  if (const auto it = scripts.find(service); it != scripts.end()) return it->second;
  const QByteArray expected = "Basic " + (user + ':' + password).toUtf8().toBase64();
  if (request.Header("Authorization").toUtf8() != expected)
    return {401, StatusMessage("Erro", "Usuário ou senha inválidos."), "application/json"};
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(request.Body, &error);
  const QString problem = !json.isObject() ? "o corpo não é um objeto JSON" : ShapeError(json.object());
  // A document out of shape still gets HTTP 200, so a client must read "status" in the body.
  if (!problem.isEmpty()) return {200, StatusMessage("Erro", "Documento inválido: " + problem), "application/json"};
  documents[service].push_back(json.object());
  return {200, StatusMessage("OK", "Documento recebido."), "application/json"};
}
