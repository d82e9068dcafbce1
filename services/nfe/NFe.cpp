// The transport-management services' wire tables, written out once from their contract tables.

#include "NFe.h"

namespace {

// Describes the INFe SOAP service to the SOAP layer and gives callers a typed C++ method for each
// operation. The parameter tables feed kOperations, which feeds kInterface; Registration hands
// that, with the class and enum lists, to RegisterBinding while the module loads. Callers then
// obtain an INFe from GetINFe, and each method wraps its arguments as TSOAPArg values and passes
// them with the operation's name to Call. The arguments carry no names of their own, so row order,
// method signature and argument list must stay in step.
constexpr TParamDef kBuscarNotasFiscaisVinculadasParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false},
    {{"protocoloPedido", TXSKind::Int, 0}, false},
    {{"chaveCTe", TXSKind::String, 4}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Bytes rows carry 0 and true, whereas Int and Decimal rows carry 0 and false, and String,
// DateTime, Contract and List rows carry 4 and true. That pairing holds in every parameter table
// here, so model a new row on an existing one of the same kind.
constexpr TParamDef kEnviarStreamImagemCanhotoParams[] = {
    {{"imagem", TXSKind::Bytes, 0}, true}};
constexpr TParamDef kEnviarImagemCanhotoLeituraOCRParams[] = {
    {{"usuario", TXSKind::Int, 0}, false},
    {{"tokenImagem", TXSKind::String, 4}, true}};
// Several neighbouring rows share a kind: latitude and longitude, usuario and canhoto, numeroNota
// and serieNota. Swapping two of them here without changing the method still compiles, but the
// values would then go out under each other's names. The delivery date is the one DateTime row in
// these tables.
constexpr TParamDef kEnviarImagemCanhotoParams[] = {
    {{"latitude", TXSKind::String, 4}, true},
    {{"longitude", TXSKind::String, 4}, true},
    {{"usuario", TXSKind::Int, 0}, false},
    {{"canhoto", TXSKind::Int, 0}, false},
    {{"tokenImagem", TXSKind::String, 4}, true},
    {{"dataEntregaNotaCliente", TXSKind::DateTime, 4}, true},
    {{"chaveNFe", TXSKind::String, 4}, true},
    {{"numeroNota", TXSKind::Int, 0}, false},
    {{"serieNota", TXSKind::Int, 0}, false},
    {{"cnpjCpfEmissor", TXSKind::String, 4}, true}};
// The paging pair inicio and limite opens this table but closes those of
// BuscarNotasFiscaisVinculadas and BuscarCanhotosAvulsos, so a call copied from either of those
// needs its arguments reordered.
constexpr TParamDef kBuscarCargasAguardandoNotasFiscaisParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false},
    {{"codigoTipoOperacao", TXSKind::String, 4}, true}};
// A Contract row adds the XML namespace and type name of the class being sent. Both have to agree
// with the Protocolos class whose RemotableType stands in kClasses.
constexpr TParamDef kConfirmarRecebimentoCargaAguardandoNotasFiscaisParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true}};
// Has the same single Bytes row as kEnviarXMLNotaFiscalParams. The two operations take identical
// input and return the same type, so only the operation name tells them apart.
constexpr TParamDef kEnviarArquivoXMLNFeParams[] = {
    {{"arquivo", TXSKind::Bytes, 0}, true}};
