// Geometry library: tolerance compares, angles, planes, the matrix stack and line meetings.
#include <gtest/gtest.h>

#include <cmath>

#include "geomkit.h"
#include "lfig_area.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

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

// The angle gap is finer than the length gap, between 0.0001 and 0.0003 degrees, and is measured
// around the circle. So 359.99995 and 0 differ by 0.00005 and are equal, and -90 equals 270
// without being normalised first.
TEST(GeomCompare, AnglesModulo360) {
  EXPECT_EQ(lfigCmprAng(90.0001, 90.0), 0);
  EXPECT_EQ(lfigCmprAng(90.0003, 90.0), 1);
  EXPECT_EQ(lfigCmprAng(89.9997, 90.0), -1);
  EXPECT_EQ(lfigCmprAng(359.99995, 0.0), 0);
  EXPECT_EQ(lfigCmprAng(-90.0, 270.0), 0);
}

// Corners given in any order make the same proper area.
TEST(GeomArea, CornersInAnyOrderAreMadeLowerLeftAndUpperRight) {
  // Each axis is ordered on its own: {10, 0, 0, 5} needs only its x values swapped and {0, 5, 10,
  // 0} only its y values. Coordinates are swapped, not recomputed, which is why exact compares
  // hold below.
  struct Case {
    tagRAREA in;
  } cases[] = {{{0, 0, 10, 5}}, {{10, 5, 0, 0}}, {{10, 0, 0, 5}}, {{0, 5, 10, 0}}};
  for (const auto& c : cases) {
    tagRAREA a = c.in;
    lfigAreaAdjust(&a);
    EXPECT_EQ(a.x1, 0);
    EXPECT_EQ(a.y1, 0);
    EXPECT_EQ(a.x2, 10);
    EXPECT_EQ(a.y2, 5);
  }
  lfigAreaAdjust(nullptr);   // a null area is left alone
}

