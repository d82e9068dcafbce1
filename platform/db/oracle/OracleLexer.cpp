/*
 * Cuts an Oracle text into a gapless list of tokens in one pass from left to right: blanks and
 * comments get tokens too, so unchanged stretches can later be copied straight from the source.
 * The main loop picks a rule by the current character and the next one; each rule appends its
 * token and returns or sets the position after it. Along the way parentheses are paired, parameter
 * names are gathered in text order, and literals with an Oracle-only spelling get an Edit holding
 * their plain form. Malformed text ends in an EDialectError, with no partial result.
 */
#include "OracleLexer.h"

#include "OracleDialect.h"

namespace oracle {

namespace {

class Lexer {
public:
  // Tokens hold only positions, so the result carries the text they point into.
  explicit Lexer(const QString &text) { out.src = text; }

  Lexed Run() {
    const QString &src = out.src;
    const QChar *s = src.constData(); // a plain pointer the loop keeps in a register
    const int n = int(src.size());
    // An estimate, not a limit: 100 characters of "1,1,1,..." make 100 tokens against 58 reserved,
    // and push() then grows the list.
    out.toks.reserve(n / 2 + 8);
    open.reserve(32);
    int i = 0;
    while (i < n) {
      const QChar c = s[i];
      const char16_t u = c.unicode();
      // Most of a text is plain words and blanks, which no other rule claims.
      if (u < 128 && WordStart[u]) {
        i = word(i);
        continue;
      }
      // At the end of the text d is a null character, which matches none of the two-character
      // rules below.
      const QChar d = i + 1 < n ? s[i + 1] : QChar();
      if (c.isSpace()) {
        int j = i + 1;
        while (j < n && s[j].isSpace()) ++j;
        push(TokKind::Space, i, j);
        i = j;
      } else if (c == u'-' && d == u'-') {
        int j = i + 2;
        while (j < n && s[j] != u'\n' && s[j] != u'\r') ++j;
        commentParams(i + 2, j);
        push(TokKind::Comment, i, j);
        i = j;
      } else if (c == u'/' && d == u'*') {
        int close = i + 2;
        while (close + 1 < n && !(s[close] == u'*' && s[close + 1] == u'/')) ++close;
        if (close + 1 >= n) close = -1;
        const int j = close < 0 ? n : close + 2;
        commentParams(i + 2, close < 0 ? n : close);
        push(TokKind::Comment, i, j);
        i = j;
      } else if (c == u'\'') {
        i = string(i, i);
      } else if ((c == u'n' || c == u'N') && d == u'\'') {
        i = string(i, i + 1);
      } else if ((c == u'q' || c == u'Q') && d == u'\'' && i + 2 < n) {
        // The prefix rules see only the start of a token: the q of "seq" was already taken by
        // word().
        i = qString(i, i + 2);
      } else if ((c == u'n' || c == u'N') && (d == u'q' || d == u'Q') && i + 3 < n && s[i + 2] == u'\'') {
        i = qString(i, i + 3);
      } else if (c == u'"') {
        int j = i + 1;
        for (;;) {
          if (j >= n) throw EDialectError("unterminated quoted identifier");
          if (s[j] == u'"') {
            if (j + 1 < n && s[j + 1] == u'"') {
              j += 2;
              continue;
            }
            break;
          }
          ++j;
        }
        push(TokKind::QuotedIdent, i, j + 1);
        i = j + 1;
      } else if (c.isDigit() || (c == u'.' && d.isDigit() && !afterName())) {
        i = number(i);
      } else if (IsIdentChar(c)) {
        i = word(i);
      } else if (c == u':') {
        // The doubled colon is tested first, so "::x" yields a Colon and a word, not a parameter
        // x.
        if (d == u':') {
          push(TokKind::Colon, i, i + 2);
          i += 2;
        } else if (d == u'=') {
          push(TokKind::Op, i, i + 2);
          i += 2;
        } else if (d == u'"') {
          const int close = int(src.indexOf(u'"', i + 2));
          if (close < 0) throw EDialectError("unterminated quoted parameter name");
          // The name goes without its quotes: :"a b" is a token of 6 characters with the parameter
          // name a b.
          param(i, close + 1, src.mid(i + 2, close - i - 2));
          i = close + 1;
        } else if (!d.isNull() && IsIdentChar(d)) {
          int j = i + 1;
          while (j < n && IsIdentChar(s[j])) ++j;
          param(i, j, src.mid(i + 1, j - i - 1));
          i = j;
        } else {
          push(TokKind::Op, i, i + 1);
          ++i;
        }
      } else if (c == u'(') {
        // An outer join mark may hold blanks, as in "( + )". It becomes a single token and touches
        // neither the stack nor the depth.
        int j = i + 1;
        while (j < n && s[j].isSpace()) ++j;
        if (j < n && s[j] == u'+') {
          int k = j + 1;
          while (k < n && s[k].isSpace()) ++k;
          if (k < n && s[k] == u')') {
            push(TokKind::OuterMark, i, k + 1);
            i = k + 1;
            continue;
          }
        }
        // Checked before the increment: 255 open parentheses pass, the next one throws.
        if (depth == MaxNesting) throw EDialectError(QString("parentheses nested deeper than %1 levels").arg(MaxNesting).toStdString());
        // The size before the push is the index the parenthesis is about to get.
        open.push_back(int(out.toks.size()));
        push(TokKind::LParen, i, i + 1);
        ++depth;
        ++i;
      } else if (c == u')') {
        if (open.empty()) throw EDialectError("unbalanced parentheses");
        // Lowered before the push, as the opening side raises it after: the tokens of "a(b)" have
        // depths 0, 0, 1, 0.
        --depth;
        push(TokKind::RParen, i, i + 1);
        const int o = open.back();
        open.pop_back();
        out.toks[o].match = int(out.toks.size()) - 1;
        out.toks.back().match = o;
        ++i;
      } else if (c == u',') {
        push(TokKind::Comma, i, i + 1);
        ++i;
      } else if (c == u';') {
        push(TokKind::Semicolon, i, i + 1);
        ++i;
      } else if (c == u'.') {
        if (d == u'.') {
          push(TokKind::Op, i, i + 2);
          i += 2;
        } else {
          push(TokKind::Dot, i, i + 1);
          ++i;
        }
      } else {
        static const char *const pairs[] = {"||", "<=", ">=", "<>", "!=", "^=", "=>", "<<", ">>", "**"};
        int len = 1;
        for (const char *p : pairs)
          if (c == QLatin1Char(p[0]) && d == QLatin1Char(p[1])) len = 2;
        push(TokKind::Op, i, i + len);
        i += len;
      }
    }
    // From here on every parenthesis token has a valid match, which the translator follows without
    // checking.
    if (!open.empty()) throw EDialectError("unbalanced parentheses");
    // A member is not moved implicitly on return; without std::move the whole result would be
    // copied.
    return std::move(out);
  }

private:
  Lexed out;
  // Token indexes of the parentheses still open, innermost last; depth equals its size between
  // tokens.
  std::vector<int> open;
  int depth = 0;

