/*
 * Checks the paths between numbers and text: masks, the general form, Format specifiers, strict
 * parsing and the looser reading of typed amounts. Most tests are tables of input and exact
 * expected text, run in a loop that streams the input so a failure names its case. The expected
 * texts use the comma for decimals and the point for thousands, which come from the global
 * FormatSettings. The one test that changes those settings holds a SettingsGuard, so the others do
 * not depend on the order they run in.
 */
#include "FloatFormat.h"
#include "SettingsGuard.h"
#include "SysUtils.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The result is compared as whole text, so blanks, signs and literals in expected count as much as
// the digits.
struct MaskCase {
  double value;
  const char *mask;
  const char *expected;
};

// Masks as the screens and print layouts use them, with Brazilian separators.
const MaskCase MaskCases[] = {
    {1234567.891, "###,###,##0.00", "1.234.567,89"},
    {0, "###,###,##0.00", "0,00"},
    {-1234.5, "#,###,##0.00", "-1.234,50"},
    {1234.5, ",0.000", "1.234,500"},
    {9876543.21, "###,###0.000", "9.876.543,210"},  // a comma anywhere in the integer part groups
    {0.5, "###.00", ",50"},                          // '#' shows no leading zero
    {1234.5, "#####.00", "1234,50"},
    {5, "00#.###", "005"},
    {5.5, "00#.###", "005,5"},
    {12.3456, "00#.###", "012,346"},
    {1234.5, "00#.###", "1234,5"},
    {42, "000000", "000042"},
    {1234567, "000000", "1234567"},  // never cut
    {7, "00", "07"},
    {0, "#######", ""},
    {1234, "#######", "1234"},
    {12, "#0.0", "12,0"},
    {5, ",00.00", "05,00"},
    {5, ",00000000.00", "00.000.005,00"},
    {2.5, "0.##", "2,5"},
    {2, "0.##", "2"},
    {1.5, ",0.00#", "1,50"},
    {1.2345, ",0.00#", "1,235"},
    {0.1, "#.00########", ",10"},
    {5.5, ".00", "5,50"},  // integer digits show without a placeholder
    {1234.5, "R$,0.00", "R$1.234,50"},
    {-1234.5, "R$,0.00", "-R$1.234,50"},
    {1234.5, "R$ ##,###,##0.0000", "R$ 1.234,5000"},
    {3.14159, "0 'kg'", "3 kg"},
    {1234.5678, "0.0 \"un\"", "1234,6 un"},
    // Half away from zero on the decimal value the user sees.
    {1.005, "0.00", "1,01"},
    {2.675, "0.00", "2,68"},
    {0.125, ",0.00", "0,13"},
    {-0.125, ",0.00", "-0,13"},
    {9.995, "#,##0.00", "10,00"},
    {999999.995, "#,##0.00", "1.000.000,00"},
    {-0.001, ",0.00", "0,00"},  // no minus on what rounds to zero
    {-0.0, "0.00", "0,00"},
    // Values that their decimals hold exactly, and others, up to and past 10^15 steps.
    {999999999999.999, "0.000", "999999999999,999"},
    {1000000000000.5, "0.000", "1000000000000,500"},
    {123456.7, "0.0000000", "123456,7000000"},
    {1.5, "0.00000000", "1,50000000"},
    {0.1 + 0.2, "0.00", "0,30"},
    {1234.5 + 1e-9, ",0.000", "1.234,500"},
    // Sections: positive;negative;zero.
    {5, "#,0.00;0", "5,00"},
    {-5.3, "#,0.00;0", "5"},
    {1234.5, " ,0.00;- ,0.00", " 1.234,50"},
    {-1234.5, " ,0.00;- ,0.00", "- 1.234,50"},
    {-3, "0.00;(0.00);'zero'", "(3,00)"},
    {0, "0.00;(0.00);'zero'", "zero"},
    {0.001, "0.00;(0.00);'zero'", "zero"},
    {-3, "0.00;;'zero'", "-3,00"},  // an empty section falls back to the first
    {0, ",0.00;,0.00;,0.00", "0,00"},
    {1000123, "000-000000", "001-000123"},  // literals stand between the digits
    {12345678, "00-000", "12345-678"},
    {12, "##-##", "-12"},
};

}  // namespace

