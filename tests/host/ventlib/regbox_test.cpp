// The register box of part registration drawn from its part file: the stored figures as the
// placed part's children, the box found in a drawing, the areas and base points of its six
// views, its part area, the registration-drawing flag per equipment kind, the centre lines
// through a point, its summary text, and the check of a selection's contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "acl_compregist.h"
#include "acl_regbox.h"
#include "acl_roundcheck.h"
#include "bcm_region.h"
#include "bsel.h"
#include "figstore.h"
#include "forms.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "zco_compdisp.h"
#include "zco_figoutline.h"
#include "zgb_zumregist.h"

namespace {

class RegBox : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    parts_library::writeRegisterBox(file);
  }
  B_FigNode* draw(const tagRPT& at = {0, 0}, double angle = 0) {
    ZCO_CCompDisp disp;
    if (!disp.SeqFileToNodeLink(ACL_REGBOX_CODE, file.c_str())) return nullptr;
    return disp.DrawProc(sheet, at, angle);
  }
  B_FigNode* polyline(const std::vector<tagRPT3>& pts) {
    B_CFormVctPt form;
    form.SetDefault(56);
    for (const tagRPT3& p : pts) form.Add(p);
    return bobjCreate(sheet, 56, 5, &form, 0);
  }
  static tagRAREA boxOf(const B_CEntRegion& r) {
    tagRAREA a{0, 0, 0, 0};
    r.GetArea(&a);
    return a;
  }
  TempFolder dir{"hs_regbox"};
  std::string file = dir.file("Ass00001.ncp");
};

TEST_F(RegBox, TheViewsAreasAndBasePointsComeFromTheStoredFigures) {
  B_FigNode* frame = draw();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(aclIsRegBox(frame), 1);
  EXPECT_EQ(aclGetRegBox(zum->zid), frame);
  struct Case {
    int view;
    double x1, y1;
  };
  for (const Case& c : {Case{0, 0, 3500}, Case{1, 0, 0}, Case{2, 7000, 0}, Case{3, 3500, 0}, Case{4, 7000, 3500},
                        Case{5, 3500, 3500}}) {
    B_CEntRegion r;
    ASSERT_EQ(aclGetSelArea(frame, c.view, &r), 1) << c.view;
    const tagRAREA a = boxOf(r);
    EXPECT_EQ(a.x1, c.x1) << c.view;
    EXPECT_EQ(a.y1, c.y1) << c.view;
    EXPECT_EQ(a.x2, c.x1 + 3000) << c.view;
    EXPECT_EQ(a.y2, c.y1 + 3000) << c.view;
    EXPECT_NE(aclGetRegBoxView(frame, c.view), nullptr);
    B_FigNode* base = bfigNodeChild(frame, ACL_REGBOX_CHILD_BASE + c.view);
    B_CFormVctPt form;
    ASSERT_TRUE(base && bobjGetForm(base, &form));
    EXPECT_EQ(form.GetPt(0).x, c.x1 + 1500);
    EXPECT_EQ(form.GetPt(0).y, c.y1 + 1500);
  }
  for (int view : {-1, 6}) {
    B_CEntRegion r;
    EXPECT_EQ(aclGetSelArea(frame, view, &r), 0);
    EXPECT_EQ(r.GetNum(), 0);
  }
  // The part area takes in the six views; the whole area the border too.
  const tagRAREA part = boxOf(aclGetCompArea(frame));
  EXPECT_EQ(part.x1, 0);
  EXPECT_EQ(part.y1, 0);
  EXPECT_EQ(part.x2, 10000);
  EXPECT_EQ(part.y2, 6500);
  B_CEntRegion whole;
  ASSERT_EQ(aclGetRegBoxArea(frame, &whole), 1);
  EXPECT_EQ(boxOf(whole).x1, -250);
  EXPECT_EQ(boxOf(whole).y1, -750);
  // A part of another code is no register box.
  B_FigNode* other = polyline({{0, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(aclIsRegBox(other), 0);
  EXPECT_EQ(aclGetSelArea(other, 0, &whole), 0);
}

TEST_F(RegBox, ThePlacedFramesFiguresFollowItsPlaceAndTurn) {
  B_FigNode* frame = draw({1000, 2000}, 90);
  ASSERT_NE(frame, nullptr);
  B_FigNode* base = bfigNodeChild(frame, ACL_REGBOX_CHILD_BASE);
  B_CFormVctPt form;
  ASSERT_TRUE(base && bobjGetForm(base, &form));
  // (1500, 5000) turned a quarter about the origin and moved to (1000, 2000).
  EXPECT_NEAR(form.GetPt(0).x, 1000 - 5000, 1e-9);
  EXPECT_NEAR(form.GetPt(0).y, 2000 + 1500, 1e-9);
  B_CFormString text;
  ASSERT_EQ(bobjSend(frame, ACL_REGBOX_MSG_TEXT_GET, &text), 0);
  EXPECT_EQ(text.text, "部品登録作業専用枠");
  char summary[] = "部品コード：A0120FCU01";
  ASSERT_EQ(bobjSend(frame, ACL_REGBOX_MSG_TEXT_SET, summary), 0);
  ASSERT_EQ(bobjSend(frame, ACL_REGBOX_MSG_TEXT_GET, &text), 0);
  EXPECT_EQ(text.text, summary);
}

TEST_F(RegBox, TheRegistrationFlagIsKeptPerEquipmentKind) {
  struct Case {
    int equip;
    bool has;
  };
  for (const Case& c : {Case{5, true}, Case{6, true}, Case{4, true}, Case{1, false}, Case{0, false}})
    EXPECT_EQ(zgbZumRegistFlag(zum, c.equip) != nullptr, c.has) << c.equip;
  EXPECT_EQ(zgbZumRegistFlag(nullptr, 5), nullptr);
  const int kept = BGB_sCSys.curEquip;
  *zgbZumRegistFlag(zum, 5) = 1;
  BGB_sCSys.curEquip = 5;
  EXPECT_EQ(aclThisZmnRegOK(zum->zid), 1);
  for (int equip : {6, 4}) {
    BGB_sCSys.curEquip = equip;
    EXPECT_EQ(aclThisZmnRegOK(zum->zid), 0) << equip;
  }
  BGB_sCSys.curEquip = kept;
}

TEST_F(RegBox, CentreLinesCrossTheViewThatHoldsThePoint) {
  ASSERT_NE(draw(), nullptr);
  EXPECT_EQ(aclCenterLineDraw({5000, 1000}, zum->zid, 0), 2);   // view 3
  std::vector<std::vector<tagRPT3>> lines;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) {
    B_CFormVctPt form;
    if (!aclIsRegBox(f) && bobjGetForm(f, &form)) lines.push_back(form.Points());
  }
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0][0].x, 3500);
  EXPECT_EQ(lines[0][1].x, 6500);
  EXPECT_EQ(lines[0][0].y, 1000);
  EXPECT_EQ(lines[1][0].y, 0);
  EXPECT_EQ(lines[1][1].y, 3000);
  EXPECT_EQ(lines[1][0].x, 5000);
  // Between the views and outside the frame nothing is drawn.
  EXPECT_EQ(aclCenterLineDraw({3200, 1000}, zum->zid, 0), 0);
  EXPECT_EQ(aclCenterLineDraw({-2000, 1000}, zum->zid, 0), 0);
}

