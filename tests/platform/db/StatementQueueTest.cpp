// Queued writes run as each would alone, in order, up to the first that fails.
#include "DbFixture.h"
#include "StatementQueue.h"

namespace {

class StatementQueues : public DbFixture {
protected:
  void SetUp() override {
    DbFixture::SetUp();
    testDb.Exec("create table public.t (id numeric primary key, nome varchar(10))");
    // a routine a block calls alone, as the packages are called
    testDb.Exec("create function public.grava(p_id numeric, p_nome varchar) returns void language sql as "
                "$$ insert into public.t (id, nome) values (p_id, p_nome) $$");
  }
  // Queues "insert (id, nome)".
  int Insere(TStatementQueue &fila, const QVariant &id, const QString &nome) {
    auto q = Query("insert into public.t (id, nome) values (:id, :nome)");
    q->ParamByName("id")->SetValue(id);
    q->ParamByName("nome")->SetAsString(nome);
    return fila.Add(q.get());
  }
  QString Linhas() { return Committed("select coalesce(string_agg(id || '=' || coalesce(nome, '-'), ',' order by id), '') from public.t"); }
  // The error a send that must fail raises.
  static QString Falha(TStatementQueue &fila, const char *caso) {
    try {
      fila.Send();
      ADD_FAILURE() << caso << ": no failure";
    } catch (const EDatabaseError &e) {
      return QString::fromUtf8(e.what());
    }
    return {};
  }
  // The error text of the statement run alone by ExecSQL.
  QString Sozinha(const QString &sql) {
    auto q = Query(sql);
    try {
      q->ExecSQL();
    } catch (const EDatabaseError &e) {
      return QString::fromUtf8(e.what());
    }
    return {};
  }
};

}  // namespace

// Plain statements and blocks, each committed as it runs; the values are those at Add.
TEST_F(StatementQueues, RunsEachStatementInOrderAndCommitsIt) {
  TStatementQueue fila(db.get());
  Insere(fila, 1, "um");
  auto muda = Query("update public.t set nome = :nome where id = :id");
  muda->ParamByName("nome")->SetAsString("UM");
  muda->ParamByName("id")->SetAsInteger(1);
  EXPECT_EQ(fila.Add(muda.get()), 1);
  muda->ParamByName("nome")->SetAsString("depois");
  auto bloco = Query("begin insert into public.t (id, nome) values (:id, :nome); end;");
  bloco->ParamByName("id")->SetAsInteger(2);
  bloco->ParamByName("nome")->SetAsString("");  // Oracle's empty text is null
  fila.Add(bloco.get());
  // a block that is one call, with a quote in its text and an empty text
  auto chamada = Query("BEGIN\n  public.grava(:id, :nome);\nEND;");
  chamada->ParamByName("id")->SetAsFloat(4);
  chamada->ParamByName("nome")->SetAsString("d'água");
  fila.Add(chamada.get());
  chamada->ParamByName("id")->SetAsFloat(5.5);
  chamada->ParamByName("nome")->SetAsString("");
  fila.Add(chamada.get());
  EXPECT_EQ(Linhas(), "");  // nothing runs before Send
  fila.Send();
  EXPECT_EQ(fila.Failed(), -1);
  EXPECT_EQ(fila.Count(), 0);
  EXPECT_EQ(Linhas(), "1=UM,2=-,4=d'água,5.5=-");
  // Sent again, the kept statements run again.
  Insere(fila, 3, "tres");
  fila.Send();
  EXPECT_EQ(Linhas(), "1=UM,2=-,3=tres,4=d'água,5.5=-");
}

