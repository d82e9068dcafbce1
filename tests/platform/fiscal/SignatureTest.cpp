/*
 * Signs demo fiscal documents and checks the result from two sides: the outside xmlsec tool and
 * the program's own VerifyXmlSignatures. A component needs its schema directory, certificate and
 * password before use; text in the Tx2 form is then converted to XML, signed, and either validated
 * or printed. The printing tests write PDFs to a temporary directory and turn them back into text
 * and bar code contents with command line tools, so they judge what a reader or scanner would get.
 * The number handed to the demo builders also fixes the access key, which is how expected keys are
 * computed without parsing the output.
 */
#include "FiscalFixtures.h"
#include "KitConfig.h"
#include "PrintPreview.h"
#include "Shell.h"
#include "XmlSchema.h"
#include "XmlSignature.h"
#include "spdNFe.h"

#include <QApplication>
#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returned by value and ready to sign. Components of other types get the same three settings by
// hand in their tests, because this helper builds a TspdNFe.
TspdNFe signingComponent() {
  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(SchemaDir());
  nfe.SetCaminhoCertificado(certs.a1);
  nfe.SetSenhaCertificado(certs.password);
  return nfe;
}

}  // namespace

TEST(Signature, SignedNoteIsAcceptedByXmlsecAndTheSchemaAndOneChangedByteFails) {
  TspdNFe nfe = signingComponent();
  const QString signedXml = nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("2001")));
  const QByteArray bytes = signedXml.toUtf8();
  EXPECT_TRUE(signedXml.contains("<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"));
  // The reference must point at the Id of infNFe, which is "NFe" followed by the access key;
  // building the key from the same "2001" ties the signature to this note.
  EXPECT_TRUE(signedXml.contains("<Reference URI=\"#NFe" + DemoNFeKey("2001") + "\">"));
  EXPECT_TRUE(signedXml.endsWith("</Signature></NFe>"));
  // Success looks different in the three checks: an empty list from the schema, 0 from xmlsec, and
  // an empty string from VerifyXmlSignatures.
  EXPECT_EQ(ValidateXml(bytes, SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
  EXPECT_EQ(XmlsecVerify(bytes, "infNFe"), 0);
  EXPECT_EQ(VerifyXmlSignatures(bytes, "infNFe", TTestCertificates::Shared().caPem), "");

  QByteArray changed = bytes;
  changed.replace("<vNF>1500.00</vNF>", "<vNF>1500.01</vNF>");
  // replace() leaves the bytes as they were when the text is not found. Without this stop, a demo
  // note with another total would reach the checks below unaltered and fail them for a misleading
  // reason.
  ASSERT_NE(changed, bytes);
  EXPECT_NE(XmlsecVerify(changed, "infNFe"), 0);
  EXPECT_NE(VerifyXmlSignatures(changed, "infNFe", TTestCertificates::Shared().caPem), "");
}

TEST(Signature, EveryNoteOfALotIsSignedOnItsOwn) {
  TspdNFe nfe = signingComponent();
  // Two Tx2 notes joined by a line break are converted and signed in one call, giving a single XML
  // text with both.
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
  // Pointers to the common base let one loop set up both components; a list of base values would
  // slice them and configure copies.
  for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&mdfe, &cte}) {
    c->SetDiretorioEsquemas(SchemaDir());
    c->SetCaminhoCertificado(certs.a1);
    c->SetSenhaCertificado(certs.password);
  }
  // Each kind has its own converter, signing method and signed element: infMDFe here, infCte for
  // the CT-e below. The element name passed to the verifier has to match.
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
  // The signer and the stand-alone check are tested apart, so dropping the DTD refusal from either
  // one is noticed.
  EXPECT_THROW(nfe.AssinarNota(withDtd), EspdCertificateError);
  EXPECT_FALSE(IsSafeWellFormedXml(withDtd.toUtf8()));
}

