#pragma once
// The roundings the item-tax rules name; each rule says which one it takes.

// Two decimals by the third decimal, halves up (0.0001 absorbs the float error); a negative value is cut toward zero.
double Truncar(double Valor);
// Two decimals cut, never rounded up, on the decimal the value stands for (0.29 stays 0.29).
double TruncaDuasCasas(double Valor);
// Two decimals, halves to even on the double itself (the processor's rounding: 18.005 gives 18.00).
double RedondaValores(double Valor);
// The database's ROUND: halves away from zero on the decimal the double prints as (1.005 gives 1.01).
double Redonda(double Valor, int Casas);
// Redonda to two decimals, or to none for the national currency of a company of country 5860.
double ArredondaValorMoeda(double Valor, bool SemDecimais = false);
