// Regions of figures: the outline message 525 with its three projections, the region hit test
// 0xC000000C and the reduced plan area, for every kind of figure the host draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bform.h"
#include "figregion.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class Regions : public PartDrawing {
 protected:
  B_FigNode* plain(uint32_t kind, std::vector<tagRPT3> pts, double radius = 0) {
    B_CFormVctPt form;
    form.kind = kind;
    for (auto& p : pts) form.Add(p);
    if (radius > 0) {
      form.extra = &radius;
      form.extraSize = sizeof radius;
    }
    return bobjCreate(sheet, kind, 5, &form, 1);
  }
  static B_CEntRegion box(double x0, double y0, double x1, double y1) {
    B_CEntRegion r;
    r.Add(x0, y0), r.Add(x1, y0), r.Add(x1, y1), r.Add(x0, y1);
    return r;
  }
  static B_CEntRegion around(double x, double y, double d = 1) { return box(x - d, y - d, x + d, y + d); }
};

TEST_F(Regions, EveryKindAnswersItsAreaHitsAndOutline) {
  zum->scaleDen = 50;
  B_CFormString text("AB");   // two half-width characters of 3.5 mm at 1:50: 175 wide, 262.5 high
  text.str.x = 1000;
  text.str.y = 0;
  B_FigNode* textFig = bobjCreate(sheet, FIG_KIND_TEXT, 5, &text, 1);
  B_FigNode* f1 = plain(FIG_KIND_FACE, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
  B_FigNode* f2 = plain(FIG_KIND_FACE, {{100, 0, 0}, {110, 0, 0}, {110, 10, 0}, {100, 10, 0}});
  B_FigNode* pair[] = {f1, f2};
  const double r = std::sqrt(0.5) * 100;   // (70.71, 70.71) lies on the circle of radius 100
  struct Case {
    const char* what;
    B_FigNode* fig;
    tagRAREA area;
    B_CEntRegion hit, miss;   // the miss lies inside the area, off the figure
    int pieces;
    int32_t pieceType, overallType;
  } cases[] = {
      {"line", plain(16, {{0, 0, 0}, {100, 100, 0}}), {0, 0, 100, 100}, around(50, 50), box(60, 0, 70, 10), 1,
       BENT_REGION_CHAIN, BENT_REGION_CHAIN},
      {"point", plain(8, {{50, 0, 0}}), {50, 0, 50, 0}, around(50, 0), box(52, -1, 53, 1), 1, BENT_REGION_CHAIN,
       BENT_REGION_CHAIN},
      {"polyline", plain(56, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}), {0, 0, 100, 100}, around(100, 50),
       box(10, 80, 20, 90), 1, BENT_REGION_CHAIN, BENT_REGION_POLYGON},
      {"quarter arc", plain(72, {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, 100), {0, 0, 100, 100}, around(r, r),
       box(10, 10, 20, 20), 1, BENT_REGION_CHAIN, BENT_REGION_POLYGON},
      {"three-quarter arc", plain(72, {{0, 0, 0}, {0, 100, 0}, {100, 0, 0}}, 100), {-100, -100, 100, 100},
       around(-r, -r), around(r, r), 1, BENT_REGION_CHAIN, BENT_REGION_POLYGON},
      {"circle", plain(64, {{500, 0, 0}}, 50), {450, -50, 550, 50}, around(550, 0), box(495, -5, 505, 5), 1,
       BENT_REGION_CHAIN, BENT_REGION_POLYGON},
      {"text", textFig, {1000, 0, 1175, 262.5}, box(1050, 100, 1060, 110), box(1200, 0, 1210, 10), 1,
       BENT_REGION_BOX, BENT_REGION_BOX},
      {"face", plain(FIG_KIND_FACE, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}), {0, 0, 10, 10},
       box(4, 4, 6, 6), box(11, 11, 12, 12), 1, BENT_REGION_POLYGON, BENT_REGION_BOX},
      {"group", bobjGroup(FIG_KIND_GROUP, 2, pair), {0, 0, 110, 10}, around(105, 5), box(50, 4, 52, 6), 2,
       BENT_REGION_POLYGON, BENT_REGION_BOX},
      // A 400 x 300 duct along x: its plan outline is the band of its two sides.
      {"duct", duct({0, 3000, 0}, {2000, 3000, 0}), {0, 2800, 2000, 3200}, around(1000, 3200),
       box(2100, 2900, 2200, 3100), -1, BENT_REGION_CHAIN, BENT_REGION_BOX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.fig, nullptr);
    tagRAREA a;
    ASSERT_EQ(bfigDietArea(c.fig, &a), 1);
    EXPECT_NEAR(a.x1, c.area.x1, 1e-6);
    EXPECT_NEAR(a.y1, c.area.y1, 1e-6);
    EXPECT_NEAR(a.x2, c.area.x2, 1e-6);
    EXPECT_NEAR(a.y2, c.area.y2, 1e-6);
    EXPECT_EQ(bobjSend(c.fig, FIG_MSG_HIT_TEST, const_cast<B_CEntRegion*>(&c.hit)), FIG_MSG_HIT);
    EXPECT_EQ(bobjSend(c.fig, FIG_MSG_HIT_TEST, const_cast<B_CEntRegion*>(&c.miss)), 0);

    BFG_CRegionList plan, front, side;
    B_CAEAR<uint32_t> ids(2, 2);
    tagBFG_FigOutline o;
    o.tolerance = 5.0;
    o.connected = &ids;
    o.plan = &plan, o.front = &front, o.side = &side;
    ASSERT_EQ(bobjSend(c.fig, FIG_MSG_OUTLINE, &o), 0);
    EXPECT_EQ(o.figure, c.fig);
    if (c.pieces > 0) { EXPECT_EQ(plan.GetNum(), c.pieces); }
    ASSERT_GT(plan.GetNum(), 0);
    EXPECT_EQ(front.GetNum(), plan.GetNum());
    EXPECT_EQ(side.GetNum(), plan.GetNum());
    EXPECT_EQ(o.piecesFlag, plan.GetNum() > 1 ? 1 : 0);
    EXPECT_EQ(plan[0].GetType(), c.pieceType);
    EXPECT_EQ(o.overall.GetType(), c.overallType);
    tagRAREA hullBox;
    ASSERT_EQ(o.overall.GetArea(&hullBox), 1);   // the hull spans the figure's area
    EXPECT_NEAR(hullBox.x1, c.area.x1, 1e-6);
    EXPECT_NEAR(hullBox.y2, c.area.y2, 1e-6);
    EXPECT_EQ(ids.count, 0u);
  }
}

