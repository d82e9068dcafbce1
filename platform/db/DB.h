// Datasets, fields, parameters and data sources: the part of the database layer
// that does not depend on a server. TQuery and TStoredProc (DBTables.h) and the
// in-memory tables (MemData.h) share this dataset interface.
#pragma once

#include "Classes.h"
#include "SysUtils.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class TDataSet;
class TDataSource;
class TField;

// ---------------------------------------------------------------- errors

// The database error family (an Exception of the run time, so that event wrappers
// treat it like any other failure). Message() is the text shown to the user; for
// errors raised by the server it is the server's own text (see EDBEngineError).
class EDatabaseError : public Exception {
public:
  using Exception::Exception;
};

// An error reported by the database server, or the loss of the connection
// (SQLState class "08"). ServerMessage is PostgreSQL's text as it came.
class EDBEngineError : public EDatabaseError {
public:
  EDBEngineError(const QString &message, const QString &sqlState, const QString &serverMessage);
  const QString &SQLState() const { return sqlState; }
  const QString &ServerMessage() const { return serverMessage; }
  bool ConnectionLost() const { return sqlState.startsWith("08"); }

private:
  QString sqlState, serverMessage;
};

[[noreturn]] void DatabaseError(const QString &message);

// ---------------------------------------------------------------- enumerations

enum TFieldType {
  ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
  ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
  ftFmtMemo, ftFixedChar, ftWideString, ftLargeint, ftOraBlob, ftOraClob, ftTimeStamp, ftFMTBcd,
  ftWideMemo
};
enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc };
enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsFilter };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
enum TDataAction { daFail, daAbort, daRetry };
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };
enum TDataEvent {
  deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
  deUpdateRecord, deUpdateState, deCheckBrowseMode
};

// Sets of flags, combined with |.
enum TProviderFlag { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };
using TProviderFlags = int;
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;
enum TFilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = int;

bool IsBlobType(TFieldType type);
bool IsNumericType(TFieldType type);
bool IsDateTimeType(TFieldType type);

// ---------------------------------------------------------------- events

using TDataSetNotifyEvent = std::function<void(TDataSet *DataSet)>;
using TFieldNotifyEvent = std::function<void(TField *Sender)>;
using TFieldGetTextEvent = std::function<void(TField *Sender, QString &Text, bool DisplayText)>;
using TFieldSetTextEvent = std::function<void(TField *Sender, const QString &Text)>;
using TDataSetErrorEvent = std::function<void(TDataSet *DataSet, EDatabaseError &E, TDataAction &Action)>;
using TUpdateErrorEvent =
    std::function<void(TDataSet *DataSet, EDatabaseError &E, TUpdateKind UpdateKind, TUpdateAction &UpdateAction)>;
using TUpdateRecordEvent = std::function<void(TDataSet *DataSet, TUpdateKind UpdateKind, TUpdateAction &UpdateAction)>;
using TFilterRecordEvent = std::function<void(TDataSet *DataSet, bool &Accept)>;

// ---------------------------------------------------------------- parameters

class TParam {
public:
  explicit TParam(const QString &name = {}, TFieldType dataType = ftUnknown, TParamType paramType = ptUnknown)
      : name(name), dataType(dataType), paramType(paramType) {}

  const QString &Name() const { return name; }
  void SetName(const QString &value) { name = value; }
  TFieldType DataType() const { return dataType; }
  void SetDataType(TFieldType value) { dataType = value; }
  TParamType ParamType() const { return paramType; }
  void SetParamType(TParamType value) { paramType = value; }
  // True once a value (null included) was assigned.
  bool Bound() const { return bound; }
  void SetBound(bool value) { bound = value; }

  const QVariant &Value() const { return value; }
  void SetValue(const QVariant &v);  // takes the variant's type when the parameter has none
  bool IsNull() const { return value.isNull(); }
  void Clear();  // null, keeping the data type

