#pragma once
// "Digitação Pedido Venda": a company's sales orders by period, display situation,
// made-to-order production state and a search field, with their items one level below,
// coloured by situation. MainTable is the order header record the other order screens
// work on; they reach the browser through F_DigitacaoPedido. From here the clerk cancels
// an order, moves it to another company and back, builds a load list out of closed orders
// and sends it to expedition.
#include "C_EntryGrid5.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>
#include <ReportComponents.h>
#include <cxGrid.h>

#include <QDate>
#include <functional>

class TcxGridDBColumn;

struct TRetornoPedido {
  int idRoteirizador = 0;
  int idRoteirizadorPedido = 0;
};

// The design text of the browser's order list: three layers over the two branches (orders
// of a region, orders of a team) with the marker lines the search replaces.
QString SQLMainTableDigitacaoPedido();
// The situation and condition texts of one order (:SEQUENCIAL_PEDIDO) by the browser's rules,
// with the browser's :CODIGO_EMPRESA, :CONSULTA and :SOMENTE_AGUARDANDO_LIBERACAO.
QString SQLSituacaoPedido();
// The items of the orders in key list 2 once the marker "/*FILTRO*/" is replaced.
QString SQLItemPedidoDigitacaoPedido();

// The dates of a period of the browser ("Hoje" ... "Mês Passado"), weeks from Monday.
struct TPeriodoPedido {
  QDate Inicio, Fim;
};
TPeriodoPedido PeriodoPedido(int ItemPeriodo, const QDate &Hoje);

class TF_DigitacaoPedido : public TF_EntryGrid5 {
public:
  explicit TF_DigitacaoPedido(TComponent *AOwner);
  ~TF_DigitacaoPedido() override;

  // filters
  TPanel *pnTop, *pnData, *pnCliente, *pnEquipe, *pnRegiao, *pnLiberacao, *pnBottom;
  TLabel *lblEmpresa, *lblPeriodo, *lblA, *lblCampo, *lblNomeCliente, *lblNomeEquipe, *lblNomeRegiao;
  TDBLookupComboBox *ComboEmpresa;
  TComboBox *ComboPeriodo, *ComboTipoData, *ComboCampo, *ComboOperador;
  TcxDateEdit *Data, *DataFinal;
  TEdit *Word_Search;
  TSpeedButton *btnPesquisaCliente, *btnPesquisaEquipe, *btnPesquisaRegiao;
  TCheckBox *cb_somente_aguardando_liberacao;
  TGroupBox *gbSituacoes, *gbProducaoEncomenda;
  TCheckBox *chkIncompletos, *chkPendentes, *chkExpedidos, *chkEmExpedicao, *chkAprovados, *chkCancelados,
      *chkFaturados, *chkReprovados, *chkTodasSituacoes;
  TCheckBox *chkPlanejamento, *chkProduzindo, *chkFinalizado, *chkEstoque, *chkProducaoEncomenda;
  // actions
  TSpeedButton *B_Cancela, *B_MoverPedido, *B_Carregamento, *B_SalvaFiltro;
  TMenuItem *Localiza1, *Estoque1;
  TSpeedButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao, *btnExportar, *btnExpandir, *btnRetrair;
  // grid
  TcxGrid *grd_Pedido;
  TcxGridDBBandedTableView *view_Pedido;
  TcxGridDBTableView *view_ItemPedido;
  TcxGridDBColumn *view_PedidoSELECIONA, *view_PedidoENCOMENDA, *view_PedidoNOME_CLIENTE;
  // datasets
  TQuery *Q_ItemPedido, *Q_Empresa, *Q_Parametros, *Q_VerificaPermissao, *Q_Funcionario,
      *Q_VerificaBoletimOcorrencia, *Q_Nota_Saida;
  TUpdateSQL *UPD_ItemPedido;
  TDataSource *DS_ItemPedido, *DS_Empresa;

  // state other order screens read or write
  QString MainTableOriginal, SqlItemPedido, origem = "CA", vFiltro_digitacao_pedido, vCalculoFaturamento, Log;
  int vGerarRomaneioPedido = 0, v_controla_numeracao_pedido = 0, ProcessoSimplificadoExpedicaoManual = 0;
  bool validarGravacaoPedido = true, vSelecao = false, ChamadaTelaDetalhe = false, novo = false, altera = false;
  bool vVisualizaPedido = false, vValidouDuplicidadePedido = false, vExibirQtdeNegociadaMixProduto = false,
       vQtdeNegociadaPorItem = false;
  double codigo_agente = 0, CODIGO_CLIENTE_REFATURAMENTO = 0;
  // the order's observation texts, saved with the order
  TQuery *Q_Observacoes;
  // The commercial agreement an order's save records (its discount value and whether it adds).
  TQuery *Q_AcordoComercial;
  TUpdateSQL *UPD_Observacoes;
  TDataSource *DS_Observacoes;
  QString usuarioInclusaoRomaneio;
  TDateTime dataInclusaoRomaneio = 0;
  // "today" of the periods: the server's date unless a test gives another.
  std::function<QDate()> Hoje;

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_LocalizaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_PrintClick(TComponent *Sender) override;
  void Exclui1Click(TComponent *Sender) override;
  void Altera1Click(TComponent *Sender) override;
  void MainTableAfterOpen(TDataSet *DataSet) override;
  void MainTableAfterPost(TDataSet *DataSet) override;
  void MainTableAfterScroll(TDataSet *DataSet);
  void B_CancelaClick(TComponent *Sender);
  void Cancela_Pedido(double Pedido);
  void B_MoverPedidoClick(TComponent *Sender);
  void B_CarregamentoClick(TComponent *Sender);
  void B_Pesquisa_PrincipalClick(TComponent *Sender);
  void ComboEmpresaCloseUp(TComponent *Sender);
  void ComboPeriodoCloseUp(TComponent *Sender);
  void ComboCampoCloseUp(TComponent *Sender);
  void Word_SearchChange(TComponent *Sender);
  void Word_SearchEnter(TComponent *Sender);
  void Word_SearchExit(TComponent *Sender);
  void Word_SearchKeyDown(TComponent *Sender, int &Key, TShiftState Shift);
  void chkTodasSituacoesClick(TComponent *Sender);
  void chkSituacaoClick(TComponent *Sender);
  void chkProducaoEncomendaClick(TComponent *Sender);
  void chkProducaoClick(TComponent *Sender);
  void B_SalvaFiltroClick(TComponent *Sender);
  void view_PedidoFocusedRecordChanged();
  void view_PedidoCustomDrawCell(TGridDrawState State);
  void Q_EmpresaAfterScroll(TDataSet *DataSet);

