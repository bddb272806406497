// "slchang" step 502 asked by the host's 3-D view on a rise drawn by "route": the view names the
// elbow at the riser's top and a vertical move; the step takes no input, moves the elbow with the
// level run it turns into, lets the riser follow from its foot and answers in the request record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "acmdslch_3d.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"
#include "syskit.h"

namespace {

// A rectangular run of 400 x 300: straight 1 along x, elbow 3 at the rise's foot, the riser 7,
// elbow 5 at its top and the upper straight 10 along y, open at its far end.
constexpr const char* kRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 3000 0\npoint 3000 0\npanel 1014 4800\nmove 3000 3000\npoint 3000 3000\nkey escape\n"
    "key escape\nexpect idle\n";

class LevelThreeD : public LevelSession {
 protected:
  void TearDown() override {
    CCD_sCThreeDGbl.Clear();
    LevelSession::TearDown();
  }
  B_FigNode* fig(uint32_t id) { return bfigNode(hs::test::drawing(), id); }
  void ask(B_FigNode* member, double dz, double distance) {
    CCD_sCThreeDGbl.Clear();
    CCD_sCThreeDGbl.mode = 1;
    CCD_sCThreeDGbl.member = member;
    CCD_sCThreeDGbl.direction = {0, 0, dz};
    CCD_sCThreeDGbl.distance = distance;
  }
  // Every joint of the drawing meets: each joined port stands where its partner's port stands.
  void expectJointsMeet() {
    for (B_FigNode* n : hs::test::figures())
      for (const hs::test::PortView& p : hs::test::portsOf(n)) {
        if (!p.partner) continue;
        B_FigNode* o = fig(p.partner);
        ASSERT_TRUE(o);
        const tagRPT3 q = hs::test::port(o, size_t(p.partnerPort)).pos;
        EXPECT_NEAR(q.x, p.pos.x, 1e-6);
        EXPECT_NEAR(q.y, p.pos.y, 1e-6);
        EXPECT_NEAR(q.z, p.pos.z, 1e-6);
      }
  }
};

TEST_F(LevelThreeD, TheElbowAtTheRisersTopGoesUpWithItsLevelRun) {
  ASSERT_TRUE(run(kRun));
  B_FigNode* foot = fig(3);
  B_FigNode* riser = fig(7);
  B_FigNode* top = fig(5);
  B_FigNode* upper = fig(10);
  ASSERT_TRUE(foot && riser && top && upper);
  // Where the run stands before: the riser between the elbows, the upper run open at its end.
  const double footZ = hs::test::port(riser, 0).pos.z;
  const double topZ = hs::test::port(riser, 1).pos.z;
  ASSERT_GT(topZ, footZ);
  const double upperZ = hs::test::port(upper, 1).pos.z;
  const tagRPT3 upperEnd = hs::test::port(upper, 1).pos;

  // The gathering alone: the elbow, then along its level end the upper straight (the last taken
  // there); along its upright end the riser ends the walk untaken.
  ACD_Slch2SelList list;
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  acmdSlch2CollectPicked3D(top, list, &first, &second);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].node, top);
  EXPECT_EQ(list[1].node, upper);
  EXPECT_EQ(first == upper || second == upper, true);

  // Dragged 500 up (the direction's sense gives up or down).
  ask(top, 1, 500);
  ASSERT_TRUE(run("run slchang 502\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n"));
  EXPECT_EQ(CCD_sCThreeDGbl.result, 2);
  EXPECT_EQ(CCD_sCThreeDGbl.resultNode, top);
  // The upper run 500 higher in place; the riser stretched to it from its foot, which stays.
  EXPECT_NEAR(hs::test::port(upper, 1).pos.z, upperZ + 500, 1e-6);
  EXPECT_NEAR(hs::test::port(upper, 1).pos.x, upperEnd.x, 1e-6);
  EXPECT_NEAR(hs::test::port(upper, 1).pos.y, upperEnd.y, 1e-6);
  EXPECT_NEAR(hs::test::port(riser, 0).pos.z, footZ, 1e-6);
  EXPECT_NEAR(hs::test::port(riser, 1).pos.z, topZ + 500, 1e-6);
  // The elbows and the riser still joined, and every joint meets.
  for (B_FigNode* n : {foot, riser, top})
    for (const hs::test::PortView& p : hs::test::portsOf(n)) EXPECT_NE(p.partner, 0u);
  expectJointsMeet();

  // Dropped back by 500: where it stood.
  ask(top, -1, 500);
  ASSERT_TRUE(run("run slchang 502\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n"));
  EXPECT_EQ(CCD_sCThreeDGbl.result, 2);
  EXPECT_NEAR(hs::test::port(upper, 1).pos.z, upperZ, 1e-6);
  EXPECT_NEAR(hs::test::port(riser, 1).pos.z, topZ, 1e-6);
}

