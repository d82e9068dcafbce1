// The transport-management services' wire tables, written out once from their contract tables.

#include "Cargas.h"

namespace {

// Each params array lists one operation's parameters in the order its ICargas method passes them.
// The inner braces hold the element name, its TXSKind and a number, then, for contracts and
// enumerations, the namespace and type name; a list also gives the kind and name of its items. The
// array meets its operation only in kOperations, which repeats the length by hand. Adding or
// dropping a row therefore means changing that count, the method's signature and its argument list
// in one go.
constexpr TParamDef kGerarEncaixeRetiraParams[] = {
    {{"carregamentoIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira, "Carregamento"}, true}};
// A list of contracts names the item class by namespace and type, then repeats the item kind and
// name at the end. The matching method passes a vector through TSOAPArg::OfItems, not
// TSOAPArg::Of. The operation name is spelled the same here, in kOperations and in the Call
// string; a change to just one of the strings would part the method from its row.
constexpr TParamDef kAtualizarPLPeObejtoPostalCorreiosParams[] = {
    {{"postagensCorreios", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "PostagemCorreios", TXSKind::Contract, "PostagemCorreios"}, true}};
// The contract named here has its C++ counterpart in kClasses as WebService::Carga::Booking, next
// to the container, portage and status classes of the same family. A new contract parameter needs
// both: the row here and the RemotableType entry there.
constexpr TParamDef kRecebimentoBookingParams[] = {
    {{"booking", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Booking"}, true}};
// The first string is the element name and the last one the schema type, and the two are
// independent: here cargaIntegracaoPreCalculo carries a CargaPreCalculoFrete. Renaming the C++
// argument changes neither of them.
constexpr TParamDef kSolicitarPreCalculoCargaParams[] = {
    {{"cargaIntegracaoPreCalculo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaPreCalculoFrete"}, true}};
constexpr TParamDef kInformarRotaCargaParams[] = {
    {{"rotaFrete", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaRotaFrete"}, true}};
constexpr TParamDef kIntegrarValePedagioCargaParams[] = {
    {{"integracaoValePedagio", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "ValePedagio"}, true}};
constexpr TParamDef kInformarDadosTransporteCargaParams[] = {
    {{"dadosTransporte", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "DadosTransporte"}, true}};
constexpr TParamDef kInformarEmbarqueContainerParams[] = {
    {{"embarqueContainer", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "EmbarqueContainer"}, true}};
// This Carregamento belongs to the Embarcador_Carga namespace, while the one in
// kGerarEncaixeRetiraParams belongs to EncaixeRetira. The type name is the same string in both
// rows, so the namespace constant alone tells the two contracts apart.
constexpr TParamDef kGerarCarregamentoParams[] = {
    {{"carregamento", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Carregamento"}, true}};
constexpr TParamDef kAjustarDatasPedidoParams[] = {
    {{"ajusteDatasPedido", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "AjusteDatasPedido"}, true}};
constexpr TParamDef kCallbackIntegracaoBookingParams[] = {
    {{"retornoBooking", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "RetornoBooking"}, true}};
// The only parameter contract taken from the WebService_Rest namespace. Its operation answers
// RetornoOfint, as GerarCarregamento and AdicionarCargaCompleta do, where most of the neighbouring
// ones answer RetornoOfboolean.
constexpr TParamDef kSalvarDocumentoTransporteParams[] = {
    {{"documentoTransporte", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Rest, "DocumentoTransporte"}, true}};
constexpr TParamDef kAdicionarCargaCompletaParams[] = {
    {{"cargaIntegracaoCompleta", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracaoCompleta"}, true}};
// The CargaCancelamento in this constant is a namespace, not the type. kClasses also holds two
// classes called CargaCancelamento, one in WebService::Carga and one in
// WebService::CargaCancelamento, so keep the full qualification when copying this row.
constexpr TParamDef kEnviarCancelamentoCargaParams[] = {
    {{"envioCancelamentoCarga", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_CargaCancelamento, "EnvioCancelamentoCarga"}, true}};
constexpr TParamDef kEnviarCargaDocumentosParams[] = {
    {{"cargaDocumentos", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaDocumentos"}, true}};
// In these tables the element name protocolo comes in two shapes: a Protocolos contract, as here,
// or a plain Int, as in kConfirmarImpressaoCargaParams. Check the row before reusing the name,
// since the method must then take a pointer in the one case and an int in the other.
constexpr TParamDef kConfirmarFreteParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// Across these tables the Int parameters carry 0 and false, while strings, contracts and lists
// carry 4 and true. Boolean and Decimal occur with either pair, so for those two kinds the flags
// cannot be worked out from the type and have to be copied from the contract.
constexpr TParamDef kInformarSeparacaoMercadoriaParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false},
    {{"percentualSeparacao", TXSKind::Int, 0}, false},
    {{"separacaoMercadoriaConfirmada", TXSKind::Boolean, 0}, false}};
constexpr TParamDef kSalvarNavioViagemDirecaoParams[] = {
    {{"viagem", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Viagem"}, true}};
// The number comes before the booking text, and AlterarQuantidadeContainerBooking takes its
// arguments in the same order. An int and a QString cannot be swapped by a caller without a type
// error, unlike the rows made of several Ints.
constexpr TParamDef kAlterarQuantidadeContainerBookingParams[] = {
    {{"novaQuantidade", TXSKind::Int, 0}, false},
    {{"numeroBooking", TXSKind::String, 4}, true}};
// A Boolean with 4 and true, against the 0 and false of separacaoMercadoriaConfirmada. The method
// still takes a plain bool, so a caller has to choose true or false and has no way to express an
// absent value.
constexpr TParamDef kBuscarCargasPorTransportadorV2Params[] = {
    {{"naoRetornarCargasComplementares", TXSKind::Boolean, 4}, true}};
constexpr TParamDef kConfirmarIntegracaoCargaTransportadorParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
// ObservacaoEncerramento starts with a capital while its neighbour does not. XML names are
// case-sensitive, so normalising the spelling would produce a different element.
constexpr TParamDef kEncerrarCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"ObservacaoEncerramento", TXSKind::String, 4}, true}};
// The inicio and limite pair recurs in every paged query of this interface, and each operation
// that takes it answers a RetornoOfPaginacaoOf type. Both are Ints, so only the order of the rows
// and of the arguments keeps the start apart from the limit. The operation name begins with Busca,
// without the final r of its neighbours, and has to stay that way in all its strings.
constexpr TParamDef kBuscaTiposDeOperacaoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Same two rows as kBuscaTiposDeOperacaoParams, but in an array of its own. Adding a parameter to
// one paged operation therefore leaves the others alone.
constexpr TParamDef kBuscarModelosVeicularesParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarTiposDeCargaEmbarcadorParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Looks a load up by its number as text; most other lookups go by an Int protocol. Being a String,
// the value keeps leading zeros: "00123" and "123" stay different arguments.
constexpr TParamDef kConsultarCargaAtivaPorNumeroParams[] = {
    {{"numeroCarga", TXSKind::String, 4}, true}};
// Two Int rows follow the contract, protocoloCarga before protocoloPedido. Nothing in the types
// tells them apart, so this order, the signature and the argument list in AtualizarPedido must
// agree.
constexpr TParamDef kAtualizarPedidoParams[] = {
    {{"dadosIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracao"}, true},
    {{"protocoloCarga", TXSKind::Int, 0}, false},
    {{"protocoloPedido", TXSKind::Int, 0}, false}};
// The same CargaIntegracao contract travels under the name dadosIntegracao in
// kAtualizarPedidoParams. The element name belongs to the operation and the type to the contract,
// so the rows cannot be swapped for one another.
constexpr TParamDef kAdicionarCargaParams[] = {
    {{"cargaIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracao"}, true}};
// Element name and type name are the same word here, capital included, yet they fill different
// fields: the first labels the parameter, the second is looked for within the Agrupamento
// namespace.
constexpr TParamDef kAdicionarAgrupamentoDeCargasParams[] = {
    {{"Agrupador", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, "Agrupador"}, true}};
// A list of plain ints has no contract class behind its items, so the namespace and type fields
// are nullptr, and the item is described by TXSKind::Int and the name int alone. For the list 7, 9
// the row describes one ProtocoloCargas parameter with two int items. Such a list is passed with
// TSOAPArg::OfScalarItems.
constexpr TParamDef kAgruparCargasParams[] = {
    {{"ProtocoloCargas", TXSKind::List, 4, nullptr, nullptr, TXSKind::Int, "int"}, true}};
// cargaIntegracao comes first and protocolo second, the reverse of kAdicionarPedidoParams, which
// has the same two rows. Both arguments are turned into the same base pointer before the call, so
// an argument list copied from the other method would still compile.
constexpr TParamDef kAtualizarCargaParams[] = {
    {{"cargaIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracao"}, true},
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// The two contracts come from different namespaces: Protocolos from WebService_Carga and
// FreteValor from Embarcador_Frete. Each row has its own namespace field for this reason; there is
// none for the array as a whole.
constexpr TParamDef kAtualizarValorFreteParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"valorFrete", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Frete, "FreteValor"}, true}};
// Mixes one contract with a list of contracts, so the method uses TSOAPArg::Of for the first and
// TSOAPArg::OfItems for the second. The items come from the GestaoPatio namespace, not from the
// one Protocolos is in.
constexpr TParamDef kAtualizarStatusPreCargaParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"etapas", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_WebService_GestaoPatio, "AtualizacaoStatusEtapa", TXSKind::Contract, "AtualizacaoStatusEtapa"}, true}};
// The payload comes before the protocol, as in kAtualizarCargaParams, whereas AtualizarValorFrete
// and AtualizarStatusPreCarga put the protocol first. There is no common order to rely on, so read
// it off the array.
constexpr TParamDef kAtualizarRolagemCargaParams[] = {
    {{"cargaAtualizacaoRolagem", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaAtualizacaoRolagem"}, true},
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// A single Protocolos contract is also the whole input of several other operations, such as
// BuscarSituacaoCarga and RemoverPedido. What sets these apart is the operation name and the
// result type in kOperations.
constexpr TParamDef kBuscarCargaParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// The element is called ListaProtocoloCarga here and ProtocoloCargas in kAgruparCargasParams,
// though both are lists of int with the same flags. Copying the row between them needs the name
// changed.
constexpr TParamDef kConfirmarIntegracaoCargasAgrupadasParams[] = {
    {{"ListaProtocoloCarga", TXSKind::List, 4, nullptr, nullptr, TXSKind::Int, "int"}, true}};
constexpr TParamDef kBuscarSituacaoCargaParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// This Protocolos is the one of Embarcador_Documentos, not the WebService_Carga contract that the
// surrounding rows use. On the C++ side they are two unrelated classes, both in kClasses, and
// BuscarDocumentacao accepts a pointer to the Documentos one only.
constexpr TParamDef kBuscarDocumentacaoParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Documentos, "Protocolos"}, true}};
constexpr TParamDef kBuscarDocumentacoesPendentesIntegracaoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Two String filters follow the usual paging pair. Both are QStrings in the method, so swapping
// the codes for operation type and branch goes unnoticed by type checking; the order here is what
// counts.
constexpr TParamDef kBuscarCargasPendentesIntegracaoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false},
    {{"codigoIntegracaoTipoOperacao", TXSKind::String, 4}, true},
    {{"codigoIntegracaoFilial", TXSKind::String, 4}, true}};
constexpr TParamDef kBuscarCargasRedespachoPendenteIntegracaoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Protocol first, then the payload, the other way round from kAtualizarCargaParams. The signature
// of AdicionarPedido follows this order.
constexpr TParamDef kAdicionarPedidoParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"cargaIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CargaIntegracao"}, true}};
// Both rows have the same contract type, so nothing but their position and name separates the
// source from the target. Swapping them would ask for the transfer in the opposite direction
// without any type error.
constexpr TParamDef kTransferirPedidoEntreCargasParams[] = {
    {{"protocoloOriginal", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"protocoloFinal", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
constexpr TParamDef kRemoverPedidoParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// Takes the Protocolos contract, while the other operations with names starting in
// ConfirmarIntegracao take either one Int or a list of Ints. A row copied from one of those would
// not fit this method's pointer argument.
constexpr TParamDef kConfirmarIntegracaoCargaParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// The Int protocol of a load goes under three element names in these arrays:
// protocoloIntegracaoCarga, protocoloCarga and protocolo. They are not interchangeable; each
// operation keeps the one its row gives.
constexpr TParamDef kFecharCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false}};
// The longest array, with seven rows matched by the 7 in kOperations. The forma row breaks the
// usual pairing of flags, with 0 but true, and names an enumeration by namespace and type in the
// fields where other rows name a contract. novoValorMercadoria is a Decimal with 0 and false,
// unlike the Decimals of kAtualizarFaixaTemperaturaParams.
constexpr TParamDef kAverbarCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"codigoBooking", TXSKind::Int, 0}, false},
    {{"numeroBooking", TXSKind::String, 4}, true},
    {{"codigoOrdemServico", TXSKind::Int, 0}, false},
    {{"numeroOrgemServico", TXSKind::String, 4}, true},
    {{"forma", TXSKind::Enumeration, 0, NS_Dominio_Enumeradores, "FormaAverbacaoCTE"}, true},
    {{"novoValorMercadoria", TXSKind::Decimal, 0}, false}};
// The five rows are the first five of kAverbarCargaParams, in the same order. Three Ints alternate
// with two Strings, so leaving one out shifts the later values into rows of another kind.
constexpr TParamDef kBloquearCancelamentoCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"codigoBooking", TXSKind::Int, 0}, false},
    {{"numeroBooking", TXSKind::String, 4}, true},
    {{"codigoOrdemServico", TXSKind::Int, 0}, false},
    {{"numeroOrgemServico", TXSKind::String, 4}, true}};
// The five identifying rows of kBloquearCancelamentoCargaParams with chaveCTe added at the end,
// which makes six. The three Strings share one C++ type, so their order matters as much as that of
// the Ints.
constexpr TParamDef kInformarSinitroAvariaCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"codigoBooking", TXSKind::Int, 0}, false},
    {{"numeroBooking", TXSKind::String, 4}, true},
    {{"codigoOrdemServico", TXSKind::Int, 0}, false},
    {{"numeroOrgemServico", TXSKind::String, 4}, true},
    {{"chaveCTe", TXSKind::String, 4}, true}};
