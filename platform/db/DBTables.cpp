#include "DBTables.h"
#include "BoundStatement.h"
#include "HeldTransaction.h"
#include "StatementQueue.h"

#include "oracle/OracleDialect.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <typeinfo>
#include <unordered_map>

// ================================================================ string lists

void TDBStringList::changed() {
  textKept = false;
  notify();
}

void TDBStringList::notify() {
  if (updating > 0) {
    pending = true;
    return;
  }
  if (OnChange) OnChange();
}

void TDBStringList::EndUpdate() {
  if (updating > 0 && --updating == 0 && pending) {
    pending = false;
    if (OnChange) OnChange();
  }
}

void TDBStringList::splitText() const {
  // the kept text ends every line with CR LF, and holds no other line break
  lines = text.isEmpty() ? QStringList() : text.chopped(2).split(QStringLiteral("\r\n"));
  linesKept = true;
}

void TDBStringList::setLines(const QStringList &value) {
  lines = value;
  linesKept = true;
  changed();
}

void TDBStringList::SetStrings(int index, const QString &value) {
  Lines();
  lines[index] = value;
  changed();
}

void TDBStringList::Add(const QString &line) {
  Lines();
  // A text with line breaks becomes several lines, as TStrings.Add gives after a reload.
  lines += line.contains('\n') || line.contains('\r') ? QString(line).replace("\r\n", "\n").split(QRegularExpression("[\r\n]"))
                                                      : QStringList{line};
  changed();
}

void TDBStringList::Insert(int index, const QString &line) {
  Lines();
  lines.insert(index, line);
  changed();
}

void TDBStringList::Delete(int index) {
  Lines();
  lines.removeAt(index);
  changed();
}

void TDBStringList::Clear() {
  if (Lines().isEmpty()) return;
  lines.clear();
  changed();
}

int TDBStringList::IndexOf(const QString &line) const {
  const QStringList &all = Lines();
  for (int i = 0; i < all.size(); ++i)
    if (all[i].compare(line, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TDBStringList::Text() const {
  if (!textKept) {
    qsizetype size = 0;
    for (const QString &l : lines) size += l.size() + 2;
    text.clear();
    text.reserve(size);
    for (const QString &l : lines) text.append(l).append(u"\r\n");
    textKept = true;
  }
  return text;
}

void TDBStringList::SetText(const QString &value) {
  // Text() of the lines the value splits into, made without splitting it: every CR LF, LF or
  // CR ends a line as CR LF, and a last line without a break gets one.
  QString plain;
  if (value.contains(u'\r')) plain = QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  const QStringView from(plain.isNull() ? value : plain);
  QString kept;
  kept.reserve(from.size() + from.size() / 8 + 2);  // a CR a line of eight or more
  qsizetype at = 0;
  for (qsizetype next; (next = from.indexOf(u'\n', at)) >= 0; at = next + 1) kept.append(from.mid(at, next - at)).append(u"\r\n");
  if (at < from.size()) kept.append(from.mid(at)).append(u"\r\n");
  lines.clear();
  linesKept = false;
  text = std::move(kept);
  textKept = true;
  notify();
}

QString TDBStringList::Values(const QString &name) const {
  for (const QString &l : Lines())
    if (l.section('=', 0, 0).compare(name, Qt::CaseInsensitive) == 0) return l.section('=', 1);
  return QString();
}

void TDBStringList::SetValues(const QString &name, const QString &value) {
  Lines();
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].section('=', 0, 0).compare(name, Qt::CaseInsensitive) == 0) {
      if (value.isEmpty()) lines.removeAt(i);
      else lines[i] = name + "=" + value;
      changed();
      return;
    }
  if (!value.isEmpty()) Add(name + "=" + value);
}

// ================================================================ values of results

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (as QDate counts),
// the year counted astronomically (0 is 1 BC).
constexpr qint64 daysFromCivil(qint64 y, int m, int d) {
  y -= m <= 2;
  const qint64 era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = int(y - era * 400);
  const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr bool isDigit(char c) { return unsigned(c - '0') < 10; }
constexpr int twoDigits(const char *s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

// The server's text of a date or timestamp in the ISO style (s NUL-terminated, as libpq's
// values are): "YYYY-MM-DD[ HH:MM:SS[.ffffff]]", a zone's offset after it (timestamptz, given
// in the session's zone, which is the company's and need not be this machine's), " BC" at the
// end, more digits in a year past 9999; "infinity" reads as no date. A value without an offset
// is read as local time, the server's wall clock; one with its offset is that instant, on the
// wall clock the server wrote; both to the millisecond (further digits dropped). Built
// straight from the digits at their places, since screens read it row after row; QDate and
// QTime serve only an hour not seen before.
void parseTimestamp(const char *s, int len, QDateTime &value) {
  int y = 4;  // the year's digits
  if (len > 4 && s[4] != '-')
    for (y = 0; y < 9 && isDigit(s[y]);) ++y;
  if (y < 4 || len < y + 6 || s[y] != '-' || s[y + 3] != '-') {
    value = QDateTime();
    return;
  }
  qint64 year = (s[0] - '0') * 1000 + (s[1] - '0') * 100 + twoDigits(s + 2);
  for (int i = 4; i < y; ++i) year = year * 10 + (s[i] - '0');
  const char *p = s + y;
  const int month = twoDigits(p + 1), day = twoDigits(p + 4);
  int hour = 0, minute = 0, second = 0, ms = 0;
  bool zoned = false;
  int zoneOffset = 0;  // seconds east of UTC
  p += 6;
  if (s + len - p >= 9 && (p[0] == ' ' || p[0] == 'T')) {
    hour = twoDigits(p + 1), minute = twoDigits(p + 4), second = twoDigits(p + 7);
    if (p[9] == '.' && isDigit(p[10])) {
      ms = (p[10] - '0') * 100;
      if (isDigit(p[11])) {
        ms += (p[11] - '0') * 10;
        if (isDigit(p[12])) ms += p[12] - '0';
      }
    }
    // the offset: +HH, +HH:MM or +HH:MM:SS (a zone's local mean time), east positive
    const char *z = p + 9, *end = s + len;
    if (z < end && *z == '.')
      for (++z; z < end && isDigit(*z);) ++z;
    if (end - z >= 3 && (*z == '+' || *z == '-') && isDigit(z[1]) && isDigit(z[2])) {
      zoned = true;
      zoneOffset = twoDigits(z + 1) * 3600;
      if (end - z >= 6 && z[3] == ':' && isDigit(z[4]) && isDigit(z[5])) {
        zoneOffset += twoDigits(z + 4) * 60;
        if (end - z >= 9 && z[6] == ':' && isDigit(z[7]) && isDigit(z[8])) zoneOffset += twoDigits(z + 7);
      }
      if (*z == '-') zoneOffset = -zoneOffset;
    }
  }
  const bool bc = len >= 13 && s[len - 3] == ' ' && s[len - 2] == 'B' && s[len - 1] == 'C';
  const qint64 astronomical = bc ? 1 - year : year;  // Qt's year -1 is 1 BC, as the server's 0001 BC
  static constexpr unsigned char monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (unsigned(month - 1) > 11 || unsigned(day - 1) >= monthDays[unsigned(month - 1) % 12] || unsigned(hour) > 23 ||
      unsigned(minute) > 59 || unsigned(second) > 59 || year == 0 ||
      (month == 2 && day == 29 && !(astronomical % 4 == 0 && (astronomical % 100 != 0 || astronomical % 400 == 0)))) {
    value = QDateTime();
    return;
  }
  const qint64 days = daysFromCivil(astronomical, month, day);
  const qint64 localMsecs = days * 86400000 + ((hour * 60 + minute) * 60 + second) * 1000 + ms;
  if (zoned) {
    thread_local int madeOffset = 0;
    thread_local QDateTime made = QDateTime::fromMSecsSinceEpoch(0, Qt::OffsetFromUTC, 0);
    if (zoneOffset != madeOffset) [[unlikely]] {
      madeOffset = zoneOffset;
      made = QDateTime::fromMSecsSinceEpoch(0, Qt::OffsetFromUTC, zoneOffset);
    }
    value = made;
    value.setMSecsSinceEpoch(localMsecs - zoneOffset * 1000LL);
    return;
  }
  // Asking the C library for the zone's offset is a file lookup: each date and hour is
  // asked once, and rows in order mostly repeat the previous hour's. A value of the last
  // offset is kept made, and each reading only gives it its instant.
  struct Offsets {
    QHash<qint64, int> byHour;
    qint64 lastKey = std::numeric_limits<qint64>::min();
    int lastOffset = 0;
    QDateTime made = QDateTime::fromMSecsSinceEpoch(0, Qt::OffsetFromUTC, 0);
  };
  thread_local Offsets offsets;
  const qint64 key = days * 24 + hour;
  if (key != offsets.lastKey) [[unlikely]] {
    auto it = offsets.byHour.constFind(key);
    if (it == offsets.byHour.constEnd()) {
      const QDate date(int(bc ? -year : year), month, day);
      it = offsets.byHour.insert(key, QDateTime(date, QTime(hour, minute, second, ms)).offsetFromUtc());
    }
    offsets.lastKey = key;
    if (*it != offsets.lastOffset) {
      offsets.lastOffset = *it;
      offsets.made = QDateTime::fromMSecsSinceEpoch(0, Qt::OffsetFromUTC, offsets.lastOffset);
    }
  }
  value = offsets.made;
  value.setMSecsSinceEpoch(localMsecs - offsets.lastOffset * 1000LL);
}

QDateTime parseTimestamp(const char *s, int len) {
  QDateTime value;
  parseTimestamp(s, len, value);
  return value;
}

// The server's text of a number as std::from_chars reads it (s NUL-terminated). Numeric and
// the integer types write plain decimals: up to 15 digits fit a double exactly, as does the
// power of ten under them, so their quotient is already the correctly rounded value. Anything
// else (more digits, an exponent, NaN) is left to from_chars.
double pgFloat(const char *s, int len) {
  static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = *s == '-';
  const char *p = s + negative;
  quint64 digits = 0;
  for (; isDigit(*p); ++p) digits = digits * 10 + quint64(*p - '0');
  qsizetype count = p - s - negative, scale = 0;
  if (*p == '.' && count > 0 && isDigit(p[1])) {
    const char *const fraction = ++p;
    for (; isDigit(*p); ++p) digits = digits * 10 + quint64(*p - '0');
    scale = p - fraction;
    count += scale;
  }
  if (count == 0 || count > 15 || p != s + len) [[unlikely]] {
    double value = 0;
    std::from_chars(s, s + len, value);
    return value;
  }
  const double value = double(digits) / powers[scale];
  return negative ? -value : value;
}

// The server's UTF-8 text as QString::fromUtf8 gives it; plain ASCII, most of what screens
// read, is taken as Latin-1, which it also is, without decoding.
QString pgText(const char *s, int len) {
  quint64 high = 0;
  int i = 0;
  for (; i + 8 <= len; i += 8) {
    quint64 w;
    std::memcpy(&w, s + i, 8);
    high |= w;
  }
  for (; i < len; ++i) high |= uchar(s[i]);
  if (len > 0 && !(high & 0x8080808080808080ull)) return QString::fromLatin1(s, len);
  return QString::fromUtf8(s, len);
}

QVariant pgValue(TFieldType type, const char *s, int len) {
  switch (type) {
  case ftFloat: return pgFloat(s, len);
  case ftBoolean: return len > 0 && s[0] == 't';
  case ftDateTime: return parseTimestamp(s, len);
  case ftBlob:
    if (len >= 2 && s[0] == '\\' && s[1] == 'x') return QByteArray::fromHex(QByteArray::fromRawData(s + 2, len - 2));
    return QByteArray(s, len);
  default: return pgText(s, len);
  }
}

// Rows of a server result, converted field by field when read.
class PgRows : public TRowSource {
public:
  PgRows(std::shared_ptr<PGresult> res, std::vector<TFieldType> types) : res(std::move(res)), types(std::move(types)) {}
  int RowCount() const override { return PQntuples(res.get()); }
  QVariant Value(int row, int column) const override {
    if (PQgetisnull(res.get(), row, column)) return QVariant();
    return pgValue(types[size_t(column)], PQgetvalue(res.get(), row, column), PQgetlength(res.get(), row, column));
  }
  // A number or a date is never empty text: only an empty value needs asking whether it is null.
  TRowRead Float(int row, int column, double &value) const override {
    const int len = PQgetlength(res.get(), row, column);
    if (len == 0 && PQgetisnull(res.get(), row, column)) return TRowRead::Null;
    if (types[size_t(column)] != ftFloat) return TRowRead::Ask;
    value = pgFloat(PQgetvalue(res.get(), row, column), len);
    return TRowRead::Read;
  }
  bool DateTime(int row, int column, QDateTime &value) const override {
    if (types[size_t(column)] != ftDateTime) return false;
    const int len = PQgetlength(res.get(), row, column);
    if (len == 0 && PQgetisnull(res.get(), row, column)) value = QDateTime();
    else parseTimestamp(PQgetvalue(res.get(), row, column), len, value);
    return true;
  }
  bool Text(int row, int column, QString &value) const override {
    if (types[size_t(column)] != ftString) return false;
    value = pgText(PQgetvalue(res.get(), row, column), PQgetlength(res.get(), row, column));
    return true;  // null reads as empty text, as AsString gives it
  }
  bool Utf8(int row, int column, QByteArrayView &value) const override {
    if (types[size_t(column)] != ftString || PQgetisnull(res.get(), row, column)) return false;
    value = QByteArrayView(PQgetvalue(res.get(), row, column), PQgetlength(res.get(), row, column));
    return true;
  }

private:
  std::shared_ptr<PGresult> res;
  std::vector<TFieldType> types;
};

// The shortest text that reads back as the same double. Below 1e15 std::to_chars writes
// what QString::number does, without its detour through UTF-16; above, it writes a whole
// number's every digit where Qt writes zeros, and the server would store another number.
QByteArray floatText(double d) {
  if (!std::isfinite(d)) DatabaseError("Invalid floating point value in a parameter");
  if (std::fabs(d) >= 1e15) return QString::number(d, 'g', QLocale::FloatingPointShortest).toLatin1();
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, d);
  return QByteArray(text, end - text);
}

}  // namespace

int rowsAffected(const PGresult *r) {
  const char *digits = PQcmdTuples(const_cast<PGresult *>(r));
  int n = 0;
  std::from_chars(digits, digits + std::strlen(digits), n);
  return n;
}

namespace {

// A whole number as decimal digits.
QByteArray integerText(qint64 v) {
  char text[24];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v);
  return QByteArray(text, end - text);
}

// A date's value, and a moment's to the second, in the server's ISO form: what
// QDateTime::toString("yyyy-MM-dd HH:mm:ss") writes, put digit by digit (Qt's formatter parses
// its pattern and walks the locale at every value, and every statement binds its dates). Years
// beyond four digits or before year 1 keep Qt's own form.
QByteArray dateText(QDate date, const QTime *time) {
  if (date.year() < 1 || date.year() > 9999) {
    const QString text = date.toString(u"yyyy-MM-dd") + (time ? time->toString(u" HH:mm:ss") : QString());
    return text.toLatin1();
  }
  char text[19];
  const auto put = [&text](int at, int value, int digits) {
    for (int i = at + digits - 1; i >= at; --i, value /= 10) text[i] = char('0' + value % 10);
  };
  put(0, date.year(), 4);
  text[4] = '-';
  put(5, date.month(), 2);
  text[7] = '-';
  put(8, date.day(), 2);
  if (!time) return QByteArray(text, 10);
  text[10] = ' ';
  put(11, time->hour(), 2);
  text[13] = ':';
  put(14, time->minute(), 2);
  text[16] = ':';
  put(17, time->second(), 2);
  return QByteArray(text, 19);
}

// Parameter values as libpq takes them: text is sent untyped (the server types it
// from its place, as Oracle converts text into numbers and dates); empty text is NULL.
// A statement's few values are kept in place: every statement run binds them.
struct Binds {
  template <typename T>
  using List = QVarLengthArray<T, 16>;
  List<QByteArray> data;
  List<bool> nulls;
  List<int> lengths, formats;
  List<Oid> types;
  List<const char *> values;

  // typed: as the translations expect them (see OracleDialect.h); otherwise all text, untyped.
  void add(const QVariant &v, bool blob, bool typed, bool referenced = true) {
    QByteArray d;
    Oid type = 0;
    int format = 0;
    bool null = v.isNull();
    auto integral = [&](double x) {
      if (x >= -2147483648.0 && x <= 2147483647.0) type = 23;
      else type = 20;
      d = integerText(qint64(x));
    };
    if (!null) switch (v.typeId()) {
      case QMetaType::Int: case QMetaType::UInt: case QMetaType::Short: case QMetaType::UShort:
      case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Bool:
        integral(v.toDouble());
        break;
      case QMetaType::Double: case QMetaType::Float: {
        const double x = v.toDouble();
        if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 9.2e18) integral(x);
        else {
          d = floatText(x);
          type = 1700;
        }
        break;
      }
      // an invalid date (a null date field's value) is a typed null
      case QMetaType::QDateTime: {
        const QDateTime &moment = *static_cast<const QDateTime *>(v.constData());
        null = !moment.isValid();
        if (!null) {
          const QTime time = moment.time();
          d = dateText(moment.date(), &time);
        }
        type = 1114;
        break;
      }
      case QMetaType::QDate: {
        const QDate &date = *static_cast<const QDate *>(v.constData());
        null = !date.isValid();
        if (!null) d = dateText(date, nullptr);
        type = 1114;
        break;
      }
      case QMetaType::QByteArray:
        d = v.toByteArray();
        if (blob) {
          type = 17;
          format = 1;
        } else {
          null = d.isEmpty();
        }
        break;
      default: d = v.toString().toUtf8(); null = d.isEmpty(); break;
      }
    if (!typed && format == 0) type = 0;
    // a parameter the statement does not use must still be typed for the server
    if (!referenced && type == 0) type = 25;
    nulls.push_back(null);
    types.push_back(type);
    formats.push_back(null ? 0 : format);
    lengths.push_back(null ? 0 : int(d.size()));
    data.push_back(null ? QByteArray() : std::move(d));
  }
  void reserve(qsizetype n) {
    data.reserve(n);
    nulls.reserve(n);
    lengths.reserve(n);
    formats.reserve(n);
    types.reserve(n);
    values.reserve(n);
  }
  const char *const *pointers() {
    values.clear();
    for (qsizetype i = 0; i < data.size(); ++i) values.push_back(nulls[i] ? nullptr : data[i].constData());
    return values.data();
  }
  // Into a statement bound to be sent later.
  void moveInto(TBoundStatement &bound) {
    bound.Data.assign(std::make_move_iterator(data.begin()), std::make_move_iterator(data.end()));
    bound.Nulls.assign(nulls.begin(), nulls.end());
    bound.Lengths.assign(lengths.begin(), lengths.end());
    bound.Formats.assign(formats.begin(), formats.end());
    bound.Types.assign(types.begin(), types.end());
  }
};

