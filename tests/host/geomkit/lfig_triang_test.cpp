// The corner angle of a plan triangle: counter-clockwise from the first leg to the second, in
// [0, 360), and 0 for a leg without length.
#include <gtest/gtest.h>
#include <cmath>
#include "lfig_triang.h"

namespace {

TEST(TriangleAngle, TurnsCounterClockwiseFromTheFirstLeg) {
  struct Case {
    tagRPT vertex, a, b;
    double degrees;
  };
  const Case cases[] = {
      {{0, 0}, {1, 0}, {0, 1}, 90},          // a quarter turn to the left
      {{0, 0}, {0, 1}, {1, 0}, 270},         // and to the right
      {{5, 5}, {6, 5}, {4, 5}, 180},         // straight on, away from the corner
      {{0, 0}, {2, 0}, {7, 0}, 0},           // the same direction
      {{1, 1}, {2, 2}, {1, 3}, 45},          // 45 to 90 degrees
      {{0, 0}, {1, 0}, {1, -1e-9}, 360 - 1e-9 * 180 / M_PI},   // just short of a full turn
      {{0, 0}, {0, 0}, {0, 1}, 0},           // a leg without length
      {{0, 0}, {1, 0}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    const double t = lfigGetTriVctAng(&c.vertex, &c.a, &c.b);
    EXPECT_NEAR(t, c.degrees, 1e-6) << c.b.x << " " << c.b.y;
    EXPECT_GE(t, 0);
    EXPECT_LT(t, 360);
  }
}

}  // namespace
