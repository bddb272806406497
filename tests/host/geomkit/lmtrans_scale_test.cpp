// Scaling along x and y about a centre on the planar matrix stack, alone and after a move.
#include <gtest/gtest.h>

#include "geomkit.h"
#include "lmtrans_scale.h"

namespace {

TEST(PlanarScale, PointsScaleAboutTheCentreAfterTheCurrentMatrix) {
  struct Case {
    double fx, fy;
    tagRPT centre, in, want;
    bool moveFirst;
  } cases[] = {
      {2, 1, {0, 0}, {1500, 5000}, {3000, 5000}, false},
      {2, 3, {100, 100}, {200, 50}, {300, -50}, false},
      {1, 1, {7, 7}, {3, 4}, {3, 4}, false},
      {0.5, 0.5, {0, 0}, {10, 20}, {10, 15}, true},   // moved by (10, 10) first, then halved
  };
  for (const Case& c : cases) {
    LFG_CMtrans scope;
    if (c.moveFirst) {
      const tagRPT v{10, 10};
      lmtransSetMove(&v, 0);
    }
    lmtransOpeXYScale(c.fx, c.fy, &c.centre);
    tagRPT out;
    lmtransPt(&c.in, &out);
    EXPECT_DOUBLE_EQ(out.x, c.want.x) << c.fx << " " << c.fy;
    EXPECT_DOUBLE_EQ(out.y, c.want.y) << c.fx << " " << c.fy;
  }
  // Without a centre the origin is the centre.
  LFG_CMtrans scope;
  lmtransOpeXYScale(3, 2, nullptr);
  tagRPT out, in{1, 1};
  lmtransPt(&in, &out);
  EXPECT_DOUBLE_EQ(out.x, 3);
  EXPECT_DOUBLE_EQ(out.y, 2);
}

TEST(PlanarScale, OneFactorScalesBothAxesAboutTheCentre) {
  LFG_CMtrans scope;
  const tagRPT v{1000, 0}, centre{1000, 0};
  lmtransSetMove(&v, 0);
  lmtransOpeScale(1.5, &centre);
  // (200, 100) moved to (1200, 100), then taken 1.5 times as far from (1000, 0).
  tagRPT out, in{200, 100};
  lmtransPt(&in, &out);
  EXPECT_DOUBLE_EQ(out.x, 1300);
  EXPECT_DOUBLE_EQ(out.y, 150);
}

}  // namespace
