// The TX2 of a 200-item point-of-sale coupon against the time of the queries it opens,
// alone, in one run (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc_Nativo.h"

namespace {

// Times the building of one coupon's TX2 text against opening and reading the queries behind it.
// main inserts the coupon, its items and a payment, and hands the connection to the library before
// any benchmark runs. Both benchmarks share the document manager that Edoc() builds on its first
// call, so it is created only once that connection is in place. The queries come from
// consultasTX2NFCe, so the baseline follows the list which that class gives.
constexpr int kCupom = 26450, kItens = 200;
TF_eDoc_Nativo *Edoc() {
  static TF_eDoc_Nativo *edoc = [] {
    // The arguments must make the factory return a TF_eDoc_Nativo, since the lines below use the
    // result of the cast directly.
    auto *e = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    e->lblAmbiente->SetCaption("Homologação");  // no status request inside the measure
    e->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcDBE, 0, TF_eDoc_Nativo::oePDV);
    return e;
  }();
  return edoc;
}

void BM_TX2Cupom(benchmark::State &state) {
  for (auto _ : state) {
    // A new structure for each iteration, so no text from the previous one is carried over.
    TF_eDoc_Nativo::TNFCe nfce;
    nfce.id_NFCe = kCupom;
    Edoc()->gerarTX2NFCe(nfce);
    benchmark::DoNotOptimize(nfce.NFCe.size());
  }
}

// The same queries with the same parameters, opened and read to their end.
void BM_ConsultasDoTX2(benchmark::State &state) {
  // Keyed by parameter name in upper case, as the lookup below converts each name first:
  // p_id_cupom finds 26450. A name that is not listed gets an invalid, empty QVariant.
  const QMap<QString, QVariant> valores{{"P_ID_CUPOM", kCupom}, {"PVERSAO_XML", "4.00"}, {"PVERSAO_XML_NFE", "4.00"},
                                        {"PTIPO_ENVIO", "NFCE"},  {"AMBIENTE", "H"},       {"EMPRESA", 1},
                                        {"MODELO_DOC", "65"},     {"PEXISTECST900", 0}};
  // The queries are created and given their text outside the timed loop; closing, binding, opening
  // and reading are what is measured.
  std::vector<std::unique_ptr<TQuery>> consultas;
  for (const QString &sql : TF_eDoc_Nativo::consultasTX2NFCe()) {
    auto q = std::make_unique<TQuery>();
    q->SetDatabase(Edoc()->ConexaoPDV(TF_eDoc_Nativo::tcDBE));
    q->SQL()->SetText(sql);
    consultas.push_back(std::move(q));
  }
  for (auto _ : state) {
    // Counts non-empty fields, not rows: a row of five fields with two empty adds 3. Reading each
    // field as text makes the baseline fetch all the values.
    int linhas = 0;
    for (auto &q : consultas) {
      q->Close();
      for (int i = 0; i < q->Params().Count(); ++i)
        q->Params().Items(i)->SetValue(valores.value(q->Params().Items(i)->Name().toUpper()));
      q->Open();
      for (q->First(); !q->Eof(); q->Next())
        for (int c = 0; c < q->FieldCount(); ++c) linhas += q->Fields(c)->AsString().size() > 0;
    }
    benchmark::DoNotOptimize(linhas);
  }
}

BENCHMARK(BM_TX2Cupom)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoTX2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  // The new access key keeps its length: 25 characters, 9 new digits, then the rest from position
  // 35. Item g has quantity 1 + g / 100, so item 100 has 2 units and a total of 79.80. The payment
  // is the sum of the item totals, so it has to be inserted after them.
  db.Exec(QString("insert into kovra_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, id_modelo_documento_efd,"
                  " numero_cupom, serie, data_emissao, situacao, criacao_user, cpf, chave_acesso)"
                  " select %1, 1, 26201, 26301, %1, 1, current_timestamp, 'D', 'BENCH', '00000000000',"
                  " substr(chave_acesso, 1, 25) || '000026450' || substr(chave_acesso, 35) from kovra_pdv.cupom"
                  " where id_cupom = 26302;"
                  "insert into kovra_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, codigo_produto, descricao, ncm,"
                  " cfop, unidade, quantidade, valor_unitario, valor_total, valor_desconto, icms_cst)"
                  " select 264000 + g, %1, g, to_char(1000 + g), 'CORTE BOVINO ' || g, '02013000', '5102', 'KG',"
                  " 1 + g / 100.0, 39.90, round((1 + g / 100.0) * 39.90, 2), 0, '102' from generate_series(1, %2) g;"
                  "insert into kovra_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem,"
                  " valor) select 26450, %1, 26301, 'M', sum(valor_total) from kovra_pdv.cupom_item where id_cupom = %1;"
                  " analyze")
              .arg(kCupom)
              .arg(kItens));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_TX2Cupom", "BM_ConsultasDoTX2", 1.5);
  // The library is shut down before the connection is closed, because its Database1 was given that
  // handle.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
