// The order update of a return of 100 items through the goods-return wizard ("&Atualiza
// Pedido Devolvido": the return row, one item call per returned item, all in the return's
// transaction, then rolled back) against the same package calls sent raw through libpq in a
// transaction of their own (goal: at most 1.3x); and the re-invoicing order's "&Adiciona
// Itens" copying those 100 returned items into an order, against the same inserts sent raw
// (goal: at most 1.5x).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_DevolucaoDigitacaoPedido.h"
#include "U_DevolucaoMercadoria.h"
#include "U_DevolucaoMercadoriaAssistente.h"
#include "U_KOVRA.h"

#include <Dialogs.h>

namespace {

// The raw statements below repeat 93000 and 93001 as literals, so changing either constant means
// changing their text too. The products run from 930001 to 930100, and in order 93000 each item
// has its product's number as id.
constexpr int kItens = 100, kPedido = 93000, kProduto = 930001, kRefaturado = 93001;
// A connection apart from the library's, so the raw transactions never mix with those of the
// forms.
PGconn *Cru = nullptr;
TF_DevolucaoMercadoria *Tela = nullptr;
TScriptedDialogs *Dialogos = nullptr;

// Only the click is timed; building the wizard, checking it, rolling back and deleting it happen
// with the clock stopped. The rollback gives the next pass the order as it was before.
void BM_Assistente(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto *assistente = new TF_DevolucaoMercadoriaAssistente(Tela);
    assistente->CurrencyEdit1->SetText("92001");
    // Queued before the click because the boxes come up inside it: the first is answered Yes, the
    // second OK.
    Dialogos->Answer(mrYes).Answer(mrOk);
    state.ResumeTiming();
    // An exception in the click goes to the application's handler, which main sets to log it, and
    // not to this function. Success therefore has to be read from the wizard afterwards.
    Application->Invoke(assistente, [assistente] { assistente->B_AtualizaPedidoClick(assistente->B_AtualizaPedido); });
    state.PauseTiming();
    // Read before the delete below, as the flag belongs to the wizard.
    if (!assistente->atualiza_item) state.SkipWithError("o pedido não foi atualizado");
    DataModule_Library->Database1->Rollback();
    delete assistente;
    state.ResumeTiming();
  }
}

void BM_ChamadasCruas(benchmark::State &state) {
  for (auto _ : state) {
    ExecOuEncerra(Cru, "BEGIN");
    PGresult *r = PQexec(Cru, "SELECT kovra_ven.\"pkg_devolucao_pedido.inclui_devolucao\"(93000, NULL, 92001, 'R', NULL)");
    // The id is copied out because PQclear frees the memory PQgetvalue points into.
    const QByteArray id = PQgetvalue(r, 0, 0);
    PQclear(r);
    for (int i = 0; i < kItens; ++i) {
      const QByteArray produto = QByteArray::number(kProduto + i);
      // The array holds bare pointers into id and produto, so both must stay alive and unchanged
      // until PQexecParams returns. Text parameters end in a zero byte, which is why no lengths
      // are passed, and the casts in the statement give their types.
      const char *valores[] = {id.constData(), produto.constData()};
      r = PQexecParams(Cru,
                       "SELECT kovra_ven.\"pkg_devolucao_pedido.atualiza_pedido\"($1::numeric, 93000, 92001, "
                       "$2::numeric, 'R', 0, 1, NULL)",
                       2, nullptr, valores, nullptr, nullptr, 0);
      // The call is a SELECT, so success is PGRES_TUPLES_OK. The message belongs to the result and
      // has to be used before PQclear. After an error the loop still reaches ROLLBACK, so the
      // connection is not left inside a failed transaction.
      if (PQresultStatus(r) != PGRES_TUPLES_OK) state.SkipWithError(PQresultErrorMessage(r));
      PQclear(r);
    }
    ExecOuEncerra(Cru, "ROLLBACK");
  }
}

// The entry on order 93001 (saved, so only the items are copied), in a transaction rolled back.
TF_DevolucaoDigitacaoPedido *Entrada = nullptr;
// Kept apart from the global wizard pointer so that each pass of the entry's benchmark can set
// that pointer back to the wizard owning the entry.
TF_DevolucaoMercadoriaAssistente *AssistenteEntrada = nullptr;

void BM_AdicionaItens(benchmark::State &state) {
  TDatabase *db = DataModule_Library->Database1;
  for (auto _ : state) {
    state.PauseTiming();
    // Opened here, outside the timing, so that what the click writes can be undone and the next
    // pass starts with order 93001 empty again.
    db->StartTransaction();
    F_DevolucaoMercadoriaAssistente = AssistenteEntrada;  // the update's own wizards come and go
    // Enabled before each click, so a state left by the previous pass does not matter.
    Entrada->B_AdicionaItens->SetEnabled(true);
    state.ResumeTiming();
    Application->Invoke(Entrada, [] { Entrada->B_AdicionaItensClick(Entrada->B_AdicionaItens); });
    state.PauseTiming();
    // Counted before Cancel and Rollback, which would take the copied rows away. Exactly 100 is
    // required, so a partial copy fails as well.
    const bool copiados = Entrada->Q_Item_Pedido->RecordCount() == kItens;
    // Drops an edit still pending in the dataset before the transaction beneath it is undone.
    Entrada->Q_Item_Pedido->Cancel();
    db->Rollback();
    if (!copiados) {
      state.SkipWithError("os itens não foram copiados");
      break;
    }
    state.ResumeTiming();
  }
}

