#pragma once
// "Detalhes Item Entrada": the item of an incoming invoice, edited in place on the header's
// Q_Item_Entrada through its DS_Item_Entrada; the header builds it through the factory of
// U_Nota_Entrada_Item.h, with its lower tabs: retention ("Previdência"), import, batches,
// assets and the financial distribution.
#include "U_Nota_Entrada_Item.h"

#include <DBGrids.h>
#include <DBCtrls.h>
#include <DBTables.h>

#include <QVariantList>

#include <functional>
#include <utility>
#include <vector>

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Item_Novo_Tela : public TF_Nota_Entrada_Detalhe_Item_Novo {
public:
  explicit TF_Nota_Entrada_Detalhe_Item_Novo_Tela(TF_Nota_Entrada_Detalhe_Novo *Detalhe);

  // ---- upper area
  TPanel *Panel1 = nullptr, *pnlCodigo = nullptr, *pnlValores = nullptr;
  TDBText *dbNomeMaterial = nullptr;
  TDBMemo *DBMemo1 = nullptr;  // DETALHES
  TDBCheckBox *cbTipoAplicacao = nullptr;  // "Aplicação Direta"
  TDBText *dbNomeAlmoxarifado = nullptr;
  TDBEdit *DBEdit19 = nullptr;  // boxes
  TLabel *lblCaixas = nullptr;
  TDBLookupComboBox *DBLookupComboBox1 = nullptr;  // purchase unit, from Q_Unidade
  TQuery *Q_Unidade = nullptr;  // the material's own unit and those it converts from (:CODIGO_MATERIAL)
  TDataSource *DS_Unidade = nullptr;
  TDBEdit *DBEdit21 = nullptr;  // QUANTIDADE_UND, typed only when the category lets the clerk
  TDBEdit *edtValorUnitario = nullptr, *edtValorMercadoria = nullptr, *edtFrete = nullptr, *edtValorIPI = nullptr;

  // ---- taxation
  TGroupBox *gbTributacao = nullptr;
  TDBEdit *DBEdit18 = nullptr;  // CFOP
  TSpeedButton *b_cfop = nullptr;
  TDBText *dbDescricaoCFOP = nullptr;
  TPageControl *pgcImpostos = nullptr;
  TTabSheet *tsICMS = nullptr, *tsMonofasica = nullptr, *tsIPI = nullptr, *tsPisCofins = nullptr, *tsISS = nullptr,
            *tsIVA = nullptr, *tsDIFAL = nullptr, *tsPrevidencia = nullptr;
  TDBEdit *DBEdit20 = nullptr;  // ICMS situation
  TDBText *dbDescricaoSituacao = nullptr;
  TDBEdit *edtAliquotaICMS = nullptr, *edtBaseICMS = nullptr, *edtValorICMS = nullptr, *edtICMSDiferido = nullptr;
  TDBCheckBox *chkLiberadoICMS = nullptr, *chkLiberadaBaseICMS = nullptr;
  TDBEdit *edtAliquotaDesoneracao = nullptr, *edtValorDesoneracao = nullptr;
  TDBCheckBox *chkLiberadaValorDesoneracao = nullptr;
  TSpeedButton *b_STributaria = nullptr;  // the ICMS situation's lookup
  // what the tax books print of the supplier's ICMS
  TPanel *GPObsIcms = nullptr;
  TDBCheckBox *dbCheckImprimeObsLivros = nullptr;
  TDBEdit *DBEditCSTOBS = nullptr, *edtObsAliquota = nullptr, *edtObsReducao = nullptr, *edtObsBase = nullptr,
          *edtObsValor = nullptr;
  TSpeedButton *b_cst_obsicms = nullptr;
  // the IVA tab
  TDBEdit *edtIvaRubro = nullptr, *edtIvaInciso = nullptr, *edtIvaCaixa = nullptr, *edtIvaBase = nullptr,
          *edtIvaAliquota = nullptr, *edtIvaValor = nullptr;
  TSpeedButton *b_IvaRubro = nullptr;
  TDBEdit *DBEdit38 = nullptr;  // IPI situation
  TDBEdit *edtAliquotaIPI = nullptr, *edtBaseIPI = nullptr, *edtValorIPINFe = nullptr;
  TDBCheckBox *chkLiberadoIPI = nullptr;
  TDBEdit *DBEdit51 = nullptr;  // PIS/COFINS situation
  TDBEdit *edtAliquotaPis = nullptr, *edtAliquotaCofins = nullptr, *edtBasePis = nullptr, *edtBaseCofins = nullptr,
          *edtValorPis = nullptr, *edtValorCofins = nullptr;
  TDBCheckBox *chkLiberadoPIS = nullptr, *chkLiberadoCOFINS = nullptr;
  TDBText *dbBaseCredito = nullptr, *dbTipoCredito = nullptr;
  // the PIS/COFINS credit base and type the CFOP allows, and the presumed credit
  TDBEdit *edtBaseCredito = nullptr, *edtTipoCredito = nullptr, *edtCreditoPresumido = nullptr;
  TSpeedButton *b_BaseCredito = nullptr, *b_TipoCredito = nullptr;
  TDBEdit *edtBaseISS = nullptr, *edtAliquotaISS = nullptr, *edtValorISS = nullptr;
  TDBCheckBox *chkLiberadoISS = nullptr;
  TDBEdit *edtBaseDifal = nullptr, *edtValorDifal = nullptr, *edtAliquotaOrigem = nullptr;
  TDBEdit *edtDiferencialAliquota = nullptr;  // DIFERENCIAL_ALIQUOTA, computed, never typed
  TGroupBox *gbAproveitamentoCredito = nullptr, *gbSemAproveitamentoCredito = nullptr;  // ICMS ST with and without credit
  TDBCheckBox *CKLIBERABASEDIF = nullptr;
  TDBEdit *edtDifalBaseDestino = nullptr, *edtDifalAliquotaDestino = nullptr, *edtDifalReducaoDestino = nullptr,
          *edtDifalPartilha = nullptr, *edtDifalInterestadual = nullptr, *edtDifalValorInicio = nullptr,
          *edtDifalValorDestino = nullptr, *edtDifalPobreza = nullptr, *edtDifalValorPobreza = nullptr;
  TButton *btnCalcularDifal = nullptr;  // "Calcular"
  TDBCheckBox *chkPossuiContribuicao = nullptr;  // "Possui Retenção da Contribuição Previdenciária"

  // ---- stock
  TGroupBox *gbEstoque = nullptr;
  TLabel *lblCustoMedio = nullptr;
  TDBEdit *edtCustoMedio = nullptr;  // VALOR_UNITARIO
  TDBCheckBox *chkCreditaICMS = nullptr, *chkCreditaIPI = nullptr, *chkCreditaPIS = nullptr, *chkCreditaCOFINS = nullptr,
              *chkCreditaICMSST = nullptr, *chkCreditaDifal = nullptr;
  TDBCheckBox *chkNaoConsideraDesconto = nullptr;  // "Não Considerar Desconto nos Impostos"
  TTabSheet *TabSheet2 = nullptr, *tsLote = nullptr, *tsPatrimonio = nullptr;

  // ---- lifecycle
  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormClose(TComponent *Sender, TCloseAction &Action) override;
  void B_GravaClick(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;
  void AjustaForm();

  // ---- material, quantity, warehouse, CFOP
  void DBEdit1Exit(TComponent *Sender);
  void Edit1Exit(TComponent *Sender);
  void DBEdit11Exit(TComponent *Sender);
  void DBEdit13Enter(TComponent *Sender);
  // The note's occurrence reports fix its quantities and values: the three edits locked, said.
  void verificaBoletimNotaEntrada();
  void DBEdit13Exit(TComponent *Sender);
  void DBEdit18Enter(TComponent *Sender);
  void DBEdit18Exit(TComponent *Sender) override;
  void HabilitaAbaDifal();
  // The lookups of the material (its blocked rows in red), warehouse and CFOP; a chosen code
  // is written and its exit runs.
  void b_fornecedorClick();
  void CorGridPesquisa(TDBGrid *Grade, TGridDrawState Estado);
  void b_almoxarifadoClick();
  // The physical reception of the same note put the material elsewhere: false after saying so.
  bool ValidaNotaAlmoxarifado();
  void b_cfopClick();
  // The outbound storage note the item returns against: the supplier's own, holding the material.
  TPanel *pnlNotaRemessa = nullptr;
  TSpeedButton *btnNotaRemessa = nullptr;
  TLabel *lblEdit1 = nullptr;
  void btnNotaRemessaClick();
  void edtNotaRemessaExit();
  // The code line: material, the shipping note when the category asks for it, the supplier's
  // code, direct application.
  void PosicionaPaineisCodigo();
  // "Aplicação Direta": a product may not take it. Cleared, the item's distribution rows go
  // with the item's save, not at once, so a discarded item keeps them.
  void cbTipoAplicacaoClick(TComponent *Sender);
  bool VerificaAplicacaoDiretaMaterial();

  // ---- situations and taxes
  void verifica_situacao(const QString &SituacaoICMS, const QString &SituacaoIPI, const QString &SituacaoPisCofins,
                         bool Pergunta, bool AtualizaBase, bool AtualizaValorImposto, bool AtualizaBaseIPI,
                         bool AtualizaValorIPI, bool AtualizaBasePisCofins, bool AtualizaBaseISS, bool AtualizaValorPis,
                         bool AtualizaValorCofins, bool AtualizaValorISS, bool AtualizaValorDesoneracao) override;
  void DBEdit20Exit(TComponent *Sender);
  // ST charged before in format 1 or 2: its retained value is the item's ST.
  void DbEdtValorSAproveitamentoICMSSTExit();
  // The IPI and PIS/COFINS situations: an unregistered code refused, the rate and value
  // edits locked or opened by the code, then the taxes recomputed.
  void DBEdit38Exit(TComponent *Sender);
  void DBEdit51Exit(TComponent *Sender);
  // The release box's value edit open for typing when checked, read-only otherwise.
  void chkLiberadoICMSClick(TComponent *Sender);
  // An input of a released value changed: the box cleared, the value computed again.
  void DevolveLiberacao(TDBCheckBox *Caixa);
  // Focus on the first field of the tax tab chosen.
  void pgcImpostosChange();
  QVariant PesquisaSituacaoICMS();

  // ---- relief, highlighted ICMS, book observations
  // The relief by the company's billing method, after the situation, reduction or relief rate changed.
  void CalculaDesoneracaoICMSItem();
  bool PossuiBeneficioICMS(const QString &Situacao, double Empresa);
  QString BuscaCodigoAjusteDesonerado(const QString &Uf, const QVariant &Categoria);
  int ExigeBeneficioFiscalICMS(double Empresa);
  void ConfiguraCamposDesoneracao();
  bool LiminarExcluiICMSBasePis();
  // A taxed item's highlighted ICMS is its ICMS value; the PIS/COFINS follow it.
  void AtualizaICMSDestacado();
  void ConfiguraICMSDestacado(int TipoTributacao);
  void HabilitaCamposObsLivros(bool Habilita);
  void dbCheckImprimeObsLivrosClick();
  void b_cst_obsicmsClick();
  void DBEditCSTOBSExit();
  // The observation box after a change of situation: checked when the situation becomes taxed.
  void MarcaObsLivros(const QString &Anterior, const QString &Nova, bool Mudou, bool Bloqueia);

  // ---- IVA
  void edtIvaRubroExit();
  void RecalculaIVA(bool Base, bool Valor);
  // A country-5860 company's material brings its CFOP, "Rubro", "Inciso", "Casilla" and rate.
  void CarregaParametrosIVA();
  // Every value field's exit: recompute what its release boxes leave to the computation.
  void RecalculaValores(bool MudouBase);

  // The PIS/COFINS bases less the highlighted ICMS and the fund when the supplier holds the
  // injunction that takes ICMS out of them.
  void AjustaBasePisCofins(double Mercadoria, double Despesas, double Desconto, double Frete);
  TDBEdit *edtICMSDestacado = nullptr;  // VALOR_ICMS_DESTACADO_NFE
  TDBCheckBox *ckbBaseICMSPauta = nullptr;  // MODALIDADE_ICMS 1: the base came from the guideline price
  TDBCheckBox *ckbBaseICMSSTPauta = nullptr;  // MODALIDADE_ICMS_ST 1: the ST base came from it
  TDBEdit *edtBaseSTRetido = nullptr, *edtAliquotaSTRetido = nullptr, *edtReducaoSTRetido = nullptr,
          *edtValorSTRetido = nullptr;

  // ---- monophasic fuel ICMS
  TDBEdit *edtQBCMonoReten = nullptr, *edtAdRemReten = nullptr, *edtVICMSMonoReten = nullptr, *edtPercentualDestino = nullptr,
          *edtQBCMonoRet = nullptr, *edtAdRemRet = nullptr, *edtVICMSMonoRet = nullptr, *edtIndiceMistura = nullptr;
  TDBRadioGroup *RdG_MotivoReducaoAdRem = nullptr;  // MOTREDADREM: 1 collective passenger transport, 9 other
  TDBCheckBox *CkB_Libera_qBCMonoReten = nullptr, *CkB_LiberavICMSMonoReten = nullptr, *CkB_LiberaqBCMonoRet = nullptr,
              *CkB_LiberavICMSMonoRet = nullptr;
  // A released fuel quantity or value is typed; given back, it is computed again.
  void CkB_Libera_qBCMonoRetenClick(TComponent *Sender);
  // The monophasic tab's fields by the situation's suffix, and the ICMS tab's captions.
  void ConfiguraAbaMonofasica(bool Mostra);
  void ConfiguraCamposMonofasicos(int Sufixo);
  void AjustaRotulosMonofasico(bool Monofasico);
  // The rates of the fuel's situation from its ad rem table at the entry date.
  void CarregaAliquotasMonofasicas();
  bool ProdutoMonofasico();
  void CreditoPisCofinsClick(bool Base);
  void CreditoPisCofinsExit(bool Base);
  double materialDoDifal = -1;  // the material the rate differential was last refreshed for
  void CalculaICMSMonofasico();

  // ---- DIFAL
  QString FormaCalculoDifal();
  // The ICMS tab's DIFAL base and value, by the form the rules, classification or supplier give.
  void RecalculaDifalItem();
  // The first generation's import: the same, a monophasic item included.
  void RecalculaDifalItemAnterior();
  void AtualizaDifalItem();
  // The differential of the two rates, then "DIF (+)" as the company marks it.
  void AtualizaDiferencialAliquota();
  void MarcaDifalAutomatico();
  // A CT-e that owes DIFAL shows the DIFAL tab whatever its CFOP.
  bool CteTemDifal();
  void CKLIBERABASEDIFClick(TComponent *Sender);
  // "Calcular": the DIFAL shared between the states and the poverty fund.
  void CalculaDifalPartilha();
  void DeduzPobrezaDasBasesPisCofins();

  // ---- values and cost
  void Valor_Unitario(TComponent *Sender) override;
  void CalculaValorUnitarioCusto(TComponent *Sender) override;
  // The goods value from quantity, unit price and discount; a discount above the gross
  // value is refused and set to 0.
  void Valor_Total_Item();
  // The purchase units of the item's material.
  void ReabreUnidades();
  // An empty unit price from the goods value typed.
  void Valor_Unitario_Item();
  double ValorTotalItemAtual() const;
  // Automatic entry taxes for this note: the fields the rules decide are locked.
  void VerificaModoImpostoAutomatico();
  void BloqueiaCamposImposto();
  // The material's three rules pushed into the tax fields (false when a rule was missing or
  // its lookup failed: said, the tax fields cleared and locked).
  bool AplicaRegrasImpostoEntrada();
  void LimpaCamposImposto();
  // "Visualizar Regras de Impostos", shown while the rules govern the item.
  TSpeedButton *btnVisualizaRegrasImpostos = nullptr;
  void btnVisualizaRegrasImpostosClick(TComponent *Sender);
  void CorCamposImposto(TColor Cor);
  void MarcaComposicaoCusto(int TipoICMS, int SubstituicaoICMS, int TipoIPI, int TipoPisCofins, int IncideCusto);
  bool configurarCampoDesconto(double SequencialItemEntrada, double Desconto, const QString &GravarValor) override;

  // ---- social-security retention (tab "Previdência", _Previdencia)
  TDBEdit *edtTipoImposto = nullptr, *edtTipoServico = nullptr, *edtTotalRetencao = nullptr;
  TSpeedButton *btnTipoImposto = nullptr, *btnTipoServico = nullptr;
  TPanel *pnlPrevidencia = nullptr, *pnlTotalPrevidencia = nullptr;
  TPageControl *pgcPrevidencia = nullptr;
  TTabSheet *tsRetencaoPrincipal = nullptr, *tsRetencaoAdicional = nullptr;
  TDBEdit *edtPrevBase = nullptr, *edtPrevAliquota = nullptr, *edtRetencaoPrincipal = nullptr,
          *edtRetSubcontratado = nullptr, *edtProcessoPrincipal = nullptr, *edtTotalPrincipal = nullptr;
  TDBEdit *edtPrevBase15 = nullptr, *edtPrevAliquota15 = nullptr, *edtPrevBase20 = nullptr, *edtPrevAliquota20 = nullptr,
          *edtPrevBase25 = nullptr, *edtPrevAliquota25 = nullptr, *edtRetencaoAdicional = nullptr,
          *edtProcessoAdicional = nullptr, *edtTotalAdicional = nullptr;
  TLabel *lblDetalhesPrincipal = nullptr, *lblDetalhesAdicional = nullptr;  // "Detalhes"
  TDBCheckBox *chkLiberaRetencaoPrincipal = nullptr, *chkLiberaRetencaoAdicional = nullptr;
  TStoredProc *strprcdCalculaPrevidencia = nullptr;
  void CriaAbaPrevidencia();
  // The database's retention of the inputs, kept unless its release box is checked.
  void RecalculaRetencaoPrevidencia();
  void AtualizaTotaisPrevidencia();
  void HabilitaCamposPrevidencia(bool Habilita);
  // "Detalhes": the item's processes of one kind, their total on the page.
  void AbreProcessosRetencao(const QString &Tipo, const char *Campo, double Empresa, double SequencialItemEntrada);
  void edtTipoImpostoExit();
  void edtTipoServicoExit();
  void chkPossuiContribuicaoClick();
  void chkLiberaRetencaoClick(TDBCheckBox *Caixa);
  // The rate edits open when the item's tax type lets its rates vary.
  void ConfiguraAliquotasPrevidencia(bool Diversas);
  // The opening's part of the tab.
  void MostraAbaPrevidencia();
  // The tax types an incoming item of this note's category may retain on.
  QString SqlTiposImpostoPrevidencia() const;

  // ---- import (tab "Importação", _Importacao)
  TTabSheet *tsIntermediador = nullptr, *tsAdicao = nullptr;
  TDBEdit *edtNumeroDI = nullptr, *edtDataRegistroDI = nullptr, *edtAtoDrawback = nullptr, *edtLocalDesembaraco = nullptr,
          *edtDataDesembaraco = nullptr, *edtExportador = nullptr;
  TDBEdit *edtBaseImportacao = nullptr, *edtDespesasAduaneiras = nullptr, *edtImpostoImportacao = nullptr,
          *edtIOF = nullptr, *edtAdicionalRenovacao = nullptr;
  TLabel *lblAdicionalRenovacao = nullptr;
  TSpeedButton *btnUFDesembaraco = nullptr, *btnExportador = nullptr;
  TDBText *dbNomeUFDesembaraco = nullptr, *dbNomeExportador = nullptr;
  TDBRadioGroup *rgViaTransporte = nullptr;
  TQuery *Q_Adicao = nullptr;
  TUpdateSQL *Upd_Adicao = nullptr;
  TDataSource *DS_Adicao = nullptr;
  TDBGrid *grdAdicao = nullptr;
  TButton *btnAdicionaAdicao = nullptr, *btnModificaAdicao = nullptr, *btnExcluiAdicao = nullptr;
  class TF_NotaEntradaDetalheItemAdicao_Novo *F_Adicao = nullptr;
  void CriaAbaImportacao();
  void MostraAbaImportacao(bool Importacao);
  void DBEditUFDesembaracoExit();
  void edtExportadorExit();
  void edtIntermediadorExit();
  void rgTipoIntermediadorClick(bool Limpa);
  void rgViaTransporteClick(bool Limpa);
  void ReabreAdicoes();
  void AdicaoClick(int Operacao);

  // The item saved for a lower tab's rows, which need its key: the header's own checks of
  // the post set aside, its BeforePostItemEntrada and the screen's save run, the item back
  // in edit. Edita puts a browsed item into edit first.
  // SemDepois also sets aside the post's after-handler.
  void PreGravaItem(bool Edita, bool SemDepois = false);

  // ---- batches and validity (tab "Lote Validade", _Lote)
  TQuery *Q_LoteValidade = nullptr;
  TUpdateSQL *Upd_LoteValidade = nullptr;
  TDataSource *DS_LoteValidade = nullptr;
  TDBGrid *grdLote = nullptr;
  TButton *btnAdicionaLote = nullptr, *btnModificaLote = nullptr, *btnExcluiLote = nullptr;
  TLabel *lblTotalLote = nullptr;
  TDBText *dbTotalLote = nullptr, *dbUnidadeLote = nullptr;
  TDataSource *DS_TotalLote = nullptr;
  void CriaAbaLote();
  // Entering the tab: the list and its total, a new item's batches asked of the database
  // (the grid then takes the focus when asked).
  void tsLoteShow(bool Foca = true);
  void ReabreLotes();
  double TotalLote();
  void AdicionaLoteClick();
  void ModificaLoteClick();
  void ExcluiLoteClick();
  void Q_LoteValidadeBeforePost(TDataSet *d);
  void Q_LoteValidadeAfterPost(TDataSet *d);
  void grdLoteColExit(int Coluna);
  // The closing's check: false after its message while the batches do not add up.
  bool ConfereLotesAoFechar();
  // The batch changes an invoice of origin "R" may make: the expiry date only.
  void ConfiguraLotesPorOrigem(bool Retorno);
  bool LoteVisivel() const;

  // ---- financial distribution (tab "Distribuição Financeira", _Distribuicao)
  TUpdateSQL *UPD_Objeto_Custo_Empenho = nullptr;
  TDataSource *DS_Objeto_Custo_Empenho = nullptr, *DS_Total_Custo = nullptr;
  TQuery *Q_Viagem_Despesa = nullptr;  // the trip expenses the current row came from
  TQuery *Q_Total_Custo = nullptr;  // VALOR_DISTRIBUIDO and A_DISTRIBUIR of the item's material
  // The service orders of the purchase requests behind the invoice's purchase orders
  // (:SEQUENCIAL_NOTA_ENTRADA; :ORDEM 0 for any order).
  TQuery *Q_VerificaOrdemServicoIndustrial = nullptr;
  TPanel *Panel5 = nullptr;  // the apportionment table's row
  TEdit *Edit2 = nullptr;
  TSpeedButton *b_tabela_rateio = nullptr;
  TLabel *lblTabelaRateio = nullptr;
  TButton *btnIncluiTabela = nullptr;
  TDBGrid *cxGridDistribuicao = nullptr;
  TButton *b_add_obj_custo_empenho = nullptr, *b_modify_obj_custo_empenho = nullptr, *b_exc_obj_custo_empenho = nullptr,
          *btnDespesa = nullptr;
  class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo *F_Objeto_Custo = nullptr;
  int plano_contas_unificado = 0;
  void CriaAbaDistribuicao();
  // The opening's part: the table row by the chart of accounts, the rows and totals, the tab
  // shown when the category demands a distribution or the item is a direct application.
  void MostraAbaDistribuicao(bool Exigida);
  void TabSheet2Show();
  void ReabreDistribuicao();
  void ReabreTotalCusto();
  // "Não há mais Saldo a ser Distribuído!!!" said when nothing is left and something was distributed.
  bool SemSaldoADistribuir();
  bool MaterialFamiliaCombustivel();
  void LiberaMaterialSemDistribuicao();
  void AdicionaDistribuicaoClick();
  void ModificaDistribuicaoClick();
  void ExcluiDistribuicaoClick();
  void Edit2Exit();
  void IncluiTabelaRateioClick();
  // The trip expenses of the invoice's supplier imported into rows of this item.
  void DespesaClick();
  void AtualizarDistribuicaoFinanceira();

  // ---- assets and CIAP (tab "Patrimônio", _Patrimonio)
  TPageControl *pgcPatrimonio = nullptr, *pgcLocalizacao = nullptr;
  TTabSheet *tsBemGeral = nullptr, *tsSeriePlaca = nullptr, *tsDepreciacao = nullptr, *tsCiap = nullptr,
            *tsAgregado = nullptr, *tsLocalizacao = nullptr, *tsObjetoCusto = nullptr, *tsComplemento = nullptr;
  TLabel *lblCodigoBemInicial = nullptr, *lblCodigoBem = nullptr, *lblAcumulada = nullptr, *lblNumeroParcela = nullptr,
         *lblValorParcela = nullptr, *lblValorOriginalCiap = nullptr;
  TDBEdit *edtCodigoBemInicial = nullptr, *edtDescricaoBem = nullptr, *edtCategoriaBem = nullptr, *edtMarcaBem = nullptr,
          *edtModeloBem = nullptr, *edtObjetoCustoBem = nullptr, *edtLocalBem = nullptr, *edtResponsavelBem = nullptr,
          *edtObservacaoLocalBem = nullptr, *edtAgregado = nullptr, *edtTaxaDepreciacao = nullptr, *edtVidaUtil = nullptr,
          *edtBaseDepreciacao = nullptr, *edtDepreciacaoAcumulada = nullptr, *edtValorBaseCiap = nullptr,
          *edtValorOriginalCiap = nullptr;
  TSpeedButton *btnCategoriaBem = nullptr, *btnMarcaBem = nullptr, *btnModeloBem = nullptr, *btnObjetoCustoBem = nullptr,
               *btnLocalBem = nullptr, *btnResponsavelBem = nullptr, *btnAgregado = nullptr, *btnObjetoCustoLocal = nullptr;
  TPanel *pnlCategoriaBem = nullptr, *pnlBaseDepreciacao = nullptr, *pnlCiap = nullptr;
  TDBCheckBox *chkGerarCiap = nullptr;  // "Gerar CIAP"
  TDBComboBox *cbNumeroParcelaCiap = nullptr;  // "Número Parcela(s)": blank, 1 to 48
  TEdit *edtValorParcelaCiap = nullptr;  // "Valor Parcela", not stored
  TButton *btnGerarParcelas = nullptr, *btnAdicionaLocal = nullptr, *btnExcluiLocal = nullptr;
  TDBMemo *memoComplementoBem = nullptr;
  TQuery *Q_CiapBem = nullptr, *Q_Localizacao_Bem = nullptr;
  TUpdateSQL *Upd_SeriePlaca = nullptr, *Upd_CiapBem = nullptr, *Upd_Localizacao_Bem = nullptr;
  TDataSource *DS_SeriePlaca = nullptr, *DS_CiapBem = nullptr, *DS_Localizacao_Bem = nullptr;
  TDBGrid *grdSeriePlaca = nullptr, *grdCiap = nullptr, *grdLocalizacao = nullptr;
  QString codBemOld, codBemNew;
  double valorBaseCiapOld = 0, valorBaseCiapNew = 0;
  bool validaBaseCiap = false;
  QVariant qtde_objeto;
  void CriaAbaPatrimonio();
  // The opening's part: the tab laid out for the category's operation.
  void MostraAbaPatrimonio();
  bool validaSomaParcelaCIAPBem() override;
  bool GerarBem() override;
  void atualizaDadosBemPatrimonio() override;
  void excluirCiapItem(double SequencialItemEntrada) override;
  void Base_Depreciacao_Bem();
  // The item saved with the header's post handlers set aside; refused while the CIAP credit
  // is not below the unit price.
  void gravaItemSemEventos();
  void chkGerarCiapClick();
  void edtValorBaseCiapExit();
  void cbNumeroParcelaCiapChange();
  void cbNumeroParcelaCiapExit();
  void btnGerarParcelasClick();
  void edtCodigoBemInicialEnter();
  void edtCodigoBemInicialExit();
  void edtCategoriaBemExit();
  void edtTaxaDepreciacaoExit();
  void CarregaBem(const char *CampoCodigo);
  void pgcPatrimonioChange();
  void ReabreSeriePlaca();
  void ReabreCiap();
  void ReabreLocalizacoes();
  double TotalLocalizacoes();
  void LocalizacaoClick(bool Adiciona);
  // The closing's step: the units handed to the cost objects of the location rows in order
  // (false when the clerk keeps the screen open to correct the quantities).
  bool DistribuiBensAoFechar();
  // Inside the save's transaction: an item no longer generating CIAP loses its instalments.
  void ExcluiCiapDesmarcado();

  bool executaVerificaSituacao = false;
  bool vImpostoEntradaAutomatico = false;
  bool V_TributacaoMonofasica = false, V_SituacaoTributariaIcmsOrigemMonofasica = false;
  int V_Codigo_TipoTributacao = 0;
  // the ICMS situation as last entered (-1: none) and as verifica_situacao last read it
  int V_CodigoTipoTributacao = -1, V_Diferimento = 0, V_CodigoTipoReducao = 0;
  QString V_CodigoSituacaoTributaria;
  bool V_CteDifal = false, vHabilitaCheck = false;
  // A country-5860 company, which works with the IVA tab: the configuration read once per item.
  bool EmpresaIVA();
  // the stock quantity follows the purchase quantity by the unit's factor, else it is typed
  bool vCalculaQtdeEstoque = true;
  double ValorUnitarioAntigo = 0;
  bool Novo = false;
  int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
  double aliq_New = 0;

private:
  friend class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
  // F3 in a code edit clicks its lookup button while that button is enabled.
  static void LigaF3(TWinControl *Edit, TSpeedButton *Botao);
  // An edit of the item with its caption above it, and a "1"/"0" box of the item.
  TDBEdit *EditRotulado(TWinControl *Pai, const QString &Nome, const QString &Titulo, const char *Campo, int X, int Y,
                        int W);
  TDBCheckBox *CaixaItem(TWinControl *Pai, const QString &Nome, const QString &Titulo, const char *Campo, int X, int Y,
                         int W);
  TF_Nota_Entrada_Detalhe_Novo *detalhe;
  TDataSource *ds;
  TField *Item(const char *Campo) const;
  TField *Nota(const char *Campo) const;
  bool Editando() const;
  void CriaBotaoRegrasImpostos();
  double EntidadeParceira() const;
  void AplicaValorRegra(TDBEdit *Edit, const QVariant &Valor, bool Entra);
  void AplicaCreditoRegra(const char *Campo, const QVariant &Valor, TDBCheckBox *Caixa);
  void AplicaRegraICMS(const QVariantList &Regra);
  void AplicaRegraIPI(const QVariantList &Regra);
  void AplicaRegraPisCofins(const QVariantList &Regra);
  std::vector<std::pair<TControl *, const char *>> CamposImposto() const;
  // A value field remembered on entry; its exit, while the item is edited, is told whether
  // the value changed.
  void AoSair(TDBEdit *Edit, std::function<void(bool Mudou)> Saida);
  // The unit cost over the complement chain, each row costed as its generation's import costs it.
  void CustoMedioUnitario(bool PrimeiraGeracao);
  void RecalculaDifal(bool Monofasico);
  // Inside the save's transaction: the split of an item no longer of direct application.
  void ExcluiRateioDaAplicacaoDireta(int Operacao);
  // Remembered on entering a value field; its exit recomputes only when it changed.
  double quantidade_Old = 0;
  double Cfop_Old = 0;
  QString sit_trib_Old, sitTribIPIOld, sit_trib_pis_cofins_old;
  double valor_Old = 0;
  int paisEmpresa = -1;  // the configured country, -1 until read
  bool aplicacaoDiretaAoAbrir = false;
};
