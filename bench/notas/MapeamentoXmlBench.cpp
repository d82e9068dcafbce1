// The third mapping screen on a supplier's NF-e 4.00 of 500 items, each of its own material, in
// one run: the entry category confirmed (every item mapped from the supplier's memory) and the
// import up to its commit (no browser open: the invoice is not closed), each against the
// statements that run sent, recorded and sent again alone (goal: at most 1.5x each).
#include <Dialogs.h>
#include <StdCtrls.h>
#include <benchmark/benchmark.h>
#include <cxEdits.h>

#include <QApplication>
#include <QDate>
#include <QRegularExpression>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FiscalFixtures.h"
#include "InstrucoesGravadas.h"
#include "RatioReporter.h"
#include "SupplierDocument.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "spdNFe.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kItens = 500;
// one document per import: each round's, the warm-up's and the recording's
constexpr int kDocumentos = 8;
PGconn *host = nullptr;
TestDatabase *banco = nullptr;
TInstrucoesGravadas Mapeamento, Importacao;

struct TDocumento {
  QString chave;
  std::unique_ptr<TSupplierDocument> doc;
};
std::vector<TDocumento> documentos;
int proximo = 0;

// The demo supplier's note nNF to company 1 with kItens items, product 20001 on, signed and in
// its proc with an authorisation, checked as the browser checks a supplier's file.
TDocumento Documento(const QString &nNF) {
  QString chave;
  QString tx2 = DemoNFeTx2Terceiro(nNF, "04252011000110", "11222333000181", chave);
  const int inicio = int(tx2.indexOf("INCLUIRITEM"));
  const int fimPrimeiro = int(tx2.indexOf("SALVARITEM")) + 10;
  const int fim = int(tx2.lastIndexOf("SALVARITEM")) + 10;
  // each item 3.00 (1 kg at 3.00), so that the 500 add up to the note's 1500.00
  QString primeiro = tx2.mid(inicio, fimPrimeiro - inicio);
  for (auto [campo, valor] : {std::pair{"qCom_I10", "1.0000"}, {"qTrib_I14", "1.0000"}, {"vUnCom_I10a", "3.0000000000"},
                              {"vUnTrib_I14a", "3.0000000000"}, {"vProd_I11", "3.00"}, {"vBC_N15", "3.00"},
                              {"vICMS_N17", "0.36"}, {"vBC_Q07", "3.00"}, {"vPIS_Q09", "0.05"}, {"vBC_S07", "3.00"},
                              {"vcofins_S11", "0.23"}})
    primeiro.replace(QRegularExpression(QString(campo) + "=[^\\r\\n]*"), QString(campo) + "=" + valor);
  QStringList itens;
  for (int i = 1; i <= kItens; ++i)
    itens << QString(primeiro)
                 .replace(QRegularExpression("nItem_H02=1(?=\\D)"), "nItem_H02=" + QString::number(i))
                 .replace("cProd_I02=1001", "cProd_I02=" + QString::number(20000 + i));
  tx2.replace(inicio, fim - inicio, itens.join(tx2.mid(fimPrimeiro, 1) == "\r" ? "\r\n" : "\n"));
  for (auto [campo, valor] : {std::pair{"vBC_W03", "1500.00"}, {"vICMS_W04", "180.00"}, {"vPIS_W13", "25.00"},
                              {"vCOFINS_W14", "115.00"}})
    tx2.replace(QRegularExpression(QString(campo) + "=[^\\r\\n]*"), QString(campo) + "=" + valor);
  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(SchemaDir());
  nfe.SetCaminhoCertificado(certs.a1);
  nfe.SetSenhaCertificado(certs.password);
  const QString proc = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                       nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2)) +
                       "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chNFe>" + chave +
                       "</chNFe><dhRecbto>2024-03-05T14:10:00-03:00</dhRecbto><nProt>152240000000001</nProt>"
                       "<cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt></protNFe></nfeProc>";
  return {chave, std::make_unique<TSupplierDocument>(
                     TSupplierDocument::Load(proc.toUtf8(), chave + "-nfe.xml", {SchemaDir(), certs.caPem}))};
}

// The screen handed the next document, as the browser hands it, loaded and dated today.
TScopedForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> Carrega() {
  const TDocumento &d = documentos.at(size_t(proximo++));
  auto t = CreateScopedForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr);
  t->CodigoEmpresa = 1;
  t->UfEmpresa = "GO";
  t->nChaveAcesso = d.chave;
  t->nEspecie = "NFE";
  t->codigo_fornecedor = 100001;
  t->ExecutaWS(*d.doc, "NFE");
  t->HabilitaDesabilitaImpostoEntradaAutomatico();
  t->CarregaCabecalhoNotaXML();
  t->edt_Data->SetDate(CurrentDate());
  t->edt_CategoriaEntrada->SetText("110001");
  return t;
}

