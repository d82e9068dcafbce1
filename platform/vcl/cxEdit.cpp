/*
 * Turns field values into the text a cell shows, and picked or typed text back into the value to
 * store. DisplayText works on the field's current record, so callers position the dataset first.
 * Properties with a list also offer ListItems, whose entries ValueOfText maps back to keys or item
 * values.
 */
#include "cxEdit.h"

int TImageList::Add(const QIcon &image) {
  images.push_back(image);
  return int(images.size()) - 1;
}

QIcon TImageList::Images(int index) const {
  return index >= 0 && index < Count() ? images[size_t(index)] : QIcon();
}

QString TcxCustomEditProperties::DisplayText(TField *field) const { return field->DisplayText(); }

QString TcxMemoProperties::DisplayText(TField *field) const { return field->AsString().section('\n', 0, 0); }

QString TcxButtonEditProperties::DisplayText(TField *field) const {
  return hideText ? QString() : TcxTextEditProperties::DisplayText(field);
}

// The one gate to the list for display, choices and storing: a closed dataset counts as none.
TDataSet *TcxLookupComboBoxProperties::ListDataSet() const {
  TDataSet *dataSet = listSource ? listSource->DataSet() : nullptr;
  return dataSet && dataSet->Active() ? dataSet : nullptr;
}

QString TcxLookupComboBoxProperties::DisplayText(TField *field) const {
  TDataSet *list = ListDataSet();
  if (!list || field->IsNull() || !list->FindField(ListField())) return {};
  return list->Lookup(keyFieldNames, field->Value(), ListField()).toString();
}

QStringList TcxLookupComboBoxProperties::ListItems() const {
  TDataSet *list = ListDataSet();
  TField *shown = list ? list->FindField(ListField()) : nullptr;
  QStringList items;
  if (!shown) return items;
  // Record numbers start at 1; the shown field is read inside the callback, while that record is
  // the one being read.
  for (int recNo = 1; recNo <= list->RecordCount(); ++recNo)
    list->ReadRecord(recNo, [&] { items << shown->DisplayText(); });
  return items;
}

QVariant TcxLookupComboBoxProperties::ValueOfText(const QString &text) const {
  TDataSet *list = ListDataSet();
  // Empty text gives a null value without searching the list.
  if (!list || text.isEmpty() || !list->FindField(ListField())) return {};
  return list->Lookup(ListField(), text, keyFieldNames);
}

const TcxImageComboBoxItem *TcxImageComboBoxProperties::ItemOf(const QVariant &value) const {
  // Compared as text, so an integer 1 matches an item holding "1"; null matches no item. The
  // returned pointer goes stale when items are added.
  for (const TcxImageComboBoxItem &item : items)
    if (!value.isNull() && item.Value.toString() == value.toString()) return &item;
  return nullptr;
}

QString TcxImageComboBoxProperties::DisplayText(TField *field) const {
  const TcxImageComboBoxItem *item = ItemOf(field->Value());
  return item ? item->Description : QString();
}

QStringList TcxImageComboBoxProperties::ListItems() const {
  QStringList texts;
  for (const TcxImageComboBoxItem &item : items) texts << item.Description;
  return texts;
}

QVariant TcxImageComboBoxProperties::ValueOfText(const QString &text) const {
  // With equal descriptions the first item wins, whichever one was picked.
  for (const TcxImageComboBoxItem &item : items)
    if (item.Description == text) return item.Value;
  return {};
}

QString TcxCustomNumberProperties::DisplayText(TField *field) const {
  // Null skips the mask, so it isn't formatted as a number.
  if (displayFormat.isEmpty() || field->IsNull()) return TcxCustomEditProperties::DisplayText(field);
  return FormatFloat(displayFormat, field->AsFloat());
}

QString TcxDateEditProperties::DisplayText(TField *field) const {
  if (field->IsNull()) return {};
  return FormatDateTime(displayFormat, QDateTimeToDateTime(field->AsDateTime()));
}
