#pragma once
// "Detalhe Pedido": the editor of one sales order. It owns no record: its header controls
// are bound to the browser's current order (F_DigitacaoPedido->DS_MainTable), whose dataset
// events hold the save rules; the editor opens through NovoRegistro / AlteraRegistro and
// is freed when it closes. The item grid reads the order's items.
#include "C_DetailGrid5.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxEdits.h>
#include <cxGrid.h>

#include <QHash>

class TF_DigitacaoPedido;
class TF_LiberacaoPreco;

class TF_DigitacaoPedidoDetalhe : public TF_DetailGrid5 {
public:
  explicit TF_DigitacaoPedidoDetalhe(TComponent *AOwner);
  ~TF_DigitacaoPedidoDetalhe() override;

  TF_DigitacaoPedido *Lista;

  // ---- toolbar and header
  TSpeedButton *B_FecharPedido;
  TPanel *Panel_Abaixo_DbEdits, *Panel7, *Panel_Agente_Cliente, *Panel_Secao, *Panel_Categoria_Tabela_Condi_Esp, *Panel4,
      *Panel_AgenteCliente, *Panel_EquipeVenda, *pnlNotaDevolucao, *pnlDataEntrega, *pnlNumeroReservado,
      *pnlSituacaoPagamento;
  TDBEdit *DBEdit_Numero, *DBEdit_Regiao, *DBEdit_Data, *DBEdit_Criacao;
  TDBText *txtSituacaoPedido, *DBText_Empresa;
  TDBEdit *DBEdit9, *DBEdit3, *DBEdit5, *DBEdit6, *DBEdit11, *DBEdit4, *DBEdit1, *dbEquipeVenda, *DBNotaDevolucao,
      *DBEdit_PedidoCliente, *DBEdit_NumeroReservado, *DBEdit_SerieReservado;
  TSpeedButton *b_secao, *B_Categoria, *B_TabelaPreco, *B_CondicaoPagamento, *B_EspeciePagamento, *B_Cliente,
      *b_representante, *b_EquipeVenda, *b_nota_dev, *btnSituacaoPagamento;
  TDBText *txtSituacaoPagamento, *txtRazaoClienteRemessa;
  TCheckBox *CheckBox1;
  TDBDateEdit *ZoruzoDBDateTimeEdit1;

  // ---- tabs
  TPageControl *PageControl1;
  TTabSheet *Tab_Produto, *TabSheet1, *Tab_LocalEntrega, *TabFretes, *Tab_Exp, *tabRemessaContaOrdem,
      *tabDistribuicaoRede, *tabComissao;
  TDBDateEdit *DBDataEmbarque;
  TDBGrid *cxGridItens;
  TSpeedButton *B_Adiciona, *B_Altera, *B_Exclui, *btnLiberarPrecoVenda;
  TDBEdit *DBEdit2, *DBEdit7, *DBEdit8, *DBEdit_ValorFrete, *DBEdit14, *DBEdit15;
  TLabel *lblDescontoPromocional, *lblPorcentoPromocional, *lblDescontoEspecial, *lblPorcentoEspecial,
      *lblDescontoFinanceiro, *lblPorcentoFinanceiro, *Label34;
  TPanel *tabRemessaContaOrdemPanelSituacaoSEFAZ;
  TSpeedButton *SpeedButton4;
  // "Entrega", "Fretes" and "Exportação"
  TPanel *pnlOrdem, *panelPedidoCliente;
  TDBEdit *DBEdit10, *DBEdit16;
  TPageControl *pgEntrega;
  TTabSheet *tabLocal, *tabHistoricoReentrega;
  TGroupBox *GroupBox6;
  TCheckBox *check_enderecoprincipal, *check_outro;
  TDBLookupComboBox *DBLookupComboBox2, *dblkModalidadeFrete;
  TSpeedButton *B_Local_Entrega, *b_porto;
  TLabel *lb_bairro_local_entrega, *lb_cidade_local_entrega, *lb_cep_local_entrega, *lb_uf_local_entrega, *lblValorFrete;
  TDBGrid *grdHistoricoReentrega;
  TcxDBCheckBox *chkCobrarFrete;
  TDBGrid *grdComissao;
  TLabel *lblTotalComissao;

