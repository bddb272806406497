// The two angles of a direction given as a point: its plan angle and its climb above the plan.
#include <gtest/gtest.h>

#include <cmath>

#include "lfig3d_ptang.h"

namespace {

TEST(PointAngles, PlanAngleAndClimbOfADirection) {
  const double r = std::sqrt(0.5);
  struct Case {
    tagRPT3 v;
    double plan, climb;
  } cases[] = {
      {{1, 0, 0}, 0, 0},         {{0, 1, 0}, 90, 0},         {{-1, 0, 0}, 180, 0},
      {{0, -2, 0}, 270, 0},      {{0, 0, 1}, 0, 90},         {{0, 0, -3}, 0, -90},
      {{r, r, 0}, 45, 0},        {{1, 0, 1}, 0, 45},         {{0, -1, -1}, 270, -45},
      {{0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    double plan = -1, climb = -1;
    lfig3dGetPtAng(&c.v, &plan, &climb);
    EXPECT_NEAR(plan, c.plan, 1e-9) << c.v.x << " " << c.v.y << " " << c.v.z;
    EXPECT_NEAR(climb, c.climb, 1e-9) << c.v.x << " " << c.v.y << " " << c.v.z;
  }
  double climb = 7;
  const tagRPT3 up{0, 0, 1};
  lfig3dGetPtAng(&up, nullptr, &climb);   // either angle may be left out
  EXPECT_NEAR(climb, 90, 1e-9);
}

}  // namespace
