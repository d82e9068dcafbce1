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
#include "NotaEntradaComItens.h"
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

// The header's button, whose caption says which of the two it does.
void Clica(TF_Nota_Entrada_Novo *f, const char *legenda) {
  TF_Nota_Entrada_Detalhe_Novo *h = f->Detalhe;
  if (h->b_conferir_nota->Caption() != legenda) return;
  h->b_conferir_notaClick(h->b_conferir_nota);
}

bool Fechada() {
  PGresult *r = PQexec(host, "SELECT situacao FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = 103003");
  const bool f = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) == "F";
  PQclear(r);
  return f;
}

void BM_FechaNota(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  for (auto _ : state) {
    Clica(f, "&Fechar Nota");
    state.PauseTiming();
    if (!Fechada()) state.SkipWithError("the note did not close");
    Clica(f, "&Reabrir Nota");
    state.ResumeTiming();
  }
  if (!dialogs.Unexpected().isEmpty()) state.SkipWithError(dialogs.Unexpected().join("; ").toStdString().c_str());
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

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
  {
    // one closing warms the caches, the next is recorded
    TScriptedDialogs dialogs;
    TF_Nota_Entrada_Novo *f = NaNota(kNota);
    Clica(f, "&Fechar Nota");
    Clica(f, "&Reabrir Nota");
    Fechamento.Grava(DataModule_Library->Database1);
    Clica(f, "&Fechar Nota");
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    Clica(f, "&Reabrir Nota");
    Fechamento.Prepara(host);
    f->Q_Nota_Entrada->Cancel();
    delete f;
  }
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_FechaNota", "BM_InstrucoesDoFechamento", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
