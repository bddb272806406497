// The turn and reversal geometry of "bhoko" on vertex lists laid out as the part engine keeps
// members: checked against where the points must end up, worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ACD/AcmdBhok.h"

namespace {

// Feeds small hand-made vertex lists to the turn and reversal calls and compares the points that
// come out with worked-out ones. The turning and reversing tests first let acmdBHokoKeep fill a
// kept record from the list, then hand list and record together to each turn or reversal, so both
// must move in step. Write-back is given the record and a fresh member, which shows what the
// record alone carries. acmdBHokoReversePoints stands apart: it takes a shape and a point list and
// fills an array of the caller. Points are compared per coordinate within 1e-6, and a mismatch
// does not stop the test.
void near(const tagRPT3& a, const tagRPT3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-6) << what;
  EXPECT_NEAR(a.y, b.y, 1e-6) << what;
  EXPECT_NEAR(a.z, b.z, 1e-6) << what;
}

// A valve along x: centre P0 at 100, ends at 0 and 250, handle P3 100 above the centre.
std::vector<tagRPT3> valve(double centre) { return {{centre, 0, 0}, {0, 0, 0}, {250, 0, 0}, {centre, 0, 100}}; }

TEST(BhokoTurn, EachPatternComesBackAfterAFullTurn) {
  struct Case {
    int16_t pattern;
    // Turns that make a full circle: 8 means steps of 45 degrees, 4 means steps of 90.
    int turns;
    std::vector<tagRPT3> pts;
    // Index of the point that is watched. It must lie off the turning axis, or it would seem to be
    // back after every turn.
    size_t turned;
  };
  const std::vector<tagRPT3> tee = {{0, 0, 0}, {-100, 0, 0}, {100, 0, 0}, {0, 0, 80}, {0, 80, 0}};
  const std::vector<tagRPT3> six = {{0, 0, 0}, {-100, 0, 0}, {100, 0, 0}, {50, 0, 0}, {0, 0, 0}, {0, 0, 150}};
  const std::vector<tagRPT3> t31 = {{0, 0, 0}, {200, 0, 0}, {0, 0, 150}};
  const Case cases[] = {{ACMD_BHOKO_TWO_PORT, 8, valve(100), 3}, {ACMD_BHOKO_TYPE25, 8, valve(125), 3},
                        {ACMD_BHOKO_THREE_PORT, 8, tee, 4},       {ACMD_BHOKO_TYPE6, 4, six, 5},
                        {ACMD_BHOKO_TYPE22, 4, six, 5},           {ACMD_BHOKO_TYPE31, 4, t31, 2}};
  for (const Case& c : cases) {
    std::vector<tagRPT3> p = c.pts;
    tagACMD_BHokoKept k;
    ASSERT_TRUE(acmdBHokoKeep(c.pattern, p, &k)) << c.pattern;
    for (int i = 1; i <= c.turns; ++i) {
      ASSERT_TRUE(acmdBHokoTurn(c.pattern, &p, &k, false, 0, 0));
      // The absolute differences of the three coordinates are summed, so a shift along any axis
      // counts as not back.
      const bool back = std::fabs(p[c.turned].x - c.pts[c.turned].x) + std::fabs(p[c.turned].y - c.pts[c.turned].y) +
                            std::fabs(p[c.turned].z - c.pts[c.turned].z) < 1e-6;
      // Checks both ways: with 8 turns the point must be away after turns 1 to 7 and back after
      // the 8th. A turn that moved nothing would already fail at i = 1.
      EXPECT_EQ(back, i == c.turns) << "pattern " << c.pattern << " after " << i << " turns";
    }
  }
}

TEST(BhokoTurn, TwoPortHandleTurnsAboutTheAxisAndIsWrittenBack) {
  std::vector<tagRPT3> p = valve(100);
  tagACMD_BHokoKept k;
  ASSERT_TRUE(acmdBHokoKeep(ACMD_BHOKO_TWO_PORT, p, &k));
  ASSERT_TRUE(acmdBHokoTurn(ACMD_BHOKO_TWO_PORT, &p, &k, false, 0, 0));
  ASSERT_TRUE(acmdBHokoTurn(ACMD_BHOKO_TWO_PORT, &p, &k, false, 0, 0));
  // Two turns of 45 degrees about +x carry the handle from +z to -y: still 100 from the axis.
  near(p[3], {100, -100, 0}, "handle");
  // This member was not turned, so the new handle position can come from the kept record alone,
  // while the ends must stay where they were.
  std::vector<tagRPT3> member = valve(100);
  ASSERT_TRUE(acmdBHokoWriteBack(ACMD_BHOKO_TWO_PORT, k, &member));
  near(member[3], {100, -100, 0}, "written handle");
  near(member[1], {0, 0, 0}, "end 1 kept");
  near(member[2], {250, 0, 0}, "end 2 kept");
}

