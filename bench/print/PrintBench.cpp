// Pages per second of a text job of 1,000 sheets: laid out through the text
// printer and rendered to the page grid and to ESC/P bytes, against the
// baseline of the same layout calls writing their texts into plain lines.
// Goals: at least 10,000 pages a second, at most 3 times the baseline.
#include "EscP.h"
#include "RDprint.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 1000;

// A sheet like an outbound note: a header block, 30 item lines, totals.
template <class Printer>
void PrintSheet(Printer &rd, int sheet) {
  rd.ImpF(3, 144, QString::number(sheet).rightJustified(6, '0'), expandido);
  rd.ImpF(6, 5, QStringLiteral("VENDA DE PRODUTOS DO ESTABELECIMENTO"), comp17);
  rd.Imp(9, 5, QStringLiteral("FRIGORIFICO EXEMPLO LTDA - AÇOUGUE CENTRAL"));
  rd.Imp(9, 120, QStringLiteral("12.345.678/0001-90"));
  rd.Imp(11, 5, QStringLiteral("RUA DAS FLORES, 123 - CENTRO"));
  for (int line = 0; line < 30; ++line) {
    rd.Imp(20 + line, 3, QString::number(1000 + line).rightJustified(7));
    rd.Imp(20 + line, 12, QStringLiteral("PICANHA BOVINA RESFRIADA KG"));
    rd.Imp(20 + line, 95, QStringLiteral("     12,500"));
    rd.Imp(20 + line, 130, QStringLiteral("      1.234,56"));
  }
  rd.ImpF(55, 5, QStringLiteral("37.036,80"), negrito);
  rd.Imp(60, 5, QStringLiteral("TRANSPORTADORA EXEMPLO"));
}

// The job is read from the component after Fechar: copying it out of the spool
// hook would measure the copy, not the printer.
void BuildJob(TRDprint &rd) {
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &) {});
  rd.SetTamanhoQteLinhas(66);
  rd.SetTamanhoQteColunas(160);
  rd.SetFonteTamanhoPadrao(S20cpp);
  rd.Abrir();
  for (int sheet = 1; sheet <= kPages; ++sheet) {
    if (sheet > 1) rd.Novapagina();
    PrintSheet(rd, sheet);
  }
  rd.Fechar();
  TRDprint::SetSpoolHook(nullptr);
}

void PagesPerSecond(benchmark::State &state) {
  state.counters["pages_per_second"] = benchmark::Counter(double(kPages), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TextJobToGridAndEscP(benchmark::State &state) {
  for (auto _ : state) {
    TRDprint rd;
    BuildJob(rd);
    benchmark::DoNotOptimize(rd.Job().Grid());
    benchmark::DoNotOptimize(EncodeEscP(rd.Job(), TCodePage::CP850));
  }
  PagesPerSecond(state);
}
BENCHMARK(BM_TextJobToGridAndEscP)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The least any text printer does with the same calls: each text copied into
// fixed lines of its sheet, the sheets joined into one stream.
class PlainLines {
public:
  void Imp(int line, int column, const QString &text) {
    const QByteArray bytes = text.toLatin1();
    lines[size_t(line - 1)].replace(column - 1, bytes.size(), bytes);
  }
  void ImpF(int line, int column, const QString &text, TFonteSet) { Imp(line, column, text); }
  void Novapagina() {
    for (QByteArray &line : lines) {
      out += line;
      out += "\r\n";
      line.fill(' ');
    }
  }
  QByteArray out;

private:
  std::vector<QByteArray> lines = std::vector<QByteArray>(66, QByteArray(160, ' '));
};

void BM_BaselinePlainLines(benchmark::State &state) {
  for (auto _ : state) {
    PlainLines plain;
    for (int sheet = 1; sheet <= kPages; ++sheet) {
      PrintSheet(plain, sheet);
      plain.Novapagina();
    }
    benchmark::DoNotOptimize(plain.out);
  }
  PagesPerSecond(state);
}
BENCHMARK(BM_BaselinePlainLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.Ran("BM_TextJobToGridAndEscP"))
    std::printf("%-28s   %.0f pages a second (goal at least 10000)\n", "BM_TextJobToGridAndEscP",
                reporter.Counter("BM_TextJobToGridAndEscP", "pages_per_second"));
  reporter.PrintRatio("BM_TextJobToGridAndEscP", "BM_BaselinePlainLines", 3);
  return 0;
}
