// The printed fiscal documents as a carrier, a road check and an auditor read them: every
// caption the manuals require, the values of the XML in Brazilian format, the key's bar
// code and the QR codes as a scanner decodes them, no text over another or outside its
// box, the sheets a long note needs, the marks of homologation, contingency, preview and
// cancellation, and what bad input gets. Documents come from the engine (TX2 to signed
// XML) and the tax authority's stand-in (protocols and events); each form is compared
// with its golden PDF by the words' page and position.
#include "DocumentForm.h"
#include "DocumentFormKit.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "FormFixtures.h"
#include "FormReader.h"
#include "Printers.h"
#include "KitConfig.h"
#include "Report.h"
#include "XmlSchema.h"
#include "XmlSignature.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <pugixml.hpp>

namespace {

const QString golden = QString(KOVRA_SOURCE_DIR) + "/tests/platform/fiscal/golden/forms";

QString Campo(const QString &xml, const char *caminho) {
  pugi::xml_document d;
  d.load_string(xml.toUtf8().constData());
  return QString::fromUtf8(d.document_element().first_element_by_path(caminho).text().get());
}

// The XML's decimal the Brazilian way, by Qt's own locale: what the form must print.
QString Br(const QString &decimal, int casas = 2) {
  return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(decimal.toDouble(), 'f', casas);
}

QString Grupos(const QString &chave) {
  QStringList g;
  for (int i = 0; i < chave.size(); i += 4) g << chave.mid(i, 4);
  return g.join(' ');
}

class Formularios : public ::testing::Test {
protected:
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority{SchemaDir(), certs.caPem};
  QTemporaryDir dir;
  TspdNFe nfe;
  TspdNFCe nfce;
  TspdCTe cte;
  TspdMDFe mdfe;