bool isBlobParam(const TParam &p) {
  return p.DataType() == ftBlob || p.DataType() == ftGraphic || p.DataType() == ftOraBlob ||
         p.DataType() == ftBytes || p.DataType() == ftVarBytes;
}

std::vector<TDatabase *> &allDatabases() {
  static std::vector<TDatabase *> list;
  return list;
}

// Taken again whenever a database comes, goes or takes another name: a database found by its
// name is the one the name finds while the number stays.
quint64 databasesChanged = 1;

bool isLive(const TDatabase *db) {
  const auto &l = allDatabases();
  return std::find(l.begin(), l.end(), db) != l.end();
}

// A column's field name and the hash of its case folding (in UTF-8), which tells repeated
// names apart. Unquoted names come back folded to lower case; Oracle gives them in upper
// case. Names are nearly always plain ASCII, read here in one pass, without a copy for the
// hash and without the folding of Unicode text.
QString fieldNameOf(const char *pgName, size_t &hash) {
  const qsizetype size = qsizetype(std::strlen(pgName));
  bool ascii = true, upper = false;
  for (qsizetype i = 0; i < size && ascii; ++i) {
    ascii = uchar(pgName[i]) < 0x80;
    upper = upper || (pgName[i] >= 'A' && pgName[i] <= 'Z');
  }
  if (!ascii) {
    const QString name = QString::fromUtf8(pgName, size);
    const QString field = name == name.toLower() ? name.toUpper() : name;
    hash = qHash(field.toCaseFolded().toUtf8());
    return field;
  }
  QString field(size, Qt::Uninitialized);
  QChar *out = field.data();
  for (qsizetype i = 0; i < size; ++i) {
    const char c = pgName[i];
    out[i] = QLatin1Char(upper || c < 'a' || c > 'z' ? c : char(c - 32));
  }
  if (!upper) {
    hash = qHash(QByteArrayView(pgName, size));
  } else {
    QVarLengthArray<char, 128> folded(size);
    for (qsizetype i = 0; i < size; ++i) folded[i] = pgName[i] >= 'A' && pgName[i] <= 'Z' ? char(pgName[i] + 32) : pgName[i];
    hash = qHash(QByteArrayView(folded.data(), size));
  }
  return field;
}

