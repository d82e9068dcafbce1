#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <libpq-fe.h>

// A database of the test's own, cloned from the reference template and dropped
// afterwards, so that tests run in parallel and in any order. Every connection it opens
// is handed the key of the stored secrets, as the host's session is.
class TestDatabase {
public:
  TestDatabase();
  // The database another process of the test made (a load test's sessions): used, never
  // dropped here.
  explicit TestDatabase(const QString &existing);
  ~TestDatabase();
  TestDatabase(const TestDatabase &) = delete;
  TestDatabase &operator=(const TestDatabase &) = delete;

  const QString &Name() const { return name; }
  // A new connection as the cluster's administrator (the caller finishes it).
  PGconn *ConnectAdmin() const;
  // A new connection over TCP as an ERP user with a password (may fail: check PQstatus).
  PGconn *ConnectAs(const QString &user, const QString &password) const;
  // Runs one statement as administrator and returns the first column of the first row.
  QString Scalar(const QString &sql) const;
  void Exec(const QString &sql) const;

  // Gives this database a master database of its own (a clone of the master's template) and
  // points the database link MASTER at it; dropped with this database.
  void CloneMaster();
  // A new connection to that master database as administrator (the caller finishes it).
  PGconn *ConnectMaster() const;

  static QString Host();  // the cluster's socket folder
  static int Port();
  static QString Admin();

private:
  QString name;
  bool master = false;
  bool owned = true;
};

// What the connection sends and reads while `what` runs, as libpq traces the protocol
// (without time stamps).
QByteArray ProtocolTrace(PGconn *conn, const std::function<void()> &what);
// The round trips `what` makes on the connection: each turn from sending to reading.
int RoundTrips(PGconn *conn, const std::function<void()> &what);
