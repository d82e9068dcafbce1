// Tokens of an Oracle SQL or PL/SQL text, with BDE's view of its parameters.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

namespace oracle {

enum class TokKind : std::uint8_t {
  Space,
  Comment,
  Word,        // unquoted identifier or keyword
  QuotedIdent, // "name"
  String,      // 'text' (also N'..' and q'[..]', normalised to a plain literal)
  Number,
  Param,       // :name
  LParen,
  RParen,
  Comma,
  Semicolon,
  Dot,
  Op,          // operators: || <= >= <> != ^= := => .. and single characters
  OuterMark,   // (+)
  Colon,       // "::", BDE's literal colon
};

struct Token {
  int pos = 0, len = 0;  // in the source text
  int match = -1;        // the matching parenthesis
  int param = -1;        // for parameters: index in the parameter list
  std::uint32_t code = 0; // words: WordCode of the upper-case text; operators: their characters, set by the translation
  int edit = -1;         // its Edit, when the translation changes it
  std::int16_t depth = 0; // parenthesis depth (a parenthesis has the depth of its outside)
  TokKind kind = TokKind::Space;
  bool removed = false;  // renders as nothing
  bool tableName = false; // part of a table name in a table position
  bool handled = false;  // consumed by a clause rewrite; expression rules leave it alone
  bool sharp = false;    // a word holding '#', which PostgreSQL takes only quoted
  // Words: no value (1), a name (0); opening parentheses: a subquery (1) or not (0); -1: not yet known.
  mutable signed char keyword = -1;
};

// How a token renders when the translation changes it.
struct Edit {
  bool hasRepl = false;  // renders as repl instead of its source text
  QString repl;
  QString before, after; // text rendered around the token
};

// The lexed text. Params lists every BDE parameter in text order, also those inside
// comments, which have no token.
struct Lexed {
  QString src;
  std::vector<Token> toks;
  std::vector<Edit> edits;
  QStringList params;
};

// How deep parentheses and PL/SQL blocks may nest: far beyond what people write, and
// shallow enough that the recursive translation stays within a thread's stack.
constexpr int MaxNesting = 255;

// Throws EDialectError for an unterminated literal, unbalanced parentheses or parentheses
// nested deeper than MaxNesting.
Lexed Lex(const QString &src);

// The parameter names of a text, as BDE lists them.
QStringList LexParams(const QString &src);

inline bool IsIdentChar(QChar c) {
  static constexpr std::array<bool, 128> ascii = [] {
    std::array<bool, 128> t{};
    for (int u = 0; u < 128; ++u)
      t[size_t(u)] = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$' || u == '#';
    return t;
  }();
  const char16_t u = c.unicode();
  return u < 128 ? ascii[u] : c.isLetterOrNumber();
}

// A hash of a word without regard to ASCII case, to compare words cheaply: a rotation and an
// xor a character keep the chain of dependent steps through a word short.
constexpr std::uint32_t WordStep(std::uint32_t h, char16_t upper) { return ((h << 5) | (h >> 27)) ^ upper; }
constexpr std::uint32_t WordCode(std::uint32_t h, char16_t c) {
  if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  return WordStep(h, c);
}
constexpr std::uint32_t WordSeed = 2166136261u;

// An upper-case ASCII word, also as its UTF-16 units with 0x20 set in each, four to a number
// (the first unit lowest): within a word, a character with 0x20 set equals one of these only
// when it is that letter in either case, or that digit or underscore.
struct WordLiteral {
  std::uint32_t code;
  int len;
  const char *text;
  std::uint64_t chunks[6]; // the units from 0, 4, 8...
  std::uint64_t last;      // the last four units; of a shorter word, its units (those above zero)
};
consteval WordLiteral operator""_w(const char *text, size_t len) {
  if (len > 24) throw "a word literal of more than 24 characters";
  WordLiteral w{WordSeed, int(len), text, {}, 0};
  const auto folded = [&](size_t k) { return std::uint64_t(char16_t(text[k]) | 0x20); };
  for (size_t i = 0; i < len; ++i) {
    w.code = WordCode(w.code, char16_t(text[i]));
    w.chunks[i / 4] |= folded(i) << (16 * (i % 4));
  }
  const size_t from = len >= 4 ? len - 4 : 0;
  for (size_t i = from; i < len; ++i) w.last |= folded(i) << (16 * (i - from));
  return w;
}

} // namespace oracle
