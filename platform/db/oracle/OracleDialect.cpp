#include "OracleDialect.h"

#include "OracleLexer.h"
#include "OracleTranslator.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <atomic>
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
// eight independent lanes, each folding 32 bytes a round through one 64x64->128-bit multiply.
// Two words fold into one by a byte's shift: text of Latin-1 characters leaves every second
// byte zero, so nothing of it is lost; any other text still hashes, and equal texts hash alike.
struct TextHash {
  static std::uint64_t Mix(std::uint64_t a, std::uint64_t b) noexcept {
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return std::uint64_t(r) ^ std::uint64_t(r >> 64);
  }
  static std::uint64_t Word(const unsigned char *at) noexcept {
    std::uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
  }
  // The 32 bytes at `at` as two words.
  static std::uint64_t Low(const unsigned char *at) noexcept { return Word(at) ^ (Word(at + 16) << 8); }
  static std::uint64_t High(const unsigned char *at) noexcept { return Word(at + 8) ^ (Word(at + 24) << 8); }
  size_t operator()(const QString &s) const noexcept {
    const auto *p = reinterpret_cast<const unsigned char *>(s.constData());
    size_t n = size_t(s.size()) * sizeof(QChar);
    constexpr std::uint64_t k0 = 0xa0761d6478bd642full, k1 = 0xe7037ed1a0b428dbull, k2 = 0x8ebc6af09c88c6e3ull,
                            k3 = 0x589965cc75374cc3ull, k4 = 0x1d8e4e27c47d124full, k5 = 0x9e3779b97f4a7c15ull,
                            k6 = 0xbf58476d1ce4e5b9ull, k7 = 0x94d049bb133111ebull;
    std::uint64_t a = k0 ^ n, b = k1, c = k2, d = k3, e = k4, f = k5, g = k6, h = k7;
    for (; n >= 256; n -= 256, p += 256) {
      a = Mix(Low(p) ^ a, High(p) ^ k1);
      b = Mix(Low(p + 32) ^ b, High(p + 32) ^ k2);
      c = Mix(Low(p + 64) ^ c, High(p + 64) ^ k3);
      d = Mix(Low(p + 96) ^ d, High(p + 96) ^ k4);
      e = Mix(Low(p + 128) ^ e, High(p + 128) ^ k5);
      f = Mix(Low(p + 160) ^ f, High(p + 160) ^ k6);
      g = Mix(Low(p + 192) ^ g, High(p + 192) ^ k7);
      h = Mix(Low(p + 224) ^ h, High(p + 224) ^ k0);
    }
    for (; n >= 32; n -= 32, p += 32) a = Mix(Low(p) ^ a, High(p) ^ k1);
    unsigned char tail[32] = {};
    std::memcpy(tail, p, n);
    a = Mix(Low(tail) ^ a, High(tail) ^ k2);
    return size_t(Mix(Mix(a ^ c ^ k3, b ^ d ^ k4) ^ k7, Mix(e ^ g ^ k5, f ^ h ^ k6) ^ k0));
  }
};

struct TextEqual {
  bool operator()(const QString &x, const QString &y) const noexcept {
    return x.size() == y.size() && std::memcmp(x.constData(), y.constData(), size_t(x.size()) * sizeof(QChar)) == 0;
  }
};

// A hash of a text's length and of a few of its words, for the per-thread memory below: equal
// texts sample alike, and which of them a slot holds is told by comparing the whole text, once.
// Texts up to 128 characters hash whole; longer ones by 28 words of 8 bytes spread evenly over
// them, their first and their last among them.
std::uint64_t SampleHash(const QString &s) noexcept {
  const size_t n = size_t(s.size()) * sizeof(QChar);
  if (n <= 256) return TextHash()(s);
  const auto *p = reinterpret_cast<const unsigned char *>(s.constData());
  const size_t step = (n - 8) / 15;
  std::uint64_t a = 0xa0761d6478bd642full ^ n, b = 0xe7037ed1a0b428dbull;
  for (size_t k = 0; k < 14; k += 2) {
    a = TextHash::Mix(TextHash::Word(p + k * step) ^ a, TextHash::Word(p + (k + 1) * step) ^ 0x8ebc6af09c88c6e3ull);
    b = TextHash::Mix(TextHash::Word(p + n - 8 - k * step) ^ b, TextHash::Word(p + n - 8 - (k + 1) * step) ^ 0x589965cc75374cc3ull);
  }
  return TextHash::Mix(a ^ 0x1d8e4e27c47d124full, b ^ 0x9e3779b97f4a7c15ull);
}

