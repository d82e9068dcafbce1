// The second-generation mapping of a supplier's 500-item NF-e 3.10 against the database work it
// does, in one run: the category's confirmation (every item proposed from the supplier's and
// category 110001's memory) and the save to its commit (the invoice, its 500 items with their
// taxes, the memory and the XML in one transaction), each against the statements that run
// recorded, sent again alone (goal: at most 1.5x each). Without the invoice browser the save
// ends at its commit: its success box is all that follows.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <QRegularExpression>

#include "AccessKey.h"
#include "BenchCluster.h"
#include "BenchHost.h"
#include "BenchNFe.h"
#include "Biblioteca.h"
#include "Certificate.h"
#include "InstrucoesGravadas.h"
#include "NotasDemo.h"
#include "RatioReporter.h"
#include "SupplierDocument.h"
#include "TestDatabase.h"
#include "U_Datamodule_Library.h"
#include "U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "spdNFe.h"

#include <cxEdits.h>
#include <StdCtrls.h>

namespace {

constexpr int kItens = 500;
using TTela = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

PGconn *host = nullptr;
TInstrucoesGravadas Categoria, Gravacao;
TBenchCertificate *certificado = nullptr;

struct TNota {
  int numero;
  QString chave;
  TSupplierDocument documento;
};

// The demo supplier's (100001, 04.252.011/0001-10) note to company 1, signed with the bench's
// certificate, authorised, given in the layout 3.10 and read as the import dialog reads it.
TNota Nota(int numero) {
  QString tx2 = BenchNFeTx2(numero, kItens);
  const QString original = tx2.section("ID_A03=NFe", 1).left(44);
  const QString primeiros = original.left(6) + "04252011000110" + original.mid(20, 23);
  const QString chave = primeiros + QString::number(AccessKeyCheckDigit(primeiros));
  tx2.replace("CNPJ_C02=11222333000181", "CNPJ_C02=04252011000110")
      .replace("CNPJ_E02=33000167000101", "CNPJ_E02=11222333000181")
      .replace(original, chave)
      .replace("cDV_B23=" + original.right(1), "cDV_B23=" + chave.right(1));
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(KOVRA_SCHEMA_DIR);
  nfe.SetCaminhoCertificado(certificado->file);
  nfe.SetSenhaCertificado("bench");
  const QString proc = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                       nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2)) + "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>"
                       "<verAplic>SVRS</verAplic><chNFe>" + chave + "</chNFe><dhRecbto>2024-03-05T14:10:00-03:00</dhRecbto>"
                       "<nProt>152240000000001</nProt><cStat>100</cStat><xMotivo>Autorizado o uso</xMotivo></infProt>"
                       "</protNFe></nfeProc>";
  const QByteArray v310 = NotaNoLeiaute310(proc.toUtf8(), *TA1Certificate::Load(certificado->file, "bench"));
  return {numero, chave, TSupplierDocument::Load(v310, chave, {KOVRA_SCHEMA_DIR, certificado->pem})};
}

// A note of its own for every save (one invoice per key), made before it is needed.
TNota &ProximaNota() {
  static std::vector<std::unique_ptr<TNota>> notas;
  notas.push_back(std::make_unique<TNota>(Nota(111601 + int(notas.size()))));
  return *notas.back();
}

// The screen as the import dialog hands the note over, its entry date and category typed.
TScopedForm<TTela> Tela(const TNota &n) {
  TScopedForm<TTela> f = CreateScopedForm<TTela>(nullptr);
  f->CodigoEmpresa = 1;
  f->UfEmpresa = "GO";
  f->nChaveAcesso = n.chave;
  f->nEspecie = "NFE";
  f->codigo_fornecedor = 100001;
  f->ExecutaWS(n.documento, "NFE");
  f->FormShow(f.get());
  f->edt_Data->SetDate(CurrentDate());
  f->edt_CategoriaEntrada->SetText("110001");
  return f;
}

void Confirma(TTela *f) { f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada); }

void Grava(TScriptedDialogs &dialogs, TTela *f, const TNota &n) {
  dialogs.Answer(mrOk, "Documento " + QString::number(n.numero) + " - Dados Importados com sucesso.");
  f->B_GravaClick(f);
}

