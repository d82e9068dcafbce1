#include "Decimal.h"

#include "SysUtils.h"

#include <cmath>

namespace {

using i128 = __int128;
// Products keep at most this many decimals (halves to even beyond), so the mantissa stays
// far inside 128 bits for any amount an invoice carries.
constexpr int MaxScale = 24;

i128 Potencia(int n) {
  i128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// m / 10^n rounded to a whole number as asked.
i128 Divide(i128 m, i128 divisor, TArredondamento modo) {
  // The quotient is cut towards zero and the remainder keeps the sign of m. For -25 / 10, q is -2
  // and twice the remainder equals the divisor: a half, which stays -2 to even and becomes -3 with
  // arMetadeAcima.
  i128 q = m / divisor, r = m % divisor;
  if (r == 0 || modo == arTruncado) return q;
  // Taken from the operands because q may be 0 and carry no sign: -7 / 10 has q = 0 and must
  // become -1.
  const bool negativo = (m < 0) != (divisor < 0);
  const i128 resto2 = (r < 0 ? -r : r) * 2, d = divisor < 0 ? -divisor : divisor;
  bool sobe = resto2 > d || (resto2 == d && (modo == arMetadeAcima || (q % 2 != 0)));
  if (sobe) q += negativo ? -1 : 1;
  return q;
}

}  // namespace

// 12.50 held as 1250 with scale 2 becomes 125 with scale 1. Zeros of the whole part stay, as the
// scale does not go below 0.
void TDecimal::normaliza() {
  while (scale > 0 && m % 10 == 0) {
    m /= 10;
    --scale;
  }
  if (m == 0) scale = 0;
}

TDecimal TDecimal::FromText(const QString &text, bool *ok) {
  const QString t = text.trimmed();
  TDecimal r;
  int i = 0;
  bool negativo = false, digitos = false, ponto = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c.isDigit() && c.unicode() < 128) {
      // A further digit once there are 24 decimals stops the reading early, so the text is refused
      // rather than cut.
      if (r.scale >= MaxScale) break;
      r.m = r.m * 10 + (c.unicode() - '0');
      if (ponto) ++r.scale;
      digitos = true;
    } else if (c == '.' && !ponto) {
      ponto = true;
    } else {
      break;
    }
  }
  // At least one digit is needed and nothing may be left over: "5." and ".5" pass, "-" and "."
  // don't.
  const bool valido = digitos && i == t.size();
  if (ok) *ok = valido;
  if (!valido) return {};
  if (negativo) r.m = -r.m;
  r.normaliza();
  return r;
}

// FromText refuses exponents, so a value that 'g' writes as "1e-05" is written again in fixed form
// with 15 decimals. Infinities and NaN give 0.
TDecimal TDecimal::FromDouble(double v) {
  if (!std::isfinite(v)) return {};
  // shortest of at most 15 significant digits that reads back as the same decimal meaning
  return FromText(QString::number(v, 'g', 15).contains('e') ? QString::number(v, 'f', 15) : QString::number(v, 'g', 15));
}

TDecimal TDecimal::FromVariant(const QVariant &v) {
  if (v.isNull() || !v.isValid()) return {};
  switch (v.typeId()) {
  case QMetaType::QString: {
    QString t = v.toString();
    return FromText(t);
  }
  // Integers skip the double, which would keep only 15 of their digits.
  case QMetaType::Int:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::ULongLong: return TDecimal(v.toLongLong());
  default: break;
  }
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? FromDouble(d) : TDecimal();
}

double TDecimal::ToDouble() const { return ToString().toDouble(); }

QString TDecimal::ToString() const {
  i128 a = m < 0 ? -m : m;
  QString digitos;
  do {
    digitos.prepend(QChar('0' + int(a % 10)));
    a /= 10;
  } while (a > 0);
  while (digitos.size() <= scale) digitos.prepend('0');
  // The padding above leaves at least one digit before the dot: 5 with scale 3 becomes "0005",
  // then "0.005".
  if (scale > 0) digitos.insert(digitos.size() - scale, '.');
  return (m < 0 ? "-" : "") + digitos;
}

QString TDecimal::ToString(int Decimals, TArredondamento modo) const {
  TDecimal r = Round(Decimals, modo);
  QString t = r.ToString();
  const int ponto = int(t.indexOf('.'));
  const int tem = ponto < 0 ? 0 : int(t.size()) - ponto - 1;
  if (Decimals > 0 && ponto < 0) t += '.';
  // Normalized values have lost their trailing zeros, put back here: 92.5 at two decimals has one
  // and gets another, "92.50".
  return t + QString(Decimals - tem, '0');
}

TDecimal TDecimal::Round(int Decimals, TArredondamento modo) const {
  if (Decimals < 0) Decimals = 0;
  if (scale <= Decimals) return *this;
  TDecimal r(Divide(m, Potencia(scale - Decimals), modo), Decimals);
  r.normaliza();
  return r;
}

TDecimal TDecimal::Div(const TDecimal &d, int Decimals, TArredondamento modo) const {
  if (d.m == 0) throw Exception("Divisão por zero");
  // (m / 10^s) / (dm / 10^ds) = m * 10^(ds + Decimals - s) / dm, in units of 10^-Decimals
  const int expoente = d.scale + Decimals - scale;
  i128 num = m, den = d.m;
  if (expoente >= 0) num *= Potencia(expoente);
  else den *= Potencia(-expoente);
  TDecimal r(Divide(num, den, modo), Decimals);
  r.normaliza();
  return r;
}

TDecimal TDecimal::operator-() const { return TDecimal(-m, scale); }

TDecimal operator+(const TDecimal &a, const TDecimal &b) {
  const int s = std::max(a.scale, b.scale);
  TDecimal r(a.m * Potencia(s - a.scale) + b.m * Potencia(s - b.scale), s);
  r.normaliza();
  return r;
}

TDecimal operator-(const TDecimal &a, const TDecimal &b) { return a + (-b); }

TDecimal operator*(const TDecimal &a, const TDecimal &b) {
  TDecimal r(a.m * b.m, a.scale + b.scale);
  if (r.scale > MaxScale) r = r.Round(MaxScale, arMetadePar);
  r.normaliza();
  return r;
}

// The sign of the exact difference decides, so 1.5 and 1.50 are equal whatever their scales.
int Compare(const TDecimal &a, const TDecimal &b) {
  const TDecimal d = a - b;
  return d.m < 0 ? -1 : d.m > 0 ? 1 : 0;
}
