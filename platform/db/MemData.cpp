/*
 * Loads, empties and sorts a table held in memory, using the record primitives of the base
 * dataset. Opening settles FieldDefs first, because a record's values are a plain list in that
 * order, and loading builds its lists to match. Both ways of sorting end in SortRecords.
 */
#include "MemData.h"

void TMemDataSet::InternalOpen() {
  if (FieldDefs().Count() == 0)
    for (TField *f : Fields())
      if (f->FieldKind() == fkData) FieldDefs().Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
  if (FieldDefs().Count() == 0) DatabaseError(QString("%1: no fields defined").arg(Name()));
}

void TMemDataSet::EmptyTable() {
  if (!Active()) DatabaseError("Cannot perform this operation on a closed dataset");
  ClearRecords();
}

void TMemDataSet::LoadFromDataSet(TDataSet *source, int recordCount, bool copyStructure) {
  if (copyStructure) {
    Close();
    FieldDefs().Clear();
    for (TField *f : source->Fields())
      if (f->FieldKind() == fkData && FieldDefs().IndexOf(f->FieldName()) < 0)
        FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
  }
  if (!Active()) Open();
  CheckBrowseMode();
  // record values follow FieldDefs
  std::vector<TField *> theirs;
  // A field the source lacks stays in the list as null, so later positions still line up with
  // FieldDefs; its column is filled with null values.
  for (int i = 0; i < FieldDefs().Count(); ++i) theirs.push_back(source->FindField(FieldDefs().Items(i).Name));
  const int total = source->RecordCount();
  // Zero or a negative count takes all rows, and a larger one is capped: 50 asked of 20 rows
  // copies 20.
  const int count = recordCount > 0 ? std::min(recordCount, total) : total;
  DisableControls();
  try {
    for (int r = 1; r <= count; ++r) {
      QVariantList values;
      source->ReadRecord(r, [&] {
        for (TField *f : theirs) values.append(f ? f->Value() : QVariant());
      });
      AppendRecordValues(std::move(values));
    }
  } catch (...) {
    EnableControls();
    throw;
  }
  EnableControls();
  First();
}

void TMemDataSet::SortOnFields(const QString &fieldNames, bool caseInsensitive, bool descending) {
  QStringList parts;
  // With descending set, "A; B" becomes "A:D;B:D".
  for (const QString &p : fieldNames.split(';', Qt::SkipEmptyParts)) parts << (descending ? p.trimmed() + ":D" : p.trimmed());
  SortRecords(parts.join(';'), caseInsensitive);
}

void TMemDataSet::SetIndexFieldNames(const QString &value) {
  indexFieldNames = value;
  if (Active() && !value.trimmed().isEmpty()) SortRecords(value, false);
}
