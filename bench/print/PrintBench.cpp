// Pages per second of a text job of 1,000 sheets: laid out through the text
// printer and rendered to the page grid and to ESC/P bytes, against the
// baseline of writing the same texts into plain lines.
#include "EscP.h"
#include "RDprint.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 1000;

// A sheet like an outbound note: a header block, 30 item lines, totals.
void PrintSheet(TRDprint &rd, int sheet) {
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

textprint::Job BuildJob() {
  textprint::Job job;
  TRDprint::SetSpoolHook([&job](const TRDprint &, const textprint::Job &printed) { job = printed; });
  TRDprint rd;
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
  return job;
}

void PagesPerSecond(benchmark::State &state) {
  state.counters["pages_per_second"] = benchmark::Counter(double(kPages), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_TextJobToGridAndEscP(benchmark::State &state) {
  for (auto _ : state) {
    const textprint::Job job = BuildJob();
    benchmark::DoNotOptimize(job.Grid());
    benchmark::DoNotOptimize(EncodeEscP(job, TCodePage::CP850));
  }
  PagesPerSecond(state);
}
BENCHMARK(BM_TextJobToGridAndEscP)->Unit(benchmark::kMillisecond);

// The least any renderer does: the same texts copied into fixed lines.
void BM_BaselinePlainLines(benchmark::State &state) {
  const textprint::Job job = BuildJob();
  for (auto _ : state) {
    QByteArray out;
    for (const textprint::Page &page : job.pages) {
      std::vector<QByteArray> lines(size_t(page.GridLines()), QByteArray(page.GridColumns(), ' '));
      for (const textprint::PlacedText &t : page.texts) {
        const QByteArray bytes = t.text.toLatin1();
        lines[size_t(t.line - 1)].replace(t.column - 1, bytes.size(), bytes);
      }
      for (const QByteArray &line : lines) out += line + "\r\n";
    }
    benchmark::DoNotOptimize(out);
  }
  PagesPerSecond(state);
}
BENCHMARK(BM_BaselinePlainLines)->Unit(benchmark::kMillisecond);

}  // namespace
