// A transaction whose BEGIN waits for its first command: the same work, the same failures, one
// round trip less.
#include "DbFixture.h"
#include "HeldTransaction.h"
#include "StatementQueue.h"

#include <functional>

namespace {

class Transactions : public DbFixture {
protected:
  void SetUp() override {
    DbFixture::SetUp();
    testDb.Exec("create table public.t (id numeric primary key)");
  }
  std::unique_ptr<TQuery> Insere(int id) {
    auto q = Query("insert into public.t (id) values (:id)");
    q->ParamByName("id")->SetAsInteger(id);
    return q;
  }
  QString Linhas() { return Committed("select coalesce(string_agg(id::text, ',' order by id), '') from public.t"); }
  int Voltas(const std::function<void()> &acao) { return RoundTrips(handle, acao); }
  QByteArray Enviado(const std::function<void()> &acao) {
    QByteArray enviado;
    for (const QByteArray &linha : ProtocolTrace(handle, acao).split('\n'))
      if (linha.startsWith("F\t")) enviado += linha + '\n';
    return enviado;
  }
  // Ends this test's session from another one, as a server restart or a dropped network would.
  void Derruba() {
    testDb.Exec(QString("select pg_terminate_backend(%1, 10000)").arg(PQbackendPID(handle)));
  }
};

}  // namespace

// Whatever the first command is, the BEGIN goes with it, in its round trips: the work is the
// transaction's (nothing committed before Commit, nothing left after Rollback), as with the
// BEGIN sent at once, and the server held none before it.
TEST_F(Transactions, TheBeginGoesWithTheFirstCommandOfAnyKind) {
  const struct {
    const char *nome;
    std::function<void()> comando;  // writes 1
  } casos[] = {
      {"statement", [&] { Insere(1)->ExecSQL(); }},
      {"block", [&] { Query("begin insert into public.t (id) values (1); end;")->ExecSQL(); }},
      {"queue", [&] {
         TStatementQueue fila(db.get());
         fila.Add(Insere(1).get());
         fila.Send();
       }},
      {"all-or-nothing queue", [&] {
         TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
         fila.Add(Insere(1).get());
         fila.Send();
       }},
      {"read-ahead", [&] {
         auto q = Query("select count(*) n from public.t");
         TDatabase::ReadAhead leitura(db.get());
         leitura.Add(q.get());
         leitura.Send();
         Insere(1)->ExecSQL();
       }},
      {"savepoint", [&] {
         db->Savepoint("MARCA");
         Insere(1)->ExecSQL();
       }},
      {"apply", [&] {
         TDatabase::ApplyScope aplica(db.get(), false);
         Insere(1)->ExecSQL();
         aplica.Release();
       }},
  };
  for (const auto &c : casos) {
    // once before, so that what a first run asks of the catalogue counts in neither
    db->StartTransaction();
    c.comando();
    db->Rollback();
    for (const bool confirma : {true, false}) {
      int voltas[2] = {};
      for (const auto quando : {TDatabase::Begin::Now, TDatabase::Begin::WithNextCommand}) {
        const bool adiado = quando == TDatabase::Begin::WithNextCommand;
        const std::string nome = std::string(c.nome) + (adiado ? " deferred" : " now") + (confirma ? " commit" : " rollback");
        testDb.Exec("delete from public.t");
        db->StartTransaction(quando);
        EXPECT_TRUE(db->InTransaction()) << nome;
        EXPECT_EQ(PQtransactionStatus(handle), adiado ? PQTRANS_IDLE : PQTRANS_INTRANS) << nome;
        voltas[adiado] = Voltas(c.comando);
        EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_INTRANS) << nome;
        Insere(2)->ExecSQL();
        EXPECT_EQ(Linhas(), "") << nome;
        if (confirma) db->Commit();
        else db->Rollback();
        EXPECT_FALSE(db->InTransaction()) << nome;
        EXPECT_EQ(Linhas(), confirma ? "1,2" : "") << nome;
        Insere(3)->ExecSQL();  // outside again: committed by itself
        EXPECT_EQ(Linhas(), confirma ? "1,2,3" : "3") << nome;
      }
      EXPECT_EQ(voltas[1], voltas[0]) << c.nome;
    }
  }
}

// Ended before any command, the transaction sends nothing: no BEGIN left waiting for the next
// statement, which commits by itself; a mark or an apply made in it goes with it.
TEST_F(Transactions, EndedBeforeAnyCommandItSendsNothing) {
  for (const bool confirma : {true, false}) {
    testDb.Exec("delete from public.t");
    const QByteArray enviado = Enviado([&] {
      db->StartTransaction(TDatabase::Begin::WithNextCommand);
      {
        TDatabase::ApplyScope vazia(db.get(), false);
        vazia.Release();
      }
      if (confirma) db->Commit();
      else db->Rollback();
    });
    EXPECT_EQ(enviado, "") << confirma;
    EXPECT_FALSE(db->InTransaction());
    Insere(1)->ExecSQL();
    EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE);
    EXPECT_EQ(Linhas(), "1");
  }
}