void Mapeia(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t) { t.edt_CategoriaEntradaExit(t.edt_CategoriaEntrada); }

void Importa(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &t, TScriptedDialogs &dialogs) {
  dialogs.Answer(mrOk, "Dados Importados com sucesso");
  t.B_GravaClick(&t);
}

// The invoice the recorded import committed taken away again, so that its statements, sent
// alone, write what they wrote then.
void DesfazImportacao(const QString &chave) {
  banco->Exec("delete from kovra_fin.titulo_pagar where sequencial_nota_entrada in (select sequencial_nota_entrada "
              "from kovra_mat.nota_entrada where chave_acesso_nfe = '" + chave + "');"
              "delete from kovra_mat.item_entrada where sequencial_nota_entrada in (select sequencial_nota_entrada "
              "from kovra_mat.nota_entrada where chave_acesso_nfe = '" + chave + "');"
              "delete from kovra_mat.nota_entrada where chave_acesso_nfe = '" + chave + "'");
}

void BM_MapeiaNota(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    auto t = Carrega();
    state.ResumeTiming();
    Mapeia(*t);
    state.PauseTiming();
    --proximo;  // the mapping alone imports nothing: the document serves again
    t.reset();
    state.ResumeTiming();
  }
}

void BM_InstrucoesDoMapeamento(benchmark::State &state) {
  for (auto _ : state) Mapeamento.Envia(host);
  state.counters["instrucoes"] = double(Mapeamento.Instrucoes.size());
}

void BM_ImportaNota(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    if (proximo >= kDocumentos) {
      state.SkipWithError("no document left to import");
      break;
    }
    auto t = Carrega();
    Mapeia(*t);
    state.ResumeTiming();
    try {
      Importa(*t, dialogs);
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    state.PauseTiming();
    t.reset();
    state.ResumeTiming();
  }
}

void BM_InstrucoesDaImportacao(benchmark::State &state) {
  for (auto _ : state) Importacao.Envia(host);
  state.counters["instrucoes"] = double(Importacao.Instrucoes.size());
}

BENCHMARK(BM_MapeiaNota)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InstrucoesDoMapeamento)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportaNota)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InstrucoesDaImportacao)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  banco = &db;
  // 500 stock materials like material 101, each in the supplier's memory under its product code
  db.Exec(QString("create temp table m as select * from kovra_mat.material where codigo_material = 101;"
                  "do $$ begin for g in 1..%1 loop "
                  "update m set codigo_material = 110100 + g; insert into kovra_mat.material select * from m; "
                  "end loop; end $$;"
                  "insert into kovra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
                  "codigo_material, codigo_material_fornecedor, descricao, codigo_unidade_medida) "
                  "select 110100 + g, 100001, 110100 + g, (20000 + g)::text, 'DIANTEIRO BOVINO', 'KG' "
                  "from generate_series(1, %1) g;"
                  "insert into kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, "
                  "unidade_default) select 110100 + g, 'KG', 1, 1 from generate_series(1, %1) g;"
                  "insert into kovra_mat.estoque (codigo_material, codigo_almoxarifado, quantidade, ativo) "
                  "select 110100 + g, 91001, 0, 1 from generate_series(1, %1) g; analyze")
              .arg(kItens));
  for (int i = 0; i < kDocumentos; ++i) {
    documentos.push_back(Documento(QString::number(110101 + i)));
    // confirmed to the tax authority already: the import sends nothing out
    db.Exec(QString("insert into kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento) "
                    "values (%1, '%2', '1')")
                .arg(110101 + i)
                .arg(documentos.back().chave));
  }
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  try {
    // warm, then recorded: the mapping, and the import of the next document
    TScriptedDialogs dialogs;
    auto t = Carrega();
    Mapeia(*t);
    Importa(*t, dialogs);
    t.reset();
    t = Carrega();
    Mapeamento.Grava(DataModule_Library->Database1);
    Mapeia(*t);
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    Importacao.Grava(DataModule_Library->Database1);
    Importa(*t, dialogs);
    TInstrucoesGravadas::Para(DataModule_Library->Database1);
    t.reset();
    DesfazImportacao(documentos.at(size_t(proximo - 1)).chave);
    Mapeamento.Prepara(host);
    Importacao.Prepara(host);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  RatioReporter reporter;
  reporter.RunRounds(5);
  reporter.PrintRatio("BM_MapeiaNota", "BM_InstrucoesDoMapeamento", 1.5);
  reporter.PrintRatio("BM_ImportaNota", "BM_InstrucoesDaImportacao", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
