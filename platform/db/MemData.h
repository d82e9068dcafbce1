// In-memory tables with the dataset interface: the RxMemoryData, FDMemTable and
// ClientDataSet roles. Fields come from FieldDefs or from persistent fields made
// before opening; rows are added with Append/Insert or loaded from another dataset.
#pragma once

#include "DB.h"

class TMemDataSet : public TDataSet {
public:
  explicit TMemDataSet(TComponent *owner = nullptr) : TDataSet(owner) {}

  void CreateDataSet() { Open(); }
  // Removes every row; the table stays open.
  void EmptyTable();
  void EmptyDataSet() { EmptyTable(); }
  // Copies the rows of source (from its first, all when recordCount is 0) into
  // the fields of the same name; with copyStructure the table first takes the
  // source's data fields as its own (and is emptied).
  void LoadFromDataSet(TDataSet *source, int recordCount = 0, bool copyStructure = true);
  void CopyDataSet(TDataSet *source, bool copyStructure = true) { LoadFromDataSet(source, 0, copyStructure); }
  // Sorts on "A;B" (FDMemTable/ClientDataSet also take "A:D" for descending).
  void SortOnFields(const QString &fieldNames, bool caseInsensitive = true, bool descending = false);
  const QString &IndexFieldNames() const { return indexFieldNames; }
  void SetIndexFieldNames(const QString &value);

protected:
  void InternalOpen() override;

private:
  QString indexFieldNames;
};

class TRxMemoryData : public TMemDataSet {
public:
  explicit TRxMemoryData(TComponent *owner = nullptr) : TMemDataSet(owner) {}
};

class TFDMemTable : public TMemDataSet {
public:
  explicit TFDMemTable(TComponent *owner = nullptr) : TMemDataSet(owner) {}
};

class TClientDataSet : public TMemDataSet {
public:
  explicit TClientDataSet(TComponent *owner = nullptr) : TMemDataSet(owner) {}
};
