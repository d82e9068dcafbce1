#pragma once
// An exact decimal number for money, rates and quantities: what an XML text or a stored
// amount says, without the binary floating point's drift. Sums, differences and products are
// exact; a quotient and every rounding take the decimals and the way of rounding they are given.
#include <QString>
#include <QVariant>

enum TArredondamento {
  arMetadePar,     // halves to the even neighbour (RoundTo, the tax routines)
  arMetadeAcima,   // halves away from zero ("0.00" formatting, the parcels)
  arTruncado,      // the digits beyond the cut dropped, towards zero
};

class TDecimal {
public:
  TDecimal() = default;
  TDecimal(int v) : m(v) {}
  TDecimal(long long v) : m(v) {}

  // "1234.56", "-0.5", "12", "1e3" is refused; a dot is the decimal separator and no
  // grouping is allowed. An empty or malformed text gives 0 and ok = false.
  static TDecimal FromText(const QString &text, bool *ok = nullptr);
  // The decimal the double stands for: its shortest form of at most 15 significant digits,
  // as a stored numeric column or a typed amount means it (0.1 gives 0.1, not 0.1000000000000000055).
  static TDecimal FromDouble(double v);
  // A number (through FromDouble), a text (FromText); null or anything else gives 0.
  static TDecimal FromVariant(const QVariant &v);

  double ToDouble() const;
  // The shortest text with a dot: "92.5", "0", "-0.125".
  QString ToString() const;
  // Exactly Decimals decimals, rounded as asked.
  QString ToString(int Decimals, TArredondamento modo = arMetadePar) const;

  TDecimal Round(int Decimals, TArredondamento modo) const;
  TDecimal RoundHalfEven(int Decimals) const { return Round(Decimals, arMetadePar); }
  TDecimal RoundHalfUp(int Decimals) const { return Round(Decimals, arMetadeAcima); }
  TDecimal Truncate(int Decimals) const { return Round(Decimals, arTruncado); }
  // This divided by d, to Decimals decimals rounded as asked; division by zero raises.
  TDecimal Div(const TDecimal &d, int Decimals, TArredondamento modo = arMetadePar) const;

  bool IsZero() const { return m == 0; }
  bool IsNegative() const { return m < 0; }
  int Scale() const { return scale; }

  TDecimal operator-() const;
  friend TDecimal operator+(const TDecimal &a, const TDecimal &b);
  friend TDecimal operator-(const TDecimal &a, const TDecimal &b);
  friend TDecimal operator*(const TDecimal &a, const TDecimal &b);
  TDecimal &operator+=(const TDecimal &b) { return *this = *this + b; }
  TDecimal &operator-=(const TDecimal &b) { return *this = *this - b; }
  friend int Compare(const TDecimal &a, const TDecimal &b);
  friend bool operator==(const TDecimal &a, const TDecimal &b) { return Compare(a, b) == 0; }
  friend bool operator!=(const TDecimal &a, const TDecimal &b) { return Compare(a, b) != 0; }
  friend bool operator<(const TDecimal &a, const TDecimal &b) { return Compare(a, b) < 0; }
  friend bool operator>(const TDecimal &a, const TDecimal &b) { return Compare(a, b) > 0; }
  friend bool operator<=(const TDecimal &a, const TDecimal &b) { return Compare(a, b) <= 0; }
  friend bool operator>=(const TDecimal &a, const TDecimal &b) { return Compare(a, b) >= 0; }

private:
  TDecimal(__int128 m, int scale) : m(m), scale(scale) {}
  void normaliza();
  __int128 m = 0;  // the value is m / 10^scale
  int scale = 0;
};