TEST_F(RegBox, TheContentsCheckNeedsAFigureBesidesTheFrames) {
  B_FigNode* frame = draw();
  B_FigNode* line = polyline({{500, 4000, 0}, {900, 4000, 0}});
  ACL_CCompRegist check;
  EXPECT_EQ(check.SelFigIns(0), 1);   // nothing selected
  bselExecSelect(zum->zid, frame, 1);
  EXPECT_EQ(check.SelFigIns(0), 1);   // the frame alone
  bselExecSelect(zum->zid, line, 1);
  EXPECT_EQ(check.SelFigIns(0), 0);
  // Mode 1 takes the selection as it is.
  EXPECT_EQ(check.SelFigIns(1), 1);
  EXPECT_EQ(check.Figures().size(), 2u);
}

TEST_F(RegBox, StoredFiguresBecomeChildrenAfterThePorts) {
  const std::string lib = dir.file("LIB.NCP");
  parts_library::writeComponents(lib, {{"P-F", -100, -100, 100, 100, 50}},
                                 {{"P-F", 100, 0, 25, 1, 0, 0, 3, "DSPI", 100, 0}});
  parts_library::writeFigures(lib, {{"P-F", 56, parts_library::boxPoints(-50, -50, 50, 50), "", 1},
                                    {"P-F", 0x50500, "0 0 0;100 0 0", ""},
                                    {"P-F", 112, "10 20 0;10 20 0;60 30 0", "名札"},
                                    {"P-F", 56, "1 2 x", ""},
                                    {"P-F", 8, "1e300 0 0", ""}});
  ZCO_CCompDisp disp;
  ASSERT_TRUE(disp.SeqFileToNodeLink("P-F", lib.c_str()));
  B_FigNode* placed = disp.DrawProc(sheet, {1000, 0}, 180);
  ASSERT_NE(placed, nullptr);
  std::vector<B_FigNode*> kids = hs::fig::children(placed);
  // The port figure, then the three figures that read well (a malformed row and one out of
  // range are left out); a member is drawn as the polyline of its points.
  ASSERT_EQ(kids.size(), 4u);
  EXPECT_EQ(bfigHandleID(kids[0]) & 0xFFFF, uint32_t(FIG_KIND_PORT));
  EXPECT_EQ(bfigHandleID(kids[1]) & 0xFFFF, 56u);
  EXPECT_TRUE(ZCO_CFigOutLine::IsOutLine(kids[1]));
  EXPECT_EQ(bfigHandleID(kids[2]) & 0xFFFF, 56u);
  B_CFormVctPt form;
  ASSERT_TRUE(bobjGetForm(kids[2], &form));
  EXPECT_NEAR(form.GetPt(1).x, 900, 1e-9);   // turned half about the base point
  EXPECT_NEAR(form.GetPt(1).y, 0, 1e-9);
  B_CFormString text;
  ASSERT_TRUE(bobjGetFormString(kids[3], &text));
  EXPECT_EQ(text.text, "名札");
  EXPECT_NEAR(text.str.x, 990, 1e-9);
  EXPECT_NEAR(text.str.y, -20, 1e-9);
}

