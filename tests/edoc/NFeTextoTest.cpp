// The e-document manager's NF-e text of the demo notes 29101–29106: golden texts of both
// layout generations, the groups' edge cases, the checks that stop a note, and the
// signed XML that the document-manager stand-in's fiscal engine makes of the texts.
#include "GoldenFile.h"
#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "FormReader.h"
#include "ModuleFixture.h"
#include "SysUtils.h"
#include "U_eDoc.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class NFeTexto : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Fixed dates, so that keys, emission and due dates do not move with the calendar.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET data_emissao = oracle.to_date('10/12/2026 08:30:00', 'dd/mm/yyyy hh24:mi:ss'),"
            " data_saida_entrada = oracle.to_date('10/12/2026 08:30:00', 'dd/mm/yyyy hh24:mi:ss')"
            " WHERE id_nota_fiscal BETWEEN 29101 AND 29106");
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)"
            " WHERE id_nota_fiscal BETWEEN 29101 AND 29106");
    db.Exec("UPDATE kovra_fin.titulo_receber SET data_vencimento = oracle.to_date('10/12/2026', 'dd/mm/yyyy') + parcela * 30"
            " WHERE sequencial_nota_saida = 29101");
    // The export order of note 29105 in a category that exports.
    db.Exec("INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, sub_operacao)"
            " VALUES (29105, 'VENDA EXPORTACAO INDIRETA', 1, 'EXP');"
            "UPDATE kovra_ven.pedido SET sequencial_categoria_pedido = 29105 WHERE sequencial_pedido = 29105");
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  TNFe Monta(int id) {
    TNFe nfe;
    nfe.id_nota = id;
    tela->montarTX2NFe(nfe);
    return nfe;
  }
  static void ConfereGolden(const QStringList &linhas, const QString &nome) {
    ExpectGoldenFile(QStringLiteral(KOVRA_NFE_GOLDEN_DIR "/") + nome, linhas);
  }
  // The text as the engine of the send takes it (the schemas, the test certificate), signed,
  // and checked against the NF-e schema.
  static QString Assinada(TspdNFe &nfe, const QStringList &tx2) {
    const TTestCertificates &certs = TTestCertificates::Shared();
    nfe.SetDiretorioEsquemas(SchemaDir());
    nfe.SetCaminhoCertificado(certs.a1);
    nfe.SetSenhaCertificado(certs.password);
    const QString xml = nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2.join("\r\n")));
    EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
    return xml;
  }
  // The value of a field line (any case); null when the line is absent.
  static QString Campo(const QStringList &tx2, const QString &campo) {
    for (const QString &l : tx2)
      if (l.section('=', 0, 0).compare(campo, Qt::CaseInsensitive) == 0) return l.section('=', 1);
    return {};
  }
  // Note 29104 on load list 2201, which carries truck QRS4T56 (GO, RNTRC 12345678) and trailer
  // ABC1D23 (MT), for a recipient in the emitter's state, whose state it returns.
  QString CaminhaoECarreta() {
    db.Exec("INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, placa_carreta, uf_placa, rntrc)"
            " VALUES (29901, 'CAVALO', 'QRS4T56', NULL, 'GO', '12345678'), (29902, 'CARRETA', NULL, 'ABC1D23', 'MT', NULL);"
            "UPDATE kovra_nfe.nota_fiscal SET sequencial_transportadora = 1, modalidade_frete = 0,"
            " placa_veiculo = 'qrs-4t56', uf_placa = 'GO' WHERE id_nota_fiscal = 29104;"
            "UPDATE kovra_mat.nota_saida SET sequencial_romaneio = 2201 WHERE id_nota_fiscal = 29104;"
            "UPDATE kovra_ven.romaneio SET codigo_veiculo = 29901, placa_carreta = 'XYZ9A99', placa_carreta2 = 'abc-1d23',"
            " transbordo_carga = 0 WHERE sequencial_romaneio = 2201;"
            "UPDATE kovra_ven.parametros SET nao_enviar_transp_op_intermun = 0 WHERE codigo_empresa = 1");
    const QString uf = Committed("SELECT e.uf FROM kovra_fis.empresa e WHERE e.codigo_empresa = 1");
    db.Exec("UPDATE kovra_ven.entidade SET uf = '" + uf + "' WHERE id_entidade ="
            " (SELECT id_entidade_dest FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 29104)");
    return uf;
  }
  // In force from a day relative to today (negative: already) for company 1, model 55, production.
  void Vigencia(const QString &nota, const QString &versao, int dias) {
    db.Exec(QString("INSERT INTO kovra_pdv.nota_tecnica_vigencia_empresa VALUES ('%1', 1, '55', %2, 'P',"
                    " trunc(oracle.sysdate()) + %3) ON CONFLICT (codigo_nota_tecnica, codigo_empresa, modelo_documento,"
                    " versao, ambiente) DO UPDATE SET data_vigencia = excluded.data_vigencia")
                .arg(nota, versao)
                .arg(dias));
  }

  TF_eDoc *tela = nullptr;
};

TEST_F(NFeTexto, GoldenTextsOfTheDemoNotesInBothLayouts) {
  for (int id : {29101, 29102, 29103, 29104, 29105}) {
    const TNFe nfe = Monta(id);
    ConfereGolden(nfe.NFe, QString("nfe-%1.tx2").arg(id));
    EXPECT_EQ(nfe.chave_acesso, Committed(QString("select chave_acesso from kovra_nfe.nota_fiscal where id_nota_fiscal = %1").arg(id)));
    EXPECT_EQ(Committed(QString("select arquivo_tx2 from kovra_nfe.nota_fiscal where id_nota_fiscal = %1").arg(id)),
              nfe.NFe.join("\r\n"));
  }
  db.Exec("UPDATE kovra_nfe.parametros SET versao_xml = '3.10' WHERE codigo_empresa = 1");
  for (int id : {29101, 29103}) ConfereGolden(Monta(id).NFe, QString("nfe-%1-3.10.tx2").arg(id));
}

