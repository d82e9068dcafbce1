#pragma once
// "Gerenciador e-Doc" of the component back end: one form that manages a company's
// electronic notes and drives the fiscal components that build, sign and send them.
// Created only by CriaGerenciadorEdoc, which configures its components first.
#include "C_Form5.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBTables.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "U_ControleTipoDocumento.h"
#include "cxGrid.h"

#include <memory>

class TppReport;
class TppLabel;
class TppImage;
class TPopupMenu;

class TF_eDoc_Nativo : public TF_Single_Form5, public IImplementsEdoc {
public:
  explicit TF_eDoc_Nativo(TComponent *AOwner);
  ~TF_eDoc_Nativo() override;

  TPageControl *PageControl1;
  TTabSheet *TabSheetNFe, *TabSheetCTe, *TabSheetNFSe, *TabSheetRomaneio, *TabSheetOrdemCompra, *TabSheetViagem,
      *TabSheetMDFe, *TabSheetDFe;
  TcxGridDBTableView *DBTVRomaneio, *DBTVOrdemCompra;
  TPanel *Panel1, *Panel4, *Pnl_Impressao, *pnlVerificaCertificado, *pnlAlerta, *pnlStatusComunicacaoManager;
  TLabel *lblOperacoes, *LblDanfeDacte, *lblExtras, *lblInfoCertificado, *lblInfoDataCertificado, *lblAmbiente,
      *lblSefaz, *lblScan, *lblAlerta;
  TButton *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenvia, *btnExporta, *btnInutiliza,
      *btnDocumentos, *BtnCertificados, *btnComprovante, *btnEncerra, *BtnMonitoramento, *btnTermoCompromisso;
  TButton *btnAtualizaStatus, *btnContingencia;
  TButton *b_InverterSelecao, *b_DesmarcarTodos, *b_SelecionarTodos, *btnExportaRomaneioExcel;
  TButton *btnImprimeNota, *BtnCancelaIntegral, *BtnCancelaFormulario, *btnComprovantePy, *btnDocumentosPy;
  TGroupBox *GroupBoxProgresso, *GroupBoxEdoc, *GroupBoxMotivo, *GroupBoxImpressoras, *GroupCancelamento;
  TRichEdit *RichProgresso;
  TMemo *MemoMensagemFalhaComunicacao;
  TComboBox *comboModo, *ComboBoxMotivoContingencia, *cmbImpressoras;
  TTimer *TimerAtualizaStatus, *TimerStandBy;
  TQuery *Q_NFe, *Q_Parametros, *Q_ParametrosVendas, *Q_Romaneio, *Q_OrdemCompra, *Q_NotasDestinadas,
      *Q_NFeSelecionada;
  TDataSource *DS_NFe, *DS_Romaneio, *DS_OrdemCompra, *DS_NotasDestinadas;
  // Configured by the factory before any management call.
  std::unique_ptr<TspdNFe> spdNFe;
  std::unique_ptr<TspdCTe> spdCTe;
  std::unique_ptr<TspdMDFe> spdMDFe;
  std::unique_ptr<TspdNFCe> spdNFCe;  // only while an NFC-e is managed

