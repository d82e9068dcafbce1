// The document manager's TX2 text of a cargo manifest of 500 documents in ten unloading
// towns against its own queries alone (the same queries opened with the same parameters
// and their rows read, nothing written), in one run. Goal: at most 1.5x.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "RatioReporter.h"
#include "U_Datamodule_Library.h"
#include "U_eDoc.h"

namespace {

// The setup numbers the towns 30391 to 30400 and places document g in town 30391 + g mod 10.
// Document 10 lands in 30391 and document 11 in 30392, so each town gets exactly 50 of the 500.
constexpr int kMDFe = 30390, kDocumentos = 500, kCidades = 10;

// Built on the first call, which both benchmarks make before their timed loop, so construction is
// never measured. criarConsultasTX2MDFe is called here because BM_ConsultasDoTexto opens those
// queries directly and may be the only benchmark that runs.
TF_eDoc *Gerenciador() {
  static TF_eDoc *edoc = [] {
    auto *t = new TF_eDoc(nullptr);
    t->AfterConstruction();
    t->criarConsultasTX2MDFe();
    return t;
  }();
  return edoc;
}

void BM_GerarTX2MDFe(benchmark::State &state) {
  TF_eDoc *edoc = Gerenciador();
  for (auto _ : state) {
    // A fresh structure for each pass, with only the id filled in, so no text is carried over from
    // the pass before.
    TF_eDoc::TMDFe mdfe;
    mdfe.id_mdfe = kMDFe;
    edoc->gerarTX2MDFe(mdfe, 1);
    benchmark::DoNotOptimize(mdfe.MDFe.size());
  }
}

void BM_ConsultasDoTexto(benchmark::State &state) {
  TF_eDoc *edoc = Gerenciador();
  // The queries do not all have the same parameters, so each name is looked up first and set only
  // where the query has it.
  const auto parametros = [](TQuery &q) {
    for (const char *p : {"NT_2021_001", "NT_2021_002", "NT_2022_001"})
      if (q.Params().FindParam(p)) q.ParamByName(p)->SetAsInteger(0);
    if (q.Params().FindParam("hashCSRT")) q.ParamByName("hashCSRT")->SetAsString({});
    if (q.Params().FindParam("id_mdfe")) q.ParamByName("id_mdfe")->SetAsFloat(kMDFe);
  };
  for (auto _ : state) {
    int linhas = 0;
    // Runs one query in full: close, bind, open, then step through all rows. It leaves the cursor
    // at the end.
    const auto abre = [&](TQuery &q) {
      q.Close();
      parametros(q);
      q.Open();
      for (q.First(); !q.Eof(); q.Next()) ++linhas;
    };
    abre(*edoc->Q_TagsMDFe);
    TQuery &cidades = *edoc->Q_TagsMDFeGrupo.at("Q_TagsMDFeMunDescarga");
    abre(cidades);
    // First is needed again because abre has already walked this dataset to its end.
    for (cidades.First(); !cidades.Eof(); cidades.Next())
      for (const char *g : {"Q_TagsMDFeInfCTe", "Q_TagsMDFeInfCT", "Q_TagsMDFeInfNFe", "Q_TagsMDFeInfNF"}) {
        TQuery &q = *edoc->Q_TagsMDFeGrupo.at(g);
        // The town is set before abre, which binds only the common parameters and leaves this one
        // alone. Ten towns with four queries each make 40 openings per pass.
        q.ParamByName("codigo_municipio_ibge")->SetAsFloat(cidades.FieldByName("codigo_municipio_ibge")->AsFloat());
        abre(q);
      }
    // What remains is opened once per manifest. The town query and every group whose name begins
    // with Q_TagsMDFeInf are skipped here, since the per-town ones ran above; Q_TagsMDFeAverbacao
    // is not opened at all, so its time is not on this side of the ratio.
    for (auto &[nome, q] : edoc->Q_TagsMDFeGrupo)
      if (!nome.startsWith("Q_TagsMDFeInf") && nome != "Q_TagsMDFeMunDescarga" && nome != "Q_TagsMDFeAverbacao") abre(*q);
    benchmark::DoNotOptimize(linhas);
  }
}

// No iteration count is fixed, so the library picks one for each benchmark; five repetitions then
// feed the reported aggregates.
BENCHMARK(BM_GerarTX2MDFe)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ConsultasDoTexto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  TestDatabase db;
  // The demo manifest 30300's copy with 500 NF-e in ten towns.
  db.Exec(QString("create temp table copia as select * from kovra_fis.mdfe where id_mdfe = 30300;"
                  "update copia set id_mdfe = %1, numero_mdfe = %1;"
                  "insert into kovra_fis.mdfe select * from copia;"
                  "update kovra_fis.mdfe set chave_acesso = kovra_fis.chave_acesso_mdfe(id_mdfe) where id_mdfe = %1;"
                  "insert into kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)"
                  " select 30390 + g, 30390 + g, 'CIDADE ' || g, 'SP', 3550300 + g from generate_series(1, %3) g;"
                  "insert into kovra_fis.mdfe_local_carregamento values (%1, %1, 25101);"
                  "insert into kovra_fis.mdfe_motorista (id_mdfe, nome, cpf) values (%1, 'JOAO PEREIRA', '52998224725');"
                  "insert into kovra_fis.mdfe_documento (id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso)"
                  " select %1, 3, 30391 + mod(g, %3), '3526124532198700018455001' || lpad(g::text, 9, '0') ||"
                  " '1' || lpad(g::text, 8, '0') || '0' from generate_series(1, %2) g;"
                  " analyze")
              .arg(kMDFe)
              .arg(kDocumentos)
              .arg(kCidades));
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  // Gerenciador creates its screen only when a benchmark first asks for it, so by then this handle
  // is set.
  DataModule_Library->Database1->SetHandle(host);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Time of the text over time of the queries: 30 ms against 20 ms would be exactly 1.5.
  reporter.PrintRatio("BM_GerarTX2MDFe", "BM_ConsultasDoTexto", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
