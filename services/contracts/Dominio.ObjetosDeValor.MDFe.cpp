// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.MDFe.h"

namespace Dominio::ObjetosDeValor::MDFe {

// Row order is the contract between this table and the class: CNPJCPFResponsavel is row 0 and
// Numero row 1, the very numbers that the accessors of CIOT pass.
static constexpr TElementDef kCIOTElements[] = {
    {"CNPJCPFResponsavel", TXSKind::String, 5},
    {"Numero", TXSKind::String, 5},
};
const TRemotableClassDef CIOT::RemotableType{NS_Dominio_ObjetosDeValor_MDFe, "CIOT", kCIOTElements, 2, &CIOT::Create};

// TipoCompra carries 5 where the numeric rows carry 1, so its third value cannot be worked out
// from its being an enumeration.
static constexpr TElementDef kValePedagioElements[] = {
    {"CNPJFornecedor", TXSKind::String, 5},
    {"CNPJResponsavel", TXSKind::String, 5},
    {"CodigoAgendamentoPorto", TXSKind::String, 5},
    {"NumeroComprovante", TXSKind::String, 5},
    {"QuantidadeEixos", TXSKind::Int, 1},
    {"TipoCompra", TXSKind::Enumeration, 5, NS_Dominio_Enumeradores, "TipoCompraValePedagio"},
    {"ValorValePedagio", TXSKind::Decimal, 1},
};
const TRemotableClassDef ValePedagio::RemotableType{NS_Dominio_ObjetosDeValor_MDFe, "ValePedagio", kValePedagioElements, 7, &ValePedagio::Create};

}  // namespace