TEST_F(RegBox, TheRegionAroundAClickIsTheSmallestThatHoldsIt) {
  B_FigNode* frame = draw();
  B_CEntRegion area;
  ASSERT_EQ(aclGetSelArea(frame, 0, &area), 1);
  ACL_CRoundCandidates c;
  EXPECT_EQ(aclCreateRoundCheck(zum->zid, 0, &c, area, 1, 0), 1);   // nothing in view 0
  polyline({{500, 4000, 0}, {2500, 4000, 0}, {2500, 6000, 0}, {500, 6000, 0}, {500, 4000, 0}});
  polyline({{1000, 4500, 0}, {1500, 4500, 0}, {1500, 5000, 0}, {1000, 5000, 0}, {1000, 4500, 0}});
  polyline({{5000, 5000, 0}, {5100, 5000, 0}, {5100, 5100, 0}, {5000, 5000, 0}});   // view 5
  ASSERT_EQ(aclCreateRoundCheck(zum->zid, 0, &c, area, 1, 0), 0);
  EXPECT_EQ(c.regions.size(), 2u);
  struct Case {
    tagRPT at;
    bool found;
    double width;
  };
  for (const Case& k : {Case{{1200, 4700}, true, 500}, Case{{2000, 5500}, true, 2000}, Case{{2500, 5000}, true, 2000},
                        Case{{100, 4000}, false, 0}}) {
    BCM_CRegion region;
    ASSERT_EQ(region.Set(c.regions, k.at, 0, 0, 0), k.found ? 1 : 0) << k.at.x;
    if (!k.found) continue;
    const std::vector<tagRPT>& border = region.Border();
    double x1 = 1e9, x2 = -1e9;
    for (const tagRPT& p : border) x1 = std::min(x1, p.x), x2 = std::max(x2, p.x);
    EXPECT_EQ(x2 - x1, k.width) << k.at.x;
  }
  // Made as outline figures, the old ones of the area deleted first (after a yes).
  BCM_CRegion region;
  ASSERT_EQ(region.Set(c.regions, {1200, 4700}, 0, 0, 0), 1);
  const std::vector<tagRPT> border = region.Border();
  B_CFormVctPt outline;
  ASSERT_EQ(aclGetHokanPoly(border, &outline), 1);
  EXPECT_EQ(outline.GetNum(), border.size() + 1);   // closed
  EXPECT_TRUE(aclCreateRoundDelOld(zum->zid, 0, area, 1));   // none there yet
  ASSERT_EQ(aclCreateRoundExec(zum->zid, {outline}, nullptr), 1);
  int marked = 0;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) marked += ZCO_CFigOutLine::IsOutLine(f) ? 1 : 0;
  EXPECT_EQ(marked, 1);
  // Outline figures are no candidates themselves.
  ASSERT_EQ(aclCreateRoundCheck(zum->zid, 0, &c, area, 1, 0), 0);
  EXPECT_EQ(c.regions.size(), 2u);
  EXPECT_TRUE(aclCreateRoundDelOld(zum->zid, 0, area, 0));
  marked = 0;
  BFG_CWalkTop again(zum);
  for (B_FigNode* f = again.Current(); f; f = again.Next()) marked += ZCO_CFigOutLine::IsOutLine(f) ? 1 : 0;
  EXPECT_EQ(marked, 0);
}

// The check of a region found around a click: a region is accepted as an outline when it
// encloses an area; corners on one line pass the view; a view that is none of the box's six
// stops; without the check every region is accepted.
TEST(RoundCheckElem, TheRegionsThatGiveAnOutline) {
  BCM_CRegion square, none;
  ASSERT_EQ(square.SetByBorder({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true), 1);
  struct Case {
    const BCM_CRegion* region;
    int view, check, answer;
  } cases[] = {{&square, 0, 1, ACL_ROUNDELEM_ACCEPT},    {&square, 5, 1, ACL_ROUNDELEM_ACCEPT},
               {&square, 6, 1, ACL_ROUNDELEM_STOP},      {&square, -1, 1, ACL_ROUNDELEM_STOP},
               {&none, 0, 1, ACL_ROUNDELEM_NEXT_VIEW},   {&none, 0, 0, ACL_ROUNDELEM_ACCEPT},
               {&square, 6, 0, ACL_ROUNDELEM_ACCEPT}};
  for (const Case& c : cases)
    EXPECT_EQ(aclCreateRoundCheckElem(*c.region, c.view, c.check), c.answer) << c.view << " " << c.check;
}

}  // namespace
