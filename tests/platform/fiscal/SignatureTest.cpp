#include "FiscalFixtures.h"
#include "XmlSchema.h"
#include "XmlSignature.h"
#include "spdNFe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TspdNFe signingComponent() {
  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(SchemaDir());
  nfe.SetCaminhoCertificado(certs.a1);
  nfe.SetSenhaCertificado(certs.password);
  return nfe;
}

// What the xmlsec1 program says of one signed note.
int xmlsecVerify(const QByteArray &xml) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  const QString file = certs.dir.path() + "/verify.xml";
  QFile f(file);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(xml);
  f.close();
  QProcess p;
  p.start("xmlsec1", {"--verify", "--id-attr:Id", "infNFe", "--trusted-pem", certs.caPem, file});
  p.waitForFinished(30000);
  return p.exitCode();
}

}  // namespace

TEST(Signature, SignedNoteIsAcceptedByXmlsecAndTheSchemaAndOneChangedByteFails) {
  TspdNFe nfe = signingComponent();
  const QString signedXml = nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("2001")));
  const QByteArray bytes = signedXml.toUtf8();
  EXPECT_TRUE(signedXml.contains("<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"));
  EXPECT_TRUE(signedXml.contains("<Reference URI=\"#NFe" + DemoNFeKey("2001") + "\">"));
  EXPECT_TRUE(signedXml.endsWith("</Signature></NFe>"));
  EXPECT_EQ(ValidateXml(bytes, SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
  EXPECT_EQ(xmlsecVerify(bytes), 0);
  EXPECT_EQ(VerifyXmlSignatures(bytes, "infNFe", TTestCertificates::Shared().caPem), "");

  QByteArray changed = bytes;
  changed.replace("<vNF>1500.00</vNF>", "<vNF>1500.01</vNF>");
  ASSERT_NE(changed, bytes);
  EXPECT_NE(xmlsecVerify(changed), 0);
  EXPECT_NE(VerifyXmlSignatures(changed, "infNFe", TTestCertificates::Shared().caPem), "");
}

TEST(Signature, EveryNoteOfALotIsSignedOnItsOwn) {
  TspdNFe nfe = signingComponent();
  const QString lot = nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("2002") + "\n" + DemoNFeTx2("2003")));
  EXPECT_EQ(lot.count("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), 2);
  EXPECT_EQ(VerifyXmlSignatures(lot.toUtf8(), "infNFe", TTestCertificates::Shared().caPem), "");
  // Signing again replaces the signature rather than adding one.
  EXPECT_EQ(nfe.AssinarNota(lot).count("<Signature "), 2);
}

TEST(Signature, SignedManifestAndCTeFollowTheirSchemasAndVerify) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdMDFe mdfe;
  TspdCTe cte;
  for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&mdfe, &cte}) {
    c->SetDiretorioEsquemas(SchemaDir());
    c->SetCaminhoCertificado(certs.a1);
    c->SetSenhaCertificado(certs.password);
  }
  const QByteArray signedMDFe = mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(DemoMDFeTx2("601"))).toUtf8();
  EXPECT_EQ(ValidateXml(signedMDFe, SchemaDir() + "/mdfe/mdfe_v3.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(signedMDFe, "infMDFe", certs.caPem), "");
  const QByteArray signedCTe = cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("602"))).toUtf8();
  EXPECT_EQ(ValidateXml(signedCTe, SchemaDir() + "/cte/cte_v4.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(signedCTe, "infCte", certs.caPem), "");
}

TEST(Signature, XmlWithADtdIsRefused) {
  TspdNFe nfe = signingComponent();
  const QString withDtd = "<!DOCTYPE NFe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><NFe><infNFe Id=\"NFe1\">&x;</infNFe></NFe>";
  EXPECT_THROW(nfe.AssinarNota(withDtd), EspdCertificateError);
  EXPECT_FALSE(IsSafeWellFormedXml(withDtd.toUtf8()));
}

TEST(Danfe, PdfCarriesTheKeyAsAReadableBarCodeAndTheHomologationNotice) {
  TspdNFe nfe = signingComponent();
  const QString key = DemoNFeKey("5001");
  const QString proc = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                       nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("5001"))) +
                       "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chNFe>" + key +
                       "</chNFe><dhRecbto>2024-03-05T14:10:00-03:00</dhRecbto><nProt>152240000000001</nProt>"
                       "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
  QTemporaryDir dir;
  const QString pdf = dir.path() + "/danfe.pdf";
  nfe.ExportarDanfe("1", proc, "Danfe\\retrato.rtm", 1, pdf);
  QProcess png;
  png.start("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, dir.path() + "/danfe"});
  ASSERT_TRUE(png.waitForFinished(60000));
  if (qEnvironmentVariableIsSet("KOVRA_KEEP_DANFE")) QFile::copy(pdf, qEnvironmentVariable("KOVRA_KEEP_DANFE"));
  QProcess zbar;
  zbar.start("zbarimg", {"--quiet", "--raw", dir.path() + "/danfe.png"});
  ASSERT_TRUE(zbar.waitForFinished(60000));
  EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), key);
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString page = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(page.contains("SEM VALOR FISCAL"));
  EXPECT_TRUE(page.contains("FRIGORIFICO VALE DO RIO VERDE LTDA"));
  EXPECT_TRUE(page.contains("CARNE BOVINA CONGELADA - TRASEIRO"));
  EXPECT_TRUE(page.contains("152240000000001"));
  EXPECT_THROW(nfe.ExportarDanfe("1", proc, "Danfe\\paisagem.rtm", 1, pdf), EspdConfigError);
}