  // ---- credit and registry groups, observations
  TGroupBox *gbSituacaoCliente, *gbConsultaSefaz;
  // "Situação do Cliente ": one caption and one figure a line, the column headed "Cliente"
  // or "Rede" by whose limits apply
  TLabel *lblTituloCredito[6], *lblValorCredito[6], *lblColunaCredito, *lblVencimentos, *lblSituacaoCredito,
      *lblObsAtualizacao, *txtSituacaoConsultaSefaz;
  TSpeedButton *btnHabilitaPedido, *B_SolicitaCredito, *btnAtualizaLimiteCredito;
  TPanel *pnObervacao;
  // the logo of the bureau that analyses the client's credit (forma_analise_credito 2)
  TPanel *pnlLogoAnaliseCredito;
  TImage *imgLogoAnaliseCredito;
  TDBMemo *memoObsPedido, *memoObsCorpo, *memoObsExpedicao, *memoObsFaturamento;

  // ---- datasets
  TQuery *Q_Item_Pedido, *Q_Peso, *Q_Cliente, *Q_Categoria, *Q_BuscaSituacao, *Q_ItemComissao, *Q_ValidaBotaoSolicitaCredito,
      *Q_Credito_Cliente, *Q_Pedidos_Dia, *Q_LogoAnaliseCredito;
  TStoredProc *prcAtualizaHistCreditoCliente;
  TDataSource *DS_Item_Pedido, *DS_Peso, *DS_ItemComissao;
  // the client's main address and delivery places, the freight modalities, the redeliveries
  TQuery *Q_LocalEntrega, *Q_ModalidadePadrao, *Q_HistoricoReentrega;
  TDataSource *DS_LocalEntrega, *DS_ModalidadePadrao, *DS_HistoricoReentrega;

  // A flag set while a handler runs, cleared however it ends.
  struct TDuranteAcao {
    bool &flag;
    explicit TDuranteAcao(bool &f) : flag(f) { flag = true; }
    ~TDuranteAcao() { flag = false; }
  };

