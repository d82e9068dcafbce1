// Hestane's transit guide of a stand-alone note on the note's print dialog: 495 products on 50
// sheets, each closed by the dialog's Hestane block, in one run against the text printer laying
// out the same placements alone (ImpressoraSozinha).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "ImpressoraSozinha.h"
#include "NotaAvulsaBench.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Impressao_Certificado_Avulso_Lumaris.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <ExtCtrls.h>
#include <Forms.h>
#include <RDprint.h>
#include <StdCtrls.h>

namespace {

constexpr int kItens = 495, kFolhas = 50;
TF_Rel_Nota_Avulsa_Certificado_Inspecao *dialogo = nullptr;
textprint::Job trabalho, gravado;

// The layout on the dialog as its print button leaves it (the note's rows open), on an open
// job laid out on its grid: the rows, the placements and the dialog's fifty blocks.
void BM_ImprimeGuiaHestane(benchmark::State &state) {
  for (auto _ : state) {
    TRDprint *p = dialogo->RDprint1;
    p->Abrir();
    impressao_guia_transito_hestane(&F_Rel_Nota_Avulsa_Certificado_Inspecao);
    benchmark::DoNotOptimize(p->Job().Grid());
    const bool folhas = p->Job().pages.size() == size_t(kFolhas);
    p->Descartar();
    state.PauseTiming();
    if (!folhas) state.SkipWithError("the guide was not printed on 50 sheets");
    state.ResumeTiming();
  }
}

void BM_Impressao(benchmark::State &state) {
  for (auto _ : state) ImpressoraSozinha({gravado}, comp17, SemAcento);
}

BENCHMARK(BM_ImprimeGuiaHestane)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_Impressao)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  CriaNotaAvulsa(base, 222500, kItens);
  PGconn *host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  dialogo = DialogoDaNota(222500, 0, "ex_impressao_guia_transito_hestane");
  dialogo->B_ImprimeClick(dialogo);
  if (trabalho.pages.size() != size_t(kFolhas)) {
    fprintf(stderr, "the guide was not printed on 50 sheets (%d)\n", int(trabalho.pages.size()));
    return 1;
  }
  gravado = trabalho;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeGuiaHestane", "BM_Impressao", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  dialogo->Free();
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
