#pragma once
// The invoicing screen: finds the company's load lists by period and situation,
// shows the billing-date panel and its dashboard, invoices a load list through
// the invoicing package, hands notes and manifests to the e-document manager,
// exports stored notes and groups authorised load lists.
#include "SemSubsistema.h"

#include <DBCtrls.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <MemData.h>
#include <StdCtrls.h>
#include <cxEdits.h>
#include <cxGrid.h>

#include <functional>
#include <memory>

#include "Biblioteca.h"
#include "C_Form.h"
#include "U_KOVRA.h"

class TF_Faturamento_Impressao_Parametros;
class TppDBPipeline;
class TppImage;
class TppReport;

// The clock the period combos count from; tests pin it.
using TRelogioServidor = std::function<TDateTime()>;

class TF_Faturamento : public TF_Single_Form {
 public:
  explicit TF_Faturamento(TComponent *AOwner);
  ~TF_Faturamento() override;

  // ---- layout ----
  TSpeedButton *SpeedButton2, *B_Localiza, *b_frete, *b_distribuir, *b_ordem_entrega;
  TPanel *pnlTopoPrincipalFaturamento, *pnl_dataFaturamentoOriginal, *pnl_DataFaturamento, *pnlDashBoard;
  TDBLookupComboBox *combo_empresas;
  TcxDateEdit *ZoruzoDateTimeEdit3, *ZoruzoDateTimeEdit3_new;
  TButton *btn_abrir, *btn_Fechar, *btnAtualizar;
  TLabel *pnl_EtiquetaSituacaoFat, *lblAbertura, *lblFechamento;
  TDBText *DBTXT_Autorizadas, *DBTXT_Digitacao, *DBTXT_Faturadas, *DBTXT_Processamento, *DBTXT_Contingencia,
      *DBTXT_Anteriores, *DBTXT_Denegadas, *DBTXT_Canceladas;
  TPageControl *pgcPrincipal, *pgcRomaneio = nullptr;
  TTabSheet *tbsExpedicao, *tbsRomaneio, *tbsFaturamento, *tbsMDFe, *tbsConsulta;
  // Faturamento tab
  TComboBox *ComboPeriodo;
  TPanel *pnData, *pnlBotoesFuncoes;
  TMaskEdit *DataInicial, *DataFinal;
  TCheckBox *cbPendentes, *cbAptosFaturar, *cbFaturados, *cbAutorizados;
  TButton *b_Pedidos, *b_fechamento, *b_faturar, *b_eDoc, *b_Agrupar, *b_MultiCTe, *b_Monitoramento;
  TcxGridDBTableView *cxGrid1DBTableView1;
  TcxGridDBColumn *cxRomaneio;
  TSpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
  TGroupBox *gpbObservacoesFaturamento;
  TDBGrid *grdObservacoes;
  TLabel *LblMensagem;
  // MDFe tab
  TComboBox *comboPeriodoMDfe;
  TPanel *pnDataMDFe;
  TMaskEdit *DataIniMDFe, *DataFimMDFe;
  TCheckBox *cbMDFeAbertos, *cbMDFeEmitidos, *cbMDFeDenegados, *cbMDFeEncerrados, *cbSemMDFe, *cbMDFeCancelados;
  TButton *b_eDocMDFe, *btnGerarMDFe;
  TcxGridDBTableView *grdMDFeDBTableView1;
  TcxGridDBColumn *DBTVSelecao;
  TSpeedButton *SpeedButton9, *SpeedButton10, *SpeedButton11;
  // Consulta tab
  TMaskEdit *dtInicialConsulta, *dtFinalConsulta;
  TCheckBox *cbAutorizadasConsulta, *cbCanceladasConsulta, *cbDenegadasConsulta;
  TButton *btnXMLConsulta, *cxButton7;
  TcxGridDBTableView *cxDBTConsulta;
  TcxGridDBColumn *cxConsulta;
  TSpeedButton *btnSelecionarTodosConsulta, *btnDesmarcarTodosConsulta, *btnInverterSelecaoConsulta;
  // Expedição and Romaneio tabs; the Romaneio tab's controls are made when it is first shown
  // (CriaAbaRomaneio), null before
  TEdit *edtPedidoExpedicao, *edtRomaneio = nullptr;
  TButton *btnLocalizaPedidos, *btnConcluirExpedicao, *btnEditarPedido;
  TcxGridDBTableView *viewPedidoExpedicao;
  TcxGridDBColumn *viewPedidoExpedicaoQUANTIDADE_EXPEDIDO;
  TPanel *pnlBackgroudPedidoRomaneio = nullptr;
  // assembly of a load list: the expedited orders, the load list being
  // assembled and its header
  TcxGridDBTableView *viewPedidosExpedidos = nullptr, *viewRomaneio = nullptr;
  TLabel *lblNumeroRomaneio = nullptr;
  TDBLookupComboBox *ComboRomaneio = nullptr, *dblkModalidadeFrete = nullptr, *cmbUF = nullptr;
  TButton *btnAdicionar = nullptr, *btnRemover = nullptr, *btnGravaRomaneio = nullptr, *btnCancelaRomaneio = nullptr,
          *btnOrdemUp = nullptr, *btnOrdemDown = nullptr;
  TSpeedButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
               *SpeedButton7 = nullptr, *SpeedButton8 = nullptr;
  TDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit7 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr,
          *DBE_Entregador2 = nullptr, *dbeLacre = nullptr, *teHorarioLacre = nullptr;
  TDBDateEdit *deDataRomaneio = nullptr, *deDataSaida = nullptr;
  TDBMemo *mmObservacoes = nullptr;
  TSpeedButton *b_transportadora = nullptr, *b_veiculo = nullptr, *b_motorista = nullptr, *b_entregador = nullptr,
               *b_entregador2 = nullptr;
  TDBText *lblTransportadora = nullptr, *lblVeiculo = nullptr, *lblMotorista = nullptr, *lblEntregador = nullptr,
          *lblEntregador2 = nullptr;
  TPopupMenu *PopupMenu1;
  TMenuItem *Faturar1, *Pedidos1, *eDoc1, *Fechamento1, *Frete1, *ExecutaConsulta1;
  TMenuItem *Imprime1, *Detalhes1, *SelecionarTodos1, *Distribuir1;
  TMenuItem *ImprimeDuplicatas1;
  TTimer *Timer1;