TEST(BhokoTurn, SizeSwapScalesTheTurnedPointByTheSizes) {
  // A 300 x 150 port: the point 150 from the centre goes to 75 and then turns by 90 degrees.
  std::vector<tagRPT3> p = {{0, 0, 0}, {-100, 0, 0}, {100, 0, 0}, {50, 0, 0}, {0, 0, 0}, {0, 0, 150}};
  tagACMD_BHokoKept k;
  ASSERT_TRUE(acmdBHokoKeep(ACMD_BHOKO_TYPE6, p, &k));
  // The sizes give the factor 150 / 300 = 0.5, so 150 becomes 75, and the quarter turn then
  // carries +z to -y.
  ASSERT_TRUE(acmdBHokoTurn(ACMD_BHOKO_TYPE6, &p, &k, true, 300, 150));
  near(p[5], {0, -75, 0}, "P5");
  // The kept record has to take the scaled point too, since write-back reads the record and not
  // the list.
  near(k.k[3], {0, -75, 0}, "kept P5");
}

// The centre is mirrored between the ends: 0 + 250 - 125 = 125, so it stays, and the handle above
// it stays as well.
TEST(BhokoReverse, CentredValveOnlyExchangesItsEnds) {
  std::vector<tagRPT3> p = valve(125);
  tagACMD_BHokoKept k;
  ASSERT_TRUE(acmdBHokoKeep(ACMD_BHOKO_TWO_PORT, p, &k));
  ASSERT_TRUE(acmdBHokoReverse(ACMD_BHOKO_TWO_PORT, &p, &k));
  near(p[0], {125, 0, 0}, "centre");
  near(p[1], {250, 0, 0}, "P1");
  near(p[2], {0, 0, 0}, "P2");
  near(p[3], {125, 0, 100}, "handle");
}

TEST(BhokoReverse, OffCentreValveMovesItsCentreAndHandleAlongTheAxis) {
  // Centre 100 from end 0 and 150 from end 250: reversed, it stands 100 from the end at 250.
  std::vector<tagRPT3> p = valve(100);
  tagACMD_BHokoKept k;
  ASSERT_TRUE(acmdBHokoKeep(ACMD_BHOKO_TWO_PORT, p, &k));
  ASSERT_TRUE(acmdBHokoReverse(ACMD_BHOKO_TWO_PORT, &p, &k));
  // 0 + 250 - 100 = 150. The handle moves by the same 50 along x and keeps its height of 100.
  near(p[0], {150, 0, 0}, "centre");
  near(p[3], {150, 0, 100}, "handle");
  std::vector<tagRPT3> member = valve(100);
  ASSERT_TRUE(acmdBHokoWriteBack(ACMD_BHOKO_TWO_PORT, k, &member));
  near(member[0], {150, 0, 0}, "written centre");
  near(member[1], {250, 0, 0}, "written P1");
  // Twice reversed, the valve is as it was.
  ASSERT_TRUE(acmdBHokoReverse(ACMD_BHOKO_TWO_PORT, &p, &k));
  for (int i = 0; i < 4; ++i) near(p[i], valve(100)[i], "twice reversed");
}

TEST(BhokoReverse, Type31ExchangesItsEndsAndCarriesItsPoint) {
  // P2 stands above P1, and stays above P1 when the ends are exchanged.
  std::vector<tagRPT3> p = {{0, 0, 0}, {200, 0, 0}, {200, 0, 150}};
  tagACMD_BHokoKept k;
  // P2 follows P1 from x = 200 to x = 0 with its height of 150 unchanged.
  ASSERT_TRUE(acmdBHokoKeep(ACMD_BHOKO_TYPE31, p, &k));
  ASSERT_TRUE(acmdBHokoReverse(ACMD_BHOKO_TYPE31, &p, &k));
  near(p[0], {200, 0, 0}, "P0");
  near(p[1], {0, 0, 0}, "P1");
  near(p[2], {0, 0, 150}, "P2");
}