  void SetUp() override {
    Configura(nfe, "NFe", "");
    Configura(nfce, "NFCe",
              "TokenQrCode=CSC-SEGREDO-123\nIdTokenQrCode=000001\nUrlQrCode=https://nfce.sefaz.go.gov.br/qrcode\n"
              "UrlChave=www.sefaz.go.gov.br/nfce/consulta\n");
    Configura(cte, "CTe", "");
    Configura(mdfe, "MDFe", "");
  }
  void Configura(TspdFiscalComponent &c, const QString &secao, const QString &mais) {
    ConfiguraParaAutoridade(c, dir.path(), secao, authority.CertFile(), authority.BaseURL(), mais);
  }
  QString Arquivo(const QString &nome) {
    QFile f(dir.filePath("xml/" + nome));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // The note signed, and unless it is issued in contingency sent and authorised: the
  // engine's file of the note with its protocol.
  QString Nota(TspdNFe &c, const TNotaTeste &n) {
    const QString assinada = c.AssinarNota(c.ConverterLoteParaXml(NotaTx2(n)));
    if (n.tpEmis != "1") return assinada;
    c.ConsultarRecibo(Campo(c.EnviarNF("1", assinada), "infRec/nRec"));
    return Arquivo(DemoNFeKey(n.nNF, n.tpEmis, n.mod) + "-nfe.xml");
  }
  QString Pdf(const QString &nome) { return dir.filePath(nome + ".pdf"); }

  // Draws the form to the PDF and checks what every form owes: its captions, the codes
  // a scanner reads, no word over another nor out of its box, and its golden PDF.
  QString Confere(TDocumentFormKind tipo, const QString &xml, const TDocumentFormOptions &opcoes, const QString &nome,
                  const QStringList &legendas, const QStringList &codigos) {
    TDocumentForm form(tipo, xml, opcoes);
    const QString pdf = Pdf(nome);
    form.Report().ExportToPdf(pdf);
    return ConfereFormulario(pdf, form.Report(), golden, nome, legendas, codigos, MascarasDeData());
  }
  TDocumentFormOptions Opcoes(TDocumentFormModel modelo = fmRetrato) {
    return {QString(), nfe.DanfeSettings().MensagemContingencia, "SEM VALOR FISCAL", modelo, true};
  }
};

}  // namespace

// The one formatting routine of the forms: numbers, dates, keys, CNPJ/CPF, CEP.
TEST(FormatoDosFormularios, BrazilianNumbersDatesKeysAndDocuments) {
  const struct {
    const char *valor, *formato, *impresso;
  } casos[] = {
      {"1780.00", "v", "1.780,00"},          {"0.5", "v", "0,50"},
      {"1234567.005", "v", "1.234.567,01"},  {"-12.5", "v", "-12,50"},
      {"49.6000", "q", "49,6000"},           {"200", "q", "200"},
      {"20.1612903226", "u", "20,1612903226"}, {"5.0000000000", "u", "5,00"},
      {"7.5000000000", "u", "7,50"},         {"640.0001", "p", "640,000"},
      {"12.0000", "%", "12,00"},             {"1000", "i", "1.000"},
      {"2024-03-05T14:07:09-03:00", "d", "05/03/2024"}, {"2024-03-05T14:07:09-03:00", "h", "14:07:09"},
      {"2024-03-05T14:07:09-03:00", "dh", "05/03/2024 14:07:09"}, {"2024-04-04", "d", "04/04/2024"},
      {"11222333000181", "doc", "11.222.333/0001-81"}, {"52998224725", "doc", "529.982.247-25"},
      {"EXTERIOR123", "doc", "EXTERIOR123"}, {"01310100", "cep", "01310-100"},
      {"6436201000", "fone", "(64) 3620-1000"}, {"11987654321", "fone", "(11) 98765-4321"},
      {"24002", "nro", "000.024.002"},       {"1", "serie", "001"},
      {"5224", "chave", "5224"},             {"abc", "v", "abc"},
      {"", "v", ""},                         {"texto livre", "", "texto livre"},
      {"007.50", "v", "7,50"},               {"-0.00", "v", "0,00"},
      {".5", "v", "0,50"},                   {"-1234567.5", "v", "-1.234.567,50"},
      {"1.2300", "v", "1,23"},               {"1.2350", "v", "1,24"},
      {"-0.0040", "v", "0,00"},              {"1.5.0", "v", "1.5.0"},
      {"2024-03-05", "h", ""},               {"05/03/2024", "d", "05/03/2024"},
  };
  for (const auto &c : casos)
    EXPECT_EQ(docform::Formata(c.valor, c.formato), c.impresso) << c.valor << " " << c.formato;
}

// The demo note authorised by the stand-in: every block and caption of the DANFE, the
// values of the XML in Brazilian format, the key as Code 128C, portrait and landscape.
TEST_F(Formularios, DanfeOfTheAuthorisedNoteInPortraitAndLandscape) {
  TNotaTeste n;
  n.nNF = "7101";
  n.duplicatas = 2;
  n.frete = true;
  const QString xml = Nota(nfe, n);
  ASSERT_TRUE(xml.contains("<nfeProc")) << xml.toStdString();
  const QString chave = DemoNFeKey(n.nNF);
  QStringList valores{Grupos(chave), "Nº 000.007.101", "SÉRIE 001", "FOLHA 1/1", "11.222.333/0001-81",
                      "33.000.167/0001-01", "01310-100", "05/03/2024", "15:30:00", "(11) 3285-1000", "1-Destinatário",
                      "QRS4T56", "CONJUNTO 12", Campo(xml, "protNFe/infProt/nProt"), "Núm.", "Venc.", "05/04/2024"};
  for (const char *total : {"vBC", "vICMS", "vProd", "vFrete", "vNF"})
    valores << Br(Campo(xml, QString("NFe/infNFe/total/ICMSTot/%1").arg(total).toUtf8().constData()));
  for (const char *dup : {"001", "002"}) valores << dup;
  const QString retrato = Confere(dfDanfe, xml, Opcoes(), "nfe-retrato", LegendasDanfe() + valores + QStringList{"ABAIXO"},
                                  {"CODE-128:" + chave});
  EXPECT_FALSE(retrato.contains("1780.00"));
  EXPECT_TRUE(retrato.contains("SEM VALOR FISCAL"));
  Confere(dfDanfe, xml, Opcoes(fmPaisagem), "nfe-paisagem", LegendasDanfe() + valores + QStringList{"AO LADO"},
          {"CODE-128:" + chave});
  // The settings file chooses landscape for a template that names the portrait one.
  Configura(nfe, "NFe", "ModeloImpressao=Paisagem\n");
  nfe.ExportarDanfe("1", xml, "Danfe\\retrato.rtm", 1, Pdf("pela-configuracao"));
  EXPECT_TRUE(PdfTexto(Pdf("pela-configuracao")).contains("INDICADA AO LADO"));
}

// 120 items with ST, IPI, freight and instalments take three sheets, each with the
// header and "FOLHA x/3"; every item prints once, with its taxes in its columns.
TEST_F(Formularios, LongNoteContinuesOnSheetsWithTheHeaderRepeated) {
  TNotaTeste n;
  n.nNF = "7201";
  n.itens = 120;
  n.duplicatas = 3;
  n.st = n.ipi = n.frete = n.infAdProd = true;
  const QString xml = Nota(nfe, n);
  ASSERT_TRUE(xml.contains("<nfeProc"));
  TDocumentForm form(dfDanfe, xml, Opcoes());
  form.Report().Prepare();
  EXPECT_EQ(form.Report().PageCount(), 3);
  Confere(dfDanfe, xml, Opcoes(), "nfe-120-itens",
          LegendasDanfe() + QStringList{Br(Campo(xml, "NFe/infNFe/total/ICMSTot/vST")),
                                      Br(Campo(xml, "NFe/infNFe/total/ICMSTot/vIPI")), "FATURA / DUPLICATA", "003"},
          {"CODE-128:" + DemoNFeKey(n.nNF)});
  const QStringList folhas = PdfPaginas(Pdf("nfe-120-itens"), true);
  ASSERT_EQ(folhas.size(), 3);
  int itens = 0;
  for (int f = 0; f < 3; ++f) {
    EXPECT_TRUE(folhas[f].contains(QString("FOLHA %1/3").arg(f + 1))) << f;
    EXPECT_TRUE(folhas[f].contains(Grupos(DemoNFeKey(n.nNF)))) << f;
    EXPECT_TRUE(folhas[f].contains("DADOS DOS PRODUTOS / SERVIÇOS")) << f;
    EXPECT_EQ(folhas[f].contains("RECEBEMOS DE"), f == 0);
    for (int i = 1; i <= 120; ++i) itens += folhas[f].count(QRegularExpression("\\b" + CodigoItem(i) + "\\b"));
  }
  EXPECT_EQ(itens, 120);
  // Item 3: ICMS ST (CST 010), IPI on even items only, the rates in their columns.
  pugi::xml_document d;
  d.load_string(xml.toUtf8().constData());
  const pugi::xml_node tres = d.first_element_by_path("nfeProc/NFe/infNFe").find_child_by_attribute("det", "nItem", "3");
  const pugi::xml_node quatro = d.first_element_by_path("nfeProc/NFe/infNFe").find_child_by_attribute("det", "nItem", "4");
  const QString linhaTres = folhas[0].split('\n').filter(QRegularExpression("\\b" + CodigoItem(3) + "\\b")).value(0);
  const QString linhaQuatro = folhas[0].split('\n').filter(QRegularExpression("\\b" + CodigoItem(4) + "\\b")).value(0);
  EXPECT_TRUE(linhaTres.contains(" 010 ")) << linhaTres.toStdString();
  EXPECT_TRUE(linhaQuatro.contains(Br(quatro.first_element_by_path("imposto/IPI/IPITrib/vIPI").text().get())))
      << linhaQuatro.toStdString();
  EXPECT_TRUE(linhaQuatro.contains("5,00")) << linhaQuatro.toStdString();
  EXPECT_TRUE(linhaTres.contains(Br(tres.first_element_by_path("prod/vProd").text().get()))) << linhaTres.toStdString();
  EXPECT_TRUE(PdfTexto(Pdf("nfe-120-itens")).simplified().contains("conservar de 0 a 4 graus centigrados"));
}

// 990 items print on as many sheets as they need, every one of them.
TEST_F(Formularios, NineHundredNinetyItemsPrintOnTheSheetsTheyNeed) {
  TNotaTeste n;
  n.nNF = "7301";
  n.itens = 990;
  TDocumentForm form(dfDanfe, nfe.AssinarNota(nfe.ConverterLoteParaXml(NotaTx2(n))), Opcoes());
  const QString pdf = Pdf("nfe-990");
  form.Report().ExportToPdf(pdf);
  const int folhas = form.Report().PageCount();
  EXPECT_GE(folhas, 14);
  const QString texto = PdfTexto(pdf);
  EXPECT_TRUE(texto.contains(QString("FOLHA %1/%1").arg(folhas)));
  int itens = 0;
  for (int i = 1; i <= 990; ++i) itens += texto.contains(QRegularExpression("\\b" + CodigoItem(i) + "\\b"));
  EXPECT_EQ(itens, 990);
}

// A print run of notes of different shapes: each sheet carries the frame of its own kind
// (the first sheet its stub and blocks, a continuation sheet its header and items only),
// in the PDF as in the preview, and a second run of the same notes prints the same.
TEST_F(Formularios, PrintRunSheetsEachCarryTheirOwnFrame) {
  TNotaTeste curta, longa, comDuplicatas;
  curta.nNF = "7611";
  longa.nNF = "7612";
  longa.itens = 70;
  comDuplicatas.nNF = "7613";
  comDuplicatas.duplicatas = 2;
  QString lote;
  for (const TNotaTeste &n : {curta, longa, comDuplicatas}) lote += nfe.AssinarNota(nfe.ConverterLoteParaXml(NotaTx2(n)));
  for (const char *vez : {"primeira", "segunda"}) {
    SCOPED_TRACE(vez);
    TDocumentForm form(dfDanfe, lote, Opcoes());
    const QString pdf = Pdf(QString("lote-") + vez);
    form.Report().ExportToPdf(pdf);
    const QStringList folhas = PdfPaginas(pdf);
    ASSERT_EQ(folhas.size(), 4);
    const struct {
      const char *numero;
      bool primeira, duplicatas;
    } esperadas[] = {{"Nº 000.007.611", true, false},
                     {"Nº 000.007.612", true, false},
                     {"Nº 000.007.612", false, false},
                     {"Nº 000.007.613", true, true}};
    for (int f = 0; f < 4; ++f) {
      const auto &e = esperadas[f];
      const QString folha = folhas[f];
      EXPECT_TRUE(folha.contains(e.numero)) << f;
      EXPECT_TRUE(folha.contains("CHAVE DE ACESSO")) << f;
      EXPECT_TRUE(folha.contains("DESCRIÇÃO DO PRODUTO / SERVIÇO")) << f;
      EXPECT_EQ(folha.contains("DATA DE RECEBIMENTO"), e.primeira) << f;
      EXPECT_EQ(folha.contains("DESTINATÁRIO / REMETENTE"), e.primeira) << f;
      EXPECT_EQ(folha.contains("FATURA / DUPLICATA"), e.duplicatas) << f;
      if (e.primeira) EXPECT_EQ(Faltando(folha, LegendasDanfe()).join(" | ").toStdString(), "") << f;
    }
    const std::vector<TPdfWord> palavras = PdfPalavras(pdf);
    EXPECT_EQ(Sobrepostas(palavras).join(" | ").toStdString(), "");
    EXPECT_EQ(ForaDasCaixas(palavras, form.Report()).join(" | ").toStdString(), "");
    // The preview draws a sheet as its operations one by one would.
    for (int f : {0, 2}) {
      std::vector<TReportDrawOp> soltas;
      ForEachDrawOp(form.Report().Pages().at(size_t(f)).ops, [&soltas](const TReportDrawOp &op) { soltas.push_back(op); });
      TCustomReport solto;
      solto.OnLayout = [&soltas](TCustomReport *, std::vector<TReportPage> &paginas) { paginas = {TReportPage{soltas}}; };
      solto.Prepare();
      QImage vista(420, 594, QImage::Format_RGB32), esperada(420, 594, QImage::Format_RGB32);
      for (auto [imagem, report, pagina] : {std::tuple{&vista, &form.Report(), f}, std::tuple{&esperada, &solto, 0}}) {
        imagem->fill(Qt::white);
        QPainter p(imagem);
        report->PaintPage(p, pagina, 50.8);
      }
      EXPECT_TRUE(vista == esperada) << f;
    }
  }
}

// FS-DA: the second bar code carries the contingency data; EPEC: its own text instead of
// the protocol; both carry the contingency message and print before any authorisation.
TEST_F(Formularios, ContingencyDanfesFsdaAndEpec) {
  TNotaTeste fsda;
  fsda.nNF = "7401";
  fsda.tpEmis = "5";
  fsda.st = true;
  fsda.itens = 3;
  const QString xml = Nota(nfe, fsda);
  // cUF, emission type, CNPJ, value in cents, own ICMS (1), ICMS ST (1), day, check digit.
  const QString centavos = QString(Campo(xml, "infNFe/total/ICMSTot/vNF")).remove('.').rightJustified(14, '0');
  const QString dados = "52" "5" "11222333000181" + centavos + "1" "1" "05";
  int soma = 0, peso = 2;
  for (int i = dados.size() - 1; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1) soma += dados[i].digitValue() * peso;
  const QString completo = dados + QString::number(soma % 11 < 2 ? 0 : 11 - soma % 11);
  const QString contingencia = "Danfe em contingência - Impresso em decorrência de problemas técnicos";
  Confere(dfDanfe, xml, Opcoes(), "nfe-fsda", {"DADOS DA NF-e", Grupos(completo), contingencia, "RECEBEMOS DE"},
          {"CODE-128:" + DemoNFeKey(fsda.nNF, "5"), "CODE-128:" + completo});
  nfe.ExportarDanfe("1", xml, "", 1, Pdf("fsda-pelo-componente"));
  EXPECT_TRUE(PdfTexto(Pdf("fsda-pelo-componente")).contains(contingencia));

  TNotaTeste epec = fsda;
  epec.nNF = "7402";
  epec.tpEmis = "4";
  const QString texto =
      Confere(dfDanfe, Nota(nfe, epec), Opcoes(), "nfe-epec",
              {"DANFE impresso em contingência - EPEC regularmente recebida pela Receita Federal do Brasil",
               "CHAVE DE ACESSO"},
              {"CODE-128:" + DemoNFeKey(epec.nNF, "4")});
  EXPECT_FALSE(texto.contains("DADOS DA NF-e"));
}

// A cancelled note printed again carries "NF-e CANCELADA", from the cancellation event
// the authority registered and the engine kept beside the note.
TEST_F(Formularios, CancelledNoteReprintSaysSo) {
  TNotaTeste n;
  n.nNF = "7501";
  const QString xml = Nota(nfe, n);
  const QString chave = DemoNFeKey(n.nNF);
  ASSERT_EQ(Campo(nfe.CancelarNFeEvento(chave, Campo(xml, "protNFe/infProt/nProt"), "Pedido cancelado pelo cliente",
                                        "2024-03-05T16:00:00", 1, "-03:00"),
                  "retEvento/infEvento/cStat"),
            "135");
  const QString evento = Arquivo(chave + "-caneve.xml");
  ASSERT_FALSE(evento.isEmpty());
  TDocumentForm so(dfDanfe, xml, Opcoes());
  EXPECT_EQ(so.Documentos().at(0).Situacao, dsAutorizado);
  TDocumentForm comEvento(dfDanfe, xml + evento, Opcoes());
  EXPECT_EQ(comEvento.Documentos().at(0).Situacao, dsCancelado);
  Confere(dfDanfe, xml + evento, Opcoes(), "nfe-cancelada", {"NF-e CANCELADA"}, {"CODE-128:" + chave});
  // Printed again on the printer (the test's print folder stands for it).
  const QString impressora = dir.filePath("impressora");
  qputenv("KOVRA_PRINT_TO", impressora.toUtf8());
  nfe.ImprimirDanfe("1", xml + evento, "", "");
  qunsetenv("KOVRA_PRINT_TO");
  const QStringList impressos = QDir(impressora).entryList({"*.pdf"});
  ASSERT_EQ(impressos.size(), 1);
  EXPECT_TRUE(PdfTexto(QDir(impressora).filePath(impressos[0])).contains("NF-e CANCELADA"));
  // Without any printer the clerk reads the printer's own words and the note that stayed unprinted.
  if (printers::Default().isEmpty()) {
    try {
      nfe.ImprimirDanfe("1", xml + evento, "", "");
      ADD_FAILURE() << "printed without a printer";
    } catch (const EPrinterError &e) {
      EXPECT_EQ(e.Message(), "Não foi possível imprimir o DANFE da NF-e " + chave + ": " + printers::NoPrinterMessage());
    }
  }
}

// The DANFE NFC-e on 80 mm and 58 mm receipts and on A4: all ten divisions, payments and
// change, the consumer, the QR code of qrCode; offline, the whole contingency phrase.
TEST_F(Formularios, DanfceOnReceiptsAndA4AndOffline) {
  TNotaTeste n;
  n.nNF = "7601";
  n.mod = "65";
  n.itens = 4;
  n.cpfConsumidor = "52998224725";
  n.infCpl = "Obrigado pela preferencia - volte sempre";
  const QString xml = Nota(nfce, n);
  ASSERT_TRUE(xml.contains("<nfeProc"));
  const QString qr = Campo(xml, "NFe/infNFeSupl/qrCode");
  const QStringList divisoes = LegendasDanfce() + QStringList{"CNPJ: 11.222.333/0001-81", "Dinheiro",
                             "www.sefaz.go.gov.br/nfce/consulta",
                             Grupos(DemoNFeKey(n.nNF, "1", "65")), "CONSUMIDOR - CPF 529.982.247-25",
                             "NFC-e nº 000.007.601 Série 001 05/03/2024 14:07:09", "Protocolo de autorização:",
                             "Data de autorização:", "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL",
                             "Obrigado pela preferencia - volte sempre",
                             Br(Campo(xml, "NFe/infNFe/total/ICMSTot/vNF")), Br(Campo(xml, "NFe/infNFe/pag/vTroco"))};
  for (const auto &[modelo, nome, largura] : {std::tuple{fmBobina80, "nfce-80mm", 80.0}, std::tuple{fmBobina58, "nfce-58mm", 58.0},
                                              std::tuple{fmA4, "nfce-a4", 210.0}}) {
    Confere(dfDanfce, xml, Opcoes(modelo), nome, divisoes, {"QR-Code:" + qr});
    TDocumentForm form(dfDanfce, xml, Opcoes(modelo));
    form.Report().Prepare();
    EXPECT_EQ(form.Report().PageWidth(), largura) << nome;
  }
  TNotaTeste offline = n;
  offline.nNF = "7602";
  offline.tpEmis = "9";
  offline.cpfConsumidor.clear();
  const QString semRede = Nota(nfce, offline);
  EXPECT_TRUE(Campo(semRede, "infNFeSupl/qrCode").contains("|2|2|05|")) << semRede.toStdString();
  Confere(dfDanfce, semRede, Opcoes(fmBobina80), "nfce-offline",
          {"EMITIDA EM CONTINGÊNCIA", "Pendente de autorização", "CONSUMIDOR NÃO IDENTIFICADO"},
          {"QR-Code:" + Campo(semRede, "infNFeSupl/qrCode")});
}

// The engine writes the CT-e's and the MDF-e's QR code as their manuals say, the
// documents stay valid, and a contingency one carries the issuer's signature of its key.
TEST_F(Formularios, CteAndMdfeCarryTheirQrCodes) {
  const QString ct = cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("7701")));
  EXPECT_EQ(Campo(ct, "infCTeSupl/qrCodCTe"),
            "https://dfe-portal.svrs.rs.gov.br/cte/qrCode?chCTe=" + DemoNFeKey("7701", "1", "57") + "&tpAmb=2");
  EXPECT_EQ(ValidateXml(ct.toUtf8(), SchemaDir() + "/cte/cte_v4.00.xsd"), QStringList());
  EXPECT_EQ(VerifyXmlSignatures(ct.toUtf8(), "infCte", certs.caPem), "");
  const QString md = mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(DemoMDFeTx2("7702")));
  EXPECT_EQ(Campo(md, "infMDFeSupl/qrCodMDFe"),
            "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + DemoNFeKey("7702", "1", "58") + "&tpAmb=2");
  EXPECT_EQ(ValidateXml(md.toUtf8(), SchemaDir() + "/mdfe/mdfe_v3.00.xsd"), QStringList());

  // In contingency (MDF-e type 2): "&sign=" is the RSA-SHA1 of the key, base64.
  const QString chave = DemoNFeKey("7703", "2", "58");
  QString tx2 = DemoMDFeTx2("7703");
  tx2.replace(DemoNFeKey("7703", "1", "58"), chave).replace("tpEmis_15=1", "tpEmis_15=2");
  tx2.replace("cDV_12=" + DemoNFeKey("7703", "1", "58").right(1), "cDV_12=" + chave.right(1));
  const QString contingencia = mdfe.ConverterTx2ParaXml(tx2);
  const QString qr = Campo(contingencia, "infMDFeSupl/qrCodMDFe");
  ASSERT_TRUE(qr.contains("&sign=")) << qr.toStdString();
  EXPECT_EQ(ValidateXml(mdfe.AssinarMDFe(contingencia).toUtf8(), SchemaDir() + "/mdfe/mdfe_v3.00.xsd"), QStringList());
  const QByteArray assinatura = QByteArray::fromBase64(qr.section("&sign=", 1).toLatin1());
  QFile pem(certs.dir.path() + "/a1.pem");
  ASSERT_TRUE(pem.open(QIODevice::ReadOnly));
  const QByteArray certificado = pem.readAll();
  BIO *bio = BIO_new_mem_buf(certificado.constData(), int(certificado.size()));
  X509 *x509 = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  EVP_PKEY *publica = X509_get_pubkey(x509);
  EVP_MD_CTX *ctx = EVP_MD_CTX_new();
  const QByteArray texto = chave.toLatin1();
  EXPECT_EQ(EVP_DigestVerifyInit(ctx, nullptr, EVP_sha1(), nullptr, publica), 1);
  EXPECT_EQ(EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char *>(assinatura.constData()), size_t(assinatura.size()),
                             reinterpret_cast<const unsigned char *>(texto.constData()), size_t(texto.size())),
            1);
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(publica);
  X509_free(x509);
  BIO_free(bio);
}

