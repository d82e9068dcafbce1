#pragma once
// Rounding of amounts as the decimal numbers they stand for.

// Value rounded to Decimals decimals (0 or more), halves to the even neighbour, taken
// on its 15-significant-digit decimal form, the number the user typed or the
// computation meant: 1.015 (stored as 1.01499999…) gives 1.02, 0.125 gives 0.12,
// 2.675 gives 2.68; -0.004 gives 0, not -0. Infinities and NaN come back unchanged.
double RoundHalfEven(double Value, int Decimals);