TEST(BhokoPattern, TooFewVerticesAreRefused) {
  const std::vector<tagRPT3> three = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  tagACMD_BHokoKept k;
  // The least vertex count depends on the pattern: three points are refused here but are enough
  // for type 31 below, and the four of a valve are too few for a three-port. Pattern 7 is refused
  // even with four.
  EXPECT_FALSE(acmdBHokoKeep(ACMD_BHOKO_TWO_PORT, three, &k));
  EXPECT_FALSE(acmdBHokoKeep(ACMD_BHOKO_THREE_PORT, valve(100), &k));
  EXPECT_FALSE(acmdBHokoKeep(7, valve(100), &k));
  EXPECT_TRUE(acmdBHokoKeep(ACMD_BHOKO_TYPE31, three, &k));
}

TEST(BhokoReversePoints, ListsByKindOfMember) {
  // Point a is the origin, so the coordinates of the others are also their offsets from the first
  // point, which makes the expected results easy to work out.
  const tagRPT3 a{0, 0, 0}, b{100, 0, 0}, c{0, 50, 0}, d{100, 50, 0}, e{10, 10, 0}, f{20, 20, 0}, g{30, 30, 0};
  struct Case {
    const char* what;
    tagACMD_BHokoShape shape;
    std::vector<tagRPT3> in;
    std::vector<tagRPT3> out;   // empty: no reversal
  };
  // Some rows carry an offset instead of just reordering. In "rect straight" c lies (0, 50) from a
  // and ends up (0, 50) from b, at (100, 50); item 1407 takes the offset negated, giving (100,
  // -50). Round shape 40 swaps its last two points and mirrors them through a.
  const Case cases[] = {
      {"straight pipe", {0x8, -1, 0, 0}, {a, b}, {b, a}},
      {"pipe part", {0x8, -1, 0, 0}, {a, b, c, d}, {a, c, b, d}},
      {"rect straight", {0x2, 0x00, 0, 0}, {a, b, c}, {b, a, {100, 50, 0}}},
      {"rect elbow", {0x2, 0x40, 0, 0}, {a, b, c, d, e}, {c, d, a, b, e}},
      {"rect 0x50", {0x2, 0x50, 0, 0}, {a, b, c, d, e, f}, {a, b, e, f, c, d}},
      {"rect 0x60 other", {0x2, 0x60, 0, 0}, {a, b, c, d, e, f}, {c, d, a, b, e, f}},
      {"rect 0x60 item 1130", {0x2, 0x60, 1130, 0}, {a, b, c, d, e, f}, {a, b, e, f, c, d}},
      {"rect unknown type", {0x2, 0x99, 0, 0}, {a, b, c}, {}},
      {"rect bit 0x1000 is no duct", {0x2 | 0x1000, 0x00, 0, 0}, {a, b, c}, {}},
      {"item 1435", {0x10, -1, 1435, 0}, {a, b, c}, {b, a, c}},
      {"item 1407", {0x10, -1, 1407, 0}, {a, b, c}, {b, a, {100, -50, 0}}},
      {"item 1521", {0x10, -1, 1521, 0}, {a, b, c, d}, {a, c, b, d}},
      {"round shape 40", {0x4, -1, 0, 40}, {a, b, c, d, e}, {a, c, b, {-10, -10, 0}, {-100, -50, 0}}},
      {"pipe bit 0x8000", {0x8 | 0x8000, -1, 0, 0}, {a, b}, {}},
      {"round item 23400", {0x4, -1, 23400, 0}, {a, b, g}, {b, a, {130, 30, 0}}},
      {"other member", {0x1, -1, 0, 0}, {a, b}, {}},
  };
  for (const Case& t : cases) {
    tagRPT3 q[20];
    const int r = acmdBHokoReversePoints(t.shape, t.in, q);
    EXPECT_EQ(r, t.out.empty() ? 0 : 1) << t.what;
    // Without a reversal the array has no expected contents, so its points are not looked at.
    if (r != 1) continue;
    for (size_t i = 0; i < t.out.size(); ++i) near(q[i], t.out[i], t.what);
  }
}

// The axis runs from the first to the last point, along x here, so a half turn keeps x = 50 and
// negates y and z. The same flags without shape 21 exchange the two middle points instead, as the
// "pipe part" row shows.
TEST(BhokoReversePoints, ShapeTwentyOneTurnsItsSidePointsHalfAboutTheEnds) {
  tagACMD_BHokoShape s{0x8, -1, 0, 21};
  const std::vector<tagRPT3> p = {{0, 0, 0}, {50, 20, 0}, {50, 0, 30}, {100, 0, 0}};
  tagRPT3 q[20];
  ASSERT_EQ(acmdBHokoReversePoints(s, p, q), 1);
  near(q[1], {50, -20, 0}, "Q1");
  near(q[2], {50, 0, -30}, "Q2");
  near(q[3], {100, 0, 0}, "Q3");
}

}  // namespace
