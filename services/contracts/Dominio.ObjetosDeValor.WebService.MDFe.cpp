// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.MDFe.h"

namespace Dominio::ObjetosDeValor::WebService::MDFe {

// Describes four contract classes to the TRemotable machinery as data: one element table per
// class, followed by a descriptor that ties the table to a namespace, a wire name and a factory. A
// row's position is the slot number that the header's accessors pass to the base class, so Chave
// is slot 0 and XMLAutorizacao is slot 15. Inserting a row after Numero would move PDF from 5 to 6
// and shift the accessors after it too. Names stand in plain character order, capitals before
// small letters, which is why PDF precedes Protocolo.
static constexpr TElementDef kMDFeElements[] = {
    {"Chave", TXSKind::String, 5},
    {"ChavesDeCTe", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"DataAutorizacao", TXSKind::DateTime, 1},
    {"DataEmissao", TXSKind::String, 5},
    {"Numero", TXSKind::Int, 1},
    {"PDF", TXSKind::String, 5},
    {"Protocolo", TXSKind::Int, 1},
    {"ProtocoloAutorizacao", TXSKind::String, 5},
    {"ProtocolosDeCTe", TXSKind::List, 5, nullptr, nullptr, TXSKind::Int, "int"},
    {"Serie", TXSKind::Int, 1},
    {"StatusMDFe", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "StatusMDFe"},
    {"TransportadoraEmitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"UFDestino", TXSKind::String, 5},
    {"UFOrigem", TXSKind::String, 5},
    {"XML", TXSKind::String, 5},
    {"XMLAutorizacao", TXSKind::String, 5},
};
// The 16 is typed by hand and nothing in this line ties it to the array, so it has to change
// together with the rows. The address of Create lets code that holds just the descriptor build an
// MDFe.
const TRemotableClassDef MDFe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFe", kMDFeElements, 16, &MDFe::Create};

// Contract rows name their target by namespace and type, and that pair must agree with the class
// used in the matching accessor. TransportadoraEmitente points at Empresa in
// NS_Dominio_ObjetosDeValor here, while the same element in kMDFeElements uses the Pessoas
// namespace.
static constexpr TElementDef kMDFeAquaviarioElements[] = {
    {"Destino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
    {"MDFe", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFe"},
    {"Origem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Localidade"},
    {"PortoDesembarque", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"PortoEmbarque", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"TerminaisDestino", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto", TXSKind::Contract, "TerminalPorto"},
    {"TerminaisOrigem", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto", TXSKind::Contract, "TerminalPorto"},
    {"TipoModalMDFe", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModalMDFe"},
    {"TransportadoraEmitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Empresa"},
    {"UsarDadosCTe", TXSKind::Boolean, 1},
    {"UsarSeguroCTe", TXSKind::Boolean, 1},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
};
// Twelve rows, slots 0 to 11, with Viagem last.
const TRemotableClassDef MDFeAquaviario::RemotableType{NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFeAquaviario", kMDFeAquaviarioElements, 12, &MDFeAquaviario::Create};

// Lists come in two forms. A list of contracts fills in the namespace and type and gives Contract
// as the item kind; ProtocolosDasCargas holds bare integers, so both type columns are null and the
// item kind is Int.
static constexpr TElementDef kMDFeManualElements[] = {
    {"ListaCIOT", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_MDFe, "CIOT", TXSKind::Contract, "CIOT"},
    {"ListaValePedagio", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_MDFe, "ValePedagio", TXSKind::Contract, "ValePedagio"},
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", TXSKind::Contract, "Motorista"},
    {"ProtocolosDasCargas", TXSKind::List, 5, nullptr, nullptr, TXSKind::Int, "int"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
const TRemotableClassDef MDFeManual::RemotableType{NS_Dominio_ObjetosDeValor_WebService_MDFe, "MDFeManual", kMDFeManualElements, 5, &MDFeManual::Create};

// The element name starts with a small letter, unlike the class name. It is wire data, so its case
// must be kept.
static constexpr TElementDef kProtocoloMDFeManualElements[] = {
    {"protocoloMDFeManual", TXSKind::Int, 1},
};
const TRemotableClassDef ProtocoloMDFeManual::RemotableType{NS_Dominio_ObjetosDeValor_WebService_MDFe, "ProtocoloMDFeManual", kProtocoloMDFeManualElements, 1, &ProtocoloMDFeManual::Create};

}  // namespace
