#pragma once
// A fake of the AT&M endorsement service: SOAP 1.1 rpc over "/ATMWebSvr" (HTTP or HTTPS),
// ISO-8859-1, operation averbaCTe20(usuario, senha, codatm, xmlCTe) answering the reply XML
// as a string. It keeps what it endorsed: the first CT-e (or cancellation) of a key is
// AVERBADO with a new protocol, the same one again is ERRO 001 with the earlier protocol.
// A wrong login is ERRO 905. A test can make it answer TESTE, an ERRO of a chosen code, or
// a SOAP fault, for the following calls.
#include "FakeServer.h"

#include <QMap>
#include <mutex>

class FakeATM {
public:
  explicit FakeATM(int port = 0, FakeServer::Kind kind = FakeServer::Http, const QString &usuario = "frigovale",
                   const QString &senha = "averba-demo");

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/ATMWebSvr"; }

  enum Modo { Normal, Teste, Erro, Falha };
  // How the next calls are answered; Erro with its code and description.
  void Responder(Modo modo, const QString &codigo = {}, const QString &descricao = {});

  // One endorsement taken: the CT-e key, whether it was a cancellation, the protocol.
  struct Averbacao {
    QString Chave, Protocolo;
    bool Cancelamento = false;
  };
  std::vector<Averbacao> Averbacoes() const;
  // The raw requests as they came (bytes in ISO-8859-1).
  std::vector<FakeRequest> Requests() const { return server.Requests(); }

private:
  FakeReply Atende(const FakeRequest &request);

  FakeServer server;
  QString usuario, senha;
  mutable std::mutex mutex;
  Modo modo = Normal;
  QString codigoErro, descricaoErro;
  QMap<QString, Averbacao> averbadas;  // by key + kind
  std::vector<Averbacao> ordem;
  int sequencia = 0;
};
