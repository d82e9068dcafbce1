#pragma once
// The load-list detail: the clerk completes what was loaded without a reader, with its
// weights and closing values under the customers' credit limits, imports the packing
// lines' weights, records the sanitary certificates and closes (seals) or reopens the
// load list. The load list itself is the invoicing screen's row, edited in place.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <ExtCtrls.h>
#include <StdCtrls.h>
#include <cxGrid.h>

#include <functional>
#include <memory>

// The freight of one order of the load list and its ICMS retention (typed freight of an
// interstate order): the order, the retention base, the rate in percent, the operation code.
class TPedidoFrete {
public:
  double FSeqPedido = 0, FBase = 0, FAliquota = 0, FCFOP = 0;
  // The retained value of the loaded order (rate of the base, halves to even); with
  // pGravar also stored on the order. result takes the value even when the store fails.
  void CalcularManualRetencaoICMSFrete(bool pGravar, QVariant &result);
};

class TF_Faturamento_Detalhe_Romaneio : public TF_DetailGrid2 {
public:
  explicit TF_Faturamento_Detalhe_Romaneio(TComponent *AOwner);

  // ---- layout ----
  TSpeedButton *b_ImportaPesos, *b_CalcularFrete, *b_FecharFrete, *btnEncerrar, *btnControlePallet, *btnObterPeso;
  TPageControl *pgc_dados_gerais, *PageControl1;
  TTabSheet *TabDadosGerais, *TBS_frete;
  TTabSheet *TabPedidoSemLeitor, *TabPedidoSemLeitorRoscalia, *TabSheet2, *TabSheet3, *TabFreteAutomatico,
      *TabExpedicaoArmazem, *tbsTransporte, *tabRemessaFormacaoLote, *tabRemessaContaOrdem;
  TPanel *pnlPainelDados, *Panel1, *Panel2, *Panel5, *PanelNumeroRomaneio, *pnlPlacaVeiculo, *PanelSetorEntrega;
  TDBEdit *DBEdit6, *DBEdit3, *DBEdit7, *DBEdit8, *DBEdit9, *DBE_Entregador2, *cxDBTimeEdit1, *edtHorarioSaida, *edtHorarioSaidaRemessa, *DBEdit17, *DBEdit18,
      *DBEdit13, *DBEdit16, *DBEdit19, *DBEdit20, *DBEdit2, *DBEditCarregamento, *edtPedidoCTe, *DBEdit1, *cmbUF,
      *DBEdit4, *DBEdit5, *DBEdit11, *DBEdit12, *dbEdtLacreNavio, *dbEdtLacreInsp;
  TDBText *DBText1;
  TDBLookupComboBox *cmbTipoOperacaoTransportadora, *dblkModalidadeFrete;
  TLabel *lblTipoOperacaoTransportadora;
  TLabel *Label3, *Label20, *LabelCarregamento, *lblHorarioSaidaRemessa, *lblSeloFiscal, *lblDigito, *lblSerie;
  TCheckBox *CheckBox1;
  TGroupBox *GroupBox4;
  TLabel *lblCreditoCliente[6], *lblCreditoRede[6], *lblTituloCliente, *lblTituloRede, *lblObservacaoCredito;
  TcxGrid *grdFamiliaGrupo;
  TcxGridDBTableView *grdFamiliaGrupoDBTableView1;
  TcxGridDBColumn *colPedido, *colProduto, *colDescricao, *colEmFalta, *colNrLote, *colQuantidade, *colPeso, *colUnd,
      *colPesoBruto;
  TLabel *lblValorTotal;
  TDBGrid *DBGrid2, *dbgItensSemLeitorRoscalia;
  TLabel *lblTotaisRoscalia;
  TSpeedButton *btn_Adiciona, *btn_excluir;
  // warehouse expedition
  TLabel *lblArmazem, *lblNotaRetorno;
  TDBEdit *DBEditNotaRetorno;
  TSpeedButton *SpeedButton1;
  TButton *B_importar, *B_Detalhes;
  TPageControl *pgcArmazem;
  TTabSheet *TabPedidosArmazem, *TabInconsistencias;
  TcxGrid *grdArmazem;
  TcxGridDBTableView *grdArmazemDBTableView1;
  TDBGrid *dbgInconsistencias;
  // shipment on behalf of the acquirer
  TcxGrid *grdNotaVendaAdquirente;
  TcxGridDBTableView *view_NotaVendaAdquirente;
  TcxGridDBColumn *colChaveAcesso;
  TButton *b_FecharRemessa;