  QString AsString() const;
  void SetAsString(const QString &v) { set(ftString, v); }
  int AsInteger() const;
  void SetAsInteger(int v) { set(ftInteger, v); }
  double AsFloat() const;
  void SetAsFloat(double v) { set(ftFloat, v); }
  double AsCurrency() const { return AsFloat(); }
  void SetAsCurrency(double v) { set(ftCurrency, v); }
  QDateTime AsDateTime() const;
  void SetAsDateTime(const QDateTime &v) { set(ftDateTime, v); }
  void SetAsDate(const QDate &v) { set(ftDate, QDateTime(v, QTime(0, 0))); }
  bool AsBoolean() const;
  void SetAsBoolean(bool v) { set(ftBoolean, v); }
  QByteArray AsBlob() const { return value.toByteArray(); }
  void SetAsBlob(const QByteArray &v) { set(ftBlob, v); }
  QString AsMemo() const { return AsString(); }
  void SetAsMemo(const QString &v) { set(ftMemo, v); }

  // Copies name, types and value.
  void Assign(const TParam &source);
  // Type and value of a field (a null field gives a null of the field's type).
  void AssignField(const TField *field);

private:
  void set(TFieldType type, const QVariant &v);

  QString name;
  TFieldType dataType;
  TParamType paramType;
  QVariant value;
  bool bound = false;
};

class TParams {
public:
  TParams() = default;
  TParams(const TParams &other) { Assign(other); }
  TParams &operator=(const TParams &other) {
    if (this != &other) Assign(other);
    return *this;
  }

  int Count() const { return int(items.size()); }
  TParam *Items(int index) const { return items.at(size_t(index)).get(); }
  TParam *operator[](int index) const { return Items(index); }
  // Case-insensitive; ParamByName raises "Parameter 'X' not found".
  TParam *FindParam(const QString &name) const;
  TParam *ParamByName(const QString &name) const;
  TParam *CreateParam(TFieldType dataType, const QString &name, TParamType paramType);
  void Clear() { items.clear(); }
  void Assign(const TParams &source);
  // Values (and types) of the parameters of the same name in source.
  void AssignValues(const TParams &source);
  // Rebuilds the list from the names given (one entry per name, first occurrence
  // order), keeping the values of the parameters that remain.
  void Rebuild(const QStringList &names);

private:
  std::vector<std::unique_ptr<TParam>> items;
};

// ---------------------------------------------------------------- fields

class TField : public TComponent {
public:
  explicit TField(TComponent *owner = nullptr, TFieldType dataType = ftUnknown);
  ~TField() override;

  // Links a persistent field (one made by code before the dataset opens) to its dataset.
  TDataSet *DataSet() const { return dataSet; }
  void SetDataSet(TDataSet *value);

  const QString &FieldName() const { return fieldName; }
  void SetFieldName(const QString &value);
  QString DisplayLabel() const { return displayLabel.isEmpty() ? fieldName : displayLabel; }
  void SetDisplayLabel(const QString &value) { displayLabel = value; }
  int DisplayWidth() const { return displayWidth > 0 ? displayWidth : (size > 0 ? size : 10); }
  void SetDisplayWidth(int value) { displayWidth = value; }
  TFieldType DataType() const { return dataType; }
  TFieldKind FieldKind() const { return fieldKind; }
  void SetFieldKind(TFieldKind value) { fieldKind = value; }
  bool Calculated() const { return fieldKind == fkCalculated || fieldKind == fkInternalCalc; }
  bool Lookup() const { return fieldKind == fkLookup; }
  int Size() const { return size; }
  void SetSize(int value) { size = value; }
  int Index() const;  // position in the dataset's Fields
  bool IsBlob() const { return IsBlobType(dataType); }

  bool Visible() const { return visible; }
  void SetVisible(bool value) { visible = value; }
  bool ReadOnly() const { return readOnly; }
  void SetReadOnly(bool value) { readOnly = value; }
  bool Required() const { return required; }
  void SetRequired(bool value) { required = value; }
  TProviderFlags ProviderFlags() const { return providerFlags; }
  void SetProviderFlags(TProviderFlags value) { providerFlags = value; }
  const QString &DisplayFormat() const { return displayFormat; }
  // A new format on an open dataset redraws the controls that show the field.
  void SetDisplayFormat(const QString &value);
  const QString &EditFormat() const { return editFormat; }
  void SetEditFormat(const QString &value) { editFormat = value; }
  const QString &EditMask() const { return editMask; }
  void SetEditMask(const QString &value) { editMask = value; }

