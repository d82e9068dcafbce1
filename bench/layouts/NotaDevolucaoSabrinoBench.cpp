// Sabrino's return note against its own work, in one run: 50 returns of one sheet each (three
// items with their batches, copies of demo return 212010), each numbered from the company's
// locked sequence, printed to the spool, marked and its batches' ledger entries stamped;
// against the statements one run of the layout sent, sent again alone, plus the text printer
// (set as the screen's) laying out the same placements. Rounds of one run each side, in turn,
// the figure the rounds' median.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "ImpressoraSozinha.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Devolucao_Nota_Saida.h"
#include "U_Impressao_Nota_Devolucao_Sabrino.h"
#include "U_KOVRA.h"

#include <Printers.h>

namespace {

constexpr int kDevolucoes = 50, kPrimeira = 219001;
constexpr int kRondas = 61;
TestDatabase *db = nullptr;
TF_Devolucao_Nota_Saida *tela = nullptr;
PGconn *host = nullptr;
QString sequencia;  // company 2's, as the demo leaves it

// The returns open again without number, their batches unstamped, the sequence as it was.
void Reabre() {
  db->Exec(QString("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null "
                   "where id_devolucao_cliente between 219001 and 219050;"
                   "update kovra_ven.conta_corrente_produto set documento = null "
                   "where sequencial_conta_corrente between 219000 and 219999;"
                   "update kovra_mat.nota_saida_sequencia set sequencia_nota = %1 where codigo_empresa = 2")
               .arg(sequencia));
}

textprint::Job trabalho;

void BM_ImprimeSabrino(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    impressao_nota_devolucao_sabrino(tela, tela->RDprint1);
    state.PauseTiming();
    if (db->Scalar("select count(*) from kovra_ven.devolucao_cliente where situacao = 'I' and id_devolucao_cliente "
                   "between 219001 and 219050") != QString::number(kDevolucoes) ||
        trabalho.pages.size() != size_t(kDevolucoes))
      state.SkipWithError("the fifty returns were not printed and marked");
    state.ResumeTiming();
  }
}

// One printed run of the layout, recorded: the statements it sent and the job it laid out.
TInstrucoesGravadas gravadas;
textprint::Job gravado;

// The layout's statements sent again alone, then the same placements on the text printer.
void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    gravadas.Envia(host);
    // the screen's printer prints without accents
    ImpressoraSozinha({gravado}, {}, tela->RDprint1->Acentuacao());
  }
}

BENCHMARK(BM_ImprimeSabrino)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConsultasEImpressao)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  // returns 219001-219050 of company 2, each a copy of demo return 212010 with its incoming
  // note, its outbound note's link, its three items and their batches and ledger entries
  const char *const copia = "(jsonb_populate_record(%1, jsonb_build_object(%2))).*";
  const auto copiaDe = [copia](const char *linha, const char *chaves) { return QString(copia).arg(linha, chaves); };
  base.Exec(QString("insert into kovra_mat.nota_entrada select %1 from kovra_mat.nota_entrada n, generate_series(1, 50) k "
                    "where n.sequencial_nota_entrada = 212010;"
                    "insert into kovra_mat.item_entrada select %2 from kovra_mat.item_entrada i, generate_series(1, 50) k "
                    "where i.sequencial_nota_entrada = 212010;"
                    "insert into kovra_ven.devolucao_cliente select %3 from kovra_ven.devolucao_cliente d, "
                    "generate_series(1, 50) k where d.id_devolucao_cliente = 212010;"
                    "insert into kovra_ven.devolucao_cliente_nota select %4 from kovra_ven.devolucao_cliente_nota d, "
                    "generate_series(1, 50) k where d.id_devolucao_cliente = 212010;"
                    "insert into kovra_ven.devolucao_cliente_item select %5 from kovra_ven.devolucao_cliente_item i, "
                    "generate_series(1, 50) k where i.id_devolucao_cliente = 212010;"
                    "insert into kovra_ven.conta_corrente_produto select %6 from kovra_ven.conta_corrente_produto c, "
                    "generate_series(1, 50) k where c.sequencial_conta_corrente between 212001 and 212003;"
                    "insert into kovra_ven.devolucao_cliente_item_lote select %7 from kovra_ven.devolucao_cliente_item_lote l, "
                    "generate_series(1, 50) k where l.id_devolucao_cliente_item_lote between 212001 and 212003;"
                    "analyze")
                .arg(copiaDe("n", "'sequencial_nota_entrada', 219000 + k, 'nota_entrada', 219000 + k"),
                     copiaDe("i", "'sequencial_item_entrada', 219000 + k, 'sequencial_nota_entrada', 219000 + k"),
                     copiaDe("d", "'id_devolucao_cliente', 219000 + k, 'sequencial_nota_entrada', 219000 + k"),
                     copiaDe("d", "'id_devolucao_cliente_nota', 219000 + k, 'id_devolucao_cliente', 219000 + k"),
                     copiaDe("i", "'id_devolucao_cliente_item', 219000 + 10 * k + i.id_devolucao_cliente_item - 212570, "
                                  "'id_devolucao_cliente', 219000 + k, 'id_devolucao_cliente_nota', 219000 + k"),
                     copiaDe("c", "'sequencial_conta_corrente', 219000 + 10 * k + c.sequencial_conta_corrente - 212000"),
                     copiaDe("l", "'id_devolucao_cliente_item_lote', 219000 + 10 * k + l.id_devolucao_cliente_item_lote - 212000, "
                                  "'id_devolucao_cliente_item', 219000 + 10 * k + l.id_devolucao_cliente_item - 212570, "
                                  "'sequencial_conta_corrente', 219000 + 10 * k + l.sequencial_conta_corrente - 212000")));
  sequencia = base.Scalar("select sequencia_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2");
  host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // key list 0 is private to the session: filled on the layout's own connection
  LimpaClausulaIn(0);
  for (int k = 0; k < kDevolucoes; ++k) InsereClausulaIn(0, kPrimeira + k);
  // the printer's set-up confirms at once, as in a headless run
  qputenv("KOVRA_PRINT_TO", QDir::temp().filePath("kovra-devolucao-sabrino-bench").toLocal8Bit());
  TF_Devolucao_Nota_Saida t(nullptr);
  tela = &t;
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  Reabre();
  gravadas.Grava(DataModule_Library->Database1);
  impressao_nota_devolucao_sabrino(tela, tela->RDprint1);
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  if (trabalho.pages.size() != size_t(kDevolucoes) || !trabalho.Grid().contains("Lotes: L2120-03")) {
    fprintf(stderr, "the fifty returns were not printed with their batches (%zu sheets)\n", trabalho.pages.size());
    return 1;
  }
  gravado = trabalho;
  gravadas.Prepara(host);
  std::printf("%zu statements a run, %d distinct\n", gravadas.Instrucoes.size(), gravadas.Distintas());
  // in rounds, the layout and its baseline in turn: a busy machine moves both alike
  RatioReporter reporter;
  reporter.RunRounds(kRondas);
  reporter.PrintRatio("BM_ImprimeSabrino", "BM_ConsultasEImpressao", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  tela = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
