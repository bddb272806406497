// The slope engine of "bkobai" on pipe runs drawn by "route": a fitting's legs turned to the
// slope (each keeps its length), a run with an upright leg left as it was, the pieces the drawing
// names as bridging an open joint, and the small request records of the command.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/drawing_view.h"
#include "../../support/route_session.h"
#include "Acmdbkob.h"
#include "Acmdbkob_Records.h"
#include "bfg_jointnodes.h"
#include "figstore.h"

namespace {

namespace tv = hs::test;

class KobaiEngine : public RouteSessionTest {
 protected:
  void run(const std::string& text) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", text, err)) << err.str();
  }
  static double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt(std::pow(a.x - b.x, 2) + std::pow(a.y - b.y, 2) + std::pow(a.z - b.z, 2)); }
  static double climb(const tagRPT3& from, const tagRPT3& to) {
    return std::atan2(to.z - from.z, std::hypot(to.x - from.x, to.y - from.y)) * 180 / M_PI;
  }
};

constexpr const char* kElbowRun = R"(new
set divideStraight 0
run route
panel 1039 "#2"
point 0 0
move 3000 0
point 3000 0
move 3000 3000
point 3000 3000
key escape
key escape
expect idle
)";

// A fall of 1/20 from 2650 over straight 1, elbow 3 and straight 5.
constexpr const char* kFallOf20 = R"(run bkobai
pick 1
pick 5
dialog 4241 press 1768
dialog 4241 set 1771 20
dialog 4241 ok
key enter
key escape
expect idle
)";

TEST_F(KobaiEngine, AnElbowsLegsTurnToTheSlopeAndKeepTheirLength) {
  run(kElbowRun);
  B_FigNode* elbow = tv::figureById(3);
  ASSERT_NE(elbow, nullptr);
  const tagRPT3 corner0 = tv::axisOf(elbow)[0];
  const tagRPT3 in0 = tv::port(elbow, 0).pos, out0 = tv::port(elbow, 1).pos;
  run(kFallOf20);
  const tagRPT3 corner = tv::axisOf(elbow)[0];
  const tagRPT3 in = tv::port(elbow, 0).pos, out = tv::port(elbow, 1).pos;
  const double slope = std::atan(1.0 / 20) * 180 / M_PI;
  // The corner lies 3000 in plan from the run's start at 2650: 2650 - 3000 / 20.
  EXPECT_NEAR(corner.z, 2500, 1e-6);
  EXPECT_NEAR(dist(corner, in), dist(corner0, in0), 1e-6);
  EXPECT_NEAR(dist(corner, out), dist(corner0, out0), 1e-6);
  // The entering leg climbs toward upstream, the leg it leaves by falls, both at the slope.
  EXPECT_NEAR(climb(corner, in), slope, 1e-9);
  EXPECT_NEAR(climb(corner, out), -slope, 1e-9);
  // The straights meet the turned legs.
  run("expect joined 1 3\nexpect joined 3 5\nexpect figures kind 0x40 0\n");
  EXPECT_NEAR(dist(tv::port(tv::figureById(1), 1).pos, in), 0, 1e-6);
  EXPECT_NEAR(dist(tv::port(tv::figureById(5), 0).pos, out), 0, 1e-6);
  EXPECT_NEAR(tv::port(tv::figureById(1), 0).pos.z, 2650, 1e-9);
}

TEST_F(KobaiEngine, ARunWithAnUprightLegIsLeftAsItWas) {
  // A pipe rising to 4000 at x = 3000: the elbows at the riser's foot and top have upright legs.
  run(R"(new
set divideStraight 0
run route
panel 1039 "#2"
point 0 0
move 3000 0
point 3000 0
panel 1014 4000
move 6000 0
point 6000 0
key escape
key escape
expect idle
)");
  std::vector<std::vector<tv::PortView>> before;
  for (B_FigNode* f : tv::figures()) before.push_back(tv::portsOf(f));
  run(R"(run bkobai
pick 1000 0
pick 5000 0
dialog 4241 press 1768
dialog 4241 set 1771 20
dialog 4241 ok
key enter
key escape
expect idle
expect figures kind 0x40 0
)");
  const std::vector<B_FigNode*> after = tv::figures();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i)
    for (size_t k = 0; k < before[i].size(); ++k) {
      EXPECT_EQ(dist(tv::port(after[i], k).pos, before[i][k].pos), 0) << i << " " << k;
      EXPECT_EQ(tv::port(after[i], k).partner, before[i][k].partner) << i << " " << k;
    }
}

