// Ulmora's sanitary certificate against its own work, in one run: load list 232990 of 800
// edible products (50 sheets of 16 items, no observation) printed from the host's certificate
// form, each row's batches stamped before it prints and committed with the print, against the
// statements one such print sent, sent again alone, plus the text printer laying out the same
// placements on Ulmora's page.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "InstrucoesGravadas.h"
#include "LayoutsVendix.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_CertificadoInspecao.h"
#include "U_Datamodule_Library.h"

#include <ExtCtrls.h>
#include <Forms.h>
#include <Mask.h>
#include <RDprint.h>
#include <cxEdits.h>

namespace {

constexpr int kItens = 800, kFolhas = 50;
TestDatabase *db = nullptr;
TF_CertificadoInspecao *tela = nullptr;
PGconn *host = nullptr;
textprint::Job trabalho, gravado;
TInstrucoesGravadas gravadas;

void Descarimba() {
  db->Exec("update kovra_pcp.lote_entrada set tipo_documento = null, numero_documento = null "
           "where id_lote_entrada between 23291000 and 23299999");
}

bool Imprime() {
  QString erro;
  return tela->Imprime(false, erro) == TF_CertificadoInspecao::TResultado::Impresso &&
         trabalho.pages.size() == size_t(kFolhas);
}

void BM_ImprimeUlmora(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Descarimba();
    state.ResumeTiming();
    const bool impresso = Imprime();
    state.PauseTiming();
    if (!impresso) state.SkipWithError("the certificate was not printed on 50 sheets");
    state.ResumeTiming();
  }
}

// The print's statements alone, then its placements on a text printer of Ulmora's page.
void BM_InstrucoesETexto(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Descarimba();
    state.ResumeTiming();
    gravadas.Envia(host);
    TRDprint p;
    const textprint::Geometry &g = gravado.pages.front().geometry;
    p.SetTamanhoQteLinhas(g.lines);
    p.SetTamanhoQteColunas(g.columns);
    p.SetTamanhoQteLPP(Oito);
    p.SetFonteTamanhoPadrao(S20cpp);
    p.Abrir();
    for (size_t k = 0; k < gravado.pages.size(); ++k) {
      if (k) p.Novapagina();
      for (const textprint::PlacedText &t : gravado.pages[k].texts) p.ImpF(t.line, t.column, t.text, comp17);
    }
    p.Fechar();
  }
}

BENCHMARK(BM_ImprimeUlmora)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_InstrucoesETexto)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

// One order of company 1 with kItens cuts in one note, two boxes of the company's plant each.
const char *const SqlRomaneio =
    "insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
    "  descricao_certificado, especie_volume, comestivel) "
    "select 2329000 + n, to_char(2329000 + n), 'PECA ' || n, 'KG', 'PECA CONGELADA ' || n, 'CAIXAS', 1 "
    "  from generate_series(1, %1) n;"
    "insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, "
    "  placa_veiculo, uf_placa, numero_lacre, codigo_veiculo) "
    "values (232990, 1, current_date - 65, current_date - 65, current_date - 65, 'F', 'ULM1B00', 'GO', 'L-232990', 1);"
    "insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, "
    "  data_emissao, sequencial_romaneio, numero_pedido, situacao, despesa_adicional) "
    "values (232991, 1, 1002, 1, current_date - 66, 232990, 232991, 'F', 0);"
    "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, "
    "  data_saida, codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, "
    "  peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete) "
    "values (232991, 1, 232991, '1', 'NFe', current_date - 65, current_date - 65, 1002, 'I', 'A', 232990, 232991, 0, 0, "
    "  0, 0, 0, 'CAIXAS', 'ULMORA', 'C', 0);"
    "insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, "
    "  codigo_almoxarifado) select 2329100 + i, 232991, 2329000 + i, 2, 25, 1 from generate_series(1, %1) i;"
    "insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido, "
    "  sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop) "
    "select 2329100 + i, 232991, 2329100 + i, 2329000 + i, 2, 25, 18, 450, '000', 5101 "
    "  from generate_series(1, %1) i;"
    "insert into kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
    "  codigo_almoxarifado, peso, peso_embalagem, distribuido) "
    "select (2329100 + i) * 10 + c, 2329100 + i, 2329000 + i, 1, 12.5, 1, 0 "
    "  from generate_series(1, %1) i, generate_series(1, 2) c;"
    "insert into kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, codigo_sif, "
    "  id_item_pedido_lote) select (2329100 + i) * 10 + c, 2329000 + i, 1, 12.5, '1234', (2329100 + i) * 10 + c "
    "  from generate_series(1, %1) i, generate_series(1, 2) c;"
    "analyze";

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  base.Exec(QString(SqlRomaneio).arg(kItens));
  host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  TF_CertificadoInspecao *f = CreateForm<TF_CertificadoInspecao>(Application);
  tela = f;
  f->ProcuraLayout = [](const QString &) -> TLayoutCertificado {
    return &LayoutsVendix::impressao_certificado_sanitario_ulmora;
  };
  f->Exportacao = "ex_impressao_certificado_sanitario_ulmora";
  if (!f->MostraRomaneio(232990)) {
    fprintf(stderr, "load list 232990 was not found\n");
    return 1;
  }
  f->SelecionaTodos();
  f->ZoruzoRadioGroup1->SetItemIndex(1);
  f->edNumeroDocumento->SetValue(8801);
  gravadas.Grava(DataModule_Library->Database1);
  const bool impresso = Imprime();
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  if (!impresso) {
    fprintf(stderr, "the certificate was not printed on 50 sheets\n");
    return 1;
  }
  gravado = trabalho;
  gravadas.Prepara(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeUlmora", "BM_InstrucoesETexto", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  f->Free();
  tela = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
