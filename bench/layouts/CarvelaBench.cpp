// The Carvela layout against the text printer alone, in one run: a note of 673 rows on 50
// sheets printed to the spool and marked, against the same texts placed on a text printer
// and laid out on their grid.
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
#include "U_ImpressaoNotaSaidaCarvela.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <Printers.h>

namespace {

constexpr int kNota = 181001;
constexpr int kLinhas = 673;  // 49 sheets counted up front: fifty printed
TestDatabase *db = nullptr;
textprint::Job ultimo;

// The run on the open browser, as the clerk starts it.
void BM_ImprimeCarvela(benchmark::State &state) {
  F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    db->Exec(QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = %1").arg(kNota));
    state.ResumeTiming();
    impressao_nota_saida_carvela(&F_Nota_Faturada);
    if (ultimo.pages.size() != 50) {
      state.SkipWithError("the note did not print on fifty sheets");
      break;
    }
  }
  delete F_Nota_Faturada;
  F_Nota_Faturada = nullptr;
}

// The texts of the printed job placed again, sheet by sheet, and laid out.
void BM_ImpressoraSozinha(benchmark::State &state) {
  const std::vector<textprint::Job> jobs{ultimo};
  for (auto _ : state) ImpressoraSozinha(jobs);
}

BENCHMARK(BM_ImprimeCarvela)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ImpressoraSozinha)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  base.Exec(QString("update kovra_ven.parametros set utiliza_nfe = 0;"
                    "update kovra_ven.romaneio set numero_lacre = null where sequencial_romaneio = 33001;"
                    "delete from kovra_fis.tributacao_saida where id_item_saida_produto in (select id_item_saida_produto "
                    "from kovra_ven.item_saida_produto where sequencial_nota_saida = %1);"
                    "delete from kovra_ven.item_saida_produto where sequencial_nota_saida = %1;"
                    "insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                    "quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) "
                    "select %1 * 1000 + g, %1, 1 + g % 5, 1, 10, 20, 200, '000', 5101, 'P' from generate_series(1, %2) g;"
                    "analyze")
                .arg(kNota)
                .arg(kLinhas));
  PGconn *host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  LimpaClausulaIn(0);
  InsereClausulaIn(0, kNota);
  TRDprint::SetSetupHook([](TRDprint &p) {
    p.OpcoesPreview()->SetPreview(false);
    return true;
  });
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { ultimo = job; });
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeCarvela", "BM_ImpressoraSozinha", 1.5);
  TRDprint::SetSetupHook(nullptr);
  TRDprint::SetSpoolHook(nullptr);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
