#pragma once
// What the outbound item forms share of their taxes beyond the plain rules (impostos/): the
// reads of the tax tables, the tabs and editors, and the rules applied to an item row, each
// form naming its own columns.
#include <QString>
#include <QVariant>

#include <functional>

// What the tax tables say of an ICMS situation: 0 for each without a row.
struct TSituacaoIcms {
  int tipoTributacao = 0, diferimento = 0, tipoReducao = 0, substituicao = 0;
};
TSituacaoIcms LeSituacaoIcms(const QString &Situacao);
// The tax type of a PIS/COFINS situation (0 without a row); 1 and 3 take rates.
int TipoTributacaoPisCofins(const QString &Situacao);

// Why the item's batches do not match its quantity (empty when they do): their count for a
// unit item, their weight otherwise.
QString RecusaPesagens(bool Unidade, double Linhas, double SomaPeso, double Quantidade);

class TComponent;
class TQuery;
class TDataSet;
class TDataSource;
class TDBEdit;
class TDBText;
class TForm;
class TPageControl;
class TSpeedButton;
class TTabSheet;
class TWinControl;
// Q_Entidade: the recipient of the note (customer or supplier) as the DIFAL reads it:
// INDICADOR (9 not a contributor or abroad, 1 with a state registration, 2 exempt),
// NAO_CONTRIBUINTE_ICMS and the customer's CONSUMIDOR_FINAL; parameters CODIGO_CLIENTE and
// CODIGO_FORNECEDOR.
TQuery *CriaQ_Entidade(TComponent *Dono);
// The ICMS group's DIFAL form for a final consumer ('U', 'D' or 'N'; 'N' without a group
// line): the group of the product, the region of the customer's state and the order category.
QString FormaDifalConsumidorFinal(const QString &CodigoProduto, const QVariant &Cliente, const QVariant &Categoria);

// CalcularDIFAL on an item row with the DIFAL tab's columns (ALIQ_ICMS_INTERNA_UF_DESTINO,
// PERCENTUAL_ICMS_INTER_PART, ...), its ICMS (ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE,
// BASE_CALCULO_ICMS) and VALOR_TOTAL, for the recipient of Entidade (opened when closed). A
// refused rate aborts with the focus on Foco and nothing written.
void CalcularDIFAL(TDataSet *Item, TQuery *Entidade, const QString &FormaGrupo, TWinControl *Foco);
// "Calcular" of the DIFAL tab: values already there are recomputed only when the clerk says so.
void BotaoCalcularDIFAL(TDataSet *Item, TQuery *Entidade, const std::function<QString()> &FormaGrupo, TWinControl *Foco);

// The DIFAL tab of an item form: base, rates, share and poverty fund, the three values and
// "Calcular" (whose click the form sets). Showing the tab puts the focus on the base.
struct TColunasDifal {
  const char *base, *aliquotaDestino, *reducao, *inter, *partilha, *percentualPobreza, *valorPobreza, *valorDestino,
      *valorRemetente;
};
// The columns of the outbound item rows (invoiced and stand-alone).
extern const TColunasDifal ColunasDifalSaida;
struct TAbaDifal {
  TDBEdit *base = nullptr, *aliquotaDestino = nullptr, *reducao = nullptr, *inter = nullptr, *partilha = nullptr,
          *percentualPobreza = nullptr, *valorPobreza = nullptr, *valorDestino = nullptr, *valorRemetente = nullptr;
  TSpeedButton *calcular = nullptr;
  TQuery *Q_Entidade = nullptr;  // the recipient, for the outbound rows' DIFAL
};
TAbaDifal CriaAbaDifal(TForm *Form, TPageControl *Paginas, TTabSheet *Aba, TDataSource *Fonte,
                       const TColunasDifal &Colunas);
// The outbound rows' "Calcular": CalcularDIFAL for the recipient of the tab's Q_Entidade.
void LigaCalculoDifal(TForm *Form, TAbaDifal &Aba, const std::function<TDataSet *()> &Item,
                      const std::function<QString()> &FormaGrupo);
// The DIFAL tab is enabled and shown for inter-state and foreign operations only.
void HabilitaAbaDifal(TTabSheet *Aba, const QString &Cfop);
// Reopens Q_Entidade on the note's customer and supplier.
void AbreQ_Entidade(TQuery *Entidade, TDataSet *Nota);

