// The MultiCTe screen on a load list of 30 authorised notes (the demo's 160001 and 27 copies of
// its first note), against the transport-management stand-in, in one run:
//   - "Envia" and "Resolve" (30 orders, 30 files handed over and linked, 30 CT-e and the
//     MDF-e brought back; their keys already on the manifest list, so no import runs) against
//     the stand-in answering the same requests alone (goal: at most 3x);
//   - opening the screen on the resolved load list against its queries alone (at most 1.5x).
#include <Dialogs.h>
#include <HttpTransport.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "BenchNFe.h"
#include "Biblioteca.h"
#include "Cargas.h"
#include "CTe.h"
#include "FakeTransportServices.h"
#include "MDFe.h"
#include "NFe.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_MultiCTe.h"

namespace {

constexpr int kRomaneio = 160001;
FakeTransportServices *Servico = nullptr;
std::vector<FakeRequest> Pedidos;

TestDatabase *Banco = nullptr;

// The load list as not sent (the clerk's role may not delete a cargo: the administrator does),
// the service as it started.
void Reinicia() {
  Banco->Exec(QString("DELETE FROM kovra_ven.item_multicte WHERE sequencial_romaneio = %1").arg(kRomaneio));
  Banco->Exec(QString("DELETE FROM kovra_ven.romaneio_multicte WHERE sequencial_romaneio = %1").arg(kRomaneio));
  Servico->Reinicia();
}

std::unique_ptr<TF_MultiCTe> Tela() {
  std::unique_ptr<TF_MultiCTe> t(F_MultiCTe = new TF_MultiCTe(nullptr));
  t->FSequencialRomaneio = kRomaneio;
  t->Show();  // shown as the clerk gets it: its grid makes its view on the first show
  return t;
}

void BM_EnviaEResolve(benchmark::State &state) {
  int ctes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Reinicia();
    auto t = Tela();
    state.ResumeTiming();
    t->btnEnviarNFe->Click();
    t->btnResolveNFe->Click();
    state.PauseTiming();
    ctes = t->Q_NotasFiscais->RecordCount();
    t.reset();
    state.ResumeTiming();
  }
  state.counters["notas"] = ctes;
}

