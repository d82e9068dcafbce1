// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Usuarios.h"

namespace Dominio::ObjetosDeValor::Embarcador::Usuarios {

static constexpr TElementDef kPerfilAcessoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"HorarioFinalAcesso", TXSKind::String, 5},
    {"HorarioInicioAcesso", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
    {"Situacao", TXSKind::String, 5},
};
const TRemotableClassDef PerfilAcesso::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Usuarios, "PerfilAcesso", kPerfilAcessoElements, 6, &PerfilAcesso::Create};

}  // namespace
