// The bank rules and the FEBRABAN rules against examples worked out by hand
// from each bank's published layout, and the component's refusals.
#include "BoletoFixture.h"
#include "Febraban.h"
#include "U_Utils.h"

#include <gtest/gtest.h>

#include <optional>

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

// HSBC's unregistered free field carries the due date as a Julian date: the
// one the slip is due on, whatever the component was last given.
TEST(BoletoExemplos, HsbcJulianDateIsTheDueDates) {
  TgbTitulo titulo;
  Preenche(titulo, Exemplo("399"));
  titulo.SetDataJuliana(QStringLiteral("0105"));  // a former title's
  EXPECT_EQ(titulo.CodigoBarra.Codigo(), Exemplo("399").codigo);
  struct Caso {
    QDate vencimento;
    const char *juliana;
  } casos[] = {{{2025, 3, 16}, "0755"}, {{2024, 12, 31}, "3664"}, {{}, "0755"}};  // none: processing 01/03 + 15 days
  for (const Caso &c : casos) {
    titulo.SetDataVencimento(c.vencimento);
    const QString codigo = titulo.CodigoBarra.Codigo();
    EXPECT_EQ(codigo.mid(39, 4), QLatin1String(c.juliana)) << codigo.toStdString();
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(codigo));
  }
}

TEST(Febraban, DueDateFactorIsReadBackAsTheDueDateOrTheSlipIsRefused) {
  const QDate hoje(2025, 3, 1);
  struct Caso {
    const char *nome;
    QDate processamento, vencimento;
    int fator;  // 0: whatever factor, as long as the bank reads the due date back
    std::optional<TRecusaBoleto> recusa;
  } casos[] = {
      {"before the base date", hoje, {1997, 10, 6}, 0, TRecusaBoleto::AntesDaDataBase},
      {"on the base date (factor 0000 is no due date)", {1997, 10, 1}, {1997, 10, 7}, 0, TRecusaBoleto::AntesDaDataBase},
      {"first day after the base date, printed then", {1997, 10, 1}, {1997, 10, 8}, 1},
      {"first factor 1000", {2000, 7, 1}, {2000, 7, 3}, 1000},
      {"last day of the first cycle", {2025, 2, 10}, {2025, 2, 21}, 9999},
      {"the restart", {2025, 2, 10}, {2025, 2, 22}, 1000},
      {"the day after the restart", {2025, 2, 10}, {2025, 2, 23}, 1001},
      {"processed on the restart, due the day before", {2025, 2, 22}, {2025, 2, 21}, 9999},
      {"processed the day before the restart, due after it", {2025, 2, 21}, {2025, 3, 15}, 1021},
      {"3,000 days overdue", hoje, hoje.addDays(-3000), 0},
      {"3,001 days overdue", hoje, hoje.addDays(-3001), 0, TRecusaBoleto::ForaDaJanela},
      {"5,500 days ahead", hoje, hoje.addDays(5500), 0},
      {"5,501 days ahead", hoje, hoje.addDays(5501), 0, TRecusaBoleto::ForaDaJanela},
      {"9,000 days ahead: the processing date's own factor", hoje, hoje.addDays(9000), 0, TRecusaBoleto::ForaDaJanela},
      {"the next restart, 9,000 days after the last", {2049, 10, 1}, {2049, 10, 14}, 1000},
      {"the day before it", {2049, 10, 1}, {2049, 10, 13}, 9999},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.recusa) {
      try {
        febraban::FatorVencimento(c.vencimento, c.processamento, "237");
        ADD_FAILURE() << "accepted";
      } catch (const EBoletoError &e) {
        EXPECT_EQ(e.Campo(), QStringLiteral("DataVencimento"));
        EXPECT_EQ(e.Valor(), c.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(e.Regra(), *c.recusa) << e.what();
      }
      continue;
    }
    const int fator = febraban::FatorVencimento(c.vencimento, c.processamento, "237");
    if (c.fator > 0) EXPECT_EQ(fator, c.fator);
    EXPECT_GE(fator, 1);
    EXPECT_LE(fator, 9999);
    // read back as a bank reads it, and as a typed line fills its due date
    EXPECT_EQ(febraban::VencimentoDoFator(fator, c.processamento), c.vencimento) << fator;
  }
  // The window the refusal names.
  try {
    febraban::FatorVencimento(hoje.addDays(9000), hoje, "237");
    ADD_FAILURE() << "accepted";
  } catch (const EBoletoError &e) {
    EXPECT_EQ(e.Limite(), QStringLiteral("13/12/2016 a 22/03/2040"));
  }
  // No due date: the processing date plus 15 days.
  EXPECT_EQ(febraban::FatorVencimento(QDate(), QDate(2025, 2, 7), "001"), 1000);
  // Read from a slip: factor 0000 names no day; a factor below 1000 only a day before 2000.
  EXPECT_FALSE(febraban::VencimentoDoFator(0, hoje).isValid());
  EXPECT_FALSE(febraban::VencimentoDoFator(999, hoje).isValid());
  EXPECT_EQ(febraban::VencimentoDoFator(999, QDate(2000, 1, 1)), QDate(2000, 7, 2));
}

// A slip read today names its due date by the factor after its restart: each day from 3,000
// days ago to 5,500 days ahead comes back from its own factor.
TEST(Febraban, ATypedFactorGivesTheDayAroundToday) {
  const QDate hoje = QDate::currentDate();
  for (int dias = -3000; dias <= 5500; dias += 37) {
    const QDate vencimento = hoje.addDays(dias);
    EXPECT_EQ(febraban::VencimentoDoFator(febraban::FatorVencimento(vencimento, hoje, "237"), hoje), vencimento) << dias;
  }
}

TEST(Febraban, ValueIsRoundedOnceHalvesToEvenAndNeverToZero) {
  EXPECT_EQ(febraban::ValorEmCentavos(0.01, "001"), 1);
  EXPECT_EQ(febraban::ValorEmCentavos(0.006, "001"), 1);
  EXPECT_EQ(febraban::ValorEmCentavos(99999999.99, "001"), 9999999999);
  EXPECT_EQ(febraban::ValorEmCentavos(1234.565, "001"), 123456);
  EXPECT_EQ(febraban::ValorEmCentavos(1234.575, "001"), 123458);
  struct Caso {
    double valor;
    const char *texto;
    TRecusaBoleto recusa;
  } recusados[] = {
      {0, "0.0000", TRecusaBoleto::ValorZero},
      {0.004, "0.0040", TRecusaBoleto::ValorZero},
      {0.005, "0.0050", TRecusaBoleto::ValorZero},  // half to the even cent: 0
      {-0.01, "-0.0100", TRecusaBoleto::ValorForaDaFaixa},
      {100000000.00, "100000000.0000", TRecusaBoleto::ValorForaDaFaixa},
  };
  for (const Caso &c : recusados) {
    try {
      febraban::ValorEmCentavos(c.valor, "001");
      ADD_FAILURE() << c.texto << " accepted";
    } catch (const EBoletoError &e) {
      EXPECT_EQ(e.Campo(), QStringLiteral("ValorDocumento"));
      EXPECT_EQ(e.Valor(), QLatin1String(c.texto));
      EXPECT_EQ(e.Regra(), c.recusa) << c.texto;
    }
  }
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
