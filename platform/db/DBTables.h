// The database session and the server-side datasets over libpq: TDatabase,
// TQuery (also the FireDAC query's role), TUpdateSQL and TStoredProc. SQL is
// written in the Oracle dialect and translated by platform/db/oracle.
#pragma once

#include "DB.h"

#include <QByteArrayList>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QTimeZone>

#include <libpq-fe.h>

#include <memory>

class TQuery;

// A list of text lines (TStrings' role for SQL texts and parameter lists).
// Text() joins the lines with CR LF, each line ended by one, as Delphi does; the joined
// text is kept until the lines change, so a query opened again hands the dialect the
// same buffer and its translation is found without hashing the text.
class TDBStringList {
public:
  int Count() const { return int(Lines().size()); }
  const QString &Strings(int index) const { return Lines().at(index); }
  QString operator[](int index) const { return Lines().at(index); }
  void SetStrings(int index, const QString &value);
  void Add(const QString &line);
  void Insert(int index, const QString &line);
  void Delete(int index);
  void Clear();
  int IndexOf(const QString &line) const;
  QString Text() const;
  void SetText(const QString &text);  // splits on CR LF, LF or CR
  const QStringList &Lines() const {
    if (!linesKept) splitText();
    return lines;
  }
  void Assign(const TDBStringList &other) { setLines(other.Lines()); }
  // NAME=VALUE lines (names case-insensitive).
  QString Values(const QString &name) const;
  void SetValues(const QString &name, const QString &value);
  QString Names(int index) const { return Lines().at(index).section('=', 0, 0); }
  // Batches changes into one change notification.
  void BeginUpdate() { ++updating; }
  void EndUpdate();

  std::function<void()> OnChange;

private:
  void setLines(const QStringList &value);
  void changed();  // the lines changed: the text is made again from them
  void notify();
  void splitText() const;

  // A text set whole (a statement, mostly: run and never read by line) is kept as Text()
  // gives it, and split into lines only when a line is asked for; one of the two is always kept.
  mutable QStringList lines;
  mutable bool linesKept = true;
  mutable QString text;
  mutable bool textKept = false;
  int updating = 0;
  bool pending = false;
};

// A stored routine as the catalogue describes it: its schema-qualified name, its return type
// and its arguments in order (mode i, o or b for in out).
struct TRoutineSignature {
  struct Argument {
    QString Name, Type;
    char Mode = 'i';
  };
  QString QualifiedName, ReturnType;
  std::vector<Argument> Arguments;
};

// What a database keeps its prepared statements by (a statement's text with its parameters'
// types) and the rows read ahead (the text with its values and their types: equal keys read
// equal rows). The text is shared, not copied, and hashed once with its
// translation: a key is made for every opening while a read-ahead lives, and looked up often.
struct TStatementKey {
  QByteArray sql;
  size_t sqlHash = 0;
  QByteArray values;  // each value's type, form, length and bytes
  // the same text: mostly one translation's, in one buffer
  bool SameText(const TStatementKey &other) const {
    return sqlHash == other.sqlHash &&
           ((sql.constData() == other.sql.constData() && sql.size() == other.sql.size()) || sql == other.sql);
  }
  friend bool operator==(const TStatementKey &a, const TStatementKey &b) { return a.values == b.values && a.SameText(b); }
  friend size_t qHash(const TStatementKey &k, size_t seed = 0) { return qHashMulti(seed, k.sqlHash, k.values); }
};

// The database connection of a module, named by its alias (DatabaseName), which
// every query of the module names. It either adopts a connection handle that
// someone else owns (SetHandle) or opens its own from its parameter list:
//   SERVER NAME   host[:port][/database], or a libpq connection string (key=value ...)
//   DATABASE NAME database (when SERVER NAME names none)
//   USER NAME, PASSWORD
// (or FireDAC's Server, Port, Database, User_Name, Password) and then runs AfterConnect. Outside StartTransaction every statement commits by
// itself ("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"). Inside a transaction a failed
// statement is undone alone and the transaction goes on, as on Oracle.
class TDatabase : public TComponent {
public:
  explicit TDatabase(TComponent *owner = nullptr);
  ~TDatabase() override;

