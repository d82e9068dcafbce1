// The demo commitment term merged over 500 master records (a .docx copy written per
// record) against reading its master query alone, every column as text, in one run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_ImprimeDocumento.h"

namespace {

// Compares a document merge with the bare cost of reading the data behind it. main stores kMestre
// as the template's master query and loads the template's bytes into Modelo, so both benchmarks
// work from the same rows. BM_MesclaModelo writes the copies through the engine, while
// BM_LeConsultaMestre only walks the query. The rows, the template and the library's connection
// must all be in place before the benchmarks run.
constexpr int kRegistros = 500;
// The key range selects the records main inserts, 2720001 to 2720500.
const char *const kMestre =
    "SELECT R.SEQUENCIAL_ROMANEIO, TO_CHAR(R.DATA_EMISSAO, 'DD/MM/YYYY') DATA_ROMANEIO, E.RAZAO_SOCIAL EMPRESA,"
    " E.CNPJ CNPJ_EMPRESA, E.UF UF_EMPRESA, 1 QTD_NOTAS FROM KOVRA_VEN.ROMANEIO R, KOVRA_FIS.EMPRESA E"
    " WHERE E.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND R.SEQUENCIAL_ROMANEIO BETWEEN 2720000 AND 2729999"
    " ORDER BY R.SEQUENCIAL_ROMANEIO";

// The static is built on the first call and returned by reference, so main can fill it and the
// benchmark read it.
QByteArray &Modelo() {
  static QByteArray modelo;
  return modelo;
}

void BM_MesclaModelo(benchmark::State &state) {
  QTemporaryDir pasta;
  TComponent dono(nullptr);
  TModeloDocumentoMotor motor(&dono);
  for (auto _ : state) {
    // Queries are created and destroyed inside the loop, so their cost is part of each timed
    // merge.
    motor.criaConsultas(27201, 'D');
    int numero = 0;
    const QStringList copias =
        motor.mesclaDocumento(Modelo(), "TermoCompromisso.docx", pasta.path() + "/", numero, true, [](const QString &) {});
    motor.destroiConsultas();
    // One copy is expected for each master record.
    if (copias.size() != kRegistros) state.SkipWithError("wrong number of copies");
  }
}

void BM_LeConsultaMestre(benchmark::State &state) {
  for (auto _ : state) {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(kMestre);
    // Adding up the text sizes gives every conversion a use: six columns over 500 rows make 3000.
    qsizetype total = 0;
    for (q.Open(); !q.Eof(); q.Next())
      for (int i = 0; i < q.FieldCount(); ++i) total += q.Fields().Fields(i)->AsString().size();
    benchmark::DoNotOptimize(total);
  }
}

BENCHMARK(BM_MesclaModelo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LeConsultaMestre)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  // Both variables are set before the library starts, and the folder lasts until main returns.
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TestDatabase db;
  // Quotes in kMestre are doubled because it is stored inside an SQL literal: 'DD/MM/YYYY' is sent
  // as ''DD/MM/YYYY''.
  db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao)"
                  " select 2720000 + g, 1, trunc(oracle.sysdate()) from generate_series(1, %1) g;"
                  "update kovra.modelo_documento_query set comando_sql = '%2' where id_modelo_documento_query = 27201;"
                  " analyze")
              .arg(kRegistros)
              .arg(QString(kMestre).replace("'", "''")));
  // Hex carries the binary template through a text result, and fromHex restores its bytes.
  Modelo() = QByteArray::fromHex(db.Scalar("select encode(modelo, 'hex') from kovra.modelo_documento where id_modelo_documento = 27201").toLatin1());
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  // A benchmark filter on the command line can leave one side out, so the ratio is printed only
  // when both ran.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // no target is set for the merge: each copy is a document unzipped, merged and written
  // anew, so the figure is reported as it is
  if (reporter.Ran("BM_MesclaModelo") && reporter.Ran("BM_LeConsultaMestre"))
    std::printf("BM_MesclaModelo / BM_LeConsultaMestre = %.1fx real (%d copies)\n",
                reporter.Real("BM_MesclaModelo") / reporter.Real("BM_LeConsultaMestre"), kRegistros);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
