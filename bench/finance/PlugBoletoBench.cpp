// The slip service's client over 200 titles (inclusion, then each PDF fetched and stored with
// its title) against the stand-in answering the same requests alone, with the protocol's
// 100 ms pause before each PDF in both (goal: at most 3x).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "DBTables.h"
#include "FakePlugBoleto.h"
#include "HttpTransport.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_PlugBoleto.h"

namespace {

constexpr int kTitulos = 200;
TestDatabase *Banco = nullptr;
QString Configuracao;
std::vector<FakeRequest> Gravadas;

// A stand-in of its own for a run, with the settings pointing at it.
std::unique_ptr<FakePlugBoleto> NovoServico() {
  auto servico = std::make_unique<FakePlugBoleto>();
  QFile ini(Configuracao);
  ini.open(QIODevice::WriteOnly);
  ini.write(QString("[PlugBoleto]\nUrlHomologacao=%1\nUrlImpressaoHomologacao=%2\nCnpjSoftwareHouse=11222333000181\n")
                .arg(servico->BaseURL(false), servico->PrintURL(false))
                .toUtf8());
  return servico;
}

std::unique_ptr<TQuery> Titulos() {
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_INTEGRACAO_PLUGBOLETO, T.NUMERO_TITULO_BANCO, T.NUMERO_TITULO, T.VALOR,"
      " TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO, TO_CHAR(T.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,"
      " '1234567' CONTA_CORRENTE_DEFAULT, '5' DIGITO_CONTA_CORRENTE_DEFAULT, '7654321' ID_ESPECIE_COBRANCA,"
      " '237' CODIGO_BANCO, '45997418000153' CNPJ_CLIENTE, 'DISTRIBUIDORA PANTANAL' NOME_CLIENTE,"
      " 36270 SEQ_CONTA_CORRENTE_DEFAULT, '45997418000153' CNPJ, 0 certificado_boleto_dias_aviso,"
      " CAST(NULL AS DATE) certificado_boleto_vencimento"
      " FROM KOVRA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER BETWEEN 36301 AND 36500"
      " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
  q->Open();
  return q;
}

void BM_ClienteBoletos(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Banco->Exec("UPDATE kovra_fin.titulo_receber SET id_integracao_plugboleto = NULL"
                " WHERE sequencial_titulo_receber BETWEEN 36301 AND 36500;"
                " DELETE FROM kovra_fin.titulo_receber_boleto; DELETE FROM kovra_fin.historico_plugboleto");
    auto servico = NovoServico();
    state.ResumeTiming();
    IncluiBoletosPlugBoleto(nullptr, Titulos().get(), nullptr, nullptr);
    ConsultaBoletosPlugBoleto(nullptr, Titulos().get(), "FINANCEIRO", "TITULOS_RECEBER", "bench", nullptr);
    state.PauseTiming();
    if (Gravadas.empty()) Gravadas = servico->Server().Requests();
    state.ResumeTiming();
  }
}

void BM_ServicoSozinho(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto servico = NovoServico();
    THttpTransport http(false);
    state.ResumeTiming();
    for (const FakeRequest &r : Gravadas) {
      // the protocol's pause before each PDF, as a client of the service keeps it
      if (r.Path.contains("/impressao/api/")) QThread::msleep(100);
      THttpCall call;
      call.Method = r.Method;
      call.URL = servico->Server().BaseURL() + r.Path + (r.Query.isEmpty() ? QString() : "?" + r.Query);
      for (const char *h : {"cnpj-sh", "token-sh", "cnpj-cedente", "Content-Type"})
        if (!r.Header(h).isEmpty()) call.Headers.append({h, r.Header(h)});
      call.Body = r.Body;
      call.HasBody = r.Method != "GET";
      benchmark::DoNotOptimize(http.Execute(call).Body.size());
    }
  }
}

BENCHMARK(BM_ClienteBoletos)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ServicoSozinho)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir pasta;
  Configuracao = pasta.filePath("plugboleto.ini");
  qputenv("KOVRA_PLUGBOLETO_FILE", Configuracao.toUtf8());
  TestDatabase db;
  Banco = &db;
  db.Exec(QString("INSERT INTO kovra_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito,"
                  " tipo_remessa) VALUES (36270, 237, '1234567', '5', 'PM');"
                  "INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                  " codigo_cliente, data_emissao, data_vencimento, valor, numero_titulo_banco)"
                  " SELECT 36300 + g, 2, (36300 + g) || '/1', 32100, trunc(localtimestamp), trunc(localtimestamp) + 30,"
                  " 100 + g, lpad((36300 + g)::text, 11, '0') FROM generate_series(1, %1) g; analyze")
              .arg(kTitulos));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ClienteBoletos", "BM_ServicoSozinho", 3);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