  // Lookup fields: the value of LookupResultField in LookupDataSet where
  // LookupKeyFields equal this dataset's KeyFields.
  const QString &KeyFields() const { return keyFields; }
  void SetKeyFields(const QString &value) { keyFields = value; }
  TDataSet *LookupDataSet() const { return lookupDataSet; }
  void SetLookupDataSet(TDataSet *value) { lookupDataSet = value; }
  const QString &LookupKeyFields() const { return lookupKeyFields; }
  void SetLookupKeyFields(const QString &value) { lookupKeyFields = value; }
  const QString &LookupResultField() const { return lookupResultField; }
  void SetLookupResultField(const QString &value) { lookupResultField = value; }

  // The value of the current record (the edit buffer while editing).
  QVariant Value() const;
  void SetValue(const QVariant &value);
  QVariant AsVariant() const { return Value(); }
  void SetAsVariant(const QVariant &value) { SetValue(value); }
  bool IsNull() const { return Value().isNull(); }
  void Clear() { SetValue(QVariant()); }
  // The stored value before the pending change, and the value being written.
  QVariant OldValue() const;
  QVariant NewValue() const { return Value(); }

  QString AsString() const;
  void SetAsString(const QString &value);
  int AsInteger() const;
  void SetAsInteger(int value) { SetValue(value); }
  qint64 AsLargeInt() const;
  double AsFloat() const;
  // The value as AsFloat gives it, read without a variant where the row allows;
  // false (and 0) for null. For loops over many rows.
  bool FloatValue(double &value) const;
  // The text of a non-null string value as the row holds it, in UTF-8 and without
  // a copy, valid while the dataset stays open and on this row's data; false when
  // the row cannot give it so (null, another type, a changed row): use Value.
  bool Utf8Value(QByteArrayView &value) const;
  void SetAsFloat(double value) { SetValue(value); }
  double AsCurrency() const { return AsFloat(); }
  void SetAsCurrency(double value) { SetValue(value); }
  QDateTime AsDateTime() const;
  void SetAsDateTime(const QDateTime &value) { SetValue(value); }
  bool AsBoolean() const;
  void SetAsBoolean(bool value) { SetValue(value); }
  QByteArray AsBytes() const { return Value().toByteArray(); }
  void SetAsBytes(const QByteArray &value) { SetValue(value); }

  // Text: through OnGetText/OnSetText when assigned. DisplayText: DisplayFormat (numbers, dates), EditMask (texts).
  QString Text() const;
  void SetText(const QString &value);
  QString DisplayText() const;
  // Blob fields: set when a value was written in the current edit.
  bool Modified() const;

  TFieldNotifyEvent OnValidate;  // the new value is readable through the field; raise to refuse it
  TFieldNotifyEvent OnChange;
  TFieldGetTextEvent OnGetText;
  TFieldSetTextEvent OnSetText;

protected:
  void SetDataType(TFieldType value) { dataType = value; }

private:
  friend class TDataSet;
  QString plainText(const QVariant &v) const;
  QVariant coerce(const QVariant &v) const;

  TDataSet *dataSet = nullptr;
  QString fieldName, displayLabel, displayFormat, editFormat, editMask;
  QString keyFields, lookupKeyFields, lookupResultField;
  TDataSet *lookupDataSet = nullptr;
  TFieldType dataType;
  TFieldKind fieldKind = fkData;
  int size = 0, displayWidth = 0;
  bool visible = true, readOnly = false, required = false;
  TProviderFlags providerFlags = pfInUpdate | pfInWhere;
  bool persistent;
  int slot = -1;    // data fields: value index in a record; calculated: index in the calc buffer
  int column = -1;  // data fields: column of the fetched result
  const QVariant *validating = nullptr;  // the proposed value while OnValidate runs
};

// The field classes of the component set; the type decides the behaviour.
#define KOVRA_DB_FIELD_CLASS(Name, Base, Type) \
  class Name : public Base {                    \
  public:                                       \
    explicit Name(TComponent *owner = nullptr) : Base(owner) { SetDataType(Type); } \
  };
