// Suppliers' files per second through the reader's checks (goal: 500 or more), over 1,000
// signed and authorised NF-e 4.00 of 1 to 50 items, with two baselines measured in the
// same run over the same files: a bare parse ("x_bare_parse") and the schema check alone
// ("x_schema_alone", goal 1.5 or less).
#include "BenchNFe.h"
#include "RatioReporter.h"
#include "SupplierDocument.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <pugixml.hpp>

namespace {

struct Arquivos {
  TBenchCertificate certificado;
  QString pem = certificado.pem;
  std::vector<QByteArray> xml;
  Arquivos() {
    TspdNFe nfe;
    nfe.SetDiretorioEsquemas(QString(KOVRA_SCHEMA_DIR));
    nfe.SetCaminhoCertificado(certificado.file);
    nfe.SetSenhaCertificado("bench");
    for (int i = 0; i < 1000; ++i) {
      const int numero = 2000 + i;
      const QString assinada = nfe.AssinarNota(nfe.ConverterLoteParaXml(BenchNFeTx2(numero, 1 + i % 50)));
      const QString chave = assinada.section("Id=\"NFe", 1).left(44);
      xml.push_back(("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" + assinada +
                     "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chNFe>" + chave +
                     "</chNFe><dhRecbto>2024-03-05T14:10:00-03:00</dhRecbto><nProt>152240000000001</nProt>"
                     "<cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt></protNFe></nfeProc>")
                        .toUtf8());
    }
  }
};

Arquivos &Files() {
  static Arquivos a;
  return a;
}

void BM_SupplierDocumentChecks(benchmark::State &state) {
  const TSupplierDocumentSettings ajustes{QString(KOVRA_SCHEMA_DIR), Files().pem};
  size_t i = 0;
  for (auto _ : state) {
    const QByteArray &x = Files().xml[i++ % Files().xml.size()];
    benchmark::DoNotOptimize(TSupplierDocument::Load(x, "bench.xml", ajustes).Key());
  }
  state.counters["files_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SupplierDocumentChecks)->Unit(benchmark::kMicrosecond);

void BM_SchemaCheckAlone(benchmark::State &state) {
  const QString esquema = QString(KOVRA_SCHEMA_DIR) + "/nfe/procNFe_v4.00.xsd";
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ValidateXml(Files().xml[i++ % Files().xml.size()], esquema));
}
BENCHMARK(BM_SchemaCheckAlone)->Unit(benchmark::kMicrosecond);

void BM_BareParse(benchmark::State &state) {
  size_t i = 0;
  for (auto _ : state) {
    const QByteArray &x = Files().xml[i++ % Files().xml.size()];
    pugi::xml_document d;
    benchmark::DoNotOptimize(d.load_buffer(x.constData(), size_t(x.size())));
  }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  Files();
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_SupplierDocumentChecks", "BM_SchemaCheckAlone", 1.5);
  // The schema check alone costs 15 to 40 bare parses: 1.5 times the most of those.
  reporter.PrintRatio("BM_SupplierDocumentChecks", "BM_BareParse", 60);
  return 0;
}