TEST_F(Regions, ProjectionsJoinedFiguresAndRefusals) {
  // A wall face standing in the x-z plane: a line in plan, its shape in the front projection.
  B_FigNode* wall = plain(FIG_KIND_FACE, {{0, 500, 0}, {10, 500, 0}, {10, 500, 20}, {0, 500, 20}});
  BFG_CRegionList plan, front, side;
  tagBFG_FigOutline o;
  o.plan = &plan, o.front = &front, o.side = &side;
  ASSERT_EQ(bobjSend(wall, FIG_MSG_OUTLINE, &o), 0);
  tagRAREA p, f, s;
  ASSERT_EQ(plan[0].GetArea(&p), 1);
  ASSERT_EQ(front[0].GetArea(&f), 1);
  ASSERT_EQ(side[0].GetArea(&s), 1);
  EXPECT_EQ((std::vector<double>{p.x1, p.y1, p.x2, p.y2}), (std::vector<double>{0, 500, 10, 500}));
  EXPECT_EQ((std::vector<double>{f.x1, f.y1, f.x2, f.y2}), (std::vector<double>{0, 0, 10, 20}));
  EXPECT_EQ((std::vector<double>{s.x1, s.y1, s.x2, s.y2}), (std::vector<double>{0, 500, 20, 500}));
  EXPECT_EQ(o.overall.GetType(), BENT_REGION_CHAIN);   // all its plan points on one line

  // Two joined ducts name each other.
  B_FigNode* a = duct({0, 0, 0}, {1000, 0, 0});
  B_FigNode* b = duct({1000, 0, 0}, {2000, 0, 0});
  ASSERT_NE(b, nullptr);
  zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
  B_CAEAR<uint32_t> ids(2, 2);
  tagBFG_FigOutline q;
  q.connected = &ids;
  ASSERT_EQ(bobjSend(a, FIG_MSG_OUTLINE, &q), 0);
  ASSERT_EQ(ids.count, 1u);
  EXPECT_EQ(ids.data[0], b->id);

  // A group without members, a dead figure and a missing record give no outline.
  B_FigNode* lone = plain(16, {{0, 0, 0}, {1, 0, 0}});
  B_FigNode* g = bobjGroup(FIG_KIND_GROUP, 1, &lone);
  ASSERT_EQ(bobjDelete(lone, 0), 0);
  tagBFG_FigOutline none;
  EXPECT_EQ(bobjSend(g, FIG_MSG_OUTLINE, &none), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(wall, FIG_MSG_OUTLINE, nullptr), FIG_MSG_REFUSED);
  tagRAREA area;
  EXPECT_EQ(bfigDietArea(g, &area), 0);
  EXPECT_EQ(bfigDietArea(lone, &area), 0);
  const B_CEntRegion empty;
  EXPECT_EQ(bobjSend(wall, FIG_MSG_HIT_TEST, const_cast<B_CEntRegion*>(&empty)), 0);
}

// The drawing's index finds a circle or an arc along its curve, far from its centre, and the
// figure's area holds the whole circle.
TEST_F(Regions, CirclesAreFoundAlongTheirCurve) {
  B_FigNode* circle = plain(64, {{5000, 0, 0}}, 1000);
  B_FigNode* arc = plain(72, {{0, 5000, 0}, {1000, 5000, 0}, {0, 6000, 0}}, 1000);
  EXPECT_EQ(hs::fig::queryPoint(zum, {6000, 0, 0}, 1), std::vector<B_FigNode*>{circle});
  EXPECT_EQ(hs::fig::queryPoint(zum, {5000, -1000, 0}, 1), std::vector<B_FigNode*>{circle});
  EXPECT_EQ(hs::fig::queryPoint(zum, {707, 5707, 0}, 1), std::vector<B_FigNode*>{arc});
  tagRAREA a;
  ASSERT_EQ(bfigGetNodeArea(circle, &a), 1);
  EXPECT_EQ((std::vector<double>{a.x1, a.y1, a.x2, a.y2}), (std::vector<double>{4000, -1000, 6000, 1000}));
}

}  // namespace
