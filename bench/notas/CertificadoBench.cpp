// The host's certificate form printing a load list of 50 orders and 500 report rows through a
// layout of test (each row on the sheet, "DIVERSOS" checked after each, the Ganfiro closing
// block at the end), against the form's queries opened alone on the same orders (goal: at
// most 1.5x).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "RatioReporter.h"
#include "U_CertificadoInspecao.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <ExtCtrls.h>
#include <RDprint.h>
#include <cxEdits.h>

namespace {

// kRomaneio is also the base of the seeded ids: orders are 93501 to 93550, products 93500 to
// 93509, and order items kRomaneio * 10 + p * kItens + i, from 935010 to 935509. With i below
// kItens the 500 item ids cannot overlap.
constexpr int kPedidos = 50, kItens = 10, kRomaneio = 93500;
TF_CertificadoInspecao *Form = nullptr;

// Has the signature ProcuraLayout must return, so the form arrives as a TComponent pointer and is
// cast back without a check; only the certificate form may be passed. It neither opens nor rewinds
// Q_Relatorio, but prints from the row where the form left it.
void Layout(TComponent **F) {
  auto &f = static_cast<TF_CertificadoInspecao &>(**F);
  int linha = 10;
  for (TQuery *r = f.Q_Relatorio; !r->Eof(); ++linha) {
    if (linha > 20) {
      f.ImprimeTotaisGuiaTransitoGanfiro();
      f.RDprint1->Novapagina();
      linha = 10;
    }
    f.RDprint1->ImpF(linha, 5, r->FieldByName("DESCRICAO")->AsString() + " " + r->FieldByName("PESO")->AsString(), comp17);
    f.Total_Peso += r->FieldByName("PESO")->AsFloat();
    // The query moves on before the check, so VerificaDiversosImpressao sees the row that comes
    // next, or the end of the data after the last one.
    r->Next();
    f.VerificaDiversosImpressao();
  }
  // Closes the last sheet, which no page break has closed. An empty report still gets this one
  // block.
  f.ImprimeTotaisGuiaTransitoGanfiro();
}

void BM_Formulario(benchmark::State &state) {
  for (auto _ : state) {
    QString erro;
    // Any outcome other than Impresso turns the run into an error carrying the form's own text, so
    // a print that stopped early does not count as a fast one.
    if (Form->Imprime(false, erro) != TF_CertificadoInspecao::TResultado::Impresso) state.SkipWithError(qPrintable(erro));
  }
}

void BM_ConsultasSozinhas(benchmark::State &state) {
  QList<double> pedidos;
  for (int i = 0; i < kPedidos; ++i) pedidos << kRomaneio + 1 + i;
  for (auto _ : state) {
    // The list is rebuilt inside the timed loop, so its cost is part of the baseline. Without the
    // clearing it would gain the same 50 orders again on each pass.
    LimpaClausulaIn(0);
    InsereClausulaInNumeros(0, pedidos);
    for (TQuery *q : {Form->Q_Relatorio, Form->Q_SIF, Form->Q_Verifica_Imprime_Dados}) {
      q->Close();
      q->Open();
      for (q->First(); !q->Eof(); q->Next()) q->Fields(0)->AsString();
    }
  }
}

// The count is fixed at three so that both sides do the same number of passes instead of one
// chosen from their speed.
BENCHMARK(BM_Formulario)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConsultasSozinhas)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // 50 invoiced orders of the load list, ten products each, every box of its own batch
  db.Exec(QString("INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, especie_volume, comestivel)"
                  " SELECT g, g, 'PRODUTO ' || g, 'CAIXAS', 1 FROM generate_series(%1, %1 + %3 - 1) g;"
                  "INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao)"
                  " VALUES (%1, 1, current_date, 'F');"
                  "INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,"
                  " data_emissao, sequencial_romaneio, numero_pedido, situacao)"
                  " SELECT %1 + g, 1, 1002, 1, current_date, %1, %1 + g, 'F' FROM generate_series(1, %2) g;"
                  "INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,"
                  " codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido)"
                  " SELECT %1 + g, 1, %1 + g, '1', current_date, 1002, 'I', 'A', %1, %1 + g FROM generate_series(1, %2) g;"
                  "INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso)"
                  " SELECT %1 * 10 + p * %3 + i, %1 + p, %1 + i, 2, 25 FROM generate_series(1, %2) p, generate_series(0, %3 - 1) i;"
                  "INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,"
                  " sequencial_produto, quantidade, peso)"
                  " SELECT %1 * 10 + p * %3 + i, %1 + p, %1 * 10 + p * %3 + i, %1 + i, 2, 25"
                  " FROM generate_series(1, %2) p, generate_series(0, %3 - 1) i;"
                  "INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso)"
                  " SELECT sequencial_item_pedido, sequencial_item_pedido, sequencial_produto, 25 FROM kovra_ven.item_pedido"
                  " WHERE sequencial_pedido BETWEEN %1 + 1 AND %1 + %2;"
                  "INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_sif, id_item_pedido_lote)"
                  " SELECT id_item_pedido_lote, sequencial_produto, 25, 1234 + mod(id_item_pedido_lote, 2) * 4444, id_item_pedido_lote"
                  " FROM kovra_ven.item_pedido_lote WHERE sequencial_item_pedido >= %1 * 10; analyze")
              .arg(kRomaneio)
              .arg(kPedidos)
              .arg(kItens));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  db.Exec("UPDATE kovra.config_kovra SET imprime_guia_transito = 'ex_ImpressaoGuiaTransitoGanfiro'");
  // The hook takes each finished job and drops it, so nothing is sent to a printer and spooling
  // stays out of the measured time.
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &) {});
  Form = new TF_CertificadoInspecao(nullptr);
  // Returns the bench's layout whatever name the form asks for, so the name stored in the
  // configuration does not have to resolve to a real one.
  Form->ProcuraLayout = [](const QString &) { return &Layout; };
  // Stops the program here, because without the load list the benchmark would time a form with
  // nothing to print.
  if (!Form->MostraRomaneio(kRomaneio)) qFatal("o romaneio do teste não foi encontrado");
  Form->SelecionaTodos();
  Form->ZoruzoRadioGroup1->SetItemIndex(0);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_Formulario", "BM_ConsultasSozinhas", 1.5);
  // Teardown runs against the order of creation: the form, then the library whose database it
  // uses, then the connection under that database.
  delete Form;
  FinalizaBiblioteca();
  PQfinish(host);
  TRDprint::SetSpoolHook(nullptr);
  return 0;
}
