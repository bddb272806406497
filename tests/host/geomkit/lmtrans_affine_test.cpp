// Scaling along the axes, matrices by value, polylines and the affine map of a triangle; the
// direction of a segment, parallel lines, a line from a point and a direction, and the distance
// of a point from a plane.
#include <gtest/gtest.h>

#include <cmath>

#include "lline_helpers.h"
#include "lmen3d.h"
#include "lmtrans_affine.h"

namespace {

TEST(LmtransAffine, AxisScaleAboutACentreKeepsTheCentre) {
  const tagRPT3 c{100, 200, 300};
  lmtrans3dPush();
  lmtrans3dSetXYZScale(&c, 2, 0.5, 3);
  const tagRPT3 pts[3] = {c, {110, 200, 300}, {100, 220, 310}};
  tagRPT3 out[3];
  lmtrans3dPoly(pts, out, 3);
  lmtrans3dPop();
  EXPECT_NEAR(out[0].x, 100, 1e-12);
  EXPECT_NEAR(out[0].z, 300, 1e-12);
  EXPECT_NEAR(out[1].x, 120, 1e-12);   // 10 along x doubled
  EXPECT_NEAR(out[2].y, 210, 1e-12);   // 20 along y halved
  EXPECT_NEAR(out[2].z, 330, 1e-12);   // 10 up tripled
}

TEST(LmtransAffine, AMatrixSetByValueIsTheCurrentOneAndOpeAppliesAfterIt) {
  tagRMATX3 move;   // a move by (1, 2, 3)
  move.m[3] = 1, move.m[7] = 2, move.m[11] = 3;
  lmtrans3dPush();
  lmtrans3dSetMatx(&move);
  tagRMATX3 twice;
  for (double& v : twice.m) v = 0;
  twice.m[0] = twice.m[5] = twice.m[10] = 2;
  lmtrans3dOpeMatx(&twice);   // doubled after the move
  const tagRPT3 p{1, 1, 1};
  tagRPT3 q;
  lmtrans3dPt(&p, &q);
  const tagRMATX3 now = lmtrans3dGetMatx();
  lmtrans3dPop();
  EXPECT_NEAR(q.x, 4, 1e-12);
  EXPECT_NEAR(q.y, 6, 1e-12);
  EXPECT_NEAR(q.z, 8, 1e-12);
  EXPECT_NEAR(now.m[3], 2, 1e-12);
}

TEST(LmtransAffine, TheMapOfATriangleCarriesEveryPointOfItsPlane) {
  const tagRPT src[3] = {{0, 0}, {1, 0}, {0, 1}};
  const tagRPT dst[3] = {{10, 5}, {12, 6}, {9, 8}};
  tagRMATX m;
  ASSERT_EQ(lmtransCalcMatx(src, dst, &m), 1);
  for (int i = 0; i < 3; ++i) {
    tagRPT q;
    lfigMatxPt(&m, &src[i], &q);
    EXPECT_NEAR(q.x, dst[i].x, 1e-12);
    EXPECT_NEAR(q.y, dst[i].y, 1e-12);
  }
  // the point (1, 1) goes where both edges take it
  const tagRPT p{1, 1};
  tagRPT q;
  lfigMatxPt(&m, &p, &q);
  EXPECT_NEAR(q.x, 11, 1e-12);
  EXPECT_NEAR(q.y, 9, 1e-12);
  // three points on one line give no map
  const tagRPT line[3] = {{0, 0}, {1, 1}, {2, 2}};
  EXPECT_EQ(lmtransCalcMatx(line, dst, &m), 0);
}

TEST(LmtransAffine, PlanScaleAboutACentre) {
  const tagRPT c{10, 10};
  lmtransPush();
  lmtransSetXYScale(2, 3, &c);
  const tagRPT p{11, 12};
  tagRPT q;
  lmtransPt(&p, &q);
  lmtransPop();
  EXPECT_NEAR(q.x, 12, 1e-12);
  EXPECT_NEAR(q.y, 16, 1e-12);
}

TEST(LineHelpers, DirectionParallelsLinesAndPlaneDistance) {
  struct Case {
    tagRLINE v;
    double deg;
  } const dirs[] = {{{{0, 0}, {1, 0}}, 0}, {{{0, 0}, {0, 2}}, 90}, {{{1, 1}, {0, 0}}, 225}, {{{0, 0}, {1, -1}}, 315}};
  for (const Case& c : dirs) EXPECT_NEAR(lfigGetVctAng(&c.v), c.deg, 1e-9);
  tagRLINE a{{0, 0}, {10, 5}}, b{{3, 3}, {-7, -2}}, c{{0, 0}, {10, 6}}, none{{1, 1}, {1, 1}};
  EXPECT_EQ(lchkposIsParallel(&a, &b), 1);   // the opposite direction counts
  EXPECT_EQ(lchkposIsParallel(&a, &c), 0);
  EXPECT_EQ(lchkposIsParallel(&a, &none), 0);
  tagRPT p{1, 2};
  const tagRPT d{3, -4};
  ltransMovePt(&p, &d);
  EXPECT_EQ(p.x, 4);
  EXPECT_EQ(p.y, -2);
  const tagRPT3 o{1, 2, 3}, up{0, 0, 5}, zero{0, 0, 0};
  tagRVCT3 l;
  ASSERT_EQ(lfig3dOptLine(&o, &up, &l), 0);
  EXPECT_EQ(l.e.z, 8);
  EXPECT_EQ(lfig3dOptLine(&o, &zero, &l), 1);
  tagRMEN3 floor;
  const tagRPT3 p1{0, 0, 100}, p2{1, 0, 100}, p3{0, 1, 100}, q{5, 5, 130};
  ASSERT_EQ(lfig3dMakeMen(&p1, &p2, &p3, &floor), 0);
  EXPECT_NEAR(lfig3dLengPtMen(&q, &floor), 30, 1e-9);
}

TEST(PlaneHelpers, AnUprightPlaneThroughTwoPointsAndADirectionHoldsThePointsOnIt) {
  // The upright plane through (1000, 0, 0) along x: y = 0.
  const tagRPT3 o{1000, 0, 0}, alongX{1500, 0, 0}, up{1000, 0, 2}, alsoX{997, 0, 0};
  tagRMEN3 men{7, 7, 7, 7};
  ASSERT_EQ(lfig3dMakeMen(&o, &alongX, &up, &men), 0);
  ASSERT_EQ(lfig3dOptMen(&men, &men), 0);
  EXPECT_NEAR(std::fabs(men.b), 1, 1e-12);
  EXPECT_NEAR(men.a, 0, 1e-12);
  EXPECT_NEAR(men.c, 0, 1e-12);
  struct Case {
    tagRPT3 p;
    int on;
  } cases[] = {
      {{-4000, 0, 2650}, 1}, {{3000, 0.0001, 10}, 1}, {{3000, 0.1, 10}, 0}, {{0, -250, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(lchkpos3dPtMen(&c.p, &men), c.on) << c.p.x << " " << c.p.y;
  // No plane through three points on one line; the plane is left as it was.
  const tagRMEN3 kept = men;
  EXPECT_EQ(lfig3dMakeMen(&o, &alongX, &alsoX, &men), 1);
  EXPECT_EQ(men.b, kept.b);
  EXPECT_EQ(men.d, kept.d);
  const tagRMEN3 none{0, 0, 0, 0};
  EXPECT_EQ(lchkpos3dPtMen(&o, &none), 0);
}

}  // namespace
