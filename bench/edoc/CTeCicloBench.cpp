// The send of 100 CT-e of layout 4.00, one request each (check, emission form, situations,
// text, post, consult, authorised XML stored), against the stand-in server's own time for
// the same requests, replayed as they were sent, in one run (goal: at most 3x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeManagerEdoc.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

namespace {

// Clones one CT-e into a hundred, sends them once through the screen, and records the HTTP
// requests which that send made. One benchmark then repeats the whole send and the other replays
// the recorded requests through the same Manager, so the ratio shows what the screen and the
// database work add. A send changes the rows, so Seleciona puts them back before each one. main
// fills Tela, Selecao and Pedidos before the benchmarks run.
constexpr int kPrimeiro = 30510001, kCTe = 100;
TF_eDoc *Tela = nullptr;
TQuery *Selecao = nullptr;
// One recorded request. caminho includes the query string, and corpo is used only when post is
// true.
struct Pedido {
  bool post;
  QString caminho, corpo;
};
std::vector<Pedido> Pedidos;

// Every copy back in typing, closed, and the selection of all of them.
TQuery *Seleciona() {
  // The range is inclusive, 30510001 to 30510100. Clearing the protocol number and the stored file
  // removes what the previous send left in those columns.
  TQuery volta;
  volta.SetDatabaseName("Data_Base");
  volta.SQL()->SetText(QString("update kovra_fis.cte set situacao = 'D', numero_protocolo = null, arquivo_cte = null"
                               " where id_cte between %1 and %2")
                           .arg(kPrimeiro)
                           .arg(kPrimeiro + kCTe - 1));
  volta.ExecSQL();
  // Closing and opening again reruns the query, so the selection shows the rows as the update left
  // them.
  Selecao->Close();
  Selecao->Open();
  return Selecao;
}

void BM_EnvioDeCemCTe(benchmark::State &state) {
  for (auto _ : state) {
    // Restoring the rows is kept out of the time.
    state.PauseTiming();
    TQuery *selecao = Seleciona();
    state.ResumeTiming();
    TRetornoManager r;
    Tela->enviarCTe(selecao, r);
  }
  // Counted after the loop, so it reflects the last send: 100 means that every copy was authorised
  // and the timed work was complete.
  TQuery autorizados;
  autorizados.SetDatabaseName("Data_Base");
  autorizados.SQL()->SetText(QString("select count(*) qtd from kovra_fis.cte where situacao = 'A' and id_cte >= %1").arg(kPrimeiro));
  autorizados.Open();
  state.counters["autorizados"] = autorizados.FieldByName("qtd")->AsFloat();
}

// The same requests to the stand-in, as the send made them.
void BM_PedidosAoServidor(benchmark::State &state) {
  for (auto _ : state) {
    // Adding up the reply sizes gives the replies a use, so the compiler cannot drop them.
    int bytes = 0;
    for (const Pedido &p : Pedidos)
      bytes += (p.post ? Tela->Manager.Post(p.caminho, {p.corpo}) : Tela->Manager.Get(p.caminho)).size();
    benchmark::DoNotOptimize(bytes);
  }
}

// The iteration count is fixed, so the library does not repeat the send to find one: 3 repetitions
// of 2 iterations make 6 sends.
BENCHMARK(BM_EnvioDeCemCTe)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PedidosAoServidor)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  // Both settings point into a temporary directory, which is removed when main ends.
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  FakeManagerEdoc servidor;
  servidor.SetStatusText("cte", "    Serviço em Operação");
  // 100 copies of the demo's CT-e 25003 (4.00, one document, component, cargo, vehicle and
  // driver each), closed and in typing.
  QString sql = QString("update kovra_nfe.parametros set edoc_porta = %1, versao_cte_modal = '4.00',"
                        " envia_hash_resp_tecnico = 0 where codigo_empresa = 1;"
                        "insert into kovra_fis.cte select (jsonb_populate_record(null::kovra_fis.cte, to_jsonb(c) ||"
                        " jsonb_build_object('id_cte', %2 + g, 'numero_documento', %2 + g - 30000000, 'fechado', 1,"
                        " 'situacao', 'D', 'id_cte_viagem_pedido', null))).* from kovra_fis.cte c,"
                        " generate_series(0, %3) g where c.id_cte = 25003;"
                        "update kovra_fis.cte set chave_acesso = kovra_fis.chave_acesso_cte(id_cte) where id_cte >= %2;")
                    .arg(servidor.Port())
                    .arg(kPrimeiro)
                    .arg(kCTe - 1);
  // Each child table's key is named after the table, so %1 serves for both: cte_carga has
  // id_cte_carga. Copy g gets the same number as its own key and as id_cte, which works only while
  // the source CT-e has one row in each table; two would produce the same key twice.
  for (const char *t : {"cte_documento", "cte_componente", "cte_carga", "cte_veiculo", "cte_motorista"})
    sql += QString("insert into kovra_fis.%1 select (jsonb_populate_record(null::kovra_fis.%1, to_jsonb(x) ||"
                   " jsonb_build_object('id_%1', %2 + g, 'id_cte', %2 + g))).* from kovra_fis.%1 x,"
                   " generate_series(0, %3) g where x.id_cte = 25003;")
               .arg(t)
               .arg(kPrimeiro)
               .arg(kCTe - 1);
  db.Exec(sql + "analyze");
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  Tela = new TF_eDoc(nullptr);
  // Called by hand, because new runs only the constructor.
  Tela->AfterConstruction();
  for (TTabSheet *t : {Tela->TabSheetNFe, Tela->TabSheetViagem, Tela->TabSheetNFSe, Tela->TabSheetMDFe,
                       Tela->TabSheetDFe, Tela->TabSheetOrdemCompra, Tela->TabSheetRomaneio})
    t->SetTabVisible(false);
  Tela->TabSheetCTe->SetTabVisible(true);
  Tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(1);
  // This row supplies the company number, group, user, password and delimiter for Configura, so it
  // must be open before that call.
  Tela->Q_Parametros->Open();
  Tela->Manager.Configura({"127.0.0.1", QString::number(servidor.Port()), Tela->Q_Parametros->FieldByName("cnpj")->AsString(),
                           Tela->Q_Parametros->FieldByName("edoc_grupo")->AsString(),
                           Tela->Q_Parametros->FieldByName("edoc_usuario")->AsString(),
                           Tela->Q_Parametros->FieldByName("edoc_senha")->AsString(),
                           Tela->Q_Parametros->FieldByName("edoc_delimitador")->AsString()});
  Tela->carregarModosCTe();
  Selecao = new TQuery;
  Selecao->SetDatabaseName("Data_Base");
  Selecao->SQL()->SetText(QString("select v.* from kovra_fis.v_cte v where v.id_cte >= %1 order by v.numero_documento")
                              .arg(kPrimeiro));
  // One send first, so that the requests it makes can be replayed.
  const size_t antes = servidor.Server().Requests().size();
  // antes was taken just before this send, so requests made during the setup stay out of the
  // recording.
  TRetornoManager r;
  Tela->enviarCTe(Seleciona(), r);
  const auto feitos = servidor.Server().Requests();
  for (size_t i = antes; i < feitos.size(); ++i) {
    const FakeRequest &q = feitos[i];
    if (q.Path.endsWith("/modo")) continue;  // the numbering setting, read once per send
    // The query string is joined back to the path: "/a" with "b=1" becomes "/a?b=1", and a path
    // without a query stays as it is.
    Pedidos.push_back({q.Method == "POST", q.Path + (q.Query.isEmpty() ? QString() : "?" + q.Query),
                       QString::fromUtf8(q.Body)});
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_EnvioDeCemCTe", "BM_PedidosAoServidor", 3.0);
  // The query and the form go first, then the library, and the connection last, because the
  // library's Database1 was given that handle.
  delete Selecao;
  delete Tela;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
