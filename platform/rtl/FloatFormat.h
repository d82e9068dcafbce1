#pragma once
// Beside SysUtils' FormatFloat and TryStrToFloat: a number written right-aligned, and read
// where it lies.
#include <QByteArrayView>
#include <QString>

// FormatFloat's text with blanks in front up to Width characters (a longer one as it is).
QString FormatFloatRight(const QString &Format, double Value, int Width);

// TryStrToFloat on UTF-8 text (a column read in place): false where it does not read.
bool TryUtf8ToFloat(QByteArrayView S, double &Value);
