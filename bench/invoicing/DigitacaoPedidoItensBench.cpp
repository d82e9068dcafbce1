// Two hundred items typed into an order on the item screen, each saved by "&Novo" through the
// posting rules, against every statement those posts send run alone (goal: at most 1.5x);
// the ratio to the two hundred item inserts alone is printed beside it.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>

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
#include "U_DigitacaoPedidoDetalheProduto.h"
#include "U_KOVRA.h"

namespace {

constexpr int kItens = 200;

TestDatabase *Banco = nullptr;
PGconn *Host = nullptr;

TScriptedDialogs &Dialogs() {
  static TScriptedDialogs dialogs;
  return dialogs;
}

TInstrucoesGravadas Instrucoes, Insercoes;

TF_DigitacaoPedido *Browser() {
  if (!F_DigitacaoPedido) {
    F_DigitacaoPedido = CreateForm<TF_DigitacaoPedido>(Application);
    F_DigitacaoPedido->Show();
    F_DigitacaoPedido->B_LocalizaClick(F_DigitacaoPedido->B_Localiza);
  }
  return F_DigitacaoPedido;
}

// A new order of client 71001 by agent 2001 and its items typed one after the other on the
// item screen that opens by itself once the header is complete, as the clerk does it.
void DigitaItens() {
  TF_DigitacaoPedido *f = Browser();
  Dialogs().OnModal("F_DigitacaoPedidoDetalhe", [](TForm &form) {
    auto &d = static_cast<TF_DigitacaoPedidoDetalhe &>(form);
    Dialogs().OnModal("F_DigitacaoPedidoDetalheProduto", [&d](TForm &item) {
      auto &t = static_cast<TF_DigitacaoPedidoDetalheProduto &>(item);
      TQuery *i = d.Q_Item_Pedido;
      const auto tecla = [&](TDBEdit *edit, const QVariant &valor) {
        t.SetActiveControl(edit);
        if (edit->OnEnter) edit->OnEnter(edit);
        i->FieldByName(edit->DataField())->SetValue(valor);
        if (edit->OnExit) edit->OnExit(edit);
      };
      for (int n = 0; n < kItens; ++n) {
        tecla(t.Codigo_Produto, 72002);
        tecla(t.DBEdit2, 1 + n % 7);
        i->FieldByName("VALOR_UNITARIO")->SetAsFloat(89.9);
        t.Valor_Total();
        t.B_NovoClick(t.B_Novo);
      }
      item.AbandonModal();
    });
    // the client fixes every term: its exit saves the header and opens the first item
    for (auto [edit, valor] : {std::pair{d.DBEdit1, 2001}, {d.DBEdit4, 71001}}) {
      d.MainTable->FieldByName(edit->DataField())->SetValue(valor);
      if (edit->OnExit) edit->OnExit(edit);
    }
    form.AbandonModal();
  });
  f->B_NovoClick(f->B_Novo);
  if (f->MainTable->State() != dsBrowse) f->MainTable->Cancel();
}

int ItensDigitados() {
  return Banco->Scalar("select count(*) from kovra_ven.item_pedido i join kovra_ven.pedido p on p.sequencial_pedido ="
                      " i.sequencial_pedido where p.codigo_cliente = 71001").toInt();
}

void ApagaItens() { Banco->Exec("delete from kovra_ven.pedido where codigo_cliente = 71001"); }

void BM_DigitaItens(benchmark::State &state) {
  for (auto _ : state) {
    DigitaItens();
    state.PauseTiming();
    if (ItensDigitados() != kItens) state.SkipWithError("the items were not all stored");
    ApagaItens();
    state.ResumeTiming();
  }
}

void BM_InstrucoesSozinhas(benchmark::State &state) {
  for (auto _ : state) Instrucoes.Envia(Host);
}

void BM_InsercoesSozinhas(benchmark::State &state) {
  for (auto _ : state) Insercoes.Envia(Host);
}

BENCHMARK(BM_DigitaItens)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InstrucoesSozinhas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InsercoesSozinhas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  Banco = &db;
  Host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(Host);
  // what one typing of the items sends, once, to be sent again alone
  TDatabase *banco = DataModule_Library->Database1;
  Instrucoes.Grava(banco);
  DigitaItens();
  TInstrucoesGravadas::Para(banco);
  for (const auto &s : Instrucoes.Instrucoes)
    if (s.sql.trimmed().toUpper().startsWith("INSERT INTO KOVRA_VEN.ITEM_PEDIDO ")) Insercoes.Instrucoes.push_back(s);
  ApagaItens();
  if (int(Insercoes.Instrucoes.size()) != kItens) {
    fprintf(stderr, "the posts sent %d item inserts, not %d\n", int(Insercoes.Instrucoes.size()), kItens);
    return 1;
  }
  Instrucoes.Prepara(Host);
  Insercoes.Prepara(Host);
  std::printf("%d statements, %d of them distinct, for %d items\n", int(Instrucoes.Instrucoes.size()),
              Instrucoes.Distintas(), kItens);
  RatioReporter reporter;
  reporter.RunRounds(3);
  reporter.PrintRatio("BM_DigitaItens", "BM_InstrucoesSozinhas", 1.5);
  reporter.PrintRatio("BM_DigitaItens", "BM_InsercoesSozinhas", 0);
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
  FinalizaBiblioteca();
  PQfinish(Host);
  return 0;
}
