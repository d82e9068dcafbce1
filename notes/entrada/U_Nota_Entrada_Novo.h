#pragma once
// The incoming-invoice browser. Its query Q_Nota_Entrada is at the same time the record
// the header form edits; the checks of every save of a note run in its before-post, whoever
// saves it (the header, or an import that closes the note it made without showing it).
#include "C_EntryGrid2.h"

#include <DBTables.h>

#include <functional>

class TCheckBox;
class TDBGrid;
class TcxGrid;
class TcxGridDBBandedTableView;
class TLabel;
class TOpenDialog;
struct TSupplierDocumentSettings;
class TPageControl;
class TProgressBar;
class TRichEdit;
class TTabSheet;
class TMenuItem;
class TComboBox;
class TDBLookupComboBox;
class TDateTimePicker;
class TEdit;
class TPanel;
class TSupplierDocument;
class Exception;

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Notas_Destinadas_Mde;

// True while the note in the header was just made by an XML mapping screen (the save then
// does not ask for its issuer); cleared when the clerk changes a note.
extern bool vNotaImportada;
// True while the CT-e import runs unattended: the item checks raise instead of asking.
extern bool vImportacaoAutomaticaMultiCTe;

// A note on its way up the chain of complements to the first note.
struct TRetornoNFOrigem {
  double codigo_empresa = 0;
  double sequencial_nota_entrada = 0;
  double cod_cli_for = 0;  // supplier, or customer for a return
  int devolucao = 0;
  double Nota_Entrada = 0;
  QString Serie;
  double Nota_Complemento = 0;
  QString Serie_Complemento;
};

class TF_Nota_Entrada_Novo : public TF_EntryGrid2 {
public:
  explicit TF_Nota_Entrada_Novo(TComponent *AOwner);
  ~TF_Nota_Entrada_Novo() override;

  TQuery *Q_Nota_Entrada;
  TDataSource *DS_Nota_Entrada;
  TUpdateSQL *Upd_Nota_Entrada;
  // The companies the user may see, with the pseudo-row 0 "<Todas>" (empty CNPJ).
  TQuery *Q_Empresa;
  TDataSource *DSEmpresa;
  TQuery *Q_ConfigKovra;
  TQuery *Q_NotaEntradaParametro;
  TQuery *Q_BuscaNFOrigem;
  TQuery *qryFluxoEntrada;  // fluxo_entrada of the company (:p_codigo_empresa)
  TQuery *Q_ParametrosEDoc;
  // "Multi CTe": the CT-e of the loads (and their complements) not finalised, of every company;
  // its update object never applies.
  TQuery *Q_MultiCTE;
  TDataSource *DS_MultiCTE;
  TUpdateSQL *Upd_MultiCTE;
  // The Multi CTe settings of the selected company, or of the company it is a branch of.
  TQuery *Q_ParametroMultiCte;
  // Label (in and out) and colour name of a situation letter of the screens.
  TStoredProc *SP_DESCRICAO_SITUACAO_TELAS;
  TDBGrid *grd_NotasEntrada;
  TSpeedButton *BtneDoc, *btn_ExportaExcelNotaEntrada;
  TMenuItem *eDoc1, *ImportaXML1;  // "Importa XML" runs the search

  TF_Nota_Entrada_Detalhe_Novo *Detalhe = nullptr;

  TPageControl *PageControl1;
  TTabSheet *TabNotasEntrada, *TabImportacaoXml, *TabMultiCTe;  // the last only with the integration on

  // ---- "Importação XML": the documents issued to the selected company with no incoming
  // invoice yet. Its check marks and edits stay in memory: its update object never applies.
  TQuery *Q_ImportaXML;
  TDataSource *DS_ImportaXML;
  TUpdateSQL *Upd_ImportaXML;
  TcxGrid *grd_ImportacaoXml;
  TcxGridDBBandedTableView *view_ImportacaoXml;
  TRichEdit *redtResultado;  // every action of the tab writes its lines here
  TProgressBar *ProgressBar1;
  TSpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *b_mde, *btnIgnorarImportacao,
      *btnDesfazerIgnorarImportacao, *btnExportaExcel, *btnImportarManual, *b_importa_nota,
      *btnForcarDownloadXML,  // shown disabled: the download is a step of "Gerar Nota Entrada"
      *btnArquivoRTM,         // "Download DaNFe/DaCTe"
      *btnExportarXML,        // "Exportar XML em pasta local"
      *btnDadosXml;           // "Dados &XML": one document by key, file or folder into the mapping
  TOpenDialog *dlgOpenXML;
  TCheckBox *cbExibiDocumentosImportacaoXmllgnorada;
  // The legend; the list paints its rows in these labels' font colours.
  TLabel *lbLegendaPendente, *lbLegendaManifestado, *lbLegendaManifestadoConfirmado,
      *lbLegendaManifestadoOperacaoNaoRealizada, *lbLegendaXmlBaixado, *lbLegendaXmlBaixadoManual;
  QString SQLOriginalImportaXML;
  QString e_delimitador;  // the document manager's, from ConectaGerenciadorDocumentos

