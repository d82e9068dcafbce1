// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga.h"

namespace Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {

static constexpr TElementDef kBlocoCarregamentoElements[] = {
    {"Bloco", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
};
const TRemotableClassDef BlocoCarregamento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga, "BlocoCarregamento", kBlocoCarregamentoElements, 2, &BlocoCarregamento::Create};

}  // namespace
