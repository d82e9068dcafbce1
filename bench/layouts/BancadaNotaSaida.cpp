/*
 * Prints a set of notes through a layout and times it against a baseline in the same process.
 * RodaBancadaNotaSaida sets the file-level variables, makes one recorded print, and registers and
 * runs the benchmarks only when that print passes its checks. The benchmark functions receive
 * nothing but their State, so they reach the database, the session and the recorded data through
 * those variables, which must be set before the first round. The spool hook fills impressos, and
 * the recorded print and the timed ones are judged by the same Impressos test.
 */
#include "BancadaNotaSaida.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>

#include "BenchCluster.h"
#include "ImpressoraSozinha.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "SessaoBancada.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <Printers.h>

namespace {

// bancada and db point at the caller's B and at a local of RodaBancadaNotaSaida, so they hold only
// while that function runs.
const TBancadaNotaSaida *bancada = nullptr;
TestDatabase *db = nullptr;
PGconn *host = nullptr;
QString clausula;  // the notes, as the browser lists them
std::vector<textprint::Job> impressos;

size_t Folhas(const std::vector<textprint::Job> &jobs) {
  size_t n = 0;
  for (const textprint::Job &j : jobs) n += j.pages.size();
  return n;
}

// A trabalhos or folhas of 0 skips that count, but the notes must be marked 'I' in any case. The
// query counts rows, so a key listed twice in notas would match its row once and the total would
// fall short.
bool Impressos(const std::vector<textprint::Job> &jobs) {
  return (!bancada->trabalhos || jobs.size() == bancada->trabalhos) && (!bancada->folhas || Folhas(jobs) == bancada->folhas) &&
         db->Scalar("select count(*) from kovra_mat.nota_saida where situacao = 'I' and sequencial_nota_saida in (" +
                    clausula + ")") == QString::number(bancada->notas.size());
}

// The run on the open browser, as the clerk starts it.
void BM_Imprime(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    bancada->reabre(*db);
    impressos.clear();
    state.ResumeTiming();
    {
      // The layout takes the address of a TComponent pointer, so it gets that of a local copy;
      // F_Nota_Faturada keeps its value even if the layout writes through it.
      TComponent *tela = F_Nota_Faturada;
      bancada->layout(&tela);
    }
    state.PauseTiming();
    if (!Impressos(impressos)) state.SkipWithError("the notes were not printed and marked");
    state.ResumeTiming();
  }
}

// One printed run of the layout, recorded: the statements it sent and the jobs it laid out.
TInstrucoesGravadas gravadas;
// A copy apart from impressos, which BM_Imprime clears and refills on every run.
std::vector<textprint::Job> gravados;

// The layout's statements sent again alone, then the same placements on the text printer.
void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Puts the notes back off the clock, so the resent statements meet the same rows as the print
    // did.
    bancada->reabre(*db);
    state.ResumeTiming();
    gravadas.Envia(host);
    ImpressoraSozinha(gravados);
  }
}

void BM_ImpressoraSozinha(benchmark::State &state) {
  for (auto _ : state) ImpressoraSozinha(gravados);
}

// Registered only when linhaDeBase holds a function; calling an empty std::function would throw.
void BM_LinhaDeBase(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    bancada->reabre(*db);
    state.ResumeTiming();
    bancada->linhaDeBase();
  }
}

}  // namespace

// jsonb_populate_record keeps the source row and replaces only the named keys. With 182001, 219601
// and 50, g runs from 0 to 49 and the copies get 219601 to 219650. Origem selects both the order
// and the note, so the two must share that number. Orders go in before the notes that name them,
// and the closing semicolon lets a caller append more statements.
QString CopiasDaNota(int Origem, int Primeira, int N) {
  return QString("insert into kovra_ven.pedido select (jsonb_populate_record(p, jsonb_build_object("
                 "'sequencial_pedido', %2 + g, 'numero_pedido', %2 + g))).* "
                 "from kovra_ven.pedido p, generate_series(0, %3 - 1) g where p.sequencial_pedido = %1;"
                 "insert into kovra_mat.nota_saida select (jsonb_populate_record(n, jsonb_build_object("
                 "'sequencial_nota_saida', %2 + g, 'nota_saida', %2 + g, 'sequencial_pedido', %2 + g))).* "
                 "from kovra_mat.nota_saida n, generate_series(0, %3 - 1) g where n.sequencial_nota_saida = %1;")
      .arg(Origem)
      .arg(Primeira)
      .arg(N);
}

