#pragma once
// A dataset as the row source of the dataset-to-JSON converter: its fields in
// field order, read from the current record.
#include "DataSetConverter.h"

class TDataSet;

class TDataSetJSONSource : public IJSONRowSource {
public:
  explicit TDataSetJSONSource(TDataSet &dataSet) : dataSet(dataSet) {}
  int ColumnCount() const override;
  QString ColumnName(int column) const override;
  bool First() override;
  bool Next() override;
  QVariant Value(int column) const override;

private:
  TDataSet &dataSet;
};
