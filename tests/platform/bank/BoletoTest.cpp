// The bank rules and the FEBRABAN rules against examples worked out by hand
// from each bank's published layout, and the component's refusals.
#include "BoletoFixture.h"
#include "Febraban.h"
#include "QtPrinters.h"
#include "U_Utils.h"

#include <gtest/gtest.h>

namespace {

// Bar-code positions (1-based) and what they hold.
QString CampoDoCodigo(int p) {
  if (p <= 3) return QStringLiteral("bank");
  if (p == 4) return QStringLiteral("currency");
  if (p == 5) return QStringLiteral("general digit");
  if (p <= 9) return QStringLiteral("due-date factor");
  if (p <= 19) return QStringLiteral("value");
  return QStringLiteral("free field digit %1").arg(p - 19);
}

QString CampoDaLinha(int p) {
  if (p <= 4) return QStringLiteral("bank and currency");
  if (p <= 9) return QStringLiteral("free field digit %1").arg(p - 4);
  if (p == 10) return QStringLiteral("digit of field 1");
  if (p <= 20) return QStringLiteral("free field digit %1").arg(p - 5);
  if (p == 21) return QStringLiteral("digit of field 2");
  if (p <= 31) return QStringLiteral("free field digit %1").arg(p - 6);
  if (p == 32) return QStringLiteral("digit of field 3");
  if (p == 33) return QStringLiteral("general digit");
  if (p <= 37) return QStringLiteral("due-date factor");
  return QStringLiteral("value");
}

void ComparaDigitos(const QString &what, const QString &expected, const QString &actual, QString (*campo)(int)) {
  ASSERT_EQ(actual.size(), expected.size()) << what.toStdString() << ": " << actual.toStdString();
  for (int i = 0; i < expected.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << what.toStdString() << " position " << i + 1 << " (" << campo(i + 1).toStdString()
                                      << "): expected " << expected.toStdString() << ", got " << actual.toStdString();
}

QString Digitos(const QString &s) {
  QString out;
  for (QChar c : s)
    if (c.isDigit()) out += c;
  return out;
}

TEST(BoletoExemplos, EachBankMatchesItsWorkedExampleDigitByDigit) {
  for (const TExemplo &e : Exemplos()) {
    SCOPED_TRACE(e.nome.toStdString());
    TgbTitulo titulo;
    Preenche(titulo, e);
    const TgbSlip slip = titulo.Slip();
    EXPECT_EQ(slip.NossoNumero, e.nossoNumeroExibido);
    ComparaDigitos(e.nome + " bar code", e.codigo, titulo.CodigoBarra.Codigo(), CampoDoCodigo);
    ComparaDigitos(e.nome + " typed line", e.linha, Digitos(titulo.CodigoBarra.LinhaDigitavel()), CampoDaLinha);
  }
}

TEST(BoletoExemplos, BankCodesCarryTheirDigit) {
  // Module 11 of the code, weights 2-4 from the right, 10 and 11 giving 0.
  const QStringList esperados{"001-9", "033-7", "104-0", "237-2", "341-7", "399-9", "756-0"};
  QStringList impressos;
  for (const TExemplo &e : Exemplos()) {
    TgbTitulo titulo;
    Preenche(titulo, e);
    const TgbSlip slip = titulo.Slip();
    if (!impressos.contains(slip.Banco + u'-' + slip.DigitoBanco)) impressos << slip.Banco + u'-' + slip.DigitoBanco;
  }
  EXPECT_EQ(impressos, esperados);
}

TEST(BoletoExemplos, TypedLineAndBarCodeConvertBothWaysAndTheFrameworkAcceptsThem) {
  for (const TExemplo &e : Exemplos()) {
    SCOPED_TRACE(e.nome.toStdString());
    TgbTitulo titulo;
    Preenche(titulo, e);
    const QString codigo = titulo.CodigoBarra.Codigo();
    const QString linha = titulo.CodigoBarra.LinhaDigitavel();
    EXPECT_EQ(linha, febraban::LinhaDigitavelFormatada(febraban::LinhaDigitavel(codigo)));
    EXPECT_EQ(febraban::CodigoBarrasDaLinha(linha), codigo);
    EXPECT_EQ(febraban::LinhaDigitavel(febraban::CodigoBarrasDaLinha(linha)), Digitos(linha));
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(codigo));
    EXPECT_TRUE(ValidaLinhaDigitavel(Digitos(linha)));
  }
}

TEST(BoletoExemplos, NumberGivenWithItsDigitIsCheckedAndWithoutGetsOne) {
  struct Caso {
    const char *banco, *dado, *exibido;
  } casos[] = {
      {"237", "2", "09/00000000002-P"},
      {"237", "00000000002P", "09/00000000002-P"},
      {"001", "123456000017", "12345600001-7"},
      {"104", "140000000000000197", "14000000000000019-7"},
  };
  for (const Caso &c : casos) {
    TExemplo e = Exemplo(QString::fromLatin1(c.banco));
    e.nossoNumero = QString::fromLatin1(c.dado);
    TgbTitulo titulo;
    Preenche(titulo, e);
    EXPECT_EQ(titulo.Slip().NossoNumero, QString::fromLatin1(c.exibido)) << c.dado;
  }
}

TEST(Febraban, DueDateFactorWrapsOn20250222) {
  const QDate processing(2000, 7, 1);
  struct Caso {
    QDate data;
    int fator;
  } casos[] = {{QDate(2000, 7, 3), 1000}, {QDate(2025, 2, 21), 9999}, {QDate(2025, 2, 22), 1000}, {QDate(2025, 2, 23), 1001}};
  for (const Caso &c : casos) EXPECT_EQ(febraban::FatorVencimento(c.data, c.data.addDays(-10), "001"), c.fator) << c.data.toString().toStdString();
  // No due date: the processing date plus 15 days.
  EXPECT_EQ(febraban::FatorVencimento(QDate(), QDate(2025, 2, 7), "001"), 1000);
  EXPECT_EQ(febraban::FatorVencimento(QDate(2000, 7, 3), processing, "001"), 1000);
}

TEST(Febraban, ValueIsRoundedOnceHalvesToEven) {
  EXPECT_EQ(febraban::ValorEmCentavos(0.01, "001"), 1);
  EXPECT_EQ(febraban::ValorEmCentavos(99999999.99, "001"), 9999999999);
  EXPECT_EQ(febraban::ValorEmCentavos(1234.565, "001"), 123456);
  EXPECT_EQ(febraban::ValorEmCentavos(1234.575, "001"), 123458);
  EXPECT_EQ(febraban::ValorEmCentavos(0.0049, "001"), 0);
  EXPECT_THROW(febraban::ValorEmCentavos(100000000.00, "001"), EBoletoError);
  EXPECT_THROW(febraban::ValorEmCentavos(-0.01, "001"), EBoletoError);
}

TEST(Febraban, CheckDigitEdges) {
  // Module 10: a sum that is a multiple of 10 gives 0; products of two digits add their digits.
  EXPECT_EQ(febraban::Modulo10("0000"), 0);
  EXPECT_EQ(febraban::Modulo10("5"), 9);   // 10 -> 1+0 = 1, 10-1 = 9
  EXPECT_EQ(febraban::Modulo10("19"), 0);  // 9*2 = 18 counts 9, plus 1: 10 gives 0
  // General digit: remainders 0 and 1 (11 and 10) give 1.
  const QString zeros(43, u'0');
  EXPECT_EQ(febraban::DigitoGeral(zeros), 1);
  EXPECT_EQ(febraban::DigitoGeral(QString(42, u'0') + u'5'), 1);  // 5*2 = 10: remainder 10, 11-10 = 1
  EXPECT_EQ(febraban::DigitoGeral(QString(42, u'0') + u'1'), 9);  // 2: 11-2 = 9
}

}  // namespace
