// The expedition file of a note with 5,000 shipped lines (kinds F and E) against the data
// view's own fetch of those lines, and the delivery receipts of a 50-note load (to a PDF
// file) against the receipt queries' own time, in one run. Goals: at most 3x and 4x.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

namespace {

// The receipt notes take ids 32240 to 32289 (kPrimeira + 0 to 49), so kNota at 32290 starts right
// after them. Raising kNotas would make the setup insert note 32290 twice unless the ids are moved
// apart as well.
constexpr int kNota = 32290, kLinhas = 5000, kLayoutF = 32291, kLayoutE = 32292, kPrimeira = 32240, kNotas = 50,
              kItens = 10;
// Created in main once the library has its database handle, then shared by the benchmarks. The
// measured code and the plain queries therefore run on the same connection.
TF_eDoc *Tela = nullptr;

// Returns the query unopened and owned by the caller, who sets its parameters before opening it.
std::unique_ptr<TQuery> Consulta(const QString &sql) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(sql);
  return q;
}

// The layout's fields as the expedition e-mail reads them.
std::unique_ptr<TQuery> Campos(int layout) {
  // ORDEM fixes the sequence of the fields. The setup numbers them 1 to 6, from CODIGO_PRODUTO to
  // TEXTO_FIXO.
  auto q = Consulta("SELECT CAMPO, DESCRICAO, FORMATO FROM KOVRA_VEN.V_ARQUIVO_EXPEDICAO"
                    " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID ORDER BY ORDEM");
  q->ParamByName("ID")->SetAsInteger(layout);
  q->Open();
  return q;
}

// The file is written and dropped: the customer (entity 3) has no invoice address.
void Arquivo(benchmark::State &state, int layout) {
  // The layout's fields are opened once, outside the timed loop, so reading them does not count
  // towards the time of the file.
  auto campos = Campos(layout);
  for (auto _ : state) {
    // Cleared in each pass, so that text left by one pass cannot pile up and make the next one
    // slower.
    Tela->RichProgresso->Clear();
    Tela->enviarArquivoExpedicao(campos.get(), QString::number(kNota), 1, "CLIENTE", layout, kNota, 3);
  }
  // Read after the last pass and shown beside the times, so the report carries the screen's own
  // flag along with the speed.
  state.counters["gerado"] = Tela->vArquivoExpedicaoGerado;
}

void BM_ArquivoExpedicaoF(benchmark::State &state) { Arquivo(state, kLayoutF); }
void BM_ArquivoExpedicaoE(benchmark::State &state) { Arquivo(state, kLayoutE); }

// The same lines fetched from the data view with the same columns, every value read.
void BM_BuscaDaVisao(benchmark::State &state) {
  // These are the six columns that main gives to both layouts. A field added to the layouts has to
  // be added here too, or the two sides stop fetching the same data.
  auto dados = Consulta("SELECT TMP.CODIGO_PRODUTO AS \"Produto\", TMP.DESCRICAO_PRODUTO AS \"Descricao\","
                        " TMP.CODIGO_BARRAS AS \"Codigo de Barras\", TMP.PESO_LIQUIDO AS \"Peso Liquido\","
                        " TMP.DATA_PRODUCAO AS \"Data Producao\", TMP.TEXTO_FIXO AS \"Texto Fixo\""
                        " FROM (SELECT V.* FROM KOVRA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V"
                        " WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) TMP");
  for (auto _ : state) {
    // Closing first makes the following Open run the query again instead of staying on the rows of
    // the previous pass.
    dados->Close();
    dados->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(kNota);
    dados->Open();
    // Summing the text lengths forces every field of every row to be converted to text. With
    // DoNotOptimize on the sum, the compiler cannot drop that work.
    qsizetype n = 0;
    for (; !dados->Eof(); dados->Next())
      for (int i = 0; i < dados->FieldCount(); ++i) n += dados->Fields(i)->AsString().size();
    benchmark::DoNotOptimize(n);
  }
}

