// Generated from the services' contract tables; edit the tables, not the code.

#include "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga.h"

namespace Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {

static constexpr TElementDef kBlocoCarregamentoElements[] = {
    {"Bloco", TXSKind::String, 5},
    {"Codigo", TXSKind::Int, 1},
};
const TRemotableClassDef BlocoCarregamento::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga, "BlocoCarregamento", kBlocoCarregamentoElements, 2, &BlocoCarregamento::Create};

}  // namespace
