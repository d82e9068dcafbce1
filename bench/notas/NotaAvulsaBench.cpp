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

void ExecutaSql(const QString &sql, double nota) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(sql);
  if (q.Params().FindParam("nota")) q.ParamByName("nota")->SetAsFloat(nota);
  q.ExecSQL();
}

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

// The list on the note of 200 items, and a dialog script that runs Trabalho in its editor.
void NoEditor(benchmark::State &state, const std::function<void(TF_Nota_Avulsa_Detalhe &)> &Trabalho) {
  TScriptedDialogs dialogs;
  F_Nota_Avulsa = CreateForm<TF_Nota_Avulsa>(Application);
  F_Nota_Avulsa->OnShow(F_Nota_Avulsa);
  if (!F_Nota_Avulsa->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", kNotaGrande)) state.SkipWithError("no note of 200 items");
  dialogs.OnModal("F_Nota_Avulsa_Detalhe", [&](TForm &f) {
    auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(f);
    Trabalho(e);
    e.MainTable->Cancel();
    e.MainTable->CancelUpdates();
    e.Close();
  });
  F_Nota_Avulsa->B_Altera->Click();
  if (!dialogs.Unexpected().isEmpty()) state.SkipWithError(qPrintable(dialogs.Unexpected().first()));
  delete F_Nota_Avulsa;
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

void BM_GravaItemAvulso(benchmark::State &state) {
  NoEditor(state, [&](TF_Nota_Avulsa_Detalhe &e) {
    TScriptedDialogs item;
    double quantidade = 1;
    for (auto _ : state) {
      item.OnModal("F_Nota_Avulsa_Detalhe_Item", [&](TForm &f) {
        auto &it = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(f);
        e.Q_Item_Servico->FieldByName("QUANTIDADE")->SetAsFloat(quantidade += 1);
        it.B_Grava->Click();
      });
      e.Q_Item_Servico->First();
      e.b_modifica_item->Click();
    }
  });
}

// What the item save runs, without the screens: the item's write, the two tax generations,
// the discount spread, the items read again and the note's totals written.
void BM_GravaItemCru(benchmark::State &state) {
  TDatabase *db = DataModule_Library->Database1;
  double quantidade = 1;
  for (auto _ : state) {
    db->StartTransaction();
    ExecutaSql(QString("UPDATE KOVRA_MAT.ITEM_NOTA_SERVICO SET QUANTIDADE = %1, VALOR_TOTAL = %1 * VALOR_UNITARIO\n"
                       "WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = :nota").arg(quantidade += 1),
               kNotaGrande * 10.0 + 1);
    ExecutaSql("BEGIN KOVRA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(:nota); END;", kNotaGrande);
    ExecutaSql("BEGIN KOVRA_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_DESCONTO(:nota); END;", kNotaGrande);
    TQuery itens;
    itens.SetDatabaseName("Data_Base");
    itens.SQL()->SetText("SELECT * FROM KOVRA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :nota");
    itens.ParamByName("nota")->SetAsFloat(kNotaGrande);
    itens.Open();
    benchmark::DoNotOptimize(itens.RecordCount());
    ExecutaSql("UPDATE KOVRA_MAT.NOTA_SAIDA SET VALOR_TOTAL = (SELECT SUM(VALOR_TOTAL) FROM KOVRA_MAT.ITEM_NOTA_SERVICO\n"
               "  WHERE SEQUENCIAL_NOTA_SAIDA = :nota) WHERE SEQUENCIAL_NOTA_SAIDA = :nota",
               kNotaGrande);
    ExecutaSql("BEGIN KOVRA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(:nota); END;", kNotaGrande);
    db->Commit();
  }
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
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_AbreListaAvulsa", "BM_ConsultaListaAvulsa", 1.5);
  reporter.PrintRatio("BM_AbreEditorAvulsa", "BM_ConsultasEditorAvulsa", 1.5);
  reporter.PrintRatio("BM_GravaItemAvulso", "BM_GravaItemCru", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
