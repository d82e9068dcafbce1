// The demo's authorised notes and CT-e as its set-up leaves them (kovra-demo-notas): signed XML
// in the database and the tax authority's stand-in knowing the notes from the seed.
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "NotasDemo.h"
#include "TestDatabase.h"
#include "spdNFe.h"

#include <SupplierDocument.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An event's time as the plant in Goiás writes it now, with its offset -03:00.
QString Agora() { return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString("yyyy-MM-ddTHH:mm:ss"); }

TEST(NotasDemo, AuthorisedNotesCarryTheirSignedNfeProcAndStayProtected) {
  TestDatabase db;
  const TTestCertificates &certs = TTestCertificates::Shared();
  PGconn *admin = db.ConnectAdmin();
  // the browser's authorised and cancelled NF-e of both companies, its NFC-e and its CT-e, once
  EXPECT_EQ(AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir(), ConfiguracaoNfceDemo()), 12);
  EXPECT_EQ(AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir(), ConfiguracaoNfceDemo()), 0);
  EXPECT_EQ(NotasDemoAutorizadas(admin).size(), 11u);
  // the CT-e where its component keeps those it authorised
  QTemporaryDir pasta;
  GravaConhecimentosDemo(admin, pasta.path());
  // the CT-e of note 80009's freight: its key and protocol, and the note's, as the demo's dates made them
  const QString chaveCte = db.Scalar("SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 80009"),
                protocoloCte = db.Scalar("SELECT numero_protocolo FROM kovra_fis.cte WHERE id_cte = 80009"),
                chaveNota = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80009"),
                chaveNfce = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80008");
  QFile guardado(pasta.filePath(chaveCte + "-cte.xml"));
  ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
  PQfinish(admin);
  for (const char *id : {"80001", "80004", "80101", "80008"}) {
    const QByteArray xml = db.Scalar(QString("SELECT arquivo_nfe FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %1")
                                         .arg(id)).toUtf8();
    const QString chave = db.Scalar(QString("SELECT chave_acesso || '|' || numero_protocolo FROM kovra_nfe.nota_fiscal"
                                            " WHERE id_nota_fiscal = %1").arg(id));
    EXPECT_EQ(XmllintSchema(xml, "nfe/procNFe_v4.00.xsd"), "") << id;
    EXPECT_EQ(XmlsecVerify(xml, "infNFe"), 0) << id;
    EXPECT_TRUE(xml.contains("<chNFe>" + chave.section('|', 0, 0).toUtf8() + "</chNFe>")) << id;
    EXPECT_TRUE(xml.contains("<nProt>" + chave.section('|', 1).toUtf8() + "</nProt>")) << id;
  }
  // the NFC-e's QR code: its key, version, environment and token number, hashed with the token
  const QString nfce = db.Scalar("SELECT arquivo_nfe FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80008");
  const QString p = chaveNfce + "|2|2|1";
  EXPECT_TRUE(nfce.contains("<mod>65</mod>"));
  EXPECT_TRUE(nfce.contains(
      "<qrCode>https://nfeweb.sefaz.go.gov.br/nfeweb/sites/nfce/danfeNFCe?p=" + p + "|" +
      QCryptographicHash::hash((p + "CSC-DEMO-000001").toUtf8(), QCryptographicHash::Sha1).toHex().toUpper() +
      "</qrCode>"))
      << nfce.toStdString();
  // the CT-e of note 80009's freight, with that note's key and its own protocol
  const QByteArray cte =
      db.Scalar("SELECT arquivo_cte FROM kovra_fis.cte WHERE id_cte = 80009").toUtf8();
  EXPECT_EQ(guardado.readAll(), cte);
  EXPECT_EQ(XmllintSchema(cte, "cte/procCTe_v4.00.xsd"), "");
  EXPECT_EQ(XmlsecVerify(cte, "infCte"), 0);
  EXPECT_TRUE(cte.contains("<chCTe>" + chaveCte.toUtf8() + "</chCTe>"));
  EXPECT_TRUE(cte.contains("<nProt>" + protocoloCte.toUtf8() + "</nProt>"));
  EXPECT_TRUE(cte.contains("<chave>" + chaveNota.toUtf8() + "</chave>"));
  EXPECT_TRUE(cte.contains("<qrCodCTe>"));
  // what the set-up wrote is the authority's: the clerk cannot change it
  PGconn *clerk = db.ConnectAs("faturista", "faturista");
  ASSERT_EQ(PQstatus(clerk), CONNECTION_OK);
  for (const char *sql : {"UPDATE kovra_nfe.nota_fiscal SET arquivo_nfe = '<x/>' WHERE id_nota_fiscal = 80001",
                          "UPDATE kovra_fis.cte SET arquivo_cte = '<x/>' WHERE id_cte = 80009"}) {
    PGresult *r = PQexec(clerk, sql);
    EXPECT_NE(PQresultStatus(r), PGRES_COMMAND_OK) << sql;
    EXPECT_TRUE(QString::fromUtf8(PQresultErrorMessage(r)).contains("Regra do documento autorizado"))
        << PQresultErrorMessage(r);
    PQclear(r);
  }
  PQfinish(clerk);
}

