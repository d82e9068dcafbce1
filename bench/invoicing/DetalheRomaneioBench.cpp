// The load-list detail against its own database work, in one run:
//   - opening the form on a load list of 50 orders and 500 items against its
//     queries opened alone (goal: at most 1.5x), in closing mode and in freight mode
//     (company 1's automatic freight, with its price table);
//   - importing 5,000 boxes of the packing lines' files against the same
//     inserts run raw through libpq (goal: at most 2x).
#include <Dialogs.h>
#include <Workstation.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTimeZone>

#include "Biblioteca.h"
#include "KitConfig.h"
#include "BenchCluster.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Detalhe_Romaneio.h"

namespace {

// Order o is numbered 9000 * 100 + o and its item k is 9000 * 1000 + o * 10 + k. With more than 10
// items the numbers would collide: item 10 of order 1 would be 9000020, which is item 0 of order
// 2. With more than 100 orders they would run into those of load list 9001.
constexpr int kRomaneio = 9000, kPedidos = 50, kItens = 10, kCaixas = 100;  // boxes per order
constexpr int kRomaneioFrete = 9001;  // the same load, modality 0, carrier 1 on its truck to sector 21001

TestDatabase *testDb;
PGconn *host;

// Runs a statement whose result does not matter and ends the program when it fails, since later
// timings would rest on incomplete data. The message belongs to the result, so it is printed
// before the result is cleared.
void exec(PGconn *conn, const QString &sql) {
  PGresult *r = PQexec(conn, sql.toUtf8().constData());
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  PQclear(r);
}

// The invoicing screen standing on the load list, as the closing action leaves it.
TF_Faturamento *Tela() {
  auto *f = new TF_Faturamento(Application);
  f->Show();
  f->ComboPeriodo->SetItemIndex(6);
  // The search covers today and tomorrow, so load lists that main has just dated with the server's
  // current time fall inside it.
  f->DataInicial->SetText(CurrentDate().toString("dd/MM/yyyy"));
  f->DataFinal->SetText(CurrentDate().addDays(1).toString("dd/MM/yyyy"));
  f->cbPendentes->SetChecked(true);
  f->B_Localiza->Click();
  // The detail form works on the current row of this query, so a load list missing from the search
  // ends the program here and not in the middle of a benchmark.
  if (!f->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", kRomaneio)) {
    std::fprintf(stderr, "the load list is not listed\n");
    std::exit(1);
  }
  return f;
}

// Creates the detail form on the given load list without running its set-up; a caller that wants
// that calls FormShow. The caller owns the form and must cancel the edit before deleting it.
// F_Faturamento has to be set, and its search must have listed the load list.
TF_Faturamento_Detalhe_Romaneio *Detalhe(double romaneio = kRomaneio) {
  F_Faturamento->Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio);
  auto *d = new TF_Faturamento_Detalhe_Romaneio(Application);
  d->MainTable = F_Faturamento->Q_Romaneio;
  // The form shares the invoicing screen's dataset, so this edit outlasts the form until Cancel is
  // called on MainTable.
  d->MainTable->Edit();
  return d;
}

void AbreDetalhe(benchmark::State &state, double romaneio, bool frete) {
  TScriptedDialogs dialogs;
  // Chooses between closing and freight mode, and is set before the form is created so that its
  // set-up runs in the right mode.
  F_Faturamento->frete = frete;
  for (auto _ : state) {
    TF_Faturamento_Detalhe_Romaneio *d = Detalhe(romaneio);
    // Called directly as a method, which times the set-up without showing a window.
    d->FormShow(d);
    benchmark::DoNotOptimize(d->Q_Item_Pedido->RecordCount());
    // Drops what the set-up wrote into the load list, so each pass begins from the stored row. It
    // comes before the delete because MainTable is reached through the form.
    d->MainTable->Cancel();
    delete d;
  }
  // The screen is shared by the benchmarks, so the flag goes back to closing mode for the ones
  // that follow.
  F_Faturamento->frete = false;
}

void BM_AbreDetalhe(benchmark::State &state) { AbreDetalhe(state, kRomaneio, false); }
void BM_AbreDetalheFrete(benchmark::State &state) { AbreDetalhe(state, kRomaneioFrete, true); }

