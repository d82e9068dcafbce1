#pragma once
// Holds the open transaction of a database for the code that opened it, while the guard
// lives: what runs meanwhile (a form the holder shows, the routines it calls) sees no
// transaction, as when it runs alone, but the one it begins is a step of the held one, under
// a savepoint: its commit keeps the step's work for the holder to commit or roll back with the
// rest, its rollback undoes the step alone, a commit or rollback with no step open ends
// nothing, and a block's COMMIT commits nothing. The holder ends the transaction after the
// guard has gone.
class TDatabase;

class THeldTransaction {
public:
  // DatabaseError when the database has no transaction open.
  explicit THeldTransaction(TDatabase *db);
  ~THeldTransaction();
  THeldTransaction(const THeldTransaction &) = delete;
  THeldTransaction &operator=(const THeldTransaction &) = delete;

private:
  TDatabase *db;
};

// Whether a step of a held transaction of the database is open (its commit ends the step).
bool HeldStepOpen(const TDatabase *db);
