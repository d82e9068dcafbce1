// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"

namespace Dominio::ObjetosDeValor::Embarcador::Pedido {

// Each contract in this namespace is described by a constant table of its elements, and a
// RemotableType definition then ties that table to the contract's namespace, wire name, element
// count and Create function. Nested contracts are named by namespace and type strings rather than
// by pointers, so a table can refer to a type whose definition comes further down. Rows keep
// ordinal name order, with capitals before lower case. String, List and Contract rows carry 5 as
// their third value, Decimal and Boolean rows carry 1, and Int rows carry either.
static constexpr TElementDef kBlocosPedidosCarregamentoElements[] = {
    {"BlocosCarregamento", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga, "BlocoCarregamento", TXSKind::Contract, "BlocoCarregamento"},
    {"ProtocoloPedido", TXSKind::Int, 1},
};
// The count is a literal that must equal the number of rows, here 2, because nothing in this
// definition derives it from the array. Change both together: too small a number leaves the last
// rows outside the described range, and too large a number covers memory past the table. The table
// has static storage, so its address stays valid for the whole run.
const TRemotableClassDef BlocosPedidosCarregamento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "BlocosPedidosCarregamento", kBlocosPedidosCarregamentoElements, 2, &BlocosPedidosCarregamento::Create};

// A Contract row adds the namespace and name of the nested type. Filial lives in the
// Embarcador_Filial namespace, not in the one this contract is registered under, so the two
// constants are not interchangeable.
static constexpr TElementDef kCanalEntregaElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
};
const TRemotableClassDef CanalEntrega::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "CanalEntrega", kCanalEntregaElements, 3, &CanalEntrega::Create};

// The rows match those of CanalEntrega, but the two contracts have separate tables, so a change to
// one does not reach the other.
static constexpr TElementDef kCanalVendaElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
};
const TRemotableClassDef CanalVenda::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "CanalVenda", kCanalVendaElements, 3, &CanalVenda::Create};

static constexpr TElementDef kDepositoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef Deposito::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Deposito", kDepositoElements, 2, &Deposito::Create};

// Both account rows point to the same PlanoDeConta contract in the Financeiro namespace. Only the
// element name tells credit from debit.
static constexpr TElementDef kFinalidadeProdutoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"PlanoContaCredito", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "PlanoDeConta"},
    {"PlanoContaDebito", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "PlanoDeConta"},
};
const TRemotableClassDef FinalidadeProduto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "FinalidadeProduto", kFinalidadeProdutoElements, 4, &FinalidadeProduto::Create};

// Produto refers to this contract by name, so the registered name "LinhaSeparacao" and its
// namespace must stay equal to the strings in that row.
static constexpr TElementDef kLinhaSeparacaoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
    {"NivelPrioridade", TXSKind::Int, 1},
    {"Roteiriza", TXSKind::Boolean, 1},
};
const TRemotableClassDef LinhaSeparacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "LinhaSeparacao", kLinhaSeparacaoElements, 5, &LinhaSeparacao::Create};

static constexpr TElementDef kMarcaProdutoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef MarcaProduto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "MarcaProduto", kMarcaProdutoElements, 2, &MarcaProduto::Create};

