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
  void verifica_situacao(const QString &, const QString &, const QString &, bool, bool, bool, bool, bool, bool, bool,
                         bool, bool, bool, bool) override {}
  bool validaSomaParcelaCIAPBem() override { return true; }
  bool GerarBem() override { return true; }
  void atualizaDadosBemPatrimonio() override {}
  void excluirCiapItem(double) override {}
  void DBEdit18Exit(TComponent *) override {}
};

TF_Nota_Entrada_Novo *NaNota() {
  auto *f = CreateForm<TF_Nota_Entrada_Novo>(Application);
  f->Show();
  f->Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", kNota);
  f->Detalhe->MainTable = f->Q_Nota_Entrada;
  f->Q_Nota_Entrada->Edit();
  f->Detalhe->FormShow(f->Detalhe);
  return f;
}

void BM_PostaItem(benchmark::State &state) {
  TScriptedDialogs dialogs;
  TF_Nota_Entrada_Novo *f = NaNota();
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
  TF_Nota_Entrada_Novo *f = NaNota();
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
  TF_Nota_Entrada_Novo *f = NaNota();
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
  TF_Nota_Entrada_Novo *f = NaNota();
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
  // note 6101 of the demo with 200 items more, entered yesterday
  db.Exec(QString("update kovra_mat.nota_entrada set data_entrada = current_date - 1, total_produtos = 1000 + %1 "
                  "where sequencial_nota_entrada = %2;"
                  "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
                  "codigo_almoxarifado, quantidade, quantidade_und, quantidade_conversao, unidade_entrada, valor_total, "
                  "valor_mercadoria, valor_unitario_item, codigo_natureza_operacao, codigo_situacao_tributaria, icms, "
                  "situacao_tributaria_ipi, situacao_tributaria_pis, codigo_base_credito, codigo_tipo_credito) "
                  "select 700000 + g, %2, 102, 91001, 1, 1, 1, 'KG', 1, 1, 1, 1102, '000', 12, '03', '70', 0, 0 "
                  "from generate_series(1, %1) g; analyze")
              .arg(kItens)
              .arg(kNota));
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
