// Writing the TX2 text of a cargo manifest of 500 documents in ten unloading towns against
// the database work of its groups alone (the same rows read by the same queries' shapes,
// with nothing written), in one run. Goal: at most 1.5x.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc_Nativo.h"

namespace {

// The town ids run from 25291 to 25300, and document g goes to town 25291 + g mod 10, which gives
// 50 documents per town. Changing kMDFe alone would break this, because the setup writes these
// bases out as literals.
constexpr int kMDFe = 25290, kDocumentos = 500, kCidades = 10;

// The manager comes from the factory, and the cast yields null if the factory returns another
// class. Both benchmarks therefore rely on the arguments 0 and 1 selecting TF_eDoc_Nativo. The
// static keeps one instance for the whole run.
TF_eDoc_Nativo *Gerenciador() {
  static TF_eDoc_Nativo *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  return edoc;
}

void BM_GerarTX2MDFe(benchmark::State &state) {
  TF_eDoc_Nativo *edoc = Gerenciador();
  for (auto _ : state) {
    // Only the id is set on a new structure in each pass, so the text is written from nothing
    // every time.
    TF_eDoc_Nativo::TMDFe mdfe;
    mdfe.id_mdfe = kMDFe;
    edoc->gerarTX2MDFe(mdfe, 1);
    benchmark::DoNotOptimize(mdfe.MDFe.size());
  }
}

// Returns an unopened query that the caller owns; parameters are set by name just before each
// opening.
std::unique_ptr<TQuery> Consulta(const QString &sql) {
  auto q = std::make_unique<TQuery>();
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(sql);
  return q;
}

// The groups' rows: the document block, the towns, then per town the documents of each
// model, and the other groups of the manifest.
void BM_ConsultasDosGrupos(benchmark::State &state) {
  // The subselect counts the manifest's documents within the header row itself, so this single row
  // also pays for reading the 500 documents.
  auto cabecalho = Consulta(
      "select v.*, e.razao_social, e.cnpj, p.cnpj_resp_tecnico, (select count(*) from kovra_fis.mdfe_documento"
      " where id_mdfe = :id_mdfe) documentos from kovra_fis.v_mdfe v join kovra_fis.empresa e"
      " on e.codigo_empresa = v.codigo_empresa join kovra_nfe.parametros p on p.codigo_empresa = v.codigo_empresa"
      " where v.id_mdfe = :id_mdfe");
  // DISTINCT reduces the 500 documents to ten town rows. Padding the code to seven digits makes
  // the text order by column 1 the same as the numeric order.
  auto cidades = Consulta(
      "select distinct lpad(to_char(m.codigo_municipio_ibge), 7, '0') c, m.descricao, m.codigo_municipio_ibge"
      " from kovra_fis.mdfe_documento d join kovra_fin.cidade m on m.id_cidade = d.municipio_descarregamento_id"
      " where d.id_mdfe = :id_mdfe order by 1");
  // The left join keeps documents that point to no stored note. For those nvl falls back to the
  // key held in the document row itself, while a linked note's key takes precedence.
  auto documentos = Consulta(
      "select nvl(n.chave_acesso, d.chave_acesso) chave, d.id_mdfe_documento from kovra_fis.mdfe_documento d"
      " join kovra_fin.cidade m on m.id_cidade = d.municipio_descarregamento_id"
      " left join kovra_nfe.nota_fiscal n on n.id_nota_fiscal = d.id_nota_fiscal"
      " where d.id_mdfe = :id_mdfe and m.codigo_municipio_ibge = :codigo and d.modelo_tipo = :modelo"
      " order by d.id_mdfe_documento");
  // The table name is put into the text with arg because a query parameter can only stand for a
  // value. The nine queries are created once, before the timed loop, so only their opening and
  // reading is measured.
  std::vector<std::unique_ptr<TQuery>> grupos;
  for (const char *tabela : {"mdfe_local_carregamento", "mdfe_uf_percurso", "mdfe_lacre", "mdfe_ciot", "mdfe_motorista",
                             "mdfe_vale_pedagio", "mdfe_contratante", "mdfe_seguro", "mdfe_pagamento_frete"})
    grupos.push_back(Consulta(QString("select * from kovra_fis.%1 where id_mdfe = :id_mdfe").arg(tabela)));
  for (auto _ : state) {
    int linhas = 0;
    // Every query here takes id_mdfe, so it is bound in one place; any other parameter has to be
    // set before the call.
    const auto abre = [&](TQuery &q) {
      q.Close();
      q.ParamByName("id_mdfe")->SetAsFloat(kMDFe);
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) ++linhas;
    };
    abre(*cabecalho);
    abre(*cidades);
    // The count in abre left the town cursor at the end, hence the second First. Ten towns with
    // four models make 40 openings; the setup stores only model 3, so ten of them return 50 rows
    // each and the other thirty come back empty. The empty ones still cost a round trip to the
    // database.
    for (cidades->First(); !cidades->Eof(); cidades->Next())
      for (int modelo = 1; modelo <= 4; ++modelo) {
        // Set while the dataset may still be open from the previous town; the new values count
        // from the Open inside abre.
        documentos->ParamByName("codigo")->SetAsFloat(cidades->FieldByName("codigo_municipio_ibge")->AsFloat());
        documentos->ParamByName("modelo")->SetAsInteger(modelo);
        abre(*documentos);
      }
    // These groups belong to the manifest as a whole, so they are read once per pass, outside the
    // loop over the towns.
    for (auto &g : grupos) abre(*g);
    benchmark::DoNotOptimize(linhas);
  }
}

// Five repetitions with an iteration count chosen by the library, of which only the aggregates are
// shown.
BENCHMARK(BM_GerarTX2MDFe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDosGrupos)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  // Set before the library starts; the directory is deleted when main returns.
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TestDatabase db;
  // The demo manifest's copy with 500 NF-e in ten towns.
  db.Exec(QString("create temp table copia as select * from kovra_fis.mdfe where id_mdfe = 25101;"
                  "update copia set id_mdfe = %1, numero_mdfe = %1;"
                  "insert into kovra_fis.mdfe select * from copia;"
                  "update kovra_fis.mdfe set chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) where id_mdfe = %1;"
                  "insert into kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                  " select 25290 + g, 25290 + g, 'CIDADE ' || g, 'SP', 3550300 + g from generate_series(1, %3) g;"
                  "insert into kovra_fis.mdfe_local_carregamento values (%1, %1, 25101);"
                  "insert into kovra_fis.mdfe_motorista (id_mdfe, nome, cpf) values (%1, 'JOSE DA SILVA', '12345678909');"
                  "insert into kovra_fis.mdfe_documento (id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso)"
                  " select %1, 3, 25291 + mod(g, %3), '3526124532198700018455001' || lpad(g::text, 9, '0') ||"
                  " '1' || lpad(g::text, 8, '0') || '0' from generate_series(1, %2) g;"
                  " analyze")
              .arg(kMDFe)
              .arg(kDocumentos)
              .arg(kCidades));
  // The library works on this connection, while the setup used the one in db.
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  // Has to come before the benchmarks, since the first call of Gerenciador creates the manager.
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // At 30 ms for the text and 20 ms for the queries the ratio would be 1.5, the most that the goal
  // allows.
  reporter.PrintRatio("BM_GerarTX2MDFe", "BM_ConsultasDosGrupos", 1.5);
  // The library is shut down while its connection is still open; PQfinish comes last.
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
