// The quadratic solver: its roots in rising order, the cases without real roots and the linear
// equation, and roots that keep their digits when one is far smaller than the other.
#include <gtest/gtest.h>
#include <cmath>
#include "lfig_equ.h"

namespace {

TEST(LfigEqu2D, RootsComeInRisingOrderOrNotAtAll) {
  struct Case {
    const char* name;
    double a, b, c;
    int num;
    double x1, x2;
  };
  const Case cases[] = {
      {"two roots", 1, -3, 2, 2, 1, 2},                 // (x - 1)(x - 2)
      {"negative leading term", -2, 0, 8, 2, -2, 2},    // -2 (x - 2)(x + 2)
      {"double root", 1, -4, 4, 2, 2, 2},
      {"no real root", 1, 0, 1, 0, 0, 0},
      {"linear", 0, 2, -3, 1, 1.5, 1.5},
      {"no equation", 0, 0, 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tagLFG_EquSolu s;
    EXPECT_EQ(lfigEqu2D(c.a, c.b, c.c, &s), c.num);
    EXPECT_EQ(s.num, c.num);
    if (c.num == 0) continue;
    EXPECT_NEAR(s.x1, c.x1, 1e-12);
    EXPECT_NEAR(s.x2, c.x2, 1e-12);
  }
  EXPECT_EQ(lfigEqu2D(1, 2, 3, nullptr), 0);
}

TEST(LfigEqu2D, ASmallRootKeepsItsDigits) {
  // x^2 - 1e8 x + 1 = 0: roots 1e-8 and 1e8 (their product is 1).
  tagLFG_EquSolu s;
  ASSERT_EQ(lfigEqu2D(1, -1e8, 1, &s), 2);
  EXPECT_NEAR(s.x1 * 1e8, 1.0, 1e-9);
  EXPECT_NEAR(s.x2 / 1e8, 1.0, 1e-12);
}

}  // namespace
