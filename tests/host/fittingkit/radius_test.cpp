// The part engine's bend radii: the port size query, an elbow laid again at a new radius (its
// ends along its legs, the straights joined to it following and staying joined, a radius that
// would use up a straight refused with nothing changed), the radius kept in the duct
// information, and radii at the bends of a flexible duct.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bend_arc.h"
#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zfg_radius.h"
#include "zfg_reibai.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "part_drawing.h"

namespace {

class Radius : public PartDrawing {
 protected:
  B_FigNode* make(const char* code, tagRPT3 start, std::vector<tagRPT3> pts, uint16_t d) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, code, start, pts);
    for (auto& v : attr.dia) v = d;
    for (auto& p : attr.wh) {
      p[0] = d;
      p[1] = 300;
    }
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (n) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
    return n;
  }
  // A round run of diameter 200 along x to (3000, 0), turning to y, straights of 2000 each side.
  void roundRun() {
    a = make("DSPID01STT", {800, 0, 0}, {{2800, 0, 0}, {800, 0, 1}}, 200);
    elbow = make("DSPID91S00", {3000, 0, 0}, {{0, 0, 0}, {3000, 3000, 0}}, 200);
    b = make("DSPID01STT", {3000, 200, 0}, {{3000, 2200, 0}, {3000, 200, 1}}, 200);
    ASSERT_TRUE(a && elbow && b);
  }
  int regen(B_FigNode* n, double r1, double r2 = 0) {
    const double radii[2] = {r1, r2};
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_RADIUS;
    rq.radii = radii;
    return bobjSend(n, ZFG_MSG_REBUILD, &rq);
  }
  static const std::vector<FigPort>& ports(B_FigNode* n) { return hs::fig::data(n)->ports; }
  // The values the member keeps at its vertices, in order.
  static std::vector<ZBA_Vertex> kept(B_FigNode* n) {
    std::vector<ZBA_Vertex> v;
    ZBA_Vertex one{};
    for (size_t i = 0; bzaRead(hs::fig::data(n)->attrs.at(BZA_VERTEX), &one, i); ++i) v.push_back(one);
    return v;
  }
  static double dist(const tagRPT3& p, const tagRPT3& q) { return std::hypot(p.x - q.x, p.y - q.y, p.z - q.z); }
  static ZBA_Duct duct(B_FigNode* n) {
    ZBA_Duct d{};
    bzaRead(hs::fig::data(n)->attrs.at(BZA_DUCT), &d);
    return d;
  }
  B_FigNode *a = nullptr, *elbow = nullptr, *b = nullptr;
};

