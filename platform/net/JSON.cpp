/*
 * Reads JSON text through QJsonDocument and writes JSON from TJSONValue, a tree that keeps its
 * members in insertion order. Text is scanned for depth and integer size before Qt parses it, and
 * a failed scan, parse or shape check raises EJSONParseError. A tree is built with the static
 * makers plus Add and AddPair, or converted from a parsed value by FromQJson, and then written by
 * ToJSON or Format. Numbers are held as text, so writing one does not reformat it.
 */
#include "JSON.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVariant>
#include <cctype>
#include <cstring>

namespace {

// What QJsonDocument would take but not keep: nesting deeper than the readers'
// bound, and integers outside 64 bits, which it reads as doubles, losing digits.
void CheckJSONLimits(const QByteArray &text, const QString &what) {
  // Counts open brackets outside strings: the 256th level passes, the 257th throws. Unbalanced
  // text is left for QJsonDocument to refuse.
  int depth = 0;
  bool inString = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skipping the escaped character keeps an escaped quote from ending the string early, after
      // which brackets and digits of the string would be counted as structure.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxNestingDepth)
        throw EJSONParseError(QString("Malformed JSON in %1 at offset %2: nested deeper than %3 levels")
                                  .arg(what).arg(i).arg(kMaxNestingDepth));
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      qsizetype end = i + 1;
      bool integral = true;
      // strchr also finds the terminating zero of its list, so a NUL byte in the text has to be
      // excluded first.
      for (; end < text.size() && text[end] != '\0' && strchr("0123456789.eE+-", text[end]); ++end)
        if (!std::isdigit(static_cast<unsigned char>(text[end]))) integral = false;
      // 9223372036854775807 passes and 9223372036854775808 throws, while 1e30 makes integral false
      // and is left to be read as a double.
      bool fits = false;
      text.mid(i, end - i).toLongLong(&fits);
      if (integral && !fits)
        throw EJSONParseError(QString("JSON integer %1 in %2 at offset %3 does not fit 64 bits")
                                  .arg(QString::fromLatin1(text.mid(i, qMin<qsizetype>(end - i, 40)))).arg(what).arg(i));
      // The loop's own ++i then lands on the first character after the number.
      i = end - 1;
    }
  }
}

}  // namespace

QJsonValue ParseJSONValue(const QByteArray &text, const QString &what) {
  CheckJSONLimits(text, what);
  QJsonParseError error;
  // QJsonDocument takes only arrays and objects at the top; wrap to accept any value.
  const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "\n]", &error);
  // Once wrapped, empty text is an array of no items and "1,2" an array of two. Both parse without
  // error, so the size check is what rejects them.
  if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
    const QString reason = error.error != QJsonParseError::NoError ? error.errorString() : "not one JSON value";
    // The added bracket shifts Qt's offsets by one; taking it off gives the position in the
    // caller's text, with zero as the floor.
    throw EJSONParseError(QString("Malformed JSON in %1 at offset %2: %3")
                              .arg(what).arg(qMax(0, error.offset - 1)).arg(reason));
  }
  return doc.array().at(0);
}

QJsonObject ParseJSONObject(const QByteArray &text, const QString &what) {
  const QJsonValue value = ParseJSONValue(text, what);
  // null, arrays and scalars are valid JSON but raise the same exception as malformed text.
  if (!value.isObject()) throw EJSONParseError(QString("%1 is not a JSON object").arg(what));
  return value.toObject();
}

TJSONValue TJSONValue::String(const QString &value) {
  TJSONValue v;
  v.kind = jkString;
  v.text = value;
  return v;
}

TJSONValue TJSONValue::Number(double value) {
  TJSONValue v;
  v.kind = jkNumber;
  // Remains only for NaN, which never compares equal to itself; a finite double matches in the
  // loop by 17 digits at the latest.
  v.text = QString::number(value, 'g', 17);
  // the shortest text that reads back as the same double
  for (int precision = 1; precision <= 17; ++precision)
    if (QString::number(value, 'g', precision).toDouble() == value) {
      // 0.1 stops at one digit. So does 100, which becomes 1e+02; use NumberToken where plain
      // digits matter.
      v.text = QString::number(value, 'g', precision);
      break;
    }
  return v;
}