  // Growing the list is rare (the list is reserved for the usual number of tokens) and kept
  // out of the way of each token's append.
  [[gnu::noinline]] void grow() { out.toks.reserve(out.toks.capacity() * 2 + 16); }
  [[gnu::noinline]] Token &push(TokKind kind, int from, int to) {
    std::vector<Token> &v = out.toks;
    if (v.size() == v.capacity()) [[unlikely]]
      grow();
    // Tells the compiler that emplace_back has room, so it can drop its own growth path. This
    // holds only while grow() really adds capacity.
    if (v.size() == v.capacity()) __builtin_unreachable();
    Token &t = v.emplace_back();
    t.kind = kind;
    t.pos = from;
    t.len = to - from;
    t.depth = std::int16_t(depth);
    return t;
  }

  // ASCII characters that start a word no other rule claims (not a digit, nor the N or Q
  // of a literal's prefix), and each identifier character in upper case (0: none).
  static constexpr std::array<bool, 128> WordStart = [] {
    std::array<bool, 128> t{};
    for (int u = 0; u < 128; ++u)
      t[size_t(u)] = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == '$' || u == '#';
    // Words starting with these letters still reach word(), through the IsIdentChar branch after
    // the literal rules.
    t['n'] = t['N'] = t['q'] = t['Q'] = false;
    return t;
  }();
  // '#' also carries SharpBit, which a word's letters gather (its code then differs from WordCode's,
  // which matters to no keyword: none holds '#').
  static constexpr char16_t SharpBit = 0x8000;
  static constexpr std::array<char16_t, 128> IdentUpper = [] {
    std::array<char16_t, 128> t{};
    for (int u = 0; u < 128; ++u)
      if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$' || u == '#')
        t[size_t(u)] = char16_t(u >= 'a' && u <= 'z' ? u - 32 : u);
    t['#'] |= SharpBit;
    return t;
  }();

  // The word that starts at i; the position after it.
  int word(int i) {
    const QChar *s = out.src.constData();
    const int n = int(out.src.size());
    std::uint32_t code = WordCode(WordSeed, s[i].unicode());
    char16_t letters = s[i] == u'#' ? SharpBit : 0;
    int j = i + 1;
    for (; j < n; ++j) {
      const char16_t u = s[j].unicode();
      if (u < 128) {
        const char16_t up = IdentUpper[u];
        if (!up) break;
        code = WordStep(code, up);
        letters |= up;
      } else {
        if (!s[j].isLetterOrNumber()) break;
        // Only ASCII letters are folded, so é and É give different codes; the keywords are all
        // ASCII.
        code = WordCode(code, u);
      }
    }
    Token &t = push(TokKind::Word, i, j);
    t.code = code;
    t.sharp = letters & SharpBit;
    return j;
  }

