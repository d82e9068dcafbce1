/*
 * Keeps a query's rows in memory and lets fields read, edit and write them. Opening takes the rows
 * from a row source into a list of records and gives the fields their columns; a view lists by
 * index the records that are not deleted and pass the filter, and the cursor is a place in that
 * view. A field asks its dataset for its value, which comes from the calculated buffer, a record
 * being read aside, the edit buffer or the current record. Edits gather in the edit buffer until
 * Post, which writes them through the update object or keeps them as cached changes for
 * ApplyCachedRecords and CommitUpdates. Events go from the dataset to its data sources and from
 * there to their links, or are remembered while controls are disabled. Fields are bound at open,
 * so an open dataset takes no new ones.
 */
#include "DB.h"

#include "FloatFormat.h"
#include "MaskUtils.h"

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <type_traits>

// ================================================================ errors

EDBEngineError::EDBEngineError(const QString &message, const QString &sqlState, const QString &serverMessage)
    : EDatabaseError(message), sqlState(sqlState), serverMessage(serverMessage) {}

// Throws and does not return: callers go on as if the condition they tested held, as ParamByName
// does when it returns the pointer it has just checked.
void DatabaseError(const QString &message) { throw EDatabaseError(message); }

// Dates as the run time writes and reads them (with the module's settings).
static QString dateTimeText(const QDateTime &dt) { return DateTimeToStr(QDateTimeToDateTime(dt)); }
static QDateTime dateTimeOf(const QString &text) { return DateTimeToQDateTime(StrToDateTime(text)); }

// The memo types count as blobs here and as text in isTextType, so code that asks both must ask
// for text first. TField::coerce does: a value for an ftMemo field stays a QString, one for an
// ftOraBlob field becomes bytes.
bool IsBlobType(TFieldType type) {
  switch (type) {
  case ftBlob: case ftMemo: case ftGraphic: case ftFmtMemo: case ftOraBlob: case ftOraClob: case ftWideMemo:
    return true;
  default:
    return false;
  }
}

// Covers the integer types too. Where integers are stored in another way, isIntegerType has to be
// asked before this, as coerce does; otherwise an ftInteger value would be kept as a double.
bool IsNumericType(TFieldType type) {
  switch (type) {
  case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftAutoInc:
  case ftLargeint: case ftFMTBcd:
    return true;
  default:
    return false;
  }
}

bool IsDateTimeType(TFieldType type) {
  return type == ftDate || type == ftTime || type == ftDateTime || type == ftTimeStamp;
}

static bool isTextType(TFieldType type) {
  switch (type) {
  case ftString: case ftFixedChar: case ftWideString: case ftMemo: case ftFmtMemo: case ftOraClob: case ftWideMemo:
    return true;
  default:
    return false;
  }
}

static bool isIntegerType(TFieldType type) {
  return type == ftSmallint || type == ftInteger || type == ftWord || type == ftAutoInc || type == ftLargeint;
}

// ================================================================ parameters

static TFieldType typeOfVariant(const QVariant &v) {
  // An empty QVariant has no type of its own and gives ftUnknown, so a parameter set to null
  // before anything else still takes its type from the first real value.
  switch (v.typeId()) {
  case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
    return ftInteger;
  case QMetaType::LongLong: case QMetaType::ULongLong:
    return ftLargeint;
  case QMetaType::Double: case QMetaType::Float:
    return ftFloat;
  case QMetaType::Bool:
    return ftBoolean;
  case QMetaType::QDateTime:
    return ftDateTime;
  case QMetaType::QDate:
    return ftDate;
  case QMetaType::QTime:
    return ftTime;
  case QMetaType::QByteArray:
    return ftBlob;
  case QMetaType::QString:
    return ftString;
  default:
    return ftUnknown;
  }
}

// The type is worked out from the value just once: a parameter first set to 5 stays ftInteger when
// a text is set later. A QDate is kept as a QDateTime at midnight, so the readers below have one
// kind of date to handle, while its type still says ftDate.
void TParam::SetValue(const QVariant &v) {
  if (dataType == ftUnknown) dataType = typeOfVariant(v);
  value = v.typeId() == QMetaType::QDate ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : v;
  bound = true;
}

// Null and bound is a value given on purpose, which differs from a parameter nobody has set. The
// data type stays, so a null can still go out with the type it was declared with.
void TParam::Clear() {
  value = QVariant();
  bound = true;
}

// Unlike SetValue, replaces the type even when one is known, and stores the value as it comes.
void TParam::set(TFieldType type, const QVariant &v) {
  dataType = type;
  value = v;
  bound = true;
}

QString TParam::AsString() const {
  if (value.isNull()) return QString();
  switch (value.typeId()) {
  case QMetaType::Double: return FloatToStr(value.toDouble());
  case QMetaType::QDateTime: return dateTimeText(value.toDateTime());
  case QMetaType::Bool: return value.toBool() ? "True" : "False";
  default: return value.toString();
  }
}

// Text goes through StrToFloat and is rounded, so a number written with decimals is taken too.
// TField::AsInteger differs here: it reads text with StrToInt.
int TParam::AsInteger() const {
  if (value.typeId() == QMetaType::QString) return int(Round(StrToFloat(value.toString())));
  return int(Round(value.toDouble()));
}

// An empty text counts as 0 without reaching StrToFloat, and a date gives the run time's date
// number, the same form AsDateTime turns back into a date.
double TParam::AsFloat() const {
  if (value.typeId() == QMetaType::QString) return value.toString().isEmpty() ? 0 : StrToFloat(value.toString());
  if (value.typeId() == QMetaType::QDateTime) return QDateTimeToDateTime(value.toDateTime());
  return value.toDouble();
}

QDateTime TParam::AsDateTime() const {
  if (value.typeId() == QMetaType::QString) return dateTimeOf(value.toString());
  if (value.typeId() == QMetaType::Double) return DateTimeToQDateTime(value.toDouble());
  return value.toDateTime();
}

// A text is judged by its first letter alone: "True" and "yes" are true, "False" and "1" are
// false. A number goes through toBool, so the integer 1 is true although the text "1" is not.
bool TParam::AsBoolean() const {
  if (value.typeId() == QMetaType::QString) {
    const QString s = value.toString();
    return !s.isEmpty() && QString("TtYy").contains(s[0]);
  }
  return value.toBool();
}

void TParam::Assign(const TParam &source) {
  name = source.name;
  dataType = source.dataType;
  paramType = source.paramType;
  value = source.value;
  bound = source.bound;
}

// The four memo types become ftMemo, so whoever binds the parameter has one long-text type to deal
// with. The parameter counts as bound even when the field is null.
void TParam::AssignField(const TField *field) {
  TFieldType type = field->DataType();
  if (type == ftMemo || type == ftWideMemo || type == ftOraClob || type == ftFmtMemo) type = ftMemo;
  dataType = type;
  value = field->Value();
  bound = true;
}

