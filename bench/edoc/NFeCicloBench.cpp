// The NF-e send of 100 notes of a load list in two batches of 50 (text, situations, reply
// reading, XML stored) against the stand-in server's own time for the same requests,
// replayed as they were sent, in one run (goal: at most 5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeManagerEdoc.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"

namespace {

// The setup creates notes 2920001 to 2920100. The benchmark sends two batches, rows 0 to 49 and 50
// to 99, so kNotas has to stay twice kLote for all of them to be sent.
constexpr int kRomaneio = 29299, kNotas = 100, kLote = 50;
FakeManagerEdoc *Servidor = nullptr;
TestDatabase *Banco = nullptr;
TF_eDoc *Tela = nullptr;
// One recorded request. The path already includes the query string, and the body matters only for
// a POST, since the replay of a GET ignores it.
struct Pedido {
  bool post;
  QString caminho, corpo;
};
// Filled by main from a trial send before the benchmarks start, and replayed in the same order.
std::vector<Pedido> Pedidos;

// Every note back in typing (by the cluster's owner: an authorised note's protocol is
// the clerks' to keep), the rows de..ate-1 of the load list ticked.
TQuery *Marca(int de, int ate) {
  // The reset happens only with the first batch. Doing it again before the second would undo the
  // first fifty authorisations, and the final count could not reach 100.
  if (de == 0)
    Banco->Exec(QString("update kovra_nfe.nota_fiscal set situacao = 'D', numero_protocolo = null, arquivo_nfe = null"
                        " where id_nota_fiscal between %1 and %2 and situacao <> 'D'")
                    .arg(2920001)
                    .arg(2920000 + kNotas));
  // Reopened so that the rows reflect the reset and the results of earlier sends.
  Tela->Q_Romaneio->Close();
  Tela->Q_Romaneio->Open();
  // Rows are chosen by position, with the end excluded: Marca(50, 100) ticks rows 50 to 99. It
  // also writes 0 to the others, which clears the ticks of the first batch.
  int linha = 0;
  for (Tela->Q_Romaneio->First(); !Tela->Q_Romaneio->Eof(); Tela->Q_Romaneio->Next(), ++linha) {
    Tela->Q_Romaneio->Edit();
    Tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(linha >= de && linha < ate ? 1 : 0);
    Tela->Q_Romaneio->Post();
  }
  // The returned query belongs to the screen, so the caller must not delete it.
  return Tela->selecionarNFe();
}

void BM_EnvioDoRomaneio(benchmark::State &state) {
  for (auto _ : state) {
    // Resetting and ticking the notes is preparation, so the clock is stopped here and again
    // between the two batches. Only the two sends are timed.
    state.PauseTiming();
    TQuery *selecao = Marca(0, kLote);
    state.ResumeTiming();
    // One reply object serves both batches of a pass.
    TRetornoManager r;
    Tela->enviarLoteNFe(selecao, r);
    state.PauseTiming();
    selecao = Marca(kLote, kNotas);
    state.ResumeTiming();
    Tela->enviarLoteNFe(selecao, r);
  }
  // Counts after the last pass. Each pass starts with a reset, so the figure covers that pass
  // alone: 100 means that both batches were authorised in full.
  TQuery autorizadas;
  autorizadas.SetDatabaseName("Data_Base");
  autorizadas.SQL()->SetText("select count(*) qtd from kovra_nfe.nota_fiscal where situacao = 'A' and id_nota_fiscal > 2920000");
  autorizadas.Open();
  state.counters["autorizadas"] = autorizadas.FieldByName("qtd")->AsFloat();
}

// The same requests to the stand-in, as the send made them.
void BM_PedidosAoServidor(benchmark::State &state) {
  for (auto _ : state) {
    // The reply sizes are added up so that each reply is used and the calls cannot be dropped as
    // unused.
    int bytes = 0;
    for (const Pedido &p : Pedidos)
      bytes += (p.post ? Tela->Manager.Post(p.caminho, {p.corpo}) : Tela->Manager.Get(p.caminho)).size();
    benchmark::DoNotOptimize(bytes);
  }
}

// Three passes, each sending all 100 notes, so 300 notes are sent in the timed part.
BENCHMARK(BM_EnvioDoRomaneio)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PedidosAoServidor)->Unit(benchmark::kMillisecond)->Iterations(3);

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
  Banco = &db;
  // Started before the setup statement, because its port number is written into the parameters of
  // company 2. Being declared after db, it is also destroyed before it.
  FakeManagerEdoc servidor;
  Servidor = &servidor;
  // 100 copies of the demo's note 29200 on load list 29299 of the branch.
  const QString colunas =
      "modelo, serie, situacao, forma_emissao, tipo_documento, origem, data_emissao, data_saida_entrada, valor_total,"
      " destinatario, natureza_operacao, id_entidade_dest, modalidade_frete, id_modelo_documento_efd, forma_pgto_sefaz";
  // Number g is used in all three tables: g = 1 gives note 2920001 with number 292001, outgoing
  // note 2920001 and item 292000001. The access keys are computed in a separate update, once the
  // notes exist, because the function takes a note id.
  db.Exec(QString("update kovra_nfe.parametros set edoc_porta = %1 where codigo_empresa = 2;"
                  "insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao) values (%2, 2,"
                  " trunc(oracle.sysdate()));"
                  "insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero, sequencial_nota, %3)"
                  " select 2920000 + g, 2, 292000 + g, 2920000 + g, %3 from kovra_nfe.nota_fiscal,"
                  " generate_series(1, %4) g where id_nota_fiscal = 29200;"
                  "update kovra_nfe.nota_fiscal set chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)"
                  " where id_nota_fiscal > 2920000;"
                  "insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,"
                  " codigo_cliente, id_nota_fiscal, sequencial_romaneio, situacao, valor_total)"
                  " select 2920000 + g, 2, 292000 + g, '1', trunc(oracle.sysdate()), 1002, 2920000 + g, %2, 'G', 800.00"
                  " from generate_series(1, %4) g;"
                  "insert into kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto,"
                  " descricao, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms, cst_pis, cst_cofins)"
                  " select 292000000 + g, 2920000 + g, 1, codigo_produto, descricao, ncm, cfop, unidade, quantidade,"
                  " valor_unitario, valor_total, cst_icms, cst_pis, cst_cofins from kovra_nfe.item_nota_fiscal,"
                  " generate_series(1, %4) g where id_item_nota_fiscal = 2920001; analyze")
              .arg(servidor.Port())
              .arg(kRomaneio)
              .arg(colunas)
              .arg(kNotas));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  Tela = new TF_eDoc(nullptr);
  Tela->AfterConstruction();
  // List 14 has to hold the load list before Q_Romaneio is opened further down.
  LimpaClausulaIn(14);
  InsereClausulaIn(14, kRomaneio);
  for (TTabSheet *t : {Tela->TabSheetNFe, Tela->TabSheetCTe, Tela->TabSheetViagem, Tela->TabSheetNFSe, Tela->TabSheetMDFe,
                       Tela->TabSheetDFe, Tela->TabSheetOrdemCompra})
    t->SetTabVisible(false);
  Tela->Q_Romaneio->Open();
  Tela->configurarParametrosEdoc();
  // One send first, so that the requests it makes can be replayed.
  const size_t antes = servidor.Server().Requests().size();
  TRetornoManager r;
  // The same two batches as in BM_EnvioDoRomaneio, so the replay covers the requests of one full
  // pass.
  Tela->enviarLoteNFe(Marca(0, kLote), r);
  Tela->enviarLoteNFe(Marca(kLote, kNotas), r);
  const auto feitos = servidor.Server().Requests();
  for (size_t i = antes; i < feitos.size(); ++i) {
    const FakeRequest &q = feitos[i];
    if (q.Path.endsWith("/modo")) continue;  // the numbering setting, read once per batch
    // The question mark is added only if there is a query string, so the path is sent again in the
    // form in which it arrived.
    Pedidos.push_back({q.Method == "POST", q.Path + (q.Query.isEmpty() ? QString() : "?" + q.Query),
                       QString::fromUtf8(q.Body)});
  }
  RatioReporter reporter;
  reporter.RunRounds();
  // At most 5: a pass of sends may take 500 ms if the bare requests take 100 ms.
  reporter.PrintRatio("BM_EnvioDoRomaneio", "BM_PedidosAoServidor", 5.0);
  // The screen goes before the library and the connection that its queries use.
  delete Tela;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