class TDBLookupComboBox;
class TGroupBox;
// lkpcb_Dief "Operação DIEF" on OPERACAO_ST_DIEF, over its qryDief: the DIEF ST operations an
// outbound item may take (CODIGO, DESCRITIVO), an empty first choice "NULL" before them.
TDBLookupComboBox *CriaListaDief(TForm *Form, TWinControl *Pai, TDataSource *Fonte, int X, int Y, int W = 300);
// configurarDief: for a sale ('S') inside the state ('DE') the list offers code 1 with an ST
// value, codes 2 to 4 without; outside the state the list is closed to the clerk and the
// item's operation cleared.
void configurarDief(TDBLookupComboBox *Lista, TDataSet *Item, const QString &Operacao, const QString &Tipo,
                    double ValorSt);
// The same for the outbound nature of the item's CFOP (the column named): its operation 'S'
// and its type, nothing offered for an unknown CFOP.
void configurarDiefDaNatureza(TDBLookupComboBox *Lista, TDataSet *Item, const char *ColunaCfop, double ValorSt);

// Single-phase fuel ICMS (ad rem). The parameters of the ICMS group line of a product sharing
// the item's material, for the customer's region and the item's situation.
struct TParametrosMonofasicos {
  double adRemRetencao = 0, adRemRetidoAnteriormente = 0, reducao = 0, icmsDiferido = 0, adRem = 0,
         indiceMistura = 0, destino = 0;
  int motivoReducao = 9;
};
// CarregaParametrosMonofasicos, reading: the cleared state (the retention's ad rem kept) or
// the group line's values.
TParametrosMonofasicos LeParametrosMonofasicos(const TParametrosMonofasicos &Atual, double SequencialProduto,
                                               const QString &Regiao, const QString &Situacao);
// CarregaParametrosMonofasicos, writing the item row (in edit) by the situation's last digits;
// ColunaReducao is the form's name for ALIQUOTA_REDUCAO.
// The stand-alone item writes in any state and has no own-operation rate (ColunaAliquotaPropria null).
void AplicaParametrosMonofasicos(TDataSet *Item, const TParametrosMonofasicos &p, const char *ColunaReducao,
                                 bool SoEmEdicao = true, const char *ColunaAliquotaPropria = "ALIQUOTA_ICMS");
// QuantidadeUnidadeTributavel: the item's quantity in the product's taxable unit; a quantity
// of 0 or less is returned unchanged.
double QuantidadeUnidadeTributavel(double SequencialProduto, const QString &UnidadeItem, double Quantidade);
// CalculaICMSMonofasico on the item row, for q in the taxable unit. A blend index of 100 % or
// more leaves the retention base no divisor: refused with the focus on Foco, nothing written.
// A typed base (BaseManual) is kept; the stand-alone item writes no BASE_CALCULO. The return
// item names its ad rem and value columns otherwise and rounds through the database (Arredonda).
void CalculaICMSMonofasico(TDataSet *Item, double q, TWinControl *Foco, bool BaseManual = false,
                           bool EscreveBaseCalculo = true, const char *ColunaAliquota = "ALIQUOTA_ICMS_NFE",
                           const char *ColunaValor = "VALOR_ICMS_NFE",
                           const std::function<double(int, double)> &Arredonda = {});
// The single-phase panel of an item form, hidden until the product is single-phase.
struct TPainelMonofasico {
  TGroupBox *painel = nullptr;
  TDBEdit *qBCMonoReten = nullptr, *adRemICMSReten = nullptr, *vICMSMonoReten = nullptr, *qBCMonoRet = nullptr,
          *adRemICMSRet = nullptr, *vICMSMonoRet = nullptr;
};
TPainelMonofasico CriaPainelMonofasico(TForm *Form, TWinControl *Pai, TDataSource *Fonte, int X);
// HabilitaCamposMonofasicos: the ICMS and relief edits a single-phase situation leaves open, and
// the one ad rem of the panel it takes.
struct TEditsIcms {
  TDBEdit *aliquota, *reducao, *diferido, *aliquotaDesoneracao, *valorDesoneracao;
};
void HabilitaCamposMonofasicos(const TPainelMonofasico &Painel, const TEditsIcms &Icms, const QString &Situacao);
// ExibeTributacaoMonofasica's common part: the panel shown or hidden, the ICMS captions by the
// situation, and with the panel the edits of HabilitaCamposMonofasicos.
void MostraPainelMonofasico(TForm *Form, const TPainelMonofasico &Painel, const TEditsIcms &Icms, TDBEdit *Base,
                            TDBEdit *Valor, const QString &Situacao, bool Exibe);

