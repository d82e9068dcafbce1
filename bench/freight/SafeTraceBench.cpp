// The traceability document of one order of 2,000 boxes from 100 production tables, each
// with its deboning weighing, quarter and slaughter record (100 entries), filled and written,
// against the statements the filling runs opened and read alone, in one run (goal: at most
// 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_IntegracaoSafeTrace.h"

namespace {

// The SQL in Carga and the loop in Tabelas repeat this number as a literal, so another order
// number has to be changed in all three places. The two constants are equal because Carga gives
// the order and its load list the same number.
constexpr int kPedido = 172600, kRomaneio = 172600;

// Order 172600 of the demo's participating head office in load list 172600; production tables
// 172600 to 172699 like the demo's 172500, 20 boxes each.
const char *const Carga = R"(
INSERT INTO kovra_ven.romaneio SELECT (jsonb_populate_record(NULL::kovra_ven.romaneio, to_jsonb(r) ||
    jsonb_build_object('sequencial_romaneio', 172600))).* FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = 172500;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 172600, 'sequencial_romaneio', 172600))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 172500;
INSERT INTO kovra_mat.nota_saida SELECT (jsonb_populate_record(NULL::kovra_mat.nota_saida, to_jsonb(s) ||
    jsonb_build_object('sequencial_nota_saida', 172600, 'nota_saida', 172600, 'sequencial_romaneio', 172600,
                       'sequencial_pedido', 172600))).* FROM kovra_mat.nota_saida s WHERE s.sequencial_nota_saida = 172500;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso)
  VALUES (172600, 172600, 172500, 2000, 40000);
INSERT INTO kovra_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia)
  SELECT t, 87, 'D', trunc(oracle.sysdate()) - 1, 172500 FROM generate_series(172600, 172699) t;
INSERT INTO kovra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, sif)
  SELECT t, t, 172500, '4572' FROM generate_series(172600, 172699) t;
INSERT INTO kovra_pcp.quarteio (id_quarteio, id_registro_abate, banda) SELECT t, t, 1 + t % 2 FROM generate_series(172600, 172699) t;
INSERT INTO kovra_pec.registro_abate (id_registro_abate, especie, sequencia_abate, data_abate, id_lote_abate, codigo_empresa,
    sexo, qtde_dentes, id_qualidade_carcaca)
  SELECT t, 'BOVINO', t - 172500, trunc(oracle.sysdate()) - 3, 172500, 87, 'M', 4, 172500 FROM generate_series(172600, 172699) t;
INSERT INTO kovra_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso_1, peso_2)
  SELECT t, t, 130.5, 128.25 FROM generate_series(172600, 172699) t;
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, codigo_sif, numero_caixa, id_quarteio)
  SELECT 1726000 + t - 172600, 172500, 60, '4572', 'Q' || t, t FROM generate_series(172600, 172699) t;
INSERT INTO kovra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_pesagem, peso,
    id_registro_abate)
  SELECT t, t, 1726000 + t - 172600, trunc(oracle.sysdate()) - 1, 60, t FROM generate_series(172600, 172699) t;
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, codigo_sif,
    id_pallet_expedicao, numero_caixa, data_producao, data_abate, expedido)
  SELECT 1727000 + b, 172600 + b % 100, 172500, 20, '4572', 172900 + b / 500, lpad((1727000 + b)::text, 16, '0'),
         trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) - 3, 1 FROM generate_series(0, 1999) b;
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido, sequencial_produto,
    id_lote_entrada, peso, numero_caixa)
  SELECT 1727000 + b, 172600, 172600, 172500, 1727000 + b, 20 + (b % 7) * 0.125, lpad((1727000 + b)::text, 16, '0')
    FROM generate_series(0, 1999) b;
ANALYZE;
)";

// Joins the numbers into "172600, 172601, ..., 172699", the hundred production tables that Carga
// creates. The loop's upper bound is exclusive, while the 172699 in generate_series is inclusive,
// so both cover the same tables.
QString Tabelas() {
  QStringList t;
  for (int i = 172600; i < 172700; ++i) t << QString::number(i);
  return t.join(", ");
}

// Each pass builds the load list again and writes into a new string, so the text of one pass is
// not carried into the next. Only the size leaves the loop, for the counter.
void BM_DocumentoDoPedido(benchmark::State &state) {
  int tamanho = 0;
  for (auto _ : state) {
    std::unique_ptr<romaneio> r = CriaRomaneioSafeTrace(kPedido, kRomaneio);
    QString texto;
    // at(0) needs the load list to hold an order; main checks that there is exactly one before the
    // benchmarks start.
    GeraXMLSafeTrace(*r->pedidos.at(0), texto);
    tamanho = int(texto.size());
  }
  state.counters["bytes"] = tamanho;
}

// The same statements, opened and read to the end.
void BM_ConsultasSozinhas(benchmark::State &state) {
  // Joined once outside the loop, so the baseline's time does not include building this list.
  const QString tabelas = Tabelas();
  for (auto _ : state) {
    int linhas = 0;
    for (const QString &sql : {SQLCaixasSafeTrace(), SQLEntradasSafeTrace(tabelas, {})}) {
      TQuery q;
      q.SetDatabaseName("Data_Base");
      q.SQL()->SetText(sql);
      // The parameter is set just where the statement has the placeholder. The production tables
      // reach the second statement as text inside its SQL, not as a parameter.
      if (sql.contains(":SEQUENCIAL_PEDIDO")) q.ParamByName("SEQUENCIAL_PEDIDO")->SetAsFloat(kPedido);
      q.Open();
      // Stepping to Eof makes the baseline pay for reading each row, as filling the document has
      // to; opening alone could leave rows unread.
      for (; !q.Eof(); q.Next()) ++linhas;
    }
    benchmark::DoNotOptimize(linhas);
  }
}

BENCHMARK(BM_DocumentoDoPedido)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasSozinhas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  // Qt chooses its platform while QApplication is constructed, so this has to come first. With
  // "offscreen" the program needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  // The rows must exist before the check below reads the order. Carga ends with ANALYZE so that
  // the planner knows the new row counts when both sides are timed.
  db.Exec(Carga);
  // 87 is the company that Carga writes into the production tables and slaughter records.
  PGconn *host = ConectaComoHostBench(db, 87);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  std::unique_ptr<romaneio> r = CriaRomaneioSafeTrace(kPedido, kRomaneio);
  // The numbers follow from Carga: b runs from 0 to 1999, which gives 2000 boxes, and 172600 + b %
  // 100 spreads them over 100 tables. Boxes 0, 100, ..., 1900 all go to table 172600, 20 in total.
  // A smaller document would still give a ratio, but not the one the goal is set for.
  if (r->pedidos.size() != 1 || r->pedidos[0]->caixas.size() != 2000 || r->pedidos[0]->entradas.size() != 100) {
    std::fprintf(stderr, "the order's document has not 2000 boxes and 100 entries\n");
    return 1;
  }
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_DocumentoDoPedido", "BM_ConsultasSozinhas", 1.5);
  FinalizaBiblioteca();
  // The connection was opened outside the library, so main closes it, and does so after
  // FinalizaBiblioteca has ended the library's use of it.
  PQfinish(host);
  return 0;
}
