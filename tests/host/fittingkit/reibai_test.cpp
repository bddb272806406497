// The part engine's refrigerant services: the port record of a port figure with its tenths of a
// millimetre, the pipe line part along a polyline, the split of a route into pipe lines, the
// form and sizes of a pipe line set afterwards.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "figstore.h"
#include "forms.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partengine_internal.h"
#include "part_drawing.h"

namespace {

class Reibai : public PartDrawing {
 protected:
  // A pipe line along the points with the two diameters.
  B_FigNode* line(const std::vector<tagRPT3>& pts, double gas = 15.88, double liquid = 9.52) {
    std::vector<tagRPT3> after(pts.begin() + 1, pts.end());
    after.push_back({pts.back().x, pts.back().y, pts.back().z + 1});
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "ZCU1HFK001", pts[0], after);
    attr.refr1[0] = gas;
    attr.refr2[0] = liquid;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static std::vector<tagRPT3> axis(B_FigNode* n) {
    std::vector<tagRPT3> v = hs::fit::partOf(n)->axis;
    v.pop_back();
    return v;
  }
  // A unit with one port of the family and its port figure.
  B_FigNode* unit(const char* family, double s1, double s2) {
    B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
    FigPort p;
    p.pos = {0, 0, 0};
    p.dir = {1, 0, 0};
    p.size[0] = s1;
    p.size[1] = s2;
    std::memcpy(p.family, family, 4);
    hs::fig::data(u)->ports = {p};
    hs::fig::createFigure(sheet, FIG_KIND_PORT, u);
    return u;
  }
};

TEST_F(Reibai, RefrigerantPortSizesAreTenthsOfAMillimetre) {
  struct Case {
    double mm;
    int16_t tenths;
    double back;
  };
  for (const Case& c : {Case{15.88, 159, 15.9}, Case{9.52, 95, 9.5}, Case{6.35, 64, 6.4}, Case{0, 0, 0}}) {
    ZOB_CConnectAttrParm r{};
    r.kind = 4;
    EXPECT_EQ(r.SetReibSize1(c.mm), 1);
    EXPECT_EQ(r.SetReibSize2(c.mm), 1);
    EXPECT_EQ(r.size1, c.tenths) << c.mm;
    EXPECT_EQ(r.size2, c.tenths) << c.mm;
    EXPECT_DOUBLE_EQ(r.GetReibSize1(), c.back);
  }
  // Another kind keeps its sizes: the setters answer 0, the getters -1; a sheath port takes its
  // sizes as they are.
  for (uint8_t kind : {uint8_t(0), uint8_t(2), uint8_t(3), uint8_t(5)}) {
    ZOB_CConnectAttrParm r{};
    r.kind = kind;
    r.size1 = 7;
    EXPECT_EQ(r.SetReibSize1(15.88), 0);
    EXPECT_EQ(r.SetReibSize2(15.88), 0);
    EXPECT_EQ(r.size1, 7);
    EXPECT_EQ(r.GetReibSize1(), -1.0);
    EXPECT_EQ(r.GetReibSize2(), -1.0);
    EXPECT_EQ(r.SetSayaSize1(25), kind == 5 ? 1 : 0);
    EXPECT_EQ(r.size1, kind == 5 ? 25 : 7);
  }
}

TEST_F(Reibai, APortRecordReadsFromThePortAndAWrittenRefrigerantRecordSizesThePort) {
  struct Case {
    const char* family;
    uint8_t kind;
  };
  for (const Case& c : {Case{"DDCT", 2}, Case{"DSPI", 3}, Case{"PIPE", 0}, Case{"JREI", 4}}) {
    SCOPED_TRACE(c.family);
    B_FigNode* u = unit(c.family, 250, 200);
    B_FigNode* port = Z_CComp(u).GetTapNode(0);
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(Z_CComp(u).GetTapNode(1), nullptr);
    ZOB_CConnectAttrParm r{};
    ASSERT_EQ(bobjSend(port, ZFG_MSG_PORT_RECORD_GET, &r), 0);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.usage, 254);
    EXPECT_EQ(r.size1, c.kind == 4 ? 2500 : 250);
    r.kind = 4;
    r.usage = 21;
    r.SetReibSize1(15.88);
    r.SetReibSize2(9.52);
    ASSERT_EQ(bobjSend(port, ZFG_MSG_PORT_RECORD_SET, &r), 0);
    ZOB_CConnectAttrParm back{};
    ASSERT_EQ(bobjSend(port, ZFG_MSG_PORT_RECORD_GET, &back), 0);
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
    const FigPort& p = hs::fig::data(u)->ports[0];
    EXPECT_DOUBLE_EQ(p.size[0], 15.9);
    EXPECT_DOUBLE_EQ(p.size[1], 9.5);
    EXPECT_EQ(hs::fig::portFamilyGroup(p), 0x3000);
  }
  // Only a port figure answers.
  ZOB_CConnectAttrParm r{};
  EXPECT_EQ(bobjSend(unit("JREI", 1, 1), ZFG_MSG_PORT_RECORD_GET, &r), FIG_MSG_REFUSED);
}

