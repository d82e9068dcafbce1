// Teluma's stand-alone form against the work it cannot avoid, in one run: a note of 500
// products (50 sheets) printed through its preview to the spool, against the same statements
// opened alone and the text printer replaying the same job's calls; the two alternate over
// five rounds, so that a busy machine moves both alike.
#include <benchmark/benchmark.h>

#include "KitConfig.h"
#include "NotaAvulsaFormularioBench.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Impressao_Nota_Avulsa_Teluma.h"
#include "U_KOVRA.h"
#include "U_Nota_Avulsa.h"

namespace {

constexpr int kNota = 191501;
constexpr int kProdutos = 500;
textprint::Job ultimo;  // the layout's last job, which the baseline replays

void BM_ImprimeTeluma(benchmark::State &state) { ImprimeBenchNotaAvulsa(state, impressao_nota_avulsa_teluma, ultimo, 50); }

void Abre(TComponent *c, const QString &sql, const char *parametro) { AbreNotaAvulsa(c, sql, parametro, kNota); }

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
  return ExecutaBenchNotaAvulsa(argc, argv, kNota, kProdutos, 1900000, 3, 50, ultimo, "BM_ImprimeTeluma", "BM_ConsultasEChamadas");
}
