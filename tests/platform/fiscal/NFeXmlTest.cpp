/*
 * Checks that TX2 text becomes the right XML for the NF-e, MDF-e and CT-e, and that bad input is
 * refused with a message a clerk can act on. Most tests take a demo document from the fixtures,
 * change a few lines by text replacement, convert it and look for pieces of XML or of the error
 * message; whole documents are compared with golden files. The remaining tests look at the parts
 * underneath: the wording of schema errors, the access key and the table of TX2 field names. Each
 * test makes its own component, so a setting changed in one does not reach another.
 */
#include "GoldenFile.h"
#include "AccessKey.h"
#include "FiscalFixtures.h"
#include "KitConfig.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The schemas folder has to be set before converting, since the conversion checks its result
// against the schemas.
TspdNFe component() {
  TspdNFe nfe;
  nfe.SetDiretorioEsquemas(SchemaDir());
  return nfe;
}

// Returns the message of the refusal. A note that is accepted adds a failure here and returns an
// empty text, so the caller's check on the message fails too. Exceptions of other kinds are not
// caught and fail the test by themselves.
QString expectRefused(const QString &tx2) {
  TspdNFe nfe = component();
  try {
    nfe.ConverterLoteParaXml(tx2);
  } catch (const EspdFiscalError &e) {
    return e.Message();
  }
  ADD_FAILURE() << "accepted";
  return {};
}

// The golden file of a test.
QString CaminhoGoldenFiscal(const QString &name) { return QString(KOVRA_SOURCE_DIR) + "/tests/platform/fiscal/golden/" + name; }

}  // namespace

TEST(NFeXml, DemoLotBecomesTheGoldenXmlOfTwoNotes) {
  TspdNFe nfe = component();
  // The two lines in front belong to the lot, not to a note.
  const QString lot = "NumLote=1\r\nFormato=tx2\r\n" + DemoNFeTx2("1001") + "\r\n" + DemoNFeTx2("1002");
  const QString xml = nfe.ConverterLoteParaXml(lot, lkTXTDataSet, "pl_009o");
  ExpectGoldenFile(CaminhoGoldenFiscal("nfe_demo_lot.xml"), xml);
  // Each note alone, once signed, is a schema document; unsigned it lacks only the signature.
  const int second = xml.indexOf("<NFe ", 1);
  // The search above starts at 1 to step over the first note's own tag, which opens the XML, so it
  // finds where the second note begins. The text in the last argument sets aside the complaint
  // about the absent Signature, and nothing else may remain.
  for (const QString &note : {xml.left(second), xml.mid(second)})
    EXPECT_EQ(ValidateXml(note.toUtf8(), SchemaDir() + "/nfe/nfe_v4.00.xsd", {"xmldsig#}Signature"}), QStringList());
}

TEST(NFeXml, ChoiceGroupsFollowTheirSelectors) {
  TspdNFe nfe = component();
  const QString xml = nfe.ConverterLoteParaXml(DemoNFeTx2("1003"));
  // The code in the CST line picks the element that wraps the group: 00 gives ICMS00, 60 gives
  // ICMS60, and for the IPI 53 gives IPINT. Both ICMS items of the demo note are looked for.
  EXPECT_TRUE(xml.contains("<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"));
  EXPECT_TRUE(xml.contains("<ICMS><ICMS60><orig>0</orig><CST>60</CST>"));
  EXPECT_TRUE(xml.contains("<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>"));
  EXPECT_TRUE(xml.contains("<PIS><PISAliq><CST>01</CST>"));
  EXPECT_TRUE(xml.contains("<obsCont xCampo=\"Filial\"><xTexto>RIO VERDE</xTexto></obsCont>"));
  EXPECT_TRUE(xml.contains("<natOp>VENDA DE PRODUCAO DO ESTABELECIMENTO</natOp>"));
  // Blank values make no element; control lines never become XML.
  EXPECT_FALSE(xml.contains("xCpl"));
  // These names belong to the e-mail and printing lines of the TX2, which guide the program and
  // are no part of the note.
  EXPECT_FALSE(xml.contains("Email"));
  EXPECT_FALSE(xml.contains("impressora"));
  // a Simples Nacional item bears no ICMS base or value, so the note's totals have none
  const QString simples = QString(DemoNFeTx2("1004"))
                              .replace("CST_N12=00", "CSOSN_N12a=101\r\npCredSN_N29=1.2500\r\nvCredICMSSN_N30=12.50")
                              .replace("modBC_N13=3\r\nvBC_N15=1000.00\r\npICMS_N16=12.0000\r\nvICMS_N17=120.00\r\n", "")
                              .replace("vBC_W03=1000.00\r\nvICMS_W04=120.00", "vBC_W03=0.00\r\nvICMS_W04=0.00")
                              .replace("CRT_C21=3", "CRT_C21=1");
  // QString::replace changes nothing, and says nothing, when its text is not found. If the demo
  // note's lines change, the replacements above must follow, or the item keeps its CST and this
  // group does not appear. The origin comes from the orig_N11 line, which is left as it was.
  EXPECT_TRUE(nfe.ConverterLoteParaXml(simples).contains(
      "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>12.50</vCredICMSSN>"));
}