TEST_F(NFeTexto, FieldsTheGroupsDecide) {
  const QStringList venda = Monta(29101).NFe;
  EXPECT_EQ(venda.first(), "INCLUIR");
  EXPECT_EQ(venda.last(), "SALVAR");
  // Field names come as the database names the columns (upper case). A blank column is
  // written with its alias; a null one not at all.
  EXPECT_TRUE(venda.contains("ESP_X28="));
  EXPECT_TRUE(Campo(venda, "marca_X29").isNull());
  EXPECT_EQ(Campo(venda, "infCpl_Z03"), "PEDIDO 29101 ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(Campo(venda, "xNome_E04"), "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
  // Three instalments, the zero one left out.
  EXPECT_EQ(venda.filter(QRegularExpression("^ndup_y08=", QRegularExpression::CaseInsensitiveOption)),
            QStringList({"NDUP_Y08=001", "NDUP_Y08=002"}));
  EXPECT_EQ(venda.count("INCLUIRCOBRANCA"), 3);

  const QStringList cartao = Monta(29102).NFe;
  EXPECT_EQ(Campo(cartao, "tband_ya06"), "01");  // "Visa", the order's latest transaction
  EXPECT_EQ(Campo(cartao, "caut_ya07"), "123456");
  EXPECT_EQ(Campo(cartao, "cnpj_ga02").size(), 14);
  EXPECT_EQ(cartao.count("INCLUIRPARTE=AUTXML"), 1);

  const QStringList importacao = Monta(29103).NFe;
  EXPECT_EQ(importacao.count("INCLUIRPARTE=ADI"), 2);
  EXPECT_EQ(importacao.filter(QRegularExpression("^NSEQADIC_I27=")), QStringList({"NSEQADIC_I27=1", "NSEQADIC_I27=2"}));
  EXPECT_EQ(Campo(importacao, "vafrmm_i23b"), "125.50");

  const QStringList drawback = Monta(29104).NFe;
  const int grupo = drawback.indexOf("INCLUIRPARTE=detExport");
  ASSERT_GE(grupo, 0);
  EXPECT_EQ(drawback.mid(grupo, 3), QStringList({"INCLUIRPARTE=detExport", "nDraw_I51=20260000123", "SALVARPARTE=detExport"}));
  EXPECT_FALSE(drawback.contains("INCLUIRPARTE=ExportInd"));

  const QStringList containers = Monta(29105).NFe;
  EXPECT_EQ(containers.filter(QRegularExpression("^QEXPORT_I55=")),
            QStringList({"QEXPORT_I55=3.3334", "QEXPORT_I55=3.3333", "QEXPORT_I55=3.3333"}));
  EXPECT_EQ(containers.filter(QRegularExpression("^NRE_I53=")),
            QStringList({"NRE_I53=000002612345", "NRE_I53=000000000000", "NRE_I53=261234567890"}));
}

// The final consumer flag: set by the customer's flag, by ICMS due to the destination state, or
// by a recipient without a state registration; a registered reseller paying none is not one.
TEST_F(NFeTexto, FinalConsumerByTheCustomerTheDestinationIcmsOrTheRegistration) {
  EXPECT_EQ(Campo(Monta(29101).NFe, "indFinal_B25a"), "0");
  db.Exec("UPDATE kovra_nfe.item_nota_fiscal SET valor_icms_uf_dest = 12.34"
          " WHERE id_item_nota_fiscal = (SELECT min(id_item_nota_fiscal) FROM kovra_nfe.item_nota_fiscal"
          " WHERE id_nota_fiscal = 29101)");
  EXPECT_EQ(Campo(Monta(29101).NFe, "indFinal_B25a"), "1");
}

// Products counted by shipped quantity and packed several to a box go by the box, only at
// the installation the setting names ("MURTELLO" unless set otherwise).
TEST_F(NFeTexto, BoxPackingOfTheNamedInstallation) {
  db.Exec("UPDATE kovra_ven.produto SET apuracao_quantidade_expedida = 1, quantidade_caixa = 4, ean = '7891000001002',"
          " ean_caixa = '17891000001001' WHERE codigo_produto = '1001'");
  const auto item = [&] {
    const QStringList tx2 = Monta(29101).NFe;
    return QStringList{Campo(tx2, "uCom_I09"), Campo(tx2, "qCom_I10"), Campo(tx2, "vUnCom_I10a"), Campo(tx2, "cEAN_I03")};
  };
  EXPECT_EQ(item(), QStringList({"KG", "50.0000", "20.0000000000", "7891000001002"}));  // installation "Frigovale"
  db.Exec("UPDATE kovra.parameters SET name = 'MURTELLO'");
  EXPECT_EQ(item(), QStringList({"CX", "12.5000", "80.0000000000", "17891000001001"}));
  db.Exec("UPDATE kovra_ven.produto SET ean_caixa = '17891000001002' WHERE codigo_produto = '1001'");  // bad check digit
  EXPECT_EQ(item().last(), "7891000001002");
  db.Exec("UPDATE kovra_ven.parametros SET instalacao_venda_caixa = 'FRIGOVALE' WHERE codigo_empresa = 1");
  EXPECT_EQ(item().first(), "KG");
  db.Exec("UPDATE kovra.parameters SET name = 'FRIGOVALE'");
  EXPECT_EQ(item().first(), "CX");
}

// The drawback sale 29104 with its carrier, load list and the issuer's address complement:
// the item's freight, insurance, other expenses, CEST and benefit code, the carrier's
// registration and address, the brand, the seal and the approximate taxes are written,
// the totals add them up, and the engine makes of the text a signed NF-e that the
// published schema accepts.
TEST_F(NFeTexto, FreightInsuranceCestAndBenefitReachTheSignedNFe) {
  db.Exec("UPDATE kovra_fis.empresa SET complemento = 'GALPAO 2' WHERE codigo_empresa = 1;"
          "UPDATE kovra_ven.transportadora SET inscricao_estadual = '10.445.566-7' WHERE sequencial_transportadora = 1;"
          "INSERT INTO kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, municipio)"
          " VALUES (7, 'RODOVIA GO 174', 'KM 5', 'RIO VERDE');"
          "UPDATE kovra_nfe.nota_fiscal SET sequencial_transportadora = 1, modalidade_frete = 0 WHERE id_nota_fiscal = 29104;"
          "UPDATE kovra_mat.nota_saida SET sequencial_romaneio = 2201 WHERE id_nota_fiscal = 29104");
  const QStringList tx2 = Monta(29104).NFe;
  const struct {
    const char *campo, *valor;
  } campos[] = {{"xCpl_C08", "GALPAO 2"},     {"IE_X07", "104455667"},    {"xEnder_X08", "RODOVIA GO 174, KM 5"},
                {"xMun_X09", "RIO VERDE"},    {"marca_X29", "FRIGOVALE"}, {"nLacre_X34", "L-2201"},
                {"CEST_I05c", "1709500"},     {"indEscala_I05d", "S"},    {"cBenef_I05f", "GO821001"},
                {"vFrete_I15", "40.00"},      {"vSeg_I16", "8.00"},       {"vOutro_I17a", "2.50"},
                {"vTotTrib_M02", "121.28"},   {"vFrete_W08", "40.00"},    {"vSeg_W09", "8.00"},
                {"vOutro_W15", "2.50"},       {"vNF_W16", "850.50"},      {"vTotTrib_W16a", "121.28"},
                {"vPag_YA03", "0.00"}};
  for (const auto &c : campos) EXPECT_EQ(Campo(tx2, c.campo), c.valor) << c.campo;

  TspdNFe nfe;
  const QString xml = Assinada(nfe, tx2);
  for (const char *trecho :
       {"<xCpl>GALPAO 2</xCpl>", "<CEST>1709500</CEST><indEscala>S</indEscala><cBenef>GO821001</cBenef>",
        "<vFrete>40.00</vFrete><vSeg>8.00</vSeg>", "<vOutro>2.50</vOutro>", "<vTotTrib>121.28</vTotTrib>",
        "<vFrete>40.00</vFrete><vSeg>8.00</vSeg><vDesc>0.00</vDesc>", "<vOutro>2.50</vOutro><vNF>850.50</vNF>",
        "<IE>104455667</IE><xEnder>RODOVIA GO 174, KM 5</xEnder><xMun>RIO VERDE</xMun>", "<marca>FRIGOVALE</marca>",
        "<lacres><nLacre>L-2201</nLacre></lacres>"})
    EXPECT_TRUE(xml.contains(trecho)) << trecho;

  // A code out of the layout is refused by the engine, which names the field and the value.
  db.Exec("UPDATE kovra_nfe.item_nota_fiscal SET cest = '17095' WHERE id_item_nota_fiscal = 2910401");
  try {
    nfe.ConverterLoteParaXml(Monta(29104).NFe.join("\r\n"));
    ADD_FAILURE() << "a CEST of five digits passed";
  } catch (const std::exception &e) {
    const QString mensagem = QString::fromUtf8(e.what());
    EXPECT_TRUE(mensagem.contains("CEST") && mensagem.contains("17095")) << mensagem.toStdString();
  }
}

// The truck and the trailer of the note's load list ride with it inside the emitter's state,
// plates as the layout takes them; in 4.00 none crosses a state line; a company that keeps
// the vehicle out of intermunicipal operations sends it only inside the emitter's city.
TEST_F(NFeTexto, TheTruckAndItsTrailerRideWithTheNoteWhereTheLayoutAllowsThem) {
  const QString uf = CaminhaoECarreta();
  const QStringList tx2 = Monta(29104).NFe;
  const struct {
    const char *campo, *valor;
  } veiculo[] = {{"placa_X19", "QRS4T56"}, {"UF_X20", "GO"}, {"RNTC_X21", "12345678"}, {"placa_X23", "ABC1D23"}, {"UF_X24", "MT"}};
  for (const auto &c : veiculo) EXPECT_EQ(Campo(tx2, c.campo), c.valor) << c.campo;
  TspdNFe nfe;
  const QString xml = Assinada(nfe, tx2);
  for (const char *trecho : {"<veicTransp><placa>QRS4T56</placa><UF>GO</UF><RNTC>12345678</RNTC></veicTransp>",
                             "<reboque><placa>ABC1D23</placa><UF>MT</UF></reboque>"})
    EXPECT_TRUE(xml.contains(trecho)) << trecho << "\n" << xml.toStdString();

  const QString destino = "UPDATE kovra_ven.entidade SET uf = '%1' WHERE id_entidade ="
                          " (SELECT id_entidade_dest FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 29104)";
  db.Exec(destino.arg(uf == "SP" ? "MG" : "SP"));
  for (const auto &c : veiculo) EXPECT_TRUE(Campo(Monta(29104).NFe, c.campo).isNull()) << c.campo << " across a state line";

  // the recipient in Goiânia, the emitter in Rio Verde: another city of the same state
  db.Exec(destino.arg(uf));
  db.Exec("UPDATE kovra_ven.parametros SET nao_enviar_transp_op_intermun = 1 WHERE codigo_empresa = 1");
  const QStringList outraCidade = Monta(29104).NFe;
  ASSERT_NE(Campo(outraCidade, "cMun_E10"), Campo(outraCidade, "cMunFG_B12"));
  for (const auto &c : veiculo) EXPECT_TRUE(Campo(outraCidade, c.campo).isNull()) << c.campo << " to another city";
}

// The item's tax groups of the less common cases, each set on the sale item of note 29104: the
// IPI a return gives back, the ST owed to the destination on goods whose ST was retained, an
// exonerated ICMS deducted from the note's total or not (once the technical note is in force),
// PIS and COFINS by quantity. Each text signs into an XML the schema and the totals' rules take,
// the values in their group.
TEST_F(NFeTexto, TheItemsReturnSubstitutionExonerationAndQuantityGroups) {
  const QString quantidade =
      Committed("SELECT to_char(quantidade, 'FM99999999990.0000') FROM kovra_nfe.item_nota_fiscal WHERE id_item_nota_fiscal = 2910401");
  const struct Caso {
    const char *item;
    int vigencia;  // the technical note 2023.004 in force from today plus this, 0: not set
    std::vector<std::pair<const char *, QString>> campos;  // a null value: no line
    std::vector<QString> trechos;
  } casos[] = {
      {"percentual_devolucao = 50, valor_ipi_devolvido = 12.34", 0,
       {{"pDevol_UA02", "50.00"}, {"vIPIDevol_UA04", "12.34"}, {"vIPIDevol_W12a", "12.34"}, {"vNF_W16", "862.84"}},
       {"<impostoDevol><pDevol>50.00</pDevol><IPI><vIPIDevol>12.34</vIPIDevol></IPI></impostoDevol>"}},
      {"percentual_devolucao = 50, valor_ipi_devolvido = 0", 0, {{"pDevol_UA02", {}}, {"vIPIDevol_UA04", {}}}, {}},
      {"cst_icms = '060', base_icms_st = 100, valor_icms_st = 18", 0,
       {{"vBCSTDest_N31", "100.00"}, {"vICMSSTDest_N32", "18.00"}},
       {"<ICMSST><orig>0</orig><CST>60</CST>", "<vBCSTDest>100.00</vBCSTDest><vICMSSTDest>18.00</vICMSSTDest></ICMSST>"}},
      {"cst_icms = '060', base_icms_st = null", 0, {{"vBCSTDest_N31", {}}, {"vICMSSTDest_N32", {}}},
       {"<ICMS60><orig>0</orig><CST>60</CST>"}},
      {"cst_icms = '040', valor_icms_desonerado = 15, motivo_desoneracao = 7", -1,
       {{"vICMSDeson_N28a", "15.00"}, {"motDesICMS_N28", "7"}, {"indDeduzDeson_N28b", "1"}, {"vNF_W16", "835.50"}},
       {"<ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>15.00</vICMSDeson><motDesICMS>7</motDesICMS>"
        "<indDeduzDeson>1</indDeduzDeson></ICMS40>"}},
      {"cst_icms = '040', valor_icms_desonerado = 15, motivo_desoneracao = 9", -1,
       {{"indDeduzDeson_N28b", "0"}, {"vNF_W16", "850.50"}},
       {"<indDeduzDeson>0</indDeduzDeson></ICMS40>"}},
      {"cst_icms = '040', valor_icms_desonerado = 15, motivo_desoneracao = 7", 1,
       {{"indDeduzDeson_N28b", {}}, {"vNF_W16", "850.50"}},
       {"<motDesICMS>7</motDesICMS></ICMS40>"}},
      {"cst_pis = '03', valor_pis = 1.5, cst_cofins = '03', valor_cofins = null", 0,
       {{"qBCProd_Q10", quantidade}, {"vAliqProd_Q11", "1.5000"}, {"vPIS_Q09", "1.50"}, {"vBC_Q07", {}},
        {"qBCProd_S09", quantidade}, {"vAliqProd_S10", "0.0000"}, {"vcofins_S11", "0.00"}},
       {"<PISQtde><CST>03</CST><qBCProd>" + quantidade + "</qBCProd><vAliqProd>1.5000</vAliqProd><vPIS>1.50</vPIS></PISQtde>",
        "<COFINSQtde><CST>03</CST><qBCProd>" + quantidade + "</qBCProd><vAliqProd>0.0000</vAliqProd><vCOFINS>0.00</vCOFINS>"
        "</COFINSQtde>"}},
  };
  const QString item = "UPDATE kovra_nfe.item_nota_fiscal SET %1 WHERE id_item_nota_fiscal = 2910401";
  const QString antes = Committed(
      "SELECT format('percentual_devolucao = null, valor_ipi_devolvido = null, cst_icms = %L, base_icms_st = %L,"
      " valor_icms_st = %L, valor_icms_desonerado = %L, motivo_desoneracao = %L, cst_pis = %L, valor_pis = %L,"
      " cst_cofins = %L, valor_cofins = %L', cst_icms, base_icms_st, valor_icms_st, valor_icms_desonerado,"
      " motivo_desoneracao, cst_pis, valor_pis, cst_cofins, valor_cofins)"
      " FROM kovra_nfe.item_nota_fiscal WHERE id_item_nota_fiscal = 2910401");
  for (const Caso &c : casos) {
    db.Exec(item.arg(antes));
    db.Exec("DELETE FROM kovra_pdv.nota_tecnica_vigencia_empresa WHERE codigo_nota_tecnica = '2023.004'");
    db.Exec(item.arg(c.item));
    if (c.vigencia) Vigencia("2023.004", "1.11", c.vigencia);
    const QStringList tx2 = Monta(29104).NFe;
    for (const auto &[campo, valor] : c.campos) EXPECT_EQ(Campo(tx2, campo), valor) << c.item << ": " << campo;
    TspdNFe nfe;
    const QString xml = Assinada(nfe, tx2);
    for (const QString &trecho : c.trechos) EXPECT_TRUE(xml.contains(trecho)) << c.item << ": " << trecho.toStdString();
  }
}

// The product's own bar code goes beside its GTIN, and a deferral's base reduction names its
// benefit code, each only once its technical note is in force.
TEST_F(NFeTexto, TheBarCodeAndTheReductionsBenefitGoOnceTheirTechnicalNotesAreInForce) {
  db.Exec("DELETE FROM kovra_pdv.nota_tecnica_vigencia_empresa WHERE codigo_nota_tecnica IN ('2020.005', '2019.001');"
          "UPDATE kovra_ven.produto SET codigo_barra = 'ABC123456' WHERE codigo_produto = '1001';"
          "UPDATE kovra_nfe.item_nota_fiscal SET codigo_produto = '1001', cst_icms = '051', reducao_bc = 20, codigo_beneficio = 'GO821001',"
          " valor_icms_operacao = 100, percentual_diferimento = 50, valor_icms_diferido = 50, valor_icms = 50"
          " WHERE id_item_nota_fiscal = 2910401");
  const char *const campos[] = {"cBarra_I03a", "cBarraTrib_I71", "cBenefRBC_N14a"};
  QStringList tx2 = Monta(29104).NFe;
  for (const char *c : campos) EXPECT_EQ(Campo(tx2, c), QString()) << c;
  TspdNFe antes;
  EXPECT_FALSE(Assinada(antes, tx2).contains("<cBarra>"));

  Vigencia("2020.005", "1.00", -1);
  Vigencia("2019.001", "1.62", -1);
  tx2 = Monta(29104).NFe;
  EXPECT_EQ(Campo(tx2, "cBarra_I03a"), "ABC123456");
  EXPECT_EQ(Campo(tx2, "cBarraTrib_I71"), "ABC123456");
  EXPECT_EQ(Campo(tx2, "cBenefRBC_N14a"), "GO821001");
  TspdNFe nfe;
  const QString xml = Assinada(nfe, tx2);
  for (const char *trecho : {"<cBarra>ABC123456</cBarra>", "<cBarraTrib>ABC123456</cBarraTrib>",
                             "<pRedBC>20.0000</pRedBC><cBenefRBC>GO821001</cBenefRBC>"})
    EXPECT_TRUE(xml.contains(trecho)) << trecho;

  // a deferral without a base reduction names no benefit of one
  db.Exec("UPDATE kovra_nfe.item_nota_fiscal SET reducao_bc = 0 WHERE id_item_nota_fiscal = 2910401");
  EXPECT_EQ(Campo(Monta(29104).NFe, "cBenefRBC_N14a"), QString());
}

// An item of immune paper carries its RECOPI registration into the signed NF-e; an item
// without one writes no line for it.
// A simple-regime company's item names its CSOSN in place of origin and CST, and carries only
// what that CSOSN's group holds: the credit for 101, 201 and 900, nothing for 102 and 500 (whose
// last two digits read as a monophase or a taxed CST would otherwise bring those fields), its own
// ICMS for 900, the ST for 201 and for 900 with an ST value, in the note's totals too. Each signs
// into a valid NF-e.
TEST_F(NFeTexto, SimpleRegimeItemsNameTheirCsosnAndCredit) {
  db.Exec("UPDATE kovra_fis.empresa SET crt = 1 WHERE codigo_empresa = 1");
  const struct Caso {
    const char *item;
    std::vector<std::pair<const char *, QString>> campos;  // a null value: no line
    QString grupo;
  } casos[] = {
      {"cst_icms = '101', aliquota_credito_sn = 1.25, valor_credito_sn = 10",
       {{"CSOSN_N12a", "101"}, {"orig_N11", "0"}, {"CST_N12", {}}, {"pCredSN_N29", "1.2500"}, {"vCredICMSSN_N30", "10.00"},
        {"vBC_W03", "0"}},
       "<ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.2500</pCredSN><vCredICMSSN>10.00</vCredICMSSN></ICMSSN101>"},
      {"cst_icms = '102', aliquota_credito_sn = 1.25, valor_credito_sn = 10, quantidade_bc_mono = 40",
       {{"CSOSN_N12a", "102"}, {"pCredSN_N29", {}}, {"qBCMono_N37a", {}}, {"adRemICMS_N38", {}}},
       "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>"},
      {"cst_icms = '500', modalidade_bc = 3, base_icms = 800, aliquota_icms = 12, valor_icms = 96",
       {{"CSOSN_N12a", "500"}, {"modBC_N13", {}}, {"vBC_N15", {}}, {"vICMS_N17", {}}, {"vBC_W03", "0"}, {"vICMS_W04", "0"}},
       "<ICMSSN500><orig>0</orig><CSOSN>500</CSOSN></ICMSSN500>"},
      {"cst_icms = '900', modalidade_bc = 3, base_icms = 800, aliquota_icms = 12, valor_icms = 96, reducao_bc = 10,"
       " aliquota_credito_sn = 2, valor_credito_sn = 16",
       {{"CSOSN_N12a", "900"}, {"vBC_N15", "800.00"}, {"pRedBC_N14", "10.0000"}, {"vCredICMSSN_N30", "16.00"},
        {"vBC_W03", "800.00"}, {"vICMS_W04", "96.00"}},
       "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBC>3</modBC><vBC>800.00</vBC><pRedBC>10.0000</pRedBC>"
       "<pICMS>12.0000</pICMS><vICMS>96.00</vICMS><pCredSN>2.0000</pCredSN><vCredICMSSN>16.00</vCredICMSSN></ICMSSN900>"},
      {"cst_icms = '201', modalidade_bc_st = 4, base_icms_st = 1000, aliquota_icms_st = 18, valor_icms_st = 100,"
       " aliquota_credito_sn = 1.25, valor_credito_sn = 10",
       {{"CSOSN_N12a", "201"}, {"vICMSST_N23", "100.00"}, {"vBCST_W05", "1000.00"}, {"vST_W06", "100.00"},
        {"vNF_W16", "950.50"}},
       "<ICMSSN201><orig>0</orig><CSOSN>201</CSOSN><modBCST>4</modBCST><vBCST>1000.00</vBCST><pICMSST>18.0000</pICMSST>"
       "<vICMSST>100.00</vICMSST><pCredSN>1.2500</pCredSN><vCredICMSSN>10.00</vCredICMSSN></ICMSSN201>"},
      {"cst_icms = '900', modalidade_bc = 3, base_icms = 800, aliquota_icms = 12, valor_icms = 96, modalidade_bc_st = 4,"
       " base_icms_st = 1000, aliquota_icms_st = 18, valor_icms_st = 100, base_fcp_st = 1000, aliquota_fcp_st = 2,"
       " valor_fcp_st = 20",
       {{"vFCPST_N23d", "20.00"}, {"vST_W06", "100.00"}, {"vFCPST_W06a", "20.00"}, {"vNF_W16", "970.50"}},
       "<vICMS>96.00</vICMS><modBCST>4</modBCST><vBCST>1000.00</vBCST><pICMSST>18.0000</pICMSST><vICMSST>100.00</vICMSST>"
       "<vBCFCPST>1000.00</vBCFCPST><pFCPST>2.0000</pFCPST><vFCPST>20.00</vFCPST></ICMSSN900>"},
  };
  const QString item = "UPDATE kovra_nfe.item_nota_fiscal SET modalidade_bc = null, base_icms = null, aliquota_icms = null,"
                       " valor_icms = null, reducao_bc = null, aliquota_credito_sn = null, valor_credito_sn = null,"
                       " quantidade_bc_mono = null, modalidade_bc_st = null, base_icms_st = null, aliquota_icms_st = null,"
                       " valor_icms_st = null, base_fcp_st = null, aliquota_fcp_st = null, valor_fcp_st = null"
                       " WHERE id_item_nota_fiscal = 2910401;"
                       "UPDATE kovra_nfe.item_nota_fiscal SET %1 WHERE id_item_nota_fiscal = 2910401";
  for (const Caso &c : casos) {
    db.Exec(item.arg(c.item));
    const QStringList tx2 = Monta(29104).NFe;
    for (const auto &[campo, valor] : c.campos) EXPECT_EQ(Campo(tx2, campo), valor) << c.item << ": " << campo;
    TspdNFe nfe;
    EXPECT_TRUE(Assinada(nfe, tx2).contains(c.grupo)) << c.item;
  }
  // the same code in a company of the normal regime stays origin and CST
  db.Exec("UPDATE kovra_fis.empresa SET crt = 3 WHERE codigo_empresa = 1");
  db.Exec(item.arg("cst_icms = '101', aliquota_credito_sn = 1.25, valor_credito_sn = 10"));
  const QStringList normal = Monta(29104).NFe;
  EXPECT_EQ(Campo(normal, "CSOSN_N12a"), QString());
  EXPECT_EQ(Campo(normal, "CST_N12"), "01");
}

// An import item's import tax, its declaration's third party and its additions' discount and
// drawback reach the signed NF-e; the tax is in the note's total. A person as third party is
// named by CPF once the technical note is in force, and not at all before it; a third party
// abroad names no state then.
TEST_F(NFeTexto, TheImportTaxAndTheDeclarationsThirdPartyAndAdditions) {
  const QString antes = Campo(Monta(29103).NFe, "vNF_W16");
  db.Exec("UPDATE kovra_nfe.item_nota_fiscal SET base_ii = 3000, valor_despesas_aduaneiras = 125.50, valor_ii = 300,"
          " valor_iof = 0 WHERE id_item_nota_fiscal = 2910301;"
          "UPDATE kovra_nfe.item_nota_fiscal_adicao SET valor_desconto = 15 WHERE id_item_nota_fiscal = 2910301"
          " AND numero_adicao = 1;"
          "UPDATE kovra_nfe.item_nota_fiscal_adicao SET valor_desconto = 0, numero_drawback = '20260000456'"
          " WHERE id_item_nota_fiscal = 2910301 AND numero_adicao = 2");
  const struct Caso {
    const char *terceiro;
    int vigencia;  // the technical note 2023.004 in force from today plus this, 0: not set
    std::vector<std::pair<const char *, QString>> campos;
    QString trecho;
  } casos[] = {
      {"intermedio = 2, cpf_cnpj_terceiro = '11.222.333/0001-81', uf_terceiro = 'SP'", 0,
       {{"cnpj_I23d", "11222333000181"}, {"CPF_I23d1", {}}, {"ufTerceiro_I23e", "SP"}},
       "<tpIntermedio>2</tpIntermedio><CNPJ>11222333000181</CNPJ><UFTerceiro>SP</UFTerceiro><cExportador>"},
      {"intermedio = 3, cpf_cnpj_terceiro = '123.456.789-09', uf_terceiro = 'EX'", -1,
       {{"cnpj_I23d", {}}, {"CPF_I23d1", "12345678909"}, {"ufTerceiro_I23e", {}}},
       "<tpIntermedio>3</tpIntermedio><CPF>12345678909</CPF><cExportador>"},
      {"intermedio = 3, cpf_cnpj_terceiro = '123.456.789-09', uf_terceiro = 'GO'", 1,
       {{"cnpj_I23d", {}}, {"CPF_I23d1", {}}, {"ufTerceiro_I23e", "GO"}},
       "<tpIntermedio>3</tpIntermedio><UFTerceiro>GO</UFTerceiro><cExportador>"},
      {"intermedio = 1, cpf_cnpj_terceiro = '11.222.333/0001-81', uf_terceiro = 'SP'", 0,
       {{"cnpj_I23d", "11222333000181"}, {"ufTerceiro_I23e", {}}},
       "<tpIntermedio>1</tpIntermedio><CNPJ>11222333000181</CNPJ><cExportador>"},
  };
  for (const Caso &c : casos) {
    db.Exec("DELETE FROM kovra_pdv.nota_tecnica_vigencia_empresa WHERE codigo_nota_tecnica = '2023.004'");
    if (c.vigencia) Vigencia("2023.004", "1.11", c.vigencia);
    db.Exec(QString("UPDATE kovra_nfe.item_nota_fiscal_di SET %1 WHERE id_item_nota_fiscal = 2910301").arg(c.terceiro));
    const QStringList tx2 = Monta(29103).NFe;
    for (const auto &[campo, valor] : c.campos) EXPECT_EQ(Campo(tx2, campo), valor) << c.terceiro << ": " << campo;
    EXPECT_EQ(Campo(tx2, "vII_W11"), "300.00");
    EXPECT_EQ(Campo(tx2, "vNF_W16"), QString::number(antes.toDouble() + 300, 'f', 2));
    EXPECT_EQ(tx2.filter(QRegularExpression("^(VDESCDI_I29|NDRAW_I29A)=", QRegularExpression::CaseInsensitiveOption)),
              QStringList({"VDESCDI_I29=15.00", "NDRAW_I29A=20260000456"}));
    TspdNFe nfe;
    const QString xml = Assinada(nfe, tx2);
    for (const QString &trecho :
         {c.trecho, QString("<II><vBC>3000.00</vBC><vDespAdu>125.50</vDespAdu><vII>300.00</vII><vIOF>0.00</vIOF></II>"),
          QString("<cFabricante>FAB-AR-01</cFabricante><vDescDI>15.00</vDescDI></adi>"),
          QString("<cFabricante>FAB-AR-02</cFabricante><nDraw>20260000456</nDraw></adi>"), QString("<vII>300.00</vII><vIPI>")})
      EXPECT_TRUE(xml.contains(trecho)) << c.terceiro << ": " << trecho.toStdString();
  }
}

// The poverty fund's share of the ST charged goes inside the ST group and into the note's total;
// that of the ST retained before, inside CST 60's group. A CST 90 item without ST writes none
// (its share would stand without the ST group the schema puts it in).
TEST_F(NFeTexto, ThePovertyFundsShareOfTheStChargedAndRetained) {
  const struct Caso {
    const char *item;
    std::vector<std::pair<const char *, QString>> campos;
    QString trecho;
  } casos[] = {
      {"cst_icms = '030', modalidade_bc_st = 4, base_icms_st = 1000, aliquota_icms_st = 18, valor_icms_st = 100,"
       " base_fcp_st = 1000, aliquota_fcp_st = 2, valor_fcp_st = 20",
       {{"vBCFCPST_N23a", "1000.00"}, {"pFCPST_N23b", "2.0000"}, {"vFCPST_N23d", "20.00"}, {"vST_W06", "100.00"},
        {"vFCPST_W06a", "20.00"}, {"vFCPSTRet_W06b", "0.00"}, {"vNF_W16", "970.50"}},
       "<vICMSST>100.00</vICMSST><vBCFCPST>1000.00</vBCFCPST><pFCPST>2.0000</pFCPST><vFCPST>20.00</vFCPST></ICMS30>"},
      {"cst_icms = '060', base_icms_st = null, base_icms_st_retido = 100, aliquota_st = 18, valor_icms_substituto = 10,"
       " valor_icms_st_retido = 18, base_fcp_st_retido = 100, aliquota_fcp_st_retido = 2, valor_fcp_st_retido = 2",
       {{"vBCFCPSTRet_N27a", "100.00"}, {"pFCPSTRet_N27b", "2.0000"}, {"vFCPSTRet_N27d", "2.00"},
        {"vFCPSTRet_W06b", "2.00"}, {"vFCPST_W06a", "0.00"}, {"vNF_W16", "850.50"}},
       "<vICMSSTRet>18.00</vICMSSTRet><vBCFCPSTRet>100.00</vBCFCPSTRet><pFCPSTRet>2.0000</pFCPSTRet>"
       "<vFCPSTRet>2.00</vFCPSTRet></ICMS60>"},
      {"cst_icms = '090', modalidade_bc = 3, base_icms = 800, aliquota_icms = 12, valor_icms = 96, valor_icms_st = 0,"
       " base_fcp_st = 1000, aliquota_fcp_st = 2, valor_fcp_st = 20",
       {{"vFCPST_N23d", {}}, {"vFCPST_W06a", "0.00"}, {"vNF_W16", "850.50"}},
       "<vICMS>96.00</vICMS></ICMS90>"},
  };
  for (const Caso &c : casos) {
    db.Exec(QString("UPDATE kovra_nfe.item_nota_fiscal SET %1 WHERE id_item_nota_fiscal = 2910401").arg(c.item));
    const QStringList tx2 = Monta(29104).NFe;
    for (const auto &[campo, valor] : c.campos) EXPECT_EQ(Campo(tx2, campo), valor) << c.item << ": " << campo;
    TspdNFe nfe;
    EXPECT_TRUE(Assinada(nfe, tx2).contains(c.trecho)) << c.item;
  }
}

// A note paid by bank slip names, once the technical note is in force, the agency of the account
// its first receivable title is collected in: its tax number and its state, the two together.
TEST_F(NFeTexto, ABankSlipNamesTheAgencyOfItsFirstTitle) {
  db.Exec("INSERT INTO kovra_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome, cnpj, uf) VALUES"
          " (29101, 341, '0912', 'ITAU RIO VERDE', '60.701.190/0912-23', 'GO'),"
          " (29102, 341, '0001', 'ITAU SAO PAULO', '60.701.190/0001-04', 'SP');"
          "INSERT INTO kovra_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, nome, sequencial_agencia)"
          " VALUES (29101, 341, '29101', 'COBRANCA RIO VERDE', 29101), (29102, 341, '29102', 'COBRANCA SAO PAULO', 29102);"
          "UPDATE kovra_fin.titulo_receber SET sequencial_conta_corrente = CASE parcela WHEN 1 THEN 29101 ELSE 29102 END"
          " WHERE sequencial_nota_saida = 29101");
  QStringList tx2 = Monta(29101).NFe;
  EXPECT_EQ(Campo(tx2, "CNPJPag_YA03c"), QString()) << "before the technical note";
  EXPECT_EQ(Campo(tx2, "UFPag_YA03d"), QString());

  Vigencia("2023.004", "1.11", -1);
  tx2 = Monta(29101).NFe;
  EXPECT_EQ(Campo(tx2, "CNPJPag_YA03c"), "60701190091223");
  EXPECT_EQ(Campo(tx2, "UFPag_YA03d"), "GO");
  TspdNFe nfe;
  EXPECT_TRUE(Assinada(nfe, tx2).contains("<tPag>15</tPag><vPag>1000.00</vPag><CNPJPag>60701190091223</CNPJPag>"
                                          "<UFPag>GO</UFPag></detPag>"));

  // an agency without its state names neither
  db.Exec("UPDATE kovra_fin.agencia SET uf = NULL WHERE sequencial_agencia = 29101");
  tx2 = Monta(29101).NFe;
  EXPECT_EQ(Campo(tx2, "CNPJPag_YA03c"), QString());
  EXPECT_EQ(Campo(tx2, "UFPag_YA03d"), QString());
}

// The card's receiving company: its tax number padded to 14 digits, as it stands with the
// configured country 5860 (whose numbers are shorter).
TEST_F(NFeTexto, TheCardsReceiverKeepsItsNumberAsItStandsInCountry5860) {
  Vigencia("2023.004", "1.11", -1);
  db.Exec("UPDATE kovra_fis.empresa SET cnpj = '80012345-6' WHERE codigo_empresa = 1");
  EXPECT_EQ(Campo(Monta(29102).NFe, "CNPJReceb_YA07a"), "00000800123456");
  db.Exec("UPDATE kovra.config_kovra SET codigo_pais_empresa = 5860");
  EXPECT_EQ(Campo(Monta(29102).NFe, "CNPJReceb_YA07a"), "800123456");
}

TEST_F(NFeTexto, TheImmunePapersRecopiNumberReachesTheSignedNFe) {
  EXPECT_EQ(Campo(Monta(29104).NFe, "nRECOPI_LB01"), QString());
  db.Exec("UPDATE kovra_nfe.item_nota_fiscal SET numero_recopi = '20270101123456789012' WHERE id_item_nota_fiscal = 2910401");
  const QStringList tx2 = Monta(29104).NFe;
  EXPECT_EQ(Campo(tx2, "nRECOPI_LB01"), "20270101123456789012");
  TspdNFe nfe;
  EXPECT_TRUE(Assinada(nfe, tx2).contains("<nRECOPI>20270101123456789012</nRECOPI>"));
}

// The fiscal browser's note in typing goes to its customer at the address and makes an NF-e the
// schema accepts.
TEST_F(NFeTexto, TheFiscalBrowsersNoteInTypingMakesAValidNFe) {
  const QStringList tx2 = Monta(80003).NFe;
  EXPECT_EQ(Campo(tx2, "CNPJ_E02"), "33222111000100");
  EXPECT_EQ(Campo(tx2, "xLgr_E06"), "AVENIDA PRESIDENTE VARGAS");
  EXPECT_EQ(Campo(tx2, "nro_E07"), "300");
  TspdNFe nfe;
  EXPECT_TRUE(Assinada(nfe, tx2).contains("<xLgr>AVENIDA PRESIDENTE VARGAS</xLgr><nro>300</nro>"));
}

// The transport ICMS the order retains on its freight rides with the note in its group; an
// order that retains none writes none of it.
TEST_F(NFeTexto, TheRetainedTransportIcmsOfTheOrderGoesInItsGroup) {
  const char *campos[] = {"vServ_X12", "vBCRet_X13", "pICMSRet_X14", "vICMSRet_X15", "CFOP_X16", "cMunFG_X17"};
  for (const char *c : campos) EXPECT_TRUE(Campo(Monta(29102).NFe, c).isNull()) << c;
  db.Exec("UPDATE kovra_ven.pedido SET frete_valor_servico_retencao = 300, frete_base_icms_retencao = 300,"
          " frete_aliquota_icms_retencao = 12, frete_valor_icms_retencao = 36, frete_cfop_retencao = 5352"
          " WHERE sequencial_pedido = (SELECT sequencial_pedido FROM kovra_mat.nota_saida WHERE id_nota_fiscal = 29102)");
  const QStringList tx2 = Monta(29102).NFe;
  const QStringList esperado = {"300.00", "300.00", "12.00", "36.00", "5352", Campo(tx2, "cMunFG_B12")};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Campo(tx2, campos[i]), esperado[i]) << campos[i];
  TspdNFe nfe;
  const QString xml = Assinada(nfe, tx2);
  EXPECT_TRUE(xml.contains("<retTransp><vServ>300.00</vServ><vBCRet>300.00</vBCRet><pICMSRet>12.00</pICMSRet>"
                           "<vICMSRet>36.00</vICMSRet><CFOP>5352</CFOP><cMunFG>" + Campo(tx2, "cMunFG_B12") +
                           "</cMunFG></retTransp>"))
      << xml.toStdString();
}

