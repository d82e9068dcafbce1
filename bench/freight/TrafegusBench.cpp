// The trip-registry send of demo load list 170202, whose vehicle, driver, assistant and
// carrier the stand-in knows (four searches, the insertion and the confirmation: six
// requests), sent 100 times, against the stand-in answering the same requests alone, in one
// run (goal: at most 3x).
#include <Dialogs.h>
#include <RESTClient.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeTripRegistry.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_IntegracaoMonitoramentoViagens.h"

namespace {

constexpr int kRomaneio = 170202;
TF_IntegracaoMonitoramentoViagens *Tela = nullptr;
FakeTripRegistry *Servico = nullptr;
// The requests recorded from one real send in main. The baseline replays them, so it has to be
// filled before the benchmarks run.
std::vector<FakeRequest> Pedidos;

// Puts the load list back to its state before a send by clearing the monitoring status and the
// trip number, and empties the log. Without the update a second send would start from a trip
// already registered; without the clearing, the success text of an earlier send would still be
// found in the log.
void Reinicia() {
  TQuery volta;
  volta.SetDatabaseName("Data_Base");
  volta.SQL()->SetText(QString("update kovra_ven.romaneio set status_monitoramento = null, id_viagem_trafegus = null"
                               " where sequencial_romaneio = %1")
                           .arg(kRomaneio));
  volta.ExecSQL();
  Tela->memoRetorno->Lines()->Clear();
}

void BM_EnvioDaViagem(benchmark::State &state) {
  for (auto _ : state) {
    // The reset is database work that belongs to no send, so it is kept out of the time.
    state.PauseTiming();
    Reinicia();
    state.ResumeTiming();
    Tela->FormShow(nullptr);
    Tela->btn_EnviaClick(nullptr);
  }
  // The counter is 1 when the last send logged its success and 0 otherwise, because Reinicia
  // empties the log before each send.
  state.counters["efetivada"] = Tela->memoRetorno->Lines()->Text().contains("Viagem Efetivada com sucesso!");
}

// The same requests to the stand-in, with the same authentication and header.
void BM_PedidosAoServico(benchmark::State &state) {
  TRESTClient cliente;
  TRESTResponse resposta;
  THTTPBasicAuthenticator basica;
  basica.Username = "kovra.demo";
  basica.Password = "trafegus-demo";
  cliente.Authenticator = &basica;
  // Keeps what stands before the first "/trafegus" of the service's address, that is scheme, host
  // and port. The recorded paths are appended to it, so leaving the rest in would double that part
  // of the path.
  const QString base = Servico->URL().section("/trafegus", 0, 0);
  for (auto _ : state) {
    int bytes = 0;
    for (const FakeRequest &p : Pedidos) {
      // A new request object for each replay, so that the header and body added below do not pile
      // up from one request to the next.
      TRESTRequest pedido(&cliente, &resposta);
      cliente.BaseURL = base + p.Path;
      // A method other than GET and PUT is replayed as POST; a send that began to use another one
      // would need its own case here.
      pedido.Method = p.Method == "GET"    ? TRESTRequestMethod::rmGET
                      : p.Method == "PUT" ? TRESTRequestMethod::rmPUT
                                          : TRESTRequestMethod::rmPOST;
      pedido.AddParameter("X-App-Trafegus", p.Header("X-App-Trafegus"), TRESTRequestParameterKind::pkHTTPHEADER);
      pedido.AddBody(QString::fromUtf8(p.Body), "application/json");
      pedido.Execute();
      bytes += resposta.RawBytes().size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(BM_EnvioDaViagem)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_PedidosAoServico)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  FakeTripRegistry servico;
  Servico = &servico;
  servico.AddAccount("kovra.demo", "trafegus-demo");
  servico.SetApplicationCode("170");
  servico.AddRecord("veiculo", "FRG1A70", 1701);
  servico.AddRecord("motorista", "170.270.270-70", 1702);
  servico.AddRecord("ajudante", "170.370.370-79", 1703);
  servico.AddRecord("transportador", "17.037.037/0001-97", 1704);
  // The service's address is known only at run time, so it is written over the one in the
  // integration's row before the form is created and sends.
  db.Exec(QString("update kovra_mat.integracao_api set url = '%1' where id_integracao_api = 170002; analyze")
              .arg(servico.URL()));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  Tela = F_IntegracaoMonitoramentoViagens = new TF_IntegracaoMonitoramentoViagens(nullptr);
  Tela->vCodigoEmpresa = 71;
  Tela->vSequencialRomaneio = kRomaneio;
  // One send first, so that the requests it makes can be replayed.
  Reinicia();
  Tela->FormShow(nullptr);
  Tela->btn_EnviaClick(nullptr);
  // Assigned to a vector of its own, so the sends made later in the benchmark do not change the
  // list being replayed.
  Pedidos = servico.Requests();
  if (Pedidos.size() != 6) {
    std::fprintf(stderr, "the send made %zu requests, not 6:\n%s\n", Pedidos.size(),
                 Tela->memoRetorno->Lines()->Text().toUtf8().constData());
    return 1;
  }
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_EnvioDaViagem", "BM_PedidosAoServico", 3.0);
  // The form goes first, while the library and the connection it works with are still there.
  delete Tela;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
