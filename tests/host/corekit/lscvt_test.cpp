// Width conversion of CP932 texts: letters, digits and signs turn over, kana and kanji stay.
#include <gtest/gtest.h>

#include <string>

#include "lscvt.h"

TEST(TextWidth, FullWidthSignsTurnHalfAndBack) {
  struct Case {
    const char* wide;
    const char* narrow;
  } cases[] = {
      {"ＶＨＳ消音", "VHS消音"},   {"ＨＳ", "HS"},         {"１２．５", "12.5"},   {"＃２５", "#25"},
      {"ａｚＡＺ０９", "azAZ09"},   {"（－）／＋", "(-)/+"}, {"　", " "},            {"～", "~"},
      {"排煙口", "排煙口"},           {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lscvtZenToHanNormal(c.wide), c.narrow) << c.narrow;
    EXPECT_EQ(lscvtHanToZenNormal(c.narrow), c.wide) << c.narrow;
  }
  // half-width kana and a lone lead byte at the end are kept as they are
  EXPECT_EQ(lscvtHanToZenNormal("ｶﾅ"), "ｶﾅ");
  EXPECT_EQ(lscvtZenToHanNormal(std::string("A\x82")), std::string("A\x82"));
}
