#pragma once
// The host's connection of a database benchmark: the clerk's login with the host's session
// set-up (time zone, date conventions, the company: 1 unless named), as the tests' module
// fixture makes it.
// A statement that fails ends the benchmark program with the server's message.
#include "TestDatabase.h"

#include <QTimeZone>

#include <cstdio>
#include <cstdlib>

inline void ExecOuEncerra(PGconn *conn, const QString &sql) {
  PGresult *r = PQexec(conn, sql.toUtf8().constData());
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  PQclear(r);
}

inline PGconn *ConectaComoHostBench(const TestDatabase &db, int empresa = 1) {
  PGconn *host = db.ConnectAs("faturista", "faturista");
  ExecOuEncerra(host, "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                          "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(" +
                          QString::number(empresa) + ")");
  return host;
}
