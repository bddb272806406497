// The part engine's requests for a member dragged along its pipe route: a straight's end moved,
// two straights merged, a member set into the straights it lies on, and a member made again with
// another code and size.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "member_routemove.h"
#include "member_msgs.h"
#include "zfg_linkin.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class RouteMove : public PartDrawing {
 protected:
  B_FigNode* pipe(double a, double b, uint16_t size = 50) { return part("PIPEPSGP", {a, 0, 0}, {b, 0, 0}, size, 0, 0); }
  B_FigNode* valve(const char* code, double at, uint16_t size) {
    return part(code, {at, 0, 0}, {at + 1000, 0, 0}, size, 0, 0);
  }
  static const FigPort& port(B_FigNode* n, int i) { return hs::fig::data(n)->ports.at(static_cast<size_t>(i)); }
  static double x(B_FigNode* n, int i) { return port(n, i).pos.x; }
  static void joinAll(std::initializer_list<B_FigNode*> ns) {
    for (B_FigNode* n : ns) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  }
  static std::string code(B_FigNode* n) {
    char c[13] = {};
    zfigBziGetBziCode(n, c);
    return c;
  }
  std::vector<B_FigNode*> figures() {
    std::vector<B_FigNode*> out;
    BFG_CWalkTop w(zum);
    for (B_FigNode* n = w.Current(); n; n = w.Next())
      if (bfigIsAlive(n)) out.push_back(n);
    return out;
  }
};

TEST_F(RouteMove, AStraightsEndGoesToThePointAndItsPartnerLetsGo) {
  struct Case {
    double from, to;
    int answer;
    double s, e;
  } cases[] = {
      {2000, 2500, 0, 0, 2500},                // the end at 2000 lengthened
      {0, 500, 0, 500, 2000},                  // the start shortened, the end stays
      {1000, 1500, FIG_MSG_REFUSED, 0, 2000},  // no end there
      {2000, 0, FIG_MSG_REFUSED, 0, 2000},     // no length left
  };
  for (const Case& c : cases) {
    B_FigNode* a = pipe(0, 2000);
    B_FigNode* b = pipe(2000, 3000);
    joinAll({a, b});
    tagACC_NodeListParm r{};
    r.oldPt = {c.from, 0, 0};
    r.newPt = {c.to, 0, 0};
    EXPECT_EQ(bobjSend(a, ZFG_MSG_FLEX_VERTEX, &r), c.answer) << c.from << " " << c.to;
    EXPECT_DOUBLE_EQ(x(a, 0), c.s);
    EXPECT_DOUBLE_EQ(x(a, 1), c.e);
    EXPECT_EQ(port(b, 0).partner == a->id, c.e == 2000) << c.from << " " << c.to;
    bobjDelete(a, 0);
    bobjDelete(b, 0);
  }
}

TEST_F(RouteMove, TwoStraightsInLineBecomeOne) {
  struct Case {
    double a0, a1, b0, b1;
    bool joined;
    int answer;
    double s, e;
  } cases[] = {
      {0, 2000, 2000, 4000, true, 0, 0, 4000},
      {2000, 4000, 0, 2000, true, 0, 0, 4000},                  // the receiver lies beyond the other
      {0, 2000, 2000, 4000, false, FIG_MSG_REFUSED, 0, 2000},   // not joined
      {0, 3000, 3000, 6000, true, FIG_MSG_REFUSED, 0, 3000},    // longer than the longest pipe (5500)
  };
  for (const Case& c : cases) {
    B_FigNode* a = pipe(c.a0, c.a1);
    B_FigNode* b = pipe(c.b0, c.b1);
    B_FigNode* beyond = pipe(std::max(c.a1, c.b1), std::max(c.a1, c.b1) + 500);
    if (c.joined) joinAll({a, b, beyond});
    else joinAll({beyond});
    tagZFG_MergeParm r;
    r.nodes.Add(a);
    r.nodes.Add(b);
    EXPECT_EQ(bobjSend(a, ZFG_MSG_MERGE_STRAIGHTS, &r), c.answer) << c.a0;
    EXPECT_DOUBLE_EQ(std::min(x(a, 0), x(a, 1)), c.s);
    EXPECT_DOUBLE_EQ(std::max(x(a, 0), x(a, 1)), c.e);
    EXPECT_EQ(bfigIsAlive(b) == 1, c.answer != 0) << c.a0;
    if (c.answer == 0) {
      // The member beyond the other's far end is joined to the merged straight.
      const int far = x(a, 0) > x(a, 1) ? 0 : 1;
      EXPECT_EQ(port(a, far).partner, beyond->id);
      EXPECT_EQ(port(beyond, 0).partner, a->id);
    }
    for (B_FigNode* n : {a, b, beyond})
      if (bfigIsAlive(n)) bobjDelete(n, 0);
  }
  // A straight of another size is no part of the run.
  B_FigNode* a = pipe(0, 2000);
  B_FigNode* b = pipe(2000, 4000, 80);
  tagZFG_MergeParm r;
  r.nodes.Add(a);
  r.nodes.Add(b);
  EXPECT_EQ(bobjSend(a, ZFG_MSG_MERGE_STRAIGHTS, &r), FIG_MSG_REFUSED);
}

