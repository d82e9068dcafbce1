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
#include "U_eDoc_DacteConferencia.h"
#include "cxGrid.h"
#include "spdComponent.h"

#include <QSet>

#include <functional>
#include <memory>
#include <vector>

#include "U_EdocImpressaoBoleto.h"

class TppReport;
class TppMemo;
class TppDBPipeline;
class TReportItem;
struct TXMLAverbacao;
struct TEmailSettings;
class TppLabel;
class TppImage;
class TPopupMenu;

class TF_eDoc_Nativo : public TF_Single_Form5, public IImplementsEdoc, public TGerenciadorBoleto {
public:
  explicit TF_eDoc_Nativo(TComponent *AOwner);
  // ---- TGerenciadorBoleto: what the slip form reads of the manager ----
  bool Exibindo() const override { return Showing(); }
  bool AbaNFeVisivel() const override { return TabSheetNFe->TabVisible(); }
  bool AbaNFSeVisivel() const override { return TabSheetNFSe->TabVisible(); }
  ~TF_eDoc_Nativo() override;

  TPageControl *PageControl1;
  TTabSheet *TabSheetNFe, *TabSheetCTe, *TabSheetNFSe, *TabSheetRomaneio, *TabSheetOrdemCompra, *TabSheetViagem,
      *TabSheetMDFe, *TabSheetDFe;
  TcxGridDBTableView *DBTVRomaneio, *DBTVOrdemCompra;
  TPanel *Panel1, *Panel4, *Pnl_Impressao, *pnlVerificaCertificado, *pnlAlerta, *pnlStatusComunicacaoManager;
  TLabel *lblOperacoes, *LblDanfeDacte, *lblExtras, *lblInfoCertificado, *lblInfoDataCertificado, *lblAmbiente,
      *lblSefaz, *lblScan, *lblAlerta;
  // Captions of the status lines: the normal server's, and the contingency server's
  // ("Situação SVC-AN" …), named as the form names them.
  TLabel *Label21, *Label22;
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
  void exibirLog(const QString &texto, TColor cor) override;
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

  // ---- EPEC control ----
  // The timer of the EPEC strip from the company's parameters; off unless they ask for it.
  void HabilitarControleContingenciaEPEC(bool Habilitar);
  // In normal form with the control on: the strip counts the company's EPEC notes still
  // in processing and shows when there are any.
  void TrataIndicadoresContingencia(int formaEmissao);
  void btnContingenciaClick(TComponent *Sender);

  // ---- Service status ----
  // One status query into its label: "Serviço em operação" when the server answers 107,
  // its reason otherwise; a query that fails reads "Não foi possível verificar o status do
  // serviço", its reason logged in red. True for 107.
  bool exibirStatusServico(TLabel *rotulo, const std::function<QString()> &consulta);
  // A component's mode as a status refresh found it, put back however the refresh ends.
  struct TModoSalvo {
    TspdFiscalComponent &componente;
    const TModoOperacao modo = componente.ModoOperacao();
    ~TModoSalvo() { componente.SetModoOperacao(modo); }
  };
  bool FStatusFalhou = false;  // a query of the last refresh failed
  // The normal server's status into lblSefaz; unless it is in operation (107), the state's
  // SVC server's into lblScan. The component's mode is the same afterwards.
  void consultaStatusServicoNFe();
  // The NFC-e's one server, through its own component, into lblSefaz.
  void consultaStatusServicoNFCe();
  // An NFC-e is managed: its own component answers for the note.
  bool gerenciaNFCe() const { return FIs_NFCe && spdNFCe; }
  TspdFiscalComponent &componenteNota();
  // Behind "Atualiza": at most once every three minutes, never in FS-DA or EPEC.
  void atualizarStatusNFe();
  // The failure panel in place of the progress and manager groups, the action buttons off
  // while it shows; a long text small and left-aligned, a short one large and centred.
  void exibirStatusComunicacao(bool exibir, const QString &texto);
  // An expired certificate named in a status reply goes to the failure panel.
  bool verificaCertificadoVencido(const QString &mensagem);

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
  // A consult reply of any model read as consultarNFe reads it.
  void converterConsulta(const QString &resposta, const QString &chave, TRetornoManager &resultado,
                         double idDocumento);
  // Applies a consult's or a receipt's result to the note and logs it; a failure is
  // logged in red and the caller goes on with its next note.
  TRetornoManager resolverNFe(double idNota, const QString &chave, const TRetornoManager &entrada);
  // Each writer names its step and the database's text when the database refuses.
  void setarSituacaoNFeProcessamento(double idNota);
  void setarSituacaoNFeAutorizada(const QString &protocolo, const QString &dataAutorizacao, const QString &situacao,
                                  double idNota);
  // A refused cancellation: the note in processing back to authorised, its protocol kept.
  void voltarSituacaoNFeAutorizada(double idNota);
  void gravarXMLNFe(double idNota, const QStringList &xml);
  // The file the NF-e component keeps a note in (its recipient folder, key + "-nfe.xml").
  QString arquivoXMLNFe(const QString &chave) const;
  // Stores the note's XML from that file; false when there is none.
  bool gravarXMLNFeDestinatario(double idNota, const QString &chave);
  // An authorised note left without its XML says so in red, naming the file looked for.
  void avisarXMLNFeAusente(const TRetornoManager &resultado, const QString &chave);
  void gravarReciboNFe(double idNota, const QString &recibo);
  void setarSituacaoNFeDigitacao(double idNota);
  void setarSituacaoNFeDenegada(double idNota);
  void validarRegraTransportadora(double idNota);

