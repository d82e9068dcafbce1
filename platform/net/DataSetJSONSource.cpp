/*
 * Adapts a dataset to the converter's row source by moving the dataset's own cursor, where Eof
 * after a move tells whether a record was reached.
 */
#include "DataSetJSONSource.h"

#include "DB.h"

int TDataSetJSONSource::ColumnCount() const { return dataSet.FieldCount(); }

QString TDataSetJSONSource::ColumnName(int column) const { return dataSet.Fields(column)->FieldName(); }

bool TDataSetJSONSource::First() {
  dataSet.First();
  return !dataSet.Eof();
}

bool TDataSetJSONSource::Next() {
  dataSet.Next();
  return !dataSet.Eof();
}

QVariant TDataSetJSONSource::Value(int column) const { return dataSet.Fields(column)->Value(); }