KOVRA_DB_FIELD_CLASS(TStringField, TField, ftString)
KOVRA_DB_FIELD_CLASS(TWideStringField, TStringField, ftWideString)
KOVRA_DB_FIELD_CLASS(TIntegerField, TField, ftInteger)
KOVRA_DB_FIELD_CLASS(TSmallintField, TIntegerField, ftSmallint)
KOVRA_DB_FIELD_CLASS(TLargeintField, TField, ftLargeint)
KOVRA_DB_FIELD_CLASS(TAutoIncField, TIntegerField, ftAutoInc)
KOVRA_DB_FIELD_CLASS(TFloatField, TField, ftFloat)
KOVRA_DB_FIELD_CLASS(TCurrencyField, TFloatField, ftCurrency)
KOVRA_DB_FIELD_CLASS(TBCDField, TField, ftBCD)
KOVRA_DB_FIELD_CLASS(TFMTBCDField, TField, ftFMTBcd)
KOVRA_DB_FIELD_CLASS(TBooleanField, TField, ftBoolean)
KOVRA_DB_FIELD_CLASS(TDateTimeField, TField, ftDateTime)
KOVRA_DB_FIELD_CLASS(TDateField, TDateTimeField, ftDate)
KOVRA_DB_FIELD_CLASS(TTimeField, TDateTimeField, ftTime)
KOVRA_DB_FIELD_CLASS(TSQLTimeStampField, TField, ftTimeStamp)
KOVRA_DB_FIELD_CLASS(TBlobField, TField, ftBlob)
KOVRA_DB_FIELD_CLASS(TMemoField, TBlobField, ftMemo)
KOVRA_DB_FIELD_CLASS(TGraphicField, TBlobField, ftGraphic)
#undef KOVRA_DB_FIELD_CLASS

// A new field object of the class that stands for the type (not linked to a dataset).
TField *CreateField(TFieldType type, TComponent *owner = nullptr);

class TFields {
public:
  int Count() const { return int(list.size()); }
  TField *operator[](int index) const { return list.at(size_t(index)); }
  TField *Fields(int index) const { return list.at(size_t(index)); }
  // Names are matched without regard to case; a literal name costs no allocation.
  TField *FindField(QAnyStringView name) const;
  TField *FieldByName(QAnyStringView name) const;  // raises "Field 'X' not found"
  auto begin() const { return list.begin(); }
  auto end() const { return list.end(); }
  // A number no other list of fields had or will have, taken again at every field added,
  // removed or renamed: while it stays, every name finds the field it found before.
  quint64 Layout() const { return layout; }

private:
  friend class TDataSet;
  friend class TField;
  void Add(TField *field);
  void Remove(TField *field);
  void Clear();
  // A rename, an added or a removed field makes the name index stale.
  void Invalidate() {
    nameSlots.clear();
    parkedSlots.clear();
    for (Recent &r : recent) r.index = -1;
    layout = NewLayout();
  }
  static quint64 NewLayout();
  void buildIndex() const;
  int search(QAnyStringView name) const;  // list index, -1 when none

  std::vector<TField *> list;
  // Open addressing over the plain-ASCII names (first field of a name only), built on
  // the first search of a long list; names with other characters are searched one by one.
  mutable std::vector<int> nameSlots;       // list index + 1, 0 empty
  // the index of the list as a close left it, for a reopen that puts the same fields back
  std::vector<int> parkedSlots;
  mutable std::vector<size_t> hashes;   // per list index (ASCII names)
  mutable std::vector<int> otherNames;  // list indexes of names beyond ASCII
  // The fields last found, by the text of the name asked for: a loop asks for the same
  // literal, or the same parameter's name, row after row. A hit is the same text at the same
  // place (its bytes compared), so it finds what the search found.
  struct Recent {
    const void *name = nullptr;
    qsizetype bytes = 0;
    int index = -1;
    bool utf16 = false, latin1 = false;
    char text[64];
  };
  mutable std::array<Recent, 16> recent{};
  quint64 layout = NewLayout();
};

// Field definitions of an in-memory table, or the columns of an open query.
struct TFieldDef {
  QString Name;
  TFieldType DataType = ftUnknown;
  int Size = 0;
  bool Required = false;
};

class TFieldDefs {
public:
  void Add(const QString &name, TFieldType dataType, int size = 0, bool required = false) {
    defs.push_back({name, dataType, size, required});
  }
  void Clear() { defs.clear(); }
  int Count() const { return int(defs.size()); }
  const TFieldDef &Items(int index) const { return defs.at(size_t(index)); }
  int IndexOf(const QString &name) const;

private:
  std::vector<TFieldDef> defs;
};

// ---------------------------------------------------------------- data sources