// The field names given so far to a result's columns, found without regard to case by the
// hash of their case folding (a statement of a few hundred columns is opened for every
// document: no name is copied or folded to look it up).
class ColumnNames {
public:
  explicit ColumnNames(int columns) : table(std::bit_ceil(size_t(columns) * 2 + 2), -1) {
    names.reserve(size_t(columns));
    hashes.reserve(size_t(columns));
  }
  static size_t Hash(const QString &name) { return qHash(name.toCaseFolded().toUtf8()); }
  bool Contains(const QString &name, size_t hash) const {
    const size_t mask = table.size() - 1;
    for (size_t i = hash & mask; table[i] >= 0; i = (i + 1) & mask) {
      const size_t k = size_t(table[i]);
      if (hashes[k] == hash && names[k].compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  }
  void Add(const QString &name, size_t hash) {
    const size_t mask = table.size() - 1;
    size_t i = hash & mask;
    while (table[i] >= 0) i = (i + 1) & mask;
    table[i] = int(names.size());
    names.push_back(name);
    hashes.push_back(hash);
  }

private:
  std::vector<int> table;  // index into names, -1 free
  std::vector<QString> names;
  std::vector<size_t> hashes;
};

}  // namespace

// ================================================================ database

// A read of one statement and its values; or of one statement for several values of another
// (`each` holds their reads, in the order of its first column from 1).
struct TDatabase::AheadRead {
  QByteArray sql;
  QByteArray name;  // the prepared statement it was sent as
  TStatementKey key;
  Binds binds;
  std::vector<std::unique_ptr<AheadRead>> each;
};

// The results the server owes for reads sent, one entry each in the order sent (a sync is
// one; the end of a send is none, and is met when everything sent before it is in).
struct TDatabase::InFlight {
  struct Send {
    bool inside = false, failed = false;
    bool first = false;  // the transaction's first command: no savepoint of its own
    // inside a transaction: the reads of a statement for several values that failed, read
    // alone once the failure is undone
    std::vector<std::unique_ptr<AheadRead>> again;
    // outside one: the reads the failure of one before them kept from running, sent again once
    // the send is in, but for those of a statement the server refused to prepare
    std::vector<std::unique_ptr<AheadRead>> skipped;
    QByteArrayList refused;
  };
  enum Kind { Command, Prepare, Rows, Sync, End };
  struct Awaited {
    Kind kind;
    std::shared_ptr<Send> send;
    QByteArray prepares;             // Prepare: the name
    std::unique_ptr<AheadRead> read;  // Rows
  };
  std::deque<Awaited> awaited;
  QSet<TStatementKey> keys;  // of the reads whose rows are on the way
};

TDatabase::TDatabase(TComponent *owner) : TComponent(owner) {
  allDatabases().push_back(this);
  ++databasesChanged;
}

TDatabase::~TDatabase() {
  try {
    SetConnected(false);
  } catch (...) {
  }
  auto &l = allDatabases();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
  ++databasesChanged;
}

void TDatabase::SetDatabaseName(const QString &value) {
  databaseName = value;
  ++databasesChanged;
}

TDatabase *TDatabase::FindDatabase(const QString &alias) {
  for (TDatabase *db : allDatabases())
    if (db->databaseName.compare(alias, Qt::CaseInsensitive) == 0) return db;
  return nullptr;
}

void TDatabase::SetConnected(bool value) {
  if (value == Connected()) return;
  if (value) {
    openOwnConnection();
    return;
  }
  if (BeforeDisconnect) BeforeDisconnect(this);
  try {
    readAllAwaited();  // a handle let go lives on, and is not left in the middle of a pipeline
  } catch (const EDatabaseError &) {
  }
  CloseDataSets();
  if (inTransaction && !beginWaiting() && PQstatus(conn) == CONNECTION_OK) {
    PGresult *r = PQexec(conn, "ROLLBACK");
    PQclear(r);
  }
  inTransaction = false;
  pendingCommands.clear();
  // a handle let go lives on: the statements prepared on it for us go with us
  if (!ownsConnection) forgetAllPrepared();
  if (ownsConnection) PQfinish(conn);
  conn = nullptr;
  ownsConnection = false;
  typeCache.clear();
  routines.clear();
  dateTypeOid = 0;
  forgetKept();
  if (AfterDisconnect) AfterDisconnect(this);
}

void TDatabase::SetHandle(PGconn *handle) {
  if (Connected()) Close();
  if (!handle) return;
  conn = handle;
  sessionPid = PQbackendPID(handle);
  ownsConnection = false;
  inTransaction = false;
  pendingCommands.clear();
  forgetKept();
}

void TDatabase::CopyConnectionFrom(PGconn *handle) {
  inherited.clear();
  if (!handle) return;
  auto add = [&](const char *key, const char *value) {
    if (value && *value) inherited.append(qMakePair(QByteArray(key), QByteArray(value)));
  };
  add("host", PQhost(handle));
  add("port", PQport(handle));
  add("dbname", PQdb(handle));
  add("user", PQuser(handle));
  add("password", PQpass(handle));
  // the copy reads the clock in the zone the handle's session reads it in now (the company's,
  // which choosing the company set after the session started: its options name the machine's)
  QByteArray opcoes = PQoptions(handle);
  if (const char *zona = PQparameterStatus(handle, "TimeZone"); zona && *zona && !QByteArray(zona).contains(' '))
    opcoes += QByteArray(opcoes.isEmpty() ? "" : " ") + "-c TimeZone=" + zona + " -c orafce.timezone=" + zona;
  add("options", opcoes.constData());
  // the copy reaches the server as the handle does: the password and the session's options
  // (the secrets' key among them) travel under the same TLS
  if (PQconninfoOption *opcoes = PQconninfo(handle)) {
    for (const PQconninfoOption *o = opcoes; o->keyword; ++o)
      if (qstrcmp(o->keyword, "sslmode") == 0 || qstrcmp(o->keyword, "sslrootcert") == 0 ||
          qstrcmp(o->keyword, "gssencmode") == 0)
        add(o->keyword, o->val);
    PQconninfoFree(opcoes);
  }
}

void TDatabase::openOwnConnection() {
  if (BeforeConnect) BeforeConnect(this);
  QList<QPair<QByteArray, QByteArray>> kv;
  const QString server = params.Values("SERVER NAME").trimmed();
  bool expand = false;
  if (server.contains('=')) {
    kv.append(qMakePair(QByteArray("dbname"), server.toUtf8()));
    expand = true;
  }
  kv += inherited;
  auto set = [&](const char *key, const QString &value) {
    if (value.isEmpty()) return;
    for (auto &p : kv)
      if (p.first == key && !(expand && &p == &kv.first())) {
        p.second = value.toUtf8();
        return;
      }
    kv.append(qMakePair(QByteArray(key), value.toUtf8()));
  };
  if (!server.isEmpty() && !expand) {
    QString rest = server;
    const int slash = int(rest.lastIndexOf('/'));
    // "host:port/database"; a socket folder is itself a path, so the database is after the last '/'
    if (slash > 0 && rest.indexOf(':') >= 0 && slash > rest.lastIndexOf(':')) {
      set("dbname", rest.mid(slash + 1));
      rest = rest.left(slash);
    }
    const int colon = int(rest.lastIndexOf(':'));
    if (colon > 0) {
      set("host", rest.left(colon));
      set("port", rest.mid(colon + 1));
    } else {
      set("host", rest);
    }
  }
  // FireDAC's names, for the connections that stand for an FDConnection
  set("host", params.Values("Server"));
  set("port", params.Values("Port"));
  set("dbname", params.Values("Database"));
  set("dbname", params.Values("DATABASE NAME"));
  set("user", params.Values("User_Name"));
  set("user", params.Values("USER NAME"));
  set("password", params.Values("PASSWORD"));
  set("client_encoding", "UTF8");
  // The server's clock is read in this machine's zone until the session chooses its company
  // (whose zone it then reads in); a copied connection's session options follow, and win: a
  // copy reads the clock in the zone its handle's company set.
  const QByteArray zone = QTimeZone::systemTimeZoneId();
  QString options = "-c datestyle=ISO,DMY" + (zone.isEmpty() ? QString() : " -c TimeZone=" + QString::fromLatin1(zone));
  for (const auto &p : inherited)
    if (p.first == "options") options += u' ' + QString::fromUtf8(p.second);
  set("options", options);
  set("connect_timeout", "10");
  set("application_name", "kovra");
  std::vector<const char *> keys, values;
  for (const auto &p : kv) {
    keys.push_back(p.first.constData());
    values.push_back(p.second.constData());
  }
  keys.push_back(nullptr);
  values.push_back(nullptr);
  PGconn *c = PQconnectdbParams(keys.data(), values.data(), expand ? 1 : 0);
  if (PQstatus(c) != CONNECTION_OK) {
    const QString detail = QString::fromUtf8(PQerrorMessage(c)).trimmed();
    PQfinish(c);
    throw EDBEngineError("Não foi possível conectar ao banco de dados: " + detail, "08001", detail);
  }
  conn = c;
  sessionPid = PQbackendPID(c);
  ownsConnection = true;
  inTransaction = false;
  pendingCommands.clear();
  typeCache.clear();
  routines.clear();
  dateTypeOid = 0;
  forgetKept();
  if (AfterConnect) {
    try {
      AfterConnect(this);
    } catch (...) {
      // A session without its set-up (role, company) must not be used.
      SetConnected(false);
      throw;
    }
  }
}

namespace {
// A session zone as the server names it: a zone name ("America/Cuiaba", "Etc/GMT+4") or a
// POSIX zone of a fixed offset ("<-03:30>+03:30", west-positive).
QTimeZone ZonaDaSessao(const QByteArray &nome) {
  if (nome.isEmpty()) return {};
  // Qt's list of zone names leaves out Etc/GMT+N, which it still reads
  if (const QTimeZone zona(nome); zona.isValid()) return zona;
  static const QRegularExpression posix(QStringLiteral("^(?:<[^>]*>|[A-Za-z]{3,})([+-]?)(\\d{1,2})(?::(\\d{2}))?$"));
  const QRegularExpressionMatch m = posix.match(QString::fromLatin1(nome));
  if (!m.hasMatch()) return {};
  const int segundos = (m.captured(2).toInt() * 60 + m.captured(3).toInt()) * 60;
  return QTimeZone(m.captured(1) == u'-' ? segundos : -segundos);
}
}  // namespace

QTimeZone TDatabase::SessionTimeZone() const { return ::SessionTimeZone(conn); }

QTimeZone SessionTimeZone(PGconn *conn) {
  if (!conn) return {};
  const char *nome = PQparameterStatus(conn, "TimeZone");
  if (!nome) return {};
  // asked at every reading of the clock: the zone is made again only when its name changes
  thread_local QByteArray ultimoNome;
  thread_local QTimeZone ultimaZona;
  if (ultimoNome != nome) {
    ultimoNome = nome;
    ultimaZona = ZonaDaSessao(ultimoNome);
  }
  return ultimaZona;
}

void TDatabase::CheckConnected() {
  if (!conn) return Open();
  if (ownsConnection) return;
  if (PQstatus(conn) == CONNECTION_BAD) {
    PQreset(conn);
    if (PQstatus(conn) != CONNECTION_OK) {
      const QString detail = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
      throw EDBEngineError("O servidor do banco de dados não responde (" + detail +
                               "): nada foi feito. Tente de novo em instantes; se ele continuar sem responder, feche o "
                               "KOVRA e entre de novo.",
                           "08006", detail);
    }
  }
  if (PQbackendPID(conn) != sessionPid) sessionChanged();
}

namespace {
// The table an INSERT, UPDATE or DELETE writes, as its text names it; empty for another statement.
QString TableWritten(const QByteArray &sql) {
  qsizetype i = 0;
  while (i < sql.size() && isspace(static_cast<unsigned char>(sql.at(i)))) ++i;
  const char c = i < sql.size() ? char(sql.at(i) | 0x20) : 0;
  if (c != 'i' && c != 'u' && c != 'd') return {};
  static const QRegularExpression write(QStringLiteral("^(?:INSERT\\s+INTO|UPDATE|DELETE\\s+FROM)\\s+([A-Za-z0-9_.\"$#]+)"),
                                        QRegularExpression::CaseInsensitiveOption);
  const auto m = write.match(QString::fromUtf8(sql.mid(i, 200)));
  return m.hasMatch() ? m.captured(1).remove('"').toLower() : QString();
}
}  // namespace

void TDatabase::sessionChanged() {
  sessionPid = PQbackendPID(conn);
  // the old session's prepared statements and reads went with it
  inFlight.reset();
  readAhead.clear();
  prepared.clear();
  seenOnce.clear();
  unused.clear();
  const bool lostTransaction = inTransaction;
  const QString what = notSaved();
  inTransaction = false;
  pendingCommands.clear();
  transactionWrites.clear();
  if (lostTransaction)
    throw EDBEngineError("A conexão com o banco de dados foi perdida e refeita: " + what +
                             " Repita a operação.",
                         "08006", what);
}

QString TDatabase::notSaved() const {
  if (inTransaction) {
    QStringList tables = transactionWrites;
    tables.removeDuplicates();
    return tables.isEmpty() ? QStringLiteral("nada da operação em andamento foi gravado.")
                            : "nada da operação em andamento foi gravado (as alterações em " + tables.join(", ") + ").";
  }
  return statementWrite.isEmpty() ? QStringLiteral("nada foi gravado.")
                                  : "a alteração em " + statementWrite + " não foi gravada.";
}

namespace {
// Each statement runs under a savepoint inside a transaction, also one that another copy of
// this layer began on an adopted handle.
bool SavepointPorComando(const TDatabase &Db, bool Simples) {
  if (Simples || !Db.Handle()) return false;
  return Db.InTransaction() || PQtransactionStatus(Db.Handle()) == PQTRANS_INTRANS;
}
}  // namespace

namespace {
const QByteArray kBegin = QByteArrayLiteral("BEGIN");
// The savepoint the reads sent ahead inside a transaction go under, and its release.
const QByteArray kReadAheadSavepoint = QByteArrayLiteral("SAVEPOINT kovra_read_ahead");
const QByteArray kReadAheadRelease = QByteArrayLiteral("RELEASE SAVEPOINT kovra_read_ahead");
}  // namespace

bool TDatabase::beginWaiting() const { return !pendingCommands.isEmpty() && pendingCommands.first() == kBegin; }

namespace {
// The transactions held (THeldTransaction), by database: the guards alive and whether a step
// is open. Only the user-interface thread begins and ends transactions.
struct Retencao {
  int guardas = 0;
  bool passo = false;
};
std::unordered_map<const TDatabase *, Retencao> retencoes;
Retencao *RetencaoDe(const TDatabase *db) {
  const auto r = retencoes.find(db);
  return r == retencoes.end() ? nullptr : &r->second;
}
const char *const kStep = "SAVEPOINT kovra_passo", *const kStepRelease = "RELEASE SAVEPOINT kovra_passo",
                  *const kStepUndo = "ROLLBACK TO SAVEPOINT kovra_passo; RELEASE SAVEPOINT kovra_passo";
}  // namespace

bool TDatabase::InTransaction() const {
  // the server holds none yet while the BEGIN waits; once it went, one the server ended (a
  // COMMIT inside a block, another copy of this layer) is over here too
  if (inTransaction && conn && !beginWaiting() && PQtransactionStatus(conn) == PQTRANS_IDLE) inTransaction = false;
  Retencao *r = RetencaoDe(this);
  if (!r) return inTransaction;
  if (!inTransaction) r->passo = false;
  return inTransaction && r->passo;
}

THeldTransaction::THeldTransaction(TDatabase *db) : db(db) {
  if (!db->InTransaction() && !(RetencaoDe(db) && PQtransactionStatus(db->Handle()) == PQTRANS_INTRANS))
    DatabaseError("Só uma transação aberta pode ser retida");
  ++retencoes[db].guardas;
}

// A step still open stays in the transaction, whose holder decides it.
THeldTransaction::~THeldTransaction() {
  if (--retencoes[db].guardas == 0) retencoes.erase(db);
}

bool HeldStepOpen(const TDatabase *db) {
  const Retencao *r = RetencaoDe(db);
  return r && r->passo;
}

void TDatabase::execSimple(const char *sql) {
  readAllAwaited();
  const QByteArray text = withPending(sql);
  std::shared_ptr<PGresult> res(PQexec(conn, text.constData()), PQclear);
  check(res, QString::fromLatin1(sql));
}

QByteArray TDatabase::withPending(const QByteArray &sql) {
  if (pendingCommands.isEmpty()) return sql;
  return std::exchange(pendingCommands, {}).join(";\n") + ";\n" + sql;
}

void TDatabase::StartTransaction(Begin when) {
  CheckConnected();
  if (InTransaction()) DatabaseError("A transaction is already active");
  if (Retencao *r = RetencaoDe(this); r && inTransaction) {
    execSimple(kStep);
    r->passo = true;
    return;
  }
  if (when == Begin::Now) execSimple(kBegin.constData());
  else pendingCommands.prepend(kBegin);
  inTransaction = true;
  transactionWrites.clear();
}

void TDatabase::Commit() {
  if (!InTransaction()) return;
  if (Retencao *r = RetencaoDe(this)) {
    r->passo = false;
    return execSimple(kStepRelease);
  }
  readAllAwaited();
  inTransaction = false;
  // nothing went to the server since the BEGIN that waits: no transaction to end
  if (beginWaiting()) {
    pendingCommands.clear();
    return;
  }
  std::shared_ptr<PGresult> res(PQexec(conn, withPending("COMMIT").constData()), PQclear);
  check(res, "COMMIT");
  checkCommitted(res.get());
}

void TDatabase::checkCommitted(const PGresult *answer) {
  if (qstrcmp(PQcmdStatus(const_cast<PGresult *>(answer)), "ROLLBACK") == 0)
    DatabaseError("The transaction was rolled back by the server; nothing was committed");
}

void TDatabase::Rollback() {
  if (!InTransaction()) return;
  if (Retencao *r = RetencaoDe(this)) {
    r->passo = false;
    return execSimple(kStepUndo);
  }
  inTransaction = false;
  const bool begun = !beginWaiting();
  pendingCommands.clear();  // what they would have made goes with the transaction
  if (begun) execSimple("ROLLBACK");
}

namespace {

QByteArray SavepointCommand(const char *command, const QString &name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
  if (!identifier.match(name).hasMatch()) DatabaseError("Nome de ponto de salvamento inválido: " + name);
  return QByteArray(command) + ' ' + name.toLatin1();
}

}  // namespace

void TDatabase::Savepoint(const QString &name) {
  const QByteArray sql = SavepointCommand("SAVEPOINT", name);
  (void)InTransaction();
  if (!inTransaction) DatabaseError("Um ponto de salvamento exige uma transação ativa");
  execSimple(sql.constData());
}

void TDatabase::RollbackToSavepoint(const QString &name) {
  const QByteArray sql = SavepointCommand("ROLLBACK TO SAVEPOINT", name);
  (void)InTransaction();
  if (!inTransaction) DatabaseError("Um ponto de salvamento exige uma transação ativa");
  execSimple(sql.constData());
}

void TDatabase::ReleaseSavepoint(const QString &name) {
  const QByteArray sql = SavepointCommand("RELEASE SAVEPOINT", name);
  (void)InTransaction();
  if (!inTransaction) DatabaseError("Um ponto de salvamento exige uma transação ativa");
  execSimple(sql.constData());
}

void TDatabase::RegisterDataSet(TDataSet *dataSet) {
  if (std::find(dataSets.begin(), dataSets.end(), dataSet) == dataSets.end()) dataSets.push_back(dataSet);
}

void TDatabase::UnregisterDataSet(TDataSet *dataSet) {
  dataSets.erase(std::remove(dataSets.begin(), dataSets.end(), dataSet), dataSets.end());
}

void TDatabase::CloseDataSets() {
  for (TDataSet *ds : std::vector<TDataSet *>(dataSets)) ds->Close();
  dataSets.clear();
}

void TDatabase::ApplyUpdates(const std::vector<TDataSet *> &dataSetsToApply) {
  CheckConnected();
  StartTransaction();
  try {
    for (TDataSet *ds : dataSetsToApply) ds->ApplyUpdates();
    Commit();
  } catch (...) {
    try {
      Rollback();
    } catch (...) {
    }
    throw;
  }
  for (TDataSet *ds : dataSetsToApply) ds->CommitUpdates();
}

int TDatabase::Execute(const QString &sql, const TParams *parameters) {
  return Run(sql, parameters ? *parameters : TParams()).RowsAffected;
}

void TDatabase::connectionLost(const QString &detail) {
  const QString what = notSaved();
  inFlight.reset();
  inTransaction = false;
  pendingCommands.clear();
  transactionWrites.clear();
  if (!ownsConnection) {
    // the handle is its owner's: it stays, and the next action connects it again
    prepared.clear();
    seenOnce.clear();
    unused.clear();
    throw EDBEngineError("A conexão com o banco de dados foi perdida (" + detail + "): " + what +
                             " Na próxima ação o KOVRA se conecta de novo ao servidor; se ele não responder, feche o "
                             "KOVRA e entre de novo.",
                         "08006", detail);
  }
  {
    // the next statement opens a new connection (with its AfterConnect)
    PQfinish(conn);
    conn = nullptr;
    ownsConnection = false;
    typeCache.clear();
    routines.clear();
    dateTypeOid = 0;
  }
  // a session the server ended took its statements with it
  forgetKept();
  RaiseStatementError(nullptr, nullptr, detail);
}

void RaiseStatementError(const PGresult *res, PGconn *conn, const QString &lost) {
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    const QString detail = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : lost;
    throw EDBEngineError("A conexão com o banco de dados foi perdida (" + detail +
                             "): nada do que estava em andamento foi gravado. Na próxima ação o KOVRA se conecta de "
                             "novo ao servidor; se ele não responder, feche o KOVRA e entre de novo.",
                         "08006", detail);
  }
  const char *state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
  const char *primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  const QString sqlState = QString::fromLatin1(state ? state : "XX000");
  const QString message = QString::fromUtf8(primary ? primary : PQerrorMessage(conn)).trimmed();
  const QString full = res ? QString::fromUtf8(PQresultErrorMessage(res)).trimmed() : message;
  throw EDBEngineError(oracle::OracleErrorText(sqlState, message), sqlState, full);
}

