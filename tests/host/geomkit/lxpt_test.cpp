// Crossings of plan segments and lines: inside, at an end within the tolerance, just beyond it,
// parallel, and lines that cross outside their segments.
#include <gtest/gtest.h>

#include <cmath>

#include "geomkit.h"
#include "lxpt.h"
#include "primkit.h"

namespace {

tagRLINE seg(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y1}}; }

TEST(Lxpt, SegmentsCrossInsideAndAtTheirEnds) {
  struct Case {
    tagRLINE a, b;
    int want;
    double x, y;
  } cases[] = {
      {seg(0, 0, 10, 0), seg(5, -5, 5, 5), 1, 5, 0},          // square across
      {seg(0, 0, 10, 10), seg(0, 10, 10, 0), 1, 5, 5},         // diagonals
      {seg(0, 0, 10, 0), seg(10, -5, 10, 5), 1, 10, 0},        // at the end of a
      {seg(0, 0, 10, 0), seg(10.0009, -5, 10.0009, 5), 1, 10.0009, 0},   // within the tolerance
      {seg(0, 0, 10, 0), seg(10.002, -5, 10.002, 5), 0, 0, 0},  // just beyond it
      {seg(0, 0, 10, 0), seg(0, 1, 10, 1), 0, 0, 0},           // parallel
      {seg(0, 0, 10, 0), seg(3, 0, 7, 0), 0, 0, 0},            // on one line
  };
  for (const Case& c : cases) {
    tagRPT p{-1, -1};
    EXPECT_EQ(lxptSegSeg(&c.a, &c.b, &p), c.want);
    if (c.want) {
      EXPECT_NEAR(p.x, c.x, 1e-9);
      EXPECT_NEAR(p.y, c.y, 1e-9);
    }
  }
}

TEST(Lxpt, LinesMeetBeyondTheirSegments) {
  const tagRLINE a = seg(0, 0, 1, 0), b = seg(5, 3, 5, 4);
  tagRPT p{};
  EXPECT_EQ(lxptSegSeg(&a, &b, &p), 0);
  ASSERT_EQ(lxptLineLine(&a, &b, &p), 1);
  EXPECT_NEAR(p.x, 5, 1e-12);
  EXPECT_NEAR(p.y, 0, 1e-12);
  const tagRLINE c = seg(0, 2, 1, 2), none = seg(0, 0, 0, 0);
  EXPECT_EQ(lxptLineLine(&a, &c, &p), 0);
  EXPECT_EQ(lxptLineLine(&a, &none, &p), 0);
}