TEST_F(Reibai, APipeLineFollowsItsPolylineAndJoinsRefrigerantPipesOnly) {
  B_FigNode* a = line({{0, 0, 0}, {1000, 0, 0}, {1000, 800, 0}});
  ASSERT_NE(a, nullptr);
  const auto& ports = hs::fig::data(a)->ports;
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_LT(ports[0].pos.Sub({0, 0, 0}).Length(), 1e-9);
  EXPECT_LT(ports[0].dir.Sub({-1, 0, 0}).Length(), 1e-9);
  EXPECT_LT(ports[1].pos.Sub({1000, 800, 0}).Length(), 1e-9);
  EXPECT_LT(ports[1].dir.Sub({0, 1, 0}).Length(), 1e-9);
  EXPECT_DOUBLE_EQ(ports[1].size[0], 15.88);
  EXPECT_DOUBLE_EQ(ports[1].size[1], 9.52);
  EXPECT_NEAR(hs::fit::partOf(a)->length, 1800, 1e-9);
  // A refrigerant straight at its end is joined; a round duct there is not.
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "JREIR01STT", {1000, 800, 0}, {{1000, 2000, 0}, {1000, 800, 1}});
  for (int k = 0; k < 4; ++k) attr.refr1[k] = 15.88, attr.refr2[k] = 9.52;
  B_FigNode* s = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(zfigSetBziSetugoInfo(a, 0, 0, nullptr, nullptr) >= 0, true);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, s->id);
  // Too few points, or none of the sizes, are refused.
  EXPECT_EQ(line({{0, 0, 0}, {0, 0, 0}}), nullptr);
  EXPECT_EQ(line({{0, 0, 0}, {500, 0, 0}}, 0, 0), nullptr);
}

TEST_F(Reibai, APipeLineOfOneTubeIsARefrigerantPipeOfItsTubeClassAndAPairATwinTube) {
  struct Case {
    double gas, liquid;
    uint16_t kind;
    int32_t tubeKbn;
    int reib, twin;
  } cases[] = {{15.88, 9.52, 0x3000, 0, 0, 1}, {15.88, 0, 0x7000, 16, 1, 0}, {0, 9.52, 0x7000, 17, 1, 0}};
  for (const Case& c : cases) {
    B_FigNode* n = line({{0, 0, 0}, {1000, 0, 0}}, c.gas, c.liquid);
    ASSERT_NE(n, nullptr) << c.gas << " " << c.liquid;
    EXPECT_EQ(zfigBziKindCode(n), c.kind) << c.gas << " " << c.liquid;
    EXPECT_EQ(zfigBziTubeKbn(n), c.tubeKbn) << c.gas << " " << c.liquid;
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_REIB_PIPE, nullptr), c.reib);
    EXPECT_EQ(bobjSend(n, ZFG_MSG_IS_TWIN_TUBE, nullptr), c.twin);
  }
}