// The form's datasets opened alone, with the parameters the set-up gives them.
void ConsultasDoDetalhe(benchmark::State &state, double romaneio, std::initializer_list<TQuery *TF_Faturamento_Detalhe_Romaneio::*> consultas) {
  TScriptedDialogs dialogs;
  TF_Faturamento_Detalhe_Romaneio *d = Detalhe(romaneio);
  // These handlers would add the form's own work to the baseline, so they are detached and just
  // the queries are timed.
  for (TQuery *q : {d->Q_Item_Pedido, d->Q_ItensSemLeitorRoscalia}) q->AfterOpen = nullptr;
  d->Q_Item_Pedido->AfterScroll = nullptr;
  // Values for the parameters, looked up by name in capitals. They repeat what main stores for the
  // load lists, such as client 1001, carrier 1 and sector 21001, so the queries find the same rows
  // as the form does.
  const QHash<QString, QVariant> valores = {{"USUARIO", "FATURISTA"}, {"CODIGO_CLIENTE", 1001}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
                                            {"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_TRANSPORTADORA", 1}, {"CODIGO_VEICULO", 1},
                                            {"ID_SETOR_ENTREGA", 21001}, {"FRETE_ROMANEIO_MESTRE", 0}, {"PAGAR_ENTREGA", 1},
                                            {"QUANTIDADE_PEDIDO", kPedidos}, {"PLACA_VEICULO", "RVD2A34"},
                                            {"DATA_SAIDA", QDateTime()}};
  for (auto _ : state) {
    // The list holds pointers to members, so the callers can name the datasets before a form
    // exists; here each one is resolved on d.
    for (TQuery *TF_Faturamento_Detalhe_Romaneio::*membro : consultas) {
      TQuery *q = d->*membro;
      // Opening a query that is already open would not run it again, so each pass closes it first.
      q->Close();
      for (int i = 0; i < q->Params().Count(); ++i) {
        TParam *p = q->Params().Items(i);
        const QString nome = p->Name().toUpper();
        // A name found in the table gets its value. A name not found gets the load list's number,
        // unless the query has a BeforeOpen handler, which is then left to set it: CODIGO_CLIENTE
        // becomes 1001, while an unlisted name becomes 9000 or 9001.
        if (valores.contains(nome)) p->SetValue(valores[nome]);
        else if (!q->BeforeOpen) p->SetAsFloat(romaneio);
      }
      q->Open();
    }
    benchmark::DoNotOptimize(d->Q_Item_Pedido->RecordCount());
  }
  d->MainTable->Cancel();
  delete d;
}

using D = TF_Faturamento_Detalhe_Romaneio;
void BM_ConsultasDoDetalhe(benchmark::State &state) {
  // The datasets named here should be those the set-up opens in closing mode; one added to the
  // form but not to this list would count against the form alone.
  ConsultasDoDetalhe(state, kRomaneio, {&D::Q_Parametros, &D::Q_Funcionario, &D::Q_Certificado, &D::Q_Cliente, &D::Q_Item_Pedido,
                                        &D::Q_Container, &D::Q_PermissaoFuncionario, &D::Q_TotalItem, &D::Q_Credito_Cliente});
}
// In freight mode the set-up also reads the weights, the price table, the screen values and the
// per-order freight.
void BM_ConsultasDoDetalheFrete(benchmark::State &state) {
  // The first nine are the ones of closing mode, followed by nine for the freight.
  ConsultasDoDetalhe(state, kRomaneioFrete,
                     {&D::Q_Parametros, &D::Q_Funcionario, &D::Q_Certificado, &D::Q_Cliente, &D::Q_Item_Pedido, &D::Q_Container,
                      &D::Q_PermissaoFuncionario, &D::Q_TotalItem, &D::Q_Credito_Cliente, &D::Q_PesoBruto, &D::Q_Pesagem,
                      &D::Q_PedidoFrete, &D::Qr_TipoTabelaFrete, &D::Q_Distancia_km, &D::Q_TabelaPreco, &D::Q_ValorFrete,
                      &D::Q_FretePedidoAutomatico, &D::Q_ValoresTelaAutomatico});
}

