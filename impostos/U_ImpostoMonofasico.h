#pragma once
// Single-phase fuel ICMS (ad rem), as plain functions over the values of an item.
#include <functional>

#include <QString>

// A single-phase ICMS situation: "002", "015", "053" or "061".
bool SituacaoMonofasica(const QString &Situacao);
// Why an item's ICMS situation may not change to the new one (empty when it may): single-phase stays so, "015" stays "015".
QString RecusaTrocaSituacaoICMS(const QString &Original, const QString &Nova);
// The taxable quantity in the product's taxable unit: TON from KG / 1000, G from KG × 1000, none for KG from MC, else as is.
double QuantidadeTributavel(const QString &UnidadeItem, const QString &UnidadeTributavel, double Quantidade);
// The same on an incoming item, where KG from MC keeps the quantity (none when not above zero).
double QuantidadeTributavelEntrada(const QString &UnidadeItem, const QString &UnidadeTributavel, double Quantidade);

// The ad rem values of one item; a manual base keeps the stored base.
struct TMonofasico {
  QString sufixo;  // the situation's last two digits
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
// By the situation's end: 02 ad rem × quantity; 15 on the blend's share, with its retention; 53 less the deferral; 61 retained before.
TMonofasico CalculaMonofasico(TMonofasico m);
// The refusal of a blend index of 100 % or more, which would divide by zero.
QString RecusaIndiceMistura(double Indice);
