// The inner flange of the member replacement: the band test of a box's sides against a duct's,
// the search of the duct a box sits on, and the duct cut at a flange that stands at its very end
// or start, and the two pieces joined again into the one whose dimensions measure it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "acd_bchg_duct.h"
#include "acd_bchg_engine.h"
#include "acd_bchg_item.h"
#include "bob_dimension.h"
#include "figure_maker.h"
#include "part_drawing.h"
#include "zdm_bzidimlink.h"

namespace {

TEST(BChgBandEdgeTest, TheBoxSidesMustLieOutsideTheDuctsOrOnThem) {
  struct Case {
    const char* why;
    double qy;   // the box's centre line off the duct's
    double qx1, qx2;
    double b;    // the box's width (the duct's is 400)
    int expect;
  };
  const Case cases[] = {
      {"a wider box over the duct", 0, 1000, 1200, 500, 1},
      {"a box of the duct's width: its sides on the duct's", 0, 1000, 1200, 400, 1},
      {"a box narrower than the duct", 0, 1000, 1200, 300, 0},
      {"a narrower box with one side on the duct's: the other lies inside", 50, 1000, 1200, 300, 0},
      {"just under the duct's width, beyond the rounding", 0, 1000, 1200, 399.9998, 0},
      {"under the duct's width within the rounding", 0, 1000, 1200, 400 - 2e-6, 1},
      {"a narrower box reaching past the duct's end", 0, 2900, 3100, 300, 1},
  };
  const tagRPT p1{0, 0}, p2{3000, 0};
  for (const Case& c : cases) {
    const tagRPT q1{c.qx1, c.qy}, q2{c.qx2, c.qy};
    EXPECT_EQ(acdBChgBandEdgeTest(&p1, &p2, &q1, &q2, 400, c.b), c.expect) << c.why;
  }
}

class BChgHostDuct : public PartDrawing {
 protected:
  B_FigNode* box(tagRPT3 s, tagRPT3 e, uint16_t w = 500, uint16_t h = 400) { return part("SLEBDCTB00", s, e, w, h); }
  int straights() {
    int n = 0;
    for (B_FigNode* f : hs::test::figuresOnSheet(sheet)) {
      char code[13] = {};
      if (bfigIsAlive(f) == 1 && zfigBziGetBziCode(f, code) && std::strcmp(code, "DDCTD01STT") == 0) ++n;
    }
    return n;
  }
  // The box made the inner flange on the duct, as the replacement does it.
  void makeInner(B_FigNode* b, B_FigNode* d) {
    tagACD_BChgItem it{};
    ASSERT_TRUE(acmdBChgReadItem(b, &it));
    ASSERT_TRUE(acmdBChgSetNewCode(&it, ACD_BCHG_INNER_FLANGE));
    it.hostDuct = d;
    it.offset = -1;
    ASSERT_EQ(acmdBChgReplace(&it), 1);
  }
};

TEST_F(BChgHostDuct, TheDuctABoxSitsOnAndTheOffsetOfItsSides) {
  B_FigNode* d = duct({0, 0, 1650}, {3000, 0, 1650});
  B_FigNode* along = duct({0, 5000, 1650}, {0, 8000, 1650});
  B_FigNode* higher = duct({0, -3000, 3000}, {3000, -3000, 3000});
  ASSERT_TRUE(d && along && higher);
  struct Case {
    const char* why;
    tagRPT3 s, e;
    uint16_t w, h;
    B_FigNode* duct;
    int32_t offset;
  };
  const Case cases[] = {
      {"a box round the duct", {2000, 0, 1650}, {2200, 0, 1650}, 500, 400, d, 50},
      {"a box round a duct along y (its band turned)", {0, 6000, 1650}, {0, 6200, 1650}, 600, 400, along, 100},
      {"a box beside the duct", {2000, 1000, 1650}, {2200, 1000, 1650}, 500, 400, nullptr, 0},
      {"a box narrower than the duct", {2000, 0, 1650}, {2200, 0, 1650}, 300, 200, nullptr, 0},
      {"a box across the duct", {1000, -300, 1650}, {1000, 300, 1650}, 500, 400, nullptr, 0},
      {"a box under a duct of another level", {1000, -3000, 1650}, {1200, -3000, 1650}, 500, 400, nullptr, 0},
  };
  for (const Case& c : cases) {
    B_FigNode* b = box(c.s, c.e, c.w, c.h);
    ASSERT_TRUE(b) << c.why;
    int32_t offset = -7;
    EXPECT_EQ(acdBChgFindHostDuct(b, "SLEBDCTB00", &offset), c.duct) << c.why;
    if (c.duct) {
      EXPECT_EQ(offset, c.offset) << c.why;
    }
    bobjDelete(b, 0);
  }
}

TEST_F(BChgHostDuct, AFlangeAtTheDuctsEndOrStartLeavesOnePiece) {
  struct Case {
    const char* why;
    double boxFrom, boxTo;   // the box along the duct from 0 to 3000
    double ductFrom, ductTo;  // the duct after the flange is made
  };
  const Case cases[] = {
      {"a flange at the duct's end shortens it", 2800, 3000, 0, 2800},
      {"a flange at the duct's start makes it the piece beyond", 0, 200, 200, 3000},
  };
  for (const Case& c : cases) {
    B_FigNode* d = duct({0, 0, 1650}, {3000, 0, 1650});
    B_FigNode* b = box({c.boxFrom, 0, 1650}, {c.boxTo, 0, 1650});
    makeInner(b, d);
    const std::vector<tagRPT3> p = accFigPoints(d);
    ASSERT_GE(p.size(), 2u) << c.why;
    EXPECT_NEAR(p[0].x, c.ductFrom, 1e-6) << c.why;
    EXPECT_NEAR(p[1].x, c.ductTo, 1e-6) << c.why;
    EXPECT_EQ(straights(), 1) << c.why;
    bobjDelete(d, 0);
    bobjDelete(b, 0);
  }
}

// The inner flange made a box again: the duct's two pieces become one. The piece a dimension
// measures is the one kept (the other is taken into it), so the dimension still measures the
// joined duct; with no dimension, or one on each piece, the first piece is kept.
TEST_F(BChgHostDuct, TheRejoinKeepsThePieceItsDimensionsMeasure) {
  struct Case {
    const char* why;
    bool onFirst, onSecond;
    int keptPiece;   // 0 the duct's first piece, 1 the piece beyond the flange
  };
  const Case cases[] = {
      {"no dimension", false, false, 0},
      {"a dimension on the first piece", true, false, 0},
      {"a dimension on the piece beyond", false, true, 1},
      {"a dimension on each", true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (B_FigNode* f : hs::test::figures(zum)) bobjDelete(f, 0);
    B_FigNode* d = duct({0, 0, 1650}, {3000, 0, 1650});
    B_FigNode* b = box({1000, 0, 1650}, {1200, 0, 1650});
    makeInner(b, d);
    B_FigNode* beyond = nullptr;
    for (B_FigNode* f : hs::test::figuresOnSheet(sheet))
      if (f != d && f != b && hs::test::codeOf(f) == "DDCTD01STT") beyond = f;
    ASSERT_NE(beyond, nullptr);
    auto dimension = [&](double x0, double x1) {
      return hs::test::makeOffsetDimension(sheet, {{x0, 0}, {x1, 0}}, {0, -1000}, {1, 0});
    };
    if (c.onFirst) {
      ASSERT_NE(dimension(0, 500), nullptr);
    }
    if (c.onSecond) {
      ASSERT_NE(dimension(2500, 3000), nullptr);
    }
    tagACD_BChgItem it{};
    ASSERT_TRUE(acmdBChgReadItem(b, &it));
    ASSERT_TRUE(acmdBChgSetNewCode(&it, "SLEBDCTB00"));
    ASSERT_EQ(acmdBChgReplace(&it), 1);
    EXPECT_EQ(straights(), 1);
    B_FigNode* kept = c.keptPiece == 0 ? d : beyond;
    ASSERT_EQ(bfigIsAlive(kept), 1);
    const std::vector<tagRPT3> p = accFigPoints(kept);
    ASSERT_GE(p.size(), 2u);
    EXPECT_NEAR(std::min(p[0].x, p[1].x), 0, 1e-6);
    EXPECT_NEAR(std::max(p[0].x, p[1].x), 3000, 1e-6);
    Z_CDimBziGetLinkAttr links;
    ASSERT_EQ(bobjSend(kept, ZFG_MSG_DIM_LINKS, &links), 0);
    EXPECT_GE(links.GetSize(), (c.onFirst || c.onSecond) ? 1 : 0);
  }
}

}  // namespace
