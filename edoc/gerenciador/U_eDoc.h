#pragma once
// "Gerenciador e-Doc": the e-document manager of the document-manager server. It
// shows one tab for the caller's document list and hands the documents to the
// server over HTTP (IdHTTP1). Created only by CriaGerenciadorEdoc.
#include "C_Form5.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DBTables.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "IdHTTP.h"
#include "Menus.h"
#include "StatementQueue.h"
#include "StdCtrls.h"
#include "cxGrid.h"
#include "U_AverbacaoSeguro.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_DacteConferencia.h"

#include <functional>
#include <map>
#include <vector>

#include "U_EdocImpressaoBoleto.h"

class TF_eDoc : public TF_Single_Form5, public IImplementsEdoc, public TGerenciadorBoleto {
public:
  explicit TF_eDoc(TComponent *AOwner);
  ~TF_eDoc() override;
  // ---- TGerenciadorBoleto: what the slip form reads of the manager ----
  bool Exibindo() const override { return Showing(); }
  bool AbaNFeVisivel() const override { return TabSheetNFe->TabVisible(); }
  bool AbaNFSeVisivel() const override { return TabSheetNFSe->TabVisible(); }

  TPageControl *PageControl1;
  TTabSheet *TabSheetNFe, *TabSheetDFe, *TabSheetRomaneio, *TabSheetOrdemCompra, *TabSheetCTe, *TabSheetViagem,
      *TabSheetNFSe, *TabSheetMDFe;
  TDBGrid *GridRomaneio, *GridOrdemCompra, *GridNotasDestinadas;
  TPanel *Panel1, *Panel4, *Pnl_Impressao, *pnlVerificaCertificado, *pnlAlerta, *pnlStatusComunicacaoManager;
  TLabel *lblOperacoes, *lblExtras, *lblImpressao, *lblInfoCertificado, *lblInfoDataCertificado, *lblStatusComunicacao,
      *lblTextoDocumentosPendentes, *lblAmbiente, *lblModo, *lblSituacaoSefaz, *lblSituacaoScan;
  TButton *btnEnvia, *btnResolve, *btnCancela, *btnImprime, *btnPreview, *btnReenviaEmail, *btnExportaXML,
      *btnInutiliza, *btnDocumentos, *BtnCertificados, *btnComprovantes, *btnEncerra, *BtnMonitoramento,
      *btnTermoCompromisso, *btnAtualiza;
  TButton *btnSelecionaTodos, *btnDesmarcaTodos, *btnInverteSelecao, *btnExportaPlanilha;
  TButton *btnImprimeNota, *btnCancelaIntegral, *btnCancelaFormulario, *btnComprovante, *btnDocumentosImpressao;
  TGroupBox *GroupBoxProgresso, *GroupBoxEdoc, *GroupBoxCancelamento, *GroupBoxContingencia, *GroupBoxImpressao;
  TRichEdit *RichProgresso;
  TComboBox *comboModo, *ComboBoxMotivoContingencia, *ComboBoxImpressoras;
  TCheckBox *CheckUtilizaImpressaoEdoc;
  TTimer *TimerAtualizaStatus, *TimerStandBy;
  TQuery *Q_NFe, *Q_NotasDestinadas, *Q_Romaneio, *Q_OrdemCompra, *Q_Parametros, *Q_ParametrosVendas;
  TDataSource *DS_NFe, *DS_NotasDestinadas, *DS_Romaneio, *DS_OrdemCompra;
  TConexaoManagerEdoc Manager;
  TIdHTTP *IdHTTP1;  // the client of Manager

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
  void fncSetIdentificador(const QString &pIdentificador) override;
  void fncSetEmitenteCTe(double) override {}
  TQuery *selecionarNFe() override;
  TQuery *selecionarCTe() override;
  void parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

  // ---- The wire ----
  // Reads the server's address, the cookie and the delimiter for the company of the
  // current document list; a null cnpj keeps the company's own. A failure shows the
  // error box and leaves the settings as they were.
  void configurarParametrosEdoc(const QVariant &cnpj = {});
  void validaException(const QString &retorno) { Manager.ValidaRetorno(retorno); }
  bool validaExceptionSemRetornarExcecao(const QString &retorno) const { return TConexaoManagerEdoc::ErroRetorno(retorno); }
  QString campoRetorno(const QString &linha, int posicao) const { return Manager.CampoRetorno(linha, posicao); }

  // ---- Screen services ----
  void exibirLog(const QString &texto, TColor cor) override;
  void Registra_Log_Retorno(const QString &form, const QString &action, const QString &obs);
  void HabilitarControleContingenciaEPEC(bool Habilitar);
  // Shows the alert of NF-e still pending in EPEC while the form is Normal (1).
  void TrataIndicadoresContingencia(int forma);
  // The emission form of the mode combo: 1 Normal, 5 FS-DA, 6 or 7 SVC, 4 EPEC.
  int formaEmissaoAtual() const;
  void carregarMotivosContingencia(const QString &motivos);
  void desabilitarItemCombo(TComboBox *combo, int indice, bool desabilitar);
  bool permiteContingenciaFSDA(double codigoEmpresa);
  static void validaSeriePessoaFisica(int serie, bool pessoaFisica);
  void dadosCancelamento(const QString &justificativa, const QString &motivo, int reimprime, int id_recepcao_produto,
                         int sequencial_pedido_destino, bool cancelamento_nota);
  void verificarModoManager();
  void exibirFalhaComunicacao(bool exibir, const QString &mensagem = {});
  QString retornaModoCTe();
  // The server's "NumeroAutomatico" for "NFCE", "NFE", "MDFE" or "CTE"; empty for another kind.
  QString configuracaoManager(const QString &tipo);
  // True, with a red log line, when the reply says the authority's service is paused (108, 109).
  bool servicoSefazParalisado(const QString &resposta);
  void VerificaVencimentoCertificado(const QString &tipo);
  static void validaControleDataFaturamento(TComponent *owner, const QString &dataFaturamento,
                                            const QString &dataNota, double codigoEmpresa);
  // The company of the first non-empty document list of the tabs.
  double codigoEmpresaAtual() const;

  // ---- Printing preference ----
  void carregarPreferenciasImpressao();
  void gravarPreferenciasImpressao();
  void carregarImpressoras(const QString &lista, const QString &impressora);
  void CheckUtilizaImpressaoEdocClick(TComponent *Sender);
  void ComboBoxImpressorasCloseUp(TComponent *Sender);
  void FormCloseQuery(TComponent *Sender, bool &CanClose);
  void FormClose(TComponent *Sender, TCloseAction &Action);

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void btnCancelaClick(TComponent *Sender);
  void comboModoDrawItem(TComponent *Control, int Index, const TRect &Rect, TOwnerDrawState State);
  void Q_NFeAfterOpen(TDataSet *DataSet);
  // The access key of the shown note: its label opens the pop-up, whose item copies the key.
  TPopupMenu *ppChaveAcesso = nullptr;
  void DBText4Click(TComponent *Sender);
  void CopiarChaveAcesso1Click(TComponent *Sender);

  bool FSemControle = false;
  int vParametroDataFaturamento = 0;
  QString vDataFaturamento;
  int vCodigoEmpresa = 0;
  QString vIdentificador;
  double FEmitente_CTe = 0;
  bool utilizaSistemaMonitoramento = false, utilizaIntegracaoSafeTrace = false;
  bool V_ValidaSigSifApuracaoFechamentoAbate = false, V_ExistGuiaRecolhimento = false;
  bool vPermiteContigenciaFSDA = false;

