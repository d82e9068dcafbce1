#pragma once
// One item of a stand-alone note: a product or a service with its quantity, weight, prices,
// discount and taxes, bound to the editor's DS_Item_Servico. The values follow what the
// clerk types: a customer's product by the outbound rules the invoicing run uses
// (impostos/U_ImpostoRegraSaida), the rest by impostos/U_ImpostoItem; the pages follow the
// order category: the simple taxes, the complement note's taxes or the service note's ISS.
#include "C_DetailGrid2.h"

#include <ComCtrls.h>
#include <DBCtrls.h>
#include <StdCtrls.h>

#include <functional>
#include <memory>

class TDBGrid;

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Item : public TF_DetailGrid2 {
public:
  explicit TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe *AOwner);

  // ---- working fields other routines read
  QString campoDesconto, metodo_pis_cofins, v_operacao, old_produto, old_cfop, situacaoTributariaICMSAnterior;
  double new_peso = 0, old_peso = 0, new_quantidade = 0, old_quantidade = 0, new_unitario = 0, old_unitario = 0;
  double valorTotalProdutosNota = 0, v_base_cheia = 0, nota_servico_eletronica = 0;
  int v_nota_complementar = 0, v_lancar_item_valor_total = 0, v_controle_patrimonial = 0;
  int V_Diferimento = 0, V_SomaIpiBaseCalculoIcms = 0;
  QString operacao_controle_patrimonial;
  double vicmsDiferidoGrupoICMS = 0, V_aliquota_ICMS = 0;
  // the situation last checked, and the ICMS relief's benefit
  int V_CodigoTipoTributacao = 0, V_CodigoTipoReducao = 0, V_PossuiResolucaoSefaz_33 = 0, V_exige_beneficio_fiscal_icms = 0;
  QString V_CodigoSituacaoTributaria, V_CodigoAjusteIcmsDesonerado;
  double V_AliquotaBeneficioFiscal = 0, V_ReducaoBeneficioFiscal = 0;
  double old_aliquota_desoneracao = 0, old_reducao_base_icms = 0;
  bool V_CSTTributacaoMonofasica = false;
  // the monophasic fuel's ad rem rates of the ICMS group line
  double V_AliquotaAdRemICMS = 0, V_AliquotaReducaoAdRemICMS = 0, V_AliquotaICMSDiferido = 0, V_AliquotaDestino = 0,
         V_AliquotaAdRemICMSRetidoAnteriormente = 0, V_IndiceMistura = 0;
  int V_MotivoReducaoAdRem = 9;
  QString V_CodigoProdutoAnp;
  double old_adRemICMSReten = 0, old_adRemICMSRet = 0, New_adRemICMSReten = 0, New_adRemICMSRet = 0;
  // whether ICMS or FECP leave the PIS and COFINS bases: the ICMS group's exception, the company's
  int v_grupo_icms_possui_excecao_base_pis_cofins = 0, v_grupo_icms_deduz_icms_base_pis = 0, v_grupo_icms_deduz_icms_base_cofins = 0,
      v_grupo_icms_deduz_fecp_base_pis = 0, v_grupo_icms_deduz_fecp_base_cofins = 0;
  int v_empresa_deduz_icms_pis = 0, v_empresa_deduz_icms_cofins = 0, v_empresa_deduz_fecp_base_pis = 0,
      v_empresa_deduz_fecp_base_cofins = 0;

  // ---- header
  TDBRadioGroup *ZoruzoDBRadioGroup1;
  TLabel *lblCodigo;
  TDBEdit *DBEdit9, *DBEditUnidade, *DBEdit2, *DBEdit3, *DBEdit4, *DBEditPauta, *DBEdit6, *DBEdit7, *DBEdit5, *DBEditDespesas;
  TSpeedButton *b_produto;
  TDBMemo *DBMemo1;
  // ---- pages
  TPageControl *PageControl1;
  TTabSheet *tsImpostos, *tsPatrimonio, *TabSheetComplemento, *TabSheetNFSE;
  TLabel *Label12;  // the rate's "%", empty for an ad rem rate
  TDBEdit *DBEditNCM, *DBEdit15, *DBEdit25, *DBEditIcms, *DBEditReducao, *DBEditDiferido, *DBEditBaseIcms, *DBEditValorIcms,
      *DBEditCstIpi, *DBEditIpi, *DBEditIpiValor, *DBEditCstPis, *DBEditPis, *DBEditCofins;
  TSpeedButton *b_NaturezaOperacao, *b_situacao;
  TSpeedButton *SpeedButton4, *SpeedButton9, *SpeedButton7, *b_situacao_pis, *b_situacao_cofins;  // IPI, PIS/COFINS situations
  TDBText *DBTextNatureza, *DBTextSituacao;
  // the complement note's own CFOP, situation and ICMS
  TDBEdit *DBEditCfopComplemento, *DBEditCstComplemento, *DBEditIcmsComplemento, *DBEditBaseComplemento,
      *DBEditValorComplemento;
  TDBEdit *DBEditBaseISS, *DBEditBaseCalculoISS, *DBEditValorISS;
  // ---- DIFAL
  TGroupBox *TabDIFAL;
  TDBEdit *Db_BaseCalcUFTermino1, *DBEditAliquotaDestino, *DBEditValorInicio, *DBEditReducaoDestino, *DBEditPartilha,
      *DBEditValorTermino, *DBEditPobreza, *DBEditValorPobreza;
  TSpeedButton *btnCalculoDifal1;
  // the complement page's, on the same columns
  TGroupBox *TabSheetDifal;
  TDBEdit *Db_BaseCalcUFTermino2, *DBEditAliquotaDestino2, *DBEditValorInicio2, *DBEditReducaoDestino2, *DBEditPartilha2,
      *DBEditValorTermino2, *DBEditPobreza2, *DBEditValorPobreza2;
  TSpeedButton *btnCalculoDifal2;
  // ---- ICMS ST and retained ST, relief, manual bases
  TGroupBox *tbICMSST;
  TDBEdit *edtBaseC, *edtAliquotaP, *edtAliquotaR, *edtValor, *edtBaseCS, *edtAliquotaRS, *edtAliquotaS, *edtValorS;
  TDBLookupComboBox *cxFormato;
  TQuery *Q_ICMSST, *Q_ImpostosNotaComplemento;
  TDataSource *DS_ICMSST;
  TDBEdit *edtAliquotaDesoneracao, *DBEditvldeson;
  TDBCheckBox *chkLiberadaBaseICMS, *chkLiberadaBasePIS, *chkLiberadaBaseCofins, *chkLiberadaBaseICMS2;
  TDBEdit *DBEdt_BaseCalculoPIS, *DBEdt_BaseCalculoCOFINS;
  // monophasic fuel ICMS: subject to retention, retained earlier
  TGroupBox *Pn_TributacaoMonofasica;
  TDBEdit *BEdt_qBCMonoReten, *BEdt_adRemICMSReten, *Edt_vICMSMonoReten, *Edt_qBCMonoRet, *Edt_adRemICMSRet, *Edt_vICMSMonoRet;
  // the complement note's ST, IPI, PIS and COFINS
  TDBEdit *DBEdit30, *DBEdit22, *DBEdit41, *DBEdit42, *DBEdit23, *DBEdit48, *DBEdit37, *DBEdit38, *DBEdit39, *DBEdit29, *DBEdit31,
      *DBEdit32, *DBEdit33, *DBEdit40, *DBEdit34, *DBEdit35, *DBEdit36, *edtValorDesoneracao, *DBEditAliqDeson;
  TDBCheckBox *chkLiberadaBasePIS2, *chkLiberadaBaseCofins2;
  // the IVA of a company of country 5860, alone on the complement page
  TGroupBox *tsIVA;
  TDBEdit *edtInciso, *edtRubro, *edtBaseCalculo, *edtAliquota, *edtValorImposto;
  TSpeedButton *btnRubro;

  TQuery *Q_Entidade;
  // ---- warehouse and assets
  TDBEdit *edtAlmoxarifado;
  TDBText *DBTextAlmoxarifado;
  TSpeedButton *btnAlmoxarifadoEstoque, *B_AdicionaAdiantamento, *B_ExcluiAdiantamento;
  TQuery *Q_Bens;
  TUpdateSQL *UPD_Bens;
  TDataSource *DS_Bens;
  TDBGrid *DBGridBens;
  TPageControl *pgPatrimonio;
  TTabSheet *tsBens, *tsBaixa, *tsLocalizacao;
  TDBEdit *edtTipoBaixa, *edtObjetoCusto, *edtLocal, *edtResponsavel;
  TSpeedButton *SpeedButton1, *SpeedButton5, *SpeedButton3, *SpeedButton6;  // write-off, cost object, location, responsible

  // ---- export links: purchase notes bought for export, remittances of the export lot
  TTabSheet *TabSheetExport, *tbNotaEntrada, *tbNotaSaidaRef;
  TDBEdit *DBEditdrAWN;
  TPageControl *pgExportacao;
  TQuery *Q_ItemExportacao, *Q_ItemExportacaoSaida;
  TUpdateSQL *Upd_ItemExportacao, *upt_ItemExportacaoSaida;
  TDataSource *DS_ItemExportacao, *ds_ItemExportacaoSaida;
  TDBGrid *DBGridExportacao, *DBGridExportacaoSaida;
  TSpeedButton *btnincluiNEEXP, *btnAlteraItemExp, *btnexcluiItemExp, *btnAddNFRemessaLote, *btnExcluirRemessaLote,
      *btnAlterarSaidaRef;

  // ---- operations
  void Valor_Total();
  void Valor_Unitario();
  // A customer's product on a plain note is valued and taxed by the outbound rules the invoicing
  // run uses (impostos/U_ImpostoRegraSaida), on what the clerk typed and set by hand; false,
  // writing nothing, for a sale the rules cannot tax.
  bool PelaRegraSaida() const;
  bool Valor_Total_Regra();
  double RetornaCfopGrupoIcms(double SequencialNota);
  void CalculaDifal();
  // The note's customer as the invoicing run's ICMS rule reads him: his recipient indicator (1
  // with a state registration, 9 without one, abroad or marked a non-contributor), whether he
  // buys as a final consumer, and whether he is in Brazil.
  struct TDestinatario {
    int indicador = 0;
    bool consumidorFinal = false, exterior = false;
  };
  TDestinatario Destinatario() const;
  QString RetornaFormaDifalConsumidorFinal();
  // The four situations decide which tax edits are open and which tax fields are zero.
  void verifica_situacao(const QString &situacao_icms, const QString &situacao_ipi, const QString &situacao_pis,
                         const QString &situacao_cofins);
  // Method B: the PIS/COFINS of the fiscal classification, or its message and Abort.
  void parametros_pis_cofins_metodo_b();
  // A complement note's new item takes the taxes of the referenced NF-e's item of the product.
  void CopiaImpostosNotaReferenciada(const QString &Produto);
  void CarregaDeducoesPisCofins();
  void HabilitaLiberacaoBases();
  void HabilitaDesconto();
  void ConfiguraAbaDifal();
  void ConfiguraAbasIVA(bool IVA);
  void edtRubroExit(TComponent *Sender);
  void CalculaISS();
  double ArredondaValorMoeda(double Valor);
  void CalculaValorDesoneracao();
  void CarregaBeneficioFiscalResolucao33();
  void CalculaDesoneracaoResolucao33();
  double RetornaBaseDesoneracao();
  bool EmpresaPossuiBeneficioIcms(const QString &Situacao, double Empresa);
  void CarregaParametrosMonofasico();
  void ConfiguraTributacaoMonofasica(bool Mostra);
  void HabilitaCamposMonofasicos(int Sufixo);
  double RetornaQuantidadeTributavel(double SequencialProduto);
  void CalculaTributacaoMonofasica();
  // The relief fields only for a company that requires the ICMS benefit.
  void ConfiguraCamposDesoneracao();
  void DBEdit18Exit(TComponent *Sender);
  void DBEdit43Exit(TComponent *Sender);
  // The products and services the clerk may sell on this note: false after its message.
  bool ValidaProdutoServico();

  // the export tab by the configuration and the note's category row
  void ConfiguraAbaExportacao(bool UtilizaExportacao, TQuery &Categoria);
  // Save, new and close stop (Abort after the message) while the links miss the quantity.
  void ValidaQuantidadeExportada();
  QString RetornaCfopsRemessaFormacaoLote();

  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void ZoruzoDBRadioGroup1Click(TComponent *Sender);
  void DBEdit9Exit(TComponent *Sender);
  void DBEdit15Exit(TComponent *Sender);
  void DBEdit25Exit(TComponent *Sender);
  void b_produtoClick(TComponent *Sender);
  void b_NaturezaOperacaoClick(TComponent *Sender);
  void b_situacaoClick(TComponent *Sender);
  void btnAlmoxarifadoEstoqueClick(TComponent *Sender);
  void edtAlmoxarifadoExit(TComponent *Sender);
  void B_AdicionaAdiantamentoClick(TComponent *Sender);
  void B_ExcluiAdiantamentoClick(TComponent *Sender);