  // The list loaded again for the selected company; the log stays when asked.
  void CarregaImportaXML(bool ManterLog = false);
  void MarcaDesmarcaTodos(int Valor);
  void InverteSelecao();
  int ContaSelecionadas() const;
  // A selection mixes no NF-e with CT-e: the focused row's new mark is undone.
  void ValidaEspecieSelecionada(const QString &Especie);
  void AdicionaMensagem(const QString &Texto, TColor Cor, TFontStyles Estilo = 0);
  // The company's e-document settings with its state (Q_ParametrosEDoc).
  void AbreParametrosEDoc();
  // Those settings of the document manager checked; each missing one a red line, then an error.
  void ConectaGerenciadorDocumentos();
  void b_mdeClick(TComponent *Sender);
  // Sends the events of the dialog's keys, one by one; each accepted one recorded at once.
  void EnviaManifestacao(const QString &Especie, TF_Notas_Destinadas_Mde *Dialogo);
  void btnIgnorarImportacaoClick(TComponent *Sender);
  void btnDesfazerIgnorarImportacaoClick(TComponent *Sender);
  void btnExportaExcelClick(TComponent *Sender);
  // Suppliers' files chosen by the clerk, each checked, then stored with its list row at once.
  void btnImportarManualClick(TComponent *Sender);
  int ContaSelecionadasAutorizadas() const;
  // "&Gerar Nota Entrada": the one selected authorised document, its situation asked of the
  // tax authority, its XML fetched when missing, handed to the mapping screen.
  void b_importa_notaClick(TComponent *Sender);
  // The whole XML of the document of the focused row through the distribution service; only
  // its summary sets bAbortaImportacao.
  void btnForcarDownloadXMLClick(TComponent *Sender);
  void GeraNotaEntradaXML(double CodigoEmpresa, const QString &Chave, const QString &Especie);
  // The DANFE or DACTE of each selected document from its stored XML: one PDF in the chosen
  // folder, opened; several in one zip archive there.
  void btnArquivoRTMClick(TComponent *Sender);
  void ExportaDanfeDacte();
  // The export form of the invoices' stored XML, on the browser's company and today.
  void btnExportarXMLClick(TComponent *Sender);
  void btnDadosXmlClick(TComponent *Sender);
  bool bAbortaImportacao = false;
  // The supplier's document of a key checked for the mapping: the reader's refusals raise
  // their cause; a GTVe (its list row then ignored) and a layout the mapping does not take
  // write their lines and end in a silent abort. One routine for both species: the NF-e's
  // import reads its document through it as the CT-e's does.
  TSupplierDocument CarregaMapeamentoCTe(double CodigoEmpresa, const QString &Texto, const QString &Chave,
                                         const QString &Especie);

  // ---- "Multi CTe" (no box: every refusal and error goes to the row's log, the "Erro" column)
  TcxGrid *grd_MultiCTE;
  TcxGridDBBandedTableView *view_MultiCTE;
  TSpeedButton *btnImportarMultiCTE, *btnPosicinarInconcistencia;
  TPanel *pnlAguardeMultiCTe;  // "Aguarde, criando nota!"
  QString SQLOriginalMultiCTE;
  double id_categoria_MultiCTe = 0;  // the entry category of the import running
  void CarregaMultiCTE();
  // The focused row into an incoming freight invoice through the mapping of its layout.
  void btnImportarMultiCTEClick(TComponent *Sender);
  // The log of the rows of the protocol, in the table of the focused row's kind; empty clears.
  void GravaLogErroMultiCTE(double Protocolo, const QString &Mensagem);
  // What the mapping raises from the message loop while an import runs.
  void NotificarErroMultiCTE(TComponent *Sender, const Exception &E);
  // The row's stored CT-e checked and handed to the mapping of its layout (3.00: V3 with the
  // accounting account and cost object; else V2), which saves the invoice unattended.
  void GeraNotaEntradaMultiCTe(double CodigoEmpresa, const QString &Chave);
  // Text colour and strike-out of the current row of the list.
  std::pair<TColor, bool> CorImportaXML() const;

