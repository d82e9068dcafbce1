// The route planner's invoiced-trip send of a load list of 30 orders, each with its NF-e of
// 10 items (the trip, 30 look-ups, 30 deliveries, 30 notes and 300 items), against the
// stand-in answering the same requests alone, in one run (goal: at most 3x).
#include <Dialogs.h>
#include <RESTClient.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeTripPlanner.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_IntegracaoMonitoramentoViagens.h"

namespace {

// The SQL in Reinicia and in main spells this number out as a literal, so a change here has to be
// made there too.
constexpr int kRomaneio = 171901;
TF_IntegracaoMonitoramentoViagens *Tela = nullptr;
FakeTripPlanner *Servico = nullptr;
// Filled once in main from the first send, before any benchmark runs; the replay only reads it.
std::vector<FakeRequest> Pedidos;

// Puts the load list back to its state before a send by clearing the monitoring ids on the trip,
// its orders, its notes and their items. The note range follows from the inserts in main: order n
// gets 171900 + n and its note takes the same number, so n from 1 to 30 gives 171901 to 171930.
// Tela must already exist, because its memo is emptied as well.
void Reinicia() {
  TQuery volta;
  volta.SetDatabaseName("Data_Base");
  volta.SQL()->SetText(
      "BEGIN\n"
      "  UPDATE KOVRA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 171901;\n"
      "  UPDATE KOVRA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 171901;\n"
      "  UPDATE KOVRA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_NOTA_FISCAL BETWEEN 171901 AND 171930;\n"
      "  UPDATE KOVRA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_NOTA_FISCAL BETWEEN 171901 AND 171930;\n"
      "END;");
  volta.ExecSQL();
  Tela->memoRetorno->Lines()->Clear();
}

void BM_EnvioDaViagemFaturada(benchmark::State &state) {
  for (auto _ : state) {
    // The reset runs with the clock stopped; showing the form and the click are both timed.
    state.PauseTiming();
    Reinicia();
    state.ResumeTiming();
    Tela->FormShow(nullptr);
    Tela->btn_EnviaClick(nullptr);
  }
  // Reinicia empties the memo before each send, so this reads the last send alone: 1 if the
  // closing message is there, 0 if not.
  state.counters["concluida"] = Tela->memoRetorno->Lines()->Text().contains("Notas Fiscal Concluída");
}

// The same requests to the stand-in, with the same bearer.
void BM_PedidosAoServico(benchmark::State &state) {
  TRESTClient cliente;
  TRESTResponse resposta;
  // Keeps what comes before the first "/ravex", since each recorded path is appended whole to it.
  const QString base = Servico->URL().section("/ravex", 0, 0);
  for (auto _ : state) {
    int bytes = 0;
    for (const FakeRequest &p : Pedidos) {
      // A new request each time, so that the header and body of one call do not pile up on the
      // next; the client and the response are shared by the whole replay.
      TRESTRequest pedido(&cliente, &resposta);
      cliente.BaseURL = base + p.Path;
      // Any verb other than GET and PUT is replayed as POST.
      pedido.Method = p.Method == "GET"   ? TRESTRequestMethod::rmGET
                      : p.Method == "PUT" ? TRESTRequestMethod::rmPUT
                                          : TRESTRequestMethod::rmPOST;
      // The replay has no login of its own, as main leaves the token requests out, so it repeats
      // the recorded header.
      pedido.AddParameter("Authorization", p.Header("Authorization"), TRESTRequestParameterKind::pkHTTPHEADER);
      pedido.AddBody(QString::fromUtf8(p.Body), "application/json");
      pedido.Execute();
      bytes += resposta.RawBytes().size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(BM_EnvioDaViagemFaturada)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PedidosAoServico)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  // Qt picks its platform plug-in while QApplication is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  FakeTripPlanner servico;
  Servico = &servico;
  servico.AddAccount("kovra.demo", "ravex-demo");
  // The endings match the codes inserted below: customers are 171001 + n % 3, so three points, and
  // materials 171001 + i % 2, so two products. Item 1 of a note, for example, uses 171002 and item
  // 2 uses 171001.
  for (const char *ponto : {"RX-PR-171001", "RX-PR-171002", "RX-PR-171003"}) servico.AddReferencePoint(ponto);
  for (const char *produto : {"RX-PD-171001", "RX-PD-171002"}) servico.AddProduct(produto);
  // Demo company 77's load list of 30 orders, each with its NF-e of ten items.
  db.Exec(QString("update kovra_mat.integracao_api set url = '%1' where id_integracao_api = 171001;"
                  "insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, km_final, situacao)"
                  "  values (171901, 77, 171001, 640.5, 'A');"
                  "insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
                  "  ordem_carregamento) select 171900 + n, 77, 171001 + n % 3, 171901, n from generate_series(1, 30) n;"
                  "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, codigo_cliente,"
                  "  sequencial_pedido, sequencial_romaneio, peso_bruto, peso_liquido, valor_total, quantidade_volumes)"
                  "  select sequencial_pedido, 77, sequencial_pedido, codigo_cliente, sequencial_pedido, 171901, 612.5,"
                  "  600, 3250.5, 10 from kovra_ven.pedido where sequencial_romaneio = 171901;"
                  "insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao,"
                  "  sequencial_nota_saida) select sequencial_nota_saida, 77, '55', 1, sequencial_nota_saida, 'A',"
                  "  sequencial_nota_saida from kovra_mat.nota_saida where sequencial_romaneio = 171901;"
                  "insert into kovra_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, unidade_medida,"
                  "  quantidade, quantidade_volumes, valor_unitario) select id_nota_fiscal * 100 + i, id_nota_fiscal,"
                  "  171001 + i % 2, 'KG', 20.25, 1, 29.9 from kovra_nfe.nota_fiscal, generate_series(1, 10) i"
                  "  where id_nota_fiscal between 171901 and 171930; analyze")
              .arg(servico.URL()));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  // Queries opened by database name run on this connection, which main still closes itself at the
  // end.
  DataModule_Library->Database1->SetHandle(host);
  Tela = F_IntegracaoMonitoramentoViagens = new TF_IntegracaoMonitoramentoViagens(nullptr);
  Tela->vCodigoEmpresa = 77;
  Tela->vSequencialRomaneio = kRomaneio;
  // One send first, so that the requests it makes can be replayed (the token is then kept).
  Reinicia();
  Tela->FormShow(nullptr);
  Tela->btn_EnviaClick(nullptr);
  for (const FakeRequest &p : servico.Requests())
    if (!p.Path.endsWith("/oauth/token")) Pedidos.push_back(p);
  // A send that stopped early would leave both sides timing less work, so a different count ends
  // the run before any ratio is printed.
  if (Pedidos.size() != 392) {
    std::fprintf(stderr, "the send made %zu requests, not 392:\n%s\n", Pedidos.size(),
                 Tela->memoRetorno->Lines()->Text().toUtf8().constData());
    return 1;
  }
  RatioReporter reporter;
  reporter.RunRounds();
  // The names are matched as text: renaming a benchmark function means changing them here.
  reporter.PrintRatio("BM_EnvioDaViagemFaturada", "BM_PedidosAoServico", 3.0);
  // The form goes before the library it works with, and the connection is closed last.
  delete Tela;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
