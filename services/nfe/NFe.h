// The transport-management services' wire tables, written out once from their contract tables.

#pragma once
// The NFe service of the transport-management system.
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

// Client side of a remote invoice service, where a method call sends its arguments out and brings
// one reply envelope back. All calls go through the THTTPRIO handed to the constructor, which the
// base class receives. Replies come as unique_ptr, so the caller owns each one and it can outlive
// the proxy. Object arguments are raw pointers, alone or inside vectors, and their types transfer
// no ownership: the caller keeps them alive during the call and releases them afterwards. Several
// operations pair up, one listing items in pages and another confirming a single item.
class INFe : public TServiceInterface {
public:
  static constexpr const char *Guid = "{962A44B6-80C1-3A54-84D7-09A893F36BCC}";
  // Taking the pointer by value and moving it on lets a caller either share its THTTPRIO by
  // passing a copy or give it up with std::move; explicit stops a bare shared_ptr from turning
  // into a service object unnoticed.
  explicit INFe(std::shared_ptr<THTTPRIO> rio) : TServiceInterface(std::move(rio)) {}
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU> BuscarNotasFiscaisVinculadas(int protocoloCarga, int protocoloPedido, const QString &chaveCTe, int inicio, int limite);
  // The image bytes travel only in this call, which answers with a string; the two methods that
  // follow take no bytes but a tokenImagem string.
  std::unique_ptr<::SGT::WebService::RetornoOfstring> EnviarStreamImagemCanhoto(const QByteArray &imagem);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarImagemCanhotoLeituraOCR(int usuario, const QString &tokenImagem);
  // The delivery date is a pointer, so its type can express "no date", while the four int
  // arguments always carry a number, 0 included. Latitude and longitude are both QString and
  // usuario and canhoto both int, so swapping either pair still compiles.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarImagemCanhoto(const QString &latitude, const QString &longitude, int usuario, int canhoto, const QString &tokenImagem, const TXSDateTime *dataEntregaNotaCliente, const QString &chaveNFe, int numeroNota, int serieNota, const QString &cnpjCpfEmissor);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU> BuscarCargasAguardandoNotasFiscais(int inicio, int limite, const QString &codigoTipoOperacao);
  // Takes a whole Protocolos object, unlike the other two confirming methods, which take a bare
  // int.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarRecebimentoCargaAguardandoNotasFiscais(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> EnviarArquivoXMLNFe(const QByteArray &arquivo);
  // The const covers the vector, not the TokenNF objects its elements point to, and destroying the
  // vector frees none of them.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarNotasFiscais(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *> &TokensXMLNotasFiscais);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarNotasFiscaisComAverbacaoeValePedagio(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *> &TokensXMLNotasFiscais, const ::Dominio::ObjetosDeValor::Embarcador::Carga::Averbacao *Averbacao, const ::Dominio::ObjetosDeValor::MDFe::ValePedagio *ValePedagio);
  // The only operation that answers with an int envelope; its content is a number to read, not the
  // yes or no that the list variants above return.
  std::unique_ptr<::SGT::WebService::RetornoOfint> IntegrarNotaFiscal(const ::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *tokenXML);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarCancelamentoNotaFiscal(int protocoloNFe);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarNotaFiscalPorPedido(const ::Dominio::ObjetosDeValor::WebService::Carga::Pedido *Pedido, const ::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF *TokenXMLNotaFiscal);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> SolicitarNotasFiscais(int protocoloCarga);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU> BuscarCanhotosAvulsos(int protocoloIntegracaoCarga, int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU> BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario(int protocoloNFe);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ExcluirNotaFiscalPorChave(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const QString &chaveNFe);
  // Same Protocolos argument as ExcluirNotaFiscalPorChave, but the invoice is picked by an int
  // instead of its key string.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ExcluirNotaFiscal(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, int protocoloNotaFiscal);
  // This NotaFiscal belongs to WebService::Carga; the list methods below use the class of the same
  // name in Embarcador::NFe, and the two are unrelated types to the compiler.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> RemoverNotaFiscal(const ::Dominio::ObjetosDeValor::WebService::Carga::NotaFiscal *notaFiscal);
  // One NumeroControle goes with the whole list, so invoices with different control numbers need
  // separate calls.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarNotasFiscaisPorNumeroControle(const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> &notasFiscais, const QString &NumeroControle);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> InformarDadosContabeisNotaFiscal(const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> &notasFiscais);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> IntegrarDadosNotasFiscais(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscal *> &notasFiscais);
  std::unique_ptr<::SGT::WebService::RetornoOfstring> EnviarStreamImagemOcorrencia(const QByteArray &imagem);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarDigitalizacaoCanhoto(const ::Dominio::ObjetosDeValor::Embarcador::NFe::Canhoto *canhotoIntegracao);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnviarImagemOcorrencia(int usuario, int ocorrencia, const QString &tokenImagem);
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU> BuscarCanhotosNotasFiscaisDigitalizados(int inicio, int limite);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais(int protocolo);
  // Shares its reply type with BuscarCanhotoPorChaveNFe, so one routine can handle the result of
  // either lookup.
  std::unique_ptr<::SGT::WebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx> BuscarCanhoto(int protocolo);
  std::unique_ptr<::SGT::WebService::RetornoOfCanhotoNotaFiscal6G1AQy_Sx> BuscarCanhotoPorChaveNFe(const QString &chaveNFe);
  // The reply wraps a dedicated result object rather than a boolean, so the outcome has to be read
  // from that object.
  std::unique_ptr<::SGT::WebService::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX> SolicitarCancelamentoDoPedido(int protocoloIntegracaoPedido, const QString &motivoDoCancelamento);
  // The tare is a decimal wire type behind a pointer, which can be null where a plain number could
  // not. Seals and keys are both QStringList and adjacent, so exchanging them compiles silently.
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> EnvioNFeColeta(const QString &numeroOS, const QString &numeroContainer, const TXSDecimal *taraContainer, const QStringList &listaLacres, const QStringList &listaChaves);
  // The reply is a paged type although no start or limit is passed. Both creation dates are plain
  // strings, unlike the TXSDateTime of EnviarImagemCanhoto, so the compiler cannot catch a
  // malformed date.
  std::unique_ptr<::SGT::WebService::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU> BuscarNotasPorNumeroCarga(const QStringList &numerosCarga, const QString &dataCriacaoCargaInicial, const QString &dataCriacaoCargaFinal, const QString &codigoIntegracaoFilial, const QString &destinatario, const QString &codigoTipoOperacao);
  // Has the same signature as EnviarArquivoXMLNFe but is a separate operation; the types will not
  // reveal a call to the wrong one.
  std::unique_ptr<::SGT::WebService::RetornoOfstring> EnviarXMLNotaFiscal(const QByteArray &arquivo);
  std::unique_ptr<::SGT::WebService::RetornoOfboolean> VincularNotaFiscal(const ::Dominio::ObjetosDeValor::WebService::Carga::Protocolos *protocolo, const std::vector<::Dominio::ObjetosDeValor::Embarcador::NFe::NotaFiscalChave *> &listaNotasFiscaisChaves);
};

// Without extern, a const object at namespace scope would be private to each including source
// file; this way they all refer to one definition. Code running during static initialisation
// elsewhere should not assume it is already constructed.
extern const TServiceIdentity INFeIdentity;

// The interface through a proxy of the caller or a new one; an empty address is the default of the mode.
std::shared_ptr<INFe> GetINFe(bool UseWSDL = false, const QString &Addr = QString(),
                                    std::shared_ptr<THTTPRIO> HTTPRIO = nullptr);
