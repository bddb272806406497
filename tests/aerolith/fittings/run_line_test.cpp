// Pieces of one run meet on the run line the user drew, under every level reference: each port
// of a fitting made on the user's lines lies on its line, and straights laid along the same lines
// up to the ports join it.
#include "fit_fixture.h"
#include "drawing_view.h"
#include "part_view.h"
#include "win32/win32_internal.h"
#include "AcmdRootContext.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include <functional>

namespace {

class RunLine : public Fittings {
 protected:
  // Distance of p from the line through l, and where along it p lies (0 start, 1 end).
  static double off(const tagRPT3& p, const tagRVCT3& l, double* t = nullptr) {
    const tagRPT3 d = l.e.Sub(l.s);
    const double len2 = dot(d, d);
    const double u = dot(p.Sub(l.s), d) / len2;
    if (t) *t = u;
    return p.Sub(l.s.Add({d.x * u, d.y * u, d.z * u})).Length();
  }
  // One port of the fitting: the user's line it must lie on, the end of that line away from the
  // fitting (where the straight laid up to the port starts) and the size of the run there.
  struct Leg {
    tagRVCT3 line;
    bool fromStart;   // the straight comes from the line's start (else from its end)
    tagACD_RouteSize size;
  };
  // Every port lies on its line, inside it or at one of its ends; a straight along the line up to the port joins it.
  void expectMeetsTheLines(const std::vector<Leg>& legs, uint8_t runKind) {
    B_FigNode* fitting = work.lastCreated;
    ASSERT_NE(fitting, nullptr);
    const std::vector<hs::test::PortView> ports = hs::test::portsOf(fitting);
    ASSERT_EQ(ports.size(), legs.size());
    for (size_t k = 0; k < legs.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "port " << k);
      double t = 0;
      EXPECT_LT(off(ports[k].pos, legs[k].line, &t), 1e-6);
      EXPECT_GT(t, -1e-9);
      EXPECT_LT(t, 1 + 1e-9);
      const tagRPT3 from = legs[k].fromStart ? legs[k].line.s : legs[k].line.e;
      ASSERT_NE(straight({from, ports[k].pos}, runKind, legs[k].size), nullptr);
    }
    expectPortsMeet(fitting, legs.size());
  }
};

struct Elbow {
  const char* name;
  int (*make)(tagACD_RootContext&, BGB_CSheet*, tagRVCT3*, tagRVCT3*, tagACD_RouteSize*, B_CListForm*, uint8_t, int,
              int32_t, uint8_t, int, uint8_t, tagACD_RouteSize*, int, uint8_t, int8_t, int16_t);
  tagRVCT3 second;   // the first line is (0, 0, 0) - (1000, 0, 0)
};

int elbowAny(tagACD_RootContext& ctx, BGB_CSheet* sheet, tagRVCT3* l1, tagRVCT3* l2, tagACD_RouteSize* s1,
             B_CListForm* list, uint8_t placement, int addFlag, int32_t mode, uint8_t runKind, int v, uint8_t repr,
             tagACD_RouteSize* s2, int separate, uint8_t, int8_t sysKind, int16_t usage) {
  return acmdRouteMakeElbowAny(ctx, sheet, l1, l2, s1, list, placement, addFlag, mode, runKind, v, repr, s2, separate,
                               sysKind, usage);
}