// List rows have seven values: after the element name, List and 5 come the item's namespace, item
// name, item kind and item type. ProdutoDivisoesCapacidade, for example, is the outer element,
// while its items are called ProdutoDivisaoCapacidade. Filiais and Organizacao are lists as well,
// and their items repeat the outer name in the WebService_Pedido namespace; this Filiais type is
// distinct from the Filial contract used by the channel tables. Imuno is the one Int here with 5
// instead of 1, so it should not be aligned with its neighbours.
static constexpr TElementDef kProdutoElements[] = {
    {"Altura", TXSKind::Decimal, 1},
    {"AlturaCM", TXSKind::Decimal, 1},
    {"Atualizar", TXSKind::Boolean, 1},
    {"CSTICMS", TXSKind::String, 5},
    {"Camada", TXSKind::Decimal, 1},
    {"Canal", TXSKind::String, 5},
    {"CanalDistribuicao", TXSKind::String, 5},
    {"ClasseLogistica", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
    {"CodigoDocumentacao", TXSKind::String, 5},
    {"CodigoEAN", TXSKind::String, 5},
    {"CodigoGrupoProduto", TXSKind::String, 5},
    {"CodigoNCM", TXSKind::String, 5},
    {"CodigoNFCI", TXSKind::String, 5},
    {"CodigoOrganizacao", TXSKind::String, 5},
    {"CodigoProduto", TXSKind::String, 5},
    {"CodigocEAN", TXSKind::String, 5},
    {"Comprimento", TXSKind::Decimal, 1},
    {"ComprimentoCM", TXSKind::Decimal, 1},
    {"DescricaoGrupoProduto", TXSKind::String, 5},
    {"DescricaoProduto", TXSKind::String, 5},
    {"EnderecoProduto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Produtos, "EnderecoProduto"},
    {"Filiais", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Pedido, "Filiais", TXSKind::Contract, "Filiais"},
    {"FinalidadeProduto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "FinalidadeProduto"},
    {"IdDemanda", TXSKind::String, 5},
    {"Imuno", TXSKind::Int, 5},
    {"InativarCadastro", TXSKind::Boolean, 1},
    {"Largura", TXSKind::Decimal, 1},
    {"LarguraCM", TXSKind::Decimal, 1},
    {"Lastro", TXSKind::Decimal, 1},
    {"LinhaSeparacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "LinhaSeparacao"},
    {"MarcaProduto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "MarcaProduto"},
    {"MetroCubito", TXSKind::Decimal, 1},
    {"Observacao", TXSKind::String, 5},
    {"ObservacaoCarga", TXSKind::String, 5},
    {"Organizacao", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Pedido, "Organizacao", TXSKind::Contract, "Organizacao"},
    {"OrigemMercadoria", TXSKind::String, 5},
    {"PalletFechado", TXSKind::Boolean, 1},
    {"PesoLiquidoUnitario", TXSKind::Decimal, 1},
    {"PesoTotalEmbalagem", TXSKind::Decimal, 1},
    {"PesoUnitario", TXSKind::Decimal, 1},
    {"ProdutoDivisoesCapacidade", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "ProdutoDivisaoCapacidade", TXSKind::Contract, "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Lote", TXSKind::Contract, "Lote"},
    {"QtdPalet", TXSKind::Decimal, 1},
    {"Quantidade", TXSKind::Decimal, 1},
    {"QuantidadeCaixa", TXSKind::Int, 1},
    {"QuantidadeCaixaPorPallet", TXSKind::Int, 1},
    {"QuantidadeCaixasVazias", TXSKind::Int, 1},
    {"QuantidadeCaixasVaziasPlanejadas", TXSKind::Int, 1},
    {"QuantidadeEmbalagem", TXSKind::Decimal, 1},
    {"QuantidadePallet", TXSKind::Decimal, 1},
    {"QuantidadePlanejada", TXSKind::Decimal, 1},
    {"QuantidadePorCaixa", TXSKind::Int, 1},
    {"Setor", TXSKind::String, 5},
    {"SetorLogistica", TXSKind::String, 5},
    {"SiglaModalidade", TXSKind::String, 5},
    {"SiglaUnidade", TXSKind::String, 5},
    {"TemperaturaTransporte", TXSKind::String, 5},
    {"TipoEmbalagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "TipoEmbalagem"},
    {"UnidadeMedida", TXSKind::String, 5},
    {"ValorDesconto", TXSKind::Decimal, 1},
    {"ValorTotal", TXSKind::Decimal, 1},
    {"ValorUnitario", TXSKind::Decimal, 1},
};
// The 63 covers the rows from Altura to ValorUnitario. A new row belongs at its ordinal position,
// not at the end: CSTICMS precedes Camada because "S" sorts before "a", and CodigoProduto precedes
// CodigocEAN because "P" sorts before "c".
const TRemotableClassDef Produto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Produto", kProdutoElements, 63, &Produto::Create};

// Coluna and Piso are Int rows with 5, unlike the Int rows with 1 in LinhaSeparacao, so the third
// value cannot be worked out from the kind alone. This contract supplies the items of Produto's
// ProdutoDivisoesCapacidade list.
static constexpr TElementDef kProdutoDivisaoCapacidadeElements[] = {
    {"Capacidade", TXSKind::Decimal, 1},
    {"Coluna", TXSKind::Int, 5},
    {"Descricao", TXSKind::String, 5},
    {"Piso", TXSKind::Int, 5},
    {"Quantidade", TXSKind::Decimal, 1},
    {"QuantidadePlanejada", TXSKind::Decimal, 1},
    {"UnidadeDeMedida", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "UnidadeDeMedida"},
};
const TRemotableClassDef ProdutoDivisaoCapacidade::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "ProdutoDivisaoCapacidade", kProdutoDivisaoCapacidadeElements, 7, &ProdutoDivisaoCapacidade::Create};

// ListaRateioComponentes nests a list of RateioFreteProdutoComponentes, whose table follows this
// one. The forward reference works because the row holds only that type's namespace and name.
static constexpr TElementDef kRateioFreteProdutoElements[] = {
    {"ChaveNFe", TXSKind::String, 5},
    {"CodigoProduto", TXSKind::String, 5},
    {"DescricaoProduto", TXSKind::String, 5},
    {"ListaRateioComponentes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "RateioFreteProdutoComponentes", TXSKind::Contract, "RateioFreteProdutoComponentes"},
    {"NumeroCarga", TXSKind::String, 5},
    {"NumeroPedido", TXSKind::String, 5},
    {"ValorRateado", TXSKind::Decimal, 1},
    {"ValorRateadoFreteLiquido", TXSKind::Decimal, 1},
    {"ValorRateadoICMS", TXSKind::Decimal, 1},
    {"ValorRateadoValePedagio", TXSKind::Decimal, 1},
};
const TRemotableClassDef RateioFreteProduto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "RateioFreteProduto", kRateioFreteProdutoElements, 10, &RateioFreteProduto::Create};

// Element names are plain strings that the compiler cannot check against the contract, so
// ValorRateadoComponete must keep exactly this spelling.
static constexpr TElementDef kRateioFreteProdutoComponentesElements[] = {
    {"CodigoIntegracaoComponente", TXSKind::String, 5},
    {"DescricaoComponente", TXSKind::String, 5},
    {"ValorRateadoComponete", TXSKind::Decimal, 1},
};
const TRemotableClassDef RateioFreteProdutoComponentes::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "RateioFreteProdutoComponentes", kRateioFreteProdutoComponentesElements, 3, &RateioFreteProdutoComponentes::Create};

static constexpr TElementDef kTipoEmbalagemElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
// Create is passed as a function address, which lets code holding only this definition obtain a
// TipoEmbalagem without naming the class. Produto's TipoEmbalagem row relies on the namespace and
// name given here.
const TRemotableClassDef TipoEmbalagem::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "TipoEmbalagem", kTipoEmbalagemElements, 2, &TipoEmbalagem::Create};

}  // namespace
