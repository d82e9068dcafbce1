/*
 * Checks the basic string, number and exception routines, mostly at their edges: positions outside
 * the text, values at the limits of an integer, halves in rounding and malformed numbers. String
 * positions count from 1, and a position of 0 means not found. The routines that edit in place are
 * given a fresh string in each pass, so no case sees the result of another. Where an error is
 * expected, some tests also check the message the user would read.
 */
#include "SysUtils.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

TEST(System, CopyIsOneBasedAndForgiving) {
  struct Case {
    int index, count;
    const char *expected;
  };
  // An index below 1 is taken as 1 without shortening the count: Copy from -5 with count 2 still
  // gives "ab". A count past the end stops at the end.
  for (const Case &c : {Case{1, 3, "abc"}, Case{4, 10, "def"}, Case{0, 2, "ab"}, Case{-5, 2, "ab"},
                        Case{6, 1, "f"}, Case{7, 1, ""}, Case{2, 0, ""}, Case{2, -1, ""}})
    EXPECT_EQ(Copy("abcdef", c.index, c.count), c.expected) << c.index << "," << c.count;
}

TEST(System, PosDeleteInsert) {
  EXPECT_EQ(Pos("cd", "abcdcd"), 3);
  EXPECT_EQ(Pos("x", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);

  struct DeleteCase {
    int index, count;
    const char *expected;
  };
  // Unlike Copy, Delete does not move a bad index into range: index 0 leaves the text whole, where
  // Copy would start at the first character. Only the count is cut to what remains.
  for (const DeleteCase &c : {DeleteCase{2, 2, "adef"}, DeleteCase{5, 10, "abcd"}, DeleteCase{7, 1, "abcdef"},
                              DeleteCase{0, 2, "abcdef"}, DeleteCase{3, 0, "abcdef"}}) {
    QString s = "abcdef";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
  }

  struct InsertCase {
    int index;
    const char *expected;
  };
  // Insert does move the index into range, so -1 puts the text in front and 99 puts it at the end.
  for (const InsertCase &c : {InsertCase{1, "XYabc"}, InsertCase{3, "abXYc"}, InsertCase{4, "abcXY"},
                              InsertCase{99, "abcXY"}, InsertCase{-1, "XYabc"}}) {
    QString s = "abc";
    Insert("XY", s, c.index);
    EXPECT_EQ(s, c.expected) << c.index;
  }
}

TEST(System, TruncFracAndBankersRounding) {
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(2.7), 2);
  EXPECT_DOUBLE_EQ(Int(-2.7), -2.0);
  EXPECT_DOUBLE_EQ(Frac(-2.75), -0.75);
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.51), 3);
  // The 64-bit range is lopsided: -2^63 is a valid result, while +2^63, in the list below, is one
  // too many and must throw.
  EXPECT_EQ(Trunc(-9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(Round(9223372036854774784.0), 9223372036854774784);  // the largest double below 2^63
  for (double outside : {9.3e18, -9.3e18, 9223372036854775808.0, 1e300, double(INFINITY), double(NAN)}) {
    EXPECT_THROW(Trunc(outside), EInvalidOp) << outside;
    EXPECT_THROW(Round(outside), EInvalidOp) << outside;
  }
  try {
    Trunc(1e19);
    FAIL() << "no exception";
  } catch (const EInvalidOp &e) {
    EXPECT_EQ(e.Message(), "Trunc(1E19): fora do intervalo dos inteiros de 64 bits");
  }
}

TEST(System, RoundToHalvesToEvenOnTheBinaryValue) {
  EXPECT_DOUBLE_EQ(RoundTo(0.125, -2), 0.12);  // exact half, even neighbour
  EXPECT_DOUBLE_EQ(RoundTo(0.375, -2), 0.38);
  EXPECT_DOUBLE_EQ(RoundTo(1.005, -2), 1.0);  // stored just below the half
  EXPECT_DOUBLE_EQ(RoundTo(2.34567, -4), 2.3457);
  // A positive exponent rounds to the left of the decimal point: 1234567 is 1234.567 thousands,
  // which goes to 1235 thousands.
  EXPECT_DOUBLE_EQ(RoundTo(1234567, 3), 1235000);
}

TEST(SysUtils, TextRoutines) {
  EXPECT_EQ(Trim("\t ab c \r\n"), "ab c");
  EXPECT_EQ(TrimLeft("  ab "), "ab ");
  // Control characters are trimmed along with blanks.
  EXPECT_EQ(TrimRight("  ab \x01"), "  ab");
  EXPECT_EQ(UpperCase("ação"), "AçãO");  // only a-z
  EXPECT_EQ(AnsiUpperCase("ação"), "AÇÃO");
  EXPECT_EQ(LowerCase("AÇÃO"), "aÇÃo");
  EXPECT_EQ(AnsiLowerCase("AÇÃO"), "ação");
  EXPECT_EQ(QuotedStr("d'água"), "'d''água'");
  EXPECT_EQ(IntToStr(-1234567890123), "-1234567890123");
}

TEST(SysUtils, StringReplaceFlags) {
  // With no flags only the first match is replaced and case counts.
  EXPECT_EQ(StringReplace("aAbA", "a", "x", 0), "xAbA");
  EXPECT_EQ(StringReplace("aAbA", "A", "x", 0), "axbA");
  EXPECT_EQ(StringReplace("aAbA", "A", "x", rfReplaceAll), "axbx");
  EXPECT_EQ(StringReplace("aAbA", "a", "x", rfIgnoreCase), "xAbA");
  EXPECT_EQ(StringReplace("aAbA", "a", "x", rfReplaceAll | rfIgnoreCase), "xxbx");
  EXPECT_EQ(StringReplace("aa", "a", "aa", rfReplaceAll), "aaaa");  // inserted text is not scanned again
  // An empty search text matches nothing, so the text comes back unchanged even with rfReplaceAll.
  EXPECT_EQ(StringReplace("abc", "", "x", rfReplaceAll), "abc");
}

TEST(SysUtils, StrToInt) {
  struct Case {
    const char *text;
    bool ok;
    int value;
  };
  // A blank is accepted before the number but not after it. Hexadecimal takes either prefix, and
  // one more than the largest 32-bit value is refused rather than wrapped.
  for (const Case &c : {Case{"42", true, 42}, Case{" 42", true, 42}, Case{"-7", true, -7}, Case{"+7", true, 7},
                        Case{"$1F", true, 31}, Case{"0x1f", true, 31}, Case{"2147483647", true, 2147483647},
                        Case{"2147483648", false, 0}, Case{"42 ", false, 0}, Case{"", false, 0},
                        Case{"1.0", false, 0}, Case{"--1", false, 0}, Case{"12a", false, 0}}) {
    int value = 0;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_THROW(StrToInt("abc"), EConvertError);
  EXPECT_EQ(StrToIntDef("abc", -1), -1);
}

TEST(SysUtils, AbortIsASilentException) {
  try {
    Abort();
  } catch (const Exception &e) {
    // Caught by reference to the base class, the object keeps its real type, which is how a
    // handler can tell a silent abort from an error.
    EXPECT_NE(dynamic_cast<const EAbort *>(&e), nullptr);
    EXPECT_EQ(e.Message(), "Operation aborted");
    return;
  }
  FAIL() << "Abort did not throw";
}

TEST(SysUtils, ExceptionCarriesItsMessage) {
  const EConvertError e(QStringLiteral("Conversão inválida"));
  EXPECT_EQ(e.Message(), "Conversão inválida");
  EXPECT_STREQ(e.what(), "Conversão inválida");
}

// Lines at the last blank that fits, the blank kept at the line's end and those after a break
// dropped; a word longer than the width stays whole; quoted text and breaks already there hold.
TEST(SysUtils, WrapTextBreaksAtTheLastBreakCharacterThatFits) {
  // The bar stands for the line break. In the first case "AAAA BBBB " is exactly ten characters
  // with its blank, so the break falls right after it.
  const struct {
    QString texto;
    int largura;
    QString quebrado;
  } casos[] = {
      {"AAAA BBBB CCCC", 10, "AAAA BBBB |CCCC"},
      {"AAAA  BBBB", 5, "AAAA |BBBB"},
      {"ABCDEFGHIJKL MN", 5, "ABCDEFGHIJKL |MN"},
      {"CURTO", 61, "CURTO"},
      {"A 'B C D E' F", 4, "A |'B C D E' |F"},
      {"AB|CD EF", 20, "AB|CD EF"},
  };
  for (const auto &c : casos) EXPECT_EQ(WrapText(c.texto, "|", " \t", c.largura), c.quebrado) << c.texto.toStdString();
  // Each word is eight characters with its blank, so seven of them, 56 characters, fit in 61 and
  // an eighth does not. The 150 characters therefore split into 56, 56 and 38.
  const QStringList linhas = WrapText(QString("PALAVRA ").repeated(19).left(150), "\r\n", " \t", 61).split("\r\n");
  EXPECT_EQ(linhas.size(), 3);
  for (const QString &l : linhas) EXPECT_LE(l.size(), 61);
}