  // The alias; registered for FindDatabase within this module.
  const QString &DatabaseName() const { return databaseName; }
  void SetDatabaseName(const QString &value);
  static TDatabase *FindDatabase(const QString &alias);

  const QString &DriverName() const { return driverName; }
  void SetDriverName(const QString &value) { driverName = value; }
  const QString &SessionName() const { return sessionName; }
  void SetSessionName(const QString &value) { sessionName = value; }
  bool LoginPrompt() const { return loginPrompt; }
  void SetLoginPrompt(bool value) { loginPrompt = value; }
  TDBStringList *Params() { return &params; }

  bool Connected() const { return conn != nullptr; }
  void SetConnected(bool value);
  void Open() { SetConnected(true); }
  // Closes every dataset and lets the connection go (an adopted handle is only let go).
  void Close() { SetConnected(false); }
  // The connection handle: adopted (not owned; nullptr lets it go) or the own one. Rows a
  // read-ahead still has on the way are read first: the handle is the caller's to use.
  PGconn *Handle() const;
  void SetHandle(PGconn *handle);
  // Host, port, database, user, password and session options (-c setting=value) for the
  // own connection, taken from a live handle (so a second connection needs no password
  // from anywhere else, and starts with the same session settings).
  void CopyConnectionFrom(PGconn *handle);
  // The zone the session's clock reads in (the server reports it whenever the session's
  // company changes it): invalid without a connection or for a zone this machine cannot read.
  QTimeZone SessionTimeZone() const;

  // Inside a transaction an apply's savepoint and its release (ApplyScope) each go to the
  // server with the next command, in its round trip.
  //
  // When the BEGIN goes. Now: in a round trip of its own, and the transaction is the server's
  // at once, so that another copy of this layer on the handle (a module the host calls) writes
  // in it. WithNextCommand: with this database's next command of any kind (statement, block,
  // queue, read-ahead, savepoint), in its round trip; until then the server holds none, so the
  // caller vouches that no other code runs statements on the handle before this database does.
  // A Commit or Rollback before any command sends nothing: there is nothing to end.
  enum class Begin { Now, WithNextCommand };
  void StartTransaction(Begin when = Begin::Now);
  // A COMMIT the server refuses (or turns into a ROLLBACK), or a connection lost before its
  // answer, raises here; the transaction has ended either way.
  void Commit();
  void Rollback();
  bool InTransaction() const;
  // Savepoints of the open transaction, named by an identifier: Savepoint marks the work so
  // far; RollbackToSavepoint undoes what came after the latest mark of that name and keeps
  // the mark; ReleaseSavepoint forgets that mark (and those made after it), keeping the work.
  // DatabaseError outside a transaction, for a name that is no identifier, or for a mark that
  // does not exist.
  void Savepoint(const QString &name);
  void RollbackToSavepoint(const QString &name);
  void ReleaseSavepoint(const QString &name);

  // Sees each parameterised statement as it is sent (n parameters, their types, values in
  // text or binary form by `formats`, null for SQL null); for measuring what a flow asks of
  // the server. The statement runs after it returns; it must not run statements itself.
  std::function<void(const QByteArray &sql, int n, const Oid *types, const char *const *values, const int *lengths,
                     const int *formats)>
      OnStatement;
  // Moves with every statement this database sends that may change data: each one it runs but
  // the reads a read-ahead sends (they only read). The same count twice: this connection
  // changed nothing in between.
  quint64 WriteCount() const { return writeCount; }

  // Datasets that name this database and are open.
  int DataSetCount() const { return int(dataSets.size()); }
  TDataSet *DataSets(int index) const { return dataSets.at(size_t(index)); }
  void CloseDataSets();
  // Applies the cached updates of the datasets in one transaction, then clears their caches.
  void ApplyUpdates(const std::vector<TDataSet *> &dataSetsToApply);
  // Runs one statement (Oracle dialect) with optional parameters; the rows affected.
  int Execute(const QString &sql, const TParams *params = nullptr);

