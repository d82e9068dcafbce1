// The slip page as a user sees it: PDFs of each layout turned into PNG, the
// bars read back by a scanner program, the preview grabbed offscreen; and the
// refusals, which leave no file and no job.
#include "BoletoFixture.h"
#include "Febraban.h"
#include "PrintPreview.h"
#include "Printers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Where the pages are kept for looking at (KOVRA_ARTIFACT_DIR), else a temporary folder.
QString Pasta(QTemporaryDir &dir) {
  const QString keep = qEnvironmentVariable("KOVRA_ARTIFACT_DIR");
  if (keep.isEmpty()) return dir.path();
  // mkpath also creates missing parent folders and is content when the folder is already there, so
  // each test may call this.
  QDir().mkpath(keep);
  return keep;
}

// With -singlefile pdftoppm renders the first page alone and adds no page number, so the PNG has
// the PDF's name with the other extension. At 300 dpi the narrow bars stay distinct enough for the
// scanner.
QString Png(const QString &pdf) {
  const QString base = pdf.left(pdf.size() - 4);
  EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", pdf, base}), 0);
  return base + QStringLiteral(".png");
}

// Accepts Interleaved 2 of 5 and nothing else, and returns the bare digits without the line end.
// An empty answer means that no bars were read or the program did not run.
QString Leitura(const QString &png) {
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {"--raw", "-q", "-Sdisable", "-Si25.enable", png});
  zbar.waitForFinished(60000);
  return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

// Gives each test a temporary folder of its own and a print system that cannot be reached, so a
// valid slip sent to a printer ends in EPrinterError.
class SlipPage : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    qputenv("CUPS_SERVER", "127.0.0.1:9");  // no scheduler: no printer takes a job
  }
  // Removed with its contents when the fixture is destroyed, so a file left by one test cannot be
  // mistaken for another's.
  QTemporaryDir dir;
};

// Goes the whole way round: the title is printed to PDF, the page is rendered and scanned, and the
// digits must equal the code the title computes.
TEST_F(SlipPage, EachLayoutPrintsBarsThatReadBackAsTheBarCode) {
  struct Caso {
    const char *arquivo, *banco;
    bool entrega;
  } casos[] = {
      {"slip-standard", "237", false}, {"slip-standard-delivery", "341", true}, {"slip-104", "104", false}, {"slip-399", "399", true}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.arquivo);
    TgbTitulo titulo;
    Preenche(titulo, Exemplo(QString::fromLatin1(c.banco)));
    titulo.Cedente.SetEnderecoCedente(QStringLiteral("AV. DAS INDUSTRIAS, 500 - DISTRITO INDUSTRIAL - CAMPO GRANDE/MS"));
    // The beneficiary's address is given in both forms because the banks differ: the refusals
    // below name Endereco.Rua for bank 399 and EnderecoCedente for 237.
    titulo.Cedente.Endereco.SetRua(QStringLiteral("AV. DAS INDUSTRIAS, 500"));
    titulo.Cedente.Endereco.SetComplemento(QStringLiteral("79000-000 CAMPO GRANDE MS"));
    titulo.SetImprimeComprovanteEntrega(c.entrega ? aSim : aNao);
    titulo.SetEspecieDocumento(edDuplicataMercantil);
    titulo.Instrucoes() << QStringLiteral("  ")
                        << QStringLiteral("Após o vencimento cobrar multa de 2,00% e juros de R$ 0,33 ao dia. Sujeito a protesto após 05 dias do vencimento; "
                                          "não receber após 30 dias.");
    const QString pdf = Pasta(dir) + QStringLiteral("/%1.pdf").arg(QLatin1String(c.arquivo));
    // GerarPDF returns the instruction lines as they were laid out after wrapping, not the entries
    // that were put in.
    const QStringList linhas = titulo.GerarPDF(pdf);
    EXPECT_EQ(linhas.size(), 3);  // the blank entry and the text wrapped to the box once
    EXPECT_EQ(Leitura(Png(pdf)), titulo.CodigoBarra.Codigo());
  }
}

