// The branch side of a tee's route drag: a flange fixed at the tee's branch port is carried with
// the tee and what hangs beyond it follows as a group; a tee with its branch pipe straight on its
// port moves as one group from the tee; and a reducer a moved member no longer needs is taken
// out, the straight beyond it coming up to the member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ACD_BMovKanro.h"
#include "acl_flange.h"
#include "drawing_view.h"
#include "part_drawing.h"
#include "syskit.h"
#include "zbzi.h"
#include "zcn_prio.h"

namespace {

class BranchChain : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    CGB_CSys::SetKikaishitsuOption(1);
  }
  void TearDown() override {
    acmdBMvKanroDelete();
    CGB_CSys::SetKikaishitsuOption(0);
    PartDrawing::TearDown();
  }
  // A tee at x = 1000 on the run from (0, 0) to (3000, 0), its branch towards +y, a straight on
  // each side of it.
  B_FigNode* tee() {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT92S00", {1000, 0, 0}, {{0, 0, 0}, {3000, 0, 0}, {1000, 1000, 0}});
    sizes(&attr, 50, 0, 0, 0);
    B_FigNode* t = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
    if (!t) return nullptr;
    left = part("PIPEPSGP", {0, 0, 0}, port(t, 0).pos, 50, 0, 0);
    right = part("PIPEPSGP", port(t, 1).pos, {3000, 0, 0}, 50, 0, 0);
    return t;
  }
  void joinAll() {
    for (B_FigNode* n : hs::test::figures(zum)) zfigSetBziSetugoInfo(n, 0, 0, nullptr, nullptr);
  }
  static hs::test::PortView port(B_FigNode* n, size_t i) { return hs::test::port(n, i); }
  // The port of `n` nearest a point.
  static hs::test::PortView nearest(B_FigNode* n, const tagRPT3& p) {
    const std::vector<hs::test::PortView> ps = hs::test::portsOf(n);
    size_t best = 0;
    for (size_t i = 1; i < ps.size(); ++i)
      if (dist(ps[i].pos, p) < dist(ps[best].pos, p)) best = i;
    return ps[best];
  }
  static double dist(const tagRPT3& a, const tagRPT3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
  // The tee dragged along its own run so that its centre lies at x.
  void dragTo(B_FigNode* t, double x) {
    ASSERT_EQ(acmdBMvRouteTest(t), 0);
    ASSERT_EQ(acmdBMvKanroWork()->moveKind, 2);
    ASSERT_EQ(acmdBMvRouteDragUpdate(tagRPT{x, 0}), 0);
    ASSERT_EQ(acmdBMvRangeFits(), 1);
    ASSERT_EQ(acmdBMvDispatch(), 1);
  }
  B_FigNode* left = nullptr;
  B_FigNode* right = nullptr;
};