// Deletes the boxes of orders 900001 to 900050, so that each import or insert pass starts without
// boxes and adds the same number of rows.
void LimpaCaixas() {
  exec(host, QString("delete from kovra_ven.item_pedido_lote where sequencial_pedido between %1 and %2")
                 .arg(kRomaneio * 100)
                 .arg(kRomaneio * 100 + kPedidos));
}

void BM_ImportaPesos(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Faturamento_Detalhe_Romaneio *d = Detalhe();
  // The set-up runs once before the loop, so only the import behind the button is timed.
  d->FormShow(d);
  for (auto _ : state) {
    state.PauseTiming();
    LimpaCaixas();
    state.ResumeTiming();
    d->b_ImportaPesosClick(d);
  }
  d->MainTable->Cancel();
  delete d;
}

// The same 5,000 rows, prepared once and inserted in one transaction.
void BM_InsertsRaw(benchmark::State &state) {
  // No parameter types are given, so the server derives them from the columns. The statement
  // belongs to this connection, which is also the one the library works on.
  PGresult *p = PQprepare(host, "ins",
                          "insert into kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, "
                          "numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem, "
                          "sequencial_pedido) values (nextval('kovra_ven.sq_item_pedido_lote'), $1, $2, $3, $4, $5, 1, 1, "
                          "oracle.sysdate(), 1.5, $6)",
                          0, nullptr);
  PQclear(p);
  for (auto _ : state) {
    state.PauseTiming();
    LimpaCaixas();
    state.ResumeTiming();
    // One transaction for the 5,000 rows, so the baseline pays for a single commit.
    exec(host, "begin");
    for (int o = 1; o <= kPedidos; ++o)
      for (int c = 0; c < kCaixas; ++c) {
        // Each box goes to its order's first item: for o = 3 that is item 9000030 of order 900003.
        // The byte arrays are named variables because the array below only points into them, and
        // they have to live until the statement has run.
        const QByteArray item = QByteArray::number(kRomaneio * 1000 + o * 10), lote = QByteArray::number(c),
                         peso = "20.5", caixa = QByteArray::number(10000000 + c), data = "2026-12-16 09:30:00",
                         pedido = QByteArray::number(kRomaneio * 100 + o);
        const char *v[] = {item.constData(),  lote.constData(), peso.constData(),
                           caixa.constData(), data.constData(), pedido.constData()};
        // With no lengths and no formats given, the six values are sent as text ending in a zero
        // byte, in the order of $1 to $6.
        PGresult *r = PQexecPrepared(host, "ins", 6, v, nullptr, nullptr, 0);
        PQclear(r);
      }
    exec(host, "commit");
  }
}

