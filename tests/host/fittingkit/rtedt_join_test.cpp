// The part engine's route reconnection between two pipe ends: the route check's three refusals
// and the routes it lays (one straight, a right-angle turn, an offset with two elbows), every
// port of the new route joined; patterns it does not lay leave the drawing as it was.
#include <gtest/gtest.h>
#include <cmath>
#include <set>
#include <vector>
#include "figstore.h"
#include "zfg_rtedtjoin.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class RtEdtJoin : public PartDrawing {
 protected:
  B_FigNode* pipe(tagRPT3 s, tagRPT3 e) { return part("PIPEPSGP", s, e, 50, 0, 0, 0); }
  ZFG_CRtEdtJoinParm parm(B_FigNode* a, tagRPT3 pa, B_FigNode* b, tagRPT3 pb, bool openEnd) {
    ZFG_CRtEdtJoinParm p;
    p.first = p.base = a;
    p.second = b;
    p.firstPt = pa;
    p.secondPt = pb;
    p.flag = 1;
    p.openEnd = openEnd ? 1 : 0;
    return p;
  }
  // Live top-level figures of the sheet.
  std::vector<B_FigNode*> figures() {
    std::vector<B_FigNode*> out;
    for (uint32_t id = 1; id < 500; ++id)
      if (B_FigNode* n = bfigNode(zum, id); n && bfigIsAlive(n) == 1 && (n->link & 1u)) out.push_back(n);
    return out;
  }
  static bool near(const tagRPT3& a, const tagRPT3& b) {
    return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6 && std::fabs(a.z - b.z) < 1e-6;
  }
};