TEST_F(BranchChain, AFlangeAtTheBranchPortStartsItsOwnGroupBeyondIt) {
  B_FigNode* t = tee();
  ASSERT_TRUE(t && left && right);
  B_FigNode* flange = aclBziPairFlangCreate(t, 1, 2);
  ASSERT_TRUE(flange);
  const tagRPT3 outer = nearest(flange, {1000, 1000, 0}).pos;
  B_FigNode* branch = part("PIPEPSGP", outer, {1000, 1000, 0}, 50, 0, 0);
  ASSERT_TRUE(branch);
  joinAll();
  ASSERT_EQ(port(t, 2).partner, flange->id);
  ASSERT_EQ(nearest(branch, outer).partner, flange->id);

  ASSERT_EQ(acmdBMvRouteTest(t), 0);
  tagACD_BMvBranchGroup groups[2];
  acmdBMvBranchGroupsCollect(Z_CBzi(t, 1), groups);
  // One group, from the flange outward; a tee of three ports has no second one.
  EXPECT_EQ(groups[0].hasBranch, 1);
  EXPECT_EQ(groups[0].chain, 1);
  EXPECT_EQ(groups[0].branchCtr, 2);
  EXPECT_EQ(groups[0].start.GetNode(), flange);
  ASSERT_EQ(groups[0].stops.size(), 1u);
  EXPECT_NEAR(dist(port(flange, static_cast<size_t>(*groups[0].stops.begin())).pos, port(t, 2).pos), 0, 1e-6);
  EXPECT_EQ(groups[1].hasBranch, 0);
  acmdBMvKanroDelete();

  // Dragged 400 back along its run: the flange and the branch pipe come along and stay joined.
  dragTo(t, 600);
  EXPECT_NEAR(port(t, 2).pos.x, 600, 1e-6);
  EXPECT_EQ(port(t, 2).partner, flange->id);
  const hs::test::PortView inner = nearest(flange, port(t, 2).pos);
  EXPECT_NEAR(dist(inner.pos, port(t, 2).pos), 0, 1e-6);
  EXPECT_EQ(inner.partner, t->id);
  const hs::test::PortView far = nearest(flange, {600, 1000, 0});
  EXPECT_NEAR(far.pos.x, 600, 1e-6);
  EXPECT_NEAR(far.pos.y, outer.y, 1e-6);
  EXPECT_EQ(far.partner, branch->id);
  EXPECT_NEAR(nearest(branch, far.pos).pos.x, 600, 1e-6);
  EXPECT_NEAR(nearest(branch, {600, 1000, 0}).pos.y, 1000, 1e-6);
}

TEST_F(BranchChain, ABranchPipeOnThePortMovesAsOneGroupFromTheTee) {
  B_FigNode* t = tee();
  ASSERT_TRUE(t && left && right);
  B_FigNode* branch = part("PIPEPSGP", port(t, 2).pos, {1000, 1000, 0}, 50, 0, 0);
  ASSERT_TRUE(branch);
  joinAll();
  ASSERT_EQ(acmdBMvRouteTest(t), 0);
  tagACD_BMvBranchGroup groups[2];
  acmdBMvBranchGroupsCollect(Z_CBzi(t, 1), groups);
  EXPECT_EQ(groups[0].hasBranch, 1);
  EXPECT_EQ(groups[0].chain, 0);
  EXPECT_EQ(groups[0].branchCtr, -1);
  EXPECT_EQ(groups[0].start.GetNode(), t);
  EXPECT_EQ(groups[0].stops, (std::set<int32_t>{0, 1}));
  acmdBMvKanroDelete();

  dragTo(t, 1500);
  EXPECT_NEAR(port(t, 2).pos.x, 1500, 1e-6);
  EXPECT_EQ(port(t, 2).partner, branch->id);
  EXPECT_NEAR(nearest(branch, port(t, 2).pos).pos.x, 1500, 1e-6);
  EXPECT_NEAR(nearest(branch, {1500, 1000, 0}).pos.y, 1000, 1e-6);
  // The run closes up on both sides.
  EXPECT_EQ(port(t, 0).partner, left->id);
  EXPECT_EQ(port(t, 1).partner, right->id);
}

