// Selection by a rectangle: the figures wholly inside it that the selection conditions accept,
// in creation order.
#include <gtest/gtest.h>

#include <vector>

#include "bsel.h"
#include "bsel_region.h"
#include "bsel_isselect.h"
#include "figstore.h"
#include "framekit.h"
#include "figstore_internal.h"
#include "host_test.h"
#include "bclb_wizdcb.h"
#include "bsel_reorg.h"

namespace {

class RegionSelect : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    BGB_sCSys.curZid = zum->zid;
  }
  B_FigNode* fig(uint32_t kind, std::vector<tagRPT3> pts) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, kind);
    hs::fig::data(n)->points = std::move(pts);
    hs::fig::touch(n);
    return n;
  }
  std::vector<B_FigNode*> selected() {
    std::vector<B_FigNode*> out;
    void* h = nullptr;
    bselGetSelFigInit(&h, zum->zid, 0, nullptr);
    B_FigNode* f = nullptr;
    while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) out.push_back(f);
    bselGetSelFigEnd(h);
    return out;
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(RegionSelect, FiguresWhollyInsideThatTheConditionsAcceptAreSelected) {
  B_FigNode* in1 = fig(0x50120, {{100, 100, 0}, {300, 200, 0}});
  B_FigNode* across = fig(0x50120, {{900, 100, 0}, {1200, 100, 0}});
  fig(0x50120, {{2000, 2000, 0}, {2100, 2000, 0}});
  fig(FIG_KIND_TEXT, {{500, 500, 0}});
  B_FigNode* in2 = fig(0x50120, {{700, 600, 0}, {800, 900, 0}});
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  tagBSEL_Region r;
  r.area = {1000, 1000, 0, 0};   // corners in any order
  EXPECT_EQ(bselExecSelect(zum->zid, &r), 1);
  EXPECT_EQ(selected(), (std::vector<B_FigNode*>{in1, in2}));
  (void)across;
}

TEST_F(RegionSelect, AnEmptyRegionOrAnotherKindOfRegionSelectsNothing) {
  fig(0x50120, {{100, 100, 0}, {300, 200, 0}});
  struct Case {
    int32_t kind;
    tagRAREA area;
  };
  for (const Case& c : {Case{1, {5000, 5000, 6000, 6000}}, Case{2, {0, 0, 1000, 1000}}}) {
    tagBSEL_Region r;
    r.kind = c.kind;
    r.area = c.area;
    EXPECT_EQ(bselExecSelect(zum->zid, &r), 0) << c.kind;
    EXPECT_TRUE(selected().empty());
  }
  tagBSEL_Region r;
  r.area = {0, 0, 1000, 1000};
  EXPECT_EQ(bselExecSelect(static_cast<int16_t>(zum->zid + 77), &r), 0) << "no such drawing";
}

// Reorganising a selection under new conditions: the refused figures (by kind, by the check, or
// dead) leave it, the others stay in their order; another window's selection is left alone.
B_FigNode* s_refusedByCheck = nullptr;
int refuseOne(B_FigNode* n, void*) { return n == s_refusedByCheck ? 0 : 1; }

TEST_F(RegionSelect, ReorganisingDropsWhatTheConditionsNowRefuse) {
  B_FigNode* label1 = fig(0x550, {{0, 0, 0}});
  B_FigNode* text = fig(FIG_KIND_TEXT, {{10, 0, 0}});
  B_FigNode* label2 = fig(0x550, {{20, 0, 0}});
  B_FigNode* label3 = fig(0x650, {{30, 0, 0}});
  B_FigNode* dead = fig(0x550, {{40, 0, 0}});
  BGB_sCSel.InitSelCnd();
  for (B_FigNode* n : {label1, text, label2, label3, dead}) ASSERT_EQ(bselExecSelect(zum->zid, n, 1), 1);
  bobjDelete(dead, 0);
  BGB_sCSel.AddSelFigCnd(0x550, 1);
  BGB_sCSel.AddSelFigCnd(0x650, 1);
  s_refusedByCheck = label2;
  BGB_sCSel.SetSelCheckFunc(0, &refuseOne, 1);
  EXPECT_EQ(bselReorg(0, nullptr, 0), 2);
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  EXPECT_EQ(selected(), (std::vector<B_FigNode*>{label1, label3}));
  // the host's default selection end stands on what is left, and asks again once it is empty
  EXPECT_EQ(bclbWizdCallBackSelEndFig(nullptr, nullptr), 0);
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_TEXT, 1);
  EXPECT_EQ(bselReorg(zum->zid, nullptr, 0), 0);
  EXPECT_TRUE(selected().empty());
  EXPECT_EQ(bclbWizdCallBackSelEndFig(nullptr, nullptr), BCD_CB_REFUSE);
}

