// The run and flange fix-ups of a replaced member: each applies only to a flanged pipe part (the
// old one for the run fix-up, the new one for the flange fix-up) whose old member ran straight
// through (its first two ports opposite); otherwise it answers 1 and leaves the drawing.
#include <gtest/gtest.h>

#include <cstring>

#include "acd_bchg_engine.h"
#include "acd_bchg_item.h"
#include "drawing_view.h"
#include "part_drawing.h"

namespace {

class BChgFixUps : public PartDrawing {
 protected:
  B_FigNode* duct_(tagRPT3 s, tagRPT3 e) { return duct(s, e); }
  // A record of a member replaced from `oldCode` by `newCode`, its two old ports along x
  // (opposite) or the second turned to y.
  tagACD_BChgItem record(B_FigNode* node, const char* oldCode, const char* newCode, bool opposite) {
    tagACD_BChgItem it{};
    it.node = node;
    std::strcpy(it.oldCode, oldCode);
    std::strcpy(it.newCode, newCode);
    it.oldPortCount = 2;
    it.oldPorts[0].vector.Set({0, 0, 0}, {-1, 0, 0});
    it.oldPorts[1].vector = opposite ? tagRVCT3{}.Set({250, 0, 0}, {251, 0, 0}) : tagRVCT3{}.Set({250, 0, 0}, {250, 1, 0});
    return it;
  }
};

TEST_F(BChgFixUps, EachAppliesOnlyToAFlangedPipePartRunningStraightThrough) {
  struct Case {
    const char* why;
    const char* oldCode;
    const char* newCode;
    bool opposite;
    int runs, flanges;   // 1: does not apply
  } cases[] = {
      {"screwed by flanged, straight through", "ZVLVGB10IS", "ZVLVCF10SF", true, 1, 0},
      {"flanged by screwed, straight through", "ZVLVCF10SF", "ZVLVGB10IS", true, 0, 1},
      {"flanged by flanged, not straight", "ZVLVCF10SF", "ZVLVCF10SF", false, 1, 1},
      {"screwed by screwed", "ZVLVGB10IS", "ZVLVGB10IS", true, 1, 1},
      {"ducts have no pair flanges", "DDCTD01STT", "DDCTD01STT", true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const bool duct = std::strncmp(c.newCode, "DDCT", 4) == 0;
    B_FigNode* valve = duct ? duct_({0, 0, 0}, {250, 0, 0}) : part(c.newCode, {0, 0, 0}, {250, 0, 0}, 100, 0, 2);
    ASSERT_NE(valve, nullptr);
    tagACD_BChgItem it = record(valve, c.oldCode, c.newCode, c.opposite);
    EXPECT_EQ(acmdBChgFixStraightRuns(&it, c.oldCode), c.runs);
    EXPECT_EQ(acmdBChgFixFlanges(&it, c.oldCode), c.flanges);
    for (B_FigNode* f : hs::test::figures(zum)) bobjDelete(f, 0);
  }
}

// A screwed valve made flanged with no neighbours: the flange fix-up gives it a pair flange at
// each open end; not straight through, none.
TEST_F(BChgFixUps, TheFlangeFixUpMakesThePairFlanges) {
  for (bool opposite : {true, false}) {
    SCOPED_TRACE(opposite);
    B_FigNode* valve = part("ZVLVCF10SF", {0, 0, 0}, {250, 0, 0}, 100, 0, 2);
    ASSERT_NE(valve, nullptr);
    tagACD_BChgItem it = record(valve, "ZVLVGB10IS", "ZVLVCF10SF", opposite);
    EXPECT_EQ(acmdBChgFixJoints(&it, "ZVLVGB10IS"), 1);
    int flanges = 0;
    for (B_FigNode* f : hs::test::figures(zum)) flanges += hs::test::codeOf(f).rfind("ZFLG", 0) == 0;
    EXPECT_EQ(flanges, opposite ? 2 : 0);
    for (B_FigNode* f : hs::test::figures(zum)) bobjDelete(f, 0);
  }
}

}  // namespace
