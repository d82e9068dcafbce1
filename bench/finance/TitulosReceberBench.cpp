// The receivables list opened on 5,000 titles of one company (the search, the grid in
// grid mode, which reads its first packet) against its rebuilt statement opened alone for
// the same packet, in one run of five alternating rounds, so that both sides meet the
// statement's plan as the server keeps it after a few searches (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Titulo_Receber_Novo.h"

namespace {

constexpr int kTitulos = 5000;
QString statement;
TParams parametros;
int pacote = 0;

TF_Titulo_Receber_Novo *AbreLista() {
  auto *l = CreateForm<TF_Titulo_Receber_Novo>(Application);
  l->Show();
  for (TCheckBox *c : {l->CheckBox1, l->CheckBox2, l->CheckBox3}) c->SetChecked(true);
  l->DBLookupComboBox1->SetKeyValue(1);
  l->Word_Search->SetText({});
  return l;
}

void BM_Lista(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Titulo_Receber_Novo *l = AbreLista();
  for (auto _ : state) {
    l->B_PesquisaClick(l);
    l->view_TituloReceber->DataController()->RowCount();
    TQuery *t = l->Q_Titulo_Receber;
    if (t->FetchedRecordCount() != t->PacketRecords() || !t->RowsPending()) state.SkipWithError("not a first packet");
  }
  statement = l->Q_Titulo_Receber->SQL()->Text();
  pacote = l->Q_Titulo_Receber->PacketRecords();
  parametros.Assign(l->Q_Titulo_Receber->Params());
  l->Free();
}

void BM_Consulta(benchmark::State &state) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(statement);
  for (int i = 0; i < q.Params().Count(); ++i) q.Params()[i]->SetValue(parametros.ParamByName(q.Params()[i]->Name())->Value());
  q.SetPacketRecords(pacote);
  for (auto _ : state) {
    q.Close();
    q.Open();
    if (q.FetchedRecordCount() != pacote || !q.RowsPending()) state.SkipWithError("the statement found too few titles");
  }
}

BENCHMARK(BM_Lista)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Consulta)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  db.Exec(QString("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
                  "numero_titulo, codigo_cliente, data_emissao, data_vencimento_original, data_vencimento, valor, "
                  "id_especie_cobranca, sequencial_especie_titulo, codigo_empenho, origem, codigo_indice, usuario_criacao) "
                  "select 500000 + g, 1, 1, 'B' || g || '-1', 1001 + g %% 4, current_date - g %% 60, current_date + g %% 90 - 30, "
                  "current_date + g %% 90 - 30, 100 + g, 22001, 26001, '3.1.1.01', 'D', 1, 'FATURISTA' "
                  "from generate_series(1, %1) g")
              .arg(kTitulos)
              .replace("%%", "%"));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_Lista", "BM_Consulta", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
