// Where a plan span along a part's axis meets the part, and a stretch of a flexible duct's axis.
#include <gtest/gtest.h>

#include <vector>

#include "part_drawing.h"
#include "zbzi.h"

namespace {

class ChknVect : public PartDrawing {};

TEST_F(ChknVect, ASpanAlongAStraightTellsWhichOfItsEndsItHolds) {
  // A duct from x 1000 to x 3000; the spans run along it, given in either order.
  B_FigNode* d = duct({1000, 0, 0}, {3000, 0, 0});
  ASSERT_TRUE(d);
  Z_CBzi bzi(d, 1);
  struct Case {
    double a, b;
    int answer;
    int16_t start, end;
  } cases[] = {
      {0, 500, -1, -1, -1},      // before it
      {0, 1000, -1, -1, -1},     // touches its start only
      {3000, 4000, -1, -1, -1},  // touches its far end only
      {0, 1500, 1, 0, 1},        // holds its start
      {2500, 4000, 2, 0, 1},     // holds its far end
      {4000, 2500, 2, 0, 1},
      {500, 3500, 0, 0, 1},      // holds the whole of it
      {1500, 2500, 3, 0, 1},     // inside it
      {2500, 1500, 3, 0, 1},
  };
  for (const Case& c : cases) {
    const tagRPT p1{c.a, 40}, p2{c.b, -40};
    int16_t s = -1, e = -1;
    EXPECT_EQ(bzi.GetChknVectPtPt(&p1, &p2, &s, &e), c.answer) << c.a << " " << c.b;
    if (c.answer != -1) {
      EXPECT_EQ(s, c.start);
      EXPECT_EQ(e, c.end);
    }
  }
}

TEST_F(ChknVect, AFlexibleDuctGivesTheStretchesOfItsAxisAndTheSpanTheStretchesItCovers) {
  // (0,0) -> (1000,0) -> (1000,1000) -> (2000,1000).
  B_FigNode* flex = flexDuct({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}});
  ASSERT_TRUE(flex);
  Z_CBzi bzi(flex, 1);
  tagRPT3 seg[2]{};
  ASSERT_EQ(bzi.GetFlexPartsSeg(1, 2, seg), 1);
  EXPECT_DOUBLE_EQ(seg[0].x, 1000);
  EXPECT_DOUBLE_EQ(seg[0].y, 0);
  EXPECT_DOUBLE_EQ(seg[1].x, 1000);
  EXPECT_DOUBLE_EQ(seg[1].y, 1000);
  EXPECT_EQ(bzi.GetFlexPartsSeg(2, 9, seg), 0);
  EXPECT_DOUBLE_EQ(seg[1].y, 1000);  // untouched
  // From the first stretch's middle to the middle of the second: inside, on stretches 0 to 2.
  const tagRPT p1{500, 30}, p2{970, 500};
  int16_t s = -1, e = -1;
  EXPECT_EQ(bzi.GetChknVectPtPt(&p1, &p2, &s, &e), 3);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 2);
  // On beyond its far end: it holds the end, from the second stretch on.
  const tagRPT p3{2500, 1000};
  EXPECT_EQ(bzi.GetChknVectPtPt(&p2, &p3, &s, &e), 2);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(e, 3);
}

}  // namespace
