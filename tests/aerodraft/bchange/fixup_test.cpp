// The run and flange fix-ups of a replaced member: each applies only to a flanged pipe part (the
// old one for the run fix-up, the new one for the flange fix-up) whose old member ran straight
// through (its first two ports opposite); otherwise it answers 1 and leaves the drawing.
#include <gtest/gtest.h>

#include <cstring>

#include "acd_bchg_engine.h"
#include "acd_bchg_item.h"
#include "bob_altattr.h"
#include "bziattr.h"
#include "codekit.h"
#include "zgb_bzidraw.h"
#include "drawing_view.h"
#include "part_drawing.h"
#include "figure_maker.h"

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

// The connection check of the flange fix-up: a member made flanged where a screwed part stood
// whose joint does not hold (its second end joined to a straight that stands elsewhere) is
// refused before any flange is made, and the replacement of that member ends; the joints it has
// stay. Between two flanged codes the check is not run: the run fix-up brings the straight to the
// member's end, and the flange fix-up cuts it back by the flange (20 at 100A) and makes both pairs.
TEST_F(BChgFixUps, TheConnectionCheckRefusesAJointThatDoesNotHold) {
  for (const char* oldCode : {"ZVLVGB10IS", "ZVLVGF10OF"}) {
    SCOPED_TRACE(oldCode);
    B_FigNode* valve = part("ZVLVCF10SF", {0, 0, 0}, {250, 0, 0}, 100, 0, 2);
    B_FigNode* away = part("PIPEPSGP", {2000, 0, 0}, {3000, 0, 0}, 100, 0, 0);
    ASSERT_TRUE(valve && away);
    ASSERT_TRUE(hs::test::joinPorts(valve, 1, away, 0));
    tagACD_BChgItem it = record(valve, oldCode, "ZVLVCF10SF", true);
    const bool screwed = std::strcmp(oldCode, "ZVLVGB10IS") == 0;
    EXPECT_EQ(acmdBChgFixJoints(&it, oldCode), screwed ? 0 : 1);
    int flanges = 0;
    for (B_FigNode* f : hs::test::figures(zum)) flanges += hs::test::codeOf(f).rfind("ZFLG", 0) == 0;
    EXPECT_EQ(flanges, screwed ? 0 : 2);
    if (screwed) EXPECT_EQ(hs::test::portsOf(valve)[1].partner, away->id);
    else EXPECT_NEAR(hs::test::portsOf(away)[0].pos.x, 270, 1e-6);
    for (B_FigNode* f : hs::test::figures(zum)) bobjDelete(f, 0);
  }
}

// The member's looks go into its own usage row of the settings copy: the colours, the widths of
// the band of the sheet's scale, the line type, the paint (cleared when the member has none).
// What the member does not carry keeps the row's value; other rows, a dead member and a figure
// that is no part member change nothing.
TEST_F(BChgFixUps, TheMemberLooksDressItsOwnUsageRow) {
  constexpr int kUsage = 3;
  B_FigNode* valve = part("ZVLVCF10SF", {0, 0, 0}, {250, 0, 0}, 100, 0, 2, kUsage);
  ASSERT_NE(valve, nullptr);
  put(valve, BZA_COLOR, ZBA_Color{{2, 3, 4, 5, 6}});
  const ZGB_CShoki* own = ZGB_sCSys.GetShoki(zum);
  ASSERT_NE(own, nullptr);
  const int fract = own->GetShowScaleFract(zum->scaleDen);
  auto fresh = [&] {
    ZGB_CShoki s(*own);
    ZGB_CLineWidth lw(&s);
    ZGB_CBziColor bc(&s);
    for (int e : {kUsage, kUsage + 1})
      for (int k = 0; k < ZGB_ATTR_KINDS; ++k) {
        lw.Set(ZGB_ENTRY_PIPE, k, e, fract, int16_t(70 + k));
        bc.Set(true, k, e, 90u + k);
      }
    ZGB_CEntryPaint on;
    on.on = 1;
    on.color = 7;
    bc.SetPaint(true, kUsage, on);
    return s;
  };
  {
    SCOPED_TRACE("colours only");
    ZGB_CShoki s = fresh();
    acmdBChgTakeMemberLooks(valve, &s);
    ZGB_CBziColor bc(&s);
    ZGB_CLineWidth lw(&s);
    EXPECT_EQ(bc.GetColorWPipe(kUsage), 2u);
    EXPECT_EQ(bc.GetColorTanFlgPipe(kUsage), 6u);
    EXPECT_EQ(bc.GetColorWPipe(kUsage + 1), 90u);
    EXPECT_EQ(lw.Get(ZGB_ENTRY_PIPE, ZGB_ATTR_W, kUsage, fract), 70);
    EXPECT_EQ(bc.GetPaint(true, kUsage).on, 0);
  }
  put(valve, BZA_LINE_WIDTH, ZBA_LineWidth{{35, 25, 18, 13, 9}});
  {
    SCOPED_TRACE("widths too, in the band of the sheet's scale");
    ZGB_CShoki s = fresh();
    acmdBChgTakeMemberLooks(valve, &s);
    ZGB_CLineWidth lw(&s);
    EXPECT_EQ(lw.Get(ZGB_ENTRY_PIPE, ZGB_ATTR_W, kUsage, fract), 35);
    EXPECT_EQ(lw.Get(ZGB_ENTRY_PIPE, ZGB_ATTR_TANFLG, kUsage, fract), 9);
    EXPECT_EQ(lw.Get(ZGB_ENTRY_PIPE, ZGB_ATTR_W, kUsage + 1, fract), 70);
  }
  {
    SCOPED_TRACE("a painted member lends its paint");
    BOB_CAltAttrParm rec;
    B_FigAttrPaint p;
    p.flags = BFIG_PAINT_PEN;
    p.penColor = 12;
    p.pattern = 3;
    rec.SetPaint(p);
    ASSERT_EQ(bobjSend(valve, BOB_MSG_ALT_ATTR_PUT, &rec), 0);
    ZGB_CShoki s = fresh();
    acmdBChgTakeMemberLooks(valve, &s);
    const ZGB_CEntryPaint got = ZGB_CBziColor(&s).GetPaint(true, kUsage);
    EXPECT_EQ(got.on, 1);
    EXPECT_EQ(got.color, 12u);
    EXPECT_EQ(got.value, 3);
  }
  for (bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "a dead member" : "a plain figure");
    B_FigNode* n = dead ? valve : figure(FIG_KIND_PATH);
    if (dead) bobjDelete(valve, 0);
    ZGB_CShoki s = fresh();
    const ZGB_CShoki before = s;
    acmdBChgTakeMemberLooks(n, &s);
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
  }
  acmdBChgTakeMemberLooks(nullptr, nullptr);
}

}  // namespace