TEST(GeomAngles, DirectionsAndVectorAngles) {
  tagRPT o{0, 0}, a{1, 0}, b{0, 1}, c{-1, -1};
  EXPECT_DOUBLE_EQ(lfigGetPtPtAng(&o, &b), 90.0);
  EXPECT_DOUBLE_EQ(lfigGetPtPtAng(&o, &c), 225.0);
  // The vertex comes first, then the two legs, and the angle runs counter-clockwise from the first
  // leg to the second. Swapping the legs therefore gives 360 - 90 = 270, not 90 again.
  EXPECT_DOUBLE_EQ(lfigGetPtPtPtAng(&o, &a, &b), 90.0);
  EXPECT_DOUBLE_EQ(lfigGetPtPtPtAng(&o, &b, &a), 270.0);
  // The vectors start at different points on purpose: the spatial angle depends on direction alone
  // and, unlike the plan angle, has no turning sense, so it stays within 0 to 180.
  tagRVCT3 x{{0, 0, 0}, {1, 0, 0}}, y{{5, 5, 5}, {5, 7, 5}}, back{{0, 0, 0}, {-3, 0, 0}};
  EXPECT_NEAR(lfig3dGetVctVctAng(&x, &y), 90.0, 1e-12);
  EXPECT_NEAR(lfig3dGetVctVctAng(&x, &back), 180.0, 1e-12);   // acos argument clamped
  tagRVCT3 none{{1, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(lfig3dGetVctVctAng(&x, &none), 0.0);
  // std::asin gives NaN for an argument even slightly above 1, which rounding can produce; the
  // clamped form takes it as 1.
  EXPECT_DOUBLE_EQ(lcalcAsinClamped(1.0000000002), std::asin(1.0));
}

TEST(GeomPlanes, PlaneAndLineMeeting) {
  tagRPT3 p1{0, 0, 5}, p2{1, 0, 5}, p3{0, 1, 5};
  tagRMEN3 m;
  ASSERT_EQ(lfig3dMakeMen(&p1, &p2, &p3, &m), 0);
  // The sign of the normal depends on the order of the three points, so only its size is checked.
  EXPECT_NEAR(std::fabs(m.c), 1.0, 1e-12);
  tagRVCT3 down{{2, 3, 0}, {2, 3, 1}};
  tagRPT3 hit;
  // The line reaches z = 5 at five times the segment's length. Code 2 reports that, yet the
  // meeting point is still filled in; code 0 means it lies within the segment and 1 that line and
  // plane are parallel.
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
  // Set replaces the current matrix, while the Ope calls further down combine with it. About the
  // upright axis through (1, 1), the point (2, 1) has offset (1, 0), which turns to (0, 1) and
  // lands on (1, 2).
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
  // The inverse takes the place of the current matrix, so sending the moved point through it must
  // give the starting point back. Here 0 means success.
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
  // a direction is level when its rise per unit of run is within the length tolerance (0.001)
  struct Dir {
    // The bound itself is not level: 0.999 over a run of 1000 passes, 1 over 1000 does not. The
    // run is the plan length, so {3, 4, -0.004} has 0.004 / 5 = 0.0008 and passes. With no run at
    // all the answer is not level.
    tagRPT3 v;
    int level;
  } dirs[] = {{{5, 0, 0}, 1},     {{0, -2, 0}, 1},        {{1000, 0, 0.999}, 1}, {{1000, 0, 1}, 0},
              {{0, 1, -0.01}, 0}, {{0, 0, 1}, 0},         {{0, 0, 0}, 0},        {{3, 4, -0.004}, 1}};
  for (const Dir& d : dirs) {
    SCOPED_TRACE(testing::Message() << d.v.x << ' ' << d.v.y << ' ' << d.v.z);
    EXPECT_EQ(zlmchkpos3dKobaiHzVct(&d.v) != 0, d.level != 0);
  }
  tagRPT p{3, 4}, a{0, 0}, b{10, 0}, foot;
  EXPECT_EQ(lptVertToLine(&p, &a, &b, &foot), 0);
  EXPECT_DOUBLE_EQ(foot.x, 3);
  EXPECT_DOUBLE_EQ(foot.y, 0);
  EXPECT_EQ(lptVertToLine(&p, &a, &a, &foot), 1);
}

}  // namespace

namespace {

TEST(GeomFoot, PositionCodesAlongA3dSegment) {
  tagRVCT3 seg{{0, 0, 0}, {10, 0, 10}};
  struct Case {
    tagRPT3 p;
    uint32_t want;
    tagRPT3 foot;
  } cases[] = {
      {{5, 3, 5}, LFIG_POS_ON, {5, 0, 5}},
      {{0.0004, 2, 0}, LFIG_POS_AT_S, {0.0002, 0, 0.0002}},
      {{10, -7, 10}, LFIG_POS_AT_E, {10, 0, 10}},
      {{-2, 1, -2}, LFIG_POS_BEFORE, {-2, 0, -2}},
      {{12, 0, 12}, LFIG_POS_BEYOND, {12, 0, 12}},
  };
  for (const auto& c : cases) {
    // The odd starting values make a coordinate that was never written show up as a failure.
    tagRPT3 foot{99, 99, 99};
    // For the point at x = 0.0004 the foot lies at 0.004 / 200 = 0.00002 of the segment, so at
    // (0.0002, 0, 0.0002). That is near enough to the start for its code, but the foot is not
    // snapped onto the end.
    EXPECT_EQ(lpt3dVertToSeg(&c.p, &seg, &foot), c.want) << c.p.x;
    EXPECT_NEAR(foot.x, c.foot.x, 1e-9);
    EXPECT_NEAR(foot.y, c.foot.y, 1e-9);
    EXPECT_NEAR(foot.z, c.foot.z, 1e-9);
  }
  // The codes on the segment all carry one of the low bits, the outside ones none.
  EXPECT_TRUE(LFIG_POS_ON & 0x3 && LFIG_POS_AT_S & 0x3 && LFIG_POS_AT_E & 0x3);
  EXPECT_FALSE(LFIG_POS_BEFORE & 0x3 || LFIG_POS_BEYOND & 0x3);
}

TEST(GeomFoot, SegmentWithoutLengthFailsAndLeavesTheFoot) {
  // The ends differ by 0.0005, below the length tolerance, so the segment counts as having no
  // length although its points are not identical.
  tagRVCT3 seg{{1, 1, 1}, {1, 1, 1.0005}};
  tagRPT3 p{3, 3, 3}, foot{7, 7, 7};
  EXPECT_EQ(lpt3dVertToSeg(&p, &seg, &foot), LFIG_POS_FAILED);
  EXPECT_EQ(foot.x, 7);
  tagRLINE l{{2, 2}, {2, 2}};
  tagRPT q{0, 0}, near{5, 5};
  EXPECT_EQ(lptNearToLine(&q, &l, &near), LFIG_POS_FAILED);
  EXPECT_EQ(lptNearToSeg(&q, &l, &near), LFIG_POS_FAILED);
  EXPECT_EQ(near.x, 5);
}

TEST(GeomFoot, PlanNearPointOnLineAndClampedOnSegment) {
  tagRLINE l{{0, 0}, {10, 0}};
  tagRPT p{14, 3}, onLine, onSeg;
  double tl = 0, ts = 0;
  EXPECT_EQ(lptNearToLine(&p, &l, &onLine, &tl), LFIG_POS_BEYOND);
  // The code tells where the unclamped foot falls, so it is still BEYOND although the point and
  // parameter returned are held to the end: 14 / 10 = 1.4 on the line becomes 1.0 on the segment.
  EXPECT_EQ(lptNearToSeg(&p, &l, &onSeg, &ts), LFIG_POS_BEYOND);
  EXPECT_NEAR(onLine.x, 14, 1e-12);
  EXPECT_NEAR(tl, 1.4, 1e-12);
  EXPECT_NEAR(onSeg.x, 10, 1e-12);   // the segment's end, not the foot beyond it
  EXPECT_NEAR(ts, 1.0, 1e-12);
  tagRSEG s{{0, 0}, {0, 10}};
  tagRPT q{-1, 4}, n;
  EXPECT_EQ(lptNearToSeg(&q, &s, &n, &ts), LFIG_POS_ON);
  EXPECT_NEAR(n.y, 4, 1e-12);
  EXPECT_NEAR(ts, 0.4, 1e-12);
}

TEST(GeomPlanTurn, SegmentsTurnAboutACentreInPlace) {
  tagRSEG s{{2, 0}, {3, 0}};
  tagRPT c{1, 0};
  s.Turn(c, 90);
  EXPECT_NEAR(s.s.x, 1, 1e-12);
  EXPECT_NEAR(s.s.y, 1, 1e-12);
  EXPECT_NEAR(s.e.x, 1, 1e-12);
  EXPECT_NEAR(s.e.y, 2, 1e-12);
  tagRLINE l{{1, 1}, {2, 1}}, out;
  // Without a centre the turn is about the origin: (1, 1) goes to (-1, -1) and (2, 1) to (-2, -1).
  ltransTurnLine(&l, nullptr, 180, &out);
  EXPECT_NEAR(out.s.x, -1, 1e-12);
  EXPECT_NEAR(out.e.y, -1, 1e-12);
}

TEST(GeomPlanTurn, MatrixStackComposesTurnsAndMovesInOrder) {
  hs::resetAll();
  tagRMATX id = lfigMatxSet(1, 0, 0, 1, 0, 0);
  tagRPT p{3, 4}, q;
  lfigMatxPt(&id, &p, &q);
  EXPECT_EQ(q.x, 3);
  EXPECT_EQ(q.y, 4);
  {
    LFG_CMtrans scope(0, 0);
    tagRPT move{10, 0};
    lmtransSetMove(&move, 0);
    // The order matters: (1, 0) moves to (11, 0) and then turns to (0, 11). Turning first would
    // give (10, 1).
    lmtransOpeTurn(90, nullptr);   // first moved, then turned about the origin
    tagRPT a{1, 0}, b;
    lmtransPt(&a, &b);
    EXPECT_NEAR(b.x, 0, 1e-12);
    EXPECT_NEAR(b.y, 11, 1e-12);
    tagRPT centre{11, 0};
    // Set discards the move and turn above, so the ends simply swap about x = 11.
    lmtransSetTurn(180, &centre);
    tagRLINE l{{10, 0}, {12, 0}}, out;
    lmtransLine(&l, &out);
    EXPECT_NEAR(out.s.x, 12, 1e-12);
    EXPECT_NEAR(out.e.x, 10, 1e-12);
  }
  // The scope popped: the identity again.
  tagRPT a{5, 6}, b;
  lmtransPt(&a, &b);
  EXPECT_EQ(b.x, 5);
  EXPECT_EQ(b.y, 6);
  tagRPT snap{1.23, 4.56};
  EXPECT_EQ(zrevsAutoPt(&snap, 1, 0), 0);
  EXPECT_EQ(snap.x, 1.23);
}

TEST(GeomAngles, NormalisedAnglesAndExactQuarterTurns) {
  struct Case {
    double in, want;
  } cases[] = {{-30, 330}, {720, 0}, {360, 0}, {-360, 0}, {405, 45}, {359.5, 359.5}};
  for (const auto& c : cases) EXPECT_NEAR(lfigNormlzAng(c.in), c.want, 1e-12) << c.in;
  // Quarter turns are compared exactly, since std::cos of a rounded pi / 2 gives about 6e-17
  // rather than 0.
  EXPECT_EQ(lfigCos(90), 0.0);
  EXPECT_EQ(lfigSin(180), 0.0);
  EXPECT_EQ(lfigCos(-180), -1.0);
  EXPECT_EQ(lfigSin(270), -1.0);
  EXPECT_NEAR(lfigCos(60), 0.5, 1e-15);
  EXPECT_NEAR(lfigTan(45), 1.0, 1e-15);
}

TEST(GeomAngles, SpatialAngleAtACentreAndDistanceFromALine) {
  tagRPT3 c{1, 1, 1}, a{2, 1, 1}, b{1, 1, 3}, d{0, 1, 1};
  EXPECT_NEAR(lfig3dGetPtPtPtAng(&c, &a, &b), 90, 1e-12);
  EXPECT_NEAR(lfig3dGetPtPtPtAng(&c, &a, &d), 180, 1e-12);
  // A leg without length has no direction, and the angle is then 0.
  EXPECT_EQ(lfig3dGetPtPtPtAng(&c, &c, &b), 0);
  tagRVCT3 line{{0, 0, 0}, {10, 0, 0}};
  tagRPT3 p{25, 3, 4};   // beyond the segment's end: the line is unbounded
  EXPECT_NEAR(lfig3dLengPtLine(&p, &line), 5, 1e-12);
  tagRVCT3 dot{{1, 0, 0}, {1, 0, 0}};
  // A line without length falls back to the distance from its point: the offset is (24, 3, 4),
  // giving the root of 576 + 9 + 16.
  EXPECT_NEAR(lfig3dLengPtLine(&p, &dot), std::sqrt(24.0 * 24 + 25), 1e-12);
}

TEST(GeomMatrix3d, FrameTurnCarriesOneFrameOntoAnother) {
  const tagRPT3 o{0, 0, 0};
  tagRVCT3 sx{o, {1, 0, 0}}, sz{o, {0, 0, 1}};
  struct Case {
    tagRVCT3 tx, tz;
    tagRPT3 in, want;
  } cases[] = {
      {{o, {0, 1, 0}}, {o, {0, 0, 1}}, {1, 2, 3}, {-2, 1, 3}},              // quarter turn about Z
      {{o, {1, 0, 0}}, {o, {0, -1, 0}}, {0, 0, 1}, {0, -1, 0}},             // Z laid along -Y
      {{{5, 5, 5}, {6, 5, 5}}, {{5, 5, 5}, {5, 5, 9}}, {1, 1, 1}, {6, 6, 6}},  // moved origin
      {{o, {2, 0, 1}}, {o, {0, 0, 3}}, {1, 0, 0}, {1, 0, 0}},              // X squared to Z first
  };
  for (const auto& c : cases) {
    lmtrans3dPush();
    // Success is 1 here, the reverse of lmtrans3dInverse. Axis lengths do not scale the result,
    // and the target origin is added: (1, 1, 1) in the frame at (5, 5, 5) becomes (6, 6, 6).
    ASSERT_EQ(lmtrans3dSetTurn(&sx, &sz, &c.tx, &c.tz), 1);
    tagRPT3 out;
    lmtrans3dPt(&c.in, &out);
    lmtrans3dPop();
    EXPECT_NEAR(out.x, c.want.x, 1e-12);
    EXPECT_NEAR(out.y, c.want.y, 1e-12);
    EXPECT_NEAR(out.z, c.want.z, 1e-12);
  }
  tagRVCT3 flat{o, {0, 0, 2}};
  EXPECT_EQ(lmtrans3dSetTurn(&sx, &sz, &flat, &flat), 0);   // parallel axes give no frame
}

TEST(GeomAngles, PlanDirectionAndClimbOfASegment) {
  struct Case {
    tagRVCT3 seg;
    double plan, climb;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {1, 0, 0}}, 0, 0},          {{{0, 0, 0}, {0, 1, 0}}, 90, 0},
      {{{0, 0, 0}, {-1, -1, 0}}, 225, 0},      {{{0, 0, 0}, {1, 0, 1}}, 0, 45},
      {{{5, 5, 5}, {5, 4, 4}}, 270, -45},      {{{0, 0, 0}, {0, 0, 3}}, 0, 90},   // vertical: no plan direction
      {{{1, 1, 1}, {1, 1, 1}}, 0, 0},                                           // no length
  };
  for (const Case& c : cases) {
    // No case expects -1 for either angle, so an output left unwritten is caught, also where the
    // right answer is 0.
    double plan = -1, climb = -1;
    lfig3dGetVctAng(&c.seg, &plan, &climb);
    EXPECT_NEAR(plan, c.plan, 1e-9);
    EXPECT_NEAR(climb, c.climb, 1e-9);
  }
}

}  // namespace
