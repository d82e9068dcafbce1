#pragma once
// Beside SysUtils' FormatFloat and TryStrToFloat: a number written right-aligned, and read
// where it lies.
#include <QByteArrayView>
#include <QString>

// FormatFloat's text with blanks in front up to Width characters (a longer one as it is).
QString FormatFloatRight(const QString &Format, double Value, int Width);

// TryStrToFloat on UTF-8 text (a column read in place): false where it does not read.
bool TryUtf8ToFloat(QByteArrayView S, double &Value);

// A number as a clerk types it: the settings' decimal separator, and before it, if he wants,
// the thousands separator between groups of three digits ("2.050,00", "2050,00", "-1.234.567",
// " 2.050 "). False for anything else ("2.05,00", "2,050,00", "abc"), and for empty text.
bool TryTypedToFloat(const QString &S, double &Value);