TEST_F(RouteMove, AMemberIsSetIntoTheStraightsItLiesOn) {
  // One straight under the valve, and two joined straights whose joint the valve covers.
  struct Case {
    std::vector<double> cuts;   // the straights' joints between 0 and 4000
    double rightEnd;            // where the straight beyond the valve ends
    int straights;              // straights left
  } cases[] = {{{}, 4000, 2}, {{1100}, 4000, 2}, {{2500}, 2500, 3}};
  for (const Case& c : cases) {
    std::vector<double> at{0};
    at.insert(at.end(), c.cuts.begin(), c.cuts.end());
    at.push_back(4000);
    CArray<B_FigNode*> run;
    for (size_t i = 0; i + 1 < at.size(); ++i) run.Add(pipe(at[i], at[i + 1], 100));
    for (INT_PTR i = 0; i < run.GetSize(); ++i) joinAll({run.GetAt(i)});
    B_FigNode* v = valve("ZVCAS2H01F", 1000, 100);
    ASSERT_TRUE(v);
    const double v0 = x(v, 0), v1 = x(v, 1);
    ASSERT_GT(v1, v0);
    B_CAEAR<B_FigNode*> list(4, 4), touched(4, 4);
    for (INT_PTR i = 0; i < run.GetSize(); ++i) list.Add(run.GetAt(i));
    ZFG_LinkInParm r;
    r.flag1 = 1;
    r.word = ZFG_LINKIN_MOVED;
    r.nodes = &list;
    r.touched = &touched;
    EXPECT_EQ(bobjSend(v, ZFG_MSG_LINK_IN, &r), 0);
    // The straights on either side reach to the valve and are joined to it; the covered ones go.
    B_FigNode* left = bfigNode(zum, port(v, 0).partner);
    B_FigNode* right = bfigNode(zum, port(v, 1).partner);
    ASSERT_TRUE(left && right) << c.cuts.size();
    EXPECT_DOUBLE_EQ(std::min(x(left, 0), x(left, 1)), 0);
    EXPECT_DOUBLE_EQ(std::max(x(left, 0), x(left, 1)), v0);
    EXPECT_DOUBLE_EQ(std::min(x(right, 0), x(right, 1)), v1);
    EXPECT_DOUBLE_EQ(std::max(x(right, 0), x(right, 1)), c.rightEnd);
    int straights = 0;
    for (B_FigNode* n : figures())
      if (bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) ++straights;
    EXPECT_EQ(straights, c.straights) << c.cuts.size();
    EXPECT_GE(touched.GetSize(), 1u);
    for (B_FigNode* n : figures()) bobjDelete(n, 0);
  }
}

TEST_F(RouteMove, AMemberIsMadeAgainWithACodeAndSizeInPlace) {
  struct Case {
    const char* code;
    int16_t size;
    int answer;
    const char* after;
    double sizeAfter;
  } cases[] = {
      {"", 0, 0, "ZVCAS2H01F", 100},                        // its own code, size and points
      {"", 40, FIG_MSG_REFUSED, "ZVCAS2H01F", 100},         // its row is made from 50
      {"zvcas2h00f", 40, 0, "ZVCAS2H00F", 40},              // another row that is made in 40
      {"ZZZZZZZZZZ", 0, FIG_MSG_REFUSED, "ZVCAS2H01F", 100},
  };
  for (const Case& c : cases) {
    B_FigNode* v = valve("ZVCAS2H01F", 1000, 100);
    ASSERT_TRUE(v);
    const uint32_t id = v->id;
    tagZOB_BziRemakePrm r;
    std::strncpy(r.code, c.code, sizeof r.code - 1);
    for (int16_t& s : r.sizes) s = c.size;
    EXPECT_EQ(bobjSend(v, ZFG_MSG_REMAKE, &r), c.answer) << c.code << " " << c.size;
    EXPECT_EQ(code(v), c.after);
    EXPECT_EQ(v->id, id);
    EXPECT_DOUBLE_EQ(port(v, 0).size[0], c.sizeAfter) << c.code;
    bobjDelete(v, 0);
  }
  // New points move the member.
  B_FigNode* v = valve("ZVCAS2H01F", 1000, 100);
  const std::vector<tagRPT3> pts = hs::fig::data(v)->points;
  tagZOB_BziRemakePrm r;
  r.pointCount = static_cast<int32_t>(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) r.points[i] = {pts[i].x + 500, pts[i].y, pts[i].z};
  EXPECT_EQ(bobjSend(v, ZFG_MSG_REMAKE, &r), 0);
  EXPECT_DOUBLE_EQ(x(v, 0), 1500);
}

