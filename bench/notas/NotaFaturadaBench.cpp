// The invoiced-notes browser against its own database work, in one run: opening it on a
// load list of 30 notes against its queries opened alone (goal: at most 1.3x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "Biblioteca.h"
#include "KitConfig.h"
#include "BenchCluster.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

namespace {

// The seeded notes are numbered kRomaneio + g, so 97001 to 97030, and all of them carry load list
// 97000.
constexpr int kRomaneio = 97000;  // clear of the demo's stand-alone notes (90001 on)
constexpr int kNotas = 30;

// Creating, showing and deleting the form all fall inside the timed loop, so the ratio covers the
// screen's whole life, not just its queries.
void BM_AbreNotasFaturadas(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    F_Nota_Faturada = CreateForm<TF_Nota_Faturada>(Application);
    // Must come before Show, since the queries that run on showing are meant for this load list.
    F_Nota_Faturada->romaneio = kRomaneio;
    F_Nota_Faturada->Show();
    // Keeps a fast but empty screen from passing as a result. SkipWithError does not leave the
    // loop body, so the form is still deleted below.
    if (F_Nota_Faturada->Q_Nota_Fiscal->RecordCount() != kNotas) state.SkipWithError("the notes are not listed");
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
  }
}

// The statements the browser runs when shown (its lists, the carrier's branch, whether the
// order's notes may go, and its look-ups of settings, rights and company), each run alone.
void BM_ConsultasDasNotas(benchmark::State &state) {
  TF_Nota_Faturada consultas(nullptr);  // the statements and parameters, not the screen
  // With both handlers cleared, opening this query no longer sets off the form's own follow-up
  // work, which would blur the cost of the statements alone.
  consultas.Q_Nota_Fiscal->AfterScroll = nullptr;
  consultas.Q_Nota_Fiscal->AfterOpen = nullptr;
  for (auto _ : state) {
    for (TQuery *q : {consultas.Q_Nota_Fiscal, consultas.Q_Total, consultas.Q_Peso_Romaneio, consultas.Q_VerificaZirevevi,
                      consultas.Q_VerificaDistribuicao, consultas.Q_Romaneio}) {
      // From the second iteration on the query is still open from the one before; closing it makes
      // each Open a fresh run.
      q->Close();
      q->ParamByName("romaneio")->SetValue(kRomaneio);
      q->Open();
    }
    consultas.Q_Parametros->Close();
    consultas.Q_Parametros->ParamByName("empresa")->SetValue(1);
    consultas.Q_Parametros->Open();
    consultas.Q_VerificaBExcluir->Close();
    // The order that main gives to each seeded note.
    consultas.Q_VerificaBExcluir->ParamByName("pedido")->SetValue(6009);
    consultas.Q_VerificaBExcluir->Open();
    for (const char *campo : {"controla_formulario", "forma_faturamento", "faturamento_manual", "exportacao_frete"})
      benchmark::DoNotOptimize(RetornaConfiguracao(campo));
    benchmark::DoNotOptimize(RetornaRamoAtividade(1));
    benchmark::DoNotOptimize(LeDireitosUsuario());
    for (const char *sql : {"SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1",
                            "SELECT NVL(MAX(CANCELAR_PEDIDO),0) FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = USER"}) {
      // Built anew in each pass, so its set-up counts in the baseline too.
      TQuery q;
      q.SetDatabaseName("Data_Base");
      q.SQL()->SetText(sql);
      q.Open();
    }
    benchmark::DoNotOptimize(consultas.Q_Nota_Fiscal->RecordCount());
  }
}

// PrintRatio in main finds the results by these function names, so a rename must be made there as
// well.
BENCHMARK(BM_AbreNotasFaturadas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasDasNotas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) "
                  "values (%1, 1, oracle.sysdate(), 'A');"
                  "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, "
                  "origem, sequencial_romaneio, sequencial_pedido, codigo_cliente, valor_total, data_emissao) "
                  "select %1 + g, 1, %1 + g, '1', 'G', 'A', %1, 6009, 1001, 10 * g, oracle.sysdate() "
                  "from generate_series(1, %2) g; analyze")
              .arg(kRomaneio)
              .arg(kNotas));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  // These settings belong to the connection, so they must be made on the handle the library will
  // use. Company 1 matches the seeded rows and the baseline's parameters.
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PGresult *r = PQexec(host, sessao.constData());
  PQclear(r);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_AbreNotasFaturadas", "BM_ConsultasDasNotas", 1.3);
  // The library is shut down while its connection is still open; PQfinish comes last because main
  // owns the handle.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
