// The number rule of equipment-number labels: digits only from 1 to 999999 (leading zeros
// dropped), or a text ending in a number from 1 to 9999.
#include <gtest/gtest.h>

#include <string>

#include "acd_kibn.h"

namespace {

TEST(KibanNumber, DigitsAndTextsAtTheirLimits) {
  struct Case {
    const char* in;
    bool ok;
    const char* out;   // the text after the check
  } cases[] = {
      {"1", true, "1"},         {"999999", true, "999999"}, {"0", false, "0"},
      {"000", false, "000"},    {"007", true, "7"},         {"1000000", false, "1000000"},
      {"A1", true, "A1"},       {"A9999", true, "A9999"},   {"A10000", false, "A10000"},
      {"A0", false, "A0"},      {"AB", false, "AB"},        {"", false, ""},
      {"ABCDE1", true, "ABCDE1"}, {"ABCDEF1", false, "ABCDEF1"}, {"1-2", true, "1-2"},
  };
  for (const Case& c : cases) {
    std::string s = c.in;
    EXPECT_EQ(acdCheckKibanNumber(&s, false), c.ok) << c.in;
    EXPECT_EQ(s, c.out) << c.in;
  }
}

}  // namespace

namespace {

// The number spin of both equipment-number dialogs: range 1 to 999999, texts of at most 6
// characters, trailing numbers of 1 to 9999.
Acd_SpinButtonCtrl numberSpin() {
  Acd_SpinButtonCtrl s;
  s.maxLength = 6;
  s.lowTrail = 1;
  s.highTrail = 9999;
  return s;
}

TEST(KibanSpin, NumbersAndTextsStepWithinTheirBounds) {
  struct Case {
    const char* in;
    bool up;
    bool shown;        // whether the field shows a new text
    const char* out;   // the text after the step
  } cases[] = {
      // digits only, against the range 1 to 999999
      {"5", true, true, "6"},          {"5", false, true, "4"},
      {"1", false, true, "1"},         {"1", true, true, "2"},
      {"0", false, true, "1"},         {"0", true, true, "1"},
      {"999999", true, true, "999999"}, {"999999", false, true, "999998"},
      {"012", true, true, "13"},
      // a text in front: the trailing number steps and carries
      {"A12", true, true, "A13"},      {"A12", false, true, "A11"},
      {"A19", true, true, "A20"},      {"A20", false, true, "A19"},
      {"A99", true, true, "A100"},     {"A100", false, true, "A99"},
      {"A9999", true, true, "A9999"},  // 10000 is past the highest trailing number
      {"ABC999", true, false, "ABC999"},  // would grow past 6 characters
      {"AB9999", true, true, "AB9999"},   // ... with a number past the highest: the highest
      {"A1", false, false, "A1"},      // 0 is no trailing number: no change
      {"A0", false, true, "A1"},       // nothing to take from: the last digit becomes 1
      {"AB", true, false, "AB"},       {"A-", false, false, "A-"},
  };
  const Acd_SpinButtonCtrl spin = numberSpin();
  for (const Case& c : cases) {
    std::string s = c.in;
    EXPECT_EQ(spin.StepText(&s, c.up, 1, 999999), c.shown) << c.in << (c.up ? " up" : " down");
    EXPECT_EQ(s, c.out) << c.in << (c.up ? " up" : " down");
  }
  std::string empty;
  EXPECT_TRUE(spin.StepEmpty(&empty, true, 1));
  EXPECT_EQ(empty, "1");
}

TEST(KibanSpin, DigitsCarryAndBorrowAcrossTheTrailingNumber) {
  struct Case {
    const char* in;
    bool ok;
    const char* out;
  } up[] = {{"A8", true, "A9"}, {"A9", true, "A10"}, {"B199", true, "B200"}, {"ABCD99", false, "ABCD100"}},
    down[] = {{"A9", true, "A8"}, {"A10", true, "A9"}, {"B200", true, "B199"}, {"A00", false, "A00"}};
  for (const Case& c : up) {
    std::string s = c.in;
    EXPECT_EQ(acdKibanIncrementDigits(&s, 6), c.ok) << c.in;
    EXPECT_EQ(s, c.out) << c.in;
  }
  for (const Case& c : down) {
    std::string s = c.in;
    EXPECT_EQ(acdKibanDecrementDigits(&s), c.ok) << c.in;
    EXPECT_EQ(s, c.out) << c.in;
  }
}

}  // namespace
