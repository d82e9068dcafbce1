#include "U_ImpostoArredondamento.h"

#include <DecimalRound.h>

#include <cmath>
#include <cstdint>

double Truncar(double Valor) {
  const double fracao = Valor - std::trunc(Valor);
  const double inteiro = Valor - fracao;
  const double c = fracao * 100 + 0.0001;
  const auto centavos = static_cast<int16_t>(std::trunc(c));
  const double terceira = std::trunc((c - std::trunc(c)) * 10);
  return inteiro + centavos / 100.0 + (terceira >= 5 ? 0.01 : 0);
}

double TruncaDuasCasas(double Valor) { return Truncate(Valor, 2); }

double RedondaValores(double Valor) { return RoundStored(Valor, 2, arMetadePar); }

// the database rounds the decimal of at most 15 digits the double is read as, so a half that
// binary keeps just below stays a half
double Redonda(double Valor, int Casas) { return RoundHalfAwayFromZero(Valor, Casas); }

double ArredondaValorMoeda(double Valor, bool SemDecimais) { return Redonda(Valor, SemDecimais ? 0 : 2); }
