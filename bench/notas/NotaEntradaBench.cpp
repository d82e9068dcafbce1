// The incoming-invoice screens against their own database work, in one run: the browser
// opened on 5,000 notes against its list opened alone, and the header's show step on a note
// against the show step's statements run alone (goal: at most 1.5x each).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "C_FormKit.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

namespace {

// Times two screens of incoming invoices against the bare database work behind them, each screen
// benchmark paired with one that sends the statements without the screen's own logic. main seeds
// the notes, hands one connection to the library's Database1, runs the benchmarks in rounds and
// prints each pair's ratio. The bare benchmarks still create the form, outside the timed loop, to
// borrow its queries. A statement added to or dropped from the header's show step has to be
// mirrored in its bare twin, or the ratio no longer compares like with like.
constexpr int kNotas = 5000;
// Not one of the rows main inserts, whose keys run from 700001 to 705000: this note has to be in
// the test database already.
constexpr int kNota = 100001;

void BM_AbreNotasEntrada(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
    f->Show();
    // At least kNotas and not exactly, because the list can also hold notes that main did not
    // insert, such as kNota.
    if (f->Q_Nota_Entrada->RecordCount() < kNotas) state.SkipWithError("the notes are not listed");
    // Nothing pauses the timer, so creating, showing and destroying the form all count in each
    // iteration.
    delete f;
  }
}

// The list as the browser opens it, with the same parameters, alone.
void BM_ConsultaNotasEntrada(benchmark::State &state) {
  TScriptedDialogs dialogs;
  auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
  f->Show();
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // The text goes in before the parameters, which are then looked up by name in q.
  q.SQL()->SetText(f->Q_Nota_Entrada->SQL()->Text());
  const TParams &parametros = f->Q_Nota_Entrada->Params();
  for (int i = 0; i < parametros.Count(); ++i) {
    TParam *p = parametros.Items(i);
    q.ParamByName(p->Name())->SetDataType(p->DataType());
    q.ParamByName(p->Name())->SetValue(p->Value());
  }
  for (auto _ : state) {
    // Open on a query that is already open does nothing in the VCL, so without this Close only the
    // first iteration would read the list.
    q.Close();
    q.Open();
    // Going to the last row makes the time cover the whole list, even where rows are fetched on
    // demand.
    q.Last();
    benchmark::DoNotOptimize(q.RecordCount());
  }
  delete f;
}

// Shows the list, moves it to kNota and makes the list's query the header's MainTable, so the
// header works on that row. The caller owns the form and deletes it; Detalhe is reached through it
// and is not to be used after that.
TF_Nota_Entrada_Novo *NaNota() {
  auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
  f->Show();
  f->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", kNota);
  f->Detalhe->MainTable = f->Q_Nota_Entrada;
  return f;
}

void BM_MostraCabecalho(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota();
  for (auto _ : state) {
    // The show step runs with the row in edit state, and Cancel drops whatever it wrote there, so
    // each iteration starts from the same row. FormShow is called directly, which leaves the
    // display of the header's window out of the time.
    f->Q_Nota_Entrada->Edit();
    f->Detalhe->FormShow(f->Detalhe);
    f->Q_Nota_Entrada->Cancel();
  }
  delete f;
}

