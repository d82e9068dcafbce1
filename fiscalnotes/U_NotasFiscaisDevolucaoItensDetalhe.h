#pragma once
// "Detalhes Itens Devolução - Faturamento": corrects the fiscal data of one item of a return
// note, in place on the editor's Q_Item_Devolucao row. Material, quantities and prices come
// with the item; CFOP, ICMS, ST, PIS, COFINS and the returned IPI are changed here.
#include "C_DetailGrid5.h"
#include "U_NotasFiscaisItemCalculo.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <StdCtrls.h>

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisDevolucaoItensDetalhe : public TF_DetailGrid5 {
public:
  TF_NotasFiscaisDevolucaoItensDetalhe(TComponent *AOwner, TF_NotasFiscaisDetalhe *Editor);

  // ---- form state
  QString situacaoTributariaICMSAnterior, situacaoTributariaPISCOFINSAnterior, situacaoOriginal;
  int V_CodigoTipoTributacao = 0;
  double Valor_Icms_Destacado_Nfe_Old = 0, Valor_Icms_Destacado_Nfe_New = 0;
  // the return category's GERA_ESTORNO_DEB_IND_DEVOLUCAO, set by the editor before it opens the form
  double Gera_Estorno_Debito_Indevido_Devolucao = 0;
  TDBEdit *Edt_ValorIcmsDestacadoNfe;
  TDBCheckBox *ChkGeraEstorno;

  // ---- single-phase fuel ICMS
  bool V_TributacaoMonofasica = false, Old_SituacaoTributariaIcms_015 = false;
  double v_aliquota_adrem_icms = 0, v_indice_mistura = 0;
  double old_adRemICMSReten = 0, adRemICMSReten_New = 0, old_adRemICMSRet = 0, adRemICMSRet_New = 0,
         PercentualDestino_Old = 0, PercentualDestino_New = 0;

  // the identification block comes with the item and stays locked
  TDBEdit *DBEdit9, *DBEdit4, *DBEdit11, *DBEdit2, *DBEdit5, *DBEdit3, *DBEditValorTotal, *DBEdit15,
      *Edt_PercentualMercadoria, *Edt_ValorIPIDevolvido, *DBEdit1;
  TDBEdit *DBEditNotaEntrada;
  TDBText *DBTextMaterial, *DBTextNatureza, *DBTextSituacao, *DBTextSituacaoIpi, *DBTextUnidade;
  TDBEdit *DBEdit25, *DBEdit19, *DBEdit21, *DBEdit30, *DBEditdiferido, *DBEdit20, *DBEdit22, *DBEdit41, *DBEdit23;
  TLabel *lblPercentualIcms;
  TDBEdit *DBEdit29, *DBEdit31, *DBEdit32, *DBEdit33, *DBEdit6, *DBEdit35, *DBEdit36;
  TDBEdit *DBEdit8, *DBEdit26, *DBEdit27, *DBEdit28;
  TSpeedButton *b_natureza, *b_situacao_ICMS, *b_situacao_pis;
  TPageControl *PageControl1;
  TTabSheet *TabICMS, *TabPisCofins, *TabIPI, *TabDifal;
  TAbaDifal Difal;
  TPainelMonofasico Monofasicos;
  TDBEdit *Edt_PercentualDestino;
  TDBRadioGroup *rg_MotivoReducaoAdRem;
  // "Base ICMS calculada com Pauta" of the ICMS (shown only) and of the ICMS-ST
  TDBRadioGroup *rg_ModalidadeIcms, *rg_ModalidadeIcmsSt;

  void FormShow(TComponent *Sender) override;
  void verifica_situacao();
  TDBLookupComboBox *lkpcb_Dief;
  // The DIEF list for the item's CFOP and an ST value.
  void configurarDief(double ValorSt);
  void NaturezaExit();
  void SituacaoExit();
  void SituacaoPisExit();
  void calculaICMS();
  void CalculaIcmsSt();
  void IpiDevolvidoExit();
  // Leaving the warehouse: its name, an unknown or inactive one refused and cleared.
  void AlmoxarifadoExit();
  void calcularPercentualDevolvido();
  // Leaving the reduction: the database's ICMS of the item, for an ordinary situation.
  void ReducaoExit();
  // The item's material as the single-phase rules read it.
  double sequencialProduto(const QVariant &Material);
  double QuantidadeUnidadeTributavel(const QVariant &Material);
  void ExibeTributacaoMonofasica(bool Exibe);
  void AjustaRotulosMonofasicos(bool Monofasico);
  void HabilitaCamposMonofasicos(const QString &Codigo);
  void CarregaParametrosMonofasicos();
  void CalculaICMSMonofasico();
  void habilitarDIFAL();
  void CalcularDIFAL();
  void CalcularClick();
  // The database's rounding, which every rounded value of the form goes through.
  double arredondar(int casas, double valor);
  int fornecedorLiminarExcluirIcms(const QVariant &Fornecedor);
  void recalcularBasesPisCofins();
  void habilitarIcmsDestacado(int TipoTributacao);
  void atualizarIcmsDestacado();

private:
  TF_NotasFiscaisDetalhe *editor;
  TDataSet *Item();
  double Campo(const char *Nome);
  // The product of the item's material is taxed once (the panel shows).
  bool ProdutoMonofasico();
  // The fuel's ad rem rate and blend index on the returned invoice's entry date.
  void LeAdRemCombustivel();
};

extern TF_NotasFiscaisDevolucaoItensDetalhe *F_NotasFiscaisDevolucaoItensDetalhe;
