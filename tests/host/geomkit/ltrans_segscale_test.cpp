// An angle brought into one turn and a segment scaled about a centre.
#include <gtest/gtest.h>

#include "geomkit.h"
#include "ltrans_segscale.h"

namespace {

TEST(LimitAngle, AnglesComeIntoOneTurnAndAWholeTurnIsExactlyZero) {
  struct Case {
    double in, want;
  } cases[] = {
      {30, 30}, {-30, 330}, {390, 30}, {360, 0}, {-360, 0}, {720.0000000001, 0}, {359.5, 359.5}, {0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    const double got = lfigAdjustLimitAng(c.in);
    EXPECT_NEAR(got, c.want, 1e-9);
    if (c.want == 0) {
      EXPECT_EQ(got, 0.0);
    }
  }
}

TEST(SegmentScale, BothEndsScaleAboutTheCentreAlongEachAxis) {
  struct Case {
    double fx, fy;
    tagRPT centre;
    tagRSEG in, want;
  } cases[] = {
      {10, 10, {0, 0}, {{1, 2}, {3, 4}}, {{10, 20}, {30, 40}}},
      {10, 10, {3, 4}, {{1, 2}, {3, 4}}, {{-17, -16}, {3, 4}}},   // about its own end: that end stays
      {2, 0.5, {100, 100}, {{200, 300}, {0, 100}}, {{300, 200}, {-100, 100}}},
  };
  for (const Case& c : cases) {
    tagRSEG out{};
    ltransXYScaleSeg(&c.in, &c.centre, c.fx, c.fy, &out);
    EXPECT_DOUBLE_EQ(out.s.x, c.want.s.x);
    EXPECT_DOUBLE_EQ(out.s.y, c.want.s.y);
    EXPECT_DOUBLE_EQ(out.e.x, c.want.e.x);
    EXPECT_DOUBLE_EQ(out.e.y, c.want.e.y);
  }
  // In place, and about the origin without a centre.
  tagRSEG seg{{1, 1}, {2, 3}};
  ltransXYScaleSeg(&seg, nullptr, 3, -1, &seg);
  EXPECT_DOUBLE_EQ(seg.s.x, 3);
  EXPECT_DOUBLE_EQ(seg.s.y, -1);
  EXPECT_DOUBLE_EQ(seg.e.x, 6);
  EXPECT_DOUBLE_EQ(seg.e.y, -3);
}

TEST(SegmentScale, APointIsScaledAboutTheCentreOrTheOrigin) {
  tagRPT p{300, -100};
  ltransScalePt(&p, nullptr, 0.5, &p);
  EXPECT_NEAR(p.x, 150, 1e-9);
  EXPECT_NEAR(p.y, -50, 1e-9);
  const tagRPT c{100, 100};
  tagRPT out{};
  const tagRPT in{300, 100};
  ltransScalePt(&in, &c, 3, &out);
  EXPECT_NEAR(out.x, 700, 1e-9);
  EXPECT_NEAR(out.y, 100, 1e-9);
}

}  // namespace

#include "lhzline.h"

namespace {

TEST(HorizontalLine, ASegmentCrossesAtItsHeightAndTheLineThroughItBeyondItsEnds) {
  struct Case {
    tagRSEG seg;
    int infinite;
    double y;
    int want;
    double x;
  } cases[] = {
      {{{0, 0}, {10, 10}}, 0, 5, 1, 5},
      {{{0, 0}, {10, 10}}, 0, 10, 1, 10},    // at its end
      {{{0, 0}, {10, 10}}, 0, 12, 0, 0},     // beyond its end
      {{{0, 0}, {10, 10}}, 1, 12, 1, 12},    // the line through it
      {{{3, 4}, {3, -6}}, 0, 0, 1, 3},       // vertical
      {{{0, 2}, {9, 2}}, 1, 2, 0, 0},        // horizontal: no crossing
  };
  for (const Case& c : cases) {
    tagRPT p{-1, -1};
    const tagRHZLINE h{c.y};
    EXPECT_EQ(lxptSegHzLine(&c.seg, c.infinite, &h, &p), c.want);
    if (c.want) {
      EXPECT_DOUBLE_EQ(p.x, c.x);
      EXPECT_DOUBLE_EQ(p.y, c.y);
    }
  }
}

}  // namespace

namespace {

TEST(SegmentScale, OneFactorScalesBothEndsAboutTheCentreAndKeepsTheCentre) {
  // A mark of 200 across (1000, 500) made 50 long about its own mid-point.
  tagRSEG seg{{900, 500}, {1100, 500}};
  const tagRPT mid{1000, 500};
  ltransScaleSeg(&seg, &mid, 0.25, &seg);
  EXPECT_NEAR(seg.s.x, 975, 1e-9);
  EXPECT_NEAR(seg.e.x, 1025, 1e-9);
  EXPECT_NEAR(seg.s.y, 500, 1e-9);
  // About the origin, a negative factor turns the segment through the centre.
  tagRSEG out{};
  const tagRSEG in{{1, 2}, {3, 4}};
  ltransScaleSeg(&in, nullptr, -2, &out);
  EXPECT_NEAR(out.s.x, -2, 1e-9);
  EXPECT_NEAR(out.e.y, -8, 1e-9);
}

}  // namespace
