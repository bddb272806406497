// Stepping back in the route's point step: the last segment is undone exactly (the drawing is as
// it was before it), a repeated click undoes nothing, a single pick does nothing, and the run
// restarts at the previous pick.
#include <set>
#include "dispatch_fixture.h"
#include "stepkit.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "drawing_view.h"

namespace {

class StepBack : public Dispatcher {
 protected:
  void SetUp() override {
    Dispatcher::SetUp();
    AGB_sCSys.block.kind = ACD_SYS_PIPING;
    AGB_sCSys.SetAllLevels(0);
    rec = tagBCD_WIZD_Save{};
    rec.pickList = &picks;
  }
  void TearDown() override {
    rec.pickList = nullptr;
    Dispatcher::TearDown();
  }
  // A picked point of the step: listed, then committed as the step commits a free point.
  void pickAndFix(tagRPT p, bool commit = true) {
    tagBCD_PickRec r{};
    r.zid = zum->zid;
    r.point = {p.x, p.y, 0};
    picks.Add(r);
    rec.pickCount = static_cast<int32_t>(picks.GetSize());
    if (commit && rec.pickCount > 1) {
      fix(p);
      burPartition();   // the step closes one undo unit per segment
    }
  }
  // The drawing as ids with their ports' positions.
  std::set<std::string> snapshot() {
    std::set<std::string> r;
    for (B_FigNode* n : parts()) {
      std::string s = hs::test::codeOf(n);
      for (const hs::test::PortView& q : hs::test::portsOf(n))
        s += " " + std::to_string(std::lround(q.pos.x)) + "," + std::to_string(std::lround(q.pos.y)) +
             (q.partner ? "*" : "");
      r.insert(s);
    }
    return r;
  }
  B_CAEAR<tagBCD_PickRec> picks{10, 10};
  tagBCD_WIZD_Save rec{};
};

TEST_F(StepBack, UndoesExactlyTheLastSegmentAndRestartsAtThePreviousPick) {
  tagACD_RouteSize pipe = size(50);
  start(ACD_RUN_PIPE, pipe, {0, 0});
  burPartition();
  pickAndFix({0, 0});
  pickAndFix({3000, 0});
  const auto afterFirst = snapshot();
  ASSERT_FALSE(afterFirst.empty());
  // The second segment starts from the first piece's end and goes straight on.
  tagBCD_PickRec r{};
  r.zid = zum->zid;
  r.point = {6000, 0, 0};
  picks.Add(r);
  rec.pickCount = 3;
  dispatch({6000, 0}, ACD_BUILD_COMMIT);
  burPartition();
  ASSERT_NE(snapshot(), afterFirst);

  tagBCD_IF_Item item{};
  item.counter = 1200;
  acmdRouteBackCallback(&item, &rec);
  EXPECT_EQ(snapshot(), afterFirst);
  // The run restarts on the first piece's end, where the user picked before.
  EXPECT_EQ(acmdRootData.startMarker, 3);
  ASSERT_NE(end().node, nullptr);
  EXPECT_NEAR(end().seg.e.x, 3000, 0.01);
  EXPECT_EQ(acmdRootData.curStraight, end().node);
}

TEST_F(StepBack, PicksThatMadeNoSegment) {
  tagACD_RouteSize pipe = size(50);
  start(ACD_RUN_PIPE, pipe, {0, 0});
  burPartition();
  tagBCD_IF_Item item{};
  item.counter = 1200;
  // One pick: nothing happens.
  pickAndFix({0, 0});
  acmdRootData.sizeChanged = 1;
  EXPECT_EQ(acmdRouteStepBack(&item, &rec), 0);
  EXPECT_TRUE(parts().empty());
  EXPECT_EQ(acmdRootData.sizeChanged, 0);
  // A segment, then a click on the same point: the repeated click made nothing and undoes nothing.
  pickAndFix({3000, 0});
  const auto made = snapshot();
  pickAndFix({3000, 0}, false);
  acmdRootData.routeMode = 3;
  acmdRouteStepBack(&item, &rec);
  EXPECT_EQ(snapshot(), made);
  EXPECT_EQ(acmdRootData.routeMode, 0);
  // The host phases 1300, 1400 and 1600 leave the callback idle.
  for (int16_t phase : {1300, 1400, 1600}) {
    item.counter = phase;
    acmdRouteBackCallback(&item, &rec);
    EXPECT_EQ(snapshot(), made);
  }
}

TEST_F(StepBack, RestartOnAPipeOfAFreeFamilyClearsItsJointPermissions) {
  setPipeCode(0, "pfre");
  setFamily(0, "JSAS");
  tagACD_RouteSize p = size(50);
  B_FigNode* pipe = straight({{0, 0, 0}, {2000, 0, 0}}, ACD_RUN_PIPE, p);
  ASSERT_TRUE(pipe);
  const tagRPT at{2000, 0};
  acmdRouteRestartAtPoint(zum, &at, 3);
  ASSERT_EQ(end().node, pipe);
  for (const tagACD_RootMember* m : {&acmdRootRun.member[0], &acmdRootRun.member[1]}) {
    EXPECT_EQ(m->permit[0], 0);
    EXPECT_EQ(m->permit[1], 0);
    EXPECT_EQ(m->permit[2], 1);
    EXPECT_EQ(m->permit[3], 0);
    EXPECT_EQ(m->permit[7], 0);
  }
  EXPECT_EQ(acmdRootData.startMarker, 3);
}

}  // namespace
