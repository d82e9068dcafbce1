// The settlement screen's period search over 5,000 open titles (their fine, interest and
// updated value for the base date worked out by the database), against its statement opened
// alone, in one run of five alternating rounds (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Recebimento_Titulo.h"

namespace {

constexpr int kTitulos = 5000;
QString statement;
TParams parametros;

void BM_Pesquisa(benchmark::State &state) {
  TScriptedDialogs dialogs;
  auto *tela = CreateForm<TF_Recebimento_Titulo>(Application);
  tela->Show();
  tela->ComboBox1->SetItemIndex(3);  // "Período"
  tela->ComboBox1Change(tela->ComboBox1);
  tela->DateEdit1->SetText(CurrentDate().addDays(-40).toString("dd/MM/yyyy"));
  tela->DateEdit2->SetText(CurrentDate().addDays(70).toString("dd/MM/yyyy"));
  for (auto _ : state) {
    tela->b_executaClick(tela->b_executa);
    if (tela->Q_Titulo_Aberto->RecordCount() < kTitulos) state.SkipWithError("the search found too few titles");
  }
  statement = tela->Q_Titulo_Aberto->SQL()->Text();
  parametros.Assign(tela->Q_Titulo_Aberto->Params());
  tela->Free();
}

void BM_Consulta(benchmark::State &state) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(statement);
  for (int i = 0; i < q.Params().Count(); ++i) q.Params()[i]->SetValue(parametros.ParamByName(q.Params()[i]->Name())->Value());
  for (auto _ : state) {
    q.Close();
    q.Open();
    if (q.RecordCount() < kTitulos) state.SkipWithError("the statement found too few titles");
  }
}

BENCHMARK(BM_Pesquisa)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Consulta)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // late and early titles with fine, interest, discount and abatement
  db.Exec(QString("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
                  "numero_titulo, codigo_cliente, data_emissao, data_vencimento_original, data_vencimento, valor, "
                  "id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, origem, codigo_indice, multa, mora_diaria, "
                  "desconto, data_desconto, abatimento, usuario_criacao) "
                  "select 500000 + g, 1, 1, 'R' || g || '-1', 1001 + g %% 4, current_date - 40, current_date + g %% 90 - 30, "
                  "current_date + g %% 90 - 30, 100 + g, 22001, 26001, '3.1.1.01', 'D', 1, 2, 0.05, 3, current_date + 5, "
                  "g %% 3, 'FATURISTA' from generate_series(1, %1) g")
              .arg(kTitulos)
              .replace("%%", "%"));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_Pesquisa", "BM_Consulta", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