// A translation as the cache keeps it, with when it was last looked up (the cache's clock):
// shared with the callers and the per-thread memories, so that one let go by the cache lives
// on while someone still holds it.
struct Kept {
  Translation translation;
  size_t bytes = 0;
  std::atomic<std::uint64_t> used{0};
};

// The translations kept: at most this many, of at most these bytes (their texts and what was made
// of them); beyond either the least used quarter is let go. Texts that carry their values (a
// literal per run) would otherwise grow the cache without end through a working day.
constexpr size_t kMaxTranslations = 1024;
constexpr size_t kMaxTranslationBytes = 16u << 20;

struct Cache {
  std::shared_mutex mutex;
  std::unordered_map<QString, std::shared_ptr<Kept>, TextHash, TextEqual> entries;
  size_t bytes = 0;
  std::atomic<std::uint64_t> clock{0};
  KnownSchemas schemas{{}, {"KOVRA"}};
  // Moves on with every change of the schema list (under the lock); read without it by the
  // per-thread memories, whose entries of an earlier list it turns away.
  std::atomic<std::uint64_t> generation{1};
};

// The translations this thread looked up last, by the buffer of their text. A text that shares
// its buffer with one kept here is that text (a shared buffer does not change), so a query
// that runs its own text again skips the hash.
struct Recent {
  QString text;
  std::shared_ptr<Kept> kept;
  std::uint64_t generation = 0;
};
thread_local std::array<Recent, 16> recent;

// The translations this thread found in the cache, by a sample of their text: an equal text in
// a buffer of its own is found without hashing it whole nor taking the cache's lock. Each slot
// holds the cache's own key (its buffer shared, no copy of the text).
struct Seen {
  QString text;
  std::shared_ptr<Kept> kept;
  std::uint64_t generation = 0;
};
thread_local std::array<Seen, 256> seen;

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

namespace {

size_t TextBytes(const QString &s) { return size_t(s.size()) * sizeof(QChar); }

// About what a translation holds: its texts and lists (the block without its COMMITs too).
size_t Footprint(const Translation &t) {
  size_t n = sizeof(Translation) + TextBytes(t.Sql) + TextBytes(t.Call) + size_t(t.Statement.size()) +
             size_t(t.Referenced.size() + t.BlockParams.size()) * sizeof(int);
  for (const QString &p : t.Params) n += sizeof(QString) + TextBytes(p);
  for (const QString &b : t.BlockSegments) n += sizeof(QString) + TextBytes(b);
  return t.InTransaction ? n + Footprint(*t.InTransaction) : n;
}

std::shared_ptr<const Translation> Shared(const std::shared_ptr<Kept> &kept, std::uint64_t now) {
  kept->used.store(now, std::memory_order_relaxed);
  return std::shared_ptr<const Translation>(kept, &kept->translation);
}

// Under the cache's lock: the least used quarter let go, once a bound is passed.
void MakeRoom(Cache &cache) {
  if (cache.entries.size() <= kMaxTranslations && cache.bytes <= kMaxTranslationBytes) return;
  std::vector<std::uint64_t> uses;
  uses.reserve(cache.entries.size());
  for (const auto &[text, kept] : cache.entries) uses.push_back(kept->used.load(std::memory_order_relaxed));
  const auto cut = uses.begin() + std::ptrdiff_t(uses.size() / 4);
  std::nth_element(uses.begin(), cut, uses.end());
  const std::uint64_t oldest = *cut;
  for (auto it = cache.entries.begin(); it != cache.entries.end();)
    if (it->second->used.load(std::memory_order_relaxed) < oldest) {
      cache.bytes -= it->second->bytes;
      it = cache.entries.erase(it);
    } else {
      ++it;
    }
}

} // namespace

