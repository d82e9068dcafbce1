// Vantero's sanitary certificate against its own work, in one run: a load list of 900
// products (50 sheets of 18 items) printed from the host's certificate form, every row's
// batches stamped and committed, against the statements one such print sent, sent again
// alone, plus the text printer laying out the same placements. Nine rounds of one run each,
// the print and the baseline in turn.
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

constexpr int kItens = 900, kFolhas = 50, kRondas = 9;
TestDatabase *db = nullptr;
TF_CertificadoInspecao *tela = nullptr;
PGconn *host = nullptr;
textprint::Job trabalho;

void Descarimba() {
  db->Exec("update kovra_pcp.lote_entrada set tipo_documento = null, numero_documento = null "
           "where id_lote_entrada between 23910000 and 23919999");
}

bool ImprimeCertificado() {
  QString erro;
  return tela->Imprime(false, erro) == TF_CertificadoInspecao::TResultado::Impresso &&
         trabalho.pages.size() == size_t(kFolhas);
}

void BM_ImprimeVantero(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Descarimba();
    state.ResumeTiming();
    const bool impresso = ImprimeCertificado();
    state.PauseTiming();
    if (!impresso) state.SkipWithError("the certificate was not printed on 50 sheets");
    state.ResumeTiming();
  }
}

TInstrucoesGravadas gravadas;
textprint::Job gravado;

// The print's statements sent again alone, then the same placements on the text printer.
void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Descarimba();
    state.ResumeTiming();
    gravadas.Envia(host);
    TRDprint p;
    const textprint::Geometry &g = gravado.pages.front().geometry;
    p.SetTamanhoQteLinhas(g.lines);
    p.SetTamanhoQteColunas(g.columns);
    p.SetFonteTamanhoPadrao(S17cpp);
    p.Abrir();
    for (size_t k = 0; k < gravado.pages.size(); ++k) {
      if (k) p.Novapagina();
      for (const textprint::PlacedText &t : gravado.pages[k].texts) p.ImpF(t.line, t.column, t.text, comp17);
    }
    p.Fechar();
  }
}

BENCHMARK(BM_ImprimeVantero)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ConsultasEImpressao)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  // load list 239000 of company 1: one order of 900 edible products, two boxes each
  base.Exec(QString("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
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
                    "update kovra.config_kovra set imprime_certificado_inspecao = "
                    "'ex_impressao_certificado_sanitario_vantero';"
                    "analyze")
                .arg(kItens));
  host = ConectaComoHostBench(base);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { trabalho = job; });
  TF_CertificadoInspecao *f = CreateForm<TF_CertificadoInspecao>(Application);
  tela = f;
  f->ProcuraLayout = [](const QString &) -> TLayoutCertificado {
    return &LayoutsVendix::impressao_certificado_sanitario_vantero;
  };
  if (!f->MostraRomaneio(239000)) {
    fprintf(stderr, "load list 239000 was not found\n");
    return 1;
  }
  f->SelecionaTodos();
  f->ZoruzoRadioGroup1->SetItemIndex(1);
  f->edNumeroDocumento->SetValue(8800);
  gravadas.Grava(DataModule_Library->Database1);
  const bool impresso = ImprimeCertificado();
  TInstrucoesGravadas::Para(DataModule_Library->Database1);
  if (!impresso) {
    fprintf(stderr, "the certificate was not printed on 50 sheets\n");
    return 1;
  }
  gravado = trabalho;
  gravadas.Prepara(host);
  // in rounds, the print and its baseline in turn: a run takes some 2 s, most of it in the
  // server, which other work on a shared machine slows as it comes
  RatioReporter reporter;
  reporter.RunRounds(kRondas);
  reporter.PrintRatio("BM_ImprimeVantero", "BM_ConsultasEImpressao", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  f->Free();
  tela = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
