#pragma once
// The AT&M endorsement service (service "ATMWebSvr", port "ATMWebSvrPort"): SOAP 1.1, rpc
// style, namespace "urn:ATMWebSvr", messages in ISO-8859-1. Only averbaCTe20 is used.
#include "SOAPHTTPClient.h"

#include <memory>

class ATMWebSvrPortType {
public:
  static constexpr const char *Guid = "{6F1D4C2A-53B8-4E0C-9A7D-2B81C4E5A0F3}";
  explicit ATMWebSvrPortType(std::shared_ptr<THTTPRIO> rio) : rio(std::move(rio)) {}
  THTTPRIO &RIO() const { return *rio; }

  // Hands a CT-e (or its cancellation) XML to the insurer; the reply XML as the service wrote it.
  QString averbaCTe20(const QString &usuario, const QString &senha, const QString &codatm, const QString &xmlCTe);

private:
  std::shared_ptr<THTTPRIO> rio;
};

// The provider's own addresses, used when no other is set.
inline constexpr const char *kATMWebSvrURL = "https://webserver.averba.com.br/20/index.soap";
inline constexpr const char *kATMWebSvrWSDL = "https://webserver.averba.com.br/20/index.soap?wsdl";

// The proxy of the service. An empty address takes the default one (the setting, else the
// provider's); with UseWSDL the address is the description's and the service and port are
// named. A proxy made here lives as long as the interface.
std::shared_ptr<ATMWebSvrPortType> RetornaServicoAverbacao(bool UseWSDL = false, const QString &Addr = {},
                                                           std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);

// The default address of the service: the setting (the integration API "AverbacaoATM" and its
// URL), the provider's address when it is not set. With UseWSDL, the description's.
QString EnderecoServicoAverbacao(bool UseWSDL = false);
