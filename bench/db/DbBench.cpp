// The dataset layer against raw libpq on the same server, in one run:
//   - walking a 100,000-row result (goal: TQuery at most 1.1x raw libpq in CPU);
//   - applying 10,000 cached inserts (goal: at most 1.1x raw prepared inserts).
// Prints each pair's ratio after the timings.
#include "DBTables.h"
#include "KitConfig.h"
#include "TestDatabase.h"

#include "BenchCluster.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// Times two kinds of work, walking a large result and inserting a batch, each done once through
// TQuery and once through libpq calls. main creates and fills the tables, then gives both sides
// the same connection: conn for libpq, and a TDatabase named Data_Base for the queries. Inserted
// ids start from 0 in each iteration and id is the primary key, so public.target has to be emptied
// between iterations. The reporter then compares the pairs by benchmark name.
constexpr int kWalkRows = 100000;
constexpr int kInserts = 10000;

TestDatabase *testDb;
PGconn *conn;
TDatabase *database;

// The column order matters to the libpq walk, which reads nome, valor and data as columns 1, 2 and
// 3.
const char *kWalkSql = "select id, nome, valor, data from public.walk order by id";

// Ends the process on a failed result, so no benchmark goes on to time errors. A good result is
// not freed here: the caller still has to call PQclear.
void check(PGresult *r) {
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
}

void exec(const char *sql) {
  PGresult *r = PQexec(conn, sql);
  check(r);
  PQclear(r);
}

// Reads every row's number, text and date-time into the project's types: what a screen loop does.
void BM_WalkRawLibpq(benchmark::State &state) {
  for (auto _ : state) {
    // The final 0 asks for results in text format, which is why numbers and dates are parsed
    // below.
    PGresult *r = PQexecParams(conn, kWalkSql, 0, nullptr, nullptr, nullptr, nullptr, 0);
    check(r);
    double sum = 0;
    qsizetype chars = 0;
    for (int i = 0, n = PQntuples(r); i < n; ++i) {
      double v = 0;
      const char *text = PQgetvalue(r, i, 2);
      // The length comes from libpq, so no scan for the terminator is needed. An empty or null
      // value would leave v at 0.
      std::from_chars(text, text + PQgetlength(r, i, 2), v);
      sum += v;
      chars += QString::fromUtf8(PQgetvalue(r, i, 1), PQgetlength(r, i, 1)).size();
      if (!state.range(0)) continue;
      // the same date-time value, built the cheapest way by hand
      const char *d = PQgetvalue(r, i, 3);
      // Reads digits at fixed positions, so it relies on the form "2024-01-01 00:01:00". For that
      // text num(0, 4) gives 2024 and num(14, 2) gives 1.
      auto num = [d](int at, int digits) {
        int v = 0;
        for (int k = at; k < at + digits; ++k) v = v * 10 + (d[k] - '0');
        return v;
      };
      const QDate day(num(0, 4), num(5, 2), num(8, 2));
      sum += QDateTime(day, QTime(num(11, 2), num(14, 2), num(17, 2)), Qt::UTC).date().year();
    }
    PQclear(r);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kWalkRows);
}

void BM_WalkTQuery(benchmark::State &state) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add(kWalkSql);
  for (auto _ : state) {
    // Opening inside the loop runs the query on each iteration, as PQexecParams does in the libpq
    // walk.
    q.Open();
    double sum = 0;
    qsizetype chars = 0;
    for (q.First(); !q.Eof(); q.Next()) {
      // Fields are looked up by name on every row, so that lookup is part of the measured cost.
      sum += q.FieldByName("VALOR")->AsFloat();
      chars += q.FieldByName("NOME")->AsString().size();
      if (state.range(0)) sum += q.FieldByName("DATA")->AsDateTime().date().year();
    }
    q.Close();
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kWalkRows);
}

