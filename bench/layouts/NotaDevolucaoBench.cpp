// Carvela's return-note layout against its own work, in one run: one return of 650 rows (50
// sheets) composed, printed to the spool and marked, against the statements the layout runs
// for it opened alone plus the text printer laying out the same calls.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTimeZone>

#include "BenchCluster.h"
#include "Biblioteca.h"
#include "KitConfig.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Devolucao_Nota_Saida.h"
#include "U_Impressao_Nota_Devolucao_Carvela.h"
#include "U_KOVRA.h"

#include <Printers.h>

#include <memory>

namespace {

constexpr int kLinhas = 650;
TestDatabase *db = nullptr;
TF_Devolucao_Nota_Saida *tela = nullptr;

void Reabre() {
  db->Exec("update kovra_ven.devolucao_cliente set situacao = 'A', numero_nota_entrada = null "
           "where id_devolucao_cliente = 211001");
}

void BM_ImprimeCarvela(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    impressao_nota_devolucao_carvela(tela, tela->RDprint1);
    state.PauseTiming();
    if (db->Scalar("select situacao from kovra_ven.devolucao_cliente where id_devolucao_cliente = 211001") != "I" ||
        tela->RDprint1->Job().pages.size() != 50)
      state.SkipWithError("the return was not printed on 50 sheets");
    state.ResumeTiming();
  }
}

TQuery *Abre(const QString &sql, const char *parametro = nullptr, const QVariant &valor = {}) {
  auto *q = new TQuery(tela);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(sql);
  if (parametro) q->ParamByName(parametro)->SetValue(valor);
  q->Open();
  while (!q->Eof()) q->Next();
  return q;
}

// The layout's statements alone, then the same placements on the text printer.
void BM_ConsultasEImpressao(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    Reabre();
    state.ResumeTiming();
    std::unique_ptr<TQuery> propriedade(Abre("SELECT ENDERECO FROM KOVRA_COOP.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 0"));
    std::unique_ptr<TQuery> cabecalho(
        Abre("SELECT DC.ID_DEVOLUCAO_CLIENTE, NE.NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.SITUACAO, C.RAZAO_SOCIAL, C.CGC,\n"
             "  KOVRA_MAT.F_NATUREZA_OPERACAO(NE.SEQUENCIAL_NOTA_ENTRADA) CFOP, KOVRA_MAT.F_BASE_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA),\n"
             "  KOVRA_MAT.F_VALOR_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA), KOVRA_MAT.F_VALOR_IPI(NE.SEQUENCIAL_NOTA_ENTRADA)\n"
             "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC, KOVRA_MAT.NOTA_ENTRADA NE, KOVRA_FIN.CLIENTE C\n"
             "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
             "  AND DC.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0)"));
    std::unique_ptr<TQuery> itens(
        Abre("SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO, G.ALIQUOTA_ICMS\n"
             "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA N, KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM I, KOVRA_VEN.PRODUTO P,\n"
             "  KOVRA_MAT.NOTA_SAIDA S, KOVRA_FIN.CLIENTE C, KOVRA_MAT.ESTADO E, KOVRA_VEN.ITEM_GRUPO_ICMS G\n"
             "WHERE N.ID_DEVOLUCAO_CLIENTE = :ID AND I.ID_DEVOLUCAO_CLIENTE_NOTA = N.ID_DEVOLUCAO_CLIENTE_NOTA\n"
             "  AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
             "  AND C.CODIGO_CLIENTE = S.CODIGO_CLIENTE AND E.UF = C.UF AND G.ID_GRUPO_ICMS = P.ID_GRUPO_ICMS\n"
             "  AND G.DESTINO = E.CODIGO_REGIAO_UF AND G.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "ORDER BY P.CODIGO_PRODUTO, I.ID_DEVOLUCAO_CLIENTE_ITEM",
             "ID", 211001));
    std::unique_ptr<TQuery> notas(Abre("SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA NS,\n"
                                       "  KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                                       "  AND DCN.ID_DEVOLUCAO_CLIENTE = :ID",
                                       "ID", 211001));
    TQuery marca(tela);
    marca.SetDatabaseName("Data_Base");
    marca.SQL()->SetText("UPDATE KOVRA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = 1240 "
                         "WHERE ID_DEVOLUCAO_CLIENTE = 211001");
    marca.ExecSQL();
    TRDprint p;
    p.SetTamanhoQteLinhas(66);
    p.SetTamanhoQteColunas(96);
    p.SetTamanhoQteLPP(Seis);
    p.Abrir();
    int linha = 19, corpo = 0;
    for (itens->First(); !itens->Eof(); itens->Next()) {
      ++linha;
      for (int coluna : {2, 12, 55, 75, 81, 87, 100, 120, 136}) p.Imp(linha, coluna, itens->Fields(0)->AsString());
      if (++corpo < 13) continue;
      for (int k = 0; k < 40; ++k) p.Imp(36 + k % 20, 2 + k, "******");
      p.Novapagina();
      linha = 20;
      corpo = 0;
    }
    for (int k = 0; k < 40; ++k) p.Imp(36 + k % 20, 2 + k, "0,00");
    p.Fechar();
  }
}

BENCHMARK(BM_ImprimeCarvela)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasEImpressao)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase base;
  db = &base;
  // return 211001 of the demo with 650 rows: its two products and 648 more, none of the other rows
  base.Exec(QString("delete from kovra_ven.devolucao_cliente_item where id_devolucao_cliente_item = 211003;"
                    "delete from kovra_mat.nota_saida_desconto where sequencial_nota_saida = 211001;"
                    "update kovra_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 211002;"
                    "insert into kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, "
                    "id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) "
                    "select 212000 + g, 211001, 211001, 1, 1, 10, 10 from generate_series(1, %1) g;"
                    "analyze")
                .arg(kLinhas - 2));
  PGconn *host = base.ConnectAs("faturista", "faturista");
  const QByteArray sessao = "SET TIME ZONE '" + QTimeZone::systemTimeZoneId() +
                            "'; SELECT kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(1)";
  PQclear(PQexec(host, sessao.constData()));
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // key list 0 is private to the session: filled on the layout's own connection
  LimpaClausulaIn(0);
  InsereClausulaIn(0, 211001);
  // the screen's print dialog confirms at once, as in a headless run
  const QString pasta = QDir::temp().filePath("kovra-devolucao-bench");
  qputenv("KOVRA_PRINT_TO", pasta.toLocal8Bit());
  TF_Devolucao_Nota_Saida t(nullptr);
  tela = &t;
  TRDprint::SetSpoolHook([](const TRDprint &, const textprint::Job &job) { benchmark::DoNotOptimize(job.Grid()); });
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("BM_ImprimeCarvela", "BM_ConsultasEImpressao", 1.5);
  TRDprint::SetSpoolHook(nullptr);
  tela = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
