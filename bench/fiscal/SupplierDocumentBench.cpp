// Suppliers' files per second through the reader's checks (goal: 500 or more), over 1,000
// signed and authorised files as suppliers and carriers send them: NF-e 4.00 of 1 to 50
// items (eight in ten), NF-e 3.10 of 1 to 50 items and CT-e 4.00 (one in ten each). Two
// baselines are measured in the same run over the same files: a bare parse
// ("x_bare_parse") and the schema check alone, each file against its layout's schema
// ("x_schema_alone", goal 1.5 or less).
#include "BenchNFe.h"
#include "Certificate.h"
#include "FiscalFixtures.h"
#include "NotasDemo.h"
#include "RatioReporter.h"
#include "SupplierDocument.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <pugixml.hpp>

#include <cstdio>

namespace {

// Each benchmark reads every file once a round, so that all of them measure the same mix.
constexpr int kArquivos = 1000;

struct Arquivo {
  QByteArray xml;
  QString esquema;  // its layout's schema, for the schema check alone
};

// The protocol of an authorised document of the kind ("NFe", "CTe") in the layout.
QString Protocolo(const QString &tipo, const QString &versao, const QString &chave) {
  return "<prot" + tipo + " versao=\"" + versao + "\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><ch" + tipo + ">" +
         chave + "</ch" + tipo + "><dhRecbto>2024-03-05T14:10:00-03:00</dhRecbto><nProt>152240000000001</nProt>"
         "<cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt></prot" + tipo + ">";
}

struct Arquivos {
  TBenchCertificate certificado;
  QString pem = certificado.pem;
  std::vector<Arquivo> arquivos;
  int nfe400 = 0, nfe310 = 0, cte400 = 0;
  Arquivos() {
    const QString esquemas = QString(KOVRA_SCHEMA_DIR);
    TspdNFe nfe;
    TspdCTe cte;
    for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&nfe, &cte}) {
      c->SetDiretorioEsquemas(esquemas);
      c->SetCaminhoCertificado(certificado.file);
      c->SetSenhaCertificado("bench");
    }
    const auto a1 = TA1Certificate::Load(certificado.file, "bench");
    for (int i = 0; i < kArquivos; ++i) {
      const int numero = 2000 + i;
      if (i % 10 == 9) {
        const QString assinado = cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2(QString::number(numero))));
        const QString chave = assinado.section("Id=\"CTe", 1).left(44);
        arquivos.push_back({("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" + assinado +
                             Protocolo("CTe", "4.00", chave) + "</cteProc>")
                                .toUtf8(),
                            esquemas + "/cte/procCTe_v4.00.xsd"});
        ++cte400;
        continue;
      }
      const QString assinada = nfe.AssinarNota(nfe.ConverterLoteParaXml(BenchNFeTx2(numero, 1 + i % 50)));
      const QString chave = assinada.section("Id=\"NFe", 1).left(44);
      const QByteArray proc = ("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + assinada +
                               Protocolo("NFe", "4.00", chave) + "</nfeProc>")
                                  .toUtf8();
      if (i % 10 == 8) {
        arquivos.push_back({NotaNoLeiaute310(proc, *a1), esquemas + "/nfe/procNFe_v3.10.xsd"});
        ++nfe310;
      } else {
        arquivos.push_back({proc, esquemas + "/nfe/procNFe_v4.00.xsd"});
        ++nfe400;
      }
    }
  }
};

Arquivos &Files() {
  static Arquivos a;
  return a;
}

TSupplierDocumentSettings Ajustes() { return {QString(KOVRA_SCHEMA_DIR), Files().pem}; }

void BM_SupplierDocumentChecks(benchmark::State &state) {
  const TSupplierDocumentSettings ajustes = Ajustes();
  size_t i = 0;
  for (auto _ : state) {
    const QByteArray &x = Files().arquivos[i++ % Files().arquivos.size()].xml;
    benchmark::DoNotOptimize(TSupplierDocument::Load(x, "bench.xml", ajustes).Key());
  }
  state.counters["files_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SupplierDocumentChecks)->Unit(benchmark::kMicrosecond)->Iterations(kArquivos);

void BM_SchemaCheckAlone(benchmark::State &state) {
  size_t i = 0;
  for (auto _ : state) {
    const Arquivo &a = Files().arquivos[i++ % Files().arquivos.size()];
    benchmark::DoNotOptimize(ValidateXml(a.xml, a.esquema));
  }
}
BENCHMARK(BM_SchemaCheckAlone)->Unit(benchmark::kMicrosecond)->Iterations(kArquivos);

void BM_BareParse(benchmark::State &state) {
  size_t i = 0;
  for (auto _ : state) {
    const QByteArray &x = Files().arquivos[i++ % Files().arquivos.size()].xml;
    pugi::xml_document d;
    benchmark::DoNotOptimize(d.load_buffer(x.constData(), size_t(x.size())));
  }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond)->Iterations(kArquivos);

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  // every file passes every check, or the figures measure refusals
  for (const Arquivo &a : Files().arquivos) {
    try {
      TSupplierDocument::Load(a.xml, "bench.xml", Ajustes());
    } catch (const ESupplierDocumentError &e) {
      std::fprintf(stderr, "%s\n", qPrintable(e.Text()));
      return 1;
    }
  }
  std::printf("files: %d NF-e 4.00, %d NF-e 3.10, %d CT-e 4.00\n", Files().nfe400, Files().nfe310, Files().cte400);
  RatioReporter reporter;
  reporter.RunRounds();
  if (reporter.Ran("BM_SupplierDocumentChecks"))
    std::printf("%-53s = %.0f files a second (median of the rounds) (goal at least 500)\n", "BM_SupplierDocumentChecks",
                1e6 / reporter.Real("BM_SupplierDocumentChecks"));
  reporter.PrintRatio("BM_SupplierDocumentChecks", "BM_SchemaCheckAlone", 1.5);
  // The schema check alone costs 15 to 40 bare parses: 1.5 times the most of those.
  reporter.PrintRatio("BM_SupplierDocumentChecks", "BM_BareParse", 60);
  return 0;
}