  // ---- NF-e cancellation (the dialog TF_eDocCancelamento and the server's cancela) ----
  // The selection (key 1 of KOVRA.CLAUSULA_IN) in cached updates, with the dialog's working
  // columns id_recepcao_produto, sequencial_pedido_destino, finalizada_tranferencia_pedido and
  // botao_tranferencia_pedido starting at 0.
  TQuery *Q_NFeSelecionada = nullptr, *Q_cancelamento = nullptr, *Q_MDFeDocumentos = nullptr;
  // Cancela on the NF-e and load-list tabs: check, question, dialog, one cancellation per note.
  void cancelarFacade();
  void verificaSelecaoCancelamento(TQuery *query);
  void gerenciaCancelamento(TQuery *query);
  // One note: A -> P (committed) -> C when the server's consult says cancelled; else rolled back to P.
  void cancelarNFe(const QString &chave, double idNota);
  void exibirRetornoCancelamentoNFe(bool cancelada);
  // The server's message kept; the consult of the key gives situacao, protocol and date.
  TRetornoManager validaRetornoCancelamento(const QString &retorno, double idNota, const QString &chave);
  void setarSituacaoNFeCancelada(double idNota, const QString &chave, const QString &protocolo,
                                 const QString &dataCancelamento);
  void setarSituacaoNFeProcessamento(double idNota);
  void gravarCancelamentoNFe(double idNota, const QDateTime &dataCancelamento);
  void reselecionarNotas(TQuery *query);
  struct {
    QString justificativa, motivo;
    int reimprime = 0, id_recepcao_produto = 0, sequencial_pedido_destino = 0;
    bool confirmado = false, variosDocumentosComLeitor = false;
  } DadosCancelamento;
  QString vValidaReimpressao = "0", vUltimaMensagemCancelamentoNFe;
  bool FCancelamentoGravado = false;

  // ---- NF-e: the routines its text, cycle, selection and action units call across ----
  // The note's whole TX2 text ("INCLUIR" … "SALVAR") and its key, stored in ARQUIVO_TX2;
  // raises on the checks made while building.
  void montarTX2NFe(TNFe &nfe);
  // What montarTX2NFe reads for these notes, read ahead in a few round trips (by stages of
  // what each statement's parameters need); it then takes its rows from there.
  void lerTextosNFe(TDatabase::ReadAhead &leitura, const QList<double> &ids);
  // The parameters of the note's header and items statements, from its own row.
  void parametrosTagsNFe(double idNota, TQuery &nota);
  // What the header's parameters take from the note's other rows (its tax situations, the
  // hash of its key); while set, each note's are worked out once for the batch being built.
  struct TCabecalhoNFe {
    int existeCST900 = 0, existeCSTMonofasica = 0;
    QString hashCSRT;
  };
  QHash<double, TCabecalhoNFe> *FCabecalhosNFe = nullptr;
  void parametrosItensNFe(double idNota, TQuery &nota);
  // The row writer of every TX2 text: one "alias=value" line per column of the current
  // row but the last; a null column writes nothing.
  void adicionarTagsTX2(QStringList &lista, TQuery *query);
  double gerarNumeroLoteNFe(QStringList &lista);
  void validarRegraTransportadora(double idNota);
  // Writes of the NF-e send waiting to go to the server together (TStatementQueue): each
  // commits as it would alone and in the same order, and the first that fails raises as its
  // setter alone would have (its prefix, a CR, the database's message).
  class TEscritasNFe {
  public:
    TEscritasNFe();
    void Adiciona(TQuery &q, const QString &prefixo);
    int Quantidade() const { return int(prefixos.size()); }
    // Runs what waits; after a raise, Falhou() is the position of the write that failed
    // (-1: none, or the connection was lost).
    void Envia();
    int Falhou() const { return falhou; }

  private:
    TStatementQueue fila;
    QStringList prefixos;
    int falhou = -1;
  };
  // While set, the send's setters (forma de emissão, processing, carrier check, TX2,
  // authorisation, XML) queue their writes there instead of running them.
  TEscritasNFe *FEscritasNFe = nullptr;
  // A setter's write: run now, or queued in FEscritasNFe; a failure raises prefixed (an
  // empty prefix: the database's error as it stands).
  void escreverNFe(const QString &sql, const std::function<void(TQuery &)> &parametros, const QString &prefixo);
  void habilitarBotoes(bool habilitar);
  void btnEnviaClick(TComponent *Sender);
  void enviarNFeFacade(TQuery *selecao);
  void resolverNFeFacade(TQuery *selecao);
  void consultarNFe(const QString &chave, TRetornoManager &resultado, double idNota);
  void consultarStatusServico();
  void alterarModoNFe(const QString &modo);
  void gerenciaReenvioemails(TQuery *selecao);
  TQuery *queryAtiva();
  bool verificaSelecaoEnvio(const QString &operacao);
  void verificaSelecaoExportaXml(TQuery *selecao);
  void verificaSelecaoReenviarEmail(TQuery *selecao);
  void verificaSelecaoAutorizada(TQuery *selecao);
  void gerenciaExportacao(TQuery *selecao, const QString &pasta);
  void observacoes();

