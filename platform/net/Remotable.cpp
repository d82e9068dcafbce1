/*
 * Implements the value types and the generic element storage behind the SOAP contracts. A
 * TRemotable joins a class definition with one value slot and one specified flag per element, and
 * an element's position in the definition indexes all three. Writes go through SetField, which
 * raises the flag; the getters go through Field and leave it alone. Decimals and date-times are
 * checked when made from text, and unreadable text raises std::invalid_argument.
 */
#include "Remotable.h"

#include <QRegularExpression>
#include <QTimeZone>

QString TEnumDef::Name(int position) const {
  if (position < 0 || position >= Count)
    throw std::out_of_range(QString("%1 has no value at position %2").arg(XmlName).arg(position).toStdString());
  return QString::fromUtf8(Values[position]);
}

// The comparison is exact, case included.
int TEnumDef::Position(const QString &name) const {
  for (int i = 0; i < Count; ++i)
    if (name == QString::fromUtf8(Values[i])) return i;
  return -1;
}

QString XSTypeName(TXSKind kind) {
  switch (kind) {
  case TXSKind::String: return "string";
  case TXSKind::Int: return "int";
  case TXSKind::Long: return "long";
  case TXSKind::Boolean: return "boolean";
  case TXSKind::Double: return "double";
  case TXSKind::Decimal: return "decimal";
  case TXSKind::DateTime: return "dateTime";
  case TXSKind::AnyType: return "anyType";
  case TXSKind::Bytes: return "base64Binary";
  // Enumerations, contracts and lists have no built-in schema name and give a null string.
  default: return {};
  }
}

TXSDecimal::TXSDecimal(const QString &decimalString) {
  static const QRegularExpression decimal("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$");
  const QString trimmed = decimalString.trimmed();
  const QRegularExpressionMatch m = decimal.match(trimmed);
  // The pattern lets both digit groups be empty, so "", "-" and "." match it and are refused here;
  // "5." and ".5" pass.
  if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
    throw std::invalid_argument(QString("\"%1\" não é um número decimal").arg(decimalString).toStdString());
  QString whole = m.captured(2), fraction = m.captured(3);
  while (whole.startsWith('0')) whole.remove(0, 1);
  while (fraction.endsWith('0')) fraction.chop(1);
  if (whole.isEmpty()) whole = "0";
  const bool zero = whole == "0" && fraction.isEmpty();
  // "-007.500" becomes "-7.5", "+.50" becomes "0.5", and "-0.00" becomes "0" because zero drops
  // its sign. Equal values thus get equal text.
  text = (m.captured(1) == "-" && !zero ? "-" : "") + whole + (fraction.isEmpty() ? "" : "." + fraction);
}

std::unique_ptr<TXSDecimal> TXSDecimal::FromString(const QString &decimalString) {
  return std::make_unique<TXSDecimal>(decimalString);
}

std::unique_ptr<TXSDecimal> TXSDecimal::FromDouble(double value, int decimals) {
  // The constructor trims the padding again, so 2.5 with 2 decimals ends as "2.5". NaN and
  // infinity raise, being no decimal text.
  return std::make_unique<TXSDecimal>(QString::number(value, 'f', decimals));
}

std::unique_ptr<TXSDateTime> TXSDateTime::FromXSString(const QString &text) {
  QDateTime value = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
  if (!value.isValid()) value = QDateTime::fromString(text.trimmed(), Qt::ISODate);
  if (!value.isValid())
    throw std::invalid_argument(QString("\"%1\" não é uma data e hora").arg(text).toStdString());
  return std::make_unique<TXSDateTime>(value);
}

QString TXSDateTime::NativeToXS() const {
  // A value without zone is written without offset, as local time.
  return value.toString(value.time().msec() ? Qt::ISODateWithMs : Qt::ISODate);
}

// The definition is held by reference and must outlive the object. Both vectors get their full
// length here and are not resized later.
TRemotable::TRemotable(const TRemotableClassDef &def)
    : def(def), fields(size_t(def.ElementCount)), specified(size_t(def.ElementCount), false) {}

TRemotable::~TRemotable() = default;

// Check for -1 before using the result: as an index it makes Field and SetField throw
// std::out_of_range.
int TRemotable::IndexOf(const QString &elementName) const {
  for (int i = 0; i < def.ElementCount; ++i)
    if (elementName == QLatin1String(def.Elements[i].Name)) return i;
  return -1;
}

TFieldValue &TRemotable::SetField(int index) {
  // A bad index throws here before anything changes. The flag is also set when a null object is
  // stored, and no method clears it again.
  specified.at(size_t(index)) = true;
  return fields.at(size_t(index));
}

// The scalar getters do not look at the flag: an element never set reads as "", 0 or false, and
// only IsSpecified tells it from a stored one.
QString TRemotable::GetString(int index) const { return Field(index).Scalar.toString(); }
int TRemotable::GetInt(int index) const { return Field(index).Scalar.toInt(); }
qint64 TRemotable::GetLong(int index) const { return Field(index).Scalar.toLongLong(); }
bool TRemotable::GetBoolean(int index) const { return Field(index).Scalar.toBool(); }
double TRemotable::GetDouble(int index) const { return Field(index).Scalar.toDouble(); }

QStringList TRemotable::GetStringItems(int index) const {
  QStringList out;
  for (const QVariant &item : Field(index).ScalarItems) out << item.toString();
  return out;
}

QList<int> TRemotable::GetIntItems(int index) const {
  QList<int> out;
  for (const QVariant &item : Field(index).ScalarItems) out << item.toInt();
  return out;
}

void TRemotable::SetItems(int index, std::vector<std::unique_ptr<TRemotable>> items) {
  // Ownership moves into the field, and the items held there before are destroyed.
  SetField(index).Items = std::move(items);
}
