// The transport-management services' wire tables, written out once from their contract tables.

#include "CTe.h"

namespace {

// Each row describes one argument by name, kind and, for contracts and enumerations, the namespace
// and name of its type. No values live here, and the calling method passes values without names,
// so the two meet by position alone: protocolo, tipoDocumentoRetorno, inicio, limite. Reordering
// these rows without reordering the argument list in BuscarAverbacaoCTes would put values under
// the wrong names.
constexpr TParamDef kBuscarAverbacaoCTesParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// The rows keep one pattern that a new row should follow: String, Contract and List rows carry 4
// and true, Int and Decimal rows carry 0 and false, and Enumeration and Bytes rows carry 0 and
// true. The rows match those of kBuscarAverbacaoCTesParams, but each operation keeps its own
// table, so one can change without touching the other.
constexpr TParamDef kBuscarCTesParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// This is kBuscarCTesParams with token inserted as the third row, ahead of the paging pair. The
// period search with a token puts it last instead, so its position cannot be carried over from one
// table to the other.
constexpr TParamDef kBuscarCTesTkParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"token", TXSKind::String, 4}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// The search key is a plain Int in place of the Protocolos contract that BuscarCTes takes. The
// remaining three rows are the same as there.
constexpr TParamDef kBuscarCTesPorCargaParams[] = {
    {{"protocoloIntegracaoCarga", TXSKind::Int, 0}, false},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Differs from the table for BuscarCTesPorCarga only in the name of the first row. Both keys are
// Ints, so nothing in the types would reveal that an occurrence number had been given where a load
// number belongs.
constexpr TParamDef kBuscarCTesPorOcorrenciaParams[] = {
    {{"protocoloIntegracaoOcorrencia", TXSKind::Int, 0}, false},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// Both bank fields are String although their names suggest numbers. As text, leading zeros
// survive: "001" stays "001", where an Int row would reduce it to 1.
constexpr TParamDef kBuscarCTesPorBoletoParams[] = {
    {{"nossoNumeroBoleto", TXSKind::String, 4}, true},
    {{"numeroBanco", TXSKind::String, 4}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// The first five rows equal those of kBuscarOutrosDocsPorPeriodoParams. The two filters come after
// limite, so the paging pair sits in the middle here and is not the tail of the list.
constexpr TParamDef kBuscarCTesPorPeriodoParams[] = {
    {{"dataInicial", TXSKind::String, 4}, true},
    {{"dataFinal", TXSKind::String, 4}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false},
    {{"codigoTipoOperacao", TXSKind::String, 4}, true},
    {{"situacao", TXSKind::String, 4}, true}};
// The seven rows of kBuscarCTesPorPeriodoParams come first, in the same order, and token follows
// as the eighth. A change to the shared part has to be made in both tables, because neither is
// built from the other.
constexpr TParamDef kBuscarCTesPorPeriodoTkParams[] = {
    {{"dataInicial", TXSKind::String, 4}, true},
    {{"dataFinal", TXSKind::String, 4}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false},
    {{"codigoTipoOperacao", TXSKind::String, 4}, true},
    {{"situacao", TXSKind::String, 4}, true},
    {{"token", TXSKind::String, 4}, true}};
// There is no search key: the caller chooses only the return format and the page. codificarUTF8 is
// a String row despite its flag-like name, so the method takes a QString for it and not a bool.
constexpr TParamDef kBuscarCTesComplementaresAguardandoIntegracaoParams[] = {
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"codificarUTF8", TXSKind::String, 4}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kConfirmarIntegracaoCTeComplementarParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false}};
// The contract comes first and the CTe's number second, the opposite of tables such as
// kBuscarCTePorProtocoloParams, which open with protocoloCTe.
constexpr TParamDef kGerarCCeParams[] = {
    {{"camposCCe", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_CTe, "CamposCCe"}, true},
    {{"protocoloCTe", TXSKind::Int, 0}, false}};
// The argument name is lower-case cce while the type name is CCe. XML names are case-sensitive, so
// the two spellings are not interchangeable.
constexpr TParamDef kEnviarCCeParams[] = {
    {{"cce", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_CTe, "CCe"}, true}};
constexpr TParamDef kConfirmarRecebimentoCancelamentoCTeComplementarParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false}};
// The number leads and the return format follows, with no paging rows, because the result is a
// single-record type and not a page.
constexpr TParamDef kBuscarCTePorProtocoloParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true}};
// The only difference from kConfirmarPagamentoCTeParams is the name of the date row,
// dataPrevisaoPagamento here and dataPagamento there. Copying rows between the two would mix up a
// forecast with a payment.
constexpr TParamDef kInformarPrevisaoPagamentoCTeParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false},
    {{"dataPrevisaoPagamento", TXSKind::String, 4}, true},
    {{"observacao", TXSKind::String, 4}, true}};
constexpr TParamDef kConfirmarPagamentoCTeParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false},
    {{"dataPagamento", TXSKind::String, 4}, true},
    {{"observacao", TXSKind::String, 4}, true}};
constexpr TParamDef kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// The paging pair comes before the dates here, whereas the other period searches start with the
// dates. An argument list copied from one of those would have to be reordered first.
constexpr TParamDef kBuscarTitulosPorPeriodoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false},
    {{"dataInicial", TXSKind::String, 4}, true},
    {{"dataFinal", TXSKind::String, 4}, true}};
// The second row is a free String, not the TipoDocumentoRetorno enumeration used by
// kBuscarCTePorProtocoloParams, even though both operations answer with the same result type.
constexpr TParamDef kBuscarCTeCanceladoPorProtocoloParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false},
    {{"statusCTe", TXSKind::String, 4}, true}};
