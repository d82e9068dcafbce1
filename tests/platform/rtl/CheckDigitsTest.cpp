/*
 * Runs the two document number checks, one for 11 digits and one for 14, over numbers with and
 * without punctuation.
 */
#include "CheckDigits.h"

#include <gtest/gtest.h>

TEST(TCheckCPF, CheckDigits) {
  struct Case {
    const char *cpf;
    bool valid;
  };
  TCheckCPF check;
  // Endings 26 and 15 each spoil one of the two check digits, 25. Repeated digits are refused
  // although their check digits would agree.
  for (const Case &c : {Case{"529.982.247-25", true}, Case{"52998224725", true}, Case{"111.444.777-35", true},
                        Case{"529.982.247-26", false}, Case{"529.982.247-15", false}, Case{"111.111.111-11", false},
                        Case{"000.000.000-00", false}, Case{"5299822472", false}, Case{"529982247250", false},
                        Case{"529.982.247-2X", false}, Case{"", false}})
    EXPECT_EQ(check.Check(c.cpf), c.valid) << c.cpf;
}

TEST(TCheckCGC, CheckDigits) {
  struct Case {
    const char *cnpj;
    bool valid;
  };
  TCheckCGC check;
  // Endings 82 and 71 each spoil one check digit of 81.
  for (const Case &c : {Case{"11.222.333/0001-81", true}, Case{"11222333000181", true},
                        Case{"04.252.011/0001-10", true}, Case{"11.222.333/0001-82", false},
                        Case{"11.222.333/0001-71", false}, Case{"00.000.000/0000-00", false},
                        Case{"1122233300018", false}, Case{"11.222.333/0001-8A", false}, Case{"", false}})
    EXPECT_EQ(check.Check(c.cnpj), c.valid) << c.cnpj;
}
