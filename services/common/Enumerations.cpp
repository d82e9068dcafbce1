// The transport-management services' wire tables, written out once from their contract tables.

#include "Enumerations.h"

namespace Dominio::Enumeradores {
// Three lines serve each enumeration: the wire names in order, a TEnumDef that ties them to an XML
// namespace and a type name, and an EnumType overload that hands the TEnumDef out. The names carry
// no numbers, so a name's position, counted from 0, is the sole ordinal found in these tables:
// Definitiva is 0 and Provisoria 1. A name inserted in the middle shifts those after it.
static constexpr const char *kFormaAverbacaoCTEValues[] = {"Definitiva", "Provisoria"};
// The last initializer repeats the array's length by hand, because the array decays to a pointer
// and its length is lost. The two must change together: a loop up to too high a count would read
// past the array, and too low a count would put the last names out of reach. As a constant
// expression the object is ready before run-time initializers start, which matters because
// bindings register while the module loads.
static constexpr TEnumDef kFormaAverbacaoCTE{NS_Dominio_Enumeradores, "FormaAverbacaoCTE", kFormaAverbacaoCTEValues, 2};
// The parameter has no name because its value is not read: its type alone picks the overload, so
// both enumerators lead to this table. The object has static storage, so the returned reference
// and its address stay valid as long as the module is loaded.
const TEnumDef &EnumType(FormaAverbacaoCTE) { return kFormaAverbacaoCTE; }
// Close to SeguradoraAverbacao further down, but not interchangeable with it. Five names agree in
// text and position, while position 2 differs, so a conversion has to go by name and decide what
// to do with that one.
static constexpr const char *kIntegradoraAverbacaoValues[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"};
static constexpr TEnumDef kIntegradoraAverbacao{NS_Dominio_Enumeradores, "IntegradoraAverbacao", kIntegradoraAverbacaoValues, 6};
const TEnumDef &EnumType(IntegradoraAverbacao) { return kIntegradoraAverbacao; }
static constexpr const char *kOpcaoSimNaoValues[] = {"Nao", "Sim", "Todos"};
static constexpr TEnumDef kOpcaoSimNao{NS_Dominio_Enumeradores, "OpcaoSimNao", kOpcaoSimNaoValues, 3};
const TEnumDef &EnumType(OpcaoSimNao) { return kOpcaoSimNao; }
static constexpr const char *kStatusAverbacaoCTeValues[] = {"Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos"};
static constexpr TEnumDef kStatusAverbacaoCTe{NS_Dominio_Enumeradores, "StatusAverbacaoCTe", kStatusAverbacaoCTeValues, 8};
const TEnumDef &EnumType(StatusAverbacaoCTe) { return kStatusAverbacaoCTe; }
static constexpr const char *kStatusCCeValues[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
static constexpr TEnumDef kStatusCCe{NS_Dominio_Enumeradores, "StatusCCe", kStatusCCeValues, 5};
const TEnumDef &EnumType(StatusCCe) { return kStatusCCe; }
static constexpr const char *kStatusMDFeValues[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
static constexpr TEnumDef kStatusMDFe{NS_Dominio_Enumeradores, "StatusMDFe", kStatusMDFeValues, 13};
const TEnumDef &EnumType(StatusMDFe) { return kStatusMDFe; }
// Nenhum holds position 0 and so keeps Producao at 1 and Homologacao at 2. Without it, position 1
// would change from Producao to Homologacao.
static constexpr const char *kTipoAmbienteValues[] = {"Nenhum", "Producao", "Homologacao"};
static constexpr TEnumDef kTipoAmbiente{NS_Dominio_Enumeradores, "TipoAmbiente", kTipoAmbienteValues, 3};
const TEnumDef &EnumType(TipoAmbiente) { return kTipoAmbiente; }
static constexpr const char *kTipoAverbacaoCTeValues[] = {"Autorizacao", "Cancelamento"};
static constexpr TEnumDef kTipoAverbacaoCTe{NS_Dominio_Enumeradores, "TipoAverbacaoCTe", kTipoAverbacaoCTeValues, 2};
const TEnumDef &EnumType(TipoAverbacaoCTe) { return kTipoAverbacaoCTe; }
static constexpr const char *kTipoCTEValues[] = {"Todos", "Normal", "Complemento", "Anulacao", "Substituto"};
// The type name keeps the exact casing of the C++ type: TipoCTE and FormaAverbacaoCTE end in CTE,
// StatusAverbacaoCTe and TipoDocumentoCTe in CTe. XML names are case-sensitive, so evening these
// out would name a different type.
static constexpr TEnumDef kTipoCTE{NS_Dominio_Enumeradores, "TipoCTE", kTipoCTEValues, 5};
const TEnumDef &EnumType(TipoCTE) { return kTipoCTE; }
static constexpr const char *kTipoCampoCCeValues[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
static constexpr TEnumDef kTipoCampoCCe{NS_Dominio_Enumeradores, "TipoCampoCCe", kTipoCampoCCeValues, 5};
const TEnumDef &EnumType(TipoCampoCCe) { return kTipoCampoCCe; }
static constexpr const char *kTipoCompraValePedagioValues[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
static constexpr TEnumDef kTipoCompraValePedagio{NS_Dominio_Enumeradores, "TipoCompraValePedagio", kTipoCompraValePedagioValues, 4};
const TEnumDef &EnumType(TipoCompraValePedagio) { return kTipoCompraValePedagio; }
static constexpr const char *kTipoDocumentoAnulacaoValues[] = {"NFe", "CTe", "CTouNF"};
static constexpr TEnumDef kTipoDocumentoAnulacao{NS_Dominio_Enumeradores, "TipoDocumentoAnulacao", kTipoDocumentoAnulacaoValues, 3};
const TEnumDef &EnumType(TipoDocumentoAnulacao) { return kTipoDocumentoAnulacao; }
static constexpr const char *kTipoDocumentoAverbacaoValues[] = {"Conhecimento", "OrdemServico"};
static constexpr TEnumDef kTipoDocumentoAverbacao{NS_Dominio_Enumeradores, "TipoDocumentoAverbacao", kTipoDocumentoAverbacaoValues, 2};
const TEnumDef &EnumType(TipoDocumentoAverbacao) { return kTipoDocumentoAverbacao; }
// Only NFe, at 0, agrees with TipoDocumentoAnulacao. Position 1 is NF here and CTe there, and
// position 2 is Outros here and CTouNF there.
static constexpr const char *kTipoDocumentoCTeValues[] = {"NFe", "NF", "Outros"};
static constexpr TEnumDef kTipoDocumentoCTe{NS_Dominio_Enumeradores, "TipoDocumentoCTe", kTipoDocumentoCTeValues, 3};
const TEnumDef &EnumType(TipoDocumentoCTe) { return kTipoDocumentoCTe; }
static constexpr const char *kTipoImpressaoValues[] = {"Retrato", "Paisagem"};
static constexpr TEnumDef kTipoImpressao{NS_Dominio_Enumeradores, "TipoImpressao", kTipoImpressaoValues, 2};
const TEnumDef &EnumType(TipoImpressao) { return kTipoImpressao; }
// The underscore in A_Pagar is part of the wire text. ModalidadePagamentoFrete has the same three
// names at the same positions and adds NaoDefinido at 3, so a value can go from this list to that
// one by position, but NaoDefinido has no way back.
static constexpr const char *kTipoPagamentoValues[] = {"Pago", "A_Pagar", "Outros"};
static constexpr TEnumDef kTipoPagamento{NS_Dominio_Enumeradores, "TipoPagamento", kTipoPagamentoValues, 3};
const TEnumDef &EnumType(TipoPagamento) { return kTipoPagamento; }
static constexpr const char *kTipoPessoaValues[] = {"Fisica", "Juridica"};
static constexpr TEnumDef kTipoPessoa{NS_Dominio_Enumeradores, "TipoPessoa", kTipoPessoaValues, 2};
const TEnumDef &EnumType(TipoPessoa) { return kTipoPessoa; }
static constexpr const char *kTipoPropostaFeederValues[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
static constexpr TEnumDef kTipoPropostaFeeder{NS_Dominio_Enumeradores, "TipoPropostaFeeder", kTipoPropostaFeederValues, 4};
const TEnumDef &EnumType(TipoPropostaFeeder) { return kTipoPropostaFeeder; }
static constexpr const char *kTipoProprietarioVeiculoValues[] = {"TACAgregado", "TACIndependente", "Outros"};
static constexpr TEnumDef kTipoProprietarioVeiculo{NS_Dominio_Enumeradores, "TipoProprietarioVeiculo", kTipoProprietarioVeiculoValues, 3};
const TEnumDef &EnumType(TipoProprietarioVeiculo) { return kTipoProprietarioVeiculo; }
static constexpr const char *kTipoRateioProdutosValues[] = {"Nenhum", "Peso", "Valor"};
static constexpr TEnumDef kTipoRateioProdutos{NS_Dominio_Enumeradores, "TipoRateioProdutos", kTipoRateioProdutosValues, 3};
const TEnumDef &EnumType(TipoRateioProdutos) { return kTipoRateioProdutos; }
static constexpr const char *kTipoSeguroValues[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico"};
static constexpr TEnumDef kTipoSeguro{NS_Dominio_Enumeradores, "TipoSeguro", kTipoSeguroValues, 6};
const TEnumDef &EnumType(TipoSeguro) { return kTipoSeguro; }
// TipoServicoCarga and TipoServicoMultimodal hold similar names with spellings of their own.
// SubContratacao here and Subcontratacao in the multimodal list differ by one capital, and
// RedIntermediario is written RedespachoIntermediario in both others, so comparing texts across
// the lists misses these pairs.
static constexpr const char *kTipoServicoValues[] = {"Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal", "TransporteDePessoas", "TransporteDeValores", "ExcessoDeBagagem"};
static constexpr TEnumDef kTipoServico{NS_Dominio_Enumeradores, "TipoServico", kTipoServicoValues, 8};
const TEnumDef &EnumType(TipoServico) { return kTipoServico; }
// Remetente to Destinatario run from 1 to 4 because NaoInformado comes first; in TipoSeguro the
// same four run from 0 to 3. Position 1 is therefore Remetente here but Expedidor there, and a
// value passed over by number would silently name the wrong party.
static constexpr const char *kTipoTomadorValues[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
static constexpr TEnumDef kTipoTomador{NS_Dominio_Enumeradores, "TipoTomador", kTipoTomadorValues, 7};
const TEnumDef &EnumType(TipoTomador) { return kTipoTomador; }
// M3 is a complete name and also the start of M3_ST. A look-up has to compare whole strings: a
// prefix match on the text M3_ST would stop at position 0 and never reach 6.
static constexpr const char *kUnidadeMedidaValues[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
static constexpr TEnumDef kUnidadeMedida{NS_Dominio_Enumeradores, "UnidadeMedida", kUnidadeMedidaValues, 7};
const TEnumDef &EnumType(UnidadeMedida) { return kUnidadeMedida; }
}  // namespace

namespace Dominio::ObjetosDeValor::Embarcador::Enumeradores {
// From here to the end of this block each row carries the Embarcador namespace constant. Moving a
// type to another block means changing that constant too, since it is part of the XML identity.
// The overload has to move along with the enum, because argument-dependent lookup searches the
// namespace in which the enum type is declared.
static constexpr const char *kAcondicionamentoCargaValues[] = {"NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros"};
static constexpr TEnumDef kAcondicionamentoCarga{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "AcondicionamentoCarga", kAcondicionamentoCargaValues, 6};
const TEnumDef &EnumType(AcondicionamentoCarga) { return kAcondicionamentoCarga; }
static constexpr const char *kClassificacaoNFeValues[] = {"Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos", "GrandesVolumes", "MateriaPrima", "Retira", "VM"};
static constexpr TEnumDef kClassificacaoNFe{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ClassificacaoNFe", kClassificacaoNFeValues, 9};
const TEnumDef &EnumType(ClassificacaoNFe) { return kClassificacaoNFe; }
// The week starts with Domingo at 0 and ends with Sabado at 6. QDate::dayOfWeek counts Monday as 1
// and Sunday as 7, so its result modulo 7 gives the position here: Monday stays 1, Segunda, and
// Sunday turns from 7 into 0, Domingo.
static constexpr const char *kDiaSemanaValues[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
static constexpr TEnumDef kDiaSemana{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "DiaSemana", kDiaSemanaValues, 7};
const TEnumDef &EnumType(DiaSemana) { return kDiaSemana; }
static constexpr const char *kDirecaoViagemMultimodalValues[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
static constexpr TEnumDef kDirecaoViagemMultimodal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "DirecaoViagemMultimodal", kDirecaoViagemMultimodalValues, 5};
const TEnumDef &EnumType(DirecaoViagemMultimodal) { return kDirecaoViagemMultimodal; }
// The names climb from SemInstrucaoFormal at 0 to Doutorado at 6, so comparing positions compares
// levels. A new level has to go in at its rank to keep that true, which renumbers the levels above
// it.
static constexpr const char *kEscolaridadeValues[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
static constexpr TEnumDef kEscolaridade{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "Escolaridade", kEscolaridadeValues, 7};
const TEnumDef &EnumType(Escolaridade) { return kEscolaridade; }
// The catch-all Outros opens this list instead of closing it as in AcondicionamentoCarga, where it
// is 5. Solteiro, the first definite state, is therefore 1.
static constexpr const char *kEstadoCivilValues[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
static constexpr TEnumDef kEstadoCivil{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "EstadoCivil", kEstadoCivilValues, 6};
const TEnumDef &EnumType(EstadoCivil) { return kEstadoCivil; }
static constexpr const char *kFerroviaResponsavelValues[] = {"FerroviaOrigem", "FerroviaDestino"};
static constexpr TEnumDef kFerroviaResponsavel{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "FerroviaResponsavel", kFerroviaResponsavelValues, 2};
const TEnumDef &EnumType(FerroviaResponsavel) { return kFerroviaResponsavel; }
static constexpr const char *kFretePrepaidValues[] = {"Collect", "Prepaid", "PrepaidAbroad"};
static constexpr TEnumDef kFretePrepaid{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "FretePrepaid", kFretePrepaidValues, 3};
const TEnumDef &EnumType(FretePrepaid) { return kFretePrepaid; }
static constexpr const char *kIndicadorIEValues[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
static constexpr TEnumDef kIndicadorIE{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "IndicadorIE", kIndicadorIEValues, 3};
const TEnumDef &EnumType(IndicadorIE) { return kIndicadorIE; }
static constexpr const char *kIndicativoColetaEntregaValues[] = {"NaoInformado", "Coleta", "Entrega"};
static constexpr TEnumDef kIndicativoColetaEntrega{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "IndicativoColetaEntrega", kIndicativoColetaEntregaValues, 3};
const TEnumDef &EnumType(IndicativoColetaEntrega) { return kIndicativoColetaEntrega; }
// The digits in a name are not its position: Im01 is 0 and Im15 is 14. After Im15 the names jump
// to Im99, which is at 15, so neither subtracting one nor parsing the digits works for the whole
// list; go by the name.
static constexpr const char *kInformacaoManuseioValues[] = {"Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08", "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
static constexpr TEnumDef kInformacaoManuseio{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "InformacaoManuseio", kInformacaoManuseioValues, 16};
const TEnumDef &EnumType(InformacaoManuseio) { return kInformacaoManuseio; }
// The four names after Nenhum cover each pairing of Porto and Porta, and differ only in their
// halves: PortoPorta is 1, PortaPorto 2, PortaPorta 3 and PortoPorto 4. Swapping two of them still
// compiles and reverses the meaning of a value.
static constexpr const char *kModalPropostaMultimodalValues[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
static constexpr TEnumDef kModalPropostaMultimodal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModalPropostaMultimodal", kModalPropostaMultimodalValues, 5};
const TEnumDef &EnumType(ModalPropostaMultimodal) { return kModalPropostaMultimodal; }
static constexpr const char *kModalidadePagamentoFreteValues[] = {"Pago", "A_Pagar", "Outros", "NaoDefinido"};
static constexpr TEnumDef kModalidadePagamentoFrete{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModalidadePagamentoFrete", kModalidadePagamentoFreteValues, 4};
const TEnumDef &EnumType(ModalidadePagamentoFrete) { return kModalidadePagamentoFrete; }
// The 01 inside the first name belongs to the text. Its position is 0, and position 1 is Produtor.
static constexpr const char *kModeloNotaFiscalValues[] = {"NFModelo01Avulsa", "Produtor"};
static constexpr TEnumDef kModeloNotaFiscal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModeloNotaFiscal", kModeloNotaFiscalValues, 2};
const TEnumDef &EnumType(ModeloNotaFiscal) { return kModeloNotaFiscal; }
// TipoCompraValePedagio opens with Nenhum, but this list has no such entry: position 0 is already
// CartaoTarget. None of the four names can therefore say that there was no purchase.
static constexpr const char *kModoCompraValePedagioTargetValues[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
static constexpr TEnumDef kModoCompraValePedagioTarget{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ModoCompraValePedagioTarget", kModoCompraValePedagioTargetValues, 4};
const TEnumDef &EnumType(ModoCompraValePedagioTarget) { return kModoCompraValePedagioTarget; }
// The last three names are those of FretePrepaid, each one place later because NaoDefinido comes
// first: Collect is 0 there and 1 here, PrepaidAbroad 2 there and 3 here. NaoDefinido has no
// partner in FretePrepaid, so a conversion has to treat it apart.
static constexpr const char *kPagamentoMaritimoValues[] = {"NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad"};
static constexpr TEnumDef kPagamentoMaritimo{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "PagamentoMaritimo", kPagamentoMaritimoValues, 4};
const TEnumDef &EnumType(PagamentoMaritimo) { return kPagamentoMaritimo; }
// Eight names begin with a small letter and four with a capital. XML text is case-sensitive, so
// peso here and Peso in TipoRateioProdutos are different strings, and evening out the casing would
// change what goes over the wire.
static constexpr const char *kParametroRateioFormulaValues[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
static constexpr TEnumDef kParametroRateioFormula{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ParametroRateioFormula", kParametroRateioFormulaValues, 12};
const TEnumDef &EnumType(ParametroRateioFormula) { return kParametroRateioFormula; }
static constexpr const char *kRegimeTributarioValues[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
static constexpr TEnumDef kRegimeTributario{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "RegimeTributario", kRegimeTributarioValues, 4};
const TEnumDef &EnumType(RegimeTributario) { return kRegimeTributario; }
static constexpr const char *kResponsavelSeguroValues[] = {"Transportador", "Embarcador"};
static constexpr TEnumDef kResponsavelSeguro{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "ResponsavelSeguro", kResponsavelSeguroValues, 2};
const TEnumDef &EnumType(ResponsavelSeguro) { return kResponsavelSeguro; }
static constexpr const char *kRetornoSolicitacaoCancelamentoValues[] = {"Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"};
static constexpr TEnumDef kRetornoSolicitacaoCancelamento{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "RetornoSolicitacaoCancelamento", kRetornoSolicitacaoCancelamentoValues, 4};
const TEnumDef &EnumType(RetornoSolicitacaoCancelamento) { return kRetornoSolicitacaoCancelamento; }
static constexpr const char *kSeguradoraAverbacaoValues[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"};
static constexpr TEnumDef kSeguradoraAverbacao{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SeguradoraAverbacao", kSeguradoraAverbacaoValues, 6};
const TEnumDef &EnumType(SeguradoraAverbacao) { return kSeguradoraAverbacao; }
// Two entries stand for waiting, AguardandoAprovacao at 0 and AguardandoAprovacaoTransportador at
// 1. A test for an undecided change has to accept both, and a decided one starts at position 2.
static constexpr const char *kSituacaoAlteracaoPedidoValues[] = {"AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada"};
static constexpr TEnumDef kSituacaoAlteracaoPedido{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoAlteracaoPedido", kSituacaoAlteracaoPedidoValues, 4};
const TEnumDef &EnumType(SituacaoAlteracaoPedido) { return kSituacaoAlteracaoPedido; }
static constexpr const char *kSituacaoAverbacaoFechamentoValues[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
static constexpr TEnumDef kSituacaoAverbacaoFechamento{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoAverbacaoFechamento", kSituacaoAverbacaoFechamentoValues, 4};
const TEnumDef &EnumType(SituacaoAverbacaoFechamento) { return kSituacaoAverbacaoFechamento; }
// Positions 0 to 2 match SituacaoNFeSefaz in text and order; from Rejeitada at 3 onward that list
// has nothing to map to. The waits for a signature take up 11 to 13, and the plain one,
// AguardandoAssinatura, is also the beginning of the two after it, so whole names must be
// compared.
static constexpr const char *kSituacaoCTeSefazValues[] = {"Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada", "EmDigitacao", "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao", "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente"};
static constexpr TEnumDef kSituacaoCTeSefaz{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCTeSefaz", kSituacaoCTeSefazValues, 18};
const TEnumDef &EnumType(SituacaoCTeSefaz) { return kSituacaoCTeSefaz; }
// EmCancelamento is 1 both here and in RetornoSolicitacaoCancelamento, but Cancelada is 2 here and
// 0 there, so the one match is no sign of a shared numbering. Reprovada at 5 and
// SolicitacaoReprovada at 13 are separate entries, and code that looks for a refusal has to know
// which it wants.
static constexpr const char *kSituacaoCancelamentoCargaValues[] = {"AgConfirmacao", "EmCancelamento", "Cancelada", "RejeicaoCancelamento", "Anulada", "Reprovada", "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe", "AgCancelamentoCTe", "AgCancelamentoAverbacaoCTe", "AgIntegracao", "FinalizandoCancelamento", "AgAprovacaoSolicitacao", "SolicitacaoReprovada"};
static constexpr TEnumDef kSituacaoCancelamentoCarga{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCancelamentoCarga", kSituacaoCancelamentoCargaValues, 14};
const TEnumDef &EnumType(SituacaoCancelamentoCarga) { return kSituacaoCancelamentoCarga; }
static constexpr const char *kSituacaoCanhotoValues[] = {"Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente", "Cancelado"};
static constexpr TEnumDef kSituacaoCanhoto{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCanhoto", kSituacaoCanhotoValues, 9};
const TEnumDef &EnumType(SituacaoCanhoto) { return kSituacaoCanhoto; }
// Todas is at 15 with PermiteCTeManual behind it at 16, so a loop over the other entries can
// neither skip the first nor stop before the last; it has to leave Todas out by name. Ranges
// mislead as well: Encerrada is 10, Cancelada 11 and Anulada 14, and a test for 10 to 14 would
// also take in AgIntegracao at 12 and EmTransbordo at 13.
static constexpr const char *kSituacaoCargaValues[] = {"NaLogistica", "Nova", "CalculoFrete", "AgTransportador", "AgNFe", "PendeciaDocumentos", "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte", "LiberadoPagamento", "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo", "Anulada", "Todas", "PermiteCTeManual"};
static constexpr TEnumDef kSituacaoCarga{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoCarga", kSituacaoCargaValues, 17};
const TEnumDef &EnumType(SituacaoCarga) { return kSituacaoCarga; }
// Both this list and SituacaoCanhoto open with Todas, but the cancelled entry is Cancelada at 5
// here and Cancelado at 8 there, so neither its text nor its position carries over.
static constexpr const char *kSituacaoDigitalizacaoCanhotoValues[] = {"Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
static constexpr TEnumDef kSituacaoDigitalizacaoCanhoto{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoDigitalizacaoCanhoto", kSituacaoDigitalizacaoCanhotoValues, 6};
const TEnumDef &EnumType(SituacaoDigitalizacaoCanhoto) { return kSituacaoDigitalizacaoCanhoto; }
// Aprovado is 1, not 0: position 0 is NaoLocalizado. A test for a nonzero position would also let
// Rejeitado at 2 and Inconsistente at 3 through.
static constexpr const char *kSituacaoDocumentoValues[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
static constexpr TEnumDef kSituacaoDocumento{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoDocumento", kSituacaoDocumentoValues, 4};
const TEnumDef &EnumType(SituacaoDocumento) { return kSituacaoDocumento; }
// The order does not follow an invoice's progress: Fechado at 1 comes before EmFechamento at 4,
// and Cancelado at 2 before EmCancelamento at 5. Comparing positions with less-than therefore
// tells nothing about how far an invoice has come.
static constexpr const char *kSituacaoFaturaValues[] = {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada"};
static constexpr TEnumDef kSituacaoFatura{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoFatura", kSituacaoFaturaValues, 9};
const TEnumDef &EnumType(SituacaoFatura) { return kSituacaoFatura; }
static constexpr const char *kSituacaoFilialValues[] = {"SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra", "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado", "DesativadoCriadoComErro"};
static constexpr TEnumDef kSituacaoFilial{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoFilial", kSituacaoFilialValues, 9};
const TEnumDef &EnumType(SituacaoFilial) { return kSituacaoFilial; }
static constexpr const char *kSituacaoNFeSefazValues[] = {"Autorizada", "Cancelada", "Denegada"};
static constexpr TEnumDef kSituacaoNFeSefaz{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoNFeSefaz", kSituacaoNFeSefazValues, 3};
const TEnumDef &EnumType(SituacaoNFeSefaz) { return kSituacaoNFeSefaz; }
static constexpr const char *kSituacaoRetornoFreteRotaValues[] = {"Todos", "FreteValido", "TabelaNaoEncontrada", "NaoEncontrouTipoCarga", "NaoEncontrouModeloVeicularCarga", "MaisQueUmaTabelaParaRota"};
static constexpr TEnumDef kSituacaoRetornoFreteRota{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoRetornoFreteRota", kSituacaoRetornoFreteRotaValues, 6};
const TEnumDef &EnumType(SituacaoRetornoFreteRota) { return kSituacaoRetornoFreteRota; }
static constexpr const char *kSituacaoTrackingDocumentacaoValues[] = {"Todos", "SemRegistros", "TodosRegistros"};
static constexpr TEnumDef kSituacaoTrackingDocumentacao{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "SituacaoTrackingDocumentacao", kSituacaoTrackingDocumentacaoValues, 3};
const TEnumDef &EnumType(SituacaoTrackingDocumentacao) { return kSituacaoTrackingDocumentacao; }
static constexpr const char *kStatusEXPValues[] = {"NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada", "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib", "PVGerado"};
static constexpr TEnumDef kStatusEXP{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusEXP", kStatusEXPValues, 8};
const TEnumDef &EnumType(StatusEXP) { return kStatusEXP; }
// Positions agree with SituacaoNFeSefaz but texts do not: Autorizado and Cancelado here,
// Autorizada and Cancelada there. Denegada, at 2 in that list, has no counterpart, and the type
// name is written Nfe rather than NFe.
static constexpr const char *kStatusNfeValues[] = {"Autorizado", "Cancelado"};
static constexpr TEnumDef kStatusNfe{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusNfe", kStatusNfeValues, 2};
const TEnumDef &EnumType(StatusNfe) { return kStatusNfe; }
static constexpr const char *kStatusPedidoEmbarcadorValues[] = {"Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce", "Liberado", "Encerrado"};
static constexpr TEnumDef kStatusPedidoEmbarcador{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusPedidoEmbarcador", kStatusPedidoEmbarcadorValues, 8};
const TEnumDef &EnumType(StatusPedidoEmbarcador) { return kStatusPedidoEmbarcador; }
static constexpr const char *kStatusTituloValues[] = {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"};
static constexpr TEnumDef kStatusTitulo{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "StatusTitulo", kStatusTituloValues, 7};
const TEnumDef &EnumType(StatusTitulo) { return kStatusTitulo; }
static constexpr const char *kTipoAreaValues[] = {"Raio", "Poligono", "Ponto"};
static constexpr TEnumDef kTipoArea{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoArea", kTipoAreaValues, 3};
const TEnumDef &EnumType(TipoArea) { return kTipoArea; }
static constexpr const char *kTipoCalculoCargaFracionadaValues[] = {"Nenhum", "Tonelada", "MetroCubito"};
static constexpr TEnumDef kTipoCalculoCargaFracionada{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCalculoCargaFracionada", kTipoCalculoCargaFracionadaValues, 3};
const TEnumDef &EnumType(TipoCalculoCargaFracionada) { return kTipoCalculoCargaFracionada; }
// Cancelamento is 0 here, while TipoAverbacaoCTe puts it at 1, behind Autorizacao. The shared text
// does not make the two values equal.
static constexpr const char *kTipoCancelamentoCargaValues[] = {"Cancelamento", "Anulacao"};
static constexpr TEnumDef kTipoCancelamentoCarga{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCancelamentoCarga", kTipoCancelamentoCargaValues, 2};
const TEnumDef &EnumType(TipoCancelamentoCarga) { return kTipoCancelamentoCarga; }
// CTeSubcontratacao at 3 stands before CTe at 4, so a search for the first name that starts with
// CTe would return the subcontracting entry. Only a full comparison finds CTe.
static constexpr const char *kTipoCanhotoValues[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"};
static constexpr TEnumDef kTipoCanhoto{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCanhoto", kTipoCanhotoValues, 5};
const TEnumDef &EnumType(TipoCanhoto) { return kTipoCanhoto; }
static constexpr const char *kTipoCarroceriaValues[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
static constexpr TEnumDef kTipoCarroceria{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCarroceria", kTipoCarroceriaValues, 8};
const TEnumDef &EnumType(TipoCarroceria) { return kTipoCarroceria; }
// CTe in positions 3 and 4 and CTE in position 5 are separate spellings of the wire text. A name
// rebuilt from a common prefix would fail to match one or the other.
static constexpr const char *kTipoCobrancaMultimodalValues[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
static constexpr TEnumDef kTipoCobrancaMultimodal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoCobrancaMultimodal", kTipoCobrancaMultimodalValues, 6};
const TEnumDef &EnumType(TipoCobrancaMultimodal) { return kTipoCobrancaMultimodal; }
static constexpr const char *kTipoComercialValues[] = {"NaoComercial", "Vendedor", "Gerente", "Supervisor", "GerenteNacional", "GerenteRede", "GerenteArea", "Promotor", "SupervisorDanone"};
static constexpr TEnumDef kTipoComercial{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoComercial", kTipoComercialValues, 9};
const TEnumDef &EnumType(TipoComercial) { return kTipoComercial; }
// The names are in capitals except ValorKM at 8 and ValorKMExcedente at 9, so folding the text to
// upper case before a look-up would lose those two. OUTROS is at 7 and does not close the list:
// five more names follow it.
static constexpr const char *kTipoComponenteFreteValues[] = {"TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE"};
static constexpr TEnumDef kTipoComponenteFrete{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoComponenteFrete", kTipoComponenteFreteValues, 13};
const TEnumDef &EnumType(TipoComponenteFrete) { return kTipoComponenteFrete; }
// Poupança holds a character outside ASCII, so its bytes depend on the encoding in which this
// source is read and compiled. Saving the file in another encoding could change the wire text
// without changing how the line looks.
static constexpr const char *kTipoContaBancoValues[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
static constexpr TEnumDef kTipoContaBanco{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoContaBanco", kTipoContaBancoValues, 4};
const TEnumDef &EnumType(TipoContaBanco) { return kTipoContaBanco; }
static constexpr const char *kTipoDocumentoRetornoValues[] = {"Nenhum", "PDF", "XML", "Todos"};
static constexpr TEnumDef kTipoDocumentoRetorno{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoDocumentoRetorno", kTipoDocumentoRetornoValues, 4};
const TEnumDef &EnumType(TipoDocumentoRetorno) { return kTipoDocumentoRetorno; }
// Outros is in the middle, at 38, and 17 names follow it, so the last entry is not the catch-all.
// The order is not alphabetical either, so a binary search by name would fail. LançamentoDeLinhas
// has a non-ASCII letter and depends on the source encoding as Poupança does.
static constexpr const char *kTipoEmbarcacaoValues[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
// With 56 names the positions run from Nenhum at 0 to Psv at 55. In a list this long a wrong count
// is hard to see, so recount whenever a name is added.
static constexpr TEnumDef kTipoEmbarcacao{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoEmbarcacao", kTipoEmbarcacaoValues, 56};
const TEnumDef &EnumType(TipoEmbarcacao) { return kTipoEmbarcacao; }
// Grouped and single forms are not paired by order: for Pedido they are 1 and 4, for NotaFiscal 2
// and 3. EmitePorNotaFiscalAgrupada at 2 is also the beginning of the name at 5, which groups
// across orders, so only a full comparison separates them.
static constexpr const char *kTipoEmissaoCTeDocumentosValues[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
static constexpr TEnumDef kTipoEmissaoCTeDocumentos{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoEmissaoCTeDocumentos", kTipoEmissaoCTeDocumentosValues, 6};
const TEnumDef &EnumType(TipoEmissaoCTeDocumentos) { return kTipoEmissaoCTeDocumentos; }
static constexpr const char *kTipoFavorecidoCIOTValues[] = {"Transportador", "Motorista"};
static constexpr TEnumDef kTipoFavorecidoCIOT{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoFavorecidoCIOT", kTipoFavorecidoCIOTValues, 2};
const TEnumDef &EnumType(TipoFavorecidoCIOT) { return kTipoFavorecidoCIOT; }
// Filial comes first, at 0, and Matriz second, at 1, so position 0 does not stand for the head
// office.
static constexpr const char *kTipoFilialValues[] = {"Filial", "Matriz", "Agencia"};
static constexpr TEnumDef kTipoFilial{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoFilial", kTipoFilialValues, 3};
const TEnumDef &EnumType(TipoFilial) { return kTipoFilial; }
static constexpr const char *kTipoIMOValues[] = {"Todos", "ApenasIMO", "TodosDocumentos"};
static constexpr TEnumDef kTipoIMO{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoIMO", kTipoIMOValues, 3};
const TEnumDef &EnumType(TipoIMO) { return kTipoIMO; }
// A rule with three outcomes: UsarPadrao at 0 leaves the choice to a default kept elsewhere, while
// 1 and 2 force it either way. A bool cannot hold it, since UsarPadrao and NuncaIncluir would both
// become false.
static constexpr const char *kTipoInclusaoPedagioBaseCalculoICMSValues[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
static constexpr TEnumDef kTipoInclusaoPedagioBaseCalculoICMS{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoInclusaoPedagioBaseCalculoICMS", kTipoInclusaoPedagioBaseCalculoICMSValues, 3};
const TEnumDef &EnumType(TipoInclusaoPedagioBaseCalculoICMS) { return kTipoInclusaoPedagioBaseCalculoICMS; }
// Position 0, NaoInformada, and position 1, NaoPossuiIntegracao, differ: nothing was stated,
// against stated that there is none. The partners follow in no alphabetical order, and some names
// extend an earlier one with a suffix such as MDFe or CIOT, so look-ups need whole names and a
// linear search or an index of their own.
static constexpr const char *kTipoIntegracaoValues[] = {"NaoInformada", "NaoPossuiIntegracao", "Avior", "FTP", "Email", "Avon", "Natura", "OpenTech", "AngelLira", "SemParar", "BrasilRisk", "Buonny", "NOX", "Carrefour", "GoldenService", "GPA", "CIOT", "BuonnyRNTRC", "Ortec", "APIGoogle", "MultiEmbarcadorCIOT", "Magalog", "MundialRisk", "DiariaMotoristaProprio", "Piracanjuba", "OnixSat", "Trafegus", "Marfrig", "Minerva", "Sascar", "Logiun", "InteliPost", "GPAMDFe", "Target", "Raster", "GPAEscrituracaoCTe", "MultiEmbarcador", "MagalogMDFe", "Omnilink", "Autotrac", "UnileverFourKites", "Digibee", "Sighra", "Telerisco", "Krona", "CargoX", "BrasilRiskGestao", "PH", "Infolog", "Ravex", "SmartTracking", "MagalogEscrituracao", "Riachuelo", "Boticario", "MercadoLivre", "Repom", "MixTelematics", "SaintGobain", "Toledo", "A52", "Intercement", "Adagio", "PagBem", "Trizy", "ANTT", "Qbit", "AX", "Sefaz", "Positron", "Ultragaz", "GVSAT", "Kaboo", "SAD", "Correios", "SystemSat", "Getrak", "Michelin", "KuehneNagel", "Dansales", "DBTrans", "Emillenium", "DTe", "MicDta", "VTEX", "TelhaNorte", "Vtrack", "QualP", "CadastrosMulti", "Totvs", "Gadle", "Cobasi", "A2", "Pamcard", "Onetrust", "MarfrigOrdemEmbarque", "InforDoc", "Sintegra", "Isis", "Magalu", "GSW", "DPA", "DPACiot", "CTASmart", "Havan", "Frota162", "Dexco", "Spytruck", "Intercab", "Link", "RastreamentoCSX", "Traffilog", "Protheus", "Unilever", "NSTech", "Simonetti", "Marisa", "Deca"};
// The 117 entries fill positions 0 to 116. A new partner placed at the end leaves the earlier
// positions alone and needs 118 here; placed to sort the list, it would renumber those behind it.
static constexpr TEnumDef kTipoIntegracao{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoIntegracao", kTipoIntegracaoValues, 117};
const TEnumDef &EnumType(TipoIntegracao) { return kTipoIntegracao; }
static constexpr const char *kTipoModalValues[] = {"Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"};
static constexpr TEnumDef kTipoModal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModal", kTipoModalValues, 7};
const TEnumDef &EnumType(TipoModal) { return kTipoModal; }
static constexpr const char *kTipoModalMDFeValues[] = {"Todos", "Rodoviario", "Aquaviario"};
static constexpr TEnumDef kTipoModalMDFe{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModalMDFe", kTipoModalMDFeValues, 3};
const TEnumDef &EnumType(TipoModalMDFe) { return kTipoModalMDFe; }
static constexpr const char *kTipoModeloVeicularCargaValues[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
static constexpr TEnumDef kTipoModeloVeicularCarga{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoModeloVeicularCarga", kTipoModeloVeicularCargaValues, 5};
const TEnumDef &EnumType(TipoModeloVeicularCarga) { return kTipoModeloVeicularCarga; }
static constexpr const char *kTipoMotoristaValues[] = {"Todos", "Proprio", "Terceiro"};
static constexpr TEnumDef kTipoMotorista{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoMotorista", kTipoMotoristaValues, 3};
const TEnumDef &EnumType(TipoMotorista) { return kTipoMotorista; }
static constexpr const char *kTipoNotaFiscalIntegradaValues[] = {"Faturamento", "RemessaPallet"};
static constexpr TEnumDef kTipoNotaFiscalIntegrada{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoNotaFiscalIntegrada", kTipoNotaFiscalIntegradaValues, 2};
const TEnumDef &EnumType(TipoNotaFiscalIntegrada) { return kTipoNotaFiscalIntegrada; }
static constexpr const char *kTipoOperacaoNotaFiscalValues[] = {"Entrada", "Saida"};
static constexpr TEnumDef kTipoOperacaoNotaFiscal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoOperacaoNotaFiscal", kTipoOperacaoNotaFiscalValues, 2};
const TEnumDef &EnumType(TipoOperacaoNotaFiscal) { return kTipoOperacaoNotaFiscal; }
// Dutoviario also occurs in TipoModal, at 5, while here it is 1. Equal texts do not link two
// lists, as each belongs to its own type name.
static constexpr const char *kTipoOutroDocumentoValues[] = {"Declaracao", "Dutoviario", "Outros"};
static constexpr TEnumDef kTipoOutroDocumento{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoOutroDocumento", kTipoOutroDocumentoValues, 3};
const TEnumDef &EnumType(TipoOutroDocumento) { return kTipoOutroDocumento; }
// SemPgto at 0 plays the part that Nenhum has in TipoCompraValePedagio, and Cartao is 1 in both.
// After that they part: 2 is Deposito here and Tag there.
static constexpr const char *kTipoPagamentoCIOTValues[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
static constexpr TEnumDef kTipoPagamentoCIOT{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPagamentoCIOT", kTipoPagamentoCIOTValues, 4};
const TEnumDef &EnumType(TipoPagamentoCIOT) { return kTipoPagamentoCIOT; }
// Nenhum at 0 means no kinship and Outro at 1 a kinship that the list lacks, so they must not be
// merged. Positions do not measure closeness: Primo at 12 sits between Bisneto at 11 and Trisavo
// at 13, and Esposo comes last at 17.
static constexpr const char *kTipoParentescoValues[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
static constexpr TEnumDef kTipoParentesco{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoParentesco", kTipoParentescoValues, 18};
const TEnumDef &EnumType(TipoParentesco) { return kTipoParentesco; }
// Coleta is 1 here and in IndicativoColetaEntrega, but Entrega is 0 here and 2 there, because that
// list starts with NaoInformado. Testing with Coleta alone would hide the mismatch.
static constexpr const char *kTipoPedidoValues[] = {"Entrega", "Coleta", "Reentrega"};
static constexpr TEnumDef kTipoPedido{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPedido", kTipoPedidoValues, 3};
const TEnumDef &EnumType(TipoPedido) { return kTipoPedido; }
static constexpr const char *kTipoProbeValues[] = {"NaoDefinido", "Probe", "Termografo"};
static constexpr TEnumDef kTipoProbe{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoProbe", kTipoProbeValues, 3};
const TEnumDef &EnumType(TipoProbe) { return kTipoProbe; }
static constexpr const char *kTipoPropostaMultimodalValues[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
static constexpr TEnumDef kTipoPropostaMultimodal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPropostaMultimodal", kTipoPropostaMultimodalValues, 9};
const TEnumDef &EnumType(TipoPropostaMultimodal) { return kTipoPropostaMultimodal; }
static constexpr const char *kTipoPropriedadeContainerValues[] = {"Nenhum", "Proprio", "Soc"};
static constexpr TEnumDef kTipoPropriedadeContainer{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPropriedadeContainer", kTipoPropriedadeContainerValues, 3};
const TEnumDef &EnumType(TipoPropriedadeContainer) { return kTipoPropriedadeContainer; }
static constexpr const char *kTipoPropriedadeVeiculoValues[] = {"Proprio", "Terceiros"};
static constexpr TEnumDef kTipoPropriedadeVeiculo{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoPropriedadeVeiculo", kTipoPropriedadeVeiculoValues, 2};
const TEnumDef &EnumType(TipoPropriedadeVeiculo) { return kTipoPropriedadeVeiculo; }
// NaoAplicavel at 0 and Utilitario at 5 fall in the same places as in TipoCarroceria, though the
// rest differ: 1 is Truck here and Aberta there, 6 is Outros here and Sider there.
static constexpr const char *kTipoRodadoValues[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
static constexpr TEnumDef kTipoRodado{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoRodado", kTipoRodadoValues, 7};
const TEnumDef &EnumType(TipoRodado) { return kTipoRodado; }
// NaoInformado closes the list at 8, so position 0 is Normal, a real service, and not a blank.
// NormalESubContratada at 2 joins the two entries before it, so a check for subcontracted loads
// has to accept 1 and 2.
static constexpr const char *kTipoServicoCargaValues[] = {"Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado"};
static constexpr TEnumDef kTipoServicoCarga{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoServicoCarga", kTipoServicoCargaValues, 9};
const TEnumDef &EnumType(TipoServicoCarga) { return kTipoServicoCarga; }
// Own and third-party entries are in the opposite order to TipoServicoCarga: the name ending in
// Terceiro is 4 and the one ending in Proprio 5, against SVMProprio at 5 and SVMTerceiro at 6
// there. Redespacho is also apart from RedespachoIntermediario, at 6 and 3, where the other list
// has them side by side.
static constexpr const char *kTipoServicoMultimodalValues[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
static constexpr TEnumDef kTipoServicoMultimodal{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoServicoMultimodal", kTipoServicoMultimodalValues, 7};
const TEnumDef &EnumType(TipoServicoMultimodal) { return kTipoServicoMultimodal; }
static constexpr const char *kTipoTipoSubareaClienteValues[] = {"Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento"};
// The doubled Tipo is in the type name string as well as in the C++ type. Shortening one of them
// alone would leave the wire name and the code apart.
static constexpr TEnumDef kTipoTipoSubareaCliente{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoTipoSubareaCliente", kTipoTipoSubareaClienteValues, 6};
const TEnumDef &EnumType(TipoTipoSubareaCliente) { return kTipoTipoSubareaCliente; }
// Feeder is 2 here, 3 in TipoPropostaMultimodal and 7 in TipoServicoCarga, so this value too
// travels between types by name only.
static constexpr const char *kTipoTrackingDocumentacaoValues[] = {"Todos", "Cabotagem", "Feeder"};
static constexpr TEnumDef kTipoTrackingDocumentacao{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoTrackingDocumentacao", kTipoTrackingDocumentacaoValues, 3};
const TEnumDef &EnumType(TipoTrackingDocumentacao) { return kTipoTrackingDocumentacao; }
// Rodoviario is 3 here and 1 in TipoModal, and position 1 in this list is Mutuo. Rodoferroviario
// at 2 is an entry of its own, not a combination worked out from others.
static constexpr const char *kTipoTrafegoValues[] = {"Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"};
static constexpr TEnumDef kTipoTrafego{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoTrafego", kTipoTrafegoValues, 4};
const TEnumDef &EnumType(TipoTrafego) { return kTipoTrafego; }
static constexpr const char *kTipoUltimoPontoRoteirizacaoValues[] = {"Todos", "Retornando", "AteOrigem", "PontoMaisDistante"};
static constexpr TEnumDef kTipoUltimoPontoRoteirizacao{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoUltimoPontoRoteirizacao", kTipoUltimoPontoRoteirizacaoValues, 4};
const TEnumDef &EnumType(TipoUltimoPontoRoteirizacao) { return kTipoUltimoPontoRoteirizacao; }
// Tracao is 0 and Reboque 1; TipoModeloVeicularCarga has them the other way round, Reboque at 3
// and Tracao at 4. Adding 3 to a position would therefore swap the towing vehicle and the trailer.
static constexpr const char *kTipoVeiculoValues[] = {"Tracao", "Reboque"};
static constexpr TEnumDef kTipoVeiculo{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "TipoVeiculo", kTipoVeiculoValues, 2};
const TEnumDef &EnumType(TipoVeiculo) { return kTipoVeiculo; }
// No text is shared with UnidadeMedida: kilograms are Quilograma at 0 here and KG at 1 there. A
// conversion needs an explicit mapping, and QuilogramaBruto at 1 has no separate entry on the
// other side.
static constexpr const char *kUnidadeDeMedidaCTeAereoValues[] = {"Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades"};
static constexpr TEnumDef kUnidadeDeMedidaCTeAereo{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "UnidadeDeMedidaCTeAereo", kUnidadeDeMedidaCTeAereoValues, 5};
const TEnumDef &EnumType(UnidadeDeMedidaCTeAereo) { return kUnidadeDeMedidaCTeAereo; }
static constexpr const char *kUsoMaterialValues[] = {"Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"};
static constexpr TEnumDef kUsoMaterial{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "UsoMaterial", kUsoMaterialValues, 4};
const TEnumDef &EnumType(UsoMaterial) { return kUsoMaterial; }
static constexpr const char *kVazioValues[] = {"Todos", "Ida", "Volta"};
static constexpr TEnumDef kVazio{NS_Dominio_ObjetosDeValor_Embarcador_Enumeradores, "Vazio", kVazioValues, 3};
const TEnumDef &EnumType(Vazio) { return kVazio; }
}  // namespace

namespace Dominio::ObjetosDeValor::Enumerador {
// IFP at 6 and IPF at 8 are different entries made of the same letters, and SJS at 12 starts with
// the whole of SJ at 13. Whole, exact comparison keeps them apart, and a likely typing slip in
// either pair still gives a name that exists.
static constexpr const char *kOrgaoEmissorRGValues[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};
// This block's namespace ends in Enumerador, singular, unlike the two blocks above, and the
// constant follows it. Copying a row from above without changing the constant would put the type
// under the wrong XML namespace and still compile.
static constexpr TEnumDef kOrgaoEmissorRG{NS_Dominio_ObjetosDeValor_Enumerador, "OrgaoEmissorRG", kOrgaoEmissorRGValues, 17};
const TEnumDef &EnumType(OrgaoEmissorRG) { return kOrgaoEmissorRG; }
}  // namespace

