/*
 * Prints the note once through the dialog's button, then calls the layout directly with recording
 * on, and times that call against a replay of its statements and placements. The benchmark
 * functions receive only a State, so the dialog, connection and recordings reach them through
 * file-level variables that must be filled before the rounds start.
 */
#include "BancadaCertificadoAvulso.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "ImpressoraSozinha.h"
#include "InstrucoesGravadas.h"
#include "NotaAvulsaBench.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <ExtCtrls.h>
#include <Forms.h>
#include <RDprint.h>
#include <StdCtrls.h>

namespace {

const TBancadaCertificadoAvulso *bancada = nullptr;
TF_Rel_Nota_Avulsa_Certificado_Inspecao *dialogo = nullptr;
PGconn *host = nullptr;
// trabalho is overwritten by each job the spool hook receives; gravado is the copy of the button's
// print that the baselines replay.
textprint::Job trabalho, gravado;
TInstrucoesGravadas gravadas;

// The layout's call as the print button makes it, on a job discarded once laid out.
bool Imprime() {
  TRDprint *p = dialogo->RDprint1;
  p->Abrir();
  {
    // The layout takes a pointer to a pointer; a local copy keeps the global form pointer out of
    // its reach.
    TComponent *tela = F_Rel_Nota_Avulsa_Certificado_Inspecao;
    bancada->layout(&tela);
  }
  benchmark::DoNotOptimize(p->Job().Grid());
  const bool folhas = p->Job().pages.size() == size_t(bancada->folhas);
  p->Descartar();
  return folhas;
}

void BM_Imprime(benchmark::State &state) {
  for (auto _ : state) {
    const bool folhas = Imprime();
    // The sheet check stays outside the measured time.
    state.PauseTiming();
    if (!folhas) state.SkipWithError("the document was not printed on its sheets");
    state.ResumeTiming();
  }
}

void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    gravadas.Envia(host);
    ImpressoraSozinha({gravado}, comp17, SemAcento);
  }
}

void BM_ImpressoraSozinha(benchmark::State &state) {
  for (auto _ : state) ImpressoraSozinha({gravado}, comp17, SemAcento);
}

}  // namespace

int RodaBancadaCertificadoAvulso(int argc, char **argv, const TBancadaCertificadoAvulso &B) {
  // Comes before QApplication, which reads the platform from the environment when constructed.
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bancada = &B;
  TestDatabase base;
  CriaNotaAvulsa(base, B.nota, B.itens);
  // One connection serves both the dialog's database and the replay, so both sides run in the same
  // session.
  host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  dialogo = DialogoDaNota(B.nota, B.tipo, B.exportacao);
  if (B.observacao) dialogo->Memo1->SetText(B.observacao);
  dialogo->B_ImprimeClick(dialogo);
  int saida = 1;
  bool gravou = false;
  if (trabalho.pages.size() == size_t(B.folhas)) {
    gravado = trabalho;
    // Recording starts after the button's print, so statements sent only by the button stay out of
    // the baseline.
    gravadas.Grava(DataModule_Library->Database1);
    gravou = Imprime();
    // Left on, recording would add every measured run's statements to the replay.
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
  }
  if (!gravou) {
    fprintf(stderr, "the document was not printed on %d sheets (%d)\n", B.folhas, int(trabalho.pages.size()));
  } else {
    gravadas.Prepara(host);
    std::printf("%zu statements a run, %d distinct\n", gravadas.Instrucoes.size(), gravadas.Distintas());
    for (auto *b : {benchmark::RegisterBenchmark(B.impressao, BM_Imprime),
                    benchmark::RegisterBenchmark("BM_ConsultasEImpressao", BM_ConsultasEImpressao),
                    benchmark::RegisterBenchmark("BM_ImpressoraSozinha", BM_ImpressoraSozinha)})
      b->Unit(benchmark::kMillisecond)->Iterations(1);
    // in rounds, the layout and its baselines in turn: a run takes some milliseconds, so one busy
    // moment of a shared machine would otherwise decide the figure
    RatioReporter reporter;
    reporter.RunRounds(B.rondas);
    // The goal is only printed: 6 ms against 4 ms shows 1.50x, and a higher ratio still returns 0.
    reporter.PrintRatio(B.impressao, "BM_ConsultasEImpressao", 1.5);
    reporter.PrintRatio(B.impressao, "BM_ImpressoraSozinha", 0);
    saida = 0;
  }
  // The dialog and library go before the connection they use is closed; base, a local, is
  // destroyed after that.
  TRDprint::SetSpoolHook(nullptr);
  dialogo->Free();
  FinalizaBiblioteca();
  PQfinish(host);
  return saida;
}
