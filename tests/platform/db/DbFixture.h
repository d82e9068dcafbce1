// A test database of its own, reached through a TDatabase with the module's alias
// that adopts an administrator connection (as Database1 adopts the host's).
#pragma once

#include "DBTables.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

class DbFixture : public ::testing::Test {
protected:
  void SetUp() override {
    handle = testDb.ConnectAdmin();
    ASSERT_EQ(PQstatus(handle), CONNECTION_OK) << PQerrorMessage(handle);
    db = std::make_unique<TDatabase>();
    db->SetDatabaseName("Data_Base");
    db->SetHandle(handle);
  }
  void TearDown() override {
    db.reset();
    PQfinish(handle);
  }

  // A query on the alias, with its SQL (lines joined as the forms write them).
  std::unique_ptr<TQuery> Query(const QString &sql) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL()->Add(sql);
    return q;
  }
  // First column of the first row, read by a separate connection: what is committed.
  QString Committed(const QString &sql) { return testDb.Scalar(sql); }

  TestDatabase testDb;
  PGconn *handle = nullptr;
  std::unique_ptr<TDatabase> db;
};