TEST_F(NFeTexto, IntermediaryLineGoesWhenTheTechnicalNoteIsNotYetInForce) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET indicador_intermediador = 1 WHERE id_nota_fiscal = 29101");
  Vigencia("2020.006", "1.10", -1);
  Vigencia("2020.006", "1.00", -1);
  Vigencia("2020.006", "1", -1);
  EXPECT_EQ(Campo(Monta(29101).NFe, "indIntermed_B25c"), "1");
  Vigencia("2020.006", "1", 5);
  const QStringList tx2 = Monta(29101).NFe;
  EXPECT_TRUE(Campo(tx2, "indIntermed_B25c").isNull());
  EXPECT_FALSE(tx2.contains("INCLUIRPARTE=YB"));
}

TEST_F(NFeTexto, PixBeforeTheTechnicalNoteStopsTheNoteAndPutsItBackInTyping) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 29106");
  Vigencia("2020.006", "1", 3);
  EXPECT_THROW(Monta(29106), EAbort);
  EXPECT_EQ(Committed("select situacao from kovra_nfe.nota_fiscal where id_nota_fiscal = 29106"), "D");
  EXPECT_TRUE(tela->RichProgresso->Lines()->Text().contains(
      "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "));
  Vigencia("2020.006", "1", -1);
  EXPECT_EQ(Campo(Monta(29106).NFe, "tpag_ya02"), "17");
}

