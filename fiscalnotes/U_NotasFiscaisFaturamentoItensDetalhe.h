#pragma once
// "Detalhes Item Saída - Faturamento": corrects the taxation of one product item of an
// invoiced note, in place on the editor's Q_Item_Saida row. Product, quantities and price are
// locked; CFOP, ICMS, ST, PIS and COFINS are changed and their values follow as typed.
#include "C_DetailGrid5.h"
#include "U_NotasFiscaisItemCalculo.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisFaturamentoItensDetalhe : public TF_DetailGrid5 {
public:
  TF_NotasFiscaisFaturamentoItensDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor);

  // ---- form state
  QString situacaoTributariaICMSAnterior, situacaoTributariaPISCOFINSAnterior, situacaoOriginal;
  double old_aliquota_reducao = 0;
  int V_CodigoTipoTributacao = 0, V_Diferimento = 0, V_CodigoTipoReducao = 0;

  TDBEdit *DBEditProduto, *DBEditQuantidade, *DBEditPeso, *DBEditValorUnitario, *DBEditValorTotal, *DBEditNCM;
  TDBText *DBTextProduto, *DBTextNatureza, *DBTextSituacao, *DBTextSituacaoPis;
  TDBEdit *DBEditNatureza, *DBEditSituacao, *DBEditBase, *DBEditAliquota, *DBEditReducao, *DBEditDiferido,
      *DBEditValorIcms;
  TDBEdit *DBEditBaseSt, *DBEditAliquotaSt, *DBEditReducaoSt, *DBEditValorSt;
  TDBEdit *DBEditSituacaoPis, *DBEditBasePis, *DBEditAliquotaPis, *DBEditValorPis, *DBEditBaseCofins,
      *DBEditAliquotaCofins, *DBEditValorCofins;
  TAbaDifal Difal;
  TCamposNaturezaReceita NaturezaReceita;
  // the ST with credit on the ICMS tab, the ST retained before without credit on its own
  TGroupBox *gbSemAproveitamento;
  TDBLookupComboBox *lkpFormato;
  TDBEdit *DBEditBaseStRetido, *DBEditAliquotaStRetido, *DBEditReducaoStRetido, *DBEditValorStRetido;
  TQuery *Q_Formato;
  TDataSource *DS_Formato;
  TTabSheet *TabStRetido;
  TPainelMonofasico Monofasicos;
  TParametrosMonofasicos Monofasico;
  double old_adRemICMSReten = 0, old_adRemICMSRet = 0, vicmsDiferidoGrupoICMS = 0;
  int V_PossuiResolucaoSefaz_33 = 0;
  QVariant V_CodigoAjusteIcmsDesonerado;
  double V_AliquotaBeneficioFiscal = 0, V_ReducaoBeneficioFiscal = 0;
  TCamposDesoneracao Desoneracao;
  TSpeedButton *b_natureza, *b_situacao, *b_situacao_pis;
  TPageControl *PageControl1;
  TTabSheet *TabICMS, *TabPisCofins, *TabDifal;
  TQuery *Q_Item_Lote, *Q_UF;
  TDataSource *DS_Item_Lote;
  TUpdateSQL *UPD_Item_Lote;
  // locked with the product, as the invoicing run chose it
  TSpeedButton *b_produto;

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void verifica_situacao();
  TDBLookupComboBox *lkpcb_Dief;
  // The DIEF list for the item's CFOP and an ST value.
  void configurarDief(double ValorSt);
  void habilitarDIFAL();
  // The ST edits of both kinds are open when the situation has ST.
  void HabilitaGruposICMSST(const QString &Situacao);
  void Verifica_Pesagens();
  // A batch row added here takes its key and the item; posting it adds its weight to the
  // note's net weight and writes it at once, so the weighing check sees it.
  void Q_Item_LoteAfterInsert(TDataSet *DataSet);
  void Q_Item_LoteBeforePost(TDataSet *DataSet);
  void Q_Item_LoteAfterPost(TDataSet *DataSet);
  // The products a clerk may choose: those of the note's order, unless the billing method is
  // "METODO_C"; a choice runs the product exit.
  void PesquisaProduto();
  // "Novo" first settles the batches, whatever the billing method.
  void B_NovoClick(TComponent *Sender) override;
  void Valor_Total();
  void NaturezaExit();
  void SituacaoExit();
  void ReducaoExit();
  void calculaICMS();
  void ExibeTributacaoMonofasica(bool Exibe);
  void CarregaParametrosMonofasicos();
  void CalculaICMSMonofasico();
  void CalculaDesoneracao();
  void existeProduto(bool SaidaProduto);
  // the panel is shown and the situation is single-phase
  bool CasoMonofasico();
  void CalculaIcmsSt();
  void SituacaoPisExit();

private:
  TF_NotasFiscaisDetalhe *editor;
  TDataSet *Item();
  double Campo(const char *Nome);
  double ValorStRetido();
  TEditsIcms EditsIcms();
  void Habilita(TDBEdit *Edit, bool Sim);
};

extern TF_NotasFiscaisFaturamentoItensDetalhe *F_NotasFiscaisFaturamentoItensDetalhe;
