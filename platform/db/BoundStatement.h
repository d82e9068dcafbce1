// What a dataset does with a statement before and after the server, for the statement queue:
// binding it and raising its failure (both beside the datasets' own, in DBTables.cpp).
#pragma once

#include "DBTables.h"

#include <vector>

// A statement as it goes to the server: its PostgreSQL text with its values bound as a query
// binds them (see OracleDialect.h), or a block rendered with its values and none bound.
struct TBoundStatement {
  QByteArray Sql;
  // a block sent as it stands, its values in its text (a block that is one call binds as that
  // call and is none); a block with a COMMIT inside
  bool IsBlock = false, Commits = false;
  // written as a block, sent as one or as its call: it touches no rows of its own
  bool FromBlock = false;
  std::vector<QByteArray> Data;
  std::vector<bool> Nulls;
  std::vector<int> Lengths, Formats;
  std::vector<Oid> Types;

  // The values as libpq takes them (a null as no pointer); valid while the statement lives.
  std::vector<const char *> Values() const {
    std::vector<const char *> values;
    values.reserve(Data.size());
    for (size_t i = 0; i < Data.size(); ++i) values.push_back(Nulls[i] ? nullptr : Data[i].constData());
    return values;
  }
};
// Connects the database when it has no connection; raises what a query's opening raises for a
// text that does not translate or a parameter without a value.
TBoundStatement BindStatement(TDatabase &db, const QString &oracleSql, const TParams &params);
// PostgreSQL text as it stands with its values bound as RunNative binds them (untyped text).
TBoundStatement BindNative(const QString &sql, const QList<QVariant> &values);

// The rows a command wrote, from its status ("INSERT 0 1"), as PQcmdTuples gives them.
int rowsAffected(const PGresult *res);
// "cached plan must not change result type": a table under a kept statement changed since it
// was prepared, and the statement did not run.
bool PlanChanged(const PGresult *res);
// A kept statement that did not run and runs once prepared again: its table changed (as above),
// or the server no longer holds it (its session was reset: DISCARD, DEALLOCATE).
bool KeptStatementStale(const PGresult *res);
// Raises a failed result's error as a query raises it (EDBEngineError with the Oracle text);
// with the connection broken (or none), that it was lost, with `lost` when there is no handle.
[[noreturn]] void RaiseStatementError(const PGresult *res, PGconn *conn, const QString &lost = {});
