// The TX2 of 50 notes against the TX2 queries' own time, in one run: the component
// manager writing the text of 50 three-item notes against the same statements opened
// alone for each note and item (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"

namespace {

// The copies are notes 24201 to 24250. The loops stop before kPrimeira + kNotas, whereas
// generate_series includes its upper bound, which is why main passes it kPrimeira + kNotas - 1.
constexpr int kPrimeira = 24201;
constexpr int kNotas = 50;

// One manager serves both benchmarks. The cast is needed because they reach query members of the
// native class, and the caption puts the manager in the test environment, which the baseline
// mirrors with "H" and 2 in its parameters.
TF_eDoc_Nativo *Gerenciador() {
  static TF_eDoc_Nativo *edoc = [] {
    auto *f = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    f->lblAmbiente->SetCaption("Homologação");
    return f;
  }();
  return edoc;
}

void BM_GerarTX2(benchmark::State &state) {
  TF_eDoc_Nativo *edoc = Gerenciador();
  for (auto _ : state) {
    qsizetype linhas = 0;
    for (int id = kPrimeira; id < kPrimeira + kNotas; ++id) {
      // A fresh TNFe for each note keeps the lines of one note out of the next one's count; only
      // the id is given, and gerarTX2NFe fills in the text.
      TNFe nfe;
      nfe.id_nota = id;
      edoc->gerarTX2NFe(nfe);
      linhas += nfe.NFe.size();
    }
    benchmark::DoNotOptimize(linhas);
  }
}

// Closing first lets the same query take a new note's parameters. Each row is walked but only its
// first field is converted, and the query stays open until the next call for it. A parameter left
// out of the list is not touched.
void Abre(TQuery *q, std::initializer_list<std::pair<const char *, QVariant>> parametros) {
  q->Close();
  for (const auto &[nome, valor] : parametros) q->ParamByName(nome)->SetValue(valor);
  q->Open();
  for (q->First(); !q->Eof(); q->Next()) benchmark::DoNotOptimize(q->Fields(0)->AsString());
}

// The statements the writer runs for one note, opened alone.
void BM_ConsultasTX2(benchmark::State &state) {
  TF_eDoc_Nativo *edoc = Gerenciador();
  for (auto _ : state) {
    for (int id = kPrimeira; id < kPrimeira + kNotas; ++id) {
      // The three checks are run for their cost only. Their answers are not carried on: the flags
      // handed to the next statement are fixed at 0.
      for (TQuery *q : {edoc->Q_existeCST900, edoc->Q_ExisteCST51, edoc->Q_ExisteCSTMonofasica}) Abre(q, {{"id_nota", id}});
      Abre(edoc->Q_TagsNFe, {{"id_nota", id}, {"existeCST900", 0}, {"existeCST51", 0}, {"existeCSTMonofasica", 0},
                             {"impressora_edoc", ""}, {"NAO_ENVIA_TRANSP", 0}, {"AMBIENTE", "H"}, {"hashCSRT", ""}});
      // List 33 is emptied before the reference queries of each note, so nothing collected for
      // another note can select rows here.
      LimpaClausulaIn(33);
      for (TQuery *q : edoc->Q_TagsNFeRef) Abre(q, {{"id_nota", id}});
      Abre(edoc->Q_TagsNFeFatura, {{"id_nota", id}, {"ambiente", 2}});
      for (TQuery *q : {edoc->Q_TagsNFeDuplicatas, edoc->Q_TagsNFeExportacao, edoc->Q_ObsCont, edoc->Q_TagsNFeAutorizaXML})
        Abre(q, {{"id_nota", id}});
      Abre(edoc->Q_TagsNFeItem, {{"id_nota_fiscal", id}, {"MODELO_DOC", "55"}, {"AMBIENTE", "H"}, {"EMPRESA", 1}});
      // Item ids follow the rule main uses when it copies them, id * 100 + item number: item 2 of
      // note 24201 is 2420102. Five queries for three items make 15 openings a note, 750 a pass.
      for (int item = 1; item <= 3; ++item)
        for (TQuery *q : {edoc->Q_TagsNFeItemDI, edoc->Q_TagsNFeItemExportacao, edoc->Q_DetExportIndireta,
                          edoc->Q_buscaDrawBack, edoc->Q_TagsNFeItemIndicadorOrigemCombustivel})
          Abre(q, {{"id_item_nota", id * 100 + item}});
      Abre(edoc->Q_ParteNFe, {{"ID_NOTA_FISCAL", id}, {"ENVIOU_B25C", "0"}, {"CNPJ_INTERMED", ""}, {"EMPRESA", 1},
                              {"MODELO_DOC", "55"}, {"AMBIENTE", "H"}});
    }
  }
}

// Both sides use the same unit and repetitions, so their aggregates can be divided. The names are
// repeated as strings in main's PrintRatio.
BENCHMARK(BM_GerarTX2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasTX2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // The inserts below carry over the columns they do not override, the demo note's access key
  // included, so an update then gives each copy a key derived from its own id. The final analyze
  // refreshes the planner's statistics for the added rows before either side is timed.
  TestDatabase db;
  // 50 copies of demo note 24001 with its three items, in typing.
  db.Exec(QString("insert into kovra_nfe.nota_fiscal select (r).* from (select jsonb_populate_record(nf, jsonb_build_object("
                  "'id_nota_fiscal', g, 'numero', g)) r"
                  " from kovra_nfe.nota_fiscal nf, generate_series(%1, %2) g where nf.id_nota_fiscal = 24001) x;"
                  "update kovra_nfe.nota_fiscal set chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)"
                  " where id_nota_fiscal between %1 and %2;"
                  "insert into kovra_nfe.item_nota_fiscal select (r).* from (select jsonb_populate_record(i, jsonb_build_object("
                  "'id_item_nota_fiscal', g * 100 + i.numero_item, 'id_nota_fiscal', g)) r"
                  " from kovra_nfe.item_nota_fiscal i, generate_series(%1, %2) g where i.id_nota_fiscal = 24001) x;"
                  "insert into kovra_nfe.nota_fiscal_pagamento select g, indicador, tpag, valor, tipo_integracao,"
                  " cnpj_credenciadora, bandeira, autorizacao from kovra_nfe.nota_fiscal_pagamento,"
                  " generate_series(%1, %2) g where id_nota_fiscal = 24001; analyze")
              .arg(kPrimeira)
              .arg(kPrimeira + kNotas - 1));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  // The result is that of the last statement in the string, and it is released at once because
  // only the effect on the session matters.
  PGresult *r = PQexec(host, sessao.constData());
  PQclear(r);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // No answer is queued here, unlike in a bench whose measured call ends in a message box.
  TScriptedDialogs dialogs;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_GerarTX2", "BM_ConsultasTX2", 1.5);
  // The library goes first because its database was given this connection as its handle.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
