// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
// The CTe service of the transport-management system.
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

class ICTe : public TServiceInterface {
public:
  static constexpr const char *Guid = "{34419398-8DEB-8BCA-3692-08ABF2F5E622}";
  explicit ICTe(std::shared_ptr<THTTPRIO> rio) : TServiceInterface(std::move(rio)) {}
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU> BuscarAverbacaoCTes(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarCTes(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarCTesTk(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, const QString &token, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarCTesPorCarga(int protocoloIntegracaoCarga, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarCTesPorOcorrencia(int protocoloIntegracaoOcorrencia, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarCTesPorBoleto(const QString &nossoNumeroBoleto, const QString &numeroBanco, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarCTesPorPeriodo(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite, const QString &codigoTipoOperacao, const QString &situacao);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarCTesPorPeriodoTk(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite, const QString &codigoTipoOperacao, const QString &situacao, const QString &token);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU> BuscarCTesComplementaresAguardandoIntegracao(::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, const QString &codificarUTF8, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCTeComplementar(int protocoloCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> GerarCCe(const ::Dominio::ObjetosDeValor::WebService::CTe::CamposCCe *camposCCe, int protocoloCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarCCe(const ::Dominio::ObjetosDeValor::WebService::CTe::CCe *cce);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarRecebimentoCancelamentoCTeComplementar(int protocoloCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfCTepIzbOyUQ> BuscarCTePorProtocolo(int protocoloCTe, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarPrevisaoPagamentoCTe(int protocoloCTe, const QString &dataPrevisaoPagamento, const QString &observacao);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarPagamentoCTe(int protocoloCTe, const QString &dataPagamento, const QString &observacao);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU> BuscarTitulosPorPeriodo(int inicio, int limite, const QString &dataInicial, const QString &dataFinal);
  std::unique_ptr<::SGT::WebService::RetornoOfCTepIzbOyUQ> BuscarCTeCanceladoPorProtocolo(int protocoloCTe, const QString &statusCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarConsultaCTeCancelado(int protocoloCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU> BuscarOutrosDocsPorPeriodo(const QString &dataInicial, const QString &dataFinal, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU> BuscarFaturaCTes(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, ::Dominio::ObjetosDeValor::Embarcador::Enumeradores::TipoDocumentoRetorno tipoDocumentoRetorno, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> QuitarTituloCTe(int codigoTitulo, const QString &dataPagamento, const QString &observacao, const TXSDecimal *valorAcrescimo, const TXSDecimal *valorDesconto);
  std::unique_ptr<::SGT::WebService::RetornoOfFaturasCTepIzbOyUQ> BuscarFaturasCTePorProtocolo(int protocoloCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfDocumentosCTepIzbOyUQ> BuscarNotaFiscal(const QString &chaveNFe);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfint51p1vPsU> BuscarCTesFaturadosPendenteDeIntegracao(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoCTeFaturado(int protocoloCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfSituacaoCTepIzbOyUQ> VerificarSituacaoCTe(const QStringList &chavesCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> EnviarArquivoXMLCTe(const QByteArray &arquivo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> AnularCTe(int protocoloCTe, const QString &dataEventoDesacordo, const TXSDecimal *valorCTeSustituicao, const QString &cnpjTomador, const QString &observacaoCTeAnulacao, const QString &observacaoCTeSustituicao);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarDadosCTesAnteriores(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *> &Ctes);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarCTesAnteriores(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::CTe::TokenCte *> &TokensXMLCtes);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ReemitirCTesRejeitados(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> RetornarIntegracaoPagamento(const ::Dominio::ObjetosDeValor::Embarcador::Escrituracao::RetornoIntegracaoPagamento *retornoIntegracaoPagamento);
  std::unique_ptr<::SGT::WebService::RetornoOfCTe_S2VakUsz> BuscarCTePorChave(const QString &chaveCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarCTeAnterior(const ::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *cte, const QString &numeroCarga, const QString &numeroBooking, const QString &numeroOS);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarDadosAverbacao(const ::Dominio::ObjetosDeValor::Embarcador::CTe::DadosAverbacao *dadosAverbacao, const QString &numeroCarga, const QString &numeroBooking, const QString &numeroOS);
  std::unique_ptr<::SGT::WebService::RetornoOfArrayOfDadosAverbacao_S2VakUsz> BuscarDadosAverbacao(const QString &chaveCTe);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> SalvarDadosDoMercante(const ::Dominio::ObjetosDeValor::WebService::CTe::DadosDoMercante *dadosDoMercante);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarDadosCTeAnteriores(const ::Dominio::ObjetosDeValor::WebService::CTe::DadosCTes *dadosCtes);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> RealizarAnulacaoGerencial(const ::Dominio::ObjetosDeValor::WebService::CTe::RequestAnulacaoGerencial *requestAnulacao);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarCTe(const ::Dominio::ObjetosDeValor::Embarcador::CTe::CTe *cte, int protocoloCarga);
};

extern const TServiceIdentity ICTeIdentity;

// The interface through a proxy of the caller or a new one; an empty address is the default of the mode.
std::shared_ptr<ICTe> GetICTe(bool UseWSDL = false, const QString &Addr = QString(),
                                    std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