TEST_F(RegionSelect, OneFigureIsFreedEvenAfterItWasDeleted) {
  B_FigNode* a = fig(0x550, {{0, 0, 0}});
  B_FigNode* b = fig(0x550, {{10, 0, 0}});
  BGB_sCSel.InitSelCnd();
  ASSERT_EQ(bselExecSelect(zum->zid, a, 1), 1);
  ASSERT_EQ(bselExecSelect(zum->zid, b, 1), 1);
  bobjDelete(a, 0);
  EXPECT_EQ(bselExecSelect(zum->zid, a, 0), 0) << "a dead figure cannot be deselected the plain way";
  EXPECT_EQ(bselExecSelFree(zum->zid, a), 1);
  EXPECT_EQ(bselExecSelFree(zum->zid, a), 0) << "no longer selected";
  EXPECT_EQ(bselExecSelFree(static_cast<int16_t>(zum->zid + 5), b), 0) << "another window";
  EXPECT_EQ(bselGetSelCount(zum->zid), 1);
}

TEST_F(RegionSelect, WhetherAFigureIsSelected) {
  B_FigNode* a = fig(0x550, {{0, 0, 0}});
  B_FigNode* b = fig(0x550, {{10, 0, 0}});
  BGB_sCSel.InitSelCnd();
  ASSERT_EQ(bselExecSelect(zum->zid, a, 1), 1);
  EXPECT_EQ(bselIsSelect(a, nullptr), 1);
  EXPECT_EQ(bselIsSelect(b, nullptr), 0);
  EXPECT_EQ(bselIsSelect(nullptr, nullptr), 0);
  bselExecSelect(zum->zid, a, 0);
  EXPECT_EQ(bselIsSelect(a, nullptr), 0) << "deselected";
  ASSERT_EQ(bselExecSelect(zum->zid, b, 1), 1);
  bobjDelete(b, 0);
  EXPECT_EQ(bselIsSelect(b, nullptr), 0) << "a deleted figure is not selected";
}

}  // namespace

namespace {

// The selection kept through a switch of the selection state: what was selected comes back in
// its order, without the figures deleted meanwhile and in place of what was selected since; the
// index of the selection follows both (a figure taken again is not taken twice).
TEST_F(RegionSelect, ASelectionKeptComesBackInPlaceOfTheOneSince) {
  B_FigNode* a = fig(0x50120, {{0, 0, 0}, {100, 0, 0}});
  B_FigNode* b = fig(0x50120, {{0, 100, 0}, {100, 100, 0}});
  B_FigNode* c = fig(0x50120, {{0, 200, 0}, {100, 200, 0}});
  EXPECT_EQ(bselLoadSelFigData(), 0);   // nothing kept yet
  bselExecSelect(zum->zid, b, 1);
  bselExecSelect(zum->zid, a, 1);
  bselExecSelect(zum->zid, c, 1);
  EXPECT_EQ(bselSaveSelFigData(), 1);
  bselExecSelFreeAll();
  bselExecSelect(zum->zid, c, 1);
  bobjDelete(a, 0);
  EXPECT_EQ(bselLoadSelFigData(), 1);
  EXPECT_EQ(selected(), (std::vector<B_FigNode*>{b, c}));
  EXPECT_EQ(bselExecSelect(zum->zid, b, 1), 1);   // already selected: stays once
  EXPECT_EQ(bselGetSelCount(zum->zid), 2);
  EXPECT_EQ(bselExecSelFree(zum->zid, b), 1);
  EXPECT_EQ(selected(), (std::vector<B_FigNode*>{c}));
}

}  // namespace
