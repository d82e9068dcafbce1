#include "OracleTranslator.h"

#include "OracleLexer.h"

#include <QVarLengthArray>

#include <string_view>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace oracle {

using namespace Qt::StringLiterals;

namespace {

// Equal without regard to case, as QString compares them (case folds one UTF-16 unit into one:
// a text of another length never matches); plain ASCII, as names nearly always are, compares
// without Unicode tables.
bool SameText(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype k = 0; k < a.size(); ++k) {
    const char16_t x = a[k].unicode(), y = b[k].unicode();
    if ((x | y) >= 128) return a.compare(b, Qt::CaseInsensitive) == 0;
    if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')) return false;
  }
  return true;
}

} // namespace

bool KnownSchemas::Contains(QStringView name) const {
  for (const QString &e : exact)
    if (SameText(name, e)) return true;
  for (const QString &p : prefixes)
    if (name.size() >= p.size() && SameText(name.first(p.size()), p)) return true;
  return false;
}

namespace {

using K = TokKind;

// Words that never stand for a value: they end or separate expressions (sorted).
constexpr std::string_view KeywordList[] = {
    "ALL", "AND", "ANY", "AS", "ASC", "BEGIN", "BETWEEN", "BY", "CASE", "CONNECT", "CONTINUE", "CROSS",
    "DECLARE", "DELETE", "DESC", "DISTINCT", "ELSE", "ELSIF", "END", "ESCAPE", "EXCEPT", "EXCEPTION",
    "EXISTS", "EXIT", "FETCH", "FOR", "FROM", "FULL", "GROUP", "HAVING", "IDENTIFIED", "IF", "IN", "INNER",
    "INSERT", "INTERSECT", "INTO", "IS", "JOIN", "LEFT", "LIKE", "LIMIT", "LOOP", "MERGE", "MINUS", "MODE",
    "NATURAL", "NOT", "NOWAIT", "NULLS", "OF", "OFFSET", "ON", "OR", "ORDER", "OUTER", "OVER", "PARTITION",
    "PRIOR", "RETURN", "RETURNING", "RIGHT", "SELECT", "SET", "SOME", "START", "TABLE", "THEN", "UNION",
    "UNIQUE", "UPDATE", "USING", "VALUES", "WHEN", "WHERE", "WHILE", "WITH", "WITHIN"};

// Aggregates: a query that uses them takes ROWNUM below its grouping (sorted).
constexpr std::string_view AggregateList[] = {"AVG", "COUNT", "LISTAGG", "MAX", "MEDIAN", "MIN",
                                              "STDDEV", "SUM", "VARIANCE", "WM_CONCAT"};

// The lexer's word code of an upper-case ASCII word.
constexpr std::uint32_t CodeOf(std::string_view w) {
  std::uint32_t h = WordSeed;
  for (char c : w) h = WordCode(h, char16_t(c));
  return h;
}

// Oracle text functions that give NULL where PostgreSQL gives an empty text (sorted).
constexpr std::string_view EmptyIsNullList[] = {"CONCAT", "LPAD", "LTRIM", "RPAD", "RTRIM", "SUBSTR", "TRANSLATE", "TRIM"};

// A set of upper-case words, looked up by the lexer's word code: one probe of an open table
// for most words, then the letters compared without Unicode tables.
class WordSet {
public:
  template <size_t N> explicit WordSet(const std::string_view (&words)[N]) {
    static_assert(N * 4 <= Slots);
    for (std::string_view w : words) {
      const std::uint32_t h = CodeOf(w);
      size_t k = SlotOf(h);
      while (!table[k].word.empty()) k = (k + 1) % Slots;
      table[k] = {h, w};
    }
  }
  bool Contains(const Token &t, QStringView text) const {
    if (t.kind != TokKind::Word) return false;
    for (size_t k = SlotOf(t.code); !table[k].word.empty(); k = (k + 1) % Slots) {
      const Slot &s = table[k];
      if (s.code == t.code && Equal(text, s.word)) return true;
    }
    return false;
  }

private:
  static constexpr size_t Slots = 512;
  // Word codes mix their last letters little: their product spreads them over the slots.
  static size_t SlotOf(std::uint32_t code) { return (code * 0x9E3779B1u) >> 23; }
  struct Slot {
    std::uint32_t code = 0;
    std::string_view word;
  };
  Slot table[Slots];
  // Case-insensitive, as QString compares: the listed words are upper-case ASCII, so plain ASCII
  // text compares letter by letter; anything else (the Kelvin sign folds onto K) goes to QString.
  static bool Equal(QStringView text, std::string_view word) {
    if (text.size() != qsizetype(word.size())) return text.compare(QLatin1StringView(word.data(), qsizetype(word.size())), Qt::CaseInsensitive) == 0;
    for (size_t k = 0; k < word.size(); ++k) {
      const char16_t c = text[qsizetype(k)].unicode();
      if (c >= 128) return text.compare(QLatin1StringView(word.data(), qsizetype(word.size())), Qt::CaseInsensitive) == 0;
      if ((c >= u'a' && c <= u'z' ? char16_t(c - 32) : c) != char16_t(word[k])) return false;
    }
    return true;
  }
};

const WordSet &Keywords() {
  static const WordSet set(KeywordList);
  return set;
}
const WordSet &Aggregates() {
  static const WordSet set(AggregateList);
  return set;
}
const WordSet &EmptyIsNullFunctions() {
  static const WordSet set(EmptyIsNullList);
  return set;
}

QString OracleExceptionName(const QString &upper) {
  static const QHash<QString, QString> names = {
      {"OTHERS", "OTHERS"},
      {"NO_DATA_FOUND", "no_data_found"},
      {"TOO_MANY_ROWS", "too_many_rows"},
      {"DUP_VAL_ON_INDEX", "unique_violation"},
      {"ZERO_DIVIDE", "division_by_zero"},
      {"VALUE_ERROR", "data_exception"},
      {"INVALID_NUMBER", "invalid_text_representation"},
      {"TIMEOUT_ON_RESOURCE", "lock_not_available"},
      {"INVALID_CURSOR", "invalid_cursor_state"},
      {"CURSOR_ALREADY_OPEN", "duplicate_cursor"},
      {"LOGIN_DENIED", "invalid_authorization_specification"},
      {"STORAGE_ERROR", "out_of_memory"},
      {"ROWTYPE_MISMATCH", "datatype_mismatch"},
  };
  return names.value(upper);
}

// SYSDATE: the server's local time to the second, as Oracle's DATE (orafce's own sysdate()
// answers in GMT).
const QString SysdateSql = QStringLiteral("(date_trunc('second', statement_timestamp())::timestamp::oracle.date)");

// The token indexes of the parts of a dotted name.
struct Chain {
  static constexpr size_t capacity = 4;
  int items[capacity] = {};
  size_t count = 0;
  int following = -1; // the significant token after the last part (chainAt's end if none)
  void push_back(int i) { items[count++] = i; }
  size_t size() const { return count; }
  int front() const { return items[0]; }
  int back() const { return items[count - 1]; }
  int operator[](size_t k) const { return items[k]; }
  const int *begin() const { return items; }
  const int *end() const { return items + count; }
};

// A name a query knows a table by, held as its tokens: an alias or a table name (last), or
// schema.table (prev and last). Its text is written only when a comparison needs it.
struct NameRef {
  int prev = -1, last = -1;
};

// The names one table reference gives: its alias, or else its name and schema.name.
struct RefNames {
  NameRef at[2];
  int count = 0;
  void add(NameRef r) { at[count++] = r; }
};

// Small lists of a translation's walks keep their first entries in place: most queries name
// few tables, calls take few arguments, and a statement makes hundreds of such lists.
template <class T, qsizetype N> using Few = QVarLengthArray<T, N>;

struct Scope {
  const Scope *parent = nullptr;
  Few<NameRef, 16> names; // aliases, table names, schema.table
  void add(const RefNames &r) { names.append(r.at, r.count); }
};

class Translator {
public:
  Translator(const QString &text, const KnownSchemas &schemas)
      : L(Lex(text)), T(L.toks.data()), tokenCount(int(L.toks.size())), edits(L.edits), S(L.src), schemas(schemas) {
    edits.reserve(size_t(tokenCount) / 4 + 8);
    // The walks step over blanks and comments all the time: where the next significant token
    // is, once (a walk back finds the previous one a step or two away).
    sigIndex.reset(new int[2 * size_t(tokenCount) + 1]);
    nextSig = sigIndex.get();
    int *const nx = nextSig;
    Token *const t = T;
    const int count = tokenCount;
    static_assert(int(K::Space) == 0 && int(K::Comment) == 1, "the significant kinds follow blanks and comments");
    // Blanks, words and the rest alternate without a pattern the processor could foresee: each
    // token's entries are written without a branch. A word enters the marks by its code alone
    // (so may an operator, whose code is its characters); whoever reads a mark compares its kind
    // and letters.
    constexpr unsigned MarkKinds = 1u << unsigned(K::Semicolon) | 1u << unsigned(K::OuterMark);
    int *const m = nx + count + 1;
    size_t found = 0;
    for (int i = 0; i < count; ++i) {
      Token &tok = t[i];
      const K kind = tok.kind;
      if (kind == K::Op) {
        const QChar *o = S.constData() + tok.pos;
        tok.code = OpCode(o[0].unicode(), tok.len > 1 ? o[1].unicode() : u'\0');
      }
      m[found] = i;
      found += (MarkCodes[MarkSlot(tok.code)] == tok.code) | ((MarkKinds >> unsigned(kind)) & 1);
    }
    marks = {m, m + found};
    int following = count;
    nx[count] = count;
    for (int i = count - 1; i >= 0; --i) {
      following = t[i].kind > K::Comment ? i : following;
      nx[i] = following;
    }
  }

  Translation Run() {
    caseNesting();
    mark = chooseMark();
    const int f = next(0, n());
    if (f >= n()) Fail("an empty statement");
    if (is(f, "BEGIN"_w) || is(f, "DECLARE"_w) || isOp(f, "<<")) return runBlock(f);
    return runStatement(f);
  }

private:
  Lexed L;
  Token *const T;
  const int tokenCount;
  std::unique_ptr<int[]> sigIndex;
  int *nextSig = nullptr; // the first significant token at or after i
  std::vector<Edit> &edits;
  const QString &S;
  const KnownSchemas &schemas;
  QChar mark;             // stands for a parameter in rendered text; absent from the source
  bool plsql = false;
  int derivedTables = 0;
  qsizetype decodeCopies = 0; // text DECODE translations wrote more than once
  QStringList recordVars; // implicit records of FOR loops over queries
  bool usesRowcount = false;
  std::vector<int> dmlEnds;          // semicolons after SQL statements of a block
  std::vector<std::pair<int, int>> commits; // COMMIT statements of a block: keyword, semicolon
  bool endsTransaction = false;
  Scope root;
  // The words that start clauses, join queries or open and close CASE, ROWNUM, the aggregates,
  // the (+) marks and the semicolons, in text order: the walks that look for them read this
  // list instead of every token.
  struct Span {
    const int *first = nullptr, *last = nullptr;
    const int *begin() const { return first; }
    const int *end() const { return last; }
  } marks; // in sigIndex, after the next significant tokens
  static constexpr WordLiteral MarkWords[] = {"UNION"_w, "INTERSECT"_w, "MINUS"_w, "EXCEPT"_w, "FROM"_w,
                                              "INTO"_w,  "WHERE"_w,     "GROUP"_w, "HAVING"_w, "ORDER"_w,
                                              "FOR"_w,   "CONNECT"_w,   "START"_w, "CASE"_w,   "END"_w,
                                              "ROWNUM"_w};
  static constexpr auto MarkCodeList = [] {
    std::array<std::uint32_t, std::size(MarkWords) + std::size(AggregateList)> codes{};
    size_t k = 0;
    for (const WordLiteral &w : MarkWords) codes[k++] = w.code;
    for (std::string_view w : AggregateList) codes[k++] = CodeOf(w);
    return codes;
  }();
  // The mark words by a multiple of their code, whose top six bits tell them apart: one probe a word.
  static constexpr std::uint32_t MarkFactor = [] {
    for (std::uint32_t factor = 0x9E3779B1u;; factor += 2) {
      bool taken[64] = {};
      bool clash = false;
      for (std::uint32_t code : MarkCodeList) {
        bool &slot = taken[(code * factor) >> 26];
        clash = clash || slot;
        slot = true;
      }
      if (!clash) return factor;
    }
  }();
  static constexpr unsigned MarkSlot(std::uint32_t code) { return (code * MarkFactor) >> 26; }
  // The code of the mark word in each slot; in the others one that blanks, literals and the
  // like (code 0) do not have.
  static constexpr std::array<std::uint32_t, 64> MarkCodes = [] {
    std::array<std::uint32_t, 64> t{};
    t.fill(~0u);
    for (std::uint32_t code : MarkCodeList) t[(code * MarkFactor) >> 26] = code;
    return t;
  }();
  static_assert(std::find(MarkCodeList.begin(), MarkCodeList.end(), 0u) == MarkCodeList.end() &&
                std::find(MarkCodeList.begin(), MarkCodeList.end(), ~0u) == MarkCodeList.end());
  // The marks in [b, e) at the given depth: those a walk from b over the items of its level meets.
  template <class F> void marksAt(int b, int e, int depth, F &&f) const {
    for (auto at = std::lower_bound(marks.begin(), marks.end(), b); at != marks.end() && *at < e; ++at)
      if (T[*at].depth == depth) f(*at);
  }
  // Whether tokens of [b, e) whose own level is level, asked in text order, lie inside a
  // subquery that opens at or after b. The parentheses around the last one asked are kept: a
  // walk back from a token stops at the first of them it meets, so each stretch of text is
  // walked over once however many marks it holds.
  class Enclosing {
  public:
    Enclosing(const Translator &t, int b, int level) : t(t), b(b), level(level) {}
    bool inSubquery(int j) {
      const Token *const T = t.T;
      while (!open.empty() && T[open.back().paren].match < j) open.pop_back();
      const int inside = open.empty() ? level : T[open.back().paren].depth + 1;
      Few<int, 8> around; // the parentheses around j inside the last kept one, innermost first
      int depth = T[j].depth;
      for (int k = j - 1; depth > inside && k >= b; --k) {
        if (T[k].kind == K::RParen) {
          k = T[k].match;
        } else if (T[k].kind == K::LParen) {
          around.push_back(k);
          depth = T[k].depth;
        }
      }
      bool sub = !open.empty() && open.back().sub;
      for (qsizetype a = around.size(); a-- > 0;) {
        sub = sub || t.isSubquery(around[a]);
        open.push_back({around[a], sub});
      }
      return sub;
    }

  private:
    const Translator &t;
    const int b, level;
    struct Open {
      int paren;
      bool sub; // it or one around it is a subquery
    };
    Few<Open, 8> open;
  };

