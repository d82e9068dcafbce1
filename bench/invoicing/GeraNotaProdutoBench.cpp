// Saving an item of a hand-made note that takes 100 batches against the same writes run
// raw through libpq (the item's insert and the 100 batch marks in one transaction; goal: at
// most 2x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Gera_Nota_Saida.h"
#include "U_Gera_Nota_Saida_Produto.h"

namespace {

// kItem is the key of both the order item and its product. Batch ids are kItem * 1000 + l, from
// 910001001 to 910001100, which still fits an int.
constexpr int kRomaneio = 9100, kPedido = 910001, kItem = 910001, kNota = 910001, kPecas = 100;

PGconn *host;

// Both success codes are accepted because commands such as "begin" return no rows while a select
// does. Any failure prints the server's message and ends the program, so no benchmark continues on
// half-prepared data.
void exec(PGconn *conn, const QString &sql) {
  PGresult *r = PQexec(conn, sql.toUtf8().constData());
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  PQclear(r);
}

// The note's items gone and its batches free again.
void Limpa() {
  // Both statements go in one PQexec outside an explicit transaction, so the server applies them
  // together or not at all. Every save then finds all 100 batches free and the note without items.
  exec(host, QString("update kovra_ven.item_pedido_lote set distribuido = 0, id_item_saida_produto = null "
                     "where sequencial_item_pedido = %1; delete from kovra_ven.item_saida_produto where "
                     "sequencial_nota_saida = %2")
                 .arg(kItem)
                 .arg(kNota));
}

// Only Grava is timed. Resetting the rows, building the product form and destroying it happen with
// the clock paused, so each pass saves a first item from the same starting point.
void BM_GravaItem(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Gera_Nota_Saida *f = F_Gera_Nota_Saida;
  for (auto _ : state) {
    state.PauseTiming();
    Limpa();
    // Limpa changes the rows directly on the connection, behind the dataset, so it is reopened to
    // drop the item of the previous pass.
    f->Q_Item_Saida->Close();
    f->Q_Item_Saida->Open();
    F_Gera_Nota_Saida_Produto = new TF_Gera_Nota_Saida_Produto(f);
    F_Gera_Nota_Saida_Produto->FormCreate(F_Gera_Nota_Saida_Produto);
    F_Gera_Nota_Saida_Produto->MainTable = f->Q_Item_Saida;
    // The form edits whatever row its MainTable is on, so the new row is started only after
    // MainTable points at the note's items.
    f->Q_Item_Saida->Insert();
    f->Q_Item_Saida->FieldByName("CODIGO_PRODUTO")->SetAsString("9101");
    // No focus moves here, so the exit handler of the code field is called by hand after the code
    // is set, as leaving the field would do.
    F_Gera_Nota_Saida_Produto->DBEdit1Exit(F_Gera_Nota_Saida_Produto);
    state.ResumeTiming();
    F_Gera_Nota_Saida_Produto->Grava();
    state.PauseTiming();
    delete F_Gera_Nota_Saida_Produto;
    F_Gera_Nota_Saida_Produto = nullptr;
    state.ResumeTiming();
  }
}

void BM_EscritasRaw(benchmark::State &state) {
  // Prepared ahead of the loop, so parsing the update is not part of the measured time.
  PGresult *p = PQprepare(host, "marca",
                          "update kovra_ven.item_pedido_lote set distribuido = 1, id_item_saida_produto = $1 "
                          "where id_item_pedido_lote = $2",
                          0, nullptr);
  PQclear(p);
  for (auto _ : state) {
    state.PauseTiming();
    Limpa();
    state.ResumeTiming();
    // One explicit transaction surrounds the insert and the 100 updates. Without it each statement
    // would commit by itself and the commits would weigh on the baseline.
    exec(host, "begin");
    // The fixed figures follow from the data main inserts: 100 pieces of 24 kg net (24.5 less 0.5
    // of packaging) make 2400, and 100 at a price of 10 make 1000.
    exec(host, QString("insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                       "sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, desconto, peso, "
                       "codigo_situacao_tributaria, cfop, valor_total) values (nextval('kovra_ven.sq_item_saida_produto'), "
                       "%1, %2, %3, 10, 'U', 0, 2400, '000', '6101', 1000)")
                   .arg(kNota)
                   .arg(kItem)
                   .arg(kPecas));
    for (int l = 1; l <= kPecas; ++l) {
      // The byte arrays are named variables because the pointers in v must stay valid until
      // PQexecPrepared returns. For l = 1 the batch is 910001001.
      const QByteArray item = "1", lote = QByteArray::number(kItem * 1000 + l);
      const char *v[] = {item.constData(), lote.constData()};
      PGresult *r = PQexecPrepared(host, "marca", 2, v, nullptr, nullptr, 0);
      PQclear(r);
    }
    exec(host, "commit");
  }
}

// Twenty saves repeated five times, with only the aggregates reported. Both benchmarks use the
// same counts so that their figures compare like with like.
BENCHMARK(BM_GravaItem)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EscritasRaw)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // Load list 9100: one order of 100 pieces of product 9101, each piece a batch of 24 kg.
  db.Exec(QString("insert into kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
                  "id_grupo_icms) values (%2, '9101', 'PECA DE BENCH', 'UN', 1);"
                  "insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, codigo_modalidade_frete) "
                  "values (%1, 1, oracle.sysdate(), 'A', 1);"
                  "insert into kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                  "sequencial_categoria_pedido, data_emissao, sequencial_romaneio, situacao, ordem_carregamento) "
                  "values (%3, %3, 1, 1001, 1, trunc(oracle.sysdate()), %1, 'A', 1);"
                  "insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
                  "quantidade_faturar, quantidade_expedido, preco_unitario) values (%2, %3, %2, %4, %4, %4, 10);"
                  "insert into kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, "
                  "peso, peso_embalagem, distribuido) select %2 * 1000 + g, %2, %2, 24.5, 0.5, 0 from generate_series(1, %4) g;"
                  "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, "
                  "situacao, sequencial_romaneio, sequencial_pedido, codigo_cliente) values (%5, 1, %5, 'NF', 'U', 'G', %1, %3, "
                  "1001); analyze")
              .arg(kRomaneio)
              .arg(kItem)
              .arg(kPedido)
              .arg(kPecas)
              .arg(kNota));
  host = db.ConnectAs("faturista", "faturista");
  // Time zone, formats and company are settings of the session, so they are made on this
  // connection before it is handed to the screens.
  exec(host, "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                 "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)");
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  {
    // These dialogs end with the block, before BM_GravaItem creates its own.
    TScriptedDialogs dialogs;
    F_Faturamento = new TF_Faturamento(Application);
    F_Faturamento->Show();
    F_Faturamento->ComboPeriodo->SetItemIndex(6);
    // The load list is inserted with the current date and time, so a range from today to tomorrow
    // includes it.
    F_Faturamento->DataInicial->SetText(CurrentDate().toString("dd/MM/yyyy"));
    F_Faturamento->DataFinal->SetText(CurrentDate().addDays(1).toString("dd/MM/yyyy"));
    F_Faturamento->cbPendentes->SetChecked(true);
    F_Faturamento->cbAptosFaturar->SetChecked(true);
    F_Faturamento->B_Localiza->Click();
    // Besides checking that the search worked, this makes load list 9100 the current one before
    // the note form is created over the invoicing screen.
    if (!F_Faturamento->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", kRomaneio)) {
      std::fprintf(stderr, "the load list is not listed\n");
      return 1;
    }
    F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(F_Faturamento);
    F_Gera_Nota_Saida->Show();
    // Ties the form to the note inserted above, the same one whose items Limpa deletes.
    F_Gera_Nota_Saida->nota_saida = kNota;
    F_Gera_Nota_Saida->Edit2->SetText("1001");
    F_Gera_Nota_Saida->Edit3->SetText("1");
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_GravaItem", "BM_EscritasRaw", 2.0);
  // The note form was created with F_Faturamento as its owner, so it is deleted first; the library
  // and the connection are released only after both forms are gone.
  delete F_Gera_Nota_Saida;
  F_Gera_Nota_Saida = nullptr;
  delete F_Faturamento;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