TEST_F(RouteMove, ABoxIsMadeAgainAsWideAndHighAsTheFirstTwoSizes) {
  B_FigNode* box = part("SLEBDCT000", {0, 0, 0}, {200, 0, 0}, 500, 400);
  ASSERT_TRUE(box);
  EXPECT_DOUBLE_EQ(port(box, 1).size[1], 400);
  tagZOB_BziRemakePrm r;
  std::strncpy(r.code, "SLEBDCT160", sizeof r.code - 1);
  r.sizes[0] = 400;
  r.sizes[1] = 300;
  EXPECT_EQ(bobjSend(box, ZFG_MSG_REMAKE, &r), 0);
  EXPECT_EQ(code(box), "SLEBDCT160");
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(port(box, i).size[0], 400);
    EXPECT_DOUBLE_EQ(port(box, i).size[1], 300);
  }
  // Without a height the box keeps its sizes.
  tagZOB_BziRemakePrm keep;
  keep.sizes[0] = 250;
  EXPECT_EQ(bobjSend(box, ZFG_MSG_REMAKE, &keep), 0);
  EXPECT_DOUBLE_EQ(port(box, 0).size[1], 300);
}

TEST_F(RouteMove, APipeSocketIsAReducerOfEqualSizesOrNot) {
  struct Case {
    uint16_t a, b;
    bool reducer;
  } cases[] = {{100, 32, true}, {32, 100, true}, {50, 50, true}};
  for (const Case& c : cases) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT01SCT", {0, 0, 0}, {{100, 0, 0}, {0, 0, 1}});
    sizes(&attr, c.a, 0, 0, 0);
    attr.pipe[1] = c.b;
    B_FigNode* n = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    ASSERT_TRUE(n);
    const uint16_t sub = zfigBziGetSubID(n);
    EXPECT_EQ(sub == 0x2010, c.reducer) << c.a << " " << c.b << " " << std::hex << sub;
    bobjDelete(n, 0);
  }
  // Valves and flanges have their own codes.
  EXPECT_EQ(zfigBziGetSubID(valve("ZVLVGF10OF", 0, 100)), 0x2070);
  EXPECT_EQ(zfigBziGetSubID(valve("ZFLGPLT10S", 2000, 100)), 0x2060);
}

TEST_F(RouteMove, AWoundBackChangeLeavesTheMembersAsTheyWere) {
  B_FigNode* a = pipe(0, 2000);
  B_FigNode* b = pipe(2000, 3000);
  joinAll({a, b});
  auto pathOf = [](B_FigNode* n) {
    B_CAEAR<B_FigNode*> kids(4, 4);
    std::vector<tagRPT3> pts;
    if (bfigGetChildren(n, &kids) > 0)
      for (uint32_t i = 0; i < kids.count; ++i)
        if ((kids.data[i]->kind & 0xFFFF) == FIG_KIND_PATH) {
          B_CFormVctPt form;
          if (bobjGetForm(kids.data[i], &form)) pts = form.Points();
        }
    return pts;
  };
  const std::vector<tagRPT3> path = pathOf(a);
  ASSERT_EQ(path.size(), 2u);
  ASSERT_TRUE(hs::fig::data(b)->attrs.count(BZA_CONNECT));
  BFGUR_CMark mark;
  mark.Now(0);
  // The straight's end moved away from its partner, then the change wound back.
  tagACC_NodeListParm r{};
  r.oldPt = {2000, 0, 0};
  r.newPt = {1500, 0, 0};
  ASSERT_EQ(bobjSend(a, ZFG_MSG_FLEX_VERTEX, &r), 0);
  EXPECT_FALSE(hs::fig::data(b)->attrs.count(BZA_CONNECT));
  ASSERT_EQ(mark.Wind(), 1);
  EXPECT_DOUBLE_EQ(x(a, 1), 2000);
  EXPECT_EQ(port(b, 0).partner, a->id);
  // The member's path child and its partner's connection group are back too.
  const std::vector<tagRPT3> back = pathOf(a);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_DOUBLE_EQ(back[1].x, path[1].x);
  EXPECT_TRUE(hs::fig::data(b)->attrs.count(BZA_CONNECT));
}

}  // namespace
