// Oracle SQL as the forms and routines write it, run on PostgreSQL (with orafce).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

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
};

// Parses and translates once; cached by exact text (thread-safe). Throws EDialectError
// (derives from std::runtime_error) naming the construct it cannot translate; never
// returns a half translation.
//
// Binds: text values go as untyped parameters (OID 0) so PostgreSQL types them from
// their place, as Oracle converts text implicitly into date and number columns.
const Translation &Translate(const QString &oracleSql);

// The BDE parameter list of a text without translating it (":name"; "::" is a literal
// colon; parameters inside comments count; not inside string literals or quoted
// identifiers).
QStringList ParseParams(const QString &oracleSql);

// For IsBlock translations: the block text with each $k replaced by a safely quoted SQL
// literal of values[k-1] (NULL for null/empty text — Oracle's empty string is NULL).
// Values are QVariant (string, integer, double, QDateTime/QDate, QByteArray, null).
QString RenderBlock(const Translation &t, const QList<QVariant> &values);

// Oracle-like error text for a PostgreSQL error (SQLSTATE + message), e.g. a unique
// violation gives "ORA-00001: ..."; a message that already starts with "ORA-" (raised by
// the PL/pgSQL stand-ins) is kept as is.
QString OracleErrorText(const QString &sqlState, const QString &pgMessage);

// Schema names whose two- and three-part dotted names are routine and package calls
// rather than alias.column (case-insensitive; a trailing '*' matches a prefix, e.g.
// "KOVRA*"). Set once at start-up, before the first Translate.
void SetKnownSchemas(const QStringList &schemas);

} // namespace oracle
