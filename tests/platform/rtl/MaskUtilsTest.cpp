// Edit masks as text: a mask's sections, and a value laid into a mask.
#include "MaskUtils.h"

#include <gtest/gtest.h>

// A value laid into a mask: literals written (and passed over when the value has them),
// missing positions blank.
TEST(FormatMaskText, LaysTheValueIntoTheMask) {
  const struct {
    const char *mask, *value, *expected;
  } cases[] = {
      {"99999-999;1;_", "74000100", "74000-100"},
      {"99999-999;1;_", "74000-100", "74000-100"},
      {"999,99;1; ", "12", "12 ,  "},
      {"999,99;1; ", "123,45", "123,45"},
      {"(99) 9999-9999", "6232", "(62) 32__-____"},
      {"\\A99;1; ", "12", "A12"},
      {"9999999\\.99\\.9999\\.9\\.99\\.9999;0;_", "00012342320244050001", "0001234.23.2024.4.05.0001"},
  };
  for (const auto &c : cases) EXPECT_EQ(FormatMaskText(c.mask, c.value), c.expected) << c.mask << " " << c.value;
}

TEST(SplitEditMask, TheLastTwoSectionsAreTheLiteralsFlagAndTheBlank) {
  const struct {
    const char *editMask, *mask;
    bool saveLiterals;
    char blank;
  } cases[] = {
      {"00000-000;0;_", "00000-000", false, '_'},
      {"!99/99/0000;1; ", "!99/99/0000", true, ' '},
      {"LLL 0A00", "LLL 0A00", true, '_'},
      {"999;0", "999", false, '_'},
      {"999;0;", "999", false, '_'},
      {"9;9;1;*", "9;9", true, '*'},  // a ';' of the mask itself stays in it
  };
  for (const auto &c : cases) {
    const TEditMaskSections s = SplitEditMask(c.editMask);
    EXPECT_EQ(s.Mask, c.mask) << c.editMask;
    EXPECT_EQ(s.SaveLiterals, c.saveLiterals) << c.editMask;
    EXPECT_EQ(s.Blank, QChar(c.blank)) << c.editMask;
  }
}
