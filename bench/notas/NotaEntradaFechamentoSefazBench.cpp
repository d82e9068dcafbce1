// "&Fechar Nota" on a 200-item incoming invoice that is a supplier's NF-e, conferred at the tax
// authority's stand-in as the closing does with the configuration on, against the closing's
// statements recorded and sent alone plus the stand-in's reply to the same distribution
// request by key (goal: at most 1.5x). The recipient's confirmation goes out once, before the
// measure: a key confirmed already is not confirmed again. "&Reabrir Nota" is not measured.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "InstrucoesGravadas.h"
#include "NotaEntradaFechamento.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <spdNFe.h>

namespace {

constexpr int kItens = 200;
constexpr int kNota = 103003;
PGconn *host = nullptr;
TInstrucoesGravadas Fechamento;
QString chave;

void BM_FechaNotaNaAutoridade(benchmark::State &state) { MedeFechamento(state, host, kNota); }

void BM_InstrucoesERespostaDaAutoridade(benchmark::State &state) {
  std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(1);
  for (auto _ : state) {
    Fechamento.Envia(host);
    const QString resposta = nfe->ConsultarDistribuicaoDFeChave(nfe->UF(), nfe->CNPJ(), chave);
    state.PauseTiming();
    if (!resposta.contains("docZip")) state.SkipWithError("the stand-in did not hand the document");
    ExecOuEncerra(host, "UPDATE kovra_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 103003");
    state.ResumeTiming();
  }
  state.counters["instrucoes"] = double(Fechamento.Instrucoes.size());
}

BENCHMARK(BM_FechaNotaNaAutoridade)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstrucoesERespostaDaAutoridade)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority{SchemaDir(), certs.caPem};
  QTemporaryDir programa;
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  {
    QFile f(programa.filePath("nfeConfig.ini"));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "AutoridadesEmitentes=%5\nTimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\n"
                    "Homologacao.Normal=%4/ws\nHomologacao.SVCRS=%4/svc-rs\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL(), certs.caPem)
                .toUtf8());
  }
  TestDatabase db;
  AcrescentaItens(db, kItens, kNota);
  db.Exec(QString("UPDATE kovra_nfe.parametros SET caminho_certificado = '%1', senha_certificado = '%2' "
                  "WHERE codigo_empresa = 1")
              .arg(certs.a1, certs.password));
  db.Exec("update kovra.config_kovra set valida_situacao_ne_fechamento = 1");
  host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  {
    // the supplier's NF-e to company 1, authorised and in the company's list
    std::unique_ptr<TspdNFe> emissor = CriaComponenteNFe(1);
    emissor->SetCNPJ("04252011000110");
    const QString tx2 = DemoNFeTx2Terceiro("5191", "04252011000110", "11222333000181", chave);
    const QString enviado = emissor->EnviarNF("1", emissor->AssinarNota(emissor->ConverterLoteParaXml(tx2)));
    emissor->ConsultarRecibo(QRegularExpression("<nRec>(\\d+)</nRec>").match(enviado).captured(1));
    if (authority.NoteState(chave) != "100") return 1;
  }
  ExecOuEncerra(host, "INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, nnf, "
                      "situacao_nfe, tipo_consulta, cnpj_emitente, dhemi) VALUES (5191, 1, '" + chave +
                      "', 5191, 'AUTORIZADA', 'NFE', '04252011000110', localtimestamp)");
  ExecOuEncerra(host, "UPDATE kovra_mat.nota_entrada SET especie = 'NFE', id_modelo_documento_efd = 55, "
                      "codigo_fornecedor = 100001, data_emissao = date '2024-03-05', nota_entrada = 5191, "
                      "chave_acesso_nfe = '" + chave + "' WHERE sequencial_nota_entrada = 103003");
  // a first closing confirms the key and warms the caches, the next is recorded
  GravaFechamento(Fechamento, host, kNota);
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_FechaNotaNaAutoridade", "BM_InstrucoesERespostaDaAutoridade", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  qunsetenv("KOVRA_PROGRAM_DIR");
  qunsetenv("KOVRA_TEMP_DIR");
  return 0;
}
