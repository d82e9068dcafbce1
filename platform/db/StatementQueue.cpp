#include "StatementQueue.h"

#include "HeldTransaction.h"

int TStatementQueue::Add(TQuery *query) {
  if (query->Database() != db) DatabaseError("The query names another database than its queue");
  Statement s{BindStatement(*db, query->SQL()->Text(), query->Params())};
  if (s.bound.Commits) DatabaseError("A block that commits cannot wait in a queue");
  statements.push_back(std::move(s));
  return Count() - 1;
}

int TStatementQueue::Add(TStoredProc *proc) {
  if (proc->Database() != db) DatabaseError("The routine names another database than its queue");
  db->CheckConnected();
  QString text;
  QList<QVariant> values;
  proc->Call(text, values);
  statements.push_back(Statement{BindNative(text, values), proc});
  return Count() - 1;
}

void TStatementQueue::Read(TQuery *query) {
  if (query->Database() != db) DatabaseError("The query names another database than its queue");
  TBoundStatement b = BindStatement(*db, query->SQL()->Text(), query->Params());
  if (b.FromBlock || query->PacketRecords() > 0) DatabaseError("Only a query that reads its rows at once can wait in a queue");
  reader = query;
  read = std::move(b);
}

void TStatementQueue::Send() { send(false); }

// A step of a held transaction ends as a step: its commit is no COMMIT.
void TStatementQueue::SendAndCommit() {
  if (!HeldStepOpen(db)) return send(db->InTransaction());
  send(false);
  db->Commit();
}

void TStatementQueue::send(bool commit) {
  std::vector<Statement> run;
  run.swap(statements);
  failed = -1;
  outcomes.assign(run.size(), Outcome{});
  for (size_t i = 0; i < run.size(); ++i) outcomes[i].IsBlock = run[i].bound.FromBlock;
  TQuery *const reads = std::exchange(reader, nullptr);
  readRows.reset();
  // the read's opening, once the run went well: on the rows read with it, or on its own
  const auto open = [&] {
    if (!reads) return;
    reads->Close();
    reads->givenRows = std::exchange(readRows, nullptr);
    reads->Open();
  };
  if (run.empty()) {
    if (commit) db->Commit();
    open();
    return;
  }
  db->CheckConnected();
  // Within a transaction each statement (or the whole run) runs under a savepoint, undone alone
  // when it fails (as Oracle undoes a failed statement and keeps the transaction); outside one,
  // each (or the whole run) between its own BEGIN and COMMIT.
  const bool inside = db->InTransaction() || PQtransactionStatus(db->Handle()) != PQTRANS_IDLE;
  // The read goes in the run's round trip when no transaction is open after it: one that fails
  // there then takes nothing with it.
  const bool readWithRun = reads && (commit || !inside);
  static const QByteArray savepoint = "SAVEPOINT kovra_queue", release = "RELEASE SAVEPOINT kovra_queue",
                          begin = "BEGIN", commitEach = "COMMIT", none;
  // All or nothing as the transaction's first command (its BEGIN waiting to go with it): the
  // transaction holds nothing the run could take with it, so the run needs no savepoint; a
  // failure ends the transaction, whose BEGIN then waits again.
  const bool alone = whole && inside && db->pendingCommands.size() == 1 && db->beginWaiting();
  const QByteArray &opens = alone ? none : inside ? savepoint : begin, &closes = alone ? none : inside ? release : commitEach;
  const char *undo = alone    ? nullptr
                     : inside ? "ROLLBACK TO SAVEPOINT kovra_queue; RELEASE SAVEPOINT kovra_queue"
                              : "ROLLBACK";
  // A kept statement whose table changed since it was prepared (or that the server no longer
  // holds) fails before it does anything: it left nothing kept (sendPipelined), and as a lone
  // statement it is prepared again over the table as it is now, and the run goes on
  // from it. What ran before it stays done and is not sent again (all or nothing: the failure
  // undid it, and it goes again); each statement is prepared again once at most.
  std::vector<bool> preparedAgain(run.size(), false);
  bool first = true;
  for (size_t from = 0;;) {
    std::shared_ptr<PGresult> error =
        sendPipelined(run, from, std::exchange(first, false), opens, closes, undo, commit, readWithRun);
    if (!error) {
      if (!readWithRun || readRows) open();
      return;
    }
    if (failed < 0 || !KeptStatementStale(error.get()) || preparedAgain[size_t(failed)] || run[size_t(failed)].bound.IsBlock)
      RaiseStatementError(error.get(), db->Handle());
    preparedAgain[size_t(failed)] = true;
    from = whole ? 0 : size_t(failed);
    failed = -1;
  }
}

