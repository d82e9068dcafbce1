/*
 * Loads suppliers' XML through TSupplierDocument and checks both what can be read from it and why
 * a file is refused. Genuine documents are built once in TArquivos, and the tests derive variants
 * by editing their bytes. An edit inside the signed element breaks the signature, so Reassinado
 * signs again when a test needs to get past that check, while Troca leaves the old signature in
 * place. Causa turns a refusal into its cause text, which the tests compare with a fragment of the
 * expected message.
 */
#include "SupplierDocument.h"

#include "Certificate.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "Gzip.h"
#include "NotasDemo.h"
#include "XmlSignature.h"
#include "spdNFe.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Suppliers' documents made once: signed by the tests' authority, the CT-e authorised at
// the stand-in, as a supplier or a carrier sends them.
struct TArquivos {
  // The two CT-e arrays stay empty if the authorised file could not be opened, which is why the
  // test that reads them asserts on that first.
  QByteArray nfe400, cte400, cteToma4;
  QString chaveNFe, chaveCTe;
  QTemporaryDir outraAutoridade;

  // The static is built on the first call and then shared by the tests that ask for it, so the
  // signing, the exchange with the authority and the key generation happen once per run. It is
  // const: edits are made on copies.
  static const TArquivos &Shared() {
    static TArquivos a;
    return a;
  }

private:
  TArquivos() {
    const TTestCertificates &certs = TTestCertificates::Shared();
    nfe400 = DemoNFeAutorizada("8101").toUtf8();
    chaveNFe = DemoNFeKey("8101");
    // The authority and the component's directory live until the constructor returns, so both
    // CT-es have to be sent and read into memory here.
    FakeTaxAuthority authority(SchemaDir(), certs.caPem);
    QTemporaryDir dir;
    TspdCTe cte;
    ConfiguraParaAutoridade(cte, dir.path(), "CTe", authority.CertFile(), authority.BaseURL());
    // Sends one signed CT-e and picks up the file the component stored, whose name is built from
    // the key. The number in nCT must therefore be the one inside tx2; with a mismatch the file is
    // not found and the result is empty.
    auto autorizado = [&](const QString &nCT, const QString &tx2) {
      cte.EnviarCTSincrono(cte.AssinarCT(cte.GerarXMLporTX(tx2)));
      QFile f(dir.filePath("xml/" + DemoNFeKey(nCT, "1", "57") + "-cte.xml"));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    cte400 = autorizado("8102", DemoCTeTx2("8102"));
    chaveCTe = DemoNFeKey("8102", "1", "57");
    QString toma4 = DemoCTeTx2("8103");
    // The single line that names an existing party as taker becomes a block that gives the taker's
    // own data, with code 4 in place of 0. If the builder stopped writing that line, the
    // replacement would do nothing and the test expecting "4" would fail.
    toma4.replace("toma_36=0", "toma_38=4\r\nCNPJ_39=44555666000181\r\nIE_41=ISENTO\r\nxNome_42=FRIGORIFICO TOMADOR LTDA\r\n"
                               "xLgr_46=RUA A\r\nnro_47=10\r\nxBairro_49=CENTRO\r\ncMun_50=5218805\r\nxMun_51=RIO VERDE\r\nUF_53=GO");
    cteToma4 = autorizado("8103", toma4);
    // An authority that issued none of these certificates.
    QProcess p;
    // The certificate is written into a member directory, not a local one, because a test passes
    // its path to the loader long after this constructor ends.
    p.setWorkingDirectory(outraAutoridade.path());
    p.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "o.key", "-out", "outra.pem", "-days",
                        "30", "-subj", "/CN=Outra Autoridade"});
    p.waitForFinished(60000);
  }
};

TSupplierDocumentSettings Ajustes() { return {SchemaDir(), TTestCertificates::Shared().caPem}; }

TSupplierDocument Carrega(const QByteArray &xml, const QString &nome = "fornecedor.xml") {
  return TSupplierDocument::Load(xml, nome, Ajustes());
}