// Elbows of every run kind and bend: the ports lie on the user's lines, straights up to them
// join, the lines come back along the user's lines cut at the ports, and the trial's outline is
// the created part's.
TEST_F(RunLine, ElbowsOfEveryKindAndBendMeetStraightsOnTheUsersLines) {
  const Elbow elbows[] = {
      {"90", acmdRouteMakeElbow90, {{1000, 0, 0}, {1000, 1000, 0}}},
      {"90 rising", acmdRouteMakeElbow90, {{1000, 0, 0}, {1000, 0, 3000}}},
      {"45", acmdRouteMakeElbow45, {{1000, 0, 0}, {2000, 1000, 0}}},
      {"any", elbowAny, {{1000, 0, 0}, {1500, 1000, 0}}},
  };
  struct Kind {
    uint8_t runKind;
    tagACD_RouteSize size;
    std::vector<uint8_t> levels;
  };
  const Kind kinds[] = {{ACD_RUN_RECT, size(400, 300), {0, 1, 2}},
                        {ACD_RUN_ROUND, size(300), {2}},
                        {ACD_RUN_PIPE, size(50), {2}},
                        {ACD_RUN_REFR, size(0, 0, 12.7, 6.35), {2}}};
  const tagRVCT3 first{{0, 0, 0}, {1000, 0, 0}};
  for (const Elbow& e : elbows) {
    for (const Kind& k : kinds) {
      for (uint8_t level : k.levels) {
        SCOPED_TRACE(testing::Message() << e.name << " run kind " << int(k.runKind) << " level " << int(level));
        hs::resetAll();
        SetUp();
        shoki->general.divideStraight = 0;
        AGB_sCSys.levelRef = level;
        tagRVCT3 l1 = first, l2 = e.second;
        tagACD_RouteSize s1 = k.size, s2 = k.size;
        B_CListForm trial;
        ASSERT_EQ(e.make(ctx, sheet, &l1, &l2, &s1, &trial, 0, 1, 1, k.runKind, 0, 0, &s2, 0, 0, 0, 0), 1);
        EXPECT_TRUE(hs::test::figures(zum).empty());
        l1 = first;
        l2 = e.second;
        s1 = s2 = k.size;
        ASSERT_EQ(e.make(ctx, sheet, &l1, &l2, &s1, nullptr, 0, 0, 0, k.runKind, 0, 0, &s2, 0, 0, 0, 0), 1);
        const std::vector<hs::test::PortView> ports = hs::test::portsOf(work.lastCreated);
        ASSERT_EQ(ports.size(), 2u);
        // The lines come back on the user's lines, ending at the ports.
        for (const tagRPT3& p : {l1.s, l1.e}) EXPECT_LT(off(p, first), 1e-6);
        for (const tagRPT3& p : {l2.s, l2.e}) EXPECT_LT(off(p, e.second), 1e-6);
        const bool rect = k.runKind == ACD_RUN_RECT;
        EXPECT_LT(dist(rect ? l1.e : l1.s, ports[0].pos), 1e-6);
        EXPECT_LT(dist(rect ? l2.s : l2.e, ports[1].pos), 1e-6);
        // The trial drew the part that was made.
        const hs::test::PartView st = hs::test::partOf(work.lastCreated);
        ASSERT_TRUE(st.built);
        std::vector<tagRPT3> made;
        for (const auto& f : st.outline) made.insert(made.end(), f.pts.begin(), f.pts.end());
        const std::vector<tagRPT3> drawn = points(trial);
        ASSERT_EQ(made.size(), drawn.size());
        for (size_t i = 0; i < made.size(); ++i) EXPECT_LT(dist(made[i], drawn[i]), 1e-6) << i;
        expectMeetsTheLines({{first, true, k.size}, {e.second, false, k.size}}, k.runKind);
      }
    }
  }
}

// The rectangular fittings whose creators lift or lower their lines by the level reference, and
// the transition, which keeps them: laid on the user's lines they meet the straights there.
TEST_F(RunLine, RectangularFittingsMeetStraightsOnTheUsersLinesUnderEveryLevelReference) {
  const tagACD_RouteSize big = size(600, 300), small = size(400, 200), other = size(600, 200);
  const tagRPT3 up{0, 0, 1};
  struct Case {
    const char* name;
    std::function<int()> make;
    std::vector<Leg> legs;
  };
  const tagRVCT3 in{{0, 0, 0}, {1000, 0, 0}}, out{{1000, 0, 0}, {2000, 0, 0}};
  const tagRVCT3 main{{0, 0, 0}, {2000, 0, 0}}, branch{{1000, 0, 0}, {1000, 1500, 0}};
  const tagRVCT3 before{{0, 0, 0}, {800, 0, 0}}, after{{1200, 0, 0}, {2000, 0, 0}};
  const tagRVCT3 left{{1000, 0, 0}, {1000, -1000, 0}};
  const Case cases[] = {
      {"socket",
       [&] {
         tagRVCT3 a = in, b = out;
         tagACD_RouteSize s1 = big, s2 = big;
         return acmdRouteMakeSocket(ctx, sheet, &a, &b, &up, &s1, &s2, nullptr, 0, 0, ACD_RUN_RECT, 0, 0, 0, 0, -1,
                                    -1);
       },
       {{in, true, big}, {out, false, big}}},
      {"transition",
       [&] {
         tagRVCT3 a = in, b = after;
         tagACD_RouteSize s1 = big, s2 = other;
         return acmdRouteMakeDuctTransition(sheet, &a, &b, &up, &s1, &s2, nullptr, 0, 0, 0, &work, -1, -1);
       },
       {{in, true, big}, {after, false, other}}},
      {"branch piece",
       [&] {
         tagRVCT3 m = main, b = branch;
         tagACD_RouteSize ms = big, bs = small;
         return acmdRouteMakeDuct92(sheet, &m, &b, 0, &ms, &bs, nullptr, 0, 0, 0, &work, -1, -1, nullptr);
       },
       {{main, true, big}, {main, false, big}, {branch, false, small}}},
      {"branch piece of three lines",
       [&] {
         tagRVCT3 a = before, b = branch, c = after;
         tagACD_RouteSize s1 = big, s2 = small, s3 = big;
         return acmdRouteMakeDuct92Pair(sheet, &a, &b, &c, 0, &s1, &s3, &s2, nullptr, 0, 0, 0, &work, -1, -1,
                                        nullptr);
       },
       {{before, true, big}, {after, false, big}, {branch, false, small}}},
      {"tee",
       [&] {
         tagRVCT3 legs[4] = {in, out, branch, left};
         tagACD_RouteSize sizes[4] = {big, big, small, small};
         return acmdRouteMakeDuct93(sheet, legs, 0, sizes, nullptr, 0, 0, 0, &work, -1, -1, nullptr);
       },
       {{in, true, big}, {out, false, big}, {branch, false, small}, {left, false, small}}},
  };
  for (const Case& c : cases) {
    for (uint8_t level : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << c.name << " level " << int(level));
      hs::resetAll();
      SetUp();
      shoki->general.divideStraight = 0;
      AGB_sCSys.levelRef = level;
      work.lastCreated = nullptr;
      ASSERT_EQ(c.make(), 1);
      expectMeetsTheLines(c.legs, ACD_RUN_RECT);
    }
  }
}

