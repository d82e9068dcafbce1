/*
 * Points a SOAP proxy at a service by address or by WSDL, fills the registries with the types an
 * interface needs, and judges reply codes per operation. The default host is one process-wide
 * string that BindService reads while binding, so a later change leaves proxies already bound as
 * they are. Registration is gated by a counter that the caller owns.
 */
#include "Binding.h"

namespace {
// Built on the first call, so code that runs while the module loads can already read or set it.
QString &ServiceHost() {
  static QString host = "localhost";
  return host;
}
}  // namespace

QString TransportServiceHost() { return ServiceHost(); }
void SetTransportServiceHost(const QString &host) { ServiceHost() = host; }

std::shared_ptr<THTTPRIO> BindService(const TServiceIdentity &service, bool UseWSDL, const QString &Addr,
                                      std::shared_ptr<THTTPRIO> HTTPRIO) {
  QString address = Addr;
  // A given address is used as it stands, even in WSDL mode, where no suffix is added.
  if (address.isEmpty())
    address = "https://" + TransportServiceHost() + service.EndpointPath + (UseWSDL ? "?wsdl" : "");
  // A proxy made here and not bound is released with this pointer.
  std::shared_ptr<THTTPRIO> rio = HTTPRIO ? std::move(HTTPRIO) : THTTPRIO::Create();
  rio->QueryInterface(service.Interface.Guid);
  if (UseWSDL) {
    rio->WSDLLocation = address;
    rio->Service = service.ServiceName;
    rio->Port = service.PortName;
  } else {
    rio->URL = address;
  }
  return rio;
}

void RegisterBinding(const TInterfaceDef &iface, const TRemotableClassDef *const *classes, size_t classCount,
                     const TEnumDef *const *enums, size_t enumCount, int &counter) {
  // The old count is tested: 0 registers and leaves 1; 1 returns and leaves 2.
  if (counter++ > 0) return;
  InvRegistry().RegisterInterface(iface);
  for (size_t i = 0; i < enumCount; ++i) RemClassRegistry().RegisterXSInfo(*enums[i]);
  for (size_t i = 0; i < classCount; ++i) RemClassRegistry().RegisterXSClass(*classes[i]);
  // Types that only parameters carry: their lists, and the byte type.
  for (int o = 0; o < iface.OperationCount; ++o)
    for (int p = 0; p < iface.Operations[o].ParamCount; ++p) {
      const TElementDef &param = iface.Operations[o].Params[p].Element;
      if (param.Kind == TXSKind::List) RemClassRegistry().RegisterList(TRemotableClassRegistry::ListTypeOf(param));
      if (param.Kind == TXSKind::Bytes) RemClassRegistry().RegisterScalar(NS_StreamBody, "StreamBody", TXSKind::Bytes);
    }
}

void UnregisterBinding(int &counter) { --counter; }

bool CodigoMensagemAceito(const QString &operacao, int codigo) {
  static const QStringList fromZero{"BuscarSituacaoCarga", "EnviarArquivoXMLNFe", "BuscarCTesPorCarga", "BuscarMDFesPorCarga"};
  static const QStringList with500{"AdicionarCarga", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais"};
  // 500 is settled before the range: AdicionarCarga passes 500 but fails 0, as its floor is 200.
  if (codigo == 500) return with500.contains(operacao);
  return codigo >= (fromZero.contains(operacao) ? 0 : 200) && codigo <= 299;
}
