// The items of a 200-item incoming invoice against their own database work, in one run:
// posting one item (its checks, write-through, totals and tax lines) against the same
// statements and package call run alone (goal: at most 2x), and a discount spread over the
// 200 items against the ICMS routine and the updates alone (goal: at most 1.5x). Each
// baseline sends the statements the flow itself sends for that work, with the flow's values.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSet>

#include <cstdio>
#include <cstdlib>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "C_FormKit.h"
#include "InstrucoesGravadas.h"
#include "KitConfig.h"
#include "NotaEntradaComItens.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Item.h"
#include "U_Nota_Entrada_Novo.h"

namespace {

constexpr int kItens = 200;
constexpr int kNota = 102001;

// An item screen that adds nothing of its own to a post.
class TelaItemBench : public TF_Nota_Entrada_Detalhe_Item_Novo {
public:
  using TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo;
  bool configurarCampoDesconto(double, double, const QString &) override { return true; }
  void Valor_Unitario(TComponent *) override {}
  void CalculaValorUnitarioCusto(TComponent *) override {}
  void verifica_situacao(const QString &, const QString &, const QString &, bool, bool, bool, bool, bool, bool, bool,
                         bool, bool, bool, bool) override {}
  bool validaSomaParcelaCIAPBem() override { return true; }
  bool GerarBem() override { return true; }
  void atualizaDadosBemPatrimonio() override {}
  void excluirCiapItem(double) override {}
  void DBEdit18Exit(TComponent *) override {}
};

// Each run starts on the items as a maintained database keeps them. Every post and spread leaves
// the item rows it rewrote behind as dead versions, and nothing vacuums a database that lives a
// minute: without this, each statement that looks the note's items up reads the earlier runs'
// versions too, more at every round, and the figure measures how long the bench has run.
TestDatabase *Banco = nullptr;
void LimpaItens() { Banco->Exec("VACUUM kovra_mat.item_entrada"); }

void BM_PostaItem(benchmark::State &state) {
  LimpaItens();
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  TQuery *i = f->Detalhe->Q_Item_Entrada;
  int vez = 0;
  for (auto _ : state) {
    i->First();
    i->Edit();
    i->FieldByName("VALOR_FRETE")->SetAsFloat(++vez % 2);
    i->Post();
  }
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

// The post's statements alone, recorded from a post of the item: the checks' lookups (each
// read once), the item's write-back, the items' sums into the note, the note's write and the
// rebuild of its lines. The note's save around that write (its own checks, its transaction)
// and the second round of sums and save stay out.
TInstrucoesGravadas DoPost;

void GravaPost(PGconn *host) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  TQuery *i = f->Detalhe->Q_Item_Entrada;
  for (int vez = 0; vez < 2; ++vez) {
    i->First();
    i->Edit();
    i->FieldByName("VALOR_FRETE")->SetAsFloat(vez % 2);
    bool gravado = false;
    QSet<QByteArray> depois;
    if (vez == 1)  // after a post that warmed the caches
      DoPost.Grava(DataModule_Library->Database1, [&](const QByteArray &sql) {
        if (!gravado) {  // the checks' lookups, up to the item's write-back
          gravado = sql.startsWith("UPDATE /*PRG #1754*/ KOVRA_MAT.ITEM_ENTRADA");
          return true;
        }
        for (const char *p : {"SELECT coalesce(SUM(VALOR_ICMS_ST), 0)", "UPDATE /*PRG #1753*/ KOVRA_MAT.NOTA_ENTRADA",
                              "delete /*PRG# 4488*/", "SELECT kovra_mat.\"pkg_tributacao_entrada.gera_tributacao_item\""})
          if (sql.startsWith(p) && !depois.contains(p)) {
            depois.insert(p);
            return true;
          }
        return false;
      });
    i->Post();
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    if (vez == 1 && (!gravado || depois.size() != 4)) {
      std::fprintf(stderr, "the post's statements were not all recorded\n");
      std::exit(1);
    }
  }
  DoPost.Prepara(host);
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

PGconn *Host = nullptr;

void BM_ConsultasDoPostItem(benchmark::State &state) {
  LimpaItens();
  for (auto _ : state) DoPost.Envia(Host);
}

void BM_RateiaDesconto(benchmark::State &state) {
  LimpaItens();
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  TF_Nota_Entrada_Detalhe_Novo *h = f->Detalhe;
  int vez = 0;
  for (auto _ : state) {
    h->MainTable->FieldByName("DESCONTOS")->SetAsFloat(++vez % 2 ? 10 : 20);
    h->DBEdit8Exit(h->DBEdit8);
  }
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

// The ICMS routine and the spread's own update of each item alone, the routine's setting read
// once a run as the spread reads it.
void BM_IcmsEAtualizacoes(benchmark::State &state) {
  LimpaItens();
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  TF_Nota_Entrada_Detalhe_Novo *h = f->Detalhe;
  h->MainTable->FieldByName("DESCONTOS")->SetAsFloat(15);  // a spread, for the text of its update
  h->DBEdit8Exit(h->DBEdit8);
  auto itens = NovaConsulta("SELECT SEQUENCIAL_ITEM_ENTRADA, VALOR_MERCADORIA FROM KOVRA_MAT.ITEM_ENTRADA "
                            "WHERE SEQUENCIAL_NOTA_ENTRADA = 102001");
  itens->Open();
  auto atualiza = NovaConsulta(h->Q_Atualiza_Item->SQL()->Text());
  int vez = 0;
  for (auto _ : state) {
    const double desconto = ++vez % 2 ? 10 : 20;
    TConfiguracaoDaExecucao configuracao;
    for (itens->First(); !itens->Eof(); itens->Next()) {
      double icms = 12, reducao = 0, base = 0, valor = 0, descontoNota = 0, despesas = 0;
      CalculaICMSItemEntrada(icms, reducao, base, desconto, itens->Fields(1)->AsFloat(), 1000 + kItens, 0, 0, 0, 1, 0,
                             descontoNota, despesas, valor, 1, 1, kNota, itens->Fields(0)->AsFloat(), 0, 0, 0, 0, 0, 0);
      for (auto [nome, v] : {std::pair{"DESPESAS", despesas}, std::pair{"ICMS", icms}, std::pair{"REDUCAO", reducao},
                             std::pair{"BASE", base}, std::pair{"VALOR", valor}, std::pair{"DESCONTO", descontoNota},
                             std::pair{"ITEM", itens->Fields(0)->AsFloat()}})
        atualiza->ParamByName(nome)->SetAsFloat(v);
      atualiza->ExecSQL();
    }
  }
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

BENCHMARK(BM_PostaItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasDoPostItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RateiaDesconto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IcmsEAtualizacoes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  Banco = &db;
  AcrescentaItens(db, kItens, kNota);
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RegistraTelaItemEntrada([](TComponent *dono) { return new TelaItemBench(dono); });
  Host = host;
  GravaPost(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_PostaItem", "BM_ConsultasDoPostItem", 2.0);
  reporter.PrintRatio("BM_RateiaDesconto", "BM_IcmsEAtualizacoes", 1.5);
  RegistraTelaItemEntrada({});
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