// The fixed values match the columns main loads into the returned items: quantity 1, price 20 and
// billing quantity 10 in 'KG'. Ids come from the sequence, which a rollback does not wind back, so
// passes take new ones.
void BM_InsercoesCruas(benchmark::State &state) {
  for (auto _ : state) {
    ExecOuEncerra(Cru, "BEGIN");
    for (int i = 0; i < kItens; ++i) {
      const QByteArray produto = QByteArray::number(kProduto + i);
      const char *valores[] = {produto.constData()};
      PGresult *r = PQexecParams(Cru,
                                 "INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                 " sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque,"
                                 " expedido, unidade_medida_faturamento, valor_unitario_faturamento,"
                                 " quantidade_faturamento, valor_unitario_tabela)"
                                 " VALUES (nextval('kovra_ven.sq_item_pedido'), 93001, $1::numeric, 1, 20, 'P', 'B', 1,"
                                 " 'KG', 20, 10, 20)",
                                 1, nullptr, valores, nullptr, nullptr, 0);
      // An INSERT without RETURNING yields no rows, so success here is PGRES_COMMAND_OK and not
      // the status the SELECT above expects.
      if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
      PQclear(r);
    }
    ExecOuEncerra(Cru, "ROLLBACK");
  }
}

// One pass per run for each of the four; the two pairs are matched by name in main.
BENCHMARK(BM_Assistente)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AdicionaItens)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InsercoesCruas)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChamadasCruas)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  // Qt picks its platform while QApplication is being constructed, so the variable must be set
  // before that line; with offscreen no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  db.Exec(QString("INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao)"
                  " SELECT g, g, 'PRODUTO ' || g FROM generate_series(%1, %2) g;"
                  "INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao)"
                  " VALUES (%3, 1, 1002, current_date);"
                  "INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                  " quantidade, peso, valor_unitario, tipo_unidade_medida)"
                  " SELECT g, %3, g, 1, 10, 20, 'P' FROM generate_series(%1, %2) g;"
                  "INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                  " codigo_representante, sequencial_categoria_pedido, sequencial_tabela_preco,"
                  " sequencial_condicao_pagamento, codigo_condicao_pagamento, id_especie_cobranca,"
                  " sequencial_regiao_venda, data_emissao, situacao)"
                  " VALUES (%4, %4, 1, 1002, 1002, 90001, 92000, 1, 1, 23002, 70001, current_date, 'A'); analyze")
              .arg(kProduto)
              .arg(kProduto + kItens - 1)
              .arg(kPedido)
              .arg(kRefaturado));
  Cru = ConectaComoHostBench(db);
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TScriptedDialogs dialogos;
  Dialogos = &dialogos;
  Tela = new TF_DevolucaoMercadoria(nullptr);
  // The order whose items are returned; it has to be the 93000 that the raw calls name.
  Tela->pedido_devolucao = kPedido;
  // The returned items as the screen holds them, by weight with their billing columns.
  auto itens = NovaConsulta("SELECT SEQUENCIAL_PRODUTO, 1 QUANTIDADE, 1 QUANTIDADE_CAIXAS, 0 DESCONTO,"
                            " 'P' TIPO_UNIDADE_MEDIDA, 20 VALOR_UNITARIO, 'KG' UNIDADE_MEDIDA_FATURAMENTO,"
                            " 10 QUANTIDADE_FATURAMENTO, 20 VALOR_UNITARIO_FATURAMENTO, 20 VALOR_UNITARIO_TABELA"
                            " FROM KOVRA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 93000");
  itens->Open();
  // The source query must already be open, since its rows are what fills the screen's work table.
  Tela->Q_WorkItemPedido->LoadFromDataSet(itens.get());
  auto *assistente = new TF_DevolucaoMercadoriaAssistente(Tela);
  // The entry is created on a wizard that already has order 93001 open, so the order counts as
  // saved and the click copies items only.
  assistente->Q_Pedido->ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(kRefaturado);
  assistente->Q_Pedido->Open();
  AssistenteEntrada = assistente;
  // Owned by the wizard and deleted along with it, so there is no delete of its own at the end.
  Entrada = new TF_DevolucaoDigitacaoPedido(assistente);
  // a failure of a measured click says what it was
  Application->OnException = [](TComponent *, const Exception &e) { qWarning("%s", qPrintable(e.Message())); };
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_Assistente", "BM_ChamadasCruas", 1.3);
  reporter.PrintRatio("BM_AdicionaItens", "BM_InsercoesCruas", 1.5);
  // The wizard goes before the screen that owns it; deleting the screen first would free the
  // wizard as well and leave this pointer dangling.
  delete assistente;
  delete Tela;
  FinalizaBiblioteca();
  // Closed only after the library has let go of it. The raw connection is independent of the
  // library and is closed last.
  PQfinish(host);
  PQfinish(Cru);
  return 0;
}