TEST(Lxpt, PointInPolygon) {
  const tagRPT square[5] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
  struct Case {
    tagRPT p;
    int want;
  } cases[] = {{{50, 50}, 1}, {{0, 50}, 1}, {{100, 100}, 1}, {{100.0009, 50}, 1}, {{100.002, 50}, 0},
               {{-1, 50}, 0},  {{50, 150}, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(lchkposPtPoly(&c.p, square, 5), c.want) << c.p.x << " " << c.p.y;
    EXPECT_EQ(lchkposPtPoly(&c.p, square, 4), c.want) << c.p.x << " " << c.p.y;
  }
  // An L shape: the notch is outside.
  const tagRPT ell[6] = {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
  const tagRPT notch{75, 75}, arm{25, 75};
  EXPECT_EQ(lchkposPtPoly(&notch, ell, 6), 0);
  EXPECT_EQ(lchkposPtPoly(&arm, ell, 6), 1);
  EXPECT_EQ(lchkposPtPoly(&arm, ell, 2), 0);
}

// A segment against an endless line, and against a quarter arc of radius 100 round the origin
// from 0 to 90 degrees: the crossing nearest the segment's start, none outside the sweep.
TEST(Lxpt, SegmentAgainstLineAndArc) {
  const tagRLINE seg{{0, -50}, {0, 50}};
  const tagRLINE far{{10, 0}, {20, 0}}, para{{10, -50}, {10, 50}};
  tagRPT x{};
  ASSERT_EQ(lxptSegLine(&seg, &far, &x), 1);   // the line beyond the ends of its segment
  EXPECT_DOUBLE_EQ(x.y, 0);
  EXPECT_EQ(lxptSegLine(&para, &seg, &x), 0);
  const tagRLINE shortSeg{{0, 10}, {0, 50}};
  EXPECT_EQ(lxptSegLine(&shortSeg, &far, &x), 0);
  const tagRARC arc{{0, 0}, 100, 0, 90};
  struct Case {
    tagRLINE s;
    int want;
    double x, y;
  } cases[] = {
      {{{0, 0}, {200, 200}}, 1, 100 / std::sqrt(2.0), 100 / std::sqrt(2.0)},
      {{{200, 200}, {-200, -200}}, 1, 100 / std::sqrt(2.0), 100 / std::sqrt(2.0)},   // the other way through
      {{{0, 0}, {-200, -200}}, 0, 0, 0},                                              // outside the sweep
      {{{50, -10}, {150, -10}}, 0, 0, 0},                                             // below the start
      {{{100, -10}, {100, 10}}, 1, 100, 0},                                           // at the start angle
      {{{0, 0}, {50, 50}}, 0, 0, 0},                                                  // ends short of it
  };
  for (const Case& c : cases) {
    ASSERT_EQ(lxptArcSeg(&arc, &c.s, &x), c.want) << c.s.e.x << " " << c.s.e.y;
    if (!c.want) continue;
    EXPECT_NEAR(x.x, c.x, 1e-6);
    EXPECT_NEAR(x.y, c.y, 1e-6);
  }
  const tagRARC none{{0, 0}, 0, 0, 90};
  EXPECT_EQ(lxptArcSeg(&none, &cases[0].s, &x), 0);
}

TEST(Lxpt, LinesIn3dAreaAndSide) {
  const tagRVCT3 a{{0, 0, 0}, {10, 0, 0}};
  tagRPT3 x{};
  const tagRVCT3 up{{5, 0, -3}, {5, 0, 7}}, skew{{5, 1, -3}, {5, 1, 7}}, par{{0, 1, 0}, {10, 1, 0}};
  ASSERT_EQ(zlmGeom3dXptLineLine(&a, &up, &x), 1);
  EXPECT_DOUBLE_EQ(x.x, 5);
  EXPECT_DOUBLE_EQ(x.z, 0);
  EXPECT_EQ(zlmGeom3dXptLineLine(&a, &skew, &x), 0);
  EXPECT_EQ(zlmGeom3dXptLineLine(&a, &par, &x), 0);
  const tagRAREA box{0, 0, 100, 50};
  const tagRPT in{100, 25}, out{100.01, 25};
  EXPECT_EQ(lchkposPtArea(&in, &box), 1);
  EXPECT_EQ(lchkposPtArea(&out, &box), 0);
  const tagRAREA flat{0, 0, 100, 0};
  EXPECT_EQ(lfigAreaIsEmpty(&flat), 1);
  EXPECT_EQ(lfigAreaIsEmpty(&box), 0);
  const tagRPT n = B_CSeg({0, 0}, {0, 5}).CrossVct();
  EXPECT_DOUBLE_EQ(n.x, -1);   // left of a segment going up
  EXPECT_DOUBLE_EQ(n.y, 0);
  const tagRPT z = B_CSeg({1, 1}, {1, 1}).CrossVct();
  EXPECT_DOUBLE_EQ(z.x, 0);
  // Along a segment: its direction of unit length; none for a segment of no length.
  const tagRPT u = B_CSeg({1, 1}, {4, 5}).UnitVct();
  EXPECT_DOUBLE_EQ(u.x, 0.6);
  EXPECT_DOUBLE_EQ(u.y, 0.8);
  const tagRPT none = B_CSeg({1, 1}, {1, 1}).UnitVct();
  EXPECT_DOUBLE_EQ(none.x, 0);
  EXPECT_DOUBLE_EQ(none.y, 0);
}

}  // namespace

namespace {

TEST(Lxpt, LineAcrossAnArea) {
  const tagRAREA paper{-100, -50, 300, 150};
  const struct {
    const char* what;
    tagRLINE line;
    int n;
    tagRPT a, b;
  } cases[] = {
      {"level 0 across", {{0, 0}, {10, 0}}, 2, {-100, 0}, {300, 0}},
      {"run the other way", {{10, 0}, {0, 0}}, 2, {300, 0}, {-100, 0}},
      {"upright through x = 0", {{0, 0}, {0, 1}}, 2, {0, -50}, {0, 150}},
      {"along the top edge", {{0, 150}, {1, 150}}, 2, {-100, 150}, {300, 150}},
      {"above the paper", {{0, 200}, {1, 200}}, 0, {}, {}},
      {"through a corner only", {{-100, -50}, {-200, 50}}, 1, {-100, -50}, {}},
      {"diagonal", {{-100, -50}, {0, 50}}, 2, {-100, -50}, {100, 150}},
  };
  for (const auto& c : cases) {
    tagRPT out[2] = {};
    ASSERT_EQ(lxptAreaLine(&paper, &c.line, out), c.n) << c.what;
    if (c.n >= 1) {
      EXPECT_NEAR(out[0].x, c.a.x, 1e-9) << c.what;
      EXPECT_NEAR(out[0].y, c.a.y, 1e-9) << c.what;
    }
    if (c.n == 2) {
      EXPECT_NEAR(out[1].x, c.b.x, 1e-9) << c.what;
      EXPECT_NEAR(out[1].y, c.b.y, 1e-9) << c.what;
    }
  }
  const tagRLINE none{{5, 5}, {5, 5}};
  tagRPT out[2];
  EXPECT_EQ(lxptAreaLine(&paper, &none, out), 0) << "no length";
}

}  // namespace
