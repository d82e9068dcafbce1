// Every Oracle statement collected from the system's SQL texts translates into text that
// PostgreSQL parses; only objects that the reference schema lacks may stop it.
#include "OracleDialect.h"
#include "PgSession.h"

#include "KitConfig.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList Statements() {
  QFile file(KOVRA_SHARED_DIR "/sql/oracle-statements.sql");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList out;
  QString current;
  for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.trimmed() == "/") {
      if (!current.trimmed().isEmpty()) out << current.trimmed();
      current.clear();
    } else if (!(current.trimmed().isEmpty() && line.startsWith("--"))) {
      current += line + u'\n';
    }
  }
  return out;
}

// Missing tables, columns, schemas, routines and operators of the reference database, and
// bind types that only the caller knows.
bool MissingObject(const PgOutcome &o) {
  static const QStringList states = {"42P01", "42703", "3F000", "42704", "42883", "42P18", "42725"};
  return states.contains(o.sqlState);
}

} // namespace

TEST(OracleStatements, EveryStatementTranslatesToSqlThatPostgreSqlParses) {
  const QStringList statements = Statements();
  ASSERT_GE(statements.size(), 60);
  TestDatabase db;
  PgSession pg(db.ConnectAdmin());
  ASSERT_TRUE(pg.connected());
  for (const QString &oracle : statements) {
    SCOPED_TRACE(oracle.toStdString());
    const oracle::Translation *t = nullptr;
    try {
      t = &oracle::Translate(oracle);
    } catch (const std::exception &e) {
      ADD_FAILURE() << "not translated: " << e.what();
      continue;
    }
    PgOutcome o;
    if (t->IsBlock) {
      const oracle::Translation &inTransaction = t->Commits ? *t->InTransaction : *t;
      pg.run("BEGIN");
      o = pg.run(oracle::RenderBlock(inTransaction, QList<QVariant>(t->Params.size())));
      pg.run("ROLLBACK");
    } else {
      std::vector<unsigned> types;
      for (bool referenced : t->Referenced) types.push_back(referenced ? 0 : 25);
      o = pg.prepare(t->Sql, types);
    }
    EXPECT_TRUE(o.ok || MissingObject(o)) << o.sqlState.toStdString() << " " << o.message.toStdString() << "\nin: " << t->Sql.toStdString();
  }
}