constexpr TParamDef kConfirmarConsultaCTeCanceladoParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false}};
// These rows are the leading five of the CTe period search, without codigoTipoOperacao and
// situacao. This operation therefore offers no way to narrow the period by either of them.
constexpr TParamDef kBuscarOutrosDocsPorPeriodoParams[] = {
    {{"dataInicial", TXSKind::String, 4}, true},
    {{"dataFinal", TXSKind::String, 4}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kBuscarFaturaCTesParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"tipoDocumentoRetorno", TXSKind::Enumeration, 0, NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno"}, true},
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
// The amounts are Decimal rows, and the method takes them as pointers to TXSDecimal, not as
// double, so no binary rounding enters on the way to the argument list.
constexpr TParamDef kQuitarTituloCTeParams[] = {
    {{"codigoTitulo", TXSKind::Int, 0}, false},
    {{"dataPagamento", TXSKind::String, 4}, true},
    {{"observacao", TXSKind::String, 4}, true},
    {{"valorAcrescimo", TXSKind::Decimal, 0}, false},
    {{"valorDesconto", TXSKind::Decimal, 0}, false}};
// This has the same single row as the tables of the confirmation calls that take protocoloCTe, but
// the operation is a query: its result is RetornoOfFaturasCTepIzbOyUQ and not RetornoOfboolean.
constexpr TParamDef kBuscarFaturasCTePorProtocoloParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false}};
// The key is text, which suits an NF-e access key: its 44 digits are more than a built-in integer
// can hold.
constexpr TParamDef kBuscarNotaFiscalParams[] = {
    {{"chaveNFe", TXSKind::String, 4}, true}};
constexpr TParamDef kBuscarCTesFaturadosPendenteDeIntegracaoParams[] = {
    {{"inicio", TXSKind::Int, 0}, false},
    {{"limite", TXSKind::Int, 0}, false}};
constexpr TParamDef kConfirmarIntegracaoCTeFaturadoParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false}};
// A List row has two more entries, the kind and the element name of its items. Here each key
// becomes an item of kind String named "string", and since the items are scalars, the namespace
// and type name before them stay null.
constexpr TParamDef kVerificarSituacaoCTeParams[] = {
    {{"chavesCTe", TXSKind::List, 4, nullptr, nullptr, TXSKind::String, "string"}, true}};
// Bytes marks raw binary content, matched by a QByteArray in the method. Declaring it as String
// would treat the file as text, and arbitrary bytes do not survive that.
constexpr TParamDef kEnviarArquivoXMLCTeParams[] = {
    {{"arquivo", TXSKind::Bytes, 0}, true}};
// The spelling Sustituicao, in the third and last rows, is part of the argument names that go with
// the request. Changing it in this table would rename the arguments, while the C++ parameter names
// can differ without any effect on the call.
constexpr TParamDef kAnularCTeParams[] = {
    {{"protocoloCTe", TXSKind::Int, 0}, false},
    {{"dataEventoDesacordo", TXSKind::String, 4}, true},
    {{"valorCTeSustituicao", TXSKind::Decimal, 0}, false},
    {{"cnpjTomador", TXSKind::String, 4}, true},
    {{"observacaoCTeAnulacao", TXSKind::String, 4}, true},
    {{"observacaoCTeSustituicao", TXSKind::String, 4}, true}};
// In contrast to the string list of VerificarSituacaoCTe, this list names a namespace and type,
// and its items are contracts called CTe. The argument name begins with a capital, Ctes, unlike
// protocolo beside it, and that capital counts in XML.
constexpr TParamDef kIntegrarDadosCTesAnterioresParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"Ctes", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe", TXSKind::Contract, "CTe"}, true}};
// Same layout as the table above it, but the items are TokenCte contracts and not whole CTe
// records. The item name TokenCte ends in lower-case letters, which must stay as written.
constexpr TParamDef kIntegrarCTesAnterioresParams[] = {
    {{"protocolo", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_Carga, "Protocolos"}, true},
    {{"TokensXMLCtes", TXSKind::List, 4, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "TokenCte", TXSKind::Contract, "TokenCte"}, true}};
constexpr TParamDef kReemitirCTesRejeitadosParams[] = {
    {{"protocoloCarga", TXSKind::Int, 0}, false}};
// The namespace is the Escrituracao one, which no other table here uses. The class
// RetornoIntegracaoPagamento belongs to the same C++ namespace path and appears in kClasses.
constexpr TParamDef kRetornarIntegracaoPagamentoParams[] = {
    {{"retornoIntegracaoPagamento", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_Escrituracao, "RetornoIntegracaoPagamento"}, true}};
constexpr TParamDef kBuscarCTePorChaveParams[] = {
    {{"chaveCTe", TXSKind::String, 4}, true}};
