// The angle of three plan points at the middle one, counter-clockwise from the first leg.
#include <gtest/gtest.h>

#include "lfig_trivct.h"

namespace {

TEST(LfigTriVctAng, CountsCounterClockwiseFromTheFirstLeg) {
  struct Case {
    tagRPT a, o, b;
    double want;
  } cases[] = {
      {{10, 0}, {0, 0}, {0, 10}, 90},     // a quarter turn left
      {{10, 0}, {0, 0}, {0, -10}, 270},   // a quarter turn right
      {{10, 0}, {0, 0}, {-5, 0}, 180},    // straight behind
      {{10, 0}, {0, 0}, {20, 0}, 0},      // on the ray
      {{5, 5}, {5, 0}, {10, 0}, 270},     // about another vertex
      {{10, 0}, {0, 0}, {0, 0}, 0},       // a leg without length
  };
  for (const Case& c : cases) EXPECT_NEAR(lfigGetTriVctAng(&c.a, &c.o, &c.b), c.want, 1e-9) << c.b.x << "," << c.b.y;
  EXPECT_EQ(lfigGetTriVctAng(nullptr, &cases[0].o, &cases[0].b), 0);
}

}  // namespace
