#pragma once
// How GoogleTest shows Qt values in a failure: as the text they hold, on both sides of a
// comparison. Every test unit reads this through the tests' precompiled header
// (cmake/Pch.cmake), so no test includes it.
//
// Without it a QString prints as a list of 2-byte objects (it has begin() and end()), and a
// string literal compared with a Qt value prints as its address (GoogleTest prints a C string
// as text only beside a std::string).
#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <QVariant>
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

namespace kovra_printers {
// The text quoted, its quotes, backslashes and control characters escaped; the rest as UTF-8
// (accented words read as they are).
inline void Quoted(QStringView s, std::ostream *os) {
  std::string out = "\"";
  for (const QChar c : s) {
    switch (c.unicode()) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c.unicode() < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\x%02X", c.unicode());
          out += code;
        } else {
          out += QString(c).toStdString();
        }
    }
  }
  *os << out << '"';
}
}  // namespace kovra_printers

inline void PrintTo(const QString &s, std::ostream *os) {
  if (s.isNull()) *os << "QString(null)";
  else kovra_printers::Quoted(s, os);
}
inline void PrintTo(QStringView s, std::ostream *os) { kovra_printers::Quoted(s, os); }
inline void PrintTo(QLatin1String s, std::ostream *os) { kovra_printers::Quoted(QString(s), os); }
inline void PrintTo(QChar c, std::ostream *os) { kovra_printers::Quoted(QString(c), os); }
inline void PrintTo(const QByteArray &b, std::ostream *os) {
  if (b.isNull()) *os << "QByteArray(null)";
  else kovra_printers::Quoted(QString::fromUtf8(b), os);
}
inline void PrintTo(const QDate &d, std::ostream *os) {
  *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("QDate(invalid)"));
}
inline void PrintTo(const QTime &t, std::ostream *os) {
  *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : std::string("QTime(invalid)"));
}
inline void PrintTo(const QDateTime &t, std::ostream *os) {
  *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : std::string("QDateTime(invalid)"));
}
// A QVariant shows its type and its value: QVariant(QString, "BRADESCO"), QVariant(double, 1.5).
inline void PrintTo(const QVariant &v, std::ostream *os) {
  if (!v.isValid()) {
    *os << "QVariant(invalid)";
    return;
  }
  *os << "QVariant(" << v.typeName() << ", ";
  if (v.isNull()) *os << "null";
  else if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) PrintTo(v.toString(), os);
  else if (v.typeId() == QMetaType::QDate) PrintTo(v.toDate(), os);
  else if (v.typeId() == QMetaType::QDateTime) PrintTo(v.toDateTime(), os);
  else if (v.canConvert<QString>()) *os << v.toString().toStdString();
  else *os << "?";
  *os << ')';
}

// A string literal beside a Qt value is text, not an address.
namespace testing::internal {
#define KOVRA_C_STRING_AS_TEXT(CharType, QtType)                                   \
  template <>                                                                      \
  class FormatForComparison<CharType *, QtType> {                                  \
   public:                                                                         \
    static ::std::string Format(CharType *value) {                                 \
      ::std::ostringstream out;                                                    \
      if (value) kovra_printers::Quoted(QString::fromUtf8(value), &out);           \
      else out << "NULL";                                                          \
      return out.str();                                                            \
    }                                                                              \
  }
KOVRA_C_STRING_AS_TEXT(char, QString);
KOVRA_C_STRING_AS_TEXT(const char, QString);
KOVRA_C_STRING_AS_TEXT(char, QVariant);
KOVRA_C_STRING_AS_TEXT(const char, QVariant);
KOVRA_C_STRING_AS_TEXT(char, QByteArray);
KOVRA_C_STRING_AS_TEXT(const char, QByteArray);
KOVRA_C_STRING_AS_TEXT(char, QLatin1String);
KOVRA_C_STRING_AS_TEXT(const char, QLatin1String);
#undef KOVRA_C_STRING_AS_TEXT
}  // namespace testing::internal
