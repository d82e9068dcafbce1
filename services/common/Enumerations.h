// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
#include "Namespaces.h"
#include "Remotable.h"

#include <vector>

namespace Dominio::Enumeradores {
// Declares the scoped enumerations the services exchange, each paired with an EnumType overload
// that returns its descriptor, and the templates that convert them. No enumerator has an explicit
// number, so its value is its place in the list, counted from 0, and that same number is what the
// descriptor's Name and Position work with. Text becomes a value through EnumFromString and goes
// back through EnumToString, while EnumItems and EnumVariants carry whole lists as plain
// positions. The order of enumerators is therefore part of the data: a name inserted or moved
// shifts the ones after it and breaks the match with the descriptor.
enum class FormaAverbacaoCTE { Definitiva, Provisoria };
// The parameter is unnamed because only its type matters: it selects the overload. The templates
// at the end of the file sit outside these namespaces and call EnumType unqualified, so
// argument-dependent lookup has to find it. Each overload must therefore stay in the same
// namespace as its enum. The result is a reference, so the descriptor has to outlive the call.
const TEnumDef &EnumType(FormaAverbacaoCTE);
// SeguradoraAverbacao has the same length and agrees with this list at positions 0, 1, 3, 4 and 5,
// but position 2 is a different entry. Convert between the two by name or by an explicit mapping,
// not by casting the number.
enum class IntegradoraAverbacao { NaoDefinido, ATM, Quorum, PortoSeguro, ELT, Senig };
const TEnumDef &EnumType(IntegradoraAverbacao);
enum class OpcaoSimNao { Nao, Sim, Todos };
const TEnumDef &EnumType(OpcaoSimNao);
enum class StatusAverbacaoCTe { Pendente, Sucesso, Cancelado, Enviado, AgEmissao, AgCancelamento, Rejeicao, Todos };
const TEnumDef &EnumType(StatusAverbacaoCTe);
enum class StatusCCe { EmDigitacao, Pendente, Enviado, Autorizado, Rejeicao };
const TEnumDef &EnumType(StatusCCe);
enum class StatusMDFe { Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado };
const TEnumDef &EnumType(StatusMDFe);
enum class TipoAmbiente { Nenhum, Producao, Homologacao };
const TEnumDef &EnumType(TipoAmbiente);
enum class TipoAverbacaoCTe { Autorizacao, Cancelamento };
const TEnumDef &EnumType(TipoAverbacaoCTe);
enum class TipoCTE { Todos, Normal, Complemento, Anulacao, Substituto };
const TEnumDef &EnumType(TipoCTE);
enum class TipoCampoCCe { Texto, Inteiro, Decimal, Selecao, Data };
const TEnumDef &EnumType(TipoCampoCCe);
enum class TipoCompraValePedagio { Nenhum, Cartao, Tag, Cupom };
const TEnumDef &EnumType(TipoCompraValePedagio);
enum class TipoDocumentoAnulacao { NFe, CTe, CTouNF };
const TEnumDef &EnumType(TipoDocumentoAnulacao);
enum class TipoDocumentoAverbacao { Conhecimento, OrdemServico };
const TEnumDef &EnumType(TipoDocumentoAverbacao);
enum class TipoDocumentoCTe { NFe, NF, Outros };
const TEnumDef &EnumType(TipoDocumentoCTe);
enum class TipoImpressao { Retrato, Paisagem };
const TEnumDef &EnumType(TipoImpressao);
// ModalidadePagamentoFrete repeats these three at the same positions and adds NaoDefinido as 3, a
// number that has no enumerator in this type.
enum class TipoPagamento { Pago, A_Pagar, Outros };
const TEnumDef &EnumType(TipoPagamento);
enum class TipoPessoa { Fisica, Juridica };
const TEnumDef &EnumType(TipoPessoa);
enum class TipoPropostaFeeder { Mercosul, Alianca, HSBR, Outros };
const TEnumDef &EnumType(TipoPropostaFeeder);
enum class TipoProprietarioVeiculo { TACAgregado, TACIndependente, Outros };
const TEnumDef &EnumType(TipoProprietarioVeiculo);
enum class TipoRateioProdutos { Nenhum, Peso, Valor };
const TEnumDef &EnumType(TipoRateioProdutos);
// These roles start at 0, while TipoTomador starts with NaoInformado. Remetente is 0 here and 1
// there, and Destinatario is 3 here and 4 there, so a raw number taken from one names the wrong
// party in the other.
enum class TipoSeguro { Remetente, Expedidor, Recebedor, Destinatario, Emitente_CTE, Tomador_Servico };
const TEnumDef &EnumType(TipoSeguro);
// Three enums describe kinds of service with different numbering. Redespacho is 2 here, 3 in
// TipoServicoCarga and 6 in TipoServicoMultimodal, so a translation between them needs a case for
// each value.
enum class TipoServico { Normal, SubContratacao, Redespacho, RedIntermediario, ServVinculadoMultimodal, TransporteDePessoas, TransporteDeValores, ExcessoDeBagagem };
const TEnumDef &EnumType(TipoServico);
enum class TipoTomador { NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros };
const TEnumDef &EnumType(TipoTomador);
// KG is 1 here, while Quilograma in UnidadeDeMedidaCTeAereo is 0; the two unit lists share no
// numbering.
enum class UnidadeMedida { M3, KG, TON, UN, LT, MMBTU, M3_ST };
const TEnumDef &EnumType(UnidadeMedida);
}  // namespace