TEST_F(Reibai, APipeLineFollowsAMovedPartnerPortAlongItsEndStretchOnly) {
  struct Case {
    tagRPT3 by;
    tagRPT3 end;   // where the line's joined end stands afterwards
    bool joined;
  } cases[] = {{{50, 0, 0}, {1050, 0, 0}, true}, {{0, 50, 0}, {1000, 0, 0}, false}};
  for (const Case& c : cases) {
    B_FigNode* b = line({{0, 800, 0}, {0, 0, 0}, {1000, 0, 0}});
    B_FigNode* a = line({{1000, 0, 0}, {2000, 0, 0}});
    ASSERT_TRUE(a && b);
    zfigSetBziSetugoInfo(b, 0, 0, nullptr, nullptr);
    ASSERT_EQ(hs::fig::data(b)->ports[1].partner, a->id);
    ZFG_CChkFlngPos rec(a);
    tagRPT3 by = c.by;
    ASSERT_EQ(bobjSend(a, FIT_MSG_MOVE_PART, &by), 0);
    EXPECT_EQ(rec.Renew(), 2);   // both of the moved line's ports
    const FigPort& p = hs::fig::data(b)->ports[1];
    EXPECT_LT(p.pos.Sub(c.end).Length(), 1e-6) << c.by.x << " " << c.by.y;
    EXPECT_EQ(p.partner == a->id, c.joined);
    // The line's other stretches stay where they were.
    EXPECT_LT(hs::fig::data(b)->ports[0].pos.Sub({0, 800, 0}).Length(), 1e-9);
    bobjDelete(a, 0);
    bobjDelete(b, 0);
  }
}

TEST_F(Reibai, AFlexibleTubeFollowsAMovedPartnerPortAlongItsLine) {
  B_FigNode* flex = part("PFLXPFL001", {0, 0, 0}, {1000, 0, 0}, 50, 0, 0);
  B_FigNode* pipe = part("PIPEPSGP", {1000, 0, 0}, {2000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(flex && pipe);
  zfigSetBziSetugoInfo(flex, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(flex)->ports[1].partner, pipe->id);
  ZFG_CChkFlngPos rec(pipe);
  tagRPT3 by{-30, 0, 0};
  ASSERT_EQ(bobjSend(pipe, FIT_MSG_MOVE_PART, &by), 0);
  rec.Renew();
  const FigPort& p = hs::fig::data(flex)->ports[1];
  EXPECT_LT(p.pos.Sub({970, 0, 0}).Length(), 1e-6);
  EXPECT_EQ(p.partner, pipe->id);
  EXPECT_LT(hs::fig::data(flex)->ports[0].pos.Sub({0, 0, 0}).Length(), 1e-9);
}

TEST_F(Reibai, ARouteIsSplitIntoLinesOfAtMostNineteenVerticesMeetingOnAStraightStretch) {
  struct Case {
    size_t vertices;
    int lines;
  };
  // 19 vertices fit one line; beyond, the first line takes 18 of them and the middle of the next
  // segment, each further line the middle it starts at and 17 more (18 when it is the last).
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{19, 1}, Case{20, 2}, Case{36, 2}, Case{37, 3}, Case{53, 3},
                        Case{54, 4}}) {
    SCOPED_TRACE(c.vertices);
    B_CFormVctPt route;
    for (size_t k = 0; k < c.vertices; ++k) route.Add({double(k) * 100, double(k % 2) * 50, 0});
    std::vector<B_CFormVctPt> lines;
    ASSERT_EQ(zfigReibaiCreatePramPt(&route, &lines, 0), c.lines);
    size_t covered = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].GetNum(), 19u);
      EXPECT_GE(lines[i].GetNum(), 2u);
      if (i) {
        // The lines meet halfway along a segment of the route, on one straight stretch.
        const tagRPT3 at = lines[i].GetPt(0);
        const size_t n = lines[i - 1].GetNum();
        EXPECT_LT(at.Sub(lines[i - 1].GetPt(n - 1)).Length(), 1e-9);
        const tagRPT3 before = lines[i - 1].GetPt(n - 2), after = lines[i].GetPt(1);
        const tagRPT3 mid{(before.x + after.x) / 2, (before.y + after.y) / 2, (before.z + after.z) / 2};
        EXPECT_LT(at.Sub(mid).Length(), 1e-9);
        EXPECT_EQ(lines[i - 1].GetNum(), 19u);
      }
      covered += lines[i].GetNum() - 1;
    }
    if (c.lines) {
      // Every segment of the route once, the split ones in two halves.
      EXPECT_EQ(covered, c.vertices - 1 + size_t(c.lines - 1));
    }
    // Reversed, the first line starts at the route's last vertex.
    if (c.lines) {
      ASSERT_EQ(zfigReibaiCreatePramPt(&route, &lines, 1), c.lines);
      EXPECT_LT(lines[0].GetPt(0).Sub(route.GetPt(route.GetNum() - 1)).Length(), 1e-9);
    }
  }
}

