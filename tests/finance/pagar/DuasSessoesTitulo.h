#pragma once
// Two clerks acting on one payable title at once: this test program run twice more on the
// test's database (Variavel names it for the runs, Filtro picks the disabled test that plays
// one clerk), both held on the title's row until they are both waiting, then let go. What
// each clerk printed after "MENSAGENS ", sorted; a failure of either run fails the test.
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <memory>
#include <vector>

inline QStringList DuasSessoesNoTitulo(TestDatabase &db, double Titulo, const QString &Variavel, const QString &Filtro) {
  PGconn *trava = db.ConnectAdmin();
  PQclear(PQexec(trava, QString("BEGIN; SELECT 1 FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1 FOR UPDATE")
                            .arg(Titulo, 0, 'f', 0)
                            .toUtf8()));
  std::vector<std::unique_ptr<QProcess>> clerks;
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(Variavel, db.Name());
    p->setProcessEnvironment(ambiente);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", "--gtest_filter=" + Filtro});
    clerks.push_back(std::move(p));
  }
  QDeadlineTimer prazo(120000);
  bool esperando = false;
  while (!(esperando = db.Scalar("select count(*) from pg_locks l join pg_stat_activity a using (pid) where not l.granted"
                                 " and a.datname = current_database()") == "2") &&
         !prazo.hasExpired())
    QThread::msleep(20);
  EXPECT_TRUE(esperando) << "the clerks never reached the title's row";
  PQclear(PQexec(trava, "COMMIT"));
  PQfinish(trava);
  QStringList mensagens;
  for (auto &p : clerks) {
    EXPECT_TRUE(p->waitForFinished(120000));
    const QString saida = QString::fromUtf8(p->readAllStandardOutput());
    EXPECT_EQ(p->exitCode(), 0) << saida.right(3000).toStdString();
    const qsizetype i = saida.indexOf("MENSAGENS ");
    mensagens << (i < 0 ? QString() : saida.mid(i + 10, saida.indexOf('\n', i) - i - 10));
  }
  mensagens.sort();
  return mensagens;
}
