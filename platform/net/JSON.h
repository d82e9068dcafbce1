#pragma once
// JSON: reading through QJsonDocument with errors that say what was being read
// and where it broke; writing through an ordered value, because the peers
// expect members in the order the program adds them (QJsonObject sorts them).
#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include "ReaderLimits.h"
#include <stdexcept>
#include <utility>
#include <vector>

class EJSONParseError : public std::runtime_error {
public:
  explicit EJSONParseError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// `what` names the document in the error text ("REST response", "webhook reply").
// Nesting deeper than kMaxNestingDepth and integers that do not fit 64 bits
// (which could only be read with lost digits) are errors too.
QJsonValue ParseJSONValue(const QByteArray &text, const QString &what);
QJsonObject ParseJSONObject(const QByteArray &text, const QString &what);

class TJSONValue {
public:
  enum TKind { jkNull, jkBoolean, jkNumber, jkString, jkArray, jkObject };

  TJSONValue() = default;  // null
  static TJSONValue String(const QString &value);
  static TJSONValue Number(double value);
  // A number written exactly as the text stands; text that is no JSON number raises.
  static TJSONValue NumberToken(const QString &token);
  static TJSONValue Boolean(bool value);
  static TJSONValue Array();
  static TJSONValue Object();
  static TJSONValue FromQJson(const QJsonValue &value);

  TKind Kind() const { return kind; }
  TJSONValue &AddPair(const QString &name, TJSONValue value);  // objects
  TJSONValue &Add(TJSONValue value);                           // arrays
  int Count() const { return int(kind == jkObject ? pairs.size() : items.size()); }
  const TJSONValue *Get(const QString &name) const;  // first pair of that name, or nullptr
  const TJSONValue &Item(int index) const { return items.at(size_t(index)); }
  const QString &PairName(int index) const { return pairs.at(size_t(index)).first; }
  QString Value() const { return text; }  // string value or number token

  QString ToJSON() const;
  // Indented text: one member or item a line, `indentation` blanks a level, a blank after
  // each colon; empty arrays and objects stay "[]" and "{}".
  QString Format(int indentation = 4) const;

private:
  QString Format(int indentation, int level) const;
  TKind kind = jkNull;
  QString text;
  bool boolean = false;
  std::vector<TJSONValue> items;
  std::vector<std::pair<QString, TJSONValue>> pairs;
};
