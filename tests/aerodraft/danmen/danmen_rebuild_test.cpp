// The section rebuild called directly: a section whose plan is gone keeps its own links in the
// new drawing and no link attributes; a section showing nothing cuts at depth 0 and names no
// figure; the side it has already gives the same drawing and closes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "ACC_ZumView.h"
#include "ACD_Danmen.h"
#include "bgbzumview.h"
#include "bgb_danmen.h"
#include "bgb_layertable.h"
#include "bform.h"
#include "bwd_wnd.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "forms.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "host_test.h"

namespace {

class DanmenRebuild : public HostTest {
 protected:
  static B_FigNode* line(BGB_CZum* zum, tagRPT3 a, tagRPT3 b) {
    B_CFormVctPt f;
    f.Add(a);
    f.Add(b);
    return bobjCreate(zum->firstSheet, 56, 5, &f, 1);
  }
  static bool hasLinks(B_FigNode* f) {
    for (uint32_t k = BGB_LINK_ATTR_FIRST; k <= BGB_LINK_ATTR_LAST; ++k)
      if (bfigAttr(f, k, nullptr)) return true;
    return false;
  }
  // A front section of a plan holding one line at y = 300, level 2000.
  BGB_CZum* frontOfPlan(BGB_CZum** planOut) {
    BGB_CZum* plan = hs::test::drawing();
    line(plan, {0, 300, 2000}, {4000, 300, 2000});
    tagBGB_Danmen d;
    d.kind = 1;
    d.p1 = {0, -1000};
    if (planOut) *planOut = plan;
    return bgbDanmenCut(plan, d);
  }
};

TEST_F(DanmenRebuild, ASectionWithoutItsPlanKeepsItsLinksAndLosesItsLinkAttributes) {
  BGB_CZum* plan = nullptr;
  BGB_CZum* s = frontOfPlan(&plan);
  ASSERT_TRUE(s);
  ASSERT_EQ(bgbZumClose(plan, 1), 1);
  ASSERT_EQ(s->side.GetDanmenInf()->plan, nullptr);
  s->side.ConnectList().push_back({77, 263, 1});
  s->side.ConnectWord() = 5;
  B_FigNode* out = nullptr;
  const int16_t oldZid = s->zid;
  BGB_CZum* n = acmdDanmenChangeView(s, 1, &out);
  ASSERT_TRUE(n);
  EXPECT_NE(n->zid, oldZid);
  EXPECT_EQ(bgbZidToPtr(oldZid), nullptr) << "the old section is closed";
  ASSERT_TRUE(n->side.GetDanmenInf());
  EXPECT_EQ(n->side.GetDanmenInf()->kind, 2);
  EXPECT_EQ(n->side.GetDanmenInf()->plan, nullptr);
  ASSERT_EQ(n->side.ConnectList().size(), 1u);
  EXPECT_EQ(n->side.ConnectList()[0].key, 263);
  EXPECT_EQ(n->side.ConnectWord(), 5);
  int members = 0;
  for (B_FigNode* f : hs::test::figures(n)) {
    EXPECT_FALSE(hasLinks(f));
    if ((f->kind & 0xFFFF) != 384) {
      ++members;
      EXPECT_EQ(f, out);   // the figure in the middle of the old view
      B_CFormVctPt form;
      bobjGetForm(f, &form);
      EXPECT_DOUBLE_EQ(form.GetPt(1).x, -2000);   // (-level, plan y, plan x)
      EXPECT_DOUBLE_EQ(form.GetPt(1).y, 300);
      EXPECT_DOUBLE_EQ(form.GetPt(1).z, 4000);
    }
  }
  EXPECT_EQ(members, 1);
  // The cut runs along y through the mean depth of what was shown: plan x = the middle of the
  // old window, y = 300.
  EXPECT_DOUBLE_EQ(n->side.GetDanmenInf()->p1.y, 300);
}

TEST_F(DanmenRebuild, TheNewSectionHasTheOldOnesLayers) {
  BGB_CZum* s = frontOfPlan(nullptr);
  ASSERT_TRUE(s);
  int32_t layer = 0;
  B_CIfLayer(&layer).SetEntity(1, "断面ダクト", 5);   // a layer of the section, the current drawing
  ASSERT_NE(layer, 0);
  B_FigNode* f = hs::test::figures(s).at(0);
  BFG_LayerChoice choice;
  choice.number = layer;
  ASSERT_EQ(bobjSend(f, FIG_MSG_SET_LAYER, &choice), 0);
  BGB_CZum* n = acmdDanmenChangeView(s, 1, nullptr);
  ASSERT_TRUE(n);
  const BGB_CLayerTable t = BGB_CZumLayer(n).GetLayerTable();
  bool found = false;
  for (const BGB_LayerEntry& l : t.layers) found = found || (l.number == layer && l.name == "断面ダクト" && l.appNo == 5);
  EXPECT_TRUE(found);
  for (B_FigNode* g : hs::test::figures(n))
    if ((g->kind & 0xFFFF) != 384) { EXPECT_EQ(hs::test::layerOf(g), layer); }
}

TEST_F(DanmenRebuild, TheUserMayStopTheProjectionAtEveryTenthFigure) {
  BGB_CZum* plan = hs::test::drawing();
  for (int i = 0; i < 25; ++i) line(plan, {0, double(i) * 100, 2000}, {1000, double(i) * 100, 2000});
  tagBGB_Danmen d;
  d.kind = 1;
  d.p1 = {0, -1000};
  BGB_CZum* s = bgbDanmenCut(plan, d);
  ASSERT_TRUE(s);
  struct Case {
    int stopAt;        // the cancel test that stops (-1 none)
    int result;
    size_t projected;
  };
  // The tests come after the 1st, 11th and 21st figure.
  const Case cases[] = {{-1, 1, 25}, {1, -1, 1}, {2, -1, 11}, {3, -1, 21}, {4, 1, 25}};
  for (const Case& c : cases) {
    BGB_CZum* work = hs::test::addDrawing();
    hs::frame::setCancelTest(c.stopAt);
    EXPECT_EQ(acmdDanmenProject(s, work, 0, nullptr), c.result) << c.stopAt;
    EXPECT_EQ(hs::test::figures(work).size(), c.projected) << c.stopAt;
  }
  hs::frame::setCancelTest(-1);
}

TEST_F(DanmenRebuild, ASectionShowingNothingCutsAtDepthZero) {
  BGB_CZum* plan = hs::test::drawing();
  tagBGB_Danmen d;
  d.kind = 1;
  d.p1 = {0, -1000};
  BGB_CZum* s = bgbDanmenCut(plan, d);
  ASSERT_TRUE(s);
  B_FigNode* out = reinterpret_cast<B_FigNode*>(1);
  BGB_CZum* n = acmdDanmenChangeView(s, 3, &out);
  ASSERT_TRUE(n);
  EXPECT_EQ(out, nullptr);
  const tagBGB_Danmen* rec = n->side.GetDanmenInf();
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->kind, 3);
  // Left view at (t, 0): the line from (t, 1) to (t, -1) as kept, looking toward +x.
  EXPECT_DOUBLE_EQ(rec->p1.y, 1);
  EXPECT_DOUBLE_EQ(rec->p2.y, -1);
  EXPECT_EQ(rec->plan, plan);
}