void TDatabase::check(const std::shared_ptr<PGresult> &res, const QString &sql) {
  const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
  if (!conn || PQstatus(conn) != CONNECTION_OK)
    connectionLost(conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QString("no connection"));
  Q_UNUSED(sql);
  RaiseStatementError(res.get(), conn);
}

std::shared_ptr<PGresult> TDatabase::execBlock(const QByteArray &text) {
  // Blocks go as simple queries: a rendered block may hold more than one statement. One
  // who measures the flow sees it too, as a statement without parameters.
  readAllAwaited();
  ++writeCount;
  if (OnStatement) OnStatement(text, 0, nullptr, nullptr, nullptr, nullptr);
  if (!SavepointPorComando(*this, plainStatements))
    return std::shared_ptr<PGresult>(PQexec(conn, withPending(text).constData()), PQclear);
  // The savepoint, the block and the release in one round trip: the server stops at the
  // first failure, and only then is the savepoint rolled back.
  const QByteArray wrapped = withPending("SAVEPOINT kovra_statement;\n" + text + "\n;RELEASE SAVEPOINT kovra_statement");
  if (!PQsendQuery(conn, wrapped.constData())) return {};
  // the block's own result is the last before the release's (PQexec's, alone); an error ends it
  std::shared_ptr<PGresult> result, previous, last;
  while (PGresult *r = PQgetResult(conn)) {
    std::shared_ptr<PGresult> next(r, PQclear);
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
      if (!result) result = next;
      continue;
    }
    if (st == PGRES_EMPTY_QUERY) continue;
    previous = last;
    last = next;
  }
  if (!result) return previous ? previous : last;
  if (PQstatus(conn) == CONNECTION_OK) undoFailed(false, "kovra_statement");
  return result;
}

namespace {
// Statements kept prepared on one connection: at most this many, of at most these bytes of text;
// beyond either the least used are let go, down to three quarters of both (one round trip lets
// a batch go). The server holds a plan beside each text, many times its size.
constexpr int kMaxPrepared = 256;
constexpr qsizetype kMaxPreparedBytes = 4 << 20;
// The savepoint each statement inside a transaction runs under, and its release.
const QByteArray kStatementSavepoint = QByteArrayLiteral("SAVEPOINT kovra_statement");
const QByteArray kStatementRelease = QByteArrayLiteral("RELEASE SAVEPOINT kovra_statement");
// A kept statement runs on the plan the server made for it once (for any values), not on one made
// again for each run's values; what it set goes with the statement's own failure (the savepoint
// or the implicit transaction undone), or is reset after it.
const char *const kGenericPlan = "SET plan_cache_mode = force_generic_plan";
const char *const kPlanForValues = "SET plan_cache_mode = force_custom_plan";
const char *const kGenericPlanEnd = "RESET plan_cache_mode";
// A read's second run tries the plan made once, in a transaction of its own that a time limit
// ends: twice its first run's time, and some. One that runs past it, or slower than the first
// run by a quarter (and a few ms: the machine's noise on a short read), is planned for its values
// from then on.
constexpr double kTrialMarginMs = 50, kOnceMarginMs = 5, kOnceSlower = 1.25;

const char *SqlState(const PGresult *r) { return r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr; }

qsizetype KeyBytes(const TStatementKey &key) { return key.sql.size() + key.values.size(); }

// The first word of a text, past blanks and comments.
QByteArray FirstWord(const QByteArray &sql) {
  qsizetype i = 0;
  for (;;) {
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    if (sql.mid(i, 2) == "--") {
      while (i < sql.size() && sql[i] != '\n') ++i;
    } else if (sql.mid(i, 2) == "/*") {
      const qsizetype end = sql.indexOf("*/", i + 2);
      i = end < 0 ? sql.size() : end + 2;
    } else {
      break;
    }
  }
  qsizetype j = i;
  while (j < sql.size() && std::isalpha(static_cast<unsigned char>(sql[j]))) ++j;
  return sql.mid(i, j - i).toUpper();
}

// A statement that changes the schema: what was kept over it goes.
bool ChangesSchema(const QByteArray &sql) {
  static const QByteArrayList words = {"CREATE", "ALTER", "DROP"};
  return words.contains(FirstWord(sql));
}

}  // namespace

bool PlanChanged(const PGresult *r) {
  const char *state = SqlState(r);
  const char *message = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  return state && message && qstrcmp(state, "0A000") == 0 && qstrcmp(message, "cached plan must not change result type") == 0;
}

bool KeptStatementStale(const PGresult *r) { return PlanChanged(r) || qstrcmp(SqlState(r), "26000") == 0; }

QByteArray TDatabase::preparedName(const QByteArray &sql, size_t sqlHash, int n, const Oid *types, Reuse reuse,
                                   bool &isNew) {
  isNew = false;
  if (!unused.isEmpty()) dropPrepared({});  // those a transaction held back go once it is over
  if (reuse == Reuse::Never) return QByteArray();
  // Looked up for every execution with the caller's text and types where they lie; a key kept
  // holds the types' own copy, and the text's buffer (a copy of a text that owns none).
  const TStatementKey key{QByteArray::fromRawData(sql.constData(), sql.size()), sqlHash,
                     QByteArray::fromRawData(reinterpret_cast<const char *>(types), qsizetype(n) * qsizetype(sizeof(Oid)))};
  named = nullptr;
  if (auto it = prepared.find(key); it != prepared.end()) {
    it->used = ++uses;
    named = &*it;
    return it->name;
  }
  const auto kept = [&] {
    const bool owned = const_cast<QByteArray &>(sql).data_ptr().isMutable();  // not raw data nor a literal
    const QByteArray text = owned ? sql : QByteArray(sql.constData(), sql.size());
    return TStatementKey{text, sqlHash, QByteArray(key.values.constData(), key.values.size())};
  };
  const qsizetype bytes = KeyBytes(key);
  if (reuse == Reuse::Repeated && !seenOnce.contains(key)) {
    if (seenOnce.size() >= 4 * kMaxPrepared || seenOnceBytes + bytes > kMaxPreparedBytes) {
      seenOnce.clear();
      seenOnceBytes = 0;
    }
    seenOnce.insert(kept());
    seenOnceBytes += bytes;
    return QByteArray();
  }
  if (seenOnce.remove(key)) seenOnceBytes -= bytes;
  if (prepared.size() >= kMaxPrepared || preparedBytes + bytes > kMaxPreparedBytes) {
    // inside a transaction nothing is let go on the server (a DEALLOCATE that failed would fail
    // the transaction): the statement runs as it stands, planned for its values
    if (PQtransactionStatus(conn) != PQTRANS_IDLE) return QByteArray();
    QList<std::pair<quint64, QByteArray>> byUse;
    for (auto it = prepared.cbegin(); it != prepared.cend(); ++it) byUse.append({it->used, it->name});
    std::sort(byUse.begin(), byUse.end());
    QList<QByteArray> names;
    qsizetype left = preparedBytes;
    for (const auto &[used, name] : std::as_const(byUse)) {
      if (prepared.size() - names.size() <= kMaxPrepared * 3 / 4 && left + bytes <= kMaxPreparedBytes * 3 / 4) break;
      for (auto it = prepared.cbegin(); it != prepared.cend(); ++it)
        if (it->name == name) left -= KeyBytes(it.key());
      names.append(name);
    }
    dropPrepared(names);
  }
  // A handle outlives the objects that adopt it (DBSync lets it go and takes it again, a
  // module is unloaded and loaded again, two modules share it), and so do the statements
  // prepared on it: names are never reused, within or across module instances.
  static const QByteArray prefix = "kovra_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "_";
  static quint64 serial = 0;
  isNew = true;
  Prepared &p = prepared[kept()];
  p.name = prefix + QByteArray::number(++serial);
  p.used = ++uses;
  preparedBytes += bytes;
  named = &p;
  return p.name;
}

void TDatabase::forgetPrepared(const QByteArray &name) {
  named = nullptr;
  for (auto it = prepared.begin(); it != prepared.end(); ++it)
    if (it->name == name) {
      preparedBytes -= KeyBytes(it.key());
      prepared.erase(it);
      return;
    }
}

// Lets statements go on the server too, in one round trip, once no transaction can be
// hurt by it (until then they wait). Each goes with a sync of its own: one the server no longer
// holds (dropped by another, or by DISCARD) leaves the others to go.
void TDatabase::dropPrepared(const QList<QByteArray> &names) {
  for (const QByteArray &name : names) {
    forgetPrepared(name);
    unused.append(name);
  }
  if (unused.isEmpty() || !conn || PQstatus(conn) != CONNECTION_OK || PQtransactionStatus(conn) != PQTRANS_IDLE ||
      PQpipelineStatus(conn) != PQ_PIPELINE_OFF || !PQenterPipelineMode(conn))
    return;
  const QList<QByteArray> going = std::exchange(unused, {});
  for (const QByteArray &name : going) {
    PQsendQueryParams(conn, ("DEALLOCATE " + name).constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    PQpipelineSync(conn);
  }
  for (qsizetype syncs = 0; syncs < going.size();) {
    PGresult *r = PQgetResult(conn);
    if (!r) {
      if (PQstatus(conn) != CONNECTION_OK) break;
      continue;
    }
    if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) ++syncs;
    PQclear(r);
  }
  PQexitPipelineMode(conn);
}

void TDatabase::forgetAllPrepared() {
  QList<QByteArray> names;
  for (const Prepared &p : std::as_const(prepared)) names.append(p.name);
  dropPrepared(names);
  prepared.clear();
  named = nullptr;
  preparedBytes = 0;
  seenOnce.clear();
  seenOnceBytes = 0;
}

void TDatabase::forgetKept() {
  named = nullptr;
  prepared.clear();
  preparedBytes = 0;
  seenOnce.clear();
  seenOnceBytes = 0;
  unused.clear();
}

std::shared_ptr<PGresult> TDatabase::exec(const QByteArray &sql, size_t sqlHash, int n, const Oid *types,
                                          const char *const *values, const int *lengths, const int *formats, Reuse reuse) {
  readAllAwaited();
  ++writeCount;
  if (OnStatement) OnStatement(sql, n, types, values, lengths, formats);
  std::shared_ptr<PGresult> result = execOnce(sql, sqlHash, n, types, values, lengths, formats, reuse);
  if (reuse != Reuse::Never && KeptStatementStale(result.get()) && PQstatus(conn) == CONNECTION_OK) {
    // the server no longer holds it (restarted session, DISCARD, DEALLOCATE), or its table changed
    // since: prepared again over the table as it is now, the clerk sees nothing of it
    result = execOnce(sql, sqlHash, n, types, values, lengths, formats, reuse == Reuse::Repeated ? Reuse::Always : reuse);
  }
  const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK && ChangesSchema(sql)) {
    // what was kept was made over the schema as it was
    forgetAllPrepared();
    typeCache.clear();
    routines.clear();
  }
  return result;
}

