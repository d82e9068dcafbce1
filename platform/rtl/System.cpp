/*
 * Maps 1-based string positions onto QString's 0-based calls, and rounding onto the C math
 * library. Trunc and Round both pass their integral result through ToInt64 for the range check,
 * while Delete and Insert edit the caller's string in place.
 */
#include "System.h"

#include "SysUtils.h"

#include <cmath>

QString Copy(const QString &S, int Index, int Count) {
  if (Index < 1) Index = 1;
  if (Count <= 0 || Index > S.size()) return QString();
  return S.mid(Index - 1, Count);
}

int Pos(const QString &Substr, const QString &S) {
  if (Substr.isEmpty()) return 0;
  // indexOf gives -1 when nothing is found, which the added 1 turns into 0.
  return int(S.indexOf(Substr)) + 1;
}

void Delete(QString &S, int Index, int Count) {
  if (Index < 1 || Index > S.size() || Count <= 0) return;
  S.remove(Index - 1, Count);
}

void Insert(const QString &Source, QString &S, int Index) {
  if (Index < 1) Index = 1;
  if (Index > S.size()) Index = int(S.size()) + 1;
  S.insert(Index - 1, Source);
}

namespace {
// An integral double as int64_t, which only the range -2^63 .. 2^63 - 1 allows.
int64_t ToInt64(double integral, const char *routine, double X) {
  // Negating the whole test also refuses NaN, which fails both comparisons. The upper bound is
  // exclusive because 2^63 itself does not fit.
  if (!(integral >= -0x1p63 && integral < 0x1p63))
    throw EInvalidOp(QStringLiteral("%1(%2): fora do intervalo dos inteiros de 64 bits").arg(routine, FloatToStr(X)));
  return int64_t(integral);
}
}  // namespace

int64_t Trunc(double X) { return ToInt64(std::trunc(X), "Trunc", X); }

double Int(double X) { return std::trunc(X); }

double Frac(double X) { return X - std::trunc(X); }

// std::nearbyint follows the default rounding mode: to nearest, ties to even.
int64_t Round(double X) { return ToInt64(std::nearbyint(X), "Round", X); }

double RoundTo(double X, int Digit) {
  const double factor = std::pow(10.0, std::abs(Digit));
  // RoundTo(2.125, -2) rounds 212.5 to 212 and gives 2.12; RoundTo(1250, 2) rounds 12.5 to 12 and
  // gives 1200.
  return Digit < 0 ? std::nearbyint(X * factor) / factor : std::nearbyint(X / factor) * factor;
}
