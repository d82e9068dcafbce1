// The e-document manager's NF-e text of 50 notes against its queries' own time, in one
// run: montarTX2NFe of 50 copies of demo note 29101 against the same statements opened
// alone with the same parameters for each note and item (goal: at most 1.5x).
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
#include "U_eDoc.h"

namespace {

// The copies are notes 29151 to 29200, clear of the demo note 29101. Their instalments get g * 10
// + parcela as id, so instalment 2 of note 29151 is 291512; this stays unique only while a note
// has at most nine instalments.
constexpr int kPrimeira = 29151;
constexpr int kNotas = 50;

// Built once and then shared. AfterConstruction is called by hand because new in C++ does not run
// it, and criarConsultasTX2NFe comes before the return so that the baseline can use the Q_ members
// even when its benchmark is the only one selected.
TF_eDoc *Gerenciador() {
  static TF_eDoc *edoc = [] {
    auto *f = new TF_eDoc(nullptr);
    f->AfterConstruction();
    f->lblAmbiente->SetCaption("Homologação");
    f->criarConsultasTX2NFe();
    return f;
  }();
  return edoc;
}

void BM_MontarTX2NFe(benchmark::State &state) {
  // Fetched before the timed loop, so building the form and its queries is not counted.
  TF_eDoc *edoc = Gerenciador();
  for (auto _ : state) {
    qsizetype linhas = 0;
    for (int id = kPrimeira; id < kPrimeira + kNotas; ++id) {
      TNFe nfe;
      nfe.id_nota = id;
      edoc->montarTX2NFe(nfe);
      linhas += nfe.NFe.size();
    }
    // The summed line count gives the compiler a visible use of the generated texts, so the work
    // cannot be dropped as dead.
    benchmark::DoNotOptimize(linhas);
  }
}

// Sets only the parameters it is given, and the others keep their earlier values; the payment
// statements below depend on that. Each field is converted to text, so the baseline bears the full
// cost of reading. The first Close covers a query that the shared form still has open.
void Abre(TQuery *q, std::initializer_list<std::pair<const char *, QVariant>> parametros) {
  q->Close();
  for (const auto &[nome, valor] : parametros) q->ParamByName(nome)->SetValue(valor);
  q->Open();
  for (q->First(); !q->Eof(); q->Next())
    for (int c = 0; c < q->FieldCount(); ++c) benchmark::DoNotOptimize(q->Fields(c)->AsString());
  q->Close();
}

// The statements the text runs for one note, opened alone and read to their end.
void BM_ConsultasDoTexto(benchmark::State &state) {
  TF_eDoc *e = Gerenciador();
  // The array behind this list lives as long as the variable itself, so it can be used throughout
  // the function. Returning the list or storing a copy beyond this scope would leave it pointing
  // at freed values.
  const std::initializer_list<std::pair<const char *, QVariant>> pagamento = {
      {"ENVIOU_B25C", "0"}, {"CNPJ_INTERMED", ""}, {"EMPRESA", 1}, {"MODELO_DOC", "55"}, {"AMBIENTE", "H"}};
  for (auto _ : state) {
    for (int id = kPrimeira; id < kPrimeira + kNotas; ++id) {
      for (TQuery *q : {e->Q_existeCST900, e->Q_ExisteCSTMonofasica}) Abre(q, {{"id_nota", id}});
      // Apart from id_nota the values are fixed, so the 50 openings differ only in the note they
      // select; the two checks above do not feed the flags.
      Abre(e->Q_TagsNFe, {{"id_nota", id}, {"existeCST900", 0}, {"existeCSTMonofasica", 0}, {"impressora_edoc", ""},
                          {"NAO_ENVIA_TRANSP", 0}, {"AMBIENTE", "H"}, {"hashCSRT", ""}});
      for (TQuery *q : e->Q_TagsNFeRef) Abre(q, {{"id_nota", id}});
      for (TQuery *q : {e->Q_TagsNFeFatura, e->Q_TagsNFeDuplicatas, e->Q_TagsNFeExportacao, e->Q_ObsCont,
                        e->Q_TagsNFeAutorizaXML})
        Abre(q, {{"id_nota", id}});
      Abre(e->Q_TagsNFeItem, {{"id_nota_fiscal", id}, {"MODELO_DOC", "55"}, {"AMBIENTE", "H"}, {"EMPRESA", 1}});
      // Each copy has a single item, numbered 1, so note 29151 has item 2915101, the id main's
      // insert builds from g * 100 + numero_item.
      const int item = id * 100 + 1;
      for (TQuery *q : {e->Q_TagsNFeItemDI, e->Q_TagsNFeItemExportacao, e->Q_buscaDrawBack, e->Q_DetExportIndireta,
                        e->Q_TagsNFeItemIndicadorOrigemCombustivel})
        Abre(q, {{"id_item_nota", item}});
      Abre(e->Q_TagsNFeItemCredPresumido, {{"id_item_nota", item}, {"AMBIENTE", "H"}});
      // The query is closed before the shared values go in, since Abre's own Close would come only
      // after them.
      e->Q_TagsNFePagamentoCartao->Close();
      for (const auto &[nome, valor] : pagamento) e->Q_TagsNFePagamentoCartao->ParamByName(nome)->SetValue(valor);
      // Abre adds the note's id to the five values set just above and then opens the query.
      Abre(e->Q_TagsNFePagamentoCartao, {{"id_nota_fiscal", id}});
      for (const auto &[nome, valor] : pagamento) e->Q_ParteNFe->ParamByName(nome)->SetValue(valor);
      Abre(e->Q_ParteNFe, {{"ID_NOTA_FISCAL", id}});
      Abre(e->Q_Parte_YB, {{"ENVIOU_B25C", "0"}, {"id_nota_fiscal", id}});
    }
  }
}

// These names are the keys main passes to PrintRatio, and equal settings on both sides keep the
// two aggregates comparable.
BENCHMARK(BM_MontarTX2NFe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoTexto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  // 50 copies of demo note 29101 with its item, its outbound note and its instalments, in typing.
  db.Exec(QString("insert into kovra_nfe.nota_fiscal select (r).* from (select jsonb_populate_record(nf, jsonb_build_object("
                  "'id_nota_fiscal', g, 'numero', g)) r"
                  " from kovra_nfe.nota_fiscal nf, generate_series(%1, %2) g where nf.id_nota_fiscal = 29101) x;"
                  "update kovra_nfe.nota_fiscal set chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)"
                  " where id_nota_fiscal between %1 and %2;"
                  "insert into kovra_nfe.item_nota_fiscal select (r).* from (select jsonb_populate_record(i, jsonb_build_object("
                  "'id_item_nota_fiscal', g * 100 + i.numero_item, 'id_nota_fiscal', g)) r"
                  " from kovra_nfe.item_nota_fiscal i, generate_series(%1, %2) g where i.id_nota_fiscal = 29101) x;"
                  "insert into kovra_mat.nota_saida select (r).* from (select jsonb_populate_record(n, jsonb_build_object("
                  "'sequencial_nota_saida', g, 'id_nota_fiscal', g, 'nota_saida', g)) r"
                  " from kovra_mat.nota_saida n, generate_series(%1, %2) g where n.id_nota_fiscal = 29101) x;"
                  "insert into kovra_fin.titulo_receber select (r).* from (select jsonb_populate_record(t, jsonb_build_object("
                  "'sequencial_titulo_receber', g * 10 + t.parcela, 'sequencial_nota_saida', g)) r"
                  " from kovra_fin.titulo_receber t, generate_series(%1, %2) g where t.sequencial_nota_saida = 29101) x;"
                  " analyze")
              .arg(kPrimeira)
              .arg(kPrimeira + kNotas - 1));
  PGconn *host = db.ConnectAs("faturista", "faturista");
  // The time zone and company 1 are settings of this connection, so the library sees them only
  // because it is handed this same connection below.
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PGresult *r = PQexec(host, sessao.constData());
  PQclear(r);
  IniciaBiblioteca();
  // From here on the forms' queries run on the prepared session, so this has to come before the
  // first call of Gerenciador.
  DataModule_Library->Database1->SetHandle(host);
  TScriptedDialogs dialogs;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The measured text comes first and its baseline second; 1.5 is the limit for the first divided
  // by the second.
  reporter.PrintRatio("BM_MontarTX2NFe", "BM_ConsultasDoTexto", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
