// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.ISS.h"

namespace Dominio::ObjetosDeValor::Embarcador::ISS {

static constexpr TElementDef kISSElements[] = {
    {"Aliquota", TXSKind::Decimal, 1},
    {"IncluirISSBaseCalculo", TXSKind::Boolean, 1},
    {"PercentualRetencao", TXSKind::Decimal, 1},
    {"ValorBaseCalculoISS", TXSKind::Decimal, 1},
    {"ValorISS", TXSKind::Decimal, 1},
    {"ValorRetencaoISS", TXSKind::Decimal, 1},
};
const TRemotableClassDef ISS::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_ISS, "ISS", kISSElements, 6, &ISS::Create};

}  // namespace
