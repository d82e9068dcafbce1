#pragma once
// "Detalhe Itens": one item of the order being edited, typed over the order editor's item
// dataset (its MainTable); saving posts that dataset, whose posting rules on the editor
// make the final checks and call back into this screen. Created by the editor for each
// add, change or delete of an item and freed afterwards.
#include "C_DetailGrid5.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>

class TF_DigitacaoPedidoDetalhe;
class TF_DigitacaoPedido;
class TF_DigitacaoPedidoDetalheProdutoExportacao;

// The units into which the product of code :CODIGO_PRODUTO converts, as "Descrição" and
// "Código" (alias U for the unit).
QString SQLUnidadesConversao();

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
public:
  explicit TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe *AOwner);

  TF_DigitacaoPedidoDetalhe *Detalhe;
  TF_DigitacaoPedido *Lista;

  TPageControl *PageControl1;
  TTabSheet *TabSheet1, *TabSheet2, *TabSheet3, *tabObs, *TabSheetExport;
  // "Geral"
  TDBEdit *Codigo_Produto, *DBEdit2, *DBEdit3, *DBEdit1, *DBEdit10, *edtQtdeExpedido, *edtI_CamanhaFIFO,
      *edtItemPedidoCliente, *edtCodigoProdutoCliente;
  TSpeedButton *B_Produto, *B_Campanha, *btnAtualizaEstoque;
  TDBText *DBText1, *DBText3, *DBText4, *DBText5, *DBText12, *DBText13;
  TDBRadioGroup *dbRgTipoUnidadeMedida, *ZoruzoDBRadioGroup2, *rgTipoVenda;
  TLabel *lbDescMedia, *lbMedia, *lb_descricao_preco, *Label9, *Label12, *lblTipoVenda;
  TPanel *PnlItemPedidoCampanhaFIFO, *pnlRefaturamento, *pnlItemPedidoQtdeAuxiliar, *pnlProdutoCliente;
  TGroupBox *gbEstoqueVirtual, *gbEstoqueDisponibilidade;
  TPanel *pnlTabelaPreco;
  TDBLookupComboBox *cmbTabelaPreco;
  TDBGrid *grdEstoqueVenda, *grdDisponibilidade;
  TSpeedButton *SpeedButton1;
  // "Critério Expedição"
  TDBCheckBox *DBCheckBox1, *DBCheckBox2;
  TPanel *pnlDesativarValidacaoOrdemVenda;
  TLabel *Label18, *Label28;
  TDBEdit *DBEdit9, *dbedtDestinoAbate;
  TSpeedButton *b_OrdemVenda, *btnDestinoAbate, *B_Adiciona, *B_Altera, *B_Exclui;
  TDBText *DBText9, *DBText15;
  TRadioButton *RBDataProducao, *RbDataValidade;
  TDBGrid *DBGrid1;
  TGroupBox *gbReservas;
  TDBGrid *DBGridReservaCaixas, *DBGridResrvaPallet;
  TSpeedButton *btnReservaCaixa, *btnReservaPallet, *btnExcluiReservaCaixa, *btnExcluiReservaPallet;
  TLabel *lblTotalDoItem, *lblTotalDoITemValor, *lblFaltam, *lblFaltamValor;
  // "Exportação"
  TPanel *Panel4, *Panel5expindireta;
  TDBText *DBTextProdExpo;
  TLabel *lblpesoexpr, *lblQuantExpt;
  TDBEdit *DBEditdrAWN;
  TGroupBox *GroupBoxExp;
  TDBGrid *grdExportacao;
  TSpeedButton *btnincluiNEEXP, *btnAlteraItemExp, *btnexcluiItemExp;
  TF_DigitacaoPedidoDetalheProdutoExportacao *Exportacao = nullptr;
  // "Critério Faturamento"
  TDBEdit *DBEdit4, *DBEdit6, *DBEdit7, *DBEdit8;
  TSpeedButton *b_DescFaturamento, *btnUnidade;
  TDBText *DBText6, *DBText7, *DBText8;
  // "Observação"
  TDBMemo *DBMemo1;

  TQuery *Q_Estoque_venda, *Q_Parametro_Funcionario, *Q_Comissao, *Q_TabelaPreco, *Q_Disponibilidade;
  TQuery *Q_CriterioExpedicao, *Q_Peso, *Q_ItemPedidoExportacao, *Q_ReservaCaixa, *Q_ReservaPallet, *Q_Reserva;
  TUpdateSQL *UpdQ_CriterioExpedicao, *UpdQ_ItemPedidoExportacao;
  TDataSource *DS_Item, *DS_Estoque_venda, *DS_TabelaPreco, *DS_Disponibilidade, *DS_CriterioExpedicao,
      *DS_ItemPedidoExportacao, *DS_ReservaCaixa, *DS_ReservaPallet;

  // ---- state the posting rules read
  QString Old_produto, New_produto;
  double Old_quantidade = 0, New_quantidade = 0, Quantidade = 0, sequencial_produto = 0;
  double vSequencialTabelaPreco = 0, v_preco_tabela = 0, Codigo_Almoxarifado = 0, xPeso = 0, MediaPeso = 0,
         OldComissao = 0;
  qint64 MediaQuantidade = 0;
  bool AlteraPreco = true, Gravou = false, vMultiTabelaAppPedido = false;
  QString vUnidadeMedida;
  int vVisualizaCriterioFat = 0;
  // the criterion being changed (1) and its quantity before; the item's quantity in units
  int situacao_alteracao = 0, peso_anterior = 0;
  double quantidade_pedido = 0;

  ~TF_DigitacaoPedidoDetalheProduto() override;
  void FormShow(TComponent *Sender) override;
  void FormActivate(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void AvancaProximoItem();
  void FocaEditAposMensagem();
  // Raises the refusal when the item is shipped and its new quantity is below the shipped one.
  void VerificaExpedicao();
  // Whether the user may give this commission (the refusal is shown).
  bool ValidaPermissaoUsuario(double Value);
  void HabilitaAlteracaoItem();

  // ---- product, quantity, value and stock
  void B_ProdutoClick(TComponent *Sender);
  void Codigo_ProdutoExit(TComponent *Sender);
  void dbRgTipoUnidadeMedidaExit(TComponent *Sender);
  void ZoruzoDBRadioGroup2Click(TComponent *Sender);
  void QuantidadeEnter(TComponent *Sender);
  void QuantidadeExit(TComponent *Sender);
  void CalculaPesoMedio();
  void Valor_Total();
  void Estoque_Vendas(const QString &Codigo_Produto);
  double RetornaSequencialProduto(const QString &ACod);
  void HabilitaFormaExpedicao();
  bool PermiteAlterarFormaExpedicao();
  int RetornaBloqueiaFormaExpedicao(double Empresa);
  void ComissaoPadrao();

  // ---- price table, price and campaign
  // Whether the table chosen in the list suits the order (the refusal is shown).
  bool validaTabelaPrecoItem();
  double RetornaPrecoProduto(const QString &Produto);
  bool PermiteAlterarPreco(double Tabela);
  bool VerificaCampanhaProduto(const QString &Produto);
  void B_CampanhaClick(TComponent *Sender);
  void edtI_CamanhaFIFOExit(TComponent *Sender);

  // ---- sales quota
  void AbreDisponibilidade();

  // ---- reservations of boxes and pallets
  void AtualizaDadosReserva();
  void btnReservaClick(bool pallet);
  void btnExcluiReservaClick(bool pallet);

  // ---- expedition criteria and export rows
  void DBCheckBox2Click();
  void b_OrdemVendaClick(TComponent *Sender);
  void DBEdit9Exit(TComponent *Sender);
  void btnDestinoAbateClick(TComponent *Sender);
  void dbedtDestinoAbateExit(TComponent *Sender);
  void AtualizaCriterioSelecionado();
  void AtualizaCriteriosExpedicao();
  void AjustaColunasCriterio();
  void B_AdicionaClick(TComponent *Sender);
  void B_AlteraClick(TComponent *Sender);
  void B_ExcluiClick(TComponent *Sender);
  void ConfiguraExportacao();
  void PageControl1Change();
  void btnExportacaoClick(int operacao);
  // Refuses (after its message) when the export rows do not add up to the item's quantity.
  void validaQuantidadeExpIndireta();

  // ---- billing criteria
  void DBEdit4Exit(TComponent *Sender);
  void DBEdit6Exit(TComponent *Sender);
  void CalculaValorFaturamento();

private:
  TQuery *Item() const;
  TQuery *Pedido() const;
  bool Inserindo() const;
  bool Editando() const;
  void EditaItem();
  // The exit of the price edit: the value, then the next item or the save of a change.
  void DBEdit3Exit(TComponent *Sender);
  void CampanhaDoProduto();
  void PreparaTabelaPreco();
  // The table chosen in the list becomes the working one; `produto` runs the product exit.
  void TabelaPrecoEscolhida(bool produto);
  void CriaGeral();
  void CriaFaturamento();
  void CriaCriterioExpedicao();
  void CriaExportacao();
  void CriaConsultasExpedicao();
  // An item being typed is saved and put back into edit, so that what refers to it finds it.
  void GravaItemEmEdicao();
  // The item's weight per unit: its average weight, else the saved item's stock average or
  // its product's net weight.
  double PesoPorUnidade();
};

extern TF_DigitacaoPedidoDetalheProduto *F_DigitacaoPedidoDetalheProduto;
