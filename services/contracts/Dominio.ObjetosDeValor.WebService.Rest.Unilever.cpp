// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Rest.Unilever.h"

namespace Dominio::ObjetosDeValor::WebService::Rest::Unilever {

static constexpr TElementDef kPedidoElements[] = {
    {"ProtocoloPedido", TXSKind::String, 5},
    {"Stage", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Rest_Unilever, "Stage", TXSKind::Contract, "Stage"},
    {"TipoPercurso", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService, "TipoPercurso"},
};
const TRemotableClassDef Pedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Rest_Unilever, "Pedido", kPedidoElements, 3, &Pedido::Create};

static constexpr TElementDef kStageElements[] = {
    {"Agrupamento", TXSKind::String, 5},
    {"CanalEntrega", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "CanalEntrega"},
    {"CanalVenda", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "CanalVenda"},
    {"Distancia", TXSKind::Decimal, 1},
    {"Expedidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Cliente"},
    {"ModeloVeicular", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular"},
    {"NaoPossuiValePedagio", TXSKind::Boolean, 1},
    {"NumeroStage", TXSKind::String, 5},
    {"NumeroVeiculo", TXSKind::Int, 1},
    {"OrdemEntrega", TXSKind::Int, 1},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Cliente"},
    {"RelevanciaCusto", TXSKind::Boolean, 1},
    {"TipoModal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModal"},
    {"TipoPercurso", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "Vazio"},
};
const TRemotableClassDef Stage::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Rest_Unilever, "Stage", kStageElements, 14, &Stage::Create};

}  // namespace
