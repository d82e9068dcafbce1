// The incoming invoice's titles against their own database work, in one run: "Adiciona" on a
// carrier's note whose rule makes three parcels against the inserts of every row it writes,
// run raw (goal: at most 2x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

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

// The note's detail screen as the clerk has it before the click: opened for change from the
// browser, its header being edited and its controls showing the note. The work runs in it
// while it is shown; the header is then left without saving more.
struct Tela {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
  TF_Nota_Entrada_Detalhe_Novo *h = nullptr;
  Tela() { f->Show(); }
  ~Tela() { delete f; }
  // false when the header did not open
  bool Corre(const std::function<void()> &trabalho) {
    bool correu = false;
    f->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", kNota);
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Novo", [this, &trabalho, &correu](TForm &form) {
      h = static_cast<TF_Nota_Entrada_Detalhe_Novo *>(&form);
      trabalho();
      correu = true;
      if (h->DadosAlterados()) dialogs.Answer(mrNo, "Dados alterados");
      h->B_Sair->Click();
      h = nullptr;
    });
    f->B_Altera->Click();
    return correu;
  }
  // the list shows the note without titles
  void SemTitulos() {
    h->Q_Titulo_Pagar->Close();
    h->Q_Titulo_Pagar->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(kNota);
    h->Q_Titulo_Pagar->Open();
  }
  void Adiciona() { h->b_add_vencimentoClick(h); }
};
Tela *Aberta = nullptr;

void BM_AdicionaParcelas(benchmark::State &state) {
  LimpaTitulos();
  Tela &tela = *Aberta;
  TDatabase *banco = DataModule_Library->Database1;
  long instrucoes = 0;
  banco->OnStatement = [&](const QByteArray &, int, const Oid *, const char *const *, const int *, const int *) {
    ++instrucoes;
  };
  for (auto _ : state) {
    // the screen shows the note without titles, as the clerk has it before the click: not the add's work
    Remove(state, [&tela, banco] {
      const auto conta = std::exchange(banco->OnStatement, nullptr);
      tela.SemTitulos();
      banco->OnStatement = conta;
    });
    tela.Adiciona();
    if (tela.h->Q_Titulo_Pagar->RecordCount() != 3) state.SkipWithError("the rule made no three parcels");
  }
  banco->OnStatement = nullptr;
  state.counters["instrucoes"] = double(instrucoes) / double(state.iterations());
  // one more add, untimed, traced
  ApagaTitulos();
  tela.SemTitulos();
  state.counters["idas_e_voltas"] = RoundTrips(host, [&tela] { tela.Adiciona(); });
  if (!tela.dialogs.Unexpected().isEmpty()) state.SkipWithError(tela.dialogs.Unexpected().join("; ").toStdString().c_str());
}

// Every row an add writes, as the flow wrote it: the titles (the first parcel approved), the
// cost lines of the note's distribution over them (none on this note), and the calls that the
// cost routine and the replication mode record. The header's save, which the add runs first,
// is the save's work, not the titles'. Each table with the columns the flow's statements give
// (the others take the table's defaults, as they do for the flow) and which of its rows are the
// add's (`marca`: the last call recorded before it and the moment before it).
struct Tabela {
  const char *nome, *colunas, *doFluxo;
};
const Tabela kTabelas[] = {
    {"kovra_fin.titulo_pagar",
     "sequencial_titulo_pagar, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, "
     "numero_titulo, codigo_empresa, sequencial_nota_entrada, codigo_empresa_local, multa, mora_diaria, desconto, "
     "valor_pago, abatimento, despesas, desconto_diario, juros_multa, juros_mora, sequencial_especie_titulo, origem, "
     "codigo_indice, numero_titulo_banco, usuario_criacao, situacao_aprovacao",
     "sequencial_nota_entrada = 103005 ORDER BY sequencial_titulo_pagar"},
    {"kovra_fin.custo_titulo_pagar",
     "id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem",
     "sequencial_titulo_pagar IN (SELECT t.sequencial_titulo_pagar FROM kovra_fin.titulo_pagar t "
     "WHERE t.sequencial_nota_entrada = 103005) ORDER BY id_custo_titulo_pagar"},
    {"kovra_mat.pkg_nota_entrada_chamada", "rotina, argumento", "id_chamada > marca.chamada ORDER BY id_chamada"},
    {"kovra.pkg_rpl_chamada", "acao", "quando > marca.instante ORDER BY quando"},
};

