/*
 * Pins down the exact results of the general helpers: padding and justifying text, stripping
 * accents, dates, rounding, number parsing, bank slip and document check digits, SHA-1 and
 * radix-64. The tests are independent tables of input and expected output. Many entries fix
 * behaviour that callers could trip over, such as uneven padding, ties in rounding or a remainder
 * that has no single digit. Bad input has two outcomes, a plain result such as false or a default,
 * or an EConvertError, and the tests record which one applies.
 */
#include "SysUtils.h"
#include "U_Utils.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(U_Utils, BlanksAndPadding) {
  EXPECT_EQ(RemoveEspacosEsquerda("    ab"), "ab");
  EXPECT_EQ(RemoveEspacosEsquerda("  a b  "), "a b  ");
  EXPECT_EQ(RemoveEspacosDireita("  a b  "), "  a b");
  EXPECT_EQ(RemoveEspacosExtremos("  a b  "), "a b");
  EXPECT_EQ(RemoveEspacosExtremos("\ta\t"), "\ta\t");  // blanks only, not every control character

  struct Case {
    QString (*routine)(const QString &, int);
    const char *text;
    int width;
    const char *expected;
  };
  // For " ab " at width 5 one blank of padding is counted from the four characters, then the
  // blanks are trimmed, which gives " ab", shorter than the width. JustificaTexto at width 9 has
  // four blanks to add to "a b c": one goes to each gap and the last two before c. It is also the
  // one routine here that cuts text longer than the width.
  for (const Case &c : {Case{AlinhaDireita, "ab", 5, "   ab"}, Case{AlinhaDireita, "abcdef", 5, "abcdef"},
                        Case{AlinhaDireita, " ab ", 5, " ab"},  // padding counted before the blanks go
                        Case{AlinhaDireita, "ab", 0, "ab"}, Case{AlinhaEsquerda, "ab", 5, "ab   "},
                        Case{AlinhaEsquerda, " ab ", 5, "ab "}, Case{AlinhaEsquerda, "abcdef", 5, "abcdef"},
                        Case{PreencheZerosEsquerda, "123", 7, "0000123"}, Case{PreencheZerosEsquerda, " 12", 5, "0012"},
                        Case{PreencheZerosEsquerda, "12345678", 7, "12345678"},
                        // one more blank after each blank from the left, the rest before the last word
                        Case{JustificaTexto, "a b c", 9, "a  b    c"}, Case{JustificaTexto, "a b c", 6, "a  b c"},
                        Case{JustificaTexto, "a  b", 6, "a    b"},  // each blank of a run counts
                        Case{JustificaTexto, "ab ", 6, "ab    "},   // ending in a blank: at the very end
                        Case{JustificaTexto, "abc", 6, "abc"},      // no blank: unchanged
                        Case{JustificaTexto, "abc def", 7, "abc def"}, Case{JustificaTexto, "abc defgh", 5, "abc d"},
                        Case{JustificaTexto, "", 4, ""}})
    EXPECT_EQ(c.routine(c.text, c.width), c.expected) << c.text << "/" << c.width;

  EXPECT_EQ(ReplicaCaractere(u'x', 3), "xxx");
  EXPECT_EQ(ReplicaCaractere(u'x', 0), "");
  // A negative count is treated like zero and gives empty text.
  EXPECT_EQ(ReplicaCaractere(u'x', -1), "");
  EXPECT_EQ(ReplicaTexto(" *", 3), " * * *");
  EXPECT_EQ(ReplicaTexto("ab", -2), "");
  EXPECT_EQ(GeraEspacos(3), "   ");
  EXPECT_EQ(GeraEspacos(-2), "");
}

TEST(U_Utils, DigitsAndNumbersWithZeros) {
  EXPECT_EQ(SomenteNumeros("A1-2.3 x"), "123");
  EXPECT_EQ(SomenteNumeros(QString::fromUtf8("١٢٣")), "");  // Arabic-Indic digits are not 0-9
  struct Case {
    const char *text;
    const char *expected;
  };
  // Non-digits are removed before padding to 15, and a number that is already longer is kept
  // whole.
  for (const Case &c : {Case{"12.345-6", "000000000123456"}, Case{"007", "000000000000007"}, Case{"", "000000000000000"},
                        Case{"abc", "000000000000000"}, Case{"12345678901234567", "12345678901234567"}})
    EXPECT_EQ(FormataNumeroZeros15(c.text), c.expected) << c.text;
}

