// The order editor opening an order of 200 items (header, credit figures, items, delivery,
// freight, the minimum price of each item) against the queries it leaves open run alone
// through their datasets with the 200 price rows sent alone (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>

#include <memory>
#include <vector>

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

constexpr int kPedido = 800001, kItens = 200;

PGconn *Host = nullptr;
TInstrucoesGravadas Precos;  // the price row of each item, as the opening asks for it

TScriptedDialogs &Dialogs() {
  static TScriptedDialogs dialogs;
  return dialogs;
}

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
  if (!f->MainTable->Locate("NUMERO_PEDIDO", kPedido)) throw std::runtime_error("the order is not listed");
  Dialogs().OnModal("F_DigitacaoPedidoDetalhe", [&](TForm &form) {
    aberto(static_cast<TF_DigitacaoPedidoDetalhe &>(form));
    form.AbandonModal();
  });
  F_DigitacaoPedidoDetalhe = new TF_DigitacaoPedidoDetalhe(f);
  F_DigitacaoPedidoDetalhe->AlteraRegistro(f->MainTable);
  delete F_DigitacaoPedidoDetalhe;
  F_DigitacaoPedidoDetalhe = nullptr;
  if (f->MainTable->State() != dsBrowse) f->MainTable->Cancel();
}

void BM_AbreEditor(benchmark::State &state) {
  for (auto _ : state)
    AbreEditor([&](TF_DigitacaoPedidoDetalhe &d) {
      if (d.Q_Item_Pedido->RecordCount() != kItens) state.SkipWithError("the items were not read");
    });
}

void BM_ConsultasSozinhas(benchmark::State &state) {
  // the statements and parameters of every query the opening leaves open
  std::vector<std::unique_ptr<TQuery>> consultas;
  AbreEditor([&](TF_DigitacaoPedidoDetalhe &d) {
    std::vector<TQuery *> abertas = {d.Lista->Q_Observacoes};
    for (int i = 0; i < d.ComponentCount(); ++i)
      if (auto *q = dynamic_cast<TQuery *>(d.Components(i)); q && q->Active()) abertas.push_back(q);
    for (TQuery *q : abertas) {
      auto copia = std::make_unique<TQuery>();
      copia->SetDatabaseName("Data_Base");
      copia->SQL()->SetText(q->SQL()->Text());
      copia->Params().AssignValues(q->Params());
      consultas.push_back(std::move(copia));
    }
  });
  for (auto _ : state) {
    for (auto &q : consultas) {
      q->Close();
      q->Open();
    }
    Precos.Envia(Host);
  }
}

BENCHMARK(BM_AbreEditor)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConsultasSozinhas)->Unit(benchmark::kMillisecond)->Iterations(10);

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
  Precos.Grava(banco, [](const QByteArray &sql) { return sql.toUpper().contains("PPL_TABELA_PRECO"); });
  AbreEditor([](TF_DigitacaoPedidoDetalhe &) {});
  TInstrucoesGravadas::Para(banco);
  if (int(Precos.Instrucoes.size()) != kItens) {
    fprintf(stderr, "the opening asked %d price rows, not %d\n", int(Precos.Instrucoes.size()), kItens);
    return 1;
  }
  Precos.Prepara(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_AbreEditor", "BM_ConsultasSozinhas", 1.5);
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
