// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira.h"

namespace Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira {

// Holds the element tables and descriptors for a three-level contract: a Carregamento lists Pedido
// items, and each Pedido lists Produto items. As in the accessors of the matching header, elements
// are addressed by row position, so Veiculo, the ninth row, has index 8. An element's name can
// differ from its type's name: TipoCarga refers to TipoCargaEmbarcador, and Transportador to
// Empresa.
static constexpr TElementDef kCarregamentoElements[] = {
    {"DataHoraEncaixe", TXSKind::String, 5},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
    {"ModeloVeicular", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular"},
    {"Motorista", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista"},
    {"Pedidos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, "Pedido", TXSKind::Contract, "Pedido"},
    {"TipoCarga", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador"},
    {"TipoOperacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao"},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
// The count of 9 has to match the rows above, and the header's highest index is one less.
const TRemotableClassDef Carregamento::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, "Carregamento", kCarregamentoElements, 9, &Carregamento::Create};

// Produtos is the nested list that leads down to the Produto table.
static constexpr TElementDef kPedidoElements[] = {
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"IdLote", TXSKind::Int, 1},
    {"IdProposta", TXSKind::Int, 1},
    {"Produtos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, "Produto", TXSKind::Contract, "Produto"},
};
const TRemotableClassDef Pedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, "Pedido", kPedidoElements, 4, &Pedido::Create};

// CodigoIntegracao is a String here but an Int in the Pedido table, so the accessors differ too.
static constexpr TElementDef kProdutoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Peso", TXSKind::Decimal, 1},
    {"Quantidade", TXSKind::Decimal, 1},
};
const TRemotableClassDef Produto::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, "Produto", kProdutoElements, 3, &Produto::Create};

}  // namespace