// The statements the show step runs (parameters, orders, titles, items, the areas' lists,
// energy lists, reports, cattle orders, the model's species, the category's flags), each alone.
void BM_ConsultasDoCabecalho(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota();
  TF_Nota_Entrada_Detalhe_Novo *h = f->Detalhe;
  for (auto _ : state) {
    h->Q_Parametros->Close();
    h->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(1);
    h->Q_Parametros->Open();
    for (TQuery *q : {h->Q_Ordem_Compra_Entregue, h->Q_Item_Entrada, h->qryOrdCompAnimais}) {
      q->Close();
      q->ParamByName("sequencial_nota_entrada")->SetAsFloat(kNota);
      q->Open();
    }
    h->Q_Titulo_Pagar->Close();
    h->Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(kNota);
    h->Q_Titulo_Pagar->Open();
    // This query takes the note under two parameter names, and both have to be bound.
    h->Q_BO->Close();
    h->Q_BO->ParamByName("sequencial_nota_entrada")->SetAsFloat(kNota);
    h->Q_BO->ParamByName("sequencial_nota_entrada2")->SetAsFloat(kNota);
    h->Q_BO->Open();
    // the area lists the show step opens on the note
    h->Q_Grid_Tributacao->ParamByName("frete")->SetAsInteger(0);
    h->Q_Outra_Tributacao->ParamByName("frete")->SetAsInteger(0);
    h->Q_Outra_Tributacao->ParamByName("codigo_pais")->SetAsInteger(1058);
    for (TQuery *q : {h->Q_NotaEntradaAnexos, h->Q_Frete_Nota, h->Q_Grid_Tributacao, h->Q_Outra_Tributacao,
                      h->Q_DistribuicaoCusto, h->q_DocumentosRelacionados, h->Q_Total_Custo, h->Q_NotaEntradaInvoice,
                      h->Q_OrdemAbastecimento, h->Q_VerificaNotasReferenciadas}) {
      q->Close();
      // Only the note's parameter is set, whatever its letter case; others keep their values, such
      // as the frete of 0 bound above. A query without that parameter is simply reopened.
      for (int i = 0; i < q->ParamCount(); ++i)
        if (q->Params().Items(i)->Name().compare("sequencial_nota_entrada", Qt::CaseInsensitive) == 0)
          q->Params().Items(i)->SetAsFloat(kNota);
      q->Open();
    }
    for (TQuery *q : {h->qryTipoLigacao, h->qryGrupoTensao, h->Q_EspecieSerie, h->Q_TipoDocRelacionados}) {
      q->Close();
      q->Open();
    }
    benchmark::DoNotOptimize(RetornaCampos("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD EF "
                                           "ON EF.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD",
                                           "T.*, EF.CODIGO", "T.CATEGORIA", "", 100001));
    // the category exit reads the company's parameters, the model's series and the category again
    for (TQuery *q : {h->Q_Parametros, h->Q_EspecieSerie}) {
      // Q_Parametros reruns for company 1, since a bound parameter outlives Close.
      q->Close();
      q->Open();
    }
    for (const char *campo : {"IMPRIME_NOTA_DEVOLUCAO", "OBRIGATORIO_ORDEM_COMPRA", "PERMITIR_DIGITACAO_MANUAL"})
      benchmark::DoNotOptimize(RetornaCampo("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA", campo, "CATEGORIA", "", 100001));
    // The repeat is deliberate: running it once would make the bare side cheaper and push the
    // ratio up.
    for (int vez = 0; vez < 2; ++vez)
      benchmark::DoNotOptimize(RetornaCampo("KOVRA_GER.GRUPO_WORKFLOW", "NVL(ATIVO, 0)", "ID_TABELA_BASE", "", 1));
    benchmark::DoNotOptimize(RetornaCampo("KOVRA_FIS.MODELO_DOCUMENTO_EFD", "NVL(ELETRONICO, 0)", "CODIGO", "", "01"));
    benchmark::DoNotOptimize(RetornaCampo("KOVRA_MAT.PARAMETRO_MATERIAIS", "NVL(RESSARCIMENTO_AUTOMATICO,'N')",
                                          "CODIGO_EMPRESA", "", 1));
    for (int vez = 0; vez < 3; ++vez)  // the rural-property panel, refreshed with the hints and at the end
      benchmark::DoNotOptimize(RetornaCampo("KOVRA_MAT.FORNECEDOR F JOIN KOVRA_VEN.V_PROPRIEDADE_RURAL PR "
                                            "ON PR.ID_ENTIDADE = F.ID_ENTIDADE",
                                            "MAX(PR.ID_PROPRIEDADE_RURAL)", "F.CODIGO_FORNECEDOR", "", 100001));
    // One name stands here twice in different letter case, so the loop makes eight calls; merging
    // the two would change the measured work.
    for (const char *c : {"GERAR_ITEM_ENTRADA", "VISUALIZA_NUMERO_COMPLEMENTO", "Documento_Nota_Entrada", "Data_Sistema_Custo_NE",
                          "Utiliza_Objeto_Custo_Entrada", "CALCULO_FATURAMENTO", "UTILIZA_OBJETO_CUSTO_ENTRADA",
                          "plano_contas_unificado"})
      benchmark::DoNotOptimize(RetornaConfiguracao(c));
  }
  delete f;
}

// The function names registered here are the strings main passes to PrintRatio, so a rename has to
// be made in both places.
BENCHMARK(BM_AbreNotasEntrada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultaNotasEntrada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostraCabecalho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasDoCabecalho)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // QString::arg has no escape for a percent sign, so the text carries a doubled one that the
  // final replace turns into g % 50. The dates then spread over 50 days, 100 notes on each: g = 49
  // is dated 49 days ago, g = 50 today. The closing analyze gives the planner statistics on the
  // new rows.
  db.Exec(QString("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
                  "especie, codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, valor_total, "
                  "situacao, origem, codigo_indice, id_modelo_documento_efd) "
                  "select 700000 + g, 1, 700000 + g, '1', 'NF', 100001, 100001, current_date - g %% 50, "
                  "current_date - g %% 50, g, 'A', 'M', 1, 100001 from generate_series(1, %1) g; analyze")
              .arg(kNotas)
              .replace("%%", "%"));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  // Has to come before the rounds, in which the first forms open their queries.
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  // The screen's benchmark goes first and its bare twin second: 30 ms against 20 ms is exactly
  // 1.5.
  reporter.PrintRatio("BM_AbreNotasEntrada", "BM_ConsultaNotasEntrada", 1.5);
  reporter.PrintRatio("BM_MostraCabecalho", "BM_ConsultasDoCabecalho", 1.5);
  // The library is shut down before the connection is closed, because Database1 still holds that
  // handle.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