TEST(NFeXml, RefusesBadNotesBeforeAnythingIsSignedOrSent) {
  // Each case changes this note in one respect, so that the message can be traced to that change.
  const QString good = DemoNFeTx2("1005");
  // The same note number in model 65, with the check digit that belongs to it. The key is sound in
  // itself, so what is refused is its disagreement with the note's model 55.
  const QString otherKey = DemoNFeKey("1005", "1", "65");
  const struct {
    QString tx2;
    const char *expected;
  } cases[] = {
      {QString(good).replace("xFant_C04=", "xFantasia_C04="), "linha 27: o campo xFantasia_C04 não existe no leiaute"},
      {QString(good).replace("xNome_C03=FRIGORIFICO VALE DO RIO VERDE LTDA\r\n", ""),
       "Erro de validação do XML: o campo <xFant> não era esperado neste ponto; o esperado era o campo <xNome> (campo TX2 xNome_C03)"},
      {QString(good).replace("CEP_C13=75901970\r\n", ""), "o campo <CEP> (campo TX2 CEP_C13)"},
      {QString(good).replace("nNF_B08=1005", "nNF_B08=1006"), "o número é 000001005 na chave e 1006 no documento"},
      {QString(good).replace(DemoNFeKey("1005"), otherKey), "o modelo é 65 na chave e 55"},
      {QString(good).replace("cDV_B23=" + DemoNFeKey("1005").right(1),
                             "cDV_B23=" + QString::number((DemoNFeKey("1005").right(1).toInt() + 1) % 10)),
       "o dígito verificador (cDV) é"},
      {QString(good).replace("CST_N12=00", "CST_N12=77"), "não há grupo ICMS para CST_N12=77"},
      {QString(good).replace("CST_N12=60", "CST_N12=60\r\npRedBC_N14=10.00"), "o campo pRedBC_N14 não cabe no grupo"},
      {QString(good).replace("vTotTrib_W16a=0", "vTotTrib_W16a=0\r\ndEmi_B09=2024-03-05"),
       "o campo dEmi_B09 é de um leiaute anterior"},
      {"Formato=tx2\r\n", "nenhum documento NFe"},
      {QString(good).replace("INCLUIRITEM\r\n", QString("INCLUIRITEM\r\n").repeated(20000))
           .replace("SALVARITEM\r\n", QString("SALVARITEM\r\n").repeated(20000)),
       "blocos aninhados em mais de 256 níveis"},
  };
  // The changed check digit is the right one plus 1, modulo 10, so it differs for every digit: 4
  // becomes 5 and 9 becomes 0. In the last case every item opener is repeated 20000 times, far
  // beyond the 256 levels allowed, and the answer must still be an ordinary refusal.
  for (const auto &c : cases) {
    const QString msg = expectRefused(c.tx2);
    EXPECT_TRUE(msg.contains(c.expected)) << msg.toStdString() << "\nexpected: " << c.expected;
    // The message opens with the prefix that the names of these error classes share.
    EXPECT_TRUE(msg.startsWith("Espd")) << msg.toStdString();
  }
}

