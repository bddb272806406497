// Run line geometry: turn classes, shifts, points past an end, turns and transition lengths.
#include <gtest/gtest.h>

#include <cmath>

#include "Acmdrolb.h"
#include "figstore.h"
#include "framekit.h"
#include "win32/win32.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Checks each coordinate on its own within 1e-9. The checks are non-fatal, so one wrong point
// reports all its wrong axes, but the failure names a line in this helper and not the calling
// test.
void expectPt(const tagRPT3& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

TEST(RouteLines, TransitionLength) {
  // The wanted length is the first step strictly greater than h. Without the short flag, h is the
  // size difference times about 3.732, so 600 against 400 gives 746.4 and the step 850, and past
  // the last step 1700 stays. With the flag, h is the plain difference: 220 gives 250, but exactly
  // 250 moves on to 300.
  struct Case {
    int16_t a1, a2, b1, b2;
    uint8_t shortFlag;
    double want;
  } cases[] = {{600, 400, 400, 400, 0, 850},   // h = 746.4
               {600, 400, 590, 400, 0, 500},   // h = 37.3
               {900, 400, 400, 400, 0, 1700},  // h = 1866: none greater
               {400, 400, 400, 400, 0, 500},
               {650, 400, 400, 400, 1, 300},   // h = 250, 250 is not greater than 250
               {500, 400, 400, 500, 1, 200},   // h = 100
               {400, 620, 400, 400, 1, 250}};  // h = 220
  for (const auto& c : cases) {
    tagACD_RouteSize a{}, b{};
    a.size1 = c.a1, a.size2 = c.a2, b.size1 = c.b1, b.size2 = c.b2;
    EXPECT_EQ(acmdRouteSizeStep(&a, &b, c.shortFlag), c.want) << c.a1 << "x" << c.a2 << " " << int(c.shortFlag);
  }
}

TEST(RouteLines, TurnClass) {
  tagRVCT3 run{{0, 0, 0}, {1000, 0, 0}};
  // Builds a line from the origin at deg to the run in plan, with plan length 1000 and its far end
  // lifted by rise.
  auto at = [](double deg, double rise) {
    double r = deg * kPi / 180;
    return tagRVCT3{{0, 0, 0}, {1000 * std::cos(r), 1000 * std::sin(r), rise}};
  };
  // Class 0 is square, 2 is 45 or 135 degrees, 6 is along the run either way, and 4 is any other
  // angle tried here. The first two rows bracket the tolerance: 0.0001 degrees off still counts as
  // square, 0.0003 off does not.
  struct Case {
    tagRVCT3 line;
    uint8_t want;
  } cases[] = {
      {at(90.0001, 0), 0}, {at(89.9997, 0), 4}, {at(44.9, 0), 4},    {at(45, 0), 2},
      {at(135, 0), 2},     {at(0, 0), 6},       {at(180, 0), 6},     {at(60, 0), 4},
      {{{0, 0, 0}, {0, 0, 500}}, 0},                                  // straight up: 90 to the run
      {{{0, 0, 0}, {1000, 0, 10}}, 6},                                // sloped: measured flat
  };
  for (const auto& c : cases) EXPECT_EQ(acmdRouteClassifyBendAngle(&c.line, &run), c.want);
  // With both lines vertical there is no plan direction to compare, so this case has its own
  // class.
  tagRVCT3 upRun{{0, 0, 0}, {0, 0, 1000}};
  tagRVCT3 rise{{0, 0, 0}, {0, 0, 800}};
  EXPECT_EQ(acmdRouteClassifyBendAngle(&rise, &upRun), 5);   // straight on, rising
}

TEST(RouteLines, ReverseAndScale) {
  tagRVCT3 a{{1, 2, 3}, {4, 5, 6}}, b{{7, 8, 9}, {10, 11, 12}};
  // Both arguments change: the lines trade places and each is reversed. So a starts at b's old end
  // (10, 11, 12), and b ends at a's old start (1, 2, 3).
  acmdRouteCopyReversed(&a, &b);
  expectPt(a.s, 10, 11, 12);
  expectPt(b.e, 1, 2, 3);
  acmdRouteSwapEnds(&a);
  expectPt(a.s, 7, 8, 9);
  // The height difference of 100 is ignored; only the 3 and 4 in plan count.
  EXPECT_DOUBLE_EQ(acmdRoutePlanLength({{0, 0, 0}, {3, 4, 100}}), 5);
  tagRVCT3 l{{1, 1, 1}, {2, 1, 1}};
  // The start stays fixed and the end is scaled about it, so -1 mirrors the end from x 2 to x 0.
  acmdRouteScaleLineEnd(&l, -1);
  expectPt(l.e, 0, 1, 1);
}

TEST(RouteLines, PointsPastTheEnd) {
  tagRVCT3 l{{0, 0, 0}, {10, 0, 0}};
  tagRPT3 out;
  expectPt(*acmdRoutePointBeyondEnd(&l, 5, &out), 15, 0, 0);
  expectPt(*acmdRoutePointBeyondEnd(&l, -4, &out), 6, 0, 0);
  tagRVCT3 none{{3, 3, 3}, {3, 3, 3}};
  expectPt(*acmdRoutePointBeyondEnd(&none, 50, &out), 3, 3, 3);   // a is ignored
  tagRPT3 p{1, 2, 3};
  // Only the line's direction matters here: p itself moves 2 along x, wherever the line lies.
  expectPt(*acmdRouteMoveLine(&p, &l, 2, &out), 3, 2, 3);
}

TEST(RouteLines, SideVectorAndShift) {
  tagRVCT3 l{{0, 0, 0}, {10, 0, 0}};
  tagRPT3 p{0, 1, 0}, out;
  acmdRouteSideVector(&l, &p, 0, 0, 0, 0, &out);
  // The plane through the origin, p and the line's direction is the level plane; a level turn
  // has no upward z, so the 270-degree turn is the answer.
  EXPECT_NEAR(std::fabs(out.y), 1, 1e-9);
  tagRPT3 par{5, 0, 0};
  acmdRouteSideVector(&l, &par, 0, 0, 0, 0, &out);   // p along the line: no plane
  expectPt(out, 0, 0, 0);
  tagRPT3 up{0, 0, 1};
  acmdRouteSideVector(&l, &up, 0, 0, 0, 0, &out);    // vertical plane: the upward turn
  expectPt(out, 0, 0, 1);

  tagRVCT3 moved;
  tagRPT3 d{0, 1, 0};
  // With the last argument 0 the result is 0, yet the output is still filled, with the unmoved
  // run.
  EXPECT_EQ(acmdRouteShiftRun(&l, &d, 100, &moved, 0), 0);
  expectPt(moved.s, 0, 0, 0);
  expectPt(moved.e, 10, 0, 0);
  EXPECT_EQ(acmdRouteShiftRun(&l, &d, 100, &moved, 1), 1);
  // P = (0, 100, 0) turned 90 degrees about the x axis is (0, 0, 100); the run moves by -R.
  expectPt(moved.s, 0, 0, -100);
  expectPt(moved.e, 10, 0, -100);
}

// The end's segments and its axis move by the level, 5 becoming 255 on the axis, while the bend
// point keeps its height.
TEST(RouteLines, EndLevelShiftMovesItsThreeLines) {
  tagACD_RootMember end;
  end.seg = {{0, 0, 0}, {1, 0, 0}};
  end.seg2 = {{1, 0, 0}, {0, 0, 0}};
  end.figAxis = {{0, 0, 5}, {1, 0, 5}};
  end.bendPt = {7, 7, 7};
  EXPECT_EQ(acmdRouteEndShiftLevel(&end, 250, 1), 0);
  EXPECT_EQ(end.seg.e.z, 250);
  EXPECT_EQ(end.seg2.s.z, 250);
  EXPECT_EQ(end.figAxis.s.z, 255);
  EXPECT_EQ(end.bendPt.z, 7);
}

TEST(RouteLines, TurnsForSlopesAndRises) {
  hs::resetAll();
  tagRVCT3 axis{{0, 0, 0}, {0, 1, 0}};
  tagRVCT3 line{{0, 0, 0}, {10, 0, 0}};
  // Turning about the axis keeps the line's length at 10. Only the sign of the height is checked,
  // not the amount 30 gives.
  acmdRouteTurnEndForSlope(axis, 1, &line, 30);   // a rise takes the higher end
  EXPECT_GT(line.e.z, 0);
  EXPECT_NEAR(std::hypot(line.e.x, line.e.z), 10, 1e-9);
  line = {{0, 0, 0}, {10, 0, 0}};
  acmdRouteTurnEndForSlope(axis, -1, &line, 30);
  EXPECT_LT(line.e.z, 0);

  tagRVCT3 run{{0, 0, 0}, {10, 0, 0}}, out;
  tagRPT3 side{0, 1, 0};
  acmdRouteRiseDropGeometry(&run, &side, &out, 90, 0);
  // Level line, horizontal side vector: both candidates lie at one height; the answer is R2.
  expectPt(out.s, 10, 0, 0);
  EXPECT_NEAR(out.e.z, 0, 1e-9);
  EXPECT_NEAR(std::fabs(out.e.y), 10, 1e-9);
  tagRPT3 vert{0, 0, 1};
  // The new leg starts at the run's end and is as long as the run. The last argument picks the
  // direction along a vertical side vector: 0 climbs to z 10, 1 drops to -10.
  acmdRouteRiseDropGeometry(&run, &vert, &out, 90, 0);
  expectPt(out.e, 10, 0, 10);
  acmdRouteRiseDropGeometry(&run, &vert, &out, 90, 1);
  expectPt(out.e, 10, 0, -10);

  tagRVCT3 zAxis{{5, 5, 0}, {5, 5, 1}};
  tagRPT3 sv;
  // The vector is turned a quarter as a direction, so the axis position (5, 5) adds nothing, and
  // the answer has length 1 although the input has 2.
  acmdRouteTurnSideVector(&zAxis, {2, 0, 0}, &sv);
  expectPt(sv, 0, 1, 0);
}

TEST(RouteLines, FaceProjectionAndSizeOrientation) {
  tagRMEN3 slope;
  // These three points span the plane z = 100 + x, so the projected ends get 110 and 120 whatever
  // their y.
  tagRPT3 a{0, 0, 100}, b{1, 0, 101}, c{0, 1, 100};
  ASSERT_EQ(lfig3dMakeMen(&a, &b, &c, &slope), 0);
  tagRVCT3 out;
  ASSERT_EQ(acmdRouteProjectLineToFace({{10, 0, 0}, {20, 5, 0}}, slope, &out), 1);
  EXPECT_NEAR(out.s.z, 110, 1e-9);
  EXPECT_NEAR(out.e.z, 120, 1e-9);
  tagRMEN3 wall;
  tagRPT3 w1{0, 0, 0}, w2{0, 1, 0}, w3{0, 0, 1};
  ASSERT_EQ(lfig3dMakeMen(&w1, &w2, &w3, &wall), 0);
  tagRPT3 hit;
  // A vertical plane has no single height above a plan point, so the call answers 0, as it does
  // for a null output.
  EXPECT_EQ(acmdRouteIntersectRunWithFace({3, 3, 3}, wall, &hit), 0);   // a vertical wall
  EXPECT_EQ(acmdRouteIntersectRunWithFace({3, 3, 3}, slope, nullptr), 0);

  tagRPT3 n{0.1, 0.2, 1}, p3{5, 5, 5};
  tagRPT q{10, 20};
  acmdProjectPointToPlaneZ(&p3, &n, &q, &hit);
  // The plane through p3 with normal n is solved for z at q: 6.5 from p3 less 5 from q gives 1.5,
  // with n.z being 1.
  EXPECT_NEAR(hit.z, 0.5 + 1 + 5 - 1 - 4, 1e-12);

  tagACD_RouteSize in{}, o{};
  in.size1 = 400, in.size2 = 200;
  // The angle is matched with a tolerance: 180.0001 still leaves the sizes in order, while 90 in
  // the next call swaps them.
  acmdRouteOrientSize(0, 180.0001, &in, &o);
  EXPECT_EQ(o.size1, 400);
  acmdRouteOrientSize(1, 90, &in, &o);
  EXPECT_EQ(o.size1, 200);
  EXPECT_EQ(o.size2, 400);
  // Cleared so that the sizes from the previous call cannot hide that this one leaves size1 unset.
  o = {};
  acmdRouteOrientSize(2, 90, &in, &o);
  EXPECT_EQ(o.size1, 0);
}

TEST(RouteLines, AngleToTheCoordinateAxis) {
  // The settings are shared globals and the steps below build on one another, so the test starts
  // from a reset and their order matters.
  hs::resetAll();
  BGB_CSheet* sheet = hs::test::drawing()->firstSheet;
  double angle = -1, length = -1;
  tagRPT v{0, 10};
  EXPECT_EQ(acmdGetAngleToCoordAxis(sheet, &v, &angle, &length), 0);
  EXPECT_DOUBLE_EQ(angle, 90);
  EXPECT_DOUBLE_EQ(length, 10);
  BGB_sCSys.coordAngle = 30;
  BGB_sCSys.coordAngleOn = 1;
  acmdGetAngleToCoordAxis(sheet, &v, &angle, &length);
  // The axis angle is subtracted from the vector's own: 90 - 30 = 60. Below, the sheet's 45
  // replaces the 30 and is not added to it.
  EXPECT_DOUBLE_EQ(angle, 60);
  sheet->civilAngle = 45;            // civil coordinates: the sheet's own angle
  BGB_sCSys.civilOn = 1;
  acmdGetAngleToCoordAxis(sheet, &v, &angle, &length);
  EXPECT_DOUBLE_EQ(angle, 45);
  BGB_sCSys.coordAngleOn = 0;        // the coordinate system off: no angle at all
  acmdGetAngleToCoordAxis(sheet, &v, &angle, &length);
  EXPECT_DOUBLE_EQ(angle, 90);
  tagRPT zero{0, 0};
  acmdGetAngleToCoordAxis(sheet, &zero, &angle, &length);
  EXPECT_EQ(angle, 0);
  EXPECT_EQ(length, 0);
  angle = 5;
  // The return value is 0 here as in the successful call above, so only the untouched angle shows
  // that a null sheet was turned away.
  EXPECT_EQ(acmdGetAngleToCoordAxis(nullptr, &v, &angle, &length), 0);
  EXPECT_EQ(angle, 5);   // nothing written
}

}  // namespace
