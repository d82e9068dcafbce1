// The CobreBemX role: filled the way the slip printing fills it, against the
// demo installation's accounts.
#include "GoldenFile.h"
#include "BoletoFixture.h"
#include "CobreBemX.h"
#include "Febraban.h"
#include "Printers.h"
#include "SlipPage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives a billing account through properties set by name and checks its slips, PDF pages,
// refusals and text record. The fixture points the component at a settings file; Conta then builds
// an account, Documento adds titles to it, and Png and Leitura turn a printed page back into the
// bar code string held by the slip. Conta gives the same agency, account number and numbering
// range each time, so the beneficiary code is what picks the settings. The settings path has to be
// in the environment before an account is used, since bank, number length and beneficiary come
// from there.
const QString kSenha = QStringLiteral("s3nh4-do-smtp");
const QString kUsuario = QStringLiteral("boletos@frigorifico.example");

// A fresh fixture, and so a fresh temporary folder, is built for each test. The environment
// variables belong to the process instead, which is why SetUp writes them again each time.
class CobreBemX : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test writes into a folder that
    // was not created.
    ASSERT_TRUE(dir.isValid());
    // A test may point this at a settings file of its own afterwards, as the beneficiary test
    // does; setting it here brings the next test back to the demo accounts.
    qputenv("KOVRA_COBREBEMX_FILE", KOVRA_COBREBEMX_DEMO);
    qputenv("CUPS_SERVER", "127.0.0.1:9");  // no scheduler: no printer takes a job
  }
  void TearDown() override { qunsetenv("KOVRA_COBREBEMX_FILE"); }

  // Pages written under the kept folder outlive the run; those in the temporary folder go when the
  // fixture is destroyed.
  QString Pasta() {
    const QString keep = qEnvironmentVariable("KOVRA_ARTIFACT_DIR");
    if (keep.isEmpty()) return dir.path();
    QDir().mkpath(keep);
    return keep;
  }

  // The account and its e-mail and print defaults.
  std::unique_ptr<TCobreBemXContaCorrente> Conta(const QString &cedente, const QString &html = {}) {
    auto cbx = CreateOleObject(QStringLiteral("CobreBemX.ContaCorrente"));
    cbx->Set("CodigoAgencia", "1234-5");
    cbx->Set("NumeroContaCorrente", "12345-6");
    // The settings are looked up by this code. An unknown one is not refused here: the error comes
    // when something needs the settings, such as reading MascaraNossoNumero.
    cbx->Set("CodigoCedente", cedente);
    cbx->Set("InicioNossoNumero", "1");
    cbx->Set("FimNossoNumero", "4");
    cbx->Set("ProximoNossoNumero", "2");
    TOleObject &email = cbx->Obj("PadroesBoleto").Obj("PadroesBoletoEmail");
    email.Obj("SMTP").Set("Servidor", "127.0.0.1");
    email.Obj("SMTP").Set("Porta", 25);
    email.Obj("SMTP").Set("Usuario", kUsuario);
    email.Obj("SMTP").Set("Senha", kSenha);
    email.Set("URLImagensCodigoBarras", "https://boletos.example/imagenscbe/");
    email.Set("URLLogotipo", "https://boletos.example/banners/BannerCBE.gif");
    email.Obj("PadroesEmail").Set("Assunto", "Boleto de Cobrança");
    email.Obj("PadroesEmail").Obj("EmailFrom").Set("Endereco", "financeiro@frigorifico.example");
    email.Obj("PadroesEmail").Obj("EmailFrom").Set("Nome", "FRIGORIFICO MODELO LTDA");
    email.Obj("PadroesEmail").Set("FormaEnvio", 0);
    TOleObject &impresso = cbx->Obj("PadroesBoleto").Obj("PadroesBoletoImpresso");
    impresso.Set("CaminhoImagensCodigoBarras", "/srv/cobrebemx/");
    impresso.Set("ArquivoLogotipo", "/srv/cobrebemx/BannerCBX.gif");
    impresso.Set("MargemSuperior", 3);
    cbx->Obj("DocumentosCobranca").Clear();
    // An empty html means the carnet layout; other text picks the personalised layout, and the
    // next line hands it over as the receipt's HTML.
    impresso.Set("LayoutBoleto", html.isEmpty() ? "CarnetReciboTopo" : "PadraoReciboPersonalizado");
    if (!html.isEmpty()) impresso.Set("HTMLReciboPersonalizado", html);
    return cbx;
  }

  // Adds one title in which payer, dates and charges are fixed, so a test varies just the document
  // number, the slip number and the value. The account must be known to the settings, because the
  // last step reads the slip number's length from them.
  void Documento(TCobreBemXContaCorrente &cbx, const QString &numero, const QString &nosso, double valor) {
    TOleObject &doc = cbx.Obj("DocumentosCobranca").Add();
    doc.Set("NumeroDocumento", numero);
    doc.Set("NomeSacado", "AÇOUGUE BOA CARNE LTDA");
    doc.Set("CNPJSacado", "12345678000195");
    doc.Set("EnderecoSacado", "RUA DAS PALMEIRAS 100");
    doc.Set("BairroSacado", "CENTRO");
    doc.Set("CidadeSacado", "CAMPO GRANDE");
    doc.Set("EstadoSacado", "MS");
    doc.Set("CepSacado", "79000000");
    doc.Set("DataDocumento", "01/03/2025");
    doc.Set("DataVencimento", "15/03/2025");
    doc.Set("DataProcessamento", "01/03/2025");
    doc.Set("ValorDocumento", valor);
    doc.Set("ValorJurosDiaAtraso", 0.33);
    doc.Set("valorMultaAtraso", 2.0);
    doc.Set("ValorDesconto", 0.0);
    doc.Set("PercentualJurosDiaAtraso", 0.0);
    doc.Set("ValorOutrosAcrescimos", 0);
    doc.Obj("PadroesBoleto").Set("Demonstrativo", "");
    doc.Obj("PadroesBoleto").Set("InstrucoesCaixa", "Sujeito a protesto após 05 dias do vencimento.");
    TOleObject &email = doc.Obj("EnderecosEmailSacado").Add();
    email.Set("Nome", "AÇOUGUE BOA CARNE LTDA");
    email.Set("Endereco", "");
    doc.Obj("ControleProcessamentoDocumento").Set("Imprime", 0);
    doc.Obj("ControleProcessamentoDocumento").Set("EnviaEmail", 0);
    doc.Obj("ControleProcessamentoDocumento").Set("GravaRemessa", 0);
    doc.Set("NossoNumero", nosso);
    // The mask is the length without the check digit. With 11, a number of up to 11 characters,
    // such as "2" or "00000000006", is shorter than 12 and asks the component to work the digit
    // out; one of 12 already ends in its digit and leaves the flag unset. An empty number sets the
    // flag too.
    if (nosso.size() < cbx.Get("MascaraNossoNumero").toInt() + 1) doc.Set("CalculaDacNossoNumero", true);
  }

  // Returns the path without ".pdf", not a file name: pdftoppm adds "-1.png", "-2.png" and so on,
  // one for each page, and the caller appends the page it wants.
  QString Png(const QString &pdf) {
    const QString base = pdf.left(pdf.size() - 4);
    EXPECT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "300", "-png", pdf, base}), 0);
    return base;
  }

  // Reads the bars with zbarimg. All symbologies are switched off and then Interleaved 2 of 5
  // alone is switched on, and --raw leaves out the symbology prefix, so the answer is the bare
  // digits. If the program does not run or finds no bars the result is empty, and the comparison
  // in the test fails.
  QString Leitura(const QString &png) {
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {"--raw", "-q", "-Sdisable", "-Si25.enable", png});
    zbar.waitForFinished(60000);
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
  }

  QTemporaryDir dir;
};