// Each kind of schema error, in the words a clerk reads: the element or attribute, what it
// holds, what was expected; the type error that repeats a facet error is told once.
TEST(NFeXml, SchemaErrorsAreToldInPortuguese) {
  // A small schema of the test's own gives one rule of each kind to break, whatever the published
  // schemas say.
  QTemporaryDir dir;
  const QString xsd = dir.filePath("teste.xsd");
  QFile f(xsd);
  // Without the schema file no later check would mean anything, so the test stops here.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The limits are chosen so that a value can break one without the other. For vProd, 123.45 has
  // five digits but two decimals, and breaks the total only; 1.555 has four digits but three
  // decimals, and breaks the decimals only.
  f.write(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:t" xmlns="urn:t"
    elementFormDefault="qualified">
  <xs:simpleType name="TNome"><xs:restriction base="xs:string"><xs:minLength value="2"/><xs:maxLength value="5"/>
    </xs:restriction></xs:simpleType>
  <xs:element name="doc"><xs:complexType><xs:sequence>
    <xs:element name="xNome" type="TNome"/>
    <xs:element name="UF"><xs:simpleType><xs:restriction base="xs:string"><xs:enumeration value="GO"/>
      <xs:enumeration value="SP"/></xs:restriction></xs:simpleType></xs:element>
    <xs:element name="vProd"><xs:simpleType><xs:restriction base="xs:decimal"><xs:totalDigits value="4"/>
      <xs:fractionDigits value="2"/></xs:restriction></xs:simpleType></xs:element>
    <xs:element name="CEP"><xs:simpleType><xs:restriction base="xs:string"><xs:pattern value="[0-9]{8}"/>
      </xs:restriction></xs:simpleType></xs:element>
  </xs:sequence><xs:attribute name="versao" type="xs:string" use="required"/></xs:complexType></xs:element>
</xs:schema>)");
  // Closing writes out what is still buffered, since the validator opens the file by its name.
  f.close();
  // Wraps the fields in a doc element, validates it and returns the errors in Portuguese. The
  // attributes can be replaced so that a case may leave out versao.
  const auto diz = [&](const QString &corpo, const QString &atributos = " versao=\"1\"") {
    return DescreveErrosEsquema(
        ValidateXml(("<doc xmlns=\"urn:t\"" + atributos + ">" + corpo + "</doc>").toUtf8(), xsd));
  };
  const QString certo = "<xNome>ABC</xNome><UF>GO</UF><vProd>12.50</vProd><CEP>75901970</CEP>";
  // The untouched document must give no error; otherwise those found below could not be put down
  // to the changes.
  EXPECT_EQ(diz(certo), QStringList());
  // The whole list is compared, so a second message about the same fault fails the case. A missing
  // field is told in two ways: without UF the validator stumbles on vProd, the next field it
  // meets, while without CEP, the last one, nothing follows and the error falls on doc.
  const struct {
    QString de, para, atributos;
    QStringList dito;
  } casos[] = {
      {"ABC", "ABCDEFG", " versao=\"1\"", {"o campo <xNome> tem 7 caracteres, mais que os 5 permitidos"}},
      {"ABC", "A", " versao=\"1\"", {"o campo <xNome> tem 1 caractere, menos que os 2 exigidos"}},
      {"GO", "XX", " versao=\"1\"", {"o campo <UF> tem o valor \"XX\", que não é um dos aceitos (GO, SP)"}},
      {"12.50", "123.45", " versao=\"1\"", {"o campo <vProd> tem o valor \"123.45\", com mais que os 4 dígitos permitidos"}},
      {"12.50", "1.555", " versao=\"1\"",
       {"o campo <vProd> tem o valor \"1.555\", com mais que as 2 casas decimais permitidas"}},
      {"75901970", "759-01", " versao=\"1\"",
       {"o campo <CEP> tem o valor \"759-01\", fora do formato esperado ([0-9]{8})"}},
      {"<UF>GO</UF>", "", " versao=\"1\"", {"o campo <vProd> não era esperado neste ponto; o esperado era o campo <UF>"}},
      {"<CEP>75901970</CEP>", "", " versao=\"1\"", {"falta o campo <CEP> em <doc>"}},
      {"", "", "", {"falta o atributo versao em <doc>"}},
  };
  for (const auto &c : casos) {
    // An empty de leaves the fields as they are; that case differs in its attributes only.
    const QString corpo = c.de.isEmpty() ? certo : QString(certo).replace(c.de, c.para);
    EXPECT_EQ(diz(corpo, c.atributos), c.dito) << c.para.toStdString();
  }
  // A message of unknown wording still yields a sentence with the field's name, taken from between
  // the quotes and without its namespace.
  EXPECT_EQ(DescreveErrosEsquema({"line 1: Element '{urn:t}x': something libxml2 has not said before."}),
            QStringList{"o campo <x> não segue o esquema publicado"});
}

