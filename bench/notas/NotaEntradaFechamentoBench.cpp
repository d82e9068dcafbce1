// "&Fechar Nota" on a 200-item incoming invoice against the database work it does, in one run:
// the closing (its checks, the database's validation, the stamps and the situation) against
// the statements that closing sent, recorded and sent alone (goal: at most 1.5x). The note is
// the demo's 93003, delivered as ordered, with 200 items more of a material no order expects;
// without an access key it asks the tax authority nothing. "&Reabrir Nota" between two closings
// is not measured.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "InstrucoesGravadas.h"
#include "NotaEntradaFechamento.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

namespace {

constexpr int kItens = 200;
constexpr int kNota = 103003;
PGconn *host = nullptr;
TInstrucoesGravadas Fechamento;

void BM_FechaNota(benchmark::State &state) { MedeFechamento(state, host, kNota); }

void BM_InstrucoesDoFechamento(benchmark::State &state) {
  for (auto _ : state) {
    Fechamento.Envia(host);
    state.PauseTiming();
    // the blocks that commit inside leave the note closed
    ExecOuEncerra(host, "UPDATE kovra_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 103003");
    state.ResumeTiming();
  }
  state.counters["instrucoes"] = double(Fechamento.Instrucoes.size());
}

BENCHMARK(BM_FechaNota)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstrucoesDoFechamento)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  AcrescentaItens(db, kItens, kNota);
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // a first closing warms the caches, the next is recorded
  GravaFechamento(Fechamento, host, kNota);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_FechaNota", "BM_InstrucoesDoFechamento", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
