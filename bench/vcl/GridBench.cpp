// A grid grouped by two columns over 100,000 rows, in one run:
//   - opening the query and the grouped grid against opening the query alone
//     (goal: at most 1.5x);
//   - regrouping the open grid by two other columns (goal: under 300 ms, printed).
#include "DBTables.h"
#include "KitConfig.h"
#include "TestDatabase.h"
#include "cxGrid.h"

#include <QApplication>
#include "BenchCluster.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRows = 100000;
// Ordered by id, neighbouring rows fall in different regions (row 1 in region 1, row 2 in region
// 2), so the grid has to gather its groups from scattered rows.
const char *kSql = "select id, regiao, cliente, produto, peso from public.venda order by id";

// A view like the screens': four columns, grouped by region and customer, a
// footer sum and a group sum of the weight.
struct GroupedGrid {
  // Declared first and so destroyed last, after source and query. It is passed as owner to the
  // grid and the view, which is why nothing here deletes them.
  TForm form{nullptr};
  TQuery query;
  TDataSource source;
  TcxGrid *grid;
  TcxGridDBTableView *view;
  TcxGridDBColumn *regiao, *cliente, *produto, *peso;
  GroupedGrid() {
    query.SetDatabaseName("Data_Base");
    query.SQL()->Add(kSql);
    source.SetDataSet(&query);
    form.SetBounds(0, 0, 800, 600);
    grid = CreateControl<TcxGrid>(&form, &form, "cxGrid1");
    grid->SetAlign(alClient);
    view = new TcxGridDBTableView(&form);
    view->CreateColumn("colId", "ID", "Venda");
    regiao = view->CreateColumn("colRegiao", "REGIAO", "Região");
    cliente = view->CreateColumn("colCliente", "CLIENTE", "Cliente");
    produto = view->CreateColumn("colProduto", "PRODUTO", "Produto");
    peso = view->CreateColumn("colPeso", "PESO", "Peso");
    // Index 0 is the outer group level and 1 the inner one.
    regiao->SetGroupIndex(0);
    cliente->SetGroupIndex(1);
    peso->SetFooterSummary(skSum, ",0.000");
    peso->SetGroupSummary(skSum, ",0.000");
    view->SetShowFooter(true);
    view->SetGroupFooters(gfVisibleWhenExpanded);
    grid->Levels()->Add()->SetGridView(view);
    // Shown while no data source is attached, so the window's first appearance stays out of the
    // timed loops.
    form.Show();
  }
  void Open() {
    // Attached before the query opens, so that loading and grouping the rows count as part of the
    // opening.
    view->SetDataSource(&source);
    query.Open();
    QApplication::processEvents();  // laid out and painted
  }
  void Close() {
    query.Close();
    // Detaching the view makes the next Open start from an unbound grid again.
    view->SetDataSource(nullptr);
  }
};

void BM_OpenQuery(benchmark::State &state) {
  TQuery query;
  query.SetDatabaseName("Data_Base");
  query.SQL()->Add(kSql);
  for (auto _ : state) {
    query.Open();
    benchmark::DoNotOptimize(query.RecordCount());
    // Closing is left out of the time here and in the grouped benchmark, so the ratio compares
    // openings only.
    state.PauseTiming();
    query.Close();
    state.ResumeTiming();
  }
}

void BM_OpenGroupedGrid(benchmark::State &state) {
  GroupedGrid grid;
  for (auto _ : state) {
    grid.Open();
    benchmark::DoNotOptimize(grid.view->DataController()->Summary()->FooterSummaryValues(0));
    state.PauseTiming();
    grid.Close();
    state.ResumeTiming();
  }
}

void BM_Regroup(benchmark::State &state) {
  GroupedGrid grid;
  grid.Open();
  bool byProduct = false;
  for (auto _ : state) {
    byProduct = !byProduct;
    // Region stays the outer level while the inner one alternates, so no pass repeats the grouping
    // already in place; -1 ungroups a column. The seeded rows give 5 customers per region (100
    // inner groups of 1,000 rows) and 2 products per region (40 groups of 2,500).
    grid.cliente->SetGroupIndex(byProduct ? -1 : 1);
    grid.produto->SetGroupIndex(byProduct ? 1 : -1);
    QApplication::processEvents();
    benchmark::DoNotOptimize(grid.view->DataController()->RowCount());
  }
}

BENCHMARK(BM_OpenQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGroupedGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regroup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  PGconn *conn = db.ConnectAdmin();
  // 20 regions, 50 customers and 40 products spread over the rows.
  db.Exec(QString("create table public.venda (id numeric primary key, regiao varchar(20), cliente varchar(40), "
                  "produto varchar(40), peso numeric(14,3)); insert into public.venda select g, 'Região ' || mod(g, 20), "
                  "'Cliente ' || mod(g * 7, 50), 'Produto ' || mod(g * 13, 40), mod(g, 1000) * 0.125 "
                  "from generate_series(1, %1) g; analyze public.venda;")
              .arg(kRows));
  TDatabase dataBase;
  // The queries name this same database, so it must be set up before the rounds run.
  dataBase.SetDatabaseName("Data_Base");
  dataBase.SetHandle(conn);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_OpenGroupedGrid", "BM_OpenQuery", 1.5);
  // Skipped when the benchmark did not run, as under a filter.
  if (reporter.Ran("BM_Regroup"))
    std::printf("%-28s   %.0f ms (goal under 300 ms)\n", "BM_Regroup", reporter.Real("BM_Regroup"));
  // Lets go of the connection before it is finished, since dataBase lives until main returns and
  // would otherwise hold a closed handle.
  dataBase.SetHandle(nullptr);
  PQfinish(conn);
  return 0;
}