  // ---- IImplementsEdoc ----
  void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString &pDataFaturamento,
                                        int pCodigoEmpresa) override;
  void gerenciarRomaneio() override;
  void gerenciarCTe() override;
  void gerenciarMDFe() override;
  void gerenciarViagem() override;
  void gerenciarNFSe(int id_nota_fiscal) override;
  void gerenciarOrdemCompra(int id_ordem_compra) override;
  TNFe gerenciarNFe(int id_nota_fiscal) override;
  void fncSetIdentificador(const QString &pIdentificador) override { vIdentificador = pIdentificador; }
  void fncSetEmitenteCTe(double pEmitente) override { FEmitente_CTe = pEmitente; }
  TQuery *selecionarNFe() override;
  TQuery *selecionarCTe() override;
  void parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

  // One line of the progress log: 0 black, 255 red, 32768 green; coloured lines bold.
  void exibirLog(const QString &texto, TColor cor);
  // The first dataset with a current row; its company is the company of every lookup.
  TDataSet *retornaDatasetAtivo() const;
  void abrirParametros();
  void habilitarBotoes(bool habilitar, bool manterAuxiliares = false);
  // Ticks (1) or unticks (0) every row the grid shows; over 50 rows the clerk may
  // tick only the first 50.
  void marcarRomaneio(int valor);
  void inverterSelecaoRomaneio();
  void marcarOrdemCompra(int valor);
  void inverterSelecaoOrdemCompra();

  // ---- Emission mode (the NF-e unit) ----
  // The box's emission form: 1 Normal, 5 FS-DA, 6 SVC-AN, 7 SVC-RS, 4 EPEC, with its text.
  int retornaFormaEmissao(QString *descricao = nullptr) const;
  // The chosen reason outside normal form; empty in normal form or with none chosen.
  QString retornaMotivoContingencia() const;
  void alterarModoEmissaoNFe(const QString &modo);
  bool permiteContingenciaFSDA(double codigoEmpresa);
  void comboModoChange(TComponent *Sender);
  void comboModoCloseUp(TComponent *Sender);
  void comboModoDrawItem(TComponent *Control, int Index, const TRect &Rect, TOwnerDrawState State);
  bool vPermiteContigenciaFSDA = true;

  // ---- Service status ----
  // The normal server's status into lblSefaz; unless it is in operation (107), the state's
  // SVC server's into lblScan. The component's mode is the same afterwards.
  void consultaStatusServicoNFe();
  // Behind "Atualiza": at most once every three minutes, never in FS-DA or EPEC.
  void atualizarStatusNFe();

  // ---- Sending results (the NF-e unit) ----
  // A protocol entry as the reply readers give it (status in situacao, reason in
  // descricaoSituacao) into a result; modo is the description of the emission form.
  void interpretarRetornoNFe(double idNota, const TRetornoManager &protocolo, TRetornoManager &resultado,
                             const QString &modo);
  void converterRetornoNFe(const TRetornoManager &protocolo, TRetornoManager &resultado, double idNota);
  void atualizarSituacaoNFe(const TRetornoManager &resultado, bool permiteReenvio);
  void exibirRetornoNFe(const TRetornoManager &resultado, const QString &tipo);
  // The note's situation at the tax authority, converted; a reply that is no XML still
  // gives its status, protocol, key and reason.
  void consultarNFe(const QString &chave, TRetornoManager &resultado, double idNota);
  // Applies a consult's or a receipt's result to the note and logs it; a failure is
  // logged in red and the caller goes on with its next note.
  TRetornoManager resolverNFe(double idNota, const QString &chave, const TRetornoManager &entrada);
  // Each writer names its step and the database's text when the database refuses.
  void setarSituacaoNFeProcessamento(double idNota);
  void setarSituacaoNFeAutorizada(const QString &protocolo, const QString &dataAutorizacao, const QString &situacao,
                                  double idNota);
  void gravarXMLNFe(double idNota, const QStringList &xml);
  void gravarReciboNFe(double idNota, const QString &recibo);
  void setarSituacaoNFeDigitacao(double idNota);
  void setarSituacaoNFeDenegada(double idNota);
  void validarRegraTransportadora(double idNota);

  // The banner of the certificate of "nfe", "cte" or "mdfe"; the tab opens whatever it finds.
  void VerificaVencimentoCertificado(const QString &tipo);

  // A component reply holding "EXCEPTION" raised as "class message" (fields split by
  // delimitador); any other reply passes.
  void validaException(const QString &retorno) const;
  QString delimitador;

  // ---- Follow-ups of authorised notes (the NF-e follow-up unit) ----
  // After a send: the slips of the selection's authorised notes, by the remittance kind
  // of the company's account; the slip form and the slip service say they are not built.
  void gerenciarBoletosAposAutorizacao(TQuery *query);
  // operacao "E" send, "R" re-send.
  void gerarBoletosNotasAutorizadas(TQuery *query, const QString &operacao);
  bool verificaHomologacaoBoletosNotas();
  bool semTitulosEmAberto();
  // Each customer that asked for it gets its expedition file, queued for e-mail.
  void enviarArquivoExpedicaoEmail(TQuery *query);
  // Each carrier that asked for it gets the notes it transports, ten to a message.
  void EnviarEmailTransportadora(TQuery *query);
  void btnExportaRomaneioExcelClick(TComponent *Sender);
  // Queues the expedition file for the recipient with the company's process-7 text.
  void registrarEmailArquivoExpedicao(const QString &arquivo, const QString &destinatario, double codigoEmpresa,
                                      const QString &numeroNota, const QString &chave);
  // Supplier Pay, per note of the selection (key list 1) whose customer analyses credit there.
  void validaPreAutorizacaoSupplier();
  void enviaFaturamentoSupplier();
  void solicitaBoletosSupplier();
  void cancelaFaturamentoSupplier(double idNota);
  // The slip-service queries and their support routines.
  TQuery *Q_ParametrosPlugBoleto, *Q_NotasPlugBoleto, *Q_NotaSaidaPlugBoleto, *Q_Obs_Bancos, *Q_SolicitaPlugBoleto;
  QString FSQLPlugBoleto;
  void geraNossoNumero(double sequencialTituloReceber);
  void reabreNotasPlugBoleto();
  void recarregaParametrosPlugBoleto();
  void fechaConsultasPlugBoleto();
  void retornaTipoRemessa(QString &tipo);
  // Lookups and the trip-monitoring hand-off.
  double retornaEmpresaNotaFiscal(double idNota);
  bool verificaGuiaRecolhimentoOrdemCompra(double idOrdemCompra, double codigoEmpresa);
  QString GetNomeDiretorioTemp() const;
  void enviarIntegracaoMonitoramentoRomaneios();
  void BtnMonitoramentoClick(TComponent *Sender);
  void enviaXMLMonitoramento();
  void cancelaIntegracaoMonitoramento();
  void enviaXMLSafeTrace();
  bool existeApuracaoSigSifFechada(double idOrdemCompra);
  // Undoing an invoicing: the purchase units the note consumed go back to the other
  // notes' control rows, then the note's own rows go.
  void restauraControleICMSSTRetido(const QString &notaSaida);
  void excluiControleICMSSTRetido(double notaSaida);
  int FcontrolaExibicaoMSGExpedicao = 0;
  // A query on "Data_Base" of the caller's own, for the follow-ups' one-off statements.
  static std::unique_ptr<TQuery> consulta(const QString &sql);
  // Creates the follow-ups' queries and wires the buttons of the units above.
  void preparaSeguimentoNFe();
  bool vExisteAutoTexto = false;

  // ---- Expedition layout file (the NF-e expedition unit) ----
  // Builds the note's expedition data by the layout, writes the file and queues it to
  // every invoice address of the recipient; every failure is a red log line.
  void gerarArquivoLayoutExpedicao(TQuery *campos, const QString &numeroNota, double codigoEmpresa,
                                   const QString &nomeDestinatario, double idLayout, double idNota,
                                   double idEntidadeDestinatario);
  static void formatarDataMascara(const QString &dataHora, const QString &mascara, QString &resultado);
  static void formatarNumeroMascara(const QString &mascara, QString &resultado, const QVariant &valor);
  static void geraArquivoLayout(TQuery *dados, const QString &formato, double idLayout, const QString &arquivo);
  static void formataTextoLayout(const QString &mascara, const QString &valor, QString &resultado);
  static QString retornaFormatoLayoutArquivo(double idLayout);

  // ---- XML export and e-mail (the NF-e e-mail unit) ----
  void exportarXmlFacade();
  void verificaSelecaoExportaXml(TQuery *query);
  void gerenciaExportacao(TQuery *query, const QString &pasta);
  void exportarXMLNFe(const QString &chave, const QString &pasta, double idNota);
  void reenviarEmailFacade();
  void verificaSelecaoReenviarEmail(TQuery *query, bool automatico);
  void gerenciaReenvioemails(TQuery *query, bool automatico);
  void enviarEmailNFe(const QString &chave, bool manual, const QStringList &xml, double codigoEmpresa,
                      const QString &nomeDestinatario, const QString &numeroNota, double idEntidadeDestinatario);
  // The access key of the shown note: a click on it opens ppChaveAcesso, whose item copies it.
  TPopupMenu *ppChaveAcesso = nullptr;
  void DBText4Click(TComponent *Sender);
  void CopiarChaveAcesso1Click(TComponent *Sender);
  // The recipient's invoice addresses ('FA') with the company's SMTP settings; the mail
  // password is read only into the component's mail settings.
  TQuery *Q_email = nullptr;
  void abrirEmail(double idEntidade, double codigoEmpresa);

  // ---- Printing and preview (the NF-e printing unit) ----
  void imprimeFacade();
  void previewFacade();
  void previewNFe();
  TppReport *Relatorio = nullptr;  // the DANFE conference report, built at its first use
  TppLabel *ppLabelDocumento = nullptr, *ppLabelPara = nullptr, *ppLabelConferencia = nullptr;
  TppImage *ppImageLogo = nullptr;
  TQuery *Q_DanfeConferencia, *Q_DanfeConferenciaItem, *Q_DanfeConferenciaFatura;
  void RelatorioBeforePrint();
  void ppDetailBand2BeforePrint();
  void ppGroupHeaderBand2BeforePrint();
  QStringList sDanfes;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;

  int vParametroDataFaturamento = 0;
  QString vDataFaturamento;
  int vCodigoEmpresa = 0;
  QString vIdentificador;
  double FEmitente_CTe = 0;
  bool FIs_NFCe = false;
  bool utilizaSistemaMonitoramento = false, utilizaIntegracaoSafeTrace = false;
  bool V_ValidaSigSifApuracaoFechamentoAbate = false, V_ExistGuiaRecolhimento = false;
  int FIntervaloConsultaSefaz = 5000, FNumeroTentativas = 2;
  QString FNomeImpressora, Caminho_Logo, Caminho_RTM;
  int v_sequencial_romaneio_selecionado = 0, V_QtdeReentradaSelecionado = 0;

private:
  void mostraSomente(TTabSheet *aba);
  void abreParametrosEmpresa(double empresa);
  // The operations panel of a company that sends its notes, or the printing panel of one that does not.
  void preparaPaineis(int altura);
  void carregarMotivosContingencia();
  int FModoAnterior = 0, FModoEmVigor = 0;  // the box's previous choice and the mode the component is in
  void preencheModos();
  void lerConfiguracaoNFe();
  void selecionarImpressoraSalva();
  void gravarImpressoraSelecionada();
  static void marca(TcxGridDBTableView *grade, TQuery *q, const QString &colunaChave, const QString &campo, int valor);
  [[noreturn]] void naoDisponivel(const QString &oque) const;
};

extern TF_eDoc_Nativo *F_eDoc_Nativo;

// The NF-e contingency server of a state ("SVC-AN" or "SVC-RS"); empty for a state in neither list.
QString SvcDaUF(const QString &uf);
