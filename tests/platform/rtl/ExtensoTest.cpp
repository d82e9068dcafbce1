/*
 * Checks how an amount becomes Portuguese words: each test puts a value into a TExtenso with
 * SetValue and reads the words back with Text. One test keeps the currency words the component
 * starts with, one blanks all four, and one covers ownership and values that have no text. A
 * refused value shows up as an exception from Text.
 */
#include "Extenso.h"
#include "SysUtils.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

TEST(TExtenso, AmountsInReais) {
  struct Case {
    double value;
    const char *text;
  };
  // How the groups join depends on the last one: 1234 takes a comma before "duzentos e trinta e
  // quatro", while a last group below 100 or a round hundred takes "e", as in 1001 and 1100. "de"
  // stands before the currency only when nothing follows the millions, so 1000000 has it and
  // 1000001 does not.
  const Case cases[] = {
      {1234567.89,
       "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e nove centavos"},
      {1, "um real"},
      {2, "dois reais"},
      {0.01, "um centavo"},
      {0.5, "cinquenta centavos"},
      {1.01, "um real e um centavo"},
      {0.005, "um centavo"},  // rounded to the cent, half away from zero
      {14, "quatorze reais"},
      {17.17, "dezessete reais e dezessete centavos"},
      {100, "cem reais"},
      {101, "cento e um reais"},
      {999, "novecentos e noventa e nove reais"},
      {1000, "mil reais"},
      {1001, "mil e um reais"},
      {1100, "mil e cem reais"},
      {1234, "mil, duzentos e trinta e quatro reais"},
      {21000, "vinte e um mil reais"},
      {1000000, "um milhão de reais"},
      {2000000, "dois milhões de reais"},
      {1000000.5, "um milhão de reais e cinquenta centavos"},
      {1500000, "um milhão e quinhentos mil reais"},
      {1000001, "um milhão e um reais"},
      {3000000000, "três bilhões de reais"},
      {1000000000000, "um trilhão de reais"},
      {0, "zero reais"},
      {-10, "menos dez reais"},
  };
  // One object serves the whole table, so nothing of one amount may linger in the next.
  TExtenso extenso;
  for (const Case &c : cases) {
    extenso.SetValue(c.value);
    EXPECT_EQ(extenso.Text(), QString::fromUtf8(c.text)) << c.value;
  }
}

TEST(TExtenso, WithoutCurrencyNamesOnlyTheNumber) {
  TExtenso extenso;
  extenso.SetMoedaSingular("");
  extenso.SetMoedaPlural("");
  extenso.SetCentavoSingular("");
  extenso.SetCentavoPlural("");
  extenso.SetValue(2024);
  EXPECT_EQ(extenso.Text(), "dois mil e vinte e quatro");
  extenso.SetValue(1);
  EXPECT_EQ(extenso.Text(), "um");
  extenso.SetValue(2000000);
  EXPECT_EQ(extenso.Text(), QString::fromUtf8("dois milhões"));  // no "de" without a currency
}

TEST(TExtenso, OwnedLikeAnyComponentAndLimited) {
  TComponent owner;
  auto *extenso = new TExtenso(&owner);
  EXPECT_EQ(owner.ComponentCount(), 1);
  extenso->SetValue(1e15);
  EXPECT_THROW(extenso->Text(), EConvertError);
  for (double value : {double(INFINITY), -double(INFINITY), double(NAN)}) {
    extenso->SetValue(value);
    EXPECT_THROW(extenso->Text(), EConvertError) << value;
  }
}
