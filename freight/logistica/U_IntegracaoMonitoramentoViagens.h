#pragma once
// The trip-monitoring screen: tells the company's monitoring provider (the letter of
// KOVRA_VEN.PARAMETROS.LAYOUT_INTEGRACAO) about one load list and follows the trip. Its
// creator sets vCodigoEmpresa and vSequencialRomaneio, then shows it modally, or calls
// FormShow and btn_EnviaClick on a hidden screen and reads memoRetorno and vViagemFaturada.
// Every REST call is an operation: it logs its progress, looks its resource up in the
// integration registry, sends one request and books the outcome; a failed one fills the
// error fields and ends with the silent abort, and the action handler writes the failure
// row of the integration log. The registry's user, password and token are read only through
// the database's secret rule and never reach a log line, a log row or a dataset.
#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

#include <RESTClient.h>
#include <SOAPHTTPClient.h>

#include "C_Form.h"
#include "DBTables.h"
#include "JSON.h"

#include <QJsonObject>

struct TCadastroTrafegus;
namespace ApisulLogProd {
class RetornoMensagem2;
}

// What every provider's operations read and write the same way.
// The text a failure shows: an Exception's message, else what the standard exception says.
QString TextoExcecao(const std::exception &e);
// A column of the query's current row as text; empty while the query is closed or has no row.
QString Campo(TQuery *q, const QString &nome);
// Runs an UPDATE binding :VALOR to valor and :CHAVE to chave (a text key as text, any other as a number).
void Grava(const QString &sql, const QString &valor, const QVariant &chave);

// Where the screen's lines go while a document manager drives it: the manager's log.
class TLogGerenciadorViagem {
public:
  virtual ~TLogGerenciadorViagem() = default;
  virtual bool LogVisivel() const = 0;
  virtual void exibirLog(const QString &texto, TColor cor) = 0;
};
// Set by the document manager while it exists; null otherwise.
extern TLogGerenciadorViagem *LogGerenciadorViagem;

class TF_IntegracaoMonitoramentoViagens : public TF_Single_Form {
public:
  explicit TF_IntegracaoMonitoramentoViagens(TComponent *AOwner);
  ~TF_IntegracaoMonitoramentoViagens() override;

  TPanel *pnlRomaneio, *pnlProgresso, *pnlOperacoes;
  TDBEdit *dbRomaneio, *dbPlaca, *dbCodTransportador, *dbTransportador;
  TGroupBox *gbProgresso;
  TRichEdit *memoRetorno;
  // Receives the text of each SOAP request the screen's transport sends.
  TMemo *mmRequest;
  TButton *btn_Envia, *btnCorrige, *btnCancela, *btnEnviaCarga, *btnProcessaRetorno, *btnCancelaRota,
      *btnEnviaPedidos;
  // The cargo-risk SMP's flows, never shown: the dispatch presses them.
  TButton *btnApisulEnvia, *btnApisulCancela, *btnApisulBusca;

  TQuery *Q_Parametros, *Q_Romaneio, *Q_ValidaStatusRomaneio, *Q_ValidaRotaIdRomaneio,
      *Q_ValidaRotaMonitoramentoPOI, *Q_ParametrosIntegracao, *Q_ValidaToken;
  TQuery *Q_BuscaAjudanteRomaneio, *Q_InserirViagemTrafegus, *Q_VeiculoTrafegus, *Q_MotoristaTrafegus,
      *Q_OrigemEmpresaTrafegus, *Q_LocalEntregaTrafegus, *Q_ConhecimentosTrafegus, *Q_NFeConhecimentosTrafegus,
      *Q_ClienteUltimaEntregaTrafegus, *Q_ConhecimentoUltimaEntregaTrafegus;
  // Ravex: the invoiced trip, its deliveries (one per order), its authorised NF-e and the
  // items of one NF-e (AbreItensNotasFiscais).
  TQuery *Q_ViagemFaturada, *Q_Entregas, *Q_NotasFiscais, *Q_ItensNotasFiscais;
  // Ravex route planner: the vehicle of the route-planning screen with its type and owner,
  // an order with its customer, items, weight and integration row.
  TQuery *Q_TipoVeiculo, *Q_Veiculo, *Q_Pedido, *Q_ValidaClienteRavex, *Q_ItemPedido, *Q_Peso, *Q_PedidoIntegracao;
  // The SMP of the load list: the load list with its company and carrier, the operation type's
  // code at the service, its plates, its driver and the points of its trip (origin first).
  TQuery *Q_RomaneioApisul, *Q_TipoOPeracaoApisul, *Q_VeiculoApisul, *Q_MotoristaApisul, *Q_LocalEntregaApisul;
  TDataSource *DS_Romaneio;

