#pragma once
// A stand-in of the traceability reader service on a FakeServer: POST
// "/safetrace/LeitorCarnesWS" takes a SOAP 1.1 call of "xml" (namespace
// "http://ws.safetrace.com.br/") with the document as "xml", the account's user as
// "codigoEmpresa" and its password as "senha", and answers "xmlResponse" holding the reply
// text:
// - a wrong user or password: "FALHA: usuário ou senha inválidos";
// - a document that is not one order's traceability document: "FALHA: " + the first fault
//   found (the order's and each box's and entry's elements all present, in their order; the
//   order number; each box's product an EAN-13 with its check digit, a weight with three
//   decimals, a box id, dates ending " UTC", the destination's CNPJ with its check digits;
//   each entry's plant and farm tax numbers);
// - otherwise "SUCESSO: Pedido <number> recebido com <n> caixas." and the document kept by
//   its order number (a later one of the same order replaces it).
// A test scripts the next reply's failure: held past the client's time-out, an HTTP 500
// page, a SOAP fault, a reply without its result element, or a refusal with a reason.
#include "FakeServer.h"

#include <QMap>
#include <QString>

#include <mutex>

class FakeTraceability {
public:
  enum Falha { Nenhuma, TempoEsgotado, Erro500, FalhaSOAP, SemResultado, Recusa };

  explicit FakeTraceability(int port = 0);
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/safetrace/LeitorCarnesWS"; }

  void AddAccount(const QString &user, const QString &password);
  void ScriptFailure(Falha falha, const QString &motivo = {}, int delayMs = 0);
  // The accepted documents, by order number.
  QMap<QString, QString> Documents() const;
  std::vector<FakeRequest> Requests() const { return server.Requests(); }

  // The first fault of a document against the traceability document's structure; empty when
  // there is none.
  static QString CheckDocument(const QString &document, QString *order = nullptr, int *boxes = nullptr);

private:
  FakeReply Serve(const FakeRequest &request);
  FakeServer server;
  mutable std::mutex mutex;
  QMap<QString, QString> contas;
  QMap<QString, QString> documentos;
  Falha falha = Nenhuma;
  QString motivo;
  int espera = 0;
};

// As kovra-sandbox runs it: the demo's account (user "frigovale.rastreio", password
// "safetrace-demo").
std::shared_ptr<void> StartFakeTraceability(int &port, const QString &dataDir);