  // ---- NF-e cancellation follow-up and the observations entry ----
  // ---- Load payment actions and card capture (U_eDoc_Pagamentos.cpp, U_eDoc_Cartao.cpp) ----
  // Supplier Pay over the selected notes (key list 1) whose customer analyses credit there;
  // each step logs per note. The pre-authorisation raises its first refusal (the send does
  // not start); a refused invoicing puts its note back to P; a refused slip request is logged.
  void revalidarPreAutorizacoesSupplierPay();
  void enviarFaturamentoSupplierPay();
  void solicitarBoletosSupplierPay();
  // A cancelled NF-e whose invoicing the service holds and has not cancelled yet: cancelled
  // there. A refusal is rolled back and logged in red; the note stays cancelled, and still
  // a candidate for the next cancellation or resolve.
  void cancelarFaturamentoSupplierPay(double idNota);
  // "PG" when the default account of the slip data uses the slip API, else its remittance
  // type; "SM" when that is empty. Reopens the slip notes and the slip data.
  void retornaTipoRemessa(QString &tipo);
  // The slips of the load lists (load-list tab) or of the current note (NF-e tab): bank numbers
  // where the first title has none, then the registration at the slip API.
  void gerarBoletosPlugBoleto();
  bool utilizaDevolucaoEntradaBoleto(double codigoEmpresa);
  void btnTermoCompromissoClick(TComponent *Sender);
  // The reclassification webhook of a load list; a refused or failed post raises
  // "Erro ao comunicar com o WebHooks".
  void postarReclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao);
  // The authorised card-paid notes of the selection: one capture per note.
  void capturarVendasCartao();
  void criarConsultasPagamento();  // the queries below, on first use
  TQuery *Q_SupplierPayClientes = nullptr, *Q_SupplierNotaCancelamento = nullptr, *Q_SupplierPayPreAutorizacao = nullptr,
         *Q_SupplierPayFaturamento = nullptr, *Q_SupplierPayBoletos = nullptr, *Q_SupplierPayCancelamento = nullptr,
         *Q_ParametrosPlugBoleto = nullptr, *Q_NotasPlugBoleto = nullptr, *Q_NotaSaidaPlugBoleto = nullptr,
         *Q_SolicitaPlugBoleto = nullptr, *Q_Obs_Bancos = nullptr, *Q_VendasCartao = nullptr;
  QString FSQLPlugBoleto;
  void Visi(TDataSet *DataSet);
  void Q_NotasPlugBoletoBeforeOpen(TDataSet *DataSet);
  void Q_NotaSaidaPlugBoletoBeforeOpen(TDataSet *DataSet);
  void Q_SolicitaPlugBoletoBeforeOpen(TDataSet *DataSet);
  void Q_Obs_BancosBeforeOpen(TDataSet *DataSet);
  // ---- end of the payment block ----
  // One row by kind ('ne' incoming, 'ns' outbound, 'ct' CT-e) with OBSERVACOES and TIPO.
  TQuery *Q_Observacoes = nullptr;
  TDataSource *DS_Observacoes = nullptr;
  void gerenciaObservacoes(TQuery *) {}
  void verificaSelecaoObservacoes(TQuery *query);
  void btnObservacoesCompraGadoClick(TComponent *) { observacoes(); }
  void btnObservacoesRomaneioClick(TComponent *) { observacoes(); }
  // ---- NF-e selection: ticks, the actions' checks, XML export, undo of the invoicing ----
  // Wires the tick buttons and the undo button and makes the grids' SEL a check box;
  // called once at the end of the constructor.
  void ligarSelecao();
  // Tick all, clear all, invert on the visible purchase-order or load-list tab.
  void b_SelecionarTodosClick(TComponent *Sender);
  void b_DesmarcarTodosClick(TComponent *Sender);
  void b_InverterSelecaoClick(TComponent *Sender);
  // The tab's query reopened (its default ticks back), then SEL := valor on every row of
  // the grid as shown; on a load list of more than 50 rows "all" may mean the first 50.
  void marcarSelecaoOrdemCompra(int valor);
  void marcarSelecaoRomaneio(int valor);
  void inverterSelecaoOrdemCompra();
  void inverterSelecaoRomaneio();
  // The purchase-order or load-list grid by the visible tab; nil on the NF-e tab; else view.
  TDBGrid *gridAtiva(TDBGrid *view);
  // Undo of the invoicing: only notes in typing (or invoiced by order, or redeliveries).
  void verificaSelecaoFaturamento(TQuery *selecao);
  // One note's authorised XML from the server into folder/key.xml; the key must be the
  // 44 digits and the reply well-formed XML, else nothing is written and it raises.
  void exportarXMLNFe(const QString &chave, const QString &pasta, double idNota);
  void btnDesfazerClick(TComponent *Sender);
  void BtnCertificadosClick(TComponent *Sender);
  TButton *btnDesfazer = nullptr;
  // Ticked load-list rows whose order is a redelivery, counted by the undo.
  int V_QtdeReentradaSelecionado = 0;
  // ---- NF-e text (U_eDoc_NFe.cpp, U_eDoc_NFeGrupos.cpp) ----
  // Every text query holds a layout 3.10 and a layout 4.00 branch, chosen by the first
  // character of the company's versao_xml ("3": 3.10). Made on first use.
  void criarConsultasTX2NFe();
  void criarConsultasGruposNFe();
  // The authorised-download groups (AUTXML) of the note's entities.
  void gerarTagsAutorizacaoXML(QStringList &lista, double idNota);
  // After an invoicing is undone: the units of the entry items that the note's retained
  // ICMS-ST controls consumed become available again (no commit of its own).
  void atualizaControleICMSSTRetido(const QString &sequencialNotaSaida);
  // Raises the category's message when an entry note (tpNF 0) of origin 'ES' has a
  // category that keeps stock and no reversal movement type.
  void validarCategoriaNotaEntrada(int tpNF, double idNota);
  // The text's per-item and per-note groups: export details, fuel origin, payment
  // and intermediary. The payment group stops the note (red log, back to D, EAbort)
  // for codes 16 to 19 before the technical note's date.
  void incluiTagsExportacaoItem(QStringList &lista, double idItem);
  void incluirExportacaoItem(QStringList &lista, double idItem);
  void incluirOrigemCombustivelItem(QStringList &lista, double idItem);
  void incluirPagamentoIntermediador(QStringList &lista, double idNota);
  void parametrosPagamentoNFe(TQuery *q, const QString &campoNota, double idNota, const QString &enviou, TQuery &nota);
  // The payment groups' statements of these notes, read ahead (enviou: the header's intermediary, "1" or "0").
  void lerPagamentosNFe(TDatabase::ReadAhead &leitura, const QList<double> &ids, const QStringList &enviou);
  QString identificacaoPerfilCategoria(double idNota);
  // The first letter of the environment label, "P" when it is empty.
  QString letraAmbiente() const;
  // When the technical note is in force for the company, model and environment (invalid: never).
  QDateTime dataVigenciaNotaTecnica(const QString &nota, double versao, double empresa, const QString &modelo);
  void consultaVigenciaNotaTecnica(TQuery &q, const QString &nota, double versao, double empresa, const QString &modelo);
  TQuery *Q_TagsNFe = nullptr, *Q_existeCST900 = nullptr, *Q_ExisteCST51 = nullptr, *Q_ExisteCSTMonofasica = nullptr,
         *Q_TagsNFeFatura = nullptr, *Q_TagsNFeDuplicatas = nullptr, *Q_TagsNFeExportacao = nullptr, *Q_ObsCont = nullptr,
         *Q_TagsNFeAutorizaXML = nullptr, *Q_TagsNFeItem = nullptr, *Q_TagsNFeItemDI = nullptr,
         *Q_TagsNFeItemDIAdicoes = nullptr, *Q_TagsNFeItemCredPresumido = nullptr, *Q_TagsNFeItemExportacao = nullptr,
         *Q_DetExportIndireta = nullptr, *Q_buscaDrawBack = nullptr, *Q_TagsNFeItemIndicadorOrigemCombustivel = nullptr,
         *Q_TagsNFePagamentoCartao = nullptr, *Q_ParteNFe = nullptr, *Q_Parte_YB = nullptr;
  std::vector<TQuery *> Q_TagsNFeRef;  // the nine reference queries, in their order
  // ---- Action facades: the buttons' routing by the active tab, printing and preview through
  // the manager, the conference report, the received document and the expedition notice ----
  // The kind of the active tab, tested in this order; NF-e when none of them.
  bool abaMDFeAtiva() const;
  bool abaCTeAtiva() const;
  bool abaNFSeAtiva() const;
  // Opened by the incoming-invoice screen on an imported received document.
  bool documentoDestinadoAtivo() const;
  void ligarBotoesAcao();
  void btnResolveClick(TComponent *Sender);
  void enviarFacade();
  void resolverFacade();
  void statusFacade();
  void alterarModoFacade();
  void imprimeFacade();
  void previewFacade();
  // The MDF-e (true) or CT-e of the selection printed by the server; a document neither
  // authorised nor cancelled in the normal form is named and skipped.
  void imprimirDocumentosManager(bool mdfe);
  void previewNFe();
  void exportarXmlFacade();
  void reenviarEmailFacade();
  void inutilizarFacade();
  // Print, preview or export (vTipo "Imprimir", "Visualizar", "Exportar") of the received document.
  void gerenciarDocumentoDestinado();
  // Tells the manager whether the DANFE prints the taxable unit (notes of key list 1).
  void configurarImpressaoUnidadeTributada();
  // The printer the manager prints on, URL-encoded; empty for the manager's default.
  QString impressoraManager() const;
  // The PDF of an NF-e (nfe) or CT-e (cte) from the manager into the temporary folder as
  // key + ".pdf"; the key must be 44 digits, the address the manager's, the file a PDF.
  QString baixarPdfManager(const QString &tipo, const QString &chave);
  // Queues the expedition file for one address (KOVRA.NOTIFICACAO with its attachment,
  // committed together); a missing template or a failure is logged in red.
  void enviarEmailArquivoExpedicao(const QString &arquivo, const QString &email, double codigoEmpresa,
                                   const QString &idNota);
  // The NF-e conference report of the notes of key list 5, built at its first use; false
  // without notes. The captions as given.
  bool abrirConferencia(const QString &para, const QString &conferencia);
  void RelatorioBeforePrint();
  void ppGroupHeaderBand2BeforePrint();
  void ppDetailBand2BeforePrint();
  TppReport *Relatorio = nullptr;
  TppImage *ppImageLogo = nullptr;
  TppLabel *ppLabelDocumento = nullptr, *ppLabelPara = nullptr, *ppLabelConferencia = nullptr;
  TQuery *Q_DanfeConferencia = nullptr, *Q_DanfeConferenciaItem = nullptr, *Q_DanfeConferenciaFatura = nullptr;
  TQuery *Q_XMLMDeExportados = nullptr;
  TSaveDialog *SalvarXMLDFe = nullptr;
  QString vTipo;
  bool vExisteAutoTexto = false;
  // ---- Load documents: the "Documentos" button with its vouchers and reports, the load-list
  // grid's formats, two lookups and the trip fuelling orders (U_eDoc_Documentos.cpp,
  // U_eDoc_Abastecimento.cpp) ----
  // The button's queries and the load-list event; called once by the constructor.
  void ligarDocumentos();
  // Remittance "PM", "PA" or "PG": the slips' registration only. "SM": on the CT-e and MDF-e
  // tabs the document-printing dialog and the freight letters' incoming notes; on the NF-e
  // tabs the trade bills or bank slips of the selected notes, the return voucher, the pending
  // stubs and the pallet voucher. The buttons come back enabled whatever happens.
  void btnDocumentosClick(TComponent *Sender);
  // sql_impressao_duplicata by the branch of the first note's company and its load list.
  void escolherSqlImpressaoDuplicata();
  // The configured trade-bill layout of the notes of key 8: none when empty; an unknown name
  // warns and aborts; an accepted name runs the procedure the installation names for it, and
  // one that does not resolve shows its error while the button goes on.
  void imprimirDuplicatas();
  void montarRelatoriosDocumentos();  // the vouchers and the pending stubs, at their first use
  // The pallet voucher of a note whose order went out on pallets, previewed; its failure is ignored.
  void visualizarValePallet(double idNota);
  void ppVoucherBeforePrint();
  void ValePalletBeforePrint();
  // VALOR_TOTAL "#,0.00", PESO_BRUTO "#,0.000"; the load list is remembered.
  void Q_RomaneioAfterOpen(TDataSet *DataSet);
  // The coupon's EFD model code on the point-of-sale connection; empty when none.
  QString retornaModeloCupom(double idCupom);
  // TIPO_DOCUMENTO of the note (1 outbound, 0 entry).
  int retornaTipoDocumento(double idNota);
  // The open fuelling orders of the trips of the selected CT-e: to the printer without the
  // print dialog (true) or the preview with the action buttons disabled meanwhile.
  void previewAbastecimentoViagem(bool p_imprimir);
  void montarRelatorioAbastecimento();
  void ppRViagemAbastecimentoBeforePrint();
  void ppDetailBand12BeforePrint();  // the divider under the first order of a page
  // The statement the trade-bill layouts read the bills with; it ends inside its WHERE clause.
  QString sql_impressao_duplicata;
  TQuery *Q_Documentos_Financeiros = nullptr, *Q_VerificaZirevevi = nullptr, *QVoucher = nullptr, *Q_Relatorio = nullptr,
         *Q_ValePallet = nullptr, *Q_CTE_Viagem_Abastecimento = nullptr;
  TppReport *ppVoucher = nullptr, *ppRelatorio = nullptr, *ValePallet = nullptr, *ppRViagemAbastecimento = nullptr;
  TppImage *ppImage1 = nullptr, *ppImage7 = nullptr, *ppImage9 = nullptr;
  TppLine *ppLineAbastecimento = nullptr;
  // ---- end of the load-documents block ----
  // ---- NF-e emission cycle: send, reply reading, situation writers, resolve, status, mode ----
  struct TFormaEmissao {
    short codigo = 1;  // 1 Normal, 3 SCAN, 4 EPEC, 5 FS-DA, 6 SVC-AN, 7 SVC-RS
    QString descricao, MotivoContingencia;
  };
  TFormaEmissao retornaFormaEmissao() const;
  QString retornaMotivoContingencia() const;
  void enviarLoteNFe(TQuery *selecao, TRetornoManager &resultado);
  void enviarNFeIndividual(const QString &idNota, const QString &chave, TRetornoManager &resultado);
  // One document's result from a batch line (consulta false) or from the server's consult by key.
  void interpretarRetorno(double idNota, const QString &chave, TRetornoManager &resultado, bool consulta,
                          const QString &modo, const QString &linha);
  void lerRetornoConsulta(const QString &linha, TRetornoManager &resultado, double idNota);
  // A, G, C, P or D written back; any other situation changes nothing.
  void atualizarSituacaoNFe(TRetornoManager &resultado, bool reenvio);
  void setarSituacaoNFeAutorizada(const TRetornoManager &resultado);
  void setarSituacaoNFeDigitacao(double idNota);
  void setarSituacaoNFeDenegada(double idNota);
  void setarFormaEmissaoNota(double idNota, int forma, const QString &justificativa);
  void aplicarFormaEmissaoNota(TNFe &nfe);
  // The authorised XML into arquivo_nfe; an error reply or no XML keeps what is stored, with a red line.
  void gravarXMLNFe(const TRetornoManager &resultado);
  TRetornoManager resolverNFe(double idNota, const QString &chave);
  void descartarNFe(const QString &chave);
  void exibirRetornoDocumento(const TRetornoManager &resultado, const QString &rotulo);
  // "Normal", "FS-DA", the company's SVC and "EPEC"; FS-DA marked disabled when the company refuses it.
  void carregarModosNFe();
  QString validarStatus(const QString &retorno);
  void validarModo(const QString &retorno);
  bool verificarCertificadoVencido(const QString &retorno);
  void comboModoCloseUp(TComponent *Sender);
  void comboModoChange(TComponent *Sender);
  void enviarEmailNFe(const QString &chave, const QString &nomeDestinatario, const QString &numero, double entidade);
  void TimerAtualizaStatusTimer(TComponent *Sender);
  void TimerStandByTimer(TComponent *Sender);
  // The alert's "EPEC": the notes in EPEC not yet authorised, transmitted from their monitor.
  TButton *btnContingencia = nullptr;
  void btnContingenciaClick(TComponent *Sender);
  int vIndiceModoAnterior = 0;

  // ---- Point of sale: NFC-e, coupon NF-e and the shared state of the family ----
  // A point-of-sale program creates the form, calls setarParametrosEDocNFCe once and then
  // any operation; the progress goes to its memo (mmFita, may be null) and the coupon's log.
  enum TTipoConexao { tcBDE, tcDBE };  // "Data_Base", or the point of sale's own connection
  enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };
  enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
  struct TNFCe {
    double id_NFCe = 0;  // the coupon
    QStringList NFCe;    // its TX2 text
    QString chave_acesso, situacao, descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
  };
  // TFormaEmissao (above, shared with the NF-e cycle): for a coupon codigo 1 is normal, 9 offline contingency.
  using TStatusNFCe = ::TStatusNFCe;
  // Address, cookie and delimiter of the company's server (into Manager), the connection
  // and the log's origin. A blank setting raises its "Atenção! … não configurado!"; a
  // company or point of sale without settings raises naming them.
  void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                               TOrigemEnvio_Log Origem_Envio_log);
  TTipoConexao FtipoConexao = tcBDE;
  TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;
  bool FParametrosNFCe = false;     // set up by setarParametrosEDocNFCe
  bool exceptionStandBy = false;    // the last send or resolve failed on the server's stand-by
  double FEmpresaNFCe = 0, FSequencialPDV = 0;
  // The point of sale's connection: a second connection of its own (FireDAC's role) for
  // tcDBE, the shared "Data_Base" for tcBDE. Every coupon statement runs on ConexaoPDV(FtipoConexao).
  TDatabase *ConexaoPDV(TTipoConexao conexao);
  TDatabase *FConexaoPDV = nullptr;
  // Datasets of the family, on the point of sale's connection, made on first use.
  TQuery *Q_Parametros_NFCe_DBE = nullptr, *Q_NFCe = nullptr, *Q_Cancelamento_NFCe = nullptr,
         *Q_existeCST900_NFCe = nullptr;
  void criarConsultasNFCe();
  // "/ManagerAPIWeb/nfce/" or "/ManagerAPIWeb/nfe/".
  static QString caminhoNFCe(TTipoEnvioNFCe TipoEnvio);
  // One line to the memo (green, red or black) and the coupon's log.
  void RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom);
  void RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom, TColor cor);
  // A statement on the point of sale's connection: inside its open transaction, else committed alone.
  void executaCupom(const QString &sql, const std::function<void(TQuery &)> &parametros);
  QDateTime fDataServidor();
  QDateTime ServerDate();
  // Sends, follow-ups, printing and e-mail of a coupon's document.
  bool EnviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                  TTipoEnvioNFCe TipoEnvio);
  bool ReenviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                    const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
  QString ResolverNFCe(double id_cupom, const QString &chave_Acesso, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager ConsultarNFCe(double id_Cupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                TTipoEnvioNFCe TipoEnvio);
  void DescartarNFCe(double id_cupom, const QString &chave_Acesso, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
  void CancelarNFCe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa, TRichEdit *mmFita,
                    const QString &UserName, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                 const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
  void ImprimirNFCe(const QString &chave_acesso, TRichEdit *mmFita);
  void PreviewNFCe(const QString &chave_acesso, TRichEdit *mmFita);
  QString ImprimirNFe_NFCeManagerEdoc(const QString &ID_CUPOM, const QString &chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                      const QString &TipoImpressao);
  void EnviarEmailNFCe(double idCupom, const QString &Emails, const QString &Chave_Acesso, TRichEdit *mmFita,
                       TTipoEnvioNFCe TipoEnvio);
  void RecuperarXMLNFCe(const QString &chave_acesso, TRichEdit *mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
  double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
  void GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ, double id_cupom);
  static QString GetNomeDiretorioTemp();
  // The manager's NFC-e status (the TX2 reads its environment from it).
  TStatusNFCe ConsultarStatusNFCe(TRichEdit *mmFita);
  // Clears the coupon's offline-resolve mark after a late-emission or stand-by rejection (the resend uses it).
  void TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom);
  // A send reply read by the emission form it went under (FS-DA, DPEC, OFFLINE …).
  TRetornoManager interpretarRetornoContingenciaNFCe(double id, const QString &retorno, const QString &descricao,
                                                     bool nfe);
  // The coupon's TX2 (header, totals, items, payments, printer, e-mail).
  void gerarTX2NFCe(TNFCe &rNFCe, TRichEdit *mmFita = nullptr);
  QString retornaDescricaoSituacaoPDV(const QString &situacao);
  struct TTransmissaoCupom {
    QString chave, envio, consulta, primeira;
  };
  TTransmissaoCupom transmitirCupom(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma, TTipoEnvioNFCe tipo);
  TRetornoManager enviarNFCeManager(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma);
  TRetornoManager enviarNFePDV(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma);
  bool validarSituacaoEnvioNFCe(const QString &situacao, const TFormaEmissao &forma);
  void atualizarDataEmissaoCupom(double idCupom);
  bool existeFechamentoCaixa(double idCupom);
  void gravarProtocoloCancelamentoNFCe(double idCupom, const QString &protocolo);
  // The PDF the manager names, into the temporary folder as key + ".pdf" (checked as in the NF-e print).
  QString baixarPdfNFCe(const QString &endereco, const QString &chave);
  QString inutilizarNumeracaoManager(const QString &serie, const QString &notaIni, const QString &notaFin,
                                     const QString &justificativa, bool nfe);
  void setarSituacaoNFCeNaoTransmitida(double idCupom);
  double retornaEmpresaCupom(double idCupom);
  bool titulosReceberBaixados();
  double retornaCategoriaCupom(double idCupom);
  QString retornaCNPJIntermediadorCategoriaPDV(double categoria);
  // Coupon situation writers (D, P, A, G, C).
  void setarCupomDigitacao(double idCupom);
  void setarCupomProcessamento(double idCupom);
  void setarCupomAutorizado(const TRetornoManager &resultado);
  void setarCupomDenegado(double idCupom);
  void setarCupomCancelado(double idCupom, const QString &dataCancelamento, const QString &motivo,
                           const QString &usuario);
  // Manager request and reply readers of the family.
  void consultarNFCeManager(double idCupom, const QString &chave, TTipoEnvioNFCe TipoEnvio, TRetornoManager &resultado);
  void lerRetornoConsultaNFCe(const QString &linha, TRetornoManager &resultado);
  void atualizarSituacaoNFCe(const TRetornoManager &resultado, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
  static QString removerCDATA(const QString &texto);
  // ---- end of the point-of-sale block ----
  // ---- NFS-e tab (U_eDoc_NFSe.cpp, U_eDoc_NFSeRelatorio.cpp) ----
  // The service notes of the IN-list key given to gerenciarNFSe, ticked while in P or D.
  TQuery *Q_NFSe = nullptr, *Q_DadosImpressaoNFSe = nullptr, *Q_TagsNFSe = nullptr, *Q_TagsNFSeVarzelo = nullptr,
         *Q_FaturaNFSe = nullptr, *Q_ItensNFSeVarzelo = nullptr;
  TDataSource *DS_NFSe = nullptr;
  TDBGrid *GridNFSe = nullptr;
  void criarConsultasNFSe();
  // The ticked rows of the tab into key 1; the common selection reopened.
  TQuery *selecionarNFSe();
  // The company's city as the parameters give it ("VARZELO" writes the second layout).
  QString cidadeNFSe() const;
  void gerarNFSe(TNFe &rNFe);
  void enviarNFSe(TQuery *Q);
  void enviarLoteNFSe(TQuery *Q);
  void resolverNFSeSelecionadas(TQuery *Q);
  void resolverNFSe(TQuery *Q);
  void atualizarStatusNFSe();
  void descartarNFSe(double id);
  QString buscarHandleNFSe(double id);
  QString consultarNFSeIntegracao(const QString &id);
  QString consultarNFSeRps(const QString &cnpj, const QString &nrps, const QString &serie);
  QString consultarNFSeHandle(const QString &handle);
  QString consultarNFSeJaExistente(const QString &linha);
  static bool localizouNFSe(const QString &resposta);
  void lerRetornoNFSe(const QString &resposta, TRetornoManager &r);
  void aplicarRetornoNFSe(const TRetornoManager &r);
  void enviarEmailNFSe(const QString &chave, int id_nota_fiscal, const QString &nome_dest,
                       const QString &numero_documento, double id_entidade);
  void gerenciaReenvioemailsNFSe(TQuery *query);
  void verificaSelecaoReenviarEmailNFSe(TQuery *query);
  void gerenciaEnvioemailsNFSe(TQuery *query);
  // The server's cancellation of the note being cancelled (the NFS-e branch of cancelarNFe):
  // the result says C only when the consult by integration code finds it cancelled.
  TRetornoManager cancelarNFSeManager(double idNota);
  // The cancelled note's situation, protocol and date as the server's consult gave them.
  void gravarCancelamentoNFSe(const TRetornoManager &r);
  // One note's XML from the server's export by the note's own number into folder/number.xml.
  void exportarXMLNFSe(double idNota, const QString &pasta);
  // The PDF of a service note (nfse/imprime by RPS) as number + ".pdf" in the temporary folder.
  QString baixarPdfNFSe(TDataSet *nota);
  void imprimeNFSe();
  void previewNFSe();
  // The NFS-e conference report of the notes of key list 5.
  bool abrirConferenciaNFSe(const QString &para, const QString &conferencia);
  void RelatorioNFSeBeforePrint();
  void ppGroupHeaderBand9BeforePrint();
  void ppDetailBand19BeforePrint();
  TppReport *RelatorioNFSe = nullptr;
  TppImage *ppImage5 = nullptr;
  TppLabel *ppLabelDocumentoNFSe = nullptr, *ppLabelParaNFSe = nullptr, *ppLabelConferenciaNFSe = nullptr;
  TQuery *Q_DanfeConferenciaNFSe = nullptr, *Q_DanfeConferenciaItemNFSe = nullptr, *Q_DanfeConferenciaFaturaNFSe = nullptr;
  // ---- MDF-e text and emission cycle (U_eDoc_MDFe.cpp) ----
  // The manifest being built and sent; one record serves every MDF-e of a batch.
  struct TMDFe {
    double id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
  };
  // Send and resolve of the MDF-e tab's selection (key list 1 of KOVRA.CLAUSULA_IN).
  void enviarMDFe(TQuery *selecao);
  void resolverMDFe(TQuery *selecao);
  // The selection of the MDF-e tab: its ticked rows in key list 1, reopened.
  TQuery *selecionarMDFe() override;
  // One block "incluirenviMDFe" … of the batch, stored in ARQUIVO_TX2.
  void gerarTX2MDFe(TMDFe &mdfe, double lote);
  void gravarTX2MDFe(const TMDFe &mdfe);
  // The mode of the MDF-e tab: item 1 of the mode list is contingency (2), any other normal (1).
  TFormaEmissao retornaFormaEmissaoMDFe() const;
  void setarFormaEmissaoMDFe(TMDFe &mdfe);
  void setarSituacaoMDFeProcessamento(double idMdfe);
  void setarSituacaoMDFeAutorizado(const TRetornoManager &resultado);
  void setarSituacaoMDFeEncerrado(const TRetornoManager &resultado);
  void setarSituacaoMDFeCancelado(double id_mdfe, const QString &chave_acesso);
  void setarSituacaoMDFeDenegado(double id_mdfe);
  void setarSituacaoMDFeDigitacao(double id_mdfe);
  // Stores the XML and writes the outcome's situation; a "D" sets typing and discards only while resolving.
  void aplicarRetornoMDFe(const TRetornoManager &resultado, bool resolvendo);
  // The authorised XML into ARQUIVO_MDFE; an error reply or no XML keeps what is stored.
  void gravarXMLMDFe(const TRetornoManager &resultado);
  QString retornaXMLCancelamentoMDFe(const QString &chave);
  void consultarMDFe(const QString &chave, TRetornoManager &resultado, double idMdfe);
  void descartarMDFe(const QString &chave);
  void exibirResultadoMDFe(const TRetornoManager &resultado);
  void reselecionarMDFe(TQuery *selecao);
  bool verificaSelecaoMDFe(TQuery *selecao, const QString &operacao);
  bool notasPendentesMDFe(TQuery *selecao);
  void enviarLoteMDFe(TQuery *selecao);
  void resolverUmMDFe(const QString &chave, double idMdfe, const QString &numero);
  // The MDF-e tab's service status, refreshed before a send or a resolve.
  void atualizarStatusMDFe();
  // The company and model ("58" when none) of the manifest; empty model when it is not found.
  void retornaEmpresaModeloMDFe(double idMdfe, double &empresa, QString &modelo);
  // A technical note's start for the manifest; 01/01/2021 (never in force) when the manifest is not found.
  QDateTime dataVigenciaNotaTecnicaMDFe(const QString &nota, double versao, double idMdfe);
  int notaTecnicaVigenteMDFe(const QString &nota, double versao, double idMdfe);
  void criarConsultasTX2MDFe();
  TQuery *Q_TagsMDFe = nullptr;
  std::map<QString, TQuery *> Q_TagsMDFeGrupo;

  // ---- Point of sale: emission type, contingency and the CF-e SAT ----
  // The manager's NFC-e and NF-e status and mode as the point-of-sale program watches them.
  bool verificarManagerAtivoNFCe();
  TStatusNFCe ConsultarStatusNFe(TRichEdit *mmFita);
  // An NF-e status reply read through its markers; a mode word not known keeps status.Modo.
  static TStatusNFCe ValidarStatusNFeParametros(const QString &retorno, TStatusNFCe status);
  static TStatusNFCe ValidarStatusNFeParametros(const QString &retorno);
  QString ConsultarStatusNFeParametros();
  QString ConsultaFormaEmissaoNFCE();
  QString ConsultaFormaEmissaoNFE();
  // "1" -> "1", "5" -> "FSDA", "9" -> "10", anything else an empty mode. Failures in an error box.
  void SetarModoManagerNFCe(const QString &modo);
  void AlterarModoNFeParametros(const QString &modo);
  // Every active terminal of the company; a date not after 30/12/1899 (or invalid) clears it.
  // Runs on the connection named and commits.
  void AtualizarTipoEmissaoPDVs(const QString &TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                const QString &Motivo_Contingencia, const QDateTime &Data_Contingencia);
  // One row per active online terminal of the company, ids from SQ_PDV_LOG_TIPO_EMISSAO.
  void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                             const QString &Motivo, const QString &Usuario, const QString &ContingenciaForma,
                             TTipoConexao TipoConexao);
  void CarregarMotivosContingenciaNFCe(TComboBox *Combo);
  // The CF-e SAT of a coupon through its terminal's SAT manager (U_SAT). The send logs its
  // failure and leaves the coupon in processing; the resend adopts the SAT manager's A or C,
  // else sends again; the cancellation commits only on the SAT manager's "07000".
  TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                               TTipoEnvioNFCe TipoEnvio);
  bool ReenviarCFe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                   const QString &UserName, TTipoEnvioNFCe TipoEnvio);
  void CancelarCFe(double id_Cupom, const QString &chave_Acesso, const QString &Justificativa, TRichEdit *mmFita,
                   const QString &UserName, TTipoEnvioNFCe TipoEnvio);
  // ---- end of the emission-type and CF-e SAT block ----
  // ---- CT-e and trip tabs: lists, selection, ticks, undo of the invoicing, DACTE conference,
  // delivery receipts and stubs (U_eDoc_CTeAbas.cpp, U_eDoc_CTeRelatorios.cpp) ----
  // Builds the two tabs' queries and grids; called once at the end of the constructor.
  void criarAbasCTe();
  // Shows the tab over the list queried; no row: the warning and no screen.
  bool abrirAbaCTe(TQuery *lista, const QString &vazia);
  void marcarSelecaoViagem(int valor);
  void marcarSelecaoCTe(int valor);
  void inverterSelecaoViagem();
  void inverterSelecaoCTe();
  void btnDesfazerFaturamentoCTeClick(TComponent *Sender);
  // One block with commit: the load-list variant when the CT-e came from the current load
  // list's invoicing, else the trip's.
  void desfazerFaturamentoCTe(double idViagem, double idCte);
  void previewCTe();
  // Delivery receipts of the selected notes, `linhas` items to a break; the stub list.
  void imprimeComprovante(int linhas, bool Visualiza);
  void imprimeCanhotos(bool Visualiza);
  void ppHeaderBand1BeforePrint(TppImage *logo, TppLabel *pagina);
  void ppDetailBand4BeforePrint();
  void ppDetailBand6BeforePrint(TReportItem *descricao, TReportItem *cpf, TReportItem *chave);
  void DacteConferenciaBeforePrint(TppImage *logo);
  TppReport *montaDacteConferencia(bool manual);
  void montaCanhotos();
  TQuery *Q_Cte = nullptr, *Q_Viagem = nullptr, *Q_ViagemCteNfe = nullptr, *Q_VerificaFat_NFe_CTe = nullptr,
         *Q_CTeSelecionado = nullptr, *Q_DacteConferencia = nullptr, *Q_DocDacte = nullptr, *Q_ServicoDacte = nullptr,
         *Q_DacteTransportador = nullptr, *Q_ComprovanteQuebra = nullptr, *Q_Canhotos = nullptr;
  TDataSource *DS_Cte = nullptr, *DS_Viagem = nullptr;
  TDBGrid *cxGridDBTCTeAvulso = nullptr, *cxGridDBTViagem = nullptr;
  TButton *btnDesfazerFaturamentoCTe = nullptr;
  TLabel *LblDanfeDacte = nullptr;  // the print row's label lblImpressao
  TppReport *DacteConferencia = nullptr, *ppRCT = nullptr, *ppCanhotos = nullptr;
  TppImage *ppImageDacte = nullptr, *ppImageRCT = nullptr;
  int paginaDacte = 0;
  // The conference report's statements, for the shared set-up and band events.
  TConsultasDacte ConsultasDacte() { return {Q_DacteConferencia, Q_DocDacte, Q_ServicoDacte, Q_DacteTransportador}; }
  // When set, the receipts and stubs go to this PDF file (+ "-canhotos.pdf"), not to a device.
  QString FArquivoComprovantes;
  // ---- MDF-e tab and its events (U_eDoc_MDFeAba.cpp, U_eDoc_MDFeEventos.cpp) ----
  // Grid, buttons and queries of the tab; called once at the end of the constructor.
  void criarAbaMDFe();
  TQuery *Q_MDFe = nullptr, *Q_MDFeSelecionado = nullptr, *Q_MDFeRomaneioViagem = nullptr,
         *Q_VerificaFatVia_MDFe = nullptr, *Q_CancelamentoMDFe = nullptr, *Q_EncerramentoMDFe = nullptr,
         *Q_DadosCondutorMDFe = nullptr, *Q_MDFeEmail = nullptr;
  TDataSource *DS_MDFe = nullptr;
  TcxGridDBTableView *cxGridDBTVMDFe = nullptr;
  TButton *btnObservacaoMDFe = nullptr, *btnInserirCondutor = nullptr;
  int v_sequencial_viagem_selecionada = 0;
  QString vUltimaMensagemCancelamentoMDFe;
  void carregarModosMDFe();
  void marcarTodosMDFe(int valor);
  void inverterSelecaoMDFe();
  // At most once in three minutes: the button comes back with TimerAtualizaStatus.
  void consultarStatusMDFe();
  void alterarModoMDFe(const QString &modo);
  void verificaSelecaoExportaXMLMDFe(TQuery *query);
  // One MDF-e's XML into folder/key.xml; the key must be the 44 digits.
  void exportarXMLMDFe(const QString &chave, const QString &pasta);
  void verificaSelecaoObservacoesMDFe(TQuery *query);
  void btnObservacaoMDFeClick(TComponent *Sender);
  // The observations dialog over one note, CT-e or MDF-e (the others 0).
  void observacoesDocumento(double idNota, double idCte, double idMdfe, const QString &situacao);
  void verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem);
  void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);
  // The trip grid's scroll: called with the row's id_cte_viagem.
  void Q_ViagemAfterScrollMDFe(int id_cte_viagem);
  // A manifest neither in typing nor cancelled carries the CT-e or note (the other id 0).
  bool existeMDFeAtivoDocumento(double id_cte, double id_nota_fiscal);
  void cancelamentoPreparaMDFeDocumentos();
  void cancelarMDFeFacade();
  void verificaSelecaoCancelamentoMDFe(TQuery *query);
  void gerenciaCancelamentoMDFe(TQuery *query);
  // A -> P (committed) -> C on 135; any other status raises with the server's text, leaving P.
  void cancelarMDFe(double id_mdfe);
  QString validaRetornoCancelamentoMDFe(const QString &retorno, double id_mdfe);
  void btnEncerraClick(TComponent *Sender);
  void encerrarFacade();
  void gerenciaEncerramentoMDFe(TQuery *query);
  // E only when the consult after the event says so; else it stays A.
  void encerrarMDFe(double id_mdfe);
  void btnInserirCondutorClick(TComponent *Sender);
  // The chosen employee code; null when none.
  QVariant pesquisarCondutor();
  void inserirCondutorMDFe();
  void gravarCondutorMDFe(TQuery *condutor, double id_mdfe);
  void verificaSelecaoReenviarEmailMDFe(TQuery *query);
  // One request per 'FA' address of the manifest's parties.
  void gerenciaReenvioEmailsMDFe(TQuery *query);
  void enviarEmailMDFe(const QString &chave, double id_mdfe, const QString &numero);
  void previewMDFe();

