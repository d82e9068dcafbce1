// The fiscal-note browser against its own database work, in one run: its search filling
// the grid with 10,000 notes of one company and period against its two statements opened
// alone, and the XML of 500 ticked notes exported into one zip against the document query
// and the same zip written raw (goals: at most 1.5x each).
#include <Dialogs.h>
#include <Zip.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "Biblioteca.h"
#include "BenchCluster.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_NotasFiscais.h"

namespace {

// The seeded keys are this number plus 1 to 10,000, so they run from 81000001 to 81010000 and the
// number itself is no note.
constexpr int kPrimeira = 81000000;
constexpr int kNotas = 10000;
// The export ticks this many rows of the grid, and the raw benchmark lists the keys 81000001 to
// 81000500.
constexpr int kExportadas = 500;
// The emission date of all the seeded notes, given as both the first and the last day of the
// search.
const QDate kDia(2020, 2, 10);

// Shows the browser with its filters set but does not search: each caller clicks B_Localiza
// itself, inside or outside its timed loop. The caller also deletes the form.
TF_NotasFiscais *Tela() {
  auto *f = new TF_NotasFiscais(Application);
  f->Show();
  f->ZoruzoDateTimeEdit1->SetDate(kDia);
  f->ZoruzoDateTimeEdit2->SetDate(kDia);
  for (TCheckBox *c : {f->CkbEmEmissao, f->CkbEmitidas, f->CkbCanceladas, f->CkbDenegadas}) c->SetChecked(true);
  return f;
}

void BM_PesquisaDoNavegador(benchmark::State &state) {
  TF_NotasFiscais *f = Tela();
  for (auto _ : state) {
    // The same form searches again in each iteration, so creating and showing it is not in the
    // figure.
    f->B_Localiza->Click();
    // The count must match exactly: a note from elsewhere dated on kDia would fail the run just as
    // a missing one would.
    if (f->cxDBTNotas->RowCount() != kNotas) state.SkipWithError("the notes are not listed");
  }
  delete f;
}

// The browser's two statements, with its parameters and key list, opened alone.
void BM_ConsultasDaPesquisa(benchmark::State &state) {
  for (auto _ : state) {
    // List 0 is cleared before it is filled, or each iteration would add the same four letters to
    // those of the one before.
    LimpaClausulaIn(0);
    for (const char *s : {"G", "I", "C", "R"}) InsereClausulaIn(0, QString(s));
    // The flag selects which of the two statements SQLNotasFiscais returns; both take the same
    // three parameters.
    for (bool grade : {false, true}) {
      TQuery q;
      q.SetDatabaseName("Data_Base");
      q.SQL()->SetText(SQLNotasFiscais(grade));
      q.ParamByName("EMPRESA")->SetAsFloat(1);
      q.ParamByName("DATA_INICIAL")->SetAsDate(kDia);
      q.ParamByName("DATA_FINAL")->SetAsDate(kDia);
      q.Open();
      // Going to the last row makes the loop cover the reading of the result and not just its
      // opening.
      q.Last();
      benchmark::DoNotOptimize(q.RecordCount());
    }
  }
}

void BM_ExportaXml(benchmark::State &state) {
  TF_NotasFiscais *f = Tela();
  f->B_Localiza->Click();
  f->Query1->First();
  // The counter and the query's cursor advance together, so the first 500 rows of the search are
  // ticked. This is done once, before the timed loop, and the ticks serve all the iterations.
  for (int i = 0; i < kExportadas; ++i, f->Query1->Next()) {
    f->Query1->Edit();
    f->Query1->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
    f->Query1->Post();
  }
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    // A new folder for each iteration keeps the check below honest: an archive left by the
    // previous export can't pass for this one. The raw benchmark also makes its folder inside the
    // loop, so both sides carry that cost.
    QTemporaryDir pasta;
    // The folder choice and the closing message are queued before the click, because the export
    // asks for them while the click is still running.
    dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "XML(s) exportado(s) com sucesso!");
    f->btnXML->Click();
    if (!QFile::exists(pasta.filePath("ArquivosCompactados - XML.zip"))) state.SkipWithError("no archive");
  }
  delete f;
}

// The document query of the export and the same archive written straight from its rows.
void BM_ConsultaEZipCrus(benchmark::State &state) {
  // List 22 does not change between iterations, so it is filled once, outside the time.
  LimpaClausulaIn(22);
  for (int i = 1; i <= kExportadas; ++i) InsereClausulaIn(22, double(kPrimeira + i));
  for (auto _ : state) {
    QTemporaryDir pasta;
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(SQLDocumentosExportados);
    q.Open();
    TZipFile zip;
    zip.Open(pasta.filePath("cru.zip"), zmWrite);
    // Each document is written to a file of its own and then added to the archive by its path. The
    // file is closed before zip.Add, since text still in QFile's buffer would be missing from the
    // archive.
    for (; !q.Eof(); q.Next()) {
      const QString arquivo = pasta.filePath(q.FieldByName("CHAVE_ACESSO")->AsString() + ".xml");
      QFile saida(arquivo);
      saida.open(QIODevice::WriteOnly);
      saida.write(q.FieldByName("XML")->AsString().toUtf8());
      saida.close();
      zip.Add(arquivo, QString(), zcDeflate);
    }
    // Closing completes the archive, so it belongs to the timed work, and it happens while the
    // temporary folder still exists.
    zip.Close();
  }
}

BENCHMARK(BM_PesquisaDoNavegador)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDaPesquisa)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportaXml)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultaEZipCrus)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // Row g gives a sale note and a fiscal note sharing the key 81000000 + g: for g = 7 that is
  // 81000007, number 7 and value 70. The access key is 25 fixed digits, g in 9 digits, a 1, g in 8
  // digits and a 0, 44 in all. Each XML repeats a 15-character item 200 times, about 3,000
  // characters. The final analyze refreshes the planner's statistics after the bulk insert.
  db.Exec(QString("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao,"
                  " origem, codigo_cliente, codigo_indice, valor_total, data_emissao, id_nota_fiscal)"
                  " select %1 + g, 1, g, '1', 'I', 'F', 1001, 34300, 10 * g, date '2020-02-10', %1 + g"
                  " from generate_series(1, %2) g;"
                  "insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso,"
                  " situacao, sequencial_nota_saida, id_modelo_documento_efd, emitente, arquivo_nfe)"
                  " select %1 + g, 1, '55', 1, g, '5220021122233300018155001' || lpad(g::text, 9, '0') || '1' ||"
                  " lpad(g::text, 8, '0') || '0', 'A', %1 + g, 55, 0,"
                  " '<nfeProc versao=\"4.00\"><NFe>' || repeat('<det>item</det>', 200) || '</NFe></nfeProc>'"
                  " from generate_series(1, %2) g; analyze")
              .arg(kPrimeira)
              .arg(kNotas));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  // The time zone and company 1 are set on this very connection, before Database1 receives it,
  // because they belong to the session. Company 1 is the one the notes are seeded for.
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PGresult *r = PQexec(host, sessao.constData());
  PQclear(r);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Each pair is compared after all the benchmarks have run, the browser's time over that of its
  // raw counterpart.
  reporter.PrintRatio("BM_PesquisaDoNavegador", "BM_ConsultasDaPesquisa", 1.5);
  reporter.PrintRatio("BM_ExportaXml", "BM_ConsultaEZipCrus", 1.5);
  // The library goes first and the connection last, as Database1 uses the handle until then.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
