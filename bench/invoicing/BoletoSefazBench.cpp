// Laser slips and the registry check of a load list, each against the work it
// cannot do without, in one run:
//   - 100 laser slips printed by the invoiced-note dialog (numbering, range
//     check, composition) against the slip engine drawing the same 100 slips
//     alone (goal: at most 1.3x);
//   - the registry check of a 50-order load list, first with an empty cache and
//     then from the cache, against the 50 replies of the document manager's
//     stand-in fetched alone.
#include <Dialogs.h>
#include <IdHTTP.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "FakeManagerEdoc.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_FaturamentoConsultaClienteSefaz.h"
#include "U_Nota_Faturada_Detalhe_Impressao.h"

namespace {

// Used for the number of titles inserted in main, for the slips the engine draws and for the check
// of the printed files, so the two sides stay equal when it changes.
constexpr int kBoletos = 100;
constexpr int kPedidos = 50;

// Both pointers refer to objects that main owns, and are valid only while main runs.
TestDatabase *testDb;
FakeManagerEdoc *manager;

// Pads i to three digits: Cnpj(7) gives "70.007.000/0001-00". The insert of the clients in main
// builds the same text with lpad, and the two must agree or the registry would not find the
// client. Above 999 the number would outgrow its three places.
QString Cnpj(int i) { return QString("70.%1.000/0001-00").arg(i, 3, 10, QChar('0')); }

// Deletes the PDF files directly in the folder, leaving other files and subfolders alone. Both
// slip benchmarks call it so that each pass starts from an empty printer folder.
void LimpaPasta(const QString &pasta) {
  QDir dir(pasta);
  for (const QString &f : dir.entryList({"*.pdf"}, QDir::Files)) dir.remove(f);
}

void BM_BoletosDialogo(benchmark::State &state) {
  TScriptedDialogs dialogs;
  QTemporaryDir impressora;
  auto *f = new TF_Nota_Faturada_Detalhe_Impressao(Application);
  f->Empresa = 1;
  f->Q_Nota->ParamByName("romaneio")->SetAsFloat(2290);
  f->Q_Nota->Open();
  f->Show();
  // The slips go to a temporary folder in place of a printer, which lets the check below count
  // them as files.
  f->gbBoleto->SetNomeImpressora(impressora.path());
  for (auto _ : state) {
    state.PauseTiming();
    // Titles that already have a bank number would spare the dialog the numbering, so each pass
    // takes the numbers away again. The condition covers the titles inserted in main, which start
    // at 22901.
    testDb->Exec("update kovra_fin.titulo_receber set numero_titulo_banco = null where sequencial_titulo_receber > 22900");
    LimpaPasta(impressora.path());
    f->CheckBox1Click(f);
    // 237 is the bank code that main writes into the titles of this load list.
    f->CurrencyEdit1->SetValue(237);
    state.ResumeTiming();
    f->B_ImpressaoLaserClick(f);
    state.PauseTiming();
    // The folder was emptied before the click, so exactly 100 files means one for each title of
    // this pass. The count is made with the clock stopped, since listing a folder is not part of
    // printing.
    if (QDir(impressora.path()).entryList({"*.pdf"}).size() != kBoletos) state.SkipWithError("the slips were not printed");
    state.ResumeTiming();
  }
  delete f;
}

// Draws the slips with no dialog and no database. What is the same on each slip is set once before
// the loop, and only the number, document, value and dates change inside it.
void BM_BoletosMotor(benchmark::State &state) {
  QTemporaryDir impressora;
  TgbTitulo gb;
  gb.SetNomeImpressora(impressora.path());
  gb.Cedente.ContaBancaria.Banco.SetCodigo("237");
  gb.Cedente.ContaBancaria.SetCodigoAgencia("0123");
  gb.Cedente.ContaBancaria.SetDigitoAgencia("4");
  gb.Cedente.ContaBancaria.SetNumeroConta("12345");
  gb.Cedente.ContaBancaria.SetDigitoConta("6");
  gb.Cedente.SetNome("BRADESCO COBRANCA");
  gb.Cedente.SetNumeroCPFCGC("011222333000181");
  gb.Cedente.SetEnderecoCedente("RODOVIA BR 060, KM 388 ZONA RURAL - 75900-000 RIO VERDE GO");
  gb.SetCarteira("09");
  gb.SetLocalPagamento("PAGAVEL PREFERENCIALMENTE NAS AGENCIAS DO BRADESCO");
  gb.Sacado.SetNome("SUPERMERCADO BOA COMPRA LTDA");
  gb.Sacado.SetNumeroCPFCGC("061585865000151");
  gb.Sacado.Endereco.SetRua("RUA DAS PALMEIRAS 150");
  // The lines are appended, so this stays outside the loop; inside it the instructions would grow
  // with each slip.
  gb.Instrucoes() << "  " << "NF 22001 - PEDIDO 22001 - CLIENTE 1001/7";
  for (auto _ : state) {
    state.PauseTiming();
    LimpaPasta(impressora.path());
    state.ResumeTiming();
    // Slip 1 gets number 5001, document 22901-1 and value 101. The value 100 + i and the due date
    // 28 days ahead are those of the titles that main inserts, so both sides draw slips with like
    // contents.
    for (int i = 1; i <= kBoletos; ++i) {
      gb.SetNossoNumero(QString::number(5000 + i));
      gb.SetNumeroDocumento(QString("%1-1").arg(22900 + i));
      gb.SetValorDocumento(100 + i);
      gb.SetDataDocumento(CurrentDate());
      gb.SetDataVencimento(CurrentDate().addDays(28));
      gb.Imprimir();
    }
  }
}

// Shared body of the two registry benchmarks. With limpaCache each pass has to ask the service for
// all 50 clients; without it the pass finds what an earlier one stored.
void Consulta(benchmark::State &state, bool limpaCache) {
  TScriptedDialogs dialogs;
  TF_FaturamentoConsultaClienteSefaz f(Application);
  for (auto _ : state) {
    state.PauseTiming();
    if (limpaCache) testDb->Exec("delete from kovra.cache_cadastro");
    // Removes the block history of the clients from 22901 on, so that a pass does not meet entries
    // written by the one before it.
    testDb->Exec("delete from kovra_fin.historico_bloqueio_cliente where codigo_cliente > 22900");
    // The handler has to be in place before the call below, because the check shows its form
    // modally and would otherwise wait for someone to close it.
    dialogs.OnModal("F_FaturamentoConsultaClienteSefaz", [](TForm &form) { form.Close(); });
    state.ResumeTiming();
    f.gerenciaConsultaClienteSefaz(2291);
    state.PauseTiming();
    // A full check leaves no order unconsulted and writes 54 lines: one for each of the 50 orders
    // and 4 more. A change to the report's fixed lines has to be followed here.
    if (f.qtdeNaoConsultado != 0 || f.RichEdit1->Lines()->Count() != kPedidos + 4)
      state.SkipWithError("orders were not consulted");
    state.ResumeTiming();
  }
}
void BM_ConsultaPrimeira(benchmark::State &state) { Consulta(state, true); }
// Registered after BM_ConsultaPrimeira, whose last pass leaves the cache filled. Run alone through
// a filter, its first pass would have to fill the cache itself.
void BM_ConsultaCache(benchmark::State &state) { Consulta(state, false); }

void BM_RespostasSandbox(benchmark::State &state) {
  for (auto _ : state) {
    for (int i = 1; i <= kPedidos; ++i) {
      // A new client for each request, so nothing set on one is carried over to the next.
      TIdHTTP http;
      http.Request.BasicAuthentication = true;
      http.Request.Username = http.Request.Password = "demo";
      // The group and the login are the ones main writes into the company's parameters, so the
      // service sees the same caller as in the check. The client's number contains a slash and is
      // therefore encoded before it goes into the query.
      const QString r = http.Get(QString("http://127.0.0.1:%1/ManagerAPIWeb/nfe/conscad?grupo=FRIGOVALE&cnpj="
                                         "11.222.333/0001-81&CNPJConsCad=%2&UF=GO")
                                     .arg(manager->Port())
                                     .arg(URLEncode(Cnpj(i))));
      // An error reply could come back faster than a real one and make the baseline look cheap, so
      // a reply without this status stops the run.
      if (!r.contains("<cStat>111</cStat>")) state.SkipWithError("the stand-in did not answer");
    }
  }
}

// The iterations are fixed because a pass is long: 2 in each of 3 repetitions print 600 slips. The
// baseline below uses the same counts.
BENCHMARK(BM_BoletosDialogo)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BoletosMotor)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultaPrimeira)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultaCache)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RespostasSandbox)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  testDb = &db;
  QTemporaryDir dados;
  int porta = 0;
  auto servico = StartFakeManagerEdoc(porta, dados.path());
  // servico keeps the ownership; the plain pointer is for AddRegistry and Port, which are called
  // through the concrete type.
  manager = static_cast<FakeManagerEdoc *>(servico.get());
  // load list 2290: one note of company 1 with 100 open titles at Bradesco, whose range is wide
  db.Exec(QString("update kovra_fin.conta_corrente set nosso_numero_fim = 99999999, flag_mensagem = 0 "
                  "where sequencial_conta_corrente = 1;"
                  "update kovra_fin.parametros set imprime_boleto_laser = 1 where codigo_empresa = 1;"
                  "insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                  "sequencial_categoria_pedido, sequencial_romaneio, numero_pedido, situacao, id_especie_cobranca, "
                  "codigo_representante) values (22900, 1, 1001, 1, 2290, 22900, 'F', 22001, 7);"
                  "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, "
                  "data_emissao, data_saida, codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, "
                  "valor_total) values (22900, 1, 22900, '1', current_date, current_date, 1001, 'G', 'A', 2290, "
                  "22900, 10000);"
                  "insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                  "parcela, codigo_cliente, data_emissao, data_vencimento, valor, codigo_banco, id_especie_cobranca, "
                  "sequencial_nota_saida, sequencial_pedido, situacao, codigo_empresa_local, codigo_representante) "
                  "select 22900 + g, 1, '22900-' || g, g, 1001, current_date, current_date + 28, 100 + g, 237, "
                  "22001, 22900, 22900, 'G', 1, 7 from generate_series(1, %1) g;"
                  "insert into kovra_fin.relacionamento_titulo_receber select 22900 + g, 22900 "
                  "from generate_series(1, %1) g;")
              .arg(kBoletos));
  // load list 2291: 50 orders of 50 companies the registry knows enabled
  db.Exec(QString("insert into kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, "
                  "consulta_sit_cliente_sefaz, gerar_nota_remessa) values (22001, 'VENDA COM CONSULTA SEFAZ', 1, 1, 0);"
                  "insert into kovra_fin.cliente (codigo_cliente, razao_social, uf, cgc, tipo_pessoa, nome_fantazia) "
                  "select 22900 + g, 'CLIENTE ' || g, 'GO', '70.' || lpad(g::text, 3, '0') || '.000/0001-00', 'J', "
                  "'CLIENTE ' || g from generate_series(1, %1) g;"
                  "insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) "
                  "values (2291, 1, current_date, 'A');"
                  "insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                  "sequencial_categoria_pedido, sequencial_romaneio, numero_pedido, situacao) "
                  "select 22910 + g, 1, 22900 + g, 22001, 2291, 22910 + g, 'A' from generate_series(1, %1) g;")
              .arg(kPedidos));
  // Registers the companies under the numbers that the clients inserted above carry. Client 7
  // becomes "70.007.000/0001-00" in state GO with registration 107 and the name CLIENTE 7.
  for (int i = 1; i <= kPedidos; ++i)
    manager->AddRegistry({Cnpj(i), "GO", QString::number(100 + i), QString("CLIENTE %1").arg(i), "", "1",
                          "RUA A", "1", "CENTRO", "5218805", "RIO VERDE", "75900000"});
  PGconn *host = db.ConnectAs("faturista", "faturista");
  // The session takes the time zone of this machine, so that current dates in the database and in
  // the program fall on the same day. The second statement sets the session's formats and company
  // 1, which the inserted rows belong to.
  PQclear(PQexec(host, ("SET TIME ZONE '" + QString::fromUtf8(QTimeZone::systemTimeZoneId()) +
                        "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)")
                           .toUtf8()
                           .constData()));
  // Points company 1 at the local service, whose port is known only now that it has started. This
  // has to be done before the check first reads the parameters.
  db.Exec(QString("update kovra_nfe.parametros set mensageiro = 'M', edoc_host = 'http://127.0.0.1', edoc_porta = '%1', "
                  "edoc_grupo = 'FRIGOVALE', edoc_usuario = 'demo', edoc_senha = 'demo' where codigo_empresa = 1")
              .arg(manager->Port()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The loop after this one divides by the service's own time only when both runs took place, so a
  // filter on the command line does not lead to a ratio without a baseline.
  reporter.PrintRatio("BM_BoletosDialogo", "BM_BoletosMotor", 1.3);
  // the check's own work over the stand-in's replies: no goal is set for these
  for (const char *run : {"BM_ConsultaPrimeira", "BM_ConsultaCache"})
    if (reporter.Ran(run) && reporter.Ran("BM_RespostasSandbox"))
      std::printf("%-28s / %-24s = %.2fx real\n", run, "BM_RespostasSandbox",
                  reporter.Real(run) / reporter.Real("BM_RespostasSandbox"));
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