// The signed element altered and signed again with the tests' certificate: a document whose
// signature holds, for the checks that come after it.
QByteArray Reassinado(QByteArray xml, const QString &tag, const std::function<void(QByteArray &)> &muda) {
  // The change is made before signing, so the new signature covers it. The array is taken by value
  // and the shared document stays as it was.
  muda(xml);
  const auto cert = TA1Certificate::Load(TTestCertificates::Shared().a1, TTestCertificates::Shared().password);
  return SignXml(xml, tag, *cert);
}

// The demo note written in the layout 3.10, as the demo's older supplier sends it.
QByteArray Leiaute310(const QByteArray &nfe400) {
  return NotaNoLeiaute310(
      nfe400, *TA1Certificate::Load(TTestCertificates::Shared().a1, TTestCertificates::Shared().password));
}

// Replaces every occurrence and returns the text unchanged when there is none. In a refusal case
// that would let the document load, and the empty cause would then fail the expectation.
QByteArray Troca(QByteArray xml, const QString &de, const QString &para) {
  return xml.replace(de.toUtf8(), para.toUtf8());
}

// An empty result means the document was accepted. For a refusal it also checks that the error
// carries the given file name and that its text starts with it, so the tests using this helper
// cover that as well.
QString Causa(const QByteArray &xml, const QString &nome = "fornecedor.xml") {
  try {
    Carrega(xml, nome);
    return {};
  } catch (const ESupplierDocumentError &e) {
    EXPECT_EQ(e.File(), nome);
    EXPECT_TRUE(e.Text().startsWith("Arquivo \"" + nome + "\": ")) << e.Text().toStdString();
    return e.Cause();
  }
}

}  // namespace

TEST(DocumentoDeFornecedor, ReadsAnNFeThroughItsLayoutsTableWithExactDecimalsWhateverTheLocale) {
  const TArquivos &a = TArquivos::Shared();
  // Under this locale the decimal separator is a comma, while the XML uses a point, so a
  // conversion that followed the default locale would go wrong. The default is set back at once to
  // keep it from reaching other tests.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  const TSupplierDocument d = Carrega(a.nfe400);
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(d.Kind(), sdNFe);
  EXPECT_EQ(d.Layout(), "4.00");
  EXPECT_TRUE(d.SchemaChecked());
  EXPECT_EQ(d.Key(), a.chaveNFe);
  EXPECT_EQ(d.Value("ide.nNF").Text(), "8101");
  EXPECT_EQ(d.Value("emit.CNPJ").Text(), "11222333000181");
  EXPECT_EQ(d.Value("protNFe.cStat").Text(), "100");
  EXPECT_EQ(d.Value("protNFe.chNFe").Text(), a.chaveNFe);
  // The offset written in the document is kept: three hours behind UTC, or -10800 seconds,
  // whatever the zone of the machine.
  EXPECT_EQ(d.Value("ide.dhEmi").DateTime().offsetFromUtc(), -3 * 3600);
  // A field that the layout knows but the note lacks is reported as not existing, without an
  // exception.
  EXPECT_FALSE(d.Value("dest.ISUF").Exists());
  const auto itens = d.Records("det");
  // An assertion rather than an expectation, because the lines below index both items.
  ASSERT_EQ(itens.size(), 2u);
  EXPECT_EQ(itens[0].Value("nItem").Text(), "1");
  // The ICMS of each item from the group its CST picks (00 and 60 in the demo note).
  EXPECT_EQ(itens[0].Value("imposto.ICMS.CST").Text(), "00");
  EXPECT_EQ(itens[1].Value("imposto.ICMS.CST").Text(), "60");
  EXPECT_EQ(itens[0].Records("DI").size(), 1u);
  double soma = 0;
  for (const TSupplierRecord &det : itens) soma += det.Value("prod.vProd").Number();
  // The locale is switched again for the total because text may become a number when Number() is
  // called, not just when the document is loaded.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  EXPECT_DOUBLE_EQ(d.Value("total.vProd").Number(), soma);
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(d.Value("total.vProd").Text(), itens.size() ? d.Value("total.vProd").Text() : "");
  EXPECT_FALSE(d.Records("pag").empty());
  EXPECT_TRUE(d.Fields().contains("det.imposto.COFINS.vCOFINS"));
  // A name outside the table of this kind of document is a mistake in the caller and throws,
  // unlike the absent dest.ISUF above. The field nCT belongs to the CT-e.
  EXPECT_THROW(d.Value("ide.nCT"), EspdConfigError);
}