// A row to insert: its table's prepared statement and the values the flow wrote (null: none).
struct Linha {
  QByteArray instrucao;
  std::vector<QByteArray> valores;
  std::vector<bool> nulos;
};
std::vector<Linha> Linhas;

PGresult *OuEncerra(PGresult *r) {
  if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
    std::fprintf(stderr, "%s\n", PQresultErrorMessage(r));
    std::exit(1);
  }
  return r;
}

// One add before the timed rounds, its rows read back and each table's insert prepared; its
// titles (with their cost lines) go again, so that both sides start from the same note.
void LeLinhasDoFluxo() {
  // the screen records calls of its own as it opens: the marks go after
  Tela &tela = *Aberta;
  PGresult *marca = OuEncerra(PQexec(host, "SELECT coalesce(max(id_chamada), 0), clock_timestamp()::timestamp::text "
                                            "FROM kovra_mat.pkg_nota_entrada_chamada"));
  const QByteArray chamada = PQgetvalue(marca, 0, 0), instante = PQgetvalue(marca, 0, 1);
  PQclear(marca);
  tela.Adiciona();
  if (!tela.dialogs.Unexpected().isEmpty()) {
    std::fprintf(stderr, "%s\n", tela.dialogs.Unexpected().join("; ").toUtf8().constData());
    std::exit(1);
  }
  const char *marcas[] = {chamada.constData(), instante.constData()};
  for (const Tabela &t : kTabelas) {
    const QByteArray instrucao = "bench_insere_" + QByteArray(t.nome).replace('.', '_');
    const int n = int(QByteArray(t.colunas).count(',')) + 1;
    QByteArrayList marcadores;
    for (int i = 1; i <= n; ++i) marcadores << "$" + QByteArray::number(i);
    PQclear(OuEncerra(PQprepare(
        host, instrucao.constData(),
        QByteArray("INSERT INTO ") + t.nome + " (" + t.colunas + ") VALUES (" + marcadores.join(", ") + ")", 0, nullptr)));
    PGresult *r = OuEncerra(PQexecParams(host, QByteArray("SELECT ") + t.colunas + " FROM " + t.nome +
                                             ", (SELECT $1::numeric chamada, $2::timestamp instante) marca WHERE " + t.doFluxo,
                                         2, nullptr, marcas, nullptr, nullptr, 0));
    for (int i = 0; i < PQntuples(r); ++i) {
      Linha l{instrucao, {}, {}};
      for (int c = 0; c < n; ++c) {
        l.valores.emplace_back(PQgetvalue(r, i, c));
        l.nulos.push_back(PQgetisnull(r, i, c));
      }
      Linhas.push_back(std::move(l));
    }
    PQclear(r);
  }
  ApagaTitulos();
}

// The add's rows inserted raw: each its table's plain prepared insert with the values the flow
// wrote, each its own round trip, in one transaction.
void BM_InsereParcelas(benchmark::State &state) {
  LimpaTitulos();
  std::vector<std::vector<const char *>> valores;
  for (const Linha &l : Linhas) {
    valores.emplace_back();
    for (size_t c = 0; c < l.valores.size(); ++c) valores.back().push_back(l.nulos[c] ? nullptr : l.valores[c].constData());
  }
  for (auto _ : state) {
    Remove(state);
    ExecOuEncerra(host, "BEGIN");
    for (size_t i = 0; i < Linhas.size(); ++i) {
      PGresult *r = PQexecPrepared(host, Linhas[i].instrucao.constData(), int(valores[i].size()), valores[i].data(), nullptr,
                                   nullptr, 0);
      if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
      PQclear(r);
    }
    ExecOuEncerra(host, "COMMIT");
  }
  state.counters["linhas"] = double(Linhas.size());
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
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  {
    Tela tela;
    Aberta = &tela;
    const bool correu = tela.Corre([&reporter] {
      LeLinhasDoFluxo();
      reporter.RunRounds();
    });
    if (!correu || !tela.dialogs.Unexpected().isEmpty()) {
      std::fprintf(stderr, "the note's header: %s\n",
                   correu ? tela.dialogs.Unexpected().join("; ").toUtf8().constData() : "it did not open");
      return 1;
    }
  }
  reporter.PrintRatio("BM_AdicionaParcelas", "BM_InsereParcelas", 2);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