private:
  void abreParametros(double empresa);
  // The user's printing preference as stored or about to be stored.
  struct {
    bool carregada = false;
    double id_entidade = 0;
    QString impressora;
  } FPreferencia;
  void mostraSomente(TTabSheet *aba);
  void preparaPainelOperacoes(int altura);
  void preparaPainelImpressao();
  [[noreturn]] void naoDisponivel(const QString &oque) const;

public:
  // ---- CT-e text and emission cycle (U_eDoc_CTe.cpp, U_eDoc_CTeCiclo.cpp) ----
  // A "selection" is the dataset of selecionarCTe: id_cte, chave_acesso, numero_documento,
  // situacao, fechado, forma_emissao, tomador_papel and the parties' ids and names.
  struct TCTe {
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
  };
  void gerarCTe(TCTe &cte);
  void gravarTX2CTe(const TCTe &cte);
  // Vehicle and ICMS data of the CT-e's text queries; each problem a red log line.
  bool validarTagsCTe(const QString &numero, double idCte);
  void emailDestinatariosCTe(QStringList &lista, double idCte);
  bool cteComTituloRecebido(double idCte);
  static QString extrairEventoCTeXML(const QString &retorno);
  bool cteEmitidoForaSistema(double idCte);
  void gravarCancelamentoCTe(double idCte, const QString &dataCancelamento);
  void carregarModosCTe();
  TFormaEmissao retornaFormaEmissaoCTe() const;
  void alterarModoCTe(const QString &modo);
  void consultarStatusCTe();
  void validarStatusCTe(const QString &retorno);
  bool verificaSelecaoEnvioCTe(TQuery *selecao, const QString &operacao);
  void gerenciaEnvioCTe(TQuery *selecao);
  void enviarCTe(TQuery *selecao, TRetornoManager &resultado);
  void prepararCTe(TCTe &cte);
  void setarFormaEmissaoCTe(TCTe &cte);
  void consultarCTe(const QString &chave, TRetornoManager &resultado, double idCte);
  void gerenciaResolucaoCTe(TQuery *selecao);
  void resolverCTe(double idCte, const QString &chave, TRetornoManager &resultado);
  void descartarCTe(const QString &chave);
  void atualizarSituacaoCTe(TRetornoManager &resultado, bool descartar);
  void gravarXMLCTe(const TRetornoManager &resultado);
  void exibirResultadoCTe(const TRetornoManager &resultado);
  void remarcarCTeSelecionados(TQuery *selecao);
  void setarSituacaoCTeProcessamento(double idCte);
  void setarSituacaoCTeDigitacao(double idCte);
  void setarSituacaoCTeAutorizado(const TRetornoManager &resultado);
  void setarSituacaoCTeDenegado(double idCte);
  void setarSituacaoCTeCancelado(double idCte, const QString &chave, const QString &tipo);
  QString retornaXMLCancelamentoCTe(const QString &chave);
  bool verificaSelecaoCancelamentoCTe(TQuery *selecao);
  void cancelarCTeFacade(TQuery *selecao);
  void cancelarCTe(double idCte);
  QString validaRetornoCancelamentoCTe(const QString &retorno, double idCte);
  bool verificaSelecaoExportaXMLCTe(TQuery *selecao);
  void exportarXMLCTe(const QString &chave, const QString &pasta);
  bool verificaSelecaoReenviarEmailCTe(TQuery *selecao);
  void gerenciaReenvioEmailsCte(TQuery *selecao);
  void enviarEmailCTe(const QString &chave, const QString &nome, const QString &numero, double entidade);
  // The document numbers of the active CT-e grid in its order (the 4.00 send walks them);
  // empty when the grid is not built: the selection's order then.
  std::function<QStringList()> ordemGradeCTe;
  QString vUltimaMensagemCancelamentoCTe;
  TQuery *Q_TagsCTe = nullptr;
  // ---- Notes printed on the stored layouts of their category, and the cancellation of
  // printed notes, for companies without NF-e (U_eDoc_ImpressaoNotas.cpp) ----
  void btnImprimeNotaClick(TComponent *Sender);
  void BtnCancelaIntegralClick(TComponent *Sender);
  void BtnCancelaFormularioClick(TComponent *Sender);
  // Checks, the paper form, the number confirmation, then each note on its category's layout,
  // marked printed ('A') as it prints; a missing layout ends the run (those before stay printed).
  void imprimirNotas(TQuery *selecao);
  bool validaImpressaoNotas(TQuery *selecao);
  void CriaNovoReport();
  void AtribuiPropriedadesImpressora();
  void removePipelinesNota();
  void criaPipelinesNota(double idNota);
  void marcaNotaImpressa(double idNota);
  // 0: the whole note ("Integral"); 1: only the printed form, asking for a reprint ("Formulário").
  void cancelarImpressao(int pImprime);
  // "Integral", "Documentos" and "Comprovante" follow habilitar ("Formulário" only on the
  // load-list tab); habilitarCasoException keeps "Documentos" and "Comprovante" enabled.
  void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
  // Called by gerenciaCancelamento for each note when the company does not issue NF-e.
  void cancelarNotaImpressa(double idNota);
  TppReport *CurrentReport = nullptr;
  TQuery *Q_NotaFiscal = nullptr, *Q_ItemNota = nullptr, *ppQ_Reports = nullptr;
  TDataSource *ppDS_Reports = nullptr;
  TppDBPipeline *pp_Reports = nullptr;
  // The cancellation dialog's imprime while cancelarImpressao runs; 0 otherwise.
  int vImprimeCancelamento = 0;
  // ---- end of the printed-notes block ----
  // ---- cte-fim: the document manager's own main CT-e block and the vehicles' state check ----
  QString sqlTagsCTe();
  void abrirTagsCTe(double idCte, const QString &hash);
  // ---- end of cte-fim ----
  // ---- Expedition files, slips of the load, delivery receipts (U_eDoc_Expedicao.cpp,
  // U_eDoc_DocumentosCarga.cpp, U_eDoc_Comprovantes.cpp) ----
  // The expedition e-mail of each note of Q whose customer asks for it.
  void gerenciarEnvioArquivoExpedicao(TQuery *Q);
  // Builds the note's file by the layout's fields, queues it per 'FA' address, deletes it.
  void enviarArquivoExpedicao(TQuery *campos, const QString &numero_documento, double codigo_empresa,
                              const QString &nome_dest, double id_layout, double id_nota_fiscal, double id_entidade_dest);
  // The text kinds T, P, F and I of the rows of dados into arquivo.
  void escreverArquivoExpedicao(TQuery *dados, const QString &tipo, double id_layout, const QString &arquivo);
  QString completarTextoLayout(const QString &formato, const QVariant &valor);
  QString formatoLayoutArquivo(double id_layout);
  QString formatarNumeroLayout(const QString &formato, const QVariant &valor);
  QString formatarHoraLayout(const QString &formato, const QString &valor);
  // 1 once the run produced an expedition file (reset per note).
  int vArquivoExpedicaoGerado = 0;
  bool semDadosExpedicao = false;  // a note of the run had no expedition data read
  void gerarBoletosCarga(TQuery *Q);
  void enviarBoletosNotas(TQuery *Q, int operacao);
  bool boletosHomologados();
  void btnComprovanteClick(TComponent *Sender);
  int geraDocumentoSemValidadeFiscal(int id_nota_fiscal);
  // Receipt report over Q_ComprovanteQuebra; built at its first print.
  void imprimirRelatorioComprovante(int linhas, bool Visualiza);
  void ppDetailBand8BeforePrint();
  void ppTitleBand4BeforePrint();
  void ppDetailBand10AfterPrint(double altura);
  void ppGroupFooterBand4BeforePrint();
  void ppSummaryBand5BeforePrint();
  void ppSummaryBand5AfterPrint();
  void ppGroupHeaderBand7BeforePrint();
  TppReport *ppComprovante = nullptr;
  TQuery *Q_Comprovante = nullptr, *Q_ComprovanteTitulos = nullptr, *Q_ComprovanteTotal = nullptr,
         *Q_ComprovanteRastreabilidade = nullptr, *Q_LayoutArquivoCampos = nullptr;
  // ---- end of the expedition and load documents block ----

  // ---- CT-e insurance endorsement and freight letter (U_eDoc_Averbacao.cpp, U_eDoc_CartaFrete.cpp) ----
  // "Averbar Seguro" of the CT-e tab (btnAverbarSeguro) and of the trip tab (btnAverbarSeguroManual).
  TButton *btnAverbarSeguro = nullptr, *btnAverbarSeguroManual = nullptr;
  void btnAverbarSeguroClick(TComponent *Sender);
  // Endorses Q's CT-e (cancels the endorsement of a cancelled one), then retries the pending
  // cancellations; the active tab's grid is reopened with Q's CT-e ticked again. An error is
  // logged in red, not raised.
  void averbarSeguroCTe(TQuery *Q, bool atualizarStatus);
  void averbarCTes(TQuery *Q);
  // One insurer's answer on the CT-e's insurance rows, its trip orders and its manifests.
  void gravarAverbacao(const TXMLAverbacao &resposta, bool cancelamento, double id_cte);
  // The cancelled CT-e whose endorsement cancellation the insurer may still take, reopened as Q_CTeSelecionado.
  TQuery *selecionarCTeAverbacaoPendente();
  TQuery *Q_CtePendenteAverbacaoSeguro = nullptr, *Q_insereAverbacao = nullptr, *Q_ExcluiAverbacao = nullptr;
  // The two buttons, on top of the CT-e and trip tabs; called once by the constructor.
  void criarBotoesAverbacao();
  // The freight letters of the selected CT-e: first prints (issue recorded), then the printed
  // ones as second copies or drafts. p_imprimir: straight to the printer, else the preview.
  void imprimeCartaFrete(bool p_imprimir);
  // The incoming note of every letter of the last printing (a reprinted one only when it has
  // none yet). A database error is raised.
  void geraNotaEntradaCartaFrete();
  void ppCartaFreteBeforePrint();
  void ppDetailBand7BeforePrint();
  void qryImpressaocartaFreteAfterInsert(TDataSet *DataSet);
  void qryImpressaocartaFreteAfterPost(TDataSet *DataSet);
  TQuery *Q_CartaFrete = nullptr, *Q_CartaFreteImpressa = nullptr, *qryImpressaocartaFrete = nullptr;
  TDataSource *DS_CartaFrete = nullptr, *dsCartaFreteImpressa = nullptr;
  TppDBPipeline *ppBDECartaFrete = nullptr;
  TppReport *ppCartaFrete = nullptr;
  TppMemo *ppMemo1 = nullptr, *ppMemo2 = nullptr, *ppMemo3 = nullptr;
  TppLabel *pplblcontrato = nullptr, *ppLabel278 = nullptr, *pplblSemValor1 = nullptr, *pplblSemValor2 = nullptr,
           *pplblSemValor3 = nullptr;
  TppImage *ppLogoEmpresa = nullptr, *ppLogoEmpresa1 = nullptr, *ppLogoEmpresa2 = nullptr;
  // When set, the letters go to this PDF file instead of the printer or the preview.
  QString FArquivoCartaFrete;