// The observer a data-aware control or grid attaches to a TDataSource. The
// dataset calls these as its state and data change (never while its controls
// are disabled); a control overrides the ones it needs:
//   ActiveChanged    - the dataset opened or closed
//   DataSetChanged   - rows changed wholesale (open, refresh, insert, delete, EnableControls)
//   DataSetScrolled  - the current record moved
//   RecordChanged    - a field of the current record changed (nullptr: the whole record)
//   FieldsChanged    - controls enabled again after only these fields of the current record
//                      changed (by default: DataSetChanged)
//   EditingChanged   - the dataset entered or left edit/insert
//   UpdateData       - a post is about to happen: write pending control text into the field
//   LayoutChanged    - fields were added or removed
class TDataLink {
public:
  TDataLink() = default;
  virtual ~TDataLink();
  TDataLink(const TDataLink &) = delete;
  TDataLink &operator=(const TDataLink &) = delete;

  TDataSource *DataSource() const { return dataSource; }
  void SetDataSource(TDataSource *value);
  TDataSet *DataSet() const;
  bool Active() const;
  bool Editing() const;
  // Puts the dataset in edit state when the data source allows it; true when editing.
  bool Edit();

  virtual void ActiveChanged() {}
  virtual void DataSetChanged() {}
  virtual void DataSetScrolled(int distance) { DataSetChanged(); }
  virtual void RecordChanged(TField *field) {}
  virtual void FieldsChanged(const std::vector<TField *> &fields) { DataSetChanged(); }
  virtual void EditingChanged() {}
  virtual void UpdateData() {}
  virtual void LayoutChanged() { DataSetChanged(); }

protected:
  // A link that takes a field's change only when the field is its own (a control bound to one
  // field) names that field, nullptr for none, and names it again whenever it moves to another:
  // its source then tells it of no other field's change (RecordChanged with a field, and
  // FieldsChanged without its field). A link that names none, or no longer, hears them all.
  void TakesChangesOf(TField *field);
  void TakesEveryChange();
  // A link that would do nothing at the next change of the whole record (RecordChanged
  // without a field, DataSetChanged, DataSetScrolled), or of the editing state, says so, and
  // again when that no longer holds: its source passes it over at those changes, the others
  // told in their order as before. A control waiting hidden has noted the change already and
  // takes it when shown. Told also from a control's reads, which take what was noted.
  void RestsAtChanges(bool ofRecord, bool ofEditing) const {
    restsAtRecord = ofRecord;
    restsAtEditing = ofEditing;
  }

private:
  friend class TDataSource;
  TDataSource *dataSource = nullptr;
  bool oneField = false;
  mutable bool restsAtRecord = false, restsAtEditing = false;
  TField *ownField = nullptr;
};

class TDataSource : public TComponent {
public:
  explicit TDataSource(TComponent *owner = nullptr) : TComponent(owner) {}
  ~TDataSource() override;

  TDataSet *DataSet() const { return dataSet; }
  void SetDataSet(TDataSet *value);
  TDataSetState State() const;
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool AutoEdit() const { return autoEdit; }
  void SetAutoEdit(bool value) { autoEdit = value; }
  // Puts the dataset in edit state when AutoEdit allows it.
  void Edit();

  std::function<void(TDataSource *Sender, TField *Field)> OnDataChange;
  std::function<void(TDataSource *Sender)> OnStateChange;
  std::function<void(TDataSource *Sender)> OnUpdateData;

  const std::vector<TDataLink *> &DataLinks() const { return links; }

private:
  friend class TDataSet;
  friend class TDataLink;
  void DataEvent(TDataEvent event, TField *field, int distance);
  void FieldsChanged(const std::vector<TField *> &fields);
  // Fields written reach the links of those fields and those that hear every field, in the
  // links' order: a form binds hundreds of controls to one record, each to its own field.
  void TellFieldChange(TField *field);
  struct FieldIndex;
  const FieldIndex &IndexByField();

  TDataSet *dataSet = nullptr;
  bool enabled = true, autoEdit = true;
  TDataSetState lastState = dsInactive;
  std::vector<TDataLink *> links;
  // built at the first event after a link came, left or moved to another field
  std::shared_ptr<const FieldIndex> fieldIndex;
};

// ---------------------------------------------------------------- datasets