// The DACTE of an authorised CT-e: every block, the freight's components, the documents,
// the road data (the CT-e 4.00 carries CIOT and toll vouchers in its observations), the QR.
TEST_F(Formularios, DacteOfARoadCteWithCiotAndTollVouchers) {
  QString tx2 = DemoCTeTx2("7801");
  tx2 += "\r\nincluirObsCont\r\nxCampo_89=CIOT\r\nxTexto_90=123456789012\r\nsalvarObsCont"
         "\r\nincluirObsCont\r\nxCampo_89=VALE-PEDAGIO\r\nxTexto_90=FORNECEDORA 44.555.666/0001-99 COMPROVANTE 998877"
         " RESPONSAVEL 11.222.333/0001-81\r\nsalvarObsCont";
  const QString assinado = cte.AssinarCT(cte.GerarXMLporTX(tx2));
  cte.EnviarCTSincrono(assinado);
  const QString chave = DemoNFeKey("7801", "1", "57");
  const QString xml = Arquivo(chave + "-cte.xml");
  ASSERT_TRUE(xml.contains("<cteProc")) << xml.toStdString();
  const QStringList legendas = LegendasDacte() + QStringList{
      "1/1", "123456789012", "COMPROVANTE 998877", "12345678", "FRETE PESO", "300,00", "PEDAGIO", "50,00", "350,00", "3.000,00",
      "640,000 KG", "00 - TRIBUTAÇÃO NORMAL ICMS", "42,00", "12,00", Grupos(DemoNFeKey("1001")), Grupos(chave),
      "11.222.333/0001-81", "CEP: 01310-100", "PAÍS: BRASIL", "6353 - PRESTACAO DE SERVICO DE TRANSPORTE",
      "RIO VERDE - GO", "SAO PAULO - SP", Campo(xml, "protCTe/infProt/nProt")};
  Confere(dfDacte, xml, Opcoes(), "cte-ciot-vales", legendas,
          {"CODE-128:" + chave, "QR-Code:" + Campo(xml, "CTe/infCTeSupl/qrCodCTe")});
}

