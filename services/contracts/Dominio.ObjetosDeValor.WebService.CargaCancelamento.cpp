// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.CargaCancelamento.h"

namespace Dominio::ObjetosDeValor::WebService::CargaCancelamento {

// Describes four kinds of load-cancellation data as tables: one array of elements per class,
// followed by a class descriptor that binds the array to a contract namespace, a type name, a row
// count and a factory. A row's position is the index that the header's accessors pass to
// TRemotable, so ProtocoloCarga, the fifth row of the first table, is reached there through
// GetInt(4). The kind in a row has to agree with the accessor as well, Int with GetInt and List
// with GetItems. Moving, adding or dropping a row therefore means renumbering the accessors in the
// header.
static constexpr TElementDef kCargaCancelamentoElements[] = {
    {"DataCancelamento", TXSKind::DateTime, 5},
    {"MotivoCancelamento", TXSKind::String, 5},
    {"PossuiDocumentoCancelado", TXSKind::Boolean, 1},
    {"ProtocoloCancelamento", TXSKind::Int, 1},
    {"ProtocoloCarga", TXSKind::Int, 1},
};
// The 5 is the row count, written by hand, so it has to change together with the table. Passing
// Create as a function pointer lets code that holds just this descriptor build an instance. Inside
// this namespace the name CargaCancelamento finds the class first, not the enclosing namespace of
// the same name.
const TRemotableClassDef CargaCancelamento::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "CargaCancelamento", kCargaCancelamentoElements, 5, &CargaCancelamento::Create};

static constexpr TElementDef kEnvioCancelamentoAverbacaoCTeElements[] = {
    {"ChaveCTe", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::Int, 1},
    {"CodigoRetorno", TXSKind::String, 5},
    {"DataRetorno", TXSKind::DateTime, 5},
    {"MensagemRetorno", TXSKind::String, 5},
    {"Protocolo", TXSKind::String, 5},
    {"Status", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "StatusAverbacaoCTe"},
    {"Tipo", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoAverbacaoCTe"},
};
const TRemotableClassDef EnvioCancelamentoAverbacaoCTe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "EnvioCancelamentoAverbacaoCTe", kEnvioCancelamentoAverbacaoCTeElements, 8, &EnvioCancelamentoAverbacaoCTe::Create};

// Cancelado and Status are plain strings in this table, although Status in the table above is an
// enumeration.
static constexpr TElementDef kEnvioCancelamentoCTeElements[] = {
    {"Cancelado", TXSKind::String, 5},
    {"ChaveCTe", TXSKind::String, 5},
    {"DataAnulacao", TXSKind::DateTime, 5},
    {"DataCancelamento", TXSKind::DateTime, 5},
    {"DataRetornoSefaz", TXSKind::DateTime, 5},
    {"MensagemRetornoSefaz", TXSKind::String, 5},
    {"ObservacaoCancelamento", TXSKind::String, 5},
    {"ProtocoloCancelamentoInutilizacao", TXSKind::String, 5},
    {"Status", TXSKind::String, 5},
};
const TRemotableClassDef EnvioCancelamentoCTe::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "EnvioCancelamentoCTe", kEnvioCancelamentoCTeElements, 9, &EnvioCancelamentoCTe::Create};

// List rows name their item type and give the item kind, here Contract. Rows follow ordinal name
// order, where capitals sort before small letters, which is why CTes comes before
// CancelarDocumentosEmitidosNoEmbarcador.
static constexpr TElementDef kEnvioCancelamentoCargaElements[] = {
    {"AverbacaoCTes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "EnvioCancelamentoAverbacaoCTe", TXSKind::Contract, "EnvioCancelamentoAverbacaoCTe"},
    {"CTes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "EnvioCancelamentoCTe", TXSKind::Contract, "EnvioCancelamentoCTe"},
    {"CancelarDocumentosEmitidosNoEmbarcador", TXSKind::Boolean, 1},
    {"DataCancelamento", TXSKind::DateTime, 5},
    {"DuplicarCarga", TXSKind::Boolean, 1},
    {"EnviouAverbacoesCTesParaCancelamento", TXSKind::Boolean, 1},
    {"Justificativa", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Financeiro, "Justificativa"},
    {"JustificativaCancelamento", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "JustificativaCancelamento"},
    {"LiberarPedidosParaMontagemCarga", TXSKind::Boolean, 1},
    {"MotivoCancelamento", TXSKind::String, 5},
    {"OperadorResponsavel", TXSKind::String, 5},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"Situacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCancelamentoCarga"},
    {"SituacaoCargaNoCancelamento", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCarga"},
    {"Tipo", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCancelamentoCarga"},
    {"Usuario", TXSKind::String, 5},
};
// Sixteen rows give the indexes 0 to 15, ending with Usuario at 15.
const TRemotableClassDef EnvioCancelamentoCarga::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "EnvioCancelamentoCarga", kEnvioCancelamentoCargaElements, 16, &EnvioCancelamentoCarga::Create};

// CodigoIntegradao is spelled the same way in the header's accessors; the string here is the
// element's name in the contract, so changing it changes the contract.
static constexpr TElementDef kJustificativaCancelamentoElements[] = {
    {"Codigo", TXSKind::Int, 1},
    {"CodigoIntegradao", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef JustificativaCancelamento::RemotableType{NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "JustificativaCancelamento", kJustificativaCancelamentoElements, 3, &JustificativaCancelamento::Create};

}  // namespace
