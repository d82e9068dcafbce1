#pragma once
// A scripted HTTP(S) server on 127.0.0.1 with an ephemeral port: it records
// every request and answers from the replies the test scripted for a method
// and path (404 when nothing is scripted). TLS servers get a self-signed
// certificate made at start in a temporary folder; CertFile() is what a
// client must trust to accept it.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

struct FakeRequest {
  QString Method;
  QString Path;   // without the query
  QString Query;  // raw text after "?"
  QList<QPair<QString, QString>> Headers;
  QByteArray Body;
  struct Part { QString Name, FileName, ContentType; QByteArray Content; };
  std::vector<Part> Parts;  // multipart/form-data bodies

  QString Header(const QString &name) const;
  // The operation of a SOAP 1.1 request: the last segment of its SOAPAction.
  QString SoapOperation() const;
};

struct FakeReply {
  FakeReply(int status = 200, const QByteArray &body = {}, const QString &contentType = "text/plain; charset=utf-8",
            const QList<QPair<QString, QString>> &headers = {}, int delayMs = 0)
      : Status(status), Body(body), ContentType(contentType), Headers(headers), DelayMs(delayMs) {}
  int Status;
  QByteArray Body;
  QString ContentType;
  QList<QPair<QString, QString>> Headers;
  int DelayMs;  // answer only after this long (or when the server stops)
};

class FakeServer {
public:
  enum Kind { Http, Https };
  // port 0: an ephemeral one
  explicit FakeServer(Kind kind = Http, int port = 0);
  ~FakeServer();
  FakeServer(const FakeServer &) = delete;
  FakeServer &operator=(const FakeServer &) = delete;

  QString BaseURL() const;  // "http://127.0.0.1:port" or "https://…", no trailing slash
  int Port() const { return port; }
  QString CertFile() const;  // the self-signed certificate (Https only)

  // Every request of this method and path gets the reply (replacing earlier scripts).
  void Reply(const QString &method, const QString &path, const FakeReply &reply);
  // Requests of this method and path are answered by the handler.
  void Handle(const QString &method, const QString &path, std::function<FakeReply(const FakeRequest &)> handler);

  // Requests that no method and path above takes are answered by the handler (a stand-in
  // whose paths carry ids); without one they get 404.
  void HandleOthers(std::function<FakeReply(const FakeRequest &)> handler);

  std::vector<FakeRequest> Requests() const;
  FakeRequest LastRequest() const;  // throws std::logic_error when there was none

private:
  struct Impl;
  std::unique_ptr<Impl> impl;
  int port = 0;
};

// A port of 127.0.0.1 that refuses every connection while this lives: it is bound
// but never listens, so no other process can take it and answer in between.
class ClosedPort {
public:
  ClosedPort();
  ~ClosedPort();
  ClosedPort(const ClosedPort &) = delete;
  ClosedPort &operator=(const ClosedPort &) = delete;

  int Port() const { return port; }
  QString BaseURL() const;  // "http://127.0.0.1:port"

private:
  int fd = -1;
  int port = 0;
};
