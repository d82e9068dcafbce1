// Tokens of an Oracle SQL or PL/SQL text, with BDE's view of its parameters.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace oracle {

enum class TokKind {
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
  TokKind kind = TokKind::Space;
  int pos = 0, len = 0;  // in the source text
  int match = -1;        // the matching parenthesis
  int param = -1;        // for parameters: index in the parameter list
  int depth = 0;         // parenthesis depth (a parenthesis has the depth of its outside)
  bool removed = false;  // renders as nothing
  bool hasRepl = false;  // renders as repl instead of its source text
  bool tableName = false; // part of a table name in a table position
  bool handled = false;  // consumed by a clause rewrite; expression rules leave it alone
  QString repl;
  QString before, after; // text rendered around the token
};

// The lexed text. Params lists every BDE parameter in text order, also those inside
// comments, which have no token.
struct Lexed {
  QString src;
  std::vector<Token> toks;
  QStringList params;
};

// Throws EDialectError for an unterminated literal or unbalanced parentheses.
Lexed Lex(const QString &src);

// The parameter names of a text, as BDE lists them.
QStringList LexParams(const QString &src);

bool IsIdentChar(QChar c);

} // namespace oracle
