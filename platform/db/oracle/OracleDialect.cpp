#include "OracleDialect.h"

#include "OracleLexer.h"
#include "OracleTranslator.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

namespace oracle {

namespace {

// Statements run to kilobytes and the cached lookup must stay far below a microsecond:
// four independent xor-multiply lanes over the text, 32 bytes a round.
struct TextHash {
  size_t operator()(const QString &s) const noexcept {
    const auto *p = reinterpret_cast<const unsigned char *>(s.constData());
    size_t n = size_t(s.size()) * sizeof(QChar);
    constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
    const auto word = [](const unsigned char *at) {
      std::uint64_t v;
      std::memcpy(&v, at, 8);
      return v;
    };
    const auto step = [](std::uint64_t h, std::uint64_t v) { return ((h ^ v) * k) ^ (h >> 32); };
    std::uint64_t a = k ^ n, b = 0xC2B2AE3D27D4EB4Full, c = 0x165667B19E3779F9ull, d = 0x27D4EB2F165667C5ull;
    for (; n >= 32; n -= 32, p += 32) {
      a = step(a, word(p));
      b = step(b, word(p + 8));
      c = step(c, word(p + 16));
      d = step(d, word(p + 24));
    }
    for (; n >= 8; n -= 8, p += 8) a = step(a, word(p));
    std::uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    std::uint64_t h = step(step(step(step(a, tail), b), c), d);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return size_t(h ^ (h >> 32));
  }
};

struct TextEqual {
  bool operator()(const QString &x, const QString &y) const noexcept {
    return x.size() == y.size() && std::memcmp(x.constData(), y.constData(), size_t(x.size()) * sizeof(QChar)) == 0;
  }
};

struct Cache {
  std::shared_mutex mutex;
  std::unordered_map<QString, std::unique_ptr<Translation>, TextHash, TextEqual> entries;
  // Entries of earlier schema lists: callers may still hold references to them.
  std::vector<std::unique_ptr<Translation>> retired;
  KnownSchemas schemas{{}, {"KOVRA"}};
};

Cache &TheCache() {
  static Cache cache;
  return cache;
}

QString Number(double v) {
  if (!std::isfinite(v)) throw EDialectError("cannot bind a number that is not finite");
  const QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
  return v < 0 ? u'(' + s + u')' : s;
}

QString Text(const QString &s) {
  if (s.contains(QChar(0))) throw EDialectError("cannot bind a text holding a NUL character");
  QString body = s;
  body.replace(u'\'', QLatin1String("''"));
  if (!body.contains(u'\\')) return u'\'' + body + u'\'';
  // An escape literal reads the same whatever standard_conforming_strings says.
  body.replace(u'\\', QLatin1String("\\\\"));
  return "E'" + body + u'\'';
}

QString Literal(const QVariant &v) {
  if (!v.isValid() || v.isNull()) return "NULL";
  switch (v.typeId()) {
  case QMetaType::QString:
  case QMetaType::QChar: {
    const QString s = v.toString();
    return s.isEmpty() ? QString("NULL") : Text(s); // Oracle's empty string is NULL
  }
  case QMetaType::Bool:
    return v.toBool() ? "1" : "0";
  case QMetaType::Int:
  case QMetaType::Short:
  case QMetaType::Long:
  case QMetaType::LongLong: {
    const qlonglong i = v.toLongLong();
    return i < 0 ? u'(' + QString::number(i) + u')' : QString::number(i);
  }
  case QMetaType::UInt:
  case QMetaType::UShort:
  case QMetaType::ULong:
  case QMetaType::ULongLong:
    return QString::number(v.toULongLong());
  case QMetaType::Double:
  case QMetaType::Float:
    return Number(v.toDouble());
  case QMetaType::QDateTime:
  case QMetaType::QDate: {
    const QDateTime d = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
    if (!d.isValid()) return "NULL";
    return "CAST('" + d.toString("yyyy-MM-dd HH:mm:ss") + "' AS oracle.date)";
  }
  case QMetaType::QByteArray: {
    const QByteArray b = v.toByteArray();
    return b.isEmpty() ? QString("NULL") : "decode('" + QString::fromLatin1(b.toHex()) + "', 'hex')";
  }
  default:
    throw EDialectError(QString("cannot bind a value of type %1").arg(v.typeName()).toStdString());
  }
}

// A dollar quote that nothing inside the body can close early: "$$", or the first "$bK$"
// that the body does not hold, found in one pass.
QString DollarTag(const QString &body) {
  if (!body.contains(QLatin1String("$$"))) return "$$";
  std::vector<bool> taken(size_t(body.size()) / 4 + 2, false); // a body holds fewer tags than this
  for (qsizetype at = body.indexOf(QLatin1String("$b")); at >= 0; at = body.indexOf(QLatin1String("$b"), at + 1)) {
    qsizetype j = at + 2;
    size_t k = 0;
    while (j < body.size() && body[j].isDigit() && k < taken.size()) k = k * 10 + size_t(body[j++].digitValue());
    if (j < body.size() && body[j] == u'$' && j > at + 2 && k < taken.size()) taken[k] = true;
  }
  size_t k = 1;
  while (taken[k]) ++k;
  return QString("$b%1$").arg(k);
}

} // namespace

const Translation &Translate(const QString &oracleSql) {
  Cache &cache = TheCache();
  KnownSchemas schemas;
  {
    std::shared_lock lock(cache.mutex);
    const auto it = cache.entries.find(oracleSql);
    if (it != cache.entries.end()) return *it->second;
    schemas = cache.schemas;
  }
  auto translation = std::make_unique<Translation>(TranslateText(oracleSql, schemas));
  std::unique_lock lock(cache.mutex);
  const auto [it, inserted] = cache.entries.try_emplace(oracleSql, std::move(translation));
  return *it->second;
}

QStringList ParseParams(const QString &oracleSql) { return LexParams(oracleSql); }

QString RenderBlock(const Translation &t, const QList<QVariant> &values) {
  if (!t.IsBlock) throw EDialectError("RenderBlock takes the translation of a PL/SQL block");
  QString body = u'\n' + t.BlockSegments.value(0);
  for (qsizetype i = 0; i < t.BlockParams.size(); ++i) {
    const int k = t.BlockParams[i];
    if (k >= values.size()) throw EDialectError(QString("no value for the parameter %1").arg(t.Params.value(k)).toStdString());
    // A bind glued to a word ("AND:v") stays a word of its own, as in plain statements.
    if (IsIdentChar(body.back())) body += u' ';
    body += Literal(values[k]);
    const QString &rest = t.BlockSegments.value(i + 1);
    if (!rest.isEmpty() && IsIdentChar(rest.front())) body += u' ';
    body += rest;
  }
  body += u'\n';
  const QString tag = DollarTag(body);
  return "DO " + tag + body + tag;
}

void SetKnownSchemas(const QStringList &schemas) {
  KnownSchemas known;
  for (const QString &s : schemas) {
    if (s.endsWith(u'*')) known.prefixes << s.chopped(1).toUpper();
    else known.exact << s.toUpper();
  }
  Cache &cache = TheCache();
  std::unique_lock lock(cache.mutex);
  cache.schemas = known;
  for (auto &[text, translation] : cache.entries) cache.retired.push_back(std::move(translation));
  cache.entries.clear();
}

} // namespace oracle