// The DAMDFE with the tractor and two trailers, two drivers, the toll voucher, the CIOT,
// the route and the documents' keys; the weight's unit as cUnid says.
TEST_F(Formularios, DamdfeWithTwoTrailersAndTwoDrivers) {
  QString tx2 = DemoMDFeTx2("7901");
  tx2 = ComLinhas(tx2, "salvarcondutor", {"incluircondutor", "xNome_rodo_13=MARIA APARECIDA DE SOUZA",
                                          "CPF_rodo_14=11144477735", "salvarcondutor"});
  tx2 = ComLinhas(tx2, "salvarveicReboque", {"incluirveicReboque", "cInt_rodo_16=9", "placa_rodo_17=JKL2M34",
                                             "tara_rodo_18=5000", "capKG_rodo_19=22000", "tpCar_rodo_43=02",
                                             "UF_rodo_44=GO", "salvarveicReboque"});
  mdfe.EnviarMDFeSincrono(mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(tx2)));
  const QString chave = DemoNFeKey("7901", "1", "58");
  const QString xml = Arquivo(chave + "-mdfe.xml");
  ASSERT_TRUE(xml.contains("<mdfeProc")) << xml.toStdString();
  const QStringList legendas = LegendasDamdfe() + QStringList{
      "FRIGORIFICO VALE DO RIO VERDE LTDA", "CNPJ: 11.222.333/0001-81", "IE: 123456789", "RODOVIÁRIO", "1/1",
      "PESO TOTAL (Kg)", "640,000", "Carga refrigerada", "ABC1D23", "XYZ9E87", "JKL2M34", "JOAO DA SILVA", "MARIA APARECIDA DE SOUZA", "529.982.247-25", "111.444.777-35",
      "44.555.666/0001-81", "998877", "123456789012", "GO > MG > SP", Grupos(DemoNFeKey("1001")),
      Grupos(DemoNFeKey("1002")), Grupos(chave), "3.000,00", Campo(xml, "protMDFe/infProt/nProt")};
  Confere(dfDamdfe, xml, Opcoes(), "mdfe-reboques", legendas,
          {"CODE-128:" + chave, "QR-Code:" + Campo(xml, "MDFe/infMDFeSupl/qrCodMDFe")});
}

