// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
// The Cargas service of the transport-management system.
#include "Binding.h"
#include "Dominio.ObjetosDeValor.h"
#include "Dominio.ObjetosDeValor.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.CTe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.h"
#include "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga.h"
#include "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil.h"
#include "Dominio.ObjetosDeValor.Embarcador.Documentos.h"
#include "Dominio.ObjetosDeValor.Embarcador.Escrituracao.h"
#include "Dominio.ObjetosDeValor.Embarcador.Filial.h"
#include "Dominio.ObjetosDeValor.Embarcador.Financeiro.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frete.h"
#include "Dominio.ObjetosDeValor.Embarcador.Frota.h"
#include "Dominio.ObjetosDeValor.Embarcador.ICMS.h"
#include "Dominio.ObjetosDeValor.Embarcador.ISS.h"
#include "Dominio.ObjetosDeValor.Embarcador.Localidade.h"
#include "Dominio.ObjetosDeValor.Embarcador.Logistica.h"
#include "Dominio.ObjetosDeValor.Embarcador.NFe.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pedido.h"
#include "Dominio.ObjetosDeValor.Embarcador.Pessoas.h"
#include "Dominio.ObjetosDeValor.Embarcador.Produtos.h"
#include "Dominio.ObjetosDeValor.Embarcador.Usuarios.h"
#include "Dominio.ObjetosDeValor.MDFe.h"
#include "Dominio.ObjetosDeValor.WebService.h"
#include "Dominio.ObjetosDeValor.WebService.CTe.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.h"
#include "Dominio.ObjetosDeValor.WebService.Carga.Resumo.h"
#include "Dominio.ObjetosDeValor.WebService.CargaCancelamento.h"
#include "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira.h"
#include "Dominio.ObjetosDeValor.WebService.GestaoPatio.h"
#include "Dominio.ObjetosDeValor.WebService.MDFe.h"
#include "Dominio.ObjetosDeValor.WebService.NFe.h"
#include "Dominio.ObjetosDeValor.WebService.Ocorrencia.h"
#include "Dominio.ObjetosDeValor.WebService.Pedido.h"
#include "Dominio.ObjetosDeValor.WebService.Rest.h"
#include "Dominio.ObjetosDeValor.WebService.Rest.Unilever.h"
#include "SGT.WebService.h"

