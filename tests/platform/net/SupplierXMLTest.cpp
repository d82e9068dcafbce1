/*
 * Checks the reading of suppliers' fiscal XML by path, and the unpacking of the compressed
 * documents inside a distribution reply. Three sample documents are loaded and queried through a
 * table of paths with their expected texts; the distribution test then packs one of them, unpacks
 * it and reads it again. The remaining checks set the limits of what is accepted: malformed XML,
 * damaged or oversized packs and any DOCTYPE raise EDOMParseError.
 */
#include "SupplierXML.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Used both for the path queries and as the content of a pack, where it is compared byte for byte.
// It carries two det elements, to give lists of values, and a Signature whose own default
// namespace sets it apart from the elements around it.
const QByteArray NFeProc = R"(<?xml version="1.0" encoding="UTF-8"?>
<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00">
  <NFe xmlns="http://www.portalfiscal.inf.br/nfe">
    <infNFe Id="NFe52240111222333000181550010000012341000012345" versao="4.00">
      <ide><serie>1</serie><nNF>1234</nNF><dhEmi>2024-01-15T10:20:30-03:00</dhEmi></ide>
      <emit><CNPJ>11222333000181</CNPJ><xNome>FORNECEDOR DE EMBALAGENS LTDA</xNome></emit>
      <det nItem="1"><prod><cProd>A1</cProd><vProd>10.50</vProd></prod></det>
      <det nItem="2"><prod><cProd>B2</cProd><vProd>20.00</vProd></prod></det>
      <total><ICMSTot><vNF>30.50</vNF></ICMSTot></total>
    </infNFe>
    <Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo/></Signature>
  </NFe>
  <protNFe versao="4.00"><infProt><chNFe>52240111222333000181550010000012341000012345</chNFe><nProt>152240000012345</nProt></infProt></protNFe>
</nfeProc>)";

// The same reading whatever prefix the sender chose for the portal's namespace.
const QByteArray CTeProc = R"(<c:cteProc xmlns:c="http://www.portalfiscal.inf.br/cte" versao="4.00">
  <c:CTe><c:infCte Id="CTe1"><c:ide><c:nCT>77</c:nCT></c:ide><c:vPrest><c:vTPrest>1500.00</c:vTPrest></c:vPrest></c:infCte></c:CTe>
  <c:protCTe><c:infProt><c:chCTe>52240111222333000181570010000000771000000771</c:chCTe></c:infProt></c:protCTe>
  <other:ide xmlns:other="urn:not-the-portal"><other:nCT>99</other:nCT></other:ide>
</c:cteProc>)";

// infEvento occurs twice, in the request and in the answer, so a path through evento or retEvento
// decides which one is read; cStat exists only in the second.
const QByteArray Event = R"(<procEventoNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00">
  <evento versao="1.00"><infEvento><tpEvento>110111</tpEvento><chNFe>5224</chNFe></infEvento></evento>
  <retEvento versao="1.00"><infEvento><cStat>135</cStat><nProt>152240000099999</nProt><dhRegEvento>2024-01-16T08:00:00-03:00</dhRegEvento></infEvento></retEvento>
</procEventoNFe>)";

// Packs with the system's gzip, so the unpacking code is tested against an independent
// implementation.
QByteArray Gzip(const QByteArray &data) {
  QProcess gzip;
  gzip.start("gzip", {"-c"});
  gzip.write(data);
  // Closing the input tells gzip that the data has ended; without it gzip would go on waiting for
  // more and the wait below would run into its timeout.
  gzip.closeWriteChannel();
  gzip.waitForFinished();
  return gzip.readAllStandardOutput();
}

