#pragma once
// The stock cost of an incoming item, as plain functions over its row and its note's totals.

// What the cost of one item row reads: the item's columns and the note's four totals.
struct TCustoItem {
  double ValorMercadoria = 0, ValorDescontoItem = 0, ValorIPI = 0, ValorFrete = 0;
  double TotalProdutosNota = 0, DescontosNota = 0, DespesasNota = 0;
  double AliquotaIPI = 0, AliquotaICMS = 0, ReducaoICMS = 0;
  double ValorPis = 0, ValorCofins = 0, ValorICMSST = 0, ValorICMSSTRetido = 0, ValorDifal = 0;
  bool CreditaIPI = false, CreditaICMS = false, CreditaPis = false, CreditaCofins = false, CreditaICMSST = false,
       CreditaDifal = false;
};
// Goods and IPI less the credits taken and the note discount's share, plus expenses' share, freight, ST and DIFAL (Redonda, 2).
double CalculaCustoItem(const TCustoItem &Item);
// The first generation's: on the goods before the item discount (IPI credit on those after it), its share cut to two decimals.
double CalculaCustoItemAnterior(const TCustoItem &Item);
// The unit cost: the chain's total over the stock quantity, a quantity of 0 counting as 1.
double CustoUnitario(double Total, double Quantidade);