// The failure raises as ExecSQL raises it; what ran before stays committed, nothing after it
// runs, and the connection goes on outside a transaction.
TEST_F(StatementQueues, StopsAtTheFirstFailure) {
  struct Caso {
    const char *nome, *falha;
    int posicao;
    const char *ficam;
  } casos[] = {
      {"chave repetida", "insert into public.t (id, nome) values (1, 'de novo')", 1, "1=um"},
      {"bloco que levanta", "begin raise_application_error(-20001, 'Transportadora inválida'); end;", 1, "1=um"},
      {"chamada que falha", "BEGIN public.grava(1, 'repetido'); END;", 1, "1=um"},
      {"coluna que não existe", "update public.t set outra = 1", 1, "1=um"},
      {"texto longo demais", "insert into public.t (id, nome) values (9, 'mais de dez letras')", 1, "1=um"},
      {"a primeira", "insert into public.t (id, nome) values (null, 'x')", 0, ""},
  };
  for (const Caso &c : casos) {
    testDb.Exec("delete from public.t");
    TStatementQueue fila(db.get());
    if (c.posicao > 0) Insere(fila, 1, "um");
    auto falha = Query(c.falha);
    fila.Add(falha.get());
    Insere(fila, 5, "cinco");
    const QString erro = Falha(fila, c.nome);
    EXPECT_EQ(fila.Failed(), c.posicao) << c.nome;
    EXPECT_EQ(Linhas(), c.ficam) << c.nome;
    EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE) << c.nome;
    EXPECT_FALSE(erro.isEmpty()) << c.nome;
    EXPECT_EQ(erro, Sozinha(c.falha)) << c.nome;
    // The connection takes the next statement at once.
    TStatementQueue depois(db.get());
    Insere(depois, 7, "sete");
    depois.Send();
    EXPECT_TRUE(Linhas().endsWith("7=sete")) << c.nome;
  }
}

// Inside a transaction the failed statement is undone alone: the earlier ones wait for the
// transaction's end, the later ones do not run.
TEST_F(StatementQueues, WithinATransactionEachFailureIsUndoneAlone) {
  db->StartTransaction();
  TStatementQueue fila(db.get());
  Insere(fila, 1, "um");
  Insere(fila, 1, "dois");
  Insere(fila, 3, "tres");
  EXPECT_THROW(fila.Send(), EDatabaseError);
  EXPECT_EQ(fila.Failed(), 1);
  EXPECT_EQ(Linhas(), "");
  EXPECT_TRUE(db->InTransaction());
  db->Commit();
  EXPECT_EQ(Linhas(), "1=um");
}

// A failure in the middle of a group queued in the clerk's transaction: it raises as ExecSQL
// raises it there, the statements before it and the transaction's earlier work wait for the
// transaction's end, nothing after it runs, and the transaction takes the next statement;
// undone, it leaves nothing.
TEST_F(StatementQueues, WithinATransactionAFailureInTheMiddleLeavesTheTransactionGoing) {
  const struct Caso {
    const char *nome, *falha;
  } casos[] = {
      {"chave repetida", "insert into public.t (id, nome) values (1, 'de novo')"},
      {"bloco que levanta", "begin raise_application_error(-20001, 'Transportadora inválida'); end;"},
      {"texto longo demais", "insert into public.t (id, nome) values (9, 'mais de dez letras')"},
  };
  for (const Caso &c : casos) {
    for (bool confirma : {true, false}) {
      testDb.Exec("delete from public.t");
      db->StartTransaction();
      auto antes = Query("insert into public.t (id, nome) values (0, 'antes')");
      antes->ExecSQL();
      TStatementQueue fila(db.get());
      Insere(fila, 1, "um");
      Insere(fila, 2, "dois");
      auto falha = Query(c.falha);
      fila.Add(falha.get());
      Insere(fila, 3, "tres");
      const QString erro = Falha(fila, c.nome);
      EXPECT_EQ(fila.Failed(), 2) << c.nome;
      EXPECT_FALSE(erro.isEmpty()) << c.nome;
      EXPECT_EQ(erro, Sozinha(c.falha)) << c.nome;  // run alone at the same point
      EXPECT_TRUE(db->InTransaction()) << c.nome;
      EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_INTRANS) << c.nome;
      EXPECT_EQ(Linhas(), "") << c.nome;  // nothing committed yet
      Insere(fila, 4, "quatro");
      fila.Send();
      if (confirma) db->Commit();
      else db->Rollback();
      EXPECT_EQ(Linhas(), confirma ? "0=antes,1=um,2=dois,4=quatro" : "") << c.nome << (confirma ? " commit" : " rollback");
    }
  }
}