// The ICMS relief (desoneração) benefit of the item's ICMS group line ('ID'), for the
// customer's region and the note's order category; found is false without one.
struct TBeneficioFiscal {
  bool encontrado = false;
  int resolucao33 = 0;
  double aliquota = 0, reducao = 0;
  QVariant codigoAjuste;  // null unless the line holds resolution 33
};
TBeneficioFiscal CarregaBeneficioFiscal(double SequencialProduto, const QString &Regiao, const QVariant &Categoria);
// Whether the company holds a benefit for the ICMS situation.
bool EmpresaPossuiBeneficio(const QString &Situacao, const QVariant &Empresa);
// The ICMS group line of an item (existeProduto): the rate, reduction and deferral that the
// customer's Simples Nacional and final-consumer standing choose, for the product's group,
// the note's order category and the customer's region.
struct TGrupoIcmsItem {
  bool encontrado = false;
  QString situacao;  // the Simples one under the exception, the final consumer's, or the line's
  double aliquota = 0, reducao = 0, diferido = 0;
};
TGrupoIcmsItem LeGrupoIcmsItem(double SequencialProduto, const QVariant &Categoria, const QVariant &Cliente);
// The SUFRAMA step's condition on the note: a SUFRAMA registration valid on the exit date
// outside operation 'B', or a public body.
bool SuframaAplica(TDataSet *Nota);
// The relief edits of an outbound item form's ICMS tab (rate, value, reason), the value on
// ColunaValor; leaving a changed rate runs Calcula.
struct TCamposDesoneracao {
  TDBEdit *aliquota = nullptr, *valor = nullptr, *motivo = nullptr;
};
TCamposDesoneracao CriaCamposDesoneracao(TForm *Form, TWinControl *Pai, TDataSource *Fonte, const char *ColunaValor,
                                         const std::function<void()> &Calcula);

// The revenue nature of an outbound item's PIS/COFINS: the code edit (CODIGO_NATUREZA_RECEITA),
// its lookup over the natures of the item's SITUACAO_TRIBUTARIA_PIS and their description.
// Leaving the code, or choosing one, sets ID_NATUREZA_RECEITA_PIS_COFINS and the description
// of the situation's nature with that code, or clears the three when there is none.
struct TCamposNaturezaReceita {
  TDBEdit *codigo = nullptr;
  TSpeedButton *lupa = nullptr;
  TDBText *descricao = nullptr;
};
TCamposNaturezaReceita CriaCamposNaturezaReceita(TForm *Form, TWinControl *Pai, TDataSource *Fonte, int X, int Y);
void NaturezaReceitaExit(TDataSet *Item);
// The situation's rule (verifica_situacao): a situation that asks for no revenue nature ('N')
// closes the edit and clears the nature.
void HabilitaNaturezaReceita(const TCamposNaturezaReceita &Campos, TDataSet *Item, const QString &Obrigatoria);

// The PIS/COFINS tab of an item form over its own columns: entering the situation remembers
// it in *Anterior and leaving it runs Troca; the lookup (Lupa, over SqlLupa, the code in its
// second column) writes its choice and runs Troca; leaving a base computes its value when base
// and rate are above 0, leaving a rate always, and Depois follows a computed value.
struct TPisCofins {
  TDBEdit *situacao, *basePis, *aliquotaPis, *baseCofins, *aliquotaCofins;
  TSpeedButton *lupa;
  const char *colunaBasePis, *colunaAliquotaPis, *colunaValorPis, *colunaBaseCofins, *colunaAliquotaCofins,
      *colunaValorCofins;
};
void LigaPisCofins(const TPisCofins &Campos, const std::function<TDataSet *()> &Item, QString *Anterior,
                   const QString &SqlLupa, bool FocoNaLupa, const std::function<void()> &Troca,
                   const std::function<void()> &Depois = {});