  // ---- TX2 of an NF-e (the NF-e TX2 unit) ----
  // The note nfe.id_nota as TX2 lines in nfe.NFe, its key in nfe.chave_acesso; the text
  // is stored on the note. Refuses an empty key, an entry category without reversal and a
  // natural-person series outside 920-969.
  void gerarTX2NFe(TNFe &nfe);
  // The current row's columns but the last as "name=value" lines; null values give none.
  static void incluirCamposTX2(QStringList &tx2, TDataSet *q);
  void incluirItensTX2(QStringList &tx2, double idNota, const QString &modelo);
  void incluiParteAutXML(QStringList &tx2, double idNota);
  void incluiCamposExportacaoItem(QStringList &tx2, double idItem);
  void incluiParteDetExport(QStringList &tx2, double idItem);
  void incluiParteOrigemCombustivel(QStringList &tx2, double idItem);
  void incluiPartesPagamento(QStringList &tx2, double idNota);
  void validaSeriePessoaFisica(int serie, bool pessoaFisica);
  void validarCategoriaNotaEntrada(double idNota);
  // The e-mail lines of a note: the recipient's invoice addresses, else the carrier's.
  void incluirEmailTX2(QStringList &tx2, double idEntidadeDest, double transportadora, const QString &numero);
  // Base64 SHA-1 of the company's CSRT followed by the key; empty when the company sends
  // no hash or has no CSRT. The CSRT is a secret: it appears in no log or message.
  QString hashCSRT(double empresa, const QString &chave);
  QDateTime retornaDataVigenciaNotaTecnica(const QString &nota, const QString &modelo, const QString &ambiente,
                                           double versao, double empresa);
  // The first letter of the environment label: "P" production, "H" homologation.
  QString retornaLetraAmbiente() const;
  void gravarTX2NFe(const TNFe &nfe);
  QString retornaModeloDocumentoNota(double idNota);
  double retornaTipoDocumentoNFe(double idNota);
  TQuery *Q_TagsNFe, *Q_existeCST900, *Q_ExisteCST51, *Q_ExisteCSTMonofasica, *Q_TagsNFeFatura,
      *Q_TagsNFeDuplicatas, *Q_TagsNFeExportacao, *Q_ObsCont, *Q_TagsNFeItem, *Q_TagsNFeItemDI,
      *Q_TagsNFeItemDIAdicoes, *Q_TagsNFeItemCredPresumido, *Q_TagsNFeAutorizaXML, *Q_TagsNFeItemExportacao,
      *Q_DetExportIndireta, *Q_buscaDrawBack, *Q_TagsNFeItemIndicadorOrigemCombustivel, *Q_TagsNFePagamentoCartao,
      *Q_Parte_YB, *Q_ParteNFe;
  std::vector<TQuery *> Q_TagsNFeRef;  // the nine reference queries, in their order

  // ---- Sending (the NF-e send unit) ----
  void btnEnviaClick(TComponent *Sender);
  void enviarFacade();
  void enviarNFeFacade(TQuery *query);
  TRetornoManager enviarLoteNFe(TQuery *query);
  TRetornoManager enviarNFeIndividual(const QString &idNota);
  bool verificaSelecaoEnvioNFe(const QString &operacao);
  void verificarPreAutorizacoesCartao();
  void capturarTransacoesCartao();
  void remarcarSelecaoNFe(TQuery *query);
  // Stores the screen's emission form and reason on a note sent in normal form.
  void ajustarFormaEmissaoNota(double idNota);
  void atualizarNumeracaoNota(TQuery *query);
  void verificarDataFaturamentoRomaneio();
  void validaDataFaturamentoNota(TComponent *dono, const QString &dataFaturamento, const QString &dataSaida,
                                 int empresa);
  bool existePendenciaChaveAdquirente(double romaneio);
  int retornaEnviaGrupoCredPresumido(double empresa);
  // Every wait of the manager (ms); tests put their own clock here and never sleep.
  std::function<void(int)> Aguarda;
  // Card sales whose checkout service is not reachable from here: kept out of the lot.
  QSet<double> FNotasRetidas;
  TQuery *Q_VendasCartao;

  // ---- Resolve (the NF-e reply unit) ----
  void btnResolveClick(TComponent *Sender);
  void resolverFacade();
  void resolverNFeFacade(TQuery *query);

  // ---- Cancellation and voiding (the NF-e cancellation unit) ----
  void btnCancelaClick(TComponent *Sender);
  void btnInutilizaClick(TComponent *Sender);
  void cancelarFacade();
  void inutilizarFacade();
  void verificaSelecaoCancelamento(TQuery *query);
  // The held answers of the cancellation dialog, as its callback would leave them.
  void dadosCancelamento(const QString &justificativa, const QString &motivo, bool confirmado, double pedidoDestino,
                         double recepcaoFisica, bool reimprime);
  void gerenciaCancelamento(TQuery *query);
  void cancelarNFe(double idNota);
  // Without a held justification the note's stored one, else the one of its cancellation
  // event (xmlEvento, the stored one or the component's file); never an invented one.
  void cancelarNFeBanco(double idNota, const QDateTime &dataCancelamento, const QString &xmlEvento = {});
  void setarSituacaoNFeCancelada(const QString &protocolo, const QString &dataCancelamento, const QString &xml,
                                 double idNota);
  void validaRetornoCancelamento(const TRetornoManager &retorno, const QString &chave, double idNota);
  // Whether a manifest holding the CT-e (idNota 0) or the note (idCte 0) is neither in
  // typing nor cancelled; Q_MDFeDocumentos stays on that manifest.
  bool documentoPossuiMDFe(double idCte, double idNota);
  TRetornoManager InutilizarNFe(const QString &aAno, const QString &aCNPJCPF, const QString &aModelo,
                                const QString &aSerie, const QString &aNFIni, const QString &aNFFin,
                                const QString &aJustificativa);
  TQuery *Q_cancelamento, *Q_MDFeDocumentos;
  QString vJustificativaCancelamento, vMotivoCancelamento, vValidaReimpressao = "0", vUltimaMensagemCancelamentoNFe;
  bool vCancelar = false, vReimprime = false;
  double vPedidoDestino = 0, vRecepcaoFisica = 0;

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
  bool semTitulosReceber();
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
  TQuery *Q_RomaneioEnvioMonitoramentoViagem = nullptr;  // the load lists whose trips go to the monitoring
  TQuery *Q_RomaneioXMLSafeTrace = nullptr;  // the load lists whose traceability documents go
  QString FSQLPlugBoleto;
  void geraNossoNumero(double sequencialTituloReceber);
  void reabreNotasPlugBoleto();
  void recarregaParametrosPlugBoleto();
  void fechaConsultasPlugBoleto();
  void retornaTipoRemessa(QString &tipo);
  // The authorised notes' slips through the slip service: registered, then fetched and stored.
  void integrarBoletosPlugBoleto();
  void imprimirBoletosPlugBoleto();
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
  // Before an invoicing is undone ("D"): the invoicing screen's reclassification webhook.
  void enviaReclassificacaoWebhook(const QString &idReclassificacao, const QString &operacao);
  int FcontrolaExibicaoMSGExpedicao = 0;
  bool semDadosExpedicao = false;  // a note of the run had no expedition data read
  // Creates the follow-ups' queries and wires the buttons of the units above.
  void preparaSeguimentoNFe();
  bool vExisteAutoTexto = false;

  // ---- documents and undo ----
  // The documents that go with the goods, by the remittance kind of the company's account.
  void btnDocumentosClick(TComponent *Sender);
  // Undoes the invoicing of the ticked notes of the load list, one transaction per row.
  void btnDesfazerClick(TComponent *Sender);
  // Stop unless every note of the selection is authorised, or in typing or processing
  // but issued in contingency.
  void verificaSelecaoAutorizada(TQuery *query);
  // Stop unless every row of the selection is in typing or exempt (invoiced order,
  // imported CT-e, redelivery).
  void verificaSelecaoFaturamento(TQuery *query);
  TButton *btnDesfazer = nullptr;
  void ligarDocumentos();
  // The selected notes (key list 7), newest first, with whether the order's (or else the
  // note's) collection species takes trade bills ("duplicata" 'S').
  static const char *const SQLDocumentosFinanceiros;