std::shared_ptr<PGresult> TDatabase::execOnce(const QByteArray &sql, size_t sqlHash, int n, const Oid *types,
                                              const char *const *values, const int *lengths, const int *formats,
                                              Reuse how) {
  // Statements are prepared once and run again by name (cached updates run the same
  // statement for every row; a screen opens its list again with the same text).
  bool isNew = false;
  const QByteArray name = preparedName(sql, sqlHash, n, types, how, isNew);
  const bool reuse = !name.isEmpty();
  const bool wrap = SavepointPorComando(*this, plainStatements);
  if (!wrap && !reuse && pendingCommands.isEmpty())
    return std::shared_ptr<PGresult>(PQexecParams(conn, sql.constData(), n, types, values, lengths, formats, 0), PQclear);
  // A read planned for its values at its first run; at its second, outside a transaction, on the
  // plan made once for any values, which stays when it ran as fast.
  const Prepared *kept = reuse && how == Reuse::Read ? named : nullptr;
  const Plan plan = kept ? kept->plan : Plan::Unknown;
  const bool trial = kept && plan == Plan::Unknown && kept->runs > 0 && !wrap && pendingCommands.isEmpty() &&
                     PQtransactionStatus(conn) == PQTRANS_IDLE;
  const double firstMs = kept ? kept->firstMs : 0;
  const auto started = std::chrono::steady_clock::now();
  // Oracle undoes a failed statement alone and keeps the transaction: each statement
  // runs under a savepoint, sent in one round trip with the statement. The transaction's first
  // statement needs none: the transaction holds nothing before it, and its failure is undone by
  // ending the transaction, whose BEGIN then waits again. (Without the savepoint, plain
  // statements of an apply: only the commands waiting go with it.) The commands around the
  // statement go as they stand: one kept under a name the server no longer holds would fail the
  // transaction before any savepoint could undo it.
  const bool first = wrap && pendingCommands.size() == 1 && beginWaiting();
  const bool guard = wrap && !first;
  const QByteArrayList waiting = std::exchange(pendingCommands, {});
  if (!PQenterPipelineMode(conn)) connectionLost(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
  // What each command of the round trip is, in order: a prepare (of that name) or a run.
  std::vector<QByteArray> prepares;
  const auto command = [&](const char *text) {
    PQsendQueryParams(conn, text, 0, nullptr, nullptr, nullptr, nullptr, 0);
    prepares.emplace_back();
  };
  for (const QByteArray &c : waiting) command(c.constData());
  if (guard) command(kStatementSavepoint.constData());
  const qint64 limitMs = qint64(2 * firstMs + kTrialMarginMs) + 1;
  const QByteArray limit = "SET LOCAL statement_timeout = " + QByteArray::number(limitMs);
  if (trial) {
    command("BEGIN");
    command("SET LOCAL plan_cache_mode = force_generic_plan");
    command(limit.constData());
  } else if (kept) {
    command(plan == Plan::Once ? kGenericPlan : kPlanForValues);
  }
  if (isNew) {
    PQsendPrepare(conn, name.constData(), sql.constData(), n, types);
    prepares.push_back(name);
  }
  const size_t statement = prepares.size();
  if (reuse) PQsendQueryPrepared(conn, name.constData(), n, values, lengths, formats, 0);
  else PQsendQueryParams(conn, sql.constData(), n, types, values, lengths, formats, 0);
  prepares.emplace_back();
  if (trial) command("COMMIT");
  else if (kept) command(kGenericPlanEnd);
  if (guard) command(kStatementRelease.constData());
  PQpipelineSync(conn);
  // One result per command, in order, then the sync.
  std::vector<std::shared_ptr<PGresult>> results;
  for (int idle = 0; idle < 2;) {
    PGresult *r = PQgetResult(conn);
    if (!r) {
      if (PQstatus(conn) != CONNECTION_OK) break;
      ++idle;
      continue;
    }
    idle = 0;
    if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
      PQclear(r);
      break;
    }
    results.emplace_back(r, PQclear);
  }
  PQexitPipelineMode(conn);
  std::shared_ptr<PGresult> result;
  bool failed = false;
  for (size_t i = 0; i < prepares.size(); ++i) {
    const ExecStatusType st = i < results.size() ? PQresultStatus(results[i].get()) : PGRES_FATAL_ERROR;
    if (st == PGRES_FATAL_ERROR && !result && i < results.size()) result = results[i];
    failed = failed || st == PGRES_FATAL_ERROR || st == PGRES_PIPELINE_ABORTED;
    // a prepare the server refused or skipped is made again next time (one that ran stays,
    // whatever became of the transaction: prepared statements are not undone with it)
    if (!prepares[i].isEmpty() && st != PGRES_COMMAND_OK) forgetPrepared(prepares[i]);
  }
  if (!result && results.size() > statement) result = results[statement];
  if (failed && wrap && PQstatus(conn) == CONNECTION_OK) undoFailed(first, "kovra_statement");
  if (trial && failed && PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) != PQTRANS_IDLE)
    PQclear(PQexec(conn, "ROLLBACK"));
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  if (kept && !failed && PQstatus(conn) == CONNECTION_OK) {
    Prepared *p = named == kept ? named : nullptr;  // still kept as it was
    if (p && p->runs++ == 0) p->firstMs = ms;
    if (p && trial) p->plan = ms <= kOnceSlower * firstMs + kOnceMarginMs ? Plan::Once : Plan::ForValues;
  }
  if (trial && failed && qstrcmp(SqlState(result.get()), "57014") == 0 && ms >= double(limitMs) && named == kept) {
    // past its limit on the plan made once (not cancelled by the clerk): planned for its values,
    // from this run on
    named->plan = Plan::ForValues;
    return execOnce(sql, sqlHash, n, types, values, lengths, formats, how);
  }
  // a statement that failed leaves nothing kept for it (a name the server no longer holds is only
  // forgotten: there is nothing to let go)
  const bool stillKept =
      reuse && std::any_of(prepared.cbegin(), prepared.cend(), [&](const Prepared &p) { return p.name == name; });
  if (failed && stillKept) {
    if (qstrcmp(SqlState(result.get()), "26000") == 0) forgetPrepared(name);
    else dropPrepared({name});
  }
  return result;
}

void TDatabase::undoFailed(bool first, const char *savepoint) {
  if (first) {
    PQclear(PQexec(conn, "ROLLBACK"));
    pendingCommands.prepend(kBegin);
    return;
  }
  const QByteArray undo = QByteArray("ROLLBACK TO SAVEPOINT ") + savepoint + "; RELEASE SAVEPOINT " + savepoint;
  PQclear(PQexec(conn, undo.constData()));
}

namespace {

std::shared_ptr<const oracle::Translation> translated(const QString &oracleSql) {
  try {
    return oracle::Translate(oracleSql);
  } catch (const std::exception &e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

// A parameter's name as a key that matches the names FindParam takes for it (of one length
// and equal but for case), hashed over its case-folded characters where they lie: a folded
// copy of every name costs an allocation each, and a row's write binds a hundred names.
struct ParamKey {
  QStringView name;
  friend bool operator==(ParamKey a, ParamKey b) {
    return a.name.size() == b.name.size() && (a.name == b.name || a.name.compare(b.name, Qt::CaseInsensitive) == 0);
  }
  friend size_t qHash(ParamKey k, size_t seed) {
    size_t h = seed ^ size_t(k.name.size());
    for (qsizetype i = 0; i < k.name.size(); ++i) {
      char32_t c = k.name[i].unicode();
      if (c < 0x80) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
      } else {
        if (QChar::isHighSurrogate(c) && i + 1 < k.name.size() && k.name[i + 1].isLowSurrogate())
          c = QChar::surrogateToUcs4(char16_t(c), k.name[++i].unicode());
        c = QChar::toCaseFolded(c);
      }
      h = (h ^ c) * 0x100000001b3ULL;
    }
    return h;
  }
};

// The parameter that gives each value of a statement, in the statement's order: its values
// are read where they lie, and copied only into the text of a block.
using ParamsOf = QVarLengthArray<const TParam *, 16>;

ParamsOf paramsOf(const oracle::Translation &t, const TParams &parameters) {
  ParamsOf params;
  params.reserve(t.Params.size());
  // A statement that writes a whole row names a hundred parameters or more: a search through
  // the list for each costs more than the statement, so long lists are indexed by name first
  // (the first parameter of a name wins, as in FindParam).
  QHash<ParamKey, const TParam *> byName;
  const bool indexed = parameters.Count() > 16;
  if (indexed) {
    byName.reserve(parameters.Count());
    for (int i = parameters.Count() - 1; i >= 0; --i) byName.insert(ParamKey{parameters[i]->Name()}, parameters[i]);
  }
  for (const QString &name : t.Params) {
    const TParam *p = indexed ? byName.value(ParamKey{name}) : parameters.FindParam(name);
    if (!p || (!p->Bound() && p->DataType() == ftUnknown))
      DatabaseError(QString("No value for parameter '%1'").arg(name));
    params.push_back(p);
  }
  return params;
}

QList<QVariant> valuesOf(const ParamsOf &params) {
  QList<QVariant> values;
  values.reserve(params.size());
  for (const TParam *p : params) values.append(p->Value());
  return values;
}

// The values of a statement that is not a block, as the server takes them.
void bindValues(Binds &b, const oracle::Translation &t, const ParamsOf &params, Oid dateType) {
  b.reserve(params.size());
  for (qsizetype i = 0; i < params.size(); ++i)
    b.add(params[i]->Value(), isBlobParam(*params[i]), true, t.Referenced.value(int(i), true));
  // Dates go as Oracle's DATE, so that arithmetic on them gives days, not intervals.
  for (Oid &type : b.types)
    if (type == 1114) type = dateType;
}

// The values bind as plain statement values the way RenderBlock writes them as literals: the
// server reads the same value of the same type from either.
bool bindsAsRendered(const ParamsOf &params) {
  for (const TParam *p : params) {
    const QVariant &v = p->Value();
    if (v.isNull()) continue;
    switch (v.typeId()) {
    case QMetaType::QString: if (v.toString().contains(QChar(0))) return false; break;
    case QMetaType::Double: case QMetaType::Float: if (!std::isfinite(v.toDouble())) return false; break;
    case QMetaType::LongLong: if (std::abs(v.toLongLong()) > (qint64(1) << 53)) return false; break;  // bound through a double
    case QMetaType::QChar: case QMetaType::Bool: case QMetaType::Int: case QMetaType::Short: case QMetaType::UInt:
    case QMetaType::UShort: case QMetaType::QDateTime: case QMetaType::QDate: break;
    default: return false;  // bytes (a bytea in a block, text in a statement) and the rarer kinds
    }
  }
  return true;
}

// The key of a statement's text (hashed once, with its translation) and its values: each
// value's type, form and length in fixed widths, then its bytes, in one allocation.
TStatementKey readKey(const QByteArray &sql, size_t sqlHash, const Binds &b) {
  constexpr qsizetype head = qsizetype(sizeof(Oid) + 1 + sizeof(qint32));
  qsizetype size = 0;
  for (const QByteArray &d : b.data) size += head + d.size();
  TStatementKey key{sql, sqlHash, QByteArray(size, Qt::Uninitialized)};
  char *at = key.values.data();
  for (qsizetype i = 0; i < b.data.size(); ++i) {
    const Oid type = b.types[i];
    const qint32 length = qint32(b.data[i].size());
    std::memcpy(at, &type, sizeof type);
    at[sizeof type] = b.nulls[i] ? 'n' : b.formats[i] ? 'b' : 't';
    std::memcpy(at + sizeof type + 1, &length, sizeof length);
    at += head;
    if (length > 0) std::memcpy(at, b.data[i].constData(), size_t(length));
    at += length;
  }
  return key;
}

// PostgreSQL text with each parameter $n replaced by what `with` gives for n (literals,
// quoted names and comments left as they are).
QByteArray replaceParams(const QByteArray &sql, const std::function<QByteArray(int)> &with) {
  QByteArray out;
  out.reserve(sql.size() + 64);
  const qsizetype n = sql.size();
  for (qsizetype i = 0; i < n;) {
    const char c = sql[i];
    qsizetype end = i + 1;
    if (c == '\'' || c == '"') {
      while (end < n && !(sql[end] == c && (end + 1 >= n || sql[end + 1] != c))) end += sql[end] == c ? 2 : 1;
      end = std::min(end + 1, n);
    } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
      while (end < n && sql[end] != '\n') ++end;
    } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
      const qsizetype close = sql.indexOf("*/", i + 2);
      end = close < 0 ? n : close + 2;
    } else if (c == '$' && end < n && std::isdigit(uchar(sql[end])) &&
               (i == 0 || !(std::isalnum(uchar(sql[i - 1])) || sql[i - 1] == '_'))) {
      while (end < n && std::isdigit(uchar(sql[end]))) ++end;
      out.append(with(sql.mid(i + 1, end - i - 1).toInt()));
      i = end;
      continue;
    }
    out.append(sql.constData() + i, end - i);
    i = end;
  }
  return out;
}

// Array element types of the values that differ from one read to the next: whole numbers,
// decimals, text (untyped text goes as text).
Oid arrayOf(Oid element) {
  switch (element) {
  case 23: return 1007;
  case 20: return 1016;
  case 1700: return 1231;
  default: return 1009;
  }
}

QByteArray arrayLiteral(const std::vector<const QByteArray *> &values) {
  QByteArray a = "{";
  for (const QByteArray *v : values) {
    if (a.size() > 1) a.append(',');
    if (!v) {
      a.append("NULL");
      continue;
    }
    a.append('"');
    for (const char ch : *v) {
      if (ch == '"' || ch == '\\') a.append('\\');
      a.append(ch);
    }
    a.append('"');
  }
  return a.append('}');
}

// The rows of `all` whose first column is `rows`' positions, without that column.
std::shared_ptr<PGresult> partOf(const PGresult *all, const std::vector<int> &rows, PGconn *conn) {
  const int columns = PQnfields(all) - 1;
  std::shared_ptr<PGresult> part(PQmakeEmptyPGresult(conn, PGRES_TUPLES_OK), PQclear);
  std::vector<PGresAttDesc> attributes(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c)
    attributes[size_t(c)] = {PQfname(all, c + 1), PQftable(all, c + 1), PQftablecol(all, c + 1), PQfformat(all, c + 1),
                             PQftype(all, c + 1),  PQfsize(all, c + 1),  PQfmod(all, c + 1)};
  if (!part || !PQsetResultAttrs(part.get(), columns, attributes.data())) throw std::bad_alloc();
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < columns; ++c) {
      const bool null = PQgetisnull(all, rows[size_t(r)], c + 1);
      if (!PQsetvalue(part.get(), r, c, null ? nullptr : PQgetvalue(all, rows[size_t(r)], c + 1),
                      null ? -1 : PQgetlength(all, rows[size_t(r)], c + 1)))
        throw std::bad_alloc();
    }
  return part;
}

// One statement reading what `rows` (binds of the same statement `sql`) read one by one:
//   select k.o, s.* from unnest(<the values that differ>) with ordinality k(v.., o)
//     cross join lateral (select * from (<sql reading them from k>) q offset 0) s
// The offset keeps the statement a query of its own for each k, whose rows come in its order.
// False when a value that differs is neither a number nor text (a date, a blob) or when the
// rows give one value different types.
bool readTogether(const QByteArray &sql, const std::vector<const Binds *> &rows, QByteArray &together, Binds &binds) {
  const Binds &first = *rows.front();
  const size_t n = first.data.size();
  std::vector<Oid> element(n, 0);
  std::vector<bool> differs(n, false);
  constexpr Oid none = 1;
  for (size_t p = 0; p < n; ++p) {
    for (const Binds *b : rows) {
      differs[p] = differs[p] || b->nulls[p] != first.nulls[p] || b->types[p] != first.types[p] ||
                   b->data[p] != first.data[p];
      if (b->nulls[p]) continue;
      const Oid type = b->types[p] == 0 ? 25 : b->types[p];
      if (b->formats[p] != 0 || (type != 23 && type != 20 && type != 1700 && type != 25)) element[p] = none;
      else if (element[p] == 0) element[p] = type;
      else if (element[p] != type) element[p] = (element[p] == 23 || element[p] == 20) && (type == 23 || type == 20) ? 20 : none;
    }
    if (differs[p] && element[p] == none) return false;
  }
  std::vector<int> number(n, 0);  // the constant's new $n, or the differing value's column in k
  int constants = 0, arrays = 0;
  for (size_t p = 0; p < n; ++p)
    if (!differs[p]) {
      number[p] = ++constants;
      binds.data.push_back(first.data[p]);
      binds.nulls.push_back(first.nulls[p]);
      binds.types.push_back(first.types[p]);
      binds.formats.push_back(first.formats[p]);
      binds.lengths.push_back(first.lengths[p]);
    }
  QByteArray from, columns;
  for (size_t p = 0; p < n; ++p) {
    if (!differs[p]) continue;
    number[p] = ++arrays;
    std::vector<const QByteArray *> values;
    for (const Binds *b : rows) values.push_back(b->nulls[p] ? nullptr : &b->data[p]);
    const QByteArray literal = arrayLiteral(values);
    binds.data.push_back(literal);
    binds.nulls.push_back(false);
    binds.types.push_back(arrayOf(element[p] == 0 ? 25 : element[p]));
    binds.formats.push_back(0);
    binds.lengths.push_back(int(literal.size()));
    from += (arrays > 1 ? ", $" : "$") + QByteArray::number(constants + arrays);
    columns += "readahead_v" + QByteArray::number(arrays) + ", ";
  }
  together = "select readahead_k.readahead_o, readahead_s.* from unnest(" + from + ") with ordinality readahead_k(" +
             columns + "readahead_o) cross join lateral (select * from (" +
             replaceParams(sql, [&](int k) {
               const size_t p = size_t(k - 1);
               if (k < 1 || p >= n) return "$" + QByteArray::number(k);
               return differs[p] ? "readahead_k.readahead_v" + QByteArray::number(number[p]) : "$" + QByteArray::number(number[p]);
             }) +
             ") readahead_q offset 0) readahead_s";
  return true;
}

}  // namespace

