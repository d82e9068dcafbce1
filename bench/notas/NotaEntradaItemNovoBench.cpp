// The incoming item screen against the database work it does, in one run: the unit cost of a
// 500-item invoice brought up to date (each item in edit, every tax recomputed, its unit cost,
// its post through the header) against the statements that run recorded, sent alone; and the
// screen opened on one item against the statements of its opening alone (goal: at most 1.5x
// each).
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

constexpr int kItens = 500;
constexpr int kNota = 102001;
PGconn *host = nullptr;
TInstrucoesGravadas CustoMedio, Abertura;

// the screen the header made for itself
auto *Tela(TF_Nota_Entrada_Novo *) { return static_cast<TF_Nota_Entrada_Detalhe_Item_Novo_Tela *>(F_Nota_Entrada_Detalhe_Item_Novo); }

// Every item of the note: its taxes and unit cost recomputed, and posted.
void AtualizaCustoMedio(TF_Nota_Entrada_Novo *f) {
  TQuery *i = f->Detalhe->Q_Item_Entrada;
  auto *tela = Tela(f);
  tela->MainTable = i;
  tela->executaVerificaSituacao = true;
  for (i->First(); !i->Eof(); i->Next()) {
    i->Edit();
    tela->verifica_situacao(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(),
                            i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                            i->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, true, true, true, true, true,
                            true, true, true, true, true);
    tela->Valor_Unitario(tela);
    i->Post();
  }
}

// The screen's opening on the note's first item, left as it came.
void AbreItem(TF_Nota_Entrada_Novo *f) {
  TQuery *i = f->Detalhe->Q_Item_Entrada;
  auto *tela = Tela(f);
  tela->MainTable = i;
  i->First();
  i->Edit();
  tela->Show();  // as the clerk gets it: its grids make their views on the first show
  i->Cancel();
  tela->Hide();
}

void BM_CustoMedioDaNota(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  for (auto _ : state) AtualizaCustoMedio(f);
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

void BM_InstrucoesDoCustoMedio(benchmark::State &state) {
  for (auto _ : state) CustoMedio.Envia(host);
  state.counters["instrucoes"] = double(CustoMedio.Instrucoes.size());
}

void BM_AbreItem(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  for (auto _ : state) AbreItem(f);
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

void BM_InstrucoesDaAbertura(benchmark::State &state) {
  for (auto _ : state) Abertura.Envia(host);
  state.counters["instrucoes"] = double(Abertura.Instrucoes.size());
}

BENCHMARK(BM_CustoMedioDaNota)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InstrucoesDoCustoMedio)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AbreItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstrucoesDaAbertura)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  AcrescentaItens(db, kItens, kNota);
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  GravaFluxo(CustoMedio, host, kNota, AtualizaCustoMedio);
  GravaFluxo(Abertura, host, kNota, AbreItem);
  RatioReporter reporter;
  reporter.RunRounds(3);
  reporter.PrintRatio("BM_CustoMedioDaNota", "BM_InstrucoesDoCustoMedio", 1.5);
  reporter.PrintRatio("BM_AbreItem", "BM_InstrucoesDaAbertura", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
