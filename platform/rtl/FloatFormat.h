#pragma once
// Reading numbers where they lie, beside SysUtils' TryStrToFloat.
#include <QByteArrayView>

// TryStrToFloat on UTF-8 text (a column read in place): false where it does not read.
bool TryUtf8ToFloat(QByteArrayView S, double &Value);