bool TDatabase::awaiting() const { return inFlight && !inFlight->awaited.empty(); }

PGconn *TDatabase::Handle() const {
  if (awaiting()) {
    try {
      const_cast<TDatabase *>(this)->readAllAwaited();
    } catch (const EDatabaseError &) {
      // the connection went: its next user is told
    }
  }
  return conn;
}

TDatabase::ReadAhead::ReadAhead(TDatabase *db) : db(db) { ++db->readAheads; }

TDatabase::ReadAhead::~ReadAhead() {
  if (!isLive(db)) return;
  if (--db->readAheads > 0) return;
  try {
    db->readAllAwaited();  // no rows arrive for a read-ahead that is gone
  } catch (const EDatabaseError &) {
  }
  db->readAhead.clear();
}

void TDatabase::ReadAhead::Add(TQuery *query) {
  const auto kept = translated(query->SQL()->Text());
  const oracle::Translation &t = *kept;
  if (t.IsBlock || !t.ReturnsRows) return;
  db->CheckConnected();
  const ParamsOf params = paramsOf(t, query->Params());
  auto read = std::make_unique<AheadRead>();
  read->sql = t.Statement;
  bindValues(read->binds, t, params, db->DateTypeOid());
  read->key = readKey(read->sql, t.StatementHash, read->binds);
  if (db->readAhead.contains(read->key) || isPending(read->key) || (db->inFlight && db->inFlight->keys.contains(read->key)))
    return;
  if (!pendingKeys.isEmpty()) pendingKeys.insert(read->key);
  pending.push_back(std::move(read));
}

// A flow adds a few reads at a time, compared with at less cost than a set is made and let go
// for each send; a batch's many reads are indexed once they outgrow that.
bool TDatabase::ReadAhead::isPending(const TStatementKey &key) {
  constexpr size_t kCompared = 16;
  if (pending.size() <= kCompared)
    return std::any_of(pending.cbegin(), pending.cend(), [&](const auto &r) { return r->key == key; });
  if (pendingKeys.isEmpty())
    for (const auto &r : pending) pendingKeys.insert(r->key);
  return pendingKeys.contains(key);
}

void TDatabase::ReadAhead::Send() {
  SendAhead();
  if (isLive(db)) db->readAllAwaited();
}

// The reads of one statement with different values go as one statement (a batch's rows read
// by kind, not one by one); should it fail (one value failing fails it), each of them is read
// alone, so that only the failing one fails, when opened.
void TDatabase::ReadAhead::SendAhead() {
  std::vector<std::unique_ptr<AheadRead>> added;
  added.swap(pending);
  pendingKeys.clear();
  if (added.empty() || !isLive(db)) return;
  db->CheckConnected();
  if (db->awaiting() && (db->InTransaction() || db->inTransaction || db->inFlight->awaited.back().send->inside))
    db->readAllAwaited();
  // a transaction that already failed reads nothing: each open raises its failure
  if (!db->awaiting() && PQtransactionStatus(db->conn) == PQTRANS_INERROR) return;
  std::vector<std::unique_ptr<AheadRead>> reads;
  // by their text (a send holds few texts, each hashed with its translation)
  std::vector<std::vector<std::unique_ptr<AheadRead>>> groups;
  for (auto &r : added) {
    const auto same = std::find_if(groups.begin(), groups.end(),
                                   [&](const auto &group) { return group.front()->key.SameText(r->key); });
    (same == groups.end() ? groups.emplace_back() : *same).push_back(std::move(r));
  }
  for (std::vector<std::unique_ptr<AheadRead>> &same : groups) {
    if (same.size() > 1) {
      auto all = std::make_unique<AheadRead>();
      std::vector<const Binds *> binds;
      for (const auto &r : same) binds.push_back(&r->binds);
      if (readTogether(same.front()->sql, binds, all->sql, all->binds)) {
        all->each = std::move(same);
        reads.push_back(std::move(all));
        continue;
      }
    }
    for (auto &r : same) reads.push_back(std::move(r));
  }
  db->sendReads(std::move(reads));
}

