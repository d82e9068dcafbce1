// The transport-management services' wire tables, written out once from their contract tables.

#include "Dominio.ObjetosDeValor.WebService.Carga.h"

namespace Dominio::ObjetosDeValor::WebService::Carga {

// Holds the element tables and class definitions of the WebService.Carga contracts, from two-row
// code and description pairs to the 269-row CargaIntegracao. A row gives an element's wire name,
// its kind and a number; contract and enumeration rows add the type's namespace and name, and list
// rows also add the item kind and item name. Types refer to one another through those strings, so
// the tables need no order among themselves. Inside a table order does matter, since a row's
// position is its field's index. RemotableType then binds a table to its type name, row count and
// Create function.
static constexpr TElementDef kAjusteDatasPedidoElements[] = {
    {"DataPrevisaoEntrega", TXSKind::String, 5},
    {"DataValidade", TXSKind::String, 5},
    {"ProtocoloPedido", TXSKind::Int, 1},
};
// The count has to match the table exactly. Here 3 covers indexes 0 to 2; with 2 the
// ProtocoloPedido row would be left out, and with 4 a reader of the table would go past the end of
// the array.
const TRemotableClassDef AjusteDatasPedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "AjusteDatasPedido", kAjusteDatasPedidoElements, 3, &AjusteDatasPedido::Create};

