// A component made of plain figures (creation mode 0x54E63): the figures become its own, its
// plan box holds them about the base point given; figures that hold members, or lie below
// another figure, make no component and stay as they were.
#include <gtest/gtest.h>
#include <vector>
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "zco_comp3d.h"
#include "zco_compdisp.h"
#include "zfig_boxsetsu.h"
#include "zco_makecomp.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class MakeComp : public PartDrawing {};

TEST_F(MakeComp, PlainFiguresBecomeTheComponentsOwnInsideItsBox) {
  B_FigNode* a = polyline({{0, 0, 100}, {1000, 0, 100}, {1000, 500, 100}});
  B_FigNode* b = polyline({{200, 100, 300}, {800, 400, 300}});
  ZCO_MakeCompRec rec;
  rec.figures = {a, b, a};   // a figure named twice is taken once
  rec.base = {500, 250};
  B_FigNode* comp = bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  ASSERT_NE(comp, nullptr);
  EXPECT_EQ(bfigHandleID(comp), 0x50120u);
  EXPECT_FALSE(bfigIsAlive(a) == 1);
  EXPECT_FALSE(bfigIsAlive(b) == 1);
  const std::vector<B_FigNode*> kids = hs::fig::children(comp);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(hs::fig::data(kids[0])->points.size(), 3u);
  EXPECT_EQ(hs::fig::data(kids[1])->points[1].x, 800);
  // Its level is the lowest point's, its height what the figures rise above it.
  ZCO_CCompArea area(comp, nullptr);
  ASSERT_TRUE(area.IsValid());
  EXPECT_EQ(area.x1, -500);
  EXPECT_EQ(area.y1, -250);
  EXPECT_EQ(area.x2, 500);
  EXPECT_EQ(area.y2, 250);
  EXPECT_EQ(area.h, 200);
  double level = 0;
  EXPECT_EQ(bobjSend(comp, ZCO_MSG_LEVEL_GET, &level), 0);
  EXPECT_EQ(level, 100);
  EXPECT_EQ(hs::fig::data(comp)->points[0].x, 500);
  EXPECT_EQ(hs::fig::data(comp)->points[0].y, 250);
}

// The 3-D extent is the box of the part as it lies: a part turned by 30 degrees and then scaled
// in its own frame keeps its edges along its own axes, so its extent is the scaled sizes.
TEST_F(MakeComp, ExtentFollowsTheTurnedAndScaledPart) {
  B_FigNode* a = polyline({{0, 0, 100}, {1000, 0, 100}, {1000, 500, 100}});
  B_FigNode* b = polyline({{200, 100, 300}, {800, 400, 300}});
  ZCO_MakeCompRec rec;
  rec.figures = {a, b};
  rec.base = {500, 250};
  B_FigNode* comp = bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  ASSERT_NE(comp, nullptr);
  {
    LFG_CMtrans scope;
    const tagRPT centre{500, 250};
    lmtransSetTurn(30, &centre);
    ASSERT_EQ(bobjSend(comp, FIG_MSG_TRANSFORM, nullptr), 0);
  }
  ZCO_ScaleRec scale;
  scale.fx = 1.5;
  scale.fy = 2;
  scale.fz = 0.5;
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_SCALE, &scale), 0);
  const ZCO_CComp3dArea area(comp);
  ASSERT_TRUE(area.IsValid());
  EXPECT_NEAR(area.x, 1500, 1e-6);
  EXPECT_NEAR(area.y, 1000, 1e-6);
  EXPECT_NEAR(area.z, 100, 1e-6);
  EXPECT_NEAR(area.corner.z, 100, 1e-6);
  // A figure that is no component has no extent.
  B_FigNode* line = polyline({{0, 0, 0}, {10, 0, 0}});
  const ZCO_CComp3dArea none(line);
  EXPECT_FALSE(none.IsValid());
  EXPECT_EQ(none.x, 0);
  const ZCO_CComp3dArea null(nullptr);
  EXPECT_FALSE(null.IsValid());
}

// A box part is set on points that lie in it as it lies: its plan box from x 0 to 1000 and y 0 to
// 500, from its level 100 up to 300, each side within 1 mm; turned by 90 degrees about its base
// point it spans x 250 to 750 and y -250 to 750.
TEST_F(MakeComp, BoxIsSetOnThePointsInsideIt) {
  B_FigNode* a = polyline({{0, 0, 100}, {1000, 0, 100}, {1000, 500, 100}});
  B_FigNode* b = polyline({{200, 100, 300}, {800, 400, 300}});
  ZCO_MakeCompRec rec;
  rec.figures = {a, b};
  rec.base = {500, 250};
  B_FigNode* box = bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1);
  ASSERT_NE(box, nullptr);
  auto test = [&](std::vector<tagRPT3> pts) {
    B_CFormVctPt f;
    f.SetDefault(56);
    for (const tagRPT3& p : pts) f.Add(p);
    return zfigCheckBoxSetsu(box, &f);
  };
  struct Case {
    tagRPT3 p;
    int want;
  } cases[] = {{{500, 250, 100}, 0}, {{0, 0, 300}, 0},     {{-0.9, 250, 200}, 0}, {{-1.1, 250, 200}, 1},
               {{1000.9, 500.9, 200}, 0}, {{500, 501.5, 200}, 1}, {{500, 250, 98.5}, 1}, {{500, 250, 301.5}, 1}};
  for (const Case& c : cases) EXPECT_EQ(test({c.p}), c.want) << c.p.x << " " << c.p.y << " " << c.p.z;
  EXPECT_EQ(test({{500, 250, 200}, {2000, 250, 200}}), 1);   // every point must lie in it
  {
    LFG_CMtrans scope;
    const tagRPT centre{500, 250};
    lmtransSetTurn(90, &centre);
    ASSERT_EQ(bobjSend(box, FIG_MSG_TRANSFORM, nullptr), 0);
  }
  EXPECT_EQ(test({{500, 700, 200}}), 0);
  EXPECT_EQ(test({{900, 250, 200}}), 1);
  // No box, no points.
  EXPECT_EQ(test({}), -1);
  B_FigNode* line = polyline({{0, 0, 0}, {10, 0, 0}});
  B_CFormVctPt one;
  one.SetDefault(56);
  one.Add(tagRPT3{0, 0, 0});
  EXPECT_EQ(zfigCheckBoxSetsu(line, &one), -1);
  EXPECT_EQ(zfigCheckBoxSetsu(box, nullptr), -1);
}

TEST_F(MakeComp, FiguresThatHoldMembersOrAreNotTopLevelMakeNoComponent) {
  B_FigNode* a = polyline({{0, 0, 0}, {1000, 0, 0}});
  B_FigNode* member = duct({0, 2000, 0}, {3000, 2000, 0});
  ASSERT_NE(member, nullptr);
  B_FigNode* child = hs::fig::children(member).front();
  const size_t before = hs::fig::figures(zum).size();
  for (const std::vector<B_FigNode*>& figs : {std::vector<B_FigNode*>{a, member}, std::vector<B_FigNode*>{child},
                                              std::vector<B_FigNode*>{}}) {
    ZCO_MakeCompRec rec;
    rec.figures = figs;
    EXPECT_EQ(bobjCreate(sheet, 0x50120, ZCO_CREATE_FROM_FIGURES, &rec, 1), nullptr) << figs.size();
  }
  EXPECT_EQ(hs::fig::figures(zum).size(), before);
  EXPECT_EQ(bfigIsAlive(a), 1);
}

}  // namespace