TEST_F(BranchChain, AReducerNoLongerNeededGivesWayToTheStraightBeyond) {
  // A 32 valve (as a move left it), a 50-to-32 reducer against it, a 32 straight beyond.
  B_FigNode* valve = part("ZVLVGB10IS", {0, 0, 0}, {1000, 0, 0}, 32, 0, 0);
  ASSERT_TRUE(valve);
  const tagRPT3 at = nearest(valve, {1000, 0, 0}).pos;
  // The reducer is laid about its centre: a probe tells how far its end lies from where it is laid.
  auto reducer = [&](double x) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT01SCT", {x, 0, 0}, {{x + 1000, 0, 0}, {x, 0, 1}});
    sizes(&attr, 32, 0, 0, 0);   // its second size stands at its near end here
    attr.pipe[1] = 50;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  };
  B_FigNode* probe = reducer(at.x);
  ASSERT_TRUE(probe);
  const double back = at.x - std::min(port(probe, 0).pos.x, port(probe, 1).pos.x);
  bobjDelete(probe, 0);
  B_FigNode* red = reducer(at.x + back);
  ASSERT_TRUE(red);
  ASSERT_EQ(zfigBziGetSubID(red), 0x2010);
  ASSERT_EQ(nearest(red, at).size[0], 50);
  const tagRPT3 far = nearest(red, {at.x + 1000, 0, 0}).pos;
  B_FigNode* pipe = part("PIPEPSGP", far, {3000, 0, 0}, 32, 0, 0);
  ASSERT_TRUE(pipe);
  joinAll();
  ASSERT_EQ(nearest(pipe, far).partner, red->id);
  // The 32 valve meets the reducer's 50 end without being joined to it.
  ASSERT_EQ(nearest(valve, at).partner, 0u);
  ASSERT_EQ(nearest(valve, at).size[0], 32);

  EXPECT_EQ(acmdBMvFixPortSizesOfNode(valve, nullptr), 1);
  EXPECT_NE(bfigIsAlive(red), 1);
  // The straight now reaches the valve and is joined to it.
  const hs::test::PortView end = nearest(pipe, at);
  EXPECT_NEAR(dist(end.pos, at), 0, 1e-6);
  EXPECT_EQ(end.partner, valve->id);
  EXPECT_EQ(nearest(valve, at).partner, pipe->id);
  EXPECT_NEAR(nearest(pipe, {3000, 0, 0}).pos.x, 3000, 1e-6);
}

// A valve beyond the tee's run (tee, pipe, valve, pipe): the walk from the valve back toward the
// tee meets the tee third in the side's chain table (the valve, the pipe, the tee), and the
// branch lookup gives that number; a member off that side gives the number of entries and leaves
// the branch record as it was. The walk takes the branch's straight as a range of its own.
TEST_F(BranchChain, TheBranchLookupFindsTheTeeAtItsPlaceInTheSidesChain) {
  B_FigNode* t = tee();
  ASSERT_TRUE(t && left && right);
  B_FigNode* valve = part("ZVLVGF10OF", {3000, 0, 0}, {4000, 0, 0}, 50, 0, 0);
  ASSERT_TRUE(valve);
  const std::vector<hs::test::PortView> vp = hs::test::portsOf(valve);
  const tagRPT3 valveFar = vp[0].pos.x > vp[1].pos.x ? vp[0].pos : vp[1].pos;
  B_FigNode* beyond = part("PIPEPSGP", valveFar, {valveFar.x + 2000, 0, 0}, 50, 0, 0);
  B_FigNode* branch = part("PIPEPSGP", port(t, 2).pos, {1000, 1000, 0}, 50, 0, 0);
  ASSERT_TRUE(beyond && branch);
  joinAll();
  const tagRPT3 back{3000, 0, 0};
  const int tap = Z_CBzi(valve, 1).GetNearVectCtr(&back);
  Z_CChainInfo chain;
  ASSERT_EQ(zcnGetTappPrio(&chain, valve, tap, 50), 1);
  ASSERT_EQ(chain.GetChainInfoData(valve, nullptr, 0), 0);
  tagACD_BMvKanroBunki found;
  found.table = -7;
  EXPECT_EQ(acmdBMvBunkiTableOf(t, chain, &found), 2);
  EXPECT_EQ(found.table, 2);
  tagACD_BMvKanroBunki off;
  off.table = -7;
  EXPECT_EQ(acmdBMvBunkiTableOf(beyond, chain, &off), chain.GetCount());
  EXPECT_EQ(off.table, -7);

  ASSERT_EQ(acmdBMvRouteTest(valve), 0);
  const tagACD_BMvKanroWork* w = acmdBMvKanroWork();
  ASSERT_TRUE(w);
  bool branchRange = false;
  for (INT_PTR i = 0; i < w->ranges.GetSize(); ++i) branchRange |= w->ranges.GetAt(i).node == branch;
  EXPECT_TRUE(branchRange);
}

}  // namespace
