// The crossings of a plan segment with a circle: through it, from inside, touching, missing.
#include <gtest/gtest.h>

#include "lxpt_cir.h"

namespace {

// A crossing counts only within the segment: from (0, 0) to (0, 100) with radius 50, the line also
// meets the circle at (0, -50), but that lies behind the start, so one is wanted.
TEST(SegCir, CrossingsInTheSegmentsDirection) {
  const tagRPT c{0, 0};
  struct Case {
    const char* name;
    tagRLINE seg;
    double radius;
    int n;
    // Read only as far as n reaches; rows with fewer crossings leave the rest as {}.
    tagRPT first, second;
  } const cases[] = {
      {"through: both, in order", {{-100, 0}, {100, 0}}, 50, 2, {-50, 0}, {50, 0}},
      {"backwards: the order follows the segment", {{100, 0}, {-100, 0}}, 50, 2, {50, 0}, {-50, 0}},
      {"from inside: the way out only", {{0, 0}, {0, 100}}, 50, 1, {0, 50}, {}},
      {"touching: once", {{-100, 50}, {100, 50}}, 50, 1, {0, 50}, {}},
      {"ending on the circle counts", {{-100, 0}, {-50, 0}}, 50, 1, {-50, 0}, {}},
      {"missing", {{-100, 80}, {100, 80}}, 50, 0, {}, {}},
      {"short of the circle", {{-100, 0}, {-60, 0}}, 50, 0, {}, {}},
      {"no radius", {{-100, 0}, {100, 0}}, 0, 0, {}, {}},
      {"no length", {{10, 10}, {10, 10}}, 50, 0, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    tagRPT out[2] = {};
    // A wrong count ends the whole test here, so later rows do not run.
    ASSERT_EQ(lxptSegCir(&k.seg, &c, k.radius, out), k.n);
    if (k.n >= 1) {
      EXPECT_NEAR(out[0].x, k.first.x, 1e-6);
      EXPECT_NEAR(out[0].y, k.first.y, 1e-6);
    }
    // Swapped points would fail here too: the backwards row wants -50 second, not 50.
    if (k.n == 2) {
      EXPECT_NEAR(out[1].x, k.second.x, 1e-6);
      EXPECT_NEAR(out[1].y, k.second.y, 1e-6);
    }
  }
}

}  // namespace