  // The last token renders as a normalised literal.
  void replace(const QString &literal) {
    // Must directly follow the push of the literal, since it edits whichever token is last.
    out.toks.back().edit = int(out.edits.size());
    Edit &e = out.edits.emplace_back();
    e.hasRepl = true;
    e.repl = literal;
  }

  bool afterName() const {
    if (out.toks.empty()) return false;
    const Token &t = out.toks.back();
    return t.kind == TokKind::Word || t.kind == TokKind::QuotedIdent || t.kind == TokKind::RParen;
  }

  void param(int from, int to, const QString &name) {
    push(TokKind::Param, from, to);
    out.toks.back().param = int(out.params.size());
    out.params << name;
  }

  // BDE lists the parameters of comments too (it does not know comments).
  void commentParams(int from, int to) {
    const QString &s = out.src;
    for (int i = from; i < to; ++i) {
      if (s[i] != u':') continue;
      if (i + 1 < to && s[i + 1] == u':') {
        ++i;
        continue;
      }
      if (i + 1 < to && s[i + 1] == u'"') {
        const int close = int(s.indexOf(u'"', i + 2));
        // The search looks past the comment's end, so a quote found out there does not count;
        // unlike in code, a missing one is no error.
        if (close < 0 || close >= to) continue;
        out.params << s.mid(i + 2, close - i - 2);
        i = close;
        continue;
      }
      int j = i + 1;
      while (j < to && IsIdentChar(s[j])) ++j;
      if (j > i + 1) {
        out.params << s.mid(i + 1, j - i - 1);
        // The loop's own increment then lands on the character after the name, so ":a:b" gives
        // both names.
        i = j - 1;
      }
    }
  }

  // A '...' literal whose opening quote is at quote (from may hold a prefix such as N).
  int string(int from, int quote) {
    const QString &s = out.src;
    const int n = int(s.size());
    int j = quote + 1;
    for (;;) {
      if (j >= n) throw EDialectError("unterminated string literal");
      if (s[j] == u'\'') {
        if (j + 1 < n && s[j + 1] == u'\'') {
          j += 2;
          continue;
        }
        break;
      }
      ++j;
    }
    push(TokKind::String, from, j + 1);
    // Drops the prefix: N'ab' renders as 'ab', while the token still spans all five characters.
    if (quote != from) replace(s.mid(quote, j + 1 - quote));
    return j + 1;
  }

  // Oracle's alternative quoting q'<delimiter>...<delimiter>', as a plain literal.
  int qString(int from, int delimiterAt) {
    const QString &s = out.src;
    const QChar open = s[delimiterAt];
    QChar close = open;
    if (open == u'[') close = u']';
    else if (open == u'{') close = u'}';
    else if (open == u'(') close = u')';
    else if (open == u'<') close = u'>';
    // The delimiter closes the literal only when a quote follows it: q'[a]b]' has the body a]b.
    int j = delimiterAt + 1;
    while (j + 1 < s.size() && !(s[j] == close && s[j + 1] == u'\'')) ++j;
    if (j + 1 >= s.size()) throw EDialectError("unterminated string literal");
    QString body = s.mid(delimiterAt + 1, j - delimiterAt - 1);
    // Quotes need no doubling in the source form but do in a plain literal: q'[it's]' becomes
    // 'it''s'.
    body.replace(u'\'', QLatin1String("''"));
    push(TokKind::String, from, j + 2);
    replace(u'\'' + body + u'\'');
    return j + 2;
  }

  int number(int i) {
    const QString &s = out.src;
    const int n = int(s.size());
    int j = i;
    while (j < n && s[j].isDigit()) ++j;
    // A dot followed by another is left for the range operator, so "1..10" is a number, "..", and
    // a number.
    if (j < n && s[j] == u'.' && !(j + 1 < n && s[j + 1] == u'.')) {
      ++j;
      while (j < n && s[j].isDigit()) ++j;
    }
    if (j < n && (s[j] == u'e' || s[j] == u'E')) {
      int k = j + 1;
      if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
      // Without a digit the e is not an exponent: "1e" ends the number after 1 and leaves e as a
      // word.
      if (k < n && s[k].isDigit()) {
        while (k < n && s[k].isDigit()) ++k;
        j = k;
      }
    }
    push(TokKind::Number, i, j);
    return j;
  }
};

} // namespace

Lexed Lex(const QString &src) { return Lexer(src).Run(); }

// Runs the full lexer, so it throws on the same texts as Lex().
QStringList LexParams(const QString &src) { return Lex(src).params; }

} // namespace oracle
