// Reads sent ahead without waiting: each opening takes its own rows when it comes, a read that
// failed fails at its opening as it would alone, and whatever the flow runs on the connection
// before the rows are read goes to the server after the reads and loses none of them.
#include "DbFixture.h"
#include "StatementQueue.h"

namespace {

class AsyncReadAhead : public DbFixture {
protected:
  void SetUp() override {
    DbFixture::SetUp();
    testDb.Exec("create table public.t (id numeric primary key, nome varchar(10))");
    testDb.Exec("insert into public.t values (1, 'um'), (0, 'zero')");
    db->OnStatement = [this](const QByteArray &, int, const Oid *, const char *const *, const int *, const int *) {
      ++sent;
    };
  }
  // The query's first column as text, the query opened anew.
  static QString Opened(TQuery &q) {
    q.Close();
    q.Open();
    return q.Fields(0)->AsString();
  }
  static QString Failure(TQuery &q) {
    try {
      Opened(q);
    } catch (const EDatabaseError &e) {
      return e.Message();
    }
    return "no failure";
  }
  QString Names() { return Committed("select string_agg(nome, ',' order by id) from public.t"); }
  int sent = 0;
};

// The read that fails is told at its opening, with the message it gives alone; the reads beside
// it are answered from what was read, and inside a transaction its work stands and goes on, also
// through a second send made while the failure was still on the way.
TEST_F(AsyncReadAhead, AFailedReadFailsAtItsOpeningAsItWouldAlone) {
  auto nome = Query("select nome from public.t where id = 1");
  auto conta = Query("select count(*) n from public.t");
  auto falha = Query("select 10 / id from public.t where id = 0");
  const QString alone = Failure(*falha);
  ASSERT_NE(alone, "no failure");
  for (const bool inside : {false, true}) {
    SCOPED_TRACE(inside ? "inside a transaction" : "outside one");
    if (inside) {
      db->StartTransaction();
      Query("insert into public.t values (2, 'dois')")->ExecSQL();
    }
    {
      TDatabase::ReadAhead leitura(db.get());
      leitura.Add(falha.get());
      leitura.Add(nome.get());
      leitura.SendAhead();
      leitura.Add(conta.get());
      leitura.SendAhead();
      const int before = sent;
      EXPECT_EQ(Opened(*nome), "um");
      EXPECT_EQ(Failure(*falha), alone);
      EXPECT_EQ(Opened(*conta), inside ? "3" : "2");
      // the failure was run again, and so was the read after it, which it kept from being read:
      // outside a transaction sent again ahead (its rows were read), inside at its opening; the
      // second send was read in both
      EXPECT_EQ(sent - before, 2);
    }
    if (inside) {
      Query("insert into public.t values (3, 'tres')")->ExecSQL();
      db->Commit();
      EXPECT_EQ(Names(), "zero,um,dois,tres");
    }
  }
}

// Outside a transaction the reads go with one sync: those a failure kept from running are read
// again before the send is done, also after a statement the server refuses to prepare, which
// is not sent again and fails at its opening as it would alone.
TEST_F(AsyncReadAhead, OutsideATransactionTheReadsAFailureSkippedAreStillReadAhead) {
  auto recusada = Query("select nome from public.nao_existe");
  auto falha = Query("select 10 / id from public.t where id = 0");
  auto nome = Query("select nome from public.t where id = 1");
  auto conta = Query("select count(*) n from public.t");
  const QString recusa = Failure(*recusada), divisao = Failure(*falha);
  {
    TDatabase::ReadAhead leitura(db.get());
    for (TQuery *q : {recusada.get(), falha.get(), nome.get(), conta.get()}) leitura.Add(q);
    leitura.Send();
    testDb.Exec("update public.t set nome = 'outro' where id = 1");
    const int before = sent;
    EXPECT_EQ(Opened(*nome), "um");
    EXPECT_EQ(Opened(*conta), "2");
    EXPECT_EQ(sent, before);  // both answered from what was read
    EXPECT_EQ(Failure(*recusada), recusa);
    EXPECT_EQ(Failure(*falha), divisao);
  }
  EXPECT_EQ(Opened(*nome), "outro");
}

// Whatever runs on the connection between the send and the openings runs after the reads on the
// server: the openings show the rows as they were, and what it wrote is committed.
TEST_F(AsyncReadAhead, WhatRunsBeforeTheOpeningsRunsAfterTheReads) {
  auto nomes = Query("select string_agg(nome, ',' order by id) from public.t");
  auto um = Query("select nome from public.t where id = 1");
  const struct {
    const char *nome;
    std::function<void(int)> escreve;
  } casos[] = {
      {"statement", [&](int id) { Query(QString("insert into public.t values (%1, 'novo')").arg(id))->ExecSQL(); }},
      {"block", [&](int id) { Query(QString("begin insert into public.t values (%1, 'novo'); end;").arg(id))->ExecSQL(); }},
      {"queue", [&](int id) {
         auto q = Query(QString("insert into public.t values (%1, 'novo')").arg(id));
         TStatementQueue fila(db.get());
         fila.Add(q.get());
         fila.Send();
       }},
      {"transaction", [&](int id) {
         db->StartTransaction();
         Query(QString("insert into public.t values (%1, 'novo')").arg(id))->ExecSQL();
         db->Commit();
       }},
      {"handle", [&](int id) {
         PGresult *r = PQexec(db->Handle(), QString("insert into public.t values (%1, 'novo')").arg(id).toUtf8());
         EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
         PQclear(r);
       }},
      {"nothing, the read-ahead ends unopened", nullptr},
  };
  int id = 10;
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    const QString antes = Names();
    {
      TDatabase::ReadAhead leitura(db.get());
      leitura.Add(nomes.get());
      leitura.Add(um.get());
      leitura.SendAhead();
      if (!c.escreve) continue;
      c.escreve(++id);
      const int before = sent;
      EXPECT_EQ(Opened(*nomes), antes);
      EXPECT_EQ(Opened(*um), "um");
      EXPECT_EQ(sent, before);  // both answered from what was read
    }
    EXPECT_EQ(Names(), antes + ",novo");
    EXPECT_EQ(Opened(*nomes), antes + ",novo");
  }
  EXPECT_EQ(Opened(*um), "um");  // the connection is fit after a read-ahead that ended unopened
}

}  // namespace
