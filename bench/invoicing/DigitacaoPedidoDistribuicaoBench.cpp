// The distribution tab of a network order of 200 items over 50 stores loaded by the editor
// (rows completed, the store columns laid out with their captions), against the statements
// that loading sends run alone (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedido.h"
#include "U_DigitacaoPedidoDetalhe.h"

namespace {

constexpr int kItens = 200, kLojas = 50;

PGconn *Host = nullptr;
TInstrucoesGravadas Instrucoes;

// Network order 73001 of the demo with 200 items, 50 stores of the network in the columns
// and a quantity in each cell.
void MontaPedido(TestDatabase &db) {
  db.Exec(QString("INSERT INTO kovra_fin.cliente SELECT (jsonb_populate_record(NULL::kovra_fin.cliente, to_jsonb(c) ||"
                  " jsonb_build_object('codigo_cliente', 73200 + n, 'nome_fantazia', 'LOJA ' || n))).*"
                  " FROM kovra_fin.cliente c, generate_series(1, %1) n WHERE c.codigo_cliente = 73002")
              .arg(kLojas));
  db.Exec(QString("INSERT INTO kovra_ven.item_pedido SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido,"
                  " to_jsonb(i) || jsonb_build_object('sequencial_item_pedido', 73500 + n, 'quantidade', 1000))).*"
                  " FROM kovra_ven.item_pedido i, generate_series(1, %1) n WHERE i.sequencial_item_pedido = 73001")
              .arg(kItens - 2));
  QStringList colunas, valores;
  for (int n = 1; n <= kLojas; ++n) {
    colunas << QString("codigo_cliente_%1, quantidade_%1").arg(n);
    valores << QString("%1, %2").arg(73200 + n).arg(n % 7);
  }
  db.Exec("INSERT INTO kovra_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, " +
          colunas.join(", ") + ") SELECT 73500 + row_number() OVER (), i.sequencial_item_pedido, " + valores.join(", ") +
          " FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = 73001");
}

TScriptedDialogs &Dialogs() {
  static TScriptedDialogs dialogs;
  return dialogs;
}

// The editor of order 73001 as the browser opens it; the benchmarks run while it shows.
TF_DigitacaoPedidoDetalhe *Editor() { return F_DigitacaoPedidoDetalhe; }

void AbreEditor(const std::function<void()> &mede) {
  F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
  F_DigitacaoPedido->Show();
  F_DigitacaoPedido->B_LocalizaClick(F_DigitacaoPedido->B_Localiza);
  F_DigitacaoPedido->MainTable->Locate("NUMERO_PEDIDO", 73001);
  Dialogs().OnModal("F_DigitacaoPedidoDetalhe", [mede](TForm &form) {
    mede();
    form.AbandonModal();
  });
  F_DigitacaoPedido->B_AlteraClick(F_DigitacaoPedido->B_Altera);
}

int ColunasMostradas() {
  int n = 0;
  for (int c = 1; c <= kLojas; ++c)
    n += Editor()->cxGridDistribuicaoRede->ColumnByFieldName("QUANTIDADE_" + QString::number(c))->Visible();
  return n;
}

void BM_CarregaDistribuicao(benchmark::State &state) {
  for (auto _ : state) {
    Editor()->CarregaDistribuicaoRede();
    state.PauseTiming();
    if (Editor()->Q_ItemDistribuicaoRede->RecordCount() != kItens || ColunasMostradas() != kLojas)
      state.SkipWithError("the tab does not show every item and store");
    state.ResumeTiming();
  }
}

void BM_InstrucoesSozinhas(benchmark::State &state) {
  for (auto _ : state) Instrucoes.Envia(Host);
}

BENCHMARK(BM_CarregaDistribuicao)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InstrucoesSozinhas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  MontaPedido(db);
  Host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(Host);
  AbreEditor([] {
    Editor()->CarregaDistribuicaoRede();  // the first load completes the rows; the next ones only read
    TDatabase *banco = DataModule_Library->Database1;
    Instrucoes.Grava(banco);
    Editor()->CarregaDistribuicaoRede();
    TInstrucoesGravadas::Para(banco);
    Instrucoes.Prepara(Host);
    std::printf("%d statements, %d of them distinct, for %d items over %d stores\n", int(Instrucoes.Instrucoes.size()),
                Instrucoes.Distintas(), kItens, kLojas);
    RatioReporter reporter;
    reporter.RunRounds(3);
    reporter.PrintRatio("BM_CarregaDistribuicao", "BM_InstrucoesSozinhas", 1.5);
  });
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  FinalizaBiblioteca();
  PQfinish(Host);
  return 0;
}
