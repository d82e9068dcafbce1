/*
 * Works out the stock cost of an incoming item in two variants, which differ in the goods value
 * and note share they pass to CustoItem, where the sum is made. Terms are rounded to two decimals
 * before they are added, so changing where Redonda is applied can move the result by cents.
 */
#include "U_ImpostoCusto.h"

#include "U_ImpostoArredondamento.h"

namespace {

// The cost on the given goods value and share of the note; the IPI credit always on the
// goods after the item discount.
double CustoItem(const TCustoItem &i, double vm, double parte) {
  auto r2 = [](double v) { return Redonda(v, 2); };
  const double desconto = r2(i.DescontosNota * parte / 100);
  const double despesas = r2(i.DespesasNota * parte / 100);
  const double frete = r2(i.ValorFrete);
  const double ipi = i.CreditaIPI ? r2(i.AliquotaIPI * i.ValorMercadoria / 100) : 0;
  double icms = 0;
  if (i.CreditaICMS) {
    const double liquido = r2(vm) - desconto;
    const double base = r2(liquido - liquido * r2(i.ReducaoICMS) / 100);
    // Net goods of 900 with a reduction of 20 give a base of 720, and 18 % of it is 129.60. A base
    // of 0 takes the rate on the net value instead.
    icms = base != 0 ? r2(r2(i.AliquotaICMS) * base / 100) : r2(liquido * r2(i.AliquotaICMS) / 100);
  }
  const double pis = i.CreditaPis ? r2(i.ValorPis) : 0;
  const double cofins = i.CreditaCofins ? r2(i.ValorCofins) : 0;
  const double st = i.CreditaICMSST ? r2(i.ValorICMSST) : 0;
  // Withheld ST counts only when the item has no ST of its own, so the two are never added
  // together.
  const double retido = i.CreditaICMSST && i.ValorICMSSTRetido > 0 && i.ValorICMSST == 0 ? r2(i.ValorICMSSTRetido) : 0;
  const double difal = i.CreditaDifal ? r2(i.ValorDifal) : 0;
  return r2(r2(vm) + r2(i.ValorIPI) - ipi - icms - pis - cofins - desconto + despesas + frete + st + retido + difal);
}

}  // namespace

double CalculaCustoItem(const TCustoItem &i) {
  const double vm = i.ValorMercadoria;
  // The share is a percentage: 200 of a note of 1000 is 20, which takes 10 of a discount of 50. A
  // note total of 0 gives no share.
  return CustoItem(i, vm, i.TotalProdutosNota != 0 ? vm * 100 / i.TotalProdutosNota : 0);
}

double CalculaCustoItemAnterior(const TCustoItem &i) {
  const double bruto = i.ValorMercadoria + i.ValorDescontoItem;
  return CustoItem(i, bruto, i.TotalProdutosNota != 0 ? TruncaDuasCasas(bruto * 100 / i.TotalProdutosNota) : 0);
}

double CustoUnitario(double Total, double Quantidade) { return Total / (Quantidade == 0 ? 1 : Quantidade); }
