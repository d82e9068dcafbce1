// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Frete.h"

namespace Dominio::ObjetosDeValor::Embarcador::Frete {

// The enumeration row names its type by namespace and string. The compiler does not compare that
// with the enum used in Componente::TipoComponenteFrete(), so the two have to be kept in step by
// hand.
static constexpr TElementDef kComponenteElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"TipoComponenteFrete", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoComponenteFrete"},
};
const TRemotableClassDef Componente::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frete, "Componente", kComponenteElements, 3, &Componente::Create};

// Row 0 nests the Componente contract from the same namespace. The element and its type happen to
// share a name, but they are separate values in the row.
static constexpr TElementDef kComponenteAdicionalElements[] = {
    {"Componente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "Componente"},
    {"DescontarValorTotalAReceber", TXSKind::Boolean, 1},
    {"IncluirBaseCalculoICMS", TXSKind::Boolean, 1},
    {"ValorComponente", TXSKind::Decimal, 1},
};
const TRemotableClassDef ComponenteAdicional::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frete, "ComponenteAdicional", kComponenteAdicionalElements, 4, &ComponenteAdicional::Create};

// Names are in ordinal order, with capitals ahead of small letters: ValorPedagio is row 12 and
// rotaSemFrete row 13. Sorting without regard to case would move the last three rows and break
// their slot numbers.
static constexpr TElementDef kFreteRotaElements[] = {
    {"Codigo", TXSKind::String, 5},
    {"DescricaoDestinos", TXSKind::String, 5},
    {"Destino", TXSKind::String, 5},
    {"ModeloVeicularCarga", TXSKind::String, 5},
    {"Origem", TXSKind::String, 5},
    {"Tabela", TXSKind::String, 5},
    {"TipoCarga", TXSKind::String, 5},
    {"ValorFrete", TXSKind::Decimal, 1},
    {"ValorFreteAPagar", TXSKind::Decimal, 1},
    {"ValorFreteLeilao", TXSKind::Decimal, 1},
    {"ValorFreteOperador", TXSKind::Decimal, 1},
    {"ValorFreteTabelaFrete", TXSKind::Decimal, 1},
    {"ValorPedagio", TXSKind::Decimal, 1},
    {"rotaSemFrete", TXSKind::AnyType, 5},
    {"situacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoRetornoFreteRota"},
    {"tabelas", TXSKind::AnyType, 5},
};
// Sixteen rows, slots 0 to 15; a row added at the end would take slot 16 and make the count 17.
const TRemotableClassDef FreteRota::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteRota", kFreteRotaElements, 16, &FreteRota::Create};

// The List row carries two more values than a Contract row: the kind of its items and an item
// name. ICMS and ISS point to contracts in namespaces of their own, so those constants differ from
// the Frete one.
static constexpr TElementDef kFreteValorElements[] = {
    {"ComponentesAdicionais", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "ComponenteAdicional", TXSKind::Contract, "ComponenteAdicional"},
    {"FreteFilialEmissora", TXSKind::Decimal, 1},
    {"FreteProprio", TXSKind::Decimal, 1},
    {"ICMS", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_ICMS, "ICMS"},
    {"ISS", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_ISS, "ISS"},
    {"ValorAReceberSemImpostoIncluso", TXSKind::Decimal, 1},
    {"ValorPrestacaoServico", TXSKind::Decimal, 1},
    {"ValorTotalAReceber", TXSKind::Decimal, 1},
};
// The table is constexpr, so its rows are ready before this definition is initialised, whatever
// the order of other files.
const TRemotableClassDef FreteValor::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteValor", kFreteValorElements, 8, &FreteValor::Create};

}  // namespace
