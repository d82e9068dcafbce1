// Trelona's stand-alone form against the work it cannot avoid, in one run: a note of 600
// products (50 sheets) printed through its preview to the spool, against its statements opened
// alone (the registration once a sheet, as the form reads it) and the text printer replaying
// the same job's calls; the two alternate over five rounds, so that a busy machine moves both
// alike.
#include <benchmark/benchmark.h>

#include "KitConfig.h"
#include "NotaAvulsaFormularioBench.h"
#include "U_ImpressaoNotaSaida.h"
#include "U_Impressao_Nota_Avulsa.h"
#include "U_Impressao_Nota_Avulsa_Pradela.h"
#include "U_Impressao_Nota_Avulsa_Trelona.h"
#include "U_KOVRA.h"
#include "U_Nota_Avulsa.h"

namespace {

constexpr int kNota = 201801;
constexpr int kProdutos = 600;
textprint::Job ultimo;  // the layout's last job, which the baseline replays

void BM_ImprimeTrelona(benchmark::State &state) { ImprimeBenchNotaAvulsa(state, impressao_nota_avulsa_trelona, ultimo, 50); }

void Abre(TComponent *c, const QString &sql, const char *parametro) { AbreNotaAvulsa(c, sql, parametro, kNota); }

// The layout's statements for the note, each opened alone, and its job's calls replayed.
void BM_ConsultasEChamadas(benchmark::State &state) {
  const textprint::Job job = ultimo;
  for (auto _ : state) {
    TComponent c(nullptr);
    TQuery nota(&c);
    nota.SetDatabaseName("Data_Base");
    nota.SQL()->SetText(SqlNotasAvulsas(", CP.DESCRICAO DESCRICAO_PAGAMENTO", ", KOVRA_VEN.CONDICAO_PAGAMENTO CP",
                                        "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO\n"));
    nota.Open();
    for (const char *tipo : {"P", "S"})
      Abre(&c,
           QString("SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQ, NS.* FROM KOVRA_MAT.ITEM_NOTA_SERVICO NS"
                   " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND NS.TIPO = '%1' ORDER BY 1")
               .arg(tipo),
           "SEQ_NOTA");
    Abre(&c, "SELECT * FROM KOVRA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :N", "N");
    Abre(&c, "SELECT T.* FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
             " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = :N"
             " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO", "N");
    benchmark::DoNotOptimize(TotalNotaPradela(nota, "S") + TotalNotaPradela(nota, "P") + IssNotaPradela(nota));
    Abre(&c, "SELECT DISTINCT ig.observacao FROM kovra_ven.item_grupo_icms ig, kovra_mat.item_nota_servico i,"
             " kovra_mat.nota_saida n WHERE n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido"
             " AND i.sequencial_nota_saida = n.sequencial_nota_saida AND n.sequencial_nota_saida = :N", "N");
    Abre(&c, "SELECT DISTINCT o.observacao FROM kovra_mat.observacao_imposto o, kovra_fis.tributacao_saida trib"
             " WHERE o.sequencial_natureza_operacao = trib.codigo_natureza_operacao AND o.codigo_tipo_imposto ="
             " trib.codigo_tipo_imposto AND trib.sequencial_nota_saida = :N", "N");
    TRDprint p(&c);
    PaginaNotaAvulsa(p, 88, 166, Oito);
    p.Abrir();
    for (size_t k = 0; k < job.pages.size(); ++k) {
      benchmark::DoNotOptimize(InscricaoFormatada(nota));
      if (k) p.Novapagina();
      for (const textprint::PlacedText &x : job.pages[k].texts) p.Imp(x.line, x.column, x.text);
    }
    p.Fechar();
  }
}

BENCHMARK(BM_ImprimeTrelona)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasEChamadas)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  return ExecutaBenchNotaAvulsa(argc, argv, kNota, kProdutos, 2900000, 1, 50, ultimo, "BM_ImprimeTrelona", "BM_ConsultasEChamadas");
}
