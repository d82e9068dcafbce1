/*
 * Binds the insurer's SOAP service to a typed proxy. Static tables describe its one operation, and
 * a namespace-level object registers them at load time. RetornaServicoAverbacao resolves the
 * address, prepares the transport and wraps it; averbaCTe20 then sends its arguments through that
 * transport by operation name.
 */
#include "U_AverbacaoSeguroATM.h"
#include "DBTables.h"

namespace {

// The order must match the argument list in averbaCTe20, because the arguments are passed without
// names.
constexpr TParamDef kAverbaCTe20Params[] = {
    {{"usuario", TXSKind::String, 0, nullptr, nullptr}, true},
    {{"senha", TXSKind::String, 0, nullptr, nullptr}, true},
    {{"codatm", TXSKind::String, 0, nullptr, nullptr}, true},
    {{"xmlCTe", TXSKind::String, 0, nullptr, nullptr}, true},
};

// The 4 is the length of the parameter table and must change with it.
constexpr TOperationDef kOperations[] = {
    {"averbaCTe20", kAverbaCTe20Params, 4, nullptr, nullptr, 0, TXSKind::String},
};

constexpr TInterfaceDef kInterface{"ATMWebSvrPortType", ATMWebSvrPortType::Guid, "urn:ATMWebSvr", "ISO-8859-1",
                                   "urn:ATMWebSvr#%operationName%", false, kOperations, 1};

// Registers the binding while the module loads.
struct TRegistro {
  TRegistro() { InvRegistry().RegisterInterface(kInterface); }
} registro;

}  // namespace

QString ATMWebSvrPortType::averbaCTe20(const QString &usuario, const QString &senha, const QString &codatm,
                                       const QString &xmlCTe) {
  return rio->InvokeScalar("averbaCTe20", {TSOAPArg::Of(usuario), TSOAPArg::Of(senha), TSOAPArg::Of(codatm),
                                            TSOAPArg::Of(xmlCTe)})
      .toString();
}

QString EnderecoServicoAverbacao(bool UseWSDL) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select url from kovra_mat.integracao_api where nome = 'AverbacaoATM' and url is not null"
                   " order by id_integracao_api");
  q.Open();
  // No row with an address falls back to the provider's constants; with several rows the lowest id
  // wins.
  if (q.IsEmpty()) return UseWSDL ? kATMWebSvrWSDL : kATMWebSvrURL;
  const QString url = q.FieldByName("url")->AsString().trimmed();
  return UseWSDL ? url + "?wsdl" : url;
}

std::shared_ptr<ATMWebSvrPortType> RetornaServicoAverbacao(bool UseWSDL, const QString &Addr,
                                                           std::shared_ptr<THTTPRIO> HTTPRIO) {
  const QString endereco = Addr.isEmpty() ? EnderecoServicoAverbacao(UseWSDL) : Addr;
  // A transport passed in is used instead of a new one, and its address is overwritten below.
  std::shared_ptr<THTTPRIO> rio = HTTPRIO ? std::move(HTTPRIO) : THTTPRIO::Create();
  rio->QueryInterface(ATMWebSvrPortType::Guid);
  if (UseWSDL) {
    rio->WSDLLocation = endereco;
    rio->Service = "ATMWebSvr";
    rio->Port = "ATMWebSvrPort";
  } else {
    rio->URL = endereco;
  }
  return std::make_shared<ATMWebSvrPortType>(rio);
}