// A pipe of 50 rising at (3000, 0) from 2650 to 4800: elbow 3 at the foot, the riser 7, elbow 5 at
// the top, then along y the straight 14, the tee 12 at y 2500 with its branch 18 along x to
// (5000, 2500) (drawn by "route 506"), the straight 16 to (3000, 5000), open.
constexpr const char* kTeeRun =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#2\"\npanel 1669 50\npoint 0 0\n"
    "move 3000 0\npoint 3000 0\npanel 1014 4800\nmove 3000 5000\npoint 3000 5000\nkey escape\nkey escape\n"
    "expect idle\nrun route 506\npick 10\nhold shift\npoint 5000 2500\nhold none\nkey enter\npanel 3178 1\n"
    "key enter\nkey escape\nexpect idle\n";

TEST_F(LevelThreeD, TheRunPassesATeeAndLeavesItsBranchWithARise) {
  ASSERT_TRUE(run(kTeeRun));
  B_FigNode* riser = fig(7);
  B_FigNode* top = fig(5);
  B_FigNode* tee = fig(12);
  B_FigNode* branch = fig(18);
  ASSERT_TRUE(riser && top && tee && branch && fig(14) && fig(16));
  ASSERT_EQ(hs::test::portCount(tee), 3u);
  // Along the elbow's level end: the straight, the tee on the run's line, the straight beyond it;
  // the tee's branch is a straight piece and stays.
  ACD_Slch2SelList list;
  B_FigNode* first = nullptr;
  B_FigNode* second = nullptr;
  acmdSlch2CollectPicked3D(top, list, &first, &second);
  std::vector<B_FigNode*> taken;
  for (const tagACD_Slch2SelData& e : list) taken.push_back(e.node);
  EXPECT_EQ(taken, (std::vector<B_FigNode*>{top, fig(14), tee, fig(16)}));

  ask(top, 1, 500);
  ASSERT_TRUE(run("run slchang 502\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n"));
  EXPECT_EQ(CCD_sCThreeDGbl.result, 2);
  // The run 500 higher (4800 -> 5300), the riser's top with it, its foot kept.
  for (B_FigNode* n : {top, fig(14), tee, fig(16)})
    for (const hs::test::PortView& p : hs::test::portsOf(n)) {
      if (std::fabs(p.dir.z) > 0.5) continue;   // the elbow's upright end, at the riser's top
      EXPECT_NEAR(p.pos.z, 5300, 1e-6) << hs::test::codeOf(n);
    }
  EXPECT_NEAR(hs::test::port(riser, 0).pos.z, 2740.75, 0.01);
  EXPECT_NEAR(hs::test::port(riser, 1).pos.z, 5209.25, 0.01);
  // The branch keeps its level and its far end; the rise between it and the tee's branch port:
  // two right-angle elbows of legs 90.75 (as the run's own) with an upright piece between them,
  // the branch giving up their room: it now starts at 3068.4 + 2 x 90.75.
  const hs::test::PortView teeBranch = hs::test::port(tee, 2);
  EXPECT_NEAR(teeBranch.pos.z, 5300, 1e-6);
  EXPECT_NE(teeBranch.partner, branch->id);
  EXPECT_NEAR(hs::test::port(branch, 0).pos.x, 5000, 1e-6);
  EXPECT_NEAR(hs::test::port(branch, 0).pos.z, 4800, 1e-6);
  EXPECT_NEAR(hs::test::port(branch, 1).pos.z, 4800, 1e-6);
  EXPECT_NEAR(hs::test::port(branch, 1).pos.x, teeBranch.pos.x + 2 * 90.75, 0.01);
  expectJointsMeet();
}

TEST_F(LevelThreeD, AMemberNoLongerThereFailsWithItsMessage) {
  ASSERT_TRUE(run(kRun));
  B_FigNode* upper = fig(10);
  const double upperZ = hs::test::port(upper, 1).pos.z;
  ask(nullptr, 1, 500);
  ASSERT_TRUE(run("run slchang 502\nkey enter\nkey escape\nexpect idle\n"));
  EXPECT_EQ(CCD_sCThreeDGbl.result, 1);
  EXPECT_EQ(CCD_sCThreeDGbl.message, "*指示部材が見つかりません。");
  EXPECT_NEAR(hs::test::port(upper, 1).pos.z, upperZ, 1e-6);
}

}  // namespace
