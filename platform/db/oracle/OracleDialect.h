// Oracle SQL as the forms and routines write it, run on PostgreSQL (with orafce).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <stdexcept>

namespace oracle {

// A statement the dialect layer cannot translate; what() names the construct.
class EDialectError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct Translation {
  QString Sql;            // PostgreSQL text; parameters as $1..$n
  QStringList Params;     // BDE parameter list: one entry per :name occurrence in text order (as written, without ':'); $k is Params[k-1]
  bool IsBlock = false;   // an anonymous PL/SQL block (BEGIN…END / DECLARE…): PostgreSQL takes no binds there
  bool ReturnsRows = false; // a SELECT (or WITH … SELECT) that yields a result set

  // Referenced[k-1] is false when $k does not occur in Sql (a parameter only inside a
  // comment, or in a dropped clause): bind it typed (e.g. text, OID 25), since PostgreSQL
  // refuses an untyped parameter it cannot place.
  QList<bool> Referenced;

  // Blocks only. Oracle's COMMIT inside a block ends the caller's transaction, while
  // PostgreSQL refuses COMMIT in a DO run inside a transaction block. Outside a transaction
  // render this translation; inside one, when Commits is set, render InTransaction (the same
  // block without its COMMITs) and then commit the transaction (a new one may begin at
  // once), as Oracle did.
  bool Commits = false;
  std::shared_ptr<const Translation> InTransaction;

  // Blocks only, for RenderBlock: the block's PL/pgSQL body (without DO and its quotes) cut
  // at its binds; BlockSegments[i] is followed by the literal of bind BlockParams[i]
  // (0-based), the last segment by nothing.
  QStringList BlockSegments;
  QList<int> BlockParams;

  // Blocks that are one routine call whose arguments are binds, literals or a sequence's
  // value ("BEGIN PKG.P(:A, 0); END;"): the call as a plain statement ("SELECT
  // schema.\"pkg.p\"($1, 0)"), which the server can keep prepared instead of compiling the
  // block at every run. Its values bind as a plain statement's, which the server reads as
  // it reads RenderBlock's literals; a value RenderBlock writes otherwise (bytes, a number
  // that is not finite, a text holding NUL) takes the block. Empty for any other block and
  // for plain statements.
  QString Call;

  // What runs as a plain statement, in UTF-8 as the server takes it: Call when there is one,
  // else Sql (empty for a block without Call, which is rendered with its values).
  QByteArray Statement;
  // qHash(Statement), worked out once: the text runs to kilobytes and keys the rows read ahead.
  size_t StatementHash = 0;
};

// Parses and translates once; cached by exact text (thread-safe), within a bound of entries and
// bytes past which the least used are let go: the translation returned lives as long as the
// caller holds it, kept or not. Throws EDialectError
// (derives from std::runtime_error) naming the construct it cannot translate; never
// returns a half translation.
//
// Binds of plain statements, as the translations expect them:
//  - text: untyped (OID 0), so PostgreSQL types it from its place, as Oracle converts text
//    implicitly into date and number columns; an empty text is NULL (Oracle's '' is NULL);
//  - numbers: integral values as int4 (int8 beyond its range), others as numeric, in C
//    notation; float8 would not match round(numeric, int), decode(..) and the like;
//  - dates: orafce's oracle.date (its OID, looked up per connection) as "yyyy-MM-dd HH:mm:ss",
//    so that date arithmetic gives days as Oracle does; blobs: bytea; null: NULL.
//
// The database provides what some translations call on: a database link L is the foreign
// server "l"; schema.table@L reads the table imported into the schema "schema@l" (postgres_fdw,
// so its work commits or rolls back with the caller's transaction); seq.NEXTVAL@L and
// routine@L(...) run on the other side through oracle.link_value('l', query) (dblink, so they
// commit there on their own). ROWID is PostgreSQL's ctid, valid until the row changes.
// Texts nested deeper than 255 levels (parentheses or PL/SQL blocks) are refused.
std::shared_ptr<const Translation> Translate(const QString &oracleSql);

// The BDE parameter list of a text without translating it (":name"; "::" is a literal
// colon; parameters inside comments count; not inside string literals or quoted
// identifiers).
QStringList ParseParams(const QString &oracleSql);

// For IsBlock translations: the block text with each $k replaced by a safely quoted SQL
// literal of values[k-1] (NULL for null/empty text — Oracle's empty string is NULL).
// Values are QVariant (string, integer, double, QDateTime/QDate, QByteArray, null); a
// QByteArray is a bytea, a date an oracle.date, a bool 1 or 0. The DO block's dollar
// quote is chosen so that no value can close it. Throws EDialectError for a missing value,
// a number that is not finite, a text holding NUL, or a value of another type.
QString RenderBlock(const Translation &t, const QList<QVariant> &values);

// Oracle-like error text for a PostgreSQL error (SQLSTATE + primary message), e.g. a
// unique violation gives "ORA-00001: unique constraint (NAME) violated", followed on a
// second line by the server's own message; a message that already starts with "ORA-"
// (raised by the PL/pgSQL stand-ins) is kept as is; a state without an Oracle counterpart
// gives the message alone.
QString OracleErrorText(const QString &sqlState, const QString &pgMessage);

// Schema names whose two- and three-part dotted names are routine and package calls
// rather than alias.column (case-insensitive; a trailing '*' matches a prefix, e.g.
// "KOVRA*"); the default is "KOVRA*". Set once at start-up, before the first Translate.
void SetKnownSchemas(const QStringList &schemas);

} // namespace oracle