void BM_ComprovantesDaCarga(benchmark::State &state) {
  for (auto _ : state) {
    // List 1 is emptied and refilled in every pass, so each print gets exactly the same fifty
    // notes, 32240 to 32289, whatever the pass before left in it.
    LimpaClausulaIn(1);
    for (int i = 0; i < kNotas; ++i) InsereClausulaIn(1, kPrimeira + i);
    Tela->imprimeComprovante(13, false);
  }
  // The page count of the last print. It shows whether two runs being compared printed the same
  // amount.
  state.counters["paginas"] = Tela->ppComprovante->PageCount();
}

// The receipt queries for the same notes: the breaks, then per note its lines, titles and totals.
void BM_ConsultasDosComprovantes(benchmark::State &state) {
  for (auto _ : state) {
    // The same list work as in BM_ComprovantesDaCarga, kept inside the timing on both sides so
    // that it does not tilt the ratio.
    LimpaClausulaIn(1);
    for (int i = 0; i < kNotas; ++i) InsereClausulaIn(1, kPrimeira + i);
    // The screen's own query object, not a copy of its SQL. It depends on main having printed
    // once, because that print builds the queries.
    TQuery *quebra = Tela->Q_ComprovanteQuebra;
    quebra->Close();
    // The same 13 that the print receives as its first argument; the two have to change together,
    // or the breaks would differ.
    quebra->ParamByName("linhas")->SetAsInteger(13);
    quebra->Open();
    int linhas = 0;
    for (quebra->First(); !quebra->Eof(); quebra->Next()) {
      // Each row of the break query stands for one range of lines in a note. A note that comes
      // back with two ranges is queried twice here, each time with its own start and end.
      const double nota = quebra->FieldByName("id_nota_fiscal")->AsFloat();
      TQuery *q = Tela->Q_Comprovante;
      q->Close();
      q->ParamByName("id_nota_fiscal")->SetAsFloat(nota);
      q->ParamByName("inicio")->SetAsFloat(quebra->FieldByName("inicio_selecao")->AsFloat());
      q->ParamByName("fim")->SetAsFloat(quebra->FieldByName("fim_selecao")->AsFloat());
      q->Open();
      for (; !q->Eof(); q->Next()) ++linhas;
      // Titles and totals are opened for each break row but not walked, so their share is the cost
      // of running them; only the receipt lines are stepped through and counted.
      for (TQuery *p : {Tela->Q_ComprovanteTitulos, Tela->Q_ComprovanteTotal}) {
        p->Close();
        p->ParamByName("id_nota_fiscal")->SetAsFloat(nota);
        p->Open();
      }
    }
    // Opened once per pass, after the loop over the breaks, and with no parameter set here.
    Tela->Q_ComprovanteRastreabilidade->Close();
    Tela->Q_ComprovanteRastreabilidade->Open();
    benchmark::DoNotOptimize(linhas);
  }
}

