#pragma once
// A transaction of its own unless one is open. Made inside a caller's transaction, the scope
// joins it and ends nothing: commit and rollback stay with its owner. Made outside one, it
// starts one; Commit ends it, and leaving the scope without Commit (an exception, a return)
// rolls it back.
#include "DBTables.h"

class TOwnTransaction {
public:
  explicit TOwnTransaction(TDatabase *db, TDatabase::Begin when = TDatabase::Begin::Now);
  // An own transaction still open rolls back here; a failing rollback is not raised over the
  // exception that is leaving the scope.
  ~TOwnTransaction();
  TOwnTransaction(const TOwnTransaction &) = delete;
  TOwnTransaction &operator=(const TOwnTransaction &) = delete;

  // Whether this scope started the transaction (false: it joined the caller's).
  bool Own() const { return own; }
  // An own transaction commits (a COMMIT the server refuses raises, as TDatabase::Commit); a
  // joined one is left as it is.
  void Commit();
  // An own transaction rolls back now; a joined one is left as it is.
  void Rollback();

private:
  TDatabase *db;
  bool own, open;  // open: own and not yet ended
};