TEST(FormatFloat, MasksWithBrazilianSeparators) {
  // Digits fill a mask from the right. 1000123 in "000-000000" is padded to the nine places as
  // 001000123, then the hyphen falls after the third digit; 12345678 in "00-000" has three digits
  // too many, and they all go before the first place, giving 12345-678.
  for (const MaskCase &c : MaskCases) EXPECT_EQ(FormatFloat(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

TEST(FormatFloat, SeparatorsFollowTheSettings) {
  // The guard copies the settings when it is built, so it has to stand before the assignments; its
  // destructor puts them back however the test ends.
  SettingsGuard guard;
  FormatSettings.DecimalSeparator = u'.';
  FormatSettings.ThousandSeparator = u',';
  EXPECT_EQ(FormatFloat("###,###,##0.00", 1234567.891), "1,234,567.89");
  EXPECT_EQ(FloatToStr(1.5), "1.5");
  EXPECT_EQ(StrToFloat("1.5"), 1.5);
  // With the point as decimal separator the comma has no meaning left for StrToFloat, so a text
  // that was valid under the Brazilian settings is refused.
  EXPECT_THROW(StrToFloat("1,5"), EConvertError);
}

TEST(FormatFloat, RightAlignedInAWidth) {
  // "1.234,50" takes eight characters, so four blanks go in front to fill the twelve.
  EXPECT_EQ(FormatFloatRight("###,###,##0.00", 1234.5, 12), "    1.234,50");
  EXPECT_EQ(FormatFloatRight("###,###,##0.00", -1234.5, 8), "-1.234,50");  // longer: as it is
  EXPECT_EQ(FormatFloatRight("#,0.00;0", -2, 4), "   2");  // the negative section, without a sign
  // The empty mask gives the general form here too, and the width is applied to that text.
  EXPECT_EQ(FormatFloatRight("", 1.5, 5), "  1,5");
  EXPECT_EQ(FormatFloatRight("0.00", 3, 0), "3,00");
}

TEST(FormatFloat, EmptyMaskIsTheGeneralForm) { EXPECT_EQ(FormatFloat("", 1234.5), "1234,5"); }

TEST(FloatToStr, FifteenSignificantDigits) {
  struct Case {
    double value;
    const char *expected;
  };
  // Fifteen digits hide the binary error of 0.1 + 0.2, which prints as 0,3. The two extremes are
  // the exception and keep seventeen digits.
  for (const Case &c : {Case{0.1, "0,1"}, Case{1234.5, "1234,5"}, Case{100, "100"}, Case{-2, "-2"},
                        Case{1.0 / 3, "0,333333333333333"}, Case{0.1 + 0.2, "0,3"}, Case{1e20, "1E20"},
                        Case{1.5e-7, "1,5E-7"}, Case{0.0001, "0,0001"}, Case{123456789012345, "123456789012345"},
                        Case{DBL_MAX, "1,7976931348623157E308"}, Case{-DBL_MAX, "-1,7976931348623157E308"}})
    EXPECT_EQ(FloatToStr(c.value), c.expected) << c.value;
  // Cut to fifteen digits, DBL_MAX would become 1,79769313486232E308, which is above the largest
  // double and could not be read back.
  EXPECT_EQ(StrToFloat(FloatToStr(DBL_MAX)), DBL_MAX);
  EXPECT_EQ(StrToFloat(FloatToStr(-DBL_MAX)), -DBL_MAX);
  // A number beyond the range of a double is a conversion error, not infinity.
  EXPECT_THROW(StrToFloat("1,8E308"), EConvertError);
}

TEST(StrToFloat, DecimalCommaNoThousands) {
  struct Case {
    const char *text;
    bool ok;
    double value;
  };
  // Blanks around the number are accepted and either side of the comma may be empty, but not both.
  // A thousands point is refused even where it is well placed, as in "1.234,56"; TryTypedToFloat
  // is the routine that takes it.
  for (const Case &c : {Case{"1234,56", true, 1234.56}, Case{" 1,5 ", true, 1.5}, Case{"-1,5E2", true, -150},
                        Case{",5", true, 0.5}, Case{"7,", true, 7}, Case{"+3", true, 3}, Case{"1.234,56", false, 0},
                        Case{"1,2,3", false, 0}, Case{"abc", false, 0}, Case{"", false, 0}, Case{",", false, 0},
                        Case{"1E", false, 0}}) {
    double value = 0;
    EXPECT_EQ(TryStrToFloat(c.text, value), c.ok) << c.text;
    // On a refused text only the result is checked; what the variable then holds is left open.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_THROW(StrToFloat("abc"), EConvertError);
  EXPECT_EQ(StrToFloatDef("x", 7), 7);
}

TEST(Format, SpecifiersAsCalled) {
  EXPECT_EQ(Format("DLL %s registrada com sucesso!", {"libpdf.so"}), "DLL libpdf.so registrada com sucesso!");
  // An upper-case F works like the lower-case one, and the amount is rounded half away from zero:
  // 1234.565 gives 1234,57.
  EXPECT_EQ(Format("Valor unitário não pode ser menor que %.2F !", {1234.565}),
            "Valor unitário não pode ser menor que 1234,57 !");
  EXPECT_EQ(Format("%.4f", {2.5}), "2,5000");
  // An integer argument is accepted for a floating-point specifier, and without a precision two
  // decimals are written.
  EXPECT_EQ(Format("%f", {2}), "2,00");
  EXPECT_EQ(Format("%n", {1234567.891}), "1.234.567,89");
  // The precision of %d is a minimum number of digits filled with zeros, so 7 becomes 007; %x
  // writes capital letters.
  EXPECT_EQ(Format("%d itens, %.3d, %x", {3, 7, 255}), "3 itens, 007, FF");
  // A width pads on the left, a minus sign moves the padding to the right, and the precision of %s
  // cuts the text.
  EXPECT_EQ(Format("[%5d|%-5s|%.2s]", {42, "ab", "xyz"}), "[   42|ab   |xy]");
  EXPECT_EQ(Format("100%%", {}), "100%");
}

TEST(Format, MismatchIsAConversionError) {
  EXPECT_THROW(Format("%d", {"x"}), EConvertError);
  // A fraction is not silently cut to fit %d. The lines after it cover too few arguments, an
  // unknown letter and a percent sign with nothing behind it.
  EXPECT_THROW(Format("%d", {1.5}), EConvertError);
  EXPECT_THROW(Format("%s %s", {"a"}), EConvertError);
  EXPECT_THROW(Format("%q", {1}), EConvertError);
  EXPECT_THROW(Format("50%", {}), EConvertError);
  try {
    // This width does not fit in 32 bits, so it must be caught while the digits are read, before
    // it can wrap to a small number or ask for a huge text.
    Format("%99999999999s|", {"x"});
    FAIL() << "no exception";
  } catch (const EConvertError &e) {
    EXPECT_EQ(e.Message(), "Format '%99999999999s|': width or precision above 65535");
  }
  EXPECT_THROW(Format("%.99999999999f", {1.5}), EConvertError);
  // 65535 is the last width accepted, which fixes the limit named in the message as inclusive.
  EXPECT_EQ(Format("%65535s", {"x"}).size(), 65535);
}

// What a clerk reads when a typed value does not convert: the run time's Portuguese.
TEST(ConversionErrors, ReadInPortuguese) {
  // Each conversion is wrapped in a lambda so that it runs, and throws, inside the try block of
  // the loop rather than while the table is built.
  const struct {
    std::function<void()> convert;
    QString message;
  } cases[] = {
      {[] { StrToFloat("1-20120"); }, "'1-20120' não é um valor numérico válido"},
      {[] { StrToInt("1-20120"); }, "'1-20120' não é um valor inteiro válido"},
      {[] { StrToDate("31/02/2024"); }, "'31/02/2024' não é uma data válida"},
      {[] { StrToDateTime("01/02/2024 25:00"); }, "'01/02/2024 25:00' não é uma data e hora válida"},
      {[] { EncodeDate(2024, 2, 30); }, "Argumento inválido para compor uma data"},
  };
  for (const auto &c : cases) {
    try {
      c.convert();
      ADD_FAILURE() << "converted: " << c.message.toStdString();
    } catch (const EConvertError &e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// An amount as a clerk types it: with or without the thousands separators, never a group of
// another size nor the separators swapped.
TEST(TryTypedToFloat, TakesBrazilianAmountsWithOrWithoutThousandsSeparators) {
  struct Case {
    const char *typed;
    bool read;
    double value;
  };
  // The point counts only as a thousands separator, so "2.050" is two thousand and fifty, not two
  // and a fraction. Once a point is used, the groups must be right: one to three digits first,
  // then exactly three, which is why "20.50,00" and ".050,00" fail.
  for (const Case &c : {Case{"2.050,00", true, 2050}, Case{"2050,00", true, 2050}, Case{"2050", true, 2050},
                        Case{" 2.050,5 ", true, 2050.5}, Case{"1.234.567,89", true, 1234567.89},
                        Case{"-1.234,5", true, -1234.5}, Case{",5", true, 0.5}, Case{"150,", true, 150},
                        Case{"2.050", true, 2050}, Case{"0,01", true, 0.01},
                        Case{"2.05,00", false, 0}, Case{"20.50,00", false, 0}, Case{"2,050.00", false, 0},
                        Case{".050,00", false, 0}, Case{"2..050", false, 0}, Case{"2.050,00,1", false, 0},
                        Case{"abc", false, 0}, Case{"12a", false, 0}, Case{"", false, 0}, Case{"-", false, 0},
                        Case{",", false, 0}, Case{"1e3", false, 0}, Case{"R$ 10", false, 0}}) {
    double value = -1;
    EXPECT_EQ(TryTypedToFloat(c.typed, value), c.read) << c.typed;
    if (c.read) EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
  }
}
