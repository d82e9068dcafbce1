#pragma once
// A stand-in of the bank-slip service (the PlugBoleto kind): its production and
// homologation hosts below "/producao" and "/homologacao", each with its own slips, and the
// print-protocol service of each below ".../impressao". Every call carries "cnpj-sh" and
// "token-sh" of a maker it knows (401 otherwise) and a valid "cnpj-cedente" (400 otherwise).
// Inclusion (POST api/v1/boletos/lote, an array): 400 without the assignor's account, bank
// or agreement; 403 for a bank it has no rules for, or an account or check digit that is no
// number; per slip "_sucesso" with its "idintegracao", or "_falha" with the field errors
// in "_erro"."erros" (an invalid payer tax number) or, for a slip it already holds (same
// payee, bank and slip number), its "idintegracao". Query (GET api/v1/boletos?IdIntegracao=
// ids separated by commas): "_dados" with "idintegracao", "situacao" and "motivo". Print
// request (POST api/v1/boletos/impressao/lote): "_dados"."protocolo"; a slip whose bank
// part cannot be worked out is marked "FALHA" with its "motivo" and the reply says "FALHA".
// Discard (POST api/v1/boletos/descarta/lote). The PDF (GET impressao/api/v1/boletos/
// impressao/lote/{protocolo}) is the slips drawn by the platform's slip page.
#include "FakeServer.h"

#include <QJsonObject>
#include <map>
#include <mutex>

class FakePlugBoleto {
public:
  explicit FakePlugBoleto(int port = 0, const QString &cnpjSoftwareHouse = "11222333000181",
                          const QString &tokenSoftwareHouse = "f1e2d3c4b5a697887766554433221100");

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  QString BaseURL(bool producao) const { return server.BaseURL() + (producao ? "/producao" : "/homologacao"); }
  QString PrintURL(bool producao) const { return BaseURL(producao) + "/impressao"; }

  // The next print requests answer "PROCESSANDO" (still with a protocol).
  void SetProcessing(bool on) { processing = on; }
  // The slips it holds in one environment, by id.
  std::map<QString, QJsonObject> Slips(bool producao) const;

private:
  struct Slip {
    QJsonObject dados;
    QString situacao = "SALVO", motivo;
  };
  FakeReply Serve(const FakeRequest &r);

  FakeServer server;
  QString cnpjSh, tokenSh;
  bool processing = false;
  mutable std::mutex mutex;
  std::map<QString, Slip> slips[2];
  std::map<QString, QStringList> protocols[2];
  int sequence = 0;
};