  // ---- datasets ----
  TQuery *Q_Empresa, *Q_Parametros, *Q_Romaneio, *Q_ObservacaoFaturamento, *Q_ControleDataFaturamento, *Q_Painel,
      *Q_MDFe, *Q_ConsultaNFe, *Q_PedidosExpedidos, *Q_Pesagem, *Q_PesoRomaneios, *Q_PesoTipoFrota, *Q_RomaneioMestre,
      *Q_ParametrosNFe, *Q_Pedido, *Q_Item_Pedido;
  TDataSource *DS_Pedido, *DS_Item_Pedido;
  TUpdateSQL *Upd_Romaneio;
  TDataSource *DS_Empresa, *DS_Romaneio, *DS_ObservacaoFaturamento, *DS_Painel, *DS_MDFe, *DS_ConsultaNFe,
      *DS_PedidosExpedidos, *DS_AgruparRomaneios;
  TRxMemoryData *Q_AgruparRomaneios;
  TRxMemoryData *Q_RomaneioTMP, *Q_Pedido_RomaneioTMP;
  TQuery *Q_RomaneiosNaoFaturados, *Q_BuscaRomaneio, *Q_BuscaPedidosRomaneio, *Q_Inverte_Ordem, *Q_AtualizaRomaneio,
      *Q_VerificaPermissao, *Q_ModalidadePadrao, *Q_UF;
  // the delivery-order report, made the first time it is printed
  TQuery *Q_Ordem_Carregamento = nullptr;
  TDataSource *DS_Ordem_Carregamento = nullptr;
  TppDBPipeline *BD_Ordem_Carregamento = nullptr;
  TppReport *RP_Ordem_Carregamento = nullptr;
  TppImage *ppImage1 = nullptr;
  TDataSource *DS_RomaneioTMP, *DS_Pedido_RomaneioTMP, *DS_RomaneiosNaoFaturados, *DS_ModalidadePadrao, *DS_UF;
  // The print parameters asked before every print of a range: one dialog, made for the
  // screen's first print and kept while the screen lives.
  TF_Faturamento_Impressao_Parametros *ParametrosImpressao();