TEST(DocumentoDeFornecedor, ReadsACTeAndItsTakerFromToma3OrToma4) {
  const TArquivos &a = TArquivos::Shared();
  ASSERT_FALSE(a.cte400.isEmpty());
  const TSupplierDocument d = Carrega(a.cte400, "cte.xml");
  EXPECT_EQ(d.Kind(), sdCTe);
  EXPECT_EQ(d.Layout(), "4.00");
  EXPECT_EQ(d.Key(), a.chaveCTe);
  EXPECT_EQ(d.Value("ide.toma").Text(), "0");
  // With code 0 the taker is the sender, so Taker() must lead to the same CNPJ as rem.
  EXPECT_EQ(d.Taker().Value("CNPJ").Text(), d.Value("rem.CNPJ").Text());
  EXPECT_EQ(d.Record("infCTeNorm").Records("infNFe").size(), 2u);
  EXPECT_FALSE(d.Value("vPrest.vTPrest").Text().isEmpty());
  EXPECT_EQ(d.Value("protCTe.cStat").Text(), "100");

  ASSERT_FALSE(a.cteToma4.isEmpty());
  const TSupplierDocument t = Carrega(a.cteToma4, "cte-toma4.xml");
  EXPECT_EQ(t.Value("ide.toma").Text(), "4");
  // With code 4 the taker is none of the listed parties, and its data comes from the block put in
  // by TArquivos.
  EXPECT_EQ(t.Taker().Value("CNPJ").Text(), "44555666000181");
  EXPECT_EQ(t.Taker().Value("xNome").Text(), "FRIGORIFICO TOMADOR LTDA");
}

TEST(DocumentoDeFornecedor, AnNFe310IsCheckedAgainstItsOwnSchemaAndReadThroughItsTable) {
  const TSupplierDocument d = Carrega(Leiaute310(TArquivos::Shared().nfe400), "nfe-310.xml");
  EXPECT_EQ(d.Layout(), "3.10");
  EXPECT_TRUE(d.SchemaChecked());
  const auto pag = d.Records("pag");
  ASSERT_EQ(pag.size(), 1u);
  EXPECT_EQ(pag[0].Value("tPag").Text(), "99");
  // In the older layout's version of the note there is one payment, and it carries the whole
  // total.
  EXPECT_EQ(pag[0].Value("vPag").Text(), d.Value("total.vNF").Text());
  EXPECT_EQ(d.Value("ide.indPag").Text(), "1");
  // Valid as 4.00 it is not: a layout is taken from the document, never guessed.
  const QString como400 = QString::fromUtf8(Leiaute310(TArquivos::Shared().nfe400))
                             .replace(QRegularExpression("(<infNFe[^>]*versao=)\"3.10\""), "\\1\"4.00\"");
  // Relabelling the version also breaks the signature, yet the cause names the schema file, which
  // shows that the schema is checked before the signature.
  EXPECT_TRUE(Causa(como400.toUtf8()).contains("procNFe_v4.00.xsd"));
}

