#pragma once
// The MultiCTe load screen: one invoiced load list handed to the transport-management
// service as a cargo ("Envia"/"Reenvia", one order per authorised NF-e), its NF-e files
// handed over and its CT-e and MDF-e brought back ("Resolve"), each authorised CT-e taken
// in as an incoming invoice unattended, the cargo cancelled ("Cancela"), and the stored
// PDFs shown or printed. Its opener sets SequencialRomaneio and shows it modally.
//
// Every call gets a client of its own with the company's token in the header "Token"; the
// token is read through the database's secret rule when the client is made, never kept in
// a dataset, and masked in the logged request. Only what the service confirmed is stored:
// a reply without the Objeto the step reads is a failure naming the operation; each reply
// page's documents are written in one transaction. The action buttons are disabled while
// an action runs.
#include <Buttons.h>
#include <ComCtrls.h>
#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxGrid.h>

#include <SOAPHTTPClient.h>

#include "C_Form5.h"
#include "DBTables.h"

class ICargas;
class INFe;
class ICTe;
class IMDFe;
namespace Dominio::ObjetosDeValor::Embarcador::NFe { class TokenNF; }
namespace Dominio::ObjetosDeValor::WebService::Carga { class CargaIntegracao; class Protocolos; }

// The header "Token" (namespace "Token") as the first child of the SOAP header.
class TSOAPCredentials : public TSOAPHeader {
public:
  QString Token;
  void ObjectToSOAP(pugi::xml_node header) const override;
};

class TF_MultiCTe : public TF_Single_Form5 {
public:
  explicit TF_MultiCTe(TComponent *AOwner);
  ~TF_MultiCTe() override;

  double FSequencialRomaneio = 0;
  double SequencialRomaneio() const { return FSequencialRomaneio; }
  void SetSequencialRomaneio(double value) { FSequencialRomaneio = value; }
  QString FCNPJDestinatario;
  void SetCNPJDestinatario(const QString &value) { FCNPJDestinatario = value; }

  // The last request as sent (token masked) and the last reply as received.
  QByteArray FXMLRequest, FXMLResponse;
  double id_categoria_MultiCTe = 0;

  TQuery *Q_Romaneio, *Q_NotasFiscais, *Q_ItensNotaFiscal, *Q_Remetente, *Q_Transportadora, *Q_Veiculo,
      *Q_ItemMultiCTe, *Q_RomaneioMultiCTe, *Q_DadosAPI, *Q_ParametroMultiCte, *Q_ParametrosEDoc;
  TDataSource *DS_Romaneio, *DS_NotasFiscais;

  TPanel *pnlCabecalho, *pnlBotoes;
  TDBEdit *dbRomaneio, *dbTransportador, *dbPlaca, *dbSituacaoCarga, *dbMDFeNumero, *dbMDFeSituacao;
  TcxGrid *grdNotas;
  TcxGridDBBandedTableView *viewNotas;
  TSpeedButton *B_Localiza, *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
  TGroupBox *gbOperacoes, *gbCTe, *gbMDFe, *gbProgresso;
  TButton *btnEnviarNFe, *btnResolveNFe, *btnCancelaNFe, *btnVisualizaCTe, *btnImprimeCTe, *btnVisualizaMDFe,
      *btnImprimeMDFe;
  TRichEdit *reLog;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender);
  void btnEnviarNFeClick(TComponent *Sender);
  // Whether the load list's cargo went to the service already: btnEnviarNFe sends it again.
  bool CargaEnviada = false;
  void btnResolveNFeClick(TComponent *Sender);
  void btnCancelaNFeClick(TComponent *Sender);
  void btnVisualizaCTeClick(TComponent *Sender);
  void btnImprimeCTeClick(TComponent *Sender);
  void btnVisualizaMDFeClick(TComponent *Sender);
  void btnImprimeMDFeClick(TComponent *Sender);
  void b_SelecionarTodosClick(TComponent *Sender);
  void b_DesmarcarTodosClick(TComponent *Sender);
  void b_InverterSelecaoClick(TComponent *Sender);

  void exibirLog(const QString &texto, TColor cor);
  void AtualizaSituacaoCarga(int Protocolo);
  void GravaLogErroMultiCTE(int FProtocoloIntegracao, const QString &FMessage);
  void NotificarErroMultiCTE(TComponent *Sender, const Exception &E);
  void ImportaXmlMultiCTE(const QVariant &CodigoEmpresa, const QString &ChaveAcesso, const QString &nNF);

  // The session (endpoint kinds 0 Cargas, 1 NFe, 2 CTe, 3 MDFe).
  QString RetornaEnderecoServico(int Tipo);
  std::shared_ptr<THTTPRIO> CriaHTTPRIO();
  void ValidaConfiguracaoAPI();
  void httpRioBeforeExecute(const QString &MethodName, QByteArray &SOAPRequest);
  void httpRioAfterExecute(const QString &MethodName, QByteArray &SOAPResponse);
  void GravaLogIntegracaoMultiCTE(const QString &Operacao, const QString &Chave, const QByteArray &Retorno,
                                  const QByteArray &Envio, bool Pendente, const QString &Mensagem,
                                  const QString &Identificador);

