// Teluma's stand-alone form against the work it cannot avoid, in one run: a note of 500
// products (50 sheets) printed through its preview to the spool, against the same statements
// opened alone and the text printer replaying the same job's calls; the two alternate over
// five rounds, so that a busy machine moves both alike.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Impressao_Nota_Avulsa_Teluma.h"
#include "U_KOVRA.h"
#include "U_Nota_Avulsa.h"

namespace {

constexpr int kNota = 191501;
constexpr int kProdutos = 500;
textprint::Job ultimo;  // the layout's last job, which the baseline replays

void BM_ImprimeTeluma(benchmark::State &state) {
  for (auto _ : state) {
    TComponent chamador(nullptr);
    TRDprint impressora(&chamador);
    impressao_nota_avulsa_teluma(&chamador, &impressora);
    if (ultimo.pages.size() < 50) state.SkipWithError("the note did not take 50 sheets");
  }
}

void Abre(TComponent *c, const QString &sql, const char *parametro) {
  std::unique_ptr<TQuery> q(ConsultaNotaAvulsa(c, sql, parametro, kNota));
  while (!q->Eof()) q->Next();
}

// The layout's statements for the note, each opened alone, and its job's calls replayed.
void BM_ConsultasEChamadas(benchmark::State &state) {
  const textprint::Job job = ultimo;
  for (auto _ : state) {
    TComponent c(nullptr);
    Abre(&c, SqlNotasAvulsas(), nullptr);
    for (const char *tipo : {"P", "S"})
      Abre(&c,
           QString("SELECT NS.*, CF.CODIGO_CLASSIFICACAO FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P,"
                   " KOVRA_FIS.CLASSIFICACAO_FISCAL CF WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"
                   " AND P.CODIGO_PRODUTO (+) = TO_CHAR(NS.CODIGO_PRODUTO) AND CF.ID_CLASSIFICACAO_FISCAL (+) ="
                   " P.ID_CLASSIFICACAO_FISCAL AND NS.TIPO = '%1' ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO")
               .arg(tipo),
           "SEQ_NOTA");
    TQuery nota(&c);
    nota.SetDatabaseName("Data_Base");
    nota.SQL()->SetText(SqlNotasAvulsas());
    nota.Open();
    std::unique_ptr<TQuery> t = TitulosNotaAvulsa(nota);
    benchmark::DoNotOptimize(ObservacoesGrupoNotaAvulsa(&c, nota));
    Abre(&c, "SELECT SUM(I.valor_total), MAX(I.iss) FROM KOVRA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N AND I.TIPO = 'S'", "N");
    Abre(&c, "SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) FROM KOVRA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N AND CODIGO_TIPO_IMPOSTO = 11", "N");
    TRDprint p(&c);
    PaginaNotaAvulsa(p, 100, 165, Oito);
    p.Abrir();
    ImprimeTabelaIcmsNotaAvulsa(&c, p, nota, 78, {93, 97, 111, 129, 146});
    ImprimeClassificacoesNotaAvulsa(&c, p, nota, 85, {91, 107, 123, 139});
    for (size_t k = 0; k < job.pages.size(); ++k) {
      // each continued sheet prints the server's time
      if (k) benchmark::DoNotOptimize(RetornaDataHoraServidor());
      if (k) p.Novapagina();
      for (const textprint::PlacedText &x : job.pages[k].texts) p.Imp(x.line, x.column, x.text);
    }
    p.Fechar();
  }
}

BENCHMARK(BM_ImprimeTeluma)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasEChamadas)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  // the note printed once already: each run prints it again, as the baseline reads it
  base.Exec(QString("insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
                    "codigo_produto, codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, "
                    "codigo_natureza_operacao, codigo_situacao_tributaria, icms) select 1900000 + g, %1, 'P', 1001, 'KG', 1, 1, "
                    "'DIANTEIRO BOVINO RESFRIADO', 10, 10, 5101, '000', 12 from generate_series(1, %2) g;"
                    "update kovra_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = %1; analyze")
                .arg(kNota)
                .arg(kProdutos - 2));
  PGconn *host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(3)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  LimpaClausulaIn(0);
  InsereClausulaIn(0, kNota);
  // the list's print dialog confirms at once headless, and the preview prints from itself
  QTemporaryDir pasta;
  qputenv("KOVRA_PRINT_TO", pasta.path().toLocal8Bit());
  qputenv("KOVRA_PREVIEW_PRINTS", "1");
  F_Nota_Avulsa = new TF_Nota_Avulsa(nullptr);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) {
    benchmark::DoNotOptimize(job.Grid());
    if (job.pages.size() >= 50) ultimo = job;
  });
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_ImprimeTeluma", "BM_ConsultasEChamadas", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  delete F_Nota_Avulsa;
  F_Nota_Avulsa = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
