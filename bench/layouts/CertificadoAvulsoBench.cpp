// Vantero's sanitary certificate of a stand-alone note on the note's print dialog: 890 products
// and an observation (50 sheets, the observation on the first and the last), in one run
// against the text printer laying out the same placements alone (ImpressoraSozinha); rounds of
// one run each side, in turn, the figure the rounds' median.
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
#include "U_Impressao_Certificado_Avulso_Vantero.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <ExtCtrls.h>
#include <Forms.h>
#include <RDprint.h>
#include <StdCtrls.h>

namespace {

constexpr int kItens = 890, kFolhas = 50, kRondas = 61;
TF_Rel_Nota_Avulsa_Certificado_Inspecao *dialogo = nullptr;
textprint::Job trabalho;

bool ImprimeCertificado() {
  trabalho = {};
  dialogo->B_ImprimeClick(dialogo);
  return trabalho.pages.size() == size_t(kFolhas);
}

// The layout on the dialog as its print button leaves it (the note's rows open), on an open
// job laid out on its grid: its one edibility query, the rows and the placements.
void BM_ImprimeCertificadoAvulso(benchmark::State &state) {
  for (auto _ : state) {
    TRDprint *p = dialogo->RDprint1;
    p->Abrir();
    impressao_certificado_sanitario_vantero(&F_Rel_Nota_Avulsa_Certificado_Inspecao);
    benchmark::DoNotOptimize(p->Job().Grid());
    const bool folhas = p->Job().pages.size() == size_t(kFolhas);
    p->Descartar();
    state.PauseTiming();
    if (!folhas) state.SkipWithError("the certificate was not printed on 50 sheets");
    state.ResumeTiming();
  }
}

textprint::Job gravado;

void BM_Impressao(benchmark::State &state) {
  for (auto _ : state) ImpressoraSozinha({gravado}, comp17, SemAcento);
}

BENCHMARK(BM_ImprimeCertificadoAvulso)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Impressao)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  CriaNotaAvulsa(base, 228000, kItens);
  PGconn *host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  dialogo = DialogoDaNota(228000, 1, "ex_impressao_certificado_sanitario_vantero");
  dialogo->Memo1->SetText("MANTER CONGELADO A -18 GRAUS; TRANSPORTE EM VEICULO FRIGORIFICO LACRADO");
  if (!ImprimeCertificado()) {
    fprintf(stderr, "the certificate was not printed on 50 sheets (%d)\n", int(trabalho.pages.size()));
    return 1;
  }
  gravado = trabalho;
  // in rounds, the layout and its baseline in turn: a run takes some milliseconds, so one busy
  // moment of a shared machine would otherwise decide the figure
  RatioReporter reporter;
  reporter.RunRounds(kRondas);
  reporter.PrintRatio("BM_ImprimeCertificadoAvulso", "BM_Impressao", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  dialogo->Free();
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