private:
  void ValidaSituacaoNotas();
  std::unique_ptr<::Dominio::ObjetosDeValor::WebService::Carga::CargaIntegracao> MontaCarga(bool fecha);
  void MarcaNotas(int Marca);
  void InverteSelecao();
  std::unique_ptr<::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF> EnviaArquivoXMLNFe(double Pedido,
                                                                                         double IdNotaFiscal);
  void IntegraNotaFiscal(int ProtocoloCarga, int ProtocoloPedido,
                         const ::Dominio::ObjetosDeValor::Embarcador::NFe::TokenNF &Token, double Pedido);
  void BuscaCTesCarga();
  void BuscaMDFesCarga();
  void SolicitaCancelamentoCarga(int Protocolo, const QString &Motivo, const QString &Usuario);
  void ConsultaCancelamentoCarga(int Protocolo);
  // The import settings of a CT-e; the message of the first that fails, or empty.
  QString ValidaParametrosImportacao();
  QString RetornaVersaoXML(const QString &Texto, const QString &Tipo);
  void ProcessaPDFs(bool Imprime, bool CTe);
  QString SalvaPDFDocumento(double Id, bool CTe);
  int ContaCTesSelecionados();

  // The action's handler: its buttons disabled meanwhile, its closing block in every case.
  void ExecutaAcao(const std::function<void()> &acao, const std::function<void()> &fim);
  void HabilitaAcoes(bool habilita);
  void AbreRomaneioMultiCTe();
  // Edits (or inserts) the load list's current cargo row, setting these columns.
  void GravaRomaneioMultiCTe(const std::vector<std::pair<QString, QVariant>> &Colunas);
  // Edits (or inserts) the item row of the load list and the order, setting these columns.
  void GravaItemMultiCTe(double Pedido, const std::vector<std::pair<QString, QVariant>> &Colunas);
  // Refuses a reply outside its range (logging it pending) or without the Objeto it reads.
  void ConfereRetorno(const QString &Operacao, int Codigo, const QString &Mensagem, bool TemObjeto,
                      const QString &Chave, const QString &Identificador);
  QString Romaneio() const;
  // The load list's and its notes' reads, sent ahead.
  void LeRomaneio(TDatabase::ReadAhead &leitura);
  bool agindo = false;
  // Sent when the form is made (its load list is known by then): the server reads while the
  // window's pending events are processed; the first locate takes them (when the load list
  // is still the one they read).
  std::unique_ptr<TDatabase::ReadAhead> leituraInicial;
  double romaneioAntecipado = 0;
};

extern TF_MultiCTe *F_MultiCTe;
