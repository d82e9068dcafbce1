// The DANFE as a print run makes it: 1,000 DANFEs of a 10-item note drawn into one PDF,
// against the same 1,000 pages written blank (goal: at most 20 times), the same DANFEs laid
// out without the PDF writer, and one note of 990 items against its own sheets blank, with
// its absolute time. Beside them, what any DANFE costs before a value is laid out: the
// reading of the lot's XML and the compression of the sheets' contents.
#include "DocumentForm.h"
#include "FormFixtures.h"
#include "RatioReporter.h"
#include "Report.h"
#include "spdNFe.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <memory>
#include <vector>

namespace {

QTemporaryDir &Pasta() {
  static QTemporaryDir pasta;
  return pasta;
}

// The note authorised in production (no homologation mark to draw).
QString Autorizada(int itens) {
  TNotaTeste n;
  n.nNF = QString::number(8000 + itens);
  n.itens = itens;
  n.duplicatas = 2;
  n.frete = true;
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(KOVRA_SCHEMA_DIR);
  const QString xml = nfe.ConverterLoteParaXml(NotaTx2(n).replace("tpAmb_B24=2", "tpAmb_B24=1"));
  return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + xml +
         "<protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>SVRS</verAplic><dhRecbto>2024-03-05T14:10:00-03:00"
         "</dhRecbto><nProt>152240000000001</nProt><cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt>"
         "</protNFe></nfeProc>";
}

const QString &Lote() {
  static const QString lote = [] {
    const QString nota = Autorizada(10);
    QString l;
    for (int i = 0; i < 1000; ++i) l += nota;
    return l;
  }();
  return lote;
}

int Folhas(const QString &xml) {
  TDocumentForm form(dfDanfe, xml, {});
  form.Report().Prepare();
  return form.Report().PageCount();
}

void Danfes(benchmark::State &state, const QString &xml) {
  for (auto _ : state) {
    TDocumentForm form(dfDanfe, xml, {});
    form.Report().ExportToPdf(Pasta().filePath("danfes.pdf"));
  }
}

void EmBranco(benchmark::State &state, int folhas) {
  for (auto _ : state) {
    TCustomReport report;
    report.OnLayout = [folhas](TCustomReport *, std::vector<TReportPage> &paginas) { paginas.resize(size_t(folhas)); };
    report.ExportToPdf(Pasta().filePath("branco.pdf"));
  }
}

void BM_MilDanfesDe10Itens(benchmark::State &state) { Danfes(state, Lote()); }
BENCHMARK(BM_MilDanfesDe10Itens)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The layout alone, without the PDF writer: the forms' own share of the time.
void BM_MilDanfesSoDesenho(benchmark::State &state) {
  for (auto _ : state) {
    TDocumentForm form(dfDanfe, Lote(), {});
    form.Report().Prepare();
    benchmark::DoNotOptimize(form.Report().PageCount());
  }
}
BENCHMARK(BM_MilDanfesSoDesenho)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_MilFolhasEmBranco(benchmark::State &state) { EmBranco(state, Folhas(Lote())); }
BENCHMARK(BM_MilFolhasEmBranco)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The form made and nothing drawn: the lot's XML read and its documents found.
void BM_MilLeiturasDoXml(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(TDocumentForm(dfDanfe, Lote(), {}).Documentos().size());
}
BENCHMARK(BM_MilLeiturasDoXml)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The contents of the lot's sheets as the writer made them: its streams without a dictionary
// of their own, inflated back.
std::vector<QByteArray> Conteudos() {
  const QString arquivo = Pasta().filePath("conteudos.pdf");
  TDocumentForm(dfDanfe, Lote(), {}).Report().ExportToPdf(arquivo);
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = f.readAll();
  const QByteArray semDicionario = "<< /Filter /FlateDecode /Length ";
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflador(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  std::vector<QByteArray> lidos;
  QByteArray conteudo(1 << 20, Qt::Uninitialized);
  for (qsizetype de = pdf.indexOf(semDicionario); de >= 0; de = pdf.indexOf(semDicionario, de + 1)) {
    const qsizetype numero = de + semDicionario.size(), corpo = pdf.indexOf("stream\n", de) + 7;
    const qsizetype tamanho = pdf.mid(numero, pdf.indexOf(' ', numero) - numero).toLongLong();
    size_t feito = 0;
    if (libdeflate_zlib_decompress(inflador.get(), pdf.constData() + corpo, size_t(tamanho), conteudo.data(),
                                   size_t(conteudo.size()), &feito) != LIBDEFLATE_SUCCESS)
      return {};
    lidos.push_back(conteudo.left(qsizetype(feito)));
  }
  return lidos;
}

// The sheets' contents compressed again, at the level the writer gives a page.
void BM_MilFolhasSoCompressao(benchmark::State &state) {
  static const std::vector<QByteArray> conteudos = Conteudos();
  if (conteudos.size() < 1000) state.SkipWithError("the lot's sheets were not read back");
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(1), libdeflate_free_compressor);
  QByteArray saida(1 << 20, Qt::Uninitialized);
  for (auto _ : state)
    for (const QByteArray &c : conteudos)
      benchmark::DoNotOptimize(libdeflate_zlib_compress(compressor.get(), c.constData(), size_t(c.size()), saida.data(),
                                                        size_t(saida.size())));
  state.counters["conteudos"] = double(conteudos.size());
}
BENCHMARK(BM_MilFolhasSoCompressao)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

const QString &Nota990() {
  static const QString nota = Autorizada(990);
  return nota;
}

void BM_Danfe990Itens(benchmark::State &state) { Danfes(state, Nota990()); }
BENCHMARK(BM_Danfe990Itens)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_FolhasDo990EmBranco(benchmark::State &state) { EmBranco(state, Folhas(Nota990())); }
BENCHMARK(BM_FolhasDo990EmBranco)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);  // the PDF writer draws its texts with the GUI's fonts
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  reporter.RunRounds();
  std::printf("%-28s   %d sheets\n", "BM_Danfe990Itens", Folhas(Nota990()));
  reporter.PrintFigure("BM_Danfe990Itens", "ms", 1000);
  reporter.PrintRatio("BM_MilDanfesDe10Itens", "BM_MilFolhasEmBranco", 20);
  reporter.PrintRatio("BM_MilDanfesSoDesenho", "BM_MilFolhasEmBranco", 20);
  reporter.PrintRatio("BM_Danfe990Itens", "BM_FolhasDo990EmBranco", 20);
  reporter.PrintRatio("BM_MilLeiturasDoXml", "BM_MilFolhasEmBranco", 0);
  reporter.PrintRatio("BM_MilFolhasSoCompressao", "BM_MilFolhasEmBranco", 0);
  return 0;
}