void BM_ConfirmaCategoria(benchmark::State &state) {
  TNota &n = ProximaNota();
  for (auto _ : state) {
    state.PauseTiming();
    TScopedForm<TTela> f = Tela(n);
    state.ResumeTiming();
    Confirma(f.get());
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
}

void BM_InstrucoesDaCategoria(benchmark::State &state) {
  for (auto _ : state) Categoria.Envia(host);
  state.counters["instrucoes"] = double(Categoria.Instrucoes.size());
}

void BM_Grava(benchmark::State &state) {
  TScriptedDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    TNota &n = ProximaNota();
    TScopedForm<TTela> f = Tela(n);
    Confirma(f.get());
    state.ResumeTiming();
    Grava(dialogs, f.get(), n);
    state.PauseTiming();
    f.reset();
    state.ResumeTiming();
  }
}

void BM_InstrucoesDaGravacao(benchmark::State &state) {
  for (auto _ : state) Gravacao.Envia(host);
  state.counters["instrucoes"] = double(Gravacao.Instrucoes.size());
}

BENCHMARK(BM_ConfirmaCategoria)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InstrucoesDaCategoria)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Grava)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InstrucoesDaGravacao)->Unit(benchmark::kMillisecond)->Iterations(1);

// Materials of their own for the note's items 3 to 500 (1001 and 1002 are the demo's 101 and
// 102), copies of 101 the supplier's memory maps its products to.
void Materiais(TestDatabase &db) {
  db.Exec(QString("INSERT INTO kovra_mat.material SELECT (jsonb_populate_record(NULL::kovra_mat.material, to_jsonb(m) || "
                  "jsonb_build_object('codigo_material', 1116000 + n))).* FROM kovra_mat.material m, "
                  "generate_series(3, %1) n WHERE m.codigo_material = 101;"
                  "INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, quantidade, ativo) "
                  "SELECT 1116000 + n, e.codigo_almoxarifado, 0, 1 FROM kovra_mat.estoque e, generate_series(3, %1) n "
                  "WHERE e.codigo_material = 101;"
                  "INSERT INTO kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, "
                  "unidade_default) SELECT 1116000 + n, 'KG', 1, 1 FROM generate_series(3, %1) n;"
                  "INSERT INTO kovra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, "
                  "codigo_material, codigo_material_fornecedor, descricao, codigo_unidade_medida) SELECT 1116000 + n, "
                  "100001, 1116000 + n, '100' || n, 'DIANTEIRO BOVINO ' || n, 'KG' FROM generate_series(3, %1) n")
              .arg(kItens));
}

// The invoice a recorded save wrote taken away again, so that its statements can run alone.
void Apaga(TestDatabase &db, const QString &chave) {
  db.Exec("DO $$ DECLARE t record; n numeric; BEGIN\n"
          "  FOR n IN SELECT sequencial_nota_entrada FROM kovra_mat.nota_entrada WHERE chave_acesso_nfe = '" + chave + "' LOOP\n"
          "    FOR t IN SELECT c.table_schema s, c.table_name r FROM information_schema.columns c\n"
          "               JOIN information_schema.tables x ON x.table_schema = c.table_schema AND x.table_name = c.table_name\n"
          "              WHERE c.column_name = 'sequencial_nota_entrada' AND x.table_type = 'BASE TABLE'\n"
          "                AND c.table_schema LIKE 'kovra%' AND c.table_name <> 'nota_entrada' LOOP\n"
          "      EXECUTE format('DELETE FROM %I.%I WHERE sequencial_nota_entrada = $1', t.s, t.r) USING n;\n"
          "    END LOOP;\n"
          "    DELETE FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = n;\n"
          "  END LOOP;\n"
          "END $$");
}

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TBenchCertificate bench;
  certificado = &bench;
  TestDatabase db;
  Materiais(db);
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  TDatabase *banco = DataModule_Library->Database1;
  banco->SetHandle(host);
  {
    // a first save leaves the memory as every later one finds it; the second is recorded
    TScriptedDialogs dialogs;
    dialogs.OnUnexpected = [](const QString &what) { std::fprintf(stderr, "%s\n", what.toUtf8().constData()); };
    for (int vez = 0; vez < 2; ++vez) {
      TNota &n = ProximaNota();
      TScopedForm<TTela> f = Tela(n);
      if (vez == 1) Categoria.Grava(banco);
      Confirma(f.get());
      TInstrucoesGravadas::Para(banco);
      if (vez == 1) Gravacao.Grava(banco);
      Grava(dialogs, f.get(), n);
      TInstrucoesGravadas::Para(banco);
      if (vez == 1) Apaga(db, n.chave);
    }
  }
  Categoria.Prepara(host);
  Gravacao.Prepara(host);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_ConfirmaCategoria", "BM_InstrucoesDaCategoria", 1.5);
  reporter.PrintRatio("BM_Grava", "BM_InstrucoesDaGravacao", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