  std::function<void(TDatabase *Sender)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

  // ---- for the datasets of this layer
  struct Result {
    std::shared_ptr<PGresult> Rows;
    int RowsAffected = 0;
    bool IsBlock = false;
  };
  Result Run(const QString &oracleSql, const TParams &params);
  // Runs PostgreSQL text as it stands, values bound as $1..$n (untyped text, NULL for null);
  // a text marked repeated is prepared on the server once it runs a second time.
  Result RunNative(const QString &sql, const QList<QVariant> &values, bool repeated = false);
  // Opens the own connection when there is none. An adopted session that was lost (the server
  // restarted) is connected again here, at the next action, as libpq's reset does: the same
  // login and session options, and the handle's owner sets the session up again through
  // libpq's reset event. The transaction a lost session held is not carried over: its loss
  // raises, naming what was not saved. A server that does not answer yet raises too.
  void CheckConnected();
  void RegisterDataSet(TDataSet *dataSet);
  void UnregisterDataSet(TDataSet *dataSet);
  // Applying cached updates: one savepoint around the whole apply, no per-statement ones.
  class ApplyScope {
  public:
    explicit ApplyScope(TDatabase *db, bool statementSavepoints);
    ~ApplyScope();
    void Release();

  private:
    TDatabase *db;
    bool ownTransaction = false, done = false;
    bool savedPlain;
  };

private:
  struct AheadRead;  // a statement read ahead with its values (or one for several values of another)

public:
  // Statements a flow is about to open, sent to the server together: one round trip for all
  // added since the last Send, ended by one sync (inside a transaction under a savepoint of
  // their own: one that fails takes none of the transaction's work with it, and the reads after
  // it are not kept; outside one, the reads it kept from running are sent again). While
  // the read-ahead lives, a dataset of this database that opens one of them with the same
  // parameter values takes the rows read, as often as it opens it. Only statements that read
  // belong here, and the caller vouches that what it writes meanwhile leaves their rows as they
  // were. A statement that failed when read ahead is run again when opened, and fails there.
  //
  // SendAhead sends without waiting: the server reads while the flow goes on (makes and shows
  // its widgets), and an opening of one of the statements waits only for its own rows. Every
  // other statement, transaction command or hand-out of the handle first reads all the rows
  // still on the way, and so does the end of the last read-ahead alive: nothing is lost, and the
  // server runs everything in the order it was sent (a read sent ahead never sees what the flow
  // writes after it). Its rows are those of the moment the server runs it, at the latest that
  // of the opening. Inside a transaction a second send first waits for the rows of the one
  // before: a failure among them must be undone before anything else runs. Meanwhile the
  // connection is in pipeline mode: another copy of this layer that shares the handle must
  // not run statements on it until the rows are read.
  class ReadAhead {
  public:
    explicit ReadAhead(TDatabase *db);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;
    // The query's text with its parameters' values as they are now (a block is left out).
    void Add(TQuery *query);
    // Sends what was added and reads its rows.
    void Send();
    // Sends what was added; its rows are read when first needed.
    void SendAhead();

  private:
    bool isPending(const TStatementKey &key);