TEST(MDFeXml, DemoManifestBecomesTheGoldenXmlWithItsRoadModal) {
  TspdMDFe mdfe;
  mdfe.SetDiretorioEsquemas(SchemaDir());
  const QString xml = mdfe.ConverterTx2ParaXml(DemoMDFeTx2("501"));
  ExpectGoldenFile(CaminhoGoldenFiscal("mdfe_demo.xml"), xml);
  // The two endorsements repeat one element, in the order of the TX2.
  EXPECT_TRUE(xml.contains("<nAver>AVER-1</nAver><nAver>AVER-2</nAver>"));
  // Both notes go under a single unloading city: the second infNFe follows the first directly,
  // with no new infMunDescarga between them.
  EXPECT_TRUE(xml.contains("<infMunDescarga><cMunDescarga>3550308</cMunDescarga><xMunDescarga>SAO PAULO</xMunDescarga>"
                           "<infNFe><chNFe>" + DemoNFeKey("1001") + "</chNFe></infNFe><infNFe>"));
  // Payment parts written after their payment go into it.
  EXPECT_TRUE(xml.contains("<Comp><tpComp>02</tpComp><vComp>2500.00</vComp><xComp>FRETE</xComp></Comp><vContrato>"));
  EXPECT_FALSE(xml.contains("idLote"));

  // Taking out one line of the vehicle leaves the manifest itself in order, so the error has to
  // come from the check of the road part, whose message names infModal.
  const QString badModal = QString(DemoMDFeTx2("502")).replace("tpRod_rodo_34=03\r\n", "");
  try {
    mdfe.ConverterTx2ParaXml(badModal);
    ADD_FAILURE();
  } catch (const EspdSchemaError &e) {
    EXPECT_TRUE(e.Message().contains("Erro de validação do XML do modal em infModal: ")) << e.what();
    EXPECT_TRUE(e.Message().contains("tpRod")) << e.what();
  }
  // Here the fault is in the TX2 itself, a field put where it does not belong, so the error is of
  // the TX2 kind and not the schema kind thrown for the missing tpRod.
  EXPECT_THROW(mdfe.ConverterTx2ParaXml(QString(DemoMDFeTx2("503")).replace("chNFe_58", "nCT_52=1\r\nchNFe_58")),
               EspdTx2Error);
}

