#pragma once
#include "ReportData.h"

class TDataSet;
class TDataSource;

// A dataset of the database layer (a query, a stored procedure, a memory
// table) as the rows of a report. The dataset is not owned.
class TDataSetReportSource : public TReportDataSource {
public:
  explicit TDataSetReportSource(TDataSet *dataSet) : dataSet(dataSet) {}
  TDataSet *DataSet() const { return dataSet; }

  void First() override;
  void Next() override;
  void Prior() override;
  bool Eof() const override;
  bool IsEmpty() const override;
  QVariant FieldValue(const QString &fieldName) const override;

private:
  TDataSet *dataSet;
};