namespace {

// Equal without regard to case. Most names differ in their first letter: two ASCII letters
// that differ as lower case tell it without the folding compare (folding is one character
// for one, so a name of another length differs too).
bool sameParamName(const QString &a, const QString &b) {
  if (a.size() != b.size()) return false;
  if (a.isEmpty()) return true;
  const auto low = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
  const char16_t x = a.front().unicode(), y = b.front().unicode();
  if (x < 0x80 && y < 0x80 && low(x) != low(y)) return false;
  return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

// The first parameter of a name wins, and null means there is none. The list owns the parameter:
// growing the list leaves the pointer good, since each one is allocated apart, but Assign and
// Rebuild destroy the old ones.
TParam *TParams::FindParam(const QString &name) const {
  for (const auto &p : items)
    if (sameParamName(p->Name(), name)) return p.get();
  return nullptr;
}

TParam *TParams::ParamByName(const QString &name) const {
  TParam *p = FindParam(name);
  if (!p) DatabaseError(QString("Parameter '%1' not found").arg(name));
  return p;
}

// Does not look for a parameter of the same name. A second one can be added, but FindParam goes on
// answering the first, which is why Rebuild asks before it creates.
TParam *TParams::CreateParam(TFieldType dataType, const QString &name, TParamType paramType) {
  items.push_back(std::make_unique<TParam>(name, dataType, paramType));
  return items.back().get();
}

void TParams::Assign(const TParams &source) {
  items.clear();
  for (const auto &p : source.items) {
    items.push_back(std::make_unique<TParam>());
    items.back()->Assign(*p);
  }
}

void TParams::AssignValues(const TParams &source) {
  for (const auto &p : items)
    if (const TParam *s = source.FindParam(p->Name())) {
      // The direction this list declared outranks the source's; just ptUnknown gives way to it. A
      // parameter the source does not have is skipped and keeps its value.
      const TParamType kept = p->ParamType();
      p->Assign(*s);
      p->SetName(p->Name());
      if (kept != ptUnknown) p->SetParamType(kept);
    }
}

// Makes the list match the names of a new text and carries over what was set under the same names.
// With A = 1 and B = 2 before, the names B, C, b give B = 2 and a new ftUnknown input C; the
// second b is the same name and A is gone. Pointers to the old parameters die with `old` at the
// end.
void TParams::Rebuild(const QStringList &names) {
  TParams old;
  std::swap(old.items, items);
  for (const QString &n : names) {
    if (FindParam(n)) continue;
    TParam *p = CreateParam(ftUnknown, n, ptInput);
    if (const TParam *o = old.FindParam(n)) {
      // Assign copies the old spelling of the name as well, so the new one is put back after it.
      p->Assign(*o);
      p->SetName(n);
    }
  }
}

// ================================================================ fields

TField *CreateField(TFieldType type, TComponent *owner) {
  // Types not listed, ftUnknown among them, get a blob field, and ftWord shares the smallint
  // field. The field belongs to `owner`; without one the caller has to keep it, as BindFields does
  // in a unique_ptr.
  switch (type) {
  case ftString: case ftFixedChar: return new TStringField(owner);
  case ftWideString: return new TWideStringField(owner);
  case ftSmallint: case ftWord: return new TSmallintField(owner);
  case ftInteger: return new TIntegerField(owner);
  case ftAutoInc: return new TAutoIncField(owner);
  case ftLargeint: return new TLargeintField(owner);
  case ftFloat: return new TFloatField(owner);
  case ftCurrency: return new TCurrencyField(owner);
  case ftBCD: return new TBCDField(owner);
  case ftFMTBcd: return new TFMTBCDField(owner);
  case ftBoolean: return new TBooleanField(owner);
  case ftDate: return new TDateField(owner);
  case ftTime: return new TTimeField(owner);
  case ftDateTime: return new TDateTimeField(owner);
  case ftTimeStamp: return new TSQLTimeStampField(owner);
  case ftMemo: case ftFmtMemo: case ftOraClob: case ftWideMemo: return new TMemoField(owner);
  case ftGraphic: return new TGraphicField(owner);
  default: return new TBlobField(owner);
  }
}

// A field starts as persistent: it stays in its dataset's list across closing and opening.
// BindFields clears the flag on the fields it makes itself, and dropDefaultFields takes out by
// that flag.
TField::TField(TComponent *owner, TFieldType dataType) : TComponent(owner), dataType(dataType), persistent(true) {}

TField::~TField() {
  if (dataSet) dataSet->RemoveField(this);
}

// The list finds fields through an index and a cache of names, both built from the old name, so
// they have to be dropped when a field is renamed.
void TField::SetFieldName(const QString &value) {
  fieldName = value;
  if (dataSet) dataSet->Fields().Invalidate();
}

// The field leaves its old dataset before it joins the new one, as it can point at one only.
// AddField refuses an open dataset, and the field is then left in none.
void TField::SetDataSet(TDataSet *value) {
  if (dataSet == value) return;
  if (dataSet) dataSet->RemoveField(this);
  if (value) value->AddField(this);
}

int TField::Index() const {
  if (!dataSet) return -1;
  const auto &list = dataSet->Fields();
  for (int i = 0; i < list.Count(); ++i)
    if (list[i] == this) return i;
  return -1;
}

QVariant TField::Value() const {
  // While OnValidate runs, the field answers with the value being offered, which is not in the
  // edit buffer yet. The fast readers below test `validating` first for the same reason: they
  // would return the stored value.
  if (validating) return *validating;
  if (!dataSet) return QVariant();
  return dataSet->FieldValue(this);
}

// The value is turned into the field's own type before the dataset sees it, so the edit buffer
// holds one form per field type whatever the caller passed.
void TField::SetValue(const QVariant &value) {
  if (!dataSet) DatabaseError(QString("Field '%1' has no dataset").arg(fieldName));
  dataSet->SetFieldValue(this, coerce(value));
}

QVariant TField::OldValue() const { return dataSet ? dataSet->FieldOldValue(this) : QVariant(); }

bool TField::Modified() const { return dataSet && dataSet->FieldModified(this); }

// Turns any value into the form the edit buffer keeps for this type. The order of the tests
// matters: text comes before blob because memos are both, and integers come before the other
// numbers. The result is null for a null, for an empty text and for blank text given to a number,
// date or boolean.
QVariant TField::coerce(const QVariant &v) const {
  if (v.isNull()) return QVariant();
  const bool fromText = v.typeId() == QMetaType::QString;
  if (isTextType(dataType)) {
    const QString s = fromText ? v.toString() : plainText(v);
    return s.isEmpty() ? QVariant() : QVariant(s);  // Oracle keeps no empty strings
  }
  // Blank text clears a number, a date or a boolean instead of failing in the conversion. ftBlob
  // and ftGraphic keep it, since blanks are bytes like any others there.
  if (fromText && v.toString().trimmed().isEmpty() && dataType != ftBlob && dataType != ftGraphic) return QVariant();
  if (isIntegerType(dataType)) {
    if (fromText) return qlonglong(Round(StrToFloat(v.toString())));
    if (v.typeId() == QMetaType::Bool) return qlonglong(v.toBool());
    // A 64-bit field takes its integer directly, because a double holds whole numbers exactly just
    // up to 2^53: 9007199254740993 would come out as 9007199254740992. Smaller integer types go
    // through Round, so 2.6 is stored as 3.
    return dataType == ftLargeint ? QVariant(v.toLongLong()) : QVariant(int(Round(v.toDouble())));
  }
  if (IsNumericType(dataType)) {
    if (fromText) return StrToFloat(v.toString());
    if (v.typeId() == QMetaType::QDateTime) return QDateTimeToDateTime(v.toDateTime());
    return v.toDouble();
  }
  if (IsDateTimeType(dataType)) {
    QDateTime dt;
    if (fromText) dt = dateTimeOf(v.toString());
    else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
      dt = DateTimeToQDateTime(v.toDouble());
    else if (v.typeId() == QMetaType::QDate) dt = QDateTime(v.toDate(), QTime(0, 0));
    else dt = v.toDateTime();
    // An ftDate field drops the time, so that two values of the same day compare equal whatever
    // time they came with.
    if (dataType == ftDate) dt.setTime(QTime(0, 0));
    return dt;
  }
  if (dataType == ftBoolean) {
    if (fromText) {
      const QString s = v.toString();
      return !s.isEmpty() && QString("TtYy").contains(s[0]);
    }
    return v.toBool();
  }
  if (IsBlobType(dataType) || dataType == ftBytes || dataType == ftVarBytes) {
    // Text is stored in a blob as UTF-8, and plainText reads bytes back as UTF-8, so what
    // SetAsString writes AsString returns.
    if (fromText) return v.toString().toUtf8();
    return v.toByteArray();
  }
  return v;
}

// The type of the value decides the form, except for a date, where the field's type does: ftDate
// shows the date alone, ftTime the time alone, others both.
QString TField::plainText(const QVariant &v) const {
  if (v.isNull()) return QString();
  switch (v.typeId()) {
  case QMetaType::QString: return v.toString();
  case QMetaType::Double: return FloatToStr(v.toDouble());
  case QMetaType::Bool: return v.toBool() ? "True" : "False";
  case QMetaType::QDateTime: {
    const QDateTime dt = v.toDateTime();
    if (dataType == ftDate) return DateToStr(QDateTimeToDateTime(dt));
    if (dataType == ftTime) return TimeToStr(QDateTimeToDateTime(dt));
    return dateTimeText(dt);
  }
  case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
  default: return v.toString();
  }
}

// The reads of a fetched row's value, a loop's every row, have the dataset's lookup of the row
// inlined (flatten); any other value (an edit, a calculated field, a variant) is read apart.
[[gnu::flatten]] QString TField::AsString() const {
  QString text;
  // The direct read answers for a fetched row that has not been changed. A false return says
  // nothing about the value, not even that it is null, so the general way through Value has to
  // follow.
  if (!validating && dataSet && dataSet->FieldText(this, text)) return text;
  const auto other = [this]() __attribute__((noinline)) { return plainText(Value()); };
  text = other();
  return text;
}

void TField::SetAsString(const QString &value) { SetValue(value); }

// Null reads as 0. Text goes through StrToInt, a date gives its whole day number with the time cut
// off, and other numbers are rounded.
int TField::AsInteger() const {
  const QVariant v = Value();
  if (v.isNull()) return 0;
  if (v.typeId() == QMetaType::QString) return StrToInt(v.toString());
  if (v.typeId() == QMetaType::QDateTime) return int(QDateTimeToDateTime(v.toDateTime()));
  return int(Round(v.toDouble()));
}

qint64 TField::AsLargeInt() const {
  const QVariant v = Value();
  // Integers are returned without passing through a double, which would lose the last digits of
  // large ones, as in coerce.
  if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong();
  if (v.typeId() == QMetaType::QString) return qint64(Round(StrToFloat(v.toString())));
  return qint64(Round(v.toDouble()));
}

// FloatValue sets its argument to 0 for a null, so the variable needs no starting value and null
// reads as 0. Call FloatValue itself where null and 0 must be told apart.
[[gnu::flatten]] double TField::AsFloat() const {
  double d;
  FloatValue(d);
  return d;
}

// The view owns no bytes: it points into the row source's data, so use it before the dataset is
// closed or its source replaced. False means that the value cannot be had this way, not that it is
// null.
bool TField::Utf8Value(QByteArrayView &value) const {
  return !validating && dataSet && dataSet->FieldUtf8(this, value);
}

[[gnu::flatten]] bool TField::FloatValue(double &value) const {
  // Three answers are possible: the number was read, the value is null (0 and false), or the
  // source has no direct answer and the value must be asked for in the general way below.
  if (!validating && dataSet) switch (dataSet->FieldFloat(this, value)) {
    case TRowRead::Read: return true;
    case TRowRead::Null: value = 0; return false;
    case TRowRead::Ask: break;
  }
  const auto other = [this](double &value) __attribute__((noinline)) {
    // a number in a text column (a product code) read where it lies; one that does not read
    // takes the way below, to its error
    if (QByteArrayView text; Utf8Value(text) && TryUtf8ToFloat(text, value)) return true;
    value = 0;
    const QVariant v = Value();
    if (v.isNull()) return false;
    switch (v.typeId()) {
    case QMetaType::Double: value = v.toDouble(); break;
    case QMetaType::QString: value = StrToFloat(v.toString()); break;
    case QMetaType::QDateTime: value = QDateTimeToDateTime(v.toDateTime()); break;
    default: value = v.toDouble();
    }
    return true;
  };
  return other(value);
}

[[gnu::flatten]] QDateTime TField::AsDateTime() const {
  // one value returned on every path, built in the caller's place (a loop reads a date per row)
  QDateTime dt;
  // A null ends up as the default QDateTime, which is not valid: callers test isValid, or ask for
  // the field's value, to tell a null from a date.
  if (!validating && dataSet && dataSet->FieldDateTime(this, dt)) return dt;
  const auto other = [this](QDateTime &dt) __attribute__((noinline)) {
    const QVariant v = Value();
    if (v.isNull()) return;
    switch (v.typeId()) {
    case QMetaType::QDateTime: dt = v.toDateTime(); break;
    case QMetaType::QString: dt = dateTimeOf(v.toString()); break;
    default: dt = DateTimeToQDateTime(v.toDouble());
    }
  };
  other(dt);
  return dt;
}

bool TField::AsBoolean() const {
  const QVariant v = Value();
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString();
    return !s.isEmpty() && QString("TtYy").contains(s[0]);
  }
  return v.toBool();
}

// The text for editing. A handler gets the text by reference and may replace it; the false tells
// it that the text is for editing, where DisplayText passes true.
QString TField::Text() const {
  QString text = AsString();
  if (OnGetText) OnGetText(const_cast<TField *>(this), text, false);
  return text;
}

// The label a message to the clerk names a field by: its display label, else its column's
// name in words, as the screens label it ("VALOR_DOCUMENTO" is "Valor Documento").
static QString clerkLabel(const TField *field) {
  if (field->DisplayLabel() != field->FieldName()) return field->DisplayLabel();
  const QString fieldName = field->FieldName();
  // Empty parts are skipped, so a name with doubled or leading underscores gives no empty word and
  // the first letter of each word exists to be raised.
  QStringList words = fieldName.toLower().split(u'_', Qt::SkipEmptyParts);
  for (QString &w : words) w[0] = w[0].toUpper();
  return words.join(u' ');
}

void TField::SetText(const QString &value) {
  // A handler takes over completely: nothing is stored unless the handler stores it itself.
  if (OnSetText) return OnSetText(this, value);
  // what a clerk types in a number's field: an amount with thousands separators too
  // ("2.050,00"); what is no number is refused naming the field
  if (IsNumericType(dataType) && !value.trimmed().isEmpty()) {
    // The number goes to SetValue as a number, so the text is not parsed again by StrToFloat,
    // which has no part in reading the separators. For an integer field it is rounded first:
    // "2.050,60" is stored as 2051. Blank text does not come here and clears the field through
    // SetAsString.
    double number = 0;
    if (!TryTypedToFloat(value, number))
      throw EConvertError(QString("%1 inválido: \"%2\" (digite um número, como 2.050,00 ou 2050,00).")
                              .arg(clerkLabel(this), value.trimmed()));
    return SetValue(isIntegerType(dataType) ? QVariant(qlonglong(Round(number))) : QVariant(number));
  }
  SetAsString(value);
}

QString TField::DisplayText() const {
  if (OnGetText) {
    QString text = AsString();
    OnGetText(const_cast<TField *>(this), text, true);
    return text;
  }
  const QVariant v = Value();
  if (v.isNull()) return QString();
  if (!displayFormat.isEmpty()) {
    if (IsNumericType(dataType)) return FormatFloat(displayFormat, AsFloat());
    if (IsDateTimeType(dataType)) return FormatDateTime(displayFormat, QDateTimeToDateTime(AsDateTime()));
  }
  if (dataType == ftMemo || dataType == ftWideMemo || dataType == ftFmtMemo || dataType == ftOraClob) return "(MEMO)";
  if (IsBlobType(dataType)) return "(BLOB)";
  // a text shows as its bound edit shows it (an access key, a plate); other types keep their
  // display formats whatever mask they carry
  if (!editMask.isEmpty() && (dataType == ftString || dataType == ftWideString || dataType == ftFixedChar))
    return FormatMaskText(editMask, plainText(v));
  return plainText(v);
}

namespace {

// Field names, and the names code asks for, are nearly always plain ASCII: those are told
// apart without Unicode case folding, which costs more than the rest of a row's reading.
// 1: the same name, 0: another name, -1: undecided (a character beyond ASCII).
constexpr char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
// Works for UTF-16, Latin-1 and UTF-8 names, taking a name unit by unit. For UTF-8 one byte is one
// character as long as it is below 0x80, and the first unit beyond that on either side ends the
// comparison as undecided.
template <class View> int compareAsciiNames(QStringView field, View name) {
  const qsizetype n = std::min(field.size(), name.size());
  const auto *chars = name.data();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t a = field[i].unicode();
    char16_t b;
    if constexpr (std::is_same_v<View, QStringView>) b = chars[i].unicode();
    else b = char16_t(uchar(chars[i]));
    if (a >= 0x80 || b >= 0x80) return -1;
    if (a != b && asciiLower(a) != asciiLower(b)) return 0;
  }
  // an ASCII prefix that matched, and more characters on one side only
  return field.size() == name.size() ? 1 : 0;
}

bool sameFieldName(const QString &field, QAnyStringView name) {
  const int ascii = name.visit([&](auto view) {
    // Case folding is one character for one, so names of other lengths differ
    // (a UTF-8 name may have fewer characters than bytes, never more).
    if (view.size() < field.size()) return 0;
    if constexpr (!std::is_same_v<decltype(view), QUtf8StringView>)
      if (view.size() != field.size()) return 0;
    return compareAsciiNames(QStringView(field), view);
  });
  // Just the undecided case pays for the Unicode comparison.
  return ascii >= 0 ? ascii == 1 : QAnyStringView::compare(field, name, Qt::CaseInsensitive) == 0;
}

// FNV-1a over the name in ASCII lower case, so that names equal without regard to
// case hash alike; false for a name with a character beyond ASCII.
bool asciiNameHash(QAnyStringView name, size_t &hash) {
  return name.visit([&](auto view) {
    size_t h = 1469598103934665603ull;
    for (const auto c : view) {
      char16_t u;
      if constexpr (std::is_same_v<decltype(view), QStringView>) u = c.unicode();
      else u = char16_t(uchar(c));
      // Such a name gets no hash because Unicode folding could make it equal to a name that hashes
      // differently. It is searched for by comparison instead.
      if (u >= 0x80) return false;
      h = (h ^ asciiLower(u)) * 1099511628211ull;
    }
    hash = h;
    return true;
  });
}

// Short lists are searched faster than an index is built.
constexpr size_t kIndexedFieldCount = 8;

}  // namespace

// Numbers are not repeated among the datasets of the process, and the counter is atomic, so
// threads can take one at the same time. Something worked out from a field list can keep the
// number and see by comparing it whether the list is still the same.
quint64 TFields::NewLayout() {
  static std::atomic<quint64> last{0};
  return ++last;
}

void TFields::Add(TField *field) {
  list.push_back(field);
  Invalidate();
}

// Takes the field out of the list without destroying it. The places of the fields after it move
// down, so the index and the cached places have to go as well.
void TFields::Remove(TField *field) {
  list.erase(std::remove(list.begin(), list.end(), field), list.end());
  Invalidate();
}

void TFields::Clear() {
  list.clear();
  Invalidate();
}

// Builds an open-addressing table of the ASCII names. A slot holds a field's place plus one, so
// that 0 can mean empty. The capacity is a power of two, to make the mask work, and at least twice
// the number of fields: 300 fields get 1024 slots. At least half the slots are therefore empty,
// which is what ends the probing here and in search.
void TFields::buildIndex() const {
  size_t capacity = 16;
  while (capacity < list.size() * 2) capacity <<= 1;
  nameSlots.assign(capacity, 0);
  hashes.assign(list.size(), 0);
  otherNames.clear();
  const size_t mask = capacity - 1;
  for (size_t k = 0; k < list.size(); ++k) {
    const QString &name = list[k]->FieldName();
    size_t h;
    if (!asciiNameHash(name, h)) {
      // The places are added in rising order, and search relies on that to stop early.
      otherNames.push_back(int(k));
      continue;
    }
    hashes[k] = h;
    size_t i = h & mask;
    bool taken = false;  // by an earlier field of the same name, which wins
    // Walks over the slots that other names hold until an empty one or the same name turns up. The
    // hashes are compared first, so the names themselves are compared mostly when they are equal.
    for (; nameSlots[i] && !taken; i = (i + 1) & mask) {
      const size_t j = size_t(nameSlots[i] - 1);
      taken = hashes[j] == h && sameFieldName(list[j]->FieldName(), name);
    }
    if (!taken) nameSlots[i] = int(k) + 1;
  }
}