TEST_F(StatementQueues, RefusesABlockThatCommitsAndAnotherDatabasesQuery) {
  TStatementQueue fila(db.get());
  auto bloco = Query("begin insert into public.t (id) values (1); commit; end;");
  EXPECT_THROW(fila.Add(bloco.get()), EDatabaseError);
  TDatabase outra;
  outra.SetDatabaseName("Outra");
  outra.SetHandle(handle);
  TQuery q;
  q.SetDatabaseName("Outra");
  q.SQL()->Add("insert into public.t (id) values (1)");
  EXPECT_THROW(fila.Add(&q), EDatabaseError);
  EXPECT_EQ(fila.Count(), 0);
}

// A routine queued after writes answers as it would alone after them, and only when its run
// reaches it; the queue's statements are kept prepared, so a queue sent for each row parses
// them once.
TEST_F(StatementQueues, ARoutineQueuedAfterWritesAnswersWhatTheyWrote) {
  const auto Preparadas = [&] {
    auto q = Query("select count(*) n from pg_prepared_statements where statement like 'insert into public.t%'");
    q->Open();
    return q->FieldByName("n")->AsInteger();
  };
  testDb.Exec("create function public.quantos(p_minimo numeric, out p_quantos numeric) language sql as "
              "$$ select count(*) from public.t where id >= p_minimo $$");
  TStoredProc conta;
  conta.SetDatabaseName("Data_Base");
  conta.SetStoredProcName("PUBLIC.QUANTOS");
  conta.Prepare();
  conta.ParamByName("P_MINIMO")->SetAsInteger(2);
  for (const bool transacao : {false, true}) {
    testDb.Exec("delete from public.t");
    if (transacao) db->StartTransaction();
    for (int id : {1, 2, 3}) {
      TStatementQueue fila(db.get());
      Insere(fila, id, "x");
      EXPECT_EQ(fila.Add(&conta), 1);
      fila.Send();
      EXPECT_EQ(conta.ParamByName("P_QUANTOS")->AsInteger(), id - 1) << transacao;
    }
    EXPECT_EQ(Preparadas(), 1);  // the three runs' writes are one statement kept
    TStatementQueue fila(db.get());
    Insere(fila, 3, "de novo");
    fila.Add(&conta);
    Falha(fila, "chave repetida");
    EXPECT_EQ(fila.Failed(), 0);
    EXPECT_EQ(conta.ParamByName("P_QUANTOS")->AsInteger(), 2);  // not reached: as it was
    if (transacao) db->Commit();
    EXPECT_EQ(Linhas(), "1=x,2=x,3=x") << transacao;
  }
  EXPECT_EQ(Preparadas(), 0);  // the write failed last: nothing is kept for it
}

// A table whose columns change between two runs of a queue: the kept statement over it is
// prepared again, as a lone statement is, and the run goes on from it. The writes before it
// run once (run again, the first would repeat its key), and the ones after it run.
TEST_F(StatementQueues, ATableChangedBetweenTwoRunsPreparesItsStatementAgain) {
  for (const auto desfaz : {TStatementQueue::Undo::EachAlone, TStatementQueue::Undo::AllOrNothing})
  for (const bool transacao : {false, true}) {
    testDb.Exec("drop table if exists public.t; create table public.t (id numeric primary key, nome varchar(10))");
    auto le = Query("select * from public.t");
    const auto enche = [&](TStatementQueue &fila, int id) {
      Insere(fila, id, "antes");
      fila.Add(le.get());
      Insere(fila, id + 1, "depois");
    };
    TStatementQueue fila(db.get(), desfaz);
    enche(fila, 1);
    fila.Send();
    testDb.Exec("alter table public.t add column extra numeric");
    // inside the clerk's transaction the failed try is undone alone, and the transaction goes on
    if (transacao) db->StartTransaction();
    enche(fila, 3);
    EXPECT_NO_THROW(fila.Send()) << transacao;
    EXPECT_EQ(fila.Failed(), -1) << transacao;
    if (transacao) {
      EXPECT_TRUE(db->InTransaction());
      db->Commit();
    }
    EXPECT_EQ(Linhas(), "1=antes,2=depois,3=antes,4=depois") << transacao;
    // and a queue sent after it takes the statement as now prepared
    enche(fila, 5);
    fila.Send();
    EXPECT_EQ(Linhas(), "1=antes,2=depois,3=antes,4=depois,5=antes,6=depois") << transacao;
  }
}

