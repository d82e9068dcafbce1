#pragma once
// The taxes of one item and the totals of a note, as plain functions over the values the
// screens read of their rows: each screen fills the inputs and writes the results back.
#include <vector>

#include <QString>

// Rate × base / 100, unrounded (an item's PIS, COFINS and every other percentage of a base).
double ValorPercentual(double Aliquota, double Base);
// ICMS of the item: rate x base / 100, less the deferred share.
double ValorIcmsItem(double Aliquota, double Base, double Diferido);
// ICMS ST: the ST rate on its base less the own ICMS not annulled; Valido false (value 0, kept by the caller) without an ST rate.
double ValorIcmsSt(double AliquotaSt, double BaseSt, double AliquotaIcms, double BaseIcms, double Anulacao, bool &Valido);

// The IPI base of an incoming item: goods, expenses and freight, less the discount unless ignored, plus the IPI when untaxed.
double BaseIPIItem(bool Tributado, double Mercadoria, double Despesas, double Frete, double ValorIPI, double Desconto,
                   bool IgnoraDesconto);
// The PIS/COFINS base of an incoming item: expenses and goods less the discount, plus freight.
double BasePisCofinsItem(double Mercadoria, double Despesas, double Desconto, double Frete);
// The ISS base of an incoming item: expenses and goods, less the discount unless it is ignored.
double BaseISSItem(double Mercadoria, double Despesas, double Desconto, bool IgnoraDesconto);
// The goods value of a quantity at a unit price less a discount percentage, unrounded.
double ValorMercadoriaItem(double Quantidade, double ValorUnitario, double PercentualDesconto);
// The incoming item total: goods, IPI and ICMS ST.
double ValorTotalItem(double Mercadoria, double ValorIPI, double ValorICMSST);
// The invoiced item total: weight (a plant's weight item) or quantity × price less the discount %, halves to even.
double ValorTotalItemFaturado(bool PesoDeFrigorifico, double Quantidade, double Peso, double ValorUnitario, double Desconto);

// The PIS/COFINS deductions a supplier's injunction asks for.
struct TDeducaoPisCofins {
  bool IcmsPis = false, IcmsCofins = false, FundoPis = false, FundoCofins = false;
};
// The PIS/COFINS bases under an injunction: the gross less the ICMS and the fund where asked, unrounded, never below 0.
void AjustaBasesPisCofins(double Bruto, double IcmsDestacado, double Fundo, const TDeducaoPisCofins &Deduz,
                          double &BasePis, double &BaseCofins);
// The PIS/COFINS credit rate as a fraction: the rate / 100, times the presumed share when given (50 % of 1.65: 0.00825).
double AliquotaCreditoPisCofins(double PresumidoPercentual, double AliquotaObservacao);

// What the stand-alone item's Valor_Total reads of the item, the note and the form.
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
// The stand-alone item (Valor_Total): total, discount, expenses' share, IPI, ICMS (with IVA), PIS/COFINS and DIFAL base.
TValoresItem CalculaValorTotal(const TEntradaValorItem &e);

// One stand-alone item as the note totals read it.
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
// The stand-alone note's totals (Calcula_Valores): its items, its own discounts, expenses and freight, ISS when it
// lowers the total. The IPI is the items' own (what each NF-e item carries), the freight what the NF-e charges.
TTotaisNota CalculaTotaisNota(const std::vector<TItemTotais> &Itens, double TotalProdutosDigitado, double IpiAtual,
                              double DescontosNota, double DespesasNota, bool IncideIss, bool ComplementoPorTotal,
                              double FreteNota = 0);