// In force from its day: on the day itself, before the hour stored with the date, PIX goes out.
TEST_F(NFeTexto, PixGoesOutOnTheTechnicalNotesDayWhateverItsHour) {
  Vigencia("2020.006", "1", 0);
  db.Exec("UPDATE kovra_pdv.nota_tecnica_vigencia_empresa SET data_vigencia ="
          " least(oracle.sysdate() + interval '1 minute', trunc(oracle.sysdate()) + interval '86399 seconds')"
          " WHERE codigo_nota_tecnica = '2020.006' AND versao = 1");
  EXPECT_EQ(Campo(Monta(29106).NFe, "tpag_ya02"), "17");
}

TEST_F(NFeTexto, TechnicalResponsiblesHashUsesTheSecretWithTheNotesOwnKey) {
  const QString csrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  db.Exec("UPDATE kovra_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = 1,"
          " codigo_csrt_resp_tecnico = '" + csrt + "' WHERE codigo_empresa = 1");
  Vigencia("2020.005", "1.20", -1);
  for (int id : {29101, 29102}) {
    const TNFe nfe = Monta(id);
    const QString esperado =
        QString::fromLatin1(QCryptographicHash::hash((csrt + nfe.chave_acesso).toUtf8(), QCryptographicHash::Sha1).toBase64());
    EXPECT_EQ(Campo(nfe.NFe, "hashCSRT_ZD09"), esperado);
    EXPECT_EQ(Campo(nfe.NFe, "idCSRT_ZD08"), "01");
    EXPECT_FALSE(nfe.NFe.join("\n").contains(csrt));
  }
  db.Exec("UPDATE kovra_nfe.parametros SET versao_xml = '3.10' WHERE codigo_empresa = 1");
  EXPECT_TRUE(Campo(Monta(29101).NFe, "hashCSRT_ZD09").isNull());
}

