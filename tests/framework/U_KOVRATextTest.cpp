/*
 * Checks text clean-up, month names, rounding, conditional choice and the formatting of CNPJ and
 * CPF numbers, without a database. Most tests run a table of inputs and print the failing input,
 * so a new edge case is one more entry.
 */
#include "SysUtils.h"
#include "U_KOVRA.h"

#include <gtest/gtest.h>

TEST(U_KOVRA, RemoveCaracteresInvalidos) {
  EXPECT_EQ(RemoveCaracteresInvalidos(QString::fromUtf8("<123<456:789>?!ÇçA")), "123456789A");
}

TEST(U_KOVRA, JuntaLinhas) {
  struct Case {
    const char *text, *expected;
  };
  // Each line is trimmed and the lines are joined with one blank, whatever the break style. The
  // empty line between b and c therefore leaves two blanks, and a break at the end adds nothing.
  for (const Case &c : {Case{"  a  \r\n b \n\nc\r", "a b  c"}, Case{"um\rdois\r\ntres\nquatro", "um dois tres quatro"},
                        Case{"\tsó\t", "só"}, Case{"", ""}, Case{"\r\n", ""}})
    EXPECT_EQ(JuntaLinhas(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(U_KOVRA, MonthNames) {
  EXPECT_EQ(RetornaMesExtenso(1), "Janeiro");
  EXPECT_EQ(RetornaMesExtenso(3), QString::fromUtf8("Março"));
  EXPECT_EQ(RetornaMesExtenso(12), "Dezembro");
  EXPECT_EQ(RetornaNomeMes(9), "Setembro");
  // A month outside 1 to 12 raises an exception whose message carries the rejected number.
  for (int mes : {0, 13, -1}) {
    try {
      RetornaMesExtenso(mes);
      ADD_FAILURE() << mes;
    } catch (const Exception &e) {
      EXPECT_TRUE(e.Message().startsWith("RetornaMesExtenso: mês " + QString::number(mes))) << e.Message().toStdString();
    }
  }
}

TEST(U_KOVRA, ArredondaValor) {
  struct Case {
    double value;
    qint64 expected;
  };
  // The results match adding 0.5 and cutting towards zero: 2.5 becomes 3.0 and gives 3, while -2.7
  // becomes -2.2 and gives -2.
  for (const Case &c : {Case{2.5, 3}, Case{2.4999, 2}, Case{0.5, 1}, Case{3, 3}, Case{-2.7, -2}, Case{-2.5, -2},
                        Case{2.49999, 3}})  // a currency holds four decimals: 2.49999 is 2.5000
    EXPECT_EQ(ArredondaValor(c.value), c.expected) << c.value;
}

TEST(U_KOVRA, RetornaCondicional) {
  struct Case {
    QVariant condition;
    const char *expected;
  };
  // Numbers count as true when not zero; text that is neither a boolean word nor a number, and a
  // null, choose the second value.
  for (const Case &c : {Case{true, "a"}, Case{false, "b"}, Case{1, "a"}, Case{0, "b"}, Case{2.5, "a"},
                        Case{QString("True"), "a"}, Case{QString("false"), "b"}, Case{QString("1"), "a"},
                        Case{QString("0"), "b"}, Case{QString("abc"), "b"}, Case{QVariant(), "b"}})
    EXPECT_EQ(RetornaCondicional(c.condition, "a", "b"), QVariant(c.expected)) << c.condition.toString().toStdString();
}

TEST(U_KOVRA, FormataCNPJeCPF) {
  struct Case {
    QString (*routine)(QString &);
    const char *text, *expected;
  };
  // Punctuation is dropped and leading zeros are made anew: 13 digits gain one zero to reach 14,
  // and 18 digits with four leading zeros shrink to 14.
  for (const Case &c : {Case{FormataCNPJ, "11222333000181", "11.222.333/0001-81"},
                        Case{FormataCNPJ, "11.222.333/0001-81", "11.222.333/0001-81"},
                        Case{FormataCNPJ, "1222333000181", "01.222.333/0001-81"},
                        Case{FormataCNPJ, "000011222333000181", "11.222.333/0001-81"},  // read as a number
                        Case{FormataCPF, "52998224725", "529.982.247-25"},
                        Case{FormataCPF, "1", "000.000.000-01"},
                        Case{FormataCPF, " 529.982.247-25 ", "529.982.247-25"}}) {
    QString text = c.text;
    EXPECT_EQ(c.routine(text), c.expected) << c.text;
    // The routine changes its argument as well as returning the text.
    EXPECT_EQ(text, c.expected) << "written back: " << c.text;
  }
  QString noDigits = ".";
  EXPECT_THROW(FormataCNPJ(noDigits), EConvertError);
  EXPECT_THROW(FormataCPF(noDigits), EConvertError);
  // When the conversion throws, the argument keeps its old content.
  EXPECT_EQ(noDigits, ".");
}