// Outside a transaction each command is followed by its own sync, so that one that fails leaves
// the others alone. Inside one a failure would fail the transaction: all go under one savepoint
// before one sync, and a failure skips the rest, undone to the savepoint when its end is read.
void TDatabase::sendReads(std::vector<std::unique_ptr<AheadRead>> reads) {
  if (reads.empty()) return;
  // Names first: making room among the kept statements talks to the server (not while rows
  // are on the way: it waits).
  std::vector<QByteArray> names;
  std::vector<size_t> prepares;  // the reads whose text is prepared here
  std::vector<Plan> plans;
  for (size_t i = 0; i < reads.size(); ++i) {
    const AheadRead &r = *reads[i];
    bool isNew = false;
    // a read of several values has a text of its own, not a translation's
    const size_t hash = r.each.empty() ? r.key.sqlHash : qHash(r.sql);
    names.push_back(preparedName(r.sql, hash, int(r.binds.types.size()), r.binds.types.data(), Reuse::Always, isNew));
    plans.push_back(named ? named->plan : Plan::Unknown);
    if (isNew) prepares.push_back(i);
  }
  if (!inFlight) inFlight = std::make_unique<InFlight>();
  auto send = std::make_shared<InFlight::Send>();
  send->inside = InTransaction() || PQtransactionStatus(conn) == PQTRANS_INTRANS;
  // the transaction's first command needs no savepoint (as a statement's, execOnce)
  send->first = send->inside && pendingCommands.size() == 1 && beginWaiting();
  const bool guard = send->inside && !send->first;
  const QByteArrayList waiting = std::exchange(pendingCommands, {});
  if (!PQenterPipelineMode(conn)) connectionLost(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
  std::deque<InFlight::Awaited> &awaited = inFlight->awaited;
  bool sent = true;
  const auto expect = [&](InFlight::Kind kind, QByteArray prepares = {}, std::unique_ptr<AheadRead> read = {}) {
    awaited.push_back({kind, send, std::move(prepares), std::move(read)});
  };
  // the commands around the reads go as they stand (as a statement's, execOnce)
  const auto command = [&](const char *text) {
    sent = sent && PQsendQueryParams(conn, text, 0, nullptr, nullptr, nullptr, nullptr, 0);
    expect(InFlight::Command);
  };
  const auto sync = [&] {
    sent = sent && PQpipelineSync(conn);
    expect(InFlight::Sync);
  };
  for (const QByteArray &c : waiting) command(c.constData());
  if (guard) command(kReadAheadSavepoint.constData());
  for (const size_t i : prepares) {
    const AheadRead &r = *reads[i];
    sent = sent && PQsendPrepare(conn, names[i].constData(), r.sql.constData(), int(r.binds.types.size()), r.binds.types.data());
    expect(InFlight::Prepare, names[i]);
  }
  const char *planning = nullptr;  // as the reads kept are planned: once, or for their values
  for (size_t i = 0; i < reads.size(); ++i) {
    std::unique_ptr<AheadRead> &r = reads[i];
    r->name = names[i];
    if (const char *wanted = !names[i].isEmpty() && plans[i] == Plan::Once ? kGenericPlan : kPlanForValues;
        wanted != planning)
      command(planning = wanted);
    // one who measures the flow sees what is read ahead as the statements sent, once
    if (OnStatement)
      OnStatement(r->sql, int(r->binds.types.size()), r->binds.types.data(), r->binds.pointers(), r->binds.lengths.data(),
                  r->binds.formats.data());
    const int n = int(r->binds.data.size());
    sent = sent && (names[i].isEmpty()
                        ? PQsendQueryParams(conn, r->sql.constData(), n, r->binds.types.data(), r->binds.pointers(),
                                            r->binds.lengths.data(), r->binds.formats.data(), 0)
                        : PQsendQueryPrepared(conn, names[i].constData(), n, r->binds.pointers(), r->binds.lengths.data(),
                                              r->binds.formats.data(), 0));
    if (r->each.empty()) inFlight->keys.insert(r->key);
    for (const auto &one : r->each) inFlight->keys.insert(one->key);
    expect(InFlight::Rows, {}, std::move(r));
  }
  if (planning) command(kGenericPlanEnd);
  if (guard) command(kReadAheadRelease.constData());
  sync();
  expect(InFlight::End);
  if (!sent) readsLost();
}

void TDatabase::readsLost() {
  inFlight.reset();
  PQexitPipelineMode(conn);
  connectionLost(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
}

void TDatabase::readAwaited() {
  std::deque<InFlight::Awaited> &awaited = inFlight->awaited;
  InFlight::Awaited a = std::move(awaited.front());
  awaited.pop_front();
  InFlight::Send &send = *a.send;
  if (a.kind == InFlight::End) {
    if (!awaited.empty()) return;
    PQexitPipelineMode(conn);
    // a send inside a transaction is alone on the way: its failure is undone before anything else
    if (send.inside && send.failed && PQtransactionStatus(conn) == PQTRANS_INERROR) undoFailed(send.first, "kovra_read_ahead");
    dropPrepared({});  // what a failure left unkept goes now, when no transaction is open
    sendReads(std::move(send.again));
    return;
  }
  const auto next = [&]() -> std::shared_ptr<PGresult> {
    for (;;) {
      if (PGresult *r = PQgetResult(conn)) return std::shared_ptr<PGresult>(r, PQclear);
      if (PQstatus(conn) != CONNECTION_OK) readsLost();
    }
  };
  std::shared_ptr<PGresult> result = next();
  const ExecStatusType status = PQresultStatus(result.get());
  switch (a.kind) {
  case InFlight::Sync:
    while (PQresultStatus(result.get()) != PGRES_PIPELINE_SYNC) result = next();
    if (!send.skipped.empty()) sendReads(std::move(send.skipped));  // after what is on the way
    return;
  case InFlight::Prepare:
    if (status == PGRES_COMMAND_OK) return;
    forgetPrepared(a.prepares);  // refused or skipped: made again next time
    if (status != PGRES_PIPELINE_ABORTED) send.refused.append(a.prepares);
    send.failed = true;
    return;
  case InFlight::Command:
    send.failed = send.failed || status != PGRES_COMMAND_OK;
    return;
  default:
    break;
  }
  if (!send.inside && status == PGRES_PIPELINE_ABORTED && !send.refused.contains(a.read->name)) {
    send.skipped.push_back(std::move(a.read));  // its rows are still on the way
    return;
  }
  const bool read = status == PGRES_TUPLES_OK && !(send.inside && send.failed);
  send.failed = send.failed || status != PGRES_TUPLES_OK;
  AheadRead &r = *a.read;
  // a read that failed leaves nothing kept for it (its opening prepares it again); one the server
  // no longer holds is only forgotten
  if (status == PGRES_FATAL_ERROR && !r.name.isEmpty()) {
    if (qstrcmp(SqlState(result.get()), "26000") == 0) forgetPrepared(r.name);
    else dropPrepared({r.name});
  }
  if (r.each.empty()) {
    if (read) readAhead.insert(r.key, result);
    inFlight->keys.remove(r.key);
  } else if (!read) {
    std::vector<std::unique_ptr<AheadRead>> again = std::move(r.each);
    if (send.inside) std::move(again.begin(), again.end(), std::back_inserter(send.again));
    else sendReads(std::move(again));  // after what is on the way
  } else {
    std::vector<std::vector<int>> found(r.each.size());
    for (int row = 0; row < PQntuples(result.get()); ++row) {
      const size_t k = size_t(std::strtoll(PQgetvalue(result.get(), row, 0), nullptr, 10) - 1);
      if (k < found.size()) found[k].push_back(row);
    }
    for (size_t k = 0; k < found.size(); ++k) {
      readAhead.insert(r.each[k]->key, partOf(result.get(), found[k], conn));
      inFlight->keys.remove(r.each[k]->key);
    }
  }
}

// Up to the rows that answer the key (a read of several values that failed answers it later,
// read alone). Keys run to kilobytes: they are compared with the reads met, not hashed again
// for each result.
void TDatabase::readUntil(const TStatementKey &key) {
  if (!inFlight || !inFlight->keys.contains(key)) return;
  for (;;) {
    const InFlight::Awaited &next = inFlight->awaited.front();
    const bool answers =
        next.kind == InFlight::Rows &&
        (next.read->key == key ||
         std::any_of(next.read->each.cbegin(), next.read->each.cend(), [&](const auto &one) { return one->key == key; }));
    readAwaited();
    if (answers && (!inFlight || !inFlight->keys.contains(key))) return;
  }
}

void TDatabase::readAllAwaited() {
  while (awaiting()) readAwaited();
}

TDatabase::Result TDatabase::Run(const QString &oracleSql, const TParams &parameters) {
  CheckConnected();
  const std::shared_ptr<const oracle::Translation> t = translated(oracleSql);
  const ParamsOf params = paramsOf(*t, parameters);
  Result result;
  result.IsBlock = t->IsBlock;
  if (t->IsBlock && (t->Call.isEmpty() || !bindsAsRendered(params))) {
    // A COMMIT inside a block ends the caller's transaction on Oracle: inside one, the
    // block runs without its COMMITs, then the transaction commits and a new one begins.
    const bool commitsInside = t->Commits && t->InTransaction && (InTransaction() || inTransaction);
    const QByteArray text = oracle::RenderBlock(commitsInside ? *t->InTransaction : *t, valuesOf(params)).toUtf8();
    result.Rows = execBlock(text);
    check(result.Rows, oracleSql);
    if (commitsInside && !RetencaoDe(this)) {
      execSimple("COMMIT");
      execSimple("BEGIN");
    }
    return result;
  }
  // a block that is one call runs as that call, kept prepared like any statement that writes
  Binds b;
  bindValues(b, *t, params, DateTypeOid());
  const QByteArray &sql = t->Statement;
  statementWrite = t->ReturnsRows ? QString() : TableWritten(sql);
  if (!statementWrite.isEmpty() && inTransaction && !transactionWrites.contains(statementWrite))
    transactionWrites << statementWrite;
  if ((!readAhead.isEmpty() || awaiting()) && t->ReturnsRows) {
    const TStatementKey key = readKey(sql, t->StatementHash, b);
    readUntil(key);
    if (const auto it = readAhead.constFind(key); it != readAhead.cend()) {
      result.Rows = *it;
      result.RowsAffected = PQntuples(result.Rows.get());
      return result;
    }
  }
  const char *const *pointers = b.pointers();
  result.Rows = exec(sql, t->StatementHash, int(params.size()), b.types.data(), pointers, b.lengths.data(), b.formats.data(),
                     !t->ReturnsRows ? Reuse::Always : params.empty() ? Reuse::Repeated : Reuse::Read);
  check(result.Rows, oracleSql);
  // a block touches no rows of its own, whatever the call's SELECT answers
  if (!t->IsBlock) result.RowsAffected = rowsAffected(result.Rows.get());
  return result;
}

TBoundStatement BindStatement(TDatabase &db, const QString &oracleSql, const TParams &parameters) {
  db.CheckConnected();
  const auto kept = translated(oracleSql);
  const oracle::Translation &t = *kept;
  const ParamsOf params = paramsOf(t, parameters);
  TBoundStatement bound;
  bound.Commits = t.IsBlock && t.Commits;
  bound.FromBlock = t.IsBlock;
  // a block that is one call goes as that call, as Run sends it (and is kept prepared as Run
  // keeps it): the server plans a call, where it would compile an anonymous block at every run
  if (t.IsBlock && (t.Call.isEmpty() || !bindsAsRendered(params))) {
    bound.IsBlock = true;
    bound.Sql = oracle::RenderBlock(t, valuesOf(params)).toUtf8();
    return bound;
  }
  Binds b;
  bindValues(b, t, params, db.DateTypeOid());
  bound.Sql = t.Statement;
  b.moveInto(bound);
  return bound;
}

TBoundStatement BindNative(const QString &sql, const QList<QVariant> &values) {
  Binds b;
  for (const QVariant &v : values) {
    switch (v.typeId()) {
    case QMetaType::Double: b.add(QString::fromLatin1(floatText(v.toDouble())), false, false); break;
    case QMetaType::QDateTime: b.add(v.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz"), false, false); break;
    case QMetaType::Bool: b.add(QString(v.toBool() ? "1" : "0"), false, false); break;
    case QMetaType::QByteArray: b.add(QString("\\x") + QString::fromLatin1(v.toByteArray().toHex()), false, false); break;
    default: b.add(v.isNull() ? QVariant() : QVariant(v.toString()), false, false); break;
    }
  }
  TBoundStatement bound;
  bound.Sql = sql.toUtf8();
  b.moveInto(bound);
  bound.Types.assign(bound.Data.size(), 0);  // the server infers each type
  return bound;
}

TDatabase::Result TDatabase::RunNative(const QString &sql, const QList<QVariant> &values, bool repeated) {
  CheckConnected();
  const TBoundStatement b = BindNative(sql, values);
  const std::vector<const char *> pointers = b.Values();
  Result result;
  result.Rows = exec(b.Sql, qHash(b.Sql), int(b.Data.size()), b.Types.data(), pointers.data(), b.Lengths.data(), b.Formats.data(),
                     repeated ? Reuse::Repeated : Reuse::Never);
  check(result.Rows, sql);
  result.RowsAffected = rowsAffected(result.Rows.get());
  return result;
}

Oid TDatabase::DateTypeOid() {
  if (dateTypeOid != 0) return dateTypeOid;
  readAllAwaited();
  PGresult *r = PQexec(conn, "select coalesce(to_regtype('oracle.date')::oid, 1114)");
  const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
  const Oid oid = ok ? Oid(QByteArray(PQgetvalue(r, 0, 0)).toUInt()) : 0;
  PQclear(r);
  if (PQstatus(conn) != CONNECTION_OK) connectionLost(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
  if (oid == 0) return 1114;  // the statement's own error will tell what is wrong
  return dateTypeOid = oid;
}

TFieldType TDatabase::ColumnType(Oid typeOid) {
  switch (typeOid) {
  case 16: return ftBoolean;
  case 17: return ftBlob;
  case 20: case 21: case 23: case 26: case 700: case 701: case 1700: return ftFloat;  // every NUMBER is a float
  case 1082: case 1114: case 1184: return ftDateTime;
  case 18: case 19: case 25: case 705: case 1042: case 1043: case 1083: case 1266: return ftString;
  default: break;
  }
  if (auto it = typeCache.find(typeOid); it != typeCache.end()) return *it;
  readAllAwaited();
  TFieldType type = ftString;
  const QByteArray oid = QByteArray::number(typeOid);
  const char *values[] = {oid.constData()};
  PGresult *r = PQexecParams(conn, "select typtype, typbasetype, typcategory from pg_type where oid = $1", 1, nullptr,
                             values, nullptr, nullptr, 0);
  if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) {
    const char kind = PQgetvalue(r, 0, 0)[0], category = PQgetvalue(r, 0, 2)[0];
    const Oid base = Oid(QByteArray(PQgetvalue(r, 0, 1)).toUInt());
    if (kind == 'd' && base != 0) type = ColumnType(base);
    else if (category == 'N') type = ftFloat;
    else if (category == 'D') type = ftDateTime;
    else if (category == 'B') type = ftBoolean;
  }
  PQclear(r);
  typeCache.insert(typeOid, type);
  return type;
}

namespace {

const QByteArray kApplySavepoint = QByteArrayLiteral("SAVEPOINT kovra_apply");

// An apply's savepoint still waiting for a command to go with (nothing ran inside) is dropped
// unsent: there is nothing to mark or to undo.
bool DropUnsentApplySavepoint(QByteArrayList &pending) {
  if (pending.isEmpty() || pending.last() != kApplySavepoint) return false;
  pending.removeLast();
  return true;
}

}  // namespace

TDatabase::ApplyScope::ApplyScope(TDatabase *db, bool statementSavepoints) : db(db), savedPlain(db->plainStatements) {
  db->CheckConnected();
  if (!db->InTransaction()) {
    db->StartTransaction();
    ownTransaction = true;
  } else {
    db->pendingCommands.append(kApplySavepoint);
  }
  db->plainStatements = !statementSavepoints;
}

void TDatabase::ApplyScope::Release() {
  db->plainStatements = savedPlain;
  if (ownTransaction) {
    done = true;  // a commit that fails has ended the transaction all the same
    db->Commit();
    return;
  }
  if (DropUnsentApplySavepoint(db->pendingCommands)) {
    done = true;
    return;
  }
  // a release that fails (a failure inside was let pass) still undoes the work at the end;
  // one that cannot fail goes with the next command
  if (PQtransactionStatus(db->conn) == PQTRANS_INERROR) db->execSimple("RELEASE SAVEPOINT kovra_apply");
  else db->pendingCommands.append("RELEASE SAVEPOINT kovra_apply");
  done = true;
}

TDatabase::ApplyScope::~ApplyScope() {
  db->plainStatements = savedPlain;
  if (done) return;
  try {
    if (ownTransaction) db->Rollback();
    else if (!DropUnsentApplySavepoint(db->pendingCommands) && db->conn && PQstatus(db->conn) == CONNECTION_OK)
      db->execSimple("ROLLBACK TO SAVEPOINT kovra_apply; RELEASE SAVEPOINT kovra_apply");
  } catch (...) {
    // the failure that brought us here is the one to report
  }
}

// ================================================================ datasets on a database

TDBDataSet::~TDBDataSet() {
  if (registeredWith && isLive(registeredWith)) registeredWith->UnregisterDataSet(this);
}

void TDBDataSet::SetDatabaseName(const QString &value) {
  if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
  databaseName = value;
  database = nullptr;
  named = nullptr;
}

void TDBDataSet::SetDatabase(TDatabase *value) {
  if (Active()) DatabaseError("Cannot perform this operation on an open dataset");
  database = value;
  named = nullptr;
  if (value) databaseName = value->DatabaseName();
}

TDatabase *TDBDataSet::Database() const {
  if (database && isLive(database)) return database;
  if (named && namedAt == databasesChanged) return named;
  TDatabase *db = TDatabase::FindDatabase(databaseName);
  if (!db) DatabaseError(QString("Database '%1' not found").arg(databaseName));
  named = db;
  namedAt = databasesChanged;
  return db;
}

void TDBDataSet::attachDatabase() {
  TDatabase *db = Database();
  db->CheckConnected();
  db->RegisterDataSet(this);
  registeredWith = db;
}

void TDBDataSet::InternalClose() {
  if (registeredWith && isLive(registeredWith)) registeredWith->UnregisterDataSet(this);
  registeredWith = nullptr;
}

// ================================================================ queries

TQuery::TQuery(TComponent *owner) : TDBDataSet(owner) {
  sql.OnChange = [this] { queryChanged(); };
}

TQuery::~TQuery() {
  sql.OnChange = nullptr;
  masterLink.SetDataSource(nullptr);
}

void TQuery::queryChanged() {
  Close();
  prepared = false;
  paramsStale = paramCheck;
}

void TQuery::parseParams() const {
  if (!paramsStale) return;
  try {
    params.Rebuild(oracle::ParseParams(sql.Text()));
  } catch (const std::exception &e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  paramsStale = false;
}

void TQuery::Prepare() {
  Database()->CheckConnected();
  try {
    oracle::Translate(sql.Text());
  } catch (const std::exception &e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  prepared = true;
}

void TQuery::paramsFromMaster() {
  parseParams();
  TDataSource *ds = masterLink.DataSource();
  if (!ds || !ds->DataSet() || !ds->DataSet()->Active()) return;
  for (int i = 0; i < params.Count(); ++i) {
    TParam *p = params[i];
    if (p->Bound()) continue;
    p->AssignField(ds->DataSet()->FieldByName(p->Name()));
    p->SetBound(false);  // keeps following the master
  }
}

void TQuery::MasterLink::refresh() {
  TDataSet *master = DataSet();
  if (!query->Active() || !master || !master->Active()) return;
  query->DisableControls();
  try {
    query->Close();
    query->Open();
  } catch (...) {
    query->EnableControls();
    throw;
  }
  query->EnableControls();
}

namespace {

int ColumnSize(const PGresult *res, int c, TFieldType type) {
  const int mod = PQfmod(res, c);
  return type == ftString && mod > 4 ? mod - 4 : 0;
}

// The definitions hold a column of each of the result's, in order, of the name its column
// gets (an ASCII name: as fieldNameOf gives it), its type and size.
bool KeepsColumnDefs(const TFieldDefs &defs, const PGresult *res, const std::vector<TFieldType> &types) {
  if (defs.Count() != int(types.size())) return false;
  for (int c = 0; c < defs.Count(); ++c) {
    const TFieldDef &d = defs.Items(c);
    if (d.DataType != types[size_t(c)] || d.Size != ColumnSize(res, c, d.DataType)) return false;
    const char *pg = PQfname(res, c);
    const qsizetype size = qsizetype(std::strlen(pg));
    if (d.Name.size() != size) return false;
    const QChar *name = d.Name.constData();
    // an unquoted name, nearly every one, comes in lower case and is kept in upper case: told in
    // one pass; one that is not (an upper-case letter keeps its name's case) is told as it is
    qsizetype i = 0;
    for (; i < size; ++i) {
      const char ch = pg[i];
      if ((ch >= 'A' && ch <= 'Z') || uchar(ch) >= 0x80 || name[i].unicode() != char16_t(ch < 'a' || ch > 'z' ? ch : ch - 32))
        break;
    }
    if (i == size) continue;
    bool upper = false;
    for (i = 0; i < size; ++i) {
      if (uchar(pg[i]) >= 0x80) return false;
      upper = upper || (pg[i] >= 'A' && pg[i] <= 'Z');
    }
    for (i = 0; i < size; ++i) {
      const char ch = pg[i];
      if (name[i].unicode() != char16_t(upper || ch < 'a' || ch > 'z' ? ch : ch - 32)) return false;
    }
  }
  return true;
}

// One definition for each column, named after it (a name met before numbered: X, X_1, X_2).
void DefineColumns(TFieldDefs &defs, const PGresult *res, const std::vector<TFieldType> &types) {
  defs.Clear();
  const int columns = int(types.size());
  ColumnNames names(columns);
  for (int c = 0; c < columns; ++c) {
    const TFieldType type = types[size_t(c)];
    size_t hash = 0;
    QString name = fieldNameOf(PQfname(res, c), hash);
    if (names.Contains(name, hash)) {
      int n = 1;
      QString numbered;
      for (;; ++n) {
        numbered = name + "_" + QString::number(n);
        hash = ColumnNames::Hash(numbered);
        if (!names.Contains(numbered, hash)) break;
      }
      name = numbered;
    }
    names.Add(name, hash);
    defs.Add(name, type, ColumnSize(res, c, type));
  }
}

}  // namespace

void TQuery::InternalOpen() {
  attachDatabase();
  TDatabase *db = Database();
  paramsFromMaster();
  if (packetRecords > 0) {
    packetSql = sql.Text();
    packetParams.Assign(params);
    packetOffset = 0;
  }
  TDatabase::Result r;
  if (givenRows) {
    r.Rows = std::exchange(givenRows, nullptr);
    r.RowsAffected = PQntuples(r.Rows.get());
  } else {
    r = db->Run(packetRecords > 0 ? packetSql + QStringLiteral("\nOFFSET 0 ROWS FETCH NEXT %1 ROWS ONLY").arg(packetRecords)
                                  : sql.Text(),
                params);
  }
  lastWasBlock = r.IsBlock;
  rowsAffected = r.RowsAffected;
  if (!r.Rows || PQresultStatus(r.Rows.get()) != PGRES_TUPLES_OK) DatabaseError("Error creating cursor handle");
  PGresult *res = r.Rows.get();
  const int columns = PQnfields(res);
  std::vector<TFieldType> types;
  types.reserve(size_t(columns));
  for (int c = 0; c < columns; ++c) types.push_back(db->ColumnType(PQftype(res, c)));
  // A reopen (the same text run again, mostly) that brings the columns of the last open keeps
  // their definitions: only columns of another name, type or size are worked out anew.
  if (!KeepsColumnDefs(FieldDefs(), res, types)) DefineColumns(FieldDefs(), res, types);
  const int n = PQntuples(res);
  SetRowSource(std::make_unique<PgRows>(r.Rows, std::move(types)));
  if (packetRecords > 0) {
    packetOffset = n;
    SetRowsPending(n == packetRecords);
  }
}

bool TQuery::InternalFetchMore() {
  TDatabase *db = Database();
  TDatabase::Result r = db->Run(packetSql + QStringLiteral("\nOFFSET %1 ROWS FETCH NEXT %2 ROWS ONLY").arg(packetOffset).arg(packetRecords),
                                packetParams);
  if (!r.Rows || PQresultStatus(r.Rows.get()) != PGRES_TUPLES_OK) DatabaseError("Error creating cursor handle");
  PGresult *res = r.Rows.get();
  std::vector<TFieldType> types;
  for (int c = 0; c < PQnfields(res); ++c) types.push_back(db->ColumnType(PQftype(res, c)));
  const int n = PQntuples(res);
  AppendRowSource(std::make_unique<PgRows>(r.Rows, std::move(types)));
  packetOffset += n;
  return n == packetRecords;
}

void TQuery::ExecSQL() {
  TDatabase *db = Database();
  db->CheckConnected();
  paramsFromMaster();
  TDatabase::Result r = db->Run(sql.Text(), params);
  lastWasBlock = r.IsBlock;
  rowsAffected = r.RowsAffected;
}

bool TQuery::CanModify() const { return Active() && (CachedUpdates() || UpdateObject() || OnUpdateRecord); }

namespace {

// Records whose writes share a round trip: a few hundred make the wire's turn a small part of
// the run, and the statements held stay small.
constexpr int kHeldRecords = 256;

void checkHasStatement(TQuery *query) {
  if (query->SQL()->Count() == 0) DatabaseError("No SQL statement available for this update");
}

// A write that touches no row (or several) is a failure; a block answers for its own.
void checkWritten(bool isBlock, int rowsAffected) {
  if (!isBlock && rowsAffected != 1) DatabaseError("Update failed");
}

// The update object whose statements an apply may hold and send together: nothing can see a
// record written before the next one is, as no handler runs between them and the object is a
// TUpdateSQL as it stands (one of a class of its own may write its own way). A block that
// commits ends the transaction at its record, and one whose text does not translate fails
// there: with either the records go one by one, as always.
TUpdateSQL *heldUpdate(const TQuery &query) {
  auto *update = dynamic_cast<TUpdateSQL *>(query.UpdateObject());
  if (!update || typeid(*update) != typeid(TUpdateSQL) || query.OnUpdateRecord || query.OnUpdateError) return nullptr;
  for (const TUpdateKind kind : {ukModify, ukInsert, ukDelete}) {
    const QString text = update->SQL(kind)->Text();
    if (text.isEmpty()) continue;
    try {
      const auto t = translated(text);
      if (t->IsBlock && t->Commits) return nullptr;
    } catch (const EDatabaseError &) {
      return nullptr;
    }
  }
  return update;
}

// An apply's writes through a TUpdateSQL, sent in runs of kHeldRecords, each run in one round
// trip. All or nothing: a statement that fails has the server skip the rest of its run, and the
// apply's scope undoes the runs before it.
class HeldWrites final : public TUpdateRun {
public:
  HeldWrites(TUpdateSQL &update, TDatabase *db) : update(update), queue(db, TStatementQueue::Undo::AllOrNothing) {}
  void Hold(TUpdateKind kind) override {
    update.SetParams(kind);
    TQuery *query = update.Query(kind);
    checkHasStatement(query);
    queue.Add(query);
    if (queue.Count() == kHeldRecords) Send();
  }
  void Send() override {
    try {
      queue.Send();
    } catch (...) {
      checkRan();
      throw;
    }
    checkRan();
  }

private:
  // A statement before the failure that touched not one row fails first, as it would have alone
  // (the statements after it ran for nothing: the apply's undo takes them).
  void checkRan() const {
    for (const TStatementQueue::Outcome &o : queue.Outcomes())
      if (o.RowsAffected >= 0) checkWritten(o.IsBlock, o.RowsAffected);
  }

  TUpdateSQL &update;
  TStatementQueue queue;
};

}  // namespace

void TQuery::ApplyUpdates() {
  // Nothing cached: an apply that writes nothing sends nothing (no savepoint and release, no
  // transaction of its own), as after a post its handler applied already.
  if (Active() && CachedUpdates() && State() == dsBrowse && !UpdatesPending()) return;
  TDatabase *db = Database();
  TDatabase::ApplyScope scope(db, bool(OnUpdateError));
  if (TUpdateSQL *update = heldUpdate(*this)) {
    HeldWrites writes(*update, db);
    ApplyCachedRecords(&writes);
  } else {
    ApplyCachedRecords();
  }
  scope.Release();
}

// ================================================================ update objects

TUpdateSQL::TUpdateSQL(TComponent *owner) : TDataSetUpdateObject(owner) {
  for (auto &q : queries) q = std::make_unique<TQuery>();
}

TUpdateSQL::~TUpdateSQL() {
  if (dataSet && dataSet->UpdateObject() == this) dataSet->SetUpdateObject(nullptr);
}

void TUpdateSQL::SetDataSet(TDataSet *value) {
  if (dataSet == value) return;
  TDataSet *old = dataSet;
  dataSet = value;
  if (old && old->UpdateObject() == this) old->SetUpdateObject(nullptr);
  if (value && value->UpdateObject() != this) value->SetUpdateObject(this);
}

TQuery *TUpdateSQL::Query(TUpdateKind kind) {
  TQuery *q = queries[kind].get();
  if (auto *owner = dynamic_cast<TDBDataSet *>(dataSet)) q->SetDatabase(owner->Database());
  return q;
}

const std::vector<TUpdateSQL::ParamField> &TUpdateSQL::paramFields(TUpdateKind kind, const TParams &params) {
  ParamFields &index = paramFieldsOf[kind];
  const quint64 layout = dataSet->Fields().Layout();
  bool kept = index.dataSet == dataSet && index.layout == layout && int(index.params.size()) == params.Count();
  for (int i = 0; kept && i < params.Count(); ++i) {
    const QString &name = params[i]->Name();
    const QString &held = index.params[size_t(i)].name;
    kept = name.constData() == held.constData() && name.size() == held.size();
  }
  if (kept) return index.params;
  index.dataSet = dataSet;
  index.layout = layout;
  index.params.clear();
  index.params.reserve(size_t(params.Count()));
  for (int i = 0; i < params.Count(); ++i) {
    const QString &name = params[i]->Name();
    const bool old = name.startsWith(QLatin1StringView("OLD_"), Qt::CaseInsensitive);
    const TField *field = dataSet->FindField(old ? QStringView(name).sliced(4) : QStringView(name));
    index.params.push_back({name, field, old});
  }
  return index.params;
}

void TUpdateSQL::setParams(TQuery *query, TUpdateKind kind) {
  TParams &params = query->Params();
  const std::vector<ParamField> &fields = paramFields(kind, params);
  for (size_t i = 0; i < fields.size(); ++i) {
    const ParamField &f = fields[i];
    if (!f.field) continue;
    TParam *p = params[int(i)];
    p->AssignField(f.field);
    if (f.old) p->SetValue(f.field->OldValue());
  }
}

void TUpdateSQL::SetParams(TUpdateKind kind) {
  if (!dataSet) DatabaseError("The update object has no dataset");
  setParams(Query(kind), kind);
}

void TUpdateSQL::execSQL(TQuery *query) {
  checkHasStatement(query);
  query->ExecSQL();
  checkWritten(query->LastWasBlock(), query->RowsAffected());
}

void TUpdateSQL::ExecSQL(TUpdateKind kind) { execSQL(Query(kind)); }

void TUpdateSQL::Apply(TUpdateKind kind) {
  if (!dataSet) DatabaseError("The update object has no dataset");
  TQuery *q = Query(kind);
  setParams(q, kind);
  execSQL(q);
}

// ================================================================ stored procedures

void TStoredProc::SetStoredProcName(const QString &value) {
  if (Active()) Close();
  procName = value;
  prepared = false;
  routine = {};
}

static TFieldType typeOfPgName(const QString &type) {
  const QString t = type.toLower();
  if (t.startsWith("numeric") || t.contains("int") || t.startsWith("double") || t == "real") return ftFloat;
  if (t.startsWith("timestamp") || t == "date" || t == "oracle.date") return ftDateTime;
  if (t == "bytea") return ftBlob;
  if (t == "boolean") return ftBoolean;
  return ftString;
}

const TRoutineSignature &TDatabase::Routine(const QString &procName) {
  const QString key = procName.trimmed().toLower();
  if (auto it = routines.constFind(key); it != routines.cend()) return *it;
  const QStringList parts = key.split('.');
  QList<QPair<QString, QString>> candidates;
  if (parts.size() == 3) candidates.append({parts[0], parts[1] + "." + parts[2]});
  else if (parts.size() == 2) candidates += {{parts[0], parts[1]}, {QString(), parts.join('.')}};
  else candidates.append({QString(), parts.value(0)});
  TRoutineSignature routine;
  QString oid;
  for (const auto &[schema, name] : candidates) {
    Result r = RunNative(
        "select p.oid, quote_ident(n.nspname) || '.' || quote_ident(p.proname), format_type(p.prorettype, null)"
        " from pg_proc p join pg_namespace n on n.oid = p.pronamespace"
        " where p.proname = $2 and (($1 <> '' and n.nspname = $1) or ($1 = '' and pg_function_is_visible(p.oid)))"
        " order by p.oid",
        {schema, name});
    if (PQntuples(r.Rows.get()) == 0) continue;
    oid = QString::fromLatin1(PQgetvalue(r.Rows.get(), 0, 0));
    routine.QualifiedName = QString::fromUtf8(PQgetvalue(r.Rows.get(), 0, 1));
    routine.ReturnType = QString::fromUtf8(PQgetvalue(r.Rows.get(), 0, 2));
    break;
  }
  if (oid.isEmpty()) DatabaseError(QString("Stored procedure '%1' not found").arg(procName));
  Result args = RunNative(
      "select coalesce(a.name, ''), coalesce(a.mode::text, 'i'), format_type(a.type, null)"
      " from pg_proc p, unnest(coalesce(p.proallargtypes, p.proargtypes::oid[]), p.proargnames, p.proargmodes)"
      " with ordinality as a(type, name, mode, ord) where p.oid = $1::oid and a.type is not null order by a.ord",
      {oid});
  for (int i = 0; i < PQntuples(args.Rows.get()); ++i) {
    TRoutineSignature::Argument a;
    a.Name = QString::fromUtf8(PQgetvalue(args.Rows.get(), i, 0));
    a.Mode = PQgetvalue(args.Rows.get(), i, 1)[0];
    a.Type = QString::fromUtf8(PQgetvalue(args.Rows.get(), i, 2));
    routine.Arguments.push_back(a);
  }
  return *routines.insert(key, routine);
}

void TStoredProc::Prepare() {
  attachDatabase();
  routine = Database()->Routine(procName);
  bool hasOut = false;
  for (const TRoutineSignature::Argument &a : routine.Arguments) hasOut = hasOut || a.Mode == 'o' || a.Mode == 'b';
  returnsValue = !hasOut && routine.ReturnType != "void";
  if (params.Count() == 0) {
    if (returnsValue) params.CreateParam(typeOfPgName(routine.ReturnType), "Result", ptResult);
    for (const TRoutineSignature::Argument &a : routine.Arguments)
      params.CreateParam(typeOfPgName(a.Type), a.Name.toUpper(),
                         a.Mode == 'o' ? ptOutput : a.Mode == 'b' ? ptInputOutput : ptInput);
  }
  prepared = true;
}

void TStoredProc::Call(QString &text, QList<QVariant> &values) {
  if (!prepared) Prepare();
  QStringList call;
  values.clear();
  bool hasOut = false;
  for (const TRoutineSignature::Argument &a : routine.Arguments) {
    if (a.Mode == 'o' || a.Mode == 'b') hasOut = true;
    if (a.Mode == 'o') continue;
    const TParam *p = params.FindParam(a.Name);
    if (!p) continue;  // the routine's default applies
    values.append(p->Value());
    call << QString("\"%1\" => $%2::%3").arg(QString(a.Name).replace('"', "\"\""), QString::number(values.size()), a.Type);
  }
  const QString args = call.join(", ");
  text = hasOut ? QString("select * from %1(%2)").arg(routine.QualifiedName, args)
                : QString("select %1(%2)").arg(routine.QualifiedName, args);
}

void TStoredProc::TakeAnswer(const PGresult *res) {
  if (PQntuples(res) == 0) return;
  bool hasOut = false;
  for (const TRoutineSignature::Argument &a : routine.Arguments) hasOut = hasOut || a.Mode == 'o' || a.Mode == 'b';
  TDatabase *db = Database();
  for (int c = 0; c < PQnfields(res); ++c) {
    TParam *p = hasOut ? params.FindParam(QString::fromUtf8(PQfname(res, c))) : params.FindParam("Result");
    if (!p || (!hasOut && !returnsValue)) continue;
    const TFieldType type = db->ColumnType(PQftype(res, c));
    const QVariant v = PQgetisnull(res, 0, c) ? QVariant() : pgValue(type, PQgetvalue(res, 0, c), PQgetlength(res, 0, c));
    const TFieldType kept = p->DataType();
    const TParamType kind = p->ParamType();
    p->SetValue(v);
    if (kept != ftUnknown) p->SetDataType(kept);
    p->SetParamType(kind);
  }
}

void TStoredProc::ExecProc() {
  QString text;
  QList<QVariant> values;
  Call(text, values);
  // a routine called again and again (once per row of a loop) is parsed once
  TDatabase::Result r = Database()->RunNative(text, values, true);
  TakeAnswer(r.Rows.get());
}

void TStoredProc::InternalOpen() { DatabaseError("The stored procedure returns no result set"); }
