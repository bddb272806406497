// Where a rise of a flexible duct can be dragged, for ducts the part engine makes straight from
// their vertices (ducts of 200; a pick size of 10 and a limit length of the diameter): a rise
// between two inner vertices and one in the duct's first or last section (which may go outward
// up to the border of the drawing's area), the guide line each gives and its base points, and
// the ducts that offer none.
#include <cmath>
#include <vector>

#include "ACD_BMovFlex.h"
#include "part_drawing.h"
#include "zbzi.h"
#include "stepkit.h"

namespace {

class RiseFind : public PartDrawing {
 protected:
  B_FigNode* flex(const std::vector<tagRPT3>& v) { return flexDuct(v); }
  static bool near(const tagRPT& a, const tagRPT& b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; }
};

TEST_F(RiseFind, TheRiseTheGuideLineAndTheBasePoints) {
  struct Case {
    const char* what;
    std::vector<tagRPT3> vertices;
    tagRPT pick;
    int answer;               // acdFlexPickRise
    tagRPT rise, guide0, guide1;
    int candidates;
  };
  const double far = -1;   // the guide line's start is the border of the drawing's area
  const Case cases[] = {
      {"an inner rise between two runs in line", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1500}, {2000, 0, 1500}},
       {1000, 0}, 0, {1000, 0}, {200, 0}, {1800, 0}, 3},
      {"picked from the upper run's side, within reach", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1500}, {2000, 0, 1500}},
       {1114, 0}, 0, {1000, 0}, {200, 0}, {1800, 0}, 3},
      {"picked beyond half the width and the pick size", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1500}, {2000, 0, 1500}},
       {1115, 0}, 1, {}, {}, {}, 0},
      {"runs leaving the rise square to each other", {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 1500}, {1000, 1000, 1500}},
       {1000, 0}, 1, {}, {}, {}, 0},
      {"a guide line of 399, not twice the limit length", {{0, 0, 0}, {199.5, 0, 0}, {199.5, 0, 1500}, {399, 0, 1500}},
       {199.5, 0}, 1, {}, {}, {}, 0},
      {"a guide line of 401", {{0, 0, 0}, {200.5, 0, 0}, {200.5, 0, 1500}, {401, 0, 1500}},
       {200.5, 0}, 0, {200.5, 0}, {200, 0}, {201, 0}, 3},
      {"a rise in the first section", {{1000, 0, 1500}, {1000, 0, 0}, {3000, 0, 0}}, {1000, 0}, 0, {1000, 0},
       {far, 0}, {2800, 0}, 2},
      {"a rise in the last section", {{3000, 0, 0}, {1000, 0, 0}, {1000, 0, 1500}}, {1000, 0}, 0, {1000, 0},
       {far, 0}, {2800, 0}, 2},
      {"a level duct", {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}, {1000, 0}, 1, {}, {}, {}, 0},
  };
  tagRAREA area = zum->paperArea;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* n = flex(c.vertices);
    ASSERT_NE(n, nullptr);
    tagACD_BMvFlexRise state;
    EXPECT_EQ(acdFlexPickRise(n, c.pick, &state), c.answer);
    if (c.answer != 0) {
      EXPECT_EQ(state.node, nullptr);
      bobjDelete(n, 0);
      continue;
    }
    EXPECT_EQ(state.node, n);
    EXPECT_TRUE(near(state.rise, c.rise));
    const tagRPT g0 = c.guide0.x == far ? tagRPT{area.x1, 0} : c.guide0;
    EXPECT_TRUE(near(state.guide[0], g0)) << state.guide[0].x;
    EXPECT_TRUE(near(state.guide[1], c.guide1)) << state.guide[1].x;
    ASSERT_EQ(state.candCount, c.candidates);
    // The rise, then the duct's sides before and after it on the line of its runs (a rise at an
    // end has its side towards its run only).
    EXPECT_TRUE(near(state.cand[0], c.rise));
    if (c.candidates == 3) {
      EXPECT_TRUE(near(state.cand[1], {c.rise.x - 100, 0}));
      EXPECT_TRUE(near(state.cand[2], {c.rise.x + 100, 0}));
    } else {
      EXPECT_TRUE(near(state.cand[1], {c.rise.x + 100, 0}));
    }
    bobjDelete(n, 0);
  }
}

// The base key steps round the base points; the candidate key and a point leave them.
TEST(RiseAnswer, TheBaseKeyCyclesAndAPointIsTaken) {
  tagACD_BMvFlexRise state;
  state.candCount = 3;
  const tagRPT p{5, 6};
  EXPECT_EQ(acmdBMvAnswerPick(bcdTake(5), 0x40000, p, &state), BCD_ASK_AGAIN);
  EXPECT_EQ(state.candIndex, 1);
  acmdBMvAnswerPick(bcdTake(5), 0x40000, p, &state);
  acmdBMvAnswerPick(bcdTake(5), 0x40000, p, &state);
  EXPECT_EQ(state.candIndex, 0);
  EXPECT_EQ(acmdBMvAnswerPick(bcdTake(5), 0x80000, p, &state), BCD_ASK_AGAIN);
  EXPECT_EQ(state.candIndex, 0);
  EXPECT_EQ(acmdBMvAnswerPick(bcdTake(5), 0, p, &state), bcdTake(5));
  EXPECT_TRUE(state.cursor.x == 5 && state.cursor.y == 6);
  // One base point: the key keeps it.
  state.candCount = 1;
  acmdBMvAnswerPick(bcdTake(5), 0x40000, p, &state);
  EXPECT_EQ(state.candIndex, 0);
}

}  // namespace

namespace {

class HalfWidth : public PartDrawing {};

// The half width a pick near a rise is measured against: half a round duct's outer diameter, half
// a rectangular duct's flange size on the sheet (by the sheet's own scale when it has one).
TEST_F(HalfWidth, RoundAndFlangedDuctsOnTheSheet) {
  B_FigNode* round = part("DSPID01STT", {0, 0, 0}, {2000, 0, 0}, 200, 200, 3);
  B_FigNode* rect = part("DDCTD01STT", {0, 1000, 0}, {2000, 1000, 0}, 400, 400, 2);
  ASSERT_TRUE(round && rect);
  Z_CBzi r(round, 1), d(rect, 1);
  const double flange = d.GetBziFlnDSiz_OfDbl(0);
  ASSERT_GT(flange, 0);
  EXPECT_DOUBLE_EQ(acdFlexHalfWidthRound(r), r.GetDspiGaikei(0) * 0.5);
  EXPECT_DOUBLE_EQ(acdFlexHalfWidth(r), acdFlexHalfWidthRound(r));
  const double plain = acdFlexHalfWidthFlange(d);
  EXPECT_DOUBLE_EQ(acdFlexHalfWidth(d), plain);
  sheet->flagA = sheet->flagB = true;
  sheet->own1 = 2.0;
  EXPECT_DOUBLE_EQ(acdFlexHalfWidthFlange(d), flange * 0.5 * 2.0);
  sheet->flagB = false;
  EXPECT_DOUBLE_EQ(acdFlexHalfWidthFlange(d), plain);
}

}  // namespace