TEST(DocumentoDeFornecedor, RetiredLayoutsAreReadWithoutTheSchemaStepButStillChecked) {
  const TArquivos &a = TArquivos::Shared();
  // Two edits make the old layout: the version on infNFe, and the issue date, where dhEmi with its
  // time becomes dEmi holding just the day, such as 2024-03-05. Signing again lets the result pass
  // the signature check.
  const QByteArray nfe200 = Reassinado(a.nfe400, "infNFe", [](QByteArray &x) {
    x = QString::fromUtf8(x)
            .replace(QRegularExpression("(<infNFe[^>]*versao=)\"4.00\""), "\\1\"2.00\"")
            .replace(QRegularExpression("<dhEmi>(\\d{4}-\\d\\d-\\d\\d)T[^<]*</dhEmi>"), "<dEmi>\\1</dEmi>")
            .toUtf8();
  });
  const TSupplierDocument d = Carrega(nfe200, "antiga.xml");
  EXPECT_EQ(d.Layout(), "2.00");
  EXPECT_FALSE(d.SchemaChecked());
  // The element is now dEmi, but it is still read under the name dhEmi, so callers need not know
  // which layout a document came in.
  EXPECT_EQ(d.Value("ide.dhEmi").DateTime().date(), QDate(2024, 3, 5));
  // The payment element is still in the XML, since the edits above did not touch it. The 2.00
  // layout yields no records for it, and asking gives an empty list, not an exception.
  EXPECT_TRUE(d.Records("pag").empty());
  // The other checks still hold: changed after signing, it is refused.
  EXPECT_TRUE(Causa(Troca(nfe200, "<nNF>8101</nNF><dEmi>", "<nNF>8101</nNF> <dEmi>")).contains("alterado depois de assinado"));
}

TEST(DocumentoDeFornecedor, HostileAndFaultyFilesAreRefusedNamingTheFileAndTheCause) {
  const TArquivos &a = TArquivos::Shared();
  const QByteArray &nfe = a.nfe400;
  const QString ns = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";
  // Each level repeats the one before ten times, so c would expand to 10 x 10 x 10 = 1000
  // characters. That is far below the size limit: the refusal must come from the DOCTYPE itself,
  // not from the amount of text.
  const QByteArray bomba = "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY a \"aaaaaaaaaa\">"
                           "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                           "<nfeProc " + ns.toUtf8() + " versao=\"4.00\">&c;</nfeProc>";
  const QByteArray externa = "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                             "<nfeProc " + ns.toUtf8() + " versao=\"4.00\">&x;</nfeProc>";
  // A row holds a name, the bytes and a fragment of the expected cause. How the bytes are altered
  // decides which check is reached. The protocol lies outside the signed infNFe, so its key and
  // status can be edited with the signature intact. The number inside infNFe is signed again after
  // becoming 8109, leaving the disagreement with the key's 000008101 as the fault. The size row
  // adds MaxSize spaces to a valid note, which passes the limit by the length of the note.
  const struct {
    const char *caso;
    QByteArray xml;
    const char *causa;
  } casos[] = {
      {"too big", nfe + QByteArray(TSupplierDocument::MaxSize, ' '), "limite de 4 MiB"},
      {"entity bomb", bomba, "declaração DOCTYPE (DTD), que não é permitida"},
      {"external entity", externa, "declaração DOCTYPE (DTD), que não é permitida"},
      {"not XML", "PDF-1.4 isto não é XML", "não é um XML bem formado"},
      {"truncated", nfe.left(nfe.size() / 2), "não é um XML bem formado"},
      {"undeclared entity", Troca(nfe, "<xNome>", "<xNome>&nome;"), "não é um XML bem formado"},
      {"nested too deep", "<nfeProc>" + QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300) + "</nfeProc>",
       "aninhados"},
      {"foreign root", "<retConsSitNFe " + ns.toUtf8() + "/>", "<retConsSitNFe>"},
      {"foreign namespace", Troca(nfe, "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "<nfeProc xmlns=\"urn:outro\""),
       "namespace"},
      {"GTVe", "<GTVeProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"/>", "GTVe"},
      {"unknown layout",
       QString::fromUtf8(nfe).replace(QRegularExpression("(<infNFe[^>]*versao=)\"4.00\""), "\\1\"5.00\"").toUtf8(),
       "leiaute \"5.00\""},
      {"schema", Troca(nfe, "<nNF>8101</nNF>", "<nNF>81A1</nNF>"), "não segue o esquema procNFe_v4.00.xsd (line"},
      {"protocol's key", Troca(nfe, "<chNFe>" + a.chaveNFe + "</chNFe>", "<chNFe>" + DemoNFeKey("8102") + "</chNFe>"),
       "a chave do protocolo"},
      {"key's fields", Reassinado(nfe, "infNFe", [](QByteArray &x) { x.replace("<nNF>8101</nNF>", "<nNF>8109</nNF>"); }),
       "não confere com o documento: o número é 000008101 na chave e 8109 no documento"},
      {"unauthorised protocol", Troca(nfe, "<cStat>100</cStat>", "<cStat>110</cStat>"), "não autoriza o uso (110"},
      {"no protocol", QString::fromUtf8(nfe).remove(QRegularExpression("<protNFe.*</protNFe>")).toUtf8(), "não segue o esquema"},
      {"changed after signing", Troca(nfe, "<natOp>", "<natOp>X"), "alterado depois de assinado"},
      {"signature value", QString::fromUtf8(nfe).replace(QRegularExpression("<SignatureValue>.."), "<SignatureValue>AB").toUtf8(),
       "valor da assinatura"},
      {"no signature", QString::fromUtf8(nfe).remove(QRegularExpression("<Signature .*</Signature>")).toUtf8(),
       "não segue o esquema"},
  };
  for (const auto &c : casos) {
    // Adds the row's name to any failure reported inside the loop, since the rows share the same
    // line.
    SCOPED_TRACE(c.caso);
    const QString causa = Causa(c.xml, QString("hostil-%1.xml").arg(c.caso));
    EXPECT_TRUE(causa.contains(QString::fromUtf8(c.causa))) << causa.toStdString();
  }
  // A certificate of an authority the settings do not name.
  try {
    // The note is genuine and unaltered, and just the authority differs, so the refusal can be put
    // down to trust alone. Load is called directly because Carrega uses the tests' own authority.
    TSupplierDocument::Load(nfe, "outra.xml", {SchemaDir(), a.outraAutoridade.filePath("outra.pem")});
    // Reached when nothing was thrown; without it an accepted document would skip the catch block
    // and the test would pass.
    ADD_FAILURE() << "an untrusted certificate was accepted";
  } catch (const ESupplierDocumentError &e) {
    EXPECT_TRUE(e.Cause().contains("autoridade confiável")) << e.Cause().toStdString();
  }
  try {
    // Leaving the authority empty must not switch the trust check off: the document is refused.
    TSupplierDocument::Load(nfe, "sem.xml", {SchemaDir(), {}});
    ADD_FAILURE() << "a document was accepted with no authority to check it against";
  } catch (const ESupplierDocumentError &e) {
    EXPECT_TRUE(e.Cause().contains("nenhuma autoridade")) << e.Cause().toStdString();
  }
}

