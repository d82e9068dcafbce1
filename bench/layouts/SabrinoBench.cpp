// Sabrino's continuous form against the text printer alone, in one run: 50 notes of 16 counted
// rows (copies of demo note 183201) in one job of 50 sheets, each numbered, marked and its
// stock entries stamped; against the same texts placed on a text printer and laid out.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "ImpressoraSozinha.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaidaSabrino.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <Printers.h>

namespace {

constexpr int kNotas = 50, kPrimeira = 183301;
TestDatabase *db = nullptr;
std::vector<textprint::Job> impressos;
QString clausula;  // the fifty notes as the browser lists them

void Reabre() {
  db->Exec(QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida between %1 and %2;"
                   "update kovra_mat.nota_saida_sequencia set sequencia_nota = 0 where codigo_empresa = 3")
               .arg(kPrimeira)
               .arg(kPrimeira + kNotas - 1));
}

void BM_ImprimeSabrino(benchmark::State &state) {
  F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
  F_Nota_Faturada->clausula_in = clausula;
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    impressos.clear();
    state.ResumeTiming();
    impressao_nota_saida_sabrino(&F_Nota_Faturada);
    if (impressos.size() != 1u || impressos.front().pages.size() != size_t(kNotas)) {
      state.SkipWithError("the fifty sheets were not printed in one job");
      break;
    }
  }
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
}

std::vector<textprint::Job> gravados;

void BM_ImpressoraSozinha(benchmark::State &state) {
  for (auto _ : state) ImpressoraSozinha(gravados);
}

BENCHMARK(BM_ImprimeSabrino)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImpressoraSozinha)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  base.Exec(QString("update kovra_ven.parametros set utiliza_nfe = 0;"
                    "insert into kovra_ven.pedido select (jsonb_populate_record(p, jsonb_build_object("
                    "'sequencial_pedido', %1 + g, 'numero_pedido', %1 + g))).* "
                    "from kovra_ven.pedido p, generate_series(0, %2 - 1) g where p.sequencial_pedido = 183201;"
                    "insert into kovra_mat.nota_saida select (jsonb_populate_record(n, jsonb_build_object("
                    "'sequencial_nota_saida', %1 + g, 'nota_saida', %1 + g, 'sequencial_pedido', %1 + g))).* "
                    "from kovra_mat.nota_saida n, generate_series(0, %2 - 1) g where n.sequencial_nota_saida = 183201;"
                    "insert into kovra_ven.item_romaneio select (jsonb_populate_record(r, jsonb_build_object("
                    "'id_item_romaneio', %1 + g, 'sequencial_nota_saida', %1 + g, 'sequencial_pedido', %1 + g))).* "
                    "from kovra_ven.item_romaneio r, generate_series(0, %2 - 1) g where r.sequencial_nota_saida = 183201;"
                    "insert into kovra_ven.item_saida_produto select (jsonb_populate_record(i, jsonb_build_object("
                    "'id_item_saida_produto', 1000 * (%1 + g) + i.id_item_saida_produto % 100, "
                    "'sequencial_nota_saida', %1 + g, 'sequencial_item_pedido', NULL))).* "
                    "from kovra_ven.item_saida_produto i, generate_series(0, %2 - 1) g where i.sequencial_nota_saida = 183201;"
                    "analyze")
                .arg(kPrimeira)
                .arg(kNotas));
  PGconn *host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(3)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TRDprint::SetSetupHook([](TRDprint &p) {
    p.OpcoesPreview()->SetPreview(false);
    return true;
  });
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
  QStringList notas;
  for (int k = 0; k < kNotas; ++k) notas << QString::number(kPrimeira + k);
  // one run recorded for the baseline
  F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
  clausula = notas.join(',');
  F_Nota_Faturada->clausula_in = clausula;
  Reabre();
  impressao_nota_saida_sabrino(&F_Nota_Faturada);
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
  gravados = impressos;
  if (gravados.size() != 1u || gravados.front().pages.size() != size_t(kNotas)) {
    fprintf(stderr, "the fifty sheets were not printed in one job\n");
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeSabrino", "BM_ImpressoraSozinha", 1.5);
  TRDprint::SetSetupHook(nullptr);
  TRDprint::SetSpoolHook(nullptr);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