// A list of contracts names the item type with its namespace, then gives the item kind and the
// name once more. Lists of plain strings, as in kEnvioNFeColetaParams, leave namespace and type
// null and finish with the String kind and "string".
constexpr TParamDef kIntegrarNotasFiscaisParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"TokensXMLNotasFiscais", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "TokenNF", TXSKind::Contract, "TokenNF"}, true}};
// The first two rows repeat kIntegrarNotasFiscaisParams; the two added contracts come from
// different namespaces, Embarcador_Carga for Averbacao and MDFe for ValePedagio. XML names are
// case-sensitive, so the capital letters in these two rows count, just as the lower-case protocolo
// does.
constexpr TParamDef kIntegrarNotasFiscaisComAverbacaoeValePedagioParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"TokensXMLNotasFiscais", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "TokenNF", TXSKind::Contract, "TokenNF"}, true},
    {{"Averbacao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Carga, "Averbacao"}, true},
    {{"ValePedagio", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_MDFe, "ValePedagio"}, true}};
// The TokenNF parameter is spelled differently in each operation that takes it: tokenXML here,
// TokenXMLNotaFiscal in IntegrarNotaFiscalPorPedido, and TokensXMLNotasFiscais where a list is
// sent. Making them uniform would change the names on the wire.
constexpr TParamDef kIntegrarNotaFiscalParams[] = {
    {{"tokenXML", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "TokenNF"}, true}};
constexpr TParamDef kInformarCancelamentoNotaFiscalParams[] = {
    {{"protocoloNFe", TXSKind::Int, 0}, false}};
// The order is identified by a whole Pedido contract from the WebService_Carga namespace, where
// the other integration operations take Protocolos or no identifier beside the token.
constexpr TParamDef kIntegrarNotaFiscalPorPedidoParams[] = {
    {{"Pedido", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Pedido"}, true},
    {{"TokenXMLNotaFiscal", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "TokenNF"}, true}};
constexpr TParamDef kSolicitarNotasFiscaisParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
// This key is called protocoloIntegracaoCarga, while kSolicitarNotasFiscaisParams and
// kBuscarNotasFiscaisVinculadasParams use protocoloCarga. The names are not interchangeable in the
// message.
constexpr TParamDef kBuscarCanhotosAvulsosParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {{"protocoloNFe", TXSKind::Int, 0}, false}};
// Pairs the Protocolos contract with the note's key as a String. kExcluirNotaFiscalParams starts
// with the same contract but picks the note by an Int, protocoloNotaFiscal.
constexpr TParamDef kExcluirNotaFiscalPorChaveParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"chaveNFe", TXSKind::String, 4}, true}};
constexpr TParamDef kExcluirNotaFiscalParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"protocoloNotaFiscal", TXSKind::Int, 0}, false}};
// This NotaFiscal belongs to the WebService_Carga namespace. The notasFiscais lists in the tables
// below use another class of the same name from Embarcador_NFe, so the namespace constant is what
// separates the two.
constexpr TParamDef kRemoverNotaFiscalParams[] = {
    {{"notaFiscal", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "NotaFiscal"}, true}};