// Gives a client one typed C++ method per operation of the remote load service, covering loads,
// orders, loadings, cancellations, toll vouchers and trips. An instance is built around a shared
// HTTP proxy, which it hands to its base class; the class declares no data of its own. Arguments
// go in as plain values, const references or const pointers, and each answer comes back as a newly
// owned wrapper object whose payload sits inside it. Work often runs in pairs: a search lists what
// is pending, and a matching confirmation takes an identifier. The identity constant and the
// factory function below complete the binding.
class ICargas : public TServiceInterface {
public:
  // Being static and constexpr, the text belongs to the class and not to an instance, so it can be
  // read as ICargas::Guid before any proxy exists.
  static constexpr const char *Guid = "{84AE44A1-D31A-3469-0250-07F89224BC94}";
  // The proxy is taken by value and then moved into the base, so a caller who passes a named
  // shared_ptr keeps a share while one who passes a temporary gives it up without an extra
  // reference count. Several interfaces can hold the same proxy, and it lives until the last
  // holder lets go. The explicit keyword stops a bare proxy pointer from turning into an ICargas
  // unnoticed.
  explicit ICargas(std::shared_ptr<THTTPRIO> rio) : TServiceInterface(std::move(rio)) {}
  // The argument type shares its short name with the Carregamento of GerarCarregamento but lives
  // in another namespace, so the two objects are not interchangeable. The leading :: makes lookup
  // start at the global namespace, where a nested name cannot hide the intended one.
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfProtocolosVQbIXuKl> GerarEncaixeRetira(const ::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira::Carregamento *carregamentoIntegracao);
  // The const covers the vector and not the objects its raw pointers refer to. The vector does not
  // delete those objects either, so whoever created them keeps them alive until the call returns
  // and releases them afterwards.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarPLPeObejtoPostalCorreios(const std::vector<::Dominio::ObjetosDeValor::WebService::Carga::PostagemCorreios *> &postagensCorreios);
  // The boolean answer is inside the wrapper. Writing if (service->RecebimentoBooking(b)) compiles
  // but only tests whether a wrapper came back, so an answer of false would still enter the
  // branch; read the wrapper's content instead. The same holds for the other methods returning
  // RetornoOfboolean.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> RecebimentoBooking(const ::Dominio::ObjetosDeValor::WebService::Carga::Booking *booking);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> SolicitarPreCalculoCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaPreCalculoFrete *cargaIntegracaoPreCalculo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarRotaCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaRotaFrete *rotaFrete);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarValePedagioCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::ValePedagio *integracaoValePedagio);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarDadosTransporteCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::DadosTransporte *dadosTransporte);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarEmbarqueContainer(const ::Dominio::ObjetosDeValor::WebService::Carga::EmbarqueContainer *embarqueContainer);
  // The integer is carried in the wrapper as well, so a payload of 0 and a null wrapper are two
  // different outcomes for the caller to tell apart.
  std::unique_ptr<::SGT::WebService::RetornoOfint> GerarCarregamento(const ::Dominio::ObjetosDeValor::Embarcador::Carga::Carregamento *carregamento);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AjustarDatasPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::AjusteDatasPedido *ajusteDatasPedido);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> CallbackIntegracaoBooking(const ::Dominio::ObjetosDeValor::WebService::Carga::RetornoBooking *retornoBooking);
  std::unique_ptr<::SGT::WebService::RetornoOfint> SalvarDocumentoTransporte(const ::Dominio::ObjetosDeValor::WebService::Rest::DocumentoTransporte *documentoTransporte);
  std::unique_ptr<::SGT::WebService::RetornoOfint> AdicionarCargaCompleta(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracaoCompleta *cargaIntegracaoCompleta);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarCancelamentoCarga(const ::Dominio::ObjetosDeValor::WebService::CargaCancelamento::EnvioCancelamentoCarga *envioCancelamentoCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarCargaDocumentos(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaDocumentos *cargaDocumentos);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarFrete(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  // The two leading integers have the same type and the order matters: (5, 80, true) means
  // protocolo 5, percentage 80 and confirmed. Writing (80, 5, true) compiles too and would address
  // protocolo 80.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarSeparacaoMercadoria(int protocolo, int percentualSeparacao, bool separacaoMercadoriaConfirmada);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> SalvarNavioViagemDirecao(const ::Dominio::ObjetosDeValor::Embarcador::Carga::Viagem *viagem);
  // The quantity comes before the booking it applies to, the reverse of the identifier-first order
  // used by AlterarNumeroCarga. The differing types let the compiler catch a swap.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AlterarQuantidadeContainerBooking(int novaQuantidade, const QString &numeroBooking);
  // Nothing in the call selects a carrier or a page, so a caller cannot narrow or split the result
  // through arguments.
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl> BuscarCargasPorTransportador();
  // Adds one switch to the call above while keeping its return type, so code reading the result
  // can serve both. The flag is phrased as a negative: true asks for complementary loads to be
  // left out, false for them to be kept.
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl> BuscarCargasPorTransportadorV2(bool naoRetornarCargasComplementares);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> ConfirmarIntegracaoCargaTransportador(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EncerrarCarga(int protocoloIntegracaoCarga, const QString &ObservacaoEncerramento);
  // Both paging arguments are plain integers, start first and limit second. A call with (0, 50)
  // starts at 0 with a limit of 50, while (50, 0) compiles just as well and asks for a limit of 0.
  // The other methods taking inicio and limite follow this order.
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU> BuscaTiposDeOperacao(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU> BuscarModelosVeiculares(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU> BuscarTiposDeCargaEmbarcador(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfProtocolosVQbIXuKl> ConsultarCargaAtivaPorNumero(const QString &numeroCarga);
  // The object comes first, then the load's number, then the order's number. The last two are both
  // int, so exchanging them is not caught by the compiler and would name a different load and
  // order.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *dadosIntegracao, int protocoloCarga, int protocoloPedido);
  std::unique_ptr<::SGT::WebService::RetornoOfProtocolosVQbIXuKl> AdicionarCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *cargaIntegracao);
  std::unique_ptr<::SGT::WebService::RetornoOfint> AdicionarAgrupamentoDeCargas(const ::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento::Agrupador *Agrupador);
  // The numbers are passed in a list of plain integers, with no objects for the caller to keep
  // alive, unlike the grouping call above, which takes a single structured object.
  std::unique_ptr<::SGT::WebService::RetornoOfint> AgruparCargas(const QList<int> &ProtocoloCargas);
  // Data comes first and the identifying Protocolos second, whereas AdicionarPedido takes the same
  // two types the other way round. A mix-up fails to compile because the pointer types are
  // unrelated.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *cargaIntegracao, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarValorFrete(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const ::Dominio::ObjetosDeValor::Embarcador::Frete::FreteValor *valorFrete);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarStatusPreCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::WebService::GestaoPatio::AtualizacaoStatusEtapa *> &etapas);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarRolagemCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::CargaAtualizacaoRolagem *cargaAtualizacaoRolagem, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaIntegracaoVQbIXuKl> BuscarCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl> BuscarCargasAgrupadasAguardandoIntegracao();
  // Takes integers in bulk, so several grouped loads can be confirmed in one call, whereas
  // ConfirmarIntegracaoCarga takes one Protocolos object.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCargasAgrupadas(const QList<int> &ListaProtocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaSituacaoVQbIXuKl> BuscarSituacaoCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  // This Protocolos comes from the Embarcador::Documentos namespace and is a different type from
  // the WebService::Carga one used by BuscarCarga. An identifier object obtained for a load cannot
  // be passed here.
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfDocumentacaooGuvdyq5> BuscarDocumentacao(const ::Dominio::ObjetosDeValor::Embarcador::Documentos::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU> BuscarDocumentacoesPendentesIntegracao(int inicio, int limite);
  // The two trailing filters are both strings, operation type before branch, so a swap compiles
  // and filters each field by the other's code. The redispatch search below returns the same page
  // type but offers no filters.
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU> BuscarCargasPendentesIntegracao(int inicio, int limite, const QString &codigoIntegracaoTipoOperacao, const QString &codigoIntegracaoFilial);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU> BuscarCargasRedespachoPendenteIntegracao(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfProtocolosVQbIXuKl> AdicionarPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const ::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao *cargaIntegracao);
  // Source and destination have the same type, so only their position gives the direction: the
  // first is the original, the second the final one. Reversing them compiles and requests the
  // opposite transfer.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> TransferirPedidoEntreCargas(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocoloOriginal, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocoloFinal);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> RemoverPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCarga(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> FecharCarga(int protocoloIntegracaoCarga);
  // Integers and strings alternate: (10, 3, "B1", 7, "S1", ...) gives load 10, booking code 3,
  // booking number B1, service order code 7 and service order number S1. The decimal is passed by
  // pointer, so the signature can tell a null from a pointer to zero; a decimal that is passed
  // stays the caller's and must live until the call returns.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AverbarCarga(int protocoloIntegracaoCarga, int codigoBooking, const QString &numeroBooking, int codigoOrdemServico, const QString &numeroOrgemServico, ::Dominio::Enumeradores::FormaAverbacaoCTE forma, const TXSDecimal *novoValorMercadoria);
  // Shares its first five parameters, in the same order, with AverbarCarga and
  // InformarSinitroAvariaCarga, so a change to that common prefix in one should be checked against
  // the other two.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> BloquearCancelamentoCarga(int protocoloIntegracaoCarga, int codigoBooking, const QString &numeroBooking, int codigoOrdemServico, const QString &numeroOrgemServico);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarSinitroAvariaCarga(int protocoloIntegracaoCarga, int codigoBooking, const QString &numeroBooking, int codigoOrdemServico, const QString &numeroOrgemServico, const QString &chaveCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> BuscarCargasAguardandoConfirmacaoCancelamento(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarRecebimentoCancelamentoCarga(int protocoloIntegracaoCarga);
  // Returns a dedicated cancellation-request result and not a plain boolean, so callers must read
  // that payload to learn the outcome. Reason and user are both strings, reason first.
  std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> SolicitarCancelamentoDaCarga(int protocoloIntegracaoCarga, const QString &motivoDoCancelamento, const QString &usuarioERPSolicitouCancelamento);
  std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> SolicitarCancelamentoDosDocumentosDaCarga(int protocoloIntegracaoCarga, const QString &motivoDoCancelamento, const QString &usuarioERPSolicitouCancelamento);
  // Keyed by the order's number and not the load's, though both are int and the compiler will
  // accept either. Unlike the two requests above, it has no parameter for the requesting user.
  std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido, const QString &motivoDoCancelamento);
  std::unique_ptr<::SGT::WebService::RetornoOfCargaCancelamentoVQbIXuKl> ConsultarDetalhesCancelamentoDaCarga(int protocoloIntegracaoCarga);
  // Has the same parameter and return type as the query above, so calling one in place of the
  // other compiles; match the choice to the cancellation request that was made, whole load or
  // documents only.
  std::unique_ptr<::SGT::WebService::RetornoOfCargaCancelamentoVQbIXuKl> ConsultarDetalhesCancelamentoDocumentosDaCarga(int protocoloIntegracaoCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfRateioFreteProdutoknUzgH84> ConsultarRateioFreteProdutos(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaIntegracaoVQbIXuKl> BuscarCargaPorCodigosIntegracao(const ::Dominio::ObjetosDeValor::WebService::Carga::CodigosIntegracao *codigosIntegracao);
  std::unique_ptr<::SGT::WebService::RetornoOfCargapqvO6z3K> BuscarResumoCargaPorCodigosIntegracao(const ::Dominio::ObjetosDeValor::WebService::Carga::CodigosIntegracao *codigosIntegracao);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU> BuscarCarregamentoEmMontagemPendenteIntegracao(int inicio, int limite);
  // The same signature as the search above, for a different set of loadings. Keep the results
  // apart, since the page type does not record which search produced them.
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU> BuscarCarregamentosPendentesIntegracao(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfCarregamentoPreCargaYCIsJlsP> BuscarPreCarga(int protocoloPreCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCarregamento(int protocolo);
  // Takes the same int as ConfirmarIntegracaoCarregamento. Nothing in the types ties a number to
  // the search it came from, so the caller has to pair this method with the search for loadings in
  // assembly.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCarregamentoEmMontagem(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> VincularCargas(const std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *> &protocolos);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> BloquearCargaFilaCarregamento(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> LiberarCargaFilaCarregamento(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> LiberarEmissaoSemNFe(int protocoloIntegracaoCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> SolicitarEnvioEmailDocumentosDaCarga(int protocoloIntegracaoCarga, const QString &emails);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarImpressaoCarga(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCargaComCanhotosDigitalizados(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AlterarNumeroCarga(int protocoloCarga, const QString &numeroCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> RemoverOutrosNumerosCarga(int protocoloCarga, const QString &numeroCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConsultarCargaPedido(int protocoloPedido);
  // The moment travels as text, so the compiler accepts any string and the caller is responsible
  // for the format. The same applies to the date arguments of the trip methods further down.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarInicioViagemCarga(int protocoloCarga, const QString &dataHora);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm> BuscarCargasCanceladasPorTransportador();
  std::unique_ptr<::SGT::WebService::RetornoOfstring> ConfirmarIntegracaoCancelamentoTransportador(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> BuscarDiarioBordo(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AlterarPedido(const ::Dominio::ObjetosDeValor::WebService::Pedido::AlteracaoPedido *alteracaoPedido);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarModeloVeicularCarga(const ::Dominio::ObjetosDeValor::Embarcador::Carga::ModeloVeicular *modeloVeicular, const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> BuscarReciboValePedagio(int protocoloCarga);
  // Wraps an array of strings, where BuscarReciboValePedagio wraps a single one for the same load
  // number.
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfstringuHEDJ7Dj> BuscarListaReciboValePedagio(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> BuscarDocumentoCIOT(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU> ConsultarAlteracoesPedidosFinalizadas(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> BuscarCargasComCanhotosDigitalizados(int inicio, int limite);
  // Both limits are decimal pointers of the same type, initial before final, and code and
  // description are both strings. Exchanging either pair compiles, so check the order at the call
  // site.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> CriarFaixaTemperatura(const QString &codigoIntegracao, const QString &descricao, const TXSDecimal *faixaInicial, const TXSDecimal *faixaFinal);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarFaixaTemperatura(const QString &codigoIntegracao, const QString &descricao, const TXSDecimal *faixaInicial, const TXSDecimal *faixaFinal);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfEDINotfisYCIsJlsP> BuscarEDINotfisCargas(const QString &dataHoraInicio);
  std::unique_ptr<::SGT::WebService::RetornoOfAgrupamentoCargaYCIsJlsP> BuscarAgrupamentoCarga(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarConsultaAlteracoesPedidosFinalizadas(const QList<int> &protocolosIntegracaoPedido);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfCargaVQbIXuKl> BuscarCargaPedidoDestinado();
  // The answer is a page type, yet the request has only the load number: no start or limit can be
  // passed, so a caller cannot ask for a further page through this method.
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU> BuscarDetalhesValePedagio(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCargaPedidoDestinado(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> DisponibilizarCargaPedidosDestinadoParaSeparacao(const std::vector<::Dominio::ObjetosDeValor::WebService::Carga::Pedido *> &pedidos);
  std::unique_ptr<::SGT::WebService::RetornoOfCargaVQbIXuKl> BuscarCargaPorTransportador(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> SalvarProduto(const ::Dominio::ObjetosDeValor::Embarcador::Pedido::Produto *produto);
  // All three arguments are strings, so only position separates the document key, the start date
  // and the vessel name. FinalizarViagem takes the same kind of key first, which lets a caller
  // address both ends of a trip with one value.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IniciarViagem(const QString &chaveCTe, const QString &dataInicioViagem, const QString &nomeEmpurrador);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> FinalizarViagem(const QString &chaveCTe, const QString &dataFinalViagem);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AtualizarPrevisaoEntrega(const QString &chaveCTe, const QString &dataPrevisaoEntrega);
};

// A const at namespace scope would otherwise have internal linkage; extern makes this a
// declaration of one object shared by all source files that include the header. It needs exactly
// one definition in the program, or linking fails once it is used.
extern const TServiceIdentity ICargasIdentity;

// The interface through a proxy of the caller or a new one; an empty address is the default of the mode.
std::shared_ptr<ICargas> GetICargas(bool UseWSDL = false, const QString &Addr = QString(),
                                    std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