TEST_F(DanmenRebuild, TheLevelLinesOfASectionDoNotCountForItsDepth) {
  BGB_CZum* s = frontOfPlan(nullptr);
  ASSERT_TRUE(s);
  BGB_CZum* right = acmdDanmenChangeView(s, 1, nullptr);
  ASSERT_TRUE(right);
  ASSERT_GT(hs::test::figures(right).size(), 10u);   // the line and the level lines
  // Seen from the right the line's depth runs from plan x 0 to 4000: the front cut goes back
  // through the middle of it, whatever the level lines hold.
  BGB_CZum* front = acmdDanmenChangeView(right, 4, nullptr);
  ASSERT_TRUE(front);
  ASSERT_TRUE(front->side.GetDanmenInf());
  EXPECT_EQ(front->side.GetDanmenInf()->kind, 1);
  EXPECT_DOUBLE_EQ(front->side.GetDanmenInf()->p1.x, 2000);
}

TEST_F(DanmenRebuild, TheSideItHasAlreadyGivesTheSameDrawing) {
  BGB_CZum* s = frontOfPlan(nullptr);
  ASSERT_TRUE(s);
  const size_t figures = hs::test::figures(s).size();
  B_FigNode* out = nullptr;
  EXPECT_EQ(acmdDanmenChangeView(s, 4, &out), s);
  EXPECT_TRUE(out);
  EXPECT_EQ(bgbZidToPtr(s->zid), s);
  EXPECT_EQ(hs::test::figures(s).size(), figures);
  EXPECT_EQ(BGB_sCSys.GetNextZum(s), nullptr);   // no new drawing beside the two
}

// The paper kind a rebuilt section is given: 1 to 4 by the kind's low byte, told to the host
// (1016); any other kind changes nothing and tells nothing.
TEST_F(DanmenRebuild, PaperKindTakesOneToFourByItsLowByte) {
  BGB_CZum* zum = hs::test::drawing();
  struct Case {
    int kind, answer, after;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {4, 1, 4}, {5, 0, 4}, {0x102, 1, 2}, {0x100, 0, 2}, {-1, 0, 2}};
  for (const Case& c : cases) {
    const size_t before = hs::events().size();
    EXPECT_EQ(acdSetPaperKind(zum, c.kind), c.answer) << c.kind;
    EXPECT_EQ(bgbPaperKind(zum), c.after) << c.kind;
    bool told = false;
    for (size_t i = before; i < hs::events().size(); ++i)
      told = told || (hs::events()[i].kind == "notify" && hs::events()[i].code == 1016);
    EXPECT_EQ(told, c.answer == 1) << c.kind;
  }
  EXPECT_EQ(acdSetPaperKind(nullptr, 1), 0);
}

}  // namespace