// Writes the changes of a dataset (TUpdateSQL is the one in use).
class TDataSetUpdateObject : public TComponent {
public:
  explicit TDataSetUpdateObject(TComponent *owner = nullptr) : TComponent(owner) {}
  virtual TDataSet *DataSet() const = 0;
  virtual void SetDataSet(TDataSet *value) = 0;
  // Writes the dataset's current update record for that kind of change.
  virtual void Apply(TUpdateKind kind) = 0;
};

// An apply's writes held to go to the server together, for a dataset whose records no handler
// sees written one by one: Hold takes the write of the record the fields read, Send sends what
// is held. Each raises the first failure, in the records' order, of what it sent.
class TUpdateRun {
public:
  virtual void Hold(TUpdateKind kind) = 0;
  virtual void Send() = 0;

protected:
  ~TUpdateRun() = default;
};

// A position in a dataset that survives scrolling, inserts and deletes (and,
// by record number, a close and reopen). Null: no bookmark.
struct TBookmark {
  quint64 Id = 0;
  int RecNo = 0;
  quint64 Generation = 0;
  bool IsNull() const { return RecNo == 0; }
};

// What a row source could read of one value without a variant in between.
enum class TRowRead {
  Ask,   // nothing: read it through Value
  Null,  // the value is null
  Read   // the value was read
};

// Source of the rows of an open dataset that were fetched as a whole (a server
// result); rows made or changed locally carry their own values.
class TRowSource {
public:
  virtual ~TRowSource() = default;
  virtual int RowCount() const = 0;
  virtual QVariant Value(int row, int column) const = 0;
  // The number of a value, or that it is null, in any column the source can tell it of:
  // loops read many nulls, which need no variant either.
  virtual TRowRead Float(int row, int column, double &value) const { return TRowRead::Ask; }
  // Text of a non-null value without a variant in between (false: use Value).
  virtual bool Text(int row, int column, QString &value) const { return false; }
  virtual bool DateTime(int row, int column, QDateTime &value) const { return false; }
  // The UTF-8 bytes of a non-null text, valid while the source lives (false: use Value).
  virtual bool Utf8(int row, int column, QByteArrayView &value) const { return false; }
};

class TDataSet : public TComponent {
public:
  explicit TDataSet(TComponent *owner = nullptr);
  ~TDataSet() override;

  // ---- opening
  bool Active() const { return state != dsInactive; }
  void SetActive(bool value);
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  TDataSetState State() const { return state; }

  // ---- fields
  TFields &Fields() { return fields; }
  TField *Fields(int index) const { return fields[index]; }
  int FieldCount() const { return fields.Count(); }
  TField *FieldByName(QAnyStringView name) const { return fields.FieldByName(name); }
  TField *FindField(QAnyStringView name) const { return fields.FindField(name); }
  TFieldDefs &FieldDefs() { return fieldDefs; }

  // ---- navigation (RecNo is 1-based; 0 when empty)
  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  int MoveBy(int distance);
  bool Eof() const { return eof; }
  bool Bof() const { return bof; }
  bool IsEmpty() const { return view.empty(); }
  // Every record: a dataset that fetches its rows as needed fetches the rest first.
  int RecordCount() const;
  // ---- rows fetched as needed (a query with PacketRecords): the records fetched so far,
  // whether the server has more, and the next packet (false when none came). Moving past
  // the last record fetched, Last, RecNo, Locate, Lookup and RecordCount fetch what they need.
  int FetchedRecordCount() const { return int(view.size()); }
  bool RowsPending() const { return rowsPending; }
  bool FetchMore();
  void FetchAll();
  int RecNo() const { return view.empty() ? 0 : cursor + 1; }
  void SetRecNo(int value);

  TBookmark GetBookmark() const;
  void GotoBookmark(const TBookmark &bookmark);
  void FreeBookmark(TBookmark &bookmark) { bookmark = TBookmark(); }
  bool BookmarkValid(const TBookmark &bookmark) const;
  TBookmark Bookmark() const { return GetBookmark(); }
  void SetBookmark(const TBookmark &bookmark) { GotoBookmark(bookmark); }

