// The crossings of a line with an area's border, and a segment's ends moved along it.
#include <gtest/gtest.h>

#include "lxpt_area.h"

namespace {

TEST(LxptLineArea, CrossesTheBorderWhereTheUnboundedLineMeetsIt) {
  const tagRAREA area{0, 0, 100, 50};
  const struct {
    tagRLINE line;
    int count;
    tagRPT first, second;
  } cases[] = {
      {{{10, 20}, {20, 20}}, 2, {0, 20}, {100, 20}},        // inside, along x: both sides
      {{{20, 20}, {10, 20}}, 2, {100, 20}, {0, 20}},        // the other way: in its own order
      {{{-50, -50}, {-40, -40}}, 2, {0, 0}, {50, 50}},      // outside, through a corner and a side
      {{{0, 60}, {10, 60}}, 0, {}, {}},                     // beside the area
      {{{0, 50}, {10, 50}}, 2, {0, 50}, {100, 50}},         // along the top side
      {{{150, 0}, {100, 50}}, 1, {100, 50}, {}},            // touching the corner only
  };
  for (const auto& c : cases) {
    tagRPT at[2]{};
    ASSERT_EQ(lxptLineArea(&c.line, &area, at), c.count) << c.line.s.x << "," << c.line.s.y;
    if (c.count > 0) {
      EXPECT_NEAR(at[0].x, c.first.x, 1e-9);
      EXPECT_NEAR(at[0].y, c.first.y, 1e-9);
    }
    if (c.count > 1) {
      EXPECT_NEAR(at[1].x, c.second.x, 1e-9);
      EXPECT_NEAR(at[1].y, c.second.y, 1e-9);
    }
  }
  const tagRLINE point{{5, 5}, {5, 5}};
  tagRPT at[2];
  EXPECT_EQ(lxptLineArea(&point, &area, at), 0);
}

TEST(BCSegFat, MovesEachEndAlongTheSegmentAndKeepsASegmentWithNothingLeft) {
  tagRLINE seg{{0, 0}, {100, 0}};
  EXPECT_DOUBLE_EQ(B_CSeg_Fat(&seg, -10, -30), 60);
  EXPECT_NEAR(seg.s.x, 10, 1e-9);
  EXPECT_NEAR(seg.e.x, 70, 1e-9);
  EXPECT_DOUBLE_EQ(B_CSeg_Fat(&seg, 5, 0), 65);   // longer at its start only
  EXPECT_NEAR(seg.s.x, 5, 1e-9);
  // Shortened by its whole length or more: nothing left, the segment untouched.
  EXPECT_LE(B_CSeg_Fat(&seg, -40, -25), 0);
  EXPECT_NEAR(seg.s.x, 5, 1e-9);
  EXPECT_NEAR(seg.e.x, 70, 1e-9);
  tagRLINE diag{{0, 0}, {30, 40}};
  EXPECT_DOUBLE_EQ(B_CSeg_Fat(&diag, 0, -25), 25);
  EXPECT_NEAR(diag.e.x, 15, 1e-9);
  EXPECT_NEAR(diag.e.y, 20, 1e-9);
}

}  // namespace
