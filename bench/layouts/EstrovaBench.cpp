// Estrova's single-sheet form against the text printer alone, in one run: 50 notes of 20 body
// lines, 13 of them below their fiscal price, each numbered, its titles renumbered, printed to
// the spool and marked; against the same texts placed on a text printer and laid out.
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
#include "U_ImpressaoNotaSaidaEstrova.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <Printers.h>

namespace {

constexpr int kNotas = 50, kPrimeira = 219601;  // copies of demo note 182001
TestDatabase *db = nullptr;
std::vector<textprint::Job> impressos;

void Reabre() {
  db->Exec(QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida between %1 and %2;"
                   "update kovra_mat.nota_saida_sequencia set sequencia_nota = 5000 where codigo_empresa = 2")
               .arg(kPrimeira)
               .arg(kPrimeira + kNotas - 1));
}

void BM_ImprimeEstrova(benchmark::State &state) {
  F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    impressos.clear();
    state.ResumeTiming();
    impressao_nota_saida_estrova(&F_Nota_Faturada);
    if (impressos.size() != size_t(kNotas)) {
      state.SkipWithError("the fifty notes were not printed");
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

BENCHMARK(BM_ImprimeEstrova)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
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
                    "from kovra_ven.pedido p, generate_series(0, %2 - 1) g where p.sequencial_pedido = 182001;"
                    "insert into kovra_mat.nota_saida select (jsonb_populate_record(n, jsonb_build_object("
                    "'sequencial_nota_saida', %1 + g, 'nota_saida', %1 + g, 'sequencial_pedido', %1 + g))).* "
                    "from kovra_mat.nota_saida n, generate_series(0, %2 - 1) g where n.sequencial_nota_saida = 182001;"
                    "insert into kovra_ven.item_saida_produto select (jsonb_populate_record(i, jsonb_build_object("
                    "'id_item_saida_produto', 1000 * (%1 + g) + i.id_item_saida_produto % 100, "
                    "'sequencial_nota_saida', %1 + g))).* "
                    "from kovra_ven.item_saida_produto i, generate_series(0, %2 - 1) g where i.sequencial_nota_saida = 182001;"
                    "insert into kovra_fis.tributacao_saida select (jsonb_populate_record(t, jsonb_build_object("
                    "'id_tributacao_saida', 1000 * (%1 + g) + t.id_item_saida_produto % 100, "
                    "'id_item_saida_produto', 1000 * (%1 + g) + t.id_item_saida_produto % 100))).* "
                    "from kovra_fis.tributacao_saida t, kovra_ven.item_saida_produto i, generate_series(0, %2 - 1) g "
                    "where i.sequencial_nota_saida = 182001 and t.id_item_saida_produto = i.id_item_saida_produto;"
                    "analyze")
                .arg(kPrimeira)
                .arg(kNotas));
  PGconn *host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(2)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  LimpaClausulaIn(0);
  for (int k = 0; k < kNotas; ++k) InsereClausulaIn(0, kPrimeira + k);
  TRDprint::SetSetupHook([](TRDprint &p) {
    p.OpcoesPreview()->SetPreview(false);
    return true;
  });
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { impressos.push_back(job); });
  // one run recorded for the baseline
  F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
  Reabre();
  impressao_nota_saida_estrova(&F_Nota_Faturada);
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
  gravados = impressos;
  if (gravados.size() != size_t(kNotas) || !gravados.front().Grid().contains("Pauta Fiscal")) {
    fprintf(stderr, "the fifty notes were not printed with their fiscal prices\n");
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeEstrova", "BM_ImpressoraSozinha", 1.5);
  TRDprint::SetSetupHook(nullptr);
  TRDprint::SetSpoolHook(nullptr);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
