// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Produtos.h"

namespace Dominio::ObjetosDeValor::Embarcador::Produtos {

static constexpr TElementDef kEnderecoProdutoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
    {"NivelPrioridade", TXSKind::Int, 1},
};
const TRemotableClassDef EnderecoProduto::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Produtos, "EnderecoProduto", kEnderecoProdutoElements, 4, &EnderecoProduto::Create};

}  // namespace