  // ---- receipts, certificates, undo of CT-e and notes on pre-printed paper ----
  // Delivery receipts and the stub list of the ticked notes, after the receipt options.
  void btnComprovanteClick(TComponent *Sender);
  // The receipts of the notes of key list 1, linhas item lines to a part.
  void imprimeComprovante(int linhas, bool Visualiza);
  // The stub list of the selected notes, with each access key as a Code 128 bar code.
  void imprimeRelacaoCanhotos(bool preview);
  // The sanitary-certificate print form once per selected authorised note.
  void BtnCertificadosClick(TComponent *Sender);
  // Undoes the invoicing of the ticked CT-e, one transaction per CT-e.
  void btnDesfazerFaturamentoCTeClick(TComponent *Sender);
  void desfazerFaturamentoCTe(double idViagem, double idCte);
  TButton *btnDesfazerFaturamentoCTe = nullptr;
  TppReport *ppComprovante = nullptr, *ppCanhotos = nullptr;
  TQuery *Q_ComprovanteQuebra = nullptr, *Q_Comprovante = nullptr, *Q_ComprovanteTitulos = nullptr,
         *Q_ComprovanteTotal = nullptr, *Q_Canhotos = nullptr, *Q_ComprovanteRastreabilidade = nullptr;
  // Report events of the receipt.
  void ppDetailBand8BeforePrint();
  void ppTitleBand4BeforePrint();
  void ppDetailBand10AfterPrint();
  void ppGroupFooterBand4BeforePrint();
  void ppSummaryBand5BeforePrint();
  void ppSummaryBand5AfterPrint();
  void ppGroupHeaderBand7BeforePrint();
  void Q_CanhotosAfterOpen(TDataSet *DataSet);
  // Where the receipts and the stub list go instead of the screen or the printer (a PDF
  // file); empty in normal use.
  QString FArquivoComprovantes;
  // Paper notes of a company without NF-e.
  void btnImprimeNotaClick(TComponent *Sender);
  void imprimeNotaLayout(TQuery *query);
  bool verificaSelecaoImpressao(TQuery *query);
  void CriaNovoReport();
  void AtribuiPropriedadesImpressora();
  void preparaDadosNotaLayout(double idNota);
  void removeDadosNotaLayout();
  void setarSituacaoNotaImpressa(double idNota);
  void BtnCancelaIntegralClick(TComponent *Sender);
  void BtnCancelaFormularioClick(TComponent *Sender);
  void cancelarImpressao(int pImprime);
  void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
  void cancelaNotaImpressa(double idNota);
  TQuery *Q_NotaFiscal = nullptr, *Q_ItemNota = nullptr, *ppQ_Reports = nullptr;
  TDataSource *ppDS_Reports = nullptr;
  class TppDBPipeline *pp_Reports = nullptr;
  TppReport *CurrentReport = nullptr;
  int vImprimeCancelamento = 0;  // the cancellation dialog's imprime: 0 whole note, 1 the form only
  void ligarComprovantes();

  // ---- Expedition layout file (the NF-e expedition unit) ----
  // Builds the note's expedition data by the layout, writes the file and queues it to
  // every invoice address of the recipient; every failure is a red log line.
  void gerarArquivoLayoutExpedicao(TQuery *campos, const QString &numeroNota, double codigoEmpresa,
                                   const QString &nomeDestinatario, double idLayout, double idNota,
                                   double idEntidadeDestinatario);
  static void formatarNumeroMascara(const QString &mascara, QString &resultado, const QVariant &valor);
  static void geraArquivoLayout(TQuery *dados, const QString &formato, double idLayout, const QString &arquivo);
  static void formataTextoLayout(const QString &mascara, const QString &valor, QString &resultado);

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
  // The observation of the first ticked note in the observations dialog, from the load-list
  // and the purchase-order tabs; only notes in typing, or a selection with a cancelled one.
  TButton *btnObservacoesRomaneio = nullptr, *btnObservacoesCompraGado = nullptr;
  TDataSource *DS_Observacoes = nullptr;
  void ligarObservacoesNFe();
  void verificaSelecaoObservacoes(TQuery *query);
  void observacoes();
  void btnObservacoesRomaneioClick(TComponent *) { observacoes(); }
  void btnObservacoesCompraGadoClick(TComponent *) { observacoes(); }
  // The access key of the shown note: a click on it opens ppChaveAcesso, whose item copies it.
  TPopupMenu *ppChaveAcesso = nullptr;
  void DBText4Click(TComponent *Sender);
  void CopiarChaveAcesso1Click(TComponent *Sender);
  // The recipient's invoice addresses ('FA') with the company's SMTP settings; the mail
  // password is read only into the component's mail settings.
  TQuery *Q_email = nullptr;
  void abrirEmail(double idEntidade, double codigoEmpresa);
  // Sends through the component's mail settings filled from Q_email's current row; the
  // password is cleared again however the send ends.
  QString enviarEmailAtual(TEmailSettings &email, const QString &assunto, const QString &mensagem,
                           const std::function<QString()> &envia);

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

  // ---- The supplier's document of the incoming-invoice screen ----
  bool documentoDestinadoAtivo() const;
  // Print, preview or export (vTipo "Imprimir", "Visualizar", "Exportar") of the imported note.
  void gerenciarDocumentoDestinado();
  TQuery *Q_XMLMDeExportados = nullptr;
  TSaveDialog *SalvarXMLDFe = nullptr;
  QString vTipo;

