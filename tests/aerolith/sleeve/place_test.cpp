// The placement engine on members the part engine made: a casing takes the run's own colour, line
// widths and line type, its size by the follow rule (the computed size and the clearance on each side, or the fixed size
// alone), and a crossing of a kind no sleeve serves places nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "ACD/ACMDSLEB.h"
#include "figattrchange.h"
#include "member_msgs.h"
#include "part_drawing.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"
#include "zbzi.h"
#include "drawing_view.h"
#include "figure_maker.h"

namespace {

class SlebPlace : public PartDrawing {
 protected:
  tagACD_SlebCross crossing(B_FigNode* run, int16_t kind, double w, double h) {
    tagACD_SlebCross c;
    c.run = run;
    c.sheet = sheet;
    c.runKind = kind;
    c.p0 = {0, 0, 1500};
    c.p1 = {6000, 0, 1500};
    c.entry = {2900, 0, 1500};
    c.exit = {3100, 0, 1500};
    c.secW = w;
    c.secH = h;
    c.sizeA = static_cast<int32_t>(w);
    c.sizeB = static_cast<int32_t>(h);
    c.length = 200;
    return c;
  }
};

TEST_F(SlebPlace, CasingTakesTheRunsColourAndTheFollowRule) {
  B_FigNode* d = duct({0, 0, 1500}, {6000, 0, 1500});
  ASSERT_TRUE(d);
  hs::test::setColour(d, 6);
  tagACD_SlebSpec box = acmdSlebSheetSpecs[0];   // a wooden box following the run, clearance 50
  acmdSlebDeriveSpec(&box);
  ASSERT_EQ(box.kindCode, 0x4000);
  ASSERT_EQ(box.category, 1);
  struct Case {
    uint8_t follow;
    int32_t sizeA, sizeB;
    int16_t wantW, wantH;
    uint16_t wantClearance;   // kept in the sleeve's record: the margin added round the run
  } cases[] = {{1, 450, 300, 550, 400, 50}, {0, 450, 300, 400, 300, 0}};
  for (const Case& k : cases) {
    tagACD_SlebSpec s = box;
    s.followRun = k.follow;
    tagACD_SlebCross c = crossing(d, ACD_SLEB_RECT, 400, 300);
    c.sizeA = k.sizeA;
    c.sizeB = k.sizeB;
    ASSERT_EQ(acmdSlebPlaceSleeve(&c, s), 1);
    ASSERT_TRUE(c.sleeve);
    Z_CBzi b(c.sleeve, 1);
    EXPECT_EQ(b.GetDdctSizeW(0), k.wantW) << int(k.follow);
    EXPECT_EQ(b.GetDdctSizeH(0), k.wantH) << int(k.follow);
    EXPECT_EQ(hs::test::colourOf(c.sleeve), 6u);
    ZFG_BziAttrQuery q;
    q.code = static_cast<int16_t>(BZA_SLEEVE);
    ASSERT_EQ(bobjSend(c.sleeve, ZFG_MSG_ATTR_QUERY, &q), 0);
    ZBA_SleeveAttr rec;
    ASSERT_GE(q.dataBytes, sizeof rec);
    std::memcpy(&rec, q.data, sizeof rec);
    zfigBziAttrQueryFree(&q);
    EXPECT_EQ(rec.clearance, k.wantClearance) << int(k.follow);
    EXPECT_EQ(rec.size[0], k.wantW);   // the sleeve's own section
  }
}

TEST_F(SlebPlace, RoundSleeveAroundARoundDuctAndKindsWithoutSleeves) {
  B_FigNode* r = part("DSPID01STT", {0, 0, 1500}, {6000, 0, 1500}, 300, 0, 3);
  ASSERT_TRUE(r);
  tagACD_SlebSpec round = acmdSlebSheetSpecs[1];   // a paper sleeve following the run
  acmdSlebDeriveSpec(&round);
  ASSERT_EQ(round.kindCode, 0x5000);
  tagACD_SlebCross c = crossing(r, ACD_SLEB_ROUND, 300, 300);
  c.sizeA = c.sizeB = 360;
  ASSERT_EQ(acmdSlebPlaceSleeve(&c, round), 1);
  EXPECT_EQ(Z_CBziComn(c.sleeve).GetPipeSize(0), 460);   // 360 and twice the clearance
  tagACD_SlebCross other = crossing(r, static_cast<int16_t>(0x8000), 300, 300);   // a sheath pipe
  EXPECT_EQ(acmdSlebPlaceSleeve(&other, round), 0);
  EXPECT_FALSE(other.sleeve);
}

// The run's look as the host's attribute change gives it (the member and its outline), and a
// width group of the run's own; a run that has none leaves the sleeve in its defaults.
TEST_F(SlebPlace, SleeveIsDrawnAsItsRun) {
  tagACD_SlebSpec box = acmdSlebSheetSpecs[0];
  acmdSlebDeriveSpec(&box);
  struct Case {
    const char* what;
    uint32_t colour;
    int32_t lineType, lineWidth;
    bool widthGroup;
    uint32_t wantColour;
    int32_t wantType;
    int16_t wantOutline, wantHatch;
  } cases[] = {
      {"plain run", 0, 0, 0, false, 0, 0, 0, 0},
      {"colour, dashed, width 4", 6, 3, 4, false, 6, 3, 4, 0},
      {"width group 5 / 2", 2, 0, 1, true, 2, 0, 5, 2},
  };
  for (const Case& k : cases) {
    B_FigNode* d = duct({0, 0, 1500}, {6000, 0, 1500});
    ASSERT_TRUE(d);
    BFG_AttrChange look;
    look.flags = BFG_ATTR_COLOR | BFG_ATTR_LINE_TYPE | BFG_ATTR_LINE_WIDTH;
    look.attr.color = k.colour;
    look.attr.lineType = k.lineType;
    look.attr.lineWidth = k.lineWidth;
    ASSERT_EQ(bobjSend(d, FIG_MSG_SET_ATTR, &look), 0) << k.what;
    if (k.widthGroup) put(d, BZA_LINE_WIDTH, ZBA_LineWidth{{5, 2, 1, 1, 1}});
    tagACD_SlebCross c = crossing(d, ACD_SLEB_RECT, 400, 300);
    ASSERT_EQ(acmdSlebPlaceSleeve(&c, box), 1) << k.what;
    const tagACD_SlebStdAttr a = acmdSlebReadStdAttr(c.sleeve);
    EXPECT_EQ(a.color, k.wantColour) << k.what;
    EXPECT_EQ(a.outlineWidth, k.wantOutline) << k.what;
    EXPECT_EQ(a.hatchWidth, k.wantHatch) << k.what;
    B_FigNode* outline = bfigNodeChild(c.sleeve, 0);
    ASSERT_TRUE(outline) << k.what;
    B_CFormVctPt f;
    ASSERT_EQ(bobjGetForm(outline, &f), 1);
    EXPECT_EQ(f.lineType, k.wantType) << k.what;
  }
}

}  // namespace

