// Plan lines by their coefficients: a point's distance, whether a segment reaches across, and the
// meeting of two unbounded segment figures.
#include <gtest/gtest.h>

#include "geomkit.h"
#include "lline_side.h"

namespace {

TEST(LineSide, CoefficientsGiveDistancesAndTheSidesOfTwoPoints) {
  // The line y = 100 along +x: its left normal points to +y.
  const tagRLINE line{{0, 100}, {50, 100}};
  double c[3];
  ASSERT_EQ(lfigCoeffLine1(&line, c), 1);
  EXPECT_NEAR(c[0], 0, 1e-12);
  EXPECT_NEAR(c[1], 1, 1e-12);
  EXPECT_NEAR(c[2], -100, 1e-12);
  const tagRPT above{10, 130}, below{-40, 60}, on{999, 100}, far{0, 400};
  EXPECT_NEAR(lfigLengPtLine(&above, c), 30, 1e-12);
  EXPECT_NEAR(lfigLengPtLine(&below, c), 40, 1e-12);
  struct Case {
    tagRPT p1, p2;
    int mode, want;
  } cases[] = {
      {above, below, 0, 1}, {below, above, 1, 1}, {above, far, 0, 0}, {above, far, 1, 0},
      {above, on, 0, 0},    {above, on, 1, 1},    {on, above, 1, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.p2.y * 10 + k.mode);
    EXPECT_EQ(lchkposPtPtLine(&k.p1, &k.p2, c, k.mode), k.want);
  }
  const tagRLINE none{{5, 5}, {5, 5}};
  double untouched[3] = {7, 7, 7};
  EXPECT_EQ(lfigCoeffLine1(&none, untouched), 0);
  EXPECT_EQ(untouched[0], 7);
}

TEST(LineSide, UnboundedSegmentFiguresMeetBeyondTheirEnds) {
  B_CForm a(BFORM_SEG, 0), b(BFORM_SEG, 0), c(BFORM_SEG, 0);
  a.Seg() = {{0, 0}, {10, 0}};
  b.Seg() = {{500, 300}, {500, 200}};   // its line meets a's far beyond both segments
  c.Seg() = {{0, 50}, {10, 50}};
  tagRPT at{};
  ASSERT_EQ(lxptUnFigUnFig(a, b, &at), 1);
  EXPECT_NEAR(at.x, 500, 1e-9);
  EXPECT_NEAR(at.y, 0, 1e-9);
  EXPECT_EQ(lxptUnFigUnFig(a, c, &at), 0);
  B_CForm poly(72, 0);
  EXPECT_EQ(lxptUnFigUnFig(a, poly, &at), 0);
}

}  // namespace
