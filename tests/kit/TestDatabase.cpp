#include "TestDatabase.h"

#include "KitConfig.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

QString TestDatabase::Host() { return qEnvironmentVariable("KOVRA_PGHOST"); }
int TestDatabase::Port() { return qEnvironmentVariableIntValue("KOVRA_PGPORT"); }
QString TestDatabase::Admin() { return qEnvironmentVariable("KOVRA_PGADMIN", "kovra_admin"); }

// The session setting that hands a session the key of the stored secrets, as the host
// hands it (the cluster's key file, made with the template).
static QByteArray keyOption() {
  QFile file(qEnvironmentVariable("KOVRA_KEY_FILE"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return "-c kovra.chave_segredos=" + file.readAll().trimmed();
}

static PGconn *connect(const QString &host, const QString &db, const QString &user, const QString &password) {
  const QByteArray h = host.toUtf8(), p = QByteArray::number(TestDatabase::Port()), d = db.toUtf8(),
                   u = user.toUtf8(), w = password.toUtf8(), o = keyOption();
  const char *keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", "options", nullptr};
  const char *values[] = {h.constData(), p.constData(), d.constData(), u.constData(),
                          password.isNull() ? nullptr : w.constData(), "10", o.constData(), nullptr};
  PGconn *conn = PQconnectdbParams(keys, values, 0);
  // The test's reads see the plant's day, as its clerks do: company 1's clock (a database
  // without the routine keeps the cluster's zone).
  if (PQstatus(conn) == CONNECTION_OK)
    PQclear(PQexec(conn, "DO $$ DECLARE f text; BEGIN f := kovra.fuso_horario_empresa(1); "
                         "PERFORM set_config('TimeZone', f, false); PERFORM set_config('orafce.timezone', f, false); "
                         "EXCEPTION WHEN undefined_function OR invalid_schema_name OR null_value_not_allowed "
                         "OR undefined_table THEN NULL; END $$"));
  return conn;
}

static void run(PGconn *conn, const QString &sql, QString *first = nullptr) {
  PGresult *res = PQexec(conn, sql.toUtf8().constData());
  const auto status = PQresultStatus(res);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    const std::string msg = std::string(PQresultErrorMessage(res)) + " in: " + sql.toStdString();
    PQclear(res);
    throw std::runtime_error(msg);
  }
  if (first && PQntuples(res) > 0) *first = QString::fromUtf8(PQgetvalue(res, 0, 0));
  PQclear(res);
}

namespace {

// The template's lock, beside its stamp: shared while a test clones it, exclusive while
// it is made anew.
class TemplateLock {
public:
  TemplateLock(const QString &folder, int how)
      : fd(::open(QByteArray(folder.toUtf8() + "/template.lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd >= 0) ::flock(fd, how);
  }
  ~TemplateLock() {
    if (fd >= 0) ::close(fd);
  }
  TemplateLock(const TemplateLock &) = delete;
  TemplateLock &operator=(const TemplateLock &) = delete;

private:
  int fd;
};

// The demo rows are dated from the day the template was made, and the tests read them as
// today's: a test that starts on another day (a run past midnight) has it made anew first,
// by the script that makes it before every run, once for all the test programs running.
// The demo plant's day (Goiás) on the server's clock, whatever zone the server runs in: the day
// the rows of a template made now are dated with, as scripts/db.sh stamps it.
QByteArray ServerDay() {
  PGconn *admin = connect(TestDatabase::Host(), "postgres", TestDatabase::Admin(), QString());
  QString day;
  if (PQstatus(admin) == CONNECTION_OK) {
    try {
      run(admin, "select (now() at time zone 'America/Sao_Paulo')::date::text", &day);
    } catch (const std::exception &) {
      day.clear();
    }
  }
  PQfinish(admin);
  return day.toUtf8();
}

// The stamp's second line holds the template's day (its file's time would not do: a clock set
// for another day in the test run reaches the programs, not the file system's stamps).
void TemplateOfToday(const QString &folder) {
  const QString stamp = folder + "/template.sum";
  const QByteArray today = ServerDay();
  const auto ofToday = [&] {
    QFile file(stamp);
    return !today.isEmpty() && file.open(QIODevice::ReadOnly) && file.readAll().split('\n').value(1) == today;
  };
  if (ofToday()) return;
  TemplateLock exclusive(folder, LOCK_EX);
  if (ofToday()) return;
  QProcess script;
  script.setProcessChannelMode(QProcess::MergedChannels);
  script.start(QString(KOVRA_SOURCE_DIR) + "/scripts/db.sh", {});
  if (!script.waitForFinished(600000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
    throw std::runtime_error("the template of the day could not be made: " + script.readAll().toStdString());
}

}  // namespace

// A fresh database of this name, copied from a template.
static void clone(const QString &name, const char *templateName) {
  const QString folder = qEnvironmentVariable("KOVRA_PGVAR");
  if (!folder.isEmpty()) TemplateOfToday(folder);
  const std::unique_ptr<TemplateLock> shared(folder.isEmpty() ? nullptr : new TemplateLock(folder, LOCK_SH));
  PGconn *admin = connect(TestDatabase::Host(), "postgres", TestDatabase::Admin(), QString());
  if (PQstatus(admin) != CONNECTION_OK) {
    const std::string msg = PQerrorMessage(admin);
    PQfinish(admin);
    throw std::runtime_error("cannot reach the test cluster: " + msg);
  }
  try {
    run(admin, QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    run(admin, QString("CREATE DATABASE %1 TEMPLATE %2").arg(name, templateName));
  } catch (...) {
    PQfinish(admin);
    throw;
  }
  PQfinish(admin);
}


TestDatabase::TestDatabase() {
  if (Host().isEmpty()) throw std::runtime_error("KOVRA_PGHOST is not set: run the tests through ctest");
  static std::atomic<int> counter{0};
  name = QString("test_%1_%2").arg(getpid()).arg(counter++);
  clone(name, "kovra_template");
}

TestDatabase::TestDatabase(const QString &existing) : name(existing), owned(false) {
  if (Host().isEmpty()) throw std::runtime_error("KOVRA_PGHOST is not set: run the tests through ctest");
}

TestDatabase::~TestDatabase() {
  if (!owned) return;
  PGconn *admin = connect(Host(), "postgres", Admin(), QString());
  if (PQstatus(admin) == CONNECTION_OK) {
    try {
      run(admin, QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
      if (master) run(admin, QString("DROP DATABASE IF EXISTS %1_master WITH (FORCE)").arg(name));
    } catch (...) {
    }
  }
  PQfinish(admin);
}

void TestDatabase::CloneMaster() {
  clone(name + "_master", "kovra_master_template");
  master = true;
  Exec(QString("ALTER SERVER master OPTIONS (SET dbname '%1_master')").arg(name));
}

PGconn *TestDatabase::ConnectMaster() const { return connect(Host(), name + "_master", Admin(), QString()); }

PGconn *TestDatabase::ConnectAdmin() const { return connect(Host(), name, Admin(), QString()); }

PGconn *TestDatabase::ConnectAs(const QString &user, const QString &password) const {
  return connect("127.0.0.1", name, user, password);
}

QString TestDatabase::Scalar(const QString &sql) const {
  PGconn *c = ConnectAdmin();
  QString value;
  try {
    run(c, sql, &value);
  } catch (...) {
    PQfinish(c);
    throw;
  }
  PQfinish(c);
  return value;
}

void TestDatabase::Exec(const QString &sql) const { Scalar(sql); }

QByteArray ProtocolTrace(PGconn *conn, const std::function<void()> &what) {
  char *text = nullptr;
  size_t size = 0;
  FILE *file = open_memstream(&text, &size);
  PQtrace(conn, file);
  PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
  what();
  PQuntrace(conn);
  std::fclose(file);
  const QByteArray trace(text, qsizetype(size));
  std::free(text);
  return trace;
}

int RoundTrips(PGconn *conn, const std::function<void()> &what) {
  int trips = 0;
  bool sending = false;
  for (const QByteArray &line : ProtocolTrace(conn, what).split('\n')) {
    if (line.startsWith("F\t")) sending = true;
    else if (line.startsWith("B\t") && std::exchange(sending, false)) ++trips;
  }
  return trips;
}
