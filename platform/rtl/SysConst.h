#pragma once
// The conversion errors' texts, as the run time's Portuguese edition words them
// ("'1-20120' não é um valor numérico válido").
#include <QString>

namespace SysConst {
QString InvalidInteger(const QString &text);
QString InvalidFloat(const QString &text);
QString InvalidDate(const QString &text);
QString InvalidDateTime(const QString &text);
QString InvalidTime(const QString &text);
}  // namespace SysConst
