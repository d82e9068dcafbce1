// The outside emitter's NF-e text of 200 notes of kind "F" against its queries' own time, in
// one run: gerarNFe of 200 copies of demo note 31401 (emitter type 2, into a temporary
// folder) against the header query and each note's item query opened alone and read to
// their end (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_NFe.h"

namespace {

// The copies take the ids after this base, 3140001 to 3140200. Their item ids are g * 100 plus
// what is left of the demo item's id after 3140100, so item 3140101 becomes 314000101 on the first
// copy; suffixes below 100 keep the copies from colliding.
constexpr int kPrimeira = 3140000;
constexpr int kNotas = 200;

// Built on the first call, which a benchmark makes after main has given the library its
// connection, and shared by both benchmarks from then on. F_NFe is set to the same form before
// anyone uses it.
TF_NFe *Tela() {
  static TF_NFe *f = [] {
    auto *t = new TF_NFe(nullptr);
    F_NFe = t;
    return t;
  }();
  return f;
}

// Points at a local of main, set before the benchmarks run and valid only while main is in its
// body.
TScriptedDialogs *dialogos = nullptr;

void BM_GerarNFe(benchmark::State &state) {
  TF_NFe *f = Tela();
  TNronf nronf{};
  // The array is filled from index 1: nronf[1] is 3140001 and nronf[200] is 3140200, while slot 0
  // keeps its zero. A larger kNotas must still fit TNronf.
  for (int i = 1; i <= kNotas; ++i) nronf[i] = kPrimeira + i;
  for (auto _ : state) {
    // One answer is queued for each pass, ahead of the call that shows the message, so passes and
    // answers stay in step.
    dialogos->Answer(mrOk, "gerado com sucesso!");
    f->gerarNFe(nronf, kNotas, "F", -1, 0);
    benchmark::DoNotOptimize(f->TextoGerado.size());
  }
}

// Converts each field of each row to text, so the baseline pays for fetching and conversion and
// not only for the execution. Closing at the end leaves the query ready for the next parameter
// value; an empty result just skips the loop.
void Le(TQuery *q) {
  q->Open();
  for (q->First(); !q->Eof(); q->Next())
    for (int c = 0; c < q->FieldCount(); ++c) benchmark::DoNotOptimize(q->Fields(c)->AsString());
  q->Close();
}

// The header query of the 200 notes and the item query of each, opened alone.
void BM_ConsultasDoTexto(benchmark::State &state) {
  TF_NFe *f = Tela();
  // List 1 is emptied first so that no earlier key joins the 200, and it is filled outside the
  // timed loop, so the baseline does not include that cost.
  LimpaClausulaIn(1);
  for (int i = 1; i <= kNotas; ++i) InsereClausulaIn(1, kPrimeira + i);
  for (auto _ : state) {
    Le(f->Q_NF_Faturamento);
    for (int i = 1; i <= kNotas; ++i) {
      // The item query takes one note at a time, so a pass opens it 200 times after the single
      // header query.
      f->Q_NFItem_Faturamento->ParamByName("seq")->SetAsInteger(kPrimeira + i);
      Le(f->Q_NFItem_Faturamento);
    }
  }
}

// Only the aggregates of the five repetitions are reported. PrintRatio in main looks for the
// benchmarks by these function names, so a rename has to change both places.
BENCHMARK(BM_GerarNFe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoTexto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // The folder's path is written into the company's parameters below, and the folder is deleted
  // with its content when this object goes, so it has to outlive the benchmark run.
  QTemporaryDir pasta;
  // 200 copies of demo note 31401 with its items, batches, tax lines and titles.
  db.Exec(QString("insert into kovra_mat.nota_saida select (r).* from (select jsonb_populate_record(n, jsonb_build_object("
                  "'sequencial_nota_saida', g, 'nota_saida', g)) r"
                  " from kovra_mat.nota_saida n, generate_series(%1, %2) g where n.sequencial_nota_saida = 31401) x;"
                  "insert into kovra_ven.item_saida_produto select (r).* from (select jsonb_populate_record(i, jsonb_build_object("
                  "'id_item_saida_produto', g * 100 + i.id_item_saida_produto - 3140100, 'sequencial_nota_saida', g)) r"
                  " from kovra_ven.item_saida_produto i, generate_series(%1, %2) g where i.sequencial_nota_saida = 31401) x;"
                  "insert into kovra_ven.item_saida_produto_lote select (r).* from (select jsonb_populate_record(l, jsonb_build_object("
                  "'id_item_saida_produto_lote', g * 100 + l.id_item_saida_produto_lote - 3140100,"
                  " 'id_item_saida_produto', g * 100 + l.id_item_saida_produto - 3140100)) r"
                  " from kovra_ven.item_saida_produto_lote l, generate_series(%1, %2) g where l.id_item_saida_produto = 3140101) x;"
                  "insert into kovra_fis.tributacao_saida select (r).* from (select jsonb_populate_record(t, jsonb_build_object("
                  "'id_tributacao_saida', g * 100 + t.id_tributacao_saida - 3140100, 'sequencial_nota_saida', g,"
                  " 'id_item_saida_produto', g * 100 + t.id_item_saida_produto - 3140100)) r"
                  " from kovra_fis.tributacao_saida t, generate_series(%1, %2) g where t.sequencial_nota_saida = 31401) x;"
                  "update kovra_ven.parametros set tipo_emissor = 2, identificacao_ambiente_nfe = 2, pasta_destino_nfe = '%3'"
                  " where codigo_empresa = 1; analyze")
              .arg(kPrimeira + 1)
              .arg(kPrimeira + kNotas)
              .arg(pasta.path()));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  // Time zone and company belong to the session, so they are set on the very connection the
  // library is given afterwards.
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PGresult *r = PQexec(host, sessao.constData());
  PQclear(r);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TScriptedDialogs dialogs;
  dialogos = &dialogs;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_GerarNFe", "BM_ConsultasDoTexto", 1.5);
  // The library still holds the connection through its database, so it is shut down before
  // PQfinish frees that connection.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
