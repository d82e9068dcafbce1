#pragma once
// The arithmetic of an incoming item, plain functions its screen and the header share.
// Each rounding is the one its caller names; a value no rounding is named for comes back
// unrounded, and is stored so.
#include <QString>

// The halves to even (RedondaValores) and the cut to cents (Truncar) are the stand-alone
// notes' (U_Nota_Avulsa_Detalhe_Item_Calculo.h).

// Half away from zero, as the database's ROUND on a decimal: the value is first read to
// 15 significant digits, so 1.005 rounds to 1.01 as it would in the database.
double Redonda(double Valor, int Casas);

// Rate × base / 100, unrounded.
double ValorPercentual(double Aliquota, double Base);

// The IPI base: goods, expenses and freight, less the discount unless it is ignored; an
// item not taxed by IPI takes its IPI value into the base.
double BaseIPIItem(bool Tributado, double Mercadoria, double Despesas, double Frete, double ValorIPI,
                   double Desconto, bool IgnoraDesconto);
// The PIS/COFINS base: expenses and goods less the discount, plus freight.
double BasePisCofinsItem(double Mercadoria, double Despesas, double Desconto, double Frete);
// The ISS base: expenses and goods, less the discount unless it is ignored.
double BaseISSItem(double Mercadoria, double Despesas, double Desconto, bool IgnoraDesconto);

// The goods value of a quantity at a unit price less a discount percentage, unrounded.
double ValorMercadoriaItem(double Quantidade, double ValorUnitario, double PercentualDesconto);
// The item total: goods, IPI and ICMS ST.
double ValorTotalItem(double Mercadoria, double ValorIPI, double ValorICMSST);

// Two decimals cut, never rounded up, on the decimal the value stands for (0.29 stays 0.29).
double TruncaDuasCasas(double Valor);

// What the cost of one item row reads: the item's columns and the note's four totals.
struct TCustoItem {
  double ValorMercadoria = 0, ValorDescontoItem = 0, ValorIPI = 0, ValorFrete = 0;
  double TotalProdutosNota = 0, DescontosNota = 0, DespesasNota = 0;
  double AliquotaIPI = 0, AliquotaICMS = 0, ReducaoICMS = 0;
  double ValorPis = 0, ValorCofins = 0, ValorICMSST = 0, ValorICMSSTRetido = 0, ValorDifal = 0;
  bool CreditaIPI = false, CreditaICMS = false, CreditaPis = false, CreditaCofins = false, CreditaICMSST = false,
       CreditaDifal = false;
};
// The item's cost in the stock, to the cent (half away from zero): goods and IPI less the
// credits taken and the note discount's share, plus expenses' share, freight, ST and the
// DIFAL when "DIF (+)" asks for it.
double CalculaCustoItem(const TCustoItem &Item);
// The first generation's import costs the row on the goods before the item discount (the IPI
// credit excepted, on the goods after it), its share of the note cut to two decimals.
double CalculaCustoItemAnterior(const TCustoItem &Item);
// The unit cost: the chain's total over the stock quantity, a quantity of 0 counting as 1.
double CustoUnitario(double Total, double Quantidade);

// The DIFAL shared between the states on the DIFAL tab's "Calcular", from the ICMS base,
// the DIFAL base and value the database gives for the form, and the destination's rates.
// Half to even to the cent throughout. False when the double base would be grossed up by a
// destination rate of 100 or more, which leaves no base (the caller names the rate).
struct TPartilhaDifal {
  double BaseDestino = 0, ValorDestino = 0, ValorInicio = 0, Fundo = 0, Difal = 0;
};
bool CalculaPartilhaDifal(const QString &Forma, double BaseICMS, double BaseDifal, double ValorDifal,
                          double AliquotaDestino, double AliquotaInterestadual, double ReducaoDestino,
                          double Partilha, double Pobreza, TPartilhaDifal &Resultado);


// The PIS/COFINS bases under a supplier's injunction: the gross value less the ICMS
// highlighted in the supplier's document and the poverty fund, each where its flag asks;
// unrounded, never below 0.
struct TDeducaoPisCofins {
  bool IcmsPis = false, IcmsCofins = false, FundoPis = false, FundoCofins = false;
};
void AjustaBasesPisCofins(double Bruto, double IcmsDestacado, double Fundo, const TDeducaoPisCofins &Deduz,
                          double &BasePis, double &BaseCofins);

// The ICMS relief by the company's billing method ("METODO_M", "METODO_E", "METODO_H",
// "METODO_O", "METODO_P"). The caller reads the note and the situation; the answer says what
// to do with the item's relief value, unrounded, and its reason. A relief rate of 100 % or more
// is the caller's to refuse (the gross forms divide by what it leaves).
struct TDadosDesoneracaoEntrada {
  QString Metodo;
  bool TemSuframa = false, SuframaValido = false, OrgaoPublico = false, Beneficio = false;
  int TipoTributacao = 0, Diferimento = 0, TipoReducao = 0, Resolucao = 0;
  double Aliquota = 0, Reducao = 0, Mercadoria = 0, Base = 0;  // R, T, M, B
};
enum class TAcaoDesoneracaoEntrada {
  Nada,            // the item keeps its relief
  Limpa,           // a relief above 0 becomes 0, its reason and code null
  Grava,           // value, and when above 0 reason 9 and the adjustment code
  GravaSemCodigo,  // the same, the code left as it is
  GravaMotivo      // value, and when above 0 the reason given (7 SUFRAMA, 8 public agency)
};
struct TDesoneracaoEntrada {
  TAcaoDesoneracaoEntrada Acao = TAcaoDesoneracaoEntrada::Nada;
  double Valor = 0;
  int Motivo = 9;
};
TDesoneracaoEntrada CalculaDesoneracaoEntrada(const TDadosDesoneracaoEntrada &Dados);

// The PIS/COFINS credit rate, as a fraction: the observation's rate over 100, or its presumed
// share when the classification gives one (a presumed credit of 50 % and a rate of 1.65 give
// 0.00825).
double AliquotaCreditoPisCofins(double PresumidoPercentual, double AliquotaObservacao);