TEST(CTeXml, DemoCTeBecomesTheGoldenXmlAndOlderLayoutsAreRefused) {
  TspdCTe cte;
  cte.SetDiretorioEsquemas(SchemaDir());
  const QString xml = cte.GerarXMLporTX(DemoCTeTx2("701"));
  ExpectGoldenFile(CaminhoGoldenFiscal("cte_demo.xml"), xml);
  // The group's name comes from the CST, as in the NF-e.
  EXPECT_TRUE(xml.contains("<ICMS><ICMS00><CST>00</CST><vBC>350.00</vBC>"));
  EXPECT_TRUE(xml.contains("<ObsCont xCampo=\"PLACA\"><xTexto>ABC1D23</xTexto></ObsCont><ObsCont xCampo=\"MOTORISTA\">"));
  EXPECT_FALSE(xml.contains("52998224725"));  // the 2.00 driver fields have no place in 4.00

  // The four ICMS lines must stand together in the demo CT-e in just this order, as they are
  // replaced in one piece. No CST is left in the TX2, yet the XML below has 90: the conversion
  // supplies it for this group.
  const QString simples = QString(DemoCTeTx2("702"))
                              .replace("cst_609=00\r\nvBC_610=350.00\r\npICMS_611=12.00\r\nvICMS_612=42.00", "indSN_635=1")
                              .replace("CRT_1573=3", "CRT_1573=1");
  EXPECT_TRUE(cte.GerarXMLporTX(simples).contains("<ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN>"));

  // Both versions are refused, but in different words: 2.00 is named bare and 3.00 in quotes,
  // which is why the expected text depends on the first character.
  for (const char *version : {"2.00", "3.00"}) {
    try {
      cte.GerarXMLporTX(QString(DemoCTeTx2("703")).replace("versao_2=4.00", QString("versao_2=") + version));
      ADD_FAILURE() << version;
    } catch (const EspdFiscalError &e) {
      EXPECT_TRUE(e.Message().contains(QString("o leiaute ") + (version[0] == '2' ? "2.00" : "\"3.00\"")))
          << e.what();
    }
  }
}

TEST(NFeXml, AccessKeyCheckDigitAndParts) {
  // A published example key and its digit.
  EXPECT_EQ(AccessKeyCheckDigit("5206043300991100250655012000000780026730161"), 5);
  const QString key = DemoNFeKey("42");
  // The parts follow the key's order: state, year and month, CNPJ, model, series, number, emission
  // type, code and digit. Leading zeros do not count, so "42" agrees with 000000042, and an empty
  // part is not compared.
  EXPECT_NO_THROW(CheckAccessKey(key, {"52", "2403", "11222333000181", "55", "1", "42", "1", "00001234", ""}));
  // The key's state is 52, so 35 alone is enough to refuse it; the other parts are left open.
  EXPECT_THROW(CheckAccessKey(key, {"35", "", "", "", "", "", "", "", ""}), EspdSchemaError);
  // A text that is not 44 digits long is refused before it is cut into parts.
  EXPECT_THROW(SplitAccessKey("123"), EspdSchemaError);
}

TEST(NFeXml, LotAboveMaxSizeLoteEnvioIsRefused) {
  TspdNFe nfe = component();
  // One below the number of notes sent, the smallest lot that breaks the limit.
  nfe.SetMaxSizeLoteEnvio(1);
  try {
    nfe.ConverterLoteParaXml(DemoNFeTx2("1") + "\n" + DemoNFeTx2("2"));
    // Reached only when the lot is accepted, as the conversion is expected to throw.
    FAIL();
  } catch (const EspdTx2Error &e) {
    EXPECT_TRUE(e.Message().contains("o lote tem 2 documentos, mais que o máximo de MaxSizeLoteEnvio (1)")) << e.what();
  }
}