namespace {
// The bytes of a name asked for against those kept of it: names are short, and a call of
// memcmp costs more than the comparison.
[[gnu::always_inline]] inline bool sameBytes(const char *a, const char *b, qsizetype n) {
  // a few loads a side, never past the end: pieces of a short name overlap
  const auto load8 = [](const char *p) {
    // Copied with memcpy because a name may lie at any address, and reading it through an integer
    // pointer would break the alignment and aliasing rules.
    quint64 v;
    std::memcpy(&v, p, 8);
    return v;
  };
  const auto load4 = [](const char *p) {
    quint32 v;
    std::memcpy(&v, p, 4);
    return v;
  };
  if (n >= 8) {
    // Full pieces of eight first, then the last eight bytes, which may overlap them. For 13 bytes
    // the loop compares 0 to 7 and the last load 5 to 12; for exactly 8 the loop does nothing and
    // the last load covers them all.
    for (qsizetype i = 0; i + 8 < n; i += 8)
      if (load8(a + i) != load8(b + i)) return false;
    return load8(a + n - 8) == load8(b + n - 8);
  }
  if (n >= 4) return ((load4(a) ^ load4(b)) | (load4(a + n - 4) ^ load4(b + n - 4))) == 0;
  // one to three bytes: the first, the middle and the last are every one of them
  return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}
}  // namespace

// Looks in a small cache keyed by where the name lies in memory, since a loop passes the same
// literal for every row, and goes to search on a miss. Returns null for an unknown name, which is
// not cached. The cache and the index are written although the method is const, so one list must
// not be searched from two threads at once.
TField *TFields::FindField(QAnyStringView name) const {
  const qsizetype bytes = name.size_bytes();
  const auto [utf16, latin1] = name.visit([](auto view) {
    using View = decltype(view);
    return std::pair{std::is_same_v<View, QStringView>, std::is_same_v<View, QLatin1StringView>};
  });
  const char *data = static_cast<const char *>(name.data());
  // Two places for each name: where a name had one, two names a loop asks for in turn could
  // fall on the same place and put each other out at every row.
  Recent *pair = &recent[size_t((quint64(reinterpret_cast<quintptr>(data) ^ quintptr(bytes)) * 0x9E3779B97F4A7C15ull) >> 61) * 2];
  const auto same = [&](const Recent &r) {
    // The address alone proves nothing, as a buffer may hold another name by now, so the bytes are
    // compared with the copy kept. The encoding counts too, because the same bytes can spell
    // different names. An index below 0 marks an entry that is unused or parked by
    // dropDefaultFields.
    return r.name == data && r.bytes == bytes && r.index >= 0 && r.utf16 == utf16 && r.latin1 == latin1 &&
           sameBytes(r.text, data, bytes);
  };
  if (same(pair[0])) return list[size_t(pair[0].index)];
  if (same(pair[1])) return list[size_t(pair[1].index)];
  // the search and the keeping of its answer apart, so that a hit (a loop's every row)
  // runs without them; the newest answer takes the first place, the one it held the second.
  // Nothing of the hit's is kept across the call, which is the hit's last step: its own
  // frame costs a hit nothing.
  static constexpr auto miss = [](const TFields *self, QAnyStringView name, Recent *pair) __attribute__((noinline)) {
    const int k = self->search(name);
    if (k < 0) return static_cast<TField *>(nullptr);
    const qsizetype bytes = name.size_bytes();
    // A name too long for the copy is searched for at each call, since without its bytes a later
    // hit could not be checked.
    if (bytes <= qsizetype(sizeof pair->text)) {
      pair[1] = pair[0];
      Recent &r = pair[0];
      r.name = name.data();
      r.bytes = bytes;
      r.index = k;
      name.visit([&r](auto view) {
        using View = decltype(view);
        r.utf16 = std::is_same_v<View, QStringView>;
        r.latin1 = std::is_same_v<View, QLatin1StringView>;
      });
      if (bytes) std::memcpy(r.text, name.data(), size_t(bytes));
    }
    return self->list[size_t(k)];
  };
  return miss(this, name, pair);
}

int TFields::search(QAnyStringView name) const {
  size_t h;
  // A short list or a name beyond ASCII is searched from the front. The indexed way below has to
  // give the same answer as this loop: the first field in the list that matches.
  if (list.size() < kIndexedFieldCount || !asciiNameHash(name, h)) {
    for (size_t k = 0; k < list.size(); ++k)
      if (sameFieldName(list[k]->FieldName(), name)) return int(k);
    return -1;
  }
  // The index is built at the first search that needs it, not when fields are added, so adding a
  // few hundred fields in a row costs one building.
  if (nameSlots.empty()) buildIndex();
  const size_t mask = nameSlots.size() - 1;
  int found = -1;
  // Starts at the slot buildIndex would have chosen and walks the same way, so an empty slot
  // proves that the name is not in the table.
  for (size_t i = h & mask; nameSlots[i]; i = (i + 1) & mask) {
    const int k = nameSlots[i] - 1;
    if (hashes[size_t(k)] == h && sameFieldName(list[size_t(k)]->FieldName(), name)) {
      found = k;
      break;
    }
  }
  // Unicode case folding can make a name beyond ASCII equal to an ASCII one (the Kelvin sign).
  for (int k : otherNames) {
    // A match from the table loses to an earlier field found here but not to a later one. With a
    // match at place 4, places 1 and 3 are still compared and place 6 ends the loop.
    if (found >= 0 && k > found) break;
    if (sameFieldName(list[size_t(k)]->FieldName(), name)) return k;
  }
  return found;
}

[[noreturn, gnu::noinline]] static void fieldNotFound(QAnyStringView name) {
  DatabaseError(QString("Field '%1' not found").arg(name.toString()));
}

// For code that cannot go on without the field: an unknown name raises an error, where FindField
// returns null.
TField *TFields::FieldByName(QAnyStringView name) const {
  TField *f = FindField(name);
  if (!f) fieldNotFound(name);
  return f;
}

int TFieldDefs::IndexOf(const QString &name) const {
  for (size_t i = 0; i < defs.size(); ++i)
    if (defs[i].Name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
  return -1;
}

// ================================================================ data sources

TDataLink::~TDataLink() { SetDataSource(nullptr); }

// Moves the link between the two sources' lists. Both sources drop their index by field, which
// holds pointers to links; dropping it is also how a source in the middle of telling its links
// notices the change.
void TDataLink::SetDataSource(TDataSource *value) {
  if (dataSource == value) return;
  if (dataSource) {
    auto &l = dataSource->links;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    dataSource->fieldIndex.reset();
  }
  dataSource = value;
  if (dataSource) {
    dataSource->links.push_back(this);
    dataSource->fieldIndex.reset();
  }
  // Called when the link leaves a source as well, with the new source already in place, so the
  // link sees its new state when it asks.
  ActiveChanged();
}

// From here on the link hears changes of this one field. A null field is allowed and means that it
// hears no single field's change, as IndexByField then lists it nowhere; events for the whole
// record still reach it.
void TDataLink::TakesChangesOf(TField *field) {
  if (oneField && ownField == field) return;
  oneField = true;
  ownField = field;
  if (dataSource) dataSource->fieldIndex.reset();
}

void TDataLink::TakesEveryChange() {
  if (!oneField) return;
  oneField = false;
  ownField = nullptr;
  if (dataSource) dataSource->fieldIndex.reset();
}

TDataSet *TDataLink::DataSet() const { return dataSource ? dataSource->DataSet() : nullptr; }

bool TDataLink::Active() const { return DataSet() && DataSet()->Active() && dataSource->Enabled(); }

bool TDataLink::Editing() const {
  return Active() && (DataSet()->State() == dsEdit || DataSet()->State() == dsInsert);
}

// The source may decline, for instance with autoEdit off, so the answer is the state reached and
// not whether it was asked for.
bool TDataLink::Edit() {
  if (Active() && !Editing()) dataSource->Edit();
  return Editing();
}

TDataSource::~TDataSource() {
  SetDataSet(nullptr);
  // Goes over a copy, because each link takes itself out of `links` while the loop runs.
  for (TDataLink *l : std::vector<TDataLink *>(links)) l->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet *value) {
  if (dataSet == value) return;
  if (dataSet) dataSet->DetachDataSource(this);
  dataSet = value;
  if (dataSet) dataSet->AttachDataSource(this);
  // Brought up to date here, so that the next state event is compared with the state of this
  // dataset and not of the one before. The links hear of the change through ActiveChanged below.
  lastState = State();
  for (TDataLink *l : std::vector<TDataLink *>(links)) l->ActiveChanged();
}

TDataSetState TDataSource::State() const { return dataSet && enabled ? dataSet->State() : dsInactive; }

void TDataSource::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  for (TDataLink *l : std::vector<TDataLink *>(links)) l->ActiveChanged();
}

// An edit started from a control. Nothing happens with autoEdit off or when the dataset is not
// browsing, so an edit or insert under way is left alone.
void TDataSource::Edit() {
  if (autoEdit && dataSet && dataSet->State() == dsBrowse) dataSet->Edit();
}

// The links as they stood when it was built, and their places in that list: by the field they
// take (sorted by field, then place) and those that hear every field.
struct TDataSource::FieldIndex {
  std::vector<TDataLink *> links;
  std::vector<std::pair<const TField *, int>> ofField;
  std::vector<int> everyField;
};

// Built when first needed and dropped whenever the links or the fields they take change. With
// three links, the first taking field A, the second every field and the third field B, ofField
// holds (A, 0) and (B, 2) and everyField holds 1.
const TDataSource::FieldIndex &TDataSource::IndexByField() {
  if (!fieldIndex) {
    auto index = std::make_shared<FieldIndex>();
    index->links = links;
    for (int i = 0; i < int(links.size()); ++i) {
      const TDataLink *l = links[size_t(i)];
      if (!l->oneField)
        index->everyField.push_back(i);
      else if (l->ownField)
        index->ofField.emplace_back(l->ownField, i);
    }
    // std::less is used because comparing unrelated pointers with < has no defined order. Within a
    // field the places rise, which lets TellFieldChange merge them with everyField.
    std::sort(index->ofField.begin(), index->ofField.end(), [](const auto &a, const auto &b) {
      return a.first != b.first ? std::less<const TField *>()(a.first, b.first) : a.second < b.second;
    });
    fieldIndex = std::move(index);
  }
  return *fieldIndex;
}

void TDataSource::DataEvent(TDataEvent event, TField *field, int distance) {
  // told on every move: nothing to tell the links
  if (!enabled || event == deCheckBrowseMode) return;
  // A change of one named field goes just to the links that take it, found through the index, so a
  // form with hundreds of controls does not hear of each change everywhere.
  if (event == deFieldChange && field) {
    TellFieldChange(field);
    if (OnDataChange) OnDataChange(this, field);
    return;
  }
  // the links as they stand, kept whatever a link told does to them: the index's own list
  IndexByField();
  // Holding the shared pointer keeps the list alive if a link resets the source's index while it
  // is being told.
  const std::shared_ptr<const FieldIndex> index = fieldIndex;
  const std::vector<TDataLink *> &targets = index->links;
  // The new state is compared with the last one told, and links hear just what changed for them.
  // From inactive to browse they get ActiveChanged, from browse to edit EditingChanged, and from
  // edit to insert neither; OnStateChange is called in all three cases.
  if (event == deUpdateState) {
    const TDataSetState now = State();
    const bool wasActive = lastState != dsInactive, isActive = now != dsInactive;
    const bool wasEditing = lastState == dsEdit || lastState == dsInsert;
    const bool isEditing = now == dsEdit || now == dsInsert;
    lastState = now;
    if (wasActive != isActive)
      for (TDataLink *l : targets) l->ActiveChanged();
    if (wasEditing != isEditing)
      for (TDataLink *l : targets)
        if (!l->restsAtEditing) l->EditingChanged();
    if (OnStateChange) OnStateChange(this);
    return;
  }
  // Asks the links to write what their controls still hold into the fields, so it goes to all of
  // them, also to those that rest at record events.
  if (event == deUpdateRecord) {
    for (TDataLink *l : targets) l->UpdateData();
    if (OnUpdateData) OnUpdateData(this);
    return;
  }
  // one loop per kind of event
  switch (event) {
  // A field change that names no field is treated as a change of the whole record. The null passed
  // on tells the link that any field may differ.
  case deFieldChange:
  case deRecordChange:
    for (TDataLink *l : targets)
      if (!l->restsAtRecord) l->RecordChanged(nullptr);
    break;
  case deDataSetScroll:
    for (TDataLink *l : targets)
      if (!l->restsAtRecord) l->DataSetScrolled(distance);
    break;
  case deLayoutChange:
    for (TDataLink *l : targets) l->LayoutChanged();
    break;
  default:
    for (TDataLink *l : targets)
      if (!l->restsAtRecord) l->DataSetChanged();
    break;
  }
  if (OnDataChange) OnDataChange(this, nullptr);
}

