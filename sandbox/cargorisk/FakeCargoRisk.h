#pragma once
// A stand-in of the cargo-risk service's SMP (a WCF service, basic HTTP binding, SOAP 1.1)
// on a FakeServer at "/ApisulLog.Integracao.SMP.svc". A POST names its operation in the
// SOAPAction "http://tempuri.org/ISMP/<operation>"; the wrapper, "token" and the request
// element are in the tempuri namespace, the request's members in their data-contract
// namespaces ("http://schemas.datacontract.org/2004/07/" + the CLR name). As the service
// does, a member in another namespace is not read (it counts as absent).
// - A token other than the service's: TransacaoOk false with an error message.
// - InsereSMP: refused with its errors (TransacaoOk false, MensagensErro) unless the shipper's
//   and the carrier's CNPJ pass their check digits, a start date is given, there is a
//   vehicle, the tractor (classification 1) has a tracker with a number, there is a driver
//   and every driver's document passes its check digits (CPF for type 1, CNPJ for 2), the
//   first point is the origin (type 1) without loads and every other point is a destination
//   (type 2) with loads whose value is a decimal. A registered SMP gets the next number and
//   the year of today, status "Em análise", and its success message.
// - BuscaSMP: the SMP's status; an unknown one is refused. The status moves by SetStatus or
//   by the control call POST /controle/smp/<number>/<year> with the status as its body
//   ("Aprovada", "Recusada", "Cancelada", "Não aprovada").
// - CancelaSMP: a known SMP not yet cancelled becomes "Cancelada" (SMPCancelada true); an
//   already cancelled one answers SMPCancelada false; an unknown one is refused.
// - The other nine operations answer their reply contract with TransacaoOk true
//   (BuscaListaSMP lists the SMPs).
// Failures on demand for the next request (or the next of one operation): held past the
// client's time-out, HTTP 500 with an HTML page, a SOAP fault, a reply without its result
// element; and a registration whose reply carries no success message.
#include "FakeServer.h"

#include <QMap>
#include <QPair>

#include <mutex>

class FakeCargoRisk {
public:
  enum Falha { Nenhuma, TempoEsgotado, Erro500, FaultSOAP, SemResultado };

  explicit FakeCargoRisk(int port = 0);
  int Port() const { return server.Port(); }
  QString URL() const { return server.BaseURL() + "/ApisulLog.Integracao.SMP.svc"; }

  void SetToken(int token);
  // An SMP the service already has.
  void Seed(int numero, int ano, const QString &status);
  void SetStatus(int numero, int ano, const QString &status);
  // Empty for an unknown SMP.
  QString Status(int numero, int ano) const;
  int Count() const;
  // The number and year of the last SMP registered (0, 0 before any).
  QPair<int, int> Last() const;
  void ScriptFailure(Falha falha, int delayMs = 0, const QString &operation = {});
  // The next registration answers its number without success messages.
  void OmitNextSuccessMessages();
  std::vector<FakeRequest> Requests() const { return server.Requests(); }

private:
  FakeReply Serve(const FakeRequest &request);
  FakeReply Controle(const FakeRequest &request);
  FakeServer server;
  mutable std::mutex mutex;
  int token = 172172;
  int proximo = 5001;
  QMap<QPair<int, int>, QString> smps;
  QPair<int, int> ultimo{0, 0};
  Falha falha = Nenhuma;
  int espera = 0;
  QString operacaoFalha;
  bool semSucesso = false;
};

// As kovra-sandbox runs it: the demo's token and SMP 172002 of this year, approved.
std::shared_ptr<void> StartFakeCargoRisk(int &port, const QString &dataDir);