TEST_F(NFeTexto, ChecksThatStopANote) {
  struct Caso {
    const char *preparo, *mensagem;
    int nota;
  } casos[] = {
      {"UPDATE kovra_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 29101",
       "Atenção! A Chave de acesso não foi gerada corretamente!", 29101},
      {"INSERT INTO kovra_mat.categoria_nota_entrada VALUES (29103, 'ENTRADA SEM ESTOQUE', 'N', NULL);"
       " UPDATE kovra_nfe.nota_fiscal SET origem = 'ES', categoria = 29103 WHERE id_nota_fiscal = 29103",
       "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
       "Categoria da Nota!\rCategoria de Entrada: 29103-ENTRADA SEM ESTOQUE",
       29103},
      {"UPDATE kovra_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 1",
       "Atenção! Série 1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969",
       29104},
  };
  for (const Caso &c : casos) {
    db.Exec(c.preparo);
    try {
      Monta(c.nota);
      ADD_FAILURE() << "no refusal for " << c.nota;
    } catch (const Exception &E) {
      EXPECT_EQ(E.Message(), QString(c.mensagem));
    }
    EXPECT_EQ(Committed(QString("select count(*) from kovra_nfe.nota_fiscal where arquivo_tx2 is not null"
                                " and id_nota_fiscal = %1").arg(c.nota)),
              "0");
  }
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET sequencial_transportadora = 999999 WHERE id_nota_fiscal = 29102");
  try {
    tela->validarRegraTransportadora(29102);
    ADD_FAILURE() << "carrier rule passed";
  } catch (const Exception &E) {
    EXPECT_TRUE(E.Message().startsWith("Problemas na Validação\r")) << E.Message().toStdString();
  }
  tela->validarRegraTransportadora(29101);
}