// Every bank's slip with long names and addresses, a guarantor, the delivery
// receipt and a full instruction box: no text over another or out of its box,
// the beneficiary's and the payer's names, tax numbers and addresses on every
// part, the currency in its box. The pages are kept as PNG to be looked at.
TEST_F(SlipPage, EveryBanksSlipHasItsTextsApartAndItsPeopleWhole) {
  const QString endereco = QStringLiteral("RODOVIA BR 060, KM 388, S/N - ZONA RURAL - DISTRITO AGROINDUSTRIAL - RIO VERDE - GO - CEP: 75900-000");
  for (const TExemplo &e : Exemplos()) {
    SCOPED_TRACE(e.nome.toStdString());
    TgbTitulo titulo;
    Preenche(titulo, e);
    titulo.Cedente.SetNome(QStringLiteral("FRIGORIFICO VALE DO RIO VERDE INDUSTRIA E COMERCIO DE CARNES E DERIVADOS LTDA"));
    titulo.Cedente.SetEnderecoCedente(endereco);
    // The same long address again in the form bank 399 uses, so the counts below hold whichever of
    // the two a bank prints.
    titulo.Cedente.Endereco.SetRua(endereco);
    titulo.Sacado.SetNome(QStringLiteral("SUPERMERCADOS REUNIDOS DO CENTRO-OESTE BRASILEIRO COMERCIO DE ALIMENTOS LTDA"));
    titulo.Sacado.Endereco.SetRua(QStringLiteral("AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA 12345 BLOCO B SALA 1201"));
    titulo.SacadoAvalista.SetNome(QStringLiteral("AGROCENTER INSUMOS AGRICOLAS E PECUARIOS DO VALE DO ARAGUAIA LTDA"));
    // Fifteen digits, one zero more than the 14 of a CNPJ. The slip must drop that one zero and
    // print 33.000.167/0001-01, as counted below.
    titulo.SacadoAvalista.SetNumeroCPFCGC(QStringLiteral("033000167000101"));
    titulo.SetLocalPagamento(QStringLiteral("PAGÁVEL PREFERENCIALMENTE NAS AGÊNCIAS DO BANCO OU EM QUALQUER BANCO, CORRESPONDENTE OU LOTÉRICA ATÉ O VENCIMENTO"));
    titulo.SetImprimeComprovanteEntrega(aSim);
    titulo.SetEspecieDocumento(edDuplicataMercantialIndicacao);
    // Twelve long entries, more than the 11 lines that fit in the box of the standard slip, so the
    // box is full and the overflow must not run into its neighbours.
    for (int i = 0; i < 12; ++i) titulo.Instrucoes() << QStringLiteral("Após o vencimento cobrar multa de 2,00% e juros de R$ 0,33 ao dia; sujeito a protesto.");
    const TgbSlip slip = titulo.Slip();
    const std::vector<TgbTextoSlip> textos = ConfereTextos(slip);
    // delivery receipt, payer's receipt, compensation form
    EXPECT_EQ(Contem(textos, QStringLiteral("CPF/CNPJ: 11.222.333/0001-81")), 3);
    EXPECT_EQ(Contem(textos, QStringLiteral("CPF/CNPJ: 12.345.678/0001-95")), 3);
    // The guarantor is named on one part only, unlike the beneficiary and the payer.
    EXPECT_EQ(Contem(textos, QStringLiteral("CPF/CNPJ: 33.000.167/0001-01")), 1);
    // The start of the name is enough to find it, so the count still holds if the long name is
    // wrapped or cut further on.
    EXPECT_EQ(Contem(textos, QStringLiteral("FRIGORIFICO VALE DO RIO VERDE")), 3);
    EXPECT_EQ(Contem(textos, QStringLiteral("RODOVIA BR 060, KM 388")), 3);
    EXPECT_EQ(Contem(textos, QStringLiteral("AVENIDA PRESIDENTE JUSCELINO")), 2);  // the delivery receipt has room for the name alone
    // Compares the whole text instead of using Contem: the instructions contain "R$ 0,33", and a
    // search for part of a text would count those lines too.
    EXPECT_EQ(std::count_if(textos.begin(), textos.end(), [](const TgbTextoSlip &t) { return t.Texto == u"R$"; }), 1);
    EXPECT_EQ(Contem(textos, slip.LinhaDigitavel), 1);
    // The example's name may have spaces, which become hyphens in the file name. Each bank gets a
    // file of its own, so the pages can be kept side by side.
    const QString pdf = Pasta(dir) + QStringLiteral("/slip-page-%1.pdf").arg(QString(e.nome).replace(u' ', u'-'));
    titulo.GerarPDF(pdf);
    // 60 dpi is enough to look at the layout; the bars are not scanned here.
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "60", "-png", "-singlefile", pdf, pdf.left(pdf.size() - 4)}), 0);
  }
}

