// What a failing comparison of Qt values says: the texts on both sides, never bytes or an address.
#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// The variant rows follow PrintTo's order of checks: an int variant without a value is valid but
// null and keeps its type name, while a default one has no type and prints as invalid. The list
// has no PrintTo of its own: GoogleTest prints the braces and passes each element to the QString
// one.
TEST(QtPrinters, ValuesPrintAsTheTextTheyHold) {
  const struct {
    const char *caso;
    std::string impresso, esperado;
  } casos[] = {
      {"a text, accents as they are", testing::PrintToString(QString("AÇÚCAR \"CRISTAL\"")), "\"AÇÚCAR \\\"CRISTAL\\\"\""},
      {"line ends escaped", testing::PrintToString(QString("A\r\nB\tC")), "\"A\\r\\nB\\tC\""},
      {"a null text", testing::PrintToString(QString()), "QString(null)"},
      {"an empty text", testing::PrintToString(QString("")), "\"\""},
      {"bytes", testing::PrintToString(QByteArray("NF-e")), "\"NF-e\""},
      {"a text variant", testing::PrintToString(QVariant(QString("BRADESCO"))), "QVariant(QString, \"BRADESCO\")"},
      {"a number variant", testing::PrintToString(QVariant(1.5)), "QVariant(double, 1.5)"},
      {"a null variant", testing::PrintToString(QVariant(QMetaType::fromType<int>())), "QVariant(int, null)"},
      {"an invalid variant", testing::PrintToString(QVariant()), "QVariant(invalid)"},
      {"a day", testing::PrintToString(QDate(2026, 3, 9)), "2026-03-09"},
      {"a list of texts", testing::PrintToString(QStringList{"A", "B"}), "{ \"A\", \"B\" }"},
  };
  // Both sides are already std::string, so a failure here reads properly even when the Qt printers
  // are what broke.
  for (const auto &c : casos) EXPECT_EQ(c.impresso, c.esperado) << c.caso;
}

// EXPECT_NONFATAL_FAILURE captures the inner failure and passes only if its message contains the
// given text.
TEST(QtPrinters, AFailedComparisonWithALiteralShowsBothTexts) {
  const QString banco = "BRADESCO SUL";
  // GoogleTest adds "Which is:" when the expression's source text, here the variable name, differs
  // from the printed value.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(banco, "BRADESCO NORTE"), "Which is: \"BRADESCO SUL\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(banco, "BRADESCO NORTE"), "\"BRADESCO NORTE\"");
  // The same text in a QVariant selects the QVariant formatter for the literal, and its own side
  // gains the type name.
  const QVariant valor = banco;
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(valor, "BRADESCO NORTE"), "\"BRADESCO NORTE\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(valor, "BRADESCO NORTE"), "QVariant(QString, \"BRADESCO SUL\")");
}

}  // namespace
