// Writes a flow makes one after another, sent to the server together.
#pragma once

#include "BoundStatement.h"
#include "DBTables.h"

#include <memory>
#include <vector>

// Statements (Oracle dialect, plain statements or blocks) that run in the order added, as
// ExecSQL would run each of them alone at that moment: outside a transaction each commits
// on its own, inside one each is undone alone when it fails. All of them go to the server in
// one round trip. The first that fails ends the run: those before it stay done (inside a
// transaction: until its end), those after it do not run, and Send raises its error as
// ExecSQL would have.
//
// Add takes the query's text and its parameters' values as they are then (a master's fields
// are not read); the query may change or go afterwards. A block with a COMMIT inside is
// refused (DatabaseError), as is a query or routine of another database. Rows a statement
// returns are dropped; a stored routine added takes its answers (as ExecProc) when it runs, so
// that a run may end with what the next one needs. Statements that are no blocks are kept
// prepared by the database, as its own are. OnStatement sees every statement sent, also those
// a failure kept from running.
//
// AllOrNothing: for statements that stand or fall together, the run goes as one unit of work
// instead: outside a transaction one transaction of its own, inside one under one savepoint (none
// when the run is the transaction's first command, its BEGIN deferred: a failure then ends the
// transaction, whose BEGIN goes again with the next command). A failure undoes every statement
// of the run, those before it too (inside a transaction the work before the run stays), and the
// server keeps no savepoint per statement.
class TStatementQueue {
public:
  enum class Undo { EachAlone, AllOrNothing };
  explicit TStatementQueue(TDatabase *db, Undo undo = Undo::EachAlone) : db(db), whole(undo == Undo::AllOrNothing) {}
  TStatementQueue(const TStatementQueue &) = delete;
  TStatementQueue &operator=(const TStatementQueue &) = delete;

  // The statement's position in the queue (from 0).
  int Add(TQuery *query);
  // The routine's input values as they are now; it must stay until Send.
  int Add(TStoredProc *proc);
  // A query (one that reads rows, no packets) read after the run's statements, and after the
  // COMMIT of SendAndCommit, in their round trip: its text and parameters' values as they are
  // now. A run that succeeds opens it on those rows, as Open would have read them then; when
  // the run fails, or the read does, the query is left as it was. A run that leaves a
  // transaction open reads it after the round trip, by the query's own Open. The last one
  // given counts; it must stay until Send.
  void Read(TQuery *query);
  int Count() const { return int(statements.size()); }
  // Runs what was added and empties the queue. After a raise, Failed() is the position of
  // the statement that failed (-1 when none did, or when the connection was lost).
  void Send();
  // Send, and the database's transaction commits after the run, in its round trip (with a
  // deferred BEGIN the whole transaction is that one round trip). A statement that fails keeps
  // the COMMIT from running: the transaction goes on, as after Send. A COMMIT that fails raises
  // what Commit raises (Failed() is -1), and the transaction has ended all the same. Outside a
  // transaction, Send.
  void SendAndCommit();
  int Failed() const { return failed; }
  // What each statement of the last run did, by position, also after a raise: the rows it
  // touched as a query's RowsAffected gives them after ExecSQL (-1: it did not run, or failed),
  // and whether it was written as a block (one touches no rows of its own: 0). Those before a
  // failure keep theirs, also when all or nothing undid them.
  struct Outcome {
    int RowsAffected = -1;
    bool IsBlock = false;
  };
  const std::vector<Outcome> &Outcomes() const { return outcomes; }

private:
  struct Statement {
    TBoundStatement bound;
    TStoredProc *proc = nullptr;  // takes the statement's answer
  };
  void send(bool commit);
  std::shared_ptr<PGresult> sendPipelined(const std::vector<Statement> &run, size_t from, bool tell, const QByteArray &open,
                                          const QByteArray &close, const char *undo, bool commit, bool withRead);

  TDatabase *db;
  bool whole;
  std::vector<Statement> statements;
  TQuery *reader = nullptr;
  TBoundStatement read;
  std::shared_ptr<PGresult> readRows;  // the read's rows, when it ran
  int failed = -1;
  std::vector<Outcome> outcomes;
};
