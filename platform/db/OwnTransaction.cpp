#include "OwnTransaction.h"

TOwnTransaction::TOwnTransaction(TDatabase *db, TDatabase::Begin when) : db(db), own(!db->InTransaction()), open(own) {
  if (own) db->StartTransaction(when);
}

TOwnTransaction::~TOwnTransaction() {
  if (!open || !db->InTransaction()) return;
  try {
    db->Rollback();
  } catch (...) {
    // the connection is gone with the transaction; the error that ended the scope tells why
  }
}

// Once ended, the scope leaves alone a transaction that someone starts after it.
void TOwnTransaction::Commit() {
  if (!open) return;
  open = false;
  db->Commit();
}

void TOwnTransaction::Rollback() {
  if (!open) return;
  open = false;
  db->Rollback();
}