TEST(U_Utils, ReplaceAndDelete) {
  EXPECT_EQ(SubstituiCaractere("1.234.567", u'.', u','), "1,234,567");
  EXPECT_EQ(SubstituiCaractere("", u'.', u','), "");
  struct Case {
    int position, count;
    const char *expected;
  };
  // Positions count from 1. A count running past the end removes what is there, so 5, 10 takes
  // only "ef"; a position outside the text or a count of 0 changes nothing.
  for (const Case &c : {Case{3, 2, "abef"}, Case{1, 1, "bcdef"}, Case{5, 10, "abcd"}, Case{7, 2, "abcdef"},
                        Case{0, 2, "abcdef"}, Case{2, 0, "abcdef"}})
    EXPECT_EQ(RemoveTrecho("abcdef", c.position, c.count), c.expected) << c.position << "," << c.count;
}

TEST(U_Utils, RemoveAcentosKeepsOtherLetters) {
  EXPECT_EQ(RemoveAcentos(QString::fromUtf8("ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ àáâãä ç èéêë ìíîï ñ òóôõö ùúûü")),
            "AAAAA C EEEE IIII N OOOOO UUUU aaaaa c eeee iiii n ooooo uuuu");
  // Letters outside the replacement table, such as Å and Ý, pass through, unlike in
  // RemoveCaracteresEspeciais, which turns them into A and Y.
  EXPECT_EQ(RemoveAcentos(QString::fromUtf8("ÅÝØåýøÆ ß")), QString::fromUtf8("ÅÝØåýøÆ ß"));
}

TEST(U_Utils, RemoveCaracteresEspeciaisForTextPrinters) {
  // Empty text comes back as one blank, so the result cannot be tested for emptiness.
  EXPECT_EQ(RemoveCaracteresEspeciais(""), " ");
  EXPECT_EQ(RemoveCaracteresEspeciais(QString::fromUtf8("Ação")), "Acao");
  EXPECT_EQ(RemoveCaracteresEspeciais(QString::fromUtf8("Nº 5 \"Caixa\" d'água 25°C µg ½")),
            "No 5  Caixa  d agua 25oC ug  ");
  // Every replacement of the printer table, one for one.
  const QString from = QString::fromUtf8(
      "\"'¡¢£¤¥¦§©ª¬°±²³µ¶º¼½¾¿ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÝÞßàáâãäåæçèéêëìíîïñòóôõöø÷ùúûýþÿŒœŠŸŽžƒ”†‡");
  const QString to = QString::fromUtf8(
      "  Ic  yao a o 23u o    AAAAAAACEEEEIIIIDNOOOOOOUUUY baaaaaaaceeeeiiiinoooooo uuuy yRSSYZzf   ");
  // Each character is replaced by exactly one, so text keeps its length and printed columns stay
  // aligned. The test stops here if the two tables do not pair up.
  ASSERT_EQ(from.size(), to.size());
  EXPECT_EQ(RemoveCaracteresEspeciais(from), to);
  // Ü and ü are kept here although Û and û lose their accent, and line breaks pass through.
  const QString kept = QString::fromUtf8("Üü×ð\r\nabcXYZ019 .,-/");
  EXPECT_EQ(RemoveCaracteresEspeciais(kept), kept);
}

TEST(U_Utils, DatesAndRounding) {
  TDataHora partes;
  // A date-time is a number of days with the time as fraction, so date and time can be added.
  DecodificaDataHora(partes, EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45));
  EXPECT_EQ(QList<quint16>({partes.Ano, partes.Mes, partes.Dia, partes.Hora, partes.Minuto, partes.Segundo,
                            partes.Milissegundo}),
            QList<quint16>({2024, 3, 5, 14, 7, 9, 45}));
  // The 0.75 is 18:00; the result must drop the time as well as go back to day 1.
  EXPECT_EQ(PrimeiroDiaMes(EncodeDate(2024, 3, 31) + 0.75), EncodeDate(2024, 3, 1));

  // Exact ties go to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38. Anything beyond the
  // tie rounds up, so 1.005 gives 1.00 but 1.0151 gives 1.02.
  struct Case {
    int places;
    double value, expected;
  };
  // The decimal value is rounded, not the double's binary approximation (1.015 is stored
  // as 1.01499…, 2.675 as 2.67499…, 0.285 as 0.28499…).
  for (const Case &c : {Case{2, 0.125, 0.12}, Case{2, 0.375, 0.38}, Case{2, 1.005, 1.0}, Case{0, 2.5, 2},
                        Case{0, 3.5, 4}, Case{4, 1.23456, 1.2346}, Case{2, -0.125, -0.12}, Case{2, 1.015, 1.02},
                        Case{2, 2.675, 2.68}, Case{2, 0.285, 0.28}, Case{2, 1.0151, 1.02}, Case{2, -1.015, -1.02},
                        Case{2, 0.005, 0}, Case{2, 0.0051, 0.01}, Case{2, 0.0004, 0}, Case{0, 0.5, 0},
                        Case{2, 99.995, 100}, Case{2, 1.1 * 3, 3.3}, Case{2, 1e20, 1e20}})
    EXPECT_DOUBLE_EQ(ArredondaCasasDecimais(c.places, c.value), c.expected) << c.places << " " << c.value;
  // Needs signbit, because -0.0 compares equal to 0 and would slip through a value check.
  EXPECT_FALSE(std::signbit(ArredondaCasasDecimais(2, -0.004))) << "a small negative amount is 0, not -0";
}

