// The order browser searching a month of 2,000 orders with 10,000 items (the item level
// loaded) against the same two statements run alone through their datasets (goal: at
// most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

namespace {

// Both counts drive the inserted rows and the row check, 2000 * 5 = 10,000. Item ids are 800000 +
// g * 10 + i, so item 5 of order 1 is 800015 and item 1 of order 2 is 800021; with more than 10
// items per order the ids would collide.
constexpr int kPedidos = 2000, kItens = 5;

// Created on the first call and then shared by both benchmarks, so whichever runs first builds the
// form, and main deletes it.
TF_DigitacaoPedido *Browser() {
  static TScriptedDialogs dialogs;
  if (!F_DigitacaoPedido) {
    F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido->Show();
    F_DigitacaoPedido->ComboPeriodo->SetItemIndex(4);  // this month
  }
  return F_DigitacaoPedido;
}

void BM_PesquisaTela(benchmark::State &state) {
  TF_DigitacaoPedido *f = Browser();
  for (auto _ : state) {
    f->B_LocalizaClick(f->B_Localiza);
    // The test is "fewer than" because the month may list orders besides the inserted ones; only a
    // short read spoils the measurement.
    if (f->Q_ItemPedido->RecordCount() < kPedidos * kItens) state.SkipWithError("the items were not loaded");
  }
}

void BM_SentencasSozinhas(benchmark::State &state) {
  TF_DigitacaoPedido *f = Browser();
  // One search has to run before the copies below, which take the SQL and the parameter values the
  // screen has just used. It stays outside the measured loop.
  f->B_LocalizaClick(f->B_Localiza);
  TQuery pedidos, itens;
  for (TQuery *q : {&pedidos, &itens}) q->SetDatabaseName("Data_Base");
  pedidos.SQL()->SetText(f->MainTable->SQL()->Text());
  // The values are assigned after the text is set, once the query has parameters to receive them.
  // The item query is opened with its text alone.
  pedidos.Params().AssignValues(f->MainTable->Params());
  itens.SQL()->SetText(f->Q_ItemPedido->SQL()->Text());
  for (auto _ : state) {
    // Closing both datasets first makes every pass read the rows again.
    pedidos.Close();
    pedidos.Open();
    itens.Close();
    itens.Open();
    if (itens.RecordCount() < kPedidos * kItens) state.SkipWithError("the items were not read");
  }
}

BENCHMARK(BM_PesquisaTela)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SentencasSozinhas)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // The orders inserted below are spread with g % (day of the month): on the 10th that adds 0 to 9
  // days to the 1st, so no order is dated after today or outside the month.
  TestDatabase db;
  // 2,000 closed orders of the plant this month, five items each
  db.Exec(QString("insert into kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                  " codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco, codigo_condicao_pagamento,"
                  " id_especie_cobranca, sequencial_regiao_venda, data_emissao, situacao, fechado, codigo_modalidade_frete)"
                  " select 800000 + g, 800000 + g, 1, 1001 + g % 4, 26001, 1, 23001, 1, 26001, 70001 + g % 2,"
                  " date_trunc('month', current_date) + (g % extract(day FROM current_date)::int) * interval '1 day', 'A', 1, 0"
                  " from generate_series(1, %1) g;"
                  "insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " quantidade, quantidade_original, peso, codigo_almoxarifado, quantidade_faturar, quantidade_expedido,"
                  " quantidade_peso, quantidade_peso_bruto, preco_unitario, valor_unitario, tipo_unidade_medida, expedido)"
                  " select 800000 + g * 10 + i, 800000 + g, 1 + i % 5, 10 + i, 10 + i, 10 + i, 1, 1, 0, 0, 0, 21.5,"
                  " 21.5, 'P', 0 from generate_series(1, %1) g, generate_series(1, %2) i;"
                  "analyze kovra_ven.pedido; analyze kovra_ven.item_pedido;")
              .arg(kPedidos)
              .arg(kItens));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  // Both statements travel in one PQexec, which returns only the last result, so a single PQclear
  // is enough. The settings belong to this session and must be made on the connection the screen
  // will use.
  PQclear(PQexec(host, ("SET TIME ZONE '" + QString::fromUtf8(QTimeZone::systemTimeZoneId()) +
                        "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)")
                           .toUtf8()
                           .constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_PesquisaTela", "BM_SentencasSozinhas", 1.5);
  // The form goes before the library and the connection its datasets read through. If a filter ran
  // no benchmark the pointer is still null and the delete does nothing.
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
