// A connection of a db test, and an ERP login as the modules have it.
#pragma once
#include "TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>

// One connection of the test; statements fail the test unless they are expected to fail.
class Session {
public:
  explicit Session(PGconn *c) : conn(c, &PQfinish) {
    if (PQstatus(conn.get()) != CONNECTION_OK)
      throw std::runtime_error(std::string("cannot connect: ") + PQerrorMessage(conn.get()));
  }
  // First column of the first row; nullopt for SQL null or no row.
  std::optional<QString> Value(const QString &sql) const {
    PGresult *r = PQexec(conn.get(), sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      const std::string msg = PQresultErrorMessage(r);
      PQclear(r);
      throw std::runtime_error(msg + " in: " + sql.toStdString());
    }
    std::optional<QString> v;
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0)) v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
  }
  QString Text(const QString &sql) const { return Value(sql).value_or("<null>"); }
  void Exec(const QString &sql) const { Value(sql); }
  // The error text of a statement that must fail.
  QString Error(const QString &sql) const {
    PGresult *r = PQexec(conn.get(), sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    const QString msg = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    return status == PGRES_FATAL_ERROR ? msg : QString();
  }
  int Pid() const { return PQbackendPID(conn.get()); }
  // The number of rows a statement changed, or its error text.
  QString Affected(const QString &sql) const {
    PGresult *r = PQexec(conn.get(), sql.toUtf8().constData());
    const QString answer = PQresultStatus(r) == PGRES_COMMAND_OK ? QString::fromUtf8(PQcmdTuples(r))
                                                                 : QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    return answer;
  }

private:
  std::unique_ptr<PGconn, decltype(&PQfinish)> conn;
};

// An ERP login as the modules have it: the user's own login, then the application role.
inline Session Login(const TestDatabase &db, const QString &user) {
  Session s(db.ConnectAs(user, user));
  s.Exec("SET ROLE kovra_user");
  return s;
}

inline QString Count(const Session &s, const QString &from) { return s.Text("SELECT count(*) FROM " + from); }

// A statement the clerk's login must be refused, and a text the refusal carries.
struct Recusa {
  QString sql, mensagem;
};

inline void EsperaRecusas(const Session &clerk, std::initializer_list<Recusa> recusas) {
  for (const Recusa &r : recusas) {
    const QString e = clerk.Affected(r.sql);
    EXPECT_TRUE(e.contains(r.mensagem)) << r.sql.toStdString() << ": " << e.toStdString();
  }
}
