// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Ocorrencia.h"

namespace Dominio::ObjetosDeValor::WebService::Ocorrencia {

// Lays out the elements of Ocorrencia and Pedido as tables, then joins each table to its class
// through a descriptor. Row order fixes the slot numbers used in the header. The order is by
// character code, so CPFResponsavel comes before CodigoIntegracao because a capital P sorts ahead
// of a small o. Pedidos links the two tables by naming Pedido as its item type.
static constexpr TElementDef kOcorrenciaElements[] = {
    {"CPFResponsavel", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"NomeResponsavel", TXSKind::String, 5},
    {"NumeroCargaEmbarcador", TXSKind::String, 5},
    {"NumeroOcorrencia", TXSKind::Int, 1},
    {"Pedidos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Ocorrencia, "Pedido", TXSKind::Contract, "Pedido"},
    {"Protocolo", TXSKind::Int, 1},
    {"ProtocoloCarga", TXSKind::Int, 1},
};
// Nine rows give slots 0 to 8. A new row needs a new count here and new slot numbers in the header
// for the rows after it.
const TRemotableClassDef Ocorrencia::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Ocorrencia, "Ocorrencia", kOcorrenciaElements, 9, &Ocorrencia::Create};

static constexpr TElementDef kPedidoElements[] = {
    {"NumeroEmbarcador", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
};
// This wire name is paired with the Ocorrencia namespace constant, which must match the one in the
// Pedidos row.
const TRemotableClassDef Pedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Ocorrencia, "Pedido", kPedidoElements, 2, &Pedido::Create};

}  // namespace