  // ---------------------------------------------------------------- tokens
  int n() const { return tokenCount; }
  Edit &ed(int i) {
    if (T[i].edit < 0) {
      T[i].edit = int(edits.size());
      edits.emplace_back();
    }
    return edits[size_t(T[i].edit)];
  }
  const Edit *edit(int i) const { return T[i].edit < 0 ? nullptr : &edits[size_t(T[i].edit)]; }
  bool hasRepl(int i) const { return T[i].edit >= 0 && edits[size_t(T[i].edit)].hasRepl; }
  bool changed(int i) const {
    const Edit *e = edit(i);
    return e && (e->hasRepl || !e->before.isEmpty() || !e->after.isEmpty());
  }
  bool sig(int i) const { return T[i].kind != K::Space && T[i].kind != K::Comment; }
  int next(int i, int e) const {
    if (i >= e) return i;
    const int j = nextSig[size_t(i)];
    return j < e ? j : e;
  }
  int prev(int i, int b) const {
    --i;
    if (i < b) return i;
    for (int j = i; j >= b; --j)
      if (T[j].kind > K::Comment) return j;
    return b - 1;
  }
  int after(int i) const { return T[i].kind == K::LParen ? T[i].match + 1 : i + 1; }
  int nextItem(int i, int e) const { return next(after(i), e); }
  // Past the last token (messages about a missing part name it), no text.
  QStringView text(int i) const { return i < n() ? QStringView(S.constData() + T[i].pos, T[i].len) : QStringView(); }
  bool is(int i, QLatin1StringView word) const {
    return unsigned(i) < unsigned(n()) && T[i].kind == K::Word && T[i].len == word.size() &&
           text(i).compare(word, Qt::CaseInsensitive) == 0;
  }
  [[gnu::always_inline]] bool is(int i, const WordLiteral &word) const {
    return unsigned(i) < unsigned(n()) && T[i].code == word.code && T[i].kind == K::Word && T[i].len == word.len && same(i, word);
  }
  // The word literals are upper-case ASCII: a word of the same length equals one when its
  // letters, upper-cased, do; compared four at a time (see WordLiteral).
  [[gnu::always_inline]] bool same(int i, const WordLiteral &word) const {
    constexpr std::uint64_t Fold = 0x0020'0020'0020'0020;
    const QChar *w = S.constData() + T[i].pos;
    const auto four = [](const QChar *at) {
      std::uint64_t units;
      std::memcpy(&units, at, sizeof units);
      return units | Fold;
    };
    if (word.len >= 4) {
      for (int k = 0; k + 4 <= word.len; k += 4)
        if (four(w + k) != word.chunks[k / 4]) return false;
      return four(w + word.len - 4) == word.last;
    }
    if (T[i].pos + 4 <= S.size()) return (four(w) & ((std::uint64_t(1) << (16 * word.len)) - 1)) == word.last;
    for (int k = 0; k < word.len; ++k) {
      const char16_t c = w[k].unicode();
      if ((c >= u'a' && c <= u'z' ? char16_t(c - 32) : c) != char16_t(word.text[k])) return false;
    }
    return true;
  }
  // Operators are one or two characters, which their code holds (see the constructor).
  static constexpr std::uint32_t OpCode(char16_t first, char16_t second) { return first | std::uint32_t(second) << 16; }
  template <size_t N> [[gnu::always_inline]] bool isOp(int i, const char (&op)[N]) const {
    static_assert(N == 2 || N == 3);
    return unsigned(i) < unsigned(n()) && T[i].kind == K::Op && T[i].code == OpCode(char16_t(op[0]), N == 3 ? char16_t(op[1]) : u'\0');
  }
  bool isName(int i) const { return unsigned(i) < unsigned(n()) && (T[i].kind == K::Word || T[i].kind == K::QuotedIdent); }
  QString upper(int i) const { return Cased(text(i), true); }
  QString lower(int i) const { return Cased(text(i), false); }
  // Names are nearly always ASCII: their case changes without Unicode tables.
  static QString Cased(QStringView w, bool up) {
    QString out(w.size(), Qt::Uninitialized);
    if (!CasedAscii(w, up, reinterpret_cast<char16_t *>(out.data()))) return up ? w.toString().toUpper() : w.toString().toLower();
    return out;
  }
  static void AppendCased(QString &out, QStringView w, bool up) {
    char16_t buf[64]; // written before it is read: no QChar construction of each unit
    if (w.size() <= 64 && CasedAscii(w, up, buf)) Put(out, reinterpret_cast<const QChar *>(buf), w.size());
    else out += Cased(w, up);
  }
  // Writes w in the case asked to o, when it is plain ASCII.
  static bool CasedAscii(QStringView w, bool up, char16_t *o) {
    for (qsizetype k = 0; k < w.size(); ++k) {
      const char16_t c = w[k].unicode();
      if (c >= 128) return false;
      o[k] = up ? (c >= 'a' && c <= 'z' ? char16_t(c - 32) : c) : (c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c);
    }
    return true;
  }
  // The word in upper case, when it is short plain ASCII (else empty).
  std::string_view upperAscii(int i, char (&buf)[32]) const {
    if (T[i].kind != K::Word || T[i].len >= int(sizeof buf)) return {};
    const QStringView w = text(i);
    for (qsizetype k = 0; k < w.size(); ++k) {
      const char16_t c = w[k].unicode();
      if (c >= 128) return {};
      buf[k] = char(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    return std::string_view(buf, size_t(w.size()));
  }
  bool keyword(int i) const {
    if (T[i].kind != K::Word) return false;
    if (T[i].keyword < 0) T[i].keyword = Keywords().Contains(T[i], text(i)) ? 1 : 0;
    return T[i].keyword == 1;
  }

  [[noreturn]] void Fail(const QString &what) const {
    throw EDialectError(QString("cannot translate to PostgreSQL: %1").arg(what).toStdString());
  }

  // Name part as Oracle compares it: unquoted upper case, quoted as written.
  QString part(int i) const {
    if (T[i].kind == K::QuotedIdent) return text(i).mid(1, text(i).size() - 2).toString().replace("\"\"", "\"");
    return upper(i);
  }
  // The text of a name as Oracle compares it: its parts as part() writes them, joined by dots.
  QString nameText(NameRef r) const { return r.prev < 0 ? part(r.last) : part(r.prev) + u'.' + part(r.last); }
  // A plain ASCII word, whose part() is its text in upper case, without a dot.
  bool asciiWord(int i) const {
    if (T[i].kind != K::Word) return false;
    const QChar *w = S.constData() + T[i].pos;
    for (int k = 0; k < T[i].len; ++k)
      if (w[k].unicode() >= 128) return false;
    return true;
  }
  bool asciiName(NameRef r) const { return asciiWord(r.last) && (r.prev < 0 || asciiWord(r.prev)); }
  // Two plain ASCII words with the same upper case.
  bool sameWord(int i, int j) const {
    if (T[i].len != T[j].len) return false;
    const QChar *a = S.constData() + T[i].pos, *b = S.constData() + T[j].pos;
    for (int k = 0; k < T[i].len; ++k) {
      const char16_t x = a[k].unicode(), y = b[k].unicode();
      if (x != y && ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z')) return false;
    }
    return true;
  }
  // A name, or schema.name, that the scope or one around it knows, without regard to case.
  bool inScope(const Scope *sc, QStringView name, QStringView second = {}) const {
    for (const Scope *s = sc; s; s = s->parent)
      for (const NameRef &r : s->names)
        if (knownAs(r, name, second)) return true;
    return false;
  }
  bool knownAs(NameRef r, QStringView name, QStringView second) const {
    if (asciiName(r)) {
      if (r.prev < 0) return second.isEmpty() && SameText(name, text(r.last));
      const qsizetype a = T[r.prev].len;
      if (second.isEmpty())
        return name.size() == a + 1 + T[r.last].len && name[a] == u'.' && SameText(name.first(a), text(r.prev)) &&
               SameText(name.sliced(a + 1), text(r.last));
      return name.size() == a && SameText(name, text(r.prev)) && SameText(second, text(r.last));
    }
    const QString known = nameText(r);
    return second.isEmpty() ? known.compare(name, Qt::CaseInsensitive) == 0
                            : known.size() == name.size() + 1 + second.size() && known[name.size()] == u'.' &&
                                  known.startsWith(name, Qt::CaseInsensitive) && known.endsWith(second, Qt::CaseInsensitive);
  }
  // Whether the name at r reads as the name parts [from, to), as part() writes them joined by dots.
  bool namedBy(NameRef r, const int *from, const int *to) const {
    bool plain = asciiName(r);
    for (const int *p = from; plain && p < to; ++p) plain = asciiWord(*p);
    if (plain) {
      if (to - from != (r.prev < 0 ? 1 : 2)) return false;
      return r.prev < 0 ? sameWord(*from, r.last) : sameWord(from[0], r.prev) && sameWord(from[1], r.last);
    }
    return nameText(r) == dotted(from, to);
  }
  QString dotted(const int *from, const int *to) const {
    QString q = part(*from);
    for (const int *p = from + 1; p < to; ++p) q += u'.' + part(*p);
    return q;
  }

  // Name part without its quotes.
  QStringView bare(int i) const { return T[i].kind == K::QuotedIdent ? text(i).mid(1, T[i].len - 2) : text(i); }
  // Name part as PostgreSQL should see it.
  QString pgName(int i) const {
    if (T[i].kind == K::QuotedIdent) return quoteIdent(foldCase(part(i)));
    return lower(i);
  }
  // Oracle folds unquoted names to upper case and PostgreSQL to lower case: a quoted
  // upper-case name means what an unquoted one does.
  static QString foldCase(const QString &name) {
    for (QChar c : name)
      if (c.isLower()) return name;
    return name.toLower();
  }
  static QString quoteIdent(const QString &name) {
    if (!name.contains(u'"')) return u'"' + name + u'"';
    QString s = name;
    s.replace(u'"', QLatin1String("\"\""));
    return u'"' + s + u'"';
  }
  // Most names are plain words without '#', which stay as they are.
  void foldQuoted(int i) {
    if (T[i].kind == K::QuotedIdent || T[i].sharp) foldName(i);
  }
  void foldName(int i) {
    if (T[i].kind == K::QuotedIdent && !hasRepl(i)) {
      const QString folded = foldCase(part(i));
      if (folded != part(i)) setRepl(i, quoteIdent(folded));
    } else if (T[i].kind == K::Word && T[i].sharp && !hasRepl(i)) {
      setRepl(i, quoteIdent(lower(i)));
    }
  }

  // Appends to a text that owns its room: the rendering appends hundreds of short pieces, and
  // QString::append's general path costs more than their copy.
  static void Put(QString &out, const QChar *p, qsizetype len) {
    if (len <= 0) return; // as append, which leaves the text as it is
    QString::DataPointer &d = out.data_ptr();
    if (d.freeSpaceAtEnd() < len || d.needsDetach()) [[unlikely]] {
      out.append(p, len);
      return;
    }
    char16_t *at = d.data() + d.size;
    std::memcpy(at, p, size_t(len) * sizeof(QChar));
    d.size += len;
    at[len] = u'\0';
  }
  static void Put(QString &out, QStringView s) { Put(out, s.data(), s.size()); }
  static void Put(QString &out, QChar c) { Put(out, &c, 1); }

  void renderTo(QString &out, int b, int e) const {
    if (b < e && out.isEmpty()) { // translations run longer than their source
      const qsizetype source = T[e - 1].pos + T[e - 1].len - T[b].pos;
      out.reserve(source + source / 4 + 64);
    }
    // Unchanged tokens lie side by side in the source: they go out as one piece.
    int run = -1;
    const auto flush = [&](int end) {
      if (run >= 0) Put(out, S.constData() + run, end - run);
      run = -1;
    };
    for (int i = b; i < e; ++i) {
      const Token &t = T[i];
      if (t.edit < 0 && !t.removed && t.kind != K::Param && t.kind != K::Colon) {
        if (run < 0) run = t.pos;
        continue;
      }
      flush(t.pos);
      if (t.removed) continue;
      const Edit *e = edit(i);
      if (e && !e->before.isEmpty()) Put(out, e->before);
      if (e && e->hasRepl) Put(out, e->repl);
      else if (t.kind == K::Param) {
        Put(out, mark);
        appendNumber(out, t.param);
        Put(out, mark);
      } else if (t.kind == K::Colon) Put(out, QChar(u':'));
      else Put(out, text(i));
      if (e && !e->after.isEmpty()) Put(out, e->after);
    }
    if (b < e) flush(T[e - 1].pos + T[e - 1].len);
  }
  static void appendNumber(QString &out, int k) {
    QChar digits[12];
    int d = 12;
    do {
      digits[--d] = QChar(char16_t(u'0' + k % 10));
      k /= 10;
    } while (k > 0);
    Put(out, digits + d, 12 - d);
  }
  QString render(int b, int e) const {
    QString s;
    renderTo(s, b, e);
    return s;
  }
  // Rendered text of the significant tokens from b to last (inclusive), without the
  // whitespace around them.
  QString renderTrim(int b, int last) const { return render(next(b, last + 1), last + 1).trimmed(); }
  // The same, appended to out.
  void appendTrim(QString &out, int b, int last) const {
    const qsizetype at = out.size();
    renderTo(out, next(b, last + 1), last + 1);
    qsizetype end = out.size(), start = at;
    while (end > at && out[end - 1].isSpace()) --end;
    while (start < end && out[start].isSpace()) ++start;
    out.truncate(end);
    if (start > at) out.remove(at, start - at);
  }
  void replaceRange(int b, int e, const QString &text) {
    Edit &head = ed(b);
    head.before.clear();
    head.after.clear();
    head.repl = text;
    head.hasRepl = true;
    T[b].removed = false;
    for (int i = b + 1; i < e; ++i) T[i].removed = true;
  }
  void setRepl(int i, const QString &text) {
    Edit &e = ed(i);
    e.hasRepl = true;
    e.repl = text;
  }

  // The walks ask it of every parenthesis they meet, again and again: its answer is kept.
  bool isSubquery(int lparen) const {
    signed char &known = T[lparen].keyword;
    if (known < 0) known = subquery(lparen) ? 1 : 0;
    return known == 1;
  }
  bool subquery(int lparen) const {
    const int m = T[lparen].match;
    const int f = next(lparen + 1, m);
    if (f >= m) return false;
    if (is(f, "SELECT"_w) || is(f, "WITH"_w)) return true;
    if (T[f].kind != K::LParen) return false;
    for (int j = f; j < m; j = nextItem(j, m))
      if (is(j, "UNION"_w) || is(j, "MINUS"_w) || is(j, "INTERSECT"_w) || is(j, "EXCEPT"_w)) return true;
    // ((SELECT ...)) is a query, ((SELECT ...) || 'x') an expression over one
    const int rest = next(T[f].match + 1, m);
    if (rest < m && !is(rest, "ORDER"_w)) return false;
    return isSubquery(f);
  }

  // Every significant token of [b, e) outside subqueries.
  template <class F> void visit(int b, int e, F &&f) const {
    for (int i = next(b, e); i < e; i = next(i + 1, e)) {
      if (T[i].kind == K::LParen && isSubquery(i)) {
        i = T[i].match;
        continue;
      }
      f(i);
    }
  }

  // Name parts of the dotted name that starts at i.
  Chain chainAt(int i, int e) const {
    Chain parts;
    parts.push_back(i);
    for (;;) {
      const int d = next(parts.back() + 1, e);
      parts.following = d;
      if (d >= e || T[d].kind != K::Dot) break;
      const int w = next(d + 1, e);
      if (w >= e || !isName(w)) break;
      if (parts.size() == Chain::capacity) Fail("a name of more than four parts");
      parts.push_back(w);
    }
    return parts;
  }
  int chainStartBack(int k, int b) const {
    for (;;) {
      const int d = prev(k, b);
      if (d < b || T[d].kind != K::Dot) return k;
      const int w = prev(d, b);
      if (w < b || !isName(w)) return k;
      k = w;
    }
  }

  bool operandEnd(int i, int b) const {
    if (i < b) return false;
    switch (T[i].kind) {
    case K::QuotedIdent:
    case K::String:
    case K::Number:
    case K::Param:
    case K::RParen:
    case K::OuterMark:
      return true;
    case K::Word:
      return !keyword(i) || is(i, "END"_w);
    default:
      return false;
    }
  }

  // The last token of the operand that starts at i, or -1.
  int unitEnd(int i, int e) const {
    while (i < e && (isOp(i, "+") || isOp(i, "-"))) i = next(i + 1, e);
    if (i >= e) return -1;
    switch (T[i].kind) {
    case K::String:
    case K::Number:
    case K::Param:
      return i;
    case K::LParen:
      return T[i].match;
    case K::Word:
      if (is(i, "CASE"_w)) {
        int depth = 0;
        for (int j = i; j < e; j = nextItem(j, e)) {
          if (is(j, "CASE"_w)) ++depth;
          else if (is(j, "END"_w) && --depth == 0) return j;
        }
        return -1;
      }
      if ((is(i, "DATE"_w) || is(i, "TIMESTAMP"_w)) && next(i + 1, e) < e && T[next(i + 1, e)].kind == K::String)
        return next(i + 1, e);
      if (keyword(i)) return -1;
      [[fallthrough]];
    case K::QuotedIdent: {
      int last = chainAt(i, e).back();
      int j = next(last + 1, e);
      if (j < e && T[j].kind == K::LParen) {
        last = T[j].match;
        j = next(last + 1, e);
        if (is(j, "WITHIN"_w)) {
          const int g = next(next(j + 1, e) + 1, e);
          if (g < e && T[g].kind == K::LParen) {
            last = T[g].match;
            j = next(last + 1, e);
          }
        }
        if (is(j, "OVER"_w)) {
          const int g = next(j + 1, e);
          if (g < e && T[g].kind == K::LParen) last = T[g].match;
        }
      } else if (j < e && T[j].kind == K::OuterMark) {
        last = j;
      } else if (isOp(j, "%")) {
        const int a = next(j + 1, e);
        if (a < e && T[a].kind == K::Word) last = a;
      }
      return last;
    }
    default:
      return -1;
    }
  }

  // The first token of the operand that ends at j, or -1.
  int unitStart(int j, int b) const {
    if (j < b) return -1;
    int start = -1;
    switch (T[j].kind) {
    case K::RParen: {
      const int g = T[j].match;
      const int k = prev(g, b);
      if (is(k, "OVER"_w)) {
        const int f = prev(k, b);
        start = f >= b && T[f].kind == K::RParen ? unitStart(f, b) : -1;
      } else if (k >= b && isName(k) && !keyword(k)) {
        start = chainStartBack(k, b);
      } else {
        start = g;
      }
      break;
    }
    case K::OuterMark: {
      const int k = prev(j, b);
      start = k >= b && isName(k) ? chainStartBack(k, b) : -1;
      break;
    }
    case K::String: {
      const int k = prev(j, b);
      start = is(k, "DATE"_w) || is(k, "TIMESTAMP"_w) ? k : j;
      break;
    }
    case K::Number:
    case K::Param:
      start = j;
      break;
    case K::Word:
      if (is(j, "END"_w)) {
        int depth = 0;
        for (int k = j; k >= b; k = prev(T[k].kind == K::RParen ? T[k].match : k, b)) {
          if (is(k, "END"_w)) ++depth;
          else if (is(k, "CASE"_w) && --depth == 0) {
            start = k;
            break;
          }
        }
        break;
      }
      if (keyword(j)) return -1;
      [[fallthrough]];
    case K::QuotedIdent: {
      const int p = prev(j, b);
      if (isOp(p, "%")) {
        const int k = prev(p, b);
        start = k >= b && isName(k) ? chainStartBack(k, b) : -1;
      } else {
        start = chainStartBack(j, b);
      }
      break;
    }
    default:
      return -1;
    }
    if (start < 0) return -1;
    const int p = prev(start, b);
    if ((isOp(p, "-") || isOp(p, "+")) && !operandEnd(prev(p, b), b)) start = p;
    return start;
  }

  // A term binds * and / around its operands, as || + - bind looser in Oracle.
  int termEnd(int i, int e) const {
    int last = unitEnd(i, e);
    while (last >= 0) {
      const int op = next(last + 1, e);
      if (!(isOp(op, "*") || isOp(op, "/"))) break;
      last = unitEnd(next(op + 1, e), e);
    }
    return last;
  }
  int termStart(int j, int b) const {
    int start = unitStart(j, b);
    while (start >= 0) {
      const int op = prev(start, b);
      if (!(isOp(op, "*") || isOp(op, "/"))) break;
      start = unitStart(prev(op, b), b);
    }
    return start;
  }

  // ---------------------------------------------------------------- expressions
  void expr(int b, int e, const Scope *sc) {
    // This walk meets every operator of its level, as the walks of divisions and
    // concatenations do: they start at the first of theirs it met, if any.
    int firstDivision = -1, firstConcatenation = -1;
    for (int i = next(b, e); i < e; i = next(i, e)) {
      if (T[i].kind == K::Op) {
        if (firstDivision < 0 && isOp(i, "/")) firstDivision = i;
        if (firstConcatenation < 0 && isOp(i, "||")) firstConcatenation = i;
      }
      if (T[i].kind == K::LParen) {
        const int m = T[i].match;
        if (isSubquery(i)) {
          query(i + 1, m, sc, false);
        } else {
          const int fn = prev(i, b);
          const bool function = fn >= b && T[fn].kind == K::Word && !T[fn].removed && T[prev(fn, b)].kind != K::Dot;
          if (function && is(fn, "CAST"_w)) castType(i);
          expr(i + 1, m, sc);
          if (function && is(fn, "DECODE"_w)) decodeCall(fn, i);
          else if (function && is(fn, "REPLACE"_w)) replaceCall(fn, i);
          else if (function && (is(fn, "TO_CHAR"_w) || is(fn, "TO_DATE"_w))) dateFormat(i);
          else if (function && is(fn, "LISTAGG"_w)) {
            i = listaggCall(fn, i, e, sc);
            continue;
          }
        }
        i = m + 1;
        continue;
      }
      if (T[i].handled || T[i].tableName || T[i].removed) {
        ++i;
        continue;
      }
      i = rule(i, e, sc);
    }
    if (firstDivision >= 0) divisions(firstDivision, e);
    if (firstConcatenation >= 0) concatenations(b, firstConcatenation, e);
  }

  int rule(int i, int e, const Scope *sc) {
    switch (T[i].kind) {
    case K::String:
      if ((hasRepl(i) ? QStringView(ed(i).repl) : text(i)) == QLatin1String("''")) setRepl(i, u"NULL"_s);
      return i + 1;
    case K::Op:
      if (isOp(i, "^=")) setRepl(i, u"<>"_s);
      return i + 1;
    case K::OuterMark:
      Fail("(+) outside a join condition of a WHERE clause");
    case K::Word:
    case K::QuotedIdent:
      return name(i, e, sc);
    default:
      return i + 1;
    }
  }

  // A dotted name in an expression: column, sequence, routine or package call, keyword.
  int name(int i, int e, const Scope *sc) {
    const Chain parts = chainAt(i, e);
    const int last = parts.back();
    const int nx = parts.following;
    const bool call = nx < e && T[nx].kind == K::LParen;
    const size_t len = parts.size();

    if (nx < e && isOp(nx, "%")) return attribute(i, parts, nx, e);
    if (isOp(nx, "@")) return linked(i, parts, nx, e, sc);
    if (len >= 2 && (is(last, "NEXTVAL"_w) || is(last, "CURRVAL"_w))) {
      QStringList seq;
      for (size_t k = 0; k + 1 < len; ++k) seq << (T[parts[k]].kind == K::QuotedIdent ? foldCase(part(parts[k])) : lower(parts[k]));
      QString quoted = seq.join(u'.');
      quoted.replace(u'\'', QLatin1String("''"));
      replaceRange(i, last + 1, QString("%1('%2')").arg(is(last, "NEXTVAL"_w) ? "nextval" : "currval", quoted));
      return last + 1;
    }
    if (len == 1) return word(i, call, nx);
    if (len == 2 && !call && is(last, "ROWID"_w)) {
      foldQuoted(parts[0]);
      setRepl(last, u"ctid"_s);
      return last + 1;
    }
    if (len == 2 && is(parts[0], "DBMS_LOB"_w)) {
      // Characters of a CLOB, bytes of a BLOB: length() of text and of bytea.
      if (!call || !is(last, "GETLENGTH"_w)) Fail("DBMS_LOB." + upper(last));
      replaceRange(i, last + 1, u"length"_s);
      return last + 1;
    }

    const QStringView q1 = bare(parts[0]), q2 = bare(parts[1]);
    const bool tableStar = len == 2 && nx < e && T[nx].kind == K::Dot;
    const bool known = !tableStar && schemas.Contains(q1) && !inScope(sc, q1) && !inScope(sc, q1, q2);
    if (len == 3 && known) {
      packageCall(i, parts, call);
    } else {
      for (int p : parts) foldQuoted(p);
      if (len == 2 && known && !call) ed(last).after += u"()"_s;
    }
    return last + 1;
  }

  // schema.package.member -> schema."package.member", the stand-ins' names.
  void packageCall(int i, const Chain &parts, bool call) {
    replaceRange(i, parts[2] + 1, routineName(parts, call ? u"" : u"()"));
  }
  // plainName(p) inside a quoted name (words hold no quote).
  void appendQuotedPlain(QString &out, int p) const {
    if (T[p].kind == K::QuotedIdent) out += foldCase(part(p)).replace(u'"', QLatin1String("\"\""));
    else AppendCased(out, text(p), false);
  }
  QString plainName(int p) const { return T[p].kind == K::QuotedIdent ? foldCase(part(p)) : lower(p); }
  // The name, then suffix, written into one text.
  QString routineName(const Chain &parts, QStringView suffix = {}) const {
    if (parts.size() == 3) {
      QString out;
      out.reserve(T[parts[2]].pos + T[parts[2]].len - T[parts[0]].pos + suffix.size() + 8);
      if (T[parts[0]].kind == K::QuotedIdent) out += pgName(parts[0]);
      else AppendCased(out, text(parts[0]), false);
      Put(out, u".\"");
      appendQuotedPlain(out, parts[1]);
      Put(out, QChar(u'.'));
      appendQuotedPlain(out, parts[2]);
      Put(out, QChar(u'"'));
      Put(out, suffix);
      return out;
    }
    QStringList names;
    for (int p : parts) names << pgName(p);
    QString out = names.join(u'.');
    out += suffix;
    return out;
  }

  // ---------------------------------------------------------------- database links
  // A link maps to the foreign server of its name: tables through postgres_fdw, whose
  // tables of schema S live in the schema "S@link"; sequences and routines through dblink,
  // by the database's oracle.link_value(link, query), which answers the first column as text.

  // The link name after '@' (at); the token after it.
  int linkName(int at, int e, QString &link) const {
    const int w = at + 1;
    if (w >= e || !isName(w)) Fail("a database link without its name");
    const Chain parts = chainAt(w, e);
    QStringList names;
    for (int p : parts) names << plainName(p);
    link = names.join(u'.');
    return parts.back() + 1;
  }
  static QString sqlText(QString text) { return u'\'' + text.replace(u'\'', QLatin1String("''")) + u'\''; }
  // The value of a query run on the other side of a link; pieces are SQL text expressions.
  static QString linkValue(const QString &link, const QStringList &pieces) {
    return "oracle.link_value(" + sqlText(link) + ", " + (pieces.size() == 1 ? pieces[0] : "concat(" + pieces.join(", ") + ")") + ")";
  }

  // seq.NEXTVAL@link, pkg.fn@link(...), schema.fn@link in an expression.
  int linked(int i, const Chain &parts, int at, int e, const Scope *sc) {
    QString link;
    const int after = linkName(at, e, link);
    const int last = parts.back();
    const size_t len = parts.size();
    if (len >= 2 && (is(last, "NEXTVAL"_w) || is(last, "CURRVAL"_w))) {
      QStringList seq;
      for (size_t k = 0; k + 1 < len; ++k) seq << plainName(parts[k]);
      const QString remote = QString("SELECT CAST(%1(%2) AS text)").arg(is(last, "NEXTVAL"_w) ? "nextval" : "currval", sqlText(seq.join(u'.')));
      replaceRange(i, after, "CAST(" + linkValue(link, {sqlText(remote)}) + " AS numeric)");
      return after;
    }
    if (len < 2) Fail("a database link on " + text(i).toString());
    const int g = next(after, e);
    const bool call = g < e && T[g].kind == K::LParen;
    replaceRange(i, after, linkCall(link, parts, call ? g : -1, sc));
    return call ? T[g].match + 1 : after;
  }

  // The call of a routine across a link: its arguments are computed here and travel as literals.
  QString linkCall(const QString &link, const Chain &parts, int lparen, const Scope *sc) {
    QStringList pieces{sqlText("SELECT CAST(" + routineName(parts) + "(")};
    if (lparen >= 0) {
      expr(lparen + 1, T[lparen].match, sc);
      const Ranges args = arguments(lparen);
      for (qsizetype k = 0; k < args.size(); ++k) {
        if (k > 0) pieces << "', '";
        pieces << "quote_nullable(" + renderTrim(args[k].first, args[k].second) + ")";
      }
      for (int j = lparen; j <= T[lparen].match; ++j) T[j].removed = true;
    }
    pieces << "') AS text)'";
    return linkValue(link, pieces);
  }

  // schema.table@link as a table reference; the token after it.
  int linkedTable(const Chain &parts, int at, int e) {
    QString link;
    const int after = linkName(at, e, link);
    if (parts.size() != 2) Fail("a table of a database link without its schema");
    setRepl(parts[0], quoteIdent(plainName(parts[0]) + u'@' + link));
    for (int j = at; j < after; ++j) T[j].removed = true;
    return next(after, e);
  }

  int attribute(int i, const Chain &parts, int percent, int e) {
    const int a = next(percent + 1, e);
    if (a >= e || T[a].kind != K::Word) Fail("a % attribute");
    const QString attr = upper(a);
    if (attr == "TYPE" || attr == "ROWTYPE") {
      for (int p : parts) foldQuoted(p);
      return a + 1;
    }
    if (!plsql || parts.size() != 1) Fail(text(i).toString() + "%" + attr);
    const bool implicit = part(i) == "SQL";
    QString pg;
    if (attr == "FOUND") pg = "FOUND";
    else if (attr == "NOTFOUND") pg = "(NOT FOUND)";
    else if (attr == "ROWCOUNT" && implicit) {
      pg = "ora_rowcount";
      usesRowcount = true;
    } else Fail(text(i).toString() + "%" + attr);
    replaceRange(i, a + 1, pg);
    return a + 1;
  }

  int word(int i, bool call, int nx) {
    if (T[i].kind == K::QuotedIdent) {
      foldQuoted(i);
      return i + 1;
    }
    if (!call) {
      // Most words are none of these: one jump by the code tells.
      switch (T[i].code) {
      case "SYSDATE"_w.code:
        if (is(i, "SYSDATE"_w)) {
          setRepl(i, SysdateSql);
          return i + 1;
        }
        break;
      case "SYSTIMESTAMP"_w.code:
        if (is(i, "SYSTIMESTAMP"_w)) {
          setRepl(i, u"statement_timestamp()"_s);
          return i + 1;
        }
        break;
      case "CURRENT_DATE"_w.code:
        if (is(i, "CURRENT_DATE"_w)) { // a date with its time, in Oracle
          setRepl(i, SysdateSql);
          return i + 1;
        }
        break;
      case "USER"_w.code:
        if (is(i, "USER"_w)) {
          setRepl(i, u"upper(session_user::text)"_s);
          return i + 1;
        }
        break;
      case "UID"_w.code:
        if (is(i, "UID"_w)) {
          setRepl(i, u"(SELECT r.oid::bigint FROM pg_catalog.pg_roles r WHERE r.rolname = session_user)"_s);
          return i + 1;
        }
        break;
      case "ROWNUM"_w.code:
        if (is(i, "ROWNUM"_w)) Fail("ROWNUM in this position");
        break;
      case "ROWID"_w.code:
        if (is(i, "ROWID"_w)) {
          setRepl(i, u"ctid"_s);
          return i + 1;
        }
        break;
      case "PRIOR"_w.code:
        if (is(i, "PRIOR"_w)) Fail("CONNECT BY");
        break;
      case "MINUS"_w.code:
        if (is(i, "MINUS"_w)) Fail("MINUS in this position");
        break;
      }
      foldQuoted(i);
      return i + 1;
    }
    const int close = T[nx].match;
    if (is(i, "TO_DATE"_w)) {
      setRepl(i, u"oracle.to_date"_s);
    } else if (is(i, "NVL"_w)) {
      setRepl(i, u"coalesce"_s); // resolves mixed and unknown argument types as Oracle converts them
    } else if (EmptyIsNullFunctions().Contains(T[i], text(i))) {
      if (is(i, "SUBSTR"_w)) setRepl(i, u"oracle.substr"_s);
      Prepend(ed(i).before, u"nullif("_s);
      ed(close).after += u", '')"_s;
    } else if (is(i, "SYS_CONNECT_BY_PATH"_w)) {
      Fail(text(i).toString().toUpper());
    } else {
      foldQuoted(i);
    }
    return i + 1;
  }

  // The arguments of a call, as ranges of significant tokens (first, last).
  using Ranges = Few<std::pair<int, int>, 8>;
  Ranges arguments(int lparen) const {
    const int close = T[lparen].match;
    Ranges args;
    int start = lparen + 1;
    for (int j = next(start, close);; j = nextItem(j, close)) {
      if (j >= close || T[j].kind == K::Comma) {
        const int f = next(start, j), l = prev(j, start);
        if (f < j) args.push_back({f, l});
        if (j >= close) break;
        start = j + 1;
      }
    }
    return args;
  }

  // REPLACE(s, a, b): Oracle takes a NULL search or replacement as an empty text.
  void replaceCall(int fn, int lparen) {
    const int close = T[lparen].match;
    const Ranges args = arguments(lparen);
    if (args.size() < 2 || args.size() > 3) Fail("REPLACE with " + QString::number(args.size()) + " arguments");
    for (qsizetype k = 1; k < args.size(); ++k) {
      const auto [f, l] = args[k];
      const QString arg = renderTrim(f, l);
      if (arg == "NULL" || arg == "''") {
        replaceRange(f, l + 1, u"''"_s);
      } else if (!(f == l && T[f].kind == K::String)) {
        addBefore(f, u"coalesce("_s);
        addAfter(l, u", '')"_s);
      }
    }
    if (args.size() == 2) addAfter(args[1].second, u", ''"_s);
    addBefore(fn, u"nullif("_s);
    addAfter(close, u", '')"_s);
  }

  // Oracle's RR and RRRR years, which PostgreSQL reads as text, in a literal format.
  void dateFormat(int lparen) {
    const Ranges args = arguments(lparen);
    // TO_CHAR(:v, format, 'NLS_NUMERIC_CHARACTERS=...') formats a number: a text bind is one
    if (args.size() == 3 && args[0].first == args[0].second && T[args[0].first].kind == K::Param &&
        text(args[2].first).contains(QLatin1String("NLS_NUMERIC_CHARACTERS"), Qt::CaseInsensitive)) {
      Prepend(ed(args[0].first).before, u"CAST("_s);
      ed(args[0].first).after += u" AS numeric)"_s;
    }
    if (args.size() < 2 || args[1].first != args[1].second || T[args[1].first].kind != K::String) return;
    const int f = args[1].first;
    const QStringView shown = hasRepl(f) ? QStringView(ed(f).repl) : text(f);
    // Only R and r fold to r: the letters compare without Unicode tables.
    bool rr = false;
    for (qsizetype k = 1; k < shown.size() && !rr; ++k)
      rr = (shown[k].unicode() | 0x20) == u'r' && (shown[k - 1].unicode() | 0x20) == u'r';
    if (!rr) return;
    QString format = shown.toString();
    format.replace(QLatin1String("RRRR"), QLatin1String("YYYY"), Qt::CaseInsensitive);
    format.replace(QLatin1String("RR"), QLatin1String("YY"), Qt::CaseInsensitive);
    setRepl(f, format);
  }

  // DECODE(e, s1, r1, ..., default): Oracle compares with conversions and takes NULL as
  // equal to NULL; orafce's decode() wants one type for e and every s.
  void decodeCall(int fn, int lparen) {
    const Ranges args = arguments(lparen);
    if (args.size() < 3) Fail("DECODE with fewer than 3 arguments");
    QString e = renderTrim(args[0].first, args[0].second);
    // A bare bind compared only with texts and NULLs is a text, as orafce's decode() took it.
    bool textual = args[0].first == args[0].second && T[args[0].first].kind == K::Param;
    for (qsizetype k = 1; textual && k + 1 < args.size(); k += 2) {
      const auto [f, l] = args[k];
      textual = f == l && (T[f].kind == K::String || is(f, "NULL"_w));
    }
    if (textual) e = "CAST(" + e + " AS text)";
    // Each search repeats the compared expression: DECODEs nested there grow the text
    // geometrically, so the copies beyond the first are bounded by the size of the statement.
    decodeCopies += e.size() * (qsizetype(args.size() - 1) / 2 - 1);
    if (decodeCopies > 16 * S.size() + 65536) Fail("DECODE nested in the compared expression too deeply");
    QString pg;
    const int close = T[lparen].match;
    pg.reserve(2 * (T[close].pos - T[fn].pos) + e.size() * qsizetype(args.size()) + 64);
    Put(pg, u"(CASE");
    qsizetype k = 1;
    for (; k + 1 < args.size(); k += 2) {
      Put(pg, u" WHEN (");
      Put(pg, e);
      Put(pg, u") IS NOT DISTINCT FROM (");
      appendTrim(pg, args[k].first, args[k].second);
      Put(pg, u") THEN ");
      appendTrim(pg, args[k + 1].first, args[k + 1].second);
    }
    if (k < args.size()) {
      Put(pg, u" ELSE ");
      appendTrim(pg, args[k].first, args[k].second);
    }
    Put(pg, u" END)");
    replaceRange(fn, close + 1, pg);
  }

  // LISTAGG(x, sep) WITHIN GROUP (ORDER BY ...): string_agg with the order inside; the token after it.
  int listaggCall(int fn, int lparen, int e, const Scope *sc) {
    const int within = next(T[lparen].match + 1, e), group = next(within + 1, e), order = next(group + 1, e);
    if (!is(within, "WITHIN"_w) || !is(group, "GROUP"_w) || order >= e || T[order].kind != K::LParen)
      Fail("LISTAGG without WITHIN GROUP (ORDER BY ...)");
    if (is(next(T[order].match + 1, e), "OVER"_w)) Fail("LISTAGG ... OVER");
    expr(order + 1, T[order].match, sc);
    const Ranges args = arguments(lparen);
    if (args.empty() || args.size() > 2) Fail("LISTAGG with " + QString::number(args.size()) + " arguments");
    const QString separator = args.size() == 2 ? renderTrim(args[1].first, args[1].second) : QString("''");
    replaceRange(fn, T[order].match + 1,
                 "string_agg(CAST(" + renderTrim(args[0].first, args[0].second) + " AS text), CAST(" + separator + " AS text) " +
                     renderTrim(order + 1, prev(T[order].match, order)) + ")");
    return T[order].match + 1;
  }

  // Text before a piece; an empty one takes it as it is (a literal: no copy).
  static void Prepend(QString &piece, const QString &text) {
    if (piece.isEmpty()) piece = text;
    else piece.prepend(text);
  }
  // Text around a token that a collapsed range may have swallowed.
  void addAfter(int j, const QString &text) {
    while (j > 0 && T[j].removed) --j;
    ed(j).after += text;
  }
  void addBefore(int j, const QString &text) {
    while (j + 1 < n() && T[j].removed) ++j;
    Prepend(ed(j).before, text);
  }

  // CAST(x AS <Oracle type>)
  void castType(int lparen) {
    const int close = T[lparen].match;
    int as = -1;
    for (int j = next(lparen + 1, close); j < close; j = nextItem(j, close))
      if (is(j, "AS"_w)) as = j;
    if (as >= 0) mapType(next(as + 1, close), close);
  }

  void mapType(int t, int e) {
    if (t >= e || T[t].kind != K::Word) return;
    char buf[32];
    const std::string_view w = upperAscii(t, buf);
    const int g = next(t + 1, e);
    const bool group = g < e && T[g].kind == K::LParen;
    if (w == "NUMBER") setRepl(t, u"numeric"_s);
    else if (w == "VARCHAR2" || w == "NVARCHAR2") setRepl(t, u"varchar"_s);
    else if (w == "DATE") setRepl(t, u"oracle.date"_s);
    else if (w == "CLOB" || w == "NCLOB") setRepl(t, u"text"_s);
    else if (w == "BLOB" || w == "RAW") setRepl(t, u"bytea"_s);
    else if (w == "LONG") {
      if (is(g, "RAW"_w)) {
        setRepl(t, u"bytea"_s);
        T[g].removed = true;
      } else setRepl(t, u"text"_s);
    } else if (w == "PLS_INTEGER" || w == "BINARY_INTEGER" || w == "NATURAL" || w == "POSITIVE" || w == "SIMPLE_INTEGER")
      setRepl(t, u"integer"_s);
    else if (w == "BINARY_DOUBLE" || w == "BINARY_FLOAT") setRepl(t, u"double precision"_s);
    else if (w == "FLOAT") {
      setRepl(t, u"numeric"_s);
      if (group)
        for (int j = g; j <= T[g].match; ++j) T[j].removed = true;
    }
    if (group && (w == "VARCHAR2" || w == "NVARCHAR2" || w == "CHAR" || w == "NCHAR"))
      for (int j = g + 1; j < T[g].match; ++j)
        if (is(j, "CHAR"_w) || is(j, "BYTE"_w)) T[j].removed = true;
  }

  // Oracle's NUMBER division never truncates; PostgreSQL's integer division does.
  // The walk over the operators of a level from its first /.
  void divisions(int from, int e) {
    for (int i = from; i < e; i = nextItem(i, e)) {
      if (!isOp(i, "/") || T[i].removed) continue;
      const int u = next(i + 1, e);
      const int last = unitEnd(u, e);
      if (last < 0) Fail("the divisor after /");
      if (u == last && T[u].kind == K::Number && (text(u).contains(u'.') || text(u).contains(u'e', Qt::CaseInsensitive)))
        continue;
      addBefore(u, u"("_s);
      addAfter(last, u")::numeric"_s);
    }
  }

  // Oracle's || takes NULL as an empty text and gives NULL only for an empty result.
  // The walk over the operators of the level [b, e) from its first ||.
  void concatenations(int b, int from, int e) {
    for (int i = from; i < e; i = nextItem(i, e)) {
      if (!isOp(i, "||") || T[i].removed) continue;
      int s = termStart(prev(i, b), b);
      if (s < 0) Fail("the left operand of ||");
      for (;;) {
        const int p = prev(s, b);
        const bool additive = isOp(p, "||") || ((isOp(p, "+") || isOp(p, "-")) && operandEnd(prev(p, b), b));
        if (!additive) break;
        const int s2 = termStart(prev(p, b), b);
        if (s2 < 0) break;
        s = s2;
      }
      // Walk the chain from its start, folding left to right as Oracle does, into one text.
      QString acc;
      int z = termEnd(s, e);
      if (z < 0) Fail("the operands of ||");
      checkOperand(s, z);
      appendTrim(acc, s, z);
      bool accParam = s == z && T[s].kind == K::Param;
      bool accIsConcat = false; // acc is a concat( whose arguments go on
      for (;;) {
        const int op = next(z + 1, e);
        const bool concat = isOp(op, "||");
        if (!(concat || isOp(op, "+") || isOp(op, "-"))) break;
        const int r = next(op + 1, e);
        const int rz = termEnd(r, e);
        if (rz < 0) Fail("the right operand of " + text(op).toString());
        checkOperand(r, rz);
        if (concat) {
          // concat() takes any type, so a bare bind gets none from it: Oracle's || reads text
          if (!accIsConcat) {
            acc.insert(0, accParam ? QStringView(u"nullif(concat(CAST(") : QStringView(u"nullif(concat("));
            if (accParam) Put(acc, u" AS text)");
            accIsConcat = true;
          }
          const bool param = r == rz && T[r].kind == K::Param;
          Put(acc, param ? QStringView(u", CAST(") : QStringView(u", "));
          appendTrim(acc, r, rz);
          if (param) Put(acc, u" AS text)");
        } else {
          if (accIsConcat) {
            Put(acc, u"), '')");
            accIsConcat = false;
          }
          Put(acc, QChar(u' '));
          Put(acc, text(op));
          Put(acc, QChar(u' '));
          appendTrim(acc, r, rz);
        }
        accParam = false;
        z = rz;
      }
      // The chain must take in the || it started from, or the walk would come back to it.
      if (z <= i) Fail("the left operand of ||");
      if (accIsConcat) Put(acc, u"), '')");
      replaceRange(s, z + 1, acc);
      i = z;
    }
  }
  // A subquery inside the operand was rewritten whole before the chain is folded; only the
  // enclosing query's own (+) and ROWNUM are rewritten later, and would be lost.
  void checkOperand(int f, int l) const {
    for (int k = f; k <= l; ++k) {
      if (T[k].kind == K::LParen && isSubquery(k)) {
        k = T[k].match;
        continue;
      }
      if ((T[k].kind == K::OuterMark && !T[k].removed) || (is(k, "ROWNUM"_w) && T[k].handled))
        Fail("(+) or ROWNUM inside a || operand");
    }
  }

  // ---------------------------------------------------------------- queries
  struct FromItem {
    int first = -1, last = -1; // significant tokens
    RefNames names;
    bool join = false;         // holds ANSI joins
    int derived = -1;          // the subquery's parenthesis
    bool aliased = false;
    // The name the query refers to it by: the name at aliasAt (as PostgreSQL reads it when
    // aliasPg, else as rendered), or else alias. Only a ROWNUM limit asks for it.
    int aliasAt = -1;
    bool aliasPg = false;
    QString alias;
  };
  QString aliasOf(const FromItem &it) const {
    if (it.aliasAt < 0) return it.alias;
    return it.aliasPg ? pgName(it.aliasAt) : render(it.aliasAt, it.aliasAt + 1);
  }
  struct Conjunct {
    int b = -1, e = -1; // its tokens, separators excluded
    bool removed = false;
    int outer = -1;     // (+): the item joined to the others
    Few<int, 4> deps; // (+): the other items it names
    Few<int, 4> marks;
  };

  // A query: WITH, then blocks joined by set operators.
  void query(int b, int e, const Scope *sc, bool plInto) {
    int i = next(b, e);
    if (is(i, "WITH"_w)) {
      i = next(i + 1, e);
      for (;;) {
        int as = i;
        while (as < e && !is(as, "AS"_w)) as = nextItem(as, e);
        const int g = next(as + 1, e);
        if (g >= e || T[g].kind != K::LParen) Fail("the WITH clause");
        query(g + 1, T[g].match, sc, false);
        const int k = next(T[g].match + 1, e);
        if (k < e && T[k].kind == K::Comma) {
          i = next(k + 1, e);
          continue;
        }
        i = k;
        break;
      }
    }
    Few<std::pair<int, int>, 4> branches;
    int start = i;
    if (i < e)
      marksAt(i, e, T[i].depth, [&](int j) {
        if (j < start || !(is(j, "UNION"_w) || is(j, "INTERSECT"_w) || is(j, "MINUS"_w) || is(j, "EXCEPT"_w))) return;
        branches.push_back({start, j});
        if (is(j, "MINUS"_w)) setRepl(j, u"EXCEPT"_s);
        int k = next(j + 1, e);
        if (is(k, "ALL"_w) || is(k, "DISTINCT"_w)) k = next(k + 1, e);
        start = k;
      });
    branches.push_back({start, e});
    for (qsizetype k = 0; k < branches.size(); ++k) {
      const auto [bs, be] = branches[k];
      const int f = next(bs, be);
      if (is(f, "SELECT"_w)) {
        block(f, be, sc, branches.size() > 1, k + 1 == branches.size(), plInto);
      } else if (f < be && T[f].kind == K::LParen) {
        query(f + 1, T[f].match, sc, false);
        expr(T[f].match + 1, be, sc);
      } else {
        Fail("a query that does not start with SELECT");
      }
    }
  }

  void block(int sel, int e, const Scope *sc, bool setBranch, bool lastBranch, bool plInto) {
    int from = -1, where = -1, group = -1, having = -1, order = -1, forUpdate = -1, into = -1;
    marksAt(sel + 1, e, T[sel].depth, [&](int j) {
      if (T[j].kind != K::Word) return;
      if (is(j, "FROM"_w) && from < 0) from = j;
      else if (is(j, "INTO"_w) && from < 0 && into < 0) into = j;
      else if (is(j, "WHERE"_w) && where < 0) where = j;
      else if (is(j, "GROUP"_w) && is(next(j + 1, e), "BY"_w)) group = j;
      else if (is(j, "HAVING"_w)) having = j;
      else if (is(j, "ORDER"_w) && is(next(j + 1, e), "BY"_w)) order = j;
      else if (is(j, "FOR"_w) && is(next(j + 1, e), "UPDATE"_w)) forUpdate = j;
      else if ((is(j, "CONNECT"_w) && is(next(j + 1, e), "BY"_w)) || (is(j, "START"_w) && is(next(j + 1, e), "WITH"_w)))
        Fail("CONNECT BY");
    });
    const int starts[] = {from, where, group, having, order, forUpdate, e};
    const auto clauseEnd = [&](int kw) {
      int end = e;
      for (int m : starts)
        if (m > kw && m < end) end = m;
      return end;
    };

    // The select list.
    int listStart = next(sel + 1, e);
    bool distinct = false;
    if (is(listStart, "DISTINCT"_w) || is(listStart, "UNIQUE"_w)) {
      if (is(listStart, "UNIQUE"_w)) setRepl(listStart, u"DISTINCT"_s);
      distinct = true;
      listStart = next(listStart + 1, e);
    } else if (is(listStart, "ALL"_w)) {
      listStart = next(listStart + 1, e);
    }
    const int listEnd = into >= 0 ? into : from >= 0 ? from : clauseEnd(sel);
    if (into >= 0 && !plInto) Fail("SELECT INTO outside a PL/SQL block");

    // FROM items and the scope they open.
    Scope scope;
    scope.parent = sc;
    std::vector<FromItem> items;
    std::vector<std::pair<int, int>> outerOn = std::move(pendingOn);
    pendingOn.clear();
    if (from >= 0) {
      items = fromItems(from + 1, clauseEnd(from), sc, scope);
    }
    const std::vector<std::pair<int, int>> on = std::move(pendingOn);
    pendingOn = std::move(outerOn);

    // WHERE conjuncts: ROWNUM limits and (+) joins.
    std::vector<Conjunct> conj;
    int whereEnd = where >= 0 ? clauseEnd(where) : -1;
    int rownum = -1;      // the conjunct holding ROWNUM
    int rownumTok = -1;
    if (where >= 0) {
      conj = conjuncts(where + 1, whereEnd);
      auto at = marks.begin();
      for (size_t c = 0; c < conj.size(); ++c) {
        Conjunct &cj = conj[c];
        // The (+) marks anywhere outside subqueries and ROWNUM at the condition's own level
        // (the depth of its first token), read from the marks.
        const int first = next(cj.b, cj.e);
        const int level = first < cj.e ? T[first].depth : 0;
        Enclosing enclosing(*this, cj.b, level);
        for (at = std::lower_bound(at, marks.end(), cj.b); at != marks.end() && *at < cj.e; ++at) {
          const int j = *at;
          if (T[j].kind == K::OuterMark) {
            if (T[j].depth == level || !enclosing.inSubquery(j)) cj.marks.push_back(j);
          } else if (T[j].depth == level && is(j, "ROWNUM"_w) && T[prev(j, cj.b)].kind != K::Dot) {
            if (rownum >= 0) Fail("ROWNUM in two conditions");
            rownum = int(c);
            rownumTok = j;
          }
        }
        if (!cj.marks.empty()) outerJoin(cj, items);
      }
    }
    // ROWNUM in the select list, and whether the list aggregates (which matters to a ROWNUM
    // limit): read from the marks, those outside subqueries.
    std::vector<int> listRownums;
    bool listAggregates = false;
    const int listLevel = T[sel].depth;
    Enclosing listEnclosing(*this, listStart, listLevel);
    for (auto at = std::lower_bound(marks.begin(), marks.end(), listStart); at != marks.end() && *at < listEnd; ++at) {
      const int j = *at;
      if (T[j].kind != K::Word) continue;
      const bool rownumWord = is(j, "ROWNUM"_w);
      if (!rownumWord && (rownum < 0 || listAggregates)) continue;
      if (T[j].depth != listLevel && listEnclosing.inSubquery(j)) continue;
      if (!rownumWord) {
        listAggregates = aggregateAt(j, listEnd);
      } else if (T[prev(j, listStart)].kind != K::Dot) {
        listRownums.push_back(j);
        T[j].handled = true;
      }
    }
    bool wrapLimit = false;
    struct Limit {
      QString op;
      int first = -1, last = -1; // the compared expression
      bool rownumFirst = true;
    } limit;
    if (rownum >= 0) {
      const Conjunct &cj = conj[size_t(rownum)];
      const int f = next(cj.b, cj.e), l = prev(cj.e, cj.b);
      T[rownumTok].handled = true;
      int op;
      if (rownumTok == f && f == l) {
        Fail("ROWNUM without a comparison");
      } else if (rownumTok == f) {
        op = next(f + 1, cj.e);
        limit.first = next(op + 1, cj.e);
        limit.last = l;
      } else if (rownumTok == l) {
        op = prev(l, cj.b);
        limit.first = f;
        limit.last = prev(op, cj.b);
        limit.rownumFirst = false;
      } else {
        Fail("ROWNUM inside an expression");
      }
      limit.op = text(op).toString();
      if (!(limit.op == "="_L1 || limit.op == "<"_L1 || limit.op == "<="_L1 || limit.op == ">"_L1 || limit.op == ">="_L1))
        Fail("ROWNUM compared with " + limit.op);
      if (limit.first > limit.last || limit.first >= cj.e)
        Fail("ROWNUM " + limit.op + " without a value to compare with");
      // Oracle numbers rows before it groups them: the limit then goes below the grouping.
      wrapLimit = group >= 0 || having >= 0 || distinct || listAggregates;
      if (wrapLimit && (items.size() != 1 || items[0].join))
        Fail("ROWNUM in the WHERE of a grouping or DISTINCT query over several tables");
      if (setBranch && lastBranch && order >= 0) Fail("ROWNUM in the last query of a set operation with ORDER BY");
    }


    // Everything inside.
    for (FromItem &it : items)
      if (it.derived >= 0) query(it.derived + 1, T[it.derived].match, sc, false);
    expr(listStart, listEnd, &scope);
    for (const auto &[c, ce] : on) expr(c, ce, &scope);
    if (into >= 0) {
      const int intoEnd = from >= 0 ? from : e;
      for (int j = into; j < intoEnd; ++j)
        if (T[j].kind == K::Param) Fail("a bind variable as an INTO target");
      ed(into).after += u" STRICT"_s;
      expr(into + 1, intoEnd, &scope);
    }
    if (where >= 0) expr(where + 1, whereEnd, &scope);
    if (group >= 0) expr(group + 1, clauseEnd(group), &scope);
    if (having >= 0) expr(having + 1, clauseEnd(having), &scope);
    if (order >= 0) expr(order + 1, clauseEnd(order), &scope);

    // Rewrites of the block's shape.
    for (int j : listRownums) listRownum(j, listStart, listEnd, group, order, e);
    aliases(listStart, listEnd);
    for (FromItem &it : items)
      if (it.derived >= 0 && !it.aliased) {
        it.alias = u"\"_sq"_s + QString::number(++derivedTables) + u'"';
        ed(T[it.derived].match).after += u" AS "_s + it.alias;
      }
    bool outer = false;
    for (const Conjunct &cj : conj) outer = outer || cj.outer >= 0;
    if (outer) rebuildFrom(from, clauseEnd(from), items, conj);
    QString count;
    if (rownum >= 0) {
      for (int k = limit.first; k <= limit.last; ++k)
        if (T[k].kind == K::Param) {
          Prepend(ed(k).before, u"CAST("_s);
          ed(k).after += u" AS numeric)"_s;
        }
      count = limitCount(limit.op, limit.rownumFirst, limit.first, limit.last);
      conj[size_t(rownum)].removed = true;
    }
    if (wrapLimit) {
      QStringList kept;
      for (const Conjunct &cj : conj)
        if (!cj.removed) kept << render(cj.b, cj.e);
      const FromItem &it = items[0];
      const QString inner = "(SELECT * FROM " + renderTrim(it.first, it.last) + (kept.isEmpty() ? QString() : " WHERE" + kept.join("AND")) +
                            (count.isEmpty() ? QString() : "\nLIMIT " + count) + ") " + aliasOf(it);
      replaceRange(it.first, it.last + 1, inner);
      replaceRange(where, whereEnd, u" "_s);
      return;
    }
    bool dropped = false;
    for (const Conjunct &cj : conj) dropped = dropped || cj.removed;
    if (dropped) rebuildWhere(where, whereEnd, conj);
    if (rownum >= 0) {
      if (!count.isEmpty()) {
        const QString clause = "\nLIMIT " + count;
        if (forUpdate >= 0) {
          ed(forUpdate).before += clause.mid(1) + u' ';
        } else {
          int j = e - 1;
          while (j > sel && T[j].removed) --j;
          ed(j).after += clause;
          if (setBranch) {
            Prepend(ed(sel).before, u"("_s);
            ed(j).after += u") "_s;
          }
        }
      }
    }
  }

  std::vector<FromItem> fromItems(int b, int e, const Scope *sc, Scope &scope) {
    std::vector<FromItem> items;
    items.reserve(8);
    int start = b;
    for (int j = next(b, e);; j = nextItem(j, e)) {
      if (j >= e || T[j].kind == K::Comma) {
        const int f = next(start, j), l = prev(j, start);
        if (f >= j) Fail("an empty FROM item");
        items.push_back(fromItem(f, l, sc, scope));
        if (j >= e) break;
        start = j + 1;
      }
    }
    return items;
  }

  bool joinWord(int j) const {
    return is(j, "JOIN"_w) || is(j, "LEFT"_w) || is(j, "RIGHT"_w) || is(j, "INNER"_w) || is(j, "FULL"_w) || is(j, "CROSS"_w) ||
           is(j, "NATURAL"_w) || is(j, "OUTER"_w);
  }

  // A table name at j and its optional alias; the token after them. The names of the reference
  // are the alias, or else the name and schema.name.
  int tableReference(int j, int e, bool first, FromItem &it, RefNames &names) {
    const Chain parts = chainAt(j, e);
    for (int k = parts.front(); k <= parts.back(); ++k) T[k].tableName = true;
    for (int p : parts) foldQuoted(p);
    j = next(parts.back() + 1, e);
    if (isOp(j, "@")) j = linkedTable(parts, j, e);
    j = tableAlias(j, e, first, it, names);
    if (names.count == 0) {
      names.add({-1, parts.back()});
      if (parts.size() >= 2) names.add({parts[parts.size() - 2], parts.back()});
      if (first) {
        it.aliasAt = parts.back();
        it.aliasPg = true;
      }
    }
    return j;
  }
  // An optional [AS] alias at j, which then is the only name of the reference; the token after it.
  int tableAlias(int j, int e, bool first, FromItem &it, RefNames &names) {
    if (is(j, "AS"_w)) j = next(j + 1, e);
    if (j < e && isName(j) && !keyword(j)) {
      foldQuoted(j);
      names = RefNames{};
      names.add({-1, j});
      if (first) {
        it.aliased = true;
        it.aliasAt = j;
      }
      j = next(j + 1, e);
    }
    return j;
  }

  FromItem fromItem(int f, int l, const Scope *sc, Scope &scope) {
    FromItem it;
    it.first = f;
    it.last = l;
    int j = f;
    bool first = true;
    for (;;) {
      // a table reference: name or subquery, then its alias
      RefNames names;
      if (T[j].kind == K::LParen && isSubquery(j)) {
        if (first) it.derived = j;
        else query(j + 1, T[j].match, sc, false);
        j = tableAlias(next(T[j].match + 1, l + 1), l + 1, first, it, names);
      } else if (T[j].kind == K::LParen) {
        // Oracle takes a lone table in parentheses, "join (t a)"; PostgreSQL does not
        const int close = T[j].match;
        const int inner = next(j + 1, close);
        if (!isName(inner)) Fail("the parenthesised FROM item " + text(inner).toString());
        const int end = tableReference(inner, close, first, it, names);
        if (end < close) {
          if (joinWord(end) || T[end].kind == K::Comma) Fail("a parenthesised join of several tables");
          Fail("the parenthesised FROM item near " + text(end).toString());
        }
        setRepl(j, u" "_s);
        setRepl(close, u" "_s);
        j = next(close + 1, l + 1);
      } else if (is(j, "TABLE"_w) && next(j + 1, l + 1) <= l && T[next(j + 1, l + 1)].kind == K::LParen) {
        // A pipelined function: the stand-in is a set-returning function, called in FROM as is.
        const int g = next(j + 1, l + 1), close = T[g].match;
        const int fn = next(g + 1, close);
        if (!isName(fn)) Fail("TABLE() of something other than a function call");
        const Chain parts = chainAt(fn, close);
        const int args = next(parts.back() + 1, close);
        if (args >= close || T[args].kind != K::LParen || next(T[args].match + 1, close) < close)
          Fail("TABLE() of something other than a function call");
        if (is(parts.back(), "CAST"_w) || parts.size() == 1) Fail("TABLE() of a collection");
        T[j].removed = T[g].removed = T[close].removed = true;
        expr(fn, close, sc);
        if (first) it.aliasAt = -1;
        j = tableAlias(next(close + 1, l + 1), l + 1, first, it, names);
      } else if (isName(j)) {
        j = tableReference(j, l + 1, first, it, names);
      } else {
        Fail("the FROM item " + text(j).toString());
      }
      scope.add(names);
      if (first) it.names = names;
      first = false;
      if (j > l) break;
      // ANSI joins: the condition of the reference just read, then the next join
      if (is(j, "ON"_w)) {
        const int c = next(j + 1, l + 1);
        int ce = c;
        while (ce <= l && !joinWord(ce)) ce = nextItem(ce, l + 1);
        pendingOn.push_back({c, ce});
        j = ce;
      } else if (is(j, "USING"_w)) {
        j = nextItem(next(j + 1, l + 1), l + 1);
      }
      if (j > l) break;
      it.join = true;
      while (j <= l && joinWord(j) && !is(j, "JOIN"_w)) j = next(j + 1, l + 1);
      if (!is(j, "JOIN"_w)) Fail("the FROM item near " + text(j).toString());
      j = next(j + 1, l + 1);
    }
    return it;
  }
  std::vector<std::pair<int, int>> pendingOn; // ON conditions, translated with the block's scope

  // A condition made in its place: a Conjunct moved holds two small arrays to copy.
  static void addConjunct(std::vector<Conjunct> &out, int b, int e) {
    Conjunct &c = out.emplace_back();
    c.b = b;
    c.e = e;
  }
  std::vector<Conjunct> conjuncts(int b, int e) const {
    std::vector<Conjunct> out;
    out.reserve(8); // small enough for the allocator's quick lists; most WHERE clauses have fewer
    int start = b;
    bool between = false;
    for (int j = next(b, e); j < e; j = nextItem(j, e)) {
      if (T[j].kind != K::Word) continue;
      if (is(j, "OR"_w)) {
        // A condition with OR at its top stays whole.
        out.clear();
        start = b;
        break;
      }
      if (is(j, "BETWEEN"_w)) between = true;
      else if (is(j, "AND"_w)) {
        if (between) {
          between = false;
          continue;
        }
        addConjunct(out, start, j);
        start = j + 1;
      }
    }
    addConjunct(out, start, e);
    return out;
  }

  // The items that a (+) condition joins: the marked one and those it compares with.
  void outerJoin(Conjunct &cj, const std::vector<FromItem> &items) {
    // The item one of whose names is the qualifier of parts (all parts but the last).
    const auto itemOf = [&](const Chain &parts) {
      for (size_t k = 0; k < items.size(); ++k)
        for (int n = 0; n < items[k].names.count; ++n)
          if (namedBy(items[k].names.at[n], parts.begin(), parts.end() - 1)) return int(k);
      return -1;
    };
    for (int m : cj.marks) {
      T[m].handled = true;
      const int col = prev(m, cj.b);
      if (!isName(col)) Fail("(+) after " + text(col).toString());
      const int start = chainStartBack(col, cj.b);
      const Chain parts = chainAt(start, col + 1);
      if (parts.size() < 2) Fail("(+) on a column without its table");
      const int item = itemOf(parts);
      if (item < 0) Fail("(+) on a column of " + dotted(parts.begin(), parts.end() - 1));
      if (cj.outer >= 0 && cj.outer != item) Fail("(+) on two tables in one condition");
      cj.outer = item;
    }
    visit(cj.b, cj.e, [&](int j) {
      if (!isName(j) || T[prev(j, cj.b)].kind == K::Dot) return;
      const Chain parts = chainAt(j, cj.e);
      if (parts.size() < 2) return;
      const int nx = next(parts.back() + 1, cj.e);
      if (nx < cj.e && (T[nx].kind == K::LParen || T[nx].kind == K::OuterMark)) return;
      const int item = itemOf(parts);
      if (item >= 0 && item != cj.outer && std::find(cj.deps.begin(), cj.deps.end(), item) == cj.deps.end())
        cj.deps.push_back(item);
    });
  }

  void rebuildFrom(int from, int fromEnd, std::vector<FromItem> &items, std::vector<Conjunct> &conj) {
    const int count = int(items.size());
    Few<int, 16> parent(count);
    for (int k = 0; k < count; ++k) parent[k] = k;
    const auto root = [&](int k) {
      while (parent[k] != k) k = parent[k] = parent[parent[k]];
      return k;
    };
    Few<bool, 16> isOuter(count, false);
    Few<Few<int, 4>, 16> deps(count);
    for (Conjunct &cj : conj) {
      if (cj.outer < 0) continue;
      isOuter[cj.outer] = true;
      deps[cj.outer].append(cj.deps.constData(), cj.deps.size());
      for (int d : cj.deps) parent[root(d)] = root(cj.outer);
      for (int m : cj.marks) T[m].removed = true;
      cj.removed = true;
    }
    Few<bool, 16> grouped(count, false);
    for (int k = 0; k < count; ++k) {
      if (isOuter[k] && deps[k].empty()) Fail("(+) join of " + (items[k].names.count ? nameText(items[k].names.at[0]) : QString()) + " without a partner table");
      for (int d : deps[k]) {
        if (items[d].join || items[k].join) Fail("(+) together with JOIN");
        grouped[k] = grouped[d] = true;
      }
    }

    // Each group of joined items becomes one join tree, in the place of its first item:
    // the inner items crossed, then every outer one once the items it names are in.
    const int f = next(from + 1, fromEnd), l = prev(fromEnd, from + 1);
    QString texts; // the FROM list, written in one text
    texts.reserve(2 * (T[l].pos + T[l].len - T[f].pos) + 64);
    Few<bool, 16> done(count, false);
    for (int k = 0; k < count; ++k) {
      if (done[k]) continue;
      done[k] = true;
      if (k > 0) Put(texts, u", ");
      if (!grouped[k]) {
        appendTrim(texts, items[k].first, items[k].last);
        continue;
      }
      const int r = root(k);
      Few<int, 16> outers;
      Few<bool, 16> placed(count, false);
      bool firstInner = true;
      for (int m = 0; m < count; ++m) {
        if (!grouped[m] || root(m) != r) continue;
        done[m] = true;
        if (isOuter[m]) {
          outers.push_back(m);
        } else {
          if (!firstInner) Put(texts, u" CROSS JOIN ");
          firstInner = false;
          appendTrim(texts, items[m].first, items[m].last);
          placed[m] = true;
        }
      }
      for (qsizetype left = outers.size(); left > 0;) {
        bool progress = false;
        for (int o : outers) {
          if (placed[o]) continue;
          bool ready = true;
          for (int d : deps[o]) ready = ready && placed[d];
          if (!ready) continue;
          Put(texts, u" LEFT JOIN ");
          appendTrim(texts, items[o].first, items[o].last);
          Put(texts, u" ON ");
          bool firstCondition = true;
          for (const Conjunct &cj : conj)
            if (cj.outer == o) {
              if (!firstCondition) Put(texts, u" AND ");
              firstCondition = false;
              appendTrim(texts, cj.b, prev(cj.e, cj.b));
            }
          placed[o] = true;
          --left;
          progress = true;
        }
        if (!progress) Fail("(+) joins that depend on each other");
      }
    }
    replaceRange(f, l + 1, texts);
  }

  // The WHERE keeps its conditions in place: the dropped ones render as nothing, and the kept
  // ones are joined by one AND each, in upper case.
  void rebuildWhere(int where, int whereEnd, const std::vector<Conjunct> &conj) {
    bool any = false;
    for (const Conjunct &cj : conj) any = any || !cj.removed;
    if (!any) return replaceRange(where, whereEnd, u" "_s);
    bool first = true;
    for (size_t c = 0; c < conj.size(); ++c) {
      const Conjunct &cj = conj[c];
      const int separator = c > 0 ? cj.b - 1 : -1; // the AND before it
      if (cj.removed) {
        for (int k = cj.b; k < cj.e; ++k) T[k].removed = true;
        if (separator >= 0) T[separator].removed = true;
        continue;
      }
      if (separator >= 0) {
        if (first) T[separator].removed = true;
        else replaceRange(separator, separator + 1, u"AND"_s);
      }
      first = false;
    }
  }

  // A number literal's value; limits are nearly always small whole numbers, which need no parser.
  static double NumberValue(QStringView number) {
    if (number.size() > 15) return number.toDouble(); // beyond 15 digits a double may round
    std::int64_t whole = 0;
    for (QChar c : number) {
      if (c < u'0' || c > u'9') return number.toDouble();
      whole = whole * 10 + (c.unicode() - u'0');
    }
    return double(whole);
  }
  QString limitCount(const QString &op, bool rownumFirst, int f, int l) {
    QString o = op;
    if (!rownumFirst) o = op == "<"_L1 ? u">"_s : op == ">"_L1 ? u"<"_s : op == "<="_L1 ? u">="_s : op == ">="_L1 ? u"<="_s : op;
    const bool literal = f == l && T[f].kind == K::Number;
    const double v = literal ? NumberValue(text(f)) : 0;
    const QString x = literal ? QString() : renderTrim(f, l); // a literal's count is written from v
    if (o == "="_L1) return literal ? (v == 1 ? u"1"_s : u"0"_s) : u"CASE WHEN CAST("_s + x + u" AS numeric) = 1 THEN 1 ELSE 0 END"_s;
    if (o == "<="_L1) return literal ? QString::number(std::max(0.0, std::floor(v)), 'f', 0) : u"CAST(greatest(floor(CAST("_s + x + u" AS numeric)), 0) AS bigint)"_s;
    if (o == "<"_L1) return literal ? QString::number(std::max(0.0, std::ceil(v) - 1), 'f', 0) : u"CAST(greatest(ceil(CAST("_s + x + u" AS numeric)) - 1, 0) AS bigint)"_s;
    if (!literal) Fail("ROWNUM " + op + " " + x);
    // ROWNUM > v holds for every row when v < 1 and for none otherwise (the first row
    // is number 1); likewise ROWNUM >= v with v <= 1.
    if (o == ">"_L1) return v < 1 ? QString() : u"0"_s;
    return v <= 1 ? QString() : u"0"_s;
  }

  // A call of an aggregate at j (not one used as a window function).
  bool aggregateAt(int j, int e) const {
    const int g = next(j + 1, e);
    if (g >= e || T[g].kind != K::LParen || !Aggregates().Contains(T[j], text(j))) return false;
    return !is(next(T[g].match + 1, e), "OVER"_w);
  }

  // ROWNUM in a select list: a row number in the order the rows come (Oracle numbers them
  // as it reads them, an order the query's ORDER BY is one case of).
  void listRownum(int j, int listStart, int listEnd, int group, int order, int e) {
    const int g = prev(j, listStart);
    const int close = next(j + 1, listEnd);
    const bool wrapped = g >= listStart && T[g].kind == K::LParen && close < listEnd && T[close].kind == K::RParen &&
                         T[close].match == g;
    const int fn = wrapped ? prev(g, listStart) : -1;
    const bool aggregate = wrapped && (is(fn, "MAX"_w) || is(fn, "MIN"_w) || is(fn, "COUNT"_w));
    if (group >= 0 && !aggregate) Fail("ROWNUM in a grouping query");
    if (aggregate) {
      // MAX(ROWNUM) per group: rows read group after group, in the grouping's order.
      QString keys;
      if (group >= 0) {
        const int by = next(group + 1, e);
        int groupEnd = e;
        for (int k = next(by + 1, e); k < e; k = nextItem(k, e))
          if (is(k, "HAVING"_w) || (is(k, "ORDER"_w) && is(next(k + 1, e), "BY"_w)) || (is(k, "FOR"_w) && is(next(k + 1, e), "UPDATE"_w))) {
            groupEnd = k;
            break;
          }
        keys = "ORDER BY " + renderTrim(by + 1, prev(groupEnd, by + 1));
      }
      const QString running = "sum(count(*)) over (" + keys + ")";
      QString pg = is(fn, "MAX"_w) ? running : is(fn, "MIN"_w) ? "(" + running + " - count(*) + 1)" : QString("count(*)");
      replaceRange(fn, close + 1, pg);
      return;
    }
    QString over;
    if (order >= 0) {
      const int by = next(order + 1, e);
      int orderEnd = e;
      for (int k = next(by + 1, e); k < e; k = nextItem(k, e))
        if (is(k, "FOR"_w) && is(next(k + 1, e), "UPDATE"_w)) orderEnd = k;
      bool plain = true; // positions and output names mean nothing inside OVER
      int start = by + 1;
      for (int k = next(start, orderEnd);; k = nextItem(k, orderEnd)) {
        if (k >= orderEnd || T[k].kind == K::Comma) {
          const int f = next(start, k);
          if (f < k && T[f].kind == K::Number) plain = false;
          if (k >= orderEnd) break;
          start = k + 1;
        }
      }
      if (plain) over = "ORDER BY " + renderTrim(by + 1, prev(orderEnd, by + 1));
    }
    setRepl(j, "row_number() over (" + over + ")");
  }

  // Oracle names an unaliased column after its text; PostgreSQL after the function.
  void aliases(int b, int e) {
    int start = b;
    for (int j = next(b, e);; j = nextItem(j, e)) {
      if (j >= e || T[j].kind == K::Comma) {
        const int f = next(start, j), l = prev(j, start);
        if (f < j) alias(f, l);
        if (j >= e) break;
        start = j + 1;
      }
    }
  }
  void alias(int f, int l) {
    if (isOp(l, "*")) return;
    if (is(l, "ROWID"_w) && chainStartBack(l, f) == f) {
      addAfter(l, u" AS rowid"_s); // Oracle heads t.ROWID as ROWID
      return;
    }
    const int p = prev(l, f);
    if (isName(l) && p >= f && (is(p, "AS"_w) || (operandEnd(p, f) && T[p].kind != K::Dot && !is(l, "END"_w)))) {
      if (!keyword(l) || T[l].kind == K::QuotedIdent) {
        if (!is(p, "AS"_w)) ed(l).before += (l > 0 && !sig(l - 1) ? u"AS "_s : u" AS "_s);
        return;
      }
    }
    bool plainColumn = true;
    for (int k = f; k <= l; ++k) {
      const Token &t = T[k];
      if (!sig(k)) continue;
      if (changed(k) || t.removed || !(isName(k) || t.kind == K::Dot)) {
        plainColumn = false;
        break;
      }
    }
    if (plainColumn) return;
    QString heading;
    heading.reserve(T[l].pos + T[l].len - T[f].pos);
    // Quoted names keep their case and the rest reads in upper case, unless no quoted name
    // holds a lower-case letter: then all of it is lower case.
    bool lower = false;
    for (int k = f; k <= l && !lower; ++k)
      if (T[k].kind == K::QuotedIdent) lower = part(k) != part(k).toUpper();
    for (int k = f; k <= l; ++k) {
      if (!sig(k)) continue;
      if (T[k].kind == K::QuotedIdent) heading += lower ? part(k) : part(k).toLower();
      else AppendCased(heading, text(k), lower);
    }
    // PostgreSQL keeps 63 bytes of a name (a UTF-16 unit takes at most 3)
    if (heading.size() > 21) {
      qsizetype bytes = 0, keep = 0;
      for (; keep < heading.size(); ++keep) {
        const char16_t c = heading[keep].unicode();
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes > 63) break;
      }
      if (keep > 0 && keep < heading.size() && heading[keep - 1].isHighSurrogate()) --keep;
      heading.truncate(keep);
    }
    addAfter(l, " AS " + quoteIdent(heading));
  }

  // ---------------------------------------------------------------- DML
  // INSERT, UPDATE, DELETE, MERGE; e excludes a final semicolon.
  void dml(int b, int e, const Scope *sc) {
    const int k = next(b, e);
    Scope scope;
    scope.parent = sc;
    if (is(k, "INSERT"_w)) {
      const int into = next(k + 1, e);
      if (!is(into, "INTO"_w)) Fail("INSERT without INTO");
      int j = table(next(into + 1, e), e, scope, true);
      if (j < e && T[j].kind == K::LParen && !isSubquery(j)) {
        expr(j + 1, T[j].match, &scope);
        j = next(T[j].match + 1, e);
      }
      if (is(j, "VALUES"_w)) expr(j + 1, e, &scope);
      else if (is(j, "SELECT"_w) || is(j, "WITH"_w) || (j < e && T[j].kind == K::LParen)) query(j, returning(j, e, &scope), sc, false);
      else Fail("INSERT without VALUES or SELECT");
    } else if (is(k, "UPDATE"_w)) {
      const int set = table(next(k + 1, e), e, scope, false);
      if (!is(set, "SET"_w)) Fail("UPDATE without SET");
      assignments(set + 1, e, scope);
      expr(set + 1, e, &scope);
    } else if (is(k, "DELETE"_w)) {
      int j = next(k + 1, e);
      if (is(j, "FROM"_w)) j = next(j + 1, e);
      else if (j < e) Prepend(ed(j).before, u"FROM "_s);
      j = table(j, e, scope, false);
      expr(j, e, &scope);
    } else if (is(k, "MERGE"_w)) {
      const int into = next(k + 1, e);
      if (!is(into, "INTO"_w)) Fail("MERGE without INTO");
      int j = table(next(into + 1, e), e, scope, false);
      if (!is(j, "USING"_w)) Fail("MERGE without USING");
      j = next(j + 1, e);
      if (T[j].kind == K::LParen) {
        query(j + 1, T[j].match, sc, false);
        j = next(T[j].match + 1, e);
        if (is(j, "AS"_w)) j = next(j + 1, e);
        if (isName(j) && !keyword(j)) {
          scope.names.push_back({-1, j});
          j = next(j + 1, e);
        }
      } else {
        j = table(j, e, scope, false);
      }
      for (int s = j; s < e; s = nextItem(s, e))
        if (is(s, "SET"_w)) assignments(s + 1, e, scope);
      expr(j, e, &scope);
    } else {
      Fail("the statement " + text(k).toString());
    }
  }

  // A table name with its alias in a DML statement; returns the token after them.
  int table(int j, int e, Scope &scope, bool insert) {
    if (!isName(j)) Fail("a table name");
    const Chain parts = chainAt(j, e);
    for (int k = parts.front(); k <= parts.back(); ++k) T[k].tableName = true;
    for (int p : parts) foldQuoted(p);
    scope.names.push_back({-1, parts.back()});
    if (parts.size() >= 2) scope.names.push_back({parts[parts.size() - 2], parts.back()});
    int k = next(parts.back() + 1, e);
    if (isOp(k, "@")) k = linkedTable(parts, k, e);
    const bool as = is(k, "AS"_w);
    if (as) k = next(k + 1, e);
    if (k < e && isName(k) && !keyword(k)) {
      foldQuoted(k);
      scope.names.push_back({-1, k});
      if (insert && !as) ed(k).before += u"AS "_s;
      k = next(k + 1, e);
    }
    return k;
  }

  // PostgreSQL takes no qualifier on the columns that SET assigns.
  void assignments(int b, int e, const Scope &scope) {
    int start = b;
    for (int j = next(b, e);; j = nextItem(j, e)) {
      const bool end = j >= e || is(j, "WHERE"_w) || is(j, "WHEN"_w) || is(j, "RETURNING"_w) || is(j, "DELETE"_w);
      if (end || T[j].kind == K::Comma) {
        const int f = next(start, j);
        if (f < j && isName(f)) {
          const Chain parts = chainAt(f, j);
          if (parts.size() >= 2 && std::any_of(scope.names.begin(), scope.names.end(), [&](NameRef r) {
                return namedBy(r, parts.begin() + parts.size() - 2, parts.begin() + parts.size() - 1);
              }))
            for (int k = f; k < parts.back(); ++k) T[k].removed = true;
        }
        if (end) break;
        start = j + 1;
      }
    }
  }

  int returning(int j, int e, const Scope *sc) {
    for (int k = j; k < e; k = nextItem(k, e))
      if (is(k, "RETURNING"_w)) {
        expr(k + 1, e, sc);
        return k;
      }
    return e;
  }

  // ---------------------------------------------------------------- PL/SQL
  int semicolon(int i) const {
    for (int j = i; j < n(); j = after(j))
      if (T[j].kind == K::Semicolon) return j;
    Fail("a PL/SQL statement without ';'");
  }
  void expect(int i, const char *word) const {
    if (!is(i, QLatin1StringView(word))) Fail(QString("PL/SQL: %1 expected near %2").arg(word, i < n() ? text(i).toString() : QString("the end")));
  }

  // CASE ... END nests without parentheses: bounded as they are, for the same reasons.
  void caseNesting() const {
    int depth = 0, skip = -1;
    for (const int j : marks) {
      if (j <= skip) continue;
      if (is(j, "CASE"_w)) {
        if (++depth > MaxNesting) Fail(QString("CASE nested deeper than %1 levels").arg(MaxNesting));
      } else if (is(j, "END"_w)) {
        if (depth > 0) --depth;
        const int k = next(j + 1, n());
        if (is(k, "CASE"_w) || is(k, "IF"_w) || is(k, "LOOP"_w)) skip = k;
      }
    }
  }

  // The BEGINs whose block has an EXCEPTION section, in one pass over the text.
  void findHandlers() {
    std::vector<int> open;
    for (int j = 0; j < n(); j = nextItem(j, n())) {
      if (is(j, "END"_w)) {
        const int k = next(j + 1, n());
        if (!open.empty()) open.pop_back();
        if (is(k, "IF"_w) || is(k, "LOOP"_w) || is(k, "CASE"_w)) j = k;
      } else if (is(j, "BEGIN"_w) || is(j, "IF"_w) || is(j, "LOOP"_w) || is(j, "CASE"_w)) {
        open.push_back(j);
      } else if (is(j, "EXCEPTION"_w) && !open.empty() && is(open.back(), "BEGIN"_w)) {
        handlers.push_back(open.back());
      }
    }
    std::sort(handlers.begin(), handlers.end());
  }
  bool hasHandler(int begin) const { return std::binary_search(handlers.begin(), handlers.end(), begin); }
  std::vector<int> handlers;

  void plBlock(int &p, bool handled) {
    if (is(p, "DECLARE"_w)) {
      p = next(p + 1, n());
      declarations(p);
    }
    expect(p, "BEGIN");
    const bool inner = handled || hasHandler(p);
    p = next(p + 1, n());
    statements(p, inner, {"EXCEPTION", "END"});
    if (is(p, "EXCEPTION"_w)) {
      p = next(p + 1, n());
      while (is(p, "WHEN"_w)) {
        int j = next(p + 1, n());
        for (; j < n() && !is(j, "THEN"_w); j = next(j + 1, n())) {
          if (is(j, "OR"_w)) continue;
          const QString pg = OracleExceptionName(upper(j));
          if (pg.isEmpty()) Fail("the exception " + text(j).toString());
          setRepl(j, pg);
        }
        expect(j, "THEN");
        p = next(j + 1, n());
        statements(p, true, {"WHEN", "END"});
      }
    }
    expect(p, "END");
    p = next(p + 1, n());
    if (p < n() && T[p].kind == K::Word) p = next(p + 1, n());
    if (p < n() && T[p].kind == K::Semicolon) p = next(p + 1, n());
  }

  void declarations(int &p) {
    while (p < n() && !is(p, "BEGIN"_w)) {
      const int semi = semicolon(p);
      if (is(p, "CURSOR"_w)) {
        const int name = next(p + 1, semi);
        T[p].removed = true;
        ed(name).after += u" CURSOR"_s;
        int j = next(name + 1, semi);
        if (j < semi && T[j].kind == K::LParen) {
          for (int k = j + 1; k < T[j].match; ++k)
            if (T[k].kind == K::Word) mapType(k, T[j].match);
          j = next(T[j].match + 1, semi);
        }
        if (!(is(j, "IS"_w) || is(j, "FOR"_w))) Fail("the cursor declaration");
        query(next(j + 1, semi), semi, &root, false);
      } else if (is(p, "PRAGMA"_w) || is(p, "TYPE"_w) || is(p, "SUBTYPE"_w) || is(p, "PROCEDURE"_w) || is(p, "FUNCTION"_w)) {
        Fail(upper(p) + " declarations");
      } else {
        int j = next(p + 1, semi);
        if (is(j, "EXCEPTION"_w)) Fail("user-defined exceptions");
        if (is(j, "CONSTANT"_w)) j = next(j + 1, semi);
        mapType(j, semi);
        for (int k = j; k < semi; k = nextItem(k, semi))
          if (isOp(k, ":=") || is(k, "DEFAULT"_w)) {
            expr(k + 1, semi, &root);
            break;
          }
      }
      p = next(semi + 1, n());
    }
  }

  bool stopAt(int p, std::initializer_list<const char *> stops) const {
    for (const char *s : stops)
      if (is(p, QLatin1StringView(s))) return true;
    return false;
  }

  void statements(int &p, bool handled, std::initializer_list<const char *> stops) {
    while (p < n() && !stopAt(p, stops)) statement(p, handled);
    if (p >= n()) Fail("a PL/SQL block without END");
  }

  int findWord(int from, const char *word) const {
    int cases = 0;
    for (int j = from; j < n(); j = nextItem(j, n())) {
      if (is(j, "CASE"_w)) ++cases;
      else if (is(j, "END"_w) && cases > 0) --cases;
      else if (cases == 0 && is(j, QLatin1StringView(word))) return j;
    }
    Fail(QString("PL/SQL: %1 expected").arg(word));
  }

  void endOf(int &p, const char *what) {
    expect(p, "END");
    p = next(p + 1, n());
    expect(p, what);
    p = next(p + 1, n());
    if (p < n() && T[p].kind == K::Word) p = next(p + 1, n());
    if (p >= n() || T[p].kind != K::Semicolon) Fail(QString("END %1 without ';'").arg(what));
    p = next(p + 1, n());
  }

  void loopBody(int &p, bool handled) {
    expect(p, "LOOP");
    p = next(p + 1, n());
    statements(p, handled, {"END"});
    endOf(p, "LOOP");
  }

  // Nesting of PL/SQL statements in the recursive walk.
  struct Nested {
    int &depth;
    explicit Nested(int &depth) : depth(depth) { ++depth; }
    ~Nested() { --depth; }
  };
  int statementDepth = 0;

  void statement(int &p, bool handled) {
    const Nested nested(statementDepth);
    if (statementDepth > MaxNesting) Fail(QString("PL/SQL blocks nested deeper than %1 levels").arg(MaxNesting));
    if (isOp(p, "<<")) {
      while (p < n() && !isOp(p, ">>")) ++p;
      p = next(p + 1, n());
      return;
    }
    if (is(p, "BEGIN"_w) || is(p, "DECLARE"_w)) return plBlock(p, handled);
    if (is(p, "IF"_w)) {
      for (;;) {
        const int then = findWord(p + 1, "THEN");
        expr(p + 1, then, &root);
        p = next(then + 1, n());
        statements(p, handled, {"ELSIF", "ELSE", "END"});
        if (!is(p, "ELSIF"_w)) break;
      }
      if (is(p, "ELSE"_w)) {
        p = next(p + 1, n());
        statements(p, handled, {"END"});
      }
      return endOf(p, "IF");
    }
    if (is(p, "CASE"_w)) {
      int j = next(p + 1, n());
      if (!is(j, "WHEN"_w)) {
        const int when = findWord(j, "WHEN");
        expr(j, when, &root);
        j = when;
      }
      while (is(j, "WHEN"_w)) {
        const int then = findWord(j + 1, "THEN");
        expr(j + 1, then, &root);
        j = next(then + 1, n());
        statements(j, handled, {"WHEN", "ELSE", "END"});
      }
      if (is(j, "ELSE"_w)) {
        j = next(j + 1, n());
        statements(j, handled, {"END"});
      }
      p = j;
      return endOf(p, "CASE");
    }
    if (is(p, "LOOP"_w)) return loopBody(p, handled);
    if (is(p, "WHILE"_w)) {
      const int loop = findWord(p + 1, "LOOP");
      expr(p + 1, loop, &root);
      p = loop;
      return loopBody(p, handled);
    }
    if (is(p, "FOR"_w)) {
      const int var = next(p + 1, n());
      const int in = next(var + 1, n());
      expect(in, "IN");
      int j = next(in + 1, n());
      if (is(j, "REVERSE"_w)) j = next(j + 1, n());
      const int loop = findWord(j, "LOOP");
      if (T[j].kind == K::LParen && T[j].match == prev(loop, j)) {
        query(j + 1, T[j].match, &root, false);
        if (!recordVars.contains(text(var).toString().toLower())) recordVars << text(var).toString().toLower();
      } else {
        int range = -1;
        for (int k = j; k < loop; k = nextItem(k, loop))
          if (isOp(k, "..")) range = k;
        if (range >= 0) {
          expr(j, range, &root);
          expr(range + 1, loop, &root);
        } else {
          expr(next(j + 1, loop), loop, &root); // cursor arguments
        }
      }
      p = loop;
      return loopBody(p, handled);
    }
    const int semi = semicolon(p);
    if (is(p, "EXIT"_w) || is(p, "CONTINUE"_w)) {
      for (int k = p; k < semi; k = nextItem(k, semi))
        if (is(k, "WHEN"_w)) expr(k + 1, semi, &root);
    } else if (is(p, "NULL"_w) || is(p, "RETURN"_w) || is(p, "CLOSE"_w)) {
      if (is(p, "RETURN"_w) && next(p + 1, semi) < semi) Fail("RETURN with a value");
    } else if (is(p, "COMMIT"_w)) {
      endsTransaction = true;
      if (handled) {
        // PostgreSQL cannot commit inside a block with an exception handler; the work is
        // committed when the whole block ends.
        nullStatement(p, semi);
      } else {
        commits.push_back({p, semi});
      }
    } else if (is(p, "ROLLBACK"_w)) {
      endsTransaction = true;
      if (handled) Fail("ROLLBACK inside a block with an exception handler");
      if (is(next(p + 1, semi), "TO"_w)) Fail("ROLLBACK TO SAVEPOINT");
    } else if (is(p, "SAVEPOINT"_w) || is(p, "EXECUTE"_w) || is(p, "GOTO"_w) || is(p, "FORALL"_w) || is(p, "PIPE"_w)) {
      Fail(upper(p) + " in PL/SQL");
    } else if (is(p, "RAISE"_w)) {
      const int name = next(p + 1, semi);
      if (name < semi) {
        const QString pg = OracleExceptionName(upper(name));
        if (pg.isEmpty() || pg == "OTHERS") Fail("RAISE " + text(name).toString());
        setRepl(name, pg);
      }
    } else if (is(p, "RAISE_APPLICATION_ERROR"_w)) {
      raiseApplicationError(p, semi);
    } else if (is(p, "SELECT"_w) || is(p, "WITH"_w)) {
      query(p, semi, &root, true);
      dmlEnds.push_back(semi);
    } else if (is(p, "INSERT"_w) || is(p, "UPDATE"_w) || is(p, "DELETE"_w) || is(p, "MERGE"_w)) {
      dml(p, semi, &root);
      dmlEnds.push_back(semi);
    } else if (is(p, "LOCK"_w)) {
      lockTable(p, semi);
    } else if (is(p, "OPEN"_w)) {
      for (int k = p; k < semi; k = nextItem(k, semi)) {
        if (T[k].kind == K::LParen) expr(k + 1, T[k].match, &root);
        if (is(k, "FOR"_w)) {
          query(next(k + 1, semi), semi, &root, false);
          break;
        }
      }
    } else if (is(p, "FETCH"_w)) {
      for (int k = p; k < semi; ++k)
        if (T[k].kind == K::Param) Fail("a bind variable as a FETCH target");
    } else if (T[p].kind == K::Param) {
      Fail("a bind variable as an assignment target");
    } else if (isName(p)) {
      callOrAssignment(p, semi);
    } else {
      Fail("the PL/SQL statement near " + text(p).toString());
    }
    p = next(semi + 1, n());
  }

  void nullStatement(int b, int semi) {
    setRepl(b, u"NULL"_s);
    for (int k = b + 1; k < semi; ++k) T[k].removed = true;
  }

  void callOrAssignment(int p, int semi) {
    const Chain parts = chainAt(p, semi);
    int j = next(parts.back() + 1, semi);
    if (j < semi && T[j].kind == K::LParen && isOp(next(T[j].match + 1, semi), ":=")) j = next(T[j].match + 1, semi);
    if (isOp(j, ":=")) {
      for (int k = p; k < j; ++k)
        if (T[k].kind == K::Param) Fail("a bind variable as an assignment target");
      expr(p, j, &root);
      expr(j + 1, semi, &root);
      return;
    }
    if (isOp(j, "@")) {
      QString link;
      const int after = linkName(j, semi, link);
      const int g = next(after, semi);
      const bool args = g < semi && T[g].kind == K::LParen;
      if (next(args ? T[g].match + 1 : after, semi) < semi) Fail("the PL/SQL statement near " + text(p).toString());
      replaceRange(p, after, "PERFORM " + linkCall(link, parts, args ? g : -1, &root));
      return;
    }
    // A procedure call: the stand-ins are functions.
    const bool args = j < semi && T[j].kind == K::LParen;
    if (args && next(T[j].match + 1, semi) < semi) Fail("the PL/SQL statement near " + text(p).toString());
    if (!args && j < semi) Fail("the PL/SQL statement near " + text(p).toString());
    if (parts.size() == 3) packageCall(p, parts, args);
    else {
      for (int k : parts) foldQuoted(k);
      if (!args) ed(parts.back()).after += u"()"_s;
    }
    Prepend(ed(p).before, u"PERFORM "_s);
    if (args) expr(j + 1, T[j].match, &root);
  }

  // raise_application_error(code, message): the message as Oracle shows it.
  void raiseApplicationError(int p, int semi) {
    const int g = next(p + 1, semi);
    if (g >= semi || T[g].kind != K::LParen) Fail("RAISE_APPLICATION_ERROR");
    const int close = T[g].match;
    std::vector<std::pair<int, int>> args;
    int start = g + 1;
    for (int j = next(start, close);; j = nextItem(j, close)) {
      if (j >= close || T[j].kind == K::Comma) {
        args.push_back({start, std::min(j, close)});
        if (j >= close) break;
        start = j + 1;
      }
    }
    if (args.size() < 2) Fail("RAISE_APPLICATION_ERROR");
    for (const auto &[b, e] : args) expr(b, e, &root);
    const QString code = render(args[0].first, args[0].second).trimmed();
    const QString message = render(args[1].first, args[1].second).trimmed();
    replaceRange(p, semi, QString("RAISE EXCEPTION USING MESSAGE = concat('ORA', (%1)::text, ': ', %2)").arg(code, message));
  }

  void lockTable(int p, int e) {
    const int t = next(p + 1, e);
    expect(t, "TABLE");
    int j = next(t + 1, e);
    for (;;) {
      if (!isName(j)) Fail("LOCK TABLE");
      const Chain parts = chainAt(j, e);
      for (int k = parts.front(); k <= parts.back(); ++k) T[k].tableName = true;
      for (int k : parts) foldQuoted(k);
      j = next(parts.back() + 1, e);
      if (j < e && T[j].kind == K::Comma) {
        j = next(j + 1, e);
        continue;
      }
      break;
    }
    if (!is(j, "IN"_w)) Fail("LOCK TABLE without IN ... MODE");
  }

  // ---------------------------------------------------------------- output
  QChar chooseMark() const {
    for (ushort c = 0xE000; c < 0xF8FF; ++c)
      if (!S.contains(QChar(c))) return QChar(c);
    Fail("a text that uses every private character");
  }

  // The parameter index that renderTo wrote between the marks at open and close.
  static int markedNumber(const QString &text, qsizetype open, qsizetype close) {
    int k = 0;
    for (qsizetype d = open + 1; d < close; ++d) k = k * 10 + (text[d].unicode() - u'0');
    return k;
  }

  // Parameters from marks to $k; which of them occur.
  QString placeParams(const QString &text, QList<bool> &referenced) const {
    QString out;
    out.reserve(text.size() + 16);
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(mark); open >= 0; open = text.indexOf(mark, from)) {
      qsizetype close = open + 1; // the number between the marks is short
      while (text[close] != mark) ++close;
      const int k = markedNumber(text, open, close);
      Put(out, text.constData() + from, open - from);
      if (!out.isEmpty() && IsIdentChar(out.back())) Put(out, QChar(u' '));
      Put(out, QChar(u'$'));
      appendNumber(out, k + 1);
      if (close + 1 < text.size() && text[close + 1].isDigit()) Put(out, QChar(u' '));
      referenced[k] = true;
      from = close + 1;
    }
    Put(out, text.constData() + from, text.size() - from);
    return out;
  }

  // A block's body cut at its binds.
  void cut(const QString &body, Translation &t) const {
    qsizetype from = 0;
    QString shown;
    for (qsizetype open = body.indexOf(mark); open >= 0; open = body.indexOf(mark, from)) {
      const qsizetype close = body.indexOf(mark, open + 1);
      const int k = markedNumber(body, open, close);
      t.BlockSegments << body.mid(from, open - from);
      t.BlockParams << k;
      t.Referenced[k] = true;
      shown += t.BlockSegments.back() + u'$' + QString::number(k + 1);
      from = close + 1;
    }
    t.BlockSegments << body.mid(from);
    shown += t.BlockSegments.back();
    t.Sql = "DO $$\n" + shown + "\n$$";
  }

  Translation blockTranslation(const QString &body) const {
    Translation t;
    t.Params = L.params;
    t.Referenced = QList<bool>(L.params.size(), false);
    t.IsBlock = true;
    cut(body, t);
    return t;
  }

  Translation runBlock(int f) {
    plsql = true;
    findHandlers();
    int p = f;
    if (isOp(p, "<<")) {
      while (p < n() && !isOp(p, ">>")) ++p;
      p = next(p + 1, n());
    }
    const int start = p;
    plBlock(p, false);
    if (p < n()) Fail("text after the end of the PL/SQL block");
    QStringList declared;
    for (const QString &r : recordVars) declared << "  " + r + " record;";
    if (usesRowcount) {
      declared << "  ora_rowcount integer;";
      for (int semi : dmlEnds) ed(semi).after += u" GET DIAGNOSTICS ora_rowcount = ROW_COUNT;"_s;
    }
    if (!declared.isEmpty()) {
      if (is(start, "DECLARE"_w)) ed(start).after += u"\n"_s + declared.join("\n") + "\n";
      else ed(start).before.prepend(u"DECLARE\n"_s + declared.join("\n") + "\n");
    }
    const QString prologue = "#variable_conflict use_column\n";
    Translation t = blockTranslation(prologue + render(0, n()));
    t.Commits = endsTransaction;
    if (endsTransaction) {
      for (const auto &[c, semi] : commits) nullStatement(c, semi);
      auto inTransaction = std::make_shared<Translation>(blockTranslation(prologue + render(0, n())));
      inTransaction->Commits = false;
      t.InTransaction = inTransaction;
    } else {
      t.Call = singleCall(start);
    }
    return t;
  }

  // The block from f as one plain call (see Translation::Call), or nothing. An argument may
  // also be a sequence's value of this database (a key the block's caller just took): the
  // statement reads it when it runs, as the block would.
  QString singleCall(int f) const {
    if (!is(f, "BEGIN"_w) || !handlers.empty() || !recordVars.isEmpty() || usesRowcount) return {};
    const auto sequenceValue = [this](int first, int last) {
      if (!isName(first)) return false;
      const Chain parts = chainAt(first, last + 1);
      return parts.size() >= 2 && parts.back() == last && parts.following > last &&
             (is(last, "CURRVAL"_w) || is(last, "NEXTVAL"_w));
    };
    const int c = next(f + 1, n());
    if (!isName(c)) return {};
    const Chain parts = chainAt(c, n());
    const int j = next(parts.back() + 1, n());
    int semi = j;
    if (j < n() && T[j].kind == K::LParen) {
      for (const auto &[first, last] : arguments(j)) {
        const K kind = T[first].kind;
        if (first != last ? !sequenceValue(first, last)
                          : !(kind == K::Param || kind == K::Number || kind == K::String || is(first, "NULL"_w)))
          return {};
      }
      semi = next(T[j].match + 1, n());
    }
    if (semi >= n() || T[semi].kind != K::Semicolon) return {};
    int e = next(semi + 1, n());
    if (!is(e, "END"_w)) return {};
    e = next(e + 1, n());
    if (e < n() && T[e].kind == K::Semicolon) e = next(e + 1, n());
    if (e < n()) return {};
    // the statement was translated as a call (not an assignment, a link's call or a keyword)
    const QString call = render(c, semi).trimmed();
    if (!call.startsWith(u"PERFORM ")) return {};
    QList<bool> referenced(L.params.size(), false);
    return placeParams(u"SELECT "_s + call.sliced(8), referenced);
  }

  Translation runStatement(int f) {
    int end = n();
    const int last = prev(n(), 0);
    if (T[last].kind == K::Semicolon) {
      T[last].removed = true;
      end = last;
    }
    marksAt(f, end, T[f].depth, [&](int j) {
      if (T[j].kind == K::Semicolon) Fail("several statements in one text");
    });

    Translation t;
    t.Params = L.params;
    t.Referenced = QList<bool>(L.params.size(), false);
    QString sql;
    if (is(f, "SELECT"_w) || is(f, "WITH"_w) || T[f].kind == K::LParen) {
      query(f, end, &root, false);
      t.ReturnsRows = true;
    } else if (is(f, "INSERT"_w) || is(f, "UPDATE"_w) || is(f, "DELETE"_w) || is(f, "MERGE"_w)) {
      dml(f, end, &root);
    } else if (is(f, "LOCK"_w)) {
      // PostgreSQL locks only inside a transaction; a block is one even in autocommit,
      // where Oracle would also release the lock at once.
      lockTable(f, end);
      return blockTranslation("BEGIN\n" + render(0, end) + ";\nEND;");
    } else if (is(f, "SET"_w)) {
      sql = setRole(f, end);
    } else if (is(f, "CREATE"_w)) {
      createTable(f, end);
    } else if (is(f, "DROP"_w)) {
      const int option = tableOf(f, end);
      if (is(option, "PURGE"_w) && next(option + 1, end) >= end) T[option].removed = true; // PostgreSQL keeps no recycle bin
      else if (option < end) Fail("DROP TABLE options");
    } else if (is(f, "COMMIT"_w) || is(f, "ROLLBACK"_w) || is(f, "TRUNCATE"_w)) {
      if (is(f, "TRUNCATE"_w)) {
        const int tbl = next(f + 1, end);
        expect(tbl, "TABLE");
        const Chain parts = chainAt(next(tbl + 1, end), end);
        if (next(parts.back() + 1, end) < end) Fail("TRUNCATE options");
        for (int k : parts) foldQuoted(k);
      }
    } else {
      Fail("the statement " + text(f).toString());
    }
    if (sql.isEmpty()) sql = render(0, end).trimmed();
    t.Sql = placeParams(sql, t.Referenced);
    return t;
  }

  // CREATE or DROP at f, then TABLE and its name; the token after the name.
  int tableOf(int f, int end) {
    const int tbl = next(f + 1, end);
    if (!is(tbl, "TABLE"_w)) Fail("the statement " + upper(f) + u' ' + (tbl < end ? upper(tbl) : QString()));
    const int name = next(tbl + 1, end);
    if (!isName(name)) Fail(upper(f) + " TABLE without a table name");
    const Chain parts = chainAt(name, end);
    for (int k : parts) foldQuoted(k);
    return next(parts.back() + 1, end);
  }

  // CREATE TABLE name (column type [DEFAULT value] [NOT NULL], ...) or CREATE TABLE name AS query.
  void createTable(int f, int end) {
    int j = tableOf(f, end);
    if (is(j, "AS"_w)) return query(next(j + 1, end), end, &root, false);
    if (j >= end || T[j].kind != K::LParen || next(T[j].match + 1, end) < end) Fail("CREATE TABLE options");
    const int close = T[j].match;
    int start = j + 1;
    for (int k = next(start, close);; k = nextItem(k, close)) {
      if (k >= close || T[k].kind == K::Comma) {
        const int column = next(start, k);
        if (column >= k || !isName(column) || keyword(column)) Fail("CREATE TABLE constraints");
        foldQuoted(column);
        const int type = next(column + 1, k);
        mapType(type, k);
        for (int d = type; d < k; d = nextItem(d, k))
          if (is(d, "DEFAULT"_w)) expr(d + 1, k, &root);
        if (k >= close) break;
        start = k + 1;
      }
    }
  }

  // PostgreSQL roles take no password.
  QString setRole(int f, int end) {
    const int role = next(f + 1, end);
    expect(role, "ROLE");
    const int name = next(role + 1, end);
    if (!isName(name) || is(name, "ALL"_w)) Fail("SET ROLE");
    const int j = next(name + 1, end);
    if (j < end && !(is(j, "IDENTIFIED"_w) && is(next(j + 1, end), "BY"_w))) Fail("SET ROLE with several roles");
    foldQuoted(name);
    return "SET ROLE " + render(name, name + 1);
  }

};

} // namespace

Translation TranslateText(const QString &oracleSql, const KnownSchemas &schemas) {
  Translation t = Translator(oracleSql, schemas).Run();
  if (!t.IsBlock) t.Statement = t.Sql.toUtf8();
  else if (!t.Call.isEmpty()) t.Statement = t.Call.toUtf8();
  t.StatementHash = qHash(t.Statement);
  return t;
}

} // namespace oracle