namespace {

// The places of the links of one field in an index's list, in order.
auto LinksOfField(const std::vector<std::pair<const TField *, int>> &ofField, const TField *field) {
  // The comparison looks at the field alone, so the 0 beside it has no effect and the range covers
  // all the places listed for that field.
  return std::equal_range(ofField.begin(), ofField.end(), std::pair<const TField *, int>(field, 0),
                          [](const auto &a, const auto &b) { return std::less<const TField *>()(a.first, b.first); });
}

// Tells the links at those places (ascending) of the list; when a link told adds, drops or
// moves links, the rest of the list is told as it stood, each link deciding for itself.
template <class Places, class Moved, class Tell>
void TellInOrder(const std::vector<TDataLink *> &links, const Places &places, Moved moved, Tell tell) {
  for (const int place : places) {
    tell(links[size_t(place)]);
    if (moved()) {
      // Once the links have moved, the places worked out before may no longer say who takes the
      // field, so all the links after this one are told. With places 1 and 4 of six links and a
      // change made by link 1, links 2 to 5 hear it.
      for (size_t i = size_t(place) + 1; i < links.size(); ++i) tell(links[i]);
      return;
    }
  }
}

}  // namespace

void TDataSource::TellFieldChange(TField *field) {
  IndexByField();
  // kept: a link told may rebuild the source's index
  const std::shared_ptr<const FieldIndex> index = fieldIndex;
  auto [own, ownEnd] = LinksOfField(index->ofField, field);
  QVarLengthArray<int, 32> places;
  auto every = index->everyField.begin();
  const auto everyEnd = index->everyField.end();
  // Merges two rising lists into one, so the links hear the change in the order they joined the
  // source: places 2 and 5 for the field with 1 and 3 for every field give 1, 2, 3, 5.
  while (own != ownEnd || every != everyEnd)
    places.push_back(own == ownEnd || (every != everyEnd && *every < own->second) ? *every++ : (own++)->second);
  // Any joining, leaving or change of a link's field resets the source's index, so a pointer that
  // differs from the one held shows that the links moved.
  TellInOrder(index->links, places, [&] { return fieldIndex != index; },
              [field](TDataLink *l) { l->RecordChanged(field); });
}

// Tells of several changed fields at once, for EnableControls. A link is told once with the whole
// list: it sits in the index under one field or under every field, and the caller lists no field
// twice.
void TDataSource::FieldsChanged(const std::vector<TField *> &fields) {
  if (!enabled) return;
  IndexByField();
  const std::shared_ptr<const FieldIndex> index = fieldIndex;
  QVarLengthArray<int, 32> places(index->everyField.begin(), index->everyField.end());
  for (const TField *f : fields) {
    const auto [own, ownEnd] = LinksOfField(index->ofField, f);
    for (auto it = own; it != ownEnd; ++it) places.push_back(it->second);
  }
  // The places were gathered field by field, and the links must be told in list order.
  std::sort(places.begin(), places.end());
  TellInOrder(index->links, places, [&] { return fieldIndex != index; },
              [&fields](TDataLink *l) { l->FieldsChanged(fields); });
  if (OnDataChange) OnDataChange(this, nullptr);
}

// ================================================================ filter expressions

class TDataSet::FilterExpr {
public:
  // Parses the whole text at once by recursive descent, one method per level: or, and, not, then
  // comparison. "A = 1 or B = 2 and C = 3" therefore means A = 1 or both of the others. Anything
  // left after a complete expression is an error, so a mistyped filter fails when it is set up and
  // not row by row.
  FilterExpr(const QString &text, TDataSet *dataSet) : text(text), dataSet(dataSet) {
    root = parseOr();
    skipBlanks();
    if (pos < text.size()) fail();
  }
  bool Evaluate(TFilterOptions options) const { return truthy(eval(*root, options)); }

private:
  // Which members count depends on the kind: `op` for a comparison, `field` for a field, `literal`
  // for a constant. Not and the null tests have just the left side. The field pointers are
  // borrowed from the dataset, so an expression must not outlive them.
  struct Node {
    enum Kind { Or, And, Not, Compare, IsNull, IsNotNull, Field, Literal } kind;
    QString op;
    TField *field = nullptr;
    QVariant literal;
    std::unique_ptr<Node> left, right;
  };

  [[noreturn]] void fail() const { DatabaseError(QString("Invalid filter expression: %1").arg(text)); }

