#pragma once
// Rounding of amounts, one routine per rule of TArredondamento (half to even, half away from
// zero, truncation), on either reading of a double: RoundDecimal takes it on its
// 15-significant-digit decimal form (TDecimal::FromDouble), the number the user typed or the
// computation meant; RoundStored takes it as the binary value it is stored as, as the
// routines that scale by 10^n and round the product do.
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

// Value × 10^Decimals rounded to a whole number by the rule, as the double it is, then divided
// by 10^Decimals: a half that the binary value keeps just below goes down (1.015, stored as
// 1.01499…, gives 1.01 at two decimals, half to even or away from zero alike). Halves to
// even whatever the floating-point rounding mode.
double RoundStored(double Value, int Decimals, TArredondamento Rule);
