#pragma once
// A stand-in of the SAT manager program of a point of sale: the document manager's HTTP
// paths on its own address, answering records whose fields are separated by the
// configured delimiter.
//   POST /ManagerAPIWeb/nfce/envia          body: the CF-e TX2 text, URL-encoded as one text.
//        An accepted text gets "protocol|key|06000|description" and is kept under its
//        IdIntegracao; a text lacking its header, item or payment gets status "06010".
//   GET  /ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=N
//        "key|serial|status|cash|YYYY-MM-DD|HH:MM:SS|number|value|protocol|description|XML",
//        or "Nenhum registro foi encontrado" for an id it does not hold.
//   POST /ManagerAPIWeb/nfce/cancela        body "chavenota=KEY": "protocol|07000|description"
//        for an issued coupon, "0|07007|…" for a key it does not know.
//   GET  /ManagerAPIWeb/nfce/imprime?ChaveNota=KEY&Url=1&ModoImpressao=PDF: the address of
//        the coupon's PDF (GET /ManagerAPIWeb/sat/pdf?chave=KEY); with ModoImpressao=impressora
//        "Impressao enviada" and the printer is recorded.
// Every request but the PDF must carry the cookie "ManagerAPIWeb=cnpj=…&grupo=…&usuario=…&senha=…;"
// with the configured group, user and password (when they are set; else any complete one),
// else it gets "0|EspdManSATException|Acesso negado".
// A test scripts the raw reply of the next request to a path, or the status of the next sends.
#include "FakeServer.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <deque>
#include <mutex>

struct FakeCFe {
  QString IdIntegracao, Chave, Numero, Protocolo, Status;  // Status "06000" issued, "07000" cancelled
  QDateTime Emissao;
  QStringList Tx2;  // the text as received, one line each
};

class FakeSatManager {
public:
  explicit FakeSatManager(int port = 0, const QString &grupo = {}, const QString &usuario = {},
                          const QString &senha = {});

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/ManagerAPIWeb"; }

  void SetDelimitador(const QString &delimitador);
  // The next send gets this status and description instead of "06000" (the coupon is not kept).
  void ScriptEnvio(const QString &status, const QString &descricao);
  // The next request to the path ("/ManagerAPIWeb/nfce/envia" …) gets this text as it stands.
  void ScriptReply(const QString &path, const QString &texto);
  // Forgets a coupon, as a SAT manager that never received it.
  void Esquecer(const QString &idIntegracao);

  std::vector<FakeCFe> Cupons() const;
  QStringList Impressoras() const;
  // The small CF-e XML and PDF of a kept coupon.
  static QString XmlCFe(const FakeCFe &cfe);
  static QByteArray PdfCFe(const FakeCFe &cfe);

private:
  FakeReply Envia(const FakeRequest &r);
  FakeReply Consulta(const FakeRequest &r);
  FakeReply Cancela(const FakeRequest &r);
  FakeReply Imprime(const FakeRequest &r);
  FakeReply Pdf(const FakeRequest &r);
  bool Autorizado(const FakeRequest &r) const;
  bool Roteiro(const QString &path, FakeReply &reply);
  QString Registro(const QStringList &campos) const { return campos.join(delim); }

  FakeServer server;
  QString grupo, usuario, senha;
  mutable std::mutex mutex;
  QString delim = "|";
  std::vector<FakeCFe> cupons;
  QStringList impressoras;
  std::deque<std::pair<QString, QString>> envios;
  QMap<QString, std::deque<QString>> roteiros;
  int sequencia = 0;
};