TEST(U_Utils, TextoParaNumeroDropsThousands) {
  EXPECT_DOUBLE_EQ(TextoParaNumero("1.234,56", -1), 1234.56);
  EXPECT_DOUBLE_EQ(TextoParaNumero("1.234.567", -1), 1234567);
  EXPECT_DOUBLE_EQ(TextoParaNumero(" 7,5 ", -1), 7.5);
  // Text that is not a number returns the second argument instead of raising an error.
  EXPECT_DOUBLE_EQ(TextoParaNumero("abc", -1), -1);
  EXPECT_DOUBLE_EQ(TextoParaNumero("", -1), -1);
  // The separators are global, so they are saved and restored to keep later tests on the comma as
  // decimal sign.
  const TFormatSettings saved = FormatSettings;
  FormatSettings.DecimalSeparator = u'.';
  FormatSettings.ThousandSeparator = u',';
  EXPECT_DOUBLE_EQ(TextoParaNumero("1,234.56", -1), 1234.56);
  FormatSettings = saved;
}

TEST(U_Utils, RetornaNvl) {
  EXPECT_EQ(RetornaNvl(QVariant(), 5), QVariant(5));
  EXPECT_EQ(RetornaNvl(QVariant(QMetaType::fromType<double>()), 5), QVariant(5));  // a typed null
  EXPECT_EQ(RetornaNvl(0, 5), QVariant(0));
  // Empty text is a value and not a null, so the default is not used.
  EXPECT_EQ(RetornaNvl(QString(""), 5), QVariant(QString("")));
}

// Barcodes and typed lines built by the FEBRABAN rules.
TEST(U_Utils, ValidaCodigoBarrasBoleto) {
  struct Case {
    const char *code;
    bool valid;
  };
  // The fifth digit checks the rest, with weights 2 to 9 repeating from the right. In "12343" the
  // 39 missing positions are zeros, so 4, 3, 2 and 1 get weights 9, 2, 3 and 4: the sum is 52, the
  // remainder 8, and 11 - 8 = 3 matches.
  for (const Case &c : {Case{"00196100000000100000000001234567000000000017", true},
                        Case{"23796987600001234561234567890123456789012345", true},
                        Case{"00191100000000000060000000000000000000000000", true},  // remainder 10 gives 1
                        Case{"00191100000000000150000000000000000000000000", true},  // remainder 0 gives 1
                        Case{"00195100000000100000000001234567000000000017", false},
                        Case{"23796987600001234561234567890123456789012346", false},
                        Case{"12343", true},  // missing positions count as 0
                        Case{"12345", false}, Case{"1234", false}, Case{"", false}})
    EXPECT_EQ(ValidaCodigoBarrasBoleto(c.code), c.valid) << c.code;
  // A wrong length gives false, but a character that is no digit raises an exception, so callers
  // must expect both.
  EXPECT_THROW(ValidaCodigoBarrasBoleto("0019610000000010000000000123456700000000001X"), EConvertError);
}

TEST(U_Utils, ValidaLinhaDigitavel) {
  struct Case {
    const char *line;
    bool valid;
  };
  // The 47 digits are three fields of 10, 11 and 11, each ending in its own modulo 10 digit, then
  // the general digit, the four-digit due factor and the value. Field 1, 001900000, weighs 9 x 1 +
  // 1 x 2 = 11, so its digit is 9. The value is covered by the general digit alone.
  for (const Case &c : {Case{"00190000090123456700400000000174610000000010000", true},
                        Case{"23791234546789012345767890123457698760000123456", true},
                        Case{"34190000090000000000000000000000300000000000000", true},
                        Case{"00190000080123456700400000000174610000000010000", false},  // field 1
                        Case{"00190000090123456700300000000174610000000010000", false},  // field 2
                        Case{"00190000090123456700400000000175610000000010000", false},  // field 3
                        Case{"00190000090123456700400000000174010000000010000", false},  // general digit
                        Case{"00190000090123456700400000000174610000000001000", false},  // value 10,00 for 100,00
                        Case{"0019000009012345670040000000017461000000001000", false},   // 46 characters
                        Case{"0019000009012345670040000000017", false}})                  // 31 characters
    EXPECT_EQ(ValidaLinhaDigitavel(c.line), c.valid) << c.line;
  // the field digits alone let a wrong value through
  EXPECT_TRUE(ConferemDacsLinhaDigitavel("00190000090123456700400000000174610000000001000"));
  // The printed form with dots and blanks raises an exception, so the punctuation has to be
  // removed beforehand.
  EXPECT_THROW(ValidaLinhaDigitavel("00190.00009 01234.567004 00000.001746 1 00000000010000"), EConvertError);
}

