// The demo's authorised notes as its set-up leaves them (kovra-demo-notas): signed XML in the
// database and the tax authority's stand-in knowing them from the seed.
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "NotasDemo.h"
#include "TestDatabase.h"
#include "spdNFe.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(NotasDemo, AuthorisedNotesCarryTheirSignedNfeProcAndStayProtected) {
  TestDatabase db;
  const TTestCertificates &certs = TTestCertificates::Shared();
  PGconn *admin = db.ConnectAdmin();
  // the browser's authorised and cancelled NF-e of both companies, once
  EXPECT_EQ(AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir()), 10);
  EXPECT_EQ(AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir()), 0);
  EXPECT_EQ(NotasDemoAutorizadas(admin).size(), 10u);
  PQfinish(admin);
  for (const char *id : {"80001", "80004", "80101"}) {
    const QByteArray xml = db.Scalar(QString("SELECT arquivo_nfe FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %1")
                                         .arg(id)).toUtf8();
    const QString chave = db.Scalar(QString("SELECT chave_acesso || '|' || numero_protocolo FROM kovra_nfe.nota_fiscal"
                                            " WHERE id_nota_fiscal = %1").arg(id));
    EXPECT_EQ(XmllintSchema(xml, "nfe/procNFe_v4.00.xsd"), "") << id;
    EXPECT_EQ(XmlsecVerify(xml, "infNFe"), 0) << id;
    EXPECT_TRUE(xml.contains("<chNFe>" + chave.section('|', 0, 0).toUtf8() + "</chNFe>")) << id;
    EXPECT_TRUE(xml.contains("<nProt>" + chave.section('|', 1).toUtf8() + "</nProt>")) << id;
  }
  // what the set-up wrote is the authority's: the clerk cannot change it
  PGconn *clerk = db.ConnectAs("faturista", "faturista");
  ASSERT_EQ(PQstatus(clerk), CONNECTION_OK);
  PGresult *r = PQexec(clerk, "UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = '<x/>' WHERE id_nota_fiscal = 80001");
  EXPECT_NE(PQresultStatus(r), PGRES_COMMAND_OK);
  EXPECT_TRUE(QString::fromUtf8(PQresultErrorMessage(r)).contains("Regra do documento autorizado"))
      << PQresultErrorMessage(r);
  PQclear(r);
  PQfinish(clerk);
}

// The stand-in takes the seeded notes as notes it authorised: a letter of the authorised one is
// registered, one of the cancelled one refused; seeding again keeps the letters it took.
TEST(NotasDemo, TheTaxAuthorityKnowsTheSeededNotesAsItsOwn) {
  TestDatabase db;
  const TTestCertificates &certs = TTestCertificates::Shared();
  PGconn *admin = db.ConnectAdmin();
  AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir());
  QTemporaryDir pasta;
  const QString semente = pasta.filePath("notas-demo.json");
  GravaSementeAutoridade(NotasDemoAutorizadas(admin), semente);
  PQfinish(admin);
  const QString autorizada = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80001"),
                cancelada = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80004");

  FakeTaxAuthority autoridade{SchemaDir(), certs.caPem};
  autoridade.KeepState(pasta.filePath("notas.json"));
  autoridade.Seed(semente);
  EXPECT_EQ(autoridade.NoteState(autorizada), "100");
  EXPECT_EQ(autoridade.NoteState(cancelada), "101");
  TspdNFe nfe;
  ConfiguraParaAutoridade(nfe, pasta.path(), "NFe", autoridade.CertFile(), autoridade.BaseURL());
  const auto carta = [&](const QString &chave, int sequencia) {
    return nfe.EnviarCCe(chave, "Correcao da quantidade de volumes: 14 caixas", "2026-12-05T15:00:00", "52", "1",
                         sequencia, "-03:00");
  };
  EXPECT_TRUE(carta(autorizada, 3).contains("<cStat>135</cStat>"));
  EXPECT_TRUE(carta(cancelada, 1).contains("<cStat>218</cStat>"));

  FakeTaxAuthority reiniciada{SchemaDir(), certs.caPem};
  reiniciada.KeepState(pasta.filePath("notas.json"));
  reiniciada.Seed(semente);
  TspdNFe outra;
  ConfiguraParaAutoridade(outra, pasta.path(), "NFe", reiniciada.CertFile(), reiniciada.BaseURL());
  EXPECT_TRUE(outra.EnviarCCe(autorizada, "Correcao da quantidade de volumes: 15 caixas", "2026-12-05T15:01:00", "52",
                              "1", 3, "-03:00")
                  .contains("<cStat>573</cStat>"));
}

}  // namespace