  // ---- CT-e and MDF-e ----
  // The CT-e work record: the text handed to the component, its key and emission form.
  struct TCTe {
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso, formaEmissao;
  };
  TQuery *Q_Cte = nullptr, *Q_Viagem = nullptr, *Q_CTeSelecionado = nullptr, *Q_VerificaFat_NFe_CTe = nullptr,
         *Q_buscaNotaporCte = nullptr, *Q_cancelamentoCTe = nullptr;
  TDataSource *DS_Cte = nullptr, *DS_Viagem = nullptr;
  TcxGridDBTableView *cxGridDBTCTeAvulso = nullptr, *cxGridDBTViagem = nullptr;
  // The CT-e side: the CT-e tab, or the trip tab while it shows.
  bool abaCTeAtiva() const;
  bool verificaSelecaoCTe(const QString &operacao);
  void enviarCTeFacade(TQuery *query);
  void gerenciaEnvioCTe(TQuery *query, TRetornoManager &resultado);
  void resolverCTe(TQuery *query);
  // Hands a signed CT-e to the component and reads the reply; the XML the component leaves is
  // stored on the CT-e.
  TRetornoManager transmitirCTe(double idCte, const QString &chave, const QString &assinado, const QString &modo);
  // The reply of a CT-e's or MDF-e's reception read into a result; the XML the component left
  // (of the same key only, when asked) is stored through gravaXml.
  TRetornoManager lerRetornoTransmissao(double id, const QString &chave, const QString &resposta,
                                        const QString &arquivoXml, bool soDaMesmaChave,
                                        const std::function<void(const QStringList &)> &gravaXml, const QString &modo);
  void resolverDocumentoCTe(double idCte, const QString &chave, TRetornoManager &resultado);
  void consultarSituacaoCTe(const QString &chave, TRetornoManager &resultado, double idCte);
  void atualizaSituacaoCTe(const TRetornoManager &resultado, bool digitacao);
  void exibirRetornoCTe(const TRetornoManager &resultado);
  void remarcarSelecaoCTe(TQuery *query);
  void carregarModosEmissaoCTe();
  // Behind "Atualiza" on the CT-e side: at most once every three minutes.
  void atualizaStatusServicoCTe();
  void consultaStatusServicoCTe();
  void alterarModoEmissaoCTe(const QString &modo);
  // The box's CT-e emission form: 1 Normal, 5 FS-DA, 7 SVC-RS, 8 SVC-SP, 4 EPEC, 3 NFF.
  int retornaFormaEmissaoCTe(QString *nome = nullptr) const;
  void setarFormaEmissaoCTe(double idCte, const QString &motivo);
  void setarSituacaoCTeProcessamento(double idCte);
  void setarSituacaoCTeAutorizado(const TRetornoManager &resultado);
  void setarSituacaoCTeDigitacao(double idCte);
  void setarSituacaoCTeDenegado(double idCte);
  void setarSituacaoCTeCancelado(double idCte, const QString &chave, const QString &tipo, const QStringList &xml,
                                 const QString &dataCancelamento);
  void gravarXMLCTe(const QStringList &xml, double idCte);
  // Vehicle and ICMS tags a CT-e must carry; one red line per fault.
  bool validaTagsCTe(double idCte);
  // The insurers' endorsement of the run's CT-e and of the cancellations still pending (the
  // CT-e endorsement unit); a failure ends the run at that CT-e and is logged in red.
  void averbarSeguroFacade(TQuery *query);
  // TX2 of a CT-e (the CT-e TX2 unit).
  void gerarTX2CTe(TCTe &cte);
  void gravarTX2CTe(const TCTe &cte);
  // Cancellation, export and e-mail (the CT-e cancellation unit).
  void verificaSelecaoCancelamentoCTe(TQuery *query);
  void cancelarCTeFacade();
  void cancelarCTesSelecionados(TQuery *query);
  void cancelarCTe(double idCte);
  // Records the cancellation in the database: the CT-e gives up its trip orders.
  void cancelarCTeBanco(double idCte, const QDateTime &dataCancelamento);
  QString validaRetornoCancelamentoCTe(const QString &protocolo, const QString &codigo, const QString &mensagem,
                                       const QString &justificativa, double idCte, const QString &dataCancelamento);
  void verificaSelecaoExportaXMLCTe(TQuery *query);
  void exportarXMLCTe(const QString &chave, const QString &pasta, const QString &xml);
  void verificaSelecaoReenviarEmailCTe(TQuery *query, bool aposAutorizacao);
  void gerenciaReenvioEmailsCte(TQuery *query, bool aposAutorizacao);
  void enviarEmailCTe(const QString &chave, bool detalhado, const QStringList &xml, double codigoEmpresa,
                      const QString &nomeTomador, const QString &numero, double idEntidade);
  // Builds the CT-e and trip tabs' queries and grids (called once by the constructor).
  void criarAbasCTe();
  // The opening both CT-e entries share: the list, the parameters, the modes and the screen.
  void abrirAbaCTe(TQuery *lista, const QString &vazia);

