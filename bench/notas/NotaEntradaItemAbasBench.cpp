// The incoming item screen opened on a batch-controlled item with 200 batches (its batch tab
// listed and totalled) and 200 rows of financial distribution, against the statements of that
// opening sent alone; and 500 trip expenses imported into an item's distribution against the
// same row inserts and expense links sent alone. One run each (goal: at most 1.5x).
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
#include "U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

namespace {

constexpr int kLotes = 200, kLinhas = 200, kDespesas = 500;
constexpr int kNota = 121003;  // the demo's cheese purchase
constexpr int kNotaFrete = 121008;  // the demo carrier's freight, its item of material 121004
PGconn *host = nullptr;
TestDatabase *banco = nullptr;
TInstrucoesGravadas Abertura, Importacao;

// The carrier's expenses pending again, the freight item without rows.
void VoltaDespesas() {
  banco->Exec("update kovra_fis.cte_viagem_despesa set id_objeto_custo_item_entrada = null "
              "where id_objeto_custo_item_entrada is not null;"
              "delete from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = " +
              QString::number(kNotaFrete));
}

// The dialog on the carrier's pending expenses, every one selected and saved.
void ImportaDespesas() {
  auto *d = new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(Application, kNotaFrete, 121004, 91001);
  d->Q_ViagemDespesa->ParamByName("codigo_empresa")->SetAsFloat(1);
  d->Q_ViagemDespesa->ParamByName("codigo_fornecedor")->SetAsFloat(100002);
  d->Q_ViagemDespesa->Open();
  d->Marca(1);
  d->B_GravaClick();
  delete d;
}

void BM_ImportaDespesasViagem(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    VoltaDespesas();
    state.ResumeTiming();
    ImportaDespesas();
  }
  state.counters["despesas"] = double(kDespesas);
}

void BM_InsercoesEVinculosDasDespesas(benchmark::State &state) {
  for (auto _ : state) Importacao.Envia(host);
  state.counters["instrucoes"] = double(Importacao.Instrucoes.size());
}

// The screen's opening on the note's item, its batch tab entered, left as it came.
void AbreItemComLotes(TF_Nota_Entrada_Novo *f) {
  TQuery *i = f->Detalhe->Q_Item_Entrada;
  auto *tela = static_cast<TF_Nota_Entrada_Detalhe_Item_Novo_Tela *>(F_Nota_Entrada_Detalhe_Item_Novo);
  tela->MainTable = i;
  i->First();
  i->Edit();
  tela->Show();  // as the clerk gets it: its grids make their views on the first show
  tela->tsLoteShow();
  i->Cancel();
  tela->Hide();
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
BENCHMARK(BM_ImportaDespesasViagem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsercoesEVinculosDasDespesas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  banco = &db;
  // the note within the list's period, its item with 200 boxes of 12 kilos in batches of its own
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = " +
          QString::number(kNota));
  db.Exec(QString("insert into kovra_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
                  "quantidade, data_validade, numero_lote_fabrica) select 900000 + n, 121003, 121002, 1, current_date + n, "
                  "'QMF-' || n from generate_series(1, %1) n")
              .arg(kLotes));
  // the item's material split over 200 rows
  db.Exec(QString("insert into kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
                  "codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor) "
                  "select 900000 + n, 121003, 121001, 91001, 121001, 36001 + mod(n, 2), 1.8 from generate_series(1, %1) n")
              .arg(kLinhas));
  // a month of the carrier's trips
  db.Exec(QString("insert into kovra_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, "
                  "despesa_valor, quantidade, id_bem, codigo_conta_contabil, codigo_objeto_custo) "
                  "select 900000 + n, 121001 + mod(n, 2), 100002, 10 + n, mod(n, 40), 121010, 121001 + mod(n, 2), 36001 + mod(n, 2) "
                  "from generate_series(1, %1) n; analyze")
              .arg(kDespesas - 2));
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  GravaFluxo(Abertura, host, kNota, AbreItemComLotes);
  {
    // the import's own writes, recorded after a first run has warmed the caches
    TScriptedDialogs dialogs;
    ImportaDespesas();
    VoltaDespesas();
    Importacao.Grava(DataModule_Library->Database1, [](const QByteArray &sql) {
      return sql.contains("INSERT INTO KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA") || sql.contains("UPDATE KOVRA_FIS.CTE_VIAGEM_DESPESA");
    });
    ImportaDespesas();
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    VoltaDespesas();
    Importacao.Prepara(host);
  }
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_AbreItemComLotes", "BM_InstrucoesDaAberturaComLotes", 1.5);
  reporter.PrintRatio("BM_ImportaDespesasViagem", "BM_InsercoesEVinculosDasDespesas", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
