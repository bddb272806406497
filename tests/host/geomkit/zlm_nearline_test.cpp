// The nearest points of two 3-D lines: meeting lines, skew lines at another height, and the lines
// that have no single nearest pair.
#include <gtest/gtest.h>

#include "zlm_nearline.h"

namespace {

TEST(NearLineLine, NearestPointsOfTwoLines) {
  struct Case {
    const char* what;
    tagRVCT3 a, b;
    int answer;
    tagRPT3 pa, pb;
  };
  const Case cases[] = {
      // the lines meet outside both segments
      {"meeting", {{0, 0, 0}, {100, 0, 0}}, {{500, 300, 0}, {500, 200, 0}}, 0, {500, 0, 0}, {500, 0, 0}},
      // a line along y at height 400 over a line along x: the feet one above the other
      {"skew", {{0, 0, 0}, {100, 0, 0}}, {{700, -50, 400}, {700, 50, 400}}, 0, {700, 0, 0}, {700, 0, 400}},
      // a sloped line: the common perpendicular of (t, 0, 0) and (0, 1000 + u, u) meets them at
      // t = 0 and u = -500
      {"sloped", {{0, 0, 0}, {1, 0, 0}}, {{0, 1000, 0}, {0, 1001, 1}}, 0, {0, 0, 0}, {0, 500, -500}},
      {"parallel", {{0, 0, 0}, {100, 0, 0}}, {{0, 50, 0}, {-300, 50, 0}}, -1, {}, {}},
      {"no length", {{0, 0, 0}, {0, 0, 0}}, {{0, 50, 0}, {10, 50, 0}}, -1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagRPT3 pa{-7, -7, -7}, pb{-7, -7, -7};
    ASSERT_EQ(zlmGeom3dNearLineLine(&c.a, &c.b, &pa, &pb), c.answer);
    if (c.answer != 0) {
      EXPECT_EQ(pa.x, -7);   // left alone
      continue;
    }
    EXPECT_LT(pa.Sub(c.pa).Length(), 1e-9);
    EXPECT_LT(pb.Sub(c.pb).Length(), 1e-9);
  }
}

}  // namespace
