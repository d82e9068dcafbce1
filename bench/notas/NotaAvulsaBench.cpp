// The stand-alone notes against their own database work, in one run: the list opened on
// 2,000 notes against its query opened alone; the editor opened on a note of 200 items
// against its tab queries alone; one item of that note saved through the item form (post,
// discounts, totals and two tax generations) against the same statements run raw (goal: at
// most 1.5x each).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "C_FormKit.h"
#include "InstrucoesGravadas.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Avulsa.h"
#include "U_Nota_Avulsa_Detalhe.h"
#include "U_Nota_Avulsa_Detalhe_Item.h"

namespace {

constexpr int kNotas = 2000, kItens = 200, kNotaGrande = 95000;

void BM_AbreListaAvulsa(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
    F_Nota_Avulsa->OnShow(F_Nota_Avulsa);
    if (F_Nota_Avulsa->Q_Nota_Saida->RecordCount() < kNotas) {
      static std::string erro;
      erro = "the notes are not listed: " + std::to_string(F_Nota_Avulsa->Q_Nota_Saida->RecordCount());
      state.SkipWithError(erro.c_str());
    }
    delete F_Nota_Avulsa;
  }
}

void BM_ConsultaListaAvulsa(benchmark::State &state) {
  F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
  F_Nota_Avulsa->OnShow(F_Nota_Avulsa);
  TQuery *q = F_Nota_Avulsa->Q_Nota_Saida;
  for (auto _ : state) {
    q->Close();
    q->Open();
    benchmark::DoNotOptimize(q->RecordCount());
  }
  delete F_Nota_Avulsa;
}

// The list on the note of 200 items, and a dialog script that runs Trabalho in its editor;
// Erro takes what went wrong.
void NoEditor(const std::function<void(const char *)> &Erro, const std::function<void(TF_Nota_Avulsa_Detalhe &)> &Trabalho) {
  TScriptedDialogs dialogs;
  F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
  F_Nota_Avulsa->OnShow(F_Nota_Avulsa);
  if (!F_Nota_Avulsa->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", kNotaGrande)) Erro("no note of 200 items");
  dialogs.OnModal("F_Nota_Avulsa_Detalhe", [&](TForm &f) {
    auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(f);
    Trabalho(e);
    e.MainTable->Cancel();
    e.MainTable->CancelUpdates();
    e.Close();
  });
  F_Nota_Avulsa->B_Altera->Click();
  if (!dialogs.Unexpected().isEmpty()) Erro(qPrintable(dialogs.Unexpected().first()));
  delete F_Nota_Avulsa;
}

void NoEditor(benchmark::State &state, const std::function<void(TF_Nota_Avulsa_Detalhe &)> &Trabalho) {
  NoEditor([&](const char *erro) { state.SkipWithError(erro); }, Trabalho);
}

void BM_AbreEditorAvulsa(benchmark::State &state) {
  TScriptedDialogs dialogs;
  F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
  F_Nota_Avulsa->OnShow(F_Nota_Avulsa);
  F_Nota_Avulsa->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", kNotaGrande);
  for (auto _ : state) {
    dialogs.OnModal("F_Nota_Avulsa_Detalhe", [&](TForm &f) {
      auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(f);
      if (e.Q_Item_Servico->RecordCount() != kItens) state.SkipWithError("the items are not listed");
      e.MainTable->Cancel();
      e.Close();
    });
    F_Nota_Avulsa->B_Altera->Click();
  }
  delete F_Nota_Avulsa;
}

void BM_ConsultasEditorAvulsa(benchmark::State &state) {
  NoEditor(state, [&](TF_Nota_Avulsa_Detalhe &e) {
    for (auto _ : state) {
      for (TQuery *q : {e.Q_Item_Servico, e.Q_Titulo_Receber, e.Q_Tributacao, e.Q_Divergencias, e.Q_NotaSaidaDocumentos,
                        e.Q_Container}) {
        q->Close();
        q->ParamByName("sequencial_nota_saida")->SetAsFloat(kNotaGrande);
        q->Open();
      }
      benchmark::DoNotOptimize(e.Q_Item_Servico->RecordCount());
    }
  });
}

// One item saved through the item form, as the clerk saves the next one: "&Modifica" writes
// the note's totals the last save left, the form opens on the first item, its quantity is
// changed and "&Grava" posts it (discounts, totals, two tax generations).
void GravaProximoItem(TF_Nota_Avulsa_Detalhe &e, TScriptedDialogs &item, double quantidade) {
  item.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
    auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
    e.Q_Item_Servico->FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
    it.B_Grava->Click();
  });
  e.Q_Item_Servico->First();
  e.b_modifica_item->Click();
}