namespace {

// The texts of a PDF and the bar code read back from its page at 300 dpi.
QPair<QString, QString> readBack(const QString &pdf) {
  // With -singlefile the image is named exactly pdf + "-page.png", with no page number added, and
  // zbarimg below relies on that name. The wait matters too, since the image must be complete
  // before it is read. If a tool cannot start, its output is empty and the caller's expectations
  // fail.
  QProcess png;
  png.start("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, pdf + "-page"});
  png.waitForFinished(60000);
  // The PDFs sit in a temporary directory that disappears with the test, so this variable names an
  // existing directory to keep them in. QFile::copy does not overwrite, so a form left there by an
  // earlier run stays.
  if (qEnvironmentVariableIsSet("KOVRA_KEEP_FORMS"))
    QFile::copy(pdf, qEnvironmentVariable("KOVRA_KEEP_FORMS") + "/" + QFileInfo(pdf).fileName());
  QProcess zbar;
  // --raw leaves out the symbology prefix, so a line of output is the bare content of one code and
  // can be compared with a key.
  zbar.start("zbarimg", {"--quiet", "--raw", pdf + "-page.png"});
  zbar.waitForFinished(60000);
  QProcess text;
  text.start("pdftotext", {pdf, "-"});
  text.waitForFinished(60000);
  return {QString::fromUtf8(text.readAllStandardOutput()), QString::fromLatin1(zbar.readAllStandardOutput()).trimmed()};
}

QString protocol(const char *tag, const char *keyTag, const char *version, const QString &key) {
  // The arguments are substituted in one pass, so a percent sign inside a value would not be
  // expanded again. %3 appears twice because it opens and closes the key element, for example
  // chNFe.
  return QString("<%1 versao=\"%2\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><%3>%4</%3>"
                 "<dhRecbto>2024-03-05T14:10:00-03:00</dhRecbto><nProt>152240000000001</nProt><cStat>100</cStat>"
                 "<xMotivo>Autorizado o uso</xMotivo></infProt></%1>")
      .arg(tag, version, keyTag, key);
}

}  // namespace

TEST(PrintedForms, DanfeDacteAndDamdfeCarryTheKeyAsAReadableBarCodeAndTheHomologationNotice) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdNFe nfe = signingComponent();
  TspdCTe cte;
  TspdMDFe mdfe;
  for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&cte, &mdfe}) {
    c->SetDiretorioEsquemas(SchemaDir());
    c->SetCaminhoCertificado(certs.a1);
    c->SetSenhaCertificado(certs.password);
  }
  QTemporaryDir dir;
  // The third argument is the document model within the key, 57 for the CT-e and 58 for the MDF-e.
  // The numbers must match those given to the Tx2 builders below, or the bar code will carry
  // another key.
  const QString nfeKey = DemoNFeKey("5001"), cteKey = DemoNFeKey("5002", "1", "57"),
                mdfeKey = DemoNFeKey("5003", "1", "58");
  nfe.ExportarDanfe("1",
                    "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
                        nfe.AssinarNota(nfe.ConverterLoteParaXml(DemoNFeTx2("5001"))) +
                        protocol("protNFe", "chNFe", "4.00", nfeKey) + "</nfeProc>",
                    "Danfe\\retrato.rtm", 1, dir.path() + "/danfe.pdf");
  cte.ExportarDACTEParaPDF("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" +
                               cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("5002"))) +
                               protocol("protCTe", "chCTe", "4.00", cteKey) + "</cteProc>",
                           "Dacte\\retrato.rtm", dir.path() + "/dacte.pdf");
  // The manifest is printed from the signed XML alone, without a protocol around it, so its row
  // below expects no protocol number.
  mdfe.ExportarMDFe(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(DemoMDFeTx2("5003"))), dir.path() + "/damdfe.pdf");

  const struct {
    const char *file;
    QString key;
    QStringList texts;
  } forms[] = {
      {"danfe.pdf", nfeKey, {"DANFE", "SEM VALOR FISCAL", "CARNE BOVINA CONGELADA - TRASEIRO", "152240000000001"}},
      {"dacte.pdf", cteKey, {"DACTE", "SEM VALOR FISCAL", "0010 0210 0001 2342", "350,00"}},
      {"damdfe.pdf", mdfeKey, {"DAMDFE", "SEM VALOR FISCAL", "0010 0110 0001 2345", "ABC1D23", "JOAO DA SILVA"}},
  };
  for (const auto &f : forms) {
    const auto [text, barCode] = readBack(dir.path() + "/" + f.file);
    // A page may yield several codes, one per line, so the key has to be among them rather than be
    // the whole output.
    EXPECT_TRUE(barCode.split('\n').contains(f.key)) << f.file << ": " << barCode.toStdString();
    for (const QString &t : f.texts) EXPECT_TRUE(text.contains(t)) << f.file << ": " << t.toStdString();
  }

  // "Preview" opens the DANFE through the shell: a PDF shows in the program's own window
  int paginas = 0;
  // The hook captures a local by reference and is therefore cleared right after ShellOpen. The
  // count starts at 0, so the later comparison with 1 also proves that the preview was opened.
  SetPreviewHook([&](TPrintPreviewDialog &preview) {
    paginas = preview.Viewer()->PageCount();
    preview.resize(900, 1000);
    preview.show();
    QApplication::processEvents();
    QDir().mkpath(KOVRA_BUILD_BIN_DIR "/../screens");
    preview.grab().save(KOVRA_BUILD_BIN_DIR "/../screens/danfe-preview.png");
  });
  EXPECT_TRUE(ShellOpen(dir.path() + "/danfe.pdf"));
  SetPreviewHook(nullptr);
  EXPECT_EQ(paginas, 1);

  EXPECT_THROW(cte.ExportarDACTEParaPDF("<cteProc/>", "Dacte\\paisagem.rtm", dir.path() + "/x.pdf"), EspdConfigError);
  // A CTe root given to the DANFE export is reported as a schema error, a different type from the
  // configuration error above.
  EXPECT_THROW(nfe.ExportarDanfe("1", "<CTe/>", "", 1, dir.path() + "/x.pdf"), EspdSchemaError);
}

