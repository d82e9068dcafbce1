// The dataset provider: hands a client dataset the rows of a dataset on the
// server and writes the client's changes back to the table they came from.
#pragma once

#include "DBTables.h"

// How a written row is found again: by every field flagged pfInWhere (as
// read), by the pfInKey fields only, or by the keys and the changed fields.
enum TUpdateMode { upWhereAll, upWhereChanged, upWhereKeyOnly };

class TDataSetProvider : public TComponent {
public:
  explicit TDataSetProvider(TComponent *owner = nullptr) : TComponent(owner) {}
  // A query of this layer (its database and its table are the ones written).
  TDBDataSet *DataSet() const { return dataSet; }
  void SetDataSet(TDBDataSet *value) { dataSet = value; }
  TUpdateMode UpdateMode() const { return updateMode; }
  void SetUpdateMode(TUpdateMode value) { updateMode = value; }

  // Opens the dataset when closed (and closes it again), and hands its data
  // fields and rows to the client: field definitions first, then each row.
  void GetRecords(TFieldDefs &defs, const std::function<void(QVariantList values)> &row);
  // Writes the client's current update record (old values through OldValue) to
  // the table: the one OnGetTableName names, else the first table after FROM
  // in the query. Raises when no row or more than one row matched, and for
  // field names that are not plain column names.
  void ApplyRecord(TDataSet *client, TUpdateKind kind);
  TDatabase *Database() const;

  std::function<void(TDataSetProvider *Sender, TDataSet *DataSet, QString &TableName)> OnGetTableName;

private:
  QString TableName(TDataSet *client);
  TDBDataSet *dataSet = nullptr;
  TUpdateMode updateMode = upWhereAll;
};