  TDBLookupComboBox *Combo_Empresa;
  TComboBox *ComboCampo, *ComboOperador;
  TEdit *Word_Search;
  TSpeedButton *btnPesquisaEmitente;
  TLabel *lbEmitente;
  TSpeedButton *btnLocaliza;
  // each tab's own period: entry dates of the notes, issue dates of the XML and of the CT-e lists
  TDateTimePicker *DataInicialEd, *DataFinalEd, *DataInicialImportacaoXmlEd, *DataFinalImportacaoXmlEd,
      *DataInicialMultiCTeEd, *DataFinalMultiCTeEd;
  TLabel *LabelPeriodo = nullptr, *LabelSituacao = nullptr;
  TCheckBox *CkbAbertas, *CkbAdvertencia, *CkbDivergentes, *CkbCanceladas, *CkbDenegadas, *ChkAgAnalise,
      *ChkAnalisado, *CkbFechadas;

  QString SQLOriginalNotaEntrada;
  // False when the installation has not switched the screen on: the form only closes.
  bool vAtivaCadNotaEntrada = false;

  bool telaChamadaNotaEntrada = false;
  bool v_AprovacaoTituloPagar = false;
  // The title number an import hands an expense-contract note's header.
  QString v_numero_titulo;
  int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;
  QString vFluxoEntrada;

  // The company selected, 0 for "<Todas>".
  double EmpresaSelecionada() const;
  // Reads the company's and the configuration's switches the record depends on.
  void LeParametros();

  TRetornoNFOrigem BuscaNFOrigem(const TRetornoNFOrigem &NF);
  // The issuer's tax number the access key must carry (a rural property's: its read, opened here).
  QString CNPJEmitente(TDataSet *d, TQuery *Propriedade);

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void btnLocalizaClick(TComponent *Sender);
  void ComboCampoCloseUp(TComponent *Sender);
  void Word_SearchChange(TComponent *Sender);
  void MostraPeriodoDaAba();
  void Word_SearchExit();
  void btnPesquisaEmitenteClick();
  void BtneDocClick(TComponent *Sender);
  void btn_ExportaExcelNotaEntradaClick(TComponent *Sender);
  // From the Multi CTe list's row: its note in this list (changed when still open), or the
  // XML import when the CT-e has no note yet.
  void btnPosicinarInconcistenciaClick(TComponent *Sender);
  // The font colour of a row, from the situation box of its letter; black for others.
  TColor CorSituacao(const QString &Situacao) const;

  void Q_Nota_EntradaBeforeOpen(TDataSet *DataSet);
  void Q_Nota_EntradaAfterOpen(TDataSet *DataSet);
  // The number mask of a country-5860 company (its parameters read by the list's opening),
  // the money and weight formats and the key's mask of an invoice list.
  void FormataCamposNotaEntrada(TDataSet *DataSet);
  void Q_Nota_EntradaAfterInsert(TDataSet *DataSet);
  void Q_Nota_EntradaBeforePost(TDataSet *DataSet);
  void Q_Nota_EntradaAfterPost(TDataSet *DataSet);
  void Q_Nota_EntradaAfterScroll(TDataSet *DataSet);
  void Q_Nota_EntradaBeforeDelete(TDataSet *DataSet);

private:
  void CriaPesquisa();
  void CriaImportacaoXml();
  void CriaMultiCTe();
  // The statement with the search bar's condition at "/*FILTRO*/" over the columns of its
  // five fields, the typed text in :PESQUISA; true when it searches by access key.
  bool AplicaPesquisa(TQuery *Q, const QString &SQLOriginal, const QStringList &Colunas);
  void MarcaImportaXML(const std::function<int(int Atual)> &Regra);
  // Ignores the focused document, or undoes its ignore, once the clerk confirms.
  void IgnoraImportacao(int Valor, const QString &Pergunta);
  // One chosen file into the list and its XML row; a refusal is a red line naming it.
  void ImportaArquivoManual(const QString &Arquivo, const TSupplierDocumentSettings &Ajustes);
  // The grid's ticked records (of that situation, when one is given).
  int ContaMarcadas(const QString &Situacao) const;
  // The selector back on the session's company, with the box the clerk must answer.
  [[noreturn]] void RecusaTodas();
};

extern TF_Nota_Entrada_Novo *F_Nota_Entrada_Novo;

// Whether the tax authority reports the supplier's document cancelled: a CT-e by its
// consultation, an NF-e by the distribution of its key (the last document handed, or the
// reply itself). A reply the reader cannot read raises its error.
bool DocumentoCanceladoSefaz(int Empresa, const QString &Chave, bool CTe);

// A query on "Data_Base" named and owned as the forms of incoming invoices keep theirs.
TQuery *ConsultaNotaEntrada(TComponent *Dono, const QString &Nome, const QString &SQL);

// The document manager's settings of the XML store, in the order they are checked, each with
// the line its absence gives.
struct TParametroGerenciadorXml {
  const char *Campo, *Falta;
};
extern const TParametroGerenciadorXml ParametrosGerenciadorXml[6];