// Design mode draws runs whose size is not decided yet (0 x 0 ducts, size 0 pipes): the parts are
// made with no size, drawn as their centre lines on the user's lines, and meet port to port.
// Outside design mode a size of 0 makes nothing.
TEST_F(RunLine, DesignModeMakesPartsOfUndecidedSizeOnTheUsersLines) {
  const tagRVCT3 first{{0, 0, 0}, {1000, 0, 0}}, turn{{1000, 0, 0}, {1000, 1000, 0}};
  const tagRVCT3 slope{{1000, 0, 0}, {2000, 1000, 0}};
  const tagRVCT3 main{{0, 0, 0}, {2000, 0, 0}}, branch{{1000, 0, 0}, {1000, 1500, 0}};
  const tagACD_RouteSize none = size(0, 0);
  struct Case {
    const char* name;
    uint8_t runKind;
    std::function<int()> make;
    std::vector<Leg> legs;
  };
  auto elbow = [&](auto creator, uint8_t runKind, tagRVCT3 second) {
    return [=, this] {
      tagRVCT3 a = first, b = second;
      tagACD_RouteSize s1 = none, s2 = none;
      return creator(ctx, sheet, &a, &b, &s1, nullptr, 0, 0, 0, runKind, 0, 0, &s2, 0, 0, 0, 0);
    };
  };
  const Case cases[] = {
      {"rectangular elbow", ACD_RUN_RECT, elbow(acmdRouteMakeElbow90, ACD_RUN_RECT, turn),
       {{first, true, none}, {turn, false, none}}},
      {"rectangular 45-degree elbow", ACD_RUN_RECT, elbow(acmdRouteMakeElbow45, ACD_RUN_RECT, slope),
       {{first, true, none}, {slope, false, none}}},
      {"round elbow", ACD_RUN_ROUND, elbow(acmdRouteMakeElbow90, ACD_RUN_ROUND, turn),
       {{first, true, none}, {turn, false, none}}},
      {"pipe elbow", ACD_RUN_PIPE, elbow(acmdRouteMakeElbow90, ACD_RUN_PIPE, turn),
       {{first, true, none}, {turn, false, none}}},
      {"pipe branch", ACD_RUN_PIPE,
       [&] {
         tagRVCT3 m = main, b = branch;
         tagACD_RouteSize ms = none, bs = none;
         return acmdRouteMakeFitting92(ctx, sheet, &m, &b, &ms, &bs, nullptr, 0, 0, ACD_RUN_PIPE, 0, 0, 0, 0, nullptr);
       },
       {{main, true, none}, {main, false, none}, {branch, false, none}}},
      {"rectangular branch piece", ACD_RUN_RECT,
       [&] {
         tagRVCT3 m = main, b = branch;
         tagACD_RouteSize ms = none, bs = none;
         return acmdRouteMakeDuct92(sheet, &m, &b, 0, &ms, &bs, nullptr, 0, 0, 0, &work, -1, -1, nullptr);
       },
       {{main, true, none}, {main, false, none}, {branch, false, none}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hs::resetAll();
    SetUp();
    shoki->general.divideStraight = 0;
    // Outside design mode nothing of size 0 is made.
    EXPECT_EQ(c.make(), 0);
    EXPECT_EQ(straight(first, c.runKind, none), nullptr);
    EXPECT_TRUE(hs::test::figures(zum).empty());
    AGB_sCSys.SetSekkeiMode(1);
    work.lastCreated = nullptr;
    ASSERT_EQ(c.make(), 1);
    expectMeetsTheLines(c.legs, c.runKind);
    // Every part is drawn as its centre line on the user's lines: a straight as its axis alone.
    for (B_FigNode* n : hs::test::figures(zum)) {
      const hs::test::PartView st = hs::test::partOf(n);
      if (!st.built) continue;
      for (const hs::test::PartFormView& f : st.outline)
        for (const tagRPT3& p : f.pts) {
          double nearest = 1e9;
          for (const Leg& l : c.legs) nearest = std::min(nearest, off(p, l.line));
          EXPECT_LT(nearest, 1e-6);
        }
      if (st.straight) {
        ASSERT_EQ(st.outline.size(), 1u);
        EXPECT_EQ(st.outline[0].pts.size(), 2u);
      }
    }
    AGB_sCSys.SetSekkeiMode(0);
  }
}

}  // namespace
