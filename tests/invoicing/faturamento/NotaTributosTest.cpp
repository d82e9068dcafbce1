// The note "Faturar" makes of an order of the demo's tax-substituted sausage and IPI soap:
// its taxes on the note and its NF-e items, the freight the load list's computation gave
// the order, the CEST and benefit code, the signed XML the schema accepts, and the DANFE
// drawn from it (its text read back, its page kept as a picture).
#include "FaturamentoFixture.h"
#include "FiscalFixtures.h"
#include "U_eDoc.h"
#include "XmlSchema.h"
#include "spdNFe.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class NotaTributos : public FaturamentoFixture {
protected:
  // Load list 2901 of the plant's truck with one order of client 1001 charged its freight
  // share: 100 kg of sausage at 32.00 and 4 boxes of soap at 60.00.
  void SetUp() override {
    FaturamentoFixture::SetUp();
    db.Exec("insert into kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,"
            " numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida)"
            " values (2901, 1, trunc(oracle.sysdate()) + 0.5, 'A', 'RVD2A34', 'GO', 'L2901', 0, 1, 1, '08:00')");
    db.Exec("insert into kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,"
            " sequencial_romaneio, situacao, codigo_condicao_pagamento, ordem_carregamento, cobrar_frete_venda,"
            " valor_frete_pagar) values (29011, 1, 1001, 1, 2901, 'A', 2, 1, 1, 37.50)");
    db.Exec("insert into kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
            " quantidade_faturar, quantidade_peso, preco_unitario) values"
            " (290111, 29011, 72901, 100, 100, 100, 32), (290112, 29011, 72902, 4, 4, NULL, 60)");
  }
  QString Nota(const QString &coluna) {
    return TelaFixture::Committed("select " + coluna + " from kovra_mat.nota_saida where sequencial_romaneio = 2901");
  }
};

// The taxes, worked out by hand for the customer in São Paulo: freight 37.50 shared by value
// (34.88 and 2.62) and inside the bases; sausage 3,234.88, the interstate ICMS 12 % = 388.19,
// the margin 30 % adjusted to 37.83 % ((1.30 x 0.88 / 0.83) - 1), ST base 4,458.64 at 17 % =
// 757.97 less 388.19 = 369.78; soap 242.62, IPI 5 % = 12.13, ICMS 29.11; PIS 1.65 % and
// COFINS 7.6 % of the goods.
TEST_F(NotaTributos, FaturarCarriesStIpiPisCofinsFreightCestAndBenefitIntoTheSignedNFeAndItsDanfe) {
  TelaListada();
  Fatura(2901);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Nota("concat_ws('|', total_produtos, frete, valor_ipi, valor_icms_st, valor_total, codigo_indice)"),
            "3440.00|37.50|12.13|369.78|3859.41|1");
  const QString idNfe = Nota("id_nota_fiscal");
  // the item's figures, its empty ones left out
  EXPECT_EQ(TelaFixture::Committed(
                "select string_agg(concat_ws('|', codigo_produto, cst_icms, base_icms, valor_icms, modalidade_bc_st,"
                " base_icms_st, aliquota_icms_st, valor_icms_st, cst_ipi, valor_ipi, cst_pis, valor_pis, cst_cofins,"
                " valor_cofins, valor_frete, cest, codigo_beneficio), ' / ' order by numero_item)"
                " from kovra_nfe.item_nota_fiscal where id_nota_fiscal = " + idNfe),
            "72901|010|3234.88|388.19|4|4458.64|17.0000|369.78|01|52.80|01|243.20|34.88|1707700|GO821010 / "
            "72902|000|242.62|29.11|50|12.13|01|3.96|01|18.24|2.62");
  // every title of the note adds up to what the customer pays
  EXPECT_EQ(TelaFixture::Committed("select sum(valor) from kovra_fin.titulo_receber t join kovra_mat.nota_saida n"
                                   " on n.sequencial_nota_saida = t.sequencial_nota_saida where n.sequencial_romaneio = 2901"),
            "3859.41");

  auto *edoc = new TF_eDoc(nullptr);
  edoc->AfterConstruction();
  TNFe nfe;
  nfe.id_nota = idNfe.toInt();
  edoc->montarTX2NFe(nfe);
  delete edoc;
  const TTestCertificates &certs = TTestCertificates::Shared();
  TspdNFe spd;
  spd.SetDiretorioEsquemas(SchemaDir());
  spd.SetCaminhoCertificado(certs.a1);
  spd.SetSenhaCertificado(certs.password);
  const QString xml = spd.AssinarNota(spd.ConverterLoteParaXml(nfe.NFe.join("\r\n")));
  EXPECT_EQ(ValidateXml(xml.toUtf8(), SchemaDir() + "/nfe/nfe_v4.00.xsd"), QStringList());
  for (const char *trecho :
       {"<CEST>1707700</CEST><indEscala>S</indEscala><cBenef>GO821010</cBenef>", "<vFrete>34.88</vFrete>",
        "<vFrete>2.62</vFrete>",
        "<modBCST>4</modBCST><pMVAST>37.8300</pMVAST><vBCST>4458.64</vBCST><pICMSST>17.0000</pICMSST><vICMSST>369.78</vICMSST>",
        "<IPITrib><CST>50</CST><vBC>242.62</vBC><pIPI>5.0000</pIPI><vIPI>12.13</vIPI></IPITrib>",
        "<PISAliq><CST>01</CST><vBC>3200.00</vBC><pPIS>1.6500</pPIS><vPIS>52.80</vPIS></PISAliq>",
        "<vBCST>4458.64</vBCST><vST>369.78</vST>", "<vFrete>37.50</vFrete>", "<vIPI>12.13</vIPI>",
        "<vPIS>56.76</vPIS><vCOFINS>261.44</vCOFINS>", "<vNF>3859.41</vNF>"})
    EXPECT_TRUE(xml.contains(trecho)) << trecho << "\n" << xml.toStdString();

  // the DANFE of the note, its total boxes read back from the page
  TProgramaComEsquemas programa;
  const QString pasta = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
  QDir().mkpath(pasta);
  const QString pdf = pasta + "/danfe-st-ipi.pdf";
  spd.ExportarDanfe("1", xml, "", 1, pdf);
  QProcess texto;
  texto.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(texto.waitForFinished(60000));
  const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
  for (const char *rotulo : {"BASE DE CÁLC. ICMS S.T.", "VALOR DO ICMS SUBST.", "VALOR TOTAL IPI"})
    EXPECT_TRUE(pagina.contains(rotulo)) << rotulo;
  for (const char *valor : {"4.458,64", "369,78", "12,13", "37,50", "3.859,41"})
    EXPECT_TRUE(pagina.contains(valor)) << valor << "\n" << pagina.toStdString();
  QProcess::execute("pdftoppm", {"-png", "-r", "80", "-singlefile", pdf, pasta + "/danfe-st-ipi"});
}

}  // namespace