  // ---- CT-e printing, freight letters and insurance endorsement ----
  // The CT-e side of the print and preview buttons (the CT-e printing unit).
  void imprimeCTeFacade();
  void previewCTe();
  // The DACTE conference report of key list 5, or of the manual CT-e of key list 25 (ppRCT).
  TppReport *montaDacteConferencia(bool manual);
  TppReport *DacteConferencia = nullptr, *ppRCT = nullptr;
  TQuery *Q_DacteConferencia = nullptr, *Q_DocDacte = nullptr, *Q_ServicoDacte = nullptr,
         *Q_DacteTransportador = nullptr;
  int paginaDacte = 0;
  // The conference report's statements, for the shared set-up and band events.
  TConsultasDacte ConsultasDacte() { return {Q_DacteConferencia, Q_DocDacte, Q_ServicoDacte, Q_DacteTransportador}; }
  void ppHeaderBand1BeforePrint(TppImage *logo, TppLabel *pagina);
  void ppDetailBand4BeforePrint();
  void ppDetailBand6BeforePrint(TReportItem *descricao, TReportItem *cpf, TReportItem *chave);
  // Freight letters of the ticked CT-e: first prints registered, printed ones to the reprint.
  void imprimeCartaFrete(bool p_imprimir);
  void reimprimeCartaFrete(bool direto);
  void registraEmissaoCartaFrete(double idCartaFrete);
  void geraNotaEntradaCartaFrete();
  void ppCartaFreteBeforePrint();
  void verificaRetiradaCabecalhoCartaFrete(bool comCiot);
  void ajustaCabecalhoCartaFrete(bool comCiot);
  void montaCartaFrete();
  void imprimeRelatorioCartaFrete(bool direto);
  TppReport *ppCartaFrete = nullptr;
  TppDBPipeline *ppBDECartaFrete = nullptr;
  TQuery *Q_CartaFrete = nullptr, *Q_CartaFreteImpressa = nullptr;
  TDataSource *DS_CartaFrete = nullptr, *dsCartaFreteImpressa = nullptr;
  TppMemo *ppMemo1 = nullptr, *ppMemo2 = nullptr, *ppMemo3 = nullptr;
  TppLabel *pplblcontrato = nullptr, *ppLabel278 = nullptr, *pplblSemValor1 = nullptr, *pplblSemValor2 = nullptr,
           *pplblSemValor3 = nullptr;
  TppImage *ppLogoEmpresa = nullptr, *ppLogoEmpresa1 = nullptr, *ppLogoEmpresa2 = nullptr;
  std::vector<TReportItem *> cabecalhoCartaFrete;  // the issuer's header of the three parts
  // The tick columns of the CT-e grids and the selection buttons on the CT-e tabs.
  void marcarCTeSelecionados(TcxGridDBTableView *grade);
  void habilitaAcoesSelecaoCTe(TcxGridDBTableView *grade);
  void cxGridDBTViagemSelPropertiesEditValueChanged(TComponent *Sender);
  void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TComponent *Sender);
  void criarAcoesCTeImpressao();
  // Insurance endorsement (the CT-e endorsement unit).
  TButton *btnAverbarSeguro = nullptr, *btnAverbarSeguroManual = nullptr;
  TQuery *Q_CtePendenteAverbacaoSeguro = nullptr, *Q_insereAverbacao = nullptr, *Q_ExcluiAverbacao = nullptr;
  void btnAverbarSeguroClick(TComponent *Sender);
  void averbarSeguroCTe(TQuery *query);
  TQuery *selecionarCTeAverbacaoPendente();
  void gravaRetornoAverbacao(const TXMLAverbacao &retorno, bool cancelamento, double idCte);
  void criarConsultasAverbacao();
  // Whether a receivable title of the CT-e has already received something.
  bool verificaTitulosCTeRecebidos(double idCte);

  // ---- MDF-e ----
  // The manifest on its way through a send run: the TX2 text of one document, its key and
  // what the authority answered.
  struct TMDFe {
    double id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao, retorno_completo;
  };
  // The TX2 text of one manifest, every document of a run under the same batch number.
  void gerarTX2MDFe(TMDFe &mdfe, double lote);
  void gravarTX2MDFe(const TMDFe &mdfe);
  // A technical note of the manifest in force: its start date after 01/01/2021 and reached.
  bool notaTecnicaMDFeVigente(const QString &nota, double versao, double empresa);
  // One statement on a document; a refusal names the step (when there is one), then the
  // database's text. The CT-e and MDF-e writers share it.
  static void gravaDocumento(const QString &passo, const QString &sql, const std::function<void(TQuery &)> &parametros);
  // One batch number for every manifest of a send run.
  double retornaNumeroLoteMDFe();
  void setarFormaEmissaoMDFe(TMDFe &mdfe, int forma, const QString &motivo);
  void setarSituacaoMDFeProcessamento(double idMdfe);
  void setarSituacaoMDFeAutorizado(const TRetornoManager &resultado);
  void setarSituacaoMDFeDenegado(double idMdfe);
  void setarSituacaoMDFeDigitacao(double idMdfe);
  // Only a record whose situation is 'E': the closing's date, protocol and user.
  void setarSituacaoMDFeEncerrado(const TRetornoManager &resultado);
  void setarSituacaoMDFeCancelado(const QString &chave, const QStringList &xml, const QString &dataCancelamento,
                                  double idMdfe);
  void gravarXMLMDFe(double idMdfe, const QStringList &xml);
  // A reply applied to the manifest; a return to typing only where the caller allows it.
  void atualizaSituacaoMDFe(const TRetornoManager &resultado, bool digitacao);
  void exibirRetornoMDFe(const TRetornoManager &resultado);
  // A state's abbreviation as the documents accept it (the 27 states and "EX" abroad).
  static bool validaUF(const QString &uf);

  // ---- MDF-e tab: send, resolve, cancel, close, driver, e-mail and printing ----
  // The manifests of key list 16 closed for emission (or of one load list or trip), the
  // selection (key list 1) and the event queries of one manifest.
  TQuery *Q_MDFe = nullptr, *Q_MDFeSelecionado = nullptr, *Q_MDFeRomaneioViagem = nullptr,
         *Q_VerificaFatVia_MDFe = nullptr, *Q_CancelamentoMDFe = nullptr, *Q_EncerramentoMDFe = nullptr,
         *Q_MDFeEmail = nullptr, *Q_DadosCondutorMDFe = nullptr;
  TDataSource *DS_MDFe = nullptr;
  TcxGridDBTableView *cxGridDBTVMDFe = nullptr;
  TButton *btnInserirCondutor = nullptr, *btnObservacaoMDFe = nullptr;
  struct TFormaEmissao;
  void criarAbaMDFe();
  // The MDF-e tab is visible and in front: the shared buttons act on manifests.
  bool abaMDFeAtiva() const;
  TQuery *selecionarMDFe() override;
  void marcarSelecaoMDFe(int valor);
  void inverterSelecaoMDFe();
  // Stops with its warning while a note of the manifest's load list is not authorised,
  // cancelled or in contingency; a failing manifest ends the run and the rows are ticked again.
  void enviarMDFeFacade(TQuery *query);
  bool verificaSelecaoMDFe(const QString &operacao);
  // 2 "CONTINGENCIA" when the box shows its second item, else 1 "NORMAL".
  TFormaEmissao retornaFormaEmissaoMDFe() const;
  void gerenciaEnvioMDFe(TQuery *query, TRetornoManager &resultado);
  void remarcarSelecaoMDFe(TQuery *query);
  void resolverMDFe(TQuery *query);
  // Hands a signed MDF-e to the component and reads the reply; the XML it leaves is stored.
  TRetornoManager transmitirMDFe(double idMdfe, const QString &chave, const QString &assinado, const QString &modo);
  void resolverDocumentoMDFe(double idMdfe, const QString &chave, TRetornoManager &resultado);
  void consultarSituacaoMDFe(const QString &chave, TRetornoManager &resultado, double idMdfe);
  void atualizaStatusServicoMDFe();
  void consultaStatusServicoMDFe();
  void alterarModoEmissaoMDFe(const QString &modo);
  void carregarModosEmissaoMDFe();
  // The MDF-e tab of the load-list and trip screens (load list or trip 0 for none).
  void verificaMDFeRomaneioViagem(double romaneio, double viagem);
  void habilitaEdocViagem(double romaneio, double viagem);
  void Q_ViagemAfterScroll(TDataSet *DataSet);
  double v_sequencial_viagem_selecionada = 0;
  // Checks of the shared actions on the MDF-e tab; each warns and aborts.
  void verificaSelecaoExportaXMLMDFe(TQuery *query);
  void verificaSelecaoCancelamentoMDFe(TQuery *query);
  void verificaSelecaoObservacaoMDFe(TQuery *query);
  void btnObservacaoMDFeClick(TComponent *Sender);
  void verificaSelecaoReenviarEmailMDFe(TQuery *query, bool aposAutorizacao);
  void cancelarMDFeFacade();
  void gerenciaCancelamentoMDFe(TQuery *query);
  // One transaction per manifest: committed only when the authority accepts the event; a
  // refusal leaves the manifest as the authority's consult has it.
  void cancelarMDFe(double idMdfe);
  // Status and text of the event reply as the event reader fills them (situacao,
  // descricaoSituacao); anything but 135 raises that text.
  void validaRetornoCancelamentoMDFe(const TRetornoManager &evento, double idMdfe, const QString &justificativa);
  void reenviarEmailMDFeFacade();
  void gerenciaReenvioEmailsMDFe(TQuery *query, bool aposAutorizacao);
  void enviarEmailMDFe(const QString &chave, double idMdfe, bool exibeLog, const QStringList &xml, double codigoEmpresa,
                       const QString &numero);
  void exportarXMLMDFe(TQuery *query, const QString &pasta);
  void btnEncerraClick(TComponent *Sender);
  void encerrarFacade();
  void gerenciaEncerramentoMDFe(TQuery *query);
  // The closing event, then a consult: only a consult answering "closed" moves it to 'E'.
  void encerrarMDFe(double idMdfe);
  void btnInserirCondutorClick(TComponent *Sender);
  // The driver's inclusion event through the document-manager server, each value of the
  // line percent-encoded; a failure rolls back and stores no driver.
  void inserirCondutorMDFe();
  bool pesquisarCondutorMDFe(QVariant &codigo);
  void gravarCondutorMDFe(TDataSet *condutor, double idMdfe);
  // The DAMDFE of the selection: printed, or merged into one PDF and opened.
  void imprimirMDFe();
  void previewMDFe();

  // ---- Trip and load-list tabs ----
  TQuery *Q_ViagemCteNfe = nullptr, *Q_Observacoes = nullptr, *Q_CTE_Viagem_Abastecimento = nullptr;
  TButton *btnObservacoesViagem = nullptr;
  TppReport *ppRViagemAbastecimento = nullptr;
  TppImage *ppImage1 = nullptr;
  double v_id_viagem_romaneio = 0, v_sequencial_romaneio_viagem = 0;
  // The trip list of a load list, the tab-change and scroll events (called once by the constructor).
  void criarAbaViagemRomaneio();
  void PageControl1Change(TComponent *Sender);
  // The document label at its place (past the row's other visible buttons when they reach
  // it), the preview button under it and the print button beside the preview.
  void posicionaBotoesImpressao(const QString &rotulo, int esquerda);
  void configuraBotoesAba();
  void Q_RomaneioAfterScroll(TDataSet *DataSet);
  void verificaViagemRomaneio(double romaneio);
  void habilitaEdoc_Nfe_Cte(double romaneio);
  void btnObservacoesViagemClick(TComponent *Sender);
  void verificaSelecaoObservacoesCTe(TQuery *query);
  void previewAbastecimentoViagem(bool imprimir);
  void ppRViagemAbastecimentoBeforePrint();

  // ---- NFS-e and NFC-e ----
  // Point-of-sale callers name the parameter query that configures the connection.
  enum TTipoConexao { tcBDE, tcDBE };
  enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };
  // Address, cookie and delimiter of the company's document-manager server; each missing
  // setting is refused with its "Atenção! … não configurado!" and nothing is changed.
  void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                               TOrigemEnvio_Log Origem_Envio_log);
  TConexaoManagerEdoc ManagerNFCe;  // the wire of the NFS-e and coupon operations
  // Point-of-sale coupons: the kind of document a coupon becomes and its TX2.
  enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
  struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso, situacao, descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
  };
  double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
  // Appends the entry to the tape, then stores the tape (or, without one, the entry) on the coupon.
  void RegistrarLogNFCe(const QString &Ocorrencia, TRichEdit *mmFita, double idCupom);
  struct TFormaEmissao {
    short codigo = 1;  // 1 normal; other codes are contingency forms (9 offline)
    QString descricao, MotivoContingencia;
  };
  // Send ("E") only in typing, resolve ("R") only in processing, contingency only with a reason.
  static bool validarEnvioCupom(const QString &situacao, const QString &acao, const TFormaEmissao &forma);
  // A consult line (nprotenvio, chave, cstat, xmotivo, situacao, envemail, email, dtCancelamento,
  // dtAutorizacao, nnf, serie, nprotcanc, then the XML) into a result with the situation's letter.
  void lerRetornoManager(const QString &linha, TRetornoManager &resultado);
  // Emission modes and status of the server, the terminals' emission type (the NFC-e unit).
  using TStatusNFCe = ::TStatusNFCe;
  bool verificarManagerAtivoNFCe();
  QString ConsultaFormaEmissaoNFCE();
  QString ConsultaFormaEmissaoNFE();
  void SetarModoManagerNFCe(const QString &modo);
  void AlterarModoNFeParametros(const QString &modo);
  QString ConsultarStatusNFeParametros();
  void AtualizarTipoEmissaoPDVs(const QString &tipoEmissao, TTipoConexao conexao, const QDateTime &dataContingencia,
                                const QString &motivo, double codigoEmpresa);
  void InserirLogTipoEmissao(const QString &motivo, const QString &usuario, TTipoConexao conexao,
                             double contingenciaForma, double codigoEmpresa, double idUsuario, double tipoEmissao,
                             double numeroPDV);
  // "CONTINGENCIA" when the server's CT-e mode is FS-DA (the box then shows it), else "NORMAL".
  void retornaModoCTe(QString &modo);
  // The server's "NumeroAutomatico" of "NFCE", "NFE", "MDFE" or "CTE"; empty for any other kind.
  void retornaNumeroAutomatico(const QString &tipo, QString &numeroAutomatico);
  // ---- Point-of-sale coupon operations (the NFC-e operation units) ----
  // Each public operation speaks to the server set up by setarParametrosEDocNFCe, writes
  // its progress to the caller's tape (which may be absent) and the coupon's log, and
  // changes the coupon on the point-of-sale connection (ConexaoPDV(tcDBE)).
  bool exceptionStandBy = false;  // the last error was the server's stand-by exception
  TQuery *Q_Parametros_NFCe_DBE = nullptr, *Q_NFCe = nullptr, *Q_Cancelamento_NFCe = nullptr;
  // Sends a coupon in typing; true when it may be taken as issued.
  bool EnviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                  TTipoEnvioNFCe TipoEnvio);
  TRetornoManager enviarNFCeManager(double idCupom, TRichEdit *mmFita, const TFormaEmissao &forma);
  // The whole lot text of the coupon (header, totals, items, payments, printer, e-mail).
  void gerarTX2NFCe(TNFCe &rNFCe);
  // Every column of the current row but the last as "name=value" (its lines joined), nulls skipped.
  static void escreverCamposTX2(QStringList &tx2, TDataSet *q);
  void gravarTX2Cupom(const TNFCe &rNFCe);
  // The texts of the coupon TX2's queries (header, totals, items, payments), to measure them alone.
  static QStringList consultasTX2NFCe();
  void consultarNFCeManager(double idCupom, const QString &chave, TTipoEnvioNFCe TipoEnvio,
                            TRetornoManager &resultado);
  void atualizarSituacaoCupom(const TRetornoManager &resultado, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
  void setarCupomAutorizado(const TRetornoManager &resultado);
  void setarCupomDenegado(double idCupom);
  void setarCupomDigitacao(double idCupom);
  void setarCupomProcessamento(double idCupom);
  TStatusNFCe ConsultarStatusNFCe(TRichEdit *mmFita);
  TStatusNFCe ConsultarStatusNFe(TRichEdit *mmFita);
  // Follow-ups.
  QString ResolverNFCe(double idCupom, const QString &chave_Acesso, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager ConsultarNFCe(double idCupom, const QString &chave_Acesso, TRichEdit *mmFita,
                                TTipoEnvioNFCe TipoEnvio);
  // The coupon is marked cancelled in the same transaction as the request: a refused
  // cancellation leaves it authorised.
  void CancelarNFCe(double idCupom, const QString &chave_Acesso, const QString &Justificativa, TRichEdit *mmFita,
                    const QString &UserName, TTipoEnvioNFCe TipoEnvio);
  void DescartarNFCe(double idCupom, const QString &chave_Acesso, TRichEdit *mmFita, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager InutilizarNFCe(const QString &Serie, const QString &NotaIni, const QString &NotaFin,
                                 const QString &motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
  void ImprimirNFCe(const QString &chave_acesso, TRichEdit *mmFita);
  void PreviewNFCe(const QString &chave_acesso, TRichEdit *mmFita);
  // "I" first print, "R" reprint. Files named by the server come only from ServerURL and
  // must be the PDF asked for; they are opened or printed through the shell hook.
  QString ImprimirNFe_NFCeManagerEdoc(const QString &ID_CUPOM, const QString &chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                      const QString &TipoImpressao);
  void EnviarEmailNFCe(double idCupom, const QString &Emails, const QString &Chave_Acesso, TRichEdit *mmFita,
                       TTipoEnvioNFCe TipoEnvio);
  void RecuperarXMLNFCe(const QString &chave_acesso, TRichEdit *mmFita, double idCupom, TTipoEnvioNFCe TipoEnvio);
  void CarregarMotivosContingenciaNFCe(TComboBox *Combo);
  bool caixaFechado(double idCupom);
  void gravarProtocoloCancelamentoCupom(double idCupom, const QString &protocolo);
  static QString extrairXMLRetorno(const QString &xml);
  // Re-send, send as NF-e and the reply routines.
  bool ReenviarNFCe(double idCupom, TRichEdit *mmFita, const TFormaEmissao &FormaEmissaoSelecionada,
                    const QString &UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
  TRetornoManager enviarCupomComoNFe(TRichEdit *mmFita, const TFormaEmissao &forma, TTipoEnvioNFCe TipoEnvio,
                                     double idCupom);
  TRetornoManager interpretarRetornoManagerNFCe(const QString &chave, const QString &retorno,
                                                const QString &descricaoForma, TTipoEnvioNFCe TipoEnvio,
                                                double idCupom);
  void TratarRejeicaoManagerNFCe(const QString &retorno, double idCupom);
  void GravarXMLRetornoSefaz(const QString &XMLEnvio_RetornadoSEFAZ, const QString &RetornoSEFAZ, double id_cupom);
  void setarCupomCancelado(const QString &dataCancelamento, const QString &motivo, const QString &usuario,
                           double idCupom);
  void atualizarDataEmissaoCupom(double idCupom);
  QString retornaDescricaoSituacaoCupom(const QString &situacao);
  TRetornoManager lerRetornoCancelamentoManager(const QString &retorno) const;
  void lerRetornoSimplesManager(const QString &retorno, TRetornoManager &resultado) const;
  void verificaRejeicaoManager(const QString &retorno) const;
  // CF-e SAT and the coupon look-ups.
  void EnviarCFeSAT(TRichEdit *, const TFormaEmissao &, TTipoEnvioNFCe, const QString &, double) {}
  void ReenviarCFe(TRichEdit *mmFita, const TFormaEmissao &forma, TTipoEnvioNFCe TipoEnvio, const QString &UserName,
                   double idCupom, bool &resultado);
  void CancelarCFe(const QString &chave, const QString &Justificativa, TTipoEnvioNFCe TipoEnvio,
                   const QString &UserName, TRichEdit *mmFita, double idCupom);
  double retornaCategoriaCupom(double idCupom);
  QString retornaCNPJIntermediadorCategoriaPDV(double categoria);
  QString retornaPerfilIntermediadorCategoriaPDV(double categoria);
  void setarSituacaoCupomNaoTransmitido(double idCupom);
  void Registra_Log_Retorno(const QString &form, const QString &action, const QString &obs);

private:
  void criarConsultasNFCe();
  // The cancellation both coupon kinds go through: only an authorised coupon, never after the
  // till is closed, marked cancelled in the transaction of the request. Cancela asks the
  // service and answers its reply (Motivo: the text a refusal shows); a reply "C" commits.
  void cancelarCupom(double idCupom, TRichEdit *mmFita, const QString &Documento, const QString &Recusa,
                     const QString &Justificativa, const QString &UserName,
                     const std::function<TRetornoManager(QString &Motivo)> &Cancela);
  QString caminhoNFCe(TTipoEnvioNFCe TipoEnvio) const;
  // The tape's colour and style for the next entry: black is regular, any other bold.
  static void corFita(TRichEdit *mmFita, TColor cor);
  // A statement on the point-of-sale connection: inside its open transaction, else committed alone.
  void executaCupom(const QString &sql, const std::function<void(TQuery &)> &parametros);
  // Fetches the file the server names, only from ServerURL and only of the kind asked for.
  QString baixarArquivoManager(const QString &endereco, const QString &destino, const QByteArray &assinatura);

public:
  QDateTime fDataServidor();
  QDateTime ServerDate();
  // The point-of-sale operations' own connection (tcDBE) or "Data_Base" (tcBDE).
  TDatabase *ConexaoPDV(TTipoConexao conexao);
  TDatabase *FConexaoPDV = nullptr;
  TTipoConexao FtipoConexao = tcBDE;
  TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;
  // The NFS-e tab (the NFS-e unit).
  TQuery *Q_NFSe, *Q_TagsNFSe, *Q_DadosImpressaoNFSe, *Q_TagsNFSeVarzelo, *Q_FaturaNFSe, *Q_ItensNFSeVarzelo,
      *Q_UsuarioPreferencias;
  TDataSource *DS_NFSe;
  TcxGridDBTableView *DBTVNFSe;
  bool abaNFSeAtiva() const;
  TQuery *selecionarNFSe();
  // The RPS text of nfe.id_nota into nfe.NFe, stored on the note.
  void gerarNFSe(TNFe &rNFe);
  void gerenciarEnvioNFSe(TQuery *query);
  void enviarLoteNFSe(TQuery *query);
  void adicionarImpressoraNFSe(TNFe &rNFe);
  // A consult line (nprotocolo, idintegracao, motivo, situacao, envemail, email,
  // dtCancelamento, dtAutorizacao, nrps, serie, nprotcanc) into a result.
  void lerRetornoNFSe(const QString &linha, TRetornoManager &resultado) const;
  void atualizarSituacaoNFSe(const TRetornoManager &resultado);
  void gerenciarResolucaoNFSe(TQuery *query);
  void resolverNFSe(TQuery *query);
  void consultarNFSePorIdIntegracao(double idNota, QString &retorno);
  void consultarNFSePorRps(const QString &cnpj, const QString &rps, const QString &serie, QString &retorno);
  void consultarNFSeExistente(const QString &linha, QString &retorno);
  void consultarNFSePorHandle(const QString &handle, QString &retorno);
  void consultarHandleNFSe(double idNota, QString &handle);
  static bool nfseLocalizada(const QString &retorno);
  void descartarNFSe(double idNota);
  void gerenciaReenvioemailsNFSe(TQuery *query);
  void verificaSelecaoReenviarEmailNFSe(TQuery *query);
  void enviarEmailNFSe(double idNota, const QString &nomeDestinatario, const QString &numeroNota, double idEntidadeDest);
  void verificarCertificadoStatusNFSe();
  // The company's city as the document manager names it.
  QString cidadeNFSe() const;
  void criarConsultasNFSe();

  // ---- EPEC transmission, NFS-e export, print and preview (the EPEC and NFS-e print units) ----
  // The stored NF-e of the query, from its current row to its end, sent as lot "1" to the
  // normal service; each protocol is applied to the note of the query with its key.
  void enviar_nfeEpec_completo(TQuery *query);
  // Marks an entry of a mode box disabled while FS-DA is not permitted (once).
  void desabilitaItemModo(TComboBox *combo, int indice, bool aplica);
  // The NFS-e's XML as the document manager exports it, downloaded to the folder as the
  // note's number + ".xml".
  void exportarXMLNFSe(double idNota, const QString &pasta);
  // The NFS-e print request of a note of the selection: with pdf, the PDF downloaded to the
  // temporary folder (its path); else the server prints it (empty).
  QString imprimirNFSeManager(TDataSet *nota, bool pdf);
  // A file at an address the document manager gave: fetched only from the configured server
  // and kept only when it is the kind asked for ("pdf" or "xml"); its path.
  QString baixarArquivoManagerEdoc(const QString &endereco, const QString &arquivo, const QString &tipo);
  void previewNFSe();
  TppReport *RelatorioNFSe = nullptr;  // the NFS-e conference report, built at its first use
  TppImage *ppImage5 = nullptr;
  TppLabel *ppLabelDocumentoNFSe = nullptr, *ppLabelParaNFSe = nullptr, *ppLabelConferenciaNFSe = nullptr;
  TQuery *Q_DanfeConferenciaNFSe = nullptr, *Q_DanfeConferenciaItemNFSe = nullptr,
         *Q_DanfeConferenciaFaturaNFSe = nullptr;
  void RelatorioNFSeBeforePrint();
  void ppGroupHeaderBand9BeforePrint();
  void ppDetailBand19BeforePrint();
  // E-mails the NFS-e of the query, one by one, with the action buttons off.
  void gerenciaEnvioemailsNFSe(TQuery *query);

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
  TNFe gerenciarDocumentoRecebido();
  void abreParametrosEmpresa(double empresa);
  // The operations panel of a company that sends its notes, or the printing panel of one that does not.
  void preparaPaineis(int altura);
  void carregarMotivosContingencia();
  int FModoAnterior = 0;  // the box's previous choice
  void preencheModos();
  void lerConfiguracaoNFe();
  void selecionarImpressoraSalva();
  void gravarImpressoraSelecionada();
  static void marca(TcxGridDBTableView *grade, TQuery *q, const QString &colunaChave, const QString &campo, int valor);
  [[noreturn]] void naoDisponivel(const QString &oque) const;
  void criarConsultasNFe();
  // The action buttons are off while it lives, and on again however the action ends.
  struct TBotoesDesligados {
    explicit TBotoesDesligados(TF_eDoc_Nativo *f) : form(f) { form->habilitarBotoes(false); }
    ~TBotoesDesligados() { form->habilitarBotoes(true); }
    TF_eDoc_Nativo *form;
  };
  // A send or resolve button: an NFC-e is the point of sale's (refused with its text), the
  // billing-date control may refuse, then the action runs with the buttons off.
  void executaAcaoBotao(const QString &recusaNFCe, const std::function<void()> &acao);
  // A step over the selection: a failure re-ticks the selection and goes red to the log.
  void executaSobreSelecao(TQuery *query, const std::function<void()> &passo);
  // The resolve of a selection of CT-e or MDF-e: only in the normal form of emission (else the
  // clerk is told so) and on a selection its check accepts; each document (its id in campoId,
  // its key) consulted and brought up to date in turn, then `depois`; a failure re-ticks the
  // selection and goes red to the log.
  struct TResolveSelecao {
    const char *campoId;
    std::function<bool()> modoNormal, selecaoAceita;
    std::function<void(double, const QString &)> resolveUm;
    std::function<void()> depois, remarca;
  };
  void resolverSelecao(TQuery *query, const TResolveSelecao &resolve);
  // Whether a consult's situation leaves the document to be resolved from the consult itself:
  // in processing, none, or the component's REGISTRADA, ENVIADA, REJEITADA.
  static bool resolvePelaConsulta(const QString &situacao);
  // The consult's answer taken as the authority's protocol of the document (its code the
  // situation), as a send's answer is; `documento` names it on the log ("CTe", "MDFe").
  void resolverPelaConsulta(double id, const QString &chave, const TRetornoManager &consulta, TRetornoManager &resultado,
                            const QString &documento);
  void criarConsultasCancelamento();
  void ligarAcoesNFe();

  // ---- Commitment term and report logos (the commitment-term unit) ----
  // The commitment-term model of the sales parameters merged over the load lists of the
  // ticked notes, printed without showing the document-model dialog.
  void btnTermoCompromissoClick(TComponent *Sender);
  // The logo events of the manager's reports: a visible logo image still tagged 0 gets
  // the company logo once (tag 1); any failure leaves it empty.
  static void logoRelatorioBeforePrint(TppImage *imagem);
  void ligarTermoCompromisso();

 public:
  // ---- Return voucher, load-list report and pallet voucher (the reports unit) ----
  // The documents run's last steps: the return voucher of the last selected note, the
  // report of the load lists of key list 14 and the pallet voucher of the last note.
  void imprimeRelatoriosDocumentos(double idNotaFiscal);
  void montaRelatoriosDocumentos();  // builds the three reports at their first use
  void visualizarValePallet(double idNotaFiscal);  // on the screen after a send; never stops it
  void ppVoucherBeforePrint();
  void ppRelatorioBeforePrint();
  void ValePalletBeforePrint();
  TQuery *QVoucher = nullptr, *Q_Relatorio = nullptr, *Q_ValePallet = nullptr;
  TppReport *ppVoucher = nullptr, *ppRelatorio = nullptr, *ValePallet = nullptr;
  TppImage *ppImage3 = nullptr, *ppImage7 = nullptr, *ppImage9 = nullptr;
  // Stand-alone CT-e grid and trip grid: their ticked CT-e into key list 1.
  void marcarCTeAvulsoSelecionados();
  void marcarCTeViagemSelecionados();
};

extern TF_eDoc_Nativo *F_eDoc_Nativo;

// The NF-e contingency server of a state ("SVC-AN" or "SVC-RS"); empty for a state in neither list.
QString SvcDaUF(const QString &uf);

// The stored XML of a document to print (its column campoXml) and, when its situation is
// "C", the cancellation kept in the table's XML_CANCELAMENTO: a cancelled document prints
// marked as such.
QString XmlParaImpressao(TDataSet *documento, const QString &campoXml, const QString &campoSituacao,
                         const QString &tabela, const QString &campoId);