TEST(PrintedForms, NfceCarriesItsQrCodeInTheXmlAndOnTheDanfce) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  QTemporaryDir dir;
  QFile ini(dir.path() + "/nfceConfig.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[NFCe]\nDiretorioEsquemas=%1\nTokenQrCode=CSC-SEGREDO-123\nIdTokenQrCode=000001\n"
                    "UrlQrCode=https://nfce.sefaz.go.gov.br/qrcode\nUrlChave=www.sefaz.go.gov.br/nfce/consulta\n")
                .arg(SchemaDir())
                .toUtf8());
  // Closing flushes the buffered text to disk before LoadConfig reads the file by name.
  ini.close();
  TspdNFCe nfce;
  nfce.LoadConfig(ini.fileName());
  nfce.SetCaminhoCertificado(certs.a1);
  nfce.SetSenhaCertificado(certs.password);
  const QString key = DemoNFeKey("6001", "1", "65");
  const QString xml = nfce.AssinarNota(nfce.ConverterLoteParaXml(DemoNFeTx2("6001", "1", "65")));
  EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(xml.toUtf8(), "infNFe", certs.caPem), "");
  // The hash is taken over the parameters with the token appended directly, with no separator, and
  // written as upper case hexadecimal. The configured id 000001 appears in the parameters as plain
  // 1.
  const QString p = key + "|2|2|1";
  const QString hash = QString::fromLatin1(
      QCryptographicHash::hash((p + "CSC-SEGREDO-123").toUtf8(), QCryptographicHash::Sha1).toHex().toUpper());
  const QString qr = "https://nfce.sefaz.go.gov.br/qrcode?p=" + p + "|" + hash;
  EXPECT_TRUE(xml.contains("<infNFeSupl><qrCode>" + qr + "</qrCode>")) << xml.toStdString();
  // The token goes into the hash but must not itself reach the XML, which is handed to customers.
  EXPECT_FALSE(xml.contains("CSC-SEGREDO-123"));

  nfce.ExportarDanfce(xml, dir.path() + "/danfce.pdf");
  const auto [text, codes] = readBack(dir.path() + "/danfce.pdf");
  // Strict equality also requires the QR code to be the one code read from the page; readBack has
  // already trimmed the final line break.
  EXPECT_EQ(codes, qr);
  EXPECT_TRUE(text.contains("DANFE NFC-e")) << text.toStdString();
  EXPECT_TRUE(text.contains("SEM VALOR FISCAL"));

  // This component has the schemas and the certificate but none of the QR code settings, so a note
  // of model 65 must end in a configuration error instead of being signed without its code.
  TspdNFCe unset;
  unset.SetDiretorioEsquemas(SchemaDir());
  unset.SetCaminhoCertificado(certs.a1);
  unset.SetSenhaCertificado(certs.password);
  EXPECT_THROW(unset.AssinarNota(unset.ConverterLoteParaXml(DemoNFeTx2("6002", "1", "65"))), EspdConfigError);
}