  TRESTClient restClient;
  TRESTResponse restResponse;
  TRESTRequest restRequest{&restClient, &restResponse};
  THTTPBasicAuthenticator HTTPBasicAuthenticator;
  TOAuth2Authenticator OAuth2Authenticator;
  std::shared_ptr<THTTPRIO> HTTPRIO = THTTPRIO::Create();

  int vCodigoEmpresa = 0;
  int vIdApi = 0;
  int vStatusCode = 0;
  double vSequencialRomaneio = 0;
  // The Ravex flows' current order, NF-e and NF-e item.
  double vSequencialPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0;
  double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialProduto = 0, vSequencialItemPedido = 0;
  // The route the cancellations address (the route-planning screen sets it) and the route
  // being imported.
  double vidRetornoRoteirizador = 0;
  QString vIdRota;
  bool vExisteTransportadora = false;
  QString accessToken, actionButton, vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vMsgRetorno;
  QString vForm;
  bool vErro = false;
  bool vViagemFaturada = false;

  // How long a request may take, in milliseconds (the provider's 30 seconds; tests shorten it).
  static int TempoLimite;

  void FormShow(TComponent *Sender) override;
  void CarregaDadosRomaneio(double CodigoEmpresa, double SequencialRomaneio);
  void openQuerys(const QString &vProcesso);
  bool ValidaParametrizacao(double AIdAPI, const QString &AIntegracao);

  void btn_EnviaClick(TComponent *Sender);
  void btnCorrigeClick(TComponent *Sender);
  void btnCancelaClick(TComponent *Sender);
  void btnEnviaCargaClick(TComponent *Sender);
  void btnEnviaPedidosClick(TComponent *Sender);
  void btnProcessaRetornoClick(TComponent *Sender);
  void btnCancelaRotaClick(TComponent *Sender);

  QString OperacaoEnvia(double AIdAPI, const QString &AIntegracao);
  QString OperacaoResolve(double AIdAPI, const QString &AIntegracao);
  QString OperacaoCancela(double AIdAPI, const QString &AIntegracao);
  QString OperacaoEnviaCarga(double AIdAPI, const QString &AIntegracao);
  QString OperacaoEnviaPedido(double AIdAPI, const QString &AIntegracao);
  QString OperacaoRoteirizadorRetorno(double AIdAPI, const QString &AIntegracao);
  QString OperacaoRoteirizadorCancelaRotas(double AIdAPI, const QString &AIntegracao);

  // The request frame.
  void exibirLog(const QString &texto, TColor cor);
  // Checks the registry row of ARecurso and attaches the provider's authentication;
  // false when a token request failed; a registry failure ends with the silent abort.
  bool Autenticacao(double AIdAPI, const QString &ARecurso);
  void GravaLogIntegracao(const QString &ARecurso, int AOperacao, const QString &AIdentificador,
                          const QString &AJsonRetorno, const QString &AJsonEnvio, const QString &AChave,
                          int AStatusCode, double AIdAPI);
  // Raises the clerk's message of an HTTP client error; nothing for other statuses.
  static void TrataFalhaHttp(int AStatusCode);
  // The first non-empty value of a member of that name anywhere in the JSON text.
  static QString getCamposJsonString(const QString &json, const QString &value);
  static double Sequence(const QString &ANome_Sequence);

