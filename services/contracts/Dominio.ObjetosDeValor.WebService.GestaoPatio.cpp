// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.GestaoPatio.h"

namespace Dominio::ObjetosDeValor::WebService::GestaoPatio {

static constexpr TElementDef kAtualizacaoStatusEtapaElements[] = {
    {"Data", TXSKind::String, 5},
    {"Hora", TXSKind::String, 5},
    {"Status", TXSKind::String, 5},
};
const TRemotableClassDef AtualizacaoStatusEtapa::RemotableType{NS_Dominio_ObjetosDeValor_WebService_GestaoPatio, "AtualizacaoStatusEtapa", kAtualizacaoStatusEtapaElements, 3, &AtualizacaoStatusEtapa::Create};

}  // namespace
