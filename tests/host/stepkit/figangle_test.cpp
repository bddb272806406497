// The direction of a line figure at a picked place: the segment nearest to the point, only for
// figures drawn as lines.
#include <gtest/gtest.h>

#include "bclb_figangle.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class FigAngle : public PartDrawing {
 protected:
  B_FigNode* lines(uint32_t kind, std::vector<tagRPT3> pts) {
    B_FigNode* n = figure(kind);
    hs::fig::data(n)->points = std::move(pts);
    return n;
  }
};

TEST_F(FigAngle, NearestSegmentOfLineFigures) {
  // A polyline: along +x, then up, then back toward -x.
  B_FigNode* poly = lines(0x38, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}});
  struct Case {
    tagRPT at;
    double angle;
    int segment;
  };
  const Case cases[] = {{{500, -10}, 0, 0}, {{1010, 500}, 90, 1}, {{500, 990}, 180, 2}};
  for (const Case& c : cases) {
    double a = -1;
    int seg = -1;
    ASSERT_EQ(bclbGetFigAngle(poly, &c.at, &a, &seg), 1);
    EXPECT_DOUBLE_EQ(a, c.angle);
    EXPECT_EQ(seg, c.segment);
  }
  double a = -1;
  const tagRPT at{0, 0};
  EXPECT_EQ(bclbGetFigAngle(lines(0x180, {{0, 0, 0}, {0, -500, 0}}), &at, &a, nullptr), 1);   // a grid line
  EXPECT_DOUBLE_EQ(a, 270);
  EXPECT_EQ(bclbGetFigAngle(lines(0x10, {{5, 5, 0}, {5, 5, 0}}), &at, &a, nullptr), 0);   // no length
  EXPECT_EQ(bclbGetFigAngle(lines(0x40, {{0, 0, 0}, {100, 0, 0}}), &at, &a, nullptr), 0);   // a circle
  EXPECT_EQ(bclbGetFigAngle(duct({0, 0, 0}, {1000, 0, 0}), &at, &a, nullptr), 0);           // a member
  EXPECT_EQ(bclbGetFigAngle(nullptr, &at, &a, nullptr), 0);
}

// A segment of a line figure by its index: its two points in plan, the number of segments and
// whether it is the last; nothing past the last segment or for a figure not drawn as lines.
TEST_F(FigAngle, TheSegmentOfALineFigureByItsIndex) {
  B_FigNode* poly = lines(0x38, {{0, 0, 5}, {1000, 0, 5}, {1000, 1000, 5}});
  tagRSEG seg{};
  int count = 0, last = -1;
  ASSERT_EQ(bclbElemToSeg(poly, 1, &seg, &count, &last), 1);
  EXPECT_DOUBLE_EQ(seg.s.x, 1000);
  EXPECT_DOUBLE_EQ(seg.s.y, 0);
  EXPECT_DOUBLE_EQ(seg.e.x, 1000);
  EXPECT_DOUBLE_EQ(seg.e.y, 1000);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(last, 1);
  ASSERT_EQ(bclbElemToSeg(poly, 0, &seg, nullptr, &last), 1);
  EXPECT_EQ(last, 0);
  EXPECT_DOUBLE_EQ(seg.e.x, 1000);
  EXPECT_EQ(bclbElemToSeg(poly, 2, &seg, nullptr, nullptr), 0);
  EXPECT_EQ(bclbElemToSeg(lines(0x40, {{0, 0, 0}, {100, 0, 0}}), 0, &seg, nullptr, nullptr), 0);
  EXPECT_EQ(bclbElemToSeg(duct({0, 0, 0}, {1000, 0, 0}), 0, &seg, nullptr, nullptr), 0);
  EXPECT_EQ(bclbElemToSeg(poly, 0, nullptr, nullptr, nullptr), 0);
}

}  // namespace
