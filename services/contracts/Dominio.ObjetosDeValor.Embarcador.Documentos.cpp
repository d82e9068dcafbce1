// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.Embarcador.Documentos.h"

namespace Dominio::ObjetosDeValor::Embarcador::Documentos {

static constexpr TElementDef kDocumentacaoElements[] = {
    {"CPFOperadorCarga", TXSKind::String, 5},
    {"CargaIMO", TXSKind::Boolean, 1},
    {"DataGeracao", TXSKind::String, 5},
    {"EmailOperadorCarga", TXSKind::String, 5},
    {"EmailOperadorTrakingDocumentacao", TXSKind::String, 5},
    {"NomeOperadorCarga", TXSKind::String, 5},
    {"PortoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"PortoOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"Protocolo", TXSKind::Long, 1},
    {"SituacaoTrackingDocumentacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoTrackingDocumentacao"},
    {"TipoIMO", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoIMO"},
    {"TipoTrackingDocumentacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoTrackingDocumentacao"},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
};
const TRemotableClassDef Documentacao::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Documentos, "Documentacao", kDocumentacaoElements, 13, &Documentacao::Create};

static constexpr TElementDef kProtocolosElements[] = {
    {"Protocolo", TXSKind::Long, 1},
};
const TRemotableClassDef Protocolos::RemotableType{NS_Dominio_ObjetosDeValor_Embarcador_Documentos, "Protocolos", kProtocolosElements, 1, &Protocolos::Create};

}  // namespace