// All or nothing: a failure undoes the whole run, the statements before it too, and raises as
// the statement alone would; outside a transaction nothing of it stays, inside one the
// transaction's earlier work stays and the transaction goes on.
TEST_F(StatementQueues, AllOrNothingAFailureUndoesTheWholeRun) {
  const char *repetida = "insert into public.t (id, nome) values (1, 'de novo')";
  testDb.Exec("insert into public.t values (1, 'um')");
  const QString sozinha = Sozinha(repetida);
  for (const bool transacao : {false, true})
    for (const bool confirma : {true, false}) {
      testDb.Exec("delete from public.t");
      if (transacao) {
        db->StartTransaction();
        Query("insert into public.t (id, nome) values (0, 'antes')")->ExecSQL();
      }
      TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
      Insere(fila, 1, "um");
      Insere(fila, 2, "dois");
      auto falha = Query(repetida);
      fila.Add(falha.get());
      Insere(fila, 3, "tres");
      const QString erro = Falha(fila, "chave repetida");
      EXPECT_EQ(fila.Failed(), 2) << transacao;
      EXPECT_FALSE(erro.isEmpty());
      EXPECT_EQ(erro, sozinha) << transacao;
      EXPECT_EQ(Linhas(), "") << transacao;
      EXPECT_EQ(PQtransactionStatus(handle), transacao ? PQTRANS_INTRANS : PQTRANS_IDLE) << transacao;
      Insere(fila, 4, "quatro");
      Insere(fila, 5, "cinco");
      fila.Send();
      if (transacao) {
        EXPECT_TRUE(db->InTransaction());
        if (confirma) db->Commit();
        else db->Rollback();
      }
      EXPECT_EQ(Linhas(), !transacao ? "4=quatro,5=cinco" : confirma ? "0=antes,4=quatro,5=cinco" : "")
          << transacao << confirma;
    }
}

// A block that is one routine call goes as that call, kept prepared like a statement: a queue
// sent for each row has the server plan it once.
TEST_F(StatementQueues, ABlockThatIsOneCallIsKeptPrepared) {
  auto grava = Query("BEGIN public.grava(:id, :nome); END;");
  for (int id : {1, 2, 3}) {
    TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
    grava->ParamByName("id")->SetAsInteger(id);
    grava->ParamByName("nome")->SetAsString("x");
    fila.Add(grava.get());
    fila.Send();
  }
  EXPECT_EQ(Linhas(), "1=x,2=x,3=x");
  auto preparadas = Query("select count(*) n from pg_prepared_statements where statement ilike '%public.grava%'");
  preparadas->Open();
  EXPECT_EQ(preparadas->FieldByName("n")->AsInteger(), 1);
}