constexpr TParamDef kBuscarCargasAguardandoConfirmacaoCancelamentoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kConfirmarRecebimentoCancelamentoCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false}};
// The load's protocol is followed by two free texts, the reason and then the requesting user. Both
// are Strings with equal flags, so a swap would file the user name as the reason.
constexpr TParamDef kSolicitarCancelamentoDaCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"motivoDoCancelamento", TXSKind::String, 4}, true},
    {{"usuarioERPSolicitouCancelamento", TXSKind::String, 4}, true}};
// Row for row the same as kSolicitarCancelamentoDaCargaParams, and kOperations gives both the same
// result type. The operation name alone decides whether the load or its documents are to be
// cancelled, so take care when copying between them.
constexpr TParamDef kSolicitarCancelamentoDosDocumentosDaCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"motivoDoCancelamento", TXSKind::String, 4}, true},
    {{"usuarioERPSolicitouCancelamento", TXSKind::String, 4}, true}};
// Identifies an order through protocoloIntegracaoPedido, where the two cancellations above name a
// load, and has no row for the requesting user. The result type is still the one those two share.
constexpr TParamDef kSolicitarCancelamentoDoPedidoParams[] = {
    {{"protocoloIntegracaoPedido", TXSKind::Int, 0}, false},
    {{"motivoDoCancelamento", TXSKind::String, 4}, true}};
constexpr TParamDef kConsultarDetalhesCancelamentoDaCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false}};
// Identical in shape to kConsultarDetalhesCancelamentoDaCargaParams, and both answer
// RetornoOfCargaCancelamentoVQbIXuKl. A caller holding only the answer cannot tell from its type
// which of the two queries produced it.
constexpr TParamDef kConsultarDetalhesCancelamentoDocumentosDaCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false}};
constexpr TParamDef kConsultarRateioFreteProdutosParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// Searches by a CodigosIntegracao contract instead of a protocol. The same contract feeds the
// summary query in the next array, but the results differ: an array of CargaIntegracao here, a
// single Carga there.
constexpr TParamDef kBuscarCargaPorCodigosIntegracaoParams[] = {
    {{"codigosIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CodigosIntegracao"}, true}};
constexpr TParamDef kBuscarResumoCargaPorCodigosIntegracaoParams[] = {
    {{"codigosIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "CodigosIntegracao"}, true}};
// The two Carregamento queries with paging, this one and the next, have equal rows and the same
// result type. Only the operation name separates those still being assembled from the rest.
constexpr TParamDef kBuscarCarregamentoEmMontagemPendenteIntegracaoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarCarregamentosPendentesIntegracaoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarPreCargaParams[] = {
    {{"protocoloPreCarga", TXSKind::Int, 0}, false}};
// The protocol here is that of a Carregamento and is a bare Int.
// kConfirmarIntegracaoCarregamentoEmMontagemParams looks just the same, so a mix-up between the
// two operations would not show in types or names.
constexpr TParamDef kConfirmarIntegracaoCarregamentoParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
constexpr TParamDef kConfirmarIntegracaoCarregamentoEmMontagemParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
// A list of Protocolos contracts, where AgruparCargas sends a list of ints. Hence the namespace
// and type are filled in here and the method takes a vector of object pointers.
constexpr TParamDef kVincularCargasParams[] = {
    {{"protocolos", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos", TXSKind::Contract, "Protocolos"}, true}};
constexpr TParamDef kBloquearCargaFilaCarregamentoParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
// Matches kBloquearCargaFilaCarregamentoParams exactly. The pair undo each other by name only, so
// when one changes its identifying row, look at the other as well.
constexpr TParamDef kLiberarCargaFilaCarregamentoParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
constexpr TParamDef kLiberarEmissaoSemNFeParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false}};
// The name emails is plural but the row is a single String, not a List. Several addresses would
// have to be put into that one text by the caller, and nothing here splits or checks it.
constexpr TParamDef kSolicitarEnvioEmailDocumentosDaCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"emails", TXSKind::String, 4}, true}};
constexpr TParamDef kConfirmarImpressaoCargaParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
constexpr TParamDef kConfirmarIntegracaoCargaComCanhotosDigitalizadosParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
// The protocol identifies the load and numeroCarga is the value to work with.
// kRemoverOutrosNumerosCargaParams has the same two rows, though there the number has a different
// part to play.
constexpr TParamDef kAlterarNumeroCargaParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false},
    {{"numeroCarga", TXSKind::String, 4}, true}};
constexpr TParamDef kRemoverOutrosNumerosCargaParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false},
    {{"numeroCarga", TXSKind::String, 4}, true}};
// The Int here belongs to an order, not a load: protocoloPedido. The answer is a RetornoOfboolean,
// so despite the name no load contract comes back from this query.
constexpr TParamDef kConsultarCargaPedidoParams[] = {
    {{"protocoloPedido", TXSKind::Int, 0}, false}};
// dataHora is declared as a String, so date and time cross the interface as text in whatever
// format the caller builds. Neither this row nor the method checks it.
constexpr TParamDef kInformarInicioViagemCargaParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false},
    {{"dataHora", TXSKind::String, 4}, true}};
constexpr TParamDef kConfirmarIntegracaoCancelamentoTransportadorParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarDiarioBordoParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
// AlteracaoPedido comes from the WebService_Pedido namespace, the only parameter contract that
// does. Its counterpart for reading results is RetornoAlteracaoPedido, which reaches the caller
// through ConsultarAlteracoesPedidosFinalizadas.
constexpr TParamDef kAlterarPedidoParams[] = {
    {{"alteracaoPedido", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Pedido, "AlteracaoPedido"}, true}};
