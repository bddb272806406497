// The refrigerant run's per-pick engine on a stand-in drawing: a pick on a pipe's body branches
// at the foot of the run's end when the pick lies within 100 of it (not 100.1, never with the
// foot snap off or the generated points dropped), a run growing at its head grows there, the
// member the run is joined to changes nothing, a target asked for without a member is no hit, and
// a member on a sheet the run may not be joined with is refused with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AcmdReib.h"
#include "codekit.h"
#include "part_drawing.h"
#include "refrig_pipe.h"
#include "drawing_view.h"
#include "drawing_maker.h"

namespace {

class RouteToPick : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    acmdReibaiWorkCreate(&w);
    w.sheet = sheet;
    w.zid = zum->zid;
    pipe = refrigPipe(zum, sheet, {0, 0, kZ}, {4000, 0, kZ});
  }
  void TearDown() override {
    acmdReibaiWorkReset(&w, false);
    acmdReibFreeWork();   // the end's branch the engine kept for the command
    PartDrawing::TearDown();
  }
  // The run from a start south of the pipe: two fixed points.
  void run(bool atHead) {
    w.routePts->SetNum(0);
    w.ptFlags->RemoveAll();
    std::vector<tagRPT3> pts{{1000, -3000, kZ}, {1000, -2000, kZ}};
    if (atHead) std::swap(pts[0], pts[1]);
    for (const tagRPT3& p : pts) {
      w.routePts->Add(p);
      w.ptFlags->Add(uint8_t{1});
    }
  }
  int pick(double x, double y, int atHead, uint8_t dropGenerated = 0, uint8_t noFootSnap = 0) {
    w.targetNode = pipe;
    w.targetGiven = 1;
    w.savedHitKind = 0;
    w.keepHit = 0;
    return acmdReibRouteToPick(&w, nullptr, w.routePts, w.ptFlags, {x, y}, zum->zid, 7, atHead, &connect, &w.keptEnd,
                               0, ACD_REIB_END_PLAIN, dropGenerated, noFootSnap, 0);
  }
  static constexpr double kZ = 2650;
  tagACD_ReibaiWork w;
  B_FigNode* pipe = nullptr;
  tagRPT3 connect{};
};

TEST_F(RouteToPick, ABodyPickBranchesAtTheFootOnlyWithinItsReach) {
  const struct {
    double x;
    uint8_t drop, noSnap;
    double branchX;
  } cases[] = {
      {1100, 0, 0, 1000},       // 100 from the foot of the run's end: at the foot
      {1100.1, 0, 0, 1100.1},   // just beyond: at the pick
      {900, 0, 0, 1000},
      {1050, 0, 1, 1050},       // the foot snap off
      {1050, 1, 0, 1050},       // generated points dropped first: never at the foot
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    run(false);
    ASSERT_EQ(pick(c.x, 0, 0, c.drop, c.noSnap), 1);
    EXPECT_NEAR(connect.x, c.branchX, 1e-6);
    EXPECT_NEAR(connect.y, 0, 1e-6);
    EXPECT_EQ(w.endBranchUsed, 1);
    EXPECT_EQ(w.branchPipeNode, pipe);
    EXPECT_EQ(w.savedHitKind, ACD_REIB_PICK_BODY);
    EXPECT_EQ(w.savedHit->node, pipe);
    EXPECT_EQ(w.savedHit->sheetWord, 7);   // the pick's second word went into the hit
    // The fixed points stay; the run comes square onto the pipe (north), ending at the outlet.
    const std::vector<tagRPT3> pts = w.routePts->Points();
    ASSERT_GE(pts.size(), 3u);
    EXPECT_EQ((*w.ptFlags)[0], 1);
    EXPECT_EQ((*w.ptFlags)[1], 1);
    EXPECT_EQ((*w.ptFlags)[w.ptFlags->GetSize() - 1], 0);
    EXPECT_NEAR(pts.back().x, c.branchX, 1e-6);
    EXPECT_LT(pts.back().y, 0);
    EXPECT_GT(pts.back().y, -2000);
    acmdReibFreeWork();
    w.endBranchUsed = 0;
  }
}

