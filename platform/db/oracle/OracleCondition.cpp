/*
 * Decides whether a typed condition keeps to an allowed vocabulary, and reports the first thing
 * that does not. CheckCondition builds a Checker, whose constructor lexes the text and folds the
 * vocabulary to upper case; Run then walks the tokens in text order and stops at the first fault.
 * Words and quoted names go to Name, which looks at the tokens after them to tell a qualified
 * name, a call, a typed literal and a plain name apart. When the lexer throws instead,
 * FirstComment scans the raw text for a comment to report.
 */
#include "OracleCondition.h"

#include "OracleDialect.h"
#include "OracleLexer.h"

#include <QSet>

namespace oracle {

namespace {

QSet<QString> Upper(const QStringList &names) {
  QSet<QString> set;
  for (const QString &n : names) set.insert(n.toUpper());
  return set;
}

const QSet<QString> &OperatorWords() {
  static const QSet<QString> words{"AND", "OR", "NOT", "IS", "NULL", "LIKE", "ESCAPE", "BETWEEN", "IN"};
  return words;
}

// Only to name the refusal: they are refused because nothing allows them.
const QSet<QString> &QueryWords() {
  static const QSet<QString> words{"SELECT", "WITH",   "FROM",   "UNION", "INTERSECT",
                                   "MINUS",  "EXCEPT", "EXISTS", "VALUES", "TABLE"};
  return words;
}

const QSet<QString> &Operators() {
  static const QSet<QString> ops{"=", "<>", "!=", "^=", "<", ">", "<=", ">=", "+", "-", "*", "/", "||"};
  return ops;
}

class Checker {
public:
  // Lex can throw EDialectError here, before Run starts. The text is held by reference, so the
  // condition must outlive the Checker.
  Checker(const QString &text, const ConditionVocabulary &allowed)
      : text(text), lexed(Lex(text)), columns(Upper(allowed.Columns)), functions(Upper(allowed.Functions)),
        values(Upper(allowed.Values)) {}

  ConditionCheck Run() {
    const std::vector<Token> &toks = lexed.toks;
    for (int i = 0; i < int(toks.size()); ++i) {
      const Token &t = toks[size_t(i)];
      switch (t.kind) {
      case TokKind::Space:
      case TokKind::String:
      case TokKind::Number:
      case TokKind::LParen:
      case TokKind::RParen:
      case TokKind::Comma:
        break;
      case TokKind::Comment:
        return {ConditionFault::Comment, text.mid(t.pos, 2), t.pos};
      case TokKind::Op:
        if (!Operators().contains(Source(t))) return {ConditionFault::Symbol, Source(t), t.pos};
        break;
      case TokKind::Word:
      case TokKind::QuotedIdent: {
        const ConditionCheck c = Name(i);
        if (!c.Allowed()) return c;
        break;
      }
      // Refusing by default means that a token kind added to the lexer stays refused until it is
      // given a case above.
      default:  // parameters, "::", "(+)", ";", a dot of no name
        return {ConditionFault::Symbol, Source(t), t.pos};
      }
    }
    return {};
  }

private:
  const QString &text;
  const Lexed lexed;
  const QSet<QString> columns, functions, values;

  QString Source(const Token &t) const { return text.mid(t.pos, t.len); }

  // The name a word or quoted name stands for, upper case.
  QString Named(const Token &t) const {
    if (t.kind == TokKind::Word) return Source(t).toUpper();
    // Drops the outer quotes and undoubles the inner ones: "a""b" becomes A"B.
    return text.mid(t.pos + 1, t.len - 2).replace(QLatin1String("\"\""), QLatin1String("\"")).toUpper();
  }

  // The next token that is not blank or a comment; -1 at the end.
  int Next(int i) const {
    for (int j = i + 1; j < int(lexed.toks.size()); ++j) {
      const TokKind k = lexed.toks[size_t(j)].kind;
      if (k != TokKind::Space && k != TokKind::Comment) return j;
    }
    return -1;
  }
  // Accepts the -1 that Next gives at the end, so lookups can be nested without a check.
  bool Is(int i, TokKind kind) const { return i >= 0 && lexed.toks[size_t(i)].kind == kind; }

  ConditionCheck Name(int i) const {
    const Token &t = lexed.toks[size_t(i)];
    const QString name = Named(t);
    const int next = Next(i);
    if (Is(next, TokKind::Dot)) {
      // schema.table, alias.column, schema.routine(...): nothing qualified is the screen's own
      int last = next;
      // Follows the chain to its last part: for A.B.C( it ends on C, and the parenthesis after it
      // makes A.B.C a Function fault. After a trailing dot, as in "A.", it stays on the dot.
      while (Is(Next(last), TokKind::Word) || Is(Next(last), TokKind::QuotedIdent)) {
        last = Next(last);
        if (!Is(Next(last), TokKind::Dot)) break;
        last = Next(last);
      }
      const Token &end = lexed.toks[size_t(last)];
      const QString whole = text.mid(t.pos, end.pos + end.len - t.pos);
      return {Is(Next(last), TokKind::LParen) ? ConditionFault::Function : ConditionFault::Name, whole, t.pos};
    }
    // Must come before the call test, or "IN (" and "AND (" would be taken for calls. In quotes,
    // "AND" is an ordinary name.
    if (t.kind == TokKind::Word && OperatorWords().contains(name)) return {};
    // A column followed by a parenthesis is refused too, since only the function list counts here.
    if (Is(next, TokKind::LParen)) {
      if (functions.contains(name)) return {};
      return {QueryWords().contains(name) && t.kind == TokKind::Word ? ConditionFault::Query : ConditionFault::Function,
              Source(t), t.pos};
    }
    if (t.kind == TokKind::Word && (name == QLatin1String("DATE") || name == QLatin1String("TIMESTAMP")) &&
        Is(next, TokKind::String))
      return {};  // a typed literal
    // A quoted name can only be a column; the value words count only when written plain.
    if (columns.contains(name) || (t.kind == TokKind::Word && values.contains(name))) return {};
    return {QueryWords().contains(name) && t.kind == TokKind::Word ? ConditionFault::Query : ConditionFault::Name,
            Source(t), t.pos};
  }
};

// The first "--" or "/*" outside literals and quoted names, for a text the lexer refuses:
// a comment that hides a closing parenthesis is what such a text holds first.
ConditionCheck FirstComment(const QString &text) {
  QChar quote;
  for (int i = 0; i + 1 < int(text.size()); ++i) {
    const QChar c = text[i];
    if (!quote.isNull()) {
      // In 'a''--' the second quote closes the literal and the third reopens it, so the dashes
      // stay inside.
      if (c == quote) quote = QChar();  // a doubled quote reopens at the next character
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
      continue;
    }
    const QStringView pair = QStringView(text).mid(i, 2);
    if (pair == u"--" || pair == u"/*") return {ConditionFault::Comment, pair.toString(), i};
  }
  return {};
}

}  // namespace

ConditionCheck CheckCondition(const QString &condition, const ConditionVocabulary &allowed) {
  try {
    return Checker(condition, allowed).Run();
  } catch (const EDialectError &) {
    // For "(A = 1 -- )" this reports the comment at position 7 rather than the unbalanced
    // parenthesis; without a comment the lexer's own error goes on to the caller.
    if (ConditionCheck c = FirstComment(condition); !c.Allowed()) return c;
    throw;
  }
}

}  // namespace oracle