void BM_InsertRawPrepared(benchmark::State &state) {
  exec("truncate public.target");
  PGresult *p = PQprepare(conn, "ins", "insert into public.target (id, nome, valor) values ($1, $2, $3)", 3, nullptr);
  check(p);
  PQclear(p);
  for (auto _ : state) {
    // One transaction holds the whole batch; without it each insert would commit by itself.
    exec("begin");
    for (int i = 0; i < kInserts; ++i) {
      // These three must stay alive until PQexecPrepared returns, since values holds only pointers
      // into them. Null lengths and formats mean zero-terminated text parameters.
      const QByteArray id = QByteArray::number(i), nome = "item " + id, valor = QByteArray::number(i * 1.25);
      const char *values[] = {id.constData(), nome.constData(), valor.constData()};
      PGresult *r = PQexecPrepared(conn, "ins", 3, values, nullptr, nullptr, 0);
      check(r);
      PQclear(r);
    }
    exec("commit");
    // Emptying the table is left out of the time, but must happen before the next iteration
    // inserts the same ids.
    state.PauseTiming();
    exec("truncate public.target");
    state.ResumeTiming();
  }
  // The library may call this function several times while it settles the iteration count.
  // Preparing "ins" again on the same session would fail if the name were still taken.
  exec("deallocate ins");
  state.SetItemsProcessed(state.iterations() * kInserts);
}

void BM_InsertCachedUpdates(benchmark::State &state) {
  exec("truncate public.target");
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("select id, nome, valor from public.target");
  TUpdateSQL update;
  // The parameter names match the dataset's fields, which supply the values for each inserted row.
  update.InsertSQL()->Add("insert into public.target (id, nome, valor) values (:ID, :NOME, :VALOR)");
  q.SetUpdateObject(&update);
  q.SetCachedUpdates(true);
  for (auto _ : state) {
    // Filling the dataset is not timed. Only ApplyUpdates and CommitUpdates are, to set against
    // the libpq loop of inserts.
    state.PauseTiming();
    q.Open();
    for (int i = 0; i < kInserts; ++i) {
      q.Append();
      q.FieldByName("ID")->SetAsInteger(i);
      q.FieldByName("NOME")->SetAsString("item " + QString::number(i));
      q.FieldByName("VALOR")->SetAsFloat(i * 1.25);
      q.Post();
    }
    state.ResumeTiming();
    q.ApplyUpdates();
    q.CommitUpdates();
    state.PauseTiming();
    q.Close();
    exec("truncate public.target");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}

// Argument 1: the date-time column is read too.
BENCHMARK(BM_WalkRawLibpq)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The arguments become part of the names, giving "BM_WalkTQuery/0" and "BM_WalkTQuery/1", which
// main uses to ask for the ratios.
BENCHMARK(BM_WalkTQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertRawPrepared)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertCachedUpdates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  testDb = &db;
  conn = db.ConnectAdmin();
  // Row g holds g * 1.5 and a time g minutes into 2024: row 3 has 4.50 and 00:03:00. The analyze
  // gives the planner statistics for the newly filled table.
  db.Exec(QString("create table public.walk (id numeric primary key, nome varchar(40), valor numeric(14,2), data "
                  "timestamp(0)); insert into public.walk select g, 'nome ' || g, g * 1.5, timestamp '2024-01-01' + "
                  "g * interval '1 minute' from generate_series(1, %1) g; analyze public.walk;"
                  "create table public.target (id numeric primary key, nome varchar(40), valor numeric(14,2));")
              .arg(kWalkRows));
  TDatabase dataBase;
  dataBase.SetDatabaseName("Data_Base");
  dataBase.SetHandle(conn);
  database = &dataBase;
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_WalkTQuery/0", "BM_WalkRawLibpq/0", 1.1);
  reporter.PrintRatio("BM_WalkTQuery/1", "BM_WalkRawLibpq/1", 1.1);
  reporter.PrintRatio("BM_InsertCachedUpdates", "BM_InsertRawPrepared", 1.1);
  // dataBase is destroyed only after PQfinish, so the handle is taken from it first and it is not
  // left holding a closed connection.
  dataBase.SetHandle(nullptr);
  PQfinish(conn);
  return 0;
}
