// Valves of the part tables: a centre between their two ends and a handle standing out of it,
// which "bhoko" turns them by. Each valve row is made in a pipe run, turned and made again from
// its own axis, and turned end for end between two pipes it joins again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "forms.h"
#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "partindex_internal.h"

namespace {

void near(const tagRPT3& a, const tagRPT3& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-6) << what;
  EXPECT_NEAR(a.y, b.y, 1e-6) << what;
  EXPECT_NEAR(a.z, b.z, 1e-6) << what;
}

class ValveAxis : public PartDrawing {
 protected:
  B_FigNode* valve(const char* code, uint16_t size, tagRPT3 at = {1000, 0, 500}) {
    return part(code, at, {at.x + 1000, at.y, at.z}, size, 0, 0, 0);
  }
  static std::vector<tagRPT3> axis(B_FigNode* n) { return hs::fig::data(n)->points; }
  static bool reform(B_FigNode* n, const std::vector<tagRPT3>& pts) { return newForm(n, pts) == 0; }
};

// Every valve row, at a size it is made in: the ends on the run from the start, the centre
// midway, the handle half the valve's length straight up from it (the run's orientation), the
// end list naming axis points 1 and 2.
TEST_F(ValveAxis, EveryValveHasItsCentreAndHandle) {
  struct Case {
    const char* code;
    uint16_t size;
    double length;   // face to face, by the valve's size
  } cases[] = {{"ZVCAS2H00F", 50, 125}, {"ZVCAS2H01F", 100, 250}, {"ZVCAS2H02F", 200, 500},
               {"ZVCAS3H02F", 32, 100}, {"ZVCAWW200F", 25, 100}, {"ZVLVGB10IS", 32, 100},
               {"ZVLVGF10OF", 100, 250}, {"ZVLVYB060S", 20, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    B_FigNode* n = valve(c.code, c.size);
    ASSERT_TRUE(n);
    const std::vector<tagRPT3> p = axis(n);
    ASSERT_EQ(p.size(), 4u);
    near(p[1], {1000, 0, 500}, "first end");
    near(p[2], {1000 + c.length, 0, 500}, "second end");
    near(p[0], {1000 + c.length / 2, 0, 500}, "centre");
    near(p[3], {1000 + c.length / 2, 0, 500 + c.length / 2}, "handle");
    const std::vector<FigPort>& ports = hs::fig::data(n)->ports;
    ASSERT_EQ(ports.size(), 2u);
    near(ports[0].pos, p[1], "port 0");
    near(ports[1].pos, p[2], "port 1");
    ZFG_BziAttrQuery q;
    q.code = BZA_PIPE_ENDS;
    ASSERT_EQ(bobjSend(n, ZFG_MSG_ATTR_QUERY, &q), 0);
    ASSERT_EQ(q.count, 2);
    const auto* ends = static_cast<const ZBA_PipeEnd*>(q.data);
    EXPECT_EQ(ends[0].end, 1);
    EXPECT_EQ(ends[1].end, 2);
    zfigBziAttrQueryFree(&q);
    bobjDelete(n, 0);
  }
}

// A flange of the tables keeps its own axis: start, end, orientation point.
TEST_F(ValveAxis, AFlangeHasNoCentre) {
  B_FigNode* n = valve("ZFLGPLT10S", 100);
  ASSERT_TRUE(n);
  const std::vector<tagRPT3> p = axis(n);
  ASSERT_EQ(p.size(), 3u);
  near(p[0], {1000, 0, 500}, "start");
}

// Made again from its axis with the handle turned a quarter about the line of the ends: the
// ends stay, the handle lies level at its length; turned back it stands as it was made.
TEST_F(ValveAxis, ATurnedHandleIsMadeAgainWhereItWasTurned) {
  B_FigNode* n = valve("ZVCAS2H01F", 100);
  ASSERT_TRUE(n);
  std::vector<tagRPT3> p = axis(n);
  const std::vector<tagRPT3> made = p;
  p[3] = {1125, -125, 500};
  ASSERT_TRUE(reform(n, p));
  const std::vector<tagRPT3> q = axis(n);
  ASSERT_EQ(q.size(), 4u);
  near(q[1], made[1], "first end");
  near(q[2], made[2], "second end");
  near(q[3], {1125, -125, 500}, "handle");
  // A handle given at another length stands at the valve's own.
  p[3] = {1125, 0, 900};
  ASSERT_TRUE(reform(n, p));
  EXPECT_EQ(axis(n).size(), 4u);
  near(axis(n)[3], made[3], "handle back");
}

// Turned end for end between two pipes, the valve's ends leave their pipes; made again (0x52780)
// each end joins the pipe it now meets.
TEST_F(ValveAxis, MadeAgainAValveJoinsThePipesItMeets) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 500}, {1000, 0, 500}, 100, 0, 0, 0);
  B_FigNode* v = valve("ZVCAS2H01F", 100);
  B_FigNode* b = part("PIPEPSGP", {1250, 0, 500}, {3000, 0, 500}, 100, 0, 0, 0);
  ASSERT_TRUE(a && v && b);
  zfigSetBziSetugoInfo(v, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(v)->ports[0].partner, a->id);
  ASSERT_EQ(hs::fig::data(v)->ports[1].partner, b->id);
  std::vector<tagRPT3> p = axis(v);
  std::swap(p[1], p[2]);
  ASSERT_TRUE(reform(v, p));
  EXPECT_EQ(hs::fig::data(v)->ports[0].partner, 0u);
  EXPECT_EQ(bobjSend(v, ZFG_MSG_MAKE_AGAIN, nullptr), 0);
  EXPECT_EQ(hs::fig::data(v)->ports[0].partner, b->id);
  EXPECT_EQ(hs::fig::data(v)->ports[1].partner, a->id);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, v->id);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partnerPort, 1);
  // A figure the part engine did not make is refused.
  EXPECT_EQ(bobjSend(figure(), ZFG_MSG_MAKE_AGAIN, nullptr), FIG_MSG_REFUSED);
}

}  // namespace