  void HTTPRIOBeforeExecute(const QString &MethodName, QByteArray &SOAPRequest);

  // The cargo-risk SMP: send, look-up, cancel.
  void btnApisulEnviaClick(TComponent *Sender);
  void btnApisulBuscaClick(TComponent *Sender);
  void btnApisulCancelaClick(TComponent *Sender);

  // Trafegus: each returns true when the send may go on; a failure raises.
  bool BuscarVeiculoTrafegus(double AIdAPI, const QString &ARecurso);
  bool EnviarVeiculoTrafegus(double AIdAPI, const QString &ARecurso);
  bool BuscarMotorista(double AIdAPI, const QString &ARecurso);
  bool EnviarMotorista(double AIdAPI, const QString &ARecurso);
  bool BuscarAjudante(double AIdAPI, const QString &ARecurso);
  bool EnviarAjudante(double AIdAPI, const QString &ARecurso);
  bool BuscarTransportador(double AIdAPI, const QString &ARecurso);
  bool EnviarTransportador(double AIdAPI, const QString &ARecurso);
  bool InserirViagem(double AIdAPI, const QString &ARecurso);
  bool AtualizarViagem(double AIdAPI, const QString &ARecurso);
  // False when the request failed; the Cancela action stops there.
  bool CancelarViagem(double AIdAPI, const QString &ARecurso);
  // The application code the service assigned to the installation: section [Trafegus],
  // CodigoAplicacao of kovra.ini beside the host, the demo's by default. Never logged.
  static QString AplicacaoTrafegus();

  // Pathfind.
  bool ConfirmarCarregamento(double AIdAPI, const QString &ARecurso);
  bool LiberarViagem(double AIdAPI, const QString &ARecurso);
  bool ConsultarLiberacaoViagem(double AIdAPI, const QString &ARecurso);
  bool ReverterLiberacaoViagem(double AIdAPI, const QString &ARecurso);

  // Ravex invoiced trip: each answers false when the send must end.
  bool localizarViagemFaturadaIdentificador(double AIdAPI, const QString &ARecurso);
  bool enviarViagemFaturada(double AIdAPI, const QString &ARecurso);
  bool localizarEntrega(double AIdAPI, const QString &ARecurso);
  bool enviarEntrega(double AIdAPI, const QString &ARecurso);
  bool enviarNotasFiscais(double AIdAPI, const QString &ARecurso);
  bool enviarItensNotasFiscais(double AIdAPI, const QString &ARecurso);
  bool cancelarViagemFaturada(double AIdAPI, const QString &ARecurso);
  void AbreItensNotasFiscais(double AIdNotaFiscal);

  // Ravex fleet, orders and routes.
  bool enviarTipoVeiculo(double AIdAPI, const QString &ARecurso);
  bool localizarTransportadora(double AIdAPI, const QString &ARecurso);
  bool enviarVeiculoRavex(double AIdAPI, const QString &ARecurso);
  bool enviarGrupoReferencia(double AIdAPI, const QString &ARecurso);
  bool ObterEstado(double AIdAPI, const QString &ARecurso);
  bool ObterCidade(double AIdAPI, const QString &ARecurso);
  bool enviarPontoReferencia(double AIdAPI, const QString &ARecurso);
  bool enviarProdutos(double AIdAPI, const QString &ARecurso);
  bool enviarPedido(double AIdAPI, const QString &ARecurso);
  bool enviarItensPedido(double AIdAPI, const QString &ARecurso);
  bool obterRotas(double AIdAPI, const QString &ARecurso);
  bool obterItensRota(double AIdAPI, const QString &ARecurso, const QString &APlaca, double AIdRetorno);
  bool cancelarRota(double AIdAPI, const QString &ARecurso);
  bool cancelarPedido(double AIdAPI, const QString &ARecurso);

private:
  friend class TTrocaRavex;
  // The SMP service's access token: the registry row's token as an integer.
  int token = 0;
  // A secret of the registry row, read through the database's secret rule when it is sent.
  static QString Segredo(const QString &coluna, double idApi);
  QString Layout() const;
  QString Chave() const;
  void ExecutaAcao(const QString &acao, QString (TF_IntegracaoMonitoramentoViagens::*dispatch)(double, const QString &),
                   bool falhaEnvio);
  void HabilitaAcoes(bool habilita);
  // Steps 1 to 5 of an operation: progress line (none when empty), registry row, a fresh client.
  void PreparaOperacao(const QString &progresso, const QString &ARecurso, const QString &falha, double AIdAPI);
  // Sends the request with its JSON body; the reply's text, or the transport's on a failed exchange.
  QString Troca(TRESTRequestMethod metodo, const QString &corpo);
  void FalhaOperacao(const QString &falha, const QString &envio, const QString &identificador, const QString &linha);
  void AtualizaStatus(int status);
  // The resource URL with the first order's route id; it becomes the client's address.
  QString UrlRota();