// A query read with the run: after the COMMIT, in the run's round trip, it opens on the rows
// the run left; a run that fails, or a read that fails, leaves it as it was; a transaction
// that goes on after the run has it read on its own, seeing the run's work.
TEST_F(StatementQueues, AReadGoesWithTheRunAndOpensOnWhatItLeft) {
  auto lista = Query("select id, nome from public.t where id >= :desde order by id");
  const auto nomes = [&] {
    QStringList n;
    if (!lista->Active()) return QString("fechada");
    for (lista->First(); !lista->Eof(); lista->Next()) n << lista->FieldByName("nome")->AsString();
    return n.join(',');
  };
  lista->ParamByName("desde")->SetAsInteger(1);
  lista->Open();
  EXPECT_EQ(nomes(), "");
  // in a transaction that the run commits, then outside one: one round trip each
  for (const bool transacao : {true, false}) {
    testDb.Exec("delete from public.t");
    if (transacao) db->StartTransaction(TDatabase::Begin::WithNextCommand);
    TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
    Insere(fila, 1, "um");
    Insere(fila, 2, "dois");
    lista->ParamByName("desde")->SetAsInteger(2);
    fila.Read(lista.get());
    lista->ParamByName("desde")->SetAsInteger(9);  // the values are those at Read
    EXPECT_EQ(RoundTrips(handle, [&] { fila.SendAndCommit(); }), 1) << transacao;
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(nomes(), "dois") << transacao;
    EXPECT_EQ(Linhas(), "1=um,2=dois");
  }
  // a run that fails: nothing stays, and the list shows what it showed
  {
    db->StartTransaction(TDatabase::Begin::WithNextCommand);
    TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
    Insere(fila, 3, "tres");
    Insere(fila, 1, "de novo");
    fila.Read(lista.get());
    EXPECT_THROW(fila.SendAndCommit(), EDatabaseError);
    if (db->InTransaction()) db->Rollback();
    EXPECT_EQ(nomes(), "dois");
    EXPECT_EQ(Linhas(), "1=um,2=dois");
  }
  // a read that fails: the run stays done, the list is left closed, the connection goes on
  {
    auto falha = Query("select 1 / (id - id) n from public.t");
    TStatementQueue fila(db.get());
    Insere(fila, 3, "tres");
    fila.Read(falha.get());
    EXPECT_NO_THROW(fila.SendAndCommit());
    EXPECT_FALSE(falha->Active());
    EXPECT_EQ(Linhas(), "1=um,2=dois,3=tres");
    EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE);
  }
  // a transaction that goes on: the list sees the run's work before it commits
  {
    db->StartTransaction();
    TStatementQueue fila(db.get());
    Insere(fila, 4, "quatro");
    lista->ParamByName("desde")->SetAsInteger(3);
    fila.Read(lista.get());
    fila.Send();
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(nomes(), "tres,quatro");
    db->Rollback();
  }
  // a block cannot wait as a read
  TStatementQueue fila(db.get());
  auto bloco = Query("begin null; end;");
  EXPECT_THROW(fila.Read(bloco.get()), EDatabaseError);
}

// All or nothing as the first command of a transaction whose BEGIN waits: no savepoint goes
// with it; a failure ends the transaction with none of the run, and the transaction begins
// again with the next command, which the COMMIT keeps.
TEST_F(StatementQueues, AllOrNothingFirstInATransactionNeedsNoSavepoint) {
  db->StartTransaction(TDatabase::Begin::WithNextCommand);
  {
    TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
    Insere(fila, 1, "um");
    Insere(fila, 1, "de novo");
    const QByteArray trace = ProtocolTrace(handle, [&] { EXPECT_THROW(fila.Send(), EDatabaseError); });
    EXPECT_FALSE(trace.contains("SAVEPOINT")) << trace.constData();
    EXPECT_EQ(fila.Failed(), 1);
  }
  EXPECT_TRUE(db->InTransaction());
  EXPECT_EQ(PQtransactionStatus(handle), PQTRANS_IDLE);
  {
    TStatementQueue fila(db.get(), TStatementQueue::Undo::AllOrNothing);
    Insere(fila, 2, "dois");
    fila.Send();
  }
  EXPECT_EQ(Linhas(), "");  // not committed yet: the transaction began again with the run
  db->Commit();
  EXPECT_EQ(Linhas(), "2=dois");
}
