#include "BancadaDevolucao.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include "BenchCluster.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "SessaoBancada.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <Printers.h>

namespace {

const TBancadaDevolucao *bancada = nullptr;
TestDatabase *db = nullptr;
TF_Devolucao_Nota_Saida *tela = nullptr;
PGconn *host = nullptr;
textprint::Job trabalho;

void BM_Imprime(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    bancada->reabre(*db);
    state.ResumeTiming();
    bancada->layout(tela, tela->RDprint1);
    state.PauseTiming();
    if (!bancada->marcadas(*db) || tela->RDprint1->Job().pages.size() != size_t(bancada->folhas))
      state.SkipWithError("the returns were not printed and marked");
    state.ResumeTiming();
  }
}

// One printed run of the layout, recorded: the statements it sent and the job it laid out.
TInstrucoesGravadas gravadas;
textprint::Job gravado;

// The layout's statements sent again alone, then the same placements on the text printer.
void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    bancada->reabre(*db);
    state.ResumeTiming();
    gravadas.Envia(host);
    TRDprint p;
    p.SetAcentuacao(tela->RDprint1->Acentuacao());  // the screen's printer prints without accents
    const textprint::Geometry &g = gravado.pages.front().geometry;
    p.SetTamanhoQteLinhas(g.lines);
    p.SetTamanhoQteColunas(g.columns);
    p.SetTamanhoQteLPP(Seis);
    p.Abrir();
    for (size_t k = 0; k < gravado.pages.size(); ++k) {
      if (k) p.Novapagina();
      for (const textprint::PlacedText &t : gravado.pages[k].texts) p.Imp(t.line, t.column, t.text);
    }
    p.Fechar();
  }
}

}  // namespace

int RodaBancadaDevolucao(int argc, char **argv, const TBancadaDevolucao &B) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  bancada = &B;
  B.prepara(base);
  base.Exec("analyze");
  host = AbreSessaoDaBancada(base, B.empresa, B.devolucoes);
  // the screen's print dialog and the printer's set-up confirm at once, as in a headless run
  qputenv("KOVRA_PRINT_TO", QDir::temp().filePath("kovra-devolucao-bench").toLocal8Bit());
  int saida = 1;
  {
    TF_Devolucao_Nota_Saida t(nullptr);
    tela = &t;
    TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
    B.reabre(base);
    gravadas.Grava(DataModule_Library->Database1);
    B.layout(tela, tela->RDprint1);
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    if (trabalho.pages.size() != size_t(B.folhas) || !B.marcadas(base)) {
      fprintf(stderr, "the returns were not printed on %d sheets and marked (%zu)\n", B.folhas, trabalho.pages.size());
    } else {
      gravado = trabalho;
      gravadas.Prepara(host);
      std::printf("%zu statements a run, %d distinct\n", gravadas.Instrucoes.size(), gravadas.Distintas());
      TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { benchmark::DoNotOptimize(job.Grid()); });
      for (auto *b : {benchmark::RegisterBenchmark(B.impressao, BM_Imprime),
                      benchmark::RegisterBenchmark("BM_ConsultasEImpressao", BM_ConsultasEImpressao)}) {
        b->Unit(benchmark::kMillisecond)->Iterations(1);
        if (B.repeticoes > 1) b->Repetitions(B.repeticoes)->ReportAggregatesOnly(true);
      }
      // in rounds, the layout and its baseline in turn: a busy machine moves both alike (a run is
      // short, so a loaded machine needs many of them)
      RatioReporter reporter;
      reporter.RunRounds(B.rondas);
      reporter.PrintRatio(B.impressao, "BM_ConsultasEImpressao", 1.5);
      saida = 0;
    }
    TRDprint::SetSpoolHook(nullptr);
    tela = nullptr;
  }
  FinalizaBiblioteca();
  PQfinish(host);
  return saida;
}