TEST_F(Reibai, AFormAndSizesSetAfterwardsRebuildThePipeLine) {
  B_FigNode* a = line({{0, 0, 0}, {1000, 0, 0}});
  ASSERT_NE(a, nullptr);
  B_CFormVctPt form;
  for (tagRPT3 p : {tagRPT3{0, 0, 0}, tagRPT3{1000, 0, 0}, tagRPT3{1000, 500, 0}, tagRPT3{2000, 500, 0},
                    tagRPT3{2000, 500, 1}})
    form.Add(p);
  tagZFG_BziChgRec chg{};
  chg.fig = a;
  chg.mode = 3;
  chg.form = &form;
  ASSERT_EQ(bobjSend(a, FIT_MSG_NEW_FORM, &chg), 0);
  ASSERT_EQ(axis(a).size(), 4u);
  EXPECT_LT(axis(a).back().Sub({2000, 500, 0}).Length(), 1e-9);
  tagZFG_BziRegenParm sz;
  for (double& g : sz.gas) g = 12.7;
  ASSERT_EQ(bobjSend(a, ZFG_MSG_REBUILD, &sz), 0);
  for (const FigPort& p : hs::fig::data(a)->ports) {
    EXPECT_DOUBLE_EQ(p.size[0], 12.7);
    EXPECT_DOUBLE_EQ(p.size[1], 0);
  }
  EXPECT_EQ(axis(a).size(), 4u);
  // A duct takes no refrigerant sizes.
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  partRecord(&rec, &attr, zum, sheet, "DSPID01STT", {0, 3000, 0}, {{1000, 3000, 0}, {0, 3000, 1}});
  for (auto& d : attr.dia) d = 200;
  B_FigNode* d = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(bobjSend(d, ZFG_MSG_REBUILD, &sz), FIG_MSG_REFUSED);
  // A regeneration block of another kind is not the stand-in's.
  sz.kind = 1280;
  EXPECT_EQ(bobjSend(a, ZFG_MSG_REBUILD, &sz), FIG_MSG_REFUSED);
}

}  // namespace