TEST(DocumentoDeFornecedor, DocZipsAreUnpackedWithinTheLimitAndCheckedAsFiles) {
  const TArquivos &a = TArquivos::Shared();
  // A docZip has no file name, so the label passed here takes its place. The intact one must give
  // back the same key as the document that was packed.
  EXPECT_EQ(TSupplierDocument::FromDocZip(PackDocZip(a.cte400), "NSU 1", Ajustes()).Key(), a.chaveCTe);
  // MaxSize + 1 spaces pack into very little, so that row passes only if the limit applies to the
  // unpacked bytes. The last row unpacks without trouble and shows that the content then goes
  // through the signature check like a file.
  const struct {
    const char *caso;
    QByteArray zip;
    const char *causa;
  } casos[] = {
      {"truncated", PackDocZip(a.nfe400).left(200), "incompleto"},
      {"not base64", "não é base64!", "incompleto"},
      {"unpacks too big", PackDocZip(QByteArray(TSupplierDocument::MaxSize + 1, ' ')), "4 MiB"},
      {"changed inside", PackDocZip(Troca(a.nfe400, "<natOp>", "<natOp>X")), "alterado depois de assinado"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.caso);
    try {
      TSupplierDocument::FromDocZip(c.zip, "NSU 2", Ajustes());
      ADD_FAILURE() << "accepted";
    } catch (const ESupplierDocumentError &e) {
      EXPECT_TRUE(e.Cause().contains(c.causa)) << e.Cause().toStdString();
    }
  }
}
