/*
 * Describes the ISDM service to the SOAP layer and calls its one operation. The constant tables
 * give the fields, parameters and operation, and a static object registers them at load. GetISDM
 * then settles the address and builds the proxy, whose ConsultaNotasDestinadas sends the request
 * and returns the typed documents.
 */
#include "WS_MDE.h"
#include "DBTables.h"

namespace {

// The getters of NFeStruct read by index into this table: nnf() is GetInt(9), the tenth entry. A
// field added in the middle would shift every getter after it.
constexpr TElementDef kNFeStructElements[] = {
    {"chave", TXSKind::String, efOptional},          {"situacao", TXSKind::String, efOptional},
    {"serie", TXSKind::String, efOptional},          {"dtautorizacao", TXSKind::String, efOptional},
    {"dtemissao", TXSKind::String, efOptional},      {"dtcancelamento", TXSKind::String, efOptional},
    {"docdestinatario", TXSKind::String, efOptional}, {"nomedestinatario", TXSKind::String, efOptional},
    {"cnpj", TXSKind::String, efOptional},           {"nnf", TXSKind::Int, efOptional},
    {"codnf", TXSKind::Int, efOptional},             {"xmldestinatario", TXSKind::String, efOptional},
    {"eventos", TXSKind::Int, efOptional},           {"email", TXSKind::String, efOptional},
};

const TRemotableClassDef kNFeStruct{"urn:U_DUD", "NFeStruct", kNFeStructElements,
                                    int(std::size(kNFeStructElements)), [] { return (TRemotable *)new NFeStruct; }};

constexpr TParamDef kConsultaNotasDestinadasParams[] = {
    {{"grupo", TXSKind::String, 0}, true},      {{"cnpj", TXSKind::String, 0}, true},
    {{"datainicial", TXSKind::String, 0}, true}, {{"datafinal", TXSKind::String, 0}, true},
    {{"limit", TXSKind::Int, 0}, true},         {{"customwhere", TXSKind::String, 0}, true},
};

constexpr TOperationDef kOperations[] = {
    {"ConsultaNotasDestinadas", kConsultaNotasDestinadasParams, 6, "urn:U_DUD", "NFeStruct", 0, TXSKind::List},
};

constexpr TInterfaceDef kInterface{"ISDM", ISDM::Guid, "urn:U_DUD-ISDM", "utf-8", "urn:U_DUD-ISDM#%operationName%",
                                   false, kOperations, 1};

// Registers the binding while the module loads.
struct TRegistro {
  // The definitions used here stand above in the same file, so they are initialised before this
  // object.
  TRegistro() {
    InvRegistry().RegisterInterface(kInterface);
    RemClassRegistry().RegisterXSClass(kNFeStruct);
  }
} registro;

QString HostServico() {
  TQuery q;
  // Rows without a URL are skipped and the lowest identifier wins when several remain. Trailing
  // slashes are then cut, because GetISDM appends a path that starts with one.
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("select url from kovra_mat.integracao_api where nome = 'XmlDbISDM' and url is not null"
                   " order by id_integracao_api");
  q.Open();
  QString host = q.IsEmpty() ? QString("http://localhost") : q.FieldByName("url")->AsString().trimmed();
  while (host.endsWith('/')) host.chop(1);
  return host;
}

}  // namespace

NFeStruct::NFeStruct() : TRemotable(kNFeStruct) {}

NFeStructArray ISDM::ConsultaNotasDestinadas(const QString &grupo, const QString &cnpj, const QString &datainicial,
                                             const QString &datafinal, int limit, const QString &customwhere) {
  NFeStructArray lista;
  // The arguments go in the order of kConsultaNotasDestinadasParams.
  for (auto &item : rio->InvokeList("ConsultaNotasDestinadas",
                                    {TSOAPArg::Of(grupo), TSOAPArg::Of(cnpj), TSOAPArg::Of(datainicial),
                                     TSOAPArg::Of(datafinal), TSOAPArg::Of(limit), TSOAPArg::Of(customwhere)}))
    lista.emplace_back(static_cast<NFeStruct *>(item.release()));
  // The cast above relies on the operation's result class being NFeStruct; release() hands each
  // object to the returned list, which owns it from then on.
  return lista;
}

std::shared_ptr<ISDM> GetISDM(bool UseWSDL, const QString &Addr, std::shared_ptr<THTTPRIO> HTTPRIO) {
  // A given address is used whole, without the service path, and then the database is not asked.
  const QString endereco =
      Addr.isEmpty() ? HostServico() + (UseWSDL ? "/XmlDbWS.dll/wsdl/ISDM" : "/XmlDbWS.dll/soap/ISDM") : Addr;
  // A transport passed in is configured in place, so its owner sees the new address too.
  std::shared_ptr<THTTPRIO> rio = HTTPRIO ? std::move(HTTPRIO) : THTTPRIO::Create();
  rio->QueryInterface(ISDM::Guid);
  if (UseWSDL) {
    rio->WSDLLocation = endereco;
    rio->Service = "ISDMservice";
    rio->Port = "ISDMPort";
  } else {
    rio->URL = endereco;
  }
  return std::make_shared<ISDM>(rio);
}
