// The Vantero outbound-note layout against its own database work, in one run: 200 notes of
// company 2 numbered, printed to the spool and marked, against the statements the layout
// runs for them, each opened alone with the same parameters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_ImpressaoNotaSaidaVantero.h"
#include "U_KOVRA.h"
#include "U_Nota_Faturada.h"

#include <Printers.h>

namespace {

constexpr int kPrimeira = 900000;
constexpr int kNotas = 200;
TestDatabase *db = nullptr;

void Reabre() {
  db->Exec(QString("update kovra_mat.nota_saida set situacao = 'G', nota_saida = 1 where sequencial_nota_saida > %1;"
                   "update kovra_mat.nota_saida_sequencia set sequencia_nota = 5000 where codigo_empresa = 2")
               .arg(kPrimeira));
}

void BM_ImprimeVantero(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    F_Nota_Faturada = new TF_Nota_Faturada(nullptr);
    impressao_nota_saida_vantero(&F_Nota_Faturada);
    delete F_Nota_Faturada;
    F_Nota_Faturada = nullptr;
    state.PauseTiming();
    if (db->Scalar(QString("select count(*) from kovra_mat.nota_saida where situacao = 'I' and sequencial_nota_saida > %1")
                       .arg(kPrimeira)) != QString::number(kNotas))
      state.SkipWithError("the notes were not all printed");
    state.ResumeTiming();
  }
}

void Abre(TQuery *q, const char *parametro, const QVariant &valor) {
  q->Close();
  if (parametro) q->ParamByName(parametro)->SetValue(valor);
  q->Open();
  while (!q->Eof()) q->Next();
}

// The layout's own statements for the same notes, without the printing.
void BM_ConsultasDaImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    TF_Nota_Faturada f(nullptr);
    f.Q_Item_Nota->SQL()->SetText(f.Q_Item_Nota_Frig->SQL()->Text());
    TQuery &n = *f.Q_Imprime_Nota;
    n.SQL()->SetText(f.sql_impressao);
    n.SQL()->Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)");
    n.Open();
    TQuery sequencia;
    sequencia.SetDatabaseName("Data_Base");
    sequencia.SQL()->SetText("Select Max(sequencia_nota) + 1 proxima_nota from kovra_mat.nota_saida_sequencia where codigo_empresa = 2");
    double numero = 5001;
    for (; !n.Eof(); n.Next(), ++numero) {
      const QVariant nota = n.FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
      Abre(&sequencia, nullptr, {});
      Abre(f.Q_Fatura, "sequencial_nota_saida", nota);
      Abre(f.Q_Item_Nota, "SEQUENCIAL_NOTA_SAIDA", nota);
      f.Q_Observacao->SQL()->SetText(f.Q_Observacao_MetodoC->SQL()->Text());
      Abre(f.Q_Observacao, "SEQUENCIAL_NOTA_SAIDA", nota);
      Abre(f.Q_Parametros, "empresa", 2);
      f.Q_Frete->ParamByName("tipo_frete")->SetValue(QVariant());
      Abre(f.Q_Frete, "SEQUENCIAL_NOTA_SAIDA", nota);
      Abre(f.Q_Resumo, "SEQUENCIAL_NOTA_SAIDA", nota);
      for (int produto = 1; produto <= 3; ++produto) {
        f.Q_VerificaPauta->ParamByName("Sequencial_Tabela_Preco")->SetValue(1);
        Abre(f.Q_VerificaPauta, "Sequencial_Produto", produto);
      }
      TQuery &a = *f.Q_Atualiza_NotaC;
      a.ParamByName("nota")->SetValue(numero);
      a.ParamByName("empresa")->SetValue(2);
      a.ParamByName("sequencial_pedido")->SetValue(33001);
      a.ParamByName("sequencial_nota_saida")->SetValue(nota);
      a.ParamByName("serie")->SetValue("1");
      a.ParamByName("especie")->SetValue("NF");
      a.ExecSQL();
    }
  }
}

BENCHMARK(BM_ImprimeVantero)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDaImpressao)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  base.Exec(QString("update kovra_ven.parametros set utiliza_nfe = 0;"
                    "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, "
                    "data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, "
                    "valor_total, total_produtos, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, marca, "
                    "tipo_frete, frete, sequencial_transportadora, observacoes, observacoes_corpo) "
                    "select %1 + g, codigo_empresa, 1, serie, especie, data_emissao, data_saida, codigo_cliente, situacao, "
                    "origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido, peso_bruto, "
                    "quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes, "
                    "observacoes_corpo from kovra_mat.nota_saida, generate_series(1, %2) g where sequencial_nota_saida = 33001;"
                    "insert into kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                    "quantidade, peso, valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida) "
                    "select %1 + 10 * g + i.id_item_saida_produto - 33000, %1 + g, sequencial_produto, quantidade, peso, "
                    "valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida "
                    "from kovra_ven.item_saida_produto i, generate_series(1, %2) g where sequencial_nota_saida = 33001;"
                    "analyze")
                .arg(kPrimeira)
                .arg(kNotas));
  PGconn *host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(2)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // key list 0 is private to the session: filled on the layout's own connection
  LimpaClausulaIn(0);
  for (int g = 1; g <= kNotas; ++g) InsereClausulaIn(0, kPrimeira + g);
  TRDprint::SetSetupHook([](TRDprint &p) {
    p.OpcoesPreview()->SetPreview(false);
    return true;
  });
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { benchmark::DoNotOptimize(job.Grid()); });
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeVantero", "BM_ConsultasDaImpressao", 3.0);
  TRDprint::SetSetupHook(nullptr);
  TRDprint::SetSpoolHook(nullptr);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