// Undoing note 29191's invoicing gives the entry's units back to the first control of the
// other notes; units all used up elsewhere, or a note without controls, change nothing.
TEST_F(NFeTexto, RetainedStControlGetsTheEntrysRemainingUnits) {
  db.Exec("INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES"
          " (29191, 1, 29191), (29192, 1, 29192);"
          "INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)"
          " VALUES (29191, 29191, 101, 100), (29192, 29192, 102, 60);"
          "INSERT INTO kovra_ven.controle_icmsst_retido VALUES (29191, 29191, 101, 29191, 30, 70),"
          " (29192, 29191, 101, 29192, 50, 20), (29193, 29191, 101, 29193, 10, 10),"
          " (29194, 29192, 102, 29191, 20, 40), (29195, 29192, 102, 29192, 40, 0)");
  const auto disponiveis = [&] {
    return Committed("select string_agg(unidades_disponiveis::int::text, ',' order by id_controle_icmsst_retido)"
                     " from kovra_ven.controle_icmsst_retido where id_controle_icmsst_retido between 29191 and 29195");
  };
  tela->atualizaControleICMSSTRetido("29199");
  EXPECT_EQ(disponiveis(), "70,20,10,40,0");
  tela->atualizaControleICMSSTRetido("29191");
  EXPECT_EQ(disponiveis(), "70,40,10,40,20");
  db.Exec("UPDATE kovra_ven.controle_icmsst_retido SET unidades_utilizadas = 60 WHERE id_controle_icmsst_retido = 29195;"
          "UPDATE kovra_ven.controle_icmsst_retido SET unidades_disponiveis = 0 WHERE id_controle_icmsst_retido = 29195");
  tela->atualizaControleICMSSTRetido("29191");
  EXPECT_EQ(disponiveis(), "70,40,10,40,0");
}