  // ---- state shared with the other screens ----
  double empresa = 0;
  QString vRamoAtividade;
  QString calculo_faturamento, Metodo_Faturamento, Calculo_Mora, forma_faturamento;
  double Utiliza_Liberacao_Romaneio = 0, utiliza_pedido_balcao = 0;
  bool ProcessoSimplificadoExpedicaoManual = false;
  int vTimerAtivo = 0;
  QString PedidosExpedidosSQL;
  bool frete = false, grava_romaneio = false, distribuido = false, GravandoFreteRomaneio = false;
  // Whether the slip-number range of the bank and account is past its end;
  // warns when it is used up or running out.
  bool AcabouFaixaNN(double CodigoBanco, double SeqContaCorrente);
  // The slips of the load list's titles, stored with their typed lines (the invoicing run's).
  void gerarBoletosRomaneio(bool SomenteLinhaDigitavel, double Romaneio);
  bool contasHomologadasBoleto();
  int exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
  void SetexibindoNotasPaineis(int value) { FexibindoNotasPaineis = value; }
  TRelogioServidor RelogioServidor;  // RetornaDataHoraServidor unless a test pins it

  // ---- set-up and search ----
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void FormKeyDown(TComponent *Sender, int &Key, TShiftState Shift);
  void b_executaClick(TComponent *Sender);
  void ExecutaConsulta1Click(TComponent *Sender);
  void combo_empresasCloseUp(TComponent *Sender);
  void ComboPeriodoCloseUp(TComponent *Sender);
  void comboPeriodoMDfeCloseUp(TComponent *Sender);
  void ZoruzoDateTimeEdit3_newExit(TComponent *Sender);
  void ZoruzoDateTimeEdit2Exit(TComponent *Sender);
  void Q_EmpresaAfterScroll(TDataSet *DataSet);
  void Q_ControleDataFaturamentoBeforeOpen(TDataSet *DataSet);
  void Q_PainelBeforeOpen(TDataSet *DataSet);
  void Q_RomaneioAfterOpen(TDataSet *DataSet);
  void Timer1Timer(TComponent *Sender);
  void Q_ObservacaoFaturamentoAfterOpen(TDataSet *DataSet);
  void cxGrid1DBTableView1FocusedRecordChanged();
  void cxGrid1DBTableView1CustomDrawCell(const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State);
  void grdMDFeDBTableView1CustomDrawCell(const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State);
  void pgcPrincipalChange(TComponent *Sender);
  void DefineControleDataFaturamento(int Valor) { FparametroControleDataFaturamento = Valor; }
  int parametroControleDataFaturamento() const { return FparametroControleDataFaturamento; }
  void ExibeDocumentosPainel(int Painel);
  void AtualizaBotoesRomaneio();
  void AtualizaPainel();
  void AtualizaSituacaoDataFaturamento();
  void AtualizaPedidosExpedidos();
  void CriaAbaExpedicao();
  void btnLocalizaPedidosClick(TComponent *Sender);
  // The order of the expedition tab in the order editor, as a load list edits it.
  void btnEditarPedidoClick(TComponent *Sender);
  void btnConcluirExpedicaoClick(TComponent *Sender);
  void Q_PedidoAfterScroll();
  void FechaPedidoExpedicao();
  void ExecutaControleDataFaturamento(const QString &Procedimento);

