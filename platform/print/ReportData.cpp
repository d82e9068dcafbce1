/*
 * Keeps report rows in memory behind a cursor; eof starts out true, so First must run before a
 * loop that tests Eof.
 */
#include "ReportData.h"

#include <stdexcept>

TMemoryTable::TMemoryTable(QStringList fieldNames) : fields(std::move(fieldNames)) {}

void TMemoryTable::AppendRow(QVariantList values) {
  // Short rows are padded with null values and long ones cut, so each row has one value per field.
  values.resize(fields.size());
  rows.push_back(std::move(values));
}

void TMemoryTable::First() {
  current = 0;
  eof = rows.empty();
}

void TMemoryTable::Next() {
  if (current + 1 < int(rows.size())) ++current;
  else eof = true;
}

void TMemoryTable::Prior() {
  eof = rows.empty();
  if (current > 0) --current;
}

QVariant TMemoryTable::FieldValue(const QString &fieldName) const {
  for (int i = 0; i < fields.size(); ++i)
    if (fields[i].compare(fieldName, Qt::CaseInsensitive) == 0) return rows.empty() ? QVariant() : rows[size_t(current)].at(i);
  throw std::invalid_argument("Field '" + fieldName.toStdString() + "' not found");
}
