// Slips per second to PDF for 1,000 slips (bar code, typed line and page of
// each worked out and drawn), against 1,000 blank pages from the same PDF
// writer. Prints the ratio after the timings.
#include "gbBoleto.h"

#include <QApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace {

// Works out and draws a thousand slips from one title on each pass, saves them as a PDF, and times
// that against a writer that emits as many empty pages. Both benchmarks publish the same rate
// counter, which main reads back from the reporter by benchmark name. They write through the
// folder pointer, so main sets it before it runs them.
constexpr int kSlips = 1000;
QTemporaryDir *folder = nullptr;

// One title is filled once and reused; only its number and amount change before each Slip() call.
// Slip 1 is for 100.37 and slip 1000 for 470.00.
std::vector<TgbSlip> Slips() {
  TgbTitulo titulo;
  titulo.Cedente.ContaBancaria.Banco.SetCodigo("237");
  titulo.Cedente.ContaBancaria.SetCodigoAgencia("1234");
  titulo.Cedente.ContaBancaria.SetNumeroConta("12345");
  titulo.Cedente.SetNome("FRIGORIFICO MODELO LTDA");
  titulo.Cedente.SetNumeroCPFCGC("011222333000181");
  titulo.Cedente.SetEnderecoCedente("RODOVIA BR 060, KM 388 ZONA RURAL - 75900-000 RIO VERDE GO");
  titulo.SetCarteira("09");
  titulo.SetDataVencimento(QDate(2025, 3, 15));
  titulo.SetDataProcessamento(QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
  titulo.SetLocalPagamento("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
  titulo.Sacado.SetNome("AÇOUGUE BOA CARNE LTDA");
  titulo.Sacado.SetNumeroCPFCGC("012345678000195");
  titulo.Sacado.Endereco.SetRua("RUA DAS PALMEIRAS 100");
  titulo.Instrucoes() << "Sujeito a protesto após 05 dias do vencimento.";
  std::vector<TgbSlip> slips;
  for (int i = 1; i <= kSlips; ++i) {
    titulo.SetNossoNumero(QString::number(i));
    titulo.SetValorDocumento(100 + i * 0.37);
    slips.push_back(titulo.Slip());
  }
  return slips;
}

void SlipsPerSecond(benchmark::State &state) {
  // The library multiplies this by the iterations and divides by the measured time: 2 iterations
  // in 4 s give 500 a second.
  state.counters["slips_per_second"] = benchmark::Counter(double(kSlips), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SlipsToPdf(benchmark::State &state) {
  // Slips() is called inside the timed loop, so working out the slips counts as well as drawing
  // them.
  for (auto _ : state) slippage::GravaPDF(Slips(), folder->filePath("slips.pdf"), "Boletos");
  SlipsPerSecond(state);
}
BENCHMARK(BM_SlipsToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same writer, page size and resolution, nothing drawn.
void BM_BlankPagesToPdf(benchmark::State &state) {
  for (auto _ : state) {
    QPdfWriter writer(folder->filePath("blank.pdf"));
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(slippage::PageSizeMm(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    // The painter already starts on a first page, so 999 calls make 1,000 pages.
    for (int i = 1; i < kSlips; ++i) writer.newPage();
    painter.end();
  }
  SlipsPerSecond(state);
}
BENCHMARK(BM_BlankPagesToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  // Set before QApplication is constructed, because the constructor loads the platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  folder = &dir;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Ran() leaves out a benchmark that a command-line filter skipped.
  for (const char *name : {"BM_SlipsToPdf", "BM_BlankPagesToPdf"})
    if (reporter.Ran(name)) std::printf("%-28s   %.0f slips a second (goal for slips at least 500)\n", name, reporter.Counter(name, "slips_per_second"));
  reporter.PrintRatio("BM_SlipsToPdf", "BM_BlankPagesToPdf", 40);
  return 0;
}
