#include "CodePage.h"

#include <gtest/gtest.h>

TEST(CodePage, PortugueseLettersRoundTripInEachPrinterSet) {
  const QString text = QStringLiteral("AÇÚCAR ÁGUA PÃO MAÇÃ ÓLEO çãõéêíóôú ºª");
  for (TCodePage cp : {TCodePage::CP850, TCodePage::Latin1}) EXPECT_EQ(DecodeFromPrinter(EncodeForPrinter(text, cp), cp), text);
  // CP850 bytes of the letters that matter on Brazilian forms.
  EXPECT_EQ(EncodeForPrinter(QStringLiteral("ÇãÃõÕÁé"), TCodePage::CP850), QByteArray("\x80\xC6\xC7\xE4\xE5\xB5\x82"));
}

TEST(CodePage, MissingCharactersFallBackToBaseLetterOrQuestionMark) {
  struct Case {
    QString text;
    TCodePage codePage;
    QByteArray expected;
  } cases[] = {
      {QStringLiteral("ÃÕ"), TCodePage::CP437, "AO"},      // CP437 has no tilde capitals
      {QStringLiteral("ŝ€"), TCodePage::CP850, "s?"},      // no base letter for the euro sign
      {QStringLiteral("Ł"), TCodePage::Latin1, "?"},       // a letter whose base is not a decomposition
  };
  for (const Case &c : cases) EXPECT_EQ(EncodeForPrinter(c.text, c.codePage), c.expected) << c.text.toStdString();
  EXPECT_EQ(StripAccents(QStringLiteral("Ação São Paulo")), QStringLiteral("Acao Sao Paulo"));
}
