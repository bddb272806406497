// What a figure draws of itself into a list of forms, and the lines of a member's taps: a
// component and a plain figure give themselves as they lie with the record's drawing point at
// the origin, through the current planar transform; a member gives its outline as it lies.
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "zco_compdisp.h"
#include "zco_makecomp.h"
#include "zfg_zfigure.h"
#include "part_drawing.h"

namespace {

class DrawForms : public PartDrawing {
 protected:
  // The points the figure answers with for the point, one form expected.
  std::vector<tagRPT3> forms(B_FigNode* n, tagRPT at) {
    B_CListForm list;
    ZCO_DrawFormsRec r;
    r.sheet = sheet;
    r.position = at;
    r.forms = &list;
    EXPECT_EQ(bobjSend(n, ZCO_MSG_DRAW_FORMS, &r), 0);
    EXPECT_EQ(list.GetEntryNum(), 1u);
    return list.GetFirstNode() ? list.GetFirstNode()->form->Points() : std::vector<tagRPT3>{};
  }
};

TEST_F(DrawForms, EveryKindGivesItselfAsItLiesAboutTheSamePoint) {
  LFG_CMtrans hold;
  lmtransSetIdentity();
  const tagRPT at{500, 100};
  // A component of one box 0..1000 x 0..500 (its base point at its middle).
  ZCO_MakeCompRec rec;
  rec.figures = {polyline({{0, 0, 0}, {1000, 500, 0}})};
  rec.base = {500, 250};
  B_FigNode* comp = bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  ASSERT_NE(comp, nullptr);
  const std::vector<tagRPT3> box = forms(comp, at);
  ASSERT_EQ(box.size(), 5u);
  EXPECT_DOUBLE_EQ(box[0].x, -500);
  EXPECT_DOUBLE_EQ(box[0].y, -100);
  EXPECT_DOUBLE_EQ(box[2].x, 500);
  EXPECT_DOUBLE_EQ(box[2].y, 400);
  // A straight from (2000, 0) to (5000, 0): its outline as it lies (a member takes no point).
  B_FigNode* pipe = duct({2000, 0, 2500}, {5000, 0, 2500});
  B_CListForm outline;
  ZCO_DrawFormsRec mr;
  mr.sheet = sheet;
  mr.position = at;
  mr.forms = &outline;
  ASSERT_EQ(bobjSend(pipe, ZCO_MSG_DRAW_FORMS, &mr), 0);
  ASSERT_GT(outline.GetEntryNum(), 0u);
  double lo = 1e300, hi = -1e300;
  for (auto* n = outline.GetFirstNode(); n; n = outline.GetNextNode(n))
    for (const tagRPT3& p : n->form->Points()) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
  EXPECT_DOUBLE_EQ(lo, 2000);
  EXPECT_DOUBLE_EQ(hi, 5000);
  // A plain polyline: all its points.
  const std::vector<tagRPT3> plain = forms(polyline({{0, 1000, 0}, {100, 1000, 0}, {100, 1200, 0}}), at);
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_DOUBLE_EQ(plain[2].x, -400);
  EXPECT_DOUBLE_EQ(plain[2].y, 1100);
  // Through the current transform: a move by (10, 20) shifts every kind alike.
  const tagRPT by{10, 20};
  lmtransOpeMove(&by, 1);
  EXPECT_DOUBLE_EQ(forms(comp, at)[0].x, -490);
  EXPECT_DOUBLE_EQ(forms(polyline({{0, 0, 0}, {1, 0, 0}}), at)[0].y, -80);
}

// The line of a member's tap runs from inside the member out to the end a partner joins: the
// start and the end of a straight drawn from (2000, 0) to (5000, 0).
TEST_F(DrawForms, TapLinesEndAtTheMembersEnds) {
  B_FigNode* pipe = duct({2000, 0, 2500}, {5000, 0, 2500});
  Z_CZFigure f(pipe);
  ASSERT_EQ(f.GetTapNum(), 2);
  tagRVCT3 t0, t1, none;
  ASSERT_EQ(f.GetTapVct(0, &t0), 1);
  ASSERT_EQ(f.GetTapVct(1, &t1), 1);
  EXPECT_DOUBLE_EQ(t0.e.x, 2000);
  EXPECT_GT(t0.s.x, 2000);   // the body side lies inside the member
  EXPECT_DOUBLE_EQ(t1.e.x, 5000);
  EXPECT_LT(t1.s.x, 5000);
  EXPECT_DOUBLE_EQ(t1.e.z, 2500);
  EXPECT_EQ(f.GetTapVct(2, &none), 0);
  EXPECT_EQ(f.GetTapVct(-1, &none), 0);
  EXPECT_EQ(Z_CZFigure(nullptr).GetTapVct(0, &none), 0);
}

}  // namespace
