// The NF-e event query storing a note's 200 events from the document manager, against the
// same reply fetched alone and the same 200 inserts run raw in one transaction (goal: at most
// 1.5x), in one run.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeManagerEdoc.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Consultar_Eventos_NFe.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"

namespace {

// The number of lines Resposta() builds and the exact row count the screen's query must show after
// each search, so the seed and the check change together.
constexpr int kEventos = 200;
// Benchmark functions receive nothing but the State, so main's fixtures reach them through these
// two pointers. They point at main's locals and must be set before the benchmarks run.
TestDatabase *banco = nullptr;
FakeManagerEdoc *gerenciador = nullptr;

// One event a line, its fields parted by "|". For i = 7 the line starts with "7|" and the protocol
// is 1522600 followed by 00000007, that is 152260000000007. The line breaks inside the XML are a
// bare \n, so splitting the reply on \r\n leaves each event whole.
QString Resposta() {
  QStringList linhas;
  for (int i = 1; i <= kEventos; ++i)
    linhas << QString("%1|2026-12-05T14:07:09-03:00|Carta de Correção|1522600%2|135|Evento registrado e vinculado a "
                      "NF-e|<![CDATA[<procEventoNFe versao=\"1.00\">\n%3\n</procEventoNFe>\\linedelimiter]]>")
                  .arg(i)
                  .arg(i, 8, 10, QChar('0'))
                  .arg(QString("<evento>correcao</evento>").repeated(60));
  // The join puts no \r\n after the last event. One there would give the raw benchmark's split a
  // 201st, empty line, and so one more insert.
  return linhas.join("\r\n");
}

// Empties note 80101's stored events, so that each iteration of either benchmark inserts all 200
// again.
void Limpa() { banco->Exec("DELETE FROM kovra_nfe.nota_fiscal_eventos WHERE id_nota_fiscal = 80101"); }

void BM_LocalizaEventos(benchmark::State &state) {
  const QString resposta = Resposta();
  auto *tela = new TF_Consultar_Eventos_NFe(Application);
  // The screen is built and its note query opened before the loop, so neither is timed. Q_Eventos
  // gets its parameter alone here, and its rows are counted after the search.
  tela->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(80101);
  tela->Q_NFe->Open();
  tela->Q_Eventos->ParamByName("id_nota_fiscal")->SetAsFloat(80101);
  for (auto _ : state) {
    // The delete and the queueing of the reply are left out of the time. The reply is queued again
    // for each search.
    state.PauseTiming();
    Limpa();
    gerenciador->ScriptReply(resposta, "consulta");
    state.ResumeTiming();
    tela->LocalizarEventosManager();
    // An iteration that stored too few or too many rows marks the whole benchmark as failed, so
    // that its time is not taken for a full search.
    if (tela->Q_Eventos->RecordCount() != kEventos) state.SkipWithError("the events are not stored");
  }
  delete tela;
}

// The reply fetched over the same wire, and its 200 rows inserted one statement each.
void BM_ConsultaEInsercoesCruas(benchmark::State &state) {
  const QString resposta = Resposta();
  TDatabase *db = DataModule_Library->Database1;
  for (auto _ : state) {
    state.PauseTiming();
    Limpa();
    gerenciador->ScriptReply(resposta, "consulta");
    state.ResumeTiming();
    // The connection is created and configured inside the timed part, so each iteration pays for a
    // new one.
    TConexaoManagerEdoc manager;
    manager.Configura({"127.0.0.1", QString::number(gerenciador->Port()), "33444555000102", "FRIGOVALE", "demo", "demo",
                       "|"});
    const QString lido = manager.Get("/ManagerAPIWeb/nfe/consulta?Visao=TspdVWEventos&Filtro=chavenota=x");
    // One transaction holds the 200 inserts: there is a single commit to pay for, not one per row.
    db->StartTransaction();
    for (const QString &linha : lido.split("\r\n")) {
      // Fields 0 and 2 to 5 go to their columns as they are. Field 1, the event's own time, is not
      // used, as the insert stores current_date. Everything from field 6 on is the XML, joined
      // again with "|" in case the text itself held that character.
      const QStringList campos = linha.split('|');
      db->RunNative("INSERT INTO kovra_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, handle_edoc,"
                    " data_hora, tipo, protocolo, situacao, motivo, xml) VALUES"
                    " (nextval('kovra_nfe.sq_nota_fiscal_eventos'), 80101, $1, current_date, $2, $3, $4, $5,"
                    " convert_to($6, 'UTF8'))",
                    {campos.value(0), campos.value(2), campos.value(3), campos.value(4), campos.value(5),
                     campos.mid(6).join('|')});
    }
    db->Commit();
  }
}

BENCHMARK(BM_LocalizaEventos)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultaEInsercoesCruas)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  banco = &db;
  FakeManagerEdoc manager;
  gerenciador = &manager;
  // The fake manager's port is known when it has started, so it is written to company 2's
  // parameters here, before any screen is created.
  db.Exec(QString("UPDATE kovra_nfe.parametros SET xml_porta = '%1' WHERE codigo_empresa = 2").arg(manager.Port()));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  // The library works on the connection opened here, but main still closes it at the end.
  DataModule_Library->Database1->SetHandle(host);
  // A box the search shows is a failure of the run.
  TScriptedDialogs dialogs;
  dialogs.OnUnexpected = [](const QString &what) { qFatal("%s", qPrintable(what)); };
  RatioReporter reporter;
  // The reporter gathers the results during this call, so the ratio can be printed after it and
  // not before.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_LocalizaEventos", "BM_ConsultaEInsercoesCruas", 1.5);
  // The library is shut down while its connection is still open; closing the connection first
  // would leave Database1 with a dead handle.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