// Root of the booking types: Status, Portage and Container lead to the other Booking tables below.
// These tables carry 4 on string and contract rows and 0 on integer and date rows, where the other
// tables in this namespace use 5 and 1. When a row is copied between the two groups, compare its
// number with its new neighbours as well as its name.
static constexpr TElementDef kBookingElements[] = {
    {"ProtocolReferenceIntegration", TXSKind::String, 4},
    {"ClientReference", TXSKind::String, 4},
    {"Reference", TXSKind::String, 4},
    {"ModeOfTransport", TXSKind::Int, 0},
    {"TypeOfTransport", TXSKind::Int, 0},
    {"Status", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingStatus"},
    {"Portage", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortage"},
    {"Container", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingContainer"},
};
// The eight rows are not sorted by name: ProtocolReferenceIntegration is index 0 and Container is
// index 7. Sorting them for neatness would put ClientReference first and change what the existing
// indexes mean.
const TRemotableClassDef Booking::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "Booking", kBookingElements, 8, &Booking::Create};

// A wrapper with a single child, so the container data lies one level further down. The path from
// a Booking to a seal number is Container (7), ContainerDetails (0), SealNumber (4).
static constexpr TElementDef kBookingContainerElements[] = {
    {"ContainerDetails", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingContainerDetails"},
};
const TRemotableClassDef BookingContainer::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingContainer", kBookingContainerElements, 1, &BookingContainer::Create};

// EmptyGate, ContainerAtCY and EmptyGateInDestination read like places or flags, but they are
// DateTime rows and hold a moment in time. The other three rows are strings, so ContainerNumber
// and SealNumber may contain letters.
static constexpr TElementDef kBookingContainerDetailsElements[] = {
    {"EmptyGate", TXSKind::DateTime, 0},
    {"TerminalName", TXSKind::String, 4},
    {"ContainerAtCY", TXSKind::DateTime, 0},
    {"ContainerNumber", TXSKind::String, 4},
    {"SealNumber", TXSKind::String, 4},
    {"EmptyGateInDestination", TXSKind::DateTime, 0},
};
const TRemotableClassDef BookingContainerDetails::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingContainerDetails", kBookingContainerDetailsElements, 6, &BookingContainerDetails::Create};

// Has no plain values of its own, just three nested contracts. Freight and RoutingInformation both
// contain VoyageNo, VesselName and PortOfLoading, so code that reads one of these must be clear
// about which branch it is in.
static constexpr TElementDef kBookingPortageElements[] = {
    {"Freight", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortageFreight"},
    {"RoutingInformation", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortageRoutingInformation"},
    {"CargoDetails", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortageCargoDetails"},
};
const TRemotableClassDef BookingPortage::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortage", kBookingPortageElements, 3, &BookingPortage::Create};

// With a single row, 0 is the only valid index for this type. The value is an Int, so it holds a
// whole count and no unit or package type.
static constexpr TElementDef kBookingPortageCargoDetailsElements[] = {
    {"TotalNumberOfPackages", TXSKind::Int, 0},
};
const TRemotableClassDef BookingPortageCargoDetails::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortageCargoDetails", kBookingPortageCargoDetailsElements, 1, &BookingPortageCargoDetails::Create};

// BookingNumber is an Int row, so 00123 would travel as 123 and a reference with letters does not
// fit. OceanBLNo and VoyageNo are String rows and keep such text whole. Despachante is also plain
// text here, although CargaIntegracao uses the same element name for a nested contract.
static constexpr TElementDef kBookingPortageFreightElements[] = {
    {"BookingDate", TXSKind::DateTime, 0},
    {"BookingNumber", TXSKind::Int, 0},
    {"Despachante", TXSKind::String, 4},
    {"PortOfLoading", TXSKind::String, 4},
    {"PortOfLoadingETS", TXSKind::DateTime, 0},
    {"PortOfDischargeETA", TXSKind::DateTime, 0},
    {"RevisionOfDeparture", TXSKind::DateTime, 0},
    {"Departure", TXSKind::DateTime, 0},
    {"RevisionArrival", TXSKind::DateTime, 0},
    {"FinalArrival", TXSKind::DateTime, 0},
    {"GateOutDestination", TXSKind::DateTime, 0},
    {"ShippingLineSCACCode", TXSKind::String, 4},
    {"OceanBLNo", TXSKind::String, 4},
    {"VoyageNo", TXSKind::String, 4},
    {"VesselName", TXSKind::String, 4},
    {"ShipmentMovement", TXSKind::Int, 0},
    {"CargoDeadline", TXSKind::DateTime, 0},
    {"DraftDeadline", TXSKind::DateTime, 0},
};
// The 18 can be checked by kind: ten dates, six strings and two integers, BookingNumber and
// ShipmentMovement. The last valid index is 17, DraftDeadline.
const TRemotableClassDef BookingPortageFreight::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortageFreight", kBookingPortageFreightElements, 18, &BookingPortageFreight::Create};

// VoyageNo is an Int and PortOfLoading a DateTime here, while BookingPortageFreight has both as
// strings. Values therefore cannot be passed straight from one type to the other. The port names
// have rows of their own, PortOfoadingLocation and PortOfDischargLocation, each placed just before
// the date row it goes with.
static constexpr TElementDef kBookingPortageRoutingInformationElements[] = {
    {"RoutingCode", TXSKind::Int, 0},
    {"VoyageNo", TXSKind::Int, 0},
    {"VesselName", TXSKind::String, 4},
    {"PortOfoadingLocation", TXSKind::String, 4},
    {"PortOfLoading", TXSKind::DateTime, 0},
    {"PortOfDischargLocation", TXSKind::String, 4},
    {"PortOfDischarge", TXSKind::DateTime, 0},
};
// The type name in quotes has to equal the one in BookingPortage's RoutingInformation row. Both
// are plain strings, so the compiler does not notice if just one of them is changed.
const TRemotableClassDef BookingPortageRoutingInformation::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingPortageRoutingInformation", kBookingPortageRoutingInformationElements, 7, &BookingPortageRoutingInformation::Create};

// StatusMaritme and StatusAir are two ordinary contract rows with different types. The table has
// no either-or rule between them, so a reader should test each one for presence and not assume
// that one being set means the other is absent.
static constexpr TElementDef kBookingStatusElements[] = {
    {"ShipmentStatus", TXSKind::Int, 0},
    {"StatusMaritme", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingStatusMaritme"},
    {"StatusAir", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingStatusAir"},
};
const TRemotableClassDef BookingStatus::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingStatus", kBookingStatusElements, 3, &BookingStatus::Create};

// These four rows match the first four of BookingStatusMaritme in name, kind and index. The types
// are still unrelated as far as the tables go, so an object of one cannot stand in for the other.
static constexpr TElementDef kBookingStatusAirElements[] = {
    {"StatusCode", TXSKind::String, 4},
    {"StatusDateTime", TXSKind::DateTime, 0},
    {"UTCTimeDifference", TXSKind::String, 4},
    {"StatusLocation", TXSKind::String, 4},
};
const TRemotableClassDef BookingStatusAir::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingStatusAir", kBookingStatusAirElements, 4, &BookingStatusAir::Create};

// StatusRemarks comes last, at index 4, which keeps indexes 0 to 3 in step with BookingStatusAir.
// UTCTimeDifference is a string beside the DateTime row, so the offset is sent as separate text
// and has to be read together with StatusDateTime.
static constexpr TElementDef kBookingStatusMaritmeElements[] = {
    {"StatusCode", TXSKind::String, 4},
    {"StatusDateTime", TXSKind::DateTime, 0},
    {"UTCTimeDifference", TXSKind::String, 4},
    {"StatusLocation", TXSKind::String, 4},
    {"StatusRemarks", TXSKind::String, 4},
};
// The spelling Maritme appears in the C++ class, in this type name and in the row of BookingStatus
// that refers to it. The quoted ones are wire text and must stay identical to each other, letter
// for letter.
const TRemotableClassDef BookingStatusMaritme::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "BookingStatusMaritme", kBookingStatusMaritmeElements, 5, &BookingStatusMaritme::Create};

// Origem and Destino are plain strings here, whereas Pedido and CargaIntegracao use an Endereco
// contract under the same names. DataCriacaoCarga and DataPrevisaoEntrega are strings as well, so
// the table fixes no date format and the text is whatever the sender puts there.
static constexpr TElementDef kCargaElements[] = {
    {"CargaDePreCarga", TXSKind::Boolean, 1},
    {"DataCriacaoCarga", TXSKind::String, 5},
    {"DataPrevisaoEntrega", TXSKind::String, 5},
    {"Destino", TXSKind::String, 5},
    {"FilialOrigem", TXSKind::String, 5},
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", TXSKind::Contract, "Motorista"},
    {"NumeroCarga", TXSKind::String, 5},
    {"Origem", TXSKind::String, 5},
    {"Pedidos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Pedido", TXSKind::Contract, "Pedido"},
    {"Protocolo", TXSKind::Int, 1},
    {"TipoCarga", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador"},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
// Carga is also the name of the enclosing namespace. From inside it the short name finds the class
// first, so this defines the class's static member. The table kCargaElements does not clash with
// the one in Resumo, because each is static and lives in its own namespace.
const TRemotableClassDef Carga::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "Carga", kCargaElements, 13, &Carga::Create};

// Protocol numbers occur on two levels. A group with three children carries four of them: its own
// at index 1, and one inside each CargasFilhas item.
static constexpr TElementDef kCargaAgrupadaAguardandoIntegracaoElements[] = {
    {"CargasFilhas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaFilhaAguardandoIntegracao", TXSKind::Contract, "CargaFilhaAguardandoIntegracao"},
    {"ProtocoloCarga", TXSKind::Int, 1},
};
const TRemotableClassDef CargaAgrupadaAguardandoIntegracao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaAgrupadaAguardandoIntegracao", kCargaAgrupadaAguardandoIntegracaoElements, 2, &CargaAgrupadaAguardandoIntegracao::Create};

// Lacre1 to Lacre3 are three fixed rows and not a list, so a fourth value needs a row of its own.
// Placed after Lacre3 it would take index 4, pushing NumeroCarga to 5 and everything after it up
// by one.
static constexpr TElementDef kCargaAtualizacaoRolagemElements[] = {
    {"Container", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Container"},
    {"Lacre1", TXSKind::String, 5},
    {"Lacre2", TXSKind::String, 5},
    {"Lacre3", TXSKind::String, 5},
    {"NumeroCarga", TXSKind::String, 5},
    {"PortoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"PortoOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"TerminalPortoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
    {"TerminalPortoOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
    {"Transbordo", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Transbordo", TXSKind::Contract, "Transbordo"},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
};
// Destination comes before origin in both pairs: PortoDestino is 5 and PortoOrigem 6,
// TerminalPortoDestino is 8 and TerminalPortoOrigem 9. The two halves of a pair have the same
// type, so swapped indexes would compile and show up only as exchanged data.
const TRemotableClassDef CargaAtualizacaoRolagem::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaAtualizacaoRolagem", kCargaAtualizacaoRolagemElements, 12, &CargaAtualizacaoRolagem::Create};

// The enumeration row's element name, SituacaoCancelamento, differs from its type name,
// RetornoSolicitacaoCancelamento, so the type cannot be worked out from the element.
// MotivoCancelamento and MotivoRejeicaoCancelamento are separate strings, which lets the reason
// for a request and the reason for its refusal be present together.
static constexpr TElementDef kCargaCancelamentoElements[] = {
    {"DataCancelamento", TXSKind::String, 5},
    {"MotivoCancelamento", TXSKind::String, 5},
    {"MotivoRejeicaoCancelamento", TXSKind::String, 5},
    {"SituacaoCancelamento", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "RetornoSolicitacaoCancelamento"},
    {"UsuarioERP", TXSKind::String, 5},
    {"UsuarioMultisoftware", TXSKind::String, 5},
};
const TRemotableClassDef CargaCancelamento::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaCancelamento", kCargaCancelamentoElements, 6, &CargaCancelamento::Create};

// Conhecimentos holds CTe items from the WebService.CTe namespace, not the Embarcador.CTe type
// that CargaIntegracao lists under CTes. ValorFrete is a single Decimal here, while in
// CargaIntegracao and Pedido that name is a nested FreteValor contract.
static constexpr TElementDef kCargaDocumentosElements[] = {
    {"Conhecimentos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_CTe, "CTe", TXSKind::Contract, "CTe"},
    {"PesoBruto", TXSKind::Decimal, 1},
    {"PesoLiquido", TXSKind::Decimal, 1},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"ValorFrete", TXSKind::Decimal, 1},
    {"ValorFreteAPagar", TXSKind::Decimal, 1},
    {"ValorFreteEmbarcador", TXSKind::Decimal, 1},
    {"ValorFreteLiquido", TXSKind::Decimal, 1},
    {"ValorICMS", TXSKind::Decimal, 1},
};
const TRemotableClassDef CargaDocumentos::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaDocumentos", kCargaDocumentosElements, 9, &CargaDocumentos::Create};

// The list item in CargaAgrupadaAguardandoIntegracao is this contract and not a bare integer. A
// further property of a child load would thus be a new row here, with the CargasFilhas row left as
// it is.
static constexpr TElementDef kCargaFilhaAguardandoIntegracaoElements[] = {
    {"ProtocoloCarga", TXSKind::Int, 1},
};
const TRemotableClassDef CargaFilhaAguardandoIntegracao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaFilhaAguardandoIntegracao", kCargaFilhaAguardandoIntegracaoElements, 1, &CargaFilhaAguardandoIntegracao::Create};

// Rows are in ordinal order, where capitals sort before small letters: CFOP,
// CNPJsDestinatariosNaoAutorizados and CTes precede CanalEntrega because F, N and T (70, 78, 84)
// come before a (97). A row inserted in its sorted place moves all later rows up by one, and the
// indexes used for them have to follow. Lists of plain text, such as ChavesCTes and Lacres, have
// nullptr for the type's namespace and name and give just the item kind and the item name
// "string". DiasRestricaoEntrega is a list of enumeration items, so it names its type in full.
static constexpr TElementDef kCargaIntegracaoElements[] = {
    {"AcondicionamentoCarga", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "AcondicionamentoCarga"},
    {"Adicional1", TXSKind::String, 5},
    {"Adicional2", TXSKind::String, 5},
    {"Adicional3", TXSKind::String, 5},
    {"Adicional4", TXSKind::String, 5},
    {"Adicional5", TXSKind::String, 5},
    {"Adicional6", TXSKind::String, 5},
    {"Adicional7", TXSKind::String, 5},
    {"AntecipacaoICMS", TXSKind::Boolean, 1},
    {"Averbacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Averbacao"},
    {"BlocosCarregamento", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "BlocoCarregamento", TXSKind::Contract, "BlocoCarregamento"},
    {"CFOP", TXSKind::Int, 1},
    {"CNPJsDestinatariosNaoAutorizados", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"CTes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe", TXSKind::Contract, "CTe"},
    {"CanalEntrega", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "CanalEntrega"},
    {"CanalVenda", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "CanalVenda"},
    {"CargaDePreCarga", TXSKind::Boolean, 1},
    {"CargaPaletizada", TXSKind::Boolean, 1},
    {"CargaRefrigeradaPrecisaEnergia", TXSKind::Boolean, 1},
    {"CentroCusto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "CentroCusto"},
    {"ChavesCTes", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"ClienteAdicional", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"ClienteDonoContainer", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"ClientePropostaComercial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"ClusterRota", TXSKind::String, 5},
    {"CodigoAgrupamento", TXSKind::String, 5},
    {"CodigoAgrupamentoCarregamento", TXSKind::String, 5},
    {"CodigoBooking", TXSKind::Int, 1},
    {"CodigoIntegracaoRota", TXSKind::String, 5},
    {"CodigoOrdemServico", TXSKind::Int, 1},
    {"CodigoPedidoCliente", TXSKind::String, 5},
    {"Companhia", TXSKind::String, 5},
    {"CondicaoExpedicao", TXSKind::String, 5},
    {"Container", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Container"},
    {"ContainerADefinir", TXSKind::Boolean, 1},
    {"ContemCargaPerigosa", TXSKind::Boolean, 1},
    {"ContemCargaRefrigerada", TXSKind::Boolean, 1},
    {"CubagemTotal", TXSKind::Decimal, 1},
    {"DadosTransporteMaritimo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "DadosTransporteMaritimo"},
    {"DataAgendamento", TXSKind::String, 5},
    {"DataAnulacaoCarga", TXSKind::String, 5},
    {"DataCancelamentoCarga", TXSKind::String, 5},
    {"DataColeta", TXSKind::String, 5},
    {"DataCriacaoCarga", TXSKind::String, 5},
    {"DataCriacaoRemessa", TXSKind::String, 5},
    {"DataCriacaoVenda", TXSKind::String, 5},
    {"DataEstufagem", TXSKind::String, 5},
    {"DataFinalAcerto", TXSKind::String, 5},
    {"DataFinalCarregamento", TXSKind::String, 5},
    {"DataInclusaoBooking", TXSKind::String, 5},
    {"DataInclusaoPCP", TXSKind::String, 5},
    {"DataInicialAcerto", TXSKind::String, 5},
    {"DataInicioCarregamento", TXSKind::String, 5},
    {"DataInicioViagem", TXSKind::String, 5},
    {"DataPrevisaoChegadaDestinatario", TXSKind::String, 5},
    {"DataPrevisaoEntrega", TXSKind::String, 5},
    {"DataPrevisaoInicioViagem", TXSKind::String, 5},
    {"DataSeparacaoMercadoria", TXSKind::String, 5},
    {"DataTerminoCarregamento", TXSKind::String, 5},
    {"DataUltimaLiberacao", TXSKind::String, 5},
    {"DataValidade", TXSKind::String, 5},
    {"DeliveryTerm", TXSKind::String, 5},
    {"Deposito", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Deposito"},
    {"DescricaoCarrierNavioViagem", TXSKind::String, 5},
    {"DescricaoRota", TXSKind::String, 5},
    {"DescricaoTipoPropostaFeeder", TXSKind::String, 5},
    {"Despachante", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Despachante"},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Destino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"DetalheEntrega", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoDetalhe"},
    {"DiasItinerario", TXSKind::Int, 1},
    {"DiasRestricaoEntrega", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "DiaSemana", TXSKind::Enumeration, "DiaSemana"},
    {"DiasUteisPrazoTransportador", TXSKind::Int, 1},
    {"Distancia", TXSKind::Decimal, 1},
    {"Distribuicoes", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Distribuicao", TXSKind::Contract, "Distribuicao"},
    {"Doca", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Doca"},
    {"ETA", TXSKind::String, 5},
    {"ETS", TXSKind::String, 5},
    {"Embarcador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Embarque", TXSKind::String, 5},
    {"EmpresaResponsavel", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "EmpresaResponsavel"},
    {"EntregaAgendada", TXSKind::Boolean, 1},
    {"Especie", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Especie"},
    {"ExecaoCab", TXSKind::Boolean, 5},
    {"Expedidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"FaixaTemperatura", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "FaixaTemperatura"},
    {"FecharCargaAutomaticamente", TXSKind::Boolean, 1},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
    {"FilialVenda", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
    {"FormaAverbacaoCTE", TXSKind::Enumeration, 5, NS_Dominio_Enumeradores, "FormaAverbacaoCTE"},
    {"FreeDeten", TXSKind::Int, 1},
    {"FreteNegociado", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "FreteNegociado"},
    {"FreteRota", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteRota"},
    {"Fronteira", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Logistica, "Fronteira"},
    {"FuncionarioGerente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Funcionario"},
    {"FuncionarioSupervisor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Funcionario"},
    {"FuncionarioVendedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Funcionario"},
    {"GrupoFreteMaterial", TXSKind::String, 5},
    {"HoraPrevisaoEntrega", TXSKind::String, 5},
    {"HorarioEntrega", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoDetalhe"},
    {"IDLoteTrizy", TXSKind::Int, 1},
    {"IDPropostaTrizy", TXSKind::Int, 1},
    {"IMOClasse", TXSKind::String, 5},
    {"IMOSequencia", TXSKind::String, 5},
    {"IMOUnidade", TXSKind::String, 5},
    {"IdAutorizacao", TXSKind::String, 5},
    {"IdentificacaoAdicional", TXSKind::String, 5},
    {"ImpressoraNumero", TXSKind::String, 5},
    {"InLand", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "InLand"},
    {"IndicadorPOF", TXSKind::String, 5},
    {"IndicativoColetaEntrega", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "IndicativoColetaEntrega"},
    {"KMAsfaltoAteDestino", TXSKind::Decimal, 1},
    {"KMChaoAteDestino", TXSKind::Decimal, 1},
    {"Lacres", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"MasterBL", TXSKind::String, 5},
    {"ModeloVeicular", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular"},
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", TXSKind::Contract, "Motorista"},
    {"NaoAtualizarDadosDoPedido", TXSKind::Boolean, 1},
    {"NaoGlobalizarPedido", TXSKind::Boolean, 1},
    {"Navio", TXSKind::String, 5},
    {"NavioViagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "NavioViagem"},
    {"NecessarioAjudante", TXSKind::Boolean, 1},
    {"NecessitaAverbacao", TXSKind::Boolean, 1},
    {"NotasFiscais", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscal", TXSKind::Contract, "NotaFiscal"},
    {"NumeroAcerto", TXSKind::Int, 1},
    {"NumeroAutorizacaoColetaEntrega", TXSKind::String, 5},
    {"NumeroBL", TXSKind::String, 5},
    {"NumeroBooking", TXSKind::String, 5},
    {"NumeroCE", TXSKind::String, 5},
    {"NumeroCIOT", TXSKind::String, 5},
    {"NumeroCarga", TXSKind::String, 5},
    {"NumeroCombis", TXSKind::Decimal, 1},
    {"NumeroCombisPagas", TXSKind::Decimal, 1},
    {"NumeroControlePedido", TXSKind::String, 5},
    {"NumeroDIEmbarque", TXSKind::String, 5},
    {"NumeroEXP", TXSKind::String, 5},
    {"NumeroEntregasFinais", TXSKind::Int, 1},
    {"NumeroLacre1", TXSKind::String, 5},
    {"NumeroLacre2", TXSKind::String, 5},
    {"NumeroLacre3", TXSKind::String, 5},
    {"NumeroOSMae", TXSKind::String, 5},
    {"NumeroOrdem", TXSKind::String, 5},
    {"NumeroOrdemServico", TXSKind::String, 5},
    {"NumeroPager", TXSKind::String, 5},
    {"NumeroPaletes", TXSKind::Int, 1},
    {"NumeroPaletesFracionado", TXSKind::Decimal, 1},
    {"NumeroPaletesPagos", TXSKind::Decimal, 1},
    {"NumeroPedidoCliente", TXSKind::String, 5},
    {"NumeroPedidoDevolucao", TXSKind::String, 5},
    {"NumeroPedidoEmbarcador", TXSKind::String, 5},
    {"NumeroPedidoICT", TXSKind::String, 5},
    {"NumeroPedidoProvisorio", TXSKind::String, 5},
    {"NumeroPedidoTrocaNota", TXSKind::String, 5},
    {"NumeroPreCarga", TXSKind::String, 5},
    {"NumeroRastreioCorreios", TXSKind::String, 5},
    {"NumeroSemiPaletes", TXSKind::Decimal, 1},
    {"NumeroSemiPaletesPagos", TXSKind::Decimal, 1},
    {"Observacao", TXSKind::String, 5},
    {"ObservacaoCTe", TXSKind::String, 5},
    {"ObservacaoInterna", TXSKind::String, 5},
    {"ObservacaoLocalEntrega", TXSKind::String, 5},
    {"ObservacaoProposta", TXSKind::String, 5},
    {"ObservacaoTransportador", TXSKind::String, 5},
    {"Onda", TXSKind::String, 5},
    {"OperadorCargaCPF", TXSKind::String, 5},
    {"OperadorCargaEmail", TXSKind::String, 5},
    {"OperadorCargaNome", TXSKind::String, 5},
    {"Ordem", TXSKind::String, 5},
    {"OrdemColeta", TXSKind::Int, 1},
    {"OrdemColetaProgramada", TXSKind::Int, 1},
    {"OrdemEntrega", TXSKind::Int, 1},
    {"Origem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"PagamentoMaritimo", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "PagamentoMaritimo"},
    {"ParametroIdentificacaoCliente", TXSKind::String, 5},
    {"PedidoDeDevolucao", TXSKind::Boolean, 1},
    {"PedidoDeSVMTerceiro", TXSKind::Boolean, 1},
    {"PedidoPallet", TXSKind::Boolean, 1},
    {"PedidoTrocaNota", TXSKind::Boolean, 1},
    {"PercentualADValorem", TXSKind::Decimal, 1},
    {"PeriodoEntrega", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoDetalhe"},
    {"PermiteQuebraPedidoMultiplosCarregamentos", TXSKind::Boolean, 1},
    {"PesoBruto", TXSKind::Decimal, 1},
    {"PesoLiquido", TXSKind::Decimal, 1},
    {"PesoTotalPaletes", TXSKind::Decimal, 1},
    {"PontoPartida", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"PortoChegada", TXSKind::String, 5},
    {"PortoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"PortoOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"PortoSaida", TXSKind::String, 5},
    {"PortoViagemDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "PortoViagem"},
    {"PortoViagemOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "PortoViagem"},
    {"PossuiGenset", TXSKind::Boolean, 1},
    {"PossuiPendenciaRoteirizacao", TXSKind::Boolean, 1},
    {"PrevisaoEntregaTransportador", TXSKind::String, 5},
    {"ProcessamentoEspecial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoDetalhe"},
    {"ProdutoPredominante", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Produto"},
    {"ProdutoVolumoso", TXSKind::Boolean, 1},
    {"Produtos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Produto", TXSKind::Contract, "Produto"},
    {"PropostaComercial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "PropostaComercial"},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"ProtocoloCotacao", TXSKind::Long, 1},
    {"ProtocoloPedido", TXSKind::Int, 1},
    {"ProvedorOS", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"QuantidadeConhecimentosTaxaDocumentacao", TXSKind::Int, 1},
    {"QuantidadeContainerBooking", TXSKind::Int, 1},
    {"QuantidadeTipoContainerReserva", TXSKind::Int, 1},
    {"QuantidadeVolumes", TXSKind::Int, 1},
    {"RealizarCobrancaTaxaDocumentacao", TXSKind::Boolean, 1},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"RefEXPTransferencia", TXSKind::String, 5},
    {"RegiaoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Regiao"},
    {"Remetente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Reserva", TXSKind::String, 5},
    {"RestricaoEntrega", TXSKind::String, 5},
    {"Resumo", TXSKind::String, 5},
    {"RotaEmbarcador", TXSKind::String, 5},
    {"SenhaAgendamentoEntrega", TXSKind::String, 5},
    {"SituacaoCarga", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCarga"},
    {"StatusEXP", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusEXP"},
    {"StatusPedidoEmbarcador", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusPedidoEmbarcador"},
    {"TaraContainer", TXSKind::Int, 1},
    {"Temperatura", TXSKind::String, 5},
    {"TemperaturaObservacao", TXSKind::String, 5},
    {"TerminalPortoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
    {"TerminalPortoOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
    {"TipoCalculoCargaFracionada", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCalculoCargaFracionada"},
    {"TipoCargaEmbarcador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador"},
    {"TipoContainerReserva", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoContainer"},
    {"TipoDocumentoAverbacao", TXSKind::Enumeration, 5, NS_Dominio_Enumeradores, "TipoDocumentoAverbacao"},
    {"TipoEmbarque", TXSKind::String, 5},
    {"TipoOperacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao"},
    {"TipoPagamento", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoPagamento"},
    {"TipoPedido", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPedido"},
    {"TipoProbe", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoProbe"},
    {"TipoPropostaFeeder", TXSKind::Enumeration, 5, NS_Dominio_Enumeradores, "TipoPropostaFeeder"},
    {"TipoRateioProdutos", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoRateioProdutos"},
    {"TipoSeguro", TXSKind::String, 5},
    {"TipoServico", TXSKind::String, 5},
    {"TipoServicoCarga", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoServicoCarga"},
    {"TipoTomador", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoTomador"},
    {"Tomador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Transbordo", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Transbordo", TXSKind::Contract, "Transbordo"},
    {"TransportadoraEmitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"UsarOutroEnderecoDestino", TXSKind::Boolean, 1},
    {"UsarOutroEnderecoOrigem", TXSKind::Boolean, 1},
    {"UsuarioCriacaoRemessa", TXSKind::String, 5},
    {"UtilizarTipoTomadorInformado", TXSKind::Boolean, 1},
    {"ValidarNumeroContainer", TXSKind::Boolean, 1},
    {"ValorCusteioSVM", TXSKind::Decimal, 1},
    {"ValorCustoFrete", TXSKind::Decimal, 1},
    {"ValorDescarga", TXSKind::Decimal, 1},
    {"ValorFrete", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteValor"},
    {"ValorFreteCalculado", TXSKind::Boolean, 1},
    {"ValorFreteCobradoCliente", TXSKind::Decimal, 1},
    {"ValorFreteFilialEmissora", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteValor"},
    {"ValorFreteInformativo", TXSKind::Decimal, 1},
    {"ValorPedagio", TXSKind::Decimal, 1},
    {"ValorTaxaDocumento", TXSKind::Decimal, 1},
    {"ValorTaxaFeeder", TXSKind::Decimal, 1},
    {"ValorTotalPaletes", TXSKind::Decimal, 1},
    {"ValorTotalPedido", TXSKind::Decimal, 1},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
    {"VeiculoDaNota", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
    {"Vendedor", TXSKind::String, 5},
    {"ViaTransporte", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "ViaTransporte"},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
    {"ViagemJaFoiFinalizada", TXSKind::Boolean, 1},
    {"ViagemLongoCurso", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
    {"ZonaTransporte", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoDetalhe"},
};
// The last index is 268, ZonaTransporte; adding a row means writing 270 here in the same change.
// Names are a poor guide to kinds in this table. ValorFreteCalculado is a Boolean among Decimal
// amounts, and ValorFrete is a nested contract. NumeroPaletes is an Int but
// NumeroPaletesFracionado a Decimal. ProtocoloCotacao is a Long while ProtocoloCarga and
// ProtocoloPedido are Int, so storing it in an int could cut off large values.
const TRemotableClassDef CargaIntegracao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracao", kCargaIntegracaoElements, 269, &CargaIntegracao::Create};

// Puts a list of Pedido objects under one set of load-level rows, where CargaIntegracao keeps load
// and order properties side by side in one flat object. FecharCargaAutomaticamente carries 5 here
// and 1 in CargaIntegracao, so the two rows should not be treated as copies of each other.
static constexpr TElementDef kCargaIntegracaoCompletaElements[] = {
    {"DataCriacaoCarga", TXSKind::String, 5},
    {"FecharCargaAutomaticamente", TXSKind::Boolean, 5},
    {"Filial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Filial, "Filial"},
    {"NumeroCarga", TXSKind::String, 5},
    {"NumeroPreCarga", TXSKind::String, 5},
    {"Pedidos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "Pedido", TXSKind::Contract, "Pedido"},
};
// Pedidos, at index 5, leads to this namespace's own Pedido with its 88 rows. Resumo has a Pedido
// too, and the namespace constant in the row is what keeps the two apart.
const TRemotableClassDef CargaIntegracaoCompleta::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracaoCompleta", kCargaIntegracaoCompletaElements, 6, &CargaIntegracaoCompleta::Create};

// ProtocoloTipoOperacao is a String row although ProtocoloCarga beside it is an Int. A numeric
// value for it has to be turned into text first, and the two cannot be compared directly.
static constexpr TElementDef kCargaPreCalculoFreteElements[] = {
    {"DadosPedidos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaPreCalculoFreteDadosPedido", TXSKind::Contract, "CargaPreCalculoFreteDadosPedido"},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"ProtocoloTipoOperacao", TXSKind::String, 5},
};
const TRemotableClassDef CargaPreCalculoFrete::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaPreCalculoFrete", kCargaPreCalculoFreteElements, 3, &CargaPreCalculoFrete::Create};

// Each item carries its own ProtocoloPedido next to the weight, so an entry can be matched to its
// order by number and does not depend on its place in the DadosPedidos list.
static constexpr TElementDef kCargaPreCalculoFreteDadosPedidoElements[] = {
    {"PesoCargaPedido", TXSKind::Decimal, 1},
    {"ProtocoloPedido", TXSKind::Int, 1},
};
const TRemotableClassDef CargaPreCalculoFreteDadosPedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaPreCalculoFreteDadosPedido", kCargaPreCalculoFreteDadosPedidoElements, 2, &CargaPreCalculoFreteDadosPedido::Create};

// Polilinha is one String row, so the route line travels as a single piece of text and not as a
// list of points. TempoViagemMinutos is an Int in minutes by its name, so two and a quarter hours
// is 135. The enumeration row carries 5, unlike the SituacaoCarga rows, which carry 1.
static constexpr TElementDef kCargaRotaFreteElements[] = {
    {"Polilinha", TXSKind::String, 5},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"TempoViagemMinutos", TXSKind::Int, 1},
    {"TipoUltimoPontoRoteirizacao", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoUltimoPontoRoteirizacao"},
};
const TRemotableClassDef CargaRotaFrete::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaRotaFrete", kCargaRotaFreteElements, 4, &CargaRotaFrete::Create};

// SituacaoCarga has the same enumeration type as the row of that name in CargaIntegracao, so a
// value can pass between the two unchanged. Resumo's Carga reports its Situacao as a string, which
// needs a conversion instead.
static constexpr TElementDef kCargaSituacaoElements[] = {
    {"Mensagem", TXSKind::String, 5},
    {"NumeroCarga", TXSKind::String, 5},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"SituacaoCarga", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCarga"},
};
const TRemotableClassDef CargaSituacao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaSituacao", kCargaSituacaoElements, 4, &CargaSituacao::Create};

// Identifies things by text codes alone: all three rows are strings, and there is no integer
// protocol row. Protocolos further down is the type that carries protocol numbers.
static constexpr TElementDef kCodigosIntegracaoElements[] = {
    {"CodigoIntegracaoFilial", TXSKind::String, 5},
    {"NumeroCarga", TXSKind::String, 5},
    {"NumeroPedidoEmbarcador", TXSKind::String, 5},
};
const TRemotableClassDef CodigosIntegracao::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "CodigosIntegracao", kCodigosIntegracaoElements, 3, &CodigosIntegracao::Create};

// Reboque1, Reboque2 and Veiculo all use the Veiculo type from the Frota namespace. Their indexes
// are 3, 4 and 6, with Transportador between them at 5, so a loop over consecutive indexes would
// not visit just the vehicles. Two fixed rows also mean that at most two trailers can be given.
static constexpr TElementDef kDadosTransporteElements[] = {
    {"Motoristas", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Motorista", TXSKind::Contract, "Motorista"},
    {"NumeroCarga", TXSKind::String, 5},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"Reboque1", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
    {"Reboque2", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
    {"Transportador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"Veiculo", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frota, "Veiculo"},
};
const TRemotableClassDef DadosTransporte::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "DadosTransporte", kDadosTransporteElements, 7, &DadosTransporte::Create};

// FretePrepaid is the one row that is not a string; dates, MetragemCarga and Halal all travel as
// text, so reading them as dates, numbers or flags is up to the receiver. Transbordo is a string
// here too, although in CargaAtualizacaoRolagem, CargaIntegracao and Pedido the same name is a
// list of contracts.
static constexpr TElementDef kDadosTransporteMaritimoElements[] = {
    {"CodigoContratoFOB", TXSKind::String, 5},
    {"CodigoIdentificacaoCarga", TXSKind::String, 5},
    {"CodigoNCM", TXSKind::String, 5},
    {"CodigoPortoCarregamentoTransbordo", TXSKind::String, 5},
    {"CodigoPortoDestinoTransbordo", TXSKind::String, 5},
    {"CodigoRota", TXSKind::String, 5},
    {"CodigoViagem", TXSKind::String, 5},
    {"DataBooking", TXSKind::String, 5},
    {"DataDepositoContainer", TXSKind::String, 5},
    {"DataETADestino", TXSKind::String, 5},
    {"DataETADestinoFinal", TXSKind::String, 5},
    {"DataETASegundaOrigem", TXSKind::String, 5},
    {"DataETASegundoDestino", TXSKind::String, 5},
    {"DataETATransbordo", TXSKind::String, 5},
    {"DataETSTransbordo", TXSKind::String, 5},
    {"DataRetiradaContainerDestino", TXSKind::String, 5},
    {"DescricaoIdentificacaoCarga", TXSKind::String, 5},
    {"DescricaoPortoCarregamentoTransbordo", TXSKind::String, 5},
    {"DescricaoPortoDestinoTransbordo", TXSKind::String, 5},
    {"FretePrepaid", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "FretePrepaid"},
    {"Halal", TXSKind::String, 5},
    {"Incoterm", TXSKind::String, 5},
    {"MensagemTransbordo", TXSKind::String, 5},
    {"MetragemCarga", TXSKind::String, 5},
    {"NomeNavioTransbordo", TXSKind::String, 5},
    {"NumeroBL", TXSKind::String, 5},
    {"NumeroViagem", TXSKind::String, 5},
    {"NumeroViagemTransbordo", TXSKind::String, 5},
    {"SegundaDataDeadLineCarga", TXSKind::String, 5},
    {"SegundaDataDeadLineDraf", TXSKind::String, 5},
    {"TipoEnvio", TXSKind::String, 5},
    {"Transbordo", TXSKind::String, 5},
};
// 31 strings and one enumeration make 32. FretePrepaid sits at index 19, between
// DescricaoPortoDestinoTransbordo at 18 and Halal at 20, so being off by one there reaches a row
// of another kind.
const TRemotableClassDef DadosTransporteMaritimo::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "DadosTransporteMaritimo", kDadosTransporteMaritimoElements, 32, &DadosTransporteMaritimo::Create};

// Especie, InLand and ViaTransporte have the same two rows at the same indexes, Codigo 0 and
// Descricao 1. They cannot replace one another, because a referring row asks for one type by name;
// the Despachante row of CargaIntegracao asks for this one.
static constexpr TElementDef kDespachanteElements[] = {
    {"Codigo", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef Despachante::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "Despachante", kDespachanteElements, 2, &Despachante::Create};

// Refers to a container through the text in CodigoIntegracaoContainer, whereas Pedido and
// CargaIntegracao nest a whole Container contract. Other container details therefore have to be
// found by that code.
static constexpr TElementDef kEmbarqueContainerElements[] = {
    {"CodigoIntegracaoContainer", TXSKind::String, 5},
    {"DataEmbarque", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef EmbarqueContainer::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "EmbarqueContainer", kEmbarqueContainerElements, 3, &EmbarqueContainer::Create};

// Codigo is a String row, so a code such as 007 keeps its leading zeros. Code that turns it into a
// number and back would send 7.
static constexpr TElementDef kEspecieElements[] = {
    {"Codigo", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef Especie::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "Especie", kEspecieElements, 2, &Especie::Create};

// CargaIntegracao refers to this type from a row that is also called InLand. Element name and type
// name are separate columns that happen to hold the same text, so renaming the element there does
// not call for a change here, while renaming the type does.
static constexpr TElementDef kInLandElements[] = {
    {"Codigo", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef InLand::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "InLand", kInLandElements, 2, &InLand::Create};

// DataDeadLCarga sorts ahead of DataDeadLine because C (67) comes before i (105), which gives them
// indexes 1 and 2. Both are strings, so mixing them up would raise no type error. CargaIntegracao
// has a plain Navio string as well as its NavioViagem row, and just the latter uses this type.
static constexpr TElementDef kNavioViagemElements[] = {
    {"Codigo", TXSKind::String, 5},
    {"DataDeadLCarga", TXSKind::String, 5},
    {"DataDeadLine", TXSKind::String, 5},
    {"Nome", TXSKind::String, 5},
};
const TRemotableClassDef NavioViagem::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "NavioViagem", kNavioViagemElements, 4, &NavioViagem::Create};

// DataEmissao is a real DateTime row, while the date rows in Pedido and CargaIntegracao are
// strings. Pedido's NotasFiscais list holds this type, but CargaIntegracao's list of the same name
// holds NotaFiscal from the Embarcador.NFe namespace. The shared element name therefore does not
// mean that the objects can be exchanged.
static constexpr TElementDef kNotaFiscalElements[] = {
    {"Chave", TXSKind::String, 5},
    {"DataEmissao", TXSKind::DateTime, 1},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Emitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Numero", TXSKind::Int, 1},
    {"Peso", TXSKind::Decimal, 1},
    {"PossuiCTe", TXSKind::Boolean, 1},
    {"PossuiNFS", TXSKind::Boolean, 1},
    {"PossuiNFSManual", TXSKind::Boolean, 1},
    {"Produtos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Produto", TXSKind::Contract, "Produto"},
    {"Serie", TXSKind::String, 5},
    {"TipoOperacaoNotaFiscal", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoOperacaoNotaFiscal"},
    {"Valor", TXSKind::Decimal, 1},
    {"ValorFrete", TXSKind::Decimal, 1},
    {"Volumes", TXSKind::Int, 1},
};
// PossuiCTe, PossuiNFS and PossuiNFSManual are three separate Booleans at indexes 6, 7 and 8, not
// one state, so the table allows any combination of them. The 15 rows end with Volumes at index
// 14.
const TRemotableClassDef NotaFiscal::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "NotaFiscal", kNotaFiscalElements, 15, &NotaFiscal::Create};

// Two company types meet in this table. EmpresaResponsavel and TransportadoraEmitente use Empresa
// from ObjetosDeValor, while TransportadoraEmitentePedido uses Empresa from Embarcador.Pessoas.
// The product lists differ in the same way: Produtos holds CargaPedidoProduto items and
// ProdutosPedido holds Produto items. An object made for one of these rows does not fit the other,
// however alike the names are.
static constexpr TElementDef kPedidoElements[] = {
    {"CNPJsDestinatariosNaoAutorizados", TXSKind::List, 5, nullptr, nullptr, TXSKind::String, "string"},
    {"CargaRefrigeradaPrecisaEnergia", TXSKind::Boolean, 1},
    {"CentroCusto", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "CentroCusto"},
    {"CodigoBooking", TXSKind::Int, 1},
    {"CodigoOrdemServico", TXSKind::Int, 1},
    {"Container", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Container"},
    {"ContainerADefinir", TXSKind::Boolean, 1},
    {"ContemCargaPerigosa", TXSKind::Boolean, 1},
    {"ContemCargaRefrigerada", TXSKind::Boolean, 1},
    {"CubagemTotal", TXSKind::Decimal, 1},
    {"DataFinalCarregamento", TXSKind::String, 5},
    {"DataInicioCarregamento", TXSKind::String, 5},
    {"DataPrevisaoEntrega", TXSKind::String, 5},
    {"DescricaoCarrierNavioViagem", TXSKind::String, 5},
    {"DescricaoTipoPropostaFeeder", TXSKind::String, 5},
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Destino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"Embarcador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"EmpresaResponsavel", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Empresa"},
    {"ExecaoCap", TXSKind::Boolean, 5},
    {"Expedidor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"FormaAverbacaoCTE", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "FormaAverbacaoCTE"},
    {"NecessitaAverbacao", TXSKind::Boolean, 1},
    {"NotasFiscais", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "NotaFiscal", TXSKind::Contract, "NotaFiscal"},
    {"NumeroBL", TXSKind::String, 5},
    {"NumeroBooking", TXSKind::String, 5},
    {"NumeroLacre1", TXSKind::String, 5},
    {"NumeroLacre2", TXSKind::String, 5},
    {"NumeroLacre3", TXSKind::String, 5},
    {"NumeroOrdemServico", TXSKind::String, 5},
    {"NumeroPedido", TXSKind::String, 5},
    {"NumeroPedidoEmbarcador", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
    {"ObservacaoLocalEntrega", TXSKind::String, 5},
    {"ObservacaoProposta", TXSKind::String, 5},
    {"Ordem", TXSKind::String, 5},
    {"Origem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Localidade, "Endereco"},
    {"PalletAgrupamento", TXSKind::String, 5},
    {"PedidoCancelado", TXSKind::Boolean, 1},
    {"PercentualADValorem", TXSKind::Decimal, 1},
    {"PesoBruto", TXSKind::Decimal, 1},
    {"PortoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"PortoOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Porto"},
    {"PossuiCTe", TXSKind::Boolean, 1},
    {"PossuiNFS", TXSKind::Boolean, 1},
    {"PossuiNFSManual", TXSKind::Boolean, 1},
    {"Produtos", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "CargaPedidoProduto", TXSKind::Contract, "CargaPedidoProduto"},
    {"ProdutosPedido", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Produto", TXSKind::Contract, "Produto"},
    {"PropostaComercial", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "PropostaComercial"},
    {"Protocolo", TXSKind::Int, 1},
    {"ProvedorOS", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"QuantidadeConhecimentosTaxaDocumentacao", TXSKind::Int, 1},
    {"QuantidadeContainerBooking", TXSKind::Int, 1},
    {"QuantidadeTipoContainerReserva", TXSKind::Int, 1},
    {"QuantidadeVolumes", TXSKind::Int, 1},
    {"RealizarCobrancaTaxaDocumentacao", TXSKind::Boolean, 1},
    {"Recebedor", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Remetente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"TaraContainer", TXSKind::Int, 1},
    {"Temperatura", TXSKind::String, 5},
    {"TemperaturaObservacao", TXSKind::String, 5},
    {"TerminalPortoDestino", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
    {"TerminalPortoOrigem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TerminalPorto"},
    {"TipoCargaEmbarcador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoCargaEmbarcador"},
    {"TipoContainerReserva", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoContainer"},
    {"TipoDocumentoAverbacao", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoDocumentoAverbacao"},
    {"TipoOperacao", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "TipoOperacao"},
    {"TipoPagamento", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoPagamento"},
    {"TipoPropostaFeeder", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoPropostaFeeder"},
    {"TipoRateio", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoEmissaoCTeDocumentos"},
    {"TipoServicoCarga", TXSKind::Enumeration, 5, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoServicoCarga"},
    {"TipoTomador", TXSKind::Enumeration, 1, NS_Dominio_Enumeradores, "TipoTomador"},
    {"Tomador", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"Transbordo", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Transbordo", TXSKind::Contract, "Transbordo"},
    {"TransportadoraEmitente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor, "Empresa"},
    {"TransportadoraEmitentePedido", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Empresa"},
    {"UsarOutroEnderecoDestino", TXSKind::Boolean, 1},
    {"UsarOutroEnderecoOrigem", TXSKind::Boolean, 1},
    {"ValidarNumeroContainer", TXSKind::Boolean, 1},
    {"ValorDescarga", TXSKind::Decimal, 1},
    {"ValorFrete", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteValor"},
    {"ValorFreteCalculado", TXSKind::Boolean, 1},
    {"ValorPedagio", TXSKind::Decimal, 1},
    {"ValorTaxaDocumento", TXSKind::Decimal, 1},
    {"ValorTotalPaletes", TXSKind::Decimal, 1},
    {"Viagem", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
    {"ViagemJaFoiFinalizada", TXSKind::Boolean, 1},
    {"ViagemLongoCurso", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"},
};
// Several rows look shared with CargaIntegracao but are not identical. FormaAverbacaoCTE,
// TipoDocumentoAverbacao and TipoPropostaFeeder carry 1 here and 5 there, and EmpresaResponsavel
// has another type. TipoRateio takes its values from the enumeration TipoEmissaoCTeDocumentos, not
// from one bearing its own name. With 88 rows the last index is 87, ViagemLongoCurso.
const TRemotableClassDef Pedido::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "Pedido", kPedidoElements, 88, &Pedido::Create};

// One type serves both ends of a voyage: CargaIntegracao refers to it from PortoViagemOrigem and
// PortoViagemDestino. Pais and SiglaPais are independent strings, so the table does not ensure
// that they describe the same country.
static constexpr TElementDef kPortoViagemElements[] = {
    {"Codigo", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
    {"Pais", TXSKind::String, 5},
    {"SiglaPais", TXSKind::String, 5},
};
const TRemotableClassDef PortoViagem::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "PortoViagem", kPortoViagemElements, 4, &PortoViagem::Create};

// The order is identified by the text in NumeroPedidoEmbarcador, as there is no integer protocol
// row. All three rows are strings, so leading zeros and letters in a label number survive.
static constexpr TElementDef kPostagemCorreiosElements[] = {
    {"NumeroEtiqueta", TXSKind::String, 5},
    {"NumeroPedidoEmbarcador", TXSKind::String, 5},
    {"PLP", TXSKind::String, 5},
};
const TRemotableClassDef PostagemCorreios::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "PostagemCorreios", kPostagemCorreiosElements, 3, &PostagemCorreios::Create};

// The item type of the PracasValePedagio list in ValePedagio. The ConcessionariaCodigo and
// ConcessionariaNome rows are part of each item, so two plazas of one operator repeat its code and
// name.
static constexpr TElementDef kPracaValePedagioElements[] = {
    {"CodigoPraca", TXSKind::Int, 1},
    {"ConcessionariaCodigo", TXSKind::Int, 1},
    {"ConcessionariaNome", TXSKind::String, 5},
    {"NomePraca", TXSKind::String, 5},
    {"NomeRodovia", TXSKind::String, 5},
    {"Valor", TXSKind::Decimal, 1},
};
const TRemotableClassDef PracaValePedagio::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "PracaValePedagio", kPracaValePedagioElements, 6, &PracaValePedagio::Create};

// The last two names begin with a small p, and that case is part of the wire name, since XML names
// are case-sensitive. In ordinal order p (112) comes after R (82), so these rows follow Remetente
// at indexes 4 and 5 instead of standing next to ParametroIdentificacaoCliente.
static constexpr TElementDef kProtocolosElements[] = {
    {"Destinatario", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"ParametroIdentificacaoCliente", TXSKind::String, 5},
    {"RastreamentoPedido", TXSKind::String, 5},
    {"Remetente", TXSKind::Contract, 5, NS_Dominio_ObjetosDeValor_Embarcador_Pessoas, "Pessoa"},
    {"protocoloIntegracaoCarga", TXSKind::Int, 1},
    {"protocoloIntegracaoPedido", TXSKind::Int, 1},
};
// Both protocol numbers are Int rows, so exchanging indexes 4 and 5 would compile and send the
// load's number as the order's.
const TRemotableClassDef Protocolos::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos", kProtocolosElements, 6, &Protocolos::Create};

// CodigoMensagem is an Int and Status a Boolean here, while Resumo's Documento has strings under
// both names, so code that checks results cannot treat the two alike. Despite its name, this type
// uses the numbers 5 and 1 and not the 4 and 0 of the Booking tables.
static constexpr TElementDef kRetornoBookingElements[] = {
    {"CodigoMensagem", TXSKind::Int, 1},
    {"Mensagem", TXSKind::String, 5},
    {"ProtocoloReferencia", TXSKind::String, 5},
    {"Status", TXSKind::Boolean, 1},
};
const TRemotableClassDef RetornoBooking::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "RetornoBooking", kRetornoBookingElements, 4, &RetornoBooking::Create};

// ValorTotalValePedagio is a row of its own and is not derived in the table from the Valor of the
// PracasValePedagio items. Adding items of 10.50 and 8.00 leaves it as it was, so whoever fills
// the object has to set the total too. TipoIntegradora takes its type from an enumeration with
// another name, TipoIntegracao.
static constexpr TElementDef kValePedagioElements[] = {
    {"CompraComEixosSuspensos", TXSKind::Boolean, 1},
    {"NumeroValePedagio", TXSKind::String, 5},
    {"Observacao", TXSKind::String, 5},
    {"PracasValePedagio", TXSKind::List, 5, NS_Dominio_ObjetosDeValor_WebService_Carga, "PracaValePedagio", TXSKind::Contract, "PracaValePedagio"},
    {"ProtocoloCarga", TXSKind::Int, 1},
    {"QuantidadeEixos", TXSKind::Int, 1},
    {"TipoIntegradora", TXSKind::Enumeration, 1, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoIntegracao"},
    {"ValorTotalValePedagio", TXSKind::Decimal, 1},
};
// The list row at index 3 finds its item type through this same namespace constant and the name
// PracaValePedagio. Renaming that type calls for a change in its own definition and in both name
// columns of the row.
const TRemotableClassDef ValePedagio::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "ValePedagio", kValePedagioElements, 8, &ValePedagio::Create};

// CargaIntegracao refers to this type from its ViaTransporte row. Codigo and Descricao travel as
// two free strings, so a receiver that looks things up by code should not expect the description
// to be checked against it.
static constexpr TElementDef kViaTransporteElements[] = {
    {"Codigo", TXSKind::String, 5},
    {"Descricao", TXSKind::String, 5},
};
const TRemotableClassDef ViaTransporte::RemotableType{NS_Dominio_ObjetosDeValor_WebService_Carga, "ViaTransporte", kViaTransporteElements, 2, &ViaTransporte::Create};

}  // namespace