namespace Dominio::ObjetosDeValor::Embarcador::Enumeradores {
enum class AcondicionamentoCarga { NaoDefinido, Paletizado, Estivado, Pendurado, Granel, Outros };
const TEnumDef &EnumType(AcondicionamentoCarga);
enum class ClassificacaoNFe { Todos, SemClassificacao, Revenda, NaoRevenda, NFEletronicos, GrandesVolumes, MateriaPrima, Retira, VM };
const TEnumDef &EnumType(ClassificacaoNFe);
// The week starts with Domingo at 0 and ends with Sabado at 6. Qt's QDate::dayOfWeek runs from 1
// for Monday to 7 for Sunday, so its result modulo 7 gives the position here: Sunday 7 becomes 0,
// Monday stays 1.
enum class DiaSemana { Domingo, Segunda, Terca, Quarta, Quinta, Sexta, Sabado };
const TEnumDef &EnumType(DiaSemana);
enum class DirecaoViagemMultimodal { Todos, Norte, Sul, Leste, Oeste };
const TEnumDef &EnumType(DirecaoViagemMultimodal);
enum class Escolaridade { SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado };
const TEnumDef &EnumType(Escolaridade);
// The catch-all Outros comes first, so a value-initialised EstadoCivil is Outros rather than a
// specific status.
enum class EstadoCivil { Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo };
const TEnumDef &EnumType(EstadoCivil);
enum class FerroviaResponsavel { FerroviaOrigem, FerroviaDestino };
const TEnumDef &EnumType(FerroviaResponsavel);
// PagamentoMaritimo has the same three terms behind a leading NaoDefinido, so each is one higher
// there: Collect is 0 here and 1 there, PrepaidAbroad is 2 here and 3 there. This type has no
// value for "not defined".
enum class FretePrepaid { Collect, Prepaid, PrepaidAbroad };
const TEnumDef &EnumType(FretePrepaid);
enum class IndicadorIE { ContribuinteICMS, ContribuinteIsento, NaoContribuinte };
const TEnumDef &EnumType(IndicadorIE);
// Compare TipoPedido, where Coleta is also 1 but Entrega is 0 instead of 2. The one matching
// number makes a wrong cast easy to miss.
enum class IndicativoColetaEntrega { NaoInformado, Coleta, Entrega };
const TEnumDef &EnumType(IndicativoColetaEntrega);
// The digits in the names are not the values. Im01 is 0 and Im15 is 14, one less than the digits,
// but Im99 follows directly as 15. Take the code from the descriptor's name instead of computing
// it from the position.
enum class InformacaoManuseio { Im01, Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10, Im11, Im12, Im13, Im14, Im15, Im99 };
const TEnumDef &EnumType(InformacaoManuseio);
enum class ModalPropostaMultimodal { Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto };
const TEnumDef &EnumType(ModalPropostaMultimodal);
// NaoDefinido is last, at 3, so a value-initialised variable says Pago. Code that means "not
// defined" has to assign it explicitly.
enum class ModalidadePagamentoFrete { Pago, A_Pagar, Outros, NaoDefinido };
const TEnumDef &EnumType(ModalidadePagamentoFrete);
enum class ModeloNotaFiscal { NFModelo01Avulsa, Produtor };
const TEnumDef &EnumType(ModeloNotaFiscal);
enum class ModoCompraValePedagioTarget { CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe, PedagioTagMoveMais };
const TEnumDef &EnumType(ModoCompraValePedagioTarget);
enum class PagamentoMaritimo { NaoDefinido, Collect, Prepaid, PrepaidAbroad };
const TEnumDef &EnumType(PagamentoMaritimo);
// Peso is 1 both here and in TipoRateioProdutos, but the lists part after that: 2 is distancia
// here and Valor there.
enum class ParametroRateioFormula { todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume };
const TEnumDef &EnumType(ParametroRateioFormula);
enum class RegimeTributario { NaoInformado, SimplesNacional, LucroReal, LucroPresumido };
const TEnumDef &EnumType(RegimeTributario);
enum class ResponsavelSeguro { Transportador, Embarcador };
const TEnumDef &EnumType(ResponsavelSeguro);
// Zero is Cancelada, so a variable that is value-initialised and never assigned reads as a
// completed cancellation.
enum class RetornoSolicitacaoCancelamento { Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao };
const TEnumDef &EnumType(RetornoSolicitacaoCancelamento);
enum class SeguradoraAverbacao { NaoDefinido, ATM, Bradesco, PortoSeguro, ELT, Senig };
const TEnumDef &EnumType(SeguradoraAverbacao);
enum class SituacaoAlteracaoPedido { AguardandoAprovacao, AguardandoAprovacaoTransportador, Aprovada, Reprovada };
const TEnumDef &EnumType(SituacaoAlteracaoPedido);
enum class SituacaoAverbacaoFechamento { Todas, EmAberto, EmFechamento, Finalizada };
const TEnumDef &EnumType(SituacaoAverbacaoFechamento);
// The first three positions match SituacaoNFeSefaz, and the states from Rejeitada, at 3, onward
// exist only here.
enum class SituacaoCTeSefaz { Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento, EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento, AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente };
const TEnumDef &EnumType(SituacaoCTeSefaz);
// The numbers don't follow the course of a cancellation. Cancelada is 2, while waiting states such
// as AgCancelamentoMDFe, at 6, and FinalizandoCancelamento, at 11, come after it. Test for named
// states, not for ranges.
enum class SituacaoCancelamentoCarga { AgConfirmacao, EmCancelamento, Cancelada, RejeicaoCancelamento, Anulada, Reprovada, AgCancelamentoMDFe, AgCancelamentoAverbacaoMDFe, AgCancelamentoCTe, AgCancelamentoAverbacaoCTe, AgIntegracao, FinalizandoCancelamento, AgAprovacaoSolicitacao, SolicitacaoReprovada };
const TEnumDef &EnumType(SituacaoCancelamentoCarga);
enum class SituacaoCanhoto { Todas, Pendente, Justificado, RecebidoFisicamente, Extraviado, EntregueMotorista, EnviadoCliente, RecebidoCliente, Cancelado };
const TEnumDef &EnumType(SituacaoCanhoto);
// Neither the order nor the end of this list can be used as a bound. AgIntegracao, at 12, comes
// after Encerrada, at 10, and Cancelada, at 11, and Todas, at 15, is followed by PermiteCTeManual,
// at 16. A test such as "less than Todas" leaves out that last entry.
enum class SituacaoCarga { NaLogistica, Nova, CalculoFrete, AgTransportador, AgNFe, PendeciaDocumentos, AgImpressaoDocumentos, ProntoTransporte, EmTransporte, LiberadoPagamento, Encerrada, Cancelada, AgIntegracao, EmTransbordo, Anulada, Todas, PermiteCTeManual };
const TEnumDef &EnumType(SituacaoCarga);
enum class SituacaoDigitalizacaoCanhoto { Todas, PendenteDigitalizacao, AgAprovocao, Digitalizado, DigitalizacaoRejeitada, Cancelada };
const TEnumDef &EnumType(SituacaoDigitalizacaoCanhoto);
enum class SituacaoDocumento { NaoLocalizado, Aprovado, Rejeitado, Inconsistente };
const TEnumDef &EnumType(SituacaoDocumento);
enum class SituacaoFatura { EmAntamento, Fechado, Cancelado, Liquidado, EmFechamento, EmCancelamento, SemRegraAprovacao, AguardandoAprovacao, AprovacaoRejeitada };
const TEnumDef &EnumType(SituacaoFatura);
enum class SituacaoFilial { SemSitaucao, RecibidoDeMRDR, RequisitoDeCompra, PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar, EmDescontinuacao, Descontinuado, DesativadoCriadoComErro };
const TEnumDef &EnumType(SituacaoFilial);
enum class SituacaoNFeSefaz { Autorizada, Cancelada, Denegada };
const TEnumDef &EnumType(SituacaoNFeSefaz);
enum class SituacaoRetornoFreteRota { Todos, FreteValido, TabelaNaoEncontrada, NaoEncontrouTipoCarga, NaoEncontrouModeloVeicularCarga, MaisQueUmaTabelaParaRota };
const TEnumDef &EnumType(SituacaoRetornoFreteRota);
enum class SituacaoTrackingDocumentacao { Todos, SemRegistros, TodosRegistros };
const TEnumDef &EnumType(SituacaoTrackingDocumentacao);
enum class StatusEXP { NaoDefinido, AguardandoDistrib, PEGerado, EXPCancelada, PEParcialGerado, EXPEXPParcialDistrib, Distrib, PVGerado };
const TEnumDef &EnumType(StatusEXP);
enum class StatusNfe { Autorizado, Cancelado };
const TEnumDef &EnumType(StatusNfe);
enum class StatusPedidoEmbarcador { Todos, NaoDefinido, Aberto, BloqueadoPorRegra, BloqueadoPorVerba, AguardandoSalesForce, Liberado, Encerrado };
const TEnumDef &EnumType(StatusPedidoEmbarcador);
enum class StatusTitulo { Todos, EmAberto, Atrazada, Quitada, Cancelado, EmNegociacao, Bloqueado };
const TEnumDef &EnumType(StatusTitulo);
enum class TipoArea { Raio, Poligono, Ponto };
const TEnumDef &EnumType(TipoArea);
enum class TipoCalculoCargaFracionada { Nenhum, Tonelada, MetroCubito };
const TEnumDef &EnumType(TipoCalculoCargaFracionada);
enum class TipoCancelamentoCarga { Cancelamento, Anulacao };
const TEnumDef &EnumType(TipoCancelamentoCarga);
enum class TipoCanhoto { Todos, NFe, Avulso, CTeSubcontratacao, CTe };
const TEnumDef &EnumType(TipoCanhoto);
enum class TipoCarroceria { NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos };
const TEnumDef &EnumType(TipoCarroceria);
enum class TipoCobrancaMultimodal { Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario };
const TEnumDef &EnumType(TipoCobrancaMultimodal);
enum class TipoComercial { NaoComercial, Vendedor, Gerente, Supervisor, GerenteNacional, GerenteRede, GerenteArea, Promotor, SupervisorDanone };
const TEnumDef &EnumType(TipoComercial);
enum class TipoComponenteFrete { TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS, INCONSISTENTE };
const TEnumDef &EnumType(TipoComponenteFrete);
enum class TipoContaBanco { Nenhum, Corrente, Poupanca, Salario };
const TEnumDef &EnumType(TipoContaBanco);
enum class TipoDocumentoRetorno { Nenhum, PDF, XML, Todos };
const TEnumDef &EnumType(TipoDocumentoRetorno);
// Outros, at 38, is not the last entry: Balsa follows at 39 and the list goes on to Psv. Don't use
// Outros as an upper limit when looping or checking a range.
enum class TipoEmbarcacao { Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl, LancamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv };
const TEnumDef &EnumType(TipoEmbarcacao);
enum class TipoEmissaoCTeDocumentos { NaoInformado, EmitePorPedidoAgrupado, EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual, EmitePorNotaFiscalAgrupadaEntrePedidos };
const TEnumDef &EnumType(TipoEmissaoCTeDocumentos);
enum class TipoFavorecidoCIOT { Transportador, Motorista };
const TEnumDef &EnumType(TipoFavorecidoCIOT);
enum class TipoFilial { Filial, Matriz, Agencia };
const TEnumDef &EnumType(TipoFilial);
enum class TipoIMO { Todos, ApenasIMO, TodosDocumentos };
const TEnumDef &EnumType(TipoIMO);
enum class TipoInclusaoPedagioBaseCalculoICMS { UsarPadrao, SempreIncluir, NuncaIncluir };
const TEnumDef &EnumType(TipoInclusaoPedagioBaseCalculoICMS);
// NaoInformada, at 0, and NaoPossuiIntegracao, at 1, are distinct: the first says nothing was
// given, the second that there is no integration. Code that looks for a real integration has to
// exclude both. In a list this long, a new entry placed anywhere but the end renumbers many
// others.
enum class TipoIntegracao { NaoInformada, NaoPossuiIntegracao, Avior, FTP, Email, Avon, Natura, OpenTech, AngelLira, SemParar, BrasilRisk, Buonny, NOX, Carrefour, GoldenService, GPA, CIOT, BuonnyRNTRC, Ortec, APIGoogle, MultiEmbarcadorCIOT, Magalog, MundialRisk, DiariaMotoristaProprio, Piracanjuba, OnixSat, Trafegus, Marfrig, Minerva, Sascar, Logiun, InteliPost, GPAMDFe, Target, Raster, GPAEscrituracaoCTe, MultiEmbarcador, MagalogMDFe, Omnilink, Autotrac, UnileverFourKites, Digibee, Sighra, Telerisco, Krona, CargoX, BrasilRiskGestao, PH, Infolog, Ravex, SmartTracking, MagalogEscrituracao, Riachuelo, Boticario, MercadoLivre, Repom, MixTelematics, SaintGobain, Toledo, A52, Intercement, Adagio, PagBem, Trizy, ANTT, Qbit, AX, Sefaz, Positron, Ultragaz, GVSAT, Kaboo, SAD, Correios, SystemSat, Getrak, Michelin, KuehneNagel, Dansales, DBTrans, Emillenium, DTe, MicDta, VTEX, TelhaNorte, Vtrack, QualP, CadastrosMulti, Totvs, Gadle, Cobasi, A2, Pamcard, Onetrust, MarfrigOrdemEmbarque, InforDoc, Sintegra, Isis, Magalu, GSW, DPA, DPACiot, CTASmart, Havan, Frota162, Dexco, Spytruck, Intercab, Link, RastreamentoCSX, Traffilog, Protheus, Unilever, NSTech, Simonetti, Marisa, Deca };
const TEnumDef &EnumType(TipoIntegracao);
// TipoModalMDFe is a shorter list with its own numbering: Rodoviario is 1 in both, but Aquaviario
// is 3 here and 2 there.
enum class TipoModal { Todos, Rodoviario, Aereo, Aquaviario, Ferroviario, Dutoviario, Multimodal };
const TEnumDef &EnumType(TipoModal);
enum class TipoModalMDFe { Todos, Rodoviario, Aquaviario };
const TEnumDef &EnumType(TipoModalMDFe);
enum class TipoModeloVeicularCarga { SemModeloVeicular, Todos, Geral, Reboque, Tracao };
const TEnumDef &EnumType(TipoModeloVeicularCarga);
enum class TipoMotorista { Todos, Proprio, Terceiro };
const TEnumDef &EnumType(TipoMotorista);
enum class TipoNotaFiscalIntegrada { Faturamento, RemessaPallet };
const TEnumDef &EnumType(TipoNotaFiscalIntegrada);
enum class TipoOperacaoNotaFiscal { Entrada, Saida };
const TEnumDef &EnumType(TipoOperacaoNotaFiscal);
enum class TipoOutroDocumento { Declaracao, Dutoviario, Outros };
const TEnumDef &EnumType(TipoOutroDocumento);
enum class TipoPagamentoCIOT { SemPgto, Cartao, Deposito, Transferencia };
const TEnumDef &EnumType(TipoPagamentoCIOT);
enum class TipoParentesco { Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo };
const TEnumDef &EnumType(TipoParentesco);
enum class TipoPedido { Entrega, Coleta, Reentrega };
const TEnumDef &EnumType(TipoPedido);
enum class TipoProbe { NaoDefinido, Probe, Termografo };
const TEnumDef &EnumType(TipoProbe);
enum class TipoPropostaMultimodal { Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade };
const TEnumDef &EnumType(TipoPropostaMultimodal);
enum class TipoPropriedadeContainer { Nenhum, Proprio, Soc };
const TEnumDef &EnumType(TipoPropriedadeContainer);
// Proprio is 0 here but 1 in TipoMotorista and TipoPropriedadeContainer, which both open with
// another value.
enum class TipoPropriedadeVeiculo { Proprio, Terceiros };
const TEnumDef &EnumType(TipoPropriedadeVeiculo);
enum class TipoRodado { NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros };
const TEnumDef &EnumType(TipoRodado);
// NaoInformado closes the list at 8, so a value-initialised TipoServicoCarga is Normal.
// NormalESubContratada, at 2, is a value of its own, not a combination of 0 and 1.
enum class TipoServicoCarga { Normal, SubContratada, NormalESubContratada, Redespacho, RedespachoIntermediario, SVMProprio, SVMTerceiro, Feeder, NaoInformado };
const TEnumDef &EnumType(TipoServicoCarga);
enum class TipoServicoMultimodal { Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho };
const TEnumDef &EnumType(TipoServicoMultimodal);
enum class TipoTipoSubareaCliente { Portaria, Patio, Estacionamento, Balanca, Carregamento, Descarregamento };
const TEnumDef &EnumType(TipoTipoSubareaCliente);
enum class TipoTrackingDocumentacao { Todos, Cabotagem, Feeder };
const TEnumDef &EnumType(TipoTrackingDocumentacao);
enum class TipoTrafego { Proprio, Mutuo, Rodoferroviario, Rodoviario };
const TEnumDef &EnumType(TipoTrafego);
enum class TipoUltimoPontoRoteirizacao { Todos, Retornando, AteOrigem, PontoMaisDistante };
const TEnumDef &EnumType(TipoUltimoPontoRoteirizacao);
enum class TipoVeiculo { Tracao, Reboque };
const TEnumDef &EnumType(TipoVeiculo);
enum class UnidadeDeMedidaCTeAereo { Quilograma, QuilogramaBruto, Litros, TI, Unidades };
const TEnumDef &EnumType(UnidadeDeMedidaCTeAereo);
enum class UsoMaterial { Revenda, ContinuacaoProcessamento, Consumo, Imobilizado };
const TEnumDef &EnumType(UsoMaterial);
enum class Vazio { Todos, Ida, Volta };
const TEnumDef &EnumType(Vazio);
}  // namespace