// Without the NFC-e's token in its settings nothing is signed: no note half-made.
TEST(NotasDemo, WithoutTheNfceTokenNoDocumentIsWritten) {
  TestDatabase db;
  const TTestCertificates &certs = TTestCertificates::Shared();
  QTemporaryDir pasta;
  QFile ini(pasta.filePath("nfceConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[NFCe]\nIdTokenQrCode=000001\n");
  ini.close();
  PGconn *admin = db.ConnectAdmin();
  EXPECT_THROW(AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir(), ini.fileName()), std::exception);
  PQfinish(admin);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 80000 AND 80999"
                      " AND arquivo_nfe LIKE '%<Signature%'"), "0");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_fis.cte WHERE id_cte = 80009 AND arquivo_cte LIKE '%<Signature%'"), "0");
}

// The stand-in takes the seeded notes as notes it authorised: a letter of the authorised one is
// registered, one of the cancelled one refused; seeding again keeps the letters it took.
TEST(NotasDemo, TheTaxAuthorityKnowsTheSeededNotesAsItsOwn) {
  TestDatabase db;
  const TTestCertificates &certs = TTestCertificates::Shared();
  PGconn *admin = db.ConnectAdmin();
  AssinaNotasDemo(admin, certs.a1, certs.password, SchemaDir(), ConfiguracaoNfceDemo());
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
    return nfe.EnviarCCe(chave, "Correcao da quantidade de volumes: 14 caixas",
                         Agora(), "52", "1", sequencia, "-03:00");
  };
  EXPECT_TRUE(carta(autorizada, 3).contains("<cStat>135</cStat>"));
  EXPECT_TRUE(carta(cancelada, 1).contains("<cStat>218</cStat>"));

  FakeTaxAuthority reiniciada{SchemaDir(), certs.caPem};
  reiniciada.KeepState(pasta.filePath("notas.json"));
  reiniciada.Seed(semente);
  TspdNFe outra;
  ConfiguraParaAutoridade(outra, pasta.path(), "NFe", reiniciada.CertFile(), reiniciada.BaseURL());
  EXPECT_TRUE(outra.EnviarCCe(autorizada, "Correcao da quantidade de volumes: 15 caixas", Agora(), "52",
                              "1", 3, "-03:00")
                  .contains("<cStat>573</cStat>"));
}