  // The statements of one step, committed together or not at all (inside a transaction
  // already open, they are part of it).
  template <class F> static void EmTransacao(TDatabase *db, F passos) {
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
      passos();
      if (propria) db->Commit();
    } catch (...) {
      if (propria && db->InTransaction()) db->Rollback();
      throw;
    }
  }

  // A dialog of the order created for one use and freed; `depois` runs however it ended.
  template <class T, class P, class D> void MostraDialogo(T *&global, P prepara, D depois) {
    struct TDepois {
      T *&global;
      D depois;
      ~TDepois() {
        delete global;
        global = nullptr;
        try {
          depois();
        } catch (const std::exception &) {
          // the failure that ended the dialog is the one the clerk sees
        }
      }
    } fim{global, depois};
    global = new T(this);
    prepara(*global);
    global->ShowModal();
  }

  // ---- state
  bool sair = false, GravandoPedido = false, FechandoPedido = false, permiteFechar = true, exibeMensagem = true;
  bool Agente_OK = false, Cliente_OK = false, Secao_OK = false, Categoria_OK = false, TabelaPreco_OK = false,
       CondicaoPagamento_OK = false, EspeciePagamento_OK = false, NotaDevolucao_Ok = true, DataEntrega_OK = true,
       QuantidadePrevista_OK = true;
  QString vFiltro_digitacao_pedido;
  int vFiltroCategoriaVenda = 0, realiza_consulta = 0;
  bool v_gerado_automatico_ordem_transferencia = false, FEdicaoDoRomaneio = false, modifica_item = false,
       vPERMITE_LIBERAR_PRECO_VENDA = false;
  int especie_pagamento_cliente = 0, especie_pagamento_cliente_padrao = 0;
  double vcodClienteAntigo = 0, vcodClienteNovo = 0;
  QString v_UF_Cliente, vUf_Cliente;
  double promocional_ate = 0, especial_ate = 0, financeiro_ate = 0;
  double vUtilizaLimiteCreditoRpl = 0;
  int vUtilizaReplicacaoDados = 0;
  bool vExecutouAtualizacaoLimiteCredCliente = false, necessitaAprovacao = false;

  // ---- form events and operations
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormActivate(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  bool FormCloseQuery();
  void PageControl1Change(TComponent *Sender);
  void B_NovoClick(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void B_FecharPedidoClick(TComponent *Sender);
  // Whether the order is open on screen: B_FecharPedido closes it, else reopens it. Set with
  // the caption, by MostraPedidoAberto.
  bool PedidoAberto = true;
  void MostraPedidoAberto(bool Aberto);
  void gravaObservacoesPedido(int Flag);
  // The order may still be changed.
  bool alterarPedido();
  // The customer's order number may be changed: a derived order whose note is not authorised.
  bool permiteAlterarPedidoCliente();
  void verificaPedidoOrdemTransferencia();
  void AtualizaBotoesItens();
  void cxGridItensDBTVCustomDrawCell(TGridDrawState State);
  void cxGridItensDBTVMouseMove(int X, int Y);
  // The record whose "Nº Itens" hint shows (0: none).
  int registroDicaItens = 0;

  // ---- items (U_DigitacaoPedidoDetalhe_Item.cpp): the item dataset, its posting and price
  // rules, the item buttons and the price row of a product under the order's terms
  TUpdateSQL *UpdQ_Item_Pedido;
  TQuery *Q_PPL_TABELA_PRECO, *Q_CALCULA_FATOR, *Q_TipoComissao, *Q_VerificaTabelaPrecoCliente;
  double old_sequencial_produto = 0, sequencial_linha = 0;
  int limite_itens_pedido = 0, inseriu = 0, vExigeInfPedidoCompraXML = 0, vExigeInfQtdeAuxiliar = 0;
  double v_codigo_pais_empresa = 0, v_total_itens_nota = 0;
  bool vProducaoSobEncomenda = false, vValidarCotaEstoqueComercial = false;
  // The currency index of a Paraguayan order's price table; 0 elsewhere.
  double vIndiceDolar = 0;
  void AbreItens();
  void Q_Item_PedidoBeforeOpen();
  void Q_Item_PedidoAfterOpen();
  void Q_Item_PedidoBeforeInsert();
  void Q_Item_PedidoAfterInsert();
  void Q_Item_PedidoBeforePost();
  void Q_Item_PedidoAfterPost();
  void Q_Item_PedidoBeforeDelete();
  void Q_Item_PedidoAfterDelete();
  void B_AdicionaClick(TComponent *Sender);
  void B_AlteraClick(TComponent *Sender);
  void B_ExcluiClick(TComponent *Sender);
  void HabilitaCondicaoPagamento();
  // Locks the client's row (its head office first) to the commit of the transaction under
  // way, so that two sessions check the client's credit one after the other.
  static void TravaCliente(double cliente);
  // A platform order the grouping of orders took in, with one note of the grouped order that
  // is not cancelled (or none yet): it is no longer changed.
  static bool PedidoAgrupado(double pedido);
  // A sales parameter of the order's company that the items follow (0 when unset).
  int ParametroItem(const QString &Campo);
  double QuantidadeItensPedido(double seqPedido);
  bool ValidaTabelaPreco();
  // The price tables the order may use: the client's own, else its agent's; "L" as the
  // lookup shows them ("Descrição", "Número"), any other kind with their keys and
  // negotiated quantities.
  QString alimentaSqlTabelaPreco(const QString &pTipo);
  void AbrePrecoTabela(const QDateTime &data, double campanha, double item, double quantidadePrevista, double peso,
                       double secao, double especie, double representante, double regiao, double linha,
                       double condicao, double cliente, double empresa, double produto, double tabela);

  // ---- situation, closing and reopening (U_DigitacaoPedidoDetalhe_Situacao.cpp)
  void FecharPedido();
  void ReabrirPedido();
  // An order already in a load list is closed as it is saved or left; Sender is the close
  // button when the screen is to close after it.
  void ValidaFecharAutomatico(TComponent *Sender);
  bool PossuiPedidosFilhos();
  // A child order of a store-network distribution.
  bool PedidoFilhoDistribuicao();
  void HabilitaObservacoesPedidoFilho();
  // The controls the order's situation allows, and the situation's colour.
  void AtualizaControlesSituacao();
  void atualizaCorSituacaoPedido();
  // A card order served by the checkout gets its payment link; a failure stops the close.
  bool GeraSuperLinkCartao();
  // The order's card transactions, in their own form.
  void btnSituacaoPagamentoClick(TComponent *Sender);
  // The situation and condition as stored, then the colour and controls that follow them.
  void atualizaSituacao();
  void AbreBuscaSituacao();
  // Closing an order of an occurrence report with an item priced zero deletes the order,
  // when the clerk agrees; false: the clerk keeps the screen open.
  bool ExcluiPedidoSemPreco();

  // ---- header (U_DigitacaoPedidoDetalhe_Cabecalho.cpp)
  void DBEdit4Exit(TComponent *Sender);
  void B_ClienteClick(TComponent *Sender);
  // A client chosen while the order has no agent (and after the lookup outside the region
  // filter): his region, and his only agent there taken over; true when that ran the client's
  // exit.
  bool buscaRepresentanteCliente();
  void DBEdit1Exit(TComponent *Sender);
  void ValidaAgenteDoUsuario(double Agente);
  void b_representanteClick(TComponent *Sender);
  void dbEquipeVendaExit(TComponent *Sender);
  void b_EquipeVendaClick(TComponent *Sender);
  void DBEdit3Exit(TComponent *Sender);
  void B_CategoriaClick(TComponent *Sender);
  void DBEdit5Exit(TComponent *Sender);
  void B_TabelaPrecoClick(TComponent *Sender);
  void DBEdit6Exit(TComponent *Sender);
  void B_CondicaoPagamentoClick(TComponent *Sender);
  void DBEdit11Exit(TComponent *Sender);
  void B_EspeciePagamentoClick(TComponent *Sender);
  void DBEdit15Exit(TComponent *Sender);
  // A new order whose header is resolved opens its first item; from the client's exit
  // (`doCliente`) the section counts too and, when something is missing, the focus goes to
  // the control that stands for it.
  void IniciaItensAutomatico(bool doCliente = false);
  bool PreenchendoTermos = false, IniciandoItens = false;
  void MostraColunasVariacao(int variacao);
  // The client's single price table, condition and species, filled and locked.
  void AssumeTermosCliente();
  bool ativaConsultaSEFAZ(double categoriaPedido);
  void AtualizaSituacaoSefaz();
  void btnHabilitaPedidoClick(TComponent *Sender);
  // The current item's price release, entered or changed through the hidden release list.
  void btnLiberarPrecoVendaClick(TComponent *Sender);
  // A credit-limit request of origin "PD" for the order's client.
  void B_SolicitaCreditoClick(TComponent *Sender);
  TF_LiberacaoPreco *LiberacaoPreco = nullptr;
  // Editable fields in the window colour, locked ones in the menu colour.
  static void Trava(TWinControl *Controle, bool Travado);

  // ---- delivery, freight and port (U_DigitacaoPedidoDetalhe_Entrega.cpp)
  void AbreEntrega();
  void AbreLocalEntrega();
  void CheckBox1Click(TComponent *Sender);
  void ZoruzoDBDateTimeEdit1Enter(TComponent *Sender);
  void ZoruzoDBDateTimeEdit1Exit(TComponent *Sender);
  void check_enderecoprincipalClick(TComponent *Sender);
  void check_outroClick(TComponent *Sender);
  void DBLookupComboBox2Exit(TComponent *Sender);
  void B_Local_EntregaClick(TComponent *Sender);
  void DBEdit12Exit(TComponent *Sender);
  void b_portoClick(TComponent *Sender);
  void DBEdit14Exit(TComponent *Sender);
  void buscaModalidadeFretePadrao();
  void dblkModalidadeFreteCloseUp(TComponent *Sender);
  void cxDBCheckBox1PropertiesChange(TComponent *Sender);

  // ---- other parties (U_DigitacaoPedidoDetalhe_Partes.cpp)
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  QString vTipoRepresentante;
  void AplicaRepresentanteConectado();
  // An agent user may change an order's agent only as supervisor ("S") or manager ("G").
  bool AgentePodeMudar() const;
  QString buscaEquipeVendaPadrao(double CodigoRepresentante);
  void b_secaoClick(TComponent *Sender);
  void DBEdit9Exit(TComponent *Sender);
  void AbreNotaDevolucao();
  void b_nota_devClick(TComponent *Sender);
  void DBNotaDevolucaoExit(TComponent *Sender);
  void VerificaNumeracaoReservada();

  // ---- commercial terms around the items (U_DigitacaoPedidoDetalhe_Termos.cpp)
  TGroupBox *gbQtdeNegociadaMixProduto;
  TDBEdit *edtQuantidadePrevista;
  TSpeedButton *btnCalcular, *btnListaCortesProdutos, *btnCortarProdutoPedido;
  TPanel *pnlMensagemGrid;
  // "Preço Mínimo" of each item as the grid shows it, by item
  QHash<qint64, QString> precoMinimoGrade;
  void btnCalcularClick(TComponent *Sender);
  void AtualizaPrecoMinimoGrade();
  void Visualiza_Descontos();
  // The client and agent stay as they are once the order has items.
  void TravaPartes();
  int qtd_item_expedido = 0;
  double buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                    double sequencialCondicaoPagamento);
  // Aborts the save or close of an order below its species' minimum value.
  void ValidaPedidoMinimoEspecie();
  // The company takes each order's species from its defaults rather than from the clerk.
  bool BuscaEspecieCobrancaVenda();
  void AssumeEspecieCobrancaPadrao();
  void ValidaIndiceDolar();
  // The currency index of a Paraguayan order's price table (0 elsewhere).
  static double IndiceMoedaTabela();
  void AtualizaQuantidadeNegociada();
  void edtQuantidadePrevistaExit(TComponent *Sender);
  // Aborts the save of an order with items whose client requires his purchase-order number.
  void ValidaPedidoClienteEntrega();

  // ---- credit (U_DigitacaoPedidoDetalhe_Credito.cpp)
  void AtualizaCreditoCliente();
  void Q_Credito_ClienteAfterOpen();
  // "Solicitar &Crédito" by the company's credit-analysis switch and the user's permission.
  void AjustaBotaoSolicitaCredito();
  void AjustaPainelSituacaoCliente();
  void ExibeLimitesRede();
  void btnAtualizaLimiteCreditoClick(TComponent *Sender);
  // The order must be refused for the credit limit; `atualizaItem` writes the balance into
  // the current item.
  bool UltrapassouLimiteCredito(bool atualizaItem, double valorPendente);
  bool UltrapassouLimitePedido(double valorPendente);
  bool UltrapassouLimiteDia(double valorPendente);
  // Aborts the item's post above the maximum (or released) price, unless the category
  // sends it to approval.
  void ValidaPrecoMaximo(double precoUnitario, double precoTabela, double precoLiberado, double precoMaximo,
                         double campanhaFifo = 0);
  void AbreCategoria();
  // The category's effects on the screen: export and remittance tabs, the child-order
  // distribution box, the header's height.
  void AplicaCategoriaPedido();
  void HabilitaDistribuirPedidoFilho();
  void AjustaPaineisCabecalho();
  TCheckBox *ckbDistribuicaoRede, *ckbDistribuirPedidoFilho;
  TPanel *pnlDistribuirPedidoFilho;
  static double ArredondaDecimais(int casas, double valor);
  static double TruncaDecimais(int casas, double valor);

  // ---- distribution over stores or delivery dates (U_DigitacaoPedidoDetalhe_Distribuicao.cpp)
  // One row per item with fifty destination columns and their quantities.
  static constexpr int ColunasDistribuicao = 50;
  // The distribution row of every item of the order that has none (in the transaction
  // under way).
  static void InsereLinhasDistribuicao(double pedido);
  // Holds the order's row to the end of the transaction, so that one workstation at a time
  // writes its distribution.
  static void TravaDistribuicao(double pedido);
  TQuery *Q_ItemDistribuicaoRede, *Q_LocalizaColuna;
  TUpdateSQL *UPD_ItemDistribuicaoRede;
  TDataSource *DS_ItemDistribuicaoRede;
  TcxGridDBBandedTableView *cxGridDistribuicaoRede;
  TSpeedButton *btnDestinos, *btnEntregas;
  void ckbDistribuicaoRedeClick(TComponent *Sender);
  void ckbDistribuirPedidoFilhoClick(TComponent *Sender);
  void btnDestinosClick(TComponent *Sender);
  void btnEntregasClick(TComponent *Sender);
  // Each item gets its distribution row, and every row the destinations the order uses.
  void GeraLinhasDistribuicaoRede();
  void CarregaDistribuicaoRede();
  void AbreDistribuicaoRede();
  // The row's distributed total with column `coluna` taking `novoValor` (empty: 0).
  double calculaTotalDistribuido(const QVariant &novoValor, int coluna);
  void Q_ItemDistribuicaoRedeBeforePost();
  // A row being typed is written before anything reads the distribution.
  void PostaDistribuicaoRede();

  // ---- cuts of ordered quantities
  void btnListaCortesProdutosClick(TComponent *Sender);
  void btnCortarProdutoPedidoClick(TComponent *Sender);
  // An item that is being shipped (it has boxes read) is not cut.
  bool PermiteCortarItem(const QString &descricao, double sequencialItemPedido);

  // ---- items from an occurrence report and from a composition
  // (U_DigitacaoPedidoDetalhe_Refaturamento.cpp)
  TGroupBox *gbAdicionaItensBO;
  TSpeedButton *B_AdicionaItens, *b_Composicao;
  TQuery *Q_boletim_ocorrencia_dev_item, *Q_IncluirItemRefaturamento, *Q_Composicao;
  TUpdateSQL *UpdQ_Item_Refaturado;
  TStoredProc *spQuantidadeRefaturar;
  void B_AdicionaItensClick(TComponent *Sender);
  void b_ComposicaoClick(TComponent *Sender);
  void Q_IncluirItemRefaturamentoBeforePost();
  void Q_IncluirItemRefaturamentoAfterPost();
  // The panel of an occurrence report's order, its buttons on while the order is typed.
  void AtualizaPainelBoletim();

  // The item grid's menu (the framework's PopupMenu2): add, delete, the cuts and the
  // occurrence report's items, each as its button.
  TMenuItem *Cortes1, *CortarProduto1, *IncluirProdutoBoletim1, *IncluirProdutoComposicao1;

private:
  void CriaMenuItens();
  void CriaRefaturamento();
  void CriaDistribuicao();
  void CriaItens();
  void AplicaItens();
  void RegrasPreco(double tabela, double &precoFifo);
  // The change of value of the item being posted, added to the order once it is written.
  double deltaItem = 0;
  void CriaCredito();
  double LimitePedido();
  void CriaCabecalho();
  void CriaEntrega();
  void CriaTermos();
  void AplicaDataEntrega();
  void ReabreLocalEntrega(const QVariant &Local, int LocalEntrega);
  void MostraLocalEntrega(bool Mostra);
  void MarcaLocalEntrega(bool Outro);
  void EscolheLocalEntrega(bool Outro);
  void CriaAbas();
  void CriaRodape();
  bool Editando() const;
  // `Escolhido` runs on the chosen value before the edit's exit, and returns true when it ran
  // that exit itself.
  void Pesquisa(TDBEdit *Edit, const QString &Sql, int Coluna = 1, int Operador = 1, int Campo = 2,
                const std::function<bool()> &Escolhido = {});
  // The typed client's row into Q_Cliente, its code, name and state into the order; an
  // unknown client is refused.
  void AbreClienteDigitado();
  // The client's sales region into the order; a client without one is refused.
  void AssumeRegiaoCliente();
  // Key list 2: the regions of the order's agent, or 0 when he has none.
  void CarregaRegioesAgente();
};

extern TF_DigitacaoPedidoDetalhe *F_DigitacaoPedidoDetalhe;