TEST_F(CobreBemX, OnlyItsOwnClassIsRegistered) {
  try {
    CreateOleObject(QStringLiteral("CobreBemX.Boleto"));
    FAIL() << "created";
  } catch (const EOleError &e) {
    // The message starts with the class name that was asked for, so the full text is compared and
    // not just the exception type.
    EXPECT_EQ(e.Message(), QStringLiteral("CobreBemX.Boleto: classe não registrada"));
  }
  auto cbx = CreateOleObject(QStringLiteral("CobreBemX.ContaCorrente"));
  // The bank is a key of the account's settings (Banco), not a property to be set, so naming it is
  // an error like any unknown property.
  EXPECT_THROW(cbx->Set("CodigoBanco", "237"), EOleError);
  EXPECT_THROW(cbx->Obj("DocumentosCobranca").Add().Set("Desconhecido", 1), EOleError);
}

TEST_F(CobreBemX, SettingsGiveTheSlipNumberLengthByAccount) {
  EXPECT_EQ(Conta("0012345-6")->Get("MascaraNossoNumero").toInt(), 11);
  EXPECT_EQ(Conta("1234567")->Get("MascaraNossoNumero").toInt(), 17);
  // Building the account succeeds even with an unknown code; the refusal comes on the first read
  // that needs the settings.
  auto unknown = Conta("999");
  EXPECT_THROW(unknown->Get("MascaraNossoNumero"), EOleError);
}

