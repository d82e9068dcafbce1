// Exact decimals: texts of the supplier's XML and stored amounts read as they are written, the
// two roundings named by the invoice rules, and products and quotients that never drift.
#include "Decimal.h"
#include "DecimalRound.h"

#include <SysUtils.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TDecimal D(const char *t) { return TDecimal::FromText(t); }

TEST(Decimal, ReadsXmlTextsAndStoredNumbersAsWritten) {
  struct Caso {
    const char *texto, *lido;
    bool ok;
  };
  const Caso casos[] = {{"1234.5600", "1234.56", true}, {"-0.5", "-0.5", true}, {"12", "12", true},
                        {"0.000", "0", true},          {"", "0", false},      {"1,5", "0", false},
                        {"1e3", "0", false},           {"1.2.3", "0", false}, {" 7.25 ", "7.25", true}};
  for (const Caso &c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(TDecimal::FromText(c.texto, &ok).ToString(), c.lido) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  EXPECT_EQ(TDecimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(TDecimal::FromDouble(1.015).ToString(), "1.015");
  EXPECT_EQ(TDecimal::FromVariant(QVariant(99.75)).ToString(), "99.75");
  EXPECT_EQ(TDecimal::FromVariant(QVariant("16.50")).ToString(), "16.5");
  EXPECT_EQ(TDecimal::FromVariant(QVariant()).ToString(), "0");
}

TEST(Decimal, RoundsHalvesToEvenOrAwayFromZeroAsAsked) {
  struct Caso {
    const char *valor;
    int casas;
    const char *par, *acima;
  };
  const Caso casos[] = {{"1.485", 2, "1.48", "1.49"},  {"0.125", 2, "0.12", "0.13"}, {"2.675", 2, "2.68", "2.68"},
                        {"-0.125", 2, "-0.12", "-0.13"}, {"300.045", 2, "300.04", "300.05"}, {"0.9999", 3, "1", "1"},
                        {"-0.004", 2, "0", "0"},        {"7", 2, "7", "7"}};
  for (const Caso &c : casos) {
    EXPECT_EQ(D(c.valor).RoundHalfEven(c.casas).ToString(), c.par) << c.valor;
    EXPECT_EQ(D(c.valor).RoundHalfUp(c.casas).ToString(), c.acima) << c.valor;
  }
  EXPECT_EQ(D("0.129").Truncate(2).ToString(), "0.12");
  EXPECT_EQ(D("-0.129").Truncate(2).ToString(), "-0.12");
  EXPECT_EQ(D("1.5").ToString(2), "1.50");
  EXPECT_EQ(D("-3").ToString(3), "-3.000");
}

// The three rules on a double: the decimal it stands for is rounded, not its binary
// approximation (1.015 is stored as 1.01499…, 0.29 as 0.28999…).
TEST(DecimalRound, EachRuleRoundsTheDecimalTheDoubleStandsFor) {
  struct Caso {
    double valor;
    int casas;
    double par, acima, truncado;
  };
  const Caso casos[] = {{1.015, 2, 1.02, 1.02, 1.01},       {2.675, 2, 2.68, 2.68, 2.67},
                        {0.125, 2, 0.12, 0.13, 0.12},       {-0.125, 2, -0.12, -0.13, -0.12},
                        {0.29, 2, 0.29, 0.29, 0.29},        {1.1 * 3, 2, 3.3, 3.3, 3.3},
                        {-0.129, 2, -0.13, -0.13, -0.12},   {1.23456, 4, 1.2346, 1.2346, 1.2345},
                        {2.5, 0, 2, 3, 2},                  {7, 2, 7, 7, 7}};
  for (const Caso &c : casos) {
    EXPECT_DOUBLE_EQ(RoundHalfEven(c.valor, c.casas), c.par) << c.valor;
    EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(c.valor, c.casas), c.acima) << c.valor;
    EXPECT_DOUBLE_EQ(Truncate(c.valor, c.casas), c.truncado) << c.valor;
  }
  for (TArredondamento regra : {arMetadePar, arMetadeAcima, arTruncado})
    EXPECT_FALSE(std::signbit(RoundDecimal(-0.004, 2, regra))) << "a small negative amount is 0, not -0";
}

// The same rules on the stored binary value scaled by 10^n: a half the double keeps just
// below goes down, and 0.29 × 100 (28.99999…) truncates to 28.
TEST(DecimalRound, StoredRoundingTakesTheBinaryValue) {
  struct Caso {
    double valor;
    int casas;
    double par, acima, truncado;
  };
  const Caso casos[] = {{1.015, 2, 1.01, 1.01, 1.01}, {1.005, 2, 1.0, 1.0, 1.0},  {0.29, 2, 0.29, 0.29, 0.28},
                        {2.5, 0, 2, 3, 2},            {-2.5, 0, -2, -3, -2},      {0.125, 2, 0.12, 0.13, 0.12},
                        {3.5, 0, 4, 4, 3}};
  for (const Caso &c : casos) {
    EXPECT_DOUBLE_EQ(RoundStored(c.valor, c.casas, arMetadePar), c.par) << c.valor;
    EXPECT_DOUBLE_EQ(RoundStored(c.valor, c.casas, arMetadeAcima), c.acima) << c.valor;
    EXPECT_DOUBLE_EQ(RoundStored(c.valor, c.casas, arTruncado), c.truncado) << c.valor;
  }
}

TEST(Decimal, SumsProductsAndQuotientsStayExact) {
  // 0.1 + 0.2 is 0.3, as written
  EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
  // net value: 100.00 - 10.00 + 2.50
  EXPECT_EQ((D("100.00") - D("10.00") + D("2.50")).ToString(), "92.5");
  // default PIS without its base: 1.65 % of 90.00, halves to even
  EXPECT_EQ((D("90.00") * D("1.65")).Div(100, 2).ToString(), "1.48");
  // a third of 100.00 to the cent, and the rest
  const TDecimal terco = D("100.00").Div(3, 2, arMetadeAcima);
  EXPECT_EQ(terco.ToString(), "33.33");
  EXPECT_EQ((D("100") - terco - terco).ToString(), "33.34");
  EXPECT_EQ(D("12").Div(D("0.3333"), 4).ToString(), "36.0036");
  EXPECT_LT(D("99.99"), D("100"));
  EXPECT_GT(D("-1"), D("-1.5"));
  EXPECT_THROW(D("1").Div(0, 2), Exception);
  EXPECT_DOUBLE_EQ(D("1089.75").ToDouble(), 1089.75);
}

}  // namespace
