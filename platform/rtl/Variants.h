#pragma once
#include "SysUtils.h"

#include <QVariant>

// Null is an invalid variant or one holding a null value of its type.
inline bool VarIsNull(const QVariant &V) { return !V.isValid() || V.isNull(); }

// The text of a variant as the run time writes it: empty for null, numbers
// with the settings' decimal separator, dates and times in the settings' formats.
inline QString VarToStr(const QVariant &V) {
  if (VarIsNull(V)) return {};
  switch (V.typeId()) {
  case QMetaType::Double:
  case QMetaType::Float:
    return FloatToStr(V.toDouble());
  case QMetaType::QDateTime:
    return DateTimeToStr(QDateTimeToDateTime(V.toDateTime()));
  case QMetaType::QDate:
    return DateToStr(QDateTimeToDateTime(V.toDate().startOfDay()));
  default:
    return V.toString();
  }
}