// The boxes of a lot's documents follow each document: the weight's unit of the second
// MDF-e of a lot is its own, not the first one's.
TEST(FormulariosDeUmLote, EachDocumentKeepsItsOwnCaptions) {
  QFile f(QString(KOVRA_SOURCE_DIR) + "/tests/platform/fiscal/golden/mdfe_demo.xml");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString kg = QString::fromUtf8(f.readAll());
  ASSERT_TRUE(kg.contains("<cUnid>01</cUnid>"));
  const QString ton = QString(kg).replace("<cUnid>01</cUnid>", "<cUnid>02</cUnid>");
  for (const QString &lote : {kg + ton, ton + kg}) {
    TDocumentForm form(dfDamdfe, lote, {});
    form.Report().Prepare();
    ASSERT_EQ(form.Report().PageCount(), 2);
    const bool primeiroKg = lote.startsWith(kg);
    EXPECT_EQ(form.Report().PageTexts(0).contains("PESO TOTAL (Kg)"), primeiroKg);
    EXPECT_EQ(form.Report().PageTexts(1).contains("PESO TOTAL (Ton)"), primeiroKg);
  }
}

// The correction letter: the note, its parties, the event and its protocol, the
// correction and the conditions of use in full.
TEST_F(Formularios, CorrectionLetter) {
  TNotaTeste n;
  n.nNF = "7951";
  const QString nota = Nota(nfe, n);
  const QString chave = DemoNFeKey(n.nNF);
  const QString correcao = "Endereço de entrega: Rua das Flores, 10, bloco B, fundos - portaria de serviço. "
                           "Retirar as caixas pela doca 3, das 7 às 11 horas; Correção nº 2.";
  ASSERT_EQ(Campo(nfe.EnviarCCe(chave, correcao, "2024-03-05T15:00:00", "52", "0", 1, "-03:00"), "retEvento/infEvento/cStat"), "135");
  const QString carta = Arquivo(chave + "-cce.xml");
  const QString condicoes = Campo(carta, "evento/infEvento/detEvento/xCondUso");
  const QString xml = "<cartaCorrecao>" + nota + carta + "</cartaCorrecao>";
  Confere(dfCCe, xml, Opcoes(), "cce",
          {"CARTA DE CORREÇÃO ELETRÔNICA", "CHAVE DE ACESSO DA NF-e", Grupos(chave), "NÚMERO", "000.007.951", "SÉRIE",
           "DATA DE EMISSÃO", "05/03/2024", "EMITENTE", "DESTINATÁRIO / REMETENTE", "NOME / RAZÃO SOCIAL", "CNPJ / CPF",
           "INSCRIÇÃO ESTADUAL", "11.222.333/0001-81", "33.000.167/0001-01", "111222333444", "SEQUÊNCIA DO EVENTO",
           "DATA E HORA DO EVENTO", "PROTOCOLO DO EVENTO", Campo(carta, "retEvento/infEvento/nProt"), "CORREÇÃO",
           correcao, "CONDIÇÕES DE USO", condicoes},
          {"CODE-128:" + chave});
  nfe.ExportarCCe(carta, Pdf("cce-pelo-componente"));
  EXPECT_TRUE(PdfTexto(Pdf("cce-pelo-componente")).simplified().contains(condicoes));
}