namespace Dominio::ObjetosDeValor::Enumerador {
// This enum lives in Enumerador, in the singular, apart from the Enumeradores namespaces above, so
// qualified uses need that spelling.
enum class OrgaoEmissorRG { Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP };
const TEnumDef &EnumType(OrgaoEmissorRG);
}  // namespace

// The wire name of a value, and the value of a wire name (false when it is none).
template <class E> QString EnumToString(E value) { return EnumType(E{}).Name(int(value)); }
// The E{} argument only picks the overload; its value, 0, plays no part in the lookup. The result
// has to be checked, because on an unknown name value keeps whatever the caller had in it. That
// lets a caller preset a default, but it also means an uninitialised variable stays uninitialised.
template <class E> bool EnumFromString(const QString &name, E &value) {
  const int position = EnumType(E{}).Position(name);
  // Position 0 is a valid hit, the first enumerator, so the test is for non-negative and not for
  // non-zero. For TipoServico, a position of 2 gives Redespacho, while -1 skips the assignment and
  // the function returns false.
  if (position >= 0) value = E(position);
  return position >= 0;
}
// E appears only in the return type, so the caller must name it. EnumItems<TipoModal>({1, 3})
// gives Rodoviario and Aquaviario. Order and duplicates are kept, and an empty list gives an empty
// vector.
template <class E> std::vector<E> EnumItems(const QList<int> &positions) {
  std::vector<E> out;
  // The cast does no range check, so the positions must already belong to E. A number beyond the
  // list would become an E that equals none of its enumerators.
  for (int p : positions) out.push_back(E(p));
  return out;
}
// The reverse of EnumItems, except that the result is a list of variants. Here E is deduced from
// the argument.
template <class E> QVariantList EnumVariants(const std::vector<E> &values) {
  QVariantList out;
  // A scoped enum doesn't convert to int implicitly, so the cast is required. It also fixes what
  // the variant holds: a plain int position, not the enum type or its wire name. A reader that
  // expects names needs EnumToString on each value instead.
  for (E v : values) out << int(v);
  return out;
}
// A QStringList is not a QVariantList, so each string is wrapped in its own variant, in the same
// order. This function and IntVariants are not templates, so they need inline to be defined in a
// header that several source files include.
inline QVariantList StringVariants(const QStringList &values) {
  QVariantList out;
  for (const QString &v : values) out << v;
  return out;
}
// Gives the same kind of list as EnumVariants, one int per variant, for numbers that are already
// plain integers. Nothing in the result tells the two apart, so the receiver has to know whether
// it is reading positions or ordinary numbers.
inline QVariantList IntVariants(const QList<int> &values) {
  QVariantList out;
  for (int v : values) out << v;
  return out;
}