std::shared_ptr<const Translation> Translate(const QString &oracleSql) {
  Cache &cache = TheCache();
  const std::uint64_t current = cache.generation.load(std::memory_order_acquire);
  const std::uint64_t now = cache.clock.fetch_add(1, std::memory_order_relaxed);
  Recent &mine = recent[(reinterpret_cast<std::uintptr_t>(oracleSql.constData()) >> 4) % recent.size()];
  if (mine.kept && mine.generation == current && mine.text.data_ptr().isSharedWith(oracleSql.data_ptr()) &&
      mine.text.constData() == oracleSql.constData() && mine.text.size() == oracleSql.size())
    return Shared(mine.kept, now);
  const auto remember = [&](const std::shared_ptr<Kept> &kept, std::uint64_t generation) {
    if (oracleSql.data_ptr().isMutable()) mine = Recent{oracleSql, kept, generation}; // literals and raw data own no buffer
    return Shared(kept, now);
  };
  Seen &slot = seen[SampleHash(oracleSql) % seen.size()];
  if (slot.kept && slot.generation == current && TextEqual()(slot.text, oracleSql)) return remember(slot.kept, current);
  const auto found = [&](const QString &key, const std::shared_ptr<Kept> &kept, std::uint64_t generation) {
    slot = Seen{key, kept, generation};
    return remember(kept, generation);
  };
  KnownSchemas schemas;
  {
    std::shared_lock lock(cache.mutex);
    const std::uint64_t generation = cache.generation.load(std::memory_order_relaxed);
    const auto it = cache.entries.find(oracleSql);
    if (it != cache.entries.end()) return found(it->first, it->second, generation);
    schemas = cache.schemas;
  }
  auto kept = std::make_shared<Kept>();
  kept->translation = TranslateText(oracleSql, schemas);
  kept->bytes = TextBytes(oracleSql) + Footprint(kept->translation);
  std::unique_lock lock(cache.mutex);
  const auto [it, inserted] = cache.entries.try_emplace(oracleSql, kept);
  if (inserted) {
    it->second->used.store(now, std::memory_order_relaxed);
    cache.bytes += kept->bytes;
    MakeRoom(cache);
    // the new one is the latest used: it stays
    return found(oracleSql, kept, cache.generation.load(std::memory_order_relaxed));
  }
  return found(it->first, it->second, cache.generation.load(std::memory_order_relaxed));
}

// A statement's parameter list depends on its text alone, and every new query of a screen
// parses its text again: the lists are kept by text (as the translations are), so a text is
// lexed for its parameters once. Texts that carry their values grow the list without end: it
// starts afresh past a bound of entries or of bytes.
QStringList ParseParams(const QString &oracleSql) {
  static std::shared_mutex mutex;
  static std::unordered_map<QString, QStringList, TextHash, TextEqual> lists;
  static size_t bytes = 0;
  {
    std::shared_lock lock(mutex);
    const auto it = lists.find(oracleSql);
    if (it != lists.end()) return it->second;
  }
  QStringList params = LexParams(oracleSql);
  size_t size = TextBytes(oracleSql);
  for (const QString &p : params) size += sizeof(QString) + TextBytes(p);
  std::unique_lock lock(mutex);
  if (lists.size() >= kMaxTranslations || bytes + size > kMaxTranslationBytes / 2) {
    lists.clear();
    bytes = 0;
  }
  if (lists.try_emplace(oracleSql, params).second) bytes += size;
  return params;
}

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
  cache.generation.fetch_add(1, std::memory_order_release);
  // callers still holding a translation of the earlier list keep it
  cache.entries.clear();
  cache.bytes = 0;
}

} // namespace oracle
