/*
 * Times a print from the certificate form against the statements and placements that one such
 * print produced. RodaBancadaCertificado seeds a load list, opens the form on it and makes a
 * recorded print; only if that fills the expected sheets are the two benchmarks registered and run
 * in turn. Imprime serves both the recorded and the timed prints, and judges them by trabalho,
 * which the spool hook fills. Printing stamps the batches, so Descarimba clears them before each
 * timed run of either side.
 */
#include "CertificadoBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "ImpressoraSozinha.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"

#include <ExtCtrls.h>
#include <Forms.h>
#include <Mask.h>
#include <RDprint.h>
#include <cxEdits.h>

namespace {

TestDatabase *db = nullptr;
TF_CertificadoInspecao *tela = nullptr;
PGconn *host = nullptr;
int folhas = 0;
textprint::Job trabalho;
TInstrucoesGravadas gravadas;
std::vector<textprint::Job> gravado;

// Batch ids are (2391000 + i) * 10 + c, so item 1 has 23910011 and 23910012, and item 900 ends at
// 23919002. The range reaches item 999; a bench with more items would leave stamps behind.
void Descarimba() {
  db->Exec("update kovra_pcp.lote_entrada set tipo_documento = null, numero_documento = null "
           "where id_lote_entrada between 23910000 and 23919999");
}

bool Imprime() {
  QString erro;
  // The sheets are compared after the print returns, once the hook has replaced trabalho. The
  // error text is dropped, as the callers report failure in their own words.
  return tela->Imprime(false, erro) == TF_CertificadoInspecao::TResultado::Impresso && trabalho.pages.size() == size_t(folhas);
}

void BM_Imprime(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Descarimba();
    state.ResumeTiming();
    // The result is kept and judged after the clock stops, so that only the print is timed.
    const bool impresso = Imprime();
    state.PauseTiming();
    if (!impresso) state.SkipWithError("the print did not come out on its sheets");
    state.ResumeTiming();
  }
}

// The print's statements sent again alone, then the same placements on the text printer.
void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The baseline starts from unstamped batches as well, so the resent statements find the rows
    // as the print found them.
    Descarimba();
    state.ResumeTiming();
    gravadas.Envia(host);
    ImpressoraSozinha(gravado);
  }
}

}  // namespace

int RodaBancadaCertificado(int argc, char **argv, const TBancadaCertificado &B) {
  UseTestCluster();
  // QApplication picks its platform when it is constructed, so the variable must be set before
  // that. A value already in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  folhas = B.folhas;
  // one order of edible products, two boxes each
  db->Exec(QString("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
                   "descricao_certificado, especie_volume, comestivel) "
                   "select 239000 + n, to_char(239000 + n), 'CORTE ' || n, 'KG', 'CORTE CONGELADO ' || n, 'CAIXAS', 1 "
                   "from generate_series(1, %1) n;"
                   "insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, "
                   "situacao, placa_veiculo, uf_placa, numero_lacre, codigo_veiculo) "
                   "values (239000, 1, current_date - 65, current_date - 65, current_date - 65, 'F', 'BNC1A00', 'GO', "
                   "'L-239000', 1);"
                   "insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                   "sequencial_categoria_pedido, data_emissao, sequencial_romaneio, numero_pedido, situacao, "
                   "despesa_adicional) values (239001, 1, 1002, 1, current_date - 66, 239000, 239001, 'F', 0);"
                   "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
                   "data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, "
                   "valor_total, total_produtos, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca, "
                   "tipo_frete, frete) values (239001, 1, 239001, '1', 'NFe', current_date - 65, current_date - 65, 1002, "
                   "'I', 'A', 239000, 239001, 0, 0, 0, 0, 0, 'CAIXAS', 'FRIGOVALE', 'C', 0);"
                   "insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                   "quantidade, peso, codigo_almoxarifado) select 2391000 + i, 239001, 239000 + i, 2, 25, 1 "
                   "from generate_series(1, %1) i;"
                   "insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                   "sequencial_item_pedido, sequencial_produto, quantidade, peso, valor_unitario, valor_total, "
                   "codigo_situacao_tributaria, cfop) select 2391000 + i, 239001, 2391000 + i, 239000 + i, 2, 25, "
                   "18, 450, '000', 5101 from generate_series(1, %1) i;"
                   "insert into kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
                   "sequencial_produto, codigo_almoxarifado, peso, peso_embalagem, distribuido) "
                   "select (2391000 + i) * 10 + c, 2391000 + i, 239000 + i, 1, 12.5, 1, 0 "
                   "from generate_series(1, %1) i, generate_series(1, 2) c;"
                   "insert into kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, "
                   "codigo_sif, id_item_pedido_lote) select (2391000 + i) * 10 + c, 239000 + i, 1, 12.5, '1234', "
                   "(2391000 + i) * 10 + c from generate_series(1, %1) i, generate_series(1, 2) c;"
                   "update kovra.config_kovra set %2 = '%3';"
                   "analyze")
               .arg(B.itens)
               .arg(QString::fromUtf8(B.configuracao), QString::fromUtf8(B.exportacao)));
  host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  // The form's database works on the same connection that later resends the statements, so both
  // sides run in one server session.
  DataModule_Library->Database1->SetHandle(host);
  // Assigns instead of appending: trabalho holds the last job spooled, and a document is expected
  // to come out as one job.
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  TF_CertificadoInspecao *f = CreateForm<TF_CertificadoInspecao>(Application);
  tela = f;
  // Static, so the captureless lambda below can read it and it outlives this call. It is assigned
  // on a separate line because an initialiser would run only on the first call and keep that
  // call's layout.
  static TLayoutCertificado layout;
  layout = B.layout;
  f->ProcuraLayout = [](const QString &) { return layout; };
  int saida = 1;
  if (!f->MostraRomaneio(239000)) {
    fprintf(stderr, "load list 239000 was not found\n");
  } else {
    // The selection, the kind and the number are set once, after the list has loaded; every timed
    // print reuses the form as it stands here.
    f->SelecionaTodos();
    f->ZoruzoRadioGroup1->SetItemIndex(B.tipo);
    f->edNumeroDocumento->SetValue(8800);
    gravadas.Grava(DataModule_Library->Database1);
    const bool impresso = Imprime();
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    if (!impresso) {
      fprintf(stderr, "%s was not printed on %d sheets (%zu)\n", B.documento, B.folhas, trabalho.pages.size());
    } else {
      // A copy, since each timed print overwrites trabalho; it is wrapped in a vector because the
      // replay takes a list of jobs.
      gravado = {trabalho};
      gravadas.Prepara(host);
      benchmark::RegisterBenchmark(B.impressao, BM_Imprime)->Unit(benchmark::kMillisecond)->Iterations(1);
      benchmark::RegisterBenchmark("BM_ConsultasEImpressao", BM_ConsultasEImpressao)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
      // in rounds, the print and its baseline in turn: a run takes some seconds, most of it in
      // the server, which other work on a shared machine slows as it comes
      RatioReporter reporter;
      // Nine rounds of one iteration give nine samples a side. The names given to PrintRatio must
      // match those registered above.
      reporter.RunRounds(9);
      reporter.PrintRatio(B.impressao, "BM_ConsultasEImpressao", 1.5);
      saida = 0;
    }
  }
  TRDprint::SetSpoolHook(nullptr);
  // The form goes before the library, and host is closed last because Database1 was given that
  // same connection.
  f->Free();
  tela = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return saida;
}
