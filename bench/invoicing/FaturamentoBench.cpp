// The invoicing screen against its own database work, in one run:
//   - opening the screen over 1,000 load lists of today against its queries
//   opened alone
//     (goal: at most 1.3x);
//   - invoicing a load list of 30 orders through the screen's run against the
//   invoicing
//     package called alone on an identical load list (goal: at most 1.3x);
//   - "&Faturar" clicked on one ticked load list of 3 orders, checks, confirmation and
//     progress included, against the package alone on an identical load list (goal: at most
//     3x: the clerk's second).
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
#include "U_Faturamento.h"
#include "U_Faturamento_SQL.h"

namespace {

constexpr int kRomaneios = 1000;
constexpr int kNotas = 30;

TestDatabase *testDb;
PGconn *host;
int proximo = 100000;  // next load list of the invoicing pair

void exec(PGconn *conn, const QString &sql) {
  PGresult *r = PQexec(conn, sql.toUtf8().constData());
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  PQclear(r);
}

// A load list of the branch (company 2, whose list holds only these) apt to
// invoice, with n orders of one item each.
int NovoRomaneio(int pedidos) {
  const int r = proximo++;
  testDb->Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, "
                       "codigo_empresa, data, situacao, placa_veiculo, "
                       "uf_placa, numero_lacre, codigo_modalidade_frete, horario_saida) "
                       "values (%1, 2, oracle.sysdate(), 'A', "
                       "'BEN0001', 'GO', 'L', 9, '08:00');"
                       "insert into kovra_ven.pedido (sequencial_pedido, "
                       "codigo_empresa, codigo_cliente, sequencial_romaneio, "
                       "situacao, codigo_condicao_pagamento) select %1 * 100 + g, 2, "
                       "1001, %1, 'A', 1 from generate_series(1, %2) g;"
                       "insert into kovra_ven.item_pedido (sequencial_item_pedido, "
                       "sequencial_pedido, sequencial_produto, "
                       "quantidade_faturar, quantidade_peso, preco_unitario) select %1 "
                       "* 100 + g, %1 * 100 + g, 1, 1, 10, 20 "
                       "from generate_series(1, %2) g")
                   .arg(r)
                   .arg(pedidos));
  return r;
}

void BM_AbreTela(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    F_Faturamento = new TF_Faturamento(Application);
    F_Faturamento->Show();
    if (F_Faturamento->Q_Romaneio->RecordCount() < kRomaneios) state.SkipWithError("the load lists are not listed");
    delete F_Faturamento;
  }
}

// The same statements, opened alone with the parameters of the screen's first search.
void BM_ConsultasDaTela(benchmark::State &state) {
  auto consulta = [](const QString &texto) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    q->SQL()->SetText(texto);
    return q;
  };
  auto empresa = consulta(SQL_Empresa), parametros = consulta(SQL_Parametros), romaneio = consulta(SQL_Romaneio()),
       observacao = consulta(SQL_ObservacaoFaturamento), controle = consulta(SQL_ControleDataFaturamento),
       painel = consulta(SQL_Painel);
  const QDate hoje = CurrentDate();
  for (auto _ : state) {
    for (TQuery *q : {empresa.get(), parametros.get(), romaneio.get(), observacao.get(), controle.get(), painel.get()})
      q->Close();
    empresa->Open();
    parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(1);
    parametros->Open();
    romaneio->ParamByName("DATA_INICIAL")->SetAsDateTime(QDateTime(hoje, QTime(0, 0)));
    romaneio->ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(hoje, QTime(23, 59, 59)));
    romaneio->ParamByName("CODIGO_EMPRESA")->SetAsFloat(1);
    romaneio->ParamByName("PENDENTES")->SetAsInteger(1);  // the screen's first search
    for (const char *p : {"APTOS", "FATURADOS", "AURORIZADOS"}) romaneio->ParamByName(p)->SetAsInteger(0);
    romaneio->Open();
    observacao->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    observacao->Open();
    for (TQuery *q : {controle.get(), painel.get()}) {
      q->ParamByName("DATA_FATURAMENTO")->SetAsDate(hoje);
      q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(1);
      q->Open();
    }
    if (romaneio->RecordCount() < kRomaneios) state.SkipWithError("the load lists are not listed");
  }
}

// The screen on the branch, whose list holds only the load lists made here.
void AbreTelaDaFilial() {
  F_Faturamento = new TF_Faturamento(Application);
  F_Faturamento->Show();
  F_Faturamento->combo_empresas->SetKeyValue(2);
  F_Faturamento->combo_empresasCloseUp(F_Faturamento);
}

