#pragma once
// Rounding of amounts as the decimal numbers they stand for: one routine per rule, each
// taking the double on its 15-significant-digit decimal form (TDecimal::FromDouble), the
// number the user typed or the computation meant, and rounding that decimal.
#include "Decimal.h"

// Value to Decimals decimals (0 or more) by the rule; a value with no digit beyond the cut,
// infinities and NaN come back unchanged, and a small negative amount that rounds to zero
// gives 0, not -0.
double RoundDecimal(double Value, int Decimals, TArredondamento Rule);
// Halves to the even neighbour: 1.015 (stored as 1.01499999…) gives 1.02, 0.125 gives 0.12,
// 2.675 gives 2.68; -0.004 gives 0.
inline double RoundHalfEven(double Value, int Decimals) { return RoundDecimal(Value, Decimals, arMetadePar); }
// Halves away from zero: 0.125 gives 0.13, -0.125 gives -0.13, 1.005 gives 1.01.
inline double RoundHalfAwayFromZero(double Value, int Decimals) {
  return RoundDecimal(Value, Decimals, arMetadeAcima);
}
// The digits beyond the cut dropped, towards zero: 0.129 gives 0.12, -0.129 gives -0.12,
// 0.29 (stored as 0.28999…) gives 0.29.
inline double Truncate(double Value, int Decimals) { return RoundDecimal(Value, Decimals, arTruncado); }
