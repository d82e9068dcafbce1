// One correction letter sent in component mode from the letter screen (the note's consult at
// the authority, the number under the note's lock, the letter, its insert and commit), against
// the same authority requests and statements run raw (goal: at most 1.5x), in one run. Each
// round sends the demo note 8001's first letter: the note is signed anew and seeded at the
// authority, which then knows it without letters.
#include <Dialogs.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BenchCluster.h"
#include "BenchHost.h"
#include "Biblioteca.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "NotasDemo.h"
#include "RatioReporter.h"
#include "TestDatabase.h"
#include "U_CartaCorrecaoEletronicaComponente.h"
#include "U_CartaCorrecaoEletronicaDetalhe.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "spdNFe.h"

namespace {

TestDatabase *banco = nullptr;
FakeTaxAuthority *autoridade = nullptr;
TScriptedDialogs *dialogos = nullptr;
QString semente, chave;
const QString Texto = "Correção da quantidade de volumes: 14 caixas";

// The note without letters, authorised anew under another protocol: the authority knows it
// again without events.
void Renova() {
  static int vez = 0;
  banco->Exec("DELETE FROM kovra_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 80001");
  banco->Exec(QString("UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = '<nfeProc/>', numero_protocolo = '1522699%1'"
                      " WHERE id_nota_fiscal = 80001").arg(++vez, 8, 10, QChar('0')));
  PGconn *admin = banco->ConnectAdmin();
  AssinaNotasDemo(admin, TTestCertificates::Shared().a1, TTestCertificates::Shared().password, SchemaDir());
  GravaSementeAutoridade(NotasDemoAutorizadas(admin), semente);
  PQfinish(admin);
  autoridade->Seed(semente);
}

void BM_EnviaCartaPelaTela(benchmark::State &state) {
  dialogos->OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    for (auto _ : state) {
      state.PauseTiming();
      Renova();
      dialogos->OnModal("F_CartaCorrecaoEletronicaDetalhe", [](TForm &detalhe) {
        auto &d = static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(detalhe);
        d.cxMemoTextoCorrecao->SetText(Texto);
        Application->Invoke(d.B_Grava, [&d] { d.B_Grava->Click(); });
        if (detalhe.ModalResult() == mrNone) detalhe.SetModalResult(mrCancel);
      });
      // the recipient has no address for invoices: the letter is not mailed
      dialogos->Answer(mrOk, "Carta de Correção enviada com sucesso!");
      state.ResumeTiming();
      Application->Invoke(tela.B_Novo, [&tela] { tela.B_Novo->Click(); });
      if (tela.getcStat() != "135") state.SkipWithError("the letter was not registered");
    }
    form.SetModalResult(mrOk);
  });
  Application->CreateForm(F_CartaCorrecaoEletronicaComponente);
  short quantidade = 0;
  F_CartaCorrecaoEletronicaComponente->gerenciarCCE(80001, quantidade);
  delete F_CartaCorrecaoEletronicaComponente;
  F_CartaCorrecaoEletronicaComponente = nullptr;
}

// The same consult and letter at the authority, and the statements of the send, run raw.
void BM_RequisicoesEComandosCrus(benchmark::State &state) {
  TDatabase *db = DataModule_Library->Database1;
  auto nfe = CriaComponenteNFe(1);
  for (auto _ : state) {
    state.PauseTiming();
    Renova();
    state.ResumeTiming();
    if (!nfe->ConsultarNF(chave).contains("<cStat>100</cStat>")) state.SkipWithError("the note is not authorised");
    db->StartTransaction();
    db->RunNative("SELECT id_nota_fiscal FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80001 FOR UPDATE", {});
    db->RunNative("SELECT coalesce(max(sequencial_evento), 0) + 1 FROM kovra_nfe.nota_fiscal_cce"
                  " WHERE id_nota_fiscal = 80001", {});
    const QString carta = nfe->EnviarCCe(chave, Texto, "2026-12-05T15:00:00", "52", "1", 1, "-03:00");
    if (!carta.contains("<cStat>135</cStat>")) state.SkipWithError("the letter was not registered");
    db->RunNative("INSERT INTO kovra_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao,"
                  " sequencial_evento, data_registro_evento, xml, numero_protocolo) VALUES"
                  " (nextval('kovra_nfe.sq_nota_fiscal_cce'), 80001, $1, 1, now(), $2, '152260000000001')",
                  {Texto, carta});
    db->Commit();
  }
}

BENCHMARK(BM_EnviaCartaPelaTela)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RequisicoesEComandosCrus)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv) {
  UseTestCluster();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TestDatabase db;
  banco = &db;
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority{SchemaDir(), certs.caPem};
  autoridade = &authority;
  QTemporaryDir programa;
  semente = programa.filePath("notas-demo.json");
  qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
  qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
  QFile ini(programa.filePath("nfeConfig.ini"));
  ini.open(QIODevice::WriteOnly);
  ini.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
  ini.close();
  db.Exec(QString("UPDATE kovra_nfe.parametros SET caminho_certificado = '%1', senha_certificado = '%2'"
                  " WHERE codigo_empresa = 1").arg(certs.a1, certs.password));
  db.Exec("DELETE FROM kovra_ven.entidade_email WHERE id_entidade = 1");
  db.Exec("DELETE FROM kovra.permissao_usuario");
  db.Exec("INSERT INTO kovra.permissao_usuario (username, form, no_insert, no_update, no_delete)"
          " VALUES ('FATURISTA', '*', 0, 0, 0)");
  chave = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80001");
  PGconn *host = ConectaComoHostBench(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  // A box nothing was queued for is a failure of the run.
  TScriptedDialogs dialogs;
  dialogos = &dialogs;
  dialogs.OnUnexpected = [](const QString &what) {
    QString log;
    if (F_CartaCorrecaoEletronicaDetalhe)
      for (int i = 0; i < F_CartaCorrecaoEletronicaDetalhe->logProgresso->Lines()->Count(); ++i)
        log += "\n" + F_CartaCorrecaoEletronicaDetalhe->logProgresso->Lines()->Strings(i);
    qFatal("%s%s", qPrintable(what), qPrintable(log));
  };
  RatioReporter reporter;
  reporter.RunRounds();
  reporter.PrintRatio("BM_EnviaCartaPelaTela", "BM_RequisicoesEComandosCrus", 1.5);
  FinalizaBiblioteca();
  PQfinish(host);
  return 0;
}
