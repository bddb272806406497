// The arcs at the bends of a flexible part and the element pick that names them: each level
// bend of the centre line is rounded by an arc tangent to both legs at the bend's radius (its
// own, the part's, else the diameter; no larger than the legs leave room for); a pick names the
// element under the point, and the host selection keeps picked elements with their figure.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bfigelem.h"
#include "bsel.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zfg_radius.h"
#include "zfg_reibai.h"
#include "partengine_internal.h"
#include "bend_arc.h"
#include "part_drawing.h"

namespace {

struct Arc {
  tagRPT3 centre;
  double r;
};

class BendArc : public PartDrawing {
 protected:
  // A flexible duct of diameter 200 from the origin along the points given.
  B_FigNode* flex(std::vector<tagRPT3> pts) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    const tagRPT3 last = pts.back();
    pts.push_back({last.x, last.y, last.z + 1});
    partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", {0, 0, 0}, pts);
    sizes(&attr, 200, 0, 3, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // The arcs of the part's outline, in the order of its bends.
  static std::vector<Arc> arcs(B_FigNode* n) {
    std::vector<Arc> out;
    for (const hs::fit::PartForm& f : hs::fit::partOf(n)->outline)
      if (f.arcRadius > 0) out.push_back({f.arcCentre, f.arcRadius});
    return out;
  }
  static int uniform(B_FigNode* n, double r) {
    const double radii[2] = {r, r};
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_RADIUS;
    rq.radii = radii;
    return bobjSend(n, ZFG_MSG_REBUILD, &rq);
  }
  // An S of two bends: along x to (1000, 0), up to (1000, 1000), on along x to (2000, 1000).
  B_FigNode* twoBends() { return flex({{1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}}); }
};

TEST_F(BendArc, EachLevelBendIsRoundedAtItsRadius) {
  const tagRPT3 v1{1000, 0, 0}, v2{1000, 1000, 0}, ex{1, 0, 0}, ey{0, 1, 0};
  struct Case {
    const char* what;
    std::vector<tagACD_RmntVertexR> perBend;
    double whole;
    double r1, r2;
  } cases[] = {
      {"none given: the diameter", {}, 0, 200, 200},
      {"one radius for the part", {}, 350, 350, 350},
      {"a radius at each bend", {{1, 0, 300}, {2, 0, 450}}, 0, 300, 450},
      {"one bend given, the other the diameter", {{2, 0, 120}}, 0, 200, 120},
      // The first bend has the whole first leg but half the middle one: 500 at most.
      {"too large for the legs", {{1, 0, 2000}}, 0, 500, 200},
      {"exactly what the legs leave", {{1, 0, 500}, {2, 0, 500}}, 0, 500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* f = twoBends();
    ASSERT_TRUE(f);
    if (c.whole > 0) { ASSERT_EQ(uniform(f, c.whole), 0); }
    if (!c.perBend.empty()) { ASSERT_EQ(sendBendRadii(f, c.perBend), 0); }
    const std::vector<Arc> a = arcs(f);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0].r, c.r1, 1e-9);
    EXPECT_NEAR(a[1].r, c.r2, 1e-9);
    const tagRPT3 c1 = bendArc(v1, ex, ey, c.r1).centre, c2 = bendArc(v2, ey, ex, c.r2).centre;
    EXPECT_NEAR(a[0].centre.x, c1.x, 1e-6);
    EXPECT_NEAR(a[0].centre.y, c1.y, 1e-6);
    EXPECT_NEAR(a[1].centre.x, c2.x, 1e-6);
    EXPECT_NEAR(a[1].centre.y, c2.y, 1e-6);
    // The joints of the duct stay where they were.
    EXPECT_DOUBLE_EQ(hs::fig::data(f)->ports[1].pos.x, 2000);
  }
}

TEST_F(BendArc, OnlyBendsThatTurnLevelGetAnArc) {
  struct Case {
    const char* what;
    std::vector<tagRPT3> pts;
    size_t arcs;
  } cases[] = {
      {"straight on through a point", {{1000, 0, 0}, {2000, 0, 0}}, 0},
      {"an upright bend", {{1000, 0, 0}, {1000, 0, 1000}}, 0},
      {"a level bend after a straight-on point", {{500, 0, 0}, {1000, 0, 0}, {1000, 800, 0}}, 1},
      {"a bend of 45 degrees", {{1000, 0, 0}, {2000, 1000, 0}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_FigNode* f = flex(c.pts);
    ASSERT_TRUE(f);
    EXPECT_EQ(arcs(f).size(), c.arcs);
  }
}

TEST_F(BendArc, APickNamesTheElementUnderThePoint) {
  B_FigNode* f = twoBends();
  ASSERT_TRUE(f);
  ASSERT_EQ(sendBendRadii(f, {{2, 0, 450}}), 0);
  // The middle of the second bend's arc: from the bend towards the arc's centre, R (sqrt 2 - 1).
  const double k = 450 * (std::sqrt(2.0) - 1) / std::sqrt(2.0);
  const tagRPT3 mid{1000 + k, 1000 - k, 0};
  B_FigElem e;
  ASSERT_EQ(bfigGetElemAt(f, &mid, 10, &e), 1);
  EXPECT_EQ(e.figure, f);
  EXPECT_EQ(e.kind, BFIG_ELEM_PART_OUTLINE);
  B_CForm form;
  ASSERT_EQ(bobjGetForm(&e, &form), 1);
  ASSERT_EQ(form.Kind(), BFORM_ARC);
  const B_CArc arc = form.Arc();
  EXPECT_NEAR(arc.radius, 450, 1e-9);
  EXPECT_NEAR(arc.MidPt().x, mid.x, 1e-6);
  EXPECT_NEAR(arc.MidPt().y, mid.y, 1e-6);
  // The ends of the arc lie on the two legs of the bend.
  const tagRLINE up{{1000, 0}, {1000, 1000}}, along{{1000, 1000}, {2000, 1000}};
  const tagRPT s{arc.start.x, arc.start.y}, t{arc.end.x, arc.end.y};
  EXPECT_EQ(lchkposPtOnSeg(&s, &up) + lchkposPtOnSeg(&t, &up), 1);
  EXPECT_EQ(lchkposPtOnSeg(&s, &along) + lchkposPtOnSeg(&t, &along), 1);
  // Near a leg, far from the bends: an element that is no arc.
  const tagRPT3 leg{1000, 500, 0};
  ASSERT_EQ(bfigGetElemAt(f, &leg, 10, &e), 1);
  ASSERT_EQ(bobjGetForm(&e, &form), 1);
  EXPECT_NE(form.Kind(), BFORM_ARC);
  // Beyond the aperture of everything: none.
  const tagRPT3 away{5000, 5000, 0};
  EXPECT_EQ(bfigGetElemAt(f, &away, 10, &e), 0);
  // An element of a figure that is gone has no form.
  e.index = 9999;
  EXPECT_EQ(bobjGetForm(&e, &form), 0);
}

TEST_F(BendArc, TheSelectionKeepsPickedElementsWithTheirFigure) {
  B_FigNode* f = twoBends();
  B_FigNode* other = twoBends();
  ASSERT_TRUE(f && other);
  const int16_t zid = BGB_sCSys.curZid;
  const B_FigElem a{f, 3, BFIG_ELEM_PART_OUTLINE}, b{f, 5, BFIG_ELEM_PART_OUTLINE}, c{other, 2, BFIG_ELEM_PART_OUTLINE};
  ASSERT_EQ(bselExecSelectElem(zid, &a, 1), 1);
  ASSERT_EQ(bselExecSelectElem(zid, &c, 1), 1);
  ASSERT_EQ(bselExecSelectElem(zid, &b, 1), 1);
  ASSERT_EQ(bselExecSelectElem(zid, &a, 1), 1);   // picked twice: listed twice
  auto read = [&] {
    std::vector<std::pair<B_FigNode*, std::vector<int32_t>>> out;
    void* h = nullptr;
    EXPECT_EQ(bselGetSelFigInit(&h, zid, 1, nullptr), 0);
    B_FigNode* n = nullptr;
    B_CAEAR<B_FigElem> list(10, 10);
    while (bselGetSelFigInf(h, 1, &n, &list) == 0) {
      std::vector<int32_t> idx;
      for (uint32_t i = 0; i < list.GetSize(); ++i) idx.push_back(list[i].index);
      out.push_back({n, idx});
      list.RemoveAll();
    }
    bselGetSelFigEnd(h);
    return out;
  };
  auto sel = read();
  ASSERT_EQ(sel.size(), 2u);
  EXPECT_EQ(sel[0].first, f);
  EXPECT_EQ(sel[0].second, (std::vector<int32_t>{3, 5, 3}));
  EXPECT_EQ(sel[1].first, other);
  EXPECT_EQ(sel[1].second, (std::vector<int32_t>{2}));
  // Taking an element off removes its last pick; a figure left without elements leaves.
  ASSERT_EQ(bselExecSelectElem(zid, &a, 0), 1);
  ASSERT_EQ(bselExecSelectElem(zid, &c, 0), 1);
  sel = read();
  ASSERT_EQ(sel.size(), 1u);
  EXPECT_EQ(sel[0].second, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(bselGetSelCount(zid), 1);
  bselExecSelFreeAll();
}

TEST(PointOnLine, PlanPointsOnLinesAndSegments) {
  const tagRLINE l{{0, 0}, {1000, 0}};
  struct Case {
    tagRPT p;
    int onLine, onSeg;
  } cases[] = {
      {{500, 0}, 1, 1},   {{0, 0}, 1, 1},        {{1000, 0.0005}, 1, 1}, {{1000.0005, 0}, 1, 1},
      {{1500, 0}, 1, 0},  {{-1, 0}, 1, 0},       {{500, 0.002}, 0, 0},   {{500, -3}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(lchkposPtOnLine(&c.p, &l), c.onLine);
    EXPECT_EQ(lchkposPtOnSeg(&c.p, &l), c.onSeg);
  }
  const tagRLINE dot{{5, 5}, {5, 5}};
  const tagRPT at{5, 5}, off{5, 6};
  EXPECT_EQ(lchkposPtOnLine(&at, &dot), 0);
  EXPECT_EQ(lchkposPtOnSeg(&at, &dot), 1);
  EXPECT_EQ(lchkposPtOnSeg(&off, &dot), 0);
}

}  // namespace