// The same requests, in the same order, to the stand-in started afresh.
void BM_PedidosAoServico(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Servico->Reinicia();
    state.ResumeTiming();
    qint64 bytes = 0;
    for (const FakeRequest &p : Pedidos) {
      THttpTransport transporte;  // a client of its own for each call, as the screen's
      THttpCall chamada;
      chamada.Method = "POST";
      chamada.URL = Servico->Server().BaseURL() + p.Path;
      chamada.Headers = {{"Content-Type", p.Header("Content-Type")}};
      if (!p.Header("SOAPAction").isEmpty()) chamada.Headers.append({"SOAPAction", p.Header("SOAPAction")});
      chamada.Body = p.Body;
      chamada.HasBody = true;
      bytes += transporte.Execute(chamada).Body.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_AbreATela(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(Tela().get());
}

// The queries the screen opened, with the values it gave their parameters, opened and read.
struct TConsulta {
  QString Sql;
  std::vector<std::pair<QString, QVariant>> Parametros;
};
std::vector<TConsulta> Consultas;

void BM_ConsultasDaTela(benchmark::State &state) {
  for (auto _ : state) {
    int valores = 0;
    for (const TConsulta &c : Consultas) {
      TQuery q;
      q.SetDatabaseName("Data_Base");
      q.SQL()->SetText(c.Sql);
      for (const auto &[nome, valor] : c.Parametros) q.ParamByName(nome)->SetValue(valor);
      q.Open();
      for (q.First(); !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldCount(); ++i) valores += !q.Fields(i)->IsNull();
    }
    benchmark::DoNotOptimize(valores);
  }
}

BENCHMARK(BM_EnviaEResolve)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PedidosAoServico)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AbreATela)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ConsultasDaTela)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TScriptedDialogs dialogs;
  TestDatabase db;
  Banco = &db;
  TBenchCertificate certificado;
  FakeTransportServices servico;
  Servico = &servico;
  servico.SetEmissor({QString(KOVRA_SCHEMAS_DIR), certificado.file, "bench"});
  // 27 more orders and notes on the load list, copies of its first one's
  for (const auto &[tabela, chaves, id] :
       std::vector<std::tuple<QString, QString, QString>>{
           {"kovra_ven.pedido", "'sequencial_pedido', n, 'numero_pedido', n", "sequencial_pedido"},
           {"kovra_mat.nota_saida",
            "'sequencial_nota_saida', n, 'nota_saida', n, 'sequencial_pedido', n, 'id_nota_fiscal', n",
            "sequencial_nota_saida"},
           {"kovra_nfe.nota_fiscal", "'id_nota_fiscal', n, 'numero', n, 'sequencial_nota_saida', n, 'chave_acesso', NULL",
            "id_nota_fiscal"},
           {"kovra_nfe.item_nota_fiscal", "'id_item_nota_fiscal', n, 'id_nota_fiscal', n", "id_nota_fiscal"}})
    db.Exec(QString("INSERT INTO %1 SELECT (jsonb_populate_record(NULL::%1, to_jsonb(x) || jsonb_build_object(%2))).* "
                    "FROM %1 x, generate_series(160101, 160127) n WHERE x.%3 = 160001")
                .arg(tabela, chaves, id));
  db.Exec(QString("UPDATE kovra_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 160001; analyze")
              .arg(servico.BaseURL()));
  PGconn *host = ConectaComoHostBench(db, 2);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  for (auto registra : {+[] { GetICargas(false, "http://127.0.0.1:1/x"); }, +[] { GetINFe(false, "http://127.0.0.1:1/x"); },
                        +[] { GetICTe(false, "http://127.0.0.1:1/x"); }, +[] { GetIMDFe(false, "http://127.0.0.1:1/x"); }})
    registra();
  // One send and resolve first: its requests are replayed, its CT-e keys (the same each time
  // the service starts afresh) stay on the manifest list.
  Reinicia();
  {
    auto t = Tela();
    t->btnEnviarNFe->Click();
    t->btnResolveNFe->Click();
    Pedidos = servico.Server().Requests();
    if (t->Q_NotasFiscais->RecordCount() != 30 ||
        t->Q_NotasFiscais->FieldByName("CTE_SITUACAO")->AsString() != "A") {
      std::fprintf(stderr, "the send and resolve did not bring back the CT-e:\n%s\n",
                   t->reLog->Lines()->Text().toUtf8().constData());
      return 1;
    }
    // the automatic entry taxes are off in the demo: the import of the first CT-e stopped, and
    // every key goes on the manifest list so that none is looked at again
    db.Exec("INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, tipo_consulta) "
            "SELECT 160900000 + row_number() OVER (), i.cte_chave_acesso, 2, 'CTE' FROM kovra_ven.item_multicte i "
            "WHERE i.sequencial_romaneio = 160001 AND NOT EXISTS (SELECT 1 FROM kovra_fis.mde_consultaretorno m "
            "WHERE m.chave = i.cte_chave_acesso)");
  }
  {
    // what opening the screen on the resolved load list opens
    auto t = Tela();
    for (int i = 0; i < t->ComponentCount(); ++i)
      if (auto *q = dynamic_cast<TQuery *>(t->Components(i)); q && q->Active()) {
        TConsulta c{q->SQL()->Text(), {}};
        for (int p = 0; p < q->Params().Count(); ++p)
          c.Parametros.emplace_back(q->Params().Items(p)->Name(), q->Params().Items(p)->Value());
        Consultas.push_back(c);
      }
  }
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_EnviaEResolve", "BM_PedidosAoServico", 3.0);
  reporter.PrintRatio("BM_AbreATela", "BM_ConsultasDaTela", 1.5);
  FinalizaBiblioteca();
  return 0;
}
