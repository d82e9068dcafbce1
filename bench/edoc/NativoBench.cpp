// The component e-document manager against its own database work, in one run:
// opening it on a load list of 50 notes against the queries it opens, alone
// (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc_Nativo.h"

namespace {

constexpr int kRomaneio = 2599, kNotas = 50;

// Leaves list 14 with this one load list. Both benchmarks call it in every pass, so neither
// depends on what the pass before left behind.
void Romaneio() {
  LimpaClausulaIn(14);
  InsereClausulaIn(14, kRomaneio);
}

void BM_AbreGerenciador(benchmark::State &state) {
  TScriptedDialogs dialogs;
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  for (auto _ : state) {
    Romaneio();
    // The demo company has no certificate: its box, then the screen, closed at once.
    dialogs.Answer(mrOk, "certificado digital");
    // Sets the modal result as soon as the screen is shown, so the call returns without a user.
    dialogs.OnModal("F_eDoc_Nativo", [](TForm &f) { f.SetModalResult(mrCancel); });
    edoc->gerenciarRomaneio();
    benchmark::DoNotOptimize(edoc->Q_Romaneio->RecordCount());
  }
}

// The datasets the opening runs, with the parameters it gives them.
void BM_ConsultasDoGerenciador(benchmark::State &state) {
  TScriptedDialogs dialogs;
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  // The handlers that run after opening are removed, so that this side measures the bare queries
  // and not the work the screen attaches to them.
  for (TQuery *q : {edoc->Q_Romaneio, edoc->Q_Parametros, edoc->Q_ParametrosVendas}) q->AfterOpen = nullptr;
  for (auto _ : state) {
    Romaneio();
    for (TQuery *q : {edoc->Q_Romaneio, edoc->Q_Parametros, edoc->Q_ParametrosVendas}) {
      q->Close();
      // Every parameter gets 1, whatever its name, which fits the setup: its load list and notes
      // belong to company 1.
      for (int i = 0; i < q->Params().Count(); ++i) q->Params().Items(i)->SetAsFloat(1);
      q->Open();
    }
    // Timed here along with the three queries, so its cost counts on the query side of the ratio.
    benchmark::DoNotOptimize(PermiteContingenciaFSDA(1));
    benchmark::DoNotOptimize(edoc->Q_Romaneio->RecordCount());
    // Empties the list at the end of the pass; the next one fills it again through Romaneio.
    LimpaClausulaIn(14);
  }
}

// Each repetition calls the function anew, so creating the manager recurs but stays outside the
// timed loop.
BENCHMARK(BM_AbreGerenciador)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoGerenciador)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TestDatabase db;
  // Note g gets the id 25900 + g and a value of 100 * g, so the third is 25903 with 300. The load
  // list reaches the notes through nota_saida, which carries both ids.
  db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao)"
                  " values (%1, 1, trunc(oracle.sysdate()));"
                  "insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao,"
                  " forma_emissao, tipo_documento, data_emissao, valor_total, destinatario)"
                  " select 25900 + g, 1, '55', 1, 25900 + g, 'D', 1, 1, trunc(oracle.sysdate()), 100 * g,"
                  " 'SUPERMERCADO BOA COMPRA LTDA' from generate_series(1, %2) g;"
                  "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, id_nota_fiscal,"
                  " sequencial_romaneio) select 25900 + g, 1, 25900 + g, '1', 25900 + g, %1 from generate_series(1, %2) g;"
                  " analyze")
              .arg(kRomaneio)
              .arg(kNotas));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  // The managers are created inside the benchmarks, so the handle has to be set before these run.
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Opening may take half as long again as the queries: 15 ms against 10 ms is just at the limit.
  reporter.PrintRatio("BM_AbreGerenciador", "BM_ConsultasDoGerenciador", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