    TDatabase *db;
    std::vector<std::unique_ptr<AheadRead>> pending;
    QSet<TStatementKey> pendingKeys;  // those of pending, once it holds many
  };
  // Field type of a result column (resolving domains through the catalogue).
  TFieldType ColumnType(Oid typeOid);
  // The routine a stored procedure names (schema.name, package.name or name), read from the
  // catalogue once per connection; an unknown one raises the database error.
  const TRoutineSignature &Routine(const QString &procName);
  // The type date parameters are bound as: orafce's oracle.date (timestamp without it).
  Oid DateTypeOid();

private:
  friend class TStatementQueue;  // runs its statements as this database keeps them prepared
  // What the server still owes for the reads sent ahead.
  struct InFlight;
  void sendReads(std::vector<std::unique_ptr<AheadRead>> reads);
  void readAwaited();  // the next result owed, taken where it belongs
  void readUntil(const TStatementKey &key);
  void readAllAwaited();
  [[noreturn]] void readsLost();
  bool awaiting() const;
  // Always: a statement that writes, kept from its first run; Read: one that reads with
  // parameters (a screen opens it again with its values), kept from its first run and, once it
  // ran on a plan made once for any values as fast as on one made for its values, run on that plan
  // without planning again; Repeated: one with rows and no parameters, prepared once it is run
  // again (a text built with its values is mostly run once, and not worth a statement kept on the
  // server); Never: run as it stands.
  enum class Reuse { Never, Repeated, Read, Always };
  // sqlHash: qHash(sql), as a translation keeps it.
  std::shared_ptr<PGresult> exec(const QByteArray &sql, size_t sqlHash, int n, const Oid *types, const char *const *values,
                                 const int *lengths, const int *formats, Reuse reuse);
  std::shared_ptr<PGresult> execOnce(const QByteArray &sql, size_t sqlHash, int n, const Oid *types,
                                     const char *const *values, const int *lengths, const int *formats, Reuse reuse);
  QByteArray preparedName(const QByteArray &sql, int n, const Oid *types, Reuse reuse, bool &isNew) {
    return preparedName(sql, qHash(sql), n, types, reuse, isNew);
  }
  QByteArray preparedName(const QByteArray &sql, size_t sqlHash, int n, const Oid *types, Reuse reuse, bool &isNew);
  void forgetPrepared(const QByteArray &name);
  void dropPrepared(const QList<QByteArray> &names);
  void forgetAllPrepared();  // let go here and on the server
  void forgetKept();         // forgotten here: the session that held them is gone
  // Undoes a command that failed inside the transaction: to its savepoint, or, for the
  // transaction's first command (sent with its BEGIN, under none), by ending the transaction,
  // whose BEGIN then waits again.
  void undoFailed(bool first, const char *savepoint);
  std::shared_ptr<PGresult> execBlock(const QByteArray &text);
  void check(const std::shared_ptr<PGresult> &res, const QString &sql);
  void execSimple(const char *sql);
  QByteArray withPending(const QByteArray &sql);  // the pending commands before the text, taken
  bool beginWaiting() const;                      // the transaction's BEGIN is still to go
  // A COMMIT's answer: one the server turned into a ROLLBACK raises (nothing was committed).
  static void checkCommitted(const PGresult *answer);
  void openOwnConnection();
  [[noreturn]] void connectionLost(const QString &detail);
  // The handle's session is another than the one this database worked in (another copy of
  // this layer connected it again): what it kept of the old one goes.
  void sessionChanged();
  // What a lost session took with it, for the clerk.
  QString notSaved() const;

  QString databaseName, driverName = "ORACLE", sessionName = "Default";
  bool loginPrompt = false;
  TDBStringList params;
  PGconn *conn = nullptr;
  int sessionPid = 0;  // the server process of the session this database worked in
  bool ownsConnection = false;
  mutable bool inTransaction = false;
  // the tables the open transaction wrote, and the write of the statement running outside one
  QStringList transactionWrites;
  QString statementWrite;
  // Commands still to go, in order, with the next one sent: a deferred BEGIN, an apply's
  // savepoint and its release (none can fail where it stands).
  QByteArrayList pendingCommands;
  bool plainStatements = false;
  QList<QPair<QByteArray, QByteArray>> inherited;  // connection keywords from CopyConnectionFrom
  std::vector<TDataSet *> dataSets;
  QHash<Oid, TFieldType> typeCache;
  QHash<QString, TRoutineSignature> routines;  // by the name as written, lower case
  Oid dateTypeOid = 0;
  // How a kept read is planned: for each run's values (its first run, and for good when the plan
  // made once ran slower), once for any values (when that plan ran as fast), or not known yet.
  enum class Plan : quint8 { Unknown, ForValues, Once };
  struct Prepared {
    QByteArray name;
    quint64 used = 0;
    Plan plan = Plan::Unknown;
    int runs = 0;         // runs that succeeded
    double firstMs = 0;   // the first run's, planned for its values
  };
  Prepared *named = nullptr;  // the one preparedName named last, until the statements kept change
  QHash<TStatementKey, Prepared> prepared;  // statement text and types -> prepared statement
  qsizetype preparedBytes = 0;              // of their texts and types
  QSet<TStatementKey> seenOnce;             // texts without parameters run once, not prepared yet
  qsizetype seenOnceBytes = 0;
  QList<QByteArray> unused;              // let go here, still to be let go on the server
  quint64 uses = 0;
  quint64 writeCount = 0;
  QHash<TStatementKey, std::shared_ptr<PGresult>> readAhead;  // statement text and values -> rows
  int readAheads = 0;                                       // read-aheads alive
  std::unique_ptr<InFlight> inFlight;
};