// The iteration count is fixed, so the library does not choose one: three repetitions of three
// passes give nine timed passes, and only their aggregates are reported.
BENCHMARK(BM_ArquivoExpedicaoF)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ArquivoExpedicaoE)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BuscaDaVisao)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
// Two passes in three repetitions, six in all. BM_ConsultasDosComprovantes uses the same counts,
// which keeps the pair comparable.
BENCHMARK(BM_ComprovantesDaCarga)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDosComprovantes)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Local objects are destroyed in reverse order, so this directory, with the files written to it,
  // is removed only after the database and dialog objects declared below it are gone.
  QTemporaryDir programa;
  // Both variables are set before IniciaBiblioteca runs, and point program and temporary files at
  // the directory that is deleted at the end.
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  // Note 32290 with 5,000 shipped lines; layouts F and E over six of its columns; 50 notes
  // of 10 items each with a title for the receipts.
  db.Exec(QString("insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao,"
                  " forma_emissao, especie, origem, destinatario, id_entidade_dest, valor_total, data_emissao)"
                  " select g, 1, '55', 1, g, 'A', 1, 'NFe', 'A', 'CASA DE CARNES SAO JORGE LTDA', 3, 1000 + g,"
                  " trunc(oracle.sysdate()) from generate_series(%1, %1 + %2 - 1) g union all select %3, 1, '55', 1, %3,"
                  " 'A', 1, 'NFe', 'A', 'CASA DE CARNES SAO JORGE LTDA', 3, 1, trunc(oracle.sysdate());"
                  "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, id_nota_fiscal,"
                  " codigo_cliente) select g, 1, g, '1', g, 1003 from generate_series(%1, %1 + %2 - 1) g"
                  " union all select %3, 1, %3, '1', %3, 1003;"
                  "insert into kovra_ven.expedicao_leitura (id_expedicao_leitura, sequencial_nota_saida, codigo_produto,"
                  " descricao_produto, codigo_barras, peso_liquido, data_producao) select 3229000000 + g, %3,"
                  " (1000 + mod(g, 40))::text, 'PRODUTO ' || mod(g, 40), lpad(g::text, 20, '0'), 10 + g / 100.0,"
                  " trunc(oracle.sysdate()) - mod(g, 30) from generate_series(1, %4) g;"
                  "insert into kovra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, tipo, formato, ativo,"
                  " expedicao) values (%5, 'BENCH F', 'E', 'F', 1, 1), (%6, 'BENCH E', 'E', 'E', 1, 1);"
                  "insert into kovra_ven.layout_exp_rec_campos select l * 10 + n, l, c, f, n from (values"
                  " (1, 'CODIGO_PRODUTO', 'XXXXXX'), (2, 'DESCRICAO_PRODUTO', 'XXXXXXXXXXXXXXXXXXXX'),"
                  " (3, 'CODIGO_BARRAS', 'XXXXXXXXXXXXXXXXXXXX'), (4, 'PESO_LIQUIDO', '999990,000'),"
                  " (5, 'DATA_PRODUCAO', 'yyyymmdd'), (6, 'TEXTO_FIXO', 'KOVRA')) x(n, c, f),"
                  " (values (%5), (%6)) y(l);"
                  "update kovra_ven.entidade_email set tipo_mail = 'CO' where id_entidade = 3 and tipo_mail = 'FA';"
                  "insert into kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto,"
                  " descricao, unidade, quantidade, valor_unitario) select n * 100 + i, n, i, 'P' || i, 'PRODUTO ' || i,"
                  " 'KG', 10 * i, 2.5 from generate_series(%1, %1 + %2 - 1) n, generate_series(1, %7) i;"
                  "insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
                  " codigo_cliente, data_vencimento, valor, sequencial_nota_saida) select g, 1, g, 1, 1003,"
                  " trunc(oracle.sysdate()) + 30, 1000 + g, g from generate_series(%1, %1 + %2 - 1) g; analyze")
              .arg(kPrimeira)
              .arg(kNotas)
              .arg(kNota)
              .arg(kLinhas)
              .arg(kLayoutF)
              .arg(kLayoutE)
              .arg(kItens));
  // A second connection, used by the library and the screen; the setup above went through db. It
  // stays owned by main, which closes it at the end.
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  // The handle has to be in place before the screen is created and its queries open.
  DataModule_Library->Database1->SetHandle(host);
  Tela = new TF_eDoc(nullptr);
  Tela->AfterConstruction();
  Tela->FArquivoComprovantes = programa.filePath("bench");
  // The receipts' queries are built by their first print.
  LimpaClausulaIn(1);
  // One note is enough to get the queries built. Doing it here also serves a run whose filter
  // picks only BM_ConsultasDosComprovantes, which opens those queries without printing.
  InsereClausulaIn(1, kPrimeira);
  Tela->imprimeComprovante(13, false);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The first name is divided by the second: 30 ms against 10 ms would be a ratio of 3, just at
  // the limit. The names have to follow any renaming of the functions.
  reporter.PrintRatio("BM_ArquivoExpedicaoF", "BM_BuscaDaVisao", 3);
  reporter.PrintRatio("BM_ArquivoExpedicaoE", "BM_BuscaDaVisao", 3);
  reporter.PrintRatio("BM_ComprovantesDaCarga", "BM_ConsultasDosComprovantes", 4);
  // Teardown runs against the order of creation: first the screen with its queries, then the
  // library, and last the connection they were using.
  delete Tela;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