  // services of the browser for the other order screens
  QString EqpVenda();
  QString RegVenda();
  void BuscaPermissaoUsuario();
  void carregaItensPedidos();
  bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio);
  bool validaClienteInadimplenteRomaneio(double codigoEmpresa, double codigoCliente);
  void verificaPedidoTemRoteirizador(int codigoEmpresa, int pedido, TRetornoPedido &Result);
  void excluiPedido(int codigoEmpresa, int sequencialPedido);
  void excluiIntegracao(int codigoEmpresa, int sequencialPedido);
  void excluiPedidoRoteirizador(int codigoEmpresa, int idRoteirizadorPedido);
  void setFiltroDigitacaoPedido(const QString &tipo) { vFiltro_digitacao_pedido = tipo; }
  // The order record the editor writes (U_DigitacaoPedido_Registro.cpp).
  void ConfiguraRegistroPedido();
  void MainTableAfterInsert(TDataSet *DataSet);
  void MainTableBeforePost(TDataSet *DataSet);
  void AbreObservacoes(double Pedido);
  void visualizaPedido(bool ativa);
  void aplicaOrigemPedido(TDataSet *DataSet);
  // "H" enabled, "B" blocked (with its block row), "N" not checked.
  QString ConsultaSituacaoSefazCliente(double CodigoCliente, double CodigoEmpresa);
  void ConsultaClienteNotaRemessaSituacaoSEFAZ();
  void geraRegistroNumeroReservado();
  void verificaPedidoPedentes();
  void verificaPedidoEntregaFutura();
  // The editor on the current order (Novo: a new one); the list is searched again after.
  void AbreEditor(bool Novo);
  // The company the combo shows.
  int EmpresaSelecionada() const;

  // ticks of the "Imprime" column over the rows the grid shows: 1, 0, or -1 to invert
  void MarcaPedidos(int Valor);
  int QuantidadeSelecionados();
  // every order the grid shows into key list 2
  void CarregaClausulaInGrade(bool SomenteMarcados);
  void ExpandeItens(bool Expande);

private:
  bool PedidoCancelado();
  // Whether the focused order was moved from another company: B_MoverPedido undoes that move.
  bool MovimentoADesfazer();
  void ReabrePedidosMantendoPosicao();
  void RepeteBusca();
  void HabilitaPeriodo(bool Habilita);
  void AjustaLarguraNomeCliente();
  void AtualizaTodasSituacoes();
  bool ignoraCliqueSituacao = false, ignoraCliqueProducao = false;
};

extern TF_DigitacaoPedido *F_DigitacaoPedido;

// The first fault of the addresses of a client's entity and of the client (CEP, its city,
// the city's IBGE code) as the clerk reads it; empty when both are complete.
QString FalhaEnderecoCliente(const QVariant &CodigoCliente);

// A dialog of the order screens: created into its global form variable, prepared, shown
// modally and freed, the global cleared also when it fails.
template <class T, class F> void MostraDialogoPedido(T *&Global, TComponent *Dono, F Prepara) {
  Global = new T(Dono);
  struct TLibera {
    T *&global;
    ~TLibera() {
      delete global;
      global = nullptr;
    }
  } libera{Global};
  Prepara(*Global);
  Global->ShowModal();
}

// A caption and a field of the order reports, 4.5 mm high, in 8 points unless said; a field
// with a display format is right-aligned, and every field is cut at its width.
TppLabel *RotuloRelatorioPedido(TReportBand *Banda, const QString &Texto, double X, double Y, double W,
                                bool Negrito = false, double Tamanho = 8);
TppDBText *CampoRelatorioPedido(TReportBand *Banda, TppDBPipeline *Dados, const QString &Campo, double X, double Y,
                                double W, const QString &Formato = {});

// The companies of a lookup combo: the list query behind a data source of the form.
TDataSource *LigaComboEmpresa(TComponent *Dono, TQuery *Q_Empresa, TDBLookupComboBox *Combo);
