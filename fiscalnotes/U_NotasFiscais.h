#pragma once
// "Notas Fiscais": the outbound notes of a company and period that have an electronic
// document, by situation; the start of the module's other screens, and the export of the
// ticked notes' XML or printed document (DANFE, DANFC-e, DACTE) into a folder, one file,
// or several in one zip archive. The grid shows Query1, whose edits (the ticks) stay in
// its cache; the hidden MainTable holds every note of the search, the record the note
// editor works on.
#include "C_EntryGrid5.h"

#include <DBCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>
#include <cxGrid.h>

class TcxGridDBColumn;
class TF_NotasFiscaisDetalhe;

// The two-branch statement of the browser: the grid's (with the document's key, the
// agent, and only notes with a key) or MainTable's.
QString SQLNotasFiscais(bool Grade);
// The stored documents of the notes in key list 22, with their key and the component that
// draws them (0 NF-e, 1 NFC-e, 2 CT-e), in one query whatever their number.
extern const char *const SQLDocumentosExportados;

class TF_NotasFiscais : public TF_EntryGrid5 {
public:
  explicit TF_NotasFiscais(TComponent *AOwner);
  ~TF_NotasFiscais() override;

  TPanel *pnlFiltro;
  TLabel *lblEmpresa, *lblPeriodo, *lblA;
  TDBLookupComboBox *combo_empresas;
  TcxDateEdit *ZoruzoDateTimeEdit1, *ZoruzoDateTimeEdit2;
  TCheckBox *CkbEmEmissao, *CkbEmitidas, *CkbCanceladas, *CkbDenegadas;
  TSpeedButton *Btn_Edoc, *btnCartaCorrecao, *btnHistorico, *btnEventos, *btnXML, *btnDanfe;
  TSpeedButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao;
  TcxGridDBTableView *cxDBTNotas;
  TcxGridDBColumn *cxSelecao;
  TQuery *Query1, *Q_Empresa, *Q_ParametrosNFe, *Q_Historico;
  TUpdateSQL *UPD_Query1;
  TDataSource *DataSource1, *DS_Empresa;
  TStoredProc *SP_DESCRICAO_SITUACAO_TELAS;

  // The note editor "&Altera" opens, once the browser has been shown.
  TF_NotasFiscaisDetalhe *Editor() const { return editor; }

  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void MainTableAfterOpen(TDataSet *DataSet) override;
  void MainTableAfterScroll(TDataSet *DataSet);
  void MainTableBeforeOpen(TDataSet *DataSet);
  void Query1BeforeOpen(TDataSet *DataSet);
  void ZoruzoDateTimeEdit2Exit(TComponent *Sender);
  void btnXMLClick(TComponent *Sender);
  void btnDanfeClick(TComponent *Sender);
  void btnHistoricoClick(TComponent *Sender);
  void btnCartaCorrecaoClick(TComponent *Sender);
  void btnEventosClick(TComponent *Sender);
  void Btn_EdocClick(TComponent *Sender);
  void btnSelecionarTodosClick(TComponent *Sender);
  void btnDesmarcarTodosClick(TComponent *Sender);
  void btnInverterSelecaoClick(TComponent *Sender);

private:
  // The note editor of this browser, made at its first show.
  TF_NotasFiscaisDetalhe *editor = nullptr;
  int QuantidadeSelecionadas();
  bool ExisteHistorico(double SequencialNota);
  // Mode 0: the XML; 1: the printed document as PDF.
  void ExportaDocumentos(int Modo);
  // MainTable on the note of the grid's current row; false when it is not there.
  bool LocalizaNota();
  // The ticks of every grid row: 1, 0, or -1 to invert them.
  void MarcaNotas(int Valor);
  // Key list 0 and the parameters of a search, from the screen.
  void PreparaPesquisa(TQuery *Query);
  int EmpresaEscolhida() const;
};

extern TF_NotasFiscais *F_NotasFiscais;