// The first command fails: it raises its own error, as with the BEGIN sent alone, and is undone
// alone; the transaction the BEGIN opened goes on and commits what came after it.
TEST_F(Transactions, AFirstCommandThatFailsIsUndoneAloneAndTheTransactionGoesOn) {
  Insere(1)->ExecSQL();
  const auto erro = [&](const std::function<void()> &f) {
    try {
      f();
    } catch (const EDBEngineError &e) {
      return e.Message().section('\n', 0, 0);
    }
    return QString("no failure");
  };
  const QString sozinho = erro([&] { Insere(1)->ExecSQL(); });
  const struct {
    const char *nome;
    std::function<void()> falha;
  } casos[] = {
      {"statement", [&] { Insere(1)->ExecSQL(); }},
      {"block", [&] { Query("begin insert into public.t (id) values (1); end;")->ExecSQL(); }},
      {"queue", [&] {
         TStatementQueue fila(db.get());
         fila.Add(Insere(1).get());
         fila.Send();
       }},
      // a read sent ahead that fails takes the BEGIN with it and leaves the next command first
      {"read-ahead, then a statement", [&] {
         auto q = Query("select 1 / (id - 1) from public.t");
         TDatabase::ReadAhead leitura(db.get());
         leitura.Add(q.get());
         leitura.Send();
         Insere(1)->ExecSQL();
       }},
  };
  for (const auto &c : casos) {
    testDb.Exec("delete from public.t where id <> 1");
    db->StartTransaction(TDatabase::Begin::WithNextCommand);
    EXPECT_EQ(erro(c.falha), sozinho) << c.nome;
    EXPECT_TRUE(db->InTransaction()) << c.nome;
    Insere(2)->ExecSQL();
    EXPECT_EQ(Linhas(), "1") << c.nome;
    db->Commit();
    EXPECT_EQ(Linhas(), "1,2") << c.nome;
  }
}

// The statements of a transaction's work are parsed once a connection: a save done again sends
// none of them to be parsed but the write that failed in the save before (a failure leaves
// nothing kept for it), and the commands around the work (its BEGIN, the savepoints of its
// statements, reads and applies and their releases), which go as they stand: kept under a name
// the server no longer holds, one would fail the transaction before its savepoint could undo
// anything. A failure inside is undone alone.
TEST_F(Transactions, ItsStatementsAreParsedOncePerConnection) {
  auto leitura = Query("select count(*) n from public.t where id > :id");
  const auto salva = [&](int id) {
    db->StartTransaction(TDatabase::Begin::WithNextCommand);
    {
      TDatabase::ReadAhead l(db.get());
      leitura->ParamByName("id")->SetAsInteger(id);
      l.Add(leitura.get());
      l.Send();
    }
    Insere(id)->ExecSQL();
    EXPECT_THROW(Insere(id)->ExecSQL(), EDBEngineError);
    {
      TDatabase::ReadAhead l(db.get());
      leitura->ParamByName("id")->SetAsInteger(-id);
      l.Add(leitura.get());
      l.Send();
    }
    {
      TDatabase::ApplyScope aplica(db.get(), true);
      Insere(id + 1)->ExecSQL();
      aplica.Release();
    }
    Insere(id + 2)->ExecSQL();
    db->Commit();
  };
  salva(10);
  const QByteArray enviado = Enviado([&] { salva(20); });
  for (const QByteArray &linha : enviado.split('\n'))
    if (linha.contains("\tParse\t")) EXPECT_FALSE(linha.contains("select count(*)")) << enviado.constData();
  EXPECT_TRUE(enviado.contains("\tExecute\t")) << enviado.constData();
  EXPECT_EQ(Linhas(), "10,11,12,20,21,22");
}

// The session lost with the BEGIN waiting, or after the work and before the COMMIT (sent alone
// or with a queue's writes): the command that meets it reports the loss (Commit itself, or the
// queue), nothing is committed, and the transaction is over.
TEST_F(Transactions, ALostSessionIsReportedAndNothingIsSaved) {
  const QString perdida = "A conexão com o banco de dados foi perdida";
  for (const int trabalhou : {0, 1, 2}) {
    db = std::make_unique<TDatabase>();
    db->SetDatabaseName("Data_Base");
    PGconn *velho = std::exchange(handle, testDb.ConnectAdmin());
    db->SetHandle(handle);
    PQfinish(velho);  // only once the database has let it go
    db->StartTransaction(TDatabase::Begin::WithNextCommand);
    if (trabalhou) Insere(7)->ExecSQL();
    Derruba();
    try {
      if (trabalhou == 2) {
        TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
        fila.Add(Insere(8).get());
        fila.SendAndCommit();
      } else if (trabalhou) {
        db->Commit();
      } else {
        Insere(7)->ExecSQL();
      }
      ADD_FAILURE() << "no failure " << trabalhou;
    } catch (const EDBEngineError &e) {
      EXPECT_TRUE(e.Message().startsWith(perdida)) << e.Message().toStdString();
    }
    EXPECT_FALSE(db->InTransaction()) << trabalhou;
    EXPECT_EQ(Linhas(), "") << trabalhou;
  }
}