TEST(U_Utils, Modulo11AndModulo10Digits) {
  struct Mod11Case {
    const char *digits;
    int maxWeight;
    bool raw;
    const char *expected;
  };
  // With the last argument true the remainder itself is returned: "1" weighs 2 and gives 2,
  // otherwise 11 - 2 = 9. A remainder of 0 gives "0", not 11.
  for (const Mod11Case &c : {Mod11Case{"0", 9, false, "0"}, Mod11Case{"1", 9, false, "9"}, Mod11Case{"1", 9, true, "2"},
                             Mod11Case{"3524011122233300018155001000000001100000001", 9, false, "8"},  // NF-e key
                             Mod11Case{"3524011122233300018155001000000001100000001", 9, true, "3"}})
    EXPECT_EQ(CalculaModulo11(c.digits, c.maxWeight, c.raw), c.expected) << c.digits;
  EXPECT_THROW(CalculaModulo11("12a", 9, false), EConvertError);

  struct Peso7Case {
    const char *number, *expected;
  };
  // The weights run from 2 to 7 and then start again, so the leading 1 of "1234567" gets weight 2:
  // the sum is 106, the remainder 7 and the digit 4.
  for (const Peso7Case &c : {Peso7Case{"1", "9"}, Peso7Case{"1234567", "4"}, Peso7Case{"0301", "8"},
                             Peso7Case{"12345", "5"}, Peso7Case{"", "0"}})
    EXPECT_EQ(CalculaDigitoModulo11Peso7(c.number), c.expected) << c.number;
  // More than seven digits is an error here, while the empty text counts as 0.
  EXPECT_THROW(CalculaDigitoModulo11Peso7("12345678"), EConvertError);
  EXPECT_THROW(CalculaDigitoModulo11Peso7("12a"), EConvertError);

  struct ModCase {
    const char *digits;
    int modulus, expected;
  };
  // For modulus 10 the weights alternate 2 and 1 from the right and a product above 9 counts as
  // the sum of its digits: "12345" gives 1 + 4 + 6 + 2 + 2 = 15, so 5. For modulus 11, "9" weighs
  // 18, remainder 7, digit 4. A remainder of 0 gives 0, unlike in the barcode, and so does the
  // modulus 7.
  for (const ModCase &c : {ModCase{"123", 10, 0}, ModCase{"12345", 10, 5}, ModCase{"0019373700", 10, 4},
                           ModCase{"0019.37370-0", 10, 4},  // non-digits skipped without using a weight
                           ModCase{"123", 11, 6}, ModCase{"12.345-6", 11, 0}, ModCase{"9", 11, 4},
                           ModCase{"5", 11, 1}, ModCase{"", 10, 0}, ModCase{"", 11, 0}, ModCase{"123", 7, 0}})
    EXPECT_EQ(CalculaDigitoModulo(c.digits, c.modulus), c.expected) << c.digits << " mod " << c.modulus;
}

TEST(U_Utils, Sha1HexAndRadix64) {
  TSHA1Digest digest;
  CalculaSHA1("abc", digest);
  const QString hex = ConverteDigestHex(digest);
  EXPECT_EQ(hex, "a9993e364706816aba3e25717850c26c9cd0d89d");
  CalculaSHA1("", digest);
  EXPECT_EQ(ConverteDigestHex(digest), "da39a3ee5e6b4b0d3255bfef95601890afd80709");

  // The encoding leaves out the usual "=" padding.
  EXPECT_EQ(CodificaRadix64("a"), "YQ");
  EXPECT_EQ(CodificaRadix64("abc"), "YWJj");
  EXPECT_EQ(CodificaRadix64(QString::fromUtf8("é")), "6Q");  // one byte per character, not UTF-8
  const QString chained = CodificaRadix64(hex);
  EXPECT_EQ(chained, "YTk5OTNlMzY0NzA2ODE2YWJhM2UyNTcxNzg1MGMyNmM5Y2QwZDg5ZA");
  // 40 hex characters make 13 groups of three, or 52 characters, and the one left over adds 2.
  EXPECT_EQ(chained.size(), 54);
}
