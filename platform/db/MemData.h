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

class TDataSetProvider;

// Without a provider, an in-memory table. With ProviderName (a TDataSetProvider
// among the owner's components), Open takes the provider's rows, edits are held
// as cached changes, and ApplyUpdates writes them through the provider in one
// transaction: all or none; a failure raises and keeps the changes (MaxErrors
// allows no error).
class TClientDataSet : public TMemDataSet {
public:
  explicit TClientDataSet(TComponent *owner = nullptr);
  ~TClientDataSet() override;
  QString ProviderName() const { return providerName; }
  void SetProviderName(const QString &value) { providerName = value; }
  // Null without a ProviderName; raises when the name finds no provider.
  TDataSetProvider *Provider() const;
  // The number of errors (0; see above).
  int ApplyUpdates(int MaxErrors);

protected:
  void InternalOpen() override;

private:
  class Resolver;
  QString providerName;
  std::unique_ptr<Resolver> resolver;
};
