// The point of a 3-D segment under a plan point: its height along a sloped segment, and none
// beyond its ends or on an upright segment.
#include <gtest/gtest.h>

#include "zlm_nearxyseg.h"

namespace {

TEST(NearXYSegPoint, TheFootTakesItsHeightAlongTheSegmentAndFailsOffIt) {
  const tagRVCT3 sloped{{0, 0, 0}, {1000, 0, 500}};
  struct Case {
    tagRPT pick;
    int want;
    double x, z;
  } cases[] = {
      {{400, 250}, 0, 400, 200},
      {{0, 10}, 0, 0, 0},
      {{1000, -10}, 0, 1000, 500},
      {{1001, 0}, -1, 0, 0},
      {{-1, 0}, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick.x);
    tagRPT3 out{-7, -7, -7};
    EXPECT_EQ(zlmGeom3dNearXYSeg3dPt(&sloped, &c.pick, &out), c.want);
    if (c.want == 0) {
      EXPECT_NEAR(out.x, c.x, 1e-9);
      EXPECT_NEAR(out.y, 0, 1e-9);
      EXPECT_NEAR(out.z, c.z, 1e-9);
    } else {
      EXPECT_EQ(out.x, -7);
    }
  }
  const tagRVCT3 upright{{100, 100, 0}, {100, 100, 3000}};
  tagRPT3 out{};
  const tagRPT pick{100, 100};
  EXPECT_EQ(zlmGeom3dNearXYSeg3dPt(&upright, &pick, &out), -1);
}

}  // namespace
