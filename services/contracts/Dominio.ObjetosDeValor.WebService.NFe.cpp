// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.NFe.h"

namespace Dominio::ObjetosDeValor::WebService::NFe {

static constexpr TElementDef kDadosNotaFiscalElements[] = {
    {"Chave", TXSKind::String, 5},
    {"CodigoIntegracaoDestinatario", TXSKind::String, 5},
    {"CodigoIntegracaoEmitente", TXSKind::String, 5},
    {"Numero", TXSKind::Int, 1},
    {"NumeroCarga", TXSKind::String, 5},
    {"Serie", TXSKind::String, 5},
};
const TRemotableClassDef DadosNotaFiscal::RemotableType{NS_Dominio_ObjetosDeValor_WebService_NFe, "DadosNotaFiscal", kDadosNotaFiscalElements, 6, &DadosNotaFiscal::Create};

}  // namespace
