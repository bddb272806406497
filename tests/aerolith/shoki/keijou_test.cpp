// The boundary sizes the fitting page offers for the joint kind A of the pipe joint conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ACD_CBziKeijouPage.h"

namespace {

TEST(KeijouBoundaries, EachJointKindOffersItsRow) {
  const struct {
    const char* code;
    size_t count;
    int first, last;
  } cases[] = {
      {"JNEJ", 23, 6, 500},  {"JTNY", 23, 6, 500},  {"JVLP", 43, 6, 1500}, {"JCDM", 8, 50, 300},
      {"JDVP", 22, 13, 800}, {"JDOU", 14, 8, 150},  {"JNIC", 18, 6, 300},  {"JARF", 8, 40, 200},
      {"JTMP", 7, 40, 150},  {"JTSP", 15, 13, 300}, {"JHTV", 11, 15, 150}, {"JFVP", 24, 10, 1000},
      {"JCNM", 4, 50, 125},  {"JSPJ", 15, 10, 300}, {"JHUM", 23, 75, 2000},
  };
  for (const auto& c : cases) {
    const std::vector<int> b = acdKeijouBoundaries(c.code);
    ASSERT_EQ(b.size(), c.count) << c.code;
    EXPECT_EQ(b.front(), c.first) << c.code;
    EXPECT_EQ(b.back(), c.last) << c.code;
  }
}

// The valves go on from 550 in steps of 50; the rows do not all offer 50 (the boundary a new
// joint kind A starts from).
TEST(KeijouBoundaries, ValvesStepByFiftyAndNotEveryRowHoldsFifty) {
  const std::vector<int> v = acdKeijouBoundaries("JVLP");
  ASSERT_EQ(v.size(), 43u);
  EXPECT_EQ(v[22], 500);
  EXPECT_EQ(v[23], 550);
  EXPECT_EQ(v[42], 1500);
  const std::vector<int> hum = acdKeijouBoundaries("JHUM");
  EXPECT_EQ(std::count(hum.begin(), hum.end(), 50), 0);
  const std::vector<int> nej = acdKeijouBoundaries("JNEJ");
  EXPECT_EQ(std::count(nej.begin(), nej.end(), 50), 1);
}

// Only the first four characters count; a kind in no row, or none, offers nothing.
TEST(KeijouBoundaries, CodesCompareOnTheirFirstFourCharacters) {
  EXPECT_EQ(acdKeijouBoundaries("JTSPX").size(), 15u);
  EXPECT_EQ(acdKeijouBoundaries("JCWF").size(), 0u);
  EXPECT_EQ(acdKeijouBoundaries("JTS").size(), 0u);
  EXPECT_EQ(acdKeijouBoundaries("").size(), 0u);
  EXPECT_EQ(acdKeijouBoundaries(nullptr).size(), 0u);
}

}  // namespace
