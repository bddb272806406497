// The point layouts of member parts by drawing pattern and code: at each input only the points
// not yet given are laid, each from the first point and the reference length; and the points laid
// by the point builder's modes from a reference segment.
#include <gtest/gtest.h>

#include <cmath>

#include "ACC_Bsubset1.h"

namespace {

struct Case {
  const char* name;
  int pattern, kind;
  const char* code;
  int direction;
  bool centre;
  double length, width;
  int input;
  tagRPT3 given[4];   // the points before the layout
  tagRPT3 want[4];    // the points after it
  int added;          // points set
  double lengthAfter;
};

class PatternStage : public ::testing::TestWithParam<Case> {};

TEST_P(PatternStage, LaysThePointsNotYetGiven) {
  const Case& c = GetParam();
  tagACC_PatternStageIn in;
  in.drawPattern = c.pattern;
  in.figureKind = c.kind;
  in.code = c.code;
  in.direction = c.direction;
  in.centre = c.centre;
  in.length = c.length;
  in.width = c.width;
  in.input = c.input;
  tagRPT3 P[4] = {c.given[0], c.given[1], c.given[2], c.given[3]};
  int counter = 0, shift = 0;
  double length = 0;
  ASSERT_EQ(acmdBsubsetPatternStages(in, P, &counter, &length, &shift), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(P[i].x, c.want[i].x, 1e-9) << "P" << i;
    EXPECT_NEAR(P[i].y, c.want[i].y, 1e-9) << "P" << i;
    EXPECT_NEAR(P[i].z, c.want[i].z, 1e-9) << "P" << i;
  }
  EXPECT_EQ(counter, c.added);
  EXPECT_EQ(length, c.lengthAfter);
}

const tagRPT3 O{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Layouts, PatternStage,
    ::testing::Values(
        // Pattern 10 turned down (direction 4): P1 on P0, P2 one length along +x.
        Case{"Pattern10Down", 10, 1000, "X", 4, false, 50, 0, 1, {{100, 200, 300}, O, O, O},
             {{100, 200, 300}, {100, 200, 300}, {150, 200, 300}, O}, 2, 50},
        // Pattern 10, direction 1 by its end point: P1 one length along +x, P2 is P0 mirrored at P1.
        Case{"Pattern10Plan", 10, 1000, "X", 1, false, 100, 0, 1, {{0, 0, 5}, O, O, O},
             {{0, 0, 5}, {100, 0, 5}, {200, 0, 5}, O}, 2, 100},
        // The same pattern on a part of figure kind 1218 has no layout of its own.
        Case{"Pattern10Kind1218", 10, 1218, "X", 4, false, 50, 0, 1, {{100, 200, 300}, O, O, O},
             {{100, 200, 300}, O, O, O}, 0, 50},
        // A twisted reducer turned up doubles its length at the first input.
        Case{"ReducerUpDoubles", 0, 1000, "DDCTD01SCV", 3, false, 50, 0, 1, {O, O, O, O},
             {O, {100, -100, 0}, {-100, 0, 0}, O}, 2, 100},
        // Pattern 37 at input 3: P1 and P2 as picked, only P3 laid: 2L to the left of A->B from P2.
        Case{"Pattern37Third", 37, 1000, "X", 3, false, 100, 0, 3, {O, {0, 100, 0}, {50, -80, 0}, O},
             {O, {0, 100, 0}, {50, -80, 0}, {250, -80, 0}}, 1, 100},
        // The up-branch tee of direction 2 by its end point.
        Case{"BranchUpEnd", 0, 1000, "DDCTD92LUP", 2, false, 100, 0, 1, {O, O, O, O},
             {O, {0, -100, 0}, {0, -100, 0}, {-100, -100, 0}}, 3, 100},
        // Pattern 40 by its end point, direction 2, first input: W/2 back and L down, P3 W further.
        Case{"Pattern40First", 40, 1000, "X", 2, false, 100, 400, 1, {{1000, 0, 0}, O, O, O},
             {{1000, 0, 0}, {800, -100, 0}, {800, -100, 0}, {400, -100, 0}}, 3, 100},
        // Pattern 24 of the twisted codes in direction 1: none.
        Case{"Pattern24Skipped", 24, 1000, "DDCTDX2W00", 1, false, 100, 0, 1, {{7, 8, 9}, O, O, O},
             {{7, 8, 9}, O, O, O}, 0, 100},
        // The offset in direction 1: P2 one length beyond A and one to the left of A->B.
        Case{"OffsetPlan", 0, 1000, "DDCTD01OFF", 1, false, 100, 0, 1, {O, O, O, O},
             {O, {100, 0, 0}, {200, -100, 0}, O}, 2, 100}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PatternStageShift, Pattern40SecondInputAsksTheHalfSizeShift) {
  tagACC_PatternStageIn in;
  in.drawPattern = 40;
  in.direction = 2;
  in.length = 100;
  in.width = 400;
  in.input = 2;
  // P1 straight below P0: the offset runs a quarter turn clockwise of P1->P0, W/2 long.
  tagRPT3 P[4] = {{0, 0, 7}, {0, -100, 0}, O, O};
  int counter = 0, shift = 0;
  ASSERT_EQ(acmdBsubsetPatternStages(in, P, &counter, nullptr, &shift), 1);
  EXPECT_EQ(shift, 1);
  EXPECT_NEAR(P[1].x, -200, 1e-9);
  EXPECT_NEAR(P[1].y, -100, 1e-9);
  EXPECT_NEAR(P[1].z, 7, 1e-9);   // P0's level
  EXPECT_NEAR(P[3].x, -600, 1e-9);
  EXPECT_EQ(counter, 3);
}

// The points the builder lays from a reference segment by its mode, worked out by hand: A at
// (100, 0) and level 50, B at the origin, L 10, angle 1 30 and angle 2 60 degrees.
TEST(ModePoint, EachModeFromTheReferenceSegment) {
  struct Mode {
    int mode;
    bool mirrored;
    double x, y;
  };
  const double h = 100 * std::sqrt(0.5), r3 = 100 * std::sqrt(3.0) / 2;
  const Mode modes[] = {
      {1, false, 100, 0},
      // u = (-10, 0): left of it is -y, right +y
      {2, false, 100, -10},
      {3, false, 100, 10},
      {4, false, 110, 0},
      {5, false, 90, 0},
      {6, false, 90, -10},
      // B turned about A (100 long) by 135, 150 and 120 degrees counter-clockwise
      {16, false, 100 + h, -h},
      {17, false, 100 + r3, -50},
      {18, false, 150, -r3},
      // mirrored at the segment's line
      {17, true, 100 + r3, 50},
      {18, true, 150, r3},
      {3, true, 100, -10},
      {101, false, 200, 0},
      {201, false, 90, 0},
  };
  const tagRPT3 A{100, 0, 50}, B{0, 0, 0};
  for (const Mode& m : modes) {
    tagRPT3 p{};
    ASSERT_TRUE(acmdBsubsetModePoint(m.mode, A, B, 10, 30, 60, m.mirrored, &p)) << m.mode;
    EXPECT_NEAR(p.x, m.x, 1e-9) << m.mode << (m.mirrored ? " mirrored" : "");
    EXPECT_NEAR(p.y, m.y, 1e-9) << m.mode << (m.mirrored ? " mirrored" : "");
    EXPECT_EQ(p.z, 50) << m.mode;   // A's level
  }
  tagRPT3 p{};
  EXPECT_FALSE(acmdBsubsetModePoint(0, A, B, 10, 30, 60, false, &p));
  // A segment of no length: B moved by -L along y first, so "back" lies +L along y.
  ASSERT_TRUE(acmdBsubsetModePoint(4, B, B, 10, 30, 60, false, &p));
  EXPECT_NEAR(p.x, 0, 1e-9);
  EXPECT_NEAR(p.y, 10, 1e-9);
}

}  // namespace