private:
  void registrarEmissaoCartaFrete(double sequencial_carta_frete);
  void controlarReimpressaoCartaFrete(bool p_imprimir);
  void verificarRetiradaCabecalhoCartaFrete(bool comCiot);
  void ajustarCabecalhoCartaFrete(bool comCiot);
  void criarCartaFrete();
  void imprimirRelatorioCartaFrete(bool p_imprimir);
  // The issuer's header items of the three parts, hidden for a carrier that prints without it.
  std::vector<TReportItem *> cabecalhoCartaFrete;
  bool FLogosCartaFrete = false;

public:
  // ---- end of the endorsement and freight-letter block ----
  // ---- Load-list hand-offs, trip and load tabs, monitoring (U_eDoc_Romaneio.cpp, U_eDoc_Viagem.cpp) ----
  // True when an order of the load list has an item taken from an entry current account whose
  // product's material has an EFD item type, and a batch row of an existing product.
  bool romaneioPossuiItemContaCorrente(double sequencialRomaneio);
  // Wires the tab change, the load-list and trip scrolls, the CT-e ticks and this block's
  // buttons; called once at the end of the constructor.
  void criarRomaneioViagem();
  // Queues the carrier e-mails (KOVRA.NOTIFICACAO, one committed row per address) for the load
  // lists of the authorised notes of query: one message per load list and ten notes at most,
  // a message followed by another of the same load list ending "CONTINUE...".
  void EnviarEmailTransportadora(TQuery *query);
  void btnExportaRomaneioExcelClick(TComponent *Sender);
  // The billing-date control of the load list's notes in the normal form, when the screen was
  // opened with it; a refused date aborts with the check's own message.
  void validarDataFaturamentoRomaneio();
  // True when the company integrates its trips with the monitoring layouts "T" or "A".
  bool utilizaIntegracaoMonitoramentoViagem();
  void enviarIntegracaoMonitoramentoViagem();
  void PageControl1Change(TComponent *Sender);
  void atualizarAbaAtiva();
  // The trip tab over the CT-e of the load list's notes, shown when there are any.
  void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
  // A load list other than the remembered one: its trip tab and its MDF-e tab.
  void verificarViagemRomaneio(int sequencial_romaneio);
  void cxGridDBTViagemSelPropertiesEditValueChanged(TComponent *Sender);
  void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TComponent *Sender);
  // Key list 1 from the grid's ticked rows, and Q_CTeSelecionado reopened.
  void selecionarCTeViagem();
  void selecionarCTeAvulso();
  // The action buttons by the species of the CT-e selection's last row.
  void habilitarBotoesSelecaoCTe();
  void btnObservacoesViagemClick(TComponent *Sender);
  // Refuses (message and abort) an empty selection or a CT-e that is not in typing.
  void verificarCTeEmDigitacao(TQuery *Q);
  void BtnMonitoramentoClick(TComponent *Sender);
  void enviarViagemMonitoramento();
  void cancelarViagemMonitoramento();
  void enviarRomaneioSafeTrace();
  TQuery *Q_Transportadora = nullptr, *qryAutoTexto = nullptr, *Q_DadosEmailTransp = nullptr,
         *Q_InserirNotificacao = nullptr, *Q_RomaneioEnvioMonitoramentoViagem = nullptr,
         *Q_ValidaMonitoramentoInegracao = nullptr, *Q_RomaneioEnvioXMLMonitoramento = nullptr,
         *Q_RomaneioXMLSafeTrace = nullptr;
  TButton *btnObservacoesViagem = nullptr;
  int v_id_viagem_romaneio = 0, v_sequencial_romaneio_viagem = 0, v_sequencial_romaneio_selecionado = 0;
  // ---- end of the load-list hand-offs block ----

};

extern TF_eDoc *F_eDoc;

// The notes of key 7 with what decides their trade-bill statement and whether each prints a
// trade bill or bank slips (the load's documents and the slips generated after the send).
extern const char *const SQLDocumentosFinanceiros;