  // ---- load-list assembly and release ----
  QString sequencial_romaneio, pedidoZirevevi, usuarioInclusaoRomaneio;
  int qtde_zirevevi = 0, ordem_carregamento = 0;
  TDateTime dataInclusaoRomaneio = 0;
  // The tab's controls, once (its datasets come with the screen).
  void CriaAbaRomaneio();
  void AtivaAbaRomaneio();
  void ComboRomaneioPropertiesCloseUp(TComponent *Sender);
  void carregarRomaneio();
  QString listarPedidosRomaneio();
  void renumerarOrdemCarregamento();
  void removerPedidosVazios();
  int contarPedidosSelecionados();
  int contarPedidosRomaneioSelecionados();
  bool retornaObjetoCusto(double Pedido, QString &Valor);
  void btnAdicionarClick(TComponent *Sender);
  void btnRemoverClick(TComponent *Sender);
  void btnCancelaRomaneioClick(TComponent *Sender);
  void btnOrdemUpClick(TComponent *Sender);
  void btnOrdemDownClick(TComponent *Sender);
  void btnGravaRomaneioClick(TComponent *Sender);
  void b_transportadoraClick(TComponent *Sender);
  void b_veiculoClick(TComponent *Sender);
  void DBEdit7Exit(TComponent *Sender);
  void b_motoristaClick(TComponent *Sender);
  void b_entregadorClick(TComponent *Sender);
  void b_entregador2Click(TComponent *Sender);
  void habilitarEdicaoRomaneio(bool Valor);
  bool verificarClienteInadimplente(double Empresa, double Cliente);
  bool validarModalidadeFrete(double Romaneio);
  void carregarPermissaoUsuario();
  void retornaMascaraPlaca(const QString &Uf, QString &Mascara);

  // ---- load-list editing rules ----
  void Q_RomaneioBeforePost(TDataSet *DataSet);
  void Q_RomaneioAfterPost(TDataSet *DataSet);
  void cxRomaneioPropertiesEditValueChanged(TComponent *Sender);
  // Whether the carrier is someone else's, not one of the companies; keeps whether it issues CT-e.
  bool TransportadoraTerceira(double Transportadora);
  int transp_conhecimento_tr = 0;
  // The selection box as the row's edit found it: a post that changed only the box is a tick,
  // however many ticks wait in the row's cached updates.
  QVariant selecaoAoEditar;

  // ---- billing date ----
  void btn_abrirClick(TComponent *Sender);
  void btn_FecharClick(TComponent *Sender);
  void btnAtualizarClick(TComponent *Sender);

  // ---- invoicing ----
  void b_faturarClick(TComponent *Sender);
  void faturar();
  void faturamentoAntecipado();
  int UtilizaICMSSTRet(double Romaneio);
  bool VerificaICMSRetido(double Romaneio);
  bool ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa);
  double RetornaMaterial(double ASequencial);
  bool GeraLogKovra(double Romaneio);
  void gerarArquivosExportacaoPedido(double Romaneio);
  void LimpaEnvioArquivoFaturamento(double Romaneio);
  bool cobrarFreteCliente(double Romaneio);

  // ---- selection, e-documents, export and grouping ----
  int contarRomaneiosSelecionados();
  int ContaMDFeSelecionados();
  int ContaNotasSelecionadas();
  void localizarRomaneio(double Romaneio);
  void MarcaSelecao(TcxGridDBTableView *Grade, const QString &Campo,
                    int Valor);  // -1 inverts
  void b_eDocClick(TComponent *Sender);
  void b_eDocMDFeClick(TComponent *Sender);
  void b_MonitoramentoClick(TComponent *Sender);
  void b_MultiCTeClick(TComponent *Sender);
  // Creates in the database the cargo manifest of the one load list ticked on the MDF-e tab.
  void btnGerarMDFeClick(TComponent *Sender);
  void btnXMLConsultaClick(TComponent *Sender);
  void cxButton7Click(TComponent *Sender);
  void ExportaDocumentosConsulta(int Tipo);
  void b_AgruparClick(TComponent *Sender);
  void b_PedidosClick(TComponent *Sender);
  void b_fechamentoClick(TComponent *Sender);
  void b_distribuirClick(TComponent *Sender);
  void DistribuirClick(TComponent *Sender);
  void b_freteClick(TComponent *Sender);
  bool RomaneioOrdemTransferenciaAbate(double Romaneio);
  void b_ordem_entregaClick(TComponent *Sender);
  void CriaOrdemCarregamento();
  void RP_Ordem_CarregamentoBeforePrint();
  void b_imprime_duplicataClick(TComponent *Sender);
  // expedicao: the check of a load list released for dispatch, otherwise for invoicing.
  void ConsultaClientesSefaz(double romaneio, bool expedicao = false);
  // Bank slips of a range of load lists, offered in the list's pop-up menu.
  void b_imprime_boletoClick(TComponent *Sender);
  void CriaComponentesBoleto();
  TMenuItem *ImprimeBoletos1 = nullptr;
  TQuery *Q_Impressao_Boleto = nullptr, *Q_Impressao_Boleto_Laser = nullptr, *Q_DadosCedente = nullptr,
         *Q_AgenciaBoleto = nullptr, *Q_Observacao_Banco = nullptr, *Q_ParametrosFinanceiro = nullptr;
  class TRDprint *RDprint = nullptr;
  class TgbTitulo *gbBoleto = nullptr;
  QString sql_impressao_boleto, sql_impressao_boleto_laser, sql_imp_boleto_laser_zirevevi;

 private:
  void Pesquisa(TComponent *Sender);
  void PesquisaRomaneios(TComponent *Sender);
  void PesquisaMDFe();
  void PesquisaConsulta();
  void AplicaEmpresa();
  void LeDataFaturamento();
  // The statement LeDataFaturamento opens: the billing date of the company under Q_Empresa.
  QString SqlDataFaturamento() const;
  TDateTime DataFaturamento() const;
  bool PeriodoValido(TComboBox *Combo, TMaskEdit *Inicial, TMaskEdit *Final, TDataSet *Fechar);
  void MostraAbaInicial(bool Pesquisar);
  void RegraMonitoramento();
  // The timer goes back on after a modal action only when the company searches
  // by itself.
  void ReativaTimer();
  TQuery *NovaQuery(const QString &Nome, const QString &Texto);
  void CriaDadosRomaneio();
  // What the Romaneio tab's controls take when they are made: the last editing state asked
  // and the plate mask of the company's state.
  bool edicaoRomaneio = false;
  // the assembled load list's vehicle already checked, so that leaving it unchanged checks nothing again
  double vCodigoVeiculoOld = 0;
  QString mascaraPlaca;

  int FparametroControleDataFaturamento = 0;
  int FexibindoNotasPaineis = 0;
  TF_Faturamento_Impressao_Parametros *F_Faturamento_Impressao_Parametros = nullptr;
};

