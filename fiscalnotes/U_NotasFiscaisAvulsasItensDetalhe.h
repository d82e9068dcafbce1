#pragma once
// "Detalhes Item Saída - Serviços": corrects one item of a stand-alone note, in place on the
// editor's Q_Item_Servico row: unit, quantities, price, discounts and IPI give the total;
// CFOP, ICMS, ST, PIS, COFINS and the other taxes are changed and their values follow.
#include "C_DetailGrid5.h"
#include "U_NotasFiscaisItemCalculo.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisAvulsasItensDetalhe : public TF_DetailGrid5 {
public:
  TF_NotasFiscaisAvulsasItensDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor);

  // ---- form state
  QString situacaoTributariaICMSAnterior, situacaoTributariaIPIAnterior, situacaoTributariaPISCOFINSAnterior,
      situacaoOriginal;
  double old_reducao_base_icms = 0;
  int V_PossuiResolucaoSefaz_33 = 0;
  double vicmsDiferidoGrupoICMS = 0;
  TCamposDesoneracao Desoneracao;
  TPainelMonofasico Monofasicos;
  TParametrosMonofasicos Monofasico;

  TDBEdit *DBEditTipo, *DBEditProduto, *DBEditUnidade, *DBEditQuantidade, *DBEditPeso, *DBEditValorUnitario,
      *DBEditDescontoPercentual, *DBEditDescontoValor, *DBEditDespesas, *DBEditValorTotal, *DBEditIpi, *DBEditIpiValor,
      *DBEditNCM;
  TDBMemo *DBMemoDescricao;
  TDBText *DBTextUnidade, *DBTextNatureza, *DBTextSituacao;
  TDBEdit *DBEditNatureza, *DBEditSituacao, *DBEditBase, *DBEditAliquota, *DBEditReducao, *DBEditDiferido,
      *DBEditValorIcms, *DBEditBaseSt, *DBEditAliquotaSt, *DBEditReducaoSt, *DBEditValorSt;
  TDBEdit *DBEditSituacaoIpi, *DBEditSituacaoPis, *DBEditBasePis, *DBEditAliquotaPis, *DBEditValorPis,
      *DBEditBaseCofins, *DBEditAliquotaCofins, *DBEditValorCofins, *DBEditInss, *DBEditIrrf, *DBEditIss;
  TSpeedButton *b_unidade, *b_natureza, *b_situacao, *b_situacao_pis;
  TPageControl *PageControl1;
  TTabSheet *TabICMS, *TabPisCofins, *TabOutros, *TabDifal;
  TAbaDifal Difal;
  TCamposNaturezaReceita NaturezaReceita;

  void FormShow(TComponent *Sender) override;
  void verifica_situacao();
  TDBLookupComboBox *lkpcb_Dief;
  // The DIEF list for the item's CFOP and an ST value.
  void configurarDief(double ValorSt);
  void Valor_Total();
  void UnidadeExit();
  void NaturezaExit();
  void habilitarDIFAL();
  void CalculaDesoneracao();
  void ExibeTributacaoMonofasica(bool Exibe);
  void CarregaParametrosMonofasicos();
  void CalculaICMSMonofasico();
  // a product item whose situation is single-phase, with the panel shown
  bool CasoMonofasico();
  double SequencialProduto();
  TEditsIcms EditsIcms();
  // The relief's base: the item's total for a complement or a point-of-sale note without coupon
  // or discount, its gross value otherwise; 0 without the note.
  double RetornaValorBaseDesoneracao();
  void SituacaoExit();
  // The ICMS group's deferral, and under resolution 33 its reduction for an item without one;
  // on a product exit the group's situation, rate and reduction.
  void exitProduto(bool SaidaProduto = false);
  // Leaving the product: an item without description takes the product's billing text and unit
  // and, outside "METODO_C", its IPI and, when new, the CFOP of the note's ICMS groups.
  void ProdutoExit();
  // The highest CFOP of the ICMS group lines of the note's region and order category; Restrito:
  // only of the groups of the products of the note's items. 0 without one.
  double RetornaCFOPGrupoICMS(bool Restrito);
  // Products for a product item, service materials otherwise; a choice runs the product exit.
  void PesquisaProduto();
  TSpeedButton *b_produto;
  void SituacaoIpiExit();
  void SituacaoPisExit();
  void calculaICMS();
  void CalculaIcmsSt();

private:
  TF_NotasFiscaisDetalhe *editor;
  TDataSet *Item();
  double Campo(const char *Nome);
};

extern TF_NotasFiscaisAvulsasItensDetalhe *F_NotasFiscaisAvulsasItensDetalhe;