// A rectangular duct held height first: a round duct of 300 along x at 1500 made again as a
// rectangular one from the pair (300, 400) given height first (turned): it lies 400 wide across
// its way and 300 high, its ends holding (300, 400) with the turned mark.
class SlebPlaceHeld : public SlebPlace {
 protected:
  B_FigNode* heldHeightFirst() {
    B_FigNode* r = part("DSPID01STT", {0, 0, 1500}, {6000, 0, 1500}, 300, 0, 3);
    if (!r) return nullptr;
    tagACD_SlatConvertParm conv;
    std::strncpy(conv.code, "DDCTD01STT", sizeof conv.code - 1);
    for (int k = 0; k < 4; ++k) conv.sizes[2 * k] = 300, conv.sizes[2 * k + 1] = 400;
    conv.turned = 0x0F;
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_CONVERT;
    rq.convert = &conv;
    return bobjSend(r, ZFG_MSG_REBUILD, &rq) == 0 ? r : nullptr;
  }
};

TEST_F(SlebPlaceHeld, ABoxRoundARunHeldHeightFirstIsAsWideAsTheRunLies) {
  B_FigNode* d = heldHeightFirst();
  ASSERT_TRUE(d);
  const hs::test::PortView end = hs::test::port(d, 0);
  ASSERT_EQ(end.size[0], 300);
  ASSERT_EQ(end.size[1], 400);
  // Through a wall along y (faces x = 2900 and 3100), square across: the box following the run
  // is the run's section as it lies with the clearance of 50 on every side, 500 across and 400
  // high.
  tagACD_SlebSpec box = acmdSlebSheetSpecs[0];
  acmdSlebDeriveSpec(&box);
  ASSERT_EQ(box.kindCode, 0x4000);
  ASSERT_EQ(box.clearance, 50);
  tagACD_SlebCross c = crossing(d, ACD_SLEB_RECT, 0, 0);
  c.faceLine = {{2900, -5000}, {2900, 5000}};
  const std::vector<B_FigNode*> none;
  ASSERT_EQ(acmdSlebSection(&c, box, none), 1);
  EXPECT_EQ(c.sectionCount, 2);
  ASSERT_EQ(c.sections.size(), 2u);
  EXPECT_EQ(c.sections[0].orient, 2);
  EXPECT_EQ(c.sections[0].W(), 400);
  EXPECT_EQ(c.sections[0].H(), 300);
  EXPECT_EQ(c.runAttr, 2);   // drawn double-line, as the run
  ASSERT_EQ(acmdSlebPlaceSleeve(&c, box), 1);
  ASSERT_TRUE(c.sleeve);
  Z_CBzi b(c.sleeve, 1);
  EXPECT_EQ(b.GetDdctSizeW(0), 500);
  EXPECT_EQ(b.GetDdctSizeH(0), 400);
  // The same run not held so (its pair (400, 300) as it lies) gets the same box.
  B_FigNode* plain = duct({0, 3000, 1500}, {6000, 3000, 1500}, 400, 300);
  ASSERT_TRUE(plain);
  tagACD_SlebCross p = crossing(plain, ACD_SLEB_RECT, 0, 0);
  p.p0 = {0, 3000, 1500};
  p.p1 = {6000, 3000, 1500};
  p.entry = {2900, 3000, 1500};
  p.exit = {3100, 3000, 1500};
  p.faceLine = {{2900, -5000}, {2900, 5000}};
  ASSERT_EQ(acmdSlebSection(&p, box, none), 1);
  EXPECT_EQ(p.sections[0].orient, 0);
  ASSERT_EQ(acmdSlebPlaceSleeve(&p, box), 1);
  Z_CBzi pb(p.sleeve, 1);
  EXPECT_EQ(pb.GetDdctSizeW(0), 500);
  EXPECT_EQ(pb.GetDdctSizeH(0), 400);
}
