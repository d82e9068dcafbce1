/*
 * Carries rows from a provider's dataset into an in-memory client table and turns the client's
 * cached changes back into SQL. Opening the client pulls definitions and rows through GetRecords,
 * then installs the Resolver as update object. ApplyUpdates runs the cached changes, and the
 * Resolver hands each one to ApplyRecord, which builds a single insert, update or delete from the
 * client's current record. The provider is looked up by name at each use, so it must still be
 * found among the owner's components when changes are applied.
 */
#include "Provider.h"

#include "MemData.h"

#include <QRegularExpression>

void TDataSetProvider::GetRecords(TFieldDefs &defs, const std::function<void(QVariantList values)> &row) {
  if (!dataSet) DatabaseError("Missing DataSet property of the provider");
  const bool wasActive = dataSet->Active();
  if (!wasActive) dataSet->Open();
  std::vector<TField *> fields;
  for (TField *f : dataSet->Fields())
    if (f->FieldKind() == fkData) {
      // Definitions and row values come from the same fields in the same order, so position n of a
      // row belongs to definition n.
      defs.Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
      fields.push_back(f);
    }
  for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
    QVariantList values;
    dataSet->ReadRecord(recNo, [&] {
      for (TField *f : fields) values.append(f->Value());
    });
    row(std::move(values));
  }
  if (!wasActive) dataSet->Close();
}

TDatabase *TDataSetProvider::Database() const {
  if (!dataSet) DatabaseError("Missing DataSet property of the provider");
  return dataSet->Database();
}

QString TDataSetProvider::TableName(TDataSet *client) {
  QString name;
  if (OnGetTableName) OnGetTableName(this, client, name);
  if (name.isEmpty())
    if (auto *query = dynamic_cast<TQuery *>(dataSet)) {
      static const QRegularExpression from(QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_$#.]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
      // "select * from stock.items i" yields "stock.items"; without a match the capture is empty
      // and the check below raises.
      name = from.match(query->SQL()->Text()).captured(1);
    }
  if (name.isEmpty()) DatabaseError("Unable to resolve the table of the provider's dataset");
  return name;
}

void TDataSetProvider::ApplyRecord(TDataSet *client, TUpdateKind kind) {
  static const QRegularExpression column(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*$"));
  const QString table = TableName(client);
  TParams params;
  auto bind = [&](const QVariant &value, TFieldType type) {
    // Numbering by count gives each use its own parameter, so a column's new and old values can
    // both appear in one statement.
    TParam *param = params.CreateParam(type, QStringLiteral("P%1").arg(params.Count() + 1), ptInput);
    param->SetValue(value);
    return QStringLiteral(":") + param->Name();
  };
  QStringList assignments, columns, values, conditions;
  for (TField *field : client->Fields()) {
    if (field->FieldKind() != fkData) continue;
    // Field names go into the SQL text as they stand, unlike values, which are bound.
    if (!column.match(field->FieldName()).hasMatch())
      DatabaseError(QStringLiteral("Field '%1' is no column name the provider can write").arg(field->FieldName()));
    TField *theirs = dataSet ? dataSet->FindField(field->FieldName()) : nullptr;
    // The flags of the provider's own field win over those of the client's field.
    const TProviderFlags flags = theirs ? theirs->ProviderFlags() : field->ProviderFlags();
    const QVariant oldValue = field->OldValue(), newValue = field->Value();
    const bool changed = kind == ukInsert || oldValue != newValue;
    if ((flags & pfInUpdate) && kind == ukModify && changed)
      assignments << field->FieldName() + QStringLiteral(" = ") + bind(newValue, field->DataType());
    // Nulls are left out of an insert, so the table's column defaults apply to them.
    if ((flags & pfInUpdate) && kind == ukInsert && !newValue.isNull()) {
      columns << field->FieldName();
      values << bind(newValue, field->DataType());
    }
    // With upWhereChanged, key ID 3 and QTY edited from 5 to 7 give "set QTY = :P2 where ID = :P1
    // and QTY = :P3", bound to 7, 3 and 5.
    const bool inWhere = updateMode == upWhereAll       ? (flags & pfInWhere)
                         : updateMode == upWhereKeyOnly ? (flags & pfInKey)
                                                        : ((flags & pfInKey) || ((flags & pfInWhere) && changed));
    // Old values are compared because the table still holds what was read; null needs "is null",
    // as "= null" matches no row.
    if (kind != ukInsert && inWhere)
      conditions << (oldValue.isNull() ? field->FieldName() + QStringLiteral(" is null")
                                       : field->FieldName() + QStringLiteral(" = ") + bind(oldValue, field->DataType()));
  }
  QString sql;
  if (kind == ukInsert) {
    if (columns.isEmpty()) return;
    sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(", "), values.join(", "));
  } else {
    // Without a condition the statement would hit every row of the table.
    if (conditions.isEmpty()) DatabaseError("Unable to find record. No key specified");
    if (kind == ukModify && assignments.isEmpty()) return;
    sql = kind == ukModify ? QStringLiteral("update %1 set %2 where %3").arg(table, assignments.join(", "), conditions.join(" and "))
                           : QStringLiteral("delete from %1 where %2").arg(table, conditions.join(" and "));
  }
  if (Database()->Execute(sql, &params) != 1) DatabaseError("Record not found or changed by another user");
}

// ---------------------------------------------------------------- client dataset

// The client's update object: each cached change goes to the provider.
class TClientDataSet::Resolver : public TDataSetUpdateObject {
public:
  explicit Resolver(TClientDataSet *client) : client(client) {}
  TDataSet *DataSet() const override { return client; }
  void SetDataSet(TDataSet *) override {}
  void Apply(TUpdateKind kind) override { client->Provider()->ApplyRecord(client, kind); }

private:
  TClientDataSet *client;
};

TClientDataSet::TClientDataSet(TComponent *owner) : TMemDataSet(owner), resolver(std::make_unique<Resolver>(this)) {}

TClientDataSet::~TClientDataSet() {
  // The resolver is destroyed before the base class part, which must not keep a pointer to it.
  if (UpdateObject() == resolver.get()) SetUpdateObject(nullptr);
}

TDataSetProvider *TClientDataSet::Provider() const {
  if (providerName.isEmpty()) return nullptr;
  auto *provider = Owner() ? dynamic_cast<TDataSetProvider *>(Owner()->FindComponent(providerName)) : nullptr;
  if (!provider) DatabaseError(QStringLiteral("Provider '%1' not found").arg(providerName));
  return provider;
}

void TClientDataSet::InternalOpen() {
  TDataSetProvider *provider = Provider();
  if (!provider) return TMemDataSet::InternalOpen();
  std::vector<QVariantList> rows;
  FieldDefs().Clear();
  // Rows wait in a list because the table can only open once the same call has delivered the
  // definitions.
  provider->GetRecords(FieldDefs(), [&](QVariantList values) { rows.push_back(std::move(values)); });
  TMemDataSet::InternalOpen();
  for (QVariantList &values : rows) AppendRecordValues(std::move(values));
  // Switched on after the loading, so that the loaded rows do not count as changes to write back.
  SetCachedUpdates(true);
  SetUpdateObject(resolver.get());
}

int TClientDataSet::ApplyUpdates(int) {
  TDataSetProvider *provider = Provider();
  if (!provider) DatabaseError("Missing data provider or data packet");
  TDatabase::ApplyScope scope(provider->Database(), bool(OnUpdateError));
  ApplyCachedRecords();
  scope.Release();
  // Reached only when every change was written and the scope released; an exception earlier skips
  // it, and the cached changes remain.
  CommitUpdates();
  return 0;
}