// The CTe contract comes from the Embarcador namespace, not the WebService one, where another
// class named CTe exists. Three text rows follow it, in the same order as in
// kEnviarDadosAverbacaoParams.
constexpr TParamDef kEnviarCTeAnteriorParams[] = {
    {{"cte", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe"}, true},
    {{"numeroCarga", TXSKind::String, 4}, true},
    {{"numeroBooking", TXSKind::String, 4}, true},
    {{"numeroOS", TXSKind::String, 4}, true}};
constexpr TParamDef kEnviarDadosAverbacaoParams[] = {
    {{"dadosAverbacao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "DadosAverbacao"}, true},
    {{"numeroCarga", TXSKind::String, 4}, true},
    {{"numeroBooking", TXSKind::String, 4}, true},
    {{"numeroOS", TXSKind::String, 4}, true}};
constexpr TParamDef kBuscarDadosAverbacaoParams[] = {
    {{"chaveCTe", TXSKind::String, 4}, true}};
constexpr TParamDef kSalvarDadosDoMercanteParams[] = {
    {{"dadosDoMercante", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_CTe, "DadosDoMercante"}, true}};
// This name differs from kIntegrarDadosCTesAnterioresParams by a single letter, CTe against CTes.
// This table takes one DadosCTes contract, while the other takes Protocolos and a list, so picking
// the wrong one changes the whole request.
constexpr TParamDef kIntegrarDadosCTeAnterioresParams[] = {
    {{"dadosCtes", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_CTe, "DadosCTes"}, true}};
constexpr TParamDef kRealizarAnulacaoGerencialParams[] = {
    {{"requestAnulacao", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_WebService_CTe, "RequestAnulacaoGerencial"}, true}};
// The second row is the load's number, protocoloCarga, and not protocoloCTe. Both would be plain
// Ints, so only the name tells them apart.
constexpr TParamDef kEnviarCTeParams[] = {
    {{"cte", TXSKind::Contract, 4, NS_Dominio_ObjetosDeValor_Embarcador_CTe, "CTe"}, true},
    {{"protocoloCarga", TXSKind::Int, 0}, false}};

// Each row ties an operation name to its parameter table, the number of rows in that table, and
// the namespace and name of its result type. The counts are written by hand: adding a row to
// kBuscarCTesPorPeriodoParams, for example, means raising its 7 to 8 here. A count above the real
// length would lead a reader past the end of the array, and one below it would hide the last rows.
constexpr TOperationDef kOperations[] = {
    {"BuscarAverbacaoCTes", kBuscarAverbacaoCTesParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", 5},
    {"BuscarCTes", kBuscarCTesParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarCTesTk", kBuscarCTesTkParams, 5, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarCTesPorCarga", kBuscarCTesPorCargaParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarCTesPorOcorrencia", kBuscarCTesPorOcorrenciaParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarCTesPorBoleto", kBuscarCTesPorBoletoParams, 5, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarCTesPorPeriodo", kBuscarCTesPorPeriodoParams, 7, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarCTesPorPeriodoTk", kBuscarCTesPorPeriodoTkParams, 8, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarCTesComplementaresAguardandoIntegracao", kBuscarCTesComplementaresAguardandoIntegracaoParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", 5},
    {"ConfirmarIntegracaoCTeComplementar", kConfirmarIntegracaoCTeComplementarParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"GerarCCe", kGerarCCeParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarCCe", kEnviarCCeParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", kConfirmarRecebimentoCancelamentoCTeComplementarParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCTePorProtocolo", kBuscarCTePorProtocoloParams, 2, NS_SGT_WebService, "RetornoOfCTepIzbOyUQ", 5},
    {"InformarPrevisaoPagamentoCTe", kInformarPrevisaoPagamentoCTeParams, 3, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ConfirmarPagamentoCTe", kConfirmarPagamentoCTeParams, 3, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfint51p1vPsU", 5},
    {"BuscarTitulosPorPeriodo", kBuscarTitulosPorPeriodoParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", 5},
    {"BuscarCTeCanceladoPorProtocolo", kBuscarCTeCanceladoPorProtocoloParams, 2, NS_SGT_WebService, "RetornoOfCTepIzbOyUQ", 5},
    {"ConfirmarConsultaCTeCancelado", kConfirmarConsultaCTeCanceladoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarOutrosDocsPorPeriodo", kBuscarOutrosDocsPorPeriodoParams, 5, NS_SGT_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", 5},
    {"BuscarFaturaCTes", kBuscarFaturaCTesParams, 4, NS_SGT_WebService, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", 5},
    {"QuitarTituloCTe", kQuitarTituloCTeParams, 5, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarFaturasCTePorProtocolo", kBuscarFaturasCTePorProtocoloParams, 1, NS_SGT_WebService, "RetornoOfFaturasCTepIzbOyUQ", 5},
    {"BuscarNotaFiscal", kBuscarNotaFiscalParams, 1, NS_SGT_WebService, "RetornoOfDocumentosCTepIzbOyUQ", 5},
    {"BuscarCTesFaturadosPendenteDeIntegracao", kBuscarCTesFaturadosPendenteDeIntegracaoParams, 2, NS_SGT_WebService, "RetornoOfPaginacaoOfint51p1vPsU", 5},
    {"ConfirmarIntegracaoCTeFaturado", kConfirmarIntegracaoCTeFaturadoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"VerificarSituacaoCTe", kVerificarSituacaoCTeParams, 1, NS_SGT_WebService, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", 5},
    {"EnviarArquivoXMLCTe", kEnviarArquivoXMLCTeParams, 1, NS_SGT_WebService, "RetornoOfstring", 5},
    {"AnularCTe", kAnularCTeParams, 6, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarDadosCTesAnteriores", kIntegrarDadosCTesAnterioresParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarCTesAnteriores", kIntegrarCTesAnterioresParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"ReemitirCTesRejeitados", kReemitirCTesRejeitadosParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"RetornarIntegracaoPagamento", kRetornarIntegracaoPagamentoParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarCTePorChave", kBuscarCTePorChaveParams, 1, NS_SGT_WebService, "RetornoOfCTe_S2VakUsz", 5},
    {"EnviarCTeAnterior", kEnviarCTeAnteriorParams, 4, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarDadosAverbacao", kEnviarDadosAverbacaoParams, 4, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"BuscarDadosAverbacao", kBuscarDadosAverbacaoParams, 1, NS_SGT_WebService, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", 5},
    {"SalvarDadosDoMercante", kSalvarDadosDoMercanteParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"IntegrarDadosCTeAnteriores", kIntegrarDadosCTeAnterioresParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"RealizarAnulacaoGerencial", kRealizarAnulacaoGerencialParams, 1, NS_SGT_WebService, "RetornoOfboolean", 5},
    {"EnviarCTe", kEnviarCTeParams, 2, NS_SGT_WebService, "RetornoOfboolean", 5}};

// Joins the operations to the interface's Guid, namespace and text encoding. The action pattern
// has a placeholder for the operation name, so the action for BuscarCTes ends in ICTe/BuscarCTes.
// The closing 42 is the number of rows in kOperations and has to change whenever an operation is
// added or removed, since it is not computed from the array.
constexpr TInterfaceDef kInterface{"ICTe", ICTe::Guid, NS_Tempuri, "utf-8",
                                 "http://tempuri.org/ICTe/%operationName%", true, kOperations, 42};

// Lists the class descriptors the binding needs, from the contracts passed as arguments to the
// result wrappers and the pages inside them. The paths are written in full because short names
// repeat: CTe, CTeComplementar, Motorista, Observacao and CentroResultado each exist in two
// namespaces. A new contract or result type used by an operation should be added here too; the
// length is taken with std::size, so no count needs changing.
constexpr const TRemotableClassDef *kClasses[] = {
    &::Dominio::ObjetosDeValor::Localidade::RemotableType,
    &::Dominio::ObjetosDeValor::Motorista::RemotableType,
    &::Dominio::ObjetosDeValor::CTe::Observacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::ApoliceSeguro::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTe::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTeAnulacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTeComplementar::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::CTeSubstituicao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::DadosAverbacao::RemotableType,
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
    &::Dominio::ObjetosDeValor::Embarcador::CTe::Seguradora::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::Seguro::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::TokenCte::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::CTe::UnidadeMedida::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Anexo::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Container::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::DivisaoCapacidadeModeloVeicular::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Motorista::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::MotoristaContato::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Navio::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Porto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Schedule::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TerminalPorto::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoContainer::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::TipoOperacao::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::UnidadeDeMedida::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::CentroResultado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil::ContaContabil::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Escrituracao::RetornoIntegracaoPagamento::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Financeiro::CentroResultado::RemotableType,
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
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Banco::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Certificado::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::DadosBancarios::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Empresa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::GrupoPessoa::RemotableType,
    &::Dominio::ObjetosDeValor::Embarcador::Pessoas::Pessoa::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::MesoRegiao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CCe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTeAnterior::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTeAnteriorNota::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTeAverbacao::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTeComplementar::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CTeFatura::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CampoCCe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::CamposCCe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::DadosCTes::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::DadosDoMercante::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::DocumentosCTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::Faturas::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::FaturasCTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::RequestAnulacaoGerencial::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::SituacaoCTe::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::CTe::Titulo::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Carga::Protocolos::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Ocorrencia::Ocorrencia::RemotableType,
    &::Dominio::ObjetosDeValor::WebService::Ocorrencia::Pedido::RemotableType,
    &::SGT::WebService::PaginacaoOfCTeAverbacaopIzbOyUQ::RemotableType,
    &::SGT::WebService::PaginacaoOfCTeComplementarpIzbOyUQ::RemotableType,
    &::SGT::WebService::PaginacaoOfCTeFaturapIzbOyUQ::RemotableType,
    &::SGT::WebService::PaginacaoOfCTepIzbOyUQ::RemotableType,
    &::SGT::WebService::PaginacaoOfTitulopIzbOyUQ::RemotableType,
    &::SGT::WebService::PaginacaoOfint::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfDadosAverbacao_S2VakUsz::RemotableType,
    &::SGT::WebService::RetornoOfArrayOfSituacaoCTepIzbOyUQ::RemotableType,
    &::SGT::WebService::RetornoOfCTe_S2VakUsz::RemotableType,
    &::SGT::WebService::RetornoOfCTepIzbOyUQ::RemotableType,
    &::SGT::WebService::RetornoOfDocumentosCTepIzbOyUQ::RemotableType,
    &::SGT::WebService::RetornoOfFaturasCTepIzbOyUQ::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU::RemotableType,
    &::SGT::WebService::RetornoOfboolean::RemotableType,
    &::SGT::WebService::RetornoOfstring::RemotableType};

// One variable shared by the constructor and destructor of Registration. It is initialised with a
// constant, so it already holds 0 before any constructor of a static object runs, and as a plain
// int it is still usable when the destructor runs at exit.
int registrations = 0;

// Registers the binding while the module loads.
struct Registration {
  // Runs during static initialisation, before main when the code is linked into the program. An
  // exception leaving it at that point would end the process through std::terminate, because no
  // caller exists to catch it.
  Registration() {
    // The list is built at run time because EnumType is called for each entry, whereas kClasses is
    // a compile-time table. The empty value in each call has no meaning of its own; its type tells
    // EnumType which enumeration is wanted. TipoDocumentoRetorno, the last entry, is the one that
    // the parameter tables refer to by name.
    const TEnumDef *enums[] = {
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::DirecaoViagemMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::Escolaridade{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::EstadoCivil{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::FerroviaResponsavel{}),
      &EnumType(::Dominio::Enumeradores::FormaAverbacaoCTE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::IndicadorIE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::InformacaoManuseio{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModalPropostaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModeloNotaFiscal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ModoCompraValePedagioTarget{}),
      &EnumType(::Dominio::Enumeradores::OpcaoSimNao{}),
      &EnumType(::Dominio::ObjetosDeValor::Enumerador::OrgaoEmissorRG{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ParametroRateioFormula{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::RegimeTributario{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoCTeSefaz{}),
      &EnumType(::Dominio::Enumeradores::StatusAverbacaoCTe{}),
      &EnumType(::Dominio::Enumeradores::StatusMDFe{}),
      &EnumType(::Dominio::Enumeradores::TipoAmbiente{}),
      &EnumType(::Dominio::Enumeradores::TipoAverbacaoCTe{}),
      &EnumType(::Dominio::Enumeradores::TipoCTE{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCarroceria{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoCobrancaMultimodal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoComponenteFrete{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoContaBanco{}),
      &EnumType(::Dominio::Enumeradores::TipoDocumentoAnulacao{}),
      &EnumType(::Dominio::Enumeradores::TipoDocumentoCTe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmbarcacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoEmissaoCTeDocumentos{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoFavorecidoCIOT{}),
      &EnumType(::Dominio::Enumeradores::TipoImpressao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModal{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoModeloVeicularCarga{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoMotorista{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoOutroDocumento{}),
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
      &EnumType(::Dominio::Enumeradores::TipoSeguro{}),
      &EnumType(::Dominio::Enumeradores::TipoServico{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoServicoMultimodal{}),
      &EnumType(::Dominio::Enumeradores::TipoTomador{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoTrafego{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoVeiculo{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::UnidadeDeMedidaCTeAereo{}),
      &EnumType(::Dominio::Enumeradores::UnidadeMedida{}),
      &EnumType(::Dominio::Enumeradores::IntegradoraAverbacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::ResponsavelSeguro{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SeguradoraAverbacao{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoAverbacaoFechamento{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoDocumento{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::SituacaoFatura{}),
      &EnumType(::Dominio::Enumeradores::StatusCCe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::StatusTitulo{}),
      &EnumType(::Dominio::Enumeradores::TipoCampoCCe{}),
      &EnumType(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno{})};
    // Hands over the interface, the classes and the enumerations in one call. The enums array is
    // local and disappears when the constructor returns, so its address is valid only while this
    // call runs; kInterface and kClasses last for the whole program. Both lengths come from
    // std::size, so entries can be added to either list without editing this line.
    RegisterBinding(kInterface, kClasses, std::size(kClasses), enums, std::size(enums), registrations);
  }
  // Undoes the constructor's work when static objects are destroyed, at program exit or when a
  // shared library holding this code is unloaded. It passes the same registrations variable that
  // RegisterBinding received.
  ~Registration() { UnregisterBinding(registrations); }
} registration;

}  // namespace

// Combines the interface description with the service name, the port name and the path of the
// endpoint. The port name has the usual WCF form of binding, underscore and contract. These
// strings identify the service itself, so they have to agree with what the server publishes.
const TServiceIdentity ICTeIdentity{kInterface, "CTe", "BasicHttpBinding_ICTe", "/SGT.WebService/CTe.svc"};

// Entry point for callers: it binds the service described by ICTeIdentity and wraps the result in
// an ICTe on which the methods below can be called. UseWSDL and Addr are forwarded unchanged. The
// object is shared, so it lives until the last holder releases it.
std::shared_ptr<ICTe> GetICTe(bool UseWSDL, const QString &Addr, std::shared_ptr<THTTPRIO> HTTPRIO) {
  // HTTPRIO arrived by value, so moving it gives up only this function's own reference and saves a
  // reference-count update. A shared_ptr the caller still holds is unaffected.
  return std::make_shared<ICTe>(BindService(ICTeIdentity, UseWSDL, Addr, std::move(HTTPRIO)));
}

// The methods from here on share one scheme: wrap each parameter in a TSOAPArg, in the order of
// the operation's parameter table, and pass them to Call under the operation's name. The returned
// unique_ptr makes the caller the owner of the result.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU> ICTe::BuscarAverbacaoCTes(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  // The result type appears twice, as the template argument here and as a string in this
  // operation's row of kOperations. The compiler does not compare the two, nor the operation name
  // with the table, so a change to one has to be repeated by hand in the other.
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU>("BuscarAverbacaoCTes", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Takes the same arguments as BuscarAverbacaoCTes but returns pages of CTe records, a different
// class, so the results of the two cannot be handled by the same typed code.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarCTes(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  // The cast converts the concrete contract to its base class TRemotable, the form in which the
  // contract arguments in these methods are passed; a null protocolo stays null through it. The
  // enumeration is passed as its number, while its type name comes from the parameter table.
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarCTes", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarCTesTk(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, const QString &token, int inicio, int limite) {
  // The token goes between the return format and inicio, matching the third row of
  // kBuscarCTesTkParams. Moving it to the end, as in BuscarCTesPorPeriodoTk, would still compile
  // but would shift the last three values onto the wrong names.
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarCTesTk", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(token), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarCTesPorCarga(int protocoloIntegracaoCarga, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  // A call with 77, a return format, 0 and 50 yields protocoloIntegracaoCarga 77, inicio 0 and
  // limite 50. Since three of the four arguments are ints, the compiler would accept them in any
  // order, and only the table's sequence keeps them right.
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarCTesPorCarga", {TSOAPArg::Of(protocoloIntegracaoCarga), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// The first int is an occurrence's integration number, where BuscarCTesPorCarga expects a load's.
// The two signatures have identical types, so a mistaken call to one for the other is not caught
// at compile time.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarCTesPorOcorrencia(int protocoloIntegracaoOcorrencia, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarCTesPorOcorrencia", {TSOAPArg::Of(protocoloIntegracaoOcorrencia), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarCTesPorBoleto(const QString &nossoNumeroBoleto, const QString &numeroBanco, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  // Both bank values are QStrings and stand next to each other, so exchanging them would compile
  // without a warning. nossoNumeroBoleto has to stay first, as in the table.
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarCTesPorBoleto", {TSOAPArg::Of(nossoNumeroBoleto), TSOAPArg::Of(numeroBanco), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// The dates are taken as text and passed on exactly as given; this method neither parses them nor
// checks that dataInicial comes before dataFinal. The caller is therefore responsible for their
// format.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarCTesPorPeriodo(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite, const QString &codigoTipoOperacao, const QString &situacao) {
  // Seven arguments for seven rows. The two filters follow limite, so a call that ends with the
  // paging values, as most of the searches here do, would be two short.
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarCTesPorPeriodo", {TSOAPArg::Of(dataInicial), TSOAPArg::Of(dataFinal), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite), TSOAPArg::Of(codigoTipoOperacao), TSOAPArg::Of(situacao)});
}

// Repeats the period search with a token as the final argument. Four of its parameters are text
// next to other text, so check the order codigoTipoOperacao, situacao, token when changing a call:
// swapping them is not a type error.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarCTesPorPeriodoTk(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite, const QString &codigoTipoOperacao, const QString &situacao, const QString &token) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarCTesPorPeriodoTk", {TSOAPArg::Of(dataInicial), TSOAPArg::Of(dataFinal), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite), TSOAPArg::Of(codigoTipoOperacao), TSOAPArg::Of(situacao), TSOAPArg::Of(token)});
}

// codificarUTF8 is forwarded as the text it arrives as, with no conversion from or to a boolean.
// The result wraps pages of CTeComplementar, not of the CTe type returned by BuscarCTes.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU> ICTe::BuscarCTesComplementaresAguardandoIntegracao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, const QString &codificarUTF8, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU>("BuscarCTesComplementaresAguardandoIntegracao", {TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(codificarUTF8), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Takes the number of a single CTe, so confirming several means one call for each. Whatever the
// service answers comes back in a RetornoOfboolean object, not in a bare bool, so testing the
// returned pointer says nothing about the boolean inside.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::ConfirmarIntegracaoCTeComplementar(int protocoloCTe) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCTeComplementar", {TSOAPArg::Of(protocoloCTe)});
}

// The contract is passed as a raw pointer to const, so the method neither changes the object
// through it nor deletes it; the caller keeps ownership and must keep it alive during the call.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::GerarCCe(const ::Dominio::ObjetosDeValor::WebService::CTe::CamposCCe *camposCCe, int protocoloCTe) {
  return Call<::SGT::WebService::RetornoOfboolean>("GerarCCe", {TSOAPArg::Of(static_cast<const TRemotable *>(camposCCe)), TSOAPArg::Of(protocoloCTe)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::EnviarCCe(const ::Dominio::ObjetosDeValor::WebService::CTe::CCe *cce) {
  // Even with a single argument the braces are needed, since Call takes its arguments as a list
  // whose length should equal the count in kOperations, here 1.
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarCCe", {TSOAPArg::Of(static_cast<const TRemotable *>(cce))});
}

// Has the same signature as ConfirmarIntegracaoCTeComplementar but names a different operation,
// the one for a cancellation. Only the string given to Call separates the two requests.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::ConfirmarRecebimentoCancelamentoCTeComplementar(int protocoloCTe) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarRecebimentoCancelamentoCTeComplementar", {TSOAPArg::Of(protocoloCTe)});
}

// Returns one record in RetornoOfCTepIzbOyUQ. BuscarCTePorChave also looks up a single CTe, but
// its wrapper is RetornoOfCTe_S2VakUsz, an unrelated type, so the two results need separate
// handling.
std::unique_ptr<::SGT::WebService::RetornoOfCTepIzbOyUQ> ICTe::BuscarCTePorProtocolo(int protocoloCTe, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno) {
  return Call<::SGT::WebService::RetornoOfCTepIzbOyUQ>("BuscarCTePorProtocolo", {TSOAPArg::Of(protocoloCTe), TSOAPArg::Of(int(tipoDocumentoRetorno))});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::InformarPrevisaoPagamentoCTe(int protocoloCTe, const QString &dataPrevisaoPagamento, const QString &observacao) {
  // The date goes second and the remark third. Both are text, so a swap would compile and send the
  // remark as the date.
  return Call<::SGT::WebService::RetornoOfboolean>("InformarPrevisaoPagamentoCTe", {TSOAPArg::Of(protocoloCTe), TSOAPArg::Of(dataPrevisaoPagamento), TSOAPArg::Of(observacao)});
}

// Matches InformarPrevisaoPagamentoCTe in its parameter types, yet it reports a payment and not a
// forecast. A caller switching between them gets no help from the compiler.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::ConfirmarPagamentoCTe(int protocoloCTe, const QString &dataPagamento, const QString &observacao) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarPagamentoCTe", {TSOAPArg::Of(protocoloCTe), TSOAPArg::Of(dataPagamento), TSOAPArg::Of(observacao)});
}

// The page that comes back is of type PaginacaoOfint, so it carries integers and not CTe records.
// Details of an entry have to be fetched by a separate call.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> ICTe::BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU>("BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// The paging values come first in this signature, before the dates. Because ints and strings do
// not convert into each other here, a call written in the order of BuscarCTesPorPeriodo fails to
// compile instead of sending misplaced values.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU> ICTe::BuscarTitulosPorPeriodo(int inicio, int limite, const QString &dataInicial, const QString &dataFinal) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU>("BuscarTitulosPorPeriodo", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite), TSOAPArg::Of(dataInicial), TSOAPArg::Of(dataFinal)});
}

// Shares its result type with BuscarCTePorProtocolo, so code that reads one answer can read the
// other. The second argument differs, though: statusCTe is text forwarded unchanged, with no check
// of its content.
std::unique_ptr<::SGT::WebService::RetornoOfCTepIzbOyUQ> ICTe::BuscarCTeCanceladoPorProtocolo(int protocoloCTe, const QString &statusCTe) {
  return Call<::SGT::WebService::RetornoOfCTepIzbOyUQ>("BuscarCTeCanceladoPorProtocolo", {TSOAPArg::Of(protocoloCTe), TSOAPArg::Of(statusCTe)});
}

// Sends only the number, while the lookup BuscarCTeCanceladoPorProtocolo also sends a status.
// Neither method calls the other, so a lookup alone sends no confirmation.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::ConfirmarConsultaCTeCancelado(int protocoloCTe) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarConsultaCTeCancelado", {TSOAPArg::Of(protocoloCTe)});
}

// Uses the same page type as the CTe searches even though its name speaks of other documents, so
// the results can go through the same reading code.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> ICTe::BuscarOutrosDocsPorPeriodo(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>("BuscarOutrosDocsPorPeriodo", {TSOAPArg::Of(dataInicial), TSOAPArg::Of(dataFinal), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// The argument list is identical to that of BuscarCTes, but each page holds CTeFatura entries. The
// operation name and the template argument must be changed together if this method is used as a
// model for another.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU> ICTe::BuscarFaturaCTes(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU>("BuscarFaturaCTes", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::Of(int(tipoDocumentoRetorno)), TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

// Here codigoTitulo identifies a title, not a CTe, unlike the first argument of
// ConfirmarPagamentoCTe. The two amounts are pointers to const, so their storage stays with the
// caller and must remain valid until the method returns.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::QuitarTituloCTe(int codigoTitulo, const QString &dataPagamento, const QString &observacao, const TXSDecimal *valorAcrescimo, const TXSDecimal *valorDesconto) {
  // valorAcrescimo, the surcharge, goes before valorDesconto, the discount. Both have the same
  // pointer type, so exchanging them would go unnoticed by the compiler and turn a reduction into
  // an increase.
  return Call<::SGT::WebService::RetornoOfboolean>("QuitarTituloCTe", {TSOAPArg::Of(codigoTitulo), TSOAPArg::Of(dataPagamento), TSOAPArg::Of(observacao), TSOAPArg::Of(valorAcrescimo), TSOAPArg::Of(valorDesconto)});
}

// The result is a plain wrapper without a page, so there is no inicio or limite to pass, in
// contrast to BuscarFaturaCTes.
std::unique_ptr<::SGT::WebService::RetornoOfFaturasCTepIzbOyUQ> ICTe::BuscarFaturasCTePorProtocolo(int protocoloCTe) {
  return Call<::SGT::WebService::RetornoOfFaturasCTepIzbOyUQ>("BuscarFaturasCTePorProtocolo", {TSOAPArg::Of(protocoloCTe)});
}

std::unique_ptr<::SGT::WebService::RetornoOfDocumentosCTepIzbOyUQ> ICTe::BuscarNotaFiscal(const QString &chaveNFe) {
  return Call<::SGT::WebService::RetornoOfDocumentosCTepIzbOyUQ>("BuscarNotaFiscal", {TSOAPArg::Of(chaveNFe)});
}

// Like the query for cancelled CTes, this returns a page of integers. Its argument order is
// inicio, then limite, and both are ints, so the order has to be checked by eye.
std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> ICTe::BuscarCTesFaturadosPendenteDeIntegracao(int inicio, int limite) {
  return Call<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU>("BuscarCTesFaturadosPendenteDeIntegracao", {TSOAPArg::Of(inicio), TSOAPArg::Of(limite)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::ConfirmarIntegracaoCTeFaturado(int protocoloCTe) {
  return Call<::SGT::WebService::RetornoOfboolean>("ConfirmarIntegracaoCTeFaturado", {TSOAPArg::Of(protocoloCTe)});
}

std::unique_ptr<::SGT::WebService::RetornoOfArrayOfSituacaoCTepIzbOyUQ> ICTe::VerificarSituacaoCTe(const QStringList &chavesCTe) {
  // StringVariants first turns the QStringList into the generic items that OfScalarItems accepts.
  // Lists of contracts use OfItems instead, because their items are objects and not simple values.
  // With two keys the request still has a single argument, chavesCTe, holding two items.
  return Call<::SGT::WebService::RetornoOfArrayOfSituacaoCTepIzbOyUQ>("VerificarSituacaoCTe", {TSOAPArg::OfScalarItems(StringVariants(chavesCTe))});
}

// The content is taken as bytes and handed over without decoding, so an encoding declared inside
// the XML is left untouched by this method. The answer carries a string, not the boolean returned
// by most of the sending operations.
std::unique_ptr<::SGT::WebService::RetornoOfstring> ICTe::EnviarArquivoXMLCTe(const QByteArray &arquivo) {
  return Call<::SGT::WebService::RetornoOfstring>("EnviarArquivoXMLCTe", {TSOAPArg::Of(arquivo)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::AnularCTe(int protocoloCTe, const QString &dataEventoDesacordo, const TXSDecimal *valorCTeSustituicao, const QString &cnpjTomador, const QString &observacaoCTeAnulacao, const QString &observacaoCTeSustituicao) {
  // Six values for six rows, with the amount in third place between two strings. The final two are
  // both remarks, first the one for the annulment, then the one for the substitution, and swapping
  // them would compile.
  return Call<::SGT::WebService::RetornoOfboolean>("AnularCTe", {TSOAPArg::Of(protocoloCTe), TSOAPArg::Of(dataEventoDesacordo), TSOAPArg::Of(valorCTeSustituicao), TSOAPArg::Of(cnpjTomador), TSOAPArg::Of(observacaoCTeAnulacao), TSOAPArg::Of(observacaoCTeSustituicao)});
}

// The vector holds raw pointers and is passed by const reference, so this method does not take
// over the CTe objects. They have to stay alive until it returns.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::IntegrarDadosCTesAnteriores(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *> &Ctes) {
  // OfItems wraps the whole vector as one argument, which keeps the count at the 2 stated in
  // kOperations however many CTes are given.
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarDadosCTesAnteriores", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::OfItems(Ctes)});
}

// Takes TokenCte objects where IntegrarDadosCTesAnteriores takes full CTe records. The element
// types differ, so the compiler does reject a vector meant for the other method.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::IntegrarCTesAnteriores(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::TokenCte *> &TokensXMLCtes) {
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarCTesAnteriores", {TSOAPArg::Of(static_cast<const TRemotable *>(protocolo)), TSOAPArg::OfItems(TokensXMLCtes)});
}

// Expects the number of a load, not of a CTe, so the request identifies no individual document.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::ReemitirCTesRejeitados(int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("ReemitirCTesRejeitados", {TSOAPArg::Of(protocoloCarga)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::RetornarIntegracaoPagamento(const ::Dominio::ObjetosDeValor::Embarcador::Escrituracao::RetornoIntegracaoPagamento *retornoIntegracaoPagamento) {
  return Call<::SGT::WebService::RetornoOfboolean>("RetornarIntegracaoPagamento", {TSOAPArg::Of(static_cast<const TRemotable *>(retornoIntegracaoPagamento))});
}

// The key is passed as text, with no check of its length or digits. There is no return format
// argument, unlike the lookup by number.
std::unique_ptr<::SGT::WebService::RetornoOfCTe_S2VakUsz> ICTe::BuscarCTePorChave(const QString &chaveCTe) {
  return Call<::SGT::WebService::RetornoOfCTe_S2VakUsz>("BuscarCTePorChave", {TSOAPArg::Of(chaveCTe)});
}

// The cte parameter is the Embarcador class, the same one EnviarCTe takes, not the WebService
// class of that name. The remaining arguments are three adjacent strings, in the order load,
// booking, OS.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::EnviarCTeAnterior(const ::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *cte, const QString &numeroCarga, const QString &numeroBooking, const QString &numeroOS) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarCTeAnterior", {TSOAPArg::Of(static_cast<const TRemotable *>(cte)), TSOAPArg::Of(numeroCarga), TSOAPArg::Of(numeroBooking), TSOAPArg::Of(numeroOS)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::EnviarDadosAverbacao(const ::Dominio::ObjetosDeValor::Embarcador::CTe::DadosAverbacao *dadosAverbacao, const QString &numeroCarga, const QString &numeroBooking, const QString &numeroOS) {
  // The last three arguments follow the same sequence as in EnviarCTeAnterior. Since all of them
  // are QStrings, a wrong order would only show in the data that arrives.
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarDadosAverbacao", {TSOAPArg::Of(static_cast<const TRemotable *>(dadosAverbacao)), TSOAPArg::Of(numeroCarga), TSOAPArg::Of(numeroBooking), TSOAPArg::Of(numeroOS)});
}

// The wrapper is for an array, so one key can yield several entries. The array comes whole,
// without paging arguments.
std::unique_ptr<::SGT::WebService::RetornoOfArrayOfDadosAverbacao_S2VakUsz> ICTe::BuscarDadosAverbacao(const QString &chaveCTe) {
  return Call<::SGT::WebService::RetornoOfArrayOfDadosAverbacao_S2VakUsz>("BuscarDadosAverbacao", {TSOAPArg::Of(chaveCTe)});
}

std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::SalvarDadosDoMercante(const ::Dominio::ObjetosDeValor::WebService::CTe::DadosDoMercante *dadosDoMercante) {
  return Call<::SGT::WebService::RetornoOfboolean>("SalvarDadosDoMercante", {TSOAPArg::Of(static_cast<const TRemotable *>(dadosDoMercante))});
}

// Not to be confused with IntegrarDadosCTesAnteriores, whose name has one more letter. Here a
// single DadosCTes contract carries the whole content, and the list and the Protocolos object are
// not separate arguments.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::IntegrarDadosCTeAnteriores(const ::Dominio::ObjetosDeValor::WebService::CTe::DadosCTes *dadosCtes) {
  return Call<::SGT::WebService::RetornoOfboolean>("IntegrarDadosCTeAnteriores", {TSOAPArg::Of(static_cast<const TRemotable *>(dadosCtes))});
}

// Everything the operation needs travels inside the request contract, whereas AnularCTe passes its
// values as six separate arguments. New fields would therefore go into RequestAnulacaoGerencial
// and leave this method and its parameter table unchanged.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::RealizarAnulacaoGerencial(const ::Dominio::ObjetosDeValor::WebService::CTe::RequestAnulacaoGerencial *requestAnulacao) {
  return Call<::SGT::WebService::RetornoOfboolean>("RealizarAnulacaoGerencial", {TSOAPArg::Of(static_cast<const TRemotable *>(requestAnulacao))});
}

// Sends the CTe together with the numeric protocoloCarga, while EnviarCTeAnterior identifies the
// load by the text numeroCarga. The two are separate fields of different types, so one cannot
// stand in for the other.
std::unique_ptr<::SGT::WebService::RetornoOfboolean> ICTe::EnviarCTe(const ::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *cte, int protocoloCarga) {
  return Call<::SGT::WebService::RetornoOfboolean>("EnviarCTe", {TSOAPArg::Of(static_cast<const TRemotable *>(cte)), TSOAPArg::Of(protocoloCarga)});
}