  // Key fields "A;B"; values: one QVariant, or a QVariantList for several fields.
  bool Locate(const QString &keyFields, const QVariant &keyValues, TLocateOptions options = 0);
  // Without moving: the result field's value (a QVariantList for several result fields),
  // null when no record matches.
  QVariant Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields);

  // ---- filtering (expression syntax: comparisons =, <>, <, >, <=, >= of fields and
  // literals, IS [NOT] NULL, AND, OR, NOT, parentheses; 'abc*' is a prefix match)
  const QString &Filter() const { return filter; }
  void SetFilter(const QString &value);
  bool Filtered() const { return filtered; }
  void SetFiltered(bool value);
  TFilterOptions FilterOptions() const { return filterOptions; }
  void SetFilterOptions(TFilterOptions value);
  // Re-evaluates the filter (after OnFilterRecord's criteria changed).
  void Refilter();

  void DisableControls() { ++disableCount; }
  void EnableControls();
  bool ControlsDisabled() const { return disableCount > 0; }

  // ---- editing
  void Edit();
  void Insert();
  void Append();
  void Post();
  void Cancel();
  void Delete();
  // Posts a pending edit (as every move does).
  void CheckBrowseMode();
  // Lets the data-aware controls write what they hold into the fields.
  void UpdateRecord();
  // The current record was changed in this edit.
  bool Modified() const { return modified; }
  // The current record takes values read again from the database (one per data field, in
  // FieldDefs order) to show what was stored: no edit, nothing cached or written, one
  // RecordChanged to the links. It keeps its place where a filter or sort would now move it.
  // Only while browsing a record without a cached change (raises otherwise).
  void RefreshRecord(const QVariantList &values);
  virtual bool CanModify() const { return Active(); }

  // ---- cached updates
  bool CachedUpdates() const { return cachedUpdates; }
  void SetCachedUpdates(bool value);
  TDataSetUpdateObject *UpdateObject() const { return updateObject; }
  void SetUpdateObject(TDataSetUpdateObject *value);
  // Writes the cached changes (see TQuery for the transaction it runs in). A failure
  // keeps the cache as it was.
  virtual void ApplyUpdates();
  // Forgets the cache after the changes were written.
  void CommitUpdates();
  // Drops every cached change, restoring the stored values.
  void CancelUpdates();
  // Drops the cached change of the current record.
  void RevertRecord();
  bool UpdatesPending() const;
  TUpdateStatus UpdateStatus() const;

  // ---- reading other records without moving (grids): runs reader with that record
  // (1-based) as the one the fields read, calculated fields included.
  void ReadRecord(int recNo, const std::function<void()> &reader);

  // ---- events
  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost;
  TDataSetNotifyEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
  TDataSetNotifyEvent BeforeScroll, AfterScroll, OnNewRecord, OnCalcFields;
  TDataSetErrorEvent OnPostError, OnDeleteError, OnEditError;
  TUpdateErrorEvent OnUpdateError;
  TUpdateRecordEvent OnUpdateRecord;
  TFilterRecordEvent OnFilterRecord;

  // ---- for TField, TDataSource and update objects
  QVariant FieldValue(const TField *field) const;
  // Fast reads of a fetched, unchanged row (false, Ask: read through FieldValue).
  TRowRead FieldFloat(const TField *field, double &value) const;
  bool FieldText(const TField *field, QString &value) const;
  bool FieldDateTime(const TField *field, QDateTime &value) const;
  bool FieldUtf8(const TField *field, QByteArrayView &value) const;
  QVariant FieldOldValue(const TField *field) const;
  void SetFieldValue(TField *field, const QVariant &value);
  bool FieldModified(const TField *field) const;
  void AddField(TField *field);
  void RemoveField(TField *field);
  void AttachDataSource(TDataSource *source);
  void DetachDataSource(TDataSource *source);
  void DataEvent(TDataEvent event, TField *field = nullptr, int distance = 0);

protected:
  // Fills fieldDefs and rows (source and/or records) of a dataset being opened.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  // Writes the cache, record by record, through OnUpdateRecord or the update object; with a
  // run and more than one record to write, each record's write is held in it instead (no handler
  // runs) and the run sends them. A failure of a record the run holds is raised before that of a
  // later record.
  void ApplyCachedRecords(TUpdateRun *run = nullptr);
  // Raised before any change of a dataset that cannot keep or write it.
  void CheckCanModify() const;

  void SetRowSource(std::unique_ptr<TRowSource> source);
  // The next rows of a dataset that fetches as needed, after those it holds.
  void AppendRowSource(std::unique_ptr<TRowSource> rows);
  void SetRowsPending(bool value) { rowsPending = value; }
  // Adds the next packet with AppendRowSource; whether the server has more after it.
  virtual bool InternalFetchMore() { return false; }
  // Appends a record with its own values (one per data field, in FieldDefs order).
  void AppendRecordValues(QVariantList values);
  // Sorts the records by the fields "A;B" (a field name followed by ":D" sorts descending).
  void SortRecords(const QString &fieldNames, bool caseInsensitive);
  // Removes every record (the dataset stays open).
  void ClearRecords();
  // The fields bound to FieldDefs after InternalOpen; ready to read.
  void BindFields();

