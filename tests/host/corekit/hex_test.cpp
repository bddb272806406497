// Hexadecimal texts and the trigonometry of the base library.
#include <gtest/gtest.h>
#include "corekit.h"

namespace {

TEST(CoreHex, CheckAndValue) {
  // The length sets how far the check reads: "12G4" passes at 2, before the G, but "12" fails at
  // 3, past its end.
  struct Case {
    const char* text;
    int length;
    int hex;
  } cases[] = {{"0123456789abcdefABCDEF", 22, 1}, {"12G4", 4, 0}, {"12G4", 2, 1}, {"12", 3, 0}, {"", 0, 0},
               {"7f", -1, 0}};
  for (const auto& c : cases) EXPECT_EQ(lschkHex(c.text, c.length), c.hex) << c.text << " " << c.length;
  EXPECT_EQ(lschkHex(nullptr, 2), 0);
  EXPECT_EQ(lscvtHexToDword("3F2504E0"), 0x3F2504E0u);
  EXPECT_EQ(lscvtHexToDword("ff"), 0xFFu);
  // Digits before the first non-hex character still count.
  EXPECT_EQ(lscvtHexToDword("12zz"), 0x12u);
  EXPECT_EQ(lscvtHexToDword("123456789"), 0x12345678u);   // eight digits at most
  EXPECT_EQ(lscvtHexToDword(nullptr), 0u);
}

TEST(CoreCalc, DegreesWithExactRightAngles) {
  // Compared exactly: std::cos of pi/2 in doubles gives about 6e-17, which would fail here.
  EXPECT_EQ(lcalcCos(90), 0.0);
  EXPECT_EQ(lcalcSin(90), 1.0);
  EXPECT_NEAR(lcalcSin(30), 0.5, 1e-15);
}

}  // namespace