// The payer's tax number in the mask of his kind, whatever padding it came with.
TEST_F(SlipPage, PayersTaxNumberPrintsInTheMaskOfHisKind) {
  // The kind of payer sets how many digits count from the right: 14 for a company, 11 for a
  // person. "000360305000104" loses one zero and keeps two, giving 00.360.305/0001-04, so
  // stripping all leading zeros would be wrong. "000012345678909" keeps its last 11 and gives
  // 123.456.789-09. A number that comes already masked prints unchanged.
  const struct {
    TgbTipoInscricao tipo;
    const char *numero, *impresso;
  } casos[] = {{tiPessoaJuridica, "061585865000151", "CPF/CNPJ: 61.585.865/0001-51"},
               {tiPessoaJuridica, "000360305000104", "CPF/CNPJ: 00.360.305/0001-04"},
               {tiPessoaFisica, "000012345678909", "CPF/CNPJ: 123.456.789-09"},
               {tiPessoaFisica, "123.456.789-09", "CPF/CNPJ: 123.456.789-09"}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.numero);
    TgbTitulo titulo;
    Preenche(titulo, Exemplo(QStringLiteral("237")));
    // Set explicitly because the digits do not tell the kind: both kinds arrive here padded to 15.
    titulo.Sacado.SetTipoInscricao(c.tipo);
    titulo.Sacado.SetNumeroCPFCGC(QString::fromLatin1(c.numero));
    const std::vector<TgbTextoSlip> textos = ConfereTextos(titulo.Slip());
    EXPECT_EQ(Contem(textos, QString::fromLatin1(c.impresso)), 2);  // payer's receipt and compensation form
    // The number as it was given must not appear anywhere. The last case is left out, since there
    // the given number is itself the tail of the printed text.
    if (!QString::fromLatin1(c.impresso).endsWith(QString::fromLatin1(c.numero)))
      EXPECT_EQ(Contem(textos, QString::fromLatin1(c.numero)), 0);
  }
}

TEST_F(SlipPage, PreviewShowsTheSlipOffscreen) {
  TgbTitulo titulo;
  Preenche(titulo, Exemplo("237"));
  QImage grabbed;
  // The hook receives the dialog in place of a user, so it has to be set before Visualizar is
  // called. It is also where the picture must be taken, while the dialog exists.
  SetPreviewHook([&](TPrintPreviewDialog &dialog) {
    dialog.resize(900, 1200);
    dialog.show();
    grabbed = dialog.grab().toImage();
    // Comes after the grab, so it does not change the picture; it just runs the viewer's zoom on a
    // real page.
    dialog.Viewer()->SetZoom(TZoomMode::Percent, 300);
  });
  titulo.Visualizar();
  // The hook holds references to this test's locals and must not outlive them.
  SetPreviewHook(nullptr);
  // Still null if the hook was never called, so this also proves that the preview was opened.
  ASSERT_FALSE(grabbed.isNull());
  grabbed.save(Pasta(dir) + QStringLiteral("/slip-preview.png"));
  // Some ink on the page: the preview is not blank.
  int dark = 0;
  // Looks at every second pixel both ways, a quarter of them: about 270,000 samples in a 900 by
  // 1200 window. A grey level under 100 counts as ink, so paper and light borders do not.
  for (int y = 0; y < grabbed.height(); y += 2)
    for (int x = 0; x < grabbed.width(); x += 2) dark += qGray(grabbed.pixel(x, y)) < 100;
  EXPECT_GT(dark, 1000);
}

// Too many lines are no error: the first 11 are kept, and the answer leaves out the rest so that a
// caller knows what was really printed.
TEST_F(SlipPage, InstructionLinesPastTheBoxAreNeitherPrintedNorAnswered) {
  TgbTitulo titulo;
  Preenche(titulo, Exemplo("237"));
  for (int i = 1; i <= 20; ++i) titulo.Instrucoes() << QStringLiteral("Linha %1").arg(i);
  const QStringList linhas = titulo.GerarPDF(dir.filePath("long.pdf"));
  // Fatal on purpose: back() on an empty list is undefined, so the test must stop here if nothing
  // came back.
  ASSERT_EQ(linhas.size(), 11);
  EXPECT_EQ(linhas.back(), QStringLiteral("Linha 11"));
}

// The title is valid, so it passes the slip rules and fails at the printer. The refusal test below
// relies on this difference between the two exceptions.
TEST_F(SlipPage, ARefusedPrintJobIsAPrinterError) {
  TgbTitulo titulo;
  Preenche(titulo, Exemplo("237"));
  titulo.SetNomeImpressora(QStringLiteral("laser"));
  EXPECT_THROW(titulo.Imprimir(), EPrinterError);
}

