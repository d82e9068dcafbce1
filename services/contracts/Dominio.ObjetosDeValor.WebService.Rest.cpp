// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Rest.h"

namespace Dominio::ObjetosDeValor::WebService::Rest {

static constexpr TElementDef kDocumentoTransporteElements[] = {
    {"DataCriacaoCarga", TXSKind::String, 5},
    {"DataInicioCarregamento", TXSKind::String, 5},
    {"DataTerminoCarregamento", TXSKind::String, 5},
    {"DocumentoGlobalizado", TXSKind::Boolean, 1},
    {"ExternalID1", TXSKind::String, 5},
    {"ExternalID2", TXSKind::String, 5},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Filial"},
    {"InformacoesAdicionais", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService, "InformacoesAdicionais"},
    {"Lacres", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Rest, "Motorista", TXSKind::Contract, "Motorista"},
    {"NumeroCarga", TXSKind::String, 5},
    {"Pedido", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Rest_Unilever, "Pedido", TXSKind::Contract, "Pedido"},
    {"TipoCargaEmbarcador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador"},
    {"TipoDT", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService, "TipoDT"},
    {"TipoOperacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao"},
    {"TransportadoraEmitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"UnidadeNegocio", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService, "UnidadeNegocio"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Rest, "Veiculo"},
};
const TRemotableClassDef DocumentoTransporte::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Rest, "DocumentoTransporte", kDocumentoTransporteElements, 18, &DocumentoTransporte::Create};

static constexpr TElementDef kMotoristaElements[] = {
    {"CPF", TXSKind::String, 5},
    {"Nome", TXSKind::String, 5},
};
const TRemotableClassDef Motorista::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Rest, "Motorista", kMotoristaElements, 2, &Motorista::Create};

static constexpr TElementDef kVeiculoElements[] = {
    {"Placa", TXSKind::String, 5},
    {"Reboques", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Rest, "Veiculo", TXSKind::Contract, "Veiculo"},
};
const TRemotableClassDef Veiculo::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Rest, "Veiculo", kVeiculoElements, 2, &Veiculo::Create};

}  // namespace
