// One NFC-e send of a point-of-sale coupon through the e-document manager (text, post,
// consult, coupon writes) against the stand-in's own time for the same post and consult,
// in one run.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeManagerEdoc.h"
#include "RatioReporter.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc.h"

namespace {

// This coupon is not inserted by main; it has to be in the database that TestDatabase provides.
constexpr int kCupom = 31204;
FakeManagerEdoc *Servidor() {
  // Created at the first call, which main makes when it writes the port into the parameters, and
  // kept alive until the program ends.
  static FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "demo"};
  return &manager;
}
TF_eDoc *Edoc() {
  // The company, connection type and origin are set once, when the screen is first needed. That
  // has to be after main has set the library's handle.
  static TF_eDoc *edoc = [] {
    auto *e = new TF_eDoc(nullptr);
    e->AfterConstruction();
    e->lblAmbiente->SetCaption("Homologação");
    e->setarParametrosEDocNFCe(1, TF_eDoc::tcDBE, 26201, TF_eDoc::oePDV);
    return e;
  }();
  return edoc;
}
// Puts the coupon back to 'D' and clears its authorisation date over the point-of-sale connection,
// so that every send starts from the same state.
void Reabre() {
  TQuery q;
  q.SetDatabase(Edoc()->ConexaoPDV(TF_eDoc::tcDBE));
  q.SQL()->SetText("UPDATE kovra_pdv.cupom SET situacao = 'D', data_autorizacao = NULL WHERE id_cupom = :ID");
  q.ParamByName("ID")->SetAsFloat(kCupom);
  q.ExecSQL();
}

void BM_EnviarNFCe(benchmark::State &state) {
  TRichEdit fita(nullptr);
  for (auto _ : state) {
    // Reopening the coupon and clearing the text box are left out of the time.
    state.PauseTiming();
    Reabre();
    fita.Clear();
    state.ResumeTiming();
    const bool ok = Edoc()->EnviarNFCe(kCupom, &fita, {}, TF_eDoc::teNFCE);
    // Marks the benchmark as failed, so that a send that gave up early is not reported as a fast
    // one.
    if (!ok) state.SkipWithError("send failed");
  }
}

// The stand-in's own time: the same text posted and the document consulted over the same wire.
void BM_EnvioConsultaServidor(benchmark::State &state) {
  TF_eDoc::TNFCe nfce;
  nfce.id_NFCe = kCupom;
  // The text is generated once, before the loop, so the timed part holds only the two requests.
  Reabre();
  Edoc()->gerarTX2NFCe(nfce);
  // The two header lines come first, and the coupon's lines follow, all separated by CR LF.
  const QString texto = "Formato=tx2\r\nNumLote=1\r\n" + nfce.NFCe.join("\r\n");
  TQuery q;
  q.SetDatabase(Edoc()->ConexaoPDV(TF_eDoc::tcDBE));
  // The id is written out here, so a change of kCupom has to be repeated in this text.
  q.SQL()->SetText("SELECT chave_acesso FROM kovra_pdv.cupom WHERE id_cupom = 31204");
  q.Open();
  const QString chave = q.Fields(0)->AsString();
  for (auto _ : state) {
    // Post first, then the query by access key, with the same text and key in every pass.
    Edoc()->Manager.Post("/ManagerAPIWeb/nfce/envia", {TConexaoManagerEdoc::Campo("arquivo", texto)});
    benchmark::DoNotOptimize(Edoc()->Manager.Get(
        "/ManagerAPIWeb/nfce/consulta?&Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
        "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFCe&Filtro=chave=" + chave +
        "&Ordem=handle%20desc"));
  }
}

BENCHMARK(BM_EnviarNFCe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EnvioConsultaServidor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  // The manager prints on its own: no download inside the measure.
  db.Exec(QString("UPDATE kovra_pdv.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%1', forma_impressao = 'E'"
                  " WHERE codigo_empresa = 1")
              .arg(Servidor()->Port()));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // An empty handler, so nothing is opened on the desktop during the run. The previous one is kept
  // and put back after the ratio is printed.
  const TShellHandler anterior = SetShellHandler([](TShellVerb, const QString &) {});
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The limit is 3: a send of 30 ms against 10 ms for the bare post and query would just meet it.
  reporter.PrintRatio("BM_EnviarNFCe", "BM_EnvioConsultaServidor", 3.0);
  SetShellHandler(anterior);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
