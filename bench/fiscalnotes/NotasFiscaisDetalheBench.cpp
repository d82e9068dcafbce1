// The note editor against its own database work, in one run: opening it from the browser on
// an invoiced note of 500 items against its queries opened alone, and saving one item (post,
// audit row, update, tax summary) against the same statements run raw (goals: at most 1.5x
// each).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_NotasFiscais.h"
#include "U_NotasFiscaisDetalhe.h"

namespace {

// The one seeded note, whose number serves as the key of both the sale note and the fiscal note.
// Its items' keys are this times 10 plus g, from 819000011 to 819000510.
constexpr int kNota = 81900001;
// Used both to seed the items and to check that the editor lists them all.
constexpr int kItens = 500;
const QDate kDia(2020, 3, 10);

// The browser after a search for company 2 on the note's day, with its cursor on kNota. The
// benchmarks click B_Altera right after this and rely on that position. The caller deletes the
// form.
TF_NotasFiscais *Navegador() {
  auto *f = new TF_NotasFiscais(Application);
  f->Show();
  f->combo_empresas->SetKeyValue(2);
  // The combo's key and the current row of the company query are set separately, so that both
  // stand on company 2 when the search runs.
  f->Q_Empresa->Locate("CODIGO_EMPRESA", 2);
  f->ZoruzoDateTimeEdit1->SetDate(kDia);
  f->ZoruzoDateTimeEdit2->SetDate(kDia);
  f->CkbEmEmissao->SetChecked(true);
  f->B_Localiza->Click();
  // This must follow the search, as there is no row to find before it.
  f->Query1->Locate("SEQUENCIAL_NOTA_SAIDA", kNota);
  return f;
}

// The statements a benchmark's iterations send, as the counter "instrucoes" (per iteration):
// the opening's round trips beside its queries'.
struct ContaInstrucoes {
  // The hook set below captures this object's address, so the object must stay where it was built
  // until its destructor has removed the hook.
  benchmark::State &state;
  long instrucoes = 0;
  explicit ContaInstrucoes(benchmark::State &state) : state(state) {
    // Counting starts at construction. The benchmarks create the counter after Navegador(), so the
    // browser's own search is not counted.
    DataModule_Library->Database1->OnStatement = [this](const QByteArray &, int, const Oid *, const char *const *,
                                                        const int *, const int *) { ++instrucoes; };
  }
  ~ContaInstrucoes() {
    // The hook is removed before the object goes away; otherwise the next statement on Database1
    // would write to a counter that no longer exists.
    DataModule_Library->Database1->OnStatement = nullptr;
    // kAvgIterations divides the total by the iterations: 240 statements in 20 iterations are
    // shown as 12.
    state.counters["instrucoes"] = benchmark::Counter(double(instrucoes), benchmark::Counter::kAvgIterations);
  }
};

void BM_AbreEditor(benchmark::State &state) {
  TF_NotasFiscais *f = Navegador();
  TScriptedDialogs dialogs;
  ContaInstrucoes conta(state);
  for (auto _ : state) {
    // Starts at zero each time, so an editor that never opened fails the check below just as one
    // with missing items does.
    int itens = 0;
    // The answer is queued again for each click and runs while the click is still in progress, so
    // itens is filled by the time it is compared. Leaving with mrCancel closes the editor without
    // a save.
    dialogs.OnModal("F_NotasFiscaisDetalhe", [&itens](TForm &form) {
      itens = static_cast<TF_NotasFiscaisDetalhe &>(form).Q_Item_Saida->RecordCount();
      form.SetModalResult(mrCancel);
    });
    f->B_Altera->Click();
    if (itens != kItens) state.SkipWithError("the items are not listed");
  }
  delete f;
}

// The editor's queries, with their parameters, opened alone.
void BM_ConsultasDoEditor(benchmark::State &state) {
  TF_NotasFiscais *f = Navegador();
  // The editor serves here as the source of the SQL texts; the queries timed below are separate
  // objects.
  TF_NotasFiscaisDetalhe *e = f->Editor();
  const QString itens = e->Q_Item_Saida_MetodoC;
  // Each query goes with the name of its single parameter. The name also decides the value further
  // down: company 2 for codigo_empresa, the note's key for the other four.
  const std::pair<TQuery *, const char *> consultas[] = {
      {e->Q_Parametros, "codigo_empresa"},          {e->Q_Tributacao_Saida, "sequencial_nota_saida"},
      {e->Q_Desconto_Nota, "sequencial_nota_saida"}, {e->Q_Totais, "sequencial_nota_saida"},
      {e->Q_NotaSaidaDocumentos, "sequencial_nota_saida"}};
  ContaInstrucoes conta(state);
  for (auto _ : state) {
    // Each iteration opens seven new queries: the items, the five of the table above and the
    // freight modes. New objects make sure that none is answered from a query already open.
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(itens);
    q.ParamByName("sequencial_nota_saida")->SetAsFloat(kNota);
    q.Open();
    // The items are read to the last row, as the editor has to list all 500.
    q.Last();
    benchmark::DoNotOptimize(q.RecordCount());
    for (const auto &[consulta, parametro] : consultas) {
      TQuery c;
      c.SetDatabaseName("Data_Base");
      c.SQL()->SetText(consulta->SQL()->Text());
      c.ParamByName(parametro)->SetAsFloat(QString(parametro) == "codigo_empresa" ? 2 : kNota);
      c.Open();
      benchmark::DoNotOptimize(c.RecordCount());
    }
    TQuery m;
    m.SetDatabaseName("Data_Base");
    m.SQL()->SetText(SQLModalidadeFrete());
    m.ParamByName("VERSAO_XML_NFE")->SetAsString("4.00");
    m.Open();
  }
  delete f;
}

// The editor open on the note, its first item edited and saved as the item form saves it.
void BM_GravaItem(benchmark::State &state) {
  TF_NotasFiscais *f = Navegador();
  TScriptedDialogs dialogs;
  // The whole timed loop runs inside the modal callback, so the editor is opened once and its
  // opening is not in the figure: the clock starts when the loop does.
  dialogs.OnModal("F_NotasFiscaisDetalhe", [&state](TForm &form) {
    auto &e = static_cast<TF_NotasFiscaisDetalhe &>(form);
    TQuery *i = e.Q_Item_Saida;
    double peso = 10;
    for (auto _ : state) {
      i->First();
      i->Edit();
      // The weight grows by 0.001 each time, 10.001 on the first save and 10.002 on the second, so
      // each post carries a real change to the row.
      i->FieldByName("PESO")->SetAsFloat(peso += 0.001);
      // The post and all that it triggers share one transaction, as the statements of the raw
      // benchmark do.
      DataModule_Library->Database1->StartTransaction();
      i->Post();
      DataModule_Library->Database1->Commit();
      // The cached change is dropped after the commit, when the database already has it, so that
      // the next iteration starts with no pending update.
      i->CommitUpdates();
    }
    // Cancelling just closes the editor here: each save was committed inside the loop.
    form.SetModalResult(mrCancel);
  });
  // This click runs the entire measurement, through the callback registered above.
  f->B_Altera->Click();
  delete f;
}

// The same save's statements: the audit row, the item's update, the tax summary and the
// tax rows read again.
void BM_GravaItemCru(benchmark::State &state) {
  TF_NotasFiscais *f = Navegador();
  TF_NotasFiscaisDetalhe *e = f->Editor();
  TQuery itens;
  itens.SetDatabaseName("Data_Base");
  itens.SQL()->SetText(e->Q_Item_Saida_MetodoC);
  itens.ParamByName("sequencial_nota_saida")->SetAsFloat(kNota);
  // Opened once, outside the time, and left on its first row, which supplies the values for the
  // update's parameters in each iteration.
  itens.Open();
  // The update is taken from the editor's own update object, so the raw side follows when that
  // statement changes.
  const QString atualiza = e->UPD_Item_Saida->ModifySQL()->Text();
  double peso = 10;
  for (auto _ : state) {
    DataModule_Library->Database1->StartTransaction();
    GravaLogAuditoria("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: 1", "update", "F_Faturamento_Nota_Saida");
    TQuery u;
    u.SetDatabaseName("Data_Base");
    u.SQL()->SetText(atualiza);
    // The parameters are filled by name: one called OLD_X takes the value of field X, and one
    // without the prefix that of the field with its own name. The weight alone gets a new value,
    // so the update has something to change.
    for (int p = 0; p < u.Params().Count(); ++p) {
      TParam *param = u.Params().Items(p);
      QString nome = param->Name();
      if (nome.startsWith("OLD_")) nome = nome.mid(4);
      param->SetValue(nome == "PESO" ? QVariant(peso += 0.001) : itens.FieldByName(nome)->Value());
    }
    u.ExecSQL();
    TQuery g;
    g.SetDatabaseName("Data_Base");
    // The summary is rebuilt after the item's update and within the same transaction, so it sees
    // the new weight before the commit.
    g.SQL()->SetText("BEGIN KOVRA_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_RESUMIDA(:p); END;");
    g.ParamByName("p")->SetAsFloat(kNota);
    g.ExecSQL();
    TQuery t;
    t.SetDatabaseName("Data_Base");
    // The tax rows are read after the summary is rebuilt and before the commit, which puts this
    // read inside the transaction too.
    t.SQL()->SetText(e->Q_Tributacao_Saida->SQL()->Text());
    t.ParamByName("sequencial_nota_saida")->SetAsFloat(kNota);
    t.Open();
    DataModule_Library->Database1->Commit();
  }
  delete f;
}

// The pairs are registered next to each other; main compares them by these function names, so a
// renamed benchmark must be renamed there as well.
BENCHMARK(BM_AbreEditor)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoEditor)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GravaItem)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GravaItemCru)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // The totals agree with the items: 500 items of value 10 make the note's 5000, and 12 per cent
  // of a base of 10 is the 1.20 of tax. The product is 1 + g % 5, so the items go round products 1
  // to 5: g = 5 gives 1 and g = 7 gives 3. The final analyze updates the planner's statistics, so
  // that the queries are planned for the new rows.
  db.Exec(QString("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie,"
                  " situacao, origem, codigo_cliente, codigo_indice, valor_total, total_produtos, data_emissao,"
                  " id_nota_fiscal, uf, aliquota_frete, prorrogacao_vencimento, valor_ipi)"
                  " values (%1, 2, 9001, '1', 'NFE', 'G', 'F', 22001, 34300, 5000, 5000, date '2020-03-10', %1, 'GO', 0, 0, 0);"
                  "insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso,"
                  " situacao, sequencial_nota_saida, id_modelo_documento_efd, emitente)"
                  " values (%1, 2, '55', 1, 9001, '51200311222333000262550010000090011000090010', 'D', %1, 55, 0);"
                  "insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                  " quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, codigo_natureza_operacao,"
                  " tipo_unidade_medida, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, codigo_ncm)"
                  " select %1 * 10 + g, %1, 1 + g % 5, 10, 10, 1, 10, '000', '6101', '6101', 'P', 10, 12, 1.20, '02012090'"
                  " from generate_series(1, %2) g; analyze")
              .arg(kNota)
              .arg(kItens));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  // These settings live in the session, so they are made on the connection that Database1 is about
  // to receive. The company is 2, the one the note was seeded for and the browser selects.
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(2)";
  PGresult *r = PQexec(host, sessao.constData());
  PQclear(r);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  // The rounds must finish before the ratios are printed, as PrintRatio looks up results the
  // reporter has gathered.
  reporter.RunRounds();
  reporter.PrintRatio("BM_AbreEditor", "BM_ConsultasDoEditor", 1.5);
  reporter.PrintRatio("BM_GravaItem", "BM_GravaItemCru", 1.5);
  // The library is closed before the connection it was given, which main opened and so has to
  // close.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
