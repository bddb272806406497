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
