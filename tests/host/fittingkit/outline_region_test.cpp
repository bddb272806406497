// The outline regions of part members (messages 0xC005278A and 0xC005278B) and the section line
// of a straight piece through a point (Z_CBzi::GetCutChknSeg).
#include <gtest/gtest.h>

#include "part_drawing.h"
#include "zbzi.h"
#include "zfg_outlineregion.h"

namespace {

// Builds members in a drawing and checks two answers about their plan shape: the body region sent
// back by message, and the section line that a part object cuts across a straight. Both tests work
// from a table of cases, then try input that must be refused. The fixture adds nothing to its
// base, and each test gets its own instance, so no figure carries over from one test to the other.
class OutlineRegions : public PartDrawing {};

TEST_F(OutlineRegions, AMemberGivesTheAreaOfItsBody) {
  const struct {
    const char* what;
    const char* code;
    uint16_t w, h;
    // Half of w in both rows: 400 gives 200 and 300 gives 150, so the box runs from y 300 to 700
    // and from 350 to 650. The height h doesn't enter into it.
    double across;   // half the body across the axis
  } cases[] = {
      {"a rectangular duct 400 wide", "DDCTD01STT", 400, 300, 200},
      {"a round duct of 300", "DSPID01STT", 300, 0, 150},
  };
  for (const auto& c : cases) {
    B_FigNode* m = part(c.code, {1000, 500, 2800}, {3000, 500, 2800}, c.w, c.h, 2);
    ASSERT_NE(m, nullptr) << c.what;
    // Here 1 means yes, whereas the fill message below answers 0 for success.
    EXPECT_EQ(bobjSend(m, ZFG_MSG_HAS_REGIONS, nullptr), 1) << c.what;
    ZFG_CRegionList list;
    ASSERT_EQ(bobjSend(m, ZFG_MSG_REGIONS, &list), 0) << c.what;
    ASSERT_EQ(list.regions.GetNum(), 1) << c.what;
    ASSERT_EQ(list.items.GetSize(), 1u) << c.what;
    EXPECT_EQ(list.items[0], ZFG_REGION_BODY) << c.what;
    // A copy, so generalizing it leaves the region in the list as the engine filled it.
    B_CEntRegion r = list.regions[0];
    r.Generalize();
    EXPECT_EQ(r.GetType(), BENT_REGION_POLYGON) << c.what;
    tagRAREA box{};
    ASSERT_EQ(r.GetArea(&box), 1) << c.what;
    EXPECT_NEAR(box.x1, 1000, 1e-6) << c.what;
    EXPECT_NEAR(box.x2, 3000, 1e-6) << c.what;
    EXPECT_NEAR(box.y1, 500 - c.across, 1e-6) << c.what;
    EXPECT_NEAR(box.y2, 500 + c.across, 1e-6) << c.what;
    // The message appends: a second fill holds two.
    ASSERT_EQ(bobjSend(m, ZFG_MSG_REGIONS, &list), 0) << c.what;
    EXPECT_EQ(list.regions.GetNum(), 2) << c.what;
    EXPECT_EQ(list.items.GetSize(), 2u) << c.what;
  }
  // A figure the part engine did not make gives none.
  B_FigNode* plain = figure();
  ZFG_CRegionList list;
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_HAS_REGIONS, nullptr), 0);
  EXPECT_EQ(bobjSend(plain, ZFG_MSG_REGIONS, &list), FIG_MSG_REFUSED);
  // A real duct, so the refusal comes from the null list alone.
  EXPECT_EQ(bobjSend(duct({0, 0, 0}, {100, 0, 0}), ZFG_MSG_REGIONS, nullptr), FIG_MSG_REFUSED);
  EXPECT_EQ(list.regions.GetNum(), 0);
}

TEST_F(OutlineRegions, TheSectionOfAStraightThroughAPoint) {
  B_FigNode* d = duct({0, 0, 2800}, {2000, 0, 2800});
  ASSERT_NE(d, nullptr);
  const struct {
    const char* what;
    tagRPT at;
    int answer;
    // Read only where answer is 0; the refused rows just fill it with 0.
    double x;
  } cases[] = {
      {"in the middle", {700, 0}, 0, 700},
      {"off the axis: at its foot", {700, 150}, 0, 700},
      {"at the first end", {0, 0}, 0, 0},
      {"at the last end", {2000, 0}, 0, 2000},
      {"before the first end", {-1, 0}, -1, 0},
      {"past the last end", {2001, 0}, -1, 0},
  };
  for (const auto& c : cases) {
    tagRPT seg[2]{};
    // Both ends count as on the piece: x 0 and 2000 are accepted, -1 and 2001 are not.
    EXPECT_EQ(Z_CBzi(d, 1).GetCutChknSeg(&c.at, seg), c.answer) << c.what;
    if (c.answer != 0) continue;
    EXPECT_NEAR(seg[0].x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(seg[1].x, c.x, 1e-9) << c.what;
    // The absolute value leaves open which side of the duct comes first; 400 is its full width.
    EXPECT_NEAR(std::fabs(seg[0].y - seg[1].y), 400, 1e-9) << c.what;
  }
  tagRPT seg[2];
  const tagRPT mid{50, 0};
  EXPECT_EQ(Z_CBzi(figure(), 1).GetCutChknSeg(&mid, seg), -1);
  EXPECT_EQ(Z_CBzi(d, 1).GetCutChknSeg(nullptr, seg), -1);
}

}  // namespace
