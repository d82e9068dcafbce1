// Sabrino's stand-alone form against the work it cannot avoid, in one run: a note of 640
// products (50 sheets) numbered at print time and printed to the spool, against the same
// statements run alone (the lock and the next number, the numbering block) and the text
// printer replaying the same job's calls; the two alternate over five rounds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Impressao_Nota_Avulsa_Plenzo.h"
#include "U_Impressao_Nota_Avulsa_Sabrino.h"
#include "U_KOVRA.h"

namespace {

// Measures the cost of printing one large note by replaying the job the layout itself produced.
// main fills the database, ties the library to a session and installs the print hooks; the spool
// hook keeps each job of at least 50 sheets in ultimo. BM_ImprimeSabrino produces that job, and
// BM_ConsultasEChamadas reads it back as placed texts after running the statements alone. The
// layout must therefore have printed once before the baseline runs, since an empty job has no
// pages to replay. Both sides reset the note through base before each timed pass.
constexpr int kNota = 202001;
constexpr int kProdutos = 640;
textprint::Job ultimo;  // the layout's last job, which the baseline replays
// Points at main's local TestDatabase, so it is valid only while main runs; the benchmarks reach
// the database through it because their signature takes nothing but the state.
TestDatabase *base = nullptr;

// Each round numbers the note anew.
void NaoImpressa() { base->Exec(QString("update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = %1").arg(kNota)); }

void BM_ImprimeSabrino(benchmark::State &state) {
  for (auto _ : state) {
    // The reset update is setup, so the clock stops around it.
    state.PauseTiming();
    NaoImpressa();
    state.ResumeTiming();
    TComponent chamador(nullptr);
    TRDprint impressora(&chamador);
    impressao_nota_avulsa_sabrino(&chamador, &impressora);
    if (ultimo.pages.size() < 50) state.SkipWithError("the note did not take 50 sheets");
  }
}

// Reading to the end makes the fetch of every row count, and First then puts the query back on a
// row its caller can use. The caller owns the result; where it is ignored, the query is destroyed
// at the end of that statement.
std::unique_ptr<TQuery> Abre(TComponent *c, const QString &sql, const char *parametro, const QVariant &valor = kNota) {
  std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(c, sql, parametro, valor));
  while (!q->Eof()) q->Next();
  q->First();
  return q;
}

// The layout's statements for the note, each run alone, and its job's calls replayed.
void BM_ConsultasEChamadas(benchmark::State &state) {
  // A copy of its own keeps the replayed job fixed even if the spool hook assigns ultimo during
  // the loop.
  const textprint::Job job = ultimo;
  for (auto _ : state) {
    state.PauseTiming();
    NaoImpressa();
    state.ResumeTiming();
    TComponent c(nullptr);
    TDatabase *db = DataModule_Library->Database1;
    // The selection, numbering, marking and replay share one transaction, committed only after the
    // printer is closed.
    db->StartTransaction();
    std::unique_ptr<TQuery> nota = Abre(&c, SqlNotasSabrino(true), nullptr);
    benchmark::DoNotOptimize(RetornaConfiguracao("controla_formulario"));
    benchmark::DoNotOptimize(ProximoNumeroNota(c, *nota));
    Abre(&c,
         " SELECT NS.TIPO, NS.*, P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA\n"
         "   FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_MAT.V_MATERIAL M, KOVRA_VEN.LINHA L\n"
         "  WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND P.CODIGO_PRODUTO (+) = TO_CHAR(NS.CODIGO_PRODUTO)\n"
         "    AND M.CODIGO_MATERIAL (+) = P.CODIGO_MATERIAL AND L.SEQUENCIAL_LINHA (+) = P.SEQUENCIAL_LINHA\n"
         "  ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO",
         "SEQ_NOTA");
    benchmark::DoNotOptimize(InscricaoFormatada(*nota));
    Abre(&c,
         " SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR \n"
         "   FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R \n"
         "  WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = :N \n"
         "  ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO",
         "N");
    MarcaNotaAvulsa(&c, *nota);
    TRDprint p(&c);
    p.SetTamanhoQteLinhas(66);
    p.SetTamanhoQteColunas(166);
    p.Abrir();
    for (size_t k = 0; k < job.pages.size(); ++k) {
      // The first page needs no break: 50 pages make 49 calls.
      if (k) p.Novapagina();
      for (const textprint::PlacedText &x : job.pages[k].texts) p.Imp(x.line, x.column, x.text);
    }
    p.Fechar();
    db->Commit();
  }
}

// One iteration per repetition means each sample is a single print of the note.
BENCHMARK(BM_ImprimeSabrino)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasEChamadas)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  base = &db;
  // Keys run from 2030001 to 2030638: the 638 rows inserted count on two products the note already
  // has to reach 640. The closing analyze refreshes the planner's statistics after the bulk
  // insert.
  db.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                  "codigo_produto, codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, "
                  "codigo_natureza_operacao, codigo_situacao_tributaria, icms) select 2030000 + g, %1, 'P', 20202, 'KG', 1, 1, "
                  "'SAL MINERAL BOVINO 30 KG', 10, 10, 5101, '000', 12 from generate_series(1, %2) g; analyze")
              .arg(kNota)
              .arg(kProdutos - 2));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(58)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  // The handle comes before the key list, which belongs to the session and must be filled on the
  // connection the layout reads from.
  DataModule_Library->Database1->SetHandle(host);
  LimpaClausulaIn(0);
  InsereClausulaIn(0, kNota);
  TRDprint::SetSetupHook([](TRDprint &) { return true; });
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) {
    benchmark::DoNotOptimize(job.Grid());
    // A shorter job leaves the captured one in place.
    if (job.pages.size() >= 50) ultimo = job;
  });
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_ImprimeSabrino", "BM_ConsultasEChamadas", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  TRDprint::SetSetupHook(nullptr);
  // The library is shut down before the connection it was given is closed.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
