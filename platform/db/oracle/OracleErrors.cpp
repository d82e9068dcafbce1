#include "OracleDialect.h"

#include <QRegularExpression>

namespace oracle {

namespace {

// The first double-quoted name in a PostgreSQL message, upper case as Oracle shows names.
QString Quoted(const QString &message, int index = 0) {
  static const QRegularExpression re("\"([^\"]*)\"");
  auto it = re.globalMatch(message);
  for (int i = 0; it.hasNext(); ++i) {
    const auto m = it.next();
    if (i == index) return m.captured(1).toUpper();
  }
  return QString();
}

} // namespace

QString OracleErrorText(const QString &sqlState, const QString &pgMessage) {
  QString message = pgMessage.trimmed();
  for (const char *prefix : {"ERROR:", "FATAL:", "PANIC:"})
    if (message.startsWith(QLatin1String(prefix))) message = message.mid(int(qstrlen(prefix))).trimmed();
  if (message.startsWith(QLatin1String("ORA-"))) return message;

  const QString state = sqlState.toUpper();
  QString oracle;
  if (state == "23505") {
    oracle = QString("ORA-00001: unique constraint (%1) violated").arg(Quoted(message));
  } else if (state == "23502") {
    // null value in column "col" of relation "table" violates not-null constraint
    const QString column = Quoted(message, 0), table = Quoted(message, 1);
    oracle = table.isEmpty() ? QString("ORA-01400: cannot insert NULL into (\"%1\")").arg(column)
                             : QString("ORA-01400: cannot insert NULL into (\"%1\".\"%2\")").arg(table, column);
  } else if (state == "23503") {
    // insert or update on table "t" violates foreign key constraint "fk"
    // update or delete on table "t" violates foreign key constraint "fk" on table "c"
    const QString constraint = Quoted(message, 1);
    oracle = message.startsWith(QLatin1String("update or delete"))
                 ? QString("ORA-02292: integrity constraint (%1) violated - child record found").arg(constraint)
                 : QString("ORA-02291: integrity constraint (%1) violated - parent key not found").arg(constraint);
  } else if (state == "23514") {
    oracle = QString("ORA-02290: check constraint (%1) violated").arg(Quoted(message, 1));
  } else if (state == "22001") {
    oracle = "ORA-12899: value too large for column";
  } else if (state == "22003") {
    oracle = "ORA-01438: value larger than specified precision allowed for this column";
  } else if (state == "22P02") {
    oracle = "ORA-01722: invalid number";
  } else if (state == "22007" || state == "22008") {
    oracle = "ORA-01861: literal does not match format string";
  } else if (state == "22012") {
    oracle = "ORA-01476: divisor is equal to zero";
  } else if (state == "P0002") {
    oracle = "ORA-01403: no data found";
  } else if (state == "P0003") {
    oracle = "ORA-01422: exact fetch returns more than requested number of rows";
  } else if (state == "P0001") {
    oracle = "ORA-20000: " + message; // a stand-in's own error, as raise_application_error
    return oracle;
  } else if (state == "42P01") {
    oracle = "ORA-00942: table or view does not exist";
  } else if (state == "42703" || state == "42883") {
    oracle = QString("ORA-00904: \"%1\": invalid identifier").arg(Quoted(message).isEmpty() ? message : Quoted(message));
  } else if (state == "42601") {
    oracle = "ORA-00900: invalid SQL statement";
  } else if (state == "42501") {
    oracle = "ORA-01031: insufficient privileges";
  } else if (state == "40P01") {
    oracle = "ORA-00060: deadlock detected while waiting for resource";
  } else if (state == "55P03") {
    oracle = "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
  } else if (state == "57014") {
    oracle = "ORA-01013: user requested cancel of current operation";
  } else if (state == "28P01" || state == "28000") {
    oracle = "ORA-01017: invalid username/password; logon denied";
  } else if (state == "08001") {
    oracle = "ORA-12541: TNS:no listener"; // a database link whose server cannot be reached
  } else if (state.startsWith(QLatin1String("08"))) {
    oracle = "ORA-03114: not connected to ORACLE";
  } else {
    return message;
  }
  // The server's own words follow, for the technical text.
  return oracle + u'\n' + message;
}

} // namespace oracle
