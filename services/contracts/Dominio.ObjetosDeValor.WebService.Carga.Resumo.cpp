// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Carga.Resumo.h"

namespace Dominio::ObjetosDeValor::WebService::Carga::Resumo {

// Defines the wire tables of a three-level summary: Carga lists Pedido objects, and Pedido lists
// Documento objects twice, as CTe and as NFSe. The levels are linked by namespace constant and
// type name, so a renamed type must be changed in the rows that mention it too. Row positions are
// the indexes used by the accessors in the header.
static constexpr TElementDef kCargaElements[] = {
    {"NumeroCarga", TXSKind::String, 5},
    {"Pedidos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo, "Pedido", TXSKind::Contract, "Pedido"},
    {"Protocolo", TXSKind::Int, 1},
    {"Situacao", TXSKind::String, 5},
};
const TRemotableClassDef Carga::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo, "Carga", kCargaElements, 4, &Carga::Create};

static constexpr TElementDef kDocumentoElements[] = {
    {"ChaveCTe", TXSKind::String, 5},
    {"CodigoMensagem", TXSKind::String, 5},
    {"Mensagem", TXSKind::String, 5},
    {"Status", TXSKind::String, 5},
};
const TRemotableClassDef Documento::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo, "Documento", kDocumentoElements, 4, &Documento::Create};

// Both list rows have the same item type, so the element name and the index, 0 or 1, are what keep
// CTe and NFSe documents apart.
static constexpr TElementDef kPedidoElements[] = {
    {"CTe", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo, "Documento", TXSKind::Contract, "Documento"},
    {"NFSe", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo, "Documento", TXSKind::Contract, "Documento"},
    {"NumeroPedidoEmbarcador", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
};
const TRemotableClassDef Pedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga_Resumo, "Pedido", kPedidoElements, 4, &Pedido::Create};

}  // namespace
