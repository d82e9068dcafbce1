#pragma once
// Decimal rounding shared by the number formatters and the amount in words.
#include <QString>

struct TDecimalText {
  QString IntDigits;   // no leading zeros; empty when the integer part is 0
  QString FracDigits;  // exactly the requested number of decimals
  bool Negative = false;
  bool IsZero() const;
};

// Value with Decimals decimals, rounded half away from zero on its
// 15-significant-digit decimal form, so that 1.005 (stored as 1.00499999…)
// rounds to 1.01 as the user reads it.
TDecimalText RoundDecimal(double Value, int Decimals);