// The zone a session's clock reads in, as the server reports it (the company's once the
// session chose one): invalid without a session or for a zone this machine cannot read.
QTimeZone SessionTimeZone(PGconn *handle);

using TFDConnection = TDatabase;

// A dataset that names its database by alias (or is given one directly, as a
// FireDAC dataset is given its Connection).
class TDBDataSet : public TDataSet {
public:
  explicit TDBDataSet(TComponent *owner = nullptr) : TDataSet(owner) {}
  ~TDBDataSet() override;
  const QString &DatabaseName() const { return databaseName; }
  void SetDatabaseName(const QString &value);
  void SetDatabase(TDatabase *value);
  void SetConnection(TDatabase *value) { SetDatabase(value); }
  // The database named (raises when no database has the alias).
  TDatabase *Database() const;

protected:
  void attachDatabase();
  void InternalClose() override;

private:
  QString databaseName;
  TDatabase *database = nullptr;
  TDatabase *registeredWith = nullptr;
  // the database the name found, while no database came, went or was renamed since
  mutable TDatabase *named = nullptr;
  mutable quint64 namedAt = 0;
};

class TQuery : public TDBDataSet {
public:
  explicit TQuery(TComponent *owner = nullptr);
  ~TQuery() override;

  // Changing the text closes the query and rebuilds its parameters (values of
  // parameters that keep their name are kept).
  TDBStringList *SQL() { return &sql; }
  TParams &Params() {
    parseParams();
    return params;
  }
  TParam *ParamByName(const QString &name) const {
    parseParams();
    return params.ParamByName(name);
  }
  int ParamCount() const {
    parseParams();
    return params.Count();
  }
  bool ParamCheck() const { return paramCheck; }
  void SetParamCheck(bool value) { paramCheck = value; }

  // Master-detail: parameters without a value of their own take the values of the
  // master's fields of the same name; the query reopens when the master scrolls.
  TDataSource *DataSource() const { return masterLink.DataSource(); }
  void SetDataSource(TDataSource *value) { masterLink.SetDataSource(value); }

  void Prepare();
  void UnPrepare() { prepared = false; }
  bool Prepared() const { return prepared; }
  void ExecSQL();
  int RowsAffected() const { return rowsAffected; }
  // The last statement run was an anonymous block.
  bool LastWasBlock() const { return lastWasBlock; }

  void ApplyUpdates() override;
  bool CanModify() const override;

  // Rows fetched as needed: with a packet size above 0 the statement (which should end in
  // its ORDER BY, so that packets follow one another) is read that many rows at a time,
  // the next packet when the dataset needs it; the statement text, its parameters'
  // values and its transaction are those of the opening. 0 (the default) reads every row.
  int PacketRecords() const { return packetRecords; }
  void SetPacketRecords(int value) { packetRecords = value; }

protected:
  void InternalOpen() override;
  bool InternalFetchMore() override;

private:
  friend class TStatementQueue;  // opens a query on the rows its run read
  class MasterLink : public TDataLink {
  public:
    explicit MasterLink(TQuery *query) : query(query) {}
    void ActiveChanged() override { refresh(); }
    void DataSetChanged() override { refresh(); }
    void DataSetScrolled(int) override { refresh(); }
    void RecordChanged(TField *field) override {
      if (!field) refresh();
    }

  private:
    void refresh();
    TQuery *query;
  };

