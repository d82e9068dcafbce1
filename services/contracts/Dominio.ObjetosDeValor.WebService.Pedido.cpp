// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Pedido.h"

namespace Dominio::ObjetosDeValor::WebService::Pedido {

// Supplies the tables and descriptors for an order change, its reply and two master-data records.
// Each table's row order sets the slot numbers in the header, and each descriptor adds the wire
// name, the row count and the factory. The three Pessoa rows, at positions 2, 10 and 11, differ in
// element name alone. Several values whose names suggest a date or a measure, such as
// DataPrevisaoEntrega, ETA and Temperatura, are declared as String, and the header's accessors
// have to follow that.
static constexpr TElementDef kAlteracaoPedidoElements[] = {
    {"Companhia", TXSKind::String, 5},
    {"DataPrevisaoEntrega", TXSKind::String, 5},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"ETA", TXSKind::String, 5},
    {"Navio", TXSKind::String, 5},
    {"Ordem", TXSKind::String, 5},
    {"PesoBrutoTotal", TXSKind::Decimal, 1},
    {"PortoChegada", TXSKind::String, 5},
    {"PortoSaida", TXSKind::String, 5},
    {"ProtocoloIntegracaoPedido", TXSKind::Int, 1},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Remetente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Reserva", TXSKind::String, 5},
    {"Resumo", TXSKind::String, 5},
    {"Temperatura", TXSKind::String, 5},
    {"TipoEmbarque", TXSKind::String, 5},
    {"Vendedor", TXSKind::String, 5},
};
// With 17 rows the last slot is 16, Vendedor. The count and the array have to be changed in one
// step.
const TRemotableClassDef AlteracaoPedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Pedido, "AlteracaoPedido", kAlteracaoPedidoElements, 17, &AlteracaoPedido::Create};

// Both enumeration rows name their enum type, and the casts in the header must use those same
// types. UsoMaterial is the name of the element and of its type alike.
static constexpr TElementDef kFiliaisElements[] = {
    {"CodigoIntegracao", TXSKind::String, 5},
    {"NCM", TXSKind::String, 5},
    {"Situacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoFilial"},
    {"UsoMaterial", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "UsoMaterial"},
};
// Four rows, slots 0 to 3.
const TRemotableClassDef Filiais::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Pedido, "Filiais", kFiliaisElements, 4, &Filiais::Create};

// All six values are strings, so a wrong slot number in the header would still compile and return
// another element's text.
static constexpr TElementDef kOrganizacaoElements[] = {
    {"Canal", TXSKind::String, 5},
    {"CodigoIntegracao", TXSKind::String, 5},
    {"DescricaoHierarquia", TXSKind::String, 5},
    {"Hierarquia", TXSKind::String, 5},
    {"Nivel", TXSKind::String, 5},
    {"Setor", TXSKind::String, 5},
};
const TRemotableClassDef Organizacao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Pedido, "Organizacao", kOrganizacaoElements, 6, &Organizacao::Create};

// Situacao refers to SituacaoAlteracaoPedido here and to SituacaoFilial in kFiliaisElements. The
// shared element name does not make the two interchangeable.
static constexpr TElementDef kRetornoAlteracaoPedidoElements[] = {
    {"MotivoRejeicao", TXSKind::String, 5},
    {"ProtocoloIntegracaoPedido", TXSKind::Int, 1},
    {"Situacao", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoAlteracaoPedido"},
};
// Three rows, slots 0 to 2. The factory must be that of this same class, or objects built from the
// descriptor would have the wrong type.
const TRemotableClassDef RetornoAlteracaoPedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Pedido, "RetornoAlteracaoPedido", kRetornoAlteracaoPedidoElements, 3, &RetornoAlteracaoPedido::Create};

}  // namespace
