// The incoming item screen opened on a batch-controlled item with 200 batches (its batch tab
// listed and totalled) against the statements of that opening sent alone, in one run (goal:
// at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "InstrucoesGravadas.h"
#include "NotaEntradaComItens.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

namespace {

constexpr int kLotes = 200;
constexpr int kNota = 121003;  // the demo's cheese purchase
PGconn *host = nullptr;
TInstrucoesGravadas Abertura;

// The screen's opening on the note's item, its batch tab entered, left as it came.
void AbreItemComLotes(TF_Nota_Entrada_Novo *f) {
  TQuery *i = f->Detalhe->Q_Item_Entrada;
  auto *tela = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo_Tela *>(F_Nota_Entrada_Detalhe_Item_Novo);
  tela->MainTable = i;
  i->First();
  i->Edit();
  tela->FormShow(tela);
  tela->tsLoteShow();
  i->Cancel();
}

void BM_AbreItemComLotes(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  for (auto _ : state) AbreItemComLotes(f);
  state.counters["lotes"] = double(static_cast<TF_Nota_Entrada_Detalhe_Item_Novo_Tela *>(F_Nota_Entrada_Detalhe_Item_Novo)
                                       ->Q_LoteValidade->RecordCount());
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

void BM_InstrucoesDaAberturaComLotes(benchmark::State &state) {
  for (auto _ : state) Abertura.Envia(host);
  state.counters["instrucoes"] = double(Abertura.Instrucoes.size());
}

BENCHMARK(BM_AbreItemComLotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstrucoesDaAberturaComLotes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // the note within the list's period, its item with 200 boxes of 12 kilos in batches of its own
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = " +
          QString::number(kNota));
  db.Exec(QString("insert into kovra_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
                  "quantidade, data_validade, numero_lote_fabrica) select 900000 + n, 121003, 121002, 1, current_date + n, "
                  "'QMF-' || n from generate_series(1, %1) n")
              .arg(kLotes));
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  GravaFluxo(Abertura, host, kNota, AbreItemComLotes);
  RatioReporter reporter;
  reporter.RunRounds(3);
  reporter.PrintRatio("BM_AbreItemComLotes", "BM_InstrucoesDaAberturaComLotes", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