  void queryChanged();
  // The parameters follow the text; a text is parsed when they are asked for (lines
  // are added one at a time, and a half-written text need not parse).
  void parseParams() const;
  void paramsFromMaster();

  TDBStringList sql;
  mutable TParams params;
  mutable bool paramsStale = false;
  bool paramCheck = true, prepared = false;
  int rowsAffected = 0;
  bool lastWasBlock = false;
  MasterLink masterLink{this};
  int packetRecords = 0;
  // The opening a packet continues: its text and parameters, the rows read so far.
  QString packetSql;
  TParams packetParams;
  int packetOffset = 0;
  std::shared_ptr<PGresult> givenRows;  // the next opening's rows, read already
};

using TFDQuery = TQuery;

// The statements that write a cached dataset's changes. Parameters named like a
// field take the field's new value; OLD_ + field name takes its stored value;
// other parameters keep what the caller set. The statements may be swapped at
// any time, even between two applies.
class TUpdateSQL : public TDataSetUpdateObject {
public:
  explicit TUpdateSQL(TComponent *owner = nullptr);
  ~TUpdateSQL() override;

  TDBStringList *ModifySQL() { return sqlOf(ukModify); }
  TDBStringList *InsertSQL() { return sqlOf(ukInsert); }
  TDBStringList *DeleteSQL() { return sqlOf(ukDelete); }
  TDBStringList *SQL(TUpdateKind kind) { return sqlOf(kind); }
  TQuery *Query(TUpdateKind kind);

  TDataSet *DataSet() const override { return dataSet; }
  void SetDataSet(TDataSet *value) override;
  void SetParams(TUpdateKind kind);
  // Runs the statement; a write that touches no row (or several) is a failure.
  void ExecSQL(TUpdateKind kind);
  void Apply(TUpdateKind kind) override;

private:
  // The field each parameter of a statement takes (none: the parameter keeps its value), and
  // whether it takes the field's old value (a name "OLD_" and the field's).
  struct ParamField {
    QString name;  // the parameter's, held: the same text at the same place is the same name
    const TField *field;
    bool old;
  };
  // Found by name once for a statement's parameters and the dataset's fields as they are laid
  // out: a row of a hundred fields is written many times over.
  struct ParamFields {
    const TDataSet *dataSet = nullptr;
    quint64 layout = 0;
    std::vector<ParamField> params;
  };
  const std::vector<ParamField> &paramFields(TUpdateKind kind, const TParams &params);
  void setParams(TQuery *query, TUpdateKind kind);
  void execSQL(TQuery *query);
  TDBStringList *sqlOf(TUpdateKind kind) { return queries[kind]->SQL(); }
  TDataSet *dataSet = nullptr;
  std::unique_ptr<TQuery> queries[3];
  ParamFields paramFieldsOf[3];
};

// A stored procedure or function: StoredProcName is "SCHEMA.PROC", "SCHEMA.PACKAGE.MEMBER"
// or a name in the search path. Parameters (IN, OUT, IN OUT, and "Result" for a function's
// value) are read from the server when the code defines none.
class TStoredProc : public TDBDataSet {
public:
  explicit TStoredProc(TComponent *owner = nullptr) : TDBDataSet(owner) {}

  const QString &StoredProcName() const { return procName; }
  void SetStoredProcName(const QString &value);
  TParams &Params() { return params; }
  TParam *ParamByName(const QString &name) const { return params.ParamByName(name); }
  int ParamCount() const { return params.Count(); }

  void Prepare();
  bool Prepared() const { return prepared; }
  void UnPrepare() { prepared = false; }
  // Runs the routine; OUT and IN OUT parameters and Result take the answers.
  void ExecProc();
  // ExecProc in two steps, for one who sends the call with other statements: the call's
  // PostgreSQL text with its values in order (prepares when not prepared), then its answer.
  void Call(QString &text, QList<QVariant> &values);
  void TakeAnswer(const PGresult *res);

protected:
  void InternalOpen() override;

private:
  TParams params;
  QString procName;
  TRoutineSignature routine;
  bool prepared = false, returnsValue = false;
};
