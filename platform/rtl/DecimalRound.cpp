/*
 * Rounds doubles by two routes: RoundDecimal goes through TDecimal and its decimal digits, while
 * RoundStored scales and rounds the binary value directly.
 */
#include "DecimalRound.h"

#include <cmath>

double RoundDecimal(double Value, int Decimals, TArredondamento Rule) {
  if (!std::isfinite(Value) || Value == 0) return Value;
  const TDecimal d = TDecimal::FromDouble(Value);
  if (d.IsZero()) return 0.0;  // below the 15 digits' reach
  if (d.Scale() <= Decimals) return Value;  // nothing beyond the cut
  const TDecimal r = d.Round(Decimals, Rule);
  return r.IsZero() ? 0.0 : r.ToDouble();
}

double RoundStored(double Value, int Decimals, TArredondamento Rule) {
  const double escala = std::pow(10.0, Decimals), x = Value * escala;
  double r;
  switch (Rule) {
  case arTruncado: r = std::trunc(x); break;
  case arMetadeAcima: r = std::round(x); break;
  default:
    r = std::round(x);
    // For x = 2.5, round gives 3, but 2 * round(1.25) gives 2; 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2 * std::round(x / 2);  // the even neighbour
    break;
  }
  return r / escala;
}