extern TF_Faturamento *F_Faturamento;

// A statement of the screen on "Data_Base", with a query of its own.
std::unique_ptr<TQuery> ConsultaFaturamento(const QString &Texto);
// A refused action: its message, then the silent abort.
[[noreturn]] void RecusaFaturamento(const QString &Mensagem, TMsgDlgType Tipo = mtWarning);
// A load list's vehicle: refused when unknown or inactive; its short description and load capacity.
struct TVeiculoRomaneio {
  QString descricao;
  QVariant capacidade;
};
TVeiculoRomaneio ConfereVeiculo(double Codigo);
// The crew a vehicle goes out with by default (null codes when it has none) and the
// plate and state it is registered with.
struct TTripulacaoVeiculo {
  QVariant motorista, entregador, placa, uf;
};
TTripulacaoVeiculo TripulacaoVeiculo(double Codigo);

// The edit mask of a plate of that state: Brazilian plates take the blank of
// the old pattern.
QString MascaraPlaca(const QString &Uf);

// Layout helpers of the screen's units.
TButton *CriaBotaoAcao(TForm *form, TWinControl *parent, const QString &nome, const QString &caption,
                       const QString &hint, int left, int top, int width = 90);
TSpeedButton *CriaBotaoSelecao(TForm *form, TWinControl *parent, const QString &nome, const QString &hint, int left,
                               int top);
struct TColunaGrade {
  const char *nome, *campo, *titulo;
  int largura;
  bool visivel;
};
void CriaColunas(TcxGridDBTableView *view, std::initializer_list<TColunaGrade> colunas);

// Runs a step on a load list; its failure reaches the clerk as "Não foi possível " + Acao +
// " Romaneio " + number + ": " + the failure's text (Acao as "gerar o MDFe do"). A stop the
// step showed itself (EAbort) goes on as it is.
void EtapaRomaneio(const QString &Acao, double Romaneio, const std::function<void()> &Etapa);
// The same for the package call of a step, which is one statement: it leaves nothing behind
// when it fails.
void ExecutaPacoteRomaneio(TQuery *Bloco, const QString &Acao, double Romaneio);
