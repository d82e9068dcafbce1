#pragma once
// The frame shared by the four transport-management service bindings: the
// binding factory, the typed interface base, and the registration that each
// binding runs once while the module loads.
#include "Enumerations.h"
#include "Namespaces.h"
#include "SOAPHTTPClient.h"

struct TServiceIdentity {
  const TInterfaceDef &Interface;
  const char *ServiceName;
  const char *PortName;
  const char *EndpointPath;
};

// The host of the services' default addresses (a setting; "localhost" until set).
QString TransportServiceHost();
void SetTransportServiceHost(const QString &host);

// Binds a proxy to the service: the one passed in, or a new one that lives as
// long as the interface made from it. An empty address becomes
// "https://" + host + endpoint path (+ "?wsdl" in description mode).
std::shared_ptr<THTTPRIO> BindService(const TServiceIdentity &service, bool UseWSDL, const QString &Addr,
                                      std::shared_ptr<THTTPRIO> HTTPRIO);

// A typed service interface: keeps its proxy alive and calls its operations.
class TServiceInterface {
public:
  THTTPRIO &RIO() const { return *rio; }

protected:
  explicit TServiceInterface(std::shared_ptr<THTTPRIO> rio) : rio(std::move(rio)) {}
  template <class R> std::unique_ptr<R> Call(const char *operation, const std::vector<TSOAPArg> &args) {
    return std::unique_ptr<R>(static_cast<R *>(rio->Invoke(operation, args).release()));
  }

private:
  std::shared_ptr<THTTPRIO> rio;
};

// Registers the interface, its contracts (as types and global elements), their
// list types and item names, its enumerations, and the list types and byte
// type of its parameters; a second call only counts.
void RegisterBinding(const TInterfaceDef &iface, const TRemotableClassDef *const *classes, size_t classCount,
                     const TEnumDef *const *enums, size_t enumCount, int &counter);
// Steps the counter back; registrations live until the module unloads.
void UnregisterBinding(int &counter);

// Whether the freight screens take an envelope's CodigoMensagem as success for
// an operation: 200 to 299 as a rule; 0 to 299 for the queries
// BuscarSituacaoCarga, EnviarArquivoXMLNFe, BuscarCTesPorCarga and
// BuscarMDFesPorCarga; and 500 as well for AdicionarCarga, EnviarArquivoXMLNFe
// and IntegrarNotasFiscais.
bool CodigoMensagemAceito(const QString &operacao, int codigo);