TEST_F(RtEdtJoin, TheRoutesLaidBetweenTwoOpenEnds) {
  struct Case {
    const char* name;
    tagRPT3 s2, e2;       // the second pipe; its start is the end the route reaches
    int straights, elbows;
  };
  const Case cases[] = {
      {"in line", {4000, 0, 0}, {7000, 0, 0}, 1, 0},
      {"at right angles", {4000, 1000, 0}, {4000, 4000, 0}, 2, 1},
      {"offset", {6000, 2000, 0}, {9000, 2000, 0}, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (B_FigNode* n : figures()) bobjDelete(n, 0);
    B_FigNode* a = pipe({0, 0, 0}, {3000, 0, 0});
    B_FigNode* b = pipe(c.s2, c.e2);
    ASSERT_TRUE(a && b);
    ZFG_CRtEdtJoinParm p = parm(a, {3000, 0, 0}, b, c.s2, true);
    ASSERT_EQ(zfgRtEdtJoinRouteCheck(&p), 0);
    ASSERT_EQ(zfgRtEdtJoinMain(&p, 1), 0);
    int straights = 0, elbows = 0;
    for (INT_PTR i = 0; i < p.made.GetSize(); ++i) {
      const std::string code = hs::fig::data(p.made[i])->code;
      (code == "PIPEPSGP" ? straights : elbows)++;
    }
    EXPECT_EQ(straights, c.straights);
    EXPECT_EQ(elbows, c.elbows);
    // Every port of the two pipes' joined ends and of the route is joined, each to its partner.
    EXPECT_EQ(hs::fig::data(a)->ports[1].partner != 0, true);
    EXPECT_EQ(hs::fig::data(b)->ports[0].partner != 0, true);
    for (INT_PTR i = 0; i < p.made.GetSize(); ++i)
      for (const FigPort& port : hs::fig::data(p.made[i])->ports) {
        ASSERT_NE(port.partner, 0u);
        B_FigNode* o = bfigNode(zum, port.partner);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(near(hs::fig::data(o)->ports[size_t(port.partnerPort)].pos, port.pos));
      }
  }
}

TEST_F(RtEdtJoin, TheRouteCheckRefusesWithItsCode) {
  B_FigNode* a = pipe({0, 0, 0}, {3000, 0, 0});
  B_FigNode* b = pipe({4000, 0, 0}, {7000, 0, 0});
  // Open ends with the option off: no route.
  ZFG_CRtEdtJoinParm off = parm(a, {3000, 0, 0}, b, {4000, 0, 0}, false);
  EXPECT_EQ(zfgRtEdtJoinRouteCheck(&off), 'B');
  EXPECT_EQ(off.result, 'B');
  // Another sheet.
  BGB_CSheet* other = hs::fig::addSheet(zum, "2F");
  BGB_CSheet* kept = sheet;
  sheet = other;
  B_FigNode* c = pipe({4000, 0, 0}, {7000, 0, 0});
  sheet = kept;
  ZFG_CRtEdtJoinParm across = parm(a, {3000, 0, 0}, c, {4000, 0, 0}, true);
  EXPECT_EQ(zfgRtEdtJoinRouteCheck(&across), 'A');
  // A unit in the section between two joined pipes.
  B_FigNode* u = hs::fig::createFigure(sheet, 0x50120);
  FigPort in = hs::fig::data(a)->ports[1];
  in.dir = {-1, 0, 0};
  FigPort out = hs::fig::data(b)->ports[0];
  out.dir = {1, 0, 0};
  hs::fig::data(u)->ports = {in, out};
  ASSERT_EQ(zfigSetBziSetugoInfo(u, 0, 0, nullptr, nullptr), 1);
  ASSERT_EQ(hs::fig::data(a)->ports[1].partner, u->id);
  ZFG_CRtEdtJoinParm through = parm(a, {3000, 0, 0}, b, {4000, 0, 0}, true);
  EXPECT_EQ(zfgRtEdtJoinRouteCheck(&through), 'C');
  EXPECT_NE(zfgRtEdtJoinMain(&through, 1), 0);
  EXPECT_EQ(bfigIsAlive(u), 1);
}

TEST_F(RtEdtJoin, AJoinedSectionIsLaidAgainAndAnUnknownPatternChangesNothing) {
  // Two pipes joined through a third: the third goes and a straight takes its place.
  B_FigNode* a = pipe({0, 0, 0}, {3000, 0, 0});
  B_FigNode* mid = pipe({3000, 0, 0}, {4000, 0, 0});
  B_FigNode* b = pipe({4000, 0, 0}, {7000, 0, 0});
  for (B_FigNode* n : {a, mid, b}) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(a)->ports[1].partner, mid->id);
  ZFG_CRtEdtJoinParm p = parm(a, {1000, 0, 0}, b, {6000, 0, 0}, false);
  ASSERT_EQ(zfgRtEdtJoinRouteCheck(&p), 0);
  ASSERT_EQ(zfgRtEdtJoinMain(&p, 1), 0);
  EXPECT_NE(bfigIsAlive(mid), 1);
  ASSERT_EQ(p.made.GetSize(), 1);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, p.made[0]->id);
  EXPECT_EQ(hs::fig::data(b)->ports[0].partner, p.made[0]->id);
  // Two ends facing the same way: no pattern; the drawing stays as it is.
  B_FigNode* c = pipe({0, 5000, 0}, {3000, 5000, 0});
  B_FigNode* d = pipe({0, 6000, 0}, {3000, 6000, 0});
  const size_t before = figures().size();
  ZFG_CRtEdtJoinParm same = parm(c, {3000, 5000, 0}, d, {3000, 6000, 0}, true);
  EXPECT_NE(zfgRtEdtJoinMain(&same, 1), 0);
  EXPECT_EQ(same.result, 0x60);
  EXPECT_EQ(figures().size(), before);
  EXPECT_EQ(same.made.GetSize(), 0);
  // Rectangular ducts at right angles: no elbow is laid; in line they are joined by a straight.
  B_FigNode* r1 = duct({0, 10000, 0}, {3000, 10000, 0});
  B_FigNode* r2 = duct({4000, 11000, 0}, {4000, 14000, 0});
  B_FigNode* r3 = duct({4000, 10000, 0}, {7000, 10000, 0});
  const size_t withDucts = figures().size();
  ZFG_CRtEdtJoinParm turn = parm(r1, {3000, 10000, 0}, r2, {4000, 11000, 0}, true);
  EXPECT_NE(zfgRtEdtJoinMain(&turn, 1), 0);
  EXPECT_EQ(turn.result, 0x60);
  EXPECT_EQ(figures().size(), withDucts);
  ZFG_CRtEdtJoinParm line = parm(r1, {3000, 10000, 0}, r3, {4000, 10000, 0}, true);
  ASSERT_EQ(zfgRtEdtJoinMain(&line, 1), 0);
  ASSERT_EQ(line.made.GetSize(), 1);
  EXPECT_EQ(hs::fig::data(line.made[0])->code, "DDCTD01STT");
  EXPECT_EQ(hs::fig::data(r1)->ports[1].partner, line.made[0]->id);
}

}  // namespace