  void skipBlanks() {
    while (pos < text.size() && text[pos].isSpace()) ++pos;
  }
  // Matches whole words: "or" is not found in "order", because a letter follows it. The position
  // moves past the word on a match and past blanks in either case, so a failed try can be followed
  // by another.
  bool keyword(const char *word) {
    skipBlanks();
    const QString w = QString::fromLatin1(word);
    if (text.mid(pos, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
    const int end = pos + int(w.size());
    if (end < text.size() && (text[end].isLetterOrNumber() || text[end] == '_')) return false;
    pos = end;
    return true;
  }
  std::unique_ptr<Node> binary(Node::Kind kind, std::unique_ptr<Node> l, std::unique_ptr<Node> r) {
    auto n = std::make_unique<Node>();
    n->kind = kind;
    n->left = std::move(l);
    n->right = std::move(r);
    return n;
  }
  std::unique_ptr<Node> parseOr() {
    auto l = parseAnd();
    while (keyword("or")) l = binary(Node::Or, std::move(l), parseAnd());
    return l;
  }
  std::unique_ptr<Node> parseAnd() {
    auto l = parseNot();
    while (keyword("and")) l = binary(Node::And, std::move(l), parseNot());
    return l;
  }
  std::unique_ptr<Node> parseNot() {
    // Binds tighter than "and": "not A = 1 and B = 2" negates the first comparison alone. It calls
    // itself, so "not not" works.
    if (keyword("not")) return binary(Node::Not, parseNot(), nullptr);
    return parseCompare();
  }
  std::unique_ptr<Node> parseCompare() {
    skipBlanks();
    // Parentheses enclose conditions, not operands: in "(A) = 1" the parser wants an operator
    // after A, meets the closing parenthesis and fails.
    if (pos < text.size() && text[pos] == '(') {
      ++pos;
      auto inner = parseOr();
      skipBlanks();
      if (pos >= text.size() || text[pos] != ')') fail();
      ++pos;
      return inner;
    }
    auto l = parseOperand();
    if (keyword("is")) {
      const bool negated = keyword("not");
      if (!keyword("null")) fail();
      return binary(negated ? Node::IsNotNull : Node::IsNull, std::move(l), nullptr);
    }
    skipBlanks();
    // The two-character operators come first: with "<" tried earlier, "A <= 5" would leave "= 5"
    // to be read as an operand and fail. An operand with no operator after it is no condition and
    // ends in the failure below.
    static const char *ops[] = {"<>", "<=", ">=", "=", "<", ">"};
    for (const char *op : ops) {
      const QString o = QString::fromLatin1(op);
      if (text.mid(pos, o.size()) == o) {
        pos += int(o.size());
        auto n = binary(Node::Compare, std::move(l), parseOperand());
        n->op = o;
        return n;
      }
    }
    fail();
  }
  std::unique_ptr<Node> parseOperand() {
    skipBlanks();
    if (pos >= text.size()) fail();
    auto n = std::make_unique<Node>();
    const QChar c = text[pos];
    if (c == '\'') {
      QString s;
      ++pos;
      for (;;) {
        if (pos >= text.size()) fail();
        if (text[pos] == '\'') {
          // Two quotes in a row stand for one inside the text: 'it''s' gives it's. A text that is
          // not closed fails at the end of the filter.
          if (pos + 1 < text.size() && text[pos + 1] == '\'') {
            s += '\'';
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        s += text[pos++];
      }
      n->kind = Node::Literal;
      n->literal = s;
      return n;
    }
    if (c.isDigit() || c == '-' || c == '.') {
      const int start = pos++;
      while (pos < text.size() && (text[pos].isDigit() || text[pos] == '.')) ++pos;
      bool ok = false;
      const double v = text.mid(start, pos - start).toDouble(&ok);
      if (!ok) fail();
      n->kind = Node::Literal;
      n->literal = v;
      return n;
    }
    // The literal stays an empty QVariant, which eval treats as null. A field that is itself
    // called null can still be reached as [null].
    if (keyword("null")) {
      n->kind = Node::Literal;
      return n;
    }
    QString name;
    if (c == '[') {
      // Brackets allow names with blanks or other signs, taken as they stand up to the next
      // closing bracket.
      const int close = int(text.indexOf(']', pos));
      if (close < 0) fail();
      name = text.mid(pos + 1, close - pos - 1);
      pos = close + 1;
    } else {
      while (pos < text.size() && (text[pos].isLetterOrNumber() || text[pos] == '_')) name += text[pos++];
    }
    if (name.isEmpty()) fail();
    n->kind = Node::Field;
    // The name is resolved while parsing, so an unknown field raises its error here, and
    // evaluating a row needs no search by name.
    n->field = dataSet->FieldByName(name);
    return n;
  }

  static bool truthy(const QVariant &v) { return v.toBool(); }

  // Values are read through the fields, so the caller must have made the wanted record the one
  // being read, as accepts does through readRecord. "or" and "and" stop as soon as the left side
  // decides.
  QVariant eval(const Node &n, TFilterOptions options) const {
    switch (n.kind) {
    case Node::Or: return truthy(eval(*n.left, options)) || truthy(eval(*n.right, options));
    case Node::And: return truthy(eval(*n.left, options)) && truthy(eval(*n.right, options));
    case Node::Not: return !truthy(eval(*n.left, options));
    case Node::IsNull: return eval(*n.left, options).isNull();
    case Node::IsNotNull: return !eval(*n.left, options).isNull();
    case Node::Field: return n.field->Value();
    case Node::Literal: return n.literal;
    case Node::Compare: break;
    }
    const QVariant l = eval(*n.left, options), r = eval(*n.right, options);
    // Null follows its own rules here, not SQL's: null = null is true, null <> 5 is true, and the
    // four order comparisons with a null are false.
    if (l.isNull() || r.isNull()) return n.op == "<>" ? l.isNull() != r.isNull() : (n.op == "=" && l.isNull() && r.isNull());
    int cmp;
    if (r.typeId() == QMetaType::QString || l.typeId() == QMetaType::QString) {
      // When either side is text, both are compared as text. A field on the left then gives the
      // text AsString gives, so a date compared with a quoted date has to be written as the
      // module's settings write it.
      QString a = l.typeId() == QMetaType::QString ? l.toString() : n.left->field ? n.left->field->AsString() : l.toString();
      QString b = r.toString();
      const Qt::CaseSensitivity cs = (options & foCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
      // A star at the end matches by beginning, for = and <> alone: 'AB*' takes "ABC". With
      // foNoPartialCompare set, the star is an ordinary character.
      if (!(options & foNoPartialCompare) && b.endsWith('*') && (n.op == "=" || n.op == "<>")) {
        const bool match = a.startsWith(b.left(b.size() - 1), cs);
        return n.op == "=" ? match : !match;
      }
      cmp = QString::compare(a, b, cs);
    } else if (l.typeId() == QMetaType::QDateTime) {
      const QDateTime a = l.toDateTime(), b = r.toDateTime();
      cmp = a < b ? -1 : (a > b ? 1 : 0);
    } else {
      const double a = l.toDouble(), b = r.toDouble();
      cmp = a < b ? -1 : (a > b ? 1 : 0);
    }
    if (n.op == "=") return cmp == 0;
    if (n.op == "<>") return cmp != 0;
    if (n.op == "<") return cmp < 0;
    if (n.op == ">") return cmp > 0;
    if (n.op == "<=") return cmp <= 0;
    return cmp >= 0;
  }

  QString text;
  TDataSet *dataSet;
  int pos = 0;
  std::unique_ptr<Node> root;
};

// ================================================================ datasets

TDataSet::TDataSet(TComponent *owner) : TComponent(owner) {}

TDataSet::~TDataSet() {
  // Goes over a copy, since each source detaches itself from the list as it lets go of the
  // dataset.
  for (TDataSource *s : std::vector<TDataSource *>(dataSources)) s->SetDataSet(nullptr);
  for (TField *f : std::vector<TField *>(fields.list))
    if (f->persistent) f->dataSet = nullptr;
  fields.Clear();
  if (updateObject && updateObject->DataSet() == this) updateObject->SetDataSet(nullptr);
}

void TDataSet::AddField(TField *field) {
  // Refused while open because BindFields has already handed out columns and slots, and because
  // dropDefaultFields counts on the persistent fields standing first in the list.
  if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
  field->dataSet = this;
  fields.Add(field);
}

// The list is changed while the field still points here, and the pointer is cut last. The field
// itself is not destroyed; it can be added to another dataset.
void TDataSet::RemoveField(TField *field) {
  fields.Remove(field);
  field->dataSet = nullptr;
}

void TDataSet::AttachDataSource(TDataSource *source) { dataSources.push_back(source); }

void TDataSet::DetachDataSource(TDataSource *source) {
  dataSources.erase(std::remove(dataSources.begin(), dataSources.end(), source), dataSources.end());
}

void TDataSet::DataEvent(TDataEvent event, TField *field, int distance) {
  // a dataset walked in code, with no controls and none held back: nothing to tell, and
  // every move comes here
  if (dataSources.empty() && disableCount == 0 && event != deFieldChange && event != deUpdateState) return;
  // A changed field can change the calculated ones, so they are worked out before any source is
  // told. Changes made by the calculation itself are left out, or OnCalcFields would set itself
  // off again.
  if (event == deFieldChange && field && !field->Calculated() && !inCalc && (state == dsEdit || state == dsInsert))
    calcCurrent();
  // With controls disabled, field changes are noted once each and any other event marks the whole
  // dataset as changed; EnableControls tells the sources later. deUpdateRecord still goes through,
  // because Post needs what the controls hold even then.
  if (disableCount > 0 && event != deUpdateRecord && event != deCheckBrowseMode) {
    if (event == deFieldChange && field) {
      if (std::find(fieldsWhileDisabled.begin(), fieldsWhileDisabled.end(), field) == fieldsWhileDisabled.end())
        fieldsWhileDisabled.push_back(field);
    } else {
      wholesaleWhileDisabled = true;
    }
    if (event != deUpdateState) return;
    // Moves between browse, edit and insert can wait, but opening and closing are told at once,
    // even while disabled, as links must not go on treating a closed dataset as open.
    if (state != dsInactive && announcedState != dsInactive) {
      stateWhileDisabled = true;
      return;
    }
  }
  if (event == deUpdateState) announcedState = state;
  if (dataSources.empty()) return;
  // A source told may attach or detach sources, so the loop runs over a copy.
  const QVarLengthArray<TDataSource *, 8> sources(dataSources.begin(), dataSources.end());
  for (TDataSource *s : sources) s->DataEvent(event, field, distance);
}

void TDataSet::setState(TDataSetState value) {
  if (state == value) return;
  state = value;
  DataEvent(deUpdateState);
}

// ---------------------------------------------------------------- open and close

void TDataSet::SetActive(bool value) {
  if (value == Active()) return;
  if (value) openDataSet();
  else closeDataSet();
}

namespace {

// The packets of a dataset that fetches as needed, read as one source.
class ChainedRows : public TRowSource {
public:
  void Add(std::unique_ptr<TRowSource> rows) {
    // The start of a packet is the number of rows before it, so it has to be taken before the
    // packet is added.
    starts.push_back(RowCount());
    pages.push_back(std::move(rows));
  }
  int RowCount() const override { return pages.empty() ? 0 : starts.back() + pages.back()->RowCount(); }
  QVariant Value(int row, int column) const override {
    const auto [page, local] = locate(row);
    return page->Value(local, column);
  }
  TRowRead Float(int row, int column, double &value) const override {
    const auto [page, local] = locate(row);
    return page->Float(local, column, value);
  }
  bool Text(int row, int column, QString &value) const override {
    const auto [page, local] = locate(row);
    return page->Text(local, column, value);
  }
  bool DateTime(int row, int column, QDateTime &value) const override {
    const auto [page, local] = locate(row);
    return page->DateTime(local, column, value);
  }
  bool Utf8(int row, int column, QByteArrayView &value) const override {
    const auto [page, local] = locate(row);
    return page->Utf8(local, column, value);
  }

private:
  std::pair<const TRowSource *, int> locate(int row) const {
    // Finds the last packet that starts at or before the row. With packets of 100 and 50 rows the
    // starts are 0 and 100, and row 120 is row 20 of the second. An empty packet shares its start
    // with the next one, and upper_bound passes over it. The row must lie between 0 and RowCount()
    // - 1.
    const size_t page = size_t(std::upper_bound(starts.begin(), starts.end(), row) - starts.begin()) - 1;
    return {pages[page].get(), row - starts[page]};
  }
  std::vector<std::unique_ptr<TRowSource>> pages;
  std::vector<int> starts;
};

}  // namespace

// Adds a later packet of rows to an open result. The first packet is used as it is; when a second
// comes, both go into a chain. The first one starts at 0 there, so the row numbers the records
// already hold stay right.
void TDataSet::AppendRowSource(std::unique_ptr<TRowSource> rows) {
  if (!source) {
    SetRowSource(std::move(rows));
    return;
  }
  auto *chain = dynamic_cast<ChainedRows *>(source.get());
  if (!chain) {
    auto chained = std::make_unique<ChainedRows>();
    chained->Add(std::move(source));
    chain = chained.get();
    source = std::move(chained);
  }
  const int first = chain->RowCount();
  const int n = rows->RowCount();
  chain->Add(std::move(rows));
  const bool filtering = filtered && (filterExpr || OnFilterRecord);
  for (int i = 0; i < n; ++i) {
    // The record goes into the list before the filter is asked, because accepts reads it from
    // there. New indexes are higher than those in the view, which keeps the view in rising order
    // without a rebuild.
    Record r;
    r.Source = first + i;
    r.Id = nextId++;
    records.push_back(std::move(r));
    const int index = int(records.size()) - 1;
    if (!filtering || accepts(index)) view.push_back(index);
  }
}

bool TDataSet::FetchMore() {
  if (!rowsPending || !Active()) return false;
  const size_t before = view.size();
  rowsPending = InternalFetchMore();
  if (view.size() == before) return false;
  // The cursor had run onto the last row known so far; with rows after it now, that is no longer
  // the end.
  if (!view.empty() && eof && cursor < int(view.size()) - 1) eof = false;
  // a record being edited keeps what its controls hold; they catch up at its post
  if (state == dsBrowse) DataEvent(deDataSetChange);
  return true;
}

void TDataSet::FetchAll() {
  while (FetchMore()) {
  }
}

int TDataSet::RecordCount() const {
  // The true count needs all the rows, so asking for it on a dataset that fetches as needed brings
  // in the rest. Code that wants to stay with the rows at hand should not ask.
  if (rowsPending) const_cast<TDataSet *>(this)->FetchAll();
  return int(view.size());
}

void TDataSet::openDataSet() {
  if (BeforeOpen) BeforeOpen(this);
  records.clear();
  view.clear();
  source.reset();
  rowsPending = false;
  // Marks bookmarks taken before this opening as old; BookmarkValid and GotoBookmark then go by
  // record number instead of record id.
  ++generation;
  // On failure the records and the source are dropped and the default fields taken out again. The
  // state has not been changed yet, so the dataset is simply closed still and can be opened again.
  try {
    InternalOpen();
    BindFields();
  } catch (...) {
    records.clear();
    source.reset();
    dropDefaultFields();
    throw;
  }
  // Set directly and not through setState, which would tell the sources before the view, the
  // cursor and the calculated fields are ready. The events follow once they are.
  state = dsBrowse;
  cursor = 0;
  rebuildView(0);
  bof = true;
  eof = view.empty();
  calcCurrent();
  DataEvent(deUpdateState);
  DataEvent(deLayoutChange);
  if (AfterOpen) AfterOpen(this);
  if (!IsEmpty() && AfterScroll) AfterScroll(this);
}

void TField::SetDisplayFormat(const QString &value) {
  if (displayFormat == value) return;
  displayFormat = value;
  if (dataSet && dataSet->Active()) dataSet->DataEvent(deFieldChange, this);
}

void TDataSet::BindFields() {
  // Persistent fields keep their place; columns without one get a default field.
  dropDefaultFields();
  // the default fields the last close let go (see dropDefaultFields)
  std::vector<std::unique_ptr<TField>> kept = std::move(defaultFields);
  defaultFields.clear();
  int calcSlot = 0;
  // columns a persistent field already stands for (a statement of a few hundred columns
  // is opened for every document: no search of the fields per column)
  std::vector<bool> bound(size_t(fieldDefs.Count()), false);
  for (TField *f : fields.list) {
    // Calculated fields are numbered on their own, from 0, because their values live in calcBuffer
    // and not in the record. Lookup fields get no slot: their value is looked up at each read.
    if (f->FieldKind() != fkData) {
      if (f->Calculated()) f->slot = calcSlot++;
      continue;
    }
    const int def = fieldDefs.IndexOf(f->FieldName());
    // A persistent field of a column the statement does not return stops the opening.
    if (def < 0) DatabaseError(QString("Field '%1' not found").arg(f->FieldName()));
    f->column = def;
    bound[size_t(def)] = true;
  }
  // A reopen of the same columns takes the fields it let go back, each as it was made
  // (the stored row of a document is read again after every save: a few hundred fields
  // made and destroyed each time); other columns get new ones.
  bool again = !kept.empty();
  // Walks the columns that have no persistent field beside the fields let go at the last close.
  // All must agree in order, name and type, and none may be left over: one column more, fewer or
  // changed and the whole set is made anew. A field that got an owner or a component name
  // meanwhile is not reused either.
  size_t taken = 0;
  for (int i = 0; i < fieldDefs.Count() && again; ++i) {
    if (bound[size_t(i)]) continue;
    const TFieldDef &d = fieldDefs.Items(i);
    const TField *f = taken < kept.size() ? kept[taken++].get() : nullptr;
    again = f && f->fieldName == d.Name && f->dataType == d.DataType && !f->Owner() && f->Name().isEmpty();
  }
  again = again && taken == kept.size();
  if (!again) {
    kept.clear();
    // the names found of the fields let go name others now
    fields.Invalidate();
  }
  for (int i = 0, next = 0; i < fieldDefs.Count(); ++i) {
    const TFieldDef &d = fieldDefs.Items(i);
    if (bound[size_t(i)]) continue;
    if (again) {
      TField *f = kept[size_t(next++)].get();
      // every member a setter reaches, as a field made for the column has it
      f->displayLabel.clear();
      f->displayFormat.clear();
      f->editFormat.clear();
      f->editMask.clear();
      f->keyFields.clear();
      f->lookupKeyFields.clear();
      f->lookupResultField.clear();
      f->lookupDataSet = nullptr;
      f->fieldKind = fkData;
      f->displayWidth = 0;
      f->visible = true;
      f->readOnly = false;
      f->providerFlags = pfInUpdate | pfInWhere;
      f->validating = nullptr;
      f->OnValidate = nullptr;
      f->OnChange = nullptr;
      f->OnGetText = nullptr;
      f->OnSetText = nullptr;
      f->SetTag(0);
      f->SetSize(d.Size);
      f->SetRequired(d.Required);
      f->column = i;
      f->dataSet = this;
      // the same fields in the same places: the names found before the close find them again
      fields.list.push_back(f);
      continue;
    }
    std::unique_ptr<TField> f(CreateField(d.DataType));
    f->persistent = false;
    f->SetFieldName(d.Name);
    f->SetSize(d.Size);
    f->SetRequired(d.Required);
    f->column = i;
    f->dataSet = this;
    fields.Add(f.get());
    defaultFields.push_back(std::move(f));
  }
  if (again) {
    defaultFields = std::move(kept);
    // Brings back the parked entries of the name cache. dropDefaultFields stored place 5 as -7,
    // and -2 - (-7) is 5 again. Place 0 becomes -2, so -1 is not a parked value and is left alone.
    for (TFields::Recent &r : fields.recent)
      if (r.index < -1) r.index = -2 - r.index;
    // the same names at the same places: the index of the open before finds them, unless a
    // search of the list without them built one of its own meanwhile
    if (fields.nameSlots.empty()) fields.nameSlots = std::move(fields.parkedSlots);
    else fields.nameSlots.clear();
    fields.parkedSlots.clear();
    // nor is what was worked out from the list while it was closed
    fields.layout = TFields::NewLayout();
  }
  // Record values are kept in FieldDefs order.
  for (TField *f : fields.list)
    if (f->FieldKind() == fkData) f->slot = f->column;
  // Sizes what is kept per record: the edit buffer and the modified marks have one entry per
  // column, calcBuffer one per calculated field.
  dataFieldCount = fieldDefs.Count();
  calcFieldCount = calcSlot;
  calcBuffer.assign(size_t(calcFieldCount), QVariant());
}

// In one pass: removing them one by one searched the list once per field, and a statement
// of a few hundred columns is opened and closed for every document. The fields are kept,
// out of the list, for the next open (BindFields), and so are the names found of them:
// parked where no search finds them (any change to the list forgets them).
void TDataSet::dropDefaultFields() {
  // Also called at the next opening, when the fields are already out; the first one having no
  // dataset shows that. Going on would replace the parked index with an empty one.
  if (defaultFields.empty() || !defaultFields.front()->dataSet) return;
  auto &list = fields.list;
  list.erase(std::remove_if(list.begin(), list.end(), [](const TField *f) { return !f->persistent; }), list.end());
  // the persistent fields come first (no field is added to an open dataset): their places stand;
  // the index of names waits for the reopen, as the names found do (hashes and otherNames stay
  // as the index left them until a search builds another)
  fields.parkedSlots = std::move(fields.nameSlots);
  fields.nameSlots.clear();
  // Entries for default fields are coded as negative numbers, which FindField does not accept as a
  // hit, and BindFields can decode them. Entries for persistent fields stay in use while the
  // dataset is closed.
  for (TFields::Recent &r : fields.recent)
    if (r.index >= int(list.size())) r.index = -2 - r.index;
  // what was worked out from the list before (an update object's fields) is not this list's
  fields.layout = TFields::NewLayout();
  for (const auto &f : defaultFields) f->dataSet = nullptr;
}

void TDataSet::closeDataSet() {
  if (BeforeClose) BeforeClose(this);
  // Closing drops an unfinished edit or insert; it does not post it. Callers that want it kept
  // must post first.
  if (state == dsEdit || state == dsInsert) {
    editBuffer.clear();
    insertedRecord = -1;
  }
  InternalClose();
  records.clear();
  view.clear();
  source.reset();
  rowsPending = false;
  dropDefaultFields();
  for (TField *f : fields.list) f->column = -1;
  bof = eof = true;
  modified = false;
  // Told last, when the rows and default fields are gone, so a link that reads on hearing of it
  // finds a closed dataset.
  setState(dsInactive);
  if (AfterClose) AfterClose(this);
}

// A record starts as a row number and an id; its values stay in the source until something needs a
// copy. That keeps opening a large result cheap.
void TDataSet::SetRowSource(std::unique_ptr<TRowSource> rows) {
  source = std::move(rows);
  const int n = source->RowCount();
  records.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    Record &r = records.emplace_back();
    r.Source = i;
    r.Id = nextId++;
  }
}

// The values must be in FieldDefs order, as a data field's slot is its column. The current record
// is found again by its id, since the view is built anew.
void TDataSet::AppendRecordValues(QVariantList values) {
  const quint64 keep = currentId();
  Record r;
  r.Values = std::move(values);
  r.Id = nextId++;
  records.push_back(std::move(r));
  if (Active()) rebuildView(keep);
}

// Empties an open dataset without closing it: the fields stay bound, and an edit under way ends in
// browse state without being posted.
void TDataSet::ClearRecords() {
  records.clear();
  view.clear();
  source.reset();
  cursor = 0;
  bof = eof = true;
  if (state == dsEdit || state == dsInsert) setState(dsBrowse);
  insertedRecord = -1;
  calcCurrent();
  DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- record access

const TDataSet::Record *TDataSet::currentRecord() const {
  // Null when there is no current record. The pointer leads into the vector of records, so it must
  // be fetched again after anything that may add or remove one, as finishPost does.
  if (view.empty() || cursor < 0 || cursor >= int(view.size())) return nullptr;
  return &records[size_t(view[size_t(cursor)])];
}

TDataSet::Record *TDataSet::currentRecord() {
  return const_cast<Record *>(static_cast<const TDataSet *>(this)->currentRecord());
}

QVariant TDataSet::recordValue(const Record &rec, const TField *field) const {
  // Values of its own outrank the fetched row: a record has them once it was changed or added in
  // memory. An empty list is the sign that there are none.
  if (!rec.Values.isEmpty()) return rec.Values[field->slot];
  if (rec.Source >= 0 && source) return source->Value(rec.Source, field->column);
  return QVariant();
}

// Copies a whole record in column order. Edit fills its buffer with this, and the cached updates
// keep it as the values before the change.
QVariantList TDataSet::materialize(const Record &rec) const {
  if (!rec.Values.isEmpty()) return rec.Values;
  QVariantList values;
  values.reserve(dataFieldCount);
  for (int c = 0; c < dataFieldCount; ++c)
    values.append(rec.Source >= 0 && source ? source->Value(rec.Source, c) : QVariant());
  return values;
}

// The order decides which value is seen. A record being read aside comes before the edit buffer,
// so filtering, searching and applying can read other records while one is being edited.
QVariant TDataSet::FieldValue(const TField *field) const {
  if (field->Lookup()) return lookupValue(field);
  if (field->Calculated()) {
    const std::vector<QVariant> &buffer = readCalc ? *readCalc : calcBuffer;
    return field->slot >= 0 && field->slot < int(buffer.size()) ? buffer[size_t(field->slot)] : QVariant();
  }
  if (field->slot < 0) return QVariant();
  if (readRecord) return recordValue(*readRecord, field);
  if (state == dsEdit || state == dsInsert) return editBuffer.value(field->slot);
  const Record *rec = currentRecord();
  return rec ? recordValue(*rec, field) : QVariant();
}

// The record being read (ReadRecord's, or the current one while browsing) when
// it is still the fetched row as it came, unchanged.
inline const TDataSet::Record *TDataSet::fetchedRecord(const TField *field) const {
  if (field->FieldKind() != fkData || field->column < 0 || !source) return nullptr;
  const Record *rec = readRecord;
  if (!rec) {
    // the current record, found here: this runs for every field read of every row
    if (state != dsBrowse || size_t(cursor) >= view.size()) return nullptr;
    rec = &records[size_t(view[size_t(cursor)])];
  }
  // As soon as a record has values of its own, the source holds the old ones and must not be read
  // directly.
  return rec->Source >= 0 && rec->Values.isEmpty() ? rec : nullptr;
}

TRowRead TDataSet::FieldFloat(const TField *field, double &value) const {
  const Record *rec = fetchedRecord(field);
  return rec ? source->Float(rec->Source, field->column, value) : TRowRead::Ask;
}

bool TDataSet::FieldText(const TField *field, QString &value) const {
  const Record *rec = fetchedRecord(field);
  return rec && source->Text(rec->Source, field->column, value);
}

bool TDataSet::FieldUtf8(const TField *field, QByteArrayView &value) const {
  const Record *rec = fetchedRecord(field);
  return rec && source->Utf8(rec->Source, field->column, value);
}

bool TDataSet::FieldDateTime(const TField *field, QDateTime &value) const {
  const Record *rec = fetchedRecord(field);
  return rec && source->DateTime(rec->Source, field->column, value);
}

// The value before the change, which an update object needs to find the row. For a cached change
// it comes from Original. During an edit the record itself still holds it, as the changes are in
// the edit buffer. A record being inserted has none.
QVariant TDataSet::FieldOldValue(const TField *field) const {
  if (field->FieldKind() != fkData || field->slot < 0) return FieldValue(field);
  const Record *rec = readRecord ? readRecord : currentRecord();
  if (!rec || (!readRecord && state == dsInsert)) return QVariant();
  if (rec->Original) return rec->Original->value(field->slot);
  return recordValue(*rec, field);
}

bool TDataSet::FieldModified(const TField *field) const {
  if (state != dsEdit && state != dsInsert) return false;
  // blobModified has one mark per column of whatever type, not just for blobs. The marks are
  // cleared when an edit or insert begins and set by SetFieldValue, even if the new value equals
  // the old.
  return field->slot >= 0 && size_t(field->slot) < blobModified.size() && blobModified[size_t(field->slot)];
}

// Takes the key values from this dataset's record and searches the other dataset for them, from
// its first row, at each read. A lone null key gives null without a search.
QVariant TDataSet::lookupValue(const TField *field) const {
  TDataSet *target = field->LookupDataSet();
  if (!target || !target->Active()) return QVariant();
  const QStringList keys = field->KeyFields().split(';', Qt::SkipEmptyParts);
  QVariantList values;
  for (const QString &k : keys) values << FieldByName(k.trimmed())->Value();
  if (values.size() == 1 && values[0].isNull()) return QVariant();
  return target->Lookup(field->LookupKeyFields(), values.size() == 1 ? values[0] : QVariant(values),
                        field->LookupResultField());
}

void TDataSet::SetFieldValue(TField *field, const QVariant &value) {
  if (field->Lookup()) DatabaseError(QString("Field '%1' cannot be modified").arg(field->FieldName()));
  if (field->Calculated()) {
    // Calculated fields may be set from OnCalcFields in any state; elsewhere they need an edit or
    // insert like the others.
    if (!inCalc && state != dsEdit && state != dsInsert)
      DatabaseError("Dataset not in edit or insert mode");
    std::vector<QVariant> &buffer = readCalc ? *readCalc : calcBuffer;
    if (field->slot >= 0 && field->slot < int(buffer.size())) buffer[size_t(field->slot)] = value;
    return;
  }
  if (state != dsEdit && state != dsInsert) DatabaseError("Dataset not in edit or insert mode");
  if (field->ReadOnly()) DatabaseError(QString("Field '%1' cannot be modified").arg(field->FieldName()));
  if (field->OnValidate) {
    // Lets the handler see the offered value through the field. The pointer leads to this call's
    // argument, so it has to be cleared on both ways out. A handler that throws leaves the stored
    // value as it was.
    field->validating = &value;
    try {
      field->OnValidate(field);
    } catch (...) {
      field->validating = nullptr;
      throw;
    }
    field->validating = nullptr;
  }
  // The value is stored before OnChange and the event, so that both read the new one. OnChange
  // runs first, and what it sets in other fields is in place when the controls are told of this
  // one.
  editBuffer[field->slot] = value;
  if (size_t(field->slot) < blobModified.size()) blobModified[size_t(field->slot)] = true;
  modified = true;
  if (field->OnChange) field->OnChange(field);
  DataEvent(deFieldChange, field);
}

// ---------------------------------------------------------------- calculated fields

void TDataSet::calcInto(std::vector<QVariant> &buffer) {
  // Cleared first, so a field the handler does not set comes out null rather than with the value
  // of another record.
  std::fill(buffer.begin(), buffer.end(), QVariant());
  if (!OnCalcFields || calcFieldCount == 0) return;
  std::vector<QVariant> *savedCalc = readCalc;
  // While the handler runs, calculated fields are read from and written to this buffer. The old
  // pointer and flag are put back even when it throws, which also lets one calculation run inside
  // another.
  readCalc = &buffer;
  const bool savedIn = inCalc;
  inCalc = true;
  try {
    OnCalcFields(this);
  } catch (...) {
    inCalc = savedIn;
    readCalc = savedCalc;
    throw;
  }
  inCalc = savedIn;
  readCalc = savedCalc;
}

void TDataSet::calcCurrent() {
  if (calcFieldCount == 0) return;
  // With no record there is nothing to calculate from, and the values of the last record must not
  // linger.
  if (!currentRecord() && state != dsInsert) {
    std::fill(calcBuffer.begin(), calcBuffer.end(), QVariant());
    return;
  }
  calcInto(calcBuffer);
}

void TDataSet::ReadRecord(int recNo, const std::function<void()> &reader) {
  if (recNo < 1 || recNo > int(view.size())) DatabaseError("Record not found");
  // The current record is read as it stands, with its edit buffer if it is being edited. Any other
  // one is read from its stored values.
  const bool isCurrent = recNo - 1 == cursor;
  if (isCurrent) {
    reader();
    return;
  }
  readingRecord(size_t(view[size_t(recNo - 1)]), reader);
}

// Makes the fields answer for another record while the reader runs, without moving the cursor or
// raising scroll events. It takes a place in the records, not in the view, so records marked as
// deleted can be read too. The reader must not add or remove records, since readRecord points into
// their vector.
void TDataSet::readingRecord(size_t recordIndex, const std::function<void()> &reader) {
  const Record *savedRecord = readRecord;
  std::vector<QVariant> *savedCalc = readCalc;
  std::vector<QVariant> calc(static_cast<size_t>(calcFieldCount));
  readRecord = &records[recordIndex];
  struct Restore {
    TDataSet *ds;
    const Record *r;
    std::vector<QVariant> *c;
    ~Restore() {
      ds->readRecord = r;
      ds->readCalc = c;
    }
  } restore{this, savedRecord, savedCalc};
  // readRecord is already set, so the handler calculates from this record. calcInto puts readCalc
  // back when it ends, so the reader's own setting has to come after it.
  if (calcFieldCount > 0) calcInto(calc);
  readCalc = &calc;
  reader();
}

// ---------------------------------------------------------------- view and navigation

bool TDataSet::accepts(int recordIndex) {
  const Record &rec = records[size_t(recordIndex)];
  if (rec.Status == usDeleted) return false;
  // The record being inserted stays visible whatever the filter says; otherwise it would vanish
  // while its fields are still empty.
  if (!filtered || recordIndex == insertedRecord) return true;
  if (!filterExpr && !OnFilterRecord) return true;
  const Record *savedRecord = readRecord;
  readRecord = &rec;
  bool accept = true;
  try {
    // The expression is tried first, and the handler is asked just about records that passed it.
    if (filterExpr) accept = filterExpr->Evaluate(filterOptions);
    if (accept && OnFilterRecord) OnFilterRecord(this, accept);
  } catch (...) {
    readRecord = savedRecord;
    throw;
  }
  readRecord = savedRecord;
  return accept;
}

quint64 TDataSet::currentId() const {
  const Record *rec = currentRecord();
  return rec ? rec->Id : 0;
}

// Lists anew the records to be shown, in record order, and puts the cursor on the one with the
// given id, or on the first when the id is 0 or no longer in view. bof and eof are set just for an
// empty view; otherwise they are the caller's to set.
void TDataSet::rebuildView(quint64 curId) {
  view.clear();
  const int n = int(records.size());
  if (filtered && (filterExpr || OnFilterRecord)) {
    view.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
      if (accepts(i)) view.push_back(i);
  } else {
    // every record but the deleted ones, in one pass: a dataset opened over a large result
    view.resize(size_t(n));
    int k = 0;
    for (int i = 0; i < n; ++i)
      if (records[size_t(i)].Status != usDeleted) view[size_t(k++)] = i;
    view.resize(size_t(k));
  }
  cursor = 0;
  if (curId)
    for (int i = 0; i < int(view.size()); ++i)
      if (records[size_t(view[size_t(i)])].Id == curId) cursor = i;
  if (view.empty()) bof = eof = true;
}

// The position must be inside the view. BeforeScroll still sees the old record; the calculated
// fields are worked out for the new one before the controls and AfterScroll hear of it.
void TDataSet::moveTo(int position, bool events) {
  if (events && BeforeScroll) BeforeScroll(this);
  const int old = cursor;
  cursor = position;
  calcCurrent();
  // a loop's every row: with no controls and none held back there is no one to tell
  if (!dataSources.empty() || disableCount > 0) DataEvent(deDataSetScroll, nullptr, cursor - old);
  if (events && AfterScroll) AfterScroll(this);
}

[[noreturn, gnu::noinline]] static void notActive() {
  DatabaseError("Cannot perform this operation on a closed dataset");
}

static void checkActive(const TDataSet *ds) {
  if (!ds->Active()) [[unlikely]] notActive();
}

void TDataSet::First() {
  checkActive(this);
  CheckBrowseMode();
  if (BeforeScroll) BeforeScroll(this);
  // Does not go through moveTo: the events are raised even when the cursor is there already, so
  // First also refreshes the controls.
  cursor = 0;
  bof = true;
  eof = view.empty();
  calcCurrent();
  DataEvent(deDataSetChange);
  if (AfterScroll) AfterScroll(this);
}

void TDataSet::Last() {
  checkActive(this);
  CheckBrowseMode();
  // The last row is known once all the packets are in.
  FetchAll();
  if (BeforeScroll) BeforeScroll(this);
  cursor = view.empty() ? 0 : int(view.size()) - 1;
  eof = true;
  bof = view.empty();
  calcCurrent();
  DataEvent(deDataSetChange);
  if (AfterScroll) AfterScroll(this);
}

int TDataSet::MoveBy(int distance) {
  checkActive(this);
  // browsing with no controls there is nothing to post nor to ask (a loop's every row)
  if (state != dsBrowse || !dataSources.empty()) CheckBrowseMode();
  // Leaves bof and eof untouched.
  if (distance == 0) return 0;
  bof = eof = false;
  if (view.empty()) {
    bof = eof = true;
    return 0;
  }
  int target = cursor + distance;
  // Fetches packets until the wanted row is there or no more come.
  while (target >= int(view.size()) && FetchMore()) {
  }
  if (target < 0) {
    target = 0;
    bof = true;
  } else if (target >= int(view.size())) {
    target = int(view.size()) - 1;
    eof = true;
  }
  // Returns the rows really moved, which may be fewer than asked. In a view of three, from the
  // second row, MoveBy(5) is held at the third, sets eof and returns 1. Called once more with 1 it
  // returns 0 and eof stays true, which is what ends a loop over the rows.
  const int moved = target - cursor;
  if (moved != 0) moveTo(target, true);
  return moved;
}

void TDataSet::SetRecNo(int value) {
  checkActive(this);
  CheckBrowseMode();
  while (value > int(view.size()) && FetchMore()) {
  }
  // Record numbers start at 1. A number out of range, or the current one, changes nothing and
  // raises no error.
  if (value < 1 || value > int(view.size()) || value - 1 == cursor) return;
  bof = eof = false;
  moveTo(value - 1, true);
}

int TDataSet::indexOfRecordId(quint64 id) const {
  for (int i = 0; i < int(view.size()); ++i)
    if (records[size_t(view[size_t(i)])].Id == id) return i;
  return -1;
}

TBookmark TDataSet::GetBookmark() const {
  const Record *rec = currentRecord();
  if (!rec) return TBookmark();
  return TBookmark{rec->Id, RecNo(), generation};
}

bool TDataSet::BookmarkValid(const TBookmark &bookmark) const {
  if (bookmark.IsNull() || !Active()) return false;
  // Within one opening the id finds the record wherever sorting or filtering has put it, and the
  // bookmark fails if the record is gone from the view. Ids are given anew at each opening, so an
  // older bookmark has just its number.
  if (bookmark.Generation == generation) return indexOfRecordId(bookmark.Id) >= 0;
  return bookmark.RecNo <= int(view.size());  // after a reopen, the same record number
}

void TDataSet::GotoBookmark(const TBookmark &bookmark) {
  checkActive(this);
  CheckBrowseMode();
  if (!BookmarkValid(bookmark)) DatabaseError("Record not found");
  const int position = bookmark.Generation == generation ? indexOfRecordId(bookmark.Id) : bookmark.RecNo - 1;
  bof = eof = false;
  moveTo(position, true);
}

// Compares the record being read with the wanted values, key by key. Null matches null alone, and
// a key beyond the end of the list counts as null. The field's text is compared if the field or
// the value is text, otherwise dates as dates and the rest as numbers. loPartialKey applies to all
// the text keys, not just the last.
bool TDataSet::matchValues(const std::vector<TField *> &keys, const QVariantList &values,
                           TLocateOptions options) const {
  for (size_t k = 0; k < keys.size(); ++k) {
    const QVariant have = keys[k]->Value();
    const QVariant want = values.value(int(k));
    if (want.isNull() || have.isNull()) {
      if (want.isNull() != have.isNull()) return false;
      continue;
    }
    if (want.typeId() == QMetaType::QString || isTextType(keys[k]->DataType())) {
      const QString a = keys[k]->AsString(), b = want.toString();
      const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
      if (options & loPartialKey ? !a.startsWith(b, cs) : a.compare(b, cs) != 0) return false;
    } else if (IsDateTimeType(keys[k]->DataType())) {
      if (keys[k]->AsDateTime() != want.toDateTime()) return false;
    } else if (keys[k]->AsFloat() != want.toDouble()) {
      return false;
    }
  }
  return true;
}

static QVariantList keyValueList(const QVariant &values, int count) {
  // Several keys need a list. With one key a plain value or a list of one is accepted.
  if (count > 1 || values.typeId() == QMetaType::QVariantList) return values.toList();
  return QVariantList{values};
}

// Searches from the first record whatever the cursor, reading records aside, so no scroll event is
// raised until a match is found. Without a match it returns false and the cursor stays. An edit
// under way is posted or cancelled first.
bool TDataSet::Locate(const QString &keyFields, const QVariant &keyValues, TLocateOptions options) {
  checkActive(this);
  CheckBrowseMode();
  FetchAll();
  std::vector<TField *> keys;
  for (const QString &k : keyFields.split(';', Qt::SkipEmptyParts)) keys.push_back(FieldByName(k.trimmed()));
  const QVariantList values = keyValueList(keyValues, int(keys.size()));
  for (int i = 0; i < int(view.size()); ++i) {
    bool match = false;
    ReadRecord(i + 1, [&] { match = matchValues(keys, values, options); });
    if (match) {
      bof = eof = false;
      if (i != cursor) moveTo(i, true);
      return true;
    }
  }
  return false;
}

// Like Locate, but moves nothing and leaves an edit under way alone, so lookup fields can use it
// at each read. One result field gives its value, several give a list in the order named, and no
// match gives null.
QVariant TDataSet::Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields) {
  checkActive(this);
  FetchAll();
  std::vector<TField *> keys;
  for (const QString &k : keyFields.split(';', Qt::SkipEmptyParts)) keys.push_back(FieldByName(k.trimmed()));
  const QVariantList values = keyValueList(keyValues, int(keys.size()));
  std::vector<TField *> results;
  for (const QString &r : resultFields.split(';', Qt::SkipEmptyParts)) results.push_back(FieldByName(r.trimmed()));
  for (int i = 0; i < int(view.size()); ++i) {
    QVariant answer;
    bool match = false;
    ReadRecord(i + 1, [&] {
      match = matchValues(keys, values, 0);
      if (!match) return;
      if (results.size() == 1) {
        answer = results[0]->Value();
      } else {
        QVariantList list;
        for (TField *r : results) list << r->Value();
        answer = list;
      }
    });
    if (match) return answer;
  }
  return QVariant();
}

// ---------------------------------------------------------------- filtering

void TDataSet::SetFilter(const QString &value) {
  filter = value;
  filterExpr.reset();
  // On a closed dataset the text is just kept; parsing needs the fields, so a wrong filter raises
  // its error with the dataset open and filtering on.
  if (Active()) Refilter();
}

void TDataSet::SetFiltered(bool value) {
  if (filtered == value) return;
  filtered = value;
  if (Active()) Refilter();
}

void TDataSet::SetFilterOptions(TFilterOptions value) {
  filterOptions = value;
  if (Active()) Refilter();
}

// Settles an edit under way, parses the filter again and shows the result from the first record.
// The old expression goes before the parsing, so after a failed one no outdated filter is applied.
void TDataSet::Refilter() {
  checkActive(this);
  CheckBrowseMode();
  filterExpr.reset();
  if (filtered && !filter.trimmed().isEmpty()) filterExpr = std::make_unique<FilterExpr>(filter, this);
  rebuildView(0);
  cursor = 0;
  bof = true;
  eof = view.empty();
  calcCurrent();
  DataEvent(deDataSetChange);
  if (AfterScroll) AfterScroll(this);
}

void TDataSet::EnableControls() {
  // Calls nest: just the one that brings the count to 0 goes on, and one too many is ignored.
  if (disableCount == 0 || --disableCount > 0) return;
  // The state is told before the data, and just if it differs from the last one told: an edit
  // posted within the disabled span leaves both at dsBrowse and needs no event.
  if (std::exchange(stateWhileDisabled, false) && announcedState != state) DataEvent(deUpdateState);
  std::vector<TField *> fields;
  fields.swap(fieldsWhileDisabled);
  // Only fields of the current record changed: the controls of the other fields show their
  // values already, and refreshing hundreds of them is the cost a disabled span should save.
  if (!std::exchange(wholesaleWhileDisabled, false) && !fields.empty()) {
    for (TDataSource *s : std::vector<TDataSource *>(dataSources)) s->FieldsChanged(fields);
    return;
  }
  // Also sent when nothing was noted while disabled, so the controls are refreshed at least once.
  DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- editing

void TDataSet::CheckCanModify() const {
  checkActive(this);
  if (!CanModify()) DatabaseError("Cannot modify a read-only dataset");
}

// Does nothing if an edit or insert is under way, and on an empty dataset it becomes an insert, so
// callers can set fields afterwards in either case.
void TDataSet::Edit() {
  if (state == dsEdit || state == dsInsert) return;
  CheckCanModify();
  if (view.empty()) {
    Insert();
    return;
  }
  if (BeforeEdit) BeforeEdit(this);
  // Works on a copy: the record keeps its old values until Post, so Cancel has just to drop the
  // buffer.
  editBuffer = materialize(*currentRecord());
  blobModified.assign(size_t(dataFieldCount), false);
  modified = false;
  setState(dsEdit);
  DataEvent(deRecordChange);
  if (AfterEdit) AfterEdit(this);
}

void TDataSet::Insert() { startInsert(false); }
void TDataSet::Append() { startInsert(true); }

void TDataSet::startInsert(bool append) {
  CheckCanModify();
  CheckBrowseMode();
  if (BeforeInsert) BeforeInsert(this);
  if (BeforeScroll) BeforeScroll(this);
  Record r;
  r.Id = nextId++;
  r.Status = usInserted;
  // Append puts the record after all the others, including those the filter hides; Insert puts it
  // before the current one.
  int at = append || view.empty() ? int(records.size()) : view[size_t(cursor)];
  records.insert(records.begin() + at, std::move(r));
  insertedRecord = at;
  if (filtered && (filterExpr || OnFilterRecord)) {
    rebuildView(0);
    for (int i = 0; i < int(view.size()); ++i)
      if (view[size_t(i)] == at) cursor = i;
  } else {
    // Unfiltered, the view is every live record in order: shifted in place, so
    // that appending many rows stays linear.
    const auto position = std::lower_bound(view.begin(), view.end(), at);
    // The records after the new one moved up by one, and so must their indexes. Inserting at 2
    // with a view of 0, 2, 3 gives 0, 3, 4 and then 0, 2, 3, 4, with the cursor on the new record.
    for (auto i = position; i != view.end(); ++i) ++*i;
    const auto inserted = view.insert(position, at);
    cursor = int(inserted - view.begin());
  }
  editBuffer = QVariantList();
  for (int i = 0; i < dataFieldCount; ++i) editBuffer.append(QVariant());
  blobModified.assign(size_t(dataFieldCount), false);
  bof = eof = false;
  // Set directly, so that OnNewRecord can write to the fields before the sources are told of the
  // new state further down.
  state = dsInsert;
  try {
    if (OnNewRecord) {
      OnNewRecord(this);
      // Starting values are no changes by the user: marks and `modified` are cleared after the
      // handler, so CheckBrowseMode cancels an insert nobody has touched instead of posting it.
      std::fill(blobModified.begin(), blobModified.end(), false);
    }
  } catch (...) {
    // If the handler fails, the blank record is taken out again and the dataset is back in browse
    // state.
    records.erase(records.begin() + at);
    insertedRecord = -1;
    state = dsBrowse;
    rebuildView(0);
    throw;
  }
  modified = false;
  calcCurrent();
  DataEvent(deUpdateState);
  DataEvent(deDataSetChange);
  if (AfterInsert) AfterInsert(this);
  if (AfterScroll) AfterScroll(this);
}

void TDataSet::UpdateRecord() {
  if (state != dsEdit && state != dsInsert) DatabaseError("Dataset not in edit or insert mode");
  DataEvent(deUpdateRecord);
}

// Replaces the current record's values with ones read again, in column order, without reopening.
// It does not count as a change: the status stays usUnmodified and no update is written.
void TDataSet::RefreshRecord(const QVariantList &values) {
  checkActive(this);
  if (state != dsBrowse) DatabaseError("Dataset in edit or insert mode");
  Record *rec = currentRecord();
  if (!rec) DatabaseError("Cannot perform this operation on an empty dataset");
  // the values read again would hide the change, and writing it would undo them
  if (rec->Status != usUnmodified) DatabaseError("The record has a cached change");
  if (values.size() != dataFieldCount)
    DatabaseError(QString("%1 values given for %2 fields").arg(values.size()).arg(dataFieldCount));
  // as read, as a reopening would show them
  rec->Values = values;
  calcCurrent();
  DataEvent(deRecordChange);
}

void TDataSet::checkRequired() {
  for (TField *f : fields.list)
    if (f->FieldKind() == fkData && f->Required() && !f->ReadOnly() &&
        editBuffer.value(f->slot).toString().trimmed().isEmpty())  // blank text is empty, as the server takes it
      DatabaseError(QString("Field '%1' must have a value").arg(f->DisplayLabel()));
}

// The controls hand over their values once, then checking and writing may be repeated as
// OnPostError decides. The buffer and the edit state are let go at the end of finishPost, so when
// writing fails the user's values are still there to correct.
void TDataSet::Post() {
  UpdateRecord();
  for (;;) {
    try {
      if (BeforePost) BeforePost(this);
      checkRequired();
      finishPost();
      break;
    } catch (EDatabaseError &e) {
      TDataAction action = daFail;
      if (OnPostError) OnPostError(this, e, action);
      if (action == daRetry) continue;
      if (action == daAbort) Abort();
      throw;
    }
  }
  if (AfterPost) AfterPost(this);
}

void TDataSet::finishPost() {
  Record *rec = currentRecord();
  const bool inserting = state == dsInsert;
  if (writesThrough()) {
    // Written at once: the update object reads the new values from the edit buffer.
    applyWithHandlers(inserting ? ukInsert : ukModify);
    // Fetched again because the handlers called while writing can change the records, and the old
    // pointer may then lead nowhere.
    rec = currentRecord();
    rec->Values = editBuffer;
    rec->Source = -1;
    rec->Status = usUnmodified;
    rec->Original.reset();
  } else if (cachedUpdates) {
    // The values before the change are kept at the first change alone, so a second edit still
    // knows what the server has. A cached new record stays usInserted through later edits and goes
    // out as one insert with its last values.
    if (!inserting && rec->Status == usUnmodified) {
      rec->Original = std::make_unique<QVariantList>(materialize(*rec));
      rec->Status = usModified;
    }
    rec->Values = editBuffer;
    rec->Applied = false;
  } else {
    rec->Values = editBuffer;
    rec->Status = usUnmodified;
  }
  insertedRecord = -1;
  editBuffer.clear();
  modified = false;
  setState(dsBrowse);
  calcCurrent();
  DataEvent(deDataSetChange);
}

void TDataSet::Cancel() {
  if (state != dsEdit && state != dsInsert) return;
  if (BeforeCancel) BeforeCancel(this);
  const bool inserting = state == dsInsert;
  editBuffer.clear();
  modified = false;
  if (inserting) {
    const int at = insertedRecord;
    insertedRecord = -1;
    records.erase(records.begin() + at);
    // Back to browsing before the view is rebuilt, so that a filter reads the records and not the
    // emptied edit buffer.
    state = dsBrowse;
    const int keep = cursor;
    rebuildView(0);
    // The cursor keeps its place by number, held to the last record: cancelling an append after
    // three records takes it from 3 to 2.
    cursor = view.empty() ? 0 : std::min(keep, int(view.size()) - 1);
    bof = cursor == 0;
    eof = view.empty();
  }
  state = dsBrowse;
  calcCurrent();
  DataEvent(deUpdateState);
  DataEvent(deDataSetChange);
  if (AfterCancel) AfterCancel(this);
}

void TDataSet::Delete() {
  checkActive(this);
  // Deleting a record that is still being entered just cancels it; there is nothing to write.
  if (state == dsInsert) {
    Cancel();
    return;
  }
  if (view.empty()) DatabaseError("Cannot perform this operation on an empty dataset");
  CheckCanModify();
  // An edit under way is posted if anything was changed, and cancelled otherwise, before the
  // record is deleted.
  CheckBrowseMode();
  for (;;) {
    try {
      if (BeforeDelete) BeforeDelete(this);
      break;
    } catch (EDatabaseError &e) {
      TDataAction action = daFail;
      if (OnDeleteError) OnDeleteError(this, e, action);
      if (action == daRetry) continue;
      if (action == daAbort) Abort();
      throw;
    }
  }
  if (BeforeScroll) BeforeScroll(this);
  const int at = view[size_t(cursor)];
  Record &rec = records[size_t(at)];
  // A cached delete keeps the record, marked and out of view, because its old values are needed
  // when the delete is applied. A cached insert is removed outright, leaving nothing to send.
  if (cachedUpdates && rec.Status != usInserted) {
    if (!rec.Original) rec.Original = std::make_unique<QVariantList>(materialize(rec));
    rec.Status = usDeleted;
    rec.Applied = false;
  } else {
    // Written before the record is removed: the update object reads the key from the current
    // record, and if writing fails the record stays.
    if (writesThrough()) applyWithHandlers(ukDelete);
    records.erase(records.begin() + at);
  }
  const int keep = cursor;
  rebuildView(0);
  cursor = view.empty() ? 0 : std::min(keep, int(view.size()) - 1);
  bof = cursor == 0;
  eof = view.empty();
  calcCurrent();
  DataEvent(deDataSetChange);
  if (AfterDelete) AfterDelete(this);
  if (AfterScroll) AfterScroll(this);
}

// Settles an edit under way before something else moves or rebuilds the records. The controls hand
// over their values first, since that may be what sets `modified`; then a changed record is posted
// and an untouched one cancelled.
void TDataSet::CheckBrowseMode() {
  checkActive(this);
  DataEvent(deCheckBrowseMode);
  if (state == dsEdit || state == dsInsert) {
    UpdateRecord();
    if (modified) Post();
    else Cancel();
  }
}

// ---------------------------------------------------------------- cached updates

void TDataSet::SetCachedUpdates(bool value) {
  if (cachedUpdates == value) return;
  // An edit begun under the old setting is finished under it.
  if (Active()) CheckBrowseMode();
  cachedUpdates = value;
}

void TDataSet::SetUpdateObject(TDataSetUpdateObject *value) {
  if (updateObject == value) return;
  TDataSetUpdateObject *old = updateObject;
  // Dataset and update object point at each other. The pointer is set before either object is
  // told, so a call back into this method with the same object ends at the test above.
  updateObject = value;
  if (old && old->DataSet() == this) old->SetDataSet(nullptr);
  if (value && value->DataSet() != this) value->SetDataSet(this);
}

bool TDataSet::UpdatesPending() const {
  // The record being inserted is left out, as it is no change until it is posted. Its place comes
  // from the distance of its address from the first record's.
  for (const Record &r : records)
    if (r.Status != usUnmodified && int(&r - records.data()) != insertedRecord) return true;
  return false;
}

TUpdateStatus TDataSet::UpdateStatus() const {
  if (state == dsInsert) return usInserted;
  const Record *rec = currentRecord();
  return rec ? rec->Status : usUnmodified;
}

void TDataSet::ApplyUpdates() { ApplyCachedRecords(); }

// Applies one cached record with the fields reading that record. Without a run it is written at
// once and the handlers decide the result; with one it is just held, to go out with the others at
// Send.
bool TDataSet::applyOne(int recordIndex, TUpdateKind kind, TUpdateRun *run) {
  // two pointers, which the reader holds in place: one record written of every one cached
  struct {
    TUpdateKind kind;
    TUpdateRun *run;
    bool applied = false;
  } apply{kind, run};
  readingRecord(size_t(recordIndex), [this, &apply] {
    if (!apply.run) {
      apply.applied = applyWithHandlers(apply.kind);
      return;
    }
    apply.run->Hold(apply.kind);
    // Counted as applied before it was sent. If Send fails, ApplyCachedRecords takes back all
    // these marks.
    apply.applied = true;
  });
  return apply.applied;
}

// Returns true if the record counts as written and false if it was skipped. A handler that leaves
// the action alone lets the update object write, so it can also be used just to look or adjust.
bool TDataSet::applyWithHandlers(TUpdateKind kind) {
  for (;;) {
    TUpdateAction action = uaFail;
    try {
      if (OnUpdateRecord) {
        OnUpdateRecord(this, kind, action);
        if (action == uaApplied) return true;
        if (action == uaSkip) return false;
        if (action == uaAbort) Abort();
        if (action == uaRetry) continue;
      }
      if (!updateObject) DatabaseError("No update object: the dataset cannot write its changes");
      updateObject->Apply(kind);
      return true;
    } catch (EDatabaseError &e) {
      action = uaFail;
      if (OnUpdateError) OnUpdateError(this, e, kind, action);
      // OnUpdateError chooses: try again, leave the record pending, take it as written, abort, or
      // by default pass the error on. Other kinds of exception are not caught here.
      switch (action) {
      case uaRetry: continue;
      case uaSkip: return false;
      case uaApplied: return true;
      case uaAbort: Abort();
      default: throw;
      }
    }
  }
}

// Sends the cached changes in record order but leaves them cached: until CommitUpdates settles
// them they are sent again at the next call. The order is to apply, to commit the transaction,
// then to call CommitUpdates.
void TDataSet::ApplyCachedRecords(TUpdateRun *run) {
  checkActive(this);
  CheckBrowseMode();
  if (!cachedUpdates) DatabaseError("Cached updates not enabled");
  // a lone record gains nothing from sharing a round trip, and goes as it always went
  if (run && std::count_if(records.begin(), records.end(), [](const Record &r) { return r.Status != usUnmodified; }) < 2)
    run = nullptr;
  try {
    for (int i = 0; i < int(records.size()); ++i) {
      Record &r = records[size_t(i)];
      if (r.Status == usUnmodified) continue;
      // Everything pending goes every time: a caller's rollback may have undone an earlier apply.
      const TUpdateKind kind = r.Status == usInserted ? ukInsert : r.Status == usDeleted ? ukDelete : ukModify;
      // The right side runs first and the record is looked up again afterwards, because a handler
      // may have changed the vector meanwhile. A skipped record gets false and stays pending.
      records[size_t(i)].Applied = applyOne(i, kind, run);
    }
    if (run) run->Send();
  } catch (...) {
    // After a failure none of them counts as applied, so a later CommitUpdates cannot drop a
    // change the server did not keep.
    for (Record &r : records) r.Applied = false;
    // the records held before this failure would have failed first, one by one
    if (run) run->Send();
    throw;
  }
}

void TDataSet::CommitUpdates() {
  checkActive(this);
  const quint64 keep = currentId();
  // Goes backwards, so that erasing a record does not shift those still to be visited. Records not
  // marked as applied keep their status and old values and remain pending.
  for (int i = int(records.size()) - 1; i >= 0; --i) {
    Record &r = records[size_t(i)];
    if (!r.Applied) continue;
    if (r.Status == usDeleted) {
      records.erase(records.begin() + i);
      continue;
    }
    r.Status = usUnmodified;
    r.Original.reset();
    r.Applied = false;
  }
  rebuildView(keep);
  calcCurrent();
}

void TDataSet::CancelUpdates() {
  checkActive(this);
  if (state == dsEdit || state == dsInsert) Cancel();
  for (int i = int(records.size()) - 1; i >= 0; --i) {
    Record &r = records[size_t(i)];
    if (r.Status == usInserted) {
      records.erase(records.begin() + i);
      continue;
    }
    // Gives modified and deleted records back their old values. Deleted ones return to the view
    // when it is rebuilt, as their status is no longer usDeleted.
    if (r.Original) r.Values = std::move(*r.Original);
    r.Original.reset();
    r.Status = usUnmodified;
    r.Applied = false;
  }
  const int keep = cursor;
  rebuildView(0);
  cursor = view.empty() ? 0 : std::min(keep, int(view.size()) - 1);
  eof = view.empty();
  calcCurrent();
  DataEvent(deDataSetChange);
}

// Undoes the cached change of the current record alone: an insert disappears, a modified record
// gets its old values back. A cached delete is out of the view and cannot be current, so it takes
// CancelUpdates to undo one.
void TDataSet::RevertRecord() {
  checkActive(this);
  if (state == dsEdit || state == dsInsert) Cancel();
  Record *rec = currentRecord();
  if (!rec) return;
  const int at = view[size_t(cursor)];
  if (rec->Status == usInserted) {
    records.erase(records.begin() + at);
  } else {
    if (rec->Original) rec->Values = std::move(*rec->Original);
    rec->Original.reset();
    rec->Status = usUnmodified;
    rec->Applied = false;
  }
  rebuildView(0);
  calcCurrent();
  DataEvent(deDataSetChange);
}

// ---------------------------------------------------------------- sorting

void TDataSet::SortRecords(const QString &fieldNames, bool caseInsensitive) {
  checkActive(this);
  CheckBrowseMode();
  struct Key {
    TField *field;
    bool descending;
  };
  std::vector<Key> keys;
  for (QString part : fieldNames.split(';', Qt::SkipEmptyParts)) {
    part = part.trimmed();
    bool desc = false;
    if (part.endsWith(":D", Qt::CaseInsensitive)) {
      desc = true;
      part.chop(2);
    } else if (part.endsWith(":A", Qt::CaseInsensitive)) {
      part.chop(2);
    }
    TField *f = FieldByName(part.trimmed());
    // The values are read straight from the records, which hold neither calculated nor lookup
    // fields.
    if (f->FieldKind() != fkData) DatabaseError(QString("Field '%1' cannot be used to sort").arg(f->FieldName()));
    keys.push_back({f, desc});
  }
  auto compare = [&](const QVariant &a, const QVariant &b) -> int {
    // Null counts as lower than any value, so nulls come first in ascending order and last in
    // descending.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.typeId() == QMetaType::QString)
      return QString::compare(a.toString(), b.toString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    if (a.typeId() == QMetaType::QDateTime) return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime());
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
  };
  // Sorting moves the records, so all the indexes in the view are out of date afterwards. The id,
  // which moves with its record, brings the cursor back to the same one.
  const quint64 curId = currentId();
  // The first key that differs decides. Records equal in all keys keep their order, because the
  // sort is stable, so sorting by a second field after a first leaves ties in the first one's
  // order.
  std::stable_sort(records.begin(), records.end(), [&](const Record &a, const Record &b) {
    for (const Key &k : keys) {
      const int c = compare(recordValue(a, k.field), recordValue(b, k.field));
      if (c != 0) return k.descending ? c > 0 : c < 0;
    }
    return false;
  });
  rebuildView(curId);
  calcCurrent();
  DataEvent(deDataSetChange);
}
