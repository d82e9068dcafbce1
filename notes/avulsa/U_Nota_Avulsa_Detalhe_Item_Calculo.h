#pragma once
// The arithmetic of a stand-alone note's items, as plain functions: the three roundings the
// item form uses, the values of one item worked out from what the clerk typed, and the note
// totals summed over its items. The forms fill the inputs from their records and write the
// results back; nothing here reads the database.
#include <functional>
#include <vector>

#include <QString>

// Two decimals by the third decimal, halves up (0.0001 absorbs the float error); a negative
// value is cut toward zero at two decimals.
double Truncar(double Valor);
// Two decimals, halves to even (the processor's rounding).
double RedondaValores(double Valor);
// The database's ROUND: two decimals, halves away from zero; no decimals for the national
// currency of a company of country 5860.
double ArredondaValorMoeda(double Valor, bool SemDecimais = false);

// What Valor_Total reads of the item, the note and the form.
struct TEntradaValorItem {
  bool agri = false;                     // the company's line of business is "AGRI"
  QString unidade;                       // codigo_unidade_medida
  double quantidade = 0, peso = 0, valorUnitario = 0;
  QString campoDesconto;                 // "PERC", "VALOR" or empty
  double descontoPercentual = 0, descontoValor = 0;
  double totalProdutosNota = 0;          // the note's TOTAL_PRODUTOS
  double despesasNota = 0;               // the note's DESPESAS_ACESSORIAS
  double ipi = 0, ipiValor = 0;          // rate, and the amount typed when there is no rate
  bool notaPdvZero = false;              // NOTA_PDV = "0"
  bool complemento = false;
  bool somaIpiBaseIcms = false;
  double icms = 0, reducaoBaseIcms = 0, icmsDiferido = 0;
  bool baseIcmsManual = false, basePisManual = false, baseCofinsManual = false;
  double baseIcms = 0, basePis = 0, baseCofins = 0;  // the stored bases (kept when typed)
  double aliquotaPis = 0, aliquotaCofins = 0;
  QString situacaoIcms;
  bool iva = false, ivaSemDecimais = false;
  // DIFAL: the stored destination base and rates, whether quantity, weight or price changed,
  // and a final consumer with state registration
  double baseUfDestino = 0, aliquotaInternaDestino = 0, percentualPobreza = 0;
  bool mudouQuantidadeOuPreco = false, consumidorFinalContribuinte = false;
  // PIS/COFINS deductions of the rule that applies (ICMS group's exception, else company's)
  bool deduzIcmsPis = false, deduzFecpPis = false, deduzIcmsCofins = false, deduzFecpCofins = false;
  double valorCombatePobreza = 0;
};

// What Valor_Total writes back.
struct TValoresItem {
  double valorTotal = 0, descontoPercentual = 0, descontoValor = 0, despesas = 0;
  double baseIpi = 0, ipiValor = 0;
  double baseIcms = 0, valorIcms = 0, baseCheia = 0;
  double basePis = 0, valorPis = 0, baseCofins = 0, valorCofins = 0;
  double baseUfDestino = 0, aliquotaInternaDestino = 0, percentualPobreza = 0;
  double totalProdutosNota = 0;
  bool monofasica = false;
  // written fields: a complement note leaves the IPI, PIS and COFINS bases as they were
  bool escreveIpi = false, escreveBases = false;
  QString recusa;  // a destination rate that leaves no divisor: nothing is written
};

// The refusal of a destination rate of 100 % or more, which would divide by zero.
QString RecusaAliquotaDestino(double Aliquota);

bool SituacaoMonofasica(const QString &Situacao);
TValoresItem CalculaValorTotal(const TEntradaValorItem &e);

// One item as the note totals read it.
struct TItemTotais {
  QString unidade;
  double quantidade = 0, peso = 0, valorUnitario = 0, valorTotal = 0;
  double descontoValor = 0, descontoPercentual = 0;
  double inss = 0, irrf = 0, iss = 0, ipi = 0, ipiValor = 0;
  double valorIcmsSt = 0, vIcmsMonoReten = 0;
};
struct TTotaisNota {
  double totalProdutos = 0, valorIpi = 0, valorTotal = 0, descontoValor = 0;
  double peso = 0, quantidade = 0, valorIcmsSt = 0, vIcmsMonoReten = 0;
  bool escreveTotalProdutos = false, escreveIpi = false, escreveDesconto = false;
};
// Calcula_Valores: the note's typed products total and IPI, its discounts of its own
// (nota_saida_desconto), expenses and whether ISS lowers the total.
TTotaisNota CalculaTotaisNota(const std::vector<TItemTotais> &Itens, double TotalProdutosDigitado, double IpiAtual,
                              double DescontosNota, double DespesasNota, bool IncideIss, bool ComplementoPorTotal);

