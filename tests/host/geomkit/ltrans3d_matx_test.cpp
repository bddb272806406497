// A segment taken through a held matrix: the matrix read from the stack gives the same segment
// as the stack itself, and the stack is left as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "geomkit.h"
#include "lmtrans3d_form.h"
#include "ltrans3d_matx.h"

namespace {

TEST(Trans3dMatx, ASegmentThroughAHeldTurnAboutAHorizontalAxis) {
  // A level leg of 100 along +x turned by 30 degrees about the axis through its start that
  // points along +y (the leg's plan direction turned by +90): the leg falls by 30 degrees.
  const tagRVCT3 axis{{0, 0, 0}, {0, 1, 0}};
  const tagRVCT3 leg{{0, 0, 500}, {100, 0, 500}};
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, 30);
  double m[16];
  ASSERT_EQ(lmtrans3dGetCurMatx(m), 1);
  lmtrans3dPop();
  tagRVCT3 out;
  ltrans3dMatxSeg(m, &leg, &out);
  // The axis runs through the origin, so the start at height 500 swings too.
  EXPECT_NEAR(out.s.x, 500 * std::sin(M_PI / 6), 1e-9);
  EXPECT_NEAR(out.s.z, 500 * std::cos(M_PI / 6), 1e-9);
  const double plan = std::hypot(out.e.x - out.s.x, out.e.y - out.s.y);
  EXPECT_NEAR(plan, 100 * std::cos(M_PI / 6), 1e-9);
  EXPECT_NEAR(out.e.z - out.s.z, -50, 1e-9);
  // The held matrix gives what the stack gives, and `out` may be `in`.
  lmtrans3dPush();
  lmtrans3dSetMatx(m);
  tagRVCT3 byStack;
  lmtrans3dSeg(&leg, &byStack);
  lmtrans3dPop();
  tagRVCT3 same = leg;
  ltrans3dMatxSeg(m, &same, &same);
  for (const tagRPT3* p : {&same.s, &same.e}) {
    const tagRPT3& q = p == &same.s ? byStack.s : byStack.e;
    EXPECT_NEAR(p->x, q.x, 1e-9);
    EXPECT_NEAR(p->y, q.y, 1e-9);
    EXPECT_NEAR(p->z, q.z, 1e-9);
  }
  // The stack's own matrix was left alone: the identity.
  tagRPT3 p{1, 2, 3}, q;
  lmtrans3dPt(&p, &q);
  EXPECT_EQ(q.x, 1);
  EXPECT_EQ(q.z, 3);
}

}  // namespace