// Only builds the text; the caller runs it. Since between includes both ends, 219601 with N 50
// stops at 219650. Chained arg calls fill the lowest marker left, so %4 may stand before %3 in the
// text.
QString ReabreNotas(int Primeira, int N, int Empresa, int Sequencia) {
  return QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida between %1 and %2;"
                 "update kovra_mat.nota_saida_sequencia set sequencia_nota = %4 where codigo_empresa = %3")
      .arg(Primeira)
      .arg(Primeira + N - 1)
      .arg(Empresa)
      .arg(Sequencia);
}

int RodaBancadaNotaSaida(int argc, char **argv, const TBancadaNotaSaida &B) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  bancada = &B;
  base.Exec("update kovra_ven.parametros set utiliza_nfe = 0");
  B.prepara(base);
  // Refreshes the planner's statistics after the bulk inserts, before anything is timed.
  base.Exec("analyze");
  host = AbreSessaoDaBancada(base, B.empresa, B.notas);
  QStringList lista;
  // Fixed notation with no decimals keeps every digit of the key; the default format has six
  // significant digits and would turn 1234567 into 1.23457e+06.
  for (double n : B.notas) lista << QString::number(n, 'f', 0);
  clausula = lista.join(',');
  TRDprint::SetSetupHook([](TRDprint &p) {
    p.OpcoesPreview()->SetPreview(false);
    return true;
  });
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
  F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
  F_Nota_Faturada->clausula_in = clausula;
  B.reabre(base);
  // Recording covers the layout call alone: the form's creation and the reset come before it, and
  // it stops before the checks, so gravadas holds exactly one run.
  gravadas.Grava(DataModule_Library->Database1);
  {
    TComponent *tela = F_Nota_Faturada;
    B.layout(&tela);
  }
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  int saida = 1;
  // With trabalhos 0 the first test can pass with no job at all, hence the empty test before
  // front(). The text is looked for in the first job only.
  if (!Impressos(impressos) || (B.texto && (impressos.empty() || !impressos.front().Grid().contains(B.texto)))) {
    fprintf(stderr, "the notes were not printed on %zu jobs of %zu sheets and marked (%zu jobs, %zu sheets)\n", B.trabalhos,
            B.folhas, impressos.size(), Folhas(impressos));
  } else {
    gravados = impressos;
    gravadas.Prepara(host);
    std::printf("%zu statements a run, %d distinct\n", gravadas.Instrucoes.size(), gravadas.Distintas());
    // PrintRatio finds its figures by name, so linha must be the name registered below. A caller
    // that sets linhaDeBase must set base too.
    const char *linha = B.linhaDeBase ? B.base : "BM_ConsultasEImpressao";
    for (auto *b : {benchmark::RegisterBenchmark(B.impressao, BM_Imprime),
                    benchmark::RegisterBenchmark(linha, B.linhaDeBase ? BM_LinhaDeBase : BM_ConsultasEImpressao),
                    benchmark::RegisterBenchmark("BM_ImpressoraSozinha", BM_ImpressoraSozinha)}) {
      // One iteration makes each sample one whole print, with no automatic search for an iteration
      // count.
      b->Unit(benchmark::kMillisecond)->Iterations(1);
      if (B.repeticoes > 1) b->Repetitions(B.repeticoes)->ReportAggregatesOnly(true);
    }
    // in rounds, the layout and its baselines in turn: a busy machine moves them alike
    RatioReporter reporter;
    reporter.RunRounds(B.rondas);
    reporter.PrintRatio(B.impressao, linha, B.meta);
    reporter.PrintRatio(B.impressao, "BM_ImpressoraSozinha", 0);
    // The exit code tells whether the recorded print came out; the ratios do not enter into it.
    saida = 0;
  }
  TRDprint::SetSetupHook(nullptr);
  TRDprint::SetSpoolHook(nullptr);
  // The form has no owner, so it is deleted by hand, before the library is shut down and the
  // connection closed.
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return saida;
}