// The interstate DIFAL of an item to a final consumer (CalculaDifal). The recipient: a
// non-contributor, or its indicator (1 with a state registration) and final-consumer flag;
// forma is the ICMS group's "N", "U" or "D".
struct TEntradaDifal {
  bool naoContribuinte = false, consumidorFinal = false;
  int indicador = 0;
  QString forma;
  double icms = 0, valorIcms = 0, baseIcms = 0, valorTotal = 0;
  double aliquotaDestino = 0, reducaoDestino = 0, percentualPartilha = 0, percentualPobreza = 0;
  double baseDestino = 0;
};
struct TDifal {
  double baseDestino = 0, aliquotaInter = 0, percentualPartilha = 0, percentualPobreza = 0;
  double valorDestino = 0, valorRemetente = 0, valorPobreza = 0;
  QString forma;
  bool semDifalPorGrupo = false;  // a contributor final consumer under a group "N"
  QString recusa;                 // a rate that leaves no divisor: nothing is written
};
TDifal CalculaDifal(const TEntradaDifal &e);
// The double base of the DIFAL: the goods less their ICMS, less the destination's reduction,
// grossed up by the destination's internal rate and fund (the rate alone when both reach
// 100 %; the caller refuses an internal rate of 100 % or more); the fund on the goods, the
// difference shared. Two decimals, halves to even, at each step.
// The base, fund, destination and origin values go to the last four.
void DifalBaseDupla(double ValorTotal, double ValorIcms, double AliquotaInter, double Reducao, double AliquotaDestino,
                    double Pobreza, double Partilha, double &BaseDestino, double &ValorPobreza, double &ValorDestino,
                    double &ValorRemetente);
// The indicator of a recipient: 9 not a contributor or abroad, 2 exempt, 1 with a state
// registration.
int IndicadorDestinatario(bool NaoContribuinte, const QString &Uf, const QString &TipoEntidade, const QString &Inscricao);

// The ICMS relief of an item under SEFAZ resolution 33 (CalculaDesoneracaoResolucao33). The
// base is RetornaBaseDesoneracao's; qualifica: the company requires the benefit fields, the
// rate is above 0 and the company holds a benefit for the situation.
struct TEntradaDesoneracao {
  double base = 0, aliquota = 0, reducao = 0, valorTotal = 0;
  int tipoTributacao = 0, tipoReducao = 0, diferimento = 0;
  bool qualifica = false, resolucao33 = false;
};
struct TDesoneracao {
  enum Acao { Mantem, Define, Limpa } acao = Mantem;
  double valor = 0;  // unrounded
  QString recusa;    // a relief rate that leaves no divisor: nothing is written
};
TDesoneracao CalculaDesoneracaoResolucao33(const TEntradaDesoneracao &e);
// The refusal of a relief rate of 100 % or more, which would divide by zero.
QString RecusaAliquotaDesoneracao(double Aliquota);
// The gross value the relief is worked on (RetornaBaseDesoneracao), for a note that exists.
double BaseDesoneracao(bool Complemento, bool PontoVendaSemCupom, double DescontoValor, const QString &Unidade, double Peso,
                       double Quantidade, double ValorUnitario, double ValorTotal);

// Monophasic fuel ICMS. The taxable quantity of an item in its unit against the product's
// taxable unit (TON from KG, G from KG, nothing for KG from MC, else the quantity).
double QuantidadeTributavel(const QString &UnidadeItem, const QString &UnidadeTributavel, double Quantidade);
// The ad rem values of a situation ending in 02, 15, 53 or 61 (CalculaTributacaoMonofasica);
// a manual base keeps the stored base.
struct TMonofasico {
  QString sufixo;
  double quantidadeTributavel = 0;
  bool baseManual = false;
  int casasBase = 2;  // the decimals the blended base of ..15 is rounded to, halves to even
  double adRem = 0, base = 0, indiceMistura = 0, adRemReten = 0, percentualDestino = 0, icmsDiferido = 0, adRemRet = 0;
  QString codigoAnp;
  // the rounding of each value to its decimals; halves to even when empty
  std::function<double(int Casas, double Valor)> arredonda;
  // results
  double valorIcms = 0, qBCMonoReten = 0, vICMSMonoReten = 0, vICMSMonoOp = 0, vICMSMonoDif = 0, qBCMonoRet = 0, vICMSMonoRet = 0;
  QString recusa;  // a blend index that leaves no divisor: nothing is written
};
TMonofasico CalculaMonofasico(TMonofasico m);
// The refusal of a blend index of 100 % or more, which would divide by zero.
QString RecusaIndiceMistura(double Indice);
