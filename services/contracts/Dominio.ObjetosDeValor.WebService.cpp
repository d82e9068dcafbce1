// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.h"

namespace Dominio::ObjetosDeValor::WebService {

static constexpr TElementDef kInformacoesAdicionaisElements[] = {
    {"GlobalStatus", TXSKind::String, 5},
};
const TRemotableClassDef InformacoesAdicionais::RemotableType{NS_Dominio_ObjetosDeValor_WebService, "InformacoesAdicionais", kInformacoesAdicionaisElements, 1, &InformacoesAdicionais::Create};

static constexpr TElementDef kMesoRegiaoElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef MesoRegiao::RemotableType{NS_Dominio_ObjetosDeValor_WebService, "MesoRegiao", kMesoRegiaoElements, 2, &MesoRegiao::Create};

static constexpr TElementDef kTipoDTElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef TipoDT::RemotableType{NS_Dominio_ObjetosDeValor_WebService, "TipoDT", kTipoDTElements, 2, &TipoDT::Create};

static constexpr TElementDef kTipoPercursoElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef TipoPercurso::RemotableType{NS_Dominio_ObjetosDeValor_WebService, "TipoPercurso", kTipoPercursoElements, 2, &TipoPercurso::Create};

static constexpr TElementDef kUnidadeNegocioElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef UnidadeNegocio::RemotableType{NS_Dominio_ObjetosDeValor_WebService, "UnidadeNegocio", kUnidadeNegocioElements, 2, &UnidadeNegocio::Create};

}  // namespace