TEST_F(CobreBemX, TheAccountsSettingsNameTheBeneficiaryAndTheSpecies) {
  // Three accounts that differ in one key each: 111 names its species, 222 leaves it out and gets
  // DM, and 333 has no tax number or address and is refused.
  QFile ini(dir.filePath("contas.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[111]\nBanco=237\nCarteira=09\nTamanhoNossoNumero=11\nBeneficiario=FRIGORIFICO MODELO LTDA\n"
            "CNPJBeneficiario=11222333000181\nEnderecoBeneficiario=RUA A, 1 - 75900-000 RIO VERDE/GO\nEspecieDocumento=DS\n"
            "[222]\nBanco=237\nCarteira=09\nTamanhoNossoNumero=11\nBeneficiario=FRIGORIFICO MODELO LTDA\n"
            "CNPJBeneficiario=11222333000181\nEnderecoBeneficiario=RUA A, 1 - 75900-000 RIO VERDE/GO\n"
            "[333]\nBanco=237\nCarteira=09\nTamanhoNossoNumero=11\nBeneficiario=FRIGORIFICO MODELO LTDA\n");
  // Closing flushes the text to disk; the component opens the file by name and could otherwise
  // find it empty.
  ini.close();
  qputenv("KOVRA_COBREBEMX_FILE", ini.fileName().toUtf8());
  struct Caso {
    const char *conta, *especie, *recusa;
  } casos[] = {{"111", "DS", nullptr}, {"222", "DM", nullptr}, {"333", nullptr, "Cedente.NumeroCPFCGC"}};
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.conta);
    auto cbx = Conta(QString::fromLatin1(c.conta));
    Documento(*cbx, "1", "1", 10.0);
    // A refused account has no slip to look at, so the case ends after the field named by the
    // refusal is checked.
    if (c.recusa) {
      try {
        cbx->ValidaDocumentos();
        ADD_FAILURE() << "accepted";
      } catch (const EBoletoError &e) {
        EXPECT_EQ(e.Campo(), QLatin1String(c.recusa));
      }
      continue;
    }
    const TgbSlip slip = cbx->Slips().at(0);
    EXPECT_EQ(slip.EspecieDocumento, QLatin1String(c.especie));
    // The settings hold the 14 bare digits 11222333000181; the slip carries them in the mask.
    EXPECT_EQ(slip.Beneficiario.Documento, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(slip.Beneficiario.Endereco, QStringList{"RUA A, 1 - 75900-000 RIO VERDE/GO"});
  }
}

TEST_F(CobreBemX, RecordOfTwoDocumentsMatchesTheGoldenOneWithTheSecretsMasked) {
  auto cbx = Conta("0012345-6");
  Documento(*cbx, "123456/1", "2", 150.00);
  // This number has the full 11 digits but no check digit, so the digit is asked for here just as
  // for the short "2" above.
  Documento(*cbx, "123456/2", "00000000006", 1234.565);
  const QString actual = cbx->Registro().join(u'\n') + u'\n';
  ExpectGoldenFile(QStringLiteral(KOVRA_BANK_GOLDEN_DIR "/cobrebemx-record.txt"), actual);
  // Checked apart from the golden file, so the test still fails if that file itself ever came to
  // hold the password or the user name.
  EXPECT_FALSE(actual.contains(kSenha));
  EXPECT_FALSE(actual.contains(kUsuario));
}

