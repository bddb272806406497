// The corners a flexible-duct path takes where it meets an open end: a table of the four ways
// two lines can stand (one line, crossing, parallel, skew) with the corners they give.
#include <gtest/gtest.h>

#include "AcmdAslb.h"

namespace {

TEST(SegCorner, EachWayTwoLinesStandGivesItsCorners) {
  struct Case {
    const char* what;
    tagRPT3 a[2], b[2];
    int kind;
    tagRPT3 p1, p2;   // the corners expected (p2 for kinds 4 and 5)
  };
  const Case cases[] = {
      {"one line", {{0, 0, 0}, {1000, 0, 0}}, {{3000, 0, 0}, {2000, 0, 0}}, 1, {}, {}},
      {"crossing", {{0, 0, 0}, {1000, 0, 0}}, {{3000, 2000, 0}, {3000, 1000, 0}}, 3, {3000, 0, 0}, {}},
      // parallel: across from the middle of (1000, 0) and (2000, 1000)
      {"parallel", {{0, 0, 0}, {1000, 0, 0}}, {{3000, 1000, 0}, {2000, 1000, 0}}, 5, {1500, 0, 0}, {1500, 1000, 0}},
      // skew: the nearest points, one on each line, 150 apart in height
      {"skew", {{0, 0, 300}, {1000, 0, 300}}, {{3000, 2000, 150}, {3000, 1000, 150}}, 4, {3000, 0, 300}, {3000, 0, 150}},
      {"no length", {{0, 0, 0}, {0, 0, 0}}, {{3000, 2000, 0}, {3000, 1000, 0}}, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagRPT3 p1{-1, -1, -1}, p2{-1, -1, -1};
    EXPECT_EQ(acmdBsubsetSegCorner(c.a, c.b, &p1, &p2), c.kind);
    if (c.kind >= 3) {
      EXPECT_LT(p1.Sub(c.p1).Length(), 1e-6) << p1.x << " " << p1.y << " " << p1.z;
    }
    if (c.kind >= 4) {
      EXPECT_LT(p2.Sub(c.p2).Length(), 1e-6) << p2.x << " " << p2.y << " " << p2.z;
    }
  }
}

}  // namespace