// A queue that ends the transaction: the BEGIN, the writes and the COMMIT in one round trip. A
// write that fails keeps the COMMIT from running and the transaction going, as a queue sent alone
// would; a COMMIT the server refuses raises as Commit raises it, and nothing is kept.
TEST_F(Transactions, AQueueThatCommitsEndsTheTransactionInItsRoundTrip) {
  testDb.Exec("create table public.u (id numeric, constraint u_unico unique (id) deferrable initially deferred)");
  testDb.Exec("insert into public.u values (1)");
  const auto erro = [](const std::function<void()> &f) {
    try {
      f();
    } catch (const EDBEngineError &e) {
      return e.Message().section('\n', 0, 0);
    }
    return QString("no failure");
  };
  for (const auto desfaz : {TStatementQueue::Undo::EachAlone, TStatementQueue::Undo::AllOrNothing}) {
    testDb.Exec("delete from public.t");
    db->StartTransaction(TDatabase::Begin::WithNextCommand);
    TStatementQueue fila(db.get(), desfaz);
    fila.Add(Insere(1).get());
    fila.Add(Insere(2).get());
    EXPECT_EQ(Voltas([&] { fila.SendAndCommit(); }), 1);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE);
    EXPECT_EQ(Linhas(), "1,2");

    // a write that fails: no COMMIT, the transaction goes on
    db->StartTransaction(TDatabase::Begin::WithNextCommand);
    Insere(3)->ExecSQL();
    fila.Add(Insere(4).get());
    fila.Add(Insere(1).get());
    EXPECT_EQ(erro([&] { fila.SendAndCommit(); }).left(9), "ORA-00001");
    EXPECT_EQ(fila.Failed(), 1);
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Linhas(), "1,2");
    db->Rollback();
    EXPECT_EQ(Linhas(), "1,2");

    // the COMMIT refused: raised here, the transaction over, none of it kept
    db->StartTransaction(TDatabase::Begin::WithNextCommand);
    Insere(5)->ExecSQL();
    fila.Add(Insere(6).get());
    auto repetida = Query("insert into public.u values (1)");
    fila.Add(repetida.get());
    EXPECT_EQ(erro([&] { fila.SendAndCommit(); }).left(9), "ORA-00001");
    EXPECT_EQ(fila.Failed(), -1);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE);
    EXPECT_EQ(Linhas(), "1,2");
    EXPECT_EQ(Committed("select count(*) from public.u"), "1");
  }
  // outside a transaction it is a send
  TStatementQueue fila(db.get());
  fila.Add(Insere(9).get());
  fila.SendAndCommit();
  EXPECT_EQ(Linhas(), "1,2,9");
}

// A COMMIT the server refuses (a deferred check) raises at Commit with the check's error, and
// keeps none of the work: the transaction began with its first statement all the same.
TEST_F(Transactions, ACommitTheServerRefusesRaisesAndKeepsNothing) {
  testDb.Exec("create table public.u (id numeric, constraint u_unico unique (id) deferrable initially deferred)");
  testDb.Exec("insert into public.u values (1)");
  db->StartTransaction(TDatabase::Begin::WithNextCommand);
  Insere(5)->ExecSQL();
  Query("insert into public.u values (1)")->ExecSQL();
  try {
    db->Commit();
    ADD_FAILURE() << "committed";
  } catch (const EDBEngineError &e) {
    EXPECT_TRUE(e.Message().startsWith("ORA-00001")) << e.Message().toStdString();
  }
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE);
  EXPECT_EQ(Linhas(), "");
  EXPECT_EQ(Committed("select count(*) from public.u"), "1");
}

// While a transaction is held, what runs inside it works as alone: its transactions are steps of
// the held one, kept by their commit and undone alone by their rollback; its commits with no
// step open, a block's COMMIT and a queue's commit end nothing. The holder decides the whole.
TEST_F(Transactions, AHeldTransactionIsEndedOnlyByItsHolder) {
  for (const bool confirma : {true, false}) {
    testDb.Exec("delete from public.t");
    db->StartTransaction();
    Insere(1)->ExecSQL();
    {
      THeldTransaction retida(db.get());
      EXPECT_FALSE(db->InTransaction());
      db->StartTransaction();
      EXPECT_TRUE(db->InTransaction());
      Insere(2)->ExecSQL();
      db->Commit();
      EXPECT_FALSE(db->InTransaction());
      db->StartTransaction();
      Insere(3)->ExecSQL();
      db->Rollback();
      db->Commit();
      db->Rollback();
      Query("begin insert into public.t (id) values (4); commit; end;")->ExecSQL();
      db->StartTransaction();
      TStatementQueue fila(db.get());
      fila.Add(Insere(5).get());
      fila.SendAndCommit();
      EXPECT_FALSE(db->InTransaction());
      EXPECT_EQ(Linhas(), "");
    }
    ASSERT_TRUE(db->InTransaction());
    if (confirma)
      db->Commit();
    else
      db->Rollback();
    EXPECT_EQ(Linhas(), confirma ? "1,2,4,5" : "") << confirma;
  }
}
