/*
 * Declares one form that gathers several ways of completing a load list, each with its own tabs,
 * datasets and handlers. The load list is reached through the inherited MainTable, which
 * Romaneio() returns, so edits made there act on the shared row and not on a copy. Much of the
 * item work hangs on dataset events, which means that posting or moving through rows sets it off
 * without a direct call. Widgets, datasets and most of the state are public, so other units can
 * reach them through the global pointer at the end.
 */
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

// The widget and dataset pointers have no initialisers here, unlike the numbers and flags. Each
// one must be assigned before any handler touches it.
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
  TDBEdit *DBEdit6, *DBEdit3, *DBEdit7, *DBEdit8, *DBEdit9, *DBE_Entregador2, *cxDBTimeEdit1, *DBEdit17, *DBEdit18,
      *DBEdit13, *DBEdit16, *DBEdit19, *DBEdit20, *DBEdit2, *DBEditCarregamento, *edtPedidoCTe, *DBEdit1, *cmbUF,
      *DBEdit4, *DBEdit5, *DBEdit11, *DBEdit12, *dbEdtLacreNavio, *dbEdtLacreInsp;
  TDBText *DBText1;
  TLabel *Label3, *Label20, *LabelCarregamento, *lblSeloFiscal, *lblDigito, *lblSerie;
  TCheckBox *CheckBox1;
  TGroupBox *GroupBox4;
  // The client and network labels are parallel arrays of six, with valid indexes 0 to 5. A line
  // added to one needs its partner in the other, and every loop over them needs the new bound.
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
      *Q_TotalItem, *Q_Credito_Cliente, *Q_Categoria, *Q_Pedidos_Dia, *Q_Certificado, *Q_Pedidos;
  // A TUpdateSQL holds the insert, update and delete statements for a query with cached updates,
  // so rows of a joined select can still be written back.
  TUpdateSQL *Upd_Item_Pedido, *UpdateSQLCertificado;
  TDataSource *DS_Item_Pedido, *DS_Credito_Cliente, *DS_Certificado;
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
  // Codes are kept as double because the fields are read with AsFloat. Whole numbers stay exact up
  // to 9,007,199,254,740,992, so comparing two codes for equality works within that range.
  double vCodigoVeiculoOld = 0;
  int vCodigoModalidadeFrete = 0;
  // The wait between refresh attempts of the replicated credit; tests shorten it.
  std::function<void(int)> Espera;

  // ---- form ----
  void FormShow(TComponent *Sender) override;
  void B_GravaClick(TComponent *Sender) override;
  // Action is passed by reference: the value left in it decides whether the form is hidden, freed
  // or kept open.
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  // Key is a reference too, so a handler can swallow a keystroke by replacing it with the null
  // character.
  void FormKeyPress(TComponent *Sender, QChar &Key) override;
  void HabilitaCamposRomaneio();
  void AjustaAlturaFormulario();
  QString RetornaMascaraPlaca(const QString &uf);

  // ---- items ----
  void AtualizaTotalItens();
  void CalculaPesoBrutoItem();
  void AtualizaTotalPedido();
  void ImportaItensPedido();
  // Runs before the row is written. An exception raised here cancels the post and leaves the row
  // in edit mode, which makes it the place for refusing an item.
  void Q_Item_PedidoBeforePost(TDataSet *DataSet);
  // Runs when the row has already been posted, so an exception here no longer stops that post.
  void Q_Item_PedidoAfterPost(TDataSet *DataSet);
  // Fires on every cursor move, including those made by code that loops over the items, so
  // anything slow placed here is repeated for each row.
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
  // Unlike the three tests above, this returns nothing. Its outcome can reach the caller only
  // through a side effect or an exception.
  void VerificaCreditoCliente(double p);

  // ---- weights and weighing ----
  void CheckBox1Click(TComponent *Sender);
  void b_ImportaPesosClick(TComponent *Sender);
  void ObtemPesoPesagem();

  // ---- closing ----
  void btnEncerrarClick(TComponent *Sender);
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
  // Like the check before it, this has no return value, so a caller can't test for a refused key
  // with an if.
  void ValidaCNPJChaveAcesso(const QString &Chave, double Pedido);
  void b_FecharRemessaClick(TComponent *Sender);

  // ---- certificates ----
  void btn_AdicionaClick(TComponent *Sender);
  void btn_excluirClick(TComponent *Sender);
  void DBGrid2ColExit(TComponent *Sender);

private:
  void ImportaArquivoRetorno();
  void ExibeInconsistencias();
  void HabilitaNotaRetorno(bool Habilita);
  TQuery *NovaQuery(const QString &Nome, const QString &Texto);
  // Typed as TDataSet, which is enough for fields and editing; code that needs the query's SQL or
  // parameters must use MainTable itself. The method is const, but the row it gives access to can
  // still be changed.
  TDataSet *Romaneio() const { return MainTable; }
  // The step receives no arguments, so it has to read the current row from the dataset. An empty
  // function would throw when called.
  void PercorreItens(const std::function<void()> &Passo);
  QString TemplateCredito(bool Replicado) const;
  double vUtilizaLimiteCreditoRpl = 0;
  bool v_pedido_exportacao = false;
};

// Only a declaration; the variable must be defined in exactly one source file. It holds one
// address, so code going through it reaches a single form even if several exist.
extern TF_Faturamento_Detalhe_Romaneio *F_Faturamento_Detalhe_Romaneio;