TEST(SupplierXML, ReadsProcessedDocumentsAndEventsByPath) {
  struct Case {
    const QByteArray *xml;
    const char *path;
    QStringList texts;
  };
  // Paths start below the root element. A name without a prefix matches in any namespace and a
  // prefixed one only in its own: in CTeProc, //nCT finds 77 and 99, //cte:nCT just 77. An
  // expected {""} means an element that was found but has no text, while {} means no match.
  const Case cases[] = {
      {&NFeProc, "NFe/infNFe/ide/nNF", {"1234"}},
      {&NFeProc, "nfe:NFe/nfe:infNFe/@Id", {"NFe52240111222333000181550010000012341000012345"}},
      {&NFeProc, "NFe/infNFe/det/prod/vProd", {"10.50", "20.00"}},
      {&NFeProc, "NFe/infNFe/det/@nItem", {"1", "2"}},
      {&NFeProc, "protNFe/infProt/chNFe", {"52240111222333000181550010000012341000012345"}},
      {&NFeProc, "//ds:Signature", {""}},
      {&NFeProc, "//nfe:Signature", {}},  // the signature is in the signatures' namespace
      {&NFeProc, "NFe/infNFe/ide/nCT", {}},
      {&CTeProc, "cte:CTe/cte:infCte/cte:ide/cte:nCT", {"77"}},
      {&CTeProc, "CTe/infCte/vPrest/vTPrest", {"1500.00"}},
      {&CTeProc, "//cte:nCT", {"77"}},
      {&CTeProc, "//nCT", {"77", "99"}},
      {&CTeProc, "protCTe/infProt/chCTe", {"52240111222333000181570010000000771000000771"}},
      {&Event, "evento/infEvento/tpEvento", {"110111"}},
      {&Event, "retEvento/infEvento/nProt", {"152240000099999"}},
      {&Event, "//nfe:infEvento/cStat", {"135"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    const TSupplierXML xml = TSupplierXML::Load(*c.xml);
    EXPECT_EQ(xml.Root().Texts(c.path), c.texts);
    // Text gives the first match, or an empty string when there is none, which is what value(0)
    // yields for an empty list.
    EXPECT_EQ(xml.Root().Text(c.path), c.texts.value(0));
  }
  const TSupplierXML nfe = TSupplierXML::Load(NFeProc);
  EXPECT_EQ(nfe.Root().Name(), "nfeProc");
  EXPECT_EQ(nfe.Root().NamespaceURI(), "http://www.portalfiscal.inf.br/nfe");
  const auto items = nfe.Root().Nodes("NFe/infNFe/det");
  ASSERT_EQ(items.size(), 2u);
  // A path asked of a node starts at that node, so this reads the second product and not the first
  // of the document.
  EXPECT_EQ(items[1].Text("prod/cProd"), "B2");
  // A missing node is an object that answers false to Exists, not an exception.
  EXPECT_FALSE(nfe.Root().Node("NFe/infNFe/cobr").Exists());
  EXPECT_EQ(TSupplierXML::Load(CTeProc).Root().Name(), "cteProc");
  EXPECT_THROW(TSupplierXML::Load("<nfeProc><NFe></nfeProc>", "supplier's NF-e"), EDOMParseError);
}

// The reply carries a tiny summary and a full document, each gzipped and then base64 encoded, as
// two docZip elements whose order the results keep.
TEST(SupplierXML, DistributionReplyUnpacksItsDocZip) {
  const QByteArray reply = "<retDistDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><cStat>138</cStat>"
                           "<loteDistDFeInt>"
                           "<docZip NSU=\"000000000000001\" schema=\"resNFe_v1.01.xsd\">" + Gzip("<resNFe/>").toBase64() + "</docZip>"
                           "<docZip NSU=\"000000000000002\" schema=\"procNFe_v4.00.xsd\">" + Gzip(NFeProc).toBase64() + "</docZip>"
                           "</loteDistDFeInt></retDistDFeInt>";
  const TSupplierXML xml = TSupplierXML::Load(reply);
  EXPECT_EQ(xml.Root().Texts("//nfe:docZip/@schema"), (QStringList{"resNFe_v1.01.xsd", "procNFe_v4.00.xsd"}));
  const QStringList packs = xml.Root().Texts("loteDistDFeInt/docZip");
  ASSERT_EQ(packs.size(), 2);
  EXPECT_EQ(UnpackDocZip(packs[0].toLatin1()), "<resNFe/>");
  const QByteArray document = UnpackDocZip(packs[1].toLatin1());
  EXPECT_EQ(document, NFeProc);
  EXPECT_EQ(TSupplierXML::Load(document).Root().Text("NFe/infNFe/emit/xNome"), "FORNECEDOR DE EMBALAGENS LTDA");

  const QByteArray packed = Gzip(NFeProc);
  // Three stages at which unpacking can fail: text that is not base64, valid base64 whose content
  // is not gzip, and a gzip stream cut in half. The last must raise an error instead of returning
  // the part that could be unpacked.
  for (const QByteArray &bad : {QByteArray("não é base64!"), NFeProc.toBase64(), packed.left(packed.size() / 2).toBase64()})
    EXPECT_THROW(UnpackDocZip(bad), EDOMParseError) << bad.left(40).toStdString();
  // 2000 spaces compress to far less than 1000 bytes, so it is the unpacked size that the limit
  // applies to.
  EXPECT_THROW(UnpackDocZip(Gzip(QByteArray(2000, ' ')).toBase64(), 1000), EDOMParseError);
}

// A DTD is refused: its entities would stay in the texts as "&name;"; "*" is any element.
TEST(SupplierXML, RefusesADoctypeAndReadsAnyElementByStar) {
  EXPECT_THROW(TSupplierXML::Load("<!DOCTYPE a [<!ENTITY n \"x\">]><a>&n;</a>"), EDOMParseError);
  // Refused for the declaration itself: no entity is used here, and the external file is merely
  // named.
  EXPECT_THROW(TSupplierXML::Load("<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"), EDOMParseError);
  const TSupplierXML xml = TSupplierXML::Load("<imposto><ICMS><ICMS60><CST>60</CST></ICMS60></ICMS></imposto>");
  // Each star stands for exactly one level. Here it takes the place of ICMS60, an element whose
  // name varies with the tax situation; the next line goes through ICMS, ICMS60 and CST with three
  // of them.
  EXPECT_EQ(xml.Root().Text("ICMS/*/CST"), "60");
  EXPECT_EQ(xml.Root().Texts("*/*/*"), QStringList{"60"});
}

}  // namespace
