// The incoming invoice's titles against their own database work, in one run: "Adiciona" on a
// carrier's note whose rule makes three parcels against the three titles' inserts run raw
// (goal: at most 2x).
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
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

namespace {

constexpr int kNota = 103005;  // the demo's note of carrier 103200
PGconn *host = nullptr;

void Remove(benchmark::State &state) {
  state.PauseTiming();
  ExecOuEncerra(host, "DELETE FROM kovra_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar "
                      "FROM kovra_fin.titulo_pagar WHERE sequencial_nota_entrada = 103005); "
                      "DELETE FROM kovra_fin.titulo_pagar WHERE sequencial_nota_entrada = 103005");
  state.ResumeTiming();
}

void BM_AdicionaParcelas(benchmark::State &state) {
  TScriptedDialogs dialogs;
  auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
  f->Show();
  f->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", kNota);
  TF_Nota_Entrada_Detalhe_Novo *h = f->Detalhe;
  h->MainTable = f->Q_Nota_Entrada;
  f->Q_Nota_Entrada->Edit();
  h->FormShow(h);
  for (auto _ : state) {
    Remove(state);
    h->Q_Titulo_Pagar->Close();
    h->Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(kNota);
    h->Q_Titulo_Pagar->Open();
    h->b_add_vencimentoClick(h);
    if (h->Q_Titulo_Pagar->RecordCount() != 3) state.SkipWithError("the rule made no three parcels");
  }
  if (!dialogs.Unexpected().isEmpty()) state.SkipWithError(dialogs.Unexpected().join("; ").toStdString().c_str());
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

// The three titles' inserts alone, with their keys, in one transaction.
void BM_InsereParcelas(benchmark::State &state) {
  for (auto _ : state) {
    Remove(state);
    ExecOuEncerra(host,
                  "BEGIN; INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, data_emissao, "
                  "data_vencimento_original, data_vencimento, valor, numero_titulo, codigo_empresa, sequencial_nota_entrada, "
                  "codigo_empresa_local, multa, mora_diaria, desconto, valor_pago, abatimento, despesas, desconto_diario, "
                  "juros_multa, juros_mora, sequencial_especie_titulo, origem, codigo_indice, numero_titulo_banco, usuario_criacao) "
                  "SELECT nextval('kovra_fin.sq_titulo_pagar'), 103200, current_date, current_date + p.d, current_date + p.d, "
                  "p.v, '93005/' || p.n, 1, 103005, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 13001, 'M', 1, '.', 'FATURISTA' "
                  "FROM (VALUES (1, 0, 30.00), (2, 30, 30.00), (3, 60, 40.01)) p (n, d, v); COMMIT");
  }
}

BENCHMARK(BM_AdicionaParcelas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsereParcelas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  db.Exec("delete from kovra_ven.transp_parametros_parcelas where id_transp_parametros_regras = 103001; "
          "insert into kovra_ven.transp_parametros_parcelas values (103001, 103001, 1, 30, 0), (103002, 103001, 2, 30, 30), "
          "(103003, 103001, 3, 40, 60); "
          "insert into kovra_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (1, 13001) "
          "on conflict (codigo_empresa) do update set sequencial_especie_default = 13001; "
          "update kovra_mat.nota_entrada set data_entrada = current_date - 1, data_emissao = current_date - 2 "
          "where sequencial_nota_entrada = 103005");
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_AdicionaParcelas", "BM_InsereParcelas", 2);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
