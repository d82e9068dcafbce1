#pragma once
// Screens over a test database of their own, reached through the module's alias
// "Data_Base" that adopts an administrator connection.
#include "TestDatabase.h"
#include "VclTestKit.h"

#include <DBTables.h>

class DatabaseScreen : public ScriptedScreen {
protected:
  void SetUp() override {
    handle = testDb.ConnectAdmin();
    ASSERT_EQ(PQstatus(handle), CONNECTION_OK) << PQerrorMessage(handle);
    database = new TDatabase(nullptr);
    database->SetDatabaseName("Data_Base");
    database->SetHandle(handle);
    Application->Initialize();
  }
  void TearDown() override {
    delete database;
    PQfinish(handle);
  }
  // First column of the first row, read by a separate connection: what is committed.
  QString Committed(const QString &sql) { return testDb.Scalar(sql); }

  TestDatabase testDb;
  PGconn *handle = nullptr;
  TDatabase *database = nullptr;
};
