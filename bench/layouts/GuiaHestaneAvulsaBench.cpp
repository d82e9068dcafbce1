// Hestane's transit guide of a stand-alone note on the note's print dialog: 495 products on 50
// sheets, each closed by the dialog's Hestane block, in one run against the text printer laying
// out the same placements alone (ImpressoraSozinha).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "ImpressoraSozinha.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Impressao_Certificado_Avulso_Lumaris.h"
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <ExtCtrls.h>
#include <Forms.h>
#include <RDprint.h>
#include <StdCtrls.h>

namespace {

constexpr int kItens = 495, kFolhas = 50;
TF_Rel_Nota_Avulsa_Certificado_Inspecao *dialogo = nullptr;
textprint::Job trabalho, gravado;

// The layout on the dialog as its print button leaves it (the note's rows open), on an open
// job laid out on its grid: the rows, the placements and the dialog's fifty blocks.
void BM_ImprimeGuiaHestane(benchmark::State &state) {
  for (auto _ : state) {
    TRDprint *p = dialogo->RDprint1;
    p->Abrir();
    impressao_guia_transito_hestane(&F_Rel_Nota_Avulsa_Certificado_Inspecao);
    benchmark::DoNotOptimize(p->Job().Grid());
    const bool folhas = p->Job().pages.size() == size_t(kFolhas);
    p->Descartar();
    state.PauseTiming();
    if (!folhas) state.SkipWithError("the guide was not printed on 50 sheets");
    state.ResumeTiming();
  }
}

void BM_Impressao(benchmark::State &state) {
  for (auto _ : state) ImpressoraSozinha({gravado}, comp17, SemAcento);
}

BENCHMARK(BM_ImprimeGuiaHestane)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_Impressao)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  // stand-alone note 222500 of company 1, authorised: 495 edible products
  base.Exec(QString("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
                    "descricao_certificado, especie_volume, comestivel) "
                    "select 222500 + n, to_char(222500 + n), 'CORTE ' || n, 'KG', 'CORTE CONGELADO ' || lpad(n::text, 4, '0'), "
                    "'CAIXAS', 1 from generate_series(1, %1) n;"
                    "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
                    "data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, "
                    "total_produtos, peso_liquido, peso_bruto, tipo_frete, frete, marca, uf, codigo_indice) values (222500, 1, 222500, '1', "
                    "'NFe', current_date - 65, current_date - 65, 1002, NULL, 'M', 90001, 0, 0, 0, 0, 'C', 0, 'FRIGOVALE', 'GO', 1);"
                    "insert into kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, "
                    "peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao, codigo_produto, "
                    "codigo_unidade_medida, codigo_ncm, codigo_situacao_tributaria, situacao_tributaria_pis, "
                    "situacao_tributaria_cofins, situacao_tributaria_ipi, tipo) select 222500 + i, 222500, 2, 25, 'CORTE ' || i, "
                    "18, 36, 5101, 222500 + i, 'KG', '02023000', '041', '07', '07', '53', 'P' from generate_series(1, %1) i;"
                    "select kovra_fis.\"pkg_tributacao_saida.gera_tributacao_nota_avulsa\"(222500);"
                    "update kovra_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = 222500;"
                    "update kovra_nfe.nota_fiscal set situacao = 'A', numero_protocolo = '152000000222500', "
                    "data_autorizacao = oracle.sysdate() where sequencial_nota = 222500 and origem = 'A';"
                    "analyze")
                .arg(kItens));
  PGconn *host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  dialogo = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application);
  dialogo->DefineDocumento(222500, "RIO VERDE - GO", "FRIGORIFICO VALE DO RIO VERDE LTDA");
  dialogo->FormShow(dialogo);
  dialogo->rgTipoDocumento->SetItemIndex(0);
  dialogo->LayoutChamado = "ex_impressao_guia_transito_hestane";
  dialogo->B_ImprimeClick(dialogo);
  if (trabalho.pages.size() != size_t(kFolhas)) {
    fprintf(stderr, "the guide was not printed on 50 sheets (%d)\n", int(trabalho.pages.size()));
    return 1;
  }
  gravado = trabalho;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeGuiaHestane", "BM_Impressao", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  dialogo->Free();
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