  // ---- datasets ----
  TQuery *Q_ItensSemLeitorRoscalia, *Q_TotalItensRoscalia, *Q_VerificaItensSemLeitorRoscalia;
  TDataSource *DS_ItensSemLeitorRoscalia;
  TQuery *Q_Parametros, *Q_ParametrosExportacao, *Q_Cliente, *Q_Container, *Q_PermissaoFuncionario, *Q_Item_Pedido,
      *Q_TotalItem, *Q_Credito_Cliente, *Q_Categoria, *Q_Pedidos_Dia, *Q_Certificado, *Q_Pedidos,
      *Q_TIpoOperacaoTransportadora, *Q_ModalidadePadrao;
  TUpdateSQL *Upd_Item_Pedido, *UpdateSQLCertificado;
  TDataSource *DS_Item_Pedido, *DS_Credito_Cliente, *DS_Certificado, *DS_TIpoOperacaoTransportadora, *DS_ModalidadePadrao;
  TStoredProc *prcAtualizaHistCreditoCliente;
  TQuery *Q_Romaneio, *Q_LayoutRetornoArmazenagem, *Q_TempRemessaArmazem, *Q_ValidaArquivo, *Q_Inconsistencias,
      *Q_InconsistenciasObrigatorias, *Q_DesfazerImportacao;
  TDataSource *DS_Inconsistencias;
  TOpenDialog *OpenDialog1;
  TQuery *Q_NotaVendaAdquirente;
  TUpdateSQL *UpNotaVendaAdquirente;
  TDataSource *DS_NotaVendaAdquirente;

  // ---- state ----
  bool vExecutouAtualizacaoLimiteCredCliente = false;
  QString vRamoAtividade, usuario;
  double vCodigoVeiculoOld = 0;
  int vCodigoModalidadeFrete = 0;
  // The wait between refresh attempts of the replicated credit; tests shorten it.
  std::function<void(int)> Espera;

  // transport pages
  TSpeedButton *b_transportadora, *btnPesquisaPedidoCTe, *b_veiculo, *b_motorista, *b_entregador, *b_entregador2,
      *b_setor_entrega, *btn_pesagem;
  TDBEdit *DBEdit15;
  TDBText *DBText5, *DBText4, *DBTextMotorista, *DBTextEntregador, *DBTextEntregador2, *DBTextSetorEntrega;
  TPageControl *pgcTransporte;
  TTabSheet *TBS_ProdPredominante, *tbsValePedagio, *tbsPagamentoFrete;
  TDBLookupComboBox *DBLKTipoCarga;
  TDBEdit *DBEProdPredominante, *DBE_CEPInicial, *DBE_CEPFinal;
  TSpeedButton *B_ProdPredominante, *B_CEPInicial, *B_CEPFinal;
  TDBText *DBTDescProduto;
  TLabel *LBL_NCM, *LBL_GTIN;
  TPanel *pnlBotoesValePedagio;
  TcxGrid *grdValePedagio;
  TcxGridDBTableView *grdValePedagioDBTV;
  TSpeedButton *btnInserirValePedagio, *btnAlterarValePedagio, *btnExcluirValePedagio;
  TcxGrid *CXG_PagamentoFrete;
  TcxGridDBTableView *CXG_PagamentoFreteDBTV;
  TSpeedButton *B_AddPagFrete, *B_ModPagFrete, *B_ExcluiPagFrete;
  TcxGrid *grdRemessaFormacao;
  TcxGridDBTableView *grdRemessaFormacaoDBTableView1;
  TcxGridDBColumn *colRemessaPedido, *colRemessaNota;
  TSpeedButton *btnExcluirRemessaFormacaoLote, *btnInserirRemessaFormacaoLote;
  TQuery *Q_TipoCarga, *Q_CteValePedagio, *Q_PagamentoFrete, *Q_ItemPedidoExportacao;
  TUpdateSQL *Upd_CteValePedagio, *Upd_PagamentoFrete, *Upd_ItemPedidoExportacao;
  TDataSource *DS_TipoCarga, *DS_CteValePedagio, *DS_PagamentoFrete, *DS_ItemPedidoExportacao;
  QString MASK_CNPJ;
  void CriaTransporte();
  void AbreTransporte();
  void ExibePedidoCTe(bool Visivel);
  bool TransportadoraGeraMDFe(double CodigoEmpresa, double CodigoTransportadora);
  void DBEdit2Exit(TComponent *Sender);
  void edtPedidoCTeExit(TComponent *Sender);
  void DBEdit7Exit(TComponent *Sender);
  void ExitFuncionario(TDBEdit *Edit, const QString &Nome, const QString &Mensagem);
  void DBEdit15Exit(TComponent *Sender);
  void cmbUFExit(TComponent *Sender);
  void DBEdit13Exit(TComponent *Sender);
  void b_transportadoraClick(TComponent *Sender);
  void btnPesquisaPedidoCTeClick(TComponent *Sender);
  void b_veiculoClick(TComponent *Sender);
  void PesquisaFuncionario(TDBEdit *Edit);
  void b_setor_entregaClick(TComponent *Sender);
  void btn_pesagemClick(TComponent *Sender);
  QString RetornaNCMProduto(const QString &CodigoProduto);
  QString RetornaGTINProduto(const QString &CodigoProduto, double CodigoEmpresa);
  void PreencheDadosTransporte();
  void ExibeTransporte();
  void B_ProdPredominanteClick(TComponent *Sender);
  void DBEProdPredominanteExit(TComponent *Sender);
  void PesquisaCEP(TDBEdit *Edit);
  void ExitCEP(TDBEdit *Edit);
  void btnInserirValePedagioClick(TComponent *Sender);
  void btnAlterarValePedagioClick(TComponent *Sender);
  void btnExcluirValePedagioClick(TComponent *Sender);
  void B_AddPagFreteClick(TComponent *Sender);
  void B_ModPagFreteClick(TComponent *Sender);
  void B_ExcluiPagFreteClick(TComponent *Sender);
  void ExcluiDetalhesPagamentoFrete(double IdPagamentoFrete);
  void ConfiguraRemessaFormacaoLote();
  void AgrupaRemessaFormacaoLote();
  void btnExcluirRemessaFormacaoLoteClick(TComponent *Sender);
  void btnInserirRemessaFormacaoLoteClick(TComponent *Sender);

