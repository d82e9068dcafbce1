// The incoming invoice's titles against their own database work, in one run: "Adiciona" on a
// carrier's note whose rule makes three parcels against the three titles' inserts run raw
// (goal: at most 2x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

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

constexpr int kNota = 103005;  // the demo's note of carrier 103200
PGconn *host = nullptr;

void ApagaTitulos() {
  ExecOuEncerra(host, "DELETE FROM kovra_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT sequencial_titulo_pagar "
                      "FROM kovra_fin.titulo_pagar WHERE sequencial_nota_entrada = 103005); "
                      "DELETE FROM kovra_fin.titulo_pagar WHERE sequencial_nota_entrada = 103005");
}

// Each run starts on the titles as a maintained database keeps them. The raw inserts' run leaves
// some forty thousand dead titles of the note a round, and nothing vacuums a database that lives
// a few minutes: without this, every statement of the add that looks the note's titles up reads
// them too, and the figure measures how many inserts the run before it made.
TestDatabase *Banco = nullptr;
void LimpaTitulos() { Banco->Exec("VACUUM kovra_fin.titulo_pagar"); }

void Remove(benchmark::State &state, const std::function<void()> &depois = {}) {
  state.PauseTiming();
  ApagaTitulos();
  if (depois) depois();
  state.ResumeTiming();
}

// The round trips of what `acao` asks of the server: each turn of the connection from sending
// messages to reading the server's, in libpq's trace of the protocol.
int IdasEVoltas(const std::function<void()> &acao) {
  char *texto = nullptr;
  size_t tamanho = 0;
  FILE *rastro = open_memstream(&texto, &tamanho);
  PQtrace(host, rastro);
  PQsetTraceFlags(host, PQTRACE_SUPPRESS_TIMESTAMPS);
  acao();
  PQuntrace(host);
  std::fclose(rastro);
  int voltas = 0;
  bool enviando = false;
  for (const QByteArray &linha : QByteArray(texto, qsizetype(tamanho)).split('\n')) {
    if (linha.startsWith("F\t")) enviando = true;
    else if (linha.startsWith("B\t") && std::exchange(enviando, false)) ++voltas;
  }
  std::free(texto);
  return voltas;
}

void BM_AdicionaParcelas(benchmark::State &state) {
  LimpaTitulos();
  TScriptedDialogs dialogs;
  auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
  f->Show();
  f->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", kNota);
  TF_Nota_Entrada_Detalhe_Novo *h = f->Detalhe;
  h->MainTable = f->Q_Nota_Entrada;
  f->Q_Nota_Entrada->Edit();
  h->FormShow(h);
  TDatabase *banco = DataModule_Library->Database1;
  long instrucoes = 0;
  banco->OnStatement = [&](const QByteArray &, int, const Oid *, const char *const *, const int *, const int *) {
    ++instrucoes;
  };
  for (auto _ : state) {
    // the screen shows the note without titles, as the clerk has it before the click: not the add's work
    Remove(state, [h, banco] {
      const auto conta = std::exchange(banco->OnStatement, nullptr);
      h->Q_Titulo_Pagar->Close();
      h->Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(kNota);
      h->Q_Titulo_Pagar->Open();
      banco->OnStatement = conta;
    });
    h->b_add_vencimentoClick(h);
    if (h->Q_Titulo_Pagar->RecordCount() != 3) state.SkipWithError("the rule made no three parcels");
  }
  banco->OnStatement = nullptr;
  state.counters["instrucoes"] = double(instrucoes) / double(state.iterations());
  // one more add, untimed, traced
  ApagaTitulos();
  h->Q_Titulo_Pagar->Close();
  h->Q_Titulo_Pagar->Open();
  state.counters["idas_e_voltas"] = IdasEVoltas([h] { h->b_add_vencimentoClick(h); });
  if (!dialogs.Unexpected().isEmpty()) state.SkipWithError(dialogs.Unexpected().join("; ").toStdString().c_str());
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

// The three titles' inserts as the flow writes them, run raw: the flow's own statement (the
// key from the sequence, the species and index read by the server) with the values it binds,
// prepared once and run once per title, each its own round trip, in one transaction.
constexpr const char *kInsereTitulo = "bench_insere_titulo";

void PreparaInsercao() {
  PGresult *r = PQprepare(
      host, kInsereTitulo,
      "INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, data_emissao, "
      "data_vencimento_original, data_vencimento, valor, numero_titulo, codigo_empresa, sequencial_nota_entrada, "
      "codigo_empresa_local, multa, mora_diaria, desconto, valor_pago, abatimento, despesas, desconto_diario, "
      "juros_multa, juros_mora, sequencial_especie_titulo, origem, codigo_indice, numero_titulo_banco, usuario_criacao) "
      "SELECT nextval('kovra_fin.sq_titulo_pagar'), $1::numeric, $2::oracle.date, $3::oracle.date, $3::oracle.date, "
      "$4::numeric, $5, $6::numeric, $7::numeric, $8::numeric, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
      "(SELECT p.sequencial_especie_default FROM kovra_mat.parametro_materiais p WHERE p.codigo_empresa = $6::numeric), "
      "'M', n.codigo_indice, '.', trim(user) "
      "FROM kovra_mat.nota_entrada n WHERE n.sequencial_nota_entrada = $7::numeric",
      0, nullptr);
  if (PQresultStatus(r) != PGRES_COMMAND_OK) {
    std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  PQclear(r);
}

void BM_InsereParcelas(benchmark::State &state) {
  const QByteArray entrada = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd 00:00:00").toUtf8();
  const QByteArray vencimentos[] = {entrada, QDate::currentDate().addDays(29).toString("yyyy-MM-dd 00:00:00").toUtf8(),
                                    QDate::currentDate().addDays(59).toString("yyyy-MM-dd 00:00:00").toUtf8()};
  const char *parcelas[][2] = {{"30.00", "93005/1"}, {"30.00", "93005/2"}, {"40.01", "93005/3"}};
  LimpaTitulos();
  for (auto _ : state) {
    Remove(state);
    ExecOuEncerra(host, "BEGIN");
    for (int i = 0; i < 3; ++i) {
      const char *valores[] = {"103200", entrada.constData(), vencimentos[i].constData(), parcelas[i][0], parcelas[i][1],
                               "1", "103005", "1"};
      PGresult *r = PQexecPrepared(host, kInsereTitulo, 8, valores, nullptr, nullptr, 0);
      if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
      PQclear(r);
    }
    ExecOuEncerra(host, "COMMIT");
  }
}

BENCHMARK(BM_AdicionaParcelas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsereParcelas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  Banco = &db;
  db.Exec("delete from kovra_ven.transp_parametros_parcelas where id_transp_parametros_regras = 103001; "
          "insert into kovra_ven.transp_parametros_parcelas values (103001, 103001, 1, 30, 0), (103002, 103001, 2, 30, 30), "
          "(103003, 103001, 3, 40, 60); "
          "insert into kovra_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) values (1, 13001) "
          "on conflict (codigo_empresa) do update set sequencial_especie_default = 13001; "
          "update kovra_mat.nota_entrada set data_entrada = current_date - 1, data_emissao = current_date - 2 "
          "where sequencial_nota_entrada = 103005");
  host = ConectaComoHostBench(db);
  PreparaInsercao();
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_AdicionaParcelas", "BM_InsereParcelas", 2);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
