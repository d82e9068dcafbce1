// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Financeiro.h"

namespace Dominio::ObjetosDeValor::Embarcador::Financeiro {

// Two rows give slots 0 and 1. Codigo is an Int here, so CentroResultado must read it with
// GetInt(0).
static constexpr TElementDef kCentroResultadoElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
};
// This is the single definition of the static member declared in the header; the CentroResultado
// constructor passes it to TRemotable.
const TRemotableClassDef CentroResultado::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "CentroResultado", kCentroResultadoElements, 2, &CentroResultado::Create};

// CodigoIntegradao is spelt differently from CodigoIntegracao in PlanoDeConta. They are two
// distinct names, so a search or lookup for one will not find the other.
static constexpr TElementDef kJustificativaElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"CodigoIntegradao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef Justificativa::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "Justificativa", kJustificativaElements, 3, &Justificativa::Create};

// Descricao is row 2 here but row 1 in CentroResultado; slot numbers cannot be copied between
// classes.
static constexpr TElementDef kPlanoDeContaElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Plano", TXSKind::String, 5},
};
const TRemotableClassDef PlanoDeConta::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "PlanoDeConta", kPlanoDeContaElements, 4, &PlanoDeConta::Create};

}  // namespace