TJSONValue TJSONValue::NumberToken(const QString &token) {
  // Follows the JSON grammar, so 01, +1 and 1. are refused.
  static const QRegularExpression number("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][+-]?[0-9]+)?$");
  if (!number.match(token).hasMatch())
    throw EJSONParseError(QString("\"%1\" is not a JSON number").arg(token));
  TJSONValue v;
  v.kind = jkNumber;
  v.text = token;
  return v;
}

TJSONValue TJSONValue::Boolean(bool value) {
  TJSONValue v;
  v.kind = jkBoolean;
  v.boolean = value;
  return v;
}

TJSONValue TJSONValue::Array() {
  TJSONValue v;
  v.kind = jkArray;
  return v;
}

TJSONValue TJSONValue::Object() {
  TJSONValue v;
  v.kind = jkObject;
  return v;
}

// Recurses into arrays and objects. Members arrive in QJsonObject's sorted order, not that of the
// source text; null and undefined both become jkNull.
TJSONValue TJSONValue::FromQJson(const QJsonValue &value) {
  switch (value.type()) {
  case QJsonValue::Bool: return Boolean(value.toBool());
  case QJsonValue::Double:
    // Integers come as 64-bit integers and keep every digit.
    if (const QVariant number = value.toVariant(); number.typeId() == QMetaType::LongLong)
      return NumberToken(QString::number(number.toLongLong()));
    return Number(value.toDouble());
  case QJsonValue::String: return String(value.toString());
  case QJsonValue::Array: {
    TJSONValue array = Array();
    for (const QJsonValue &item : value.toArray()) array.Add(FromQJson(item));
    return array;
  }
  case QJsonValue::Object: {
    TJSONValue object = Object();
    const QJsonObject source = value.toObject();
    for (auto it = source.begin(); it != source.end(); ++it) object.AddPair(it.key(), FromQJson(it.value()));
    return object;
  }
  default: return {};
  }
}

// Duplicate names are kept, and ToJSON writes them all. The kind is not checked here: pairs are
// counted and written only when the value is an object. Returning *this allows chained calls.
TJSONValue &TJSONValue::AddPair(const QString &name, TJSONValue value) {
  pairs.emplace_back(name, std::move(value));
  return *this;
}

TJSONValue &TJSONValue::Add(TJSONValue value) {
  items.push_back(std::move(value));
  return *this;
}

// The pointer refers into pairs, so a later AddPair on this value may invalidate it.
const TJSONValue *TJSONValue::Get(const QString &name) const {
  for (const auto &[key, value] : pairs)
    if (key == name) return &value;
  return nullptr;
}

namespace {
QString Quote(const QString &text) {
  // QJsonDocument's string escaping, without building a document per string.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  // Strips the brackets of the one-item array: ["a"] leaves "a", quotes included.
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}
}  // namespace

QString TJSONValue::ToJSON() const {
  switch (kind) {
  case jkNull: return "null";
  case jkBoolean: return boolean ? "true" : "false";
  case jkNumber: return text;
  case jkString: return Quote(text);
  case jkArray: {
    QStringList parts;
    for (const TJSONValue &item : items) parts << item.ToJSON();
    return '[' + parts.join(',') + ']';
  }
  case jkObject: {
    QStringList parts;
    for (const auto &[name, value] : pairs) parts << Quote(name) + ':' + value.ToJSON();
    return '{' + parts.join(',') + '}';
  }
  }
  return {};
}

QString TJSONValue::Format(int indentation) const { return Format(indentation, 0); }

// The caller has already written the blanks or the name in front, so the opening bracket gets no
// indentation. With indentation 4 at level 1, items stand after 8 blanks and the closing bracket
// after 4.
QString TJSONValue::Format(int indentation, int level) const {
  if ((kind != jkArray && kind != jkObject) || Count() == 0) return ToJSON();
  const QString dentro(indentation * (level + 1), ' ');
  QStringList parts;
  if (kind == jkArray)
    for (const TJSONValue &item : items) parts << dentro + item.Format(indentation, level + 1);
  else
    for (const auto &[name, value] : pairs) parts << dentro + Quote(name) + ": " + value.Format(indentation, level + 1);
  const QString fora(indentation * level, ' ');
  return (kind == jkArray ? "[\n" : "{\n") + parts.join(",\n") + '\n' + fora + (kind == jkArray ? ']' : '}');
}
