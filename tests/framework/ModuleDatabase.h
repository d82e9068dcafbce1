// The module's database as DBSync leaves it: a TDatabase with the alias
// "Data_Base" that adopts an ERP user's connection to a test database of its
// own, and a second, administrator connection that sees only what is committed.
#pragma once

#include "DBTables.h"
#include "SysUtils.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class ModuleDatabase : public ::testing::Test {
protected:
  void SetUp() override {
    handle = testDb.ConnectAs("faturista", "faturista");
    ASSERT_EQ(PQstatus(handle), CONNECTION_OK) << PQerrorMessage(handle);
    Database1 = std::make_unique<TDatabase>();
    Database1->SetDatabaseName("Data_Base");
    Database1->SetHandle(handle);
    // the module's clock reads the session's company's zone, as DBSync's data module has it
    zonaAnterior = SetClockZone([db = Database1.get()] { return db->SessionTimeZone(); });
    committed = testDb.ConnectAdmin();
    ASSERT_EQ(PQstatus(committed), CONNECTION_OK) << PQerrorMessage(committed);
  }
  void TearDown() override {
    SetClockZone(std::move(zonaAnterior));
    Database1.reset();
    PQfinish(handle);
    PQfinish(committed);
  }

  // The committed rows of a statement, each column as text (NULL as a null QString).
  std::vector<QStringList> Rows(const QString &sql) {
    std::vector<QStringList> rows;
    PGresult *res = PQexec(committed, sql.toUtf8().constData());
    EXPECT_EQ(PQresultStatus(res), PGRES_TUPLES_OK) << PQresultErrorMessage(res) << sql.toStdString();
    for (int r = 0; r < PQntuples(res); ++r) {
      QStringList row;
      for (int c = 0; c < PQnfields(res); ++c)
        row << (PQgetisnull(res, r, c) ? QString() : QString::fromUtf8(PQgetvalue(res, r, c)));
      rows.push_back(row);
    }
    PQclear(res);
    return rows;
  }

  TestDatabase testDb;
  PGconn *handle = nullptr;
  PGconn *committed = nullptr;
  std::unique_ptr<TDatabase> Database1;
  std::function<QTimeZone()> zonaAnterior;
};
