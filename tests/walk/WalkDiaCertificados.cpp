// Sanitary certificates and transit guides of load lists and stand-alone notes, previewed
// and printed on their forms.
#include "DiaDaPlanta.h"

#include "U_KOVRA.h"

#include <SysUtils.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>

namespace {

using namespace planta;

// The plant's certificate layouts installed in Vendix: Fiscal > Certificado de Inspeção, the
// load list of 65 days ago with its three orders, the guide previewed and printed; then
// Fiscal > Certificado de Inspeção Avulso, a product typed and the loose certificate printed.
class CertificadoDoRomaneio : public DiaDoFaturista {
protected:
  void SetUp() override {
    qputenv("KOVRA_MODULE_DIR", KOVRA_MODULOS_CERTIFICADO);
    DiaDoFaturista::SetUp();
  }
  void TearDown() override {
    DiaDoFaturista::TearDown();
    qunsetenv("KOVRA_MODULE_DIR");
  }
};

TEST_F(CertificadoDoRomaneio, ImprimeAGuiaDoRomaneioEOCertificadoAvulso) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_ImpressaoGuiaTransitoGanfiro"}});
  const QString Certificado = "F_CertificadoInspecao", Avulso = "F_CertificadoInspecaoAvulsa";
  const QDate emissao = CurrentDate().addDays(-65);
  Caminha([&](Clerk &c) {
    c.Step("certificado-inspecao");
    c.Menu("certificado_inspecao");
    c.Window(Certificado);
    c.Type(Certificado, "ADTDataInicial", emissao.toString("dd/MM/yyyy"));
    c.Type(Certificado, "ADTDataFinal", emissao.toString("dd/MM/yyyy"));
    c.Click(Certificado, "B_Localiza");
    c.Choose(Certificado, "combo_romaneio", "93020 - " + emissao.toString("dd/MM/yyyy") + " - QWE4R56");
    c.SeeInGrid(Certificado, "DBGrid2", "Pedido", "93013");
    c.Click(Certificado, "B_SelecionaTodos");
    c.Pick(Certificado, "ZoruzoRadioGroup1", "Guia de Trânsito");
    c.Type(Certificado, "edNumeroDocumento", "4567");
    c.Type(Certificado, "edSerie", "A");
    c.Grab();

    c.Step("certificado-inspecao-visualiza");
    c.Click(Certificado, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("certificado-inspecao-imprime");
    c.Click(Certificado, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-GuiaTransito.grid.txt"); }, "a guia impressa", 30000);
    const QString guia = Pagina("001-GuiaTransito");
    for (const char *texto : {"VENDIX ImpressaoGuiaTransitoGanfiro", "CHAVE0 93011,93012,93013",
                              "DOCUMENTO 4567/4567 QUANTIDADE 3/3", "FIGADO BOVINO CONGELADO", "1234", "5678"})
      EXPECT_TRUE(guia.contains(texto)) << texto << "\n" << guia.toStdString();
    c.Close(Certificado);
    c.Gone(Certificado);

    c.Step("certificado-inspecao-avulso");
    c.Menu("certificado_inspecao_avulsa");
    c.Window(Avulso);
    c.Choose(Avulso, "combo_produto", "93003 - SEBO BOVINO");
    c.Type(Avulso, "edPeso", "100");
    c.Type(Avulso, "edVolume", "2");
    c.Type(Avulso, "edNatureza", "TAMBORES");
    c.Click(Avulso, "B_Adiciona");
    c.SeeInGrid(Avulso, "DBGrid1", "Descrição", "SEBO BOVINO INDUSTRIAL");
    c.Choose(Avulso, "combo_layout", "Certificado Sanitário Avulso - Calvisa");
    c.Type(Avulso, "Edit2", "ATACADAO CENTRO OESTE LTDA");
    c.Grab();
    c.Click(Avulso, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("002-CertificadoInspecaoAvulsa.grid.txt"); }, "o certificado avulso",
              30000);
    EXPECT_TRUE(Pagina("002-CertificadoInspecaoAvulsa").contains("SEBO BOVINO INDUSTRIAL 100 2 TAMBORES"));
    c.Close(Avulso);
    c.Gone(Avulso);
  });
}

// Vendix's own Vantero certificate, the demo's configured one: Fiscal > Certificado de
// Inspeção on load list 231010, "Certificado Sanitário" previewed, then printed; only the
// print stamps the batches of the company's plant with the document.
TEST_F(Dia, ImprimeOCertificadoSanitarioVanteroDeUmRomaneio) {
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 7001";
  Caminha([&](Clerk &c) {
    c.Step("certificado-vantero");
    EscolheRomaneio(c, "231010", "VTR2A31", "231011", "Certificado Sanitário", "7001");
    c.Grab();

    VisualizaEImprime(c, "certificado-vantero", carimbados, "CertificadoSanitario", {"CORTE BOVINO CONGELADO 01",
                      "CORTE BOVINO CONGELADO 05", "ROD: VTR2A31 - GO"});
  });
  EXPECT_EQ(Banco(carimbados), "9");  // ten boxes, one of plant 5678
}

// Fiscal > Certificado de Inspeção: a load list not invoiced yet is refused with the reason;
// load list 231020's certificate previewed shows in the form's own fields what its paper
// carries, and is printed from the preview, stamping its batches as a print does.
TEST_F(Dia, ImprimeOCertificadoSanitarioPelaVisualizacao) {
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 7011";
  Caminha([&](Clerk &c) {
    c.Step("certificado-sem-nota");
    const QString hoje = CurrentDate().toString("dd/MM/yyyy");
    c.Menu("certificado_inspecao");
    c.Window(Certificado);
    c.Type(Certificado, "ADTDataInicial", hoje);
    c.Type(Certificado, "ADTDataFinal", hoje);
    c.Click(Certificado, "B_Localiza");
    c.Choose(Certificado, "combo_romaneio", "2002 - " + hoje + " - RVD2A34");
    c.Click(Certificado, "B_SelecionaTodos");
    c.Pick(Certificado, "ZoruzoRadioGroup1", "Certificado Sanitário");
    c.Click(Certificado, "B_Visualiza");
    const QString aviso = c.Answer("Os pedidos selecionados ainda não têm nota fiscal: fature o romaneio", "OK");
    EXPECT_TRUE(aviso.contains("Não há produtos para imprimir!\nOs pedidos")) << aviso.toStdString();
    c.Close(Certificado);
    c.Gone(Certificado);

    c.Step("certificado-pela-visualizacao");
    EscolheRomaneio(c, "231020", "VTR2A31", "231021", "Certificado Sanitário", "7011");
    c.Click(Certificado, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    // the fields left empty show, grey, what the paper carries in their place
    const auto padrao = [&](const QString &campo) {
      return c.Gui([&] {
        for (QWidget *janela : QApplication::topLevelWidgets())
          if (janela->objectName() == Certificado)
            if (auto *linha = janela->findChild<QLineEdit *>(campo)) return linha->placeholderText();
        return QString("sem o campo " + campo);
      });
    };
    const QString notas = Banco("select nota_saida from kovra_mat.nota_saida where sequencial_pedido = 231021");
    EXPECT_EQ(padrao("edit_notas"), notas);
    EXPECT_EQ(padrao("edit_consignatario"),
              Banco("select c.razao_social from kovra_ven.pedido p join kovra_fin.cliente c using (codigo_cliente) "
                    "where p.sequencial_pedido = 231021"));
    EXPECT_EQ(padrao("edit_remetente"), "FRIGORIFICO VALE DO RIO VERDE LTDA");
    EXPECT_FALSE(padrao("edit_destino").isEmpty());
    EXPECT_TRUE(c.Enabled("PrintPreview", "Print"));
    c.Press("Imprimir");
    c.WaitFor([&] { return Impressos().contains("001-CertificadoSanitario.grid.txt"); }, "o certificado impresso", 30000);
    c.Close("PrintPreview");
    c.Gone("PrintPreview");
    EXPECT_TRUE(Pagina("001-CertificadoSanitario").contains("ROD: VTR2A31 - GO"));
    c.Grab();  // the form, its empty fields showing what the paper carried
    c.Close(Certificado);
    c.Gone(Certificado);
  });
  EXPECT_NE(Banco(carimbados), "0");  // printed from the preview, its batches carry the document
}

// Fiscal > Certificado de Inspeção, kind "Guia de Trânsito": the demo's Vantero guide of load
// list 241010 previewed (nothing stamped), then printed, its batches stamped "G".
TEST_F(Dia, ImprimeAGuiaDeTransitoVanteroDeUmRomaneio) {
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'G' AND numero_documento = 7002";
  Caminha([&](Clerk &c) {
    c.Step("guia-vantero");
    EscolheRomaneio(c, "241010", "GTR4B52", "241011", "Guia de Trânsito", "7002");
    c.Type(Certificado, "Memo1", "TRANSPORTE REFRIGERADO A -18 GRAUS");
    c.Grab();

    VisualizaEImprime(c, "guia-vantero", carimbados, "GuiaTransito", {"CORTE SUINO CONGELADO 01",
                      "CORTE SUINO CONGELADO 05", "ROD: GTR4B52 - GO", "TRANSPORTE REFRIGERADO A -18 GRAUS"});
  });
  EXPECT_EQ(Banco(carimbados), "9");  // ten boxes, one of plant 5678
}

// Calvisa's guide configured: Fiscal > Certificado de Inspeção on load list 242130, both
// orders picked in the grid, "Guia de Trânsito" with a memo previewed, then printed: a group of
// sheets per note, the memo filled with " X"; the guide stamps nothing.
TEST_F(Dia, ImprimeAGuiaDeTransitoCalvisaDeDoisPedidos) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_impressao_guia_transito_calvisavisa"}});
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados = "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE numero_documento = 7004";
  Caminha([&](Clerk &c) {
    c.Step("guia-calvisa");
    EscolheRomaneio(c, "242130", "GTR4B52", "242136", "Guia de Trânsito", "7004");
    c.Type(Certificado, "Memo1", "TRANSPORTE REFRIGERADO");
    c.Grab();

    VisualizaEImprime(c, "guia-calvisa", carimbados, "GuiaTransito", {"CORTE SUINO CONGELADO 01",
                      "CORTE SUINO CONGELADO 02", "242135", "242136", "CARIMBO OFICIAL", "DIVERSOS",
                      "TRANSPORTE REFRIGERADO X X"});
  });
  EXPECT_EQ(Banco(carimbados), "0");
}

// Vendas > Nota Avulsa on the issued notes of 70 days back, the note's "e&Doc", its
// "Certificados": the print dialog open on it.
void AbreCertificados(Clerk &c, const QString &Nota) {
  c.Menu("ex_nota_avulsa");
  c.Window(Avulsa);
  c.Type(Avulsa, "ADTDataInicial", CurrentDate().addDays(-70).toString("dd/MM/yyyy"));
  c.Check(Avulsa, "CkbEmitidas", true);
  c.Click(Avulsa, "B_Localiza");
  c.ClickCell(Avulsa, "DBGrid1", "Documento", Nota, "Documento");
  c.Click(Avulsa, "b_eDoc");
  c.Window("F_eDoc_Nativo");
  c.Click("F_eDoc_Nativo", "BtnCertificados");
  c.Window("F_Rel_Nota_Avulsa_Certificado_Inspecao");
}

// Quiroz's certificate configured: Fiscal > Certificado de Inspeção on load list 232040,
// "Certificado Sanitário" previewed (nothing stamped), then printed on its page of 49 lines.
TEST_F(Dia, ImprimeOCertificadoSanitarioQuirozDeUmRomaneio) {
  ConfiguraSistema({{"Edit_IMPRIME_CERTIFICADO_INSPECAO", "ex_impressao_certificado_sanitario_quiroz"}});
  const QString Certificado = "F_CertificadoInspecao";
  const QString carimbados =
      "SELECT count(*) FROM kovra_pcp.lote_entrada WHERE tipo_documento = 'C' AND numero_documento = 7003";
  Caminha([&](Clerk &c) {
    c.Step("certificado-quiroz");
    EscolheRomaneio(c, "232040", "QRZ3C41", "232041", "Certificado Sanitário", "7003");
    c.Type(Certificado, "Memo1", "CARGA CONFERIDA NA EXPEDICAO");
    c.Grab();

    VisualizaEImprime(c, "certificado-quiroz", carimbados, "CertificadoSanitario", {"(49 x 157)",
                      "CORTE OVINO CONGELADO 05", "ROD: QRZ3C41 - GO", "CARGA CONFERIDA NA EXPEDICAO"});
  });
  EXPECT_EQ(Banco(carimbados), "9");  // ten boxes, one of plant 5678
}

// The Lumaris north plant's guide configured: Fiscal > Certificado de Inspeção on load list
// 241050, "Guia de Trânsito" printed with its memo filled under the items.
TEST_F(Dia, ImprimeAGuiaDeTransitoLumarisNorteDeUmRomaneio) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_impressao_guia_transito_lumarisnorte"}});
  const QString Certificado = "F_CertificadoInspecao";
  Caminha([&](Clerk &c) {
    c.Step("guia-lumarisnorte");
    EscolheRomaneio(c, "241050", "GTR4B52", "241051", "Guia de Trânsito", "7004");
    c.Type(Certificado, "Memo1", "TRANSPORTE REFRIGERADO");
    c.Click(Certificado, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-GuiaTransito.grid.txt"); }, "a guia impressa", 30000);
    const QString guia = Pagina("001-GuiaTransito");
    for (const char *texto : {"CORTE SUINO CONGELADO 20", "REFRIGERADO X X"})
      EXPECT_TRUE(guia.contains(texto)) << texto << "\n" << guia.toStdString();
    c.Grab();
    c.Close(Certificado);
    c.Gone(Certificado);
  });
}

// Fiscal > Certificado de Inspeção Avulso with Vendix's own loose sheets: the clerk types two
// products and the sheet's texts, previews Calvisa's loose certificate and prints it.
TEST_F(Dia, DigitaEImprimeOCertificadoAvulsoCalvisa) {
  const QString Avulso = "F_CertificadoInspecaoAvulsa";
  Caminha([&](Clerk &c) {
    c.Step("avulso-calvisa");
    c.Menu("certificado_inspecao_avulsa");
    c.Window(Avulso);
    for (const char *produto : {"232001 - CORTE OVINO 01", "232002 - CORTE OVINO 02"}) {
      c.Choose(Avulso, "combo_produto", produto);
      c.Type(Avulso, "edPeso", "20");
      c.Type(Avulso, "edVolume", "2");
      c.Click(Avulso, "B_Adiciona");
    }
    c.SeeInGrid(Avulso, "DBGrid1", "Descrição", "CORTE OVINO CONGELADO 02");
    c.Choose(Avulso, "combo_layout", "Certificado Sanitário Avulso - Calvisa");
    c.Type(Avulso, "Edit8", "232011");
    c.Type(Avulso, "Edit2", "ATACADAO CENTRO OESTE LTDA");
    c.Type(Avulso, "Edit4", "GOIANIA - GO");
    c.Type(Avulso, "Memo1", "PRODUTO INSPECIONADO");
    c.Grab();

    c.Step("avulso-calvisa-visualiza");
    c.Click(Avulso, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("avulso-calvisa-imprime");
    c.Click(Avulso, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-CertificadoInspecaoAvulsa.grid.txt"); }, "o certificado avulso",
              30000);
    const QString folha = Pagina("001-CertificadoInspecaoAvulsa");
    for (const char *texto : {"CORTE OVINO CONGELADO 01", "ATACADAO CENTRO OESTE LTDA", "S.I.F. 3579",
                              "PRODUTO INSPECIONADOXXX", "40,000"})
      EXPECT_TRUE(folha.contains(texto)) << texto << "\n" << folha.toStdString();
    c.Close(Avulso);
    c.Gone(Avulso);
  });
}

// The plant's guide layout installed: Vendas > Nota Avulsa, the authorised meat note 93001,
// "e&Doc", "Certificados": the transit guide previewed, then printed, through the layout.
TEST_F(ImpressaoPorNome, ImprimeAGuiaDeTransitoDeUmaNotaAvulsa) {
  db.Exec("UPDATE kovra.config_kovra SET imprime_guia_transito = 'ex_impressao_guia_transito_teste'");
  Caminha([this](Clerk &c) {
    c.Step("certificado-nota-avulsa");
    AbreCertificados(c, "93001");
    const QString edoc = "F_eDoc_Nativo", Dialogo = "F_Rel_Nota_Avulsa_Certificado_Inspecao";
    EXPECT_EQ(c.Text(Dialogo, "edSerie"), "A");
    EXPECT_EQ(c.Text(Dialogo, "EdtSif"), "1234");
    c.Pick(Dialogo, "rgTipoDocumento", "Guia Trânsito");
    c.Type(Dialogo, "edMeioTransporte", "caminhao frigorifico");
    c.Grab();

    c.Step("certificado-guia-visualiza");
    c.Click(Dialogo, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("certificado-guia-imprime");
    c.Click(Dialogo, "B_Imprime");
    c.WaitFor([&] { return Impressos().contains("001-GuiaTransito.grid.txt"); }, "a guia impressa", 30000);
    const QString pagina = Pagina("001-GuiaTransito");
    for (const char *texto : {"CARNE BOVINA DESOSSADA CONGELADA CAIXAS", "MIUDOS BOVINOS CONG CAIXAS", "93001",
                              "CAMINHAO FRIGORIFICO", "ATACADAO CENTRO OESTE LTDA"})
      EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    c.Click(Dialogo, "B_Sair");
    c.Gone(Dialogo);
    c.Close(edoc);
    c.Gone(edoc);
  });
}

// Vendas > Nota Avulsa, the authorised note 221101, "e&Doc", "Certificados": the demo's
// Vantero sanitary certificate and transit guide, each previewed and then printed on the
// plant's forms.
TEST_F(Dia, ImprimeOCertificadoEAGuiaDaVanteroDeUmaNotaAvulsa) {
  Caminha([this](Clerk &c) {
    c.Step("certificado-vantero-nota-avulsa");
    AbreCertificados(c, "221101");
    const QString edoc = "F_eDoc_Nativo", Dialogo = "F_Rel_Nota_Avulsa_Certificado_Inspecao";
    c.Type(Dialogo, "edMeioTransporte", "caminhao frigorifico");
    const struct {
      const char *tipo, *passo, *titulo;
    } documentos[] = {{"Certificado Sanitário", "certificado-vantero", "CertificadoSanitario"},
                      {"Guia Trânsito", "guia-vantero", "GuiaTransito"}};
    for (const auto &d : documentos) {
      c.Step(QString(d.passo) + "-visualiza");
      c.Pick(Dialogo, "rgTipoDocumento", d.tipo);
      c.Click(Dialogo, "B_Visualiza");
      c.Window("PrintPreview");
      c.Grab();
      c.Close("PrintPreview");
      c.Gone("PrintPreview");

      c.Step(QString(d.passo) + "-imprime");
      c.Click(Dialogo, "B_Imprime");
      const auto grade = [&] {
        for (const QString &f : Impressos())
          if (f.endsWith(QString(d.titulo) + ".grid.txt")) return f.section('.', 0, 0);
        return QString();
      };
      c.WaitFor([&] { return !grade().isEmpty(); }, d.titulo, 30000);
      const QString pagina = Pagina(grade());
      for (const char *texto : {"CORTE BOVINO CONGELADO 01", "CORTE BOVINO CONGELADO 05", "221101", "VANTERO",
                                "CAMINHAO FRIGORIFICO", "ATACADAO CENTRO OESTE LTDA", "SIF - 1234"})
        EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    }
    c.Click(Dialogo, "B_Sair");
    c.Gone(Dialogo);
    c.Close(edoc);
    c.Gone(edoc);
  });
}

// The owner names Astura's transit guide: "Certificados" on stand-alone note 222102 (14 edible
// products) previews its two sheets and prints them, the product's code and SIF on each line,
// the clerk's observation on the first sheet's totals line and again on the last sheet.
TEST_F(Dia, ImprimeAGuiaDaAsturaDeUmaNotaAvulsa) {
  ConfiguraSistema({{"Edit_IMPRIME_GUIA_TRANSITO", "ex_impressao_guia_transito_astura"}});
  Caminha([this](Clerk &c) {
    c.Step("guia-astura-nota-avulsa");
    AbreCertificados(c, "222102");
    const QString edoc = "F_eDoc_Nativo", Dialogo = "F_Rel_Nota_Avulsa_Certificado_Inspecao";
    c.Type(Dialogo, "Memo1", "CARGA LACRADA NA EXPEDICAO");
    c.Pick(Dialogo, "rgTipoDocumento", "Guia Trânsito");
    c.Grab();

    c.Step("guia-astura-visualiza");
    c.Click(Dialogo, "B_Visualiza");
    c.Window("PrintPreview");
    c.Grab();
    c.Close("PrintPreview");
    c.Gone("PrintPreview");

    c.Step("guia-astura-imprime");
    c.Click(Dialogo, "B_Imprime");
    const auto grade = [&] {
      for (const QString &f : Impressos())
        if (f.endsWith("GuiaTransito.grid.txt")) return f.section('.', 0, 0);
      return QString();
    };
    c.WaitFor([&] { return !grade().isEmpty(); }, "a guia impressa", 30000);
    const QString pagina = Pagina(grade());
    for (const char *texto : {"221001/1234", "CORTE BOVINO CONGELADO 01", "CORTE BOVINO CONGELADO 14", "222102",
                              "CARGA LACRADA NA EXPEDICAO", "FRIGOVALE", "SIF - 1234"})
      EXPECT_TRUE(pagina.contains(texto)) << texto << "\n" << pagina.toStdString();
    c.Click(Dialogo, "B_Sair");
    c.Gone(Dialogo);
    c.Close(edoc);
    c.Gone(edoc);
  });
}

}  // namespace