  void CriaDatasetsApisul();
  // The registry row's token as the service's integer; raises when it is none.
  void LeTokenApisul();
  void ReabreStatusApisul();
  // The send's request text as logged: the envelope without its token.
  QString RequisicaoApisul() const;
  void GravaLogApisul(const QString &identificador, const QString &retorno, const QString &envio, int status);
  // A failed look-up or cancel: its red line and row, then the silent abort.
  void FalhaChamadaApisul(const QString &identificador, int status, const QString &falha);
  void LiberaSMPApisul();
  void MensagensApisul(const std::vector<ApisulLogProd::RetornoMensagem2 *> &mensagens, TColor cor, bool erro);
  void CriaDatasetsTrafegus();
  void AbreTrafegus(TQuery *q);
  // The registry row, a fresh client on its address and the application header.
  QString PreparaTrafegus(const QString &progresso, const QString &ARecurso, double AIdAPI);
  // Raises when no reply came.
  QString EnviaTrafegus(TRESTRequestMethod metodo, const QString &corpo);
  bool BuscaCadastro(const TCadastroTrafegus &c, TQuery *origem, const QString &campoChave, const QString &chaveLog,
                     const QString &chaveId, double AIdAPI, const QString &ARecurso);
  bool EnviaCadastro(const TCadastroTrafegus &c, const QString &chaveLog, const QString &chaveId, double AIdAPI,
                     const QString &ARecurso);
  bool MudaSituacaoViagem(bool cancela, double AIdAPI, const QString &ARecurso);
  void EnviaViagemTrafegus(double AIdAPI);
  QString DocumentoViagemTrafegus();
  TJSONValue ConhecimentoTrafegus(TQuery *cte);

  void CriaDatasetsRavex();
  // False, with its red line, when the load list has no invoiced trip to send.
  bool ViagemFaturadaRavex();
  void EnviaViagemRavex(double AIdAPI);
  // The note-item send under the note id the path carries.
  bool EnviaItemRavex(double AIdAPI, const QString &ARecurso, const QString &idNota);
  void CriaDatasetsRoteirizador();
  void AbreVeiculoRavex(TQuery *q);
  void AbreItensPedido();
  void EnviaPedidosRavex(double AIdAPI);
  // The vehicle by its plate as the provider writes it; a missing one leaves its
  // inconsistency row and aborts.
  double RetornaCodigoVeiculoPlaca(const QString &APlaca, double ACodigoEmpresa, double ASequencialRomaneio);
  bool PedidoForaEmpresa(double APedido, double ACodigoEmpresa);
  bool PedidoJaVinculado(double APedido, double ACodigoEmpresa);
  bool PedidoCancelado(double APedido, double ACodigoEmpresa, double ASequencialRomaneio);
};

extern TF_IntegracaoMonitoramentoViagens *F_IntegracaoMonitoramentoViagens;
