// A test database of its own behind the module's alias "Data_Base" (as Database1
// adopts the host's connection), and a scripted dialog service that records every
// message the routines show and answers from a queue.
#pragma once

#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class RoutinesFixture : public ::testing::Test {
protected:
  // the routines read the clock in the session's company's zone, as a module's data module has it
  void SetUp() override {
    zonaAnterior = SetClockZone([this] { return database ? database->SessionTimeZone() : QTimeZone(); });
    ConnectAs({});
  }
  void TearDown() override {
    Disconnect();
    SetClockZone(std::move(zonaAnterior));
  }

  // An ERP login (user and password alike), or the administrator when empty.
  void ConnectAs(const QString &user) {
    Disconnect();
    handle = user.isEmpty() ? testDb.ConnectAdmin() : testDb.ConnectAs(user, user);
    ASSERT_EQ(PQstatus(handle), CONNECTION_OK) << PQerrorMessage(handle);
    database = std::make_unique<TDatabase>();
    database->SetDatabaseName("Data_Base");
    database->SetHandle(handle);
  }
  void Disconnect() {
    database.reset();
    if (handle) PQfinish(handle);
    handle = nullptr;
  }
  void Exec(const QString &sql) { testDb.Exec(sql); }
  // The texts of the dialogs shown so far, and forgets them.
  QStringList Shown() {
    QStringList texts;
    for (size_t i = seen; i < dialogs.Calls().size(); ++i) texts << dialogs.Calls()[i].Request.Text;
    seen = dialogs.Calls().size();
    return texts;
  }

  TestDatabase testDb;
  PGconn *handle = nullptr;
  std::unique_ptr<TDatabase> database;
  TScriptedDialogs dialogs;
  size_t seen = 0;
  std::function<QTimeZone()> zonaAnterior;
};