namespace {

bool succeeded(const PGresult *r) {
  const ExecStatusType st = PQresultStatus(r);
  return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
}

}  // namespace

// The statements from `from` on, each between `open` and `close` (all or nothing: all of them
// between one, or none when both are empty), all before one sync: after a failure the server
// skips everything up to the sync, so nothing after the failure runs, and what closed before
// it stays. `undo` then ends what the failure left open (none: the transaction, its BEGIN
// waiting again), and the failure is returned (Failed() names its statement).
// `tell`: OnStatement sees them. `commit`: the transaction's COMMIT after them, before the sync
// (a failure before it skips it); once it ran, the transaction is over, whatever it answered.
// `withRead`: the read last of all (its rows in readRows when it ran).
std::shared_ptr<PGresult> TStatementQueue::sendPipelined(const std::vector<Statement> &run, size_t from, bool tell,
                                                         const QByteArray &open, const QByteArray &close,
                                                         const char *undo, bool commit, bool withRead) {
  PGconn *conn = db->Handle();
  // Names first: making room among the kept statements talks to the server. A block (its
  // values written into its text) is sent as it stands, and so are the commands around the
  // statements: one kept under a name the server no longer holds would fail the transaction
  // before its savepoint could undo anything.
  const bool bracketed = !open.isEmpty();
  std::vector<QByteArray> names;
  std::vector<bool> fresh;
  for (size_t i = 0; i < run.size(); ++i) {
    const Statement &s = run[i];
    bool isNew = false;
    if (i < from) {
      names.emplace_back();
      fresh.push_back(false);
      continue;
    }
    const TBoundStatement &b = s.bound;
    names.push_back(b.IsBlock ? QByteArray()
                              : db->preparedName(b.Sql, int(b.Types.size()), b.Types.data(), TDatabase::Reuse::Always, isNew));
    fresh.push_back(isNew);
  }
  // the read's after them: a statement of its text is prepared by the first that sends it
  bool readNew = false;
  const QByteArray readName =
      withRead ? db->preparedName(read.Sql, int(read.Types.size()), read.Types.data(), TDatabase::Reuse::Always, readNew)
               : QByteArray();
  // the transaction (and a COMMIT sent in it) went with the connection
  const auto lost = [&] {
    PQexitPipelineMode(conn);
    if (PQstatus(conn) != CONNECTION_OK) db->connectionLost(QString::fromUtf8(PQerrorMessage(conn)).trimmed());
    RaiseStatementError(nullptr, conn, "no connection");
  };
  if (!PQenterPipelineMode(conn)) lost();
  // What each command is, in order: the statement it belongs to (-1: the commands that waited),
  // and the name it prepares, if it does.
  struct Command {
    int statement;
    QByteArray prepares;
    bool main = false, commits = false, reads = false;
  };
  std::vector<Command> commands;
  bool sent = true;
  const auto plain = [&](int i, const char *sql) {
    sent = sent && PQsendQueryParams(conn, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
    commands.push_back({i, {}});
  };
  const auto around = [&](size_t i, const QByteArray &text) { plain(int(i), text.constData()); };
  for (const QByteArray &command : std::exchange(db->pendingCommands, {})) plain(-1, command.constData());
  if (whole && bracketed) around(from, open);
  for (size_t i = from; i < run.size(); ++i) {
    const TBoundStatement &b = run[i].bound;
    const std::vector<const char *> values = b.Values();
    ++db->writeCount;
    if (tell && db->OnStatement) db->OnStatement(b.Sql, int(values.size()), b.Types.data(), values.data(), b.Lengths.data(), b.Formats.data());
    if (fresh[i]) {
      sent = sent && PQsendPrepare(conn, names[i].constData(), b.Sql.constData(), int(b.Types.size()), b.Types.data());
      commands.push_back({int(i), names[i]});
    }
    if (!whole) around(i, open);
    sent = sent && (names[i].isEmpty()
                        ? PQsendQueryParams(conn, b.Sql.constData(), int(values.size()), b.Types.data(), values.data(),
                                            b.Lengths.data(), b.Formats.data(), 0)
                        : PQsendQueryPrepared(conn, names[i].constData(), int(values.size()), values.data(),
                                              b.Lengths.data(), b.Formats.data(), 0));
    commands.push_back({int(i), {}, true});
    if (!whole) around(i, close);
  }
  if (whole && bracketed) around(run.size() - 1, close);
  if (commit) {
    plain(-1, "COMMIT");
    commands.back().commits = true;
  }
  if (withRead) {
    const std::vector<const char *> values = read.Values();
    if (tell && db->OnStatement)
      db->OnStatement(read.Sql, int(values.size()), read.Types.data(), values.data(), read.Lengths.data(), read.Formats.data());
    if (readNew) {
      sent = sent && PQsendPrepare(conn, readName.constData(), read.Sql.constData(), int(read.Types.size()), read.Types.data());
      commands.push_back({-1, readName});
    }
    sent = sent && (readName.isEmpty()
                        ? PQsendQueryParams(conn, read.Sql.constData(), int(values.size()), read.Types.data(),
                                            values.data(), read.Lengths.data(), read.Formats.data(), 0)
                        : PQsendQueryPrepared(conn, readName.constData(), int(values.size()), values.data(),
                                              read.Lengths.data(), read.Formats.data(), 0));
    commands.push_back({-1, {}});
    commands.back().reads = true;
  }
  if (!sent || !PQpipelineSync(conn)) lost();
  // One result per command (a command skipped after a failure answers "aborted"), then the sync.
  const auto next = [&]() -> std::shared_ptr<PGresult> {
    for (;;) {
      if (PGresult *r = PQgetResult(conn)) return std::shared_ptr<PGresult>(r, PQclear);
      if (PQstatus(conn) != CONNECTION_OK) lost();
    }
  };
  std::shared_ptr<PGresult> error;
  std::vector<std::pair<TStoredProc *, std::shared_ptr<PGresult>>> answers;
  std::shared_ptr<PGresult> commitAnswer;  // the COMMIT's, when it ran
  for (const Command &c : commands) {
    std::shared_ptr<PGresult> r = next();
    const bool ok = succeeded(r.get());
    // a prepare the server refused or skipped is made again next time
    if (!c.prepares.isEmpty() && !ok) db->forgetPrepared(c.prepares);
    if (failed >= 0 || error) continue;
    // the read's failure is its own: the query is left to open by itself
    if (c.reads) {
      if (PQresultStatus(r.get()) == PGRES_TUPLES_OK) readRows = r;
      continue;
    }
    if (c.prepares == readName && !ok && !readName.isEmpty()) continue;
    if (c.commits) {
      db->inTransaction = false;
      if (ok) commitAnswer = r;
    }
    if (ok) {
      if (!c.main) continue;
      Outcome &o = outcomes[size_t(c.statement)];
      o.RowsAffected = o.IsBlock ? 0 : rowsAffected(r.get());
      if (run[size_t(c.statement)].proc) answers.emplace_back(run[size_t(c.statement)].proc, r);
      continue;
    }
    failed = c.statement;
    error = r;
    // a statement that failed leaves nothing kept for it; one the server no longer holds is only
    // forgotten
    if (c.main && !names[size_t(failed)].isEmpty()) {
      const QByteArray &name = names[size_t(failed)];
      const char *state = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
      if (state && qstrcmp(state, "26000") == 0) db->forgetPrepared(name);
      else db->dropPrepared({name});
    }
  }
  while (PQresultStatus(next().get()) != PGRES_PIPELINE_SYNC) {
  }
  PQexitPipelineMode(conn);
  // taken out of the pipeline: a type the answer names may need the catalogue
  for (const auto &[proc, answer] : answers) proc->TakeAnswer(answer.get());
  // the failed transaction (or savepoint) is still open on the server
  if (error && failed >= 0 && PQtransactionStatus(conn) == PQTRANS_INERROR) {
    if (undo) PQclear(PQexec(conn, undo));
    else db->undoFailed(true, nullptr);
  }
  db->dropPrepared({});  // what a failure left unkept goes now, when no transaction is open
  if (commitAnswer) TDatabase::checkCommitted(commitAnswer.get());
  return error;
}
