// Where a sleeve may end past its run member: on runs drawn by "route" the exit of a crossing that
// lies beyond the member's end is held at that end when the member joined there is one the sleeve
// may not reach into (an elbow; a member of another kind for the sleeve's kind), and passes on
// along the run otherwise. The exit is also taken onto the run's axis through the entry.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "../../support/route_session.h"
#include "ACD/ACMDSLEB.h"
#include "figstore.h"
#include "drawing_view.h"
#include "zbzi.h"

namespace {

// A crossing of the run member through a wall along y whose near face is at the entry.
tagACD_SlebCross crossingOn(B_FigNode* run, int16_t kind, tagRPT3 entry, tagRPT3 exit) {
  tagACD_SlebCross c;
  acmdSlebCrossInit(&c);
  c.run = run;
  c.runKind = kind;
  c.sheet = bfigGetNodeSheet(run);
  c.entry = entry;
  c.exit = exit;
  c.faceLine = {{entry.x, -5000}, {entry.x, 5000}};
  return c;
}

tagACD_SlebSpec specOf(int16_t kindCode, uint8_t category) {
  tagACD_SlebSpec s{};
  s.kindCode = kindCode;
  s.category = category;
  return s;
}

struct ExitCase {
  int16_t kindCode;
  uint8_t category;
  double x;   // where the exit ends up
};

class SlebExit : public RouteSessionTest {
 protected:
  void draw(const std::string& kindRow, const std::string& size, const std::string& points) {
    std::ostringstream err;
    const std::string text = "new\nset divideStraight 0\nrun route\npanel 1039 \"" + kindRow + "\"\n" + size +
                             "panel 1014 1200\n" + points + "key escape\nkey escape\nexpect idle\n";
    ASSERT_TRUE(session->runText("run", text, err)) << err.str();
  }
  // The member whose axis starts at the plan point.
  static B_FigNode* memberFrom(double x, double y) {
    BGB_CZum* zum = hs::test::drawing();
    BFG_CWalkTop walk(zum);
    for (B_FigNode* f = bfigNodeFirst(zum); f; f = walk.Next()) {
      tagRPT3 p{};
      if (Z_CBziComn(f).GetVectPoi(0, &p) && std::hypot(p.x - x, p.y - y) < 1e-6) return f;
    }
    return nullptr;
  }
  // The section rule on a crossing from `entry` to `exit` for each case: the exit it keeps.
  static void exits(B_FigNode* run, int16_t kind, tagRPT3 entry, tagRPT3 exit, std::initializer_list<ExitCase> cases) {
    for (const ExitCase& k : cases) {
      tagACD_SlebCross c = crossingOn(run, kind, entry, exit);
      ASSERT_EQ(acmdSlebSection(&c, specOf(k.kindCode, k.category), {}), 1) << std::hex << k.kindCode;
      EXPECT_NEAR(c.exit.x, k.x, 1e-6) << std::hex << k.kindCode << " " << int(k.category);
      EXPECT_NEAR(c.exit.y, entry.y, 1e-9);
      EXPECT_NEAR(c.exit.z, entry.z, 1e-9);
      EXPECT_NEAR(c.length, k.x - entry.x, 1e-6);
    }
  }
};

// A pipe of 100 turning at (3000, 0) to (3000, 2000): the elbow's port, where the straight ends, is
// 171.45 before the corner (x 2828.55).
TEST_F(SlebExit, HeldAtAnElbow) {
  draw("#2", "panel 1669 100\n", "point 1000 0\nmove 3000 0\npoint 3000 0\nmove 3000 2000\npoint 3000 2000\n");
  B_FigNode* a = memberFrom(1000, 0);
  ASSERT_TRUE(a);
  exits(a, ACD_SLEB_PIPE, {2700, 0, 1200}, {2950, 0, 1200},
        {{0x5000, 1, 2828.55},    // a paper sleeve stops at the elbow
         {0x4000, 1, 2828.55},    // so does a box that follows the run
         {0x2000, 1, 2950}});     // a part of another kind code is not held
}

// Two straights joined end to end at x 3000 (a run from -2500 to 6000 cut at its standard length
// of 5500): a sleeve passes the joint only where its kind serves the joined straight.
TEST_F(SlebExit, PipeJoint) {
  draw("#2", "panel 1669 100\n", "point -2500 0\nmove 6000 0\npoint 6000 0\n");
  B_FigNode* a = memberFrom(-2500, 0);
  ASSERT_TRUE(a);
  exits(a, ACD_SLEB_PIPE, {2900, 0, 1200}, {3100, 0, 1200},
        {{0x5000, 1, 3100},    // pipe to pipe: a sleeve passes
         {0x4000, 1, 3100},    // so does a box that follows the run
         {0x4000, 0, 3000}});  // a real box serves rectangular ducts only
}

// A duct of 400 x 300 drawn along its side at y 0 from -2500 (its axis at y 200 and level 1350,
// the bottom at 1200), cut at its standard length of 6000: the joint at x 3500.
TEST_F(SlebExit, RectangularDuctJoint) {
  draw("#0", "panel 1031 400\npanel 1032 300\n", "point -2500 0\nmove 6000 0\npoint 6000 0\n");
  B_FigNode* a = memberFrom(-2500, 200);
  ASSERT_TRUE(a);
  exits(a, ACD_SLEB_RECT, {3400, 200, 1350}, {3600, 200, 1350},
        {{0x4000, 0, 3600},    // rectangular to rectangular
         {0x4000, 1, 3600},
         {0x5000, 1, 3500}});  // a round sleeve stops at the joint
}

// An exit off the axis is taken onto it at the same plan distance from the entry, on either side.
TEST_F(SlebExit, TakenOntoTheAxis) {
  draw("#2", "panel 1669 100\n", "point 0 0\nmove 4000 0\npoint 4000 0\n");
  B_FigNode* a = memberFrom(0, 0);
  ASSERT_TRUE(a);
  const tagACD_SlebCross c = crossingOn(a, ACD_SLEB_PIPE, {2900, 0, 1200}, {3100, 0, 1200});
  struct Case {
    double x, y, ex;
  } cases[] = {{3100, 150, 3100}, {2700, -80, 2700}};
  for (const Case& k : cases) {
    tagRPT3 out{};
    acmdSlebExitPoint(c, specOf(0x5000, 1), k.x, k.y, &out);
    EXPECT_NEAR(out.x, k.ex, 1e-9);
    EXPECT_NEAR(out.y, 0, 1e-9);
    EXPECT_NEAR(out.z, 1200, 1e-9);
  }
}

// The joints a real sleeve must keep when it takes the place of a length of the run: the straight
// joined at x 3500 by its port 0; a box around the run (no real sleeve) notes none.
TEST_F(SlebExit, RealSleeveNotesTheJointsOfItsRun) {
  draw("#0", "panel 1031 400\npanel 1032 300\n", "point -2500 0\nmove 6000 0\npoint 6000 0\n");
  B_FigNode* a = memberFrom(-2500, 200);
  B_FigNode* b = memberFrom(3500, 200);
  ASSERT_TRUE(a && b);
  std::vector<tagACD_SleebBaseCnctInfo> noted;
  acmdSlebKeepJoints(a, "SLEBDCT160", &noted);
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(noted[0].node, b);
  EXPECT_EQ(noted[0].tap, 0);
  noted.clear();
  acmdSlebKeepJoints(a, "SLEBDCTB00", &noted);
  acmdSlebKeepJoints(nullptr, "SLEBDCT160", &noted);
  EXPECT_TRUE(noted.empty());
}

TEST(SlebPlanApart, PointsOnOneVerticalLine) {
  struct Case {
    tagRPT3 a, b;
    int apart;
  } cases[] = {{{0, 0, 0}, {0, 0, 500}, 0}, {{100, 200, 0}, {100, 200, 0}, 0}, {{0, 0, 0}, {10, 0, 0}, 1},
               {{0, 0, 3000}, {0, 4000, 3000}, 1}};
  for (const Case& k : cases) EXPECT_EQ(acmdSlebPlanApart(k.a, k.b), k.apart) << k.b.x << " " << k.b.y;
}

TEST(SlebNearestVertex, VerticalPairFirstThenNearestSegment) {
  const std::vector<tagRPT3> pts = {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 500}, {1000, 1000, 500}};
  struct Case {
    tagRPT p;
    int index;
  } cases[] = {
      {{1000, 0}, 1},    // on the vertical pair 1-2
      {{400, 30}, 0},    // beside the first segment
      {{990, 600}, 2},   // beside the last (the vertical segment has no plan length)
      {{0, 0}, 0},
  };
  for (const Case& k : cases) {
    int out = -9;
    ASSERT_EQ(acmdSlebNearestVertex(pts, k.p, &out), 1);
    EXPECT_EQ(out, k.index) << k.p.x << " " << k.p.y;
  }
}

}  // namespace
