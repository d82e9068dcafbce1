#pragma once
// "Detalhes Item Entrada": the item of an incoming invoice, edited in place on the header's
// Q_Item_Entrada through its DS_Item_Entrada; the header builds it through the factory of
// U_Nota_Entrada_Item.h. The lower tabs (distribution, batches, assets, import) and the
// retention are not built into it yet: they stay hidden, and an item that needs one is
// refused at its save, nothing written.
#include "U_Nota_Entrada_Item.h"

#include <DBCtrls.h>
#include <DBTables.h>

#include <QVariantList>

#include <functional>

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
  TDBEdit *edtUnidade = nullptr;  // purchase unit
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
  TDBEdit *DBEdit38 = nullptr;  // IPI situation
  TDBEdit *edtAliquotaIPI = nullptr, *edtBaseIPI = nullptr, *edtValorIPINFe = nullptr;
  TDBCheckBox *chkLiberadoIPI = nullptr;
  TDBEdit *DBEdit51 = nullptr;  // PIS/COFINS situation
  TDBEdit *edtAliquotaPis = nullptr, *edtAliquotaCofins = nullptr, *edtBasePis = nullptr, *edtBaseCofins = nullptr,
          *edtValorPis = nullptr, *edtValorCofins = nullptr;
  TDBCheckBox *chkLiberadoPIS = nullptr, *chkLiberadoCOFINS = nullptr;
  TDBText *dbBaseCredito = nullptr, *dbTipoCredito = nullptr;
  TDBEdit *edtBaseISS = nullptr, *edtAliquotaISS = nullptr, *edtValorISS = nullptr;
  TDBCheckBox *chkLiberadoISS = nullptr;
  TDBEdit *edtBaseDifal = nullptr, *edtValorDifal = nullptr, *edtAliquotaOrigem = nullptr;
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
  void DBEdit13Exit(TComponent *Sender);
  void DBEdit18Enter(TComponent *Sender);
  void DBEdit18Exit(TComponent *Sender) override;
  void HabilitaAbaDifal();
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
  // The IPI and PIS/COFINS situations: an unregistered code refused, the rate and value
  // edits locked or opened by the code, then the taxes recomputed.
  void DBEdit38Exit(TComponent *Sender);
  void DBEdit51Exit(TComponent *Sender);
  // The release box's value edit open for typing when checked, read-only otherwise.
  void chkLiberadoICMSClick(TComponent *Sender);
  // Every value field's exit: recompute what its release boxes leave to the computation.
  void RecalculaValores(bool MudouBase);

  // The PIS/COFINS bases less the highlighted ICMS and the fund when the supplier holds the
  // injunction that takes ICMS out of them.
  void AjustaBasePisCofins(double Mercadoria, double Despesas, double Desconto, double Frete);
  TDBEdit *edtICMSDestacado = nullptr;  // VALOR_ICMS_DESTACADO_NFE
  TDBEdit *edtBaseSTRetido = nullptr, *edtAliquotaSTRetido = nullptr, *edtReducaoSTRetido = nullptr,
          *edtValorSTRetido = nullptr;

  // ---- monophasic fuel ICMS
  TDBEdit *edtQBCMonoReten = nullptr, *edtAdRemReten = nullptr, *edtVICMSMonoReten = nullptr, *edtPercentualDestino = nullptr,
          *edtQBCMonoRet = nullptr, *edtAdRemRet = nullptr, *edtVICMSMonoRet = nullptr, *edtIndiceMistura = nullptr;
  // The rates of the fuel's situation from its ad rem table at the entry date.
  void CarregaAliquotasMonofasicas();
  void CalculaICMSMonofasico();

  // ---- DIFAL
  QString FormaCalculoDifal();
  // The ICMS tab's DIFAL base and value, by the form the rules, classification or supplier give.
  void RecalculaDifalItem();
  void AtualizaDifalItem();
  // The differential of the two rates, then "DIF (+)" as the company marks it.
  void AtualizaDiferencialAliquota();
  void MarcaDifalAutomatico();
  void CKLIBERABASEDIFClick(TComponent *Sender);
  // "Calcular": the DIFAL shared between the states and the poverty fund.
  void CalculaDifalPartilha();

  // ---- values and cost
  void Valor_Unitario(TComponent *Sender) override;
  // The goods value from quantity, unit price and discount; a discount above the gross
  // value is refused and set to 0.
  void Valor_Total_Item();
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
  void MarcaComposicaoCusto(int TipoICMS, int SubstituicaoICMS, int TipoIPI, int TipoPisCofins, int IncideCusto);
  bool configurarCampoDesconto(double SequencialItemEntrada, double Desconto, const QString &GravarValor) override;

  // ---- what the lower tabs own; nothing of theirs exists for an item of this screen yet
  bool validaSomaParcelaCIAPBem() override { return true; }
  bool GerarBem() override { return true; }
  void atualizaDadosBemPatrimonio() override {}
  void excluirCiapItem(double) override {}

  bool executaVerificaSituacao = false;
  bool vImpostoEntradaAutomatico = false;
  bool V_TributacaoMonofasica = false, V_SituacaoTributariaIcmsOrigemMonofasica = false;
  int V_Codigo_TipoTributacao = 0;
  double ValorUnitarioAntigo = 0;
  bool Novo = false;
  int V_Categoria_CreditaICMS = 0, V_Categoria_CreditaIPI = 0;
  double aliq_New = 0;

private:
  TF_Nota_Entrada_Detalhe_Novo *detalhe;
  TDataSource *ds;
  TField *Item(const char *Campo) const;
  TField *Nota(const char *Campo) const;
  bool Editando() const;
  void RecusaSemAbaDoItem();
  void CriaBotaoRegrasImpostos();
  double EntidadeParceira() const;
  void AplicaValorRegra(TDBEdit *Edit, const QVariant &Valor, bool Entra);
  void AplicaCreditoRegra(const char *Campo, const QVariant &Valor, TDBCheckBox *Caixa);
  void AplicaRegraICMS(const QVariantList &Regra);
  void AplicaRegraIPI(const QVariantList &Regra);
  void AplicaRegraPisCofins(const QVariantList &Regra);
  // A value field remembered on entry; its exit, while the item is edited, is told whether
  // the value changed.
  void AoSair(TDBEdit *Edit, std::function<void(bool Mudou)> Saida);
  // Inside the save's transaction: the split of an item no longer of direct application.
  void ExcluiRateioDaAplicacaoDireta(int Operacao);
  // Remembered on entering a value field; its exit recomputes only when it changed.
  double quantidade_Old = 0;
  double Cfop_Old = 0;
  QString sit_trib_Old;
  double valor_Old = 0;
  bool aplicacaoDiretaAoAbrir = false;
};