TEST_F(KobaiEngine, TheDrawingNamesThePiecesBetweenTwoPortsApart) {
  // Three straights of 1000 joined end to end along x, a fourth beside them.
  run(R"(new
set divideStraight 0
run route
panel 1039 "#2"
point 0 0
move 1000 0
point 1000 0
move 2000 0
point 2000 0
move 3000 0
point 3000 0
key escape
key escape
run route
panel 1039 "#2"
point 0 500
move 3000 500
point 3000 500
key escape
key escape
expect idle
)");
  const std::vector<B_FigNode*> figs = tv::figures();
  ASSERT_EQ(figs.size(), 4u);
  B_FigNode* first = figs[0];
  B_FigNode* third = figs[2];
  ASSERT_NEAR(tv::port(first, 1).pos.x, 1000, 1e-6);
  ASSERT_NEAR(tv::port(third, 0).pos.x, 2000, 1e-6);
  tagBFG_JointNodesReq rq;
  acmdNodeArrayRecInit(&rq);
  rq.member = first;
  rq.memberPort = 1;
  rq.neighbour = third;
  rq.neighbourPort = 0;
  ASSERT_EQ(bfgJointNodes(&rq), 0);
  ASSERT_EQ(rq.nodes.GetSize(), 1);
  EXPECT_EQ(rq.nodes.GetAt(0), figs[1]);
  // A port the member lacks, or no member: refused.
  tagBFG_JointNodesReq wrong;
  acmdNodeArrayRecInit(&wrong);
  wrong.member = first;
  wrong.neighbour = third;
  wrong.memberPort = 5;
  EXPECT_EQ(bfgJointNodes(&wrong), FIG_MSG_REFUSED);
  wrong.member = nullptr;
  wrong.memberPort = 1;
  EXPECT_EQ(bfgJointNodes(&wrong), FIG_MSG_REFUSED);
  EXPECT_EQ(wrong.nodes.GetSize(), 0);
}

TEST(KobaiRecords, PortAxisAndInitialisers) {
  struct Case {
    const char* name;
    tagRVCT3 leg;
    int result;
    tagRPT3 end;
  } const cases[] = {
      {"along x: the axis along +y", {{10, 20, 30}, {110, 20, 40}}, 0, {10, 21 + 99, 30}},
      {"along -y: the axis along +x", {{0, 0, 5}, {0, -50, 0}}, 0, {50, 0, 5}},
      {"upright: none", {{1, 2, 3}, {1, 2, 300}}, -1, {7, 7, 7}},
  };
  for (const Case& c : cases) {
    tagRVCT3 axis{{7, 7, 7}, {7, 7, 7}};
    EXPECT_EQ(acmdKobaiPortAxis(&c.leg, &axis), c.result) << c.name;
    EXPECT_DOUBLE_EQ(axis.e.x, c.end.x) << c.name;
    EXPECT_DOUBLE_EQ(axis.e.y, c.end.y) << c.name;
    EXPECT_DOUBLE_EQ(axis.e.z, c.end.z) << c.name;
    if (c.result == 0) {
      EXPECT_DOUBLE_EQ(axis.s.x, c.leg.s.x) << c.name;
    }
  }

  tagACD_DdcWork w;
  w.number = 4;
  w.number2 = 9;
  w.member = reinterpret_cast<B_FigNode*>(&w);
  w.word = 3;
  w.words[1] = 8;
  w.flags[2] = 1;
  w.points[3] = {1, 2, 3};
  acmdDdcWorkInit(&w);
  EXPECT_EQ(w.number, -1);
  EXPECT_EQ(w.number2, -1);
  EXPECT_EQ(w.member, nullptr);
  EXPECT_EQ(w.word, 0);
  EXPECT_EQ(w.words[1], 0);
  EXPECT_EQ(w.flags[2], 0);
  EXPECT_EQ(w.points[3].z, 0);

  tagACD_DdcNodeArray a;
  a.word = 5;
  a.word2 = 0;
  a.nodes.Add(nullptr);
  acmdNodeArrayParmInit(&a);
  EXPECT_EQ(a.word, 0);
  EXPECT_EQ(a.word2, 1);
  EXPECT_EQ(a.nodes.GetSize(), 0);

  tagBFG_JointNodesReq r;
  r.memberPort = 2;
  r.neighbourPort = 3;
  r.word = 1;
  r.nodes.Add(nullptr);
  acmdNodeArrayRecInit(&r);
  EXPECT_EQ(r.memberPort, 0);
  EXPECT_EQ(r.neighbourPort, 0);
  EXPECT_EQ(r.word, 0u);
  EXPECT_EQ(r.nodes.GetSize(), 0);

  // A joint listed twice stays once, under the index it was first given.
  ACD_CKb1ErrParmArray list;
  B_FigNode* m = reinterpret_cast<B_FigNode*>(&w);
  EXPECT_EQ(list.Add({m, 3}), 0);
  EXPECT_EQ(list.Add({m, 4}), 1);
  EXPECT_EQ(list.Add({m, 3}), 0);
  EXPECT_EQ(list.GetSize(), 2);
}

}  // namespace
