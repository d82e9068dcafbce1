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