// One component is used for title after title, and a property that the next title does not set
// keeps its former value.
TEST_F(SlipPage, SpeciesNotSetKeepsTheLastOne) {
  TgbTitulo titulo;
  Preenche(titulo, Exemplo("237"));
  titulo.SetEspecieDocumento(edDuplicataMercantil);
  EXPECT_EQ(titulo.Slip().EspecieDocumento, QStringLiteral("DM"));
  Preenche(titulo, Exemplo("341"));  // the next title sets no species
  EXPECT_EQ(titulo.Slip().EspecieDocumento, QStringLiteral("DM"));
  EXPECT_TRUE(titulo.Registro().contains(QStringLiteral("EspecieDocumento=edDuplicataMercantil")));
  // The record already shows the second title's bank, so the species beside it was carried over
  // and is not a leftover of an old record.
  EXPECT_TRUE(titulo.Registro().contains(QStringLiteral("Cedente.ContaBancaria.Banco.Codigo=341")));
}

// Each case starts from a valid title of bank 237, spoils it and expects the same refusal from the
// PDF, the check before numbering, the printer and the preview.
TEST_F(SlipPage, BadInputNamesBankFieldAndValueAndLeavesNoFileNorJob) {
  struct Caso {
    const char *nome;
    // Runs after the title has been filled, so it changes what it names and leaves the rest valid.
    // The case about the HSBC street fills the title again from example 399 first, since that bank
    // has its own address rule.
    std::function<void(TgbTitulo &)> estraga;
    // The start of the expected message; a shorter text here leaves the rest of the message open.
    // Codes print with three digits, so "1" is reported as 001. In the wrong-digit case the last
    // character of "000000000021" is read as the check digit 1 of number 00000000002, whose digit
    // is P.
    const char *mensagem;
  } casos[] = {
      {"bank without rules", [](TgbTitulo &t) { t.Cedente.ContaBancaria.Banco.SetCodigo("453"); },
       "Bank 453, field Cedente.ContaBancaria.Banco.Codigo, value \"453\""},
      {"registered HSBC", [](TgbTitulo &t) { t.Cedente.ContaBancaria.Banco.SetCodigo("399"); t.SetCobrancaRegistrada(1); },
       "Bank 399, field CobrancaRegistrada, value \"1\""},
      {"CAIXA code of 7", [](TgbTitulo &t) { t.Cedente.ContaBancaria.Banco.SetCodigo("104"); t.Cedente.SetCedente7posicoes(true); },
       "Bank 104, field Cedente.Cedente7posicoes"},
      {"missing agency", [](TgbTitulo &t) { t.Cedente.ContaBancaria.SetCodigoAgencia(""); },
       "Bank 237, field Cedente.ContaBancaria.CodigoAgencia, value \"\": missing"},
      {"missing account", [](TgbTitulo &t) { t.Cedente.ContaBancaria.SetNumeroConta(" "); },
       "Bank 237, field Cedente.ContaBancaria.NumeroConta"},
      {"missing agreement", [](TgbTitulo &t) { t.Cedente.ContaBancaria.Banco.SetCodigo("1"); t.Cedente.SetCodigoConvenio(""); },
       "Bank 001, field Cedente.CodigoConvenio"},
      {"missing beneficiary code", [](TgbTitulo &t) { t.Cedente.ContaBancaria.Banco.SetCodigo("33"); t.Cedente.SetCodigoCedente(""); },
       "Bank 033, field Cedente.CodigoCedente, value \"\": missing"},
      {"non-numeric account", [](TgbTitulo &t) { t.Cedente.ContaBancaria.SetNumeroConta("12A45"); },
       "Bank 237, field Cedente.ContaBancaria.NumeroConta, value \"12A45\": not a number"},
      {"too-long agency", [](TgbTitulo &t) { t.Cedente.ContaBancaria.SetCodigoAgencia("12345"); },
       "Bank 237, field Cedente.ContaBancaria.CodigoAgencia, value \"12345\": more than 4 digits"},
      {"negative value", [](TgbTitulo &t) { t.SetValorDocumento(-0.01); }, "Bank 237, field ValorDocumento, value \"-0.0100\""},
      {"value too large", [](TgbTitulo &t) { t.SetValorDocumento(100000000.00); }, "Bank 237, field ValorDocumento"},
      {"empty number", [](TgbTitulo &t) { t.SetNossoNumero(""); }, "Bank 237, field NossoNumero, value \"\": missing"},
      {"zero number", [](TgbTitulo &t) { t.SetNossoNumero("0000"); }, "Bank 237, field NossoNumero, value \"0000\": zero"},
      {"non-digit number", [](TgbTitulo &t) { t.SetNossoNumero("12-3"); }, "Bank 237, field NossoNumero, value \"12-3\": not a number"},
      {"digit letter alone", [](TgbTitulo &t) { t.SetNossoNumero("12P"); }, "Bank 237, field NossoNumero, value \"12P\": not a number"},
      {"too-long number", [](TgbTitulo &t) { t.SetNossoNumero("1234567890123"); }, "Bank 237, field NossoNumero, value \"1234567890123\""},
      {"wrong digit", [](TgbTitulo &t) { t.SetNossoNumero("000000000021"); },
       "Bank 237, field NossoNumero, value \"000000000021\": wrong check digit (P expected)"},
      {"due on the base date", [](TgbTitulo &t) { t.SetDataVencimento(QDate(1997, 10, 7)); },
       "Bank 237, field DataVencimento, value \"07/10/1997\": not after the base date"},
      {"due as the processing date's factor", [](TgbTitulo &t) { t.SetDataVencimento(QDate(2025, 3, 1).addDays(9000)); },
       "Bank 237, field DataVencimento, value \"21/10/2049\": outside the window 13/12/2016 a 22/03/2040"},
      {"value 0", [](TgbTitulo &t) { t.SetValorDocumento(0); }, "Bank 237, field ValorDocumento, value \"0.0000\": rounds to 0,00"},
      {"value 0.004", [](TgbTitulo &t) { t.SetValorDocumento(0.004); }, "Bank 237, field ValorDocumento, value \"0.0040\": rounds"},
      {"no beneficiary", [](TgbTitulo &t) { t.Cedente.SetNome(" "); }, "Bank 237, field Cedente.Nome, value \" \": missing"},
      {"beneficiary's tax number of zeros", [](TgbTitulo &t) { t.Cedente.SetNumeroCPFCGC("000000000000000"); },
       "Bank 237, field Cedente.NumeroCPFCGC, value \"000000000000000\": missing"},
      {"no beneficiary's address", [](TgbTitulo &t) { t.Cedente.SetEnderecoCedente(""); }, "Bank 237, field Cedente.EnderecoCedente"},
      {"no HSBC beneficiary's street", [](TgbTitulo &t) { Preenche(t, Exemplo("399")); t.Cedente.Endereco.SetRua(""); t.Cedente.Endereco.SetComplemento(""); },
       "Bank 399, field Cedente.Endereco.Rua"},
      {"no payer", [](TgbTitulo &t) { t.Sacado.SetNome(""); }, "Bank 237, field Sacado.Nome"},
      {"no payer's tax number", [](TgbTitulo &t) { t.Sacado.SetNumeroCPFCGC(""); }, "Bank 237, field Sacado.NumeroCPFCGC"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // A new title for each case: properties stay set from one filling to the next, so a reused one
    // could carry one case's damage into another.
    TgbTitulo titulo;
    Preenche(titulo, Exemplo("237"));
    c.estraga(titulo);
    const QString pdf = dir.filePath(QStringLiteral("refused.pdf"));
    try {
      titulo.GerarPDF(pdf);
      ADD_FAILURE() << "no refusal";
    } catch (const EBoletoError &e) {
      EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.mensagem))) << e.what();
    }
    // The path is the same for all cases, so a file written by one refusal would show up at once
    // in its own round.
    EXPECT_FALSE(QFile::exists(pdf));
    // The check before numbering refuses the same, the slip number's own rules excepted.
    if (QString::fromUtf8(c.mensagem).contains(QStringLiteral("field NossoNumero"))) {
      // Before numbering a title has no slip number yet, so the cases about NossoNumero must pass
      // this check, even those with a malformed number.
      EXPECT_NO_THROW(titulo.ValidaCampos());
    } else {
      try {
        titulo.ValidaCampos();
        ADD_FAILURE() << "not refused before numbering";
      } catch (const EBoletoError &e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.mensagem))) << e.what();
      }
    }
    // The printer is never reached: the refusal comes first, not the printer error.
    titulo.SetNomeImpressora(QStringLiteral("laser"));
    EXPECT_THROW(titulo.Imprimir(), EBoletoError);
    bool previewed = false;
    // A flag is enough here: if the hook runs, the dialog was built before the title was checked.
    SetPreviewHook([&](TPrintPreviewDialog &) { previewed = true; });
    EXPECT_THROW(titulo.Visualizar(), EBoletoError);
    // Cleared within the round, because the hook refers to a variable that ends with it.
    SetPreviewHook(nullptr);
    EXPECT_FALSE(previewed);
  }
}

}  // namespace