// The supplier's documents to companies 1 and 2: made again alike on every set-up, stored where
// their XML came down once, and distributed by the seeded stand-in to their own recipient only.
TEST(NotasDemo, SuppliersDocumentsAreStoredOnceAndGoToTheirRecipients) {
  TestDatabase db;
  const TTestCertificates &certs = TTestCertificates::Shared();
  PGconn *admin = db.ConnectAdmin();
  const std::vector<TNotaDemo> feitos = AssinaDocumentosRecebidos(admin, certs.a1, certs.password, SchemaDir());
  const std::vector<TNotaDemo> deNovo = AssinaDocumentosRecebidos(admin, certs.a1, certs.password, SchemaDir());
  QTemporaryDir pasta;
  GravaSementeAutoridade(feitos, pasta.filePath("notas-demo.json"));
  PQfinish(admin);
  ASSERT_EQ(feitos.size(), 20u);
  ASSERT_EQ(deNovo.size(), feitos.size());
  for (size_t i = 0; i < feitos.size(); ++i) EXPECT_EQ(deNovo[i].NfeProc, feitos[i].NfeProc) << i;
  EXPECT_EQ(db.Scalar("SELECT string_agg(id_xmlnfe || ':' || tipo_consulta, ',' ORDER BY id_xmlnfe) FROM kovra_fis.mde_xmlnfe"
                      " WHERE chave IN (SELECT chave FROM kovra_fis.mde_consultaretorno)")
                .toStdString(),
            "101005:NFE,101006:NFE,101009:NFE,101022:NFE,110001:NFE");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_ven.item_multicte i JOIN kovra_ven.multicte_complementar c"
                      " ON c.cte_xml LIKE '%<cteProc%' WHERE i.cte_xml LIKE '%<cteProc%'"),
            "4");
  // the carriers' CT-e of the branch: each of its issuer by the key, billed by its invoice
  EXPECT_EQ(db.Scalar("SELECT string_agg(substr(cte_chave_acesso, 7, 14) || ':' || (cte_xml LIKE '%<emit><CNPJ>' ||"
                      " substr(cte_chave_acesso, 7, 14) || '%<fat><nFat>' || cte_numero || '</nFat><vOrig>%'), ','"
                      " ORDER BY id_item_multicte)"
                      " FROM kovra_ven.item_multicte WHERE id_item_multicte BETWEEN 111701 AND 111703"),
            "11011011000193:true,11011011000193:true,04252011000110:true");
  // the distributor's older CT-e, in the layout 2.00 and signed again, is the one file of the
  // received CT-e's folder, under its key
  GravaConhecimentosAnteriores(feitos, pasta.filePath("cte-recebidos"));
  const QString antigo = db.Scalar("SELECT chave FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 111014");
  EXPECT_EQ(QDir(pasta.filePath("cte-recebidos")).entryList(QDir::Files), QStringList{antigo + "-cte.xml"});
  QFile arquivo(pasta.filePath("cte-recebidos/" + antigo + "-cte.xml"));
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const TSupplierDocument lido = TSupplierDocument::Load(arquivo.readAll(), arquivo.fileName(), {SchemaDir(), certs.caPem});
  EXPECT_EQ(lido.Layout(), "2.00");
  EXPECT_EQ(lido.Value("emit.CNPJ").Text(), "11011011000193");

  const auto chave = [&](const char *id) {
    return db.Scalar(QString("SELECT chave FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = %1").arg(id));
  };
  FakeTaxAuthority autoridade{SchemaDir(), certs.caPem};
  autoridade.Seed(pasta.filePath("notas-demo.json"));
  EXPECT_EQ(autoridade.NoteState(chave("101007")), "101");
  TspdNFe nfe;
  ConfiguraParaAutoridade(nfe, pasta.path(), "NFe", autoridade.CertFile(), autoridade.BaseURL());
  EXPECT_TRUE(nfe.ConsultarDistribuicaoDFeChave("GO", "11222333000181", chave("101001")).contains("<cStat>138</cStat>"));
  EXPECT_TRUE(nfe.ConsultarDistribuicaoDFeChave("GO", "11222333000181", chave("101021")).contains("<cStat>640</cStat>"));

  // The desk's recorded events stand at the authority: the note under "ciência" comes whole and
  // a second "ciência" is a repeat; the CT-e's disagreement is withdrawn by its recorded protocol.
  EXPECT_TRUE(nfe.ConsultarDistribuicaoDFeChave("GO", "11222333000181", chave("101001")).contains("resNFe_v1.01.xsd"));
  EXPECT_TRUE(nfe.ConsultarDistribuicaoDFeChave("GO", "11222333000181", chave("101002")).contains("procNFe_v4.00.xsd"));
  // a note of a supplier still on the layout 3.10 comes whole in its own layout's proc
  EXPECT_TRUE(nfe.ConsultarDistribuicaoDFeChave("GO", "11222333000181", chave("111001")).contains("procNFe_v3.10.xsd"));
  EXPECT_TRUE(nfe.EnviarManifestacaoDestinatario(chave("101002"), "210210", "", Agora(), 1, "-03:00")
                  .contains("<cStat>573</cStat>"));
  TspdCTe cte;
  ConfiguraParaAutoridade(cte, pasta.path(), "CTe", autoridade.CertFile(), autoridade.BaseURL());
  EXPECT_TRUE(cte.CancelarDesacordo(chave("101012"), "352000000101012", Agora(), 1, "-03:00")
                  .contains("<cStat>135</cStat>"));
}

}  // namespace
