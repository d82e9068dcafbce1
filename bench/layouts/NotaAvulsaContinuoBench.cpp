// Vantero's continuous form for stand-alone notes against the work it cannot avoid, in one run:
// a note of 1201 products (50 sheets carried over) printed to the spool, against its
// statements opened alone and the text printer replaying the same job's calls; the two
// alternate over five rounds, so that a busy machine moves both alike.
#include <benchmark/benchmark.h>

#include "ImpressoraSozinha.h"
#include "KitConfig.h"
#include "NotaAvulsaFormularioBench.h"
#include "U_FormularioDasNotas.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Impressao_Nota_Avulsa_Vantero_Continuo.h"

namespace {

constexpr int kNota = 192012;
constexpr int kProdutos = 25 + 49 * 24;  // the first sheet's 25 body lines, 24 below each carried total
textprint::Job ultimo;                   // the layout's last job, which the baseline replays

void BM_ImprimeContinuo(benchmark::State &state) {
  ImprimeBenchNotaAvulsa(state, impressao_nota_avulsa_vantero_continuo, ultimo, 50);
}

void Abre(TComponent *c, const QString &sql, const char *parametro) { AbreNotaAvulsa(c, sql, parametro, kNota); }

// The layout's statements for the note, each opened alone, and its job's calls replayed.
void BM_ConsultasEChamadas(benchmark::State &state) {
  const std::vector<textprint::Job> job = {ultimo};
  for (auto _ : state) {
    TComponent c(nullptr);
    benchmark::DoNotOptimize(PlantaDasNotas(&c, "Vantero"));
    TQuery nota(&c);
    nota.SetDatabaseName("Data_Base");
    nota.SQL()->SetText(SqlNotasAvulsas());
    nota.Open();
    Abre(&c,
         "SELECT NS.*, NVL(P.CODIGO_UNIDADE_PESO,NS.CODIGO_UNIDADE_MEDIDA) UNIDADE, CF.Codigo_Classificacao\n"
         "  FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS, KOVRA_VEN.PRODUTO P, KOVRA_FIS.CLASSIFICACAO_FISCAL CF\n"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND P.Codigo_Produto (+) = TO_CHAR(NS.Codigo_Produto)\n"
         "   AND CF.Id_Classificacao_Fiscal(+) = P.Id_Classificacao_Fiscal ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO",
         "SEQ_NOTA");
    TitulosNotaAvulsa(nota);
    ObservacoesGrupoNotaAvulsa(&c, nota);
    Abre(&c, "SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO FROM KOVRA_FIS.TRIBUTACAO_SAIDA"
             " WHERE SEQUENCIAL_NOTA_SAIDA = :N AND CODIGO_TIPO_IMPOSTO = 1 AND CODIGO_TIPO_TRIBUTACAO = 1", "N");
    Abre(&c, "SELECT DISTINCT CF.Codigo_Classificacao, CF.codigo_ncm FROM KOVRA_FIS.Classificacao_Fiscal CF,"
             " KOVRA_VEN.PRODUTO P, KOVRA_MAT.ITEM_NOTA_SERVICO NS WHERE CF.Id_Classificacao_Fiscal(+) ="
             " P.Id_Classificacao_Fiscal AND P.Codigo_Produto(+) = TO_CHAR(NS.Codigo_Produto)"
             " AND NS.SEQUENCIAL_NOTA_SAIDA = :N", "N");
    ImpressoraSozinha(job, {}, Transliterate, true);
  }
}

BENCHMARK(BM_ImprimeContinuo)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasEChamadas)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  return ExecutaBenchNotaAvulsa(argc, argv, kNota, kProdutos, 2920000, 1, 50, ultimo, "BM_ImprimeContinuo",
                                "BM_ConsultasEChamadas");
}