private:
  TF_Nota_Avulsa_Detalhe *editor;
  bool mostrando = false;
  bool Editando() const;
  void MostraTipo(bool Servico);
  // Quantity, weight or unit price, typed: the total (or the price) again.
  void Recalcula();
  TDBEdit *CfopNaTela() const;
  // the destination rate of the DIFAL page on screen, which a refused computation focuses
  TDBEdit *AliquotaDestinoNaTela() const;
  TDBEdit *SituacaoNaTela() const;
  void VerificaSituacaoItem();
  // The read of the item product's ICMS group line for the customer's region and the note's
  // category, ready to open (or to read ahead): made in Q once a form (every show reads two),
  // given the item's values at each call.
  TQuery &LinhaGrupo(std::unique_ptr<TQuery> &Q, const QString &Colunas, const QString &Tabelas = {},
                     const QString &Condicoes = {});
  std::unique_ptr<TQuery> deducoesGrupo, resolucao33Grupo;
  // A new item takes its ICMS group line's situations, rates and benefits; a presumed credit
  // without what the books need stops it (Abort after the message).
  void CopiaGrupoIcms(TQuery &Grupo);
  // Runs a link editor on a stored item, then reads the links again.
  void EditaVinculo(TQuery *Vinculos, const std::function<void()> &Editor);
  void ReabreVinculos(TQuery *Vinculos);
  // Quantity, weight, price, total or discount typed: values, ISS and relief again.
  void ValoresDigitados();
};

extern TF_Nota_Avulsa_Detalhe_Item *F_Nota_Avulsa_Detalhe_Item;