constexpr TParamDef kInformarNotasFiscaisPorNumeroControleParams[] = {
    {{"notasFiscais", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscal", TXSKind::Contract, "NotaFiscal"}, true},
    {{"NumeroControle", TXSKind::String, 4}, true}};
constexpr TParamDef kInformarDadosContabeisNotaFiscalParams[] = {
    {{"notasFiscais", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscal", TXSKind::Contract, "NotaFiscal"}, true}};
// Row order matches kIntegrarNotasFiscaisParams, contract first and list second, but the list
// holds full NotaFiscal contracts instead of TokenNF ones.
constexpr TParamDef kIntegrarDadosNotasFiscaisParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"notasFiscais", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscal", TXSKind::Contract, "NotaFiscal"}, true}};
constexpr TParamDef kEnviarStreamImagemOcorrenciaParams[] = {
    {{"imagem", TXSKind::Bytes, 0}, true}};
constexpr TParamDef kEnviarDigitalizacaoCanhotoParams[] = {
    {{"canhotoIntegracao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "Canhoto"}, true}};
// usuario and ocorrencia are both Int and adjacent, so the compiler cannot notice if their order
// here drifts from the method's argument list.
constexpr TParamDef kEnviarImagemOcorrenciaParams[] = {
    {{"usuario", TXSKind::Int, 0}, false},
    {{"ocorrencia", TXSKind::Int, 0}, false},
    {{"tokenImagem", TXSKind::String, 4}, true}};
constexpr TParamDef kBuscarCanhotosNotasFiscaisDigitalizadosParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Here protocolo is a plain Int, as it is in kBuscarCanhotoParams. In the tables that integrate,
// link or exclude notes the same name labels a Protocolos contract, so the kind cannot be judged
// from the name.
constexpr TParamDef kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarCanhotoParams[] = {
    {{"protocolo", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarCanhotoPorChaveNFeParams[] = {
    {{"chaveNFe", TXSKind::String, 4}, true}};
constexpr TParamDef kSolicitarCancelamentoDoPedidoParams[] = {
    {{"protocoloIntegracaoPedido", TXSKind::Int, 0}, false},
    {{"motivoDoCancelamento", TXSKind::String, 4}, true}};
// Holds the only Decimal row, taraContainer, and two adjacent string lists. listaLacres and
// listaChaves have identical definitions apart from their names, so their order is all that keeps
// seals and keys from changing places.
constexpr TParamDef kEnvioNFeColetaParams[] = {
    {{"numeroOS", TXSKind::String, 4}, true},
    {{"numeroContainer", TXSKind::String, 4}, true},
    {{"taraContainer", TXSKind::Decimal, 0}, false},
    {{"listaLacres", TXSKind::List, 4, nullptr, nullptr, TXSKind::String, "string"}, true},
    {{"listaChaves", TXSKind::List, 4, nullptr, nullptr, TXSKind::String, "string"}, true}};
// Both creation dates are String rows, not DateTime, so their text goes out as the caller
// formatted it and no date type checks it on the way. numerosCarga is a list, which lets one
// request name several loads.
constexpr TParamDef kBuscarNotasPorNumeroCargaParams[] = {
    {{"numerosCarga", TXSKind::List, 4, nullptr, nullptr, TXSKind::String, "string"}, true},
    {{"dataCriacaoCargaInicial", TXSKind::String, 4}, true},
    {{"dataCriacaoCargaFinal", TXSKind::String, 4}, true},
    {{"codigoIntegracaoFilial", TXSKind::String, 4}, true},
    {{"destinatario", TXSKind::String, 4}, true},
    {{"codigoTipoOperacao", TXSKind::String, 4}, true}};
constexpr TParamDef kEnviarXMLNotaFiscalParams[] = {
    {{"arquivo", TXSKind::Bytes, 0}, true}};
// The list items are NotaFiscalChave contracts, not bare key strings like listaChaves in
// kEnvioNFeColetaParams, so each key has to be wrapped in an object first.
constexpr TParamDef kVincularNotaFiscalParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"listaNotasFiscaisChaves", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_NFe, "NotaFiscalChave", TXSKind::Contract, "NotaFiscalChave"}, true}};

// Each row joins an operation name to its parameter table, a handwritten row count, and the
// namespace and name of its result type. The count must equal the table's length:
// EnviarImagemCanhoto says 10 for its ten rows. A larger number would reach past the end of the
// array, and a smaller one would leave out the last parameters. The type names, suffixes included,
// match the class names the INFe methods give to Call, so a changed result type has to be edited
// in both places.
constexpr TOperationDef kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", kBuscarNotasFiscaisVinculadasParams, 5, NS_SGT_WebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", 5},
    {"EnviarStreamImagemCanhoto", kEnviarStreamImagemCanhotoParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"EnviarImagemCanhotoLeituraOCR", kEnviarImagemCanhotoLeituraOCRParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarImagemCanhoto", kEnviarImagemCanhotoParams, 10, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCargasAguardandoNotasFiscais", kBuscarCargasAguardandoNotasFiscaisParams, 3, NS_SGT_WebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", 5},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", kConfirmarRecebimentoCargaAguardandoNotasFiscaisParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarArquivoXMLNFe", kEnviarArquivoXMLNFeParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"IntegrarNotasFiscais", kIntegrarNotasFiscaisParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", kIntegrarNotasFiscaisComAverbacaoeValePedagioParams, 4, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarNotaFiscal", kIntegrarNotaFiscalParams, 1, NS_SGT_WebService, "RetornoOfint", 5},
    {"InformarCancelamentoNotaFiscal", kInformarCancelamentoNotaFiscalParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarNotaFiscalPorPedido", kIntegrarNotaFiscalPorPedidoParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"SolicitarNotasFiscais", kSolicitarNotasFiscaisParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCanhotosAvulsos", kBuscarCanhotosAvulsosParams, 3, NS_SGT_WebService, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", 5},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", 5},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ExcluirNotaFiscalPorChave", kExcluirNotaFiscalPorChaveParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ExcluirNotaFiscal", kExcluirNotaFiscalParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"RemoverNotaFiscal", kRemoverNotaFiscalParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarNotasFiscaisPorNumeroControle", kInformarNotasFiscaisPorNumeroControleParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"InformarDadosContabeisNotaFiscal", kInformarDadosContabeisNotaFiscalParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarDadosNotasFiscais", kIntegrarDadosNotasFiscaisParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarStreamImagemOcorrencia", kEnviarStreamImagemOcorrenciaParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"EnviarDigitalizacaoCanhoto", kEnviarDigitalizacaoCanhotoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarImagemOcorrencia", kEnviarImagemOcorrenciaParams, 3, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCanhotosNotasFiscaisDigitalizados", kBuscarCanhotosNotasFiscaisDigitalizadosParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", 5},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCanhoto", kBuscarCanhotoParams, 1, NS_SGT_WebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", 5},
    {"BuscarCanhotoPorChaveNFe", kBuscarCanhotoPorChaveNFeParams, 1, NS_SGT_WebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", 5},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedidoParams, 2, NS_SGT_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", 5},
    {"EnvioNFeColeta", kEnvioNFeColetaParams, 5, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarNotasPorNumeroCarga", kBuscarNotasPorNumeroCargaParams, 6, NS_SGT_WebService, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", 5},
    {"EnviarXMLNotaFiscal", kEnviarXMLNotaFiscalParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"VincularNotaFiscal", kVincularNotaFiscalParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5}};

// The final 34 is the number of rows in kOperations and is not computed, so adding or removing an
// operation means changing it too. The %operationName% marker keeps the place of the operation's
// name, which lets one action template serve all the rows.
constexpr TInterfaceDef kInterface{"INFe", INFe::Guid, NS_Tempuri, "utf-8",
                                 "http://tempuri.org/INFe/%operationName%", true, kOperations, 34};

// Lists the classes that can occur in requests and results: the contracts named in the parameter
// tables, the result wrappers, the page types inside those wrappers, and the domain classes. A new
// contract in a parameter table or a new result type needs its RemotableType here as well. Some
// simple names occur twice, such as NotaFiscal and Empresa, and differ only by C++ namespace.
constexpr const TRemotableClassDef *kClasses[] = {
    &::Dominio::ObjetosDeValor::Empresa::RemotableType,
    &::Dominio::ObjetosDeValor::Localidade::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Anexo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::CargaPedidoProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::CentroCusto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Container::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::DivisaoCapacidadeModeloVeicular::RemotableType,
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
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Transbordo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Filial::Filial::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Financeiro::PlanoDeConta::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frete::Componente::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Frete::ComponenteAdicional::RemotableType,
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
    &::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoAvulso::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::CanhotoNotaFiscal::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::Lote::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalChave::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalContabilizacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::NFe::Volume::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::FinalidadeProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::LinhaSeparacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::MarcaProduto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::ProdutoDivisaoCapacidade::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pedido::TipoEmbalagem::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Produtos::EnderecoProduto::RemotableType,
    &::Dominio::ObjetosDeValor::MDFe::ValePedagio::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MesoRegiao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::NotaFiscal::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Pedido::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Protocolos::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::NFe::DadosNotaFiscal::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Pedido::Filiais::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Pedido::Organizacao::RemotableType,
    &::SGT::WebService::PaginacaoOfCanhoto6G1AQy_Sx::RemotableType,
    &::SGT::WebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx::RemotableType,
    &::SGT::WebService::PaginacaoOfDadosNotaFiscalgj5B5PAD::RemotableType,
    &::SGT::WebService::PaginacaoOfNotaFiscal6G1AQy_Sx::RemotableType,
    &::SGT::WebService::PaginacaoOfProtocolosVQbIXuKl::RemotableType,
    &::SGT::WebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::RemotableType,
    &::SGT::WebService::RetornoOfboolean::RemotableType,
    &::SGT::WebService::RetornoOfint::RemotableType,
    &::SGT::WebService::RetornoOfstring::RemotableType};

// The same variable goes to RegisterBinding and UnregisterBinding, so both refer to one count
// belonging to this translation unit. Its constant initialiser takes effect before any constructor
// runs, so it is already zero when Registration starts.
int registrations = 0;

// Registers the binding while the module loads.
struct Registration {
  // Runs during static initialisation, through the single registration object declared with the
  // struct. kInterface and kClasses are constexpr and therefore ready by then, whatever order the
  // constructors of other translation units run in.
  Registration() {
    // Every argument is a value-initialised enum that serves as a tag: its type alone decides
    // which TEnumDef EnumType returns, and its value carries no information. The array is local
    // and lasts only until the constructor returns, unlike kClasses, which has static storage.
    const TEnumDef *enums[] = {
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ClassificacaoNFe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil{}),
      &EnumType(::Dominio::Enumeradores::FormaAverbacaoCTE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalidadePagamentoFrete{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget{}),
      &EnumType(::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RetornoSolicitacaoCancelamento{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCanhoto{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDigitalizacaoCanhoto{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFilial{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoNFeSefaz{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCanhoto{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco{}),
      &EnumType(::Dominio::Enumeradores::TipoDocumentoAverbacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFilial{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoInclusaoPedagioBaseCalculoICMS{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOperacaoNotaFiscal{}),
      &EnumType(::Dominio::Enumeradores::TipoPagamento{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPagamentoCIOT{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoParentesco{}),
      &EnumType(::Dominio::Enumeradores::TipoPessoa{}),
      &EnumType(::Dominio::Enumeradores::TipoPropostaFeeder{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropostaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeContainer{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoPropriedadeVeiculo{}),
      &EnumType(::Dominio::Enumeradores::TipoProprietarioVeiculo{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoRodado{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal{}),
      &EnumType(::Dominio::Enumeradores::TipoTomador{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo{}),
      &EnumType(::Dominio::Enumeradores::UnidadeMedida{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UsoMaterial{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusNfe{}),
      &EnumType(::Dominio::Enumeradores::TipoCompraValePedagio{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoNotaFiscalIntegrada{})};
    // Both list lengths come from std::size, so a class or enum can be added without touching a
    // count. kOperations and the parameter tables work differently, with their lengths written by
    // hand.
    RegisterBinding(kInterface, kClasses, std::size(kClasses), enums, std::size(enums), registrations);
  }
  // Runs when static objects are destroyed, at program exit or when the module is unloaded, and
  // gives back what the constructor registered. registrations is a plain int with no destructor,
  // so it can still be used at that point.
  ~Registration() { UnregisterBinding(registrations); }
} registration;

}  // namespace

// Combines the interface description with the service name, the port name and the relative service
// path. GetINFe passes it on to BindService, so these values are kept in one place and not
// repeated by callers.
const TServiceIdentity INFeIdentity{kInterface, "NFe", "BasicHttpBinding_INFe", "/SGT.WebService/NFe.svc"};

// Creates a new INFe on each call and caches nothing, so two calls give two independent client
// objects even for the same address. UseWSDL and Addr go to BindService unchanged, with no check
// made here.
std::shared_ptr<INFe> GetINFe(bool UseWSDL, const QString &Addr, std::shared_ptr<THTTPRIO> HTTPRIO) {
  // HTTPRIO arrives by value and is moved on, so the caller's share passes to BindService without
  // another reference count change. The INFe is then constructed from whatever BindService
  // returns.
  return std::make_shared<INFe>(BindService(INFeIdentity, UseWSDL, Addr, std::move(HTTPRIO)));
}

// This method sets the pattern for those below: the template argument names the result class, the
// string selects the row in kOperations, and the braces list the arguments in row order. The
// compiler does not compare the string with the table, so renaming an operation means editing
// both. The caller owns the returned object through the unique_ptr.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU> INFe::BuscarNotasFiscaisVinculadas(int protocoloCarga, int protocoloPedido, const QString &chaveCTe, int inicio, int limite) {
  // Four of the five arguments are int, so their position alone separates them.
  // BuscarNotasFiscaisVinculadas(7, 0, key, 0, 50) sends protocoloCarga 7, protocoloPedido 0, the
  // key, inicio 0 and limite 50; the zeros are passed on, not dropped here.
  return Call<::SGT::WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU>("BuscarNotasFiscaisVinculadas", {TSOAPArg::Of(protocoloCarga), TSOAPArg::Of(protocoloPedido), TSOAPArg::Of(chaveCTe), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Sends only the image bytes and gets a string result. No user, receipt or note number goes with
// them; EnviarImagemCanhoto carries those fields, and it takes a tokenImagem string where this
// method takes bytes.
std::unique_ptr<::SGT::WebService::RetornoOfstring> INFe::EnviarStreamImagemCanhoto(const QByteArray &imagem) {
  return Call<::SGT::WebService::RetornoOfstring>("EnviarStreamImagemCanhoto", {TSOAPArg::Of(imagem)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::EnviarImagemCanhotoLeituraOCR(int usuario, const QString &tokenImagem) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarImagemCanhotoLeituraOCR", {TSOAPArg::Of(usuario), TSOAPArg::Of(tokenImagem)});
}

// The coordinates are strings, so the caller decides their number format. dataEntregaNotaCliente
// is a pointer, which allows a null to be passed, while the int arguments have no way to say "not
// given": a 0 is wrapped like any other number.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::EnviarImagemCanhoto(const QString &latitude, const QString &longitude, int usuario, int canhoto, const QString &tokenImagem, const TXSDateTime *dataEntregaNotaCliente, const QString &chaveNFe, int numeroNota, int serieNota, const QString &cnpjCpfEmissor) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarImagemCanhoto", {TSOAPArg::Of(latitude), TSOAPArg::Of(longitude), TSOAPArg::Of(usuario), TSOAPArg::Of(canhoto), TSOAPArg::Of(tokenImagem), TSOAPArg::Of(dataEntregaNotaCliente), TSOAPArg::Of(chaveNFe), TSOAPArg::Of(numeroNota), TSOAPArg::Of(serieNota), TSOAPArg::Of(cnpjCpfEmissor)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU> INFe::BuscarCargasAguardandoNotasFiscais(int inicio, int limite, const QString &codigoTipoOperacao) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>("BuscarCargasAguardandoNotasFiscais", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite), TSOAPArg::Of(codigoTipoOperacao)});
}

// The upcast gives TSOAPArg::Of a TRemotable pointer, so the contract travels through its base
// class instead of needing handling for each contract type. A null protocolo is still null after
// the cast.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::ConfirmarRecebimentoCargaAguardandoNotasFiscais(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarRecebimentoCargaAguardandoNotasFiscais", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo))});
}

std::unique_ptr<::SGT::WebService::RetornoOfstring> INFe::EnviarArquivoXMLNFe(const QByteArray &arquivo) {
  return Call<::SGT::WebService::RetornoOfstring>("EnviarArquivoXMLNFe", {TSOAPArg::Of(arquivo)});
}

// The list holds raw pointers and comes in by const reference. This method neither copies nor
// deletes the TokenNF objects itself, so they have to remain valid for the length of the call.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::IntegrarNotasFiscais(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *> &TokensXMLNotasFiscais) {
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarNotasFiscais", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::OfItems(TokensXMLNotasFiscais)});
}

// Extends IntegrarNotasFiscais with two more contracts. Each pointer is cast separately, because
// the three contract classes are unrelated parameters that share only the TRemotable base as far
// as the call is concerned.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::IntegrarNotasFiscaisComAverbacaoeValePedagio(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *> &TokensXMLNotasFiscais, const ::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao *Averbacao, const ::Dominio::ObjetosDeValor::MDFe::ValePedagio *ValePedagio) {
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarNotasFiscaisComAverbacaoeValePedagio", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::OfItems(TokensXMLNotasFiscais), TSOAPArg::Of(static_cast<const TRemotable *>(Averbacao)), TSOAPArg::Of(static_cast<const TRemotable *>(ValePedagio))});
}

// Returns RetornoOfint, where the other integration methods return RetornoOfboolean, so a caller
// cannot handle its result through the same typed code.
std::unique_ptr<::SGT::WebService::RetornoOfint> INFe::IntegrarNotaFiscal(const ::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *tokenXML) {
  return Call<::SGT::WebService::RetornoOfint>("IntegrarNotaFiscal", {TSOAPArg::Of(static_cast<const TRemotable *>(tokenXML))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::InformarCancelamentoNotaFiscal(int protocoloNFe) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarCancelamentoNotaFiscal", {TSOAPArg::Of(protocoloNFe)});
}

// Both parameters are contract pointers that become TRemotable pointers. After the casts the
// compiler can no longer tell them apart, so Pedido has to come first, as it does in the table.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::IntegrarNotaFiscalPorPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::Pedido *Pedido, const ::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *TokenXMLNotaFiscal) {
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarNotaFiscalPorPedido", {TSOAPArg::Of(static_cast<const TRemotable *>(Pedido)), TSOAPArg::Of(static_cast<const TRemotable *>(TokenXMLNotaFiscal))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::SolicitarNotasFiscais(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("SolicitarNotasFiscais", {TSOAPArg::Of(protocoloCarga)});
}

// Three adjacent ints: BuscarCanhotosAvulsos(7, 0, 50) sends protocoloIntegracaoCarga 7, inicio 0
// and limite 50. Neither paging value is range-checked before sending.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU> INFe::BuscarCanhotosAvulsos(int protocoloIntegracaoCarga, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU>("BuscarCanhotosAvulsos", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Yields the same paged NotaFiscal result type as BuscarNotasFiscaisVinculadas, so one routine can
// read the pages of both.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU> INFe::BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU>("BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Takes a single protocoloNFe, so a caller working through a page from the matching search method
// has to make one call for each note.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(int protocoloNFe) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", {TSOAPArg::Of(protocoloNFe)});
}

// Needs both the Protocolos contract and the key. ExcluirNotaFiscal differs only in its second
// argument, an int in place of a string.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::ExcluirNotaFiscalPorChave(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const QString &chaveNFe) {
  return Call<::SGT::WebService::RetornoOfboolean>("ExcluirNotaFiscalPorChave", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(chaveNFe)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::ExcluirNotaFiscal(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, int protocoloNotaFiscal) {
  return Call<::SGT::WebService::RetornoOfboolean>("ExcluirNotaFiscal", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(protocoloNotaFiscal)});
}

// The parameter is the NotaFiscal class from WebService::Carga. An Embarcador::NFe::NotaFiscal,
// the type held in the list parameters of the following methods, will not convert to it.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::RemoverNotaFiscal(const ::Dominio::ObjetosDeValor::WebService::Carga::NotaFiscal *notaFiscal) {
  return Call<::SGT::WebService::RetornoOfboolean>("RemoverNotaFiscal", {TSOAPArg::Of(static_cast<const TRemotable *>(notaFiscal))});
}

// Here the list precedes the scalar, the reverse of IntegrarDadosNotasFiscais, where the list
// comes second. An empty vector is not filtered out and still goes to OfItems.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::InformarNotasFiscaisPorNumeroControle(const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> &notasFiscais, const QString &NumeroControle) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarNotasFiscaisPorNumeroControle", {TSOAPArg::OfItems(notasFiscais), TSOAPArg::Of(NumeroControle)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::InformarDadosContabeisNotaFiscal(const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> &notasFiscais) {
  return Call<::SGT::WebService::RetornoOfboolean>("InformarDadosContabeisNotaFiscal", {TSOAPArg::OfItems(notasFiscais)});
}

// The Protocolos contract takes the single-object route through Of, while the notes take the list
// route through OfItems, matching the Contract and List rows of the table.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::IntegrarDadosNotasFiscais(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> &notasFiscais) {
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarDadosNotasFiscais", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::OfItems(notasFiscais)});
}

std::unique_ptr<::SGT::WebService::RetornoOfstring> INFe::EnviarStreamImagemOcorrencia(const QByteArray &imagem) {
  return Call<::SGT::WebService::RetornoOfstring>("EnviarStreamImagemOcorrencia", {TSOAPArg::Of(imagem)});
}

// Everything about the scanned receipt travels inside one Canhoto contract, in contrast to the ten
// separate arguments of EnviarImagemCanhoto.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::EnviarDigitalizacaoCanhoto(const ::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto *canhotoIntegracao) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarDigitalizacaoCanhoto", {TSOAPArg::Of(static_cast<const TRemotable *>(canhotoIntegracao))});
}

// Refers to the image by token, like EnviarImagemCanhoto, and not by bytes. The two ints must go
// in as usuario and then ocorrencia.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::EnviarImagemOcorrencia(int usuario, int ocorrencia, const QString &tokenImagem) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarImagemOcorrencia", {TSOAPArg::Of(usuario), TSOAPArg::Of(ocorrencia), TSOAPArg::Of(tokenImagem)});
}

// Returns pages of Canhoto, whereas BuscarCanhoto and BuscarCanhotoPorChaveNFe return a
// CanhotoNotaFiscal result, so code that reads one does not fit the other.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU> INFe::BuscarCanhotosNotasFiscaisDigitalizados(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU>("BuscarCanhotosNotasFiscaisDigitalizados", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(int protocolo) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", {TSOAPArg::Of(protocolo)});
}

// Shares its result type with BuscarCanhotoPorChaveNFe; the two differ in the lookup value, an int
// protocol here and a string key there.
std::unique_ptr<::SGT::WebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx> INFe::BuscarCanhoto(int protocolo) {
  return Call<::SGT::WebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx>("BuscarCanhoto", {TSOAPArg::Of(protocolo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx> INFe::BuscarCanhotoPorChaveNFe(const QString &chaveNFe) {
  return Call<::SGT::WebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx>("BuscarCanhotoPorChaveNFe", {TSOAPArg::Of(chaveNFe)});
}

// Has a result wrapper of its own, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, so unlike the
// other cancellation method, InformarCancelamentoNotaFiscal, its outcome is not a plain boolean
// wrapper.
std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> INFe::SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido, const QString &motivoDoCancelamento) {
  return Call<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>("SolicitarCancelamentoDoPedido", {TSOAPArg::Of(protocoloIntegracaoPedido), TSOAPArg::Of(motivoDoCancelamento)});
}

// taraContainer is a pointer although its row is Decimal with the flag false, so a null has a type
// to travel in but the method does not test for one.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::EnvioNFeColeta(const QString &numeroOS, const QString &numeroContainer, const TXSDecimal *taraContainer, const QStringList &listaLacres, const QStringList &listaChaves) {
  // StringVariants converts each QStringList so that OfScalarItems can carry it as a list of plain
  // values; OfItems is the route for lists of contract objects. Both lists have the same C++ type,
  // so exchanging them would compile.
  return Call<::SGT::WebService::RetornoOfboolean>("EnvioNFeColeta", {TSOAPArg::Of(numeroOS), TSOAPArg::Of(numeroContainer), TSOAPArg::Of(taraContainer), TSOAPArg::OfScalarItems(StringVariants(listaLacres)), TSOAPArg::OfScalarItems(StringVariants(listaChaves))});
}

// Five consecutive QString filters follow the list, and nothing but position tells them apart. The
// start date must come before the end date, and no comparison of the two is made here.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU> INFe::BuscarNotasPorNumeroCarga(const QStringList &numerosCarga, const QString &dataCriacaoCargaInicial, const QString &dataCriacaoCargaFinal, const QString &codigoIntegracaoFilial, const QString &destinatario, const QString &codigoTipoOperacao) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU>("BuscarNotasPorNumeroCarga", {TSOAPArg::OfScalarItems(StringVariants(numerosCarga)), TSOAPArg::Of(dataCriacaoCargaInicial), TSOAPArg::Of(dataCriacaoCargaFinal), TSOAPArg::Of(codigoIntegracaoFilial), TSOAPArg::Of(destinatario), TSOAPArg::Of(codigoTipoOperacao)});
}

// Differs from EnviarArquivoXMLNFe only in the operation name it passes; the argument type and the
// result type are the same.
std::unique_ptr<::SGT::WebService::RetornoOfstring> INFe::EnviarXMLNotaFiscal(const QByteArray &arquivo) {
  return Call<::SGT::WebService::RetornoOfstring>("EnviarXMLNotaFiscal", {TSOAPArg::Of(arquivo)});
}

// Accepts NotaFiscalChave pointers, so the NotaFiscal objects used by IntegrarDadosNotasFiscais
// cannot be passed by mistake: the vector types do not convert into each other. Once OfItems has
// wrapped the list, only the table row records which class its items are.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> INFe::VincularNotaFiscal(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalChave *> &listaNotasFiscaisChaves) {
  return Call<::SGT::WebService::RetornoOfboolean>("VincularNotaFiscal", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::OfItems(listaNotasFiscaisChaves)});
}

