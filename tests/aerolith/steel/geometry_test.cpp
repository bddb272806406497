// The steel support's orientation codes under the two keys, its axis and flange for each code,
// the least length, and the panel's level spin and pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "ACD/AcmdSteel.h"
#include "ACD_SteelDlg.h"

namespace {

TEST(SteelGeometry, MirrorAndTurn) {
  const int mirrored[9] = {0, 2, 1, 4, 3, 6, 5, 8, 7};
  const int turned[9] = {0, 3, 4, 5, 6, 7, 8, 1, 2};
  for (int o = 1; o <= 8; ++o) {
    EXPECT_EQ(acmdSteelMirror(o), mirrored[o]) << o;
    EXPECT_EQ(acmdSteelRotate(o), turned[o]) << o;
  }
  EXPECT_EQ(acmdSteelMirror(0), 0);
  EXPECT_EQ(acmdSteelRotate(9), 9);
}

TEST(SteelGeometry, AxisAndFlangeOfEachCode) {
  // A support along +y: the flange of codes 1, 2 points down, 3, 4 to the right of the axis
  // (the member's -y turned onto +y is +x), 5, 6 up, 7, 8 to the left.
  struct Case {
    int o;
    double sy, ey;       // start and end along y
    double dx, dz;       // direction point minus start
  } cases[] = {{1, 0, 2000, 0, -1}, {2, 2000, 0, 0, -1}, {3, 0, 2000, 1, 0}, {4, 2000, 0, -1, 0},
               {5, 0, 2000, 0, 1},  {6, 2000, 0, 0, 1},  {7, 0, 2000, -1, 0}, {8, 2000, 0, 1, 0}};
  for (const Case& c : cases) {
    tagRPT3 a[3];
    ASSERT_TRUE(acmdSteelAxis({0, 0, 100}, {0, 2000, 100}, c.o, 100, a)) << c.o;
    EXPECT_NEAR(a[0].y, c.sy, 1e-9) << c.o;
    EXPECT_NEAR(a[1].y, c.ey, 1e-9) << c.o;
    EXPECT_NEAR(a[2].x - a[0].x, c.dx, 1e-9) << c.o;
    EXPECT_NEAR(a[2].z - a[0].z, c.dz, 1e-9) << c.o;
  }
  tagRPT3 a[3];
  EXPECT_FALSE(acmdSteelAxis({0, 0, 0}, {0, 2000, 0}, 0, 100, a));
  EXPECT_FALSE(acmdSteelAxis({5, 5, 5}, {5, 5, 5}, 1, 100, a));
}

TEST(SteelGeometry, ShortSupportIsMadeTheLeastLength) {
  tagRPT3 a[3];
  // 60 long: made 100, beyond the second point; the first point stays.
  ASSERT_TRUE(acmdSteelAxis({0, 0, 0}, {60, 0, 0}, 1, 100, a));
  EXPECT_DOUBLE_EQ(a[0].x, 0);
  EXPECT_DOUBLE_EQ(a[1].x, 100);
  // Exactly the least length, or longer: as given.
  ASSERT_TRUE(acmdSteelAxis({0, 0, 0}, {100, 0, 0}, 1, 100, a));
  EXPECT_DOUBLE_EQ(a[1].x, 100);
  // Even codes start at the (moved) second point.
  ASSERT_TRUE(acmdSteelAxis({0, 0, 0}, {-60, 0, 0}, 2, 100, a));
  EXPECT_DOUBLE_EQ(a[0].x, -100);
  EXPECT_DOUBLE_EQ(a[1].x, 0);
}

// The orientation read back from a member's three vertex points, for the axis along +x: the
// direction point below (code 1), to the right (3), above (5) and to the left (7) of the axis,
// one more when the run goes on from end 0; a vertical axis gives 0, and an axis that none of the
// three test lines through the direction point meets gives 0 (1 at end 0).
TEST(SteelGeometry, OrientationFromTheVertexPoints) {
  struct Case {
    tagRPT3 p2;
    int end1, end0;
  } cases[] = {{{0, 0, -1}, 1, 2}, {{0, -1, 0}, 3, 4}, {{0, 0, 1}, 5, 6}, {{0, 1, 0}, 7, 8}};
  for (const Case& c : cases) {
    EXPECT_EQ(acmdSteelOrientation({0, 0, 0}, {2000, 0, 0}, c.p2, 1), c.end1) << c.p2.y << " " << c.p2.z;
    EXPECT_EQ(acmdSteelOrientation({0, 0, 0}, {2000, 0, 0}, c.p2, 0), c.end0) << c.p2.y << " " << c.p2.z;
  }
  EXPECT_EQ(acmdSteelOrientation({0, 0, 0}, {0, 0, 2000}, {1, 0, 0}, 1), 0);
  EXPECT_EQ(acmdSteelOrientation({0, 0, 0}, {0, 0, 2000}, {1, 0, 0}, 0), 0);
  EXPECT_EQ(acmdSteelOrientation({0, 0, 0}, {1000, 1000, 0}, {500, 0, 100}, 1), 0);
  EXPECT_EQ(acmdSteelOrientation({0, 0, 0}, {1000, 1000, 0}, {500, 0, 100}, 0), 1);
  // Each code of acmdSteelAxis read back as itself (odd codes from end 1, even from end 0).
  for (int o = 1; o <= 8; ++o) {
    tagRPT3 a[3];
    ASSERT_TRUE(acmdSteelAxis({0, 0, 100}, {0, 2000, 100}, o, 100, a));
    EXPECT_EQ(acmdSteelOrientation(a[0], a[1], a[2], o % 2 ? 1 : 0), o) << o;
  }
}

TEST(SteelGeometry, EdgeLineAndPointsAlong) {
  tagRVCT3 e{};
  // Off the axis (0,0,0)-(1000,0,0) by 50 towards the direction point (0,0,-1), or across the
  // plane of the two with the normal.
  acmdSteelOffsetEdge(50, {0, 0, 0}, {1000, 0, 0}, {0, 0, -1}, 0, 0, &e);
  EXPECT_DOUBLE_EQ(e.s.z, -50);
  EXPECT_DOUBLE_EQ(e.e.x, 1000);
  acmdSteelOffsetEdge(50, {0, 0, 0}, {1000, 0, 0}, {0, 0, -1}, 0, 1, &e);
  EXPECT_DOUBLE_EQ(e.s.x, 1000);   // swapped
  acmdSteelOffsetEdge(50, {0, 0, 0}, {1000, 0, 0}, {0, 0, -1}, 1, 0, &e);
  EXPECT_DOUBLE_EQ(std::fabs(e.s.y), 50);
  EXPECT_DOUBLE_EQ(e.s.z, 0);
  acmdSteelOffsetEdge(50, {0, 0, 0}, {1000, 0, 0}, {0, 0, -1}, 0, 2, &e);
  EXPECT_DOUBLE_EQ(e.e.x, 0);
  tagRPT3 p{};
  acmdSteelPtBeyondEnd({{0, 0, 0}, {100, 0, 0}}, 40, &p);
  EXPECT_DOUBLE_EQ(p.x, 140);
  acmdSteelPtBeyondEnd({{0, 0, 0}, {100, 0, 0}}, -40, &p);
  EXPECT_DOUBLE_EQ(p.x, 60);
  acmdSteelPtAlong({5, 5, 5}, {{0, 0, 0}, {0, 10, 0}}, 3, &p);
  EXPECT_DOUBLE_EQ(p.y, 8);
  EXPECT_DOUBLE_EQ(p.x, 5);
  tagACD_SteelRec r;
  r.orientation = 7;
  acmdSteelRecInit(r);
  EXPECT_EQ(r.orientation, 1);
  EXPECT_EQ(r.node, nullptr);
}

TEST(SteelPanel, LevelSpinAndPictures) {
  struct Case {
    double v;
    int delta;
    double want;
  } cases[] = {{999999, -1, 1000000}, {999990, -1, 1000000}, {999980, -1, 999990}, {1000000, -1, 1000000},
               {-1000000, 1, -1000000}, {-999995, 1, -1000000}, {0, 1, -10}, {0, -1, 10}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ACD_SteelDlg::SpinLevel(c.v, c.delta, 10), c.want) << c.v;
  EXPECT_EQ(ACD_SteelDlg::PictureId(0, 1, 0), 5042);
  EXPECT_EQ(ACD_SteelDlg::PictureId(0, 3, 1), 5047);
  EXPECT_EQ(ACD_SteelDlg::PictureId(1, 8, 0), 5058 + 14);
  EXPECT_EQ(ACD_SteelDlg::PictureId(2, 8, 1), 5074 + 15);
}

}  // namespace
