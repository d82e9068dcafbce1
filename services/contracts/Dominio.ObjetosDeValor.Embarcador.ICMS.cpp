// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.ICMS.h"

namespace Dominio::ObjetosDeValor::Embarcador::ICMS {

// Describes the ICMS contract to the shared TRemotable machinery as a table of element names and
// value kinds, then binds it to a factory. Row order matters, because the class accessors address
// rows by position.
static constexpr TElementDef kICMSElements[] = {
    {"Aliquota", TXSKind::Decimal, 1},
    {"CST", TXSKind::String, 5},
    {"ExibirNaDacte", TXSKind::Boolean, 1},
    {"IncluirICMSBC", TXSKind::Boolean, 1},
    {"ObservacaoCTe", TXSKind::String, 5},
    {"PercentualInclusaoBC", TXSKind::Decimal, 1},
    {"PercentualReducaoBC", TXSKind::Decimal, 1},
    {"SimplesNacional", TXSKind::Boolean, 1},
    {"ValorBaseCalculoICMS", TXSKind::Decimal, 1},
    {"ValorCreditoPresumido", TXSKind::Decimal, 1},
    {"ValorICMS", TXSKind::Decimal, 1},
    {"ValorTotalTributos", TXSKind::Decimal, 1},
};
// The 12 must equal the row count, since it is written by hand and not derived from the array.
const TRemotableClassDef ICMS::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_ICMS, "ICMS", kICMSElements, 12, &ICMS::Create};

}  // namespace
