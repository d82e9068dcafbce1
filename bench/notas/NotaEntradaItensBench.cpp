// The items of a 200-item incoming invoice against their own database work, in one run:
// posting one item (its checks, write-through, totals and tax lines) against the same
// statements and package call run alone (goal: at most 2x), and a discount spread over the
// 200 items against the ICMS routine and the updates alone (goal: at most 1.5x).
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "C_FormKit.h"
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

void BM_PostaItem(benchmark::State &state) {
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

// The post's statements alone: the conversion, the checks' lookups, the item's update, the
// items' sums into the note and the rebuild of its lines.
void BM_ConsultasDoPostItem(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  int vez = 0;
  for (auto _ : state) {
    NovaConsulta("SELECT KOVRA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(101, 100, 'KG') QTDE FROM DUAL")->Open();
    for (const char *sql :
         {"SELECT OPERACAO FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = 1102",
          "SELECT 1 FROM KOVRA_FIS.BASE_CREDITO_PIS_COFINS C JOIN KOVRA_FIS.BASE_CREDITO_CFOP L ON L.CODIGO_BASE_CREDITO = "
          "C.CODIGO_CREDITO WHERE C.CODIGO_CREDITO = 1 AND L.CODIGO_NATUREZA_OPERACAO = 1102",
          "SELECT 1 FROM KOVRA_FIS.TIPO_CREDITO_PIS_COFINS C JOIN KOVRA_FIS.TIPO_CREDITO_CFOP L ON L.CODIGO_TIPO_CREDITO = "
          "C.CODIGO_CREDITO WHERE C.CODIGO_CREDITO = 101 AND L.CODIGO_NATUREZA_OPERACAO = 1102",
          "SELECT CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = '000'",
          "SELECT OPERACAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = '03'",
          "SELECT OPERACAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = '50'",
          "SELECT A.NOME FROM KOVRA_MAT.V_ALMOXARIFADO A JOIN KOVRA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = "
          "A.CODIGO_ALMOXARIFADO WHERE A.CODIGO_ALMOXARIFADO = 91001 AND E.CODIGO_MATERIAL = 101"})
      NovaConsulta(sql)->Open();
    NovaConsulta(QString("UPDATE KOVRA_MAT.ITEM_ENTRADA SET VALOR_FRETE = %1 WHERE SEQUENCIAL_ITEM_ENTRADA = 102001")
                     .arg(++vez % 2))
        ->ExecSQL();
    NovaConsulta("SELECT NVL(SUM(VALOR_ICMS_ST), 0), NVL(SUM(VALOR_FRETE), 0) FROM KOVRA_MAT.ITEM_ENTRADA "
                 "WHERE SEQUENCIAL_NOTA_ENTRADA = 102001")
        ->Open();
    NovaConsulta("UPDATE KOVRA_MAT.NOTA_ENTRADA SET FRETE = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = 102001")->ExecSQL();
    NovaConsulta("DELETE FROM KOVRA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 102001 AND NVL(ORIGEM, 'A') = 'A'")
        ->ExecSQL();
    NovaConsulta("BEGIN KOVRA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(102001); END;")->ExecSQL();
  }
  f->Q_Nota_Entrada->Cancel();
  delete f;
}

void BM_RateiaDesconto(benchmark::State &state) {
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

// The ICMS routine and one update per item alone.
void BM_IcmsEAtualizacoes(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota(kNota);
  auto itens = NovaConsulta("SELECT SEQUENCIAL_ITEM_ENTRADA, VALOR_MERCADORIA FROM KOVRA_MAT.ITEM_ENTRADA "
                            "WHERE SEQUENCIAL_NOTA_ENTRADA = 102001");
  itens->Open();
  auto atualiza = NovaConsulta("UPDATE KOVRA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = :D, BASE_CALCULO_ICMS = :B, "
                               "VALOR_ICMS_NFE = :V WHERE SEQUENCIAL_ITEM_ENTRADA = :I");
  int vez = 0;
  for (auto _ : state) {
    const double desconto = ++vez % 2 ? 10 : 20;
    for (itens->First(); !itens->Eof(); itens->Next()) {
      double icms = 12, reducao = 0, base = 0, valor = 0, descontoNota = 0, despesas = 0;
      CalculaICMSItemEntrada(icms, reducao, base, desconto, itens->Fields(1)->AsFloat(), 1000 + kItens, 0, 0, 0, 1, 0,
                             descontoNota, despesas, valor, 1, 1, kNota, itens->Fields(0)->AsFloat(), 0, 0, 0, 0, 0, 0);
      atualiza->ParamByName("D")->SetAsFloat(descontoNota);
      atualiza->ParamByName("B")->SetAsFloat(base);
      atualiza->ParamByName("V")->SetAsFloat(valor);
      atualiza->ParamByName("I")->SetAsFloat(itens->Fields(0)->AsFloat());
      atualiza->ExecSQL();
    }
  }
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
  AcrescentaItens(db, kItens, kNota);
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  RegistraTelaItemEntrada([](TComponent *dono) { return new TelaItemBench(dono); });
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_PostaItem", "BM_ConsultasDoPostItem", 2.0);
  reporter.PrintRatio("BM_RateiaDesconto", "BM_IcmsEAtualizacoes", 1.5);
  RegistraTelaItemEntrada({});
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
