/*
 * Walks a data set with its cursor and builds JSON rows, choosing each value's JSON form from its
 * Qt type.
 */
#include "DataSetConverter.h"

#include <QDateTime>

namespace {
TJSONValue ToJSON(const QVariant &value) {
  // Tested first, because a null integer would otherwise convert to 0.
  if (value.isNull()) return {};
  switch (value.typeId()) {
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Short:
  case QMetaType::Long:
    // The digits pass as text: a double would round 9007199254740993 to 9007199254740992.
    return TJSONValue::NumberToken(value.toString());
  case QMetaType::Double:
  case QMetaType::Float:
    return TJSONValue::Number(value.toDouble());
  case QMetaType::Bool:
    return TJSONValue::Boolean(value.toBool());
  case QMetaType::QDateTime:
    return TJSONValue::String(value.toDateTime().toString("yyyy-MM-dd HH:mm:ss"));
  case QMetaType::QDate:
    return TJSONValue::String(value.toDate().startOfDay().toString("yyyy-MM-dd HH:mm:ss"));
  default:
    return TJSONValue::String(value.toString());
  }
}
}  // namespace

TJSONValue TDataSetConverter::AsJSONObject() const {
  TJSONValue row = TJSONValue::Object();
  for (int column = 0; column < source.ColumnCount(); ++column)
    row.AddPair(source.ColumnName(column).toLower(), ToJSON(source.Value(column)));
  return row;
}

// Moves the source's cursor from the first row until Next fails and does not restore it; an empty
// set gives an empty array.
TJSONValue TDataSetConverter::AsJSONArray() {
  TJSONValue rows = TJSONValue::Array();
  for (bool more = source.First(); more; more = source.Next()) rows.Add(AsJSONObject());
  return rows;
}
