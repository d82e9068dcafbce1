#pragma once
// The dataset-to-JSON converter role (DataSetConverter4D), over a small row
// source so that any dataset can be adapted to it: keys are the column names in
// lower case, in column order; numbers become JSON numbers, texts JSON
// strings, dates "yyyy-mm-dd hh:nn:ss", NULL the JSON null.
#include "JSON.h"

#include <QVariant>

class IJSONRowSource {
public:
  virtual ~IJSONRowSource() = default;
  virtual int ColumnCount() const = 0;
  virtual QString ColumnName(int column) const = 0;
  // Moves to the first row; false when there is none.
  virtual bool First() = 0;
  // Moves to the next row; false past the last one.
  virtual bool Next() = 0;
  // The value of a column of the current row: numbers, texts, date-times, or a null QVariant.
  virtual QVariant Value(int column) const = 0;
};

class TDataSetConverter {
public:
  explicit TDataSetConverter(IJSONRowSource &source) : source(source) {}
  // The current row as an object.
  TJSONValue AsJSONObject() const;
  // Every row from the first as an array of objects.
  TJSONValue AsJSONArray();

private:
  IJSONRowSource &source;
};