TEST_F(CobreBemX, BothLayoutsPrintOnePagePerDocumentWithBarsThatReadBack) {
  struct Caso {
    const char *arquivo, *cedente, *html;
  } casos[] = {
      {"cobrebemx-carnet", "0012345-6", ""},
      {"cobrebemx-personalizado", "1234567",
       "<h3>FRIGORIFICO MODELO LTDA</h3><p>Recibo do pagador &mdash; <b>confira os dados antes de pagar</b>.</p>"
       "<table border='1' cellpadding='3'><tr><td>Atendimento</td><td>(67) 3000-0000</td></tr></table>"
       "<img src='file:///etc/hostname'><img src='https://example.com/logo.png'>"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.arquivo);
    auto cbx = Conta(QString::fromLatin1(c.cedente), QString::fromLatin1(c.html));
    Documento(*cbx, "123456/1", "1", 150.00);
    Documento(*cbx, "123456/2", "2", 99.90);
    // Taken before printing, so the bars on the pages are compared with the slips the account gave
    // for the same documents.
    const std::vector<TgbSlip> slips = cbx->Slips();
    for (const TgbSlip &slip : slips) {
      const std::vector<TgbTextoSlip> textos = ConfereTextos(slip);
      // the beneficiary of the account's settings, named on each part with its tax number and address
      const int partes = slip.ReciboHTML.isEmpty() ? 2 : 1;
      // The carnet slip has no receipt HTML and names the beneficiary on two parts; with the HTML,
      // the receipt is the caller's own and one part is left to count.
      EXPECT_EQ(Contem(textos, QStringLiteral("FRIGORIFICO KOVRA DEMONSTRACAO LTDA - CPF/CNPJ: 11.222.333/0001-81")), partes);
      EXPECT_EQ(Contem(textos, QStringLiteral("RODOVIA BR 060, KM 388 - ZONA RURAL - 75900-000 RIO VERDE/GO")), partes);
      EXPECT_EQ(slip.EspecieDocumento, QStringLiteral("DM"));
    }
    const QString pdf = Pasta() + QStringLiteral("/%1.pdf").arg(QLatin1String(c.arquivo));
    cbx->GerarPDF(pdf);
    const QString base = Png(pdf);
    EXPECT_EQ(Leitura(base + QStringLiteral("-1.png")), slips[0].CodigoBarras);
    EXPECT_EQ(Leitura(base + QStringLiteral("-2.png")), slips[1].CodigoBarras);
    // pdftoppm writes one file for each page, so a missing third file proves that two documents
    // made no more than two pages.
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("-3.png")));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("Sujeito a protesto")));
    EXPECT_FALSE(words.contains(kSenha));
    EXPECT_FALSE(words.contains(kUsuario));
  }
}

TEST_F(CobreBemX, RefusalsComeBeforeTheFirstPage) {
  const QString pdf = dir.filePath(QStringLiteral("refused.pdf"));
  {
    auto cbx = Conta("0012345-6");
    // An account without documents is refused both for the PDF and for the printer, with the
    // component's own error and not a printer error.
    EXPECT_THROW(cbx->GerarPDF(pdf), EOleError);  // no document
    EXPECT_THROW(cbx->Call("ImprimeBoletosSemPreview"), EOleError);
  }
  {
    auto cbx = Conta("999");
    // Filled by hand because Documento would already throw here when it reads the number length of
    // an unknown account.
    cbx->Obj("DocumentosCobranca").Add().Set("NossoNumero", "1");
    EXPECT_THROW(cbx->GerarPDF(pdf), EOleError);  // unknown account
  }
  {
    auto cbx = Conta("0012345-6");
    Documento(*cbx, "1", "1", 1.0);
    // The first document is good and the second has no slip number: the whole job must be refused,
    // not just its second page. The message counts documents from 1, hence [2].
    Documento(*cbx, "2", "", 1.0);
    try {
      cbx->GerarPDF(pdf);
      ADD_FAILURE() << "printed";
    } catch (const EOleError &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("DocumentosCobranca[2]: no NossoNumero"));
    }
    // checked before the numbers are drawn, a document has none yet
    EXPECT_NO_THROW(cbx->ValidaDocumentos());
  }
  {
    auto cbx = Conta("0012345-6");
    // 0.004 rounds to zero cents. The slip number is empty as well, but this check does not ask
    // for one, so the refusal is about the value.
    Documento(*cbx, "1", "", 0.004);
    try {
      cbx->ValidaDocumentos();
      ADD_FAILURE() << "accepted";
    } catch (const EBoletoError &e) {
      EXPECT_EQ(e.Regra(), TRecusaBoleto::ValorZero);
    }
  }
  {
    auto cbx = Conta("0012345-6");
    Documento(*cbx, "1", "1", 1.0);
    // A number made of zeros is present but is still refused, and by the slip rules (EBoletoError)
    // rather than as a missing number (EOleError).
    Documento(*cbx, "2", "000", 1.0);
    EXPECT_THROW(cbx->GerarPDF(pdf), EBoletoError);
  }
  // The refusals above share this path, so one check covers them all, including the jobs whose
  // first document was good.
  EXPECT_FALSE(QFile::exists(pdf));
  auto cbx = Conta("0012345-6");
  Documento(*cbx, "1", "1", 1.0);
  // With a valid document the same call gets past the checks and fails at the printer, which shows
  // that the earlier EOleError came from the empty account.
  EXPECT_THROW(cbx->Call("ImprimeBoletosSemPreview"), EPrinterError);
}

}  // namespace