TEST_F(RouteToPick, ARunGrowingAtItsHeadGrowsThere) {
  run(true);
  ASSERT_EQ(pick(1050, 0, 1), 1);
  const std::vector<tagRPT3> pts = w.routePts->Points();
  ASSERT_GE(pts.size(), 3u);
  ASSERT_EQ(w.ptFlags->GetSize(), pts.size());
  EXPECT_NEAR(pts.front().x, 1000, 1e-6);   // the branch at the foot of the head
  EXPECT_GT(pts.front().y, -2000);
  EXPECT_EQ((*w.ptFlags)[0], 0);
  EXPECT_NEAR(pts.back().y, -3000, 1e-6);   // the tail stays where it was
  EXPECT_EQ((*w.ptFlags)[pts.size() - 1], 1);
}

TEST_F(RouteToPick, NoHitOrTheJoinedMemberChangesNothing) {
  run(false);
  w.joinedNode = pipe;
  EXPECT_EQ(pick(1050, 0, 0), 0);
  EXPECT_EQ(w.routePts->GetNum(), 2u);
  EXPECT_EQ(w.endBranchUsed, 0);
  w.joinedNode = nullptr;
  w.targetNode = nullptr;
  w.targetGiven = 1;
  w.savedHitKind = 0;
  EXPECT_EQ(acmdReibRouteToPick(&w, nullptr, w.routePts, w.ptFlags, {1050, 0}, zum->zid, 0, 0, &connect, &w.keptEnd, 0,
                                ACD_REIB_END_PLAIN, 0, 0, 0),
            0);
  EXPECT_EQ(w.routePts->GetNum(), 2u);
  EXPECT_EQ(w.savedHitKind, 0);
}

TEST_F(RouteToPick, AMemberOnASheetTheRunCannotJoinIsRefused) {
  run(false);
  w.sheet = hs::test::addSheet(zum, "2F");
  ZGB_sCSys.sheetConnectMode = 0;
  hs::clearEvents();
  EXPECT_EQ(pick(1050, 0, 0), -1);
  ZGB_sCSys.sheetConnectMode = 2;
  EXPECT_EQ(w.savedHitKind, 0);
  EXPECT_EQ(w.routePts->GetNum(), 2u);
  EXPECT_EQ(w.endBranchUsed, 0);
  std::vector<uint32_t> keyed;
  for (const hs::Event& e : hs::events())
    if (e.kind == "keyed") keyed.push_back(e.code);
  EXPECT_EQ(keyed, std::vector<uint32_t>{0x50040150u});
}

TEST_F(RouteToPick, DroppingGeneratedPointsEmptiesARunOfThemOnly) {
  B_CFormVctPt f;
  B_CAEAR<uint8_t> flags{20, 10};
  for (int i = 0; i < 4; ++i) {
    f.Add({double(i), 0, 0});
    flags.Add(static_cast<uint8_t>(i == 1 ? 1 : 0));
  }
  acmdReibDropGenerated(&f, &flags, 0);   // the tail's two generated points go
  ASSERT_EQ(f.GetNum(), 2u);
  EXPECT_EQ(flags.GetSize(), 2u);
  EXPECT_EQ(f.GetPt(1).x, 1);
  acmdReibDropGenerated(&f, &flags, 1);   // the head's one
  ASSERT_EQ(f.GetNum(), 1u);
  EXPECT_EQ(f.GetPt(0).x, 1);
  flags[0] = 0;
  acmdReibDropGenerated(&f, &flags, 0);
  EXPECT_EQ(f.GetNum(), 0u);
  EXPECT_EQ(flags.GetSize(), 0u);
}

}  // namespace
