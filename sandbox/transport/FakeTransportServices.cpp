#include "FakeTransportServices.h"

#include <map>

FakeTransportServices::FakeTransportServices(int port) : server(FakeServer::Http, port) {
  for (const char *service : {"Cargas", "NFe", "CTe", "MDFe"})
    server.Handle("POST", QString("/SGT.WebService/") + service + ".svc",
                  [this, service](const FakeRequest &r) { return Serve(QString("I") + service, r); });
}

void FakeTransportServices::Answer(const QString &operation, TEnvelopeFactory envelope) {
  scripts[operation] = [envelope](const TInterfaceDef &iface, const TOperationDef &op, const FakeRequest &r) {
    const std::unique_ptr<TRemotable> result = envelope(r);
    return FakeReply{200, WriteSOAPResponse(iface, op, result.get()), "text/xml; charset=utf-8"};
  };
}

void FakeTransportServices::Fault(const QString &operation, const QString &faultCode, const QString &faultString) {
  scripts[operation] = [=](const TInterfaceDef &, const TOperationDef &, const FakeRequest &) {
    return FakeReply{500, WriteSOAPFault(faultCode, faultString), "text/xml; charset=utf-8"};
  };
}

void FakeTransportServices::Raw(const QString &operation, const FakeReply &reply) {
  scripts[operation] = [reply](const TInterfaceDef &, const TOperationDef &, const FakeRequest &) { return reply; };
}

std::vector<FakeRequest> FakeTransportServices::Requests(const QString &operation) const {
  std::vector<FakeRequest> out;
  for (const FakeRequest &r : server.Requests())
    if (r.SoapOperation() == operation) out.push_back(r);
  return out;
}

FakeReply FakeTransportServices::Serve(const QString &interfaceName, const FakeRequest &request) {
  const TInterfaceDef *iface = InvRegistry().InterfaceByName(interfaceName);
  const TOperationDef *op = iface ? iface->Operation(request.SoapOperation()) : nullptr;
  if (!op) return {500, WriteSOAPFault("a:ActionNotSupported", "Unknown action " + request.Header("SOAPAction")), "text/xml"};
  if (const auto it = scripts.find(op->Name); it != scripts.end()) return it->second(*iface, *op, request);
  const TRemotableClassDef *resultClass = RemClassRegistry().FindClass(op->ResultNamespace, op->ResultType);
  std::unique_ptr<TRemotable> envelope(resultClass->Create());
  envelope->SetInt(envelope->IndexOf("CodigoMensagem"), 200);
  envelope->SetString(envelope->IndexOf("Mensagem"), "OK");
  return {200, WriteSOAPResponse(*iface, *op, envelope.get()), "text/xml; charset=utf-8"};
}
