// A raw libpq session on a test database, and what a statement gave back.
#pragma once

#include "TestDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <libpq-fe.h>

#include <memory>
#include <ostream>
#include <vector>

struct PgOutcome {
  bool ok = false;
  QString sqlState, message;  // on failure
  QStringList columns;
  QList<QStringList> rows;    // text values; a null value reads as "<null>"
  QString affected;           // PQcmdTuples
  QString first() const { return rows.isEmpty() || rows[0].isEmpty() ? QString("<no row>") : rows[0][0]; }
};

class PgSession {
public:
  explicit PgSession(PGconn *conn) : conn(conn, &PQfinish) {}
  PGconn *get() const { return conn.get(); }
  bool connected() const { return PQstatus(conn.get()) == CONNECTION_OK; }

  // Text parameters, untyped as the query layer sends text (a null QString is NULL);
  // types gives the OIDs of those bound typed, as it binds dates and numbers.
  PgOutcome run(const QString &sql, const QStringList &params = {}, const std::vector<unsigned> &types = {}) const {
    std::vector<QByteArray> values;
    std::vector<const char *> pointers;
    for (const QString &p : params) values.push_back(p.toUtf8());
    for (size_t i = 0; i < values.size(); ++i) pointers.push_back(params[int(i)].isNull() ? nullptr : values[i].constData());
    PGresult *res = PQexecParams(conn.get(), sql.toUtf8().constData(), int(params.size()), types.empty() ? nullptr : types.data(),
                                 pointers.data(), nullptr, nullptr, 0);
    return outcome(res);
  }
  PgOutcome prepare(const QString &sql, const std::vector<unsigned> &types) const {
    PQexec(conn.get(), "DEALLOCATE ALL");
    PGresult *res = PQprepare(conn.get(), "s", sql.toUtf8().constData(), int(types.size()), types.data());
    return outcome(res);
  }

private:
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn;

  static PgOutcome outcome(PGresult *res) {
    PgOutcome o;
    const auto status = PQresultStatus(res);
    o.ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!o.ok) {
      o.sqlState = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE));
      o.message = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
    }
    for (int c = 0; c < PQnfields(res); ++c) o.columns << QString::fromUtf8(PQfname(res, c));
    for (int r = 0; r < PQntuples(res); ++r) {
      QStringList row;
      for (int c = 0; c < PQnfields(res); ++c)
        row << (PQgetisnull(res, r, c) ? QString("<null>") : QString::fromUtf8(PQgetvalue(res, r, c)));
      o.rows << row;
    }
    o.affected = QString::fromUtf8(PQcmdTuples(res));
    PQclear(res);
    return o;
  }
};

#include "OracleDialect.h"

// Translates an Oracle text and runs it: statements with untyped text binds, blocks rendered.
inline PgOutcome RunOracle(const PgSession &pg, const QString &oracleSql, const QStringList &params = {}) {
  const auto tKept = oracle::Translate(oracleSql);
  const oracle::Translation &t = *tKept;
  if (!t.IsBlock) return pg.run(t.Sql, params);
  QList<QVariant> values;
  for (const QString &p : params) values << QVariant(p);
  return pg.run(oracle::RenderBlock(t, values));
}

// The rows of an outcome as "a|b,c|d".
inline QString Rows(const PgOutcome &o) {
  if (!o.ok) return "error " + o.sqlState + ": " + o.message;
  QStringList rows;
  for (const QStringList &r : o.rows) rows << r.join(u'|');
  return rows.join(u',');
}
