// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil.h"

namespace Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil {

static constexpr TElementDef kCentroResultadoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Valor", TXSKind::Decimal, 1},
};
const TRemotableClassDef CentroResultado::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, "CentroResultado", kCentroResultadoElements, 2, &CentroResultado::Create};

static constexpr TElementDef kContaContabilElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
};
const TRemotableClassDef ContaContabil::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, "ContaContabil", kContaContabilElements, 1, &ContaContabil::Create};

}  // namespace
