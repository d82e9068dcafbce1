#pragma once
// A fake of the transport-management system's four SOAP services on a
// FakeServer: POSTs to "/SGT.WebService/<service>.svc" are answered by the
// operation named in their SOAPAction, from the interfaces registered in the
// SOAP runtime. Unscripted operations answer their result envelope with
// CodigoMensagem 200 and Mensagem "OK"; a test scripts an envelope, a fault or
// a raw reply per operation.
#include "FakeServer.h"
#include "SOAPHTTPClient.h"

#include <map>

class FakeTransportServices {
public:
  explicit FakeTransportServices(int port = 0);  // port 0: an ephemeral one

  FakeServer &Server() { return server; }
  int Port() const { return server.Port(); }
  // The base address the freight screens configure ("…/SGT.WebService").
  QString BaseURL() const { return server.BaseURL() + "/SGT.WebService"; }
  // service: "Cargas", "NFe", "CTe" or "MDFe".
  QString EndpointURL(const QString &service) const { return BaseURL() + "/" + service + ".svc"; }

  using TEnvelopeFactory = std::function<std::unique_ptr<TRemotable>(const FakeRequest &)>;
  void Answer(const QString &operation, TEnvelopeFactory envelope);
  void Fault(const QString &operation, const QString &faultCode, const QString &faultString);
  void Raw(const QString &operation, const FakeReply &reply);

  // The requests an operation received, in order.
  std::vector<FakeRequest> Requests(const QString &operation) const;

private:
  FakeReply Serve(const QString &interfaceName, const FakeRequest &request);

  FakeServer server;
  std::map<QString, std::function<FakeReply(const TInterfaceDef &, const TOperationDef &, const FakeRequest &)>> scripts;
};
