// The order editor opening an order of 200 items (header, credit figures, items, delivery,
// freight, the minimum price of each item) against every statement the opening sends, the
// 200 price rows among them, sent alone (goal: at most 1.5x).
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
#include "U_KOVRA.h"

namespace {

// The order number serves as both its key and its visible number. Item ids are 800001 * 10 + i,
// from 8000011 to 8000210, and kItens is also the number of price rows main expects.
constexpr int kPedido = 800001, kItens = 200;

// The same connection the screens use, kept here so that the benchmark of the statements alone can
// send on it.
PGconn *Host = nullptr;
TInstrucoesGravadas Instrucoes;  // what one opening sends

// Built on first use instead of during static initialization, which would come before main has
// created the QApplication. One instance serves all openings.
TScriptedDialogs &Dialogs() {
  static TScriptedDialogs dialogs;
  return dialogs;
}

// The search runs once, when the form is created; later calls return the form with its list as it
// stands. The period is left as the form sets it.
TF_DigitacaoPedido *Browser() {
  if (!F_DigitacaoPedido) {
    F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido->Show();
    F_DigitacaoPedido->B_LocalizaClick(F_DigitacaoPedido->B_Localiza);
  }
  return F_DigitacaoPedido;
}

// The editor opened on the order as "&Altera" opens it; `aberto` sees it shown.
void AbreEditor(const std::function<void(TF_DigitacaoPedidoDetalhe &)> &aberto) {
  TF_DigitacaoPedido *f = Browser();
  // Locate also makes the order the current row, and AlteraRegistro below works on that row.
  if (!f->MainTable->Locate("NUMERO_PEDIDO", kPedido)) throw std::runtime_error("the order is not listed");
  // The handler must be registered before AlteraRegistro, which shows the editor modally and
  // returns only once the modal loop ends. Capturing by reference holds because the handler runs
  // while this function is still active.
  Dialogs().OnModal("F_DigitacaoPedidoDetalhe", [&](TForm &form) {
    aberto(static_cast<TF_DigitacaoPedidoDetalhe &>(form));
    form.AbandonModal();
  });
  F_DigitacaoPedidoDetalhe = new TF_DigitacaoPedidoDetalhe(f);
  F_DigitacaoPedidoDetalhe->AlteraRegistro(f->MainTable);
  delete F_DigitacaoPedidoDetalhe;
  F_DigitacaoPedidoDetalhe = nullptr;
  // An opening can leave the order in edit state. Cancelling returns the table to browse, so the
  // next pass starts with no pending change.
  if (f->MainTable->State() != dsBrowse) f->MainTable->Cancel();
}

// The time covers the whole cycle: locating the order, building the editor, showing it and
// destroying it. The browser already exists by then, since main opens the editor once before the
// benchmarks.
void BM_AbreEditor(benchmark::State &state) {
  for (auto _ : state)
    AbreEditor([&](TF_DigitacaoPedidoDetalhe &d) {
      // The count must match exactly, because the order holds only the items main inserted.
      if (d.Q_Item_Pedido->RecordCount() != kItens) state.SkipWithError("the items were not read");
    });
}

void BM_InstrucoesSozinhas(benchmark::State &state) {
  for (auto _ : state) Instrucoes.Envia(Host);
}

BENCHMARK(BM_AbreEditor)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_InstrucoesSozinhas)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // today's open order of client 1001 with 200 items
  db.Exec(QString("insert into kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                  " codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, codigo_condicao_pagamento,"
                  " id_especie_cobranca, sequencial_regiao_venda, data_emissao, situacao, fechado, codigo_modalidade_frete)"
                  " values (%1, %1, 1, 1001, 26001, 1, 23001, 1, 26001, 70002, trunc(oracle.sysdate()), 'E', 0, 0);"
                  "insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " quantidade, quantidade_original, peso, codigo_almoxarifado, quantidade_faturar, quantidade_expedido,"
                  " quantidade_peso, quantidade_peso_bruto, preco_unitario, valor_unitario, tipo_unidade_medida, expedido)"
                  " select %1 * 10 + i, %1, 1 + i % 5, 10 + i, 10 + i, 10 + i, 1, 1, 0, 0, 0, 21.5, 21.5, 'P', 0"
                  " from generate_series(1, %2) i;"
                  "analyze kovra_ven.pedido; analyze kovra_ven.item_pedido;")
              .arg(kPedido)
              .arg(kItens));
  PGconn *host = Host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TDatabase *banco = DataModule_Library->Database1;
  Instrucoes.Grava(banco);
  AbreEditor([](TF_DigitacaoPedidoDetalhe &) {});
  // Recording stops before the benchmarks run, so their statements are not added to the list being
  // replayed.
  TInstrucoesGravadas::Para(banco);
  int precos = 0;
  // Each statement adds 0 or 1, however often it names the table, and the upper-casing makes the
  // match independent of how the SQL is written.
  for (const auto &i : Instrucoes.Instrucoes) precos += i.sql.toUpper().contains("PPL_TABELA_PRECO");
  // The comparison means something only if the opening asks one price row per item. Any other
  // count ends the program before anything is measured.
  if (precos != kItens) {
    fprintf(stderr, "the opening asked %d price rows, not %d\n", precos, kItens);
    return 1;
  }
  // Prepared on the same connection that Envia later sends on, and before the measured loops.
  Instrucoes.Prepara(host);
  std::printf("%d statements, %d of them distinct, for one opening\n", int(Instrucoes.Instrucoes.size()),
              Instrucoes.Distintas());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_AbreEditor", "BM_InstrucoesSozinhas", 1.5);
  // The browser is destroyed while its connection is still open; the library and then the
  // connection follow.
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