// A new load list of n orders, apt, listed and current on the screen (false: not listed).
bool RomaneioNaTela(benchmark::State &state, int pedidos) {
  const int r = NovoRomaneio(pedidos);
  F_Faturamento->cbAptosFaturar->SetChecked(true);
  F_Faturamento->B_Localiza->Click();
  if (F_Faturamento->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", r)) return true;
  state.SkipWithError("the load list is not listed");
  return false;
}

void BM_Faturar(benchmark::State &state) {
  TScriptedDialogs dialogs;
  AbreTelaDaFilial();
  for (auto _ : state) {
    state.PauseTiming();
    if (!RomaneioNaTela(state, kNotas)) break;
    dialogs.Answer(mrYes, "Confirma").Answer(mrOk, "Processamento Concluído!");
    // The clerk clicks on a list already painted: the search's repaint is not the run's.
    Application->ProcessMessages();
    state.ResumeTiming();
    F_Faturamento->faturar();
  }
  delete F_Faturamento;
}

// The invoicing package alone on new load lists of n orders.
void PacoteFaturamento(benchmark::State &state, int pedidos) {
  for (auto _ : state) {
    state.PauseTiming();
    const int r = NovoRomaneio(pedidos);
    state.ResumeTiming();
    exec(host, QString("begin; select kovra_ven.\"pkg_nota_saida.faturamento\"(%1, "
                       "trunc(oracle.sysdate())); commit")
                   .arg(r));
  }
}

void BM_PacoteFaturamento(benchmark::State &state) { PacoteFaturamento(state, kNotas); }

// "&Faturar" as the clerk clicks it on one ticked load list of a few orders: its checks, its
// confirmation, the run with its progress and the list read again, against the package alone.
constexpr int kPoucos = 3;

void BM_BotaoFaturar(benchmark::State &state) {
  TScriptedDialogs dialogs;
  AbreTelaDaFilial();
  for (auto _ : state) {
    state.PauseTiming();
    if (!RomaneioNaTela(state, kPoucos)) break;
    TQuery *q = F_Faturamento->Q_Romaneio;
    q->Edit();
    q->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
    q->Post();
    dialogs.Answer(mrYes, "Confirma").Answer(mrOk, "Processamento Concluído!");
    Application->ProcessMessages();
    state.ResumeTiming();
    F_Faturamento->b_faturar->Click();
    if (dialogs.Pending() != 0) {
      state.SkipWithError("the run did not end as the clerk sees it");
      break;
    }
  }
  delete F_Faturamento;
}

void BM_PacotePoucosPedidos(benchmark::State &state) { PacoteFaturamento(state, kPoucos); }

BENCHMARK(BM_AbreTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasDaTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Faturar)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PacoteFaturamento)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_BotaoFaturar)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PacotePoucosPedidos)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  testDb = &db;
  // the screen's list: 1,000 pending load lists of today (no truck yet), one
  // order each
  db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, "
                  "codigo_empresa, data, situacao, codigo_modalidade_frete) "
                  "select 10000 + g, 1, oracle.sysdate(), 'A', 0 from "
                  "generate_series(1, %1) g;"
                  "insert into kovra_ven.pedido (sequencial_pedido, "
                  "codigo_empresa, codigo_cliente, sequencial_romaneio, situacao) "
                  "select 10000 + g, 1, 1001, 10000 + g, 'A' from "
                  "generate_series(1, %1) g;"
                  "insert into kovra_ven.item_pedido (sequencial_item_pedido, "
                  "sequencial_pedido, sequencial_produto, "
                  "quantidade_faturar, quantidade_peso, preco_unitario) select "
                  "10000 + g, 10000 + g, 1, 1, 10, 20 "
                  "from generate_series(1, %1) g; analyze")
              .arg(kRomaneios));
  host = db.ConnectAs("faturista", "faturista");
  exec(host, "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                 "'; SELECT kovra.set_nls_parameters(), "
                 "kovra.\"pkg_kovra.set_empresa\"(1)");
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_AbreTela", "BM_ConsultasDaTela", 1.3);
  reporter.PrintRatio("BM_Faturar", "BM_PacoteFaturamento", 1.3);
  reporter.PrintRatio("BM_BotaoFaturar", "BM_PacotePoucosPedidos", 3.0);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
