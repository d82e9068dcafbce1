#include "StatementQueue.h"

int TStatementQueue::Add(TQuery *query) {
  if (query->Database() != db) DatabaseError("The query names another database than its queue");
  Statement s{BindStatement(*db, query->SQL()->Text(), query->Params())};
  if (s.bound.Commits) DatabaseError("A block that commits cannot wait in a queue");
  statements.push_back(std::move(s));
  return Count() - 1;
}

void TStatementQueue::Send() {
  std::vector<Statement> run;
  run.swap(statements);
  failed = -1;
  if (run.empty()) return;
  db->CheckConnected();
  // Within a transaction each statement runs under a savepoint, undone alone when it fails (as
  // Oracle undoes a failed statement and keeps the transaction); outside one, each between its
  // own BEGIN and COMMIT.
  if (db->InTransaction() || PQtransactionStatus(db->Handle()) != PQTRANS_IDLE)
    sendPipelined(run, "SAVEPOINT kovra_queue", "RELEASE SAVEPOINT kovra_queue",
                  "ROLLBACK TO SAVEPOINT kovra_queue; RELEASE SAVEPOINT kovra_queue");
  else
    sendPipelined(run, "BEGIN", "COMMIT", "ROLLBACK");
}

namespace {

bool succeeded(const PGresult *r) {
  const ExecStatusType st = PQresultStatus(r);
  return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
}

}  // namespace

// Every statement between `open` and `close`, all before one sync: after a failure the server
// skips everything up to the sync, so nothing after the failure runs, and what closed before
// it stays. `undo` then ends what the failure left open.
void TStatementQueue::sendPipelined(const std::vector<Statement> &run, const char *open, const char *close,
                                    const char *undo) {
  PGconn *conn = db->Handle();
  const auto lost = [&] {
    PQexitPipelineMode(conn);
    RaiseStatementError(nullptr, conn, "no connection");
  };
  if (!PQenterPipelineMode(conn)) lost();
  bool sent = true;
  for (const Statement &s : run) {
    const TBoundStatement &b = s.bound;
    std::vector<const char *> values;
    for (size_t i = 0; i < b.Data.size(); ++i) values.push_back(b.Nulls[i] ? nullptr : b.Data[i].constData());
    if (db->OnStatement) db->OnStatement(b.Sql, int(values.size()), b.Types.data(), values.data(), b.Lengths.data(), b.Formats.data());
    sent = sent && PQsendQueryParams(conn, open, 0, nullptr, nullptr, nullptr, nullptr, 0) &&
           PQsendQueryParams(conn, b.Sql.constData(), int(values.size()), b.Types.data(), values.data(), b.Lengths.data(),
                             b.Formats.data(), 0) &&
           PQsendQueryParams(conn, close, 0, nullptr, nullptr, nullptr, nullptr, 0);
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
  for (size_t i = 0; i < run.size(); ++i)
    for (int command = 0; command < 3; ++command) {
      std::shared_ptr<PGresult> r = next();
      if (failed >= 0 || succeeded(r.get())) continue;
      failed = int(i);
      error = r;
    }
  while (PQresultStatus(next().get()) != PGRES_PIPELINE_SYNC) {
  }
  PQexitPipelineMode(conn);
  if (failed < 0) return;
  // the failed transaction (or savepoint) is still open on the server
  if (PQtransactionStatus(conn) == PQTRANS_INERROR) PQclear(PQexec(conn, undo));
  RaiseStatementError(error.get(), conn);
}