void BM_GravaItemAvulso(benchmark::State &state) {
  NoEditor(state, [&](TF_Nota_Avulsa_Detalhe &e) {
    TScriptedDialogs item;
    double quantidade = 1;
    for (auto _ : state) GravaProximoItem(e, item, quantidade += 1);
  });
}

// The statements one such save sends, recorded (after two saves warmed the caches) and sent
// again alone: the note's write with its checks, the form's reads, the item's checks, write,
// discounts, totals and tax generations. Its quantity makes the item's PIS and COFINS whole
// cents, so the row the form leaves is the row stored; with a fraction of a cent (every other
// save above) the column rounds it and the editor reads its 200 items again to show it.
TInstrucoesGravadas GravacaoDoItem;
PGconn *host = nullptr;

void GravaOItem() {
  const auto erro = [](const char *e) {
    fprintf(stderr, "the item save could not be recorded: %s\n", e);
    exit(1);
  };
  NoEditor(erro, [&](TF_Nota_Avulsa_Detalhe &e) {
    TScriptedDialogs item;
    GravaProximoItem(e, item, 2);
    GravaProximoItem(e, item, 4);
    GravacaoDoItem.Grava(DataModule_Library->Database1);
    GravaProximoItem(e, item, 6);
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
  });
  GravacaoDoItem.Prepara(host);
}

void BM_GravaItemCru(benchmark::State &state) {
  for (auto _ : state) GravacaoDoItem.Envia(host);
  state.counters["instrucoes"] = double(GravacaoDoItem.Instrucoes.size());
}

BENCHMARK(BM_AbreListaAvulsa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaListaAvulsa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreEditorAvulsa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasEditorAvulsa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaItemAvulso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GravaItemCru)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // 2,000 open notes of today for company 1, copies of the demo's open note 90001 with keys
  // and numbers of their own; one of them with 200 taxed items
  db.Exec(QString("create temporary table n as select * from kovra_mat.nota_saida where sequencial_nota_saida = 90001;"
                  "insert into kovra_mat.nota_saida select (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_saida', "
                  "%1 + g, 'nota_saida', %1 + g))).* from n, generate_series(0, %2 - 1) g;"
                  "insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                  "quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, "
                  "codigo_unidade_medida, codigo_ncm, codigo_situacao_tributaria, situacao_tributaria_ipi, "
                  "situacao_tributaria_pis, situacao_tributaria_cofins, icms, aliquota_icms_nfe, base_calculo_icms, "
                  "valor_icms_nfe, aliquota_percentual_pis, aliquota_percentual_cofins) "
                  "select %1 * 10 + g, %1, 'P', 1, 1, 'DIANTEIRO BOVINO RESFRIADO', 10, 10, 5101, 1001, 'UN', '02012090', "
                  "'000', '53', '01', '01', 12, 12, 10, 1.2, 1.65, 7.6 from generate_series(1, %3) g; analyze")
              .arg(kNotaGrande)
              .arg(kNotas)
              .arg(kItens));
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  GravaOItem();
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_AbreListaAvulsa", "BM_ConsultaListaAvulsa", 1.5);
  reporter.PrintRatio("BM_AbreEditorAvulsa", "BM_ConsultasEditorAvulsa", 1.5);
  reporter.PrintRatio("BM_GravaItemAvulso", "BM_GravaItemCru", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
