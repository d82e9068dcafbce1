// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.CTe.h"

namespace Dominio::ObjetosDeValor::CTe {

static constexpr TElementDef kObservacaoElements[] = {
    {"Descricao", TXSKind::String, 5},
    {"Identificador", TXSKind::String, 5},
};
const TRemotableClassDef Observacao::RemotableType{NS_Dominio_ObjetosDeValor_CTe, "Observacao", kObservacaoElements, 2, &Observacao::Create};

}  // namespace