// The port geometry of a component: the count, the pipe kind by each port's joint family, the
// axis of a port (one unit in from its face to the face) and the part's base point; a port the
// part does not have reads as no kind at the origin.
TEST_F(Reibai, AComponentGivesItsPortsKindsAxesAndBasePoint) {
  B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
  hs::fig::data(u)->points = {{500, 200, 30}, {501, 200, 30}, {500, 201, 30}};
  const struct {
    const char* family;
    tagRPT3 pos, dir;
    uint16_t kind;
  } ports[] = {{"JREI", {500, 200, 30}, {1, 0, 0}, 0x3000}, {"DDCT", {400, 200, 30}, {0, -1, 0}, 0x0000},
               {"DSPI", {500, 300, 80}, {0, 0, 1}, 0x1000},  {"PIPE", {450, 200, 30}, {-1, 0, 0}, 0x2000},
               {"ZCU1", {0, 0, 0}, {0, 1, 0}, 0x3000}};
  for (const auto& c : ports) {
    FigPort p;
    p.pos = c.pos;
    p.dir = c.dir;
    std::memcpy(p.family, c.family, 4);
    hs::fig::data(u)->ports.push_back(p);
  }
  const Z_CComp comp(u);
  ASSERT_EQ(comp.GetTapNum(), 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto& c = ports[i];
    EXPECT_EQ(comp.GetTapKanKbn(i), c.kind);
    const tagRPT3 s = comp.GetTapPtS(i), e = comp.GetTapPtE(i);
    EXPECT_DOUBLE_EQ(e.x, c.pos.x);
    EXPECT_DOUBLE_EQ(e.y, c.pos.y);
    EXPECT_DOUBLE_EQ(e.z, c.pos.z);
    EXPECT_DOUBLE_EQ(e.x - s.x, c.dir.x);
    EXPECT_DOUBLE_EQ(e.y - s.y, c.dir.y);
    EXPECT_DOUBLE_EQ(e.z - s.z, c.dir.z);
  }
  const tagRPT3 base = comp.GetCompRptDisPosBase3D();
  EXPECT_DOUBLE_EQ(base.x, 500);
  EXPECT_DOUBLE_EQ(base.y, 200);
  EXPECT_DOUBLE_EQ(base.z, 30);
  EXPECT_EQ(comp.GetTapKanKbn(5), 0xFFFF);
  EXPECT_EQ(comp.GetTapKanKbn(-1), 0xFFFF);
  EXPECT_DOUBLE_EQ(comp.GetTapPtE(5).x, 0);
  EXPECT_EQ(Z_CComp(nullptr).GetTapNum(), 0);
}

// The nearest tap of a component to a plan point, of any kind and joined or not: the strictly
// nearest face point wins (so the first of two as near), levels do not count; every tap of a live
// component carries its own height.
TEST_F(Reibai, TheNearestTapOfAComponentIsFoundInPlanAndEveryTapCarriesAHeight) {
  B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
  hs::fig::data(u)->points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const struct {
    const char* family;
    tagRPT3 pos;
  } taps[] = {{"PIPE", {1000, 0, 0}}, {"DDCT", {0, 1000, 5000}}, {"DSPI", {-1000, 0, 0}}, {"JREI", {0, -1000, 0}}};
  for (const auto& c : taps) {
    FigPort p;
    p.pos = c.pos;
    p.dir = {1, 0, 0};
    std::memcpy(p.family, c.family, 4);
    hs::fig::data(u)->ports.push_back(p);
  }
  hs::fig::data(u)->ports[3].partner = 99;   // a joined tap is still a candidate
  const Z_CComp comp(u);
  const struct {
    tagRPT at;
    int tap;
  } cases[] = {{{900, 10}, 0}, {{10, 900}, 1}, {{-600, 0}, 2}, {{0, -501}, 3},
               // as near to taps 0 and 1: the first
               {{500, 500}, 0}};
  for (const auto& c : cases) EXPECT_EQ(comp.GetNearCmpTap(&c.at), c.tap) << c.at.x << "," << c.at.y;
  EXPECT_EQ(comp.GetNearCmpTap(nullptr), -1);
  B_FigNode* bare = hs::fig::createFigure(sheet, 0x50120);
  const tagRPT origin{0, 0};
  EXPECT_EQ(Z_CComp(bare).GetNearCmpTap(&origin), -1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(comp.GetTapTaka(i), 1);
  EXPECT_EQ(comp.GetTapTaka(4), 0);
  EXPECT_EQ(comp.GetTapTaka(-1), 0);
}
