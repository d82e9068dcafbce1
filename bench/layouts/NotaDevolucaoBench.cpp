// Carvela's return-note layout against its own work, in one run: one return of 650 rows (50
// sheets) composed, printed to the spool and marked, against the statements one run of the
// layout sent, sent again alone, plus the text printer (set as the screen's) laying out the
// same placements. Thirty-one rounds of three runs each, the layout and the baseline in
// turn, the figure their rounds' median.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "InstrucoesGravadas.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Devolucao_Nota_Saida.h"
#include "U_Impressao_Nota_Devolucao_Carvela.h"
#include "U_KOVRA.h"

#include <Printers.h>


namespace {

constexpr int kLinhas = 650;
constexpr int kRondas = 61;
TestDatabase *db = nullptr;
TF_Devolucao_Nota_Saida *tela = nullptr;
PGconn *host = nullptr;

void Reabre() {
  db->Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null "
           "where id_devolucao_cliente = 211001");
}

void BM_ImprimeCarvela(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    impressao_nota_devolucao_carvela(tela, tela->RDprint1);
    state.PauseTiming();
    if (db->Scalar("select situacao from kovra_ven.devolucao_cliente where id_devolucao_cliente = 211001") != "I" ||
        tela->RDprint1->Job().pages.size() != 50)
      state.SkipWithError("the return was not printed on 50 sheets");
    state.ResumeTiming();
  }
}

// One printed run of the layout, recorded: the statements it sent and the job it laid out.
TInstrucoesGravadas gravadas;
textprint::Job trabalho;

// The layout's statements sent again alone, then the same placements on the text printer.
void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    gravadas.Envia(host);
    TRDprint p;
    p.SetAcentuacao(tela->RDprint1->Acentuacao());  // the screen's printer prints without accents
    const textprint::Geometry &g = trabalho.pages.front().geometry;
    p.SetTamanhoQteLinhas(g.lines);
    p.SetTamanhoQteColunas(g.columns);
    p.SetTamanhoQteLPP(Seis);
    p.Abrir();
    for (size_t k = 0; k < trabalho.pages.size(); ++k) {
      if (k) p.Novapagina();
      for (const textprint::PlacedText &t : trabalho.pages[k].texts) p.Imp(t.line, t.column, t.text);
    }
    p.Fechar();
  }
}

BENCHMARK(BM_ImprimeCarvela)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasEImpressao)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  // return 211001 of the demo with 650 rows: its two products and 648 more, none of the other rows
  base.Exec(QString("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item = 211003;"
                    "delete from kovra_mat.nota_saida_desconto where sequencial_nota_saida = 211001;"
                    "update kovra_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 211002;"
                    "insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                    "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                    "select 2119000 + g, 211001, 211001, 1, 1, 10, 10 from generate_series(1, %1) g;"
                    "analyze")
                .arg(kLinhas - 2));
  host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // key list 0 is private to the session: filled on the layout's own connection
  LimpaClausulaIn(0);
  InsereClausulaIn(0, 211001);
  // the screen's print dialog confirms at once, as in a headless run
  const QString pasta = QDir::temp().filePath("kovra-devolucao-bench");
  qputenv("KOVRA_PRINT_TO", pasta.toLocal8Bit());
  TF_Devolucao_Nota_Saida t(nullptr);
  tela = &t;
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  Reabre();
  gravadas.Grava(DataModule_Library->Database1);
  impressao_nota_devolucao_carvela(tela, tela->RDprint1);
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  if (trabalho.pages.size() != 50) {
    fprintf(stderr, "the return was not printed on 50 sheets\n");
    return 1;
  }
  gravadas.Prepara(host);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { benchmark::DoNotOptimize(job.Grid()); });
  // in rounds, the layout and its baseline in turn: a busy machine moves both alike (a run
  // takes some 20 ms, so a round is short and a loaded machine needs more of them)
  RatioReporter reporter;
  reporter.RunRounds(kRondas);
  reporter.PrintRatio("BM_ImprimeCarvela", "BM_ConsultasEImpressao", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  tela = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
