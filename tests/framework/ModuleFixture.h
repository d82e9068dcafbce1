#pragma once
// The module as the host leaves it: started, with Database1 on a connection of the
// test's own database that is set up as the host sets up its session (date
// conventions, and the current company, whose time zone the session's clock and the
// module's then read in). Dialogs are scripted and any dialog nothing was queued for
// fails the test.
#include "Biblioteca.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Erro.h"
#include "U_KOVRA.h"

#include <Dialogs.h>

#include <QTimeZone>
#include <gtest/gtest.h>

// A connection as a user of the host, with the host's session set-up.
inline PGconn *ConectaComoHost(const TestDatabase &db, const QString &user = "faturista") {
  PGconn *conn = db.ConnectAs(user, user);
  if (PQstatus(conn) != CONNECTION_OK) {
    ADD_FAILURE() << PQerrorMessage(conn);
    return conn;
  }
  const QByteArray setup = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                           "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PGresult *res = PQexec(conn, setup.constData());
  EXPECT_EQ(PQresultStatus(res), PGRES_TUPLES_OK) << PQresultErrorMessage(res);
  PQclear(res);
  return conn;
}

class ModuleFixture : public ::testing::Test {
protected:
  void SetUp() override {
    dialogs.OnUnexpected = [](const QString &what) { ADD_FAILURE() << what.toStdString(); };
    host = ConectaComoHost(db);
    IniciaBiblioteca();
    DataModule_Library->Database1->SetHandle(host);
  }
  void TearDown() override {
    FinalizaBiblioteca();
    PQfinish(host);
    EXPECT_EQ(dialogs.Pending(), 0) << "answers left unused";
  }

  // First column of the first row as the administrator sees it (committed work only).
  QString Committed(const QString &sql) const { return db.Scalar(sql); }
  // The same as the module's own session sees it, its open transaction included.
  static QString Visto(const QString &sql) {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(sql);
    q.Open();
    return q.Fields(0)->AsString();
  }
  TDatabase *Database1() const { return DataModule_Library->Database1; }

  TestDatabase db;
  PGconn *host = nullptr;
  TScriptedDialogs dialogs;
};