TEST_F(NFeTexto, BatchNumbersFollowTheSequence) {
  QStringList a, b;
  const double primeiro = tela->gerarNumeroLoteNFe(a), segundo = tela->gerarNumeroLoteNFe(b);
  EXPECT_EQ(segundo, primeiro + 1);
  EXPECT_EQ(a, QStringList({"NumLote=" + FloatToStr(primeiro)}));
}

// The document manager's server with its fiscal engine, which signs, validates and sends to the
// tax-authority stand-in and draws the DANFE; the manager's screen pointed at it.
class ServidorFiscal {
public:
  ServidorFiscal(const TestDatabase &db, TF_eDoc &tela) : authority(SchemaDir(), TTestCertificates::Shared().caPem) {
    const TTestCertificates &certs = TTestCertificates::Shared();
    QFile ini(dir.filePath("nfeConfig.ini"));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                      "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                  .arg(SchemaDir(), dir.path(), authority.CertFile(), authority.BaseURL())
                  .toUtf8());
    ini.close();
    FakeEdocMotorFiscal motor{ini.fileName(), "11222333000181", "GO", certs.a1, certs.password};
    motor.PastaPdf = dir.filePath("pdf");
    fake.UseFiscalEngine(motor);
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 1").arg(fake.Port()));
    tela.Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(29101);
    tela.Q_NFe->ParamByName("codigo_pais")->SetAsFloat(1058);
    tela.Q_NFe->Open();
    tela.configurarParametrosEdoc();
  }
  FakeTaxAuthority authority;
  QTemporaryDir dir;
  FakeManagerEdoc fake;
};

