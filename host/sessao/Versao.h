#pragma once
#include <QString>
#include <libpq-fe.h>

// This build's version (from the project's history: cmake/Version.cmake), in the program only,
// which makes it the application's version; and the changes of the database's plan
// (db/sqitch.plan) it was built with, the last a null pointer.
extern const char *const KovraVersao;
extern const char *const KovraAlteracoesDoBanco[];

// Whether the session's database carries the plan's changes this build needs, and no change
// of a later version: empty when it does, else the message for the clerk, which names what
// brings the two together (kovra-db upgrade, or the program's version, the application's).
QString ConfereVersaoDoBanco(PGconn *conn, const QString &banco);