TEST_F(Radius, AnElbowIsLaidAgainAtItsRatioAndItsStraightsFollow) {
  struct Case {
    double ratio;
    int answer;
    double leg;   // the elbow's ends from its corner afterwards
  };
  // The round elbow's own radius is its diameter (ratio 1): legs of 200. A ratio of 10 leaves
  // the straights 200 long; one of 12 would need legs of 2400, past the straights' far ends:
  // refused, as it was.
  const Case cases[] = {{2.5, 0, 500}, {0.5, 0, 100}, {10, 0, 2000}, {12, FIG_MSG_REFUSED, 200}, {-1, FIG_MSG_REFUSED, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    hs::resetAll();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
    roundRun();
    EXPECT_FLOAT_EQ(duct(elbow).radius[0], 1.0f);
    EXPECT_EQ(regen(elbow, c.ratio), c.answer);
    EXPECT_LT(dist(ports(elbow)[0].pos, {3000 - c.leg, 0, 0}), 0.01);
    EXPECT_LT(dist(ports(elbow)[1].pos, {3000, c.leg, 0}), 0.01);
    EXPECT_LT(dist(ports(a)[1].pos, ports(elbow)[0].pos), 0.01);
    EXPECT_LT(dist(ports(b)[0].pos, ports(elbow)[1].pos), 0.01);
    if (c.answer == 0) {
      // The request lays the elbow again and leaves its joints to the caller, who renews them.
      EXPECT_EQ(ports(elbow)[0].partner, 0u);
      EXPECT_EQ(ports(elbow)[1].partner, 0u);
      EXPECT_EQ(zfigSetBziSetugoInfo(elbow, 0, 0, nullptr, nullptr), 1);
    }
    EXPECT_EQ(ports(elbow)[0].partner, a->id);
    EXPECT_EQ(ports(elbow)[1].partner, b->id);
    EXPECT_FLOAT_EQ(duct(elbow).radius[0], static_cast<float>(c.leg / 200));
    EXPECT_FLOAT_EQ(duct(elbow).radius[1], -1.0f);   // an elbow keeps one radius
  }
}

TEST_F(Radius, ThePortSizeIsTheWidthOrDiameterOfThePort) {
  B_FigNode* rect = make("DDCTD01STT", {0, 0, 0}, {{1000, 0, 0}, {0, 0, 1}}, 400);
  roundRun();
  int16_t size = 0;
  uint8_t kind = 9;
  EXPECT_EQ(zfigBziGetKucSize(rect, 1, &size, &kind, 0), 1);
  EXPECT_EQ(size, 400);
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(zfigBziGetKucSize(elbow, 0, &size, &kind, 1), 1);
  EXPECT_EQ(size, 200);
  size = 7;
  EXPECT_EQ(zfigBziGetKucSize(elbow, 2, &size, &kind, 1), 0);   // no such port
  EXPECT_EQ(size, 7);
  EXPECT_EQ(zfigBziGetKucSize(nullptr, 0, &size, &kind, 1), 0);
}

TEST_F(Radius, AFlexibleDuctKeepsRadiiAtItsBendsUntilOneRadiusIsGivenForTheWhole) {
  B_FigNode* f = make("DFLXDFL001", {0, 0, 0}, {{1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}, {2000, 1000, 1}}, 200);
  ASSERT_TRUE(f);
  const tagACD_RmntVertexR e[2] = {{2, 0, 450}, {1, 0, 300}};
  tagZFG_BendRadii req{2, e};
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_BEND_RADII;
  rq.radii = &req;
  ASSERT_EQ(bobjSend(f, ZFG_MSG_REBUILD, &rq), 0);
  std::vector<ZBA_Vertex> v = kept(f);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_DOUBLE_EQ(v[0].radius, 300);
  EXPECT_DOUBLE_EQ(v[0].x, 1000);
  EXPECT_DOUBLE_EQ(v[1].radius, 450);
  EXPECT_DOUBLE_EQ(v[1].y, 1000);
  // A vertex the duct does not have is refused.
  const tagACD_RmntVertexR bad{3, 0, 100};
  tagZFG_BendRadii badReq{1, &bad};
  rq.radii = &badReq;
  EXPECT_EQ(bobjSend(f, ZFG_MSG_REBUILD, &rq), FIG_MSG_REFUSED);
  // One radius for the whole duct: kept as given, the bend radii dropped.
  EXPECT_EQ(regen(f, 350, 350), 0);
  EXPECT_FLOAT_EQ(duct(f).radius[0], 350.0f);
  EXPECT_FLOAT_EQ(duct(f).radius[1], -1.0f);
  EXPECT_EQ(hs::fig::data(f)->attrs.count(BZA_VERTEX), 0u);
}

// A flexible duct given a new line with vertices put in (split on its first leg) keeps each
// bend's own radius at that bend; the new vertices have none. With as many vertices as before,
// the radii stay with their vertices by order (a bend moved in plan keeps its radius).
TEST_F(Radius, ABendKeepsItsRadiusWhenTheDuctGainsVertices) {
  B_FigNode* f = make("DFLXDFL001", {0, 0, 0}, {{1000, 0, 0}, {1000, 1000, 0}, {2000, 1000, 0}, {2000, 1000, 1}}, 200);
  ASSERT_TRUE(f);
  ASSERT_EQ(sendBendRadii(f, {{1, 0, 300}, {2, 0, 450}}), 0);
  auto reshapeTo = [&](const std::vector<tagRPT3>& line) {
    B_CFormVctPt form;
    for (const tagRPT3& p : line) form.Add(p);
    form.Add({line.back().x, line.back().y, line.back().z + 1});
    tagZFG_BziChgRec chg{};
    chg.fig = f;
    chg.mode = 3;
    chg.form = &form;
    return bobjSend(f, FIT_MSG_NEW_FORM, &chg);
  };
  auto kept = [&]() {
    std::vector<ZBA_Vertex> v;
    ZBA_Vertex one{};
    for (size_t i = 0; bzaRead(hs::fig::data(f)->attrs.at(BZA_VERTEX), &one, i); ++i) v.push_back(one);
    return v;
  };
  ASSERT_EQ(reshapeTo({{0, 0, 0}, {400, 0, 0}, {400, 0, 300}, {1000, 0, 300}, {1000, 1000, 300}, {2000, 1000, 300}}), 0);
  const std::vector<double> want = {0, 0, 300, 450};
  EXPECT_EQ(static_cast<const std::vector<double>&>(hs::fit::partOf(f)->in.bendRadii), want);
  std::vector<ZBA_Vertex> v = kept();
  ASSERT_EQ(v.size(), 4u);
  for (size_t k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(v[k].radius, want[k]) << k;
  EXPECT_DOUBLE_EQ(v[2].x, 1000);
  EXPECT_DOUBLE_EQ(v[2].z, 300);
  // The same number of vertices, the last bend moved along: the radii stay in order.
  ASSERT_EQ(reshapeTo({{0, 0, 0}, {400, 0, 0}, {400, 0, 300}, {1000, 0, 300}, {1000, 1200, 300}, {2000, 1200, 300}}), 0);
  EXPECT_EQ(static_cast<const std::vector<double>&>(hs::fit::partOf(f)->in.bendRadii), want);
}

// A creation record that carries values for the vertices: a vertex at the point of an entry
// takes the entry's value, one that no entry holds the record's default, and the duct made
// keeps them with the drawing (one entry per inner vertex, in order).
TEST_F(Radius, ACreationRecordLaysItsVertexValuesAtTheVerticesItMeets) {
  struct Case {
    double def;
    std::vector<double> want;
  };
  const ZBA_Vertex given[2] = {{2000, 1000, 0, 450}, {5, 5, 5, 999}};
  for (const Case& c : {Case{0, {0, 450}}, Case{250, {250, 450}}}) {
    SCOPED_TRACE(c.def);
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", {0, 0, 0}, {{1000, 0, 0}, {2000, 1000, 0}, {2000, 2000, 0}, {2000, 2000, 1}});
    for (auto& v : attr.dia) v = 200;
    rec.vertexValues = given;
    rec.vertexCount = 2;
    rec.defaultValue = c.def;
    B_FigNode* f = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(static_cast<const std::vector<double>&>(hs::fit::partOf(f)->in.bendRadii), c.want);
    const std::vector<ZBA_Vertex> v = kept(f);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_DOUBLE_EQ(v[0].x, 1000);
    EXPECT_DOUBLE_EQ(v[1].y, 1000);
    EXPECT_DOUBLE_EQ(v[1].radius, 450);
  }
  // Without a list the duct keeps no values of its own.
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DFLXDFL001", {0, 0, 0}, {{1000, 0, 0}, {2000, 1000, 0}, {2000, 2000, 0}, {2000, 2000, 1}});
  for (auto& v : attr.dia) v = 200;
  B_FigNode* f = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_TRUE(f);
  EXPECT_EQ(hs::fig::data(f)->attrs.count(BZA_VERTEX), 0u);
}

}  // namespace