// The texts go through the server's fiscal engine: signed, valid against the published
// schemas and authorised by the tax-authority stand-in.
TEST_F(NFeTexto, TheEngineSignsAndTheAuthorityAuthorisesTheTexts) {
  ServidorFiscal servidor(db, *tela);
  QStringList lote;
  tela->gerarNumeroLoteNFe(lote);
  lote << "Formato=tx2";
  const QList<int> notas = {29101, 29102, 29103, 29104, 29105};
  for (int id : notas) lote << Monta(id).NFe;
  EXPECT_EQ(tela->Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))}),
            "OK");
  const auto documentos = servidor.fake.Documents("nfe");
  ASSERT_EQ(documentos.size(), size_t(notas.size()));
  for (const FakeEdocDocumento &d : documentos) {
    EXPECT_EQ(d.situacao, "AUTORIZADA") << d.numero.toStdString() << ": " << d.motivo.toStdString();
    EXPECT_TRUE(d.xml.contains("<Signature")) << d.numero.toStdString();
  }
}

// The note on a truck with a trailer sent through the document manager: authorised, its XML
// carries both vehicles (plate, state, ANTT code), and the DANFE the server draws shows the
// truck's plate and ANTT code in the carrier's block.
TEST_F(NFeTexto, TheTrucksNoteIsAuthorisedAndItsDanfeShowsTheTruck) {
  CaminhaoECarreta();
  ServidorFiscal servidor(db, *tela);
  QStringList lote;
  tela->gerarNumeroLoteNFe(lote);
  lote << "Formato=tx2" << Monta(29104).NFe;
  EXPECT_EQ(tela->Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", lote.join("\r\n"))}),
            "OK");
  const auto documentos = servidor.fake.Documents("nfe");
  ASSERT_EQ(documentos.size(), 1u);
  const FakeEdocDocumento &nota = documentos[0];
  ASSERT_EQ(nota.situacao, "AUTORIZADA") << nota.motivo.toStdString();
  for (const char *trecho : {"<veicTransp><placa>QRS4T56</placa><UF>GO</UF><RNTC>12345678</RNTC></veicTransp>",
                             "<reboque><placa>ABC1D23</placa><UF>MT</UF></reboque>"})
    EXPECT_TRUE(nota.xml.contains(trecho)) << trecho;
  const QString pdf = servidor.dir.filePath("danfe-29104.pdf");
  QFile arquivo(pdf);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(tela->Manager.Cliente.GetBytes(tela->Manager.Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + nota.chave + "&url=1")));
  arquivo.close();
  const QString texto = PdfTexto(pdf);
  for (const char *visto : {"PLACA DO VEÍCULO", "QRS4T56", "CÓDIGO ANTT", "12345678"})
    EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << visto << "\n" << texto.toStdString();
  QDir().mkpath(QDir::temp().filePath("edoc-grabs"));
  QFile::remove(QDir::temp().filePath("edoc-grabs/danfe-caminhao.pdf"));
  QFile::copy(pdf, QDir::temp().filePath("edoc-grabs/danfe-caminhao.pdf"));
}

}  // namespace
