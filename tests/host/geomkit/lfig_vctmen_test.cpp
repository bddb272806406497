// The angle of a direction against a plane: level, rising, falling and slanting directions
// against a level and an upright plane.
#include <gtest/gtest.h>

#include "lfig_vctmen.h"

namespace {

TEST(VctMenAng, TheAngleOfADirectionAgainstAPlane) {
  const tagRMEN3 level{0, 0, 1, -2800};
  const tagRMEN3 wall{0, 2, 0, 0};   // y = 0, its normal not of unit length
  struct Case {
    tagRVCT3 v;
    const tagRMEN3* plane;
    double angle;
  } cases[] = {
      {{{0, 0, 0}, {1000, 0, 0}}, &level, 0},       // along the level
      {{{5, 5, 5}, {5, -300, 5}}, &level, 0},
      {{{0, 0, 0}, {0, 0, 500}}, &level, 90},       // up through it
      {{{0, 0, 500}, {0, 0, 0}}, &level, -90},      // down
      {{{0, 0, 0}, {100, 0, 100}}, &level, 45},
      {{{0, 0, 0}, {100, 0, -100 * 0.1}}, &level, -5.710593137499643},
      {{{0, 0, 0}, {0, 100, 0}}, &wall, 90},
      {{{0, 0, 0}, {0, 0, 100}}, &wall, 0},
      {{{1, 1, 1}, {1, 1, 1}}, &level, 0},          // no length
  };
  for (const Case& c : cases) EXPECT_NEAR(lfig3dGetVctMenAng(&c.v, c.plane), c.angle, 1e-9);
  const tagRMEN3 none{0, 0, 0, 5};
  const tagRVCT3 up{{0, 0, 0}, {0, 0, 1}};
  EXPECT_EQ(lfig3dGetVctMenAng(&up, &none), 0);
  EXPECT_EQ(lfig3dGetVctMenAng(nullptr, &level), 0);
}

}  // namespace
