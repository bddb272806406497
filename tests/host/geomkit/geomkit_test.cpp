// Geometry library: tolerance compares, angles, planes, the matrix stack and line meetings.
#include <gtest/gtest.h>

#include <cmath>

#include "geomkit.h"
#include "win32/win32.h"

namespace {

TEST(GeomCompare, LengthsWithinTheGapCountAsEqual) {
  struct Case {
    double a, b;
    int want;
  } cases[] = {{1.0, 1.0009, 0}, {1.0, 1.0011, -1}, {2.0011, 2.0, 1}, {-5, -5.0004, 0}, {0, 1e-300, 0}};
  for (const auto& c : cases) EXPECT_EQ(lfigCmpr1D(c.a, c.b), c.want) << c.a << " " << c.b;
  EXPECT_EQ(lfigCmpr0D(0.0009), 0);
  EXPECT_EQ(lfigCmpr0D(-0.002), -1);
}

TEST(GeomCompare, AnglesModulo360) {
  EXPECT_EQ(lfigCmprAng(90.0001, 90.0), 0);
  EXPECT_EQ(lfigCmprAng(90.0003, 90.0), 1);
  EXPECT_EQ(lfigCmprAng(89.9997, 90.0), -1);
  EXPECT_EQ(lfigCmprAng(359.99995, 0.0), 0);
  EXPECT_EQ(lfigCmprAng(-90.0, 270.0), 0);
}

TEST(GeomAngles, DirectionsAndVectorAngles) {
  tagRPT o{0, 0}, a{1, 0}, b{0, 1}, c{-1, -1};
  EXPECT_DOUBLE_EQ(lfigGetPtPtAng(&o, &b), 90.0);
  EXPECT_DOUBLE_EQ(lfigGetPtPtAng(&o, &c), 225.0);
  EXPECT_DOUBLE_EQ(lfigGetPtPtPtAng(&o, &a, &b), 90.0);
  EXPECT_DOUBLE_EQ(lfigGetPtPtPtAng(&o, &b, &a), 270.0);
  tagRVCT3 x{{0, 0, 0}, {1, 0, 0}}, y{{5, 5, 5}, {5, 7, 5}}, back{{0, 0, 0}, {-3, 0, 0}};
  EXPECT_NEAR(lfig3dGetVctVctAng(&x, &y), 90.0, 1e-12);
  EXPECT_NEAR(lfig3dGetVctVctAng(&x, &back), 180.0, 1e-12);   // acos argument clamped
  tagRVCT3 none{{1, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(lfig3dGetVctVctAng(&x, &none), 0.0);
  EXPECT_DOUBLE_EQ(lcalcAsinClamped(1.0000000002), std::asin(1.0));
}

TEST(GeomPlanes, PlaneAndLineMeeting) {
  tagRPT3 p1{0, 0, 5}, p2{1, 0, 5}, p3{0, 1, 5};
  tagRMEN3 m;
  ASSERT_EQ(lfig3dMakeMen(&p1, &p2, &p3, &m), 0);
  EXPECT_NEAR(std::fabs(m.c), 1.0, 1e-12);
  tagRVCT3 down{{2, 3, 0}, {2, 3, 1}};
  tagRPT3 hit;
  EXPECT_EQ(zlmGeom3dXLineMenInfLineMen(&down, &m, &hit), 2);   // beyond the segment
  EXPECT_NEAR(hit.z, 5.0, 1e-12);
  tagRVCT3 through{{2, 3, 0}, {2, 3, 10}};
  EXPECT_EQ(zlmGeom3dXLineMenInfLineMen(&through, &m, &hit), 0);
  tagRVCT3 flat{{0, 0, 1}, {1, 1, 1}};
  EXPECT_EQ(zlmGeom3dXLineMenInfLineMen(&flat, &m, &hit), 1);
  tagRPT3 q{2, 0, 5};
  EXPECT_EQ(lfig3dMakeMen(&p1, &p2, &q, &m), 1);   // one line: no plane
}

TEST(GeomMatrix, TurnScaleAndExactInverse) {
  hs::resetAll();
  tagRVCT3 zAxis{{1, 1, 0}, {1, 1, 1}};
  lmtrans3dPush();
  lmtrans3dSetTurn(&zAxis, 90);
  tagRPT3 p{2, 1, 3}, r;
  lmtrans3dPt(&p, &r);
  EXPECT_NEAR(r.x, 1, 1e-12);
  EXPECT_NEAR(r.y, 2, 1e-12);
  EXPECT_NEAR(r.z, 3, 1e-12);
  tagRPT3 mv{10, -4, 2};
  lmtrans3dOpeScale(2.5);
  lmtrans3dOpeTurnY(30);
  lmtrans3dOpeMove(&mv, 1);
  tagRPT3 fwd, back;
  lmtrans3dPt(&p, &fwd);
  ASSERT_EQ(lmtrans3dInverse(), 0);
  lmtrans3dPt(&fwd, &back);
  EXPECT_NEAR(back.x, p.x, 1e-9);
  EXPECT_NEAR(back.y, p.y, 1e-9);
  EXPECT_NEAR(back.z, p.z, 1e-9);
  lmtrans3dPop();
  lmtrans3dPt(&p, &r);   // the identity again
  EXPECT_EQ(r.x, p.x);
  EXPECT_EQ(r.z, p.z);
}

TEST(GeomLines, SlopeTestAndFoot) {
  tagRVCT3 level{{0, 0, 3}, {5, 0, 3}}, vertical{{0, 0, 0}, {0, 0, 5}}, slope{{0, 0, 0}, {100, 0, 1}};
  EXPECT_EQ(zlmGetKobai2(&level), 0);
  EXPECT_EQ(zlmGetKobai2(&vertical), 0);
  EXPECT_EQ(zlmGetKobai2(&slope), 1);
  tagRPT p{3, 4}, a{0, 0}, b{10, 0}, foot;
  EXPECT_EQ(lptVertToLine(&p, &a, &b, &foot), 0);
  EXPECT_DOUBLE_EQ(foot.x, 3);
  EXPECT_DOUBLE_EQ(foot.y, 0);
  EXPECT_EQ(lptVertToLine(&p, &a, &a, &foot), 1);
}

}  // namespace