TEST(NFeXml, EveryColumnOfTheNFeTx2QueriesIsInTheLayoutTable) {
  // The pieces join into one text that is split at single blanks. Each piece but the last must
  // therefore end in one blank: without it two names run together, and with two an empty name
  // appears and fails the check. The capitals vary, as in TPAG_YA02, which NotaTx2 writes as
  // tPag_YA02, so the table has to find a name in either form.
  const QStringList columns = QString(
      "versao_A02 ID_A03 cUF_B02 cNF_B03 natOp_B04 indPag_B05 mod_B06 serie_B07 nNF_B08 dEmi_B09 dhEmi_B09 "
      "dSaiEnt_B10 dhSaiEnt_B10 hSaiEnt_B10a tpNF_B11 cMunFG_B12 tpImp_B21 tpEmis_B22 cDV_B23 tpAmb_B24 finNFe_B25 "
      "indFinal_B25a indPres_B25b indIntermed_b25c procEmi_B26 verProc_B27 dhCont_B28 xJust_B29 CNPJ_C02 CPF_C02a "
      "xNome_C03 xFant_C04 xLgr_C06 nro_C07 xCpl_C08 xBairro_C09 cMun_C10 xMun_C11 UF_C12 CEP_C13 cPais_C14 "
      "xPais_C15 fone_C16 IE_C17 IEST_C18 CRT_C21 CNPJ_E02 CPF_E03 idEstrangeiro_E03a xNome_E04 indIEDest_E16a "
      "xLgr_E06 nro_E07 xCpl_E08 xBairro_E09 cMun_E10 xMun_E11 UF_E12 CEP_E13 cPais_E14 xPais_E15 fone_E16 IE_E17 "
      "ISUF_E18 email_E19 vBC_W03 vICMS_W04 vICMSDeson_W04a vBCST_W05 vST_W06 vFCPST_W06a vFCPSTRet_W06b "
      "qBCMono_W06b1 vICMSMono_W06c qBCMonoReten_W06c1 vICMSMonoReten_W06d qBCMonoRet_W06d1 vICMSMonoRet_W06e "
      "vProd_W07 vFrete_W08 vSeg_W09 vDesc_W10 vII_W11 vIPI_W12 vIPIDevol_W12a vPIS_W13 vCOFINS_W14 vOutro_W15 "
      "vNF_W16 vTotTrib_W16a modFrete_X02 CNPJ_X04 CPF_X05 xNome_X06 IE_X07 xEnder_X08 xMun_X09 UF_X10 placa_X19 "
      "UF_X20 RNTC_X21 placa_X23 UF_X24 qVol_X27 esp_X28 marca_X29 pesoL_X31 pesoB_X32 nLacre_X34 infAdFisco_Z02 "
      "infCpl_Z03 idDest_B11a vFCPUFDest_W04c vICMSUFDest_W04e vICMSUFRemet_W04g vFCP_W04h vServ_X12 vBCRet_X13 "
      "pICMSRet_X14 vICMSRet_X15 CFOP_X16 cMunFG_X17 CNPJ_ZD02 XCONTATO_ZD04 EMAIL_ZD05 FONE_ZD06 idCSRT_ZD08 "
      "hashCSRT_ZD09 refNFe_B13 cUF_B15 AAMM_B16 CNPJ_B17 mod_B18 serie_B19 nNF_B20 refNFe_BA02 cUF_BA04 AAMM_BA05 "
      "CNPJ_BA06 mod_BA07 serie_BA08 nNF_BA09 cUF_BA11 AAMM_BA12 CNPJ_BA13 CPF_BA14 IE_BA15 mod_BA16 serie_BA17 "
      "nNF_BA18 refCTe_BA19 mod_BA21 nECF_BA22 nCOO_BA23 nFat_Y03 vOrig_Y04 vDesc_Y05 vLiq_Y06 nDup_Y08 dVenc_Y09 "
      "vDup_Y10 CNPJ_GA02 CPF_GA03 nItem_H02 cProd_I02 cEAN_I03 cBarra_I03a xProd_I04 NCM_I05 CEST_I05c "
      "indEscala_I05d CNPJFab_I05e cBenef_I05f EXTIPI_I06 CFOP_I08 uCom_I09 qCom_I10 vUnCom_I10a vProd_I11 "
      "cEANTrib_I12 cBarraTrib_I71 uTrib_I13 qTrib_I14 vUnTrib_I14a vFrete_I15 vSeg_I16 vDesc_I17 vOutro_I17a "
      "indTot_I17b pDevol_UA02 vIPIDevol_UA04 infAdProd_V01 orig_N11 CST_N12 modBC_N13 vBC_N15 pICMS_N16 vICMS_N17 "
      "vBCFCP_N17a pFCP_N17b vFCP_N17c vBCFCPST_N23a pFCPST_N23b vFCPST_N23d pST_N26a vICMSSubstituto_N26b "
      "vBCFCPSTRet_N27a pFCPSTRet_N27b vFCPSTRet_N27d vICMSDeson_N28a qBCMono_N37a adRemICMS_N38 vICMSMono_N39 "
      "modBCST_N18 pMVAST_N19 vBCST_N21 pICMSST_N22 vICMSST_N23 qBCMonoReten_N39a adRemICMSReten_N40 "
      "vICMSMonoReten_N41 pRedAdRem_N47 motRedAdRem_N48 pRedBC_N14 pRedBCST_N20 motDesICMS_N28 indDeduzDeson_N28b "
      "cBenefRBC_N14a VICMSOP_N16A PDIF_N16B VICMSDIF_N16C vICMSMonoOP_N41a pDif_n42 vICMSMonoDif_N43 vBCSTRet_N26 "
      "vICMSSTRet_N27 vBCSTDest_N31 vICMSSTDest_N32 qBCMonoRet_N43a adRemICMSRet_N44 vICMSMonoRet_N45 "
      "CSOSN_N12a pCredSN_N29 vCredICMSSN_N30 cEnq_O06 CST_O09 vBC_O10 pIPI_O13 vIPI_O14 vBC_P02 vDespAdu_P03 "
      "vII_P04 vIOF_P05 CST_Q06 vBC_Q07 pPis_Q08 vPIS_Q09 qBCProd_Q10 vAliqProd_Q11 CST_S06 vBC_S07 pcofins_S08 "
      "vcofins_S11 qBCProd_S09 vAliqProd_S10 cProdANP_L102 UFCons_L120 vTotTrib_M02 UFCons_LA06 cProdANP_LA02 "
      "descANP_LA03 pBio_LA17 nRECOPI_LB01 vBCUFDest_NA03 vBCFCPUfDest_NA04 pFCPUFDest_NA05 pICMSUFDest_NA07 "
      "pICMSInter_NA09 pICMSInterPart_NA11 vFCPUFDest_NA13 vICMSUFDest_NA15 vICMSUFRemet_NA17 xPED_I30 "
      "nItemPed_I31 xPED_I60 nItemPed_I61 nDI_I19 dDI_I20 xLocDesemb_I21 UFDesemb_I22 ufTerceiro_I23e dDesemb_I23 "
      "tpViaTransp_I23a vAFRMM_I23b tpIntermedio_I23c cnpj_I23d CPF_I23d1 cExportador_I24 nAdicao_I26 nSeqAdic_I27 "
      "cFabricante_I28 vDescDI_I29 nDraw_I29a cCredPresumido_I05h pCredPresumido_I05i vCredPresumido_I05j "
      "UFEmbarq_ZA02 xLocEmbarq_ZA03 UFSaidaPais_ZA02 xLocExporta_ZA03 xCampo_Z05 xTexto_Z06 nDraw_I51 nRE_I53 "
      "chNFe_I54 qExport_I55 indImport_LA19 cUFOrig_LA20 pOrig_LA21 TPAG_YA02 xPag_YA02a VPAG_YA03 TPINTEGRA_YA04A "
      "CNPJ_YA05 TBAND_YA06 CAUT_YA07 VTROCO_YA09 CNPJ_YB02 idCadIntTran_YB02 CNPJPag_YA03c UFPag_YA03d "
      "CNPJReceb_YA07a idCadIntTran_YB03").split(' ');
  auto layout = TLayout::Find("NFe", "4.00");
  // The loop dereferences layout, so the test must stop here when there is none.
  ASSERT_TRUE(layout);
  // A retired name is also accepted: the table knows it in order to say that it belongs to an
  // earlier layout, as with dEmi_B09 in the refusals above. The loop goes on after a failure, so
  // one run lists all the names that are absent.
  for (const QString &c : columns)
    EXPECT_TRUE(layout->Targets(c) || layout->IsRetired(c)) << c.toStdString();
}