private:
  struct Record {
    int Source = -1;
    QVariantList Values;  // empty while the row is read from the source
    std::unique_ptr<QVariantList> Original;
    TUpdateStatus Status = usUnmodified;
    bool Applied = false;  // written by the last apply (CommitUpdates forgets it)
    quint64 Id = 0;
  };
  class FilterExpr;

  const Record *currentRecord() const;
  const Record *fetchedRecord(const TField *field) const;
  Record *currentRecord();
  QVariant recordValue(const Record &rec, const TField *field) const;
  QVariantList materialize(const Record &rec) const;
  quint64 currentId() const;
  void rebuildView(quint64 keepId);
  bool accepts(int recordIndex);
  void moveTo(int position, bool events);
  void setState(TDataSetState value);
  void calcCurrent();
  void calcInto(std::vector<QVariant> &buffer);
  void openDataSet();
  void closeDataSet();
  void dropDefaultFields();
  void startInsert(bool append);
  void finishPost();
  void checkRequired();
  bool applyOne(int recordIndex, TUpdateKind kind, TUpdateRun *run);
  // Runs reader with the fields reading that record (its calculated fields computed),
  // then puts the current record back.
  void readingRecord(size_t recordIndex, const std::function<void()> &reader);
  bool applyWithHandlers(TUpdateKind kind);
  // Without cached updates, an update object (or OnUpdateRecord) writes each row as it is posted.
  bool writesThrough() const { return !cachedUpdates && (updateObject || OnUpdateRecord); }
  int indexOfRecordId(quint64 id) const;
  QVariant lookupValue(const TField *field) const;
  bool matchValues(const std::vector<TField *> &keys, const QVariantList &values, TLocateOptions options) const;

  TDataSetState state = dsInactive;
  TFields fields;
  TFieldDefs fieldDefs;
  std::vector<std::unique_ptr<TField>> defaultFields;
  int dataFieldCount = 0, calcFieldCount = 0;

  std::unique_ptr<TRowSource> source;
  std::vector<Record> records;
  std::vector<int> view;  // visible record indexes, in order
  int cursor = 0;
  bool bof = true, eof = true;
  bool rowsPending = false;
  quint64 nextId = 1, generation = 0;

  QVariantList editBuffer;
  std::vector<bool> blobModified;
  std::vector<QVariant> calcBuffer;
  bool modified = false;
  int insertedRecord = -1;  // record index of the row being inserted
  const Record *readRecord = nullptr;
  std::vector<QVariant> *readCalc = nullptr;

  QString filter;
  bool filtered = false;
  TFilterOptions filterOptions = 0;
  std::unique_ptr<FilterExpr> filterExpr;

  int disableCount = 0;
  // What happened while the controls were disabled: only these fields of the current record
  // changed, or (wholesale) anything else did.
  std::vector<TField *> fieldsWhileDisabled;
  bool wholesaleWhileDisabled = false;
  // The state the data sources were last told; a move between browse and editing while the
  // controls are disabled is told when they are enabled again (opening and closing at once).
  TDataSetState announcedState = dsInactive;
  bool stateWhileDisabled = false;
  bool cachedUpdates = false;
  TDataSetUpdateObject *updateObject = nullptr;
  std::vector<TDataSource *> dataSources;
  bool inCalc = false;
};

// Holds a dataset's controls back for a scope: DisableControls now, EnableControls at its end.
class TControlsDisabled {
public:
  explicit TControlsDisabled(TDataSet *dataSet) : dataSet(dataSet) { dataSet->DisableControls(); }
  ~TControlsDisabled() { dataSet->EnableControls(); }
  TControlsDisabled(const TControlsDisabled &) = delete;
  TControlsDisabled &operator=(const TControlsDisabled &) = delete;

private:
  TDataSet *dataSet;
};