// The vehicle model comes first and the protocol second. The model contract is in Embarcador_Carga
// and the protocol in WebService_Carga, two constants that are easy to confuse.
constexpr TParamDef kAtualizarModeloVeicularCargaParams[] = {
    {{"modeloVeicular", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "ModeloVeicular"}, true},
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
constexpr TParamDef kBuscarReciboValePedagioParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
// Same input as kBuscarReciboValePedagioParams; the difference lies in the result, which is one
// string there and an array of strings here.
constexpr TParamDef kBuscarListaReciboValePedagioParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarDocumentoCIOTParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
constexpr TParamDef kConsultarAlteracoesPedidosFinalizadasParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarCargasComCanhotosDigitalizadosParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Both limits are Decimals with 0 and false here, and with 4 and true in
// kAtualizarFaixaTemperaturaParams. The rest of the two arrays is equal, so they look like
// duplicates but cannot be merged.
constexpr TParamDef kCriarFaixaTemperaturaParams[] = {
    {{"codigoIntegracao", TXSKind::String, 4}, true},
    {{"descricao", TXSKind::String, 4}, true},
    {{"faixaInicial", TXSKind::Decimal, 0}, false},
    {{"faixaFinal", TXSKind::Decimal, 0}, false}};
// The limits carry 4 and true, where the creating operation has 0 and false. The C++ signatures of
// the two methods are the same and hide this difference, so it can be seen only in the tables.
constexpr TParamDef kAtualizarFaixaTemperaturaParams[] = {
    {{"codigoIntegracao", TXSKind::String, 4}, true},
    {{"descricao", TXSKind::String, 4}, true},
    {{"faixaInicial", TXSKind::Decimal, 4}, true},
    {{"faixaFinal", TXSKind::Decimal, 4}, true}};
// A single text marks the start; there is no row for an end or for a page size, so the caller
// cannot bound the answer from this side.
constexpr TParamDef kBuscarEDINotfisCargasParams[] = {
    {{"dataHoraInicio", TXSKind::String, 4}, true}};
constexpr TParamDef kBuscarAgrupamentoCargaParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
// Takes a list of order protocols as bare ints, in the style of kAgruparCargasParams. It goes with
// ConsultarAlteracoesPedidosFinalizadas, whose name it repeats after Confirmar.
constexpr TParamDef kConfirmarConsultaAlteracoesPedidosFinalizadasParams[] = {
    {{"protocolosIntegracaoPedido", TXSKind::List, 4, nullptr, nullptr, TXSKind::Int, "int"}, true}};
// One Int and no paging pair, although the result is a RetornoOfPaginacaoOf type. It is the one
// paged answer in this interface that is asked for without inicio and limite.
constexpr TParamDef kBuscarDetalhesValePedagioParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
constexpr TParamDef kConfirmarIntegracaoCargaPedidoDestinadoParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
// Pedido is taken from WebService_Carga. kClasses has further classes of that name in other
// namespaces, among them Resumo and EncaixeRetira, so the constant in this row is what picks the
// right one.
constexpr TParamDef kDisponibilizarCargaPedidosDestinadoParaSeparacaoParams[] = {
    {{"pedidos", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Pedido", TXSKind::Contract, "Pedido"}, true}};
constexpr TParamDef kBuscarCargaPorTransportadorParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
// Produto is the one of Embarcador_Pedido; EncaixeRetira has another Produto in kClasses. The
// method's fully qualified parameter type must name the same one.
constexpr TParamDef kSalvarProdutoParams[] = {
    {{"produto", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Pedido, "Produto"}, true}};
// The three journey operations, this one and the next two, identify their subject by chaveCTe and
// not by a protocol. All their rows are Strings, so any two arguments could be exchanged without a
// type error.
constexpr TParamDef kIniciarViagemParams[] = {
    {{"chaveCTe", TXSKind::String, 4}, true},
    {{"dataInicioViagem", TXSKind::String, 4}, true},
    {{"nomeEmpurrador", TXSKind::String, 4}, true}};
// The date element has its own name in each journey operation: dataInicioViagem, dataFinalViagem
// and dataPrevisaoEntrega. The rows otherwise agree, so a copied row needs exactly this name
// changed.
constexpr TParamDef kFinalizarViagemParams[] = {
    {{"chaveCTe", TXSKind::String, 4}, true},
    {{"dataFinalViagem", TXSKind::String, 4}, true}};
constexpr TParamDef kAtualizarPrevisaoEntregaParams[] = {
    {{"chaveCTe", TXSKind::String, 4}, true},
    {{"dataPrevisaoEntrega", TXSKind::String, 4}, true}};

// One row per operation: its name, its params array and the array's length, then the namespace and
// name of the result type, and a number. The lengths are literals, so 7 beside kAverbarCargaParams
// has to be kept in step with that array by hand; a larger count would read past its end.
// Operations without parameters have nullptr and 0, since C++ has no empty arrays. The name must
// equal the string in the method's Call, and the result type must match its template argument.
constexpr TOperationDef kOperations[] = {
    {"GerarEncaixeRetira", kGerarEncaixeRetiraParams, 1, NS_SGT_WebService, "RetornoOfArrayOfProtocolosVQbIXuKl", 5},
    {"AtualizarPLPeObejtoPostalCorreios", kAtualizarPLPeObejtoPostalCorreiosParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"RecebimentoBooking", kRecebimentoBookingParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"SolicitarPreCalculoCarga", kSolicitarPreCalculoCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarRotaCarga", kInformarRotaCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarValePedagioCarga", kIntegrarValePedagioCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarDadosTransporteCarga", kInformarDadosTransporteCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarEmbarqueContainer", kInformarEmbarqueContainerParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"GerarCarregamento", kGerarCarregamentoParams, 1, NS_SGT_WebService, "RetornoOfint", 5},
    {"AjustarDatasPedido", kAjustarDatasPedidoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"CallbackIntegracaoBooking", kCallbackIntegracaoBookingParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"SalvarDocumentoTransporte", kSalvarDocumentoTransporteParams, 1, NS_SGT_WebService, "RetornoOfint", 5},
    {"AdicionarCargaCompleta", kAdicionarCargaCompletaParams, 1, NS_SGT_WebService, "RetornoOfint", 5},
    {"EnviarCancelamentoCarga", kEnviarCancelamentoCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarCargaDocumentos", kEnviarCargaDocumentosParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConfirmarFrete", kConfirmarFreteParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarSeparacaoMercadoria", kInformarSeparacaoMercadoriaParams, 3, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"SalvarNavioViagemDirecao", kSalvarNavioViagemDirecaoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AlterarQuantidadeContainerBooking", kAlterarQuantidadeContainerBookingParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCargasPorTransportador", nullptr, 0, NS_SGT_WebService, "RetornoOfArrayOfCargaVQbIXuKl", 5},
    {"BuscarCargasPorTransportadorV2", kBuscarCargasPorTransportadorV2Params, 1, NS_SGT_WebService, "RetornoOfArrayOfCargaVQbIXuKl", 5},
    {"ConfirmarIntegracaoCargaTransportador", kConfirmarIntegracaoCargaTransportadorParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"EncerrarCarga", kEncerrarCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscaTiposDeOperacao", kBuscaTiposDeOperacaoParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", 5},
    {"BuscarModelosVeiculares", kBuscarModelosVeicularesParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", 5},
    {"BuscarTiposDeCargaEmbarcador", kBuscarTiposDeCargaEmbarcadorParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", 5},
    {"ConsultarCargaAtivaPorNumero", kConsultarCargaAtivaPorNumeroParams, 1, NS_SGT_WebService, "RetornoOfProtocolosVQbIXuKl", 5},
    {"AtualizarPedido", kAtualizarPedidoParams, 3, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AdicionarCarga", kAdicionarCargaParams, 1, NS_SGT_WebService, "RetornoOfProtocolosVQbIXuKl", 5},
    {"AdicionarAgrupamentoDeCargas", kAdicionarAgrupamentoDeCargasParams, 1, NS_SGT_WebService, "RetornoOfint", 5},
    {"AgruparCargas", kAgruparCargasParams, 1, NS_SGT_WebService, "RetornoOfint", 5},
    {"AtualizarCarga", kAtualizarCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AtualizarValorFrete", kAtualizarValorFreteParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AtualizarStatusPreCarga", kAtualizarStatusPreCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AtualizarRolagemCarga", kAtualizarRolagemCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCarga", kBuscarCargaParams, 1, NS_SGT_WebService, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", 5},
    {"BuscarCargasAgrupadasAguardandoIntegracao", nullptr, 0, NS_SGT_WebService, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", 5},
    {"ConfirmarIntegracaoCargasAgrupadas", kConfirmarIntegracaoCargasAgrupadasParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarSituacaoCarga", kBuscarSituacaoCargaParams, 1, NS_SGT_WebService, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", 5},
    {"BuscarDocumentacao", kBuscarDocumentacaoParams, 1, NS_SGT_WebService, "RetornoOfArrayOfDocumentacaooGuvdyq5", 5},
    {"BuscarDocumentacoesPendentesIntegracao", kBuscarDocumentacoesPendentesIntegracaoParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", 5},
    {"BuscarCargasPendentesIntegracao", kBuscarCargasPendentesIntegracaoParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", 5},
    {"BuscarCargasRedespachoPendenteIntegracao", kBuscarCargasRedespachoPendenteIntegracaoParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", 5},
    {"AdicionarPedido", kAdicionarPedidoParams, 2, NS_SGT_WebService, "RetornoOfProtocolosVQbIXuKl", 5},
    {"TransferirPedidoEntreCargas", kTransferirPedidoEntreCargasParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"RemoverPedido", kRemoverPedidoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConfirmarIntegracaoCarga", kConfirmarIntegracaoCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"FecharCarga", kFecharCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AverbarCarga", kAverbarCargaParams, 7, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BloquearCancelamentoCarga", kBloquearCancelamentoCargaParams, 5, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarSinitroAvariaCarga", kInformarSinitroAvariaCargaParams, 6, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", kBuscarCargasAguardandoConfirmacaoCancelamentoParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfint51p1vPsU", 5},
    {"ConfirmarRecebimentoCancelamentoCarga", kConfirmarRecebimentoCancelamentoCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"SolicitarCancelamentoDaCarga", kSolicitarCancelamentoDaCargaParams, 3, NS_SGT_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 5},
    {"SolicitarCancelamentoDosDocumentosDaCarga", kSolicitarCancelamentoDosDocumentosDaCargaParams, 3, NS_SGT_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 5},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedidoParams, 2, NS_SGT_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 5},
    {"ConsultarDetalhesCancelamentoDaCarga", kConsultarDetalhesCancelamentoDaCargaParams, 1, NS_SGT_WebService, "RetornoOfCargaCancelamentoVQbIXuKl", 5},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", kConsultarDetalhesCancelamentoDocumentosDaCargaParams, 1, NS_SGT_WebService, "RetornoOfCargaCancelamentoVQbIXuKl", 5},
    {"ConsultarRateioFreteProdutos", kConsultarRateioFreteProdutosParams, 1, NS_SGT_WebService, "RetornoOfArrayOfRateioFreteProdutoknUzgH84", 5},
    {"BuscarCargaPorCodigosIntegracao", kBuscarCargaPorCodigosIntegracaoParams, 1, NS_SGT_WebService, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", 5},
    {"BuscarResumoCargaPorCodigosIntegracao", kBuscarResumoCargaPorCodigosIntegracaoParams, 1, NS_SGT_WebService, "RetornoOfCargapqvO6z3K", 5},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", kBuscarCarregamentoEmMontagemPendenteIntegracaoParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", 5},
    {"BuscarCarregamentosPendentesIntegracao", kBuscarCarregamentosPendentesIntegracaoParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", 5},
    {"BuscarPreCarga", kBuscarPreCargaParams, 1, NS_SGT_WebService, "RetornoOfCarregamentoPreCargaYCIsJlsP", 5},
    {"ConfirmarIntegracaoCarregamento", kConfirmarIntegracaoCarregamentoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", kConfirmarIntegracaoCarregamentoEmMontagemParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"VincularCargas", kVincularCargasParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BloquearCargaFilaCarregamento", kBloquearCargaFilaCarregamentoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"LiberarCargaFilaCarregamento", kLiberarCargaFilaCarregamentoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"LiberarEmissaoSemNFe", kLiberarEmissaoSemNFeParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"SolicitarEnvioEmailDocumentosDaCarga", kSolicitarEnvioEmailDocumentosDaCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConfirmarImpressaoCarga", kConfirmarImpressaoCargaParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", kConfirmarIntegracaoCargaComCanhotosDigitalizadosParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AlterarNumeroCarga", kAlterarNumeroCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"RemoverOutrosNumerosCarga", kRemoverOutrosNumerosCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConsultarCargaPedido", kConsultarCargaPedidoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarInicioViagemCarga", kInformarInicioViagemCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCargasCanceladasPorTransportador", nullptr, 0, NS_SGT_WebService, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", 5},
    {"ConfirmarIntegracaoCancelamentoTransportador", kConfirmarIntegracaoCancelamentoTransportadorParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"BuscarDiarioBordo", kBuscarDiarioBordoParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"AlterarPedido", kAlterarPedidoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AtualizarModeloVeicularCarga", kAtualizarModeloVeicularCargaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarReciboValePedagio", kBuscarReciboValePedagioParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"BuscarListaReciboValePedagio", kBuscarListaReciboValePedagioParams, 1, NS_SGT_WebService, "RetornoOfArrayOfstringuHEDJ7Dj", 5},
    {"BuscarDocumentoCIOT", kBuscarDocumentoCIOTParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"ConsultarAlteracoesPedidosFinalizadas", kConsultarAlteracoesPedidosFinalizadasParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", 5},
    {"BuscarCargasComCanhotosDigitalizados", kBuscarCargasComCanhotosDigitalizadosParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfint51p1vPsU", 5},
    {"CriarFaixaTemperatura", kCriarFaixaTemperaturaParams, 4, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AtualizarFaixaTemperatura", kAtualizarFaixaTemperaturaParams, 4, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarEDINotfisCargas", kBuscarEDINotfisCargasParams, 1, NS_SGT_WebService, "RetornoOfArrayOfEDINotfisYCIsJlsP", 5},
    {"BuscarAgrupamentoCarga", kBuscarAgrupamentoCargaParams, 1, NS_SGT_WebService, "RetornoOfAgrupamentoCargaYCIsJlsP", 5},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", kConfirmarConsultaAlteracoesPedidosFinalizadasParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCargaPedidoDestinado", nullptr, 0, NS_SGT_WebService, "RetornoOfArrayOfCargaVQbIXuKl", 5},
    {"BuscarDetalhesValePedagio", kBuscarDetalhesValePedagioParams, 1, NS_SGT_WebService, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", 5},
    {"ConfirmarIntegracaoCargaPedidoDestinado", kConfirmarIntegracaoCargaPedidoDestinadoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", kDisponibilizarCargaPedidosDestinadoParaSeparacaoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCargaPorTransportador", kBuscarCargaPorTransportadorParams, 1, NS_SGT_WebService, "RetornoOfCargaVQbIXuKl", 5},
    {"SalvarProduto", kSalvarProdutoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IniciarViagem", kIniciarViagemParams, 3, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"FinalizarViagem", kFinalizarViagemParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"AtualizarPrevisaoEntrega", kAtualizarPrevisaoEntregaParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5}};

// Ties the whole operation table to the interface name and GUID. The 101 is the number of rows in
// kOperations, written as a literal: an added operation stays outside the table's stated range
// until it is raised. In the action text the token %operationName% stands for the operation's
// name, so BuscarCarga gives an action ending in ICargas/BuscarCarga. The namespace here is
// NS_Tempuri, distinct from the NS_SGT_WebService of the result types.
constexpr TInterfaceDef kInterface{"ICargas", ICargas::Guid, NS_Tempuri, "utf-8",
                                 "http://tempuri.org/ICargas/%operationName%", true, kOperations, 101};

// The contract classes of this binding: parameter types, the types nested inside them and the
// RetornoOf and PaginacaoOf wrappers. Several class names occur more than once in different
// namespaces, such as Carga, Pedido, Protocolos and CTe, so every entry is written from the global
// scope. Some wrapper names differ only in their suffix, like PaginacaoOfProtocolosVQbIXuKl and
// PaginacaoOfProtocolosoGuvdyq5, which must be copied whole. The length is taken with std::size,
// so a new entry needs no count changed.
constexpr const TRemotableClassDef *kClasses[] = {
    &::Dominio::ObjetosDeValor::Cliente::RemotableType,
    &::Dominio::ObjetosDeValor::Empresa::RemotableType,
    &::Dominio::ObjetosDeValor::Filial::RemotableType,
    &::Dominio::ObjetosDeValor::Localidade::RemotableType,
    &::Dominio::ObjetosDeValor::Motorista::RemotableType,
    &::Dominio::ObjetosDeValor::CTe::Observacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTe::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTeAnulacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTeComplementar::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTeSubstituicao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnterior::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::DocumentoAnteriorPapel::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::Duplicata::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoCarga::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::InformacaoModal::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAereoManuseio::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviario::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioBalsa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainer::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalAquaviarioContainerDocumento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalDutoviario::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviario::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalFerroviarioFerrovia::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodal::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainer::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalMultimodalContainerDocumento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ModalRodoviario::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::NFe::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::NotaFiscal::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::Observacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::OutroDocumento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ProdutoPerigoso::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::QuantidadeCarga::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::Seguro::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::UnidadeMedida::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::AgrupamentoCarga::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Anexo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::BlocoCarregamento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::CargaPedidoProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Carregamento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::CarregamentoPreCarga::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Container::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Distribuicao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::DivisaoCapacidadeModeloVeicular::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Doca::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::EDINotfis::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::EmpresaResponsavel::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::FaixaTemperatura::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::FreteNegociadoAprovador::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Funcionario::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::MotoristaContato::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Navio::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Porto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::PropostaComercial::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Schedule::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoCargaEmbarcador::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoDetalhe::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga::BlocoCarregamento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::ContaContabil::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Documentos::Documentacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Documentos::Protocolos::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Filial::Filial::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Financeiro::Justificativa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frete::Componente::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frete::ComponenteAdicional::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frete::FreteRota::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Equipamento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Marca::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Modelo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Proprietario::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::SegmentoVeiculo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::TecnologiaRastreador::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::TipoComunicacaoRastreador::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frota::Veiculo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::ICMS::ICMS::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::ISS::ISS::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::Endereco::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::EnderecoDadosComplementares::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::Pais::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Localidade::Regiao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Logistica::Fronteira::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Logistica::SubareaCliente::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::Lote::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalContabilizacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::Volume::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::BlocosPedidosCarregamento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalEntrega::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::CanalVenda::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::Deposito::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::FinalidadeProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::LinhaSeparacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::MarcaProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::ProdutoDivisaoCapacidade::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::RateioFreteProdutoComponentes::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::TipoEmbalagem::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Produtos::EnderecoProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Usuarios::PerfilAcesso::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::InformacoesAdicionais::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MesoRegiao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::TipoDT::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::TipoPercurso::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::UnidadeNegocio::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTeAnterior::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTeAnteriorNota::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::AjusteDatasPedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Booking::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingContainer::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingContainerDetails::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingPortage::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageCargoDetails::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageFreight::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingPortageRoutingInformation::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingStatus::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusAir::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::BookingStatusMaritme::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Carga::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaAgrupadaAguardandoIntegracao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaAtualizacaoRolagem::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaCancelamento::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaDocumentos::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaFilhaAguardandoIntegracao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracaoCompleta::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaPreCalculoFrete::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaPreCalculoFreteDadosPedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaRotaFrete::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CargaSituacao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::CodigosIntegracao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporte::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporteMaritimo::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Despachante::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::EmbarqueContainer::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Especie::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::InLand::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::NavioViagem::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::NotaFiscal::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Pedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::PortoViagem::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::PostagemCorreios::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::PracaValePedagio::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Protocolos::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::RetornoBooking::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::ValePedagio::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::ViaTransporte::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::Agrupador::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::PedidoAgrupamento::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::Roteirizacao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Carga::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Documento::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Resumo::Pedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CargaCancelamento::CargaCancelamento::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoAverbacaoCTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoCTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoCarga::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CargaCancelamento::JustificativaCancelamento::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Carregamento::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Pedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Produto::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::GestaoPatio::AtualizacaoStatusEtapa::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Pedido::AlteracaoPedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Pedido::Filiais::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Pedido::Organizacao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Pedido::RetornoAlteracaoPedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Rest::DocumentoTransporte::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Rest::Motorista::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Rest::Veiculo::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Pedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Rest::Unilever::Stage::RemotableType,
    &::SGT::WebService::PaginacaoOfCarregamentoYCIsJlsP::RemotableType,
    &::SGT::WebService::PaginacaoOfModeloVeicularYCIsJlsP::RemotableType,
    &::SGT::WebService::PaginacaoOfProtocolosVQbIXuKl::RemotableType,
    &::SGT::WebService::PaginacaoOfProtocolosoGuvdyq5::RemotableType,
    &::SGT::WebService::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H::RemotableType,
    &::SGT::WebService::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP::RemotableType,
    &::SGT::WebService::PaginacaoOfTipoOperacaoYCIsJlsP::RemotableType,
    &::SGT::WebService::PaginacaoOfValePedagioVQbIXuKl::RemotableType,
    &::SGT::WebService::PaginacaoOfint::RemotableType,
    &::SGT::WebService::RetornoOfAgrupamentoCargaYCIsJlsP::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfCargaIntegracaoVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfCargaSituacaoVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfDocumentacaooGuvdyq5::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfEDINotfisYCIsJlsP::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfProtocolosVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfRateioFreteProdutoknUzgH84::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfstringuHEDJ7Dj::RemotableType,
    &::SGT::WebService::RetornoOfCargaCancelamentoVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfCargaVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfCargapqvO6z3K::RemotableType,
    &::SGT::WebService::RetornoOfCarregamentoPreCargaYCIsJlsP::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfProtocolosVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::RemotableType,
    &::SGT::WebService::RetornoOfboolean::RemotableType,
    &::SGT::WebService::RetornoOfint::RemotableType,
    &::SGT::WebService::RetornoOfstring::RemotableType};

// The one piece of mutable state here. The same variable goes to RegisterBinding and to
// UnregisterBinding, which links the two calls. It is constant-initialised to 0, so it has its
// value before the constructor of registration runs.
int registrations = 0;

// Registers the binding while the module loads.
struct Registration {
  // Runs during static initialisation, through the registration object declared with the struct.
  // The tables it hands over are constexpr and so already in place, whatever order the program's
  // other source files are initialised in. No method of ICargas has to trigger this step.
  Registration() {
    // Each entry is the address of a descriptor that EnumType returns by reference; the
    // value-initialised enum in the call serves to pick the overload by type. As these are
    // function calls, the list is built when the constructor runs, while kClasses can be a
    // constant made of static members. The array itself is local and ends with the constructor,
    // but the descriptors it points to are not part of it. An enum used by a new contract field
    // belongs in this list.
    const TEnumDef *enums[] = {
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::AcondicionamentoCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ClassificacaoNFe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DiaSemana{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel{}),
      &EnumType(::Dominio::Enumeradores::FormaAverbacaoCTE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FretePrepaid{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicativoColetaEntrega{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalidadePagamentoFrete{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModeloNotaFiscal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget{}),
      &EnumType(::Dominio::Enumeradores::OpcaoSimNao{}),
      &EnumType(::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::PagamentoMaritimo{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAlteracaoPedido{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCancelamentoCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDigitalizacaoCanhoto{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFilial{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoNFeSefaz{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoRetornoFreteRota{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoTrackingDocumentacao{}),
      &EnumType(::Dominio::Enumeradores::StatusAverbacaoCTe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusEXP{}),
      &EnumType(::Dominio::Enumeradores::StatusMDFe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusPedidoEmbarcador{}),
      &EnumType(::Dominio::Enumeradores::TipoAmbiente{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoArea{}),
      &EnumType(::Dominio::Enumeradores::TipoAverbacaoCTe{}),
      &EnumType(::Dominio::Enumeradores::TipoCTE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCalculoCargaFracionada{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCancelamentoCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCanhoto{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComercial{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco{}),
      &EnumType(::Dominio::Enumeradores::TipoDocumentoAnulacao{}),
      &EnumType(::Dominio::Enumeradores::TipoDocumentoAverbacao{}),
      &EnumType(::Dominio::Enumeradores::TipoDocumentoCTe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFilial{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIMO{}),
      &EnumType(::Dominio::Enumeradores::TipoImpressao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoIntegracao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOutroDocumento{}),
      &EnumType(::Dominio::Enumeradores::TipoPagamento{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPedido{}),
      &EnumType(::Dominio::Enumeradores::TipoPessoa{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoProbe{}),
      &EnumType(::Dominio::Enumeradores::TipoPropostaFeeder{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeContainer{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo{}),
      &EnumType(::Dominio::Enumeradores::TipoProprietarioVeiculo{}),
      &EnumType(::Dominio::Enumeradores::TipoRateioProdutos{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado{}),
      &EnumType(::Dominio::Enumeradores::TipoSeguro{}),
      &EnumType(::Dominio::Enumeradores::TipoServico{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTipoSubareaCliente{}),
      &EnumType(::Dominio::Enumeradores::TipoTomador{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrackingDocumentacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrafego{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoUltimoPontoRoteirizacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UnidadeDeMedidaCTeAereo{}),
      &EnumType(::Dominio::Enumeradores::UnidadeMedida{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UsoMaterial{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Vazio{})};
    // Passes interface, classes and enums in one call. Both lengths come from std::size, which
    // works because the two are true arrays at this point; had they decayed to pointers it would
    // not compile. That makes kOperations, through kInterface, the only table with a handwritten
    // total.
    RegisterBinding(kInterface, kClasses, std::size(kClasses), enums, std::size(enums), registrations);
  }
  // Undoes the constructor's call when the static object is destroyed, at program exit or when the
  // module is unloaded. The tables are constants without destructors of their own, so they are
  // still readable at this point.
  ~Registration() { UnregisterBinding(registrations); }
} registration;

}  // namespace

// What BindService needs to know about this service: the interface table, the service and port
// names, and the path under which it is hosted. The path holds no host, so a different
// installation is chosen through the arguments of GetICargas and not by editing this line. Being a
// namespace-scope const, it can be seen from other source files only if a header declares it
// extern.
const TServiceIdentity ICargasIdentity{kInterface, "Cargas", "BasicHttpBinding_ICargas", "/SGT.WebService/Cargas.svc"};

// Entry point for callers. Every call builds a new ICargas; nothing is cached, so two calls give
// two independent objects even for equal arguments. UseWSDL and Addr are passed on as they are,
// and how they are weighed against the identity's path is left to BindService.
std::shared_ptr<ICargas> GetICargas(bool UseWSDL, const QString &Addr, std::shared_ptr<THTTPRIO> HTTPRIO) {
  // HTTPRIO arrives by value and is moved on, so the caller keeps its own reference while this
  // function adds no further one. After the move the local pointer is empty and must not be used
  // again.
  return std::make_shared<ICargas>(BindService(ICargasIdentity, UseWSDL, Addr, std::move(HTTPRIO)));
}

// The methods from here on share one pattern: wrap the arguments, in the order of the params
// array, and pass them to Call together with the operation's name. The result is a unique_ptr, so
// the caller owns the answer object and all it holds. The arguments are only borrowed: no method
// here frees or keeps them, and a contract passed by pointer must stay alive until the method
// returns.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfProtocolosVQbIXuKl> ICargas::GerarEncaixeRetira(const ::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Carregamento *carregamentoIntegracao) {
  // The arguments carry no names, so the position in the braces is all that matches a value to its
  // row in the params array. The cast takes the contract to its base TRemotable, so that classes
  // of all kinds reach TSOAPArg::Of as the same pointer type. It is checked at compile time and
  // fails for a class that does not derive from TRemotable; a null pointer stays null through it.
  return Call<::SGT::WebService::RetornoOfArrayOfProtocolosVQbIXuKl>("GerarEncaixeRetira", {TSOAPArg::Of(static_cast<const TRemotable *>(carregamentoIntegracao))});
}

// The vector holds plain pointers and is taken by const reference, so neither the list nor its
// items change hands. The caller frees the items itself once the method has returned.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarPLPeObejtoPostalCorreios(const std::vector<::Dominio::ObjetosDeValor::WebService::Carga::PostagemCorreios *> &postagensCorreios) {
  // OfItems takes the vector as it is, with no cast per item, unlike the single contracts. An
  // empty vector still produces an argument, so the argument count keeps matching the 1 in
  // kOperations.
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarPLPeObejtoPostalCorreios", {TSOAPArg::OfItems(postagensCorreios)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::RecebimentoBooking(const ::Dominio::ObjetosDeValor::WebService::Carga::Booking *booking) {
  return Call<::SGT::WebService::RetornoOfboolean>("RecebimentoBooking", {TSOAPArg::Of(static_cast<const TRemotable *>(booking))});
}

// The C++ argument keeps the element name of the row, cargaIntegracaoPreCalculo, though only as a
// reminder: the value is matched by position. The type behind it is CargaPreCalculoFrete.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::SolicitarPreCalculoCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaPreCalculoFrete *cargaIntegracaoPreCalculo) {
  return Call<::SGT::WebService::RetornoOfboolean>("SolicitarPreCalculoCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(cargaIntegracaoPreCalculo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::InformarRotaCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaRotaFrete *rotaFrete) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarRotaCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(rotaFrete))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::IntegrarValePedagioCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::ValePedagio *integracaoValePedagio) {
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarValePedagioCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(integracaoValePedagio))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::InformarDadosTransporteCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporte *dadosTransporte) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarDadosTransporteCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(dadosTransporte))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::InformarEmbarqueContainer(const ::Dominio::ObjetosDeValor::WebService::Carga::EmbarqueContainer *embarqueContainer) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarEmbarqueContainer", {TSOAPArg::Of(static_cast<const TRemotable *>(embarqueContainer))});
}

// Accepts the Carregamento of Embarcador::Carga. GerarEncaixeRetira takes a class with the same
// short name from another namespace, and the full qualification in the signature keeps a caller
// from passing the wrong one.
std::unique_ptr<::SGT::WebService::RetornoOfint> ICargas::GerarCarregamento(const ::Dominio::ObjetosDeValor::Embarcador::Carga::Carregamento *carregamento) {
  return Call<::SGT::WebService::RetornoOfint>("GerarCarregamento", {TSOAPArg::Of(static_cast<const TRemotable *>(carregamento))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AjustarDatasPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::AjusteDatasPedido *ajusteDatasPedido) {
  return Call<::SGT::WebService::RetornoOfboolean>("AjustarDatasPedido", {TSOAPArg::Of(static_cast<const TRemotable *>(ajusteDatasPedido))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::CallbackIntegracaoBooking(const ::Dominio::ObjetosDeValor::WebService::Carga::RetornoBooking *retornoBooking) {
  return Call<::SGT::WebService::RetornoOfboolean>("CallbackIntegracaoBooking", {TSOAPArg::Of(static_cast<const TRemotable *>(retornoBooking))});
}

// The answer wraps an int, not a yes or no. The same goes for GerarCarregamento,
// AdicionarCargaCompleta, AdicionarAgrupamentoDeCargas and AgruparCargas.
std::unique_ptr<::SGT::WebService::RetornoOfint> ICargas::SalvarDocumentoTransporte(const ::Dominio::ObjetosDeValor::WebService::Rest::DocumentoTransporte *documentoTransporte) {
  return Call<::SGT::WebService::RetornoOfint>("SalvarDocumentoTransporte", {TSOAPArg::Of(static_cast<const TRemotable *>(documentoTransporte))});
}

// CargaIntegracaoCompleta is a class of its own, not the CargaIntegracao that AdicionarCarga
// takes. The results differ too: RetornoOfint here and RetornoOfProtocolosVQbIXuKl there.
std::unique_ptr<::SGT::WebService::RetornoOfint> ICargas::AdicionarCargaCompleta(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracaoCompleta *cargaIntegracaoCompleta) {
  return Call<::SGT::WebService::RetornoOfint>("AdicionarCargaCompleta", {TSOAPArg::Of(static_cast<const TRemotable *>(cargaIntegracaoCompleta))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::EnviarCancelamentoCarga(const ::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoCarga *envioCancelamentoCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarCancelamentoCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(envioCancelamentoCarga))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::EnviarCargaDocumentos(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaDocumentos *cargaDocumentos) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarCargaDocumentos", {TSOAPArg::Of(static_cast<const TRemotable *>(cargaDocumentos))});
}

// Works on a Protocolos object instead of a bare number, so the caller has to build one first.
// Like the other contracts it is passed as a pointer to const and is not modified.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarFrete(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarFrete", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

// percentualSeparacao goes out as given; no check holds it between 0 and 100. The two leading ints
// can be swapped by mistake: with protocolo 50 and percentage 100 the reverse order is just as
// valid to the type system.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::InformarSeparacaoMercadoria(int protocolo, int percentualSeparacao, bool separacaoMercadoriaConfirmada) {
  // TSOAPArg::Of is overloaded, so the C++ type of each argument decides how it is wrapped. Two
  // ints and a bool answer to the Int, Int and Boolean rows; widening or changing a parameter's
  // type here would select another overload without the table noticing.
  return Call<::SGT::WebService::RetornoOfboolean>("InformarSeparacaoMercadoria", {TSOAPArg::Of(protocolo), TSOAPArg::Of(percentualSeparacao), TSOAPArg::Of(separacaoMercadoriaConfirmada)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::SalvarNavioViagemDirecao(const ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *viagem) {
  return Call<::SGT::WebService::RetornoOfboolean>("SalvarNavioViagemDirecao", {TSOAPArg::Of(static_cast<const TRemotable *>(viagem))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AlterarQuantidadeContainerBooking(int novaQuantidade, const QString &numeroBooking) {
  return Call<::SGT::WebService::RetornoOfboolean>("AlterarQuantidadeContainerBooking", {TSOAPArg::Of(novaQuantidade), TSOAPArg::Of(numeroBooking)});
}

// One of four operations without parameters, next to BuscarCargasAgrupadasAguardandoIntegracao,
// BuscarCargasCanceladasPorTransportador and BuscarCargaPedidoDestinado. Nothing in the call says
// which carrier is meant.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl> ICargas::BuscarCargasPorTransportador() {
  // The empty braces are an empty argument list and correspond to the nullptr and 0 in
  // kOperations. Adding a parameter means giving that row an array and a count as well.
  return Call<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl>("BuscarCargasPorTransportador", {});
}

// Returns the same type as BuscarCargasPorTransportador, so code that reads the one answer can
// read the other. The difference is the extra flag, whose name is negative: true asks for
// complementary loads to be left out.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl> ICargas::BuscarCargasPorTransportadorV2(bool naoRetornarCargasComplementares) {
  return Call<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl>("BuscarCargasPorTransportadorV2", {TSOAPArg::Of(naoRetornarCargasComplementares)});
}

// Answers RetornoOfstring, where most of the other confirming operations answer RetornoOfboolean.
// ConfirmarIntegracaoCancelamentoTransportador is the other exception, so a common handler for
// confirmations has to cope with both types.
std::unique_ptr<::SGT::WebService::RetornoOfstring> ICargas::ConfirmarIntegracaoCargaTransportador(int protocolo) {
  return Call<::SGT::WebService::RetornoOfstring>("ConfirmarIntegracaoCargaTransportador", {TSOAPArg::Of(protocolo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::EncerrarCarga(int protocoloIntegracaoCarga, const QString &ObservacaoEncerramento) {
  return Call<::SGT::WebService::RetornoOfboolean>("EncerrarCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(ObservacaoEncerramento)});
}

// One page per call: the method neither loops nor gathers results, so a caller who wants all
// entries has to advance inicio itself. Negative or zero values are not filtered out here.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU> ICargas::BuscaTiposDeOperacao(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU>("BuscaTiposDeOperacao", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU> ICargas::BuscarModelosVeiculares(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU>("BuscarModelosVeiculares", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU> ICargas::BuscarTiposDeCargaEmbarcador(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU>("BuscarTiposDeCargaEmbarcador", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Turns a load number into the Protocolos that other methods expect. The object is held inside the
// returned wrapper, so it must be used before that wrapper is released if it is passed on by
// pointer.
std::unique_ptr<::SGT::WebService::RetornoOfProtocolosVQbIXuKl> ICargas::ConsultarCargaAtivaPorNumero(const QString &numeroCarga) {
  return Call<::SGT::WebService::RetornoOfProtocolosVQbIXuKl>("ConsultarCargaAtivaPorNumero", {TSOAPArg::Of(numeroCarga)});
}

// The protocols are two plain ints in this method, while AtualizarCarga takes a Protocolos object
// for the same sort of identification. The payload type, CargaIntegracao, is the same in both.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *dadosIntegracao, int protocoloCarga, int protocoloPedido) {
  // Contract first, then the load's and the order's protocol, as the three rows of
  // kAtualizarPedidoParams demand. With load 10 and order 20 the last two arguments must be 10 and
  // 20; the reverse would compile and address something else.
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarPedido", {TSOAPArg::Of(static_cast<const TRemotable *>(dadosIntegracao)), TSOAPArg::Of(protocoloCarga), TSOAPArg::Of(protocoloPedido)});
}

std::unique_ptr<::SGT::WebService::RetornoOfProtocolosVQbIXuKl> ICargas::AdicionarCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *cargaIntegracao) {
  return Call<::SGT::WebService::RetornoOfProtocolosVQbIXuKl>("AdicionarCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(cargaIntegracao))});
}

std::unique_ptr<::SGT::WebService::RetornoOfint> ICargas::AdicionarAgrupamentoDeCargas(const ::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::Agrupador *Agrupador) {
  return Call<::SGT::WebService::RetornoOfint>("AdicionarAgrupamentoDeCargas", {TSOAPArg::Of(static_cast<const TRemotable *>(Agrupador))});
}

// Takes a QList of ints by reference where contract lists are vectors of pointers. An empty list
// is passed on like any other and is not rejected at this point.
std::unique_ptr<::SGT::WebService::RetornoOfint> ICargas::AgruparCargas(const QList<int> &ProtocoloCargas) {
  // IntVariants converts the QList into the variants that OfScalarItems accepts, because plain
  // ints have no TRemotable base to be handled through. The three int lists in this interface all
  // take this route, and OfItems is kept for contracts.
  return Call<::SGT::WebService::RetornoOfint>("AgruparCargas", {TSOAPArg::OfScalarItems(IntVariants(ProtocoloCargas))});
}

// Both contracts are needed: one says what the load should look like and the other which load is
// meant. Their C++ types differ, so the caller is protected against a swap by the signature.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *cargaIntegracao, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  // That protection ends inside the braces, where both pointers become const TRemotable *. The
  // order cargaIntegracao, protocolo has to be checked by eye against kAtualizarCargaParams.
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(cargaIntegracao)), TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarValorFrete(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor *valorFrete) {
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarValorFrete", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(static_cast<const TRemotable *>(valorFrete))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarStatusPreCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::WebService::GestaoPatio::AtualizacaoStatusEtapa *> &etapas) {
  // Shows the two wrappers side by side: Of for the single protocol and OfItems for the list of
  // stages. Together they make two arguments, whatever the number of stages; five stages do not
  // make six.
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarStatusPreCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::OfItems(etapas)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarRolagemCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaAtualizacaoRolagem *cargaAtualizacaoRolagem, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarRolagemCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(cargaAtualizacaoRolagem)), TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

// Though it is asked for a single Protocolos, the answer is an array of CargaIntegracao. A caller
// must be ready for none or several entries instead of exactly one.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaIntegracaoVQbIXuKl> ICargas::BuscarCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfArrayOfCargaIntegracaoVQbIXuKl>("BuscarCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl> ICargas::BuscarCargasAgrupadasAguardandoIntegracao() {
  return Call<::SGT::WebService::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl>("BuscarCargasAgrupadasAguardandoIntegracao", {});
}

// The ints are the protocols to be confirmed, in one request for the whole list. The single yes or
// no that comes back has no place for a result per entry.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarIntegracaoCargasAgrupadas(const QList<int> &ListaProtocoloCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCargasAgrupadas", {TSOAPArg::OfScalarItems(IntVariants(ListaProtocoloCarga))});
}

std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaSituacaoVQbIXuKl> ICargas::BuscarSituacaoCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfArrayOfCargaSituacaoVQbIXuKl>("BuscarSituacaoCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

// Needs the Protocolos from Embarcador::Documentos. The objects obtained from
// ConsultarCargaAtivaPorNumero or AdicionarCarga are of the WebService::Carga class and cannot be
// passed here; BuscarDocumentacoesPendentesIntegracao is the query whose pages carry the matching
// suffix oGuvdyq5.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfDocumentacaooGuvdyq5> ICargas::BuscarDocumentacao(const ::Dominio::ObjetosDeValor::Embarcador::Documentos::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfArrayOfDocumentacaooGuvdyq5>("BuscarDocumentacao", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU> ICargas::BuscarDocumentacoesPendentesIntegracao(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU>("BuscarDocumentacoesPendentesIntegracao", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Paging plus two code filters, all four always sent as arguments. An empty QString is passed on
// as it is, and what it means for the filter is for the service to decide.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU> ICargas::BuscarCargasPendentesIntegracao(int inicio, int limite, const QString &codigoIntegracaoTipoOperacao, const QString &codigoIntegracaoFilial) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>("BuscarCargasPendentesIntegracao", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite), TSOAPArg::Of(codigoIntegracaoTipoOperacao), TSOAPArg::Of(codigoIntegracaoFilial)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU> ICargas::BuscarCargasRedespachoPendenteIntegracao(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>("BuscarCargasRedespachoPendenteIntegracao", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Protocol first here, payload first in AtualizarCarga. The answer is a Protocolos wrapper, so a
// caller receives identifiers and not just a success flag.
std::unique_ptr<::SGT::WebService::RetornoOfProtocolosVQbIXuKl> ICargas::AdicionarPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *cargaIntegracao) {
  return Call<::SGT::WebService::RetornoOfProtocolosVQbIXuKl>("AdicionarPedido", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(static_cast<const TRemotable *>(cargaIntegracao))});
}

// The first pointer is the load the order leaves and the second the load it goes to. As both have
// the same type, the names protocoloOriginal and protocoloFinal are a caller's only guide.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::TransferirPedidoEntreCargas(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocoloOriginal, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocoloFinal) {
  return Call<::SGT::WebService::RetornoOfboolean>("TransferirPedidoEntreCargas", {TSOAPArg::Of(static_cast<const TRemotable *>(protocoloOriginal)), TSOAPArg::Of(static_cast<const TRemotable *>(protocoloFinal))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::RemoverPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("RemoverPedido", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarIntegracaoCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

// Identifies the load by an int, whereas ConfirmarIntegracaoCarga directly above wants a
// Protocolos object. Moving between the two, a caller has to take the number out of the object or
// build one.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::FecharCarga(int protocoloIntegracaoCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("FecharCarga", {TSOAPArg::Of(protocoloIntegracaoCarga)});
}

// Accepts the load, the booking and the service order side by side, the last two each as a code
// and as a number in text. No rule about which of them must be filled is enforced here, and all
// are sent along. novoValorMercadoria is a pointer to a decimal, not a floating-point number, so
// amounts are not rounded to binary on the way in.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking, const QString &numeroBooking, int codigoOrdemServico, const QString &numeroOrgemServico, ::Dominio::Enumeradores::FormaAverbacaoCTE forma, const TXSDecimal *novoValorMercadoria) {
  // The enum is cast to int to fit the overloads of TSOAPArg::Of. The row for forma states the
  // Enumeration kind and the type FormaAverbacaoCTE, and that descriptor is also in the enums
  // list; the bare number has its meaning only through them. Seven arguments have to line up with
  // seven rows.
  return Call<::SGT::WebService::RetornoOfboolean>("AverbarCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(codigoBooking), TSOAPArg::Of(numeroBooking), TSOAPArg::Of(codigoOrdemServico), TSOAPArg::Of(numeroOrgemServico), TSOAPArg::Of(int(forma)), TSOAPArg::Of(novoValorMercadoria)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::BloquearCancelamentoCarga(int protocoloIntegracaoCarga, int codigoBooking, const QString &numeroBooking, int codigoOrdemServico, const QString &numeroOrgemServico) {
  return Call<::SGT::WebService::RetornoOfboolean>("BloquearCancelamentoCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(codigoBooking), TSOAPArg::Of(numeroBooking), TSOAPArg::Of(codigoOrdemServico), TSOAPArg::Of(numeroOrgemServico)});
}

// Same leading five arguments as BloquearCancelamentoCarga, plus the text chaveCTe. Its length and
// digits are not checked before it is sent.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::InformarSinitroAvariaCarga(int protocoloIntegracaoCarga, int codigoBooking, const QString &numeroBooking, int codigoOrdemServico, const QString &numeroOrgemServico, const QString &chaveCTe) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarSinitroAvariaCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(codigoBooking), TSOAPArg::Of(numeroBooking), TSOAPArg::Of(codigoOrdemServico), TSOAPArg::Of(numeroOrgemServico), TSOAPArg::Of(chaveCTe)});
}

// The page holds bare ints instead of contracts. ConfirmarRecebimentoCancelamentoCarga takes one
// int, so a page of several entries needs one call for each.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> ICargas::BuscarCargasAguardandoConfirmacaoCancelamento(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU>("BuscarCargasAguardandoConfirmacaoCancelamento", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarRecebimentoCancelamentoCarga", {TSOAPArg::Of(protocoloIntegracaoCarga)});
}

// A request, not an immediate cancellation, to judge by the result: a
// RetornoSolicitacaoCancelamento value in place of the usual boolean. Code that treats the answers
// of all methods as yes or no does not fit the three cancellation requests.
std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> ICargas::SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga, const QString &motivoDoCancelamento, const QString &usuarioERPSolicitouCancelamento) {
  return Call<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>("SolicitarCancelamentoDaCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(motivoDoCancelamento), TSOAPArg::Of(usuarioERPSolicitouCancelamento)});
}

std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> ICargas::SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga, const QString &motivoDoCancelamento, const QString &usuarioERPSolicitouCancelamento) {
  return Call<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>("SolicitarCancelamentoDosDocumentosDaCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(motivoDoCancelamento), TSOAPArg::Of(usuarioERPSolicitouCancelamento)});
}

// The int is an order's protocol, while the two methods above take a load's. All three accept an
// int first and a text second, so passing a load's protocol here compiles.
std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> ICargas::SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido, const QString &motivoDoCancelamento) {
  return Call<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>("SolicitarCancelamentoDoPedido", {TSOAPArg::Of(protocoloIntegracaoPedido), TSOAPArg::Of(motivoDoCancelamento)});
}

std::unique_ptr<::SGT::WebService::RetornoOfCargaCancelamentoVQbIXuKl> ICargas::ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga) {
  return Call<::SGT::WebService::RetornoOfCargaCancelamentoVQbIXuKl>("ConsultarDetalhesCancelamentoDaCarga", {TSOAPArg::Of(protocoloIntegracaoCarga)});
}

std::unique_ptr<::SGT::WebService::RetornoOfCargaCancelamentoVQbIXuKl> ICargas::ConsultarDetalhesCancelamentoDocumentosDaCarga(int protocoloIntegracaoCarga) {
  return Call<::SGT::WebService::RetornoOfCargaCancelamentoVQbIXuKl>("ConsultarDetalhesCancelamentoDocumentosDaCarga", {TSOAPArg::Of(protocoloIntegracaoCarga)});
}

// The result class RetornoOfArrayOfRateioFreteProdutoknUzgH84 has a suffix of its own. It appears
// in kOperations, in kClasses and twice in this method, and has to be equal in all of them.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfRateioFreteProdutoknUzgH84> ICargas::ConsultarRateioFreteProdutos(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfArrayOfRateioFreteProdutoknUzgH84>("ConsultarRateioFreteProdutos", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaIntegracaoVQbIXuKl> ICargas::BuscarCargaPorCodigosIntegracao(const ::Dominio::ObjetosDeValor::WebService::Carga::CodigosIntegracao *codigosIntegracao) {
  return Call<::SGT::WebService::RetornoOfArrayOfCargaIntegracaoVQbIXuKl>("BuscarCargaPorCodigosIntegracao", {TSOAPArg::Of(static_cast<const TRemotable *>(codigosIntegracao))});
}

// The wrapper RetornoOfCargapqvO6z3K differs from the RetornoOfCargaVQbIXuKl of
// BuscarCargaPorTransportador in its suffix only. They are separate C++ types, so the answers of
// the two methods cannot be stored in the same variable.
std::unique_ptr<::SGT::WebService::RetornoOfCargapqvO6z3K> ICargas::BuscarResumoCargaPorCodigosIntegracao(const ::Dominio::ObjetosDeValor::WebService::Carga::CodigosIntegracao *codigosIntegracao) {
  return Call<::SGT::WebService::RetornoOfCargapqvO6z3K>("BuscarResumoCargaPorCodigosIntegracao", {TSOAPArg::Of(static_cast<const TRemotable *>(codigosIntegracao))});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU> ICargas::BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU>("BuscarCarregamentoEmMontagemPendenteIntegracao", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU> ICargas::BuscarCarregamentosPendentesIntegracao(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU>("BuscarCarregamentosPendentesIntegracao", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Returns a CarregamentoPreCarga and not the page of Carregamento that the two methods above give.
// The number asked for is a protocoloPreCarga, which is again just an int to the type system.
std::unique_ptr<::SGT::WebService::RetornoOfCarregamentoPreCargaYCIsJlsP> ICargas::BuscarPreCarga(int protocoloPreCarga) {
  return Call<::SGT::WebService::RetornoOfCarregamentoPreCargaYCIsJlsP>("BuscarPreCarga", {TSOAPArg::Of(protocoloPreCarga)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarIntegracaoCarregamento(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCarregamento", {TSOAPArg::Of(protocolo)});
}

// Differs from ConfirmarIntegracaoCarregamento in nothing but the operation name. Each belongs to
// its own query, so confirm entries with the method whose name matches the one that listed them.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCarregamentoEmMontagem", {TSOAPArg::Of(protocolo)});
}

// Needs whole Protocolos objects for the loads to be linked, unlike AgruparCargas, which is
// content with their ints. The caller keeps the objects alive for the length of the call.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::VincularCargas(const std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *> &protocolos) {
  return Call<::SGT::WebService::RetornoOfboolean>("VincularCargas", {TSOAPArg::OfItems(protocolos)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::BloquearCargaFilaCarregamento(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("BloquearCargaFilaCarregamento", {TSOAPArg::Of(protocolo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::LiberarCargaFilaCarregamento(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("LiberarCargaFilaCarregamento", {TSOAPArg::Of(protocolo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::LiberarEmissaoSemNFe(int protocoloIntegracaoCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("LiberarEmissaoSemNFe", {TSOAPArg::Of(protocoloIntegracaoCarga)});
}

// The addresses are one QString, matching the single String row. No separator is defined or
// inserted by this method.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga, const QString &emails) {
  return Call<::SGT::WebService::RetornoOfboolean>("SolicitarEnvioEmailDocumentosDaCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(emails)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarImpressaoCarga(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarImpressaoCarga", {TSOAPArg::Of(protocolo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCargaComCanhotosDigitalizados", {TSOAPArg::Of(protocolo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AlterarNumeroCarga(int protocoloCarga, const QString &numeroCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("AlterarNumeroCarga", {TSOAPArg::Of(protocoloCarga), TSOAPArg::Of(numeroCarga)});
}

// Takes the same pair as AlterarNumeroCarga. Since the signatures are equal, a wrong choice of
// method only shows in what the service does.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::RemoverOutrosNumerosCarga(int protocoloCarga, const QString &numeroCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("RemoverOutrosNumerosCarga", {TSOAPArg::Of(protocoloCarga), TSOAPArg::Of(numeroCarga)});
}

// Named like a lookup but declared to return a boolean wrapper. For the load itself there are
// methods such as BuscarCarga, which need a Protocolos object.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConsultarCargaPedido(int protocoloPedido) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConsultarCargaPedido", {TSOAPArg::Of(protocoloPedido)});
}

// The moment is a QString built by the caller. No QDateTime is involved, so neither its format nor
// a time zone is settled here.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::InformarInicioViagemCarga(int protocoloCarga, const QString &dataHora) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarInicioViagemCarga", {TSOAPArg::Of(protocoloCarga), TSOAPArg::Of(dataHora)});
}

// The answer is an array wrapper with the suffix g6I2ue_Sm, distinct from the CargaCancelamento
// wrapper that the ConsultarDetalhes methods return. Code written to read one of them does not
// accept the other.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm> ICargas::BuscarCargasCanceladasPorTransportador() {
  return Call<::SGT::WebService::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm>("BuscarCargasCanceladasPorTransportador", {});
}

std::unique_ptr<::SGT::WebService::RetornoOfstring> ICargas::ConfirmarIntegracaoCancelamentoTransportador(int protocolo) {
  return Call<::SGT::WebService::RetornoOfstring>("ConfirmarIntegracaoCancelamentoTransportador", {TSOAPArg::Of(protocolo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfstring> ICargas::BuscarDiarioBordo(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfstring>("BuscarDiarioBordo", {TSOAPArg::Of(protocoloCarga)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AlterarPedido(const ::Dominio::ObjetosDeValor::WebService::Pedido::AlteracaoPedido *alteracaoPedido) {
  return Call<::SGT::WebService::RetornoOfboolean>("AlterarPedido", {TSOAPArg::Of(static_cast<const TRemotable *>(alteracaoPedido))});
}

// Model first, protocol second, with both turned into base pointers in the call. Compare with
// AtualizarValorFrete, where the protocol leads.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarModeloVeicularCarga(const ::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *modeloVeicular, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarModeloVeicularCarga", {TSOAPArg::Of(static_cast<const TRemotable *>(modeloVeicular)), TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfstring> ICargas::BuscarReciboValePedagio(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfstring>("BuscarReciboValePedagio", {TSOAPArg::Of(protocoloCarga)});
}

// Use this one where a load may have several receipts; BuscarReciboValePedagio has room for a
// single string only. Both take the same int.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfstringuHEDJ7Dj> ICargas::BuscarListaReciboValePedagio(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfArrayOfstringuHEDJ7Dj>("BuscarListaReciboValePedagio", {TSOAPArg::Of(protocoloCarga)});
}

std::unique_ptr<::SGT::WebService::RetornoOfstring> ICargas::BuscarDocumentoCIOT(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfstring>("BuscarDocumentoCIOT", {TSOAPArg::Of(protocoloCarga)});
}

// Gives one page of changes. ConfirmarConsultaAlteracoesPedidosFinalizadas takes a whole list of
// order protocols, so a page can be confirmed in one request instead of entry by entry.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU> ICargas::ConsultarAlteracoesPedidosFinalizadas(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU>("ConsultarAlteracoesPedidosFinalizadas", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> ICargas::BuscarCargasComCanhotosDigitalizados(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU>("BuscarCargasComCanhotosDigitalizados", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// The limits are pointers to TXSDecimal, which the method only reads. It does not compare them, so
// a start above the end is passed on unchanged.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::CriarFaixaTemperatura(const QString &codigoIntegracao, const QString &descricao, const TXSDecimal *faixaInicial, const TXSDecimal *faixaFinal) {
  return Call<::SGT::WebService::RetornoOfboolean>("CriarFaixaTemperatura", {TSOAPArg::Of(codigoIntegracao), TSOAPArg::Of(descricao), TSOAPArg::Of(faixaInicial), TSOAPArg::Of(faixaFinal)});
}

// The signature equals that of CriarFaixaTemperatura, but the rows for both limits have other
// flags. codigoIntegracao comes first and is the only thing in the call that can tell which range
// is to be updated.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarFaixaTemperatura(const QString &codigoIntegracao, const QString &descricao, const TXSDecimal *faixaInicial, const TXSDecimal *faixaFinal) {
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarFaixaTemperatura", {TSOAPArg::Of(codigoIntegracao), TSOAPArg::Of(descricao), TSOAPArg::Of(faixaInicial), TSOAPArg::Of(faixaFinal)});
}

// Wants the start time as text and returns an array with no paging wrapper, so the whole answer
// arrives, and is held in memory, at once.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfEDINotfisYCIsJlsP> ICargas::BuscarEDINotfisCargas(const QString &dataHoraInicio) {
  return Call<::SGT::WebService::RetornoOfArrayOfEDINotfisYCIsJlsP>("BuscarEDINotfisCargas", {TSOAPArg::Of(dataHoraInicio)});
}

std::unique_ptr<::SGT::WebService::RetornoOfAgrupamentoCargaYCIsJlsP> ICargas::BuscarAgrupamentoCarga(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfAgrupamentoCargaYCIsJlsP>("BuscarAgrupamentoCarga", {TSOAPArg::Of(protocoloCarga)});
}

// The list is converted by IntVariants like the other int lists. The protocols are those of
// orders, not of loads, which the type QList<int> does not reveal.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarConsultaAlteracoesPedidosFinalizadas(const QList<int> &protocolosIntegracaoPedido) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarConsultaAlteracoesPedidosFinalizadas", {TSOAPArg::OfScalarItems(IntVariants(protocolosIntegracaoPedido))});
}

// No input, and the same array type as BuscarCargasPorTransportador. Its entries are confirmed one
// at a time with ConfirmarIntegracaoCargaPedidoDestinado, which takes an int.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl> ICargas::BuscarCargaPedidoDestinado() {
  return Call<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl>("BuscarCargaPedidoDestinado", {});
}

// The result is a page wrapper, yet there is no way to ask for a second page, since the load's
// protocol is the only argument.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU> ICargas::BuscarDetalhesValePedagio(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU>("BuscarDetalhesValePedagio", {TSOAPArg::Of(protocoloCarga)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::ConfirmarIntegracaoCargaPedidoDestinado(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCargaPedidoDestinado", {TSOAPArg::Of(protocolo)});
}

// Expects the Pedido class of WebService::Carga. The vector is passed whole, so all the orders go
// out in one request and share a single boolean answer.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::DisponibilizarCargaPedidosDestinadoParaSeparacao(const std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Pedido *> &pedidos) {
  return Call<::SGT::WebService::RetornoOfboolean>("DisponibilizarCargaPedidosDestinadoParaSeparacao", {TSOAPArg::OfItems(pedidos)});
}

// The single-load counterpart of BuscarCargasPorTransportador: the wrapper holds one Carga instead
// of an array, so code that loops over the list answer does not fit here.
std::unique_ptr<::SGT::WebService::RetornoOfCargaVQbIXuKl> ICargas::BuscarCargaPorTransportador(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfCargaVQbIXuKl>("BuscarCargaPorTransportador", {TSOAPArg::Of(protocoloCarga)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::SalvarProduto(const ::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto *produto) {
  return Call<::SGT::WebService::RetornoOfboolean>("SalvarProduto", {TSOAPArg::Of(static_cast<const TRemotable *>(produto))});
}

// Three QStrings in a row. Type checking cannot notice a swap of the key, the date and the name,
// so the argument order has to be compared with kIniciarViagemParams.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::IniciarViagem(const QString &chaveCTe, const QString &dataInicioViagem, const QString &nomeEmpurrador) {
  return Call<::SGT::WebService::RetornoOfboolean>("IniciarViagem", {TSOAPArg::Of(chaveCTe), TSOAPArg::Of(dataInicioViagem), TSOAPArg::Of(nomeEmpurrador)});
}

// Belongs with IniciarViagem by way of the same chaveCTe, but no state is kept between the two
// calls. That a journey has been started before it is ended is not checked on this side.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::FinalizarViagem(const QString &chaveCTe, const QString &dataFinalViagem) {
  return Call<::SGT::WebService::RetornoOfboolean>("FinalizarViagem", {TSOAPArg::Of(chaveCTe), TSOAPArg::Of(dataFinalViagem)});
}

// Shares its shape with FinalizarViagem, one key and one date as text. Picking the wrong method of
// the two would report an estimate as the end of the journey, or the reverse.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICargas::AtualizarPrevisaoEntrega(const QString &chaveCTe, const QString &dataPrevisaoEntrega) {
  return Call<::SGT::WebService::RetornoOfboolean>("AtualizarPrevisaoEntrega", {TSOAPArg::Of(chaveCTe), TSOAPArg::Of(dataPrevisaoEntrega)});
}