  // ---- form ----
  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void FormKeyPress(TComponent *Sender, QChar &Key) override;
  void HabilitaCamposRomaneio();
  // The carrier operation type, asked only of companies that integrate MultiCTe or work
  // with the trip-monitoring layout 'A'.
  void ExibeTipoOperacaoTransportadora();
  void AjustaAlturaFormulario();
  QString RetornaMascaraPlaca(const QString &uf);

  // ---- items ----
  void AtualizaTotalItens();
  void CalculaPesoBrutoItem();
  void AtualizaTotalPedido();
  void ImportaItensPedido();
  void Q_Item_PedidoBeforePost(TDataSet *DataSet);
  void Q_Item_PedidoAfterPost(TDataSet *DataSet);
  void Q_Item_PedidoAfterScroll(TDataSet *DataSet);
  void grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(const QVariant &Valor);
  void EdicaoColunasItens(bool Editavel);

  // ---- simplified no-reader items ----
  void AtualizaItensSemLeitor();
  void ReabreItensSemLeitor();
  void Q_ItensSemLeitorRoscaliaBeforePost(TDataSet *DataSet);
  void Q_ItensSemLeitorRoscaliaAfterPost(TDataSet *DataSet);

  // ---- credit ----
  void AtualizaCreditoCliente();
  void ExibeLimiteCreditoRede();
  bool UltrapassouLimiteCredito(double p);
  bool UltrapassouLimitePedido(double p);
  bool UltrapassouLimiteDia(double p);
  void VerificaCreditoCliente(double p);

  // ---- weights and weighing ----
  void CheckBox1Click(TComponent *Sender);
  void b_ImportaPesosClick(TComponent *Sender);
  void ObtemPesoPesagem();

  // ---- closing ----
  void btnEncerrarClick(TComponent *Sender);
  // What the buttons that switch between two actions do now, each set with its caption:
  // btnEncerrar reopens a closed load list (else closes it), B_importar undoes an imported
  // file (else imports one), b_FecharRemessa undoes a closed shipment (else closes it).
  bool RomaneioFechado = false, ArquivoImportado = false, RemessaFechada = false;
  void MostraImportado(bool Importado);
  void AtualizaSituacaoFechamento(const QString &Lacre);

  // ---- warehouse expedition ----
  void EstadoImportacao();
  void B_importarClick(TComponent *Sender);
  void SpeedButton1Click(TComponent *Sender);
  void DBEditNotaRetornoExit(TComponent *Sender);
  void B_DetalhesClick(TComponent *Sender);

  // ---- shipment on behalf of the acquirer ----
  void PreparaNotaVendaAdquirente();
  void tabRemessaContaOrdemShow();
  void AtualizaBotaoFecharRemessa();
  int ContaChavesNaoInformadas();
  void ValidaChaveAcessoRemessa(const QString &Chave);
  void ValidaCNPJChaveAcesso(const QString &Chave, double Pedido);
  void b_FecharRemessaClick(TComponent *Sender);

  // ---- certificates ----
  void btn_AdicionaClick(TComponent *Sender);
  void btn_excluirClick(TComponent *Sender);
  void DBGrid2ColExit(TComponent *Sender);

