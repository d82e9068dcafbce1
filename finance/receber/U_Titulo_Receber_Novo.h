#pragma once
// The receivables list: the search over the company's titles and the one editable
// title row (Q_Titulo_Receber) that the title editor binds to. Its dataset events are
// the save rules of every title created or changed through the editor. Callers that
// need only the editor create the list, open the row they want and free it.
#include "C_EntryGrid2.h"

#include <DBCtrls.h>
#include <DBTables.h>
#include <StdCtrls.h>
#include <cxEdits.h>
#include <cxGrid.h>

#include <functional>

class TF_Titulo_Receber_Novo_Detalhe;

// What another screen's open form hands the list in place of its global: the rules
// read them while that form exists.
struct TContextoTituloReceber {
  // The outbound-note editor is open: origin "F" may be inserted, the value stays open.
  bool NotaSaidaAberta = false;
  // The invoiced-notes browser is open: a posted title is linked to this note and order.
  bool NotaFaturadaAberta = false;
  double SequencialNotaFaturada = 0, SequencialPedidoFaturado = 0;
  // The stand-alone note served (with `avulsa`).
  double SequencialNotaAvulsa = 0;
  // The goods-return wizard enters a title for its return: the editor saves it inside the
  // wizard's transaction, which the wizard commits or undoes, and closes without asking.
  bool TituloDevolucao = false;
};

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
public:
  explicit TF_Titulo_Receber_Novo(TComponent *AOwner);
  ~TF_Titulo_Receber_Novo() override;

  // ---- form state
  QString sql_anterior;
  bool vSelecao = false;
  QString OrdenacaoCxGrid;
  bool avulsa = false;
  double vSeqNotaSaida = 0;
  int plano_contas_unificado = 0;
  double id_adiantamento_fornecedor = 0;
  QString ImprimeVisualiza;
  int BoletosNovos = 0;
  QDate ImpressaoBoletoDataBase;
  QString ImpressaoBoletoJustificativa;
  int ImpressaoBoletoValorDocumento = 0;
  // What a slip batch left out and what it recorded as inconsistent ("number: why"), and
  // where its prints went, told at its end.
  QStringList BoletosPulados, BoletosInconsistentes, BoletosDestinos;
  TContextoTituloReceber Contexto;

  // ---- components
  TQuery *Q_Titulo_Receber, *Q_Empresa, *Q_RelatorioTituloReceber;
  TUpdateSQL *Upd_Titulo_Receber;
  TDataSource *DS_Titulo_Receber, *DS_Empresa;
  TPanel *Panel_Pesquisa, *Panel_Periodo;
  TLabel *Label_Restricao;  // why only the clerk's own titles are listed, when they are
  TComboBox *ComboBox1, *ComboBox2;
  TEdit *Word_Search;
  TcxDateEdit *DataInicial, *DataFinal;
  TRadioGroup *RadioGroup_Caixa;
  TCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
  TDBLookupComboBox *DBLookupComboBox1;
  TSpeedButton *B_Pesquisa, *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao, *b_Boleto, *b_exportar;
  TdxToggleSwitch *ToggleSwitchFiltros;
  TcxGrid *cxGrid1;
  TcxGridDBBandedTableView *view_TituloReceber;
  TMenuItem *Exportar1;

  // ---- services for the editor and the slip screens
  // 1 stores the single-title report as the title's approval attachment; 0 previews it.
  void GeraRelatorio(int GeraArquivo, const QDate &Data, double Chave);
  // Previews the slip parameters that differ from their homologation (after a batch that found some).
  void MostraDivergenciasHomologacao();
  void InsereInconsistencia(const QString &mensagem, double sequencial_titulo_receber);
  // A title the batch skips (nothing generated, nothing recorded), and the printer or folder
  // a print of the batch went to.
  void PulaBoleto(double sequencial_titulo_receber, const QString &motivo);
  void AnotaDestinoBoleto();
  bool habilitarDataEmissao(TDataSet *DataSet) const;
  int DiasEmissaoTituloAvulso() const;

  // ---- handlers
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void B_PrintClick(TComponent *Sender) override;
  void B_PesquisaClick(TComponent *Sender);
  void DBLookupComboBox1Click(TComponent *Sender);
  void CliqueCheck(TCheckBox *Sender);
  void ComboBox1Change(TComponent *Sender);
  void Word_SearchExit(TComponent *Sender);
  void ToggleSwitchFiltrosPropertiesChange(TComponent *Sender);
  void AplicaModoGrade();
  void view_TituloReceberDataControllerSortingChanged(TComponent *Sender);
  void b_SelecionarTodosClick(TComponent *Sender);
  void b_DesmarcarTodosClick(TComponent *Sender);
  void b_InverterSelecaoClick(TComponent *Sender);
  void b_BoletoClick(TComponent *Sender);
  void b_exportarClick(TComponent *Sender);
  void Q_Titulo_ReceberBeforeOpen(TDataSet *DataSet);
  void Q_Titulo_ReceberAfterOpen(TDataSet *DataSet);
  // The title rules (U_Titulo_Receber_Novo_Regras.cpp).
  void Q_Titulo_ReceberAfterInsert(TDataSet *DataSet);
  void Q_Titulo_ReceberAfterEdit(TDataSet *DataSet);
  void Q_Titulo_ReceberBeforePost(TDataSet *DataSet);
  void Q_Titulo_ReceberAfterPost(TDataSet *DataSet);
  void RelacionaTitulosNota(double Nota, double Pedido, int Chave);

  // ---- selection
  void MarcaTodos(int v);
  void InverteMarcacao();
  int QuantidadeMarcados();
  int QuantidadeBoletosNovos();

  // The operator chosen, applied to one criterion block of the statement.
  void AplicaOperador(const QString &Bloco);
  TF_Titulo_Receber_Novo_Detalhe *Detalhe() const { return detalhe; }
  // Reopens the editable row on one title of the company (-1: none); Todos takes it
  // whatever its state (open, settled, overdue).
  void AbreTitulo(double Empresa, double Chave, bool Todos);

  // ---- reports (U_Titulo_Receber_Novo_Relatorios.cpp)
  // "Listagem de Títulos a Receber" of the rows found, previewed.
  void ImprimeListagem();
  // The same listing written to a PDF file.
  void ExportaListagemPDF(const QString &Caminho);
  void VisualizaTituloReceberManual(TQuery *Relatorio);
  void GravaTituloReceberManualPDF(TQuery *Relatorio, const QString &Caminho);

private:
  TF_Titulo_Receber_Novo_Detalhe *detalhe = nullptr;
  void CarregaOperadores();
  void ValidaDataEmissao();
  void LigaTituloNota(double Nota, const QVariant &Pedido, bool AtualizaPedido);
};

extern TF_Titulo_Receber_Novo *F_Titulo_Receber_Novo;

// Another screen's work on its titles: the list is created with Dono as owner, handed to
// Edita and freed afterwards, even when Edita stops.
void EditaTitulosReceber(TComponent *Dono, const std::function<void(TF_Titulo_Receber_Novo &)> &Edita);

// A receivable title's cost object (a ledger account under the unified chart): of a group of
// revenues or non-operating revenues; an active financial one, of the company or of its
// branches, and without child accounts.
bool EmpenhoDeReceita(const QString &Conta);
bool ContaContabilDaEmpresa(const QString &Conta, double Empresa);