// A name longer than its box is cut at a word; long additional data continue after the
// items on a sheet of their own; nothing is lost or drawn over its neighbour.
TEST_F(Formularios, LongTextsWrapOrAreCutAtAWord) {
  TNotaTeste n;
  n.nNF = "7961";
  n.transportadora = "TRANSPORTADORA COOPERATIVA DOS PRODUTORES DO SUDOESTE GOIANO";
  QStringList longo;
  for (int i = 1; i <= 60; ++i) longo << QString("Observacao %1 do pedido de compra do cliente com entrega programada;").arg(i);
  n.infCpl = longo.join(' ');
  const QString xml = Nota(nfe, n);
  TDocumentForm form(dfDanfe, xml, Opcoes());
  const QString pdf = Pdf("textos-longos");
  form.Report().ExportToPdf(pdf);
  const QString texto = PdfTexto(pdf).simplified();
  EXPECT_EQ(form.Report().PageCount(), 2);
  EXPECT_TRUE(texto.contains("DADOS ADICIONAIS (CONTINUAÇÃO)"));
  for (int i = 1; i <= 60; ++i) EXPECT_TRUE(texto.contains(QString("Observacao %1 do pedido").arg(i))) << i;
  EXPECT_TRUE(texto.contains("TRANSPORTADORA COOPERATIVA DOS"));
  EXPECT_FALSE(texto.contains("GOIANO")) << "the carrier's box holds only the words that fit";
  const std::vector<TPdfWord> palavras = PdfPalavras(pdf);
  EXPECT_EQ(Sobrepostas(palavras), QStringList());
  EXPECT_EQ(ForaDasCaixas(palavras, form.Report()), QStringList());
}

