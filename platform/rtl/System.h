#pragma once
// The run time's basic routines with the 1-based string positions and the
// rounding rules that callers rely on.
#include <QString>
#include <cstdint>

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// Index below 1 counts as 1; a negative count or an index past the end gives "".
QString Copy(const QString &S, int Index, int Count);
// 1-based position of the first occurrence, 0 when absent (an empty Substr is never found).
int Pos(const QString &Substr, const QString &S);
// Nothing happens for an index outside the text or a count of 0 or less.
void Delete(QString &S, int Index, int Count);
// Index below 1 inserts in front, past the end appends.
void Insert(const QString &Source, QString &S, int Index);

// Towards zero. A value outside the 64-bit range (or NaN) raises EInvalidOp.
int64_t Trunc(double X);
double Int(double X);
// X - Int(X): keeps the sign of X.
double Frac(double X);
// Nearest integer, halves to the even neighbour; outside the 64-bit range as Trunc.
int64_t Round(double X);

// X rounded at the power of ten Digit (-2 = hundredths), halves to the even neighbour.
double RoundTo(double X, int Digit);