BENCHMARK(BM_AbreDetalhe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoDetalhe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AbreDetalheFrete)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoDetalheFrete)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Fixing the iterations adds "/iterations:3" to the benchmark's name, which the names given to
// PrintRatio in main have to contain. The runs above fix none and are found without it.
BENCHMARK(BM_ImportaPesos)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_InsertsRaw)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  testDb = &db;
  // Load list 9000: 50 orders of 10 no-reader items each; order o's item k is kRomaneio * 1000 + o * 10 + k.
  db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, codigo_modalidade_frete) "
                  "values (%1, 1, oracle.sysdate(), 'A', 1);"
                  "insert into kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                  "sequencial_categoria_pedido, data_emissao, sequencial_romaneio, situacao) "
                  "select %1 * 100 + g, %1 * 100 + g, 1, 1001, 1, trunc(oracle.sysdate()), %1, 'A' from generate_series(1, %2) g;"
                  "insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
                  "quantidade_faturar, valor_unitario, tipo_unidade_medida, modo_embarque, expedido) "
                  "select %1 * 1000 + o * 10 + k, %1 * 100 + o, mod(k, 5) + 1, 10, 10, 20, 'P', 'B', 0 "
                  "from generate_series(1, %2) o, generate_series(0, %3 - 1) k;"
                  "update kovra_fin.cliente set limite_credito = 99999999 where codigo_cliente = 1001; analyze")
              .arg(kRomaneio)
              .arg(kPedidos)
              .arg(kItens));
  // Load list 9001: the same orders and items again, with their gross weights, for the freight.
  db.Exec(QString("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, codigo_modalidade_frete, "
                  "frete, sequencial_transportadora, codigo_veiculo, placa_veiculo, id_setor_entrega, codigo_setor_entrega, pagar_entrega) "
                  "values (%1, 1, oracle.sysdate(), 'A', 0, 'E', 1, 1, 'RVD2A34', 21001, 21001, 1);"
                  "insert into kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                  "sequencial_categoria_pedido, data_emissao, sequencial_romaneio, situacao, cobrar_frete_venda) "
                  "select %1 * 100 + g, %1 * 100 + g, 1, 1001, 1, trunc(oracle.sysdate()), %1, 'A', 1 from generate_series(1, %2) g;"
                  "insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
                  "quantidade_faturar, valor_unitario, tipo_unidade_medida, modo_embarque, expedido, quantidade_peso, "
                  "quantidade_peso_bruto) "
                  "select %1 * 1000 + o * 10 + k, %1 * 100 + o, mod(k, 5) + 1, 10, 10, 20, 'P', 'B', 0, 10, 10.5 "
                  "from generate_series(1, %2) o, generate_series(0, %3 - 1) k; analyze")
              .arg(kRomaneioFrete)
              .arg(kPedidos)
              .arg(kItens));
  // The packing lines' files: 100 boxes of product 1001 per order.
  const QString pasta = QDir::tempPath() + "/kovra-bench-exp";
  QDir().mkpath(pasta);
  // Set before WindowsTempFolder is first called below, so that the files are written to the
  // folder the import will read.
  qputenv("KOVRA_WINDOWS_TEMP_DIR", pasta.toUtf8());
  for (int o = 1; o <= kPedidos; ++o) {
    const int pedido = kRomaneio * 100 + o;
    // One file for each order, named after its six-digit number, such as 900001.EXP. It is closed
    // when f goes out of scope at the end of the pass.
    QFile f(WindowsTempFolder() + QString("%1.EXP").arg(pedido, 6, 10, QChar('0')));
    f.open(QIODevice::WriteOnly);
    for (int c = 0; c < kCaixas; ++c) {
      QString l(80, ' ');
      // Writes a value over the blanks at a position counted from 1. poe(8, "10000000") fills
      // columns 8 to 15 and keeps the line at 80 characters, as long as the value ends within
      // them.
      auto poe = [&l](int pos, const QString &v) { l.replace(pos - 1, v.size(), v); };
      poe(1, QString("%1").arg(pedido, 6, 10, QChar('0')));
      poe(8, QString::number(10000000 + c));
      poe(17, "001");
      poe(29, "1001");
      // Weight and packaging weight are written with a decimal comma and leading zeros. They are
      // the 20.5 and 1.5 of the raw inserts, just as the date and time below match theirs.
      poe(39, "0020,500");
      poe(48, "001,500");
      poe(56, "001");
      poe(63, "20261216");
      poe(72, "0930");
      f.write((l + "\r\n").toLatin1());
    }
  }
  host = db.ConnectAs("faturista", "faturista");
  // The form compares and shows dates, so the session gets this machine's time zone, then its
  // formats and company 1, before the library takes it over.
  exec(host, "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                 "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)");
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // The screen's search needs the connection set just above, and the benchmarks reach the screen
  // through this global, so it is created between the two.
  F_Faturamento = Tela();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Repeated runs are reported by their aggregates, so the ratio is taken between medians, under
  // names ending in "_median".
  reporter.PrintRatio("BM_AbreDetalhe_median", "BM_ConsultasDoDetalhe_median", 1.5);
  reporter.PrintRatio("BM_AbreDetalheFrete_median", "BM_ConsultasDoDetalheFrete_median", 1.5);
  reporter.PrintRatio("BM_ImportaPesos/iterations:3_median", "BM_InsertsRaw/iterations:3_median", 2.0);
  // The screen holds open queries, so it is deleted before the library ends, and the connection is
  // closed last.
  delete F_Faturamento;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