// Bad input: a note without authorisation previews marked "SEM VALOR FISCAL" and is not
// printed; a tampered note, or one off its schema, is refused naming it; a missing logo
// prints without a logo and is said once.
TEST_F(Formularios, BadInputIsRefusedOrMarked) {
  TNotaTeste n;
  n.nNF = "7971";
  const QString assinada = nfe.AssinarNota(nfe.ConverterLoteParaXml(NotaTx2(n)));
  const QString chave = DemoNFeKey(n.nNF);
  TDocumentForm previa(dfDanfe, assinada, Opcoes());
  EXPECT_EQ(previa.Documentos().at(0).Situacao, dsSemAutorizacao);
  try {
    nfe.ImprimirDanfe("1", assinada, "", "");
    ADD_FAILURE() << "printed without authorisation";
  } catch (const EspdSchemaError &e) {
    EXPECT_TRUE(e.Message().contains(chave) && e.Message().contains("não está autorizada")) << e.Message().toStdString();
  }
  nfe.ExportarDanfe("1", assinada, "", 1, Pdf("previa"));
  EXPECT_TRUE(PdfTexto(Pdf("previa")).contains("SEM VALOR FISCAL"));

  const QString xml = Nota(nfe, TNotaTeste{"7972"});
  QString adulterada = xml;
  adulterada.replace("<vNF>", "<vNF>1");
  try {
    nfe.ExportarDanfe("1", adulterada, "", 1, Pdf("adulterada"));
    ADD_FAILURE() << "a tampered note was printed";
  } catch (const EspdSchemaError &e) {
    EXPECT_TRUE(e.Message().contains("assinatura") && e.Message().contains(DemoNFeKey("7972"))) << e.Message().toStdString();
  }
  EXPECT_FALSE(QFile::exists(Pdf("adulterada")));
  QString semEsquema = xml;
  semEsquema.replace(QRegularExpression("<natOp>[^<]*</natOp>"), "");
  try {
    nfe.ExportarDanfe("1", semEsquema, "", 1, Pdf("sem-esquema"));
    ADD_FAILURE() << "a note off its schema was printed";
  } catch (const EspdSchemaError &e) {
    EXPECT_TRUE(e.Message().contains("esquema") && e.Message().contains(DemoNFeKey("7972"))) << e.Message().toStdString();
  }
  EXPECT_THROW(nfe.ExportarDanfe("1", "<CTe/>", "", 1, Pdf("x")), EspdSchemaError);
  EXPECT_THROW(nfe.ExportarDanfe("1", "não é XML", "", 1, Pdf("x")), EspdSchemaError);
  EXPECT_THROW(cte.ExportarDACTEParaPDF("<cteProc/>", "Dacte\\paisagem.rtm", Pdf("x")), EspdConfigError);

  QStringList avisos;
  nfe.OnAviso = [&](const QString &a) { avisos << a; };
  nfe.DanfeSettings().LogotipoEmitente = dir.filePath("nao-existe.png");
  nfe.ExportarDanfe("1", xml, "", 1, Pdf("sem-logo-1"));
  nfe.ExportarDanfe("1", xml, "", 1, Pdf("sem-logo-2"));
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos[0].contains("nao-existe.png")) << avisos[0].toStdString();
  EXPECT_TRUE(PdfTexto(Pdf("sem-logo-2")).contains("DANFE"));
}