  // freight page
  TPanel *pFrete, *pnlBonus, *pnlBotoesFrete;
  TButton *b_AlterarFrete;
  TDBEdit *edtValorFrete, *edtValorDescarga, *edtValorPedagio, *edtValorSeguro, *edtDespesaAdicional;
  TDBCheckBox *chkPagarEntrega;
  TLabel *LbValorFrete, *LbTotalFrete, *L_PorKm, *lblFaixa, *lblKm, *lblRS, *lblPorKm;
  TDBText *txtTotalFrete, *txtValorEntrega, *txtCapacidadeVeiculo, *txtPesoBruto, *txtPesoLiquido, *txtPesoBalancao,
      *txtDistanciaKm, *txtTabela, *txtValorTabela, *txtTipoValor, *txtTipoFrota, *txtCapacidadeKg, *txtDistanciaViagem,
      *txtValorKm, *txtValorFechado, *txtBonusKm, *txtBonusPeso, *txtTotalTabela;
  TGroupBox *gbTabelaFrete;
  TQuery *Qr_TipoTabelaFrete, *Q_Distancia_km, *Q_ValorFrete, *Q_TabelaPreco, *Q_ValoresTelaAutomatico,
      *Q_VerificaTipoTabelaFrete, *Q_Funcionario, *Q_PesoBruto, *Q_Pesagem, *Q_PedidoFrete, *Q_FretePedidoAutomatico;
  TUpdateSQL *Upd_PedidoFrete, *Upd_FretePedidoAutomatico;
  TDataSource *DS_PedidoFrete, *DS_FretePedidoAutomatico, *DS_ValorFrete, *DS_Distancia_km, *DS_TabelaPreco,
      *DS_ValoresTelaAutomatico, *DS_PesoBruto, *DS_Pesagem;
  TcxGrid *cxGrid1, *cxGrid2;
  TcxGridDBTableView *cxGrid1DBTableView1, *cxGrid2DBTableView1;
  TcxGridDBColumn *colManualDespesa, *colManualFreteCliente, *colManualFretePagar, *colManualRateio, *colManualBase,
      *colManualAliquota, *colManualICMSRetido, *colManualCFOP, *colAutoFreteCliente, *colAutoFretePagar, *colAutoRateio;
  std::unique_ptr<TPedidoFrete> cPedidoFrete;
  bool vReterICMSFrete = false;
  QVariant oldRateioFreteManual;
  bool vPermiteAlterarPedagio = false, vPermiteAlterarSeguro = false, vPermiteAlterarDescarga = false,
       vPermiteAlterarDespAdic = false;
  // Whether the freight rules let "Fechar Frete" work; an open seal does not override them.
  bool vFechaFrete = true;
  bool vPreparandoFrete = false;  // the set-up is running
  bool ModoFrete() const;
  void HabilitaBotoesFrete();
  void AtualizaValoresTela();
  void AtualizaFretePedidos();
  void validarFreteContainer(bool recalcularTotal);
  void b_CalcularFreteClick(TComponent *Sender);
  void b_FecharFreteClick(TComponent *Sender);
  void b_AlterarFreteClick(TComponent *Sender);
  void DBEdit101Exit(TComponent *Sender);
  void DBEdit5KeyPress(TComponent *Sender, QChar &Key);
  void cxGrid1Enter(TComponent *Sender);
  void cxGrid1Exit(TComponent *Sender);
  void pgc_dados_geraisChange(TComponent *Sender);
  void btnControlePalletClick(TComponent *Sender);
  void Q_PedidoFreteAfterPost(TDataSet *DataSet);
  void RetencaoICMSPedidosInterestaduais();
  void prc_atualizaQtde(TComponent *Sender, int Quantidade);

private:
  // freight page
  void CriaPaginaFrete();
  void PreparaModoFrete();
  void AbreFreteRomaneio();
  void MostraTabelaPreco(bool Reabre);
  void AjustaPaginaFrete(bool Bonus);
  void GravaEMantemEdicao();

  void ImportaArquivoRetorno();
  void ExibeInconsistencias();
  void HabilitaNotaRetorno(bool Habilita);
  TQuery *NovaQuery(const QString &Nome, const QString &Texto);
  TDataSet *Romaneio() const { return MainTable; }
  void PercorreItens(const std::function<void()> &Passo);
  QString TemplateCredito(bool Replicado) const;
  double vUtilizaLimiteCreditoRpl = 0;
  bool v_pedido_exportacao = false;
};

extern TF_Faturamento_Detalhe_Romaneio *F_Faturamento_Detalhe_Romaneio;

// A refusal in the load list's warning box (".:: Advertência ::."), then the silent abort.
[[noreturn]] void RecusaCaixa(const QString &mensagem);
