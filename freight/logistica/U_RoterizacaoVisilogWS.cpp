/*
 * Describes the three operations of the route-planning service, getRotas, deletePedidosLote and
 * getRotasPer, as constant tables of text arguments and hands them to the SOAP registry from the
 * constructor of a static object, so that registration needs no call from elsewhere.
 */
#include "U_RoterizacaoVisilogWS.h"

namespace U_RoterizacaoVisilogWS {

namespace {

// The default namespace of .NET web services.
constexpr const char *kNamespace = "http://tempuri.org/";

constexpr TParamDef Texto(const char *nome) { return {{nome, TXSKind::String, efOptional}, true}; }

constexpr TParamDef kgetRotas[] = {Texto("SeacAut"), Texto("Lote"), Texto("status"), Texto("codRota"), Texto("date")};
constexpr TParamDef kdeletePedidosLote[] = {Texto("SeacAut"), Texto("Lote"), Texto("Justificativa")};
constexpr TParamDef kgetRotasPer[] = {Texto("SeacAut"), Texto("Lote"), Texto("status"),
                                      Texto("codRota"), Texto("dateI"),  Texto("dateF")};
// The number is the length of the argument table and must follow it: getRotasPer has 6, since it
// takes dateI and dateF where getRotas has the single date and 5 in all.
constexpr TOperationDef kOperacoes[] = {
    {"getRotas", kgetRotas, 5, nullptr, nullptr, efOptional, TXSKind::String},
    {"deletePedidosLote", kdeletePedidosLote, 3, nullptr, nullptr, efOptional, TXSKind::String},
    {"getRotasPer", kgetRotasPer, 6, nullptr, nullptr, efOptional, TXSKind::String},
};

}  // namespace

const TInterfaceDef VisiLog_Rotas_PRO_WSSoap::Interface{
    "VisiLog_Rotas_PRO_WSSoap", "{3F8A2C6E-94D1-4B7A-A05E-6D2B8C1F7E90}", kNamespace, "utf-8",
    "http://tempuri.org/%operationName%", true, kOperacoes, 3};

namespace {

const struct TRegistro {
  TRegistro() { InvRegistry().RegisterInterface(VisiLog_Rotas_PRO_WSSoap::Interface); }
} registro;

}  // namespace

}  // namespace U_RoterizacaoVisilogWS
