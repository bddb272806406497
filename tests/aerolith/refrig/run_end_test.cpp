// The refrigerant command's running-end record: a pick is taken back only by the snapshot of the
// input before it, a snapshot puts back the run, the settings' sizes and the size answer, the
// growth test answers once per arming for each line composition, and the two keys turn the
// pending branch and count its outlets.
#include <gtest/gtest.h>

#include <vector>

#include "ACC_ReibaiBunki.h"
#include "ACC_ReibaiRunEnd.h"
#include "AcmdReib.h"
#include "drawing_maker.h"
#include "host_test.h"
#include "ventui.h"

namespace {

class RunEnd : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    acmdReibaiWorkCreate(&work);
    runEnd.work = &work;
    runEnd.bar = &bar;
  }
  void TearDown() override {
    acmdReibaiWorkReset(&work, false);
    HostTest::TearDown();
  }
  void setRun(const std::vector<tagRPT3>& pts, const std::vector<uint8_t>& flags) {
    work.routePts->SetNum(0);
    for (const tagRPT3& p : pts) work.routePts->Add(p);
    work.ptFlags->RemoveAll();
    for (uint8_t f : flags) work.ptFlags->Add(f);
  }
  std::vector<uint8_t> flags() const {
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < work.ptFlags->GetSize(); ++i) out.push_back((*work.ptFlags)[i]);
    return out;
  }
  tagACD_ReibaiWork work;
  ACD_BziSizeReibai bar{nullptr, 1};
  ACC_CReibaiRunEnd runEnd;
};

TEST_F(RunEnd, OnlyTheSnapshotOfTheInputBeforeIsTakenBack) {
  setRun({{0, 0, 0}, {1000, 0, 0}}, {1, 1});
  runEnd.PushSnapshot(3, false);
  setRun({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}, {1, 1, 1});
  // Four inputs given: the snapshot kept under input 3 is the one before the fourth.
  EXPECT_FALSE(runEnd.PopSnapshot(5, false));
  EXPECT_EQ(work.routePts->GetNum(), 3u);
  EXPECT_EQ(runEnd.undoSteps.size(), 1u);
  EXPECT_TRUE(runEnd.PopSnapshot(4, false));
  EXPECT_EQ(work.routePts->GetNum(), 2u);
  EXPECT_EQ(flags(), (std::vector<uint8_t>{1, 1}));
  EXPECT_FALSE(runEnd.HasSnapshots());
  EXPECT_EQ(runEnd.built, 0);
  // With no snapshot left the record is back at the run's first input.
  runEnd.syncFigures.push_back(nullptr);
  EXPECT_FALSE(runEnd.PopSnapshot(4, false));
  EXPECT_TRUE(runEnd.syncFigures.empty());
}

TEST_F(RunEnd, ASnapshotPutsTheSizesAndTheAnswerBack) {
  bar.lineComposition = 18;
  bar.gasSize = 15.88;
  bar.liquidSize = 9.52;
  AGB_sCSys.block.gas[0] = 15.88;
  AGB_sCSys.block.liquidOnly = 6.35;
  runEnd.ReadBarSizes();
  work.sizeAnswer = 0;
  setRun({{0, 0, 0}}, {1});
  runEnd.PushSnapshot(1, false);
  // The pick took a unit's sizes and answered the size question.
  bar.TakeMemberSizes(17, 0, 12.7);
  work.sizeAnswer = 1;
  setRun({{0, 0, 0}, {800, 0, 0}}, {1, 1});
  ASSERT_TRUE(runEnd.PopSnapshot(2, false));
  EXPECT_EQ(bar.lineComposition, 18);
  EXPECT_DOUBLE_EQ(bar.gasSize, 15.88);
  EXPECT_DOUBLE_EQ(bar.liquidSize, 9.52);
  EXPECT_DOUBLE_EQ(AGB_sCSys.block.liquidOnly, 6.35);
  EXPECT_EQ(work.sizeAnswer, 0);
  EXPECT_EQ(work.routePts->GetNum(), 1u);
}

TEST_F(RunEnd, TheExtraPointLiesAtTheGrowingEnd) {
  const struct {
    int32_t atHead;
    std::vector<tagRPT3> pts;
  } cases[] = {{0, {{5, 5, 5}, {6, 6, 6}, {0, 0, 0}}}, {1, {{0, 0, 0}, {5, 5, 5}, {6, 6, 6}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.atHead);
    runEnd.ReleaseSnapshots();
    work.atHead = c.atHead;
    setRun({{5, 5, 5}, {6, 6, 6}}, {1, 0});
    runEnd.PushSnapshot(2, true);
    const tagACD_ReibaiUndoStep& s = *runEnd.undoSteps.back();
    ASSERT_EQ(s.savedPts.GetNum(), 3u);
    for (uint32_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(s.savedPts.GetPt(i).x, c.pts[i].x);
    EXPECT_EQ(s.savedFlags[c.atHead ? 0 : 2], 1);
  }
}

TEST_F(RunEnd, TheGrowthTestAnswersOncePerArming) {
  const struct {
    uint8_t mode;
    double gas, liquid;   // the bar's sizes against 15.88 / 9.52 drawn
    uint8_t grew;
  } cases[] = {
      {16, 19.05, 0, 1}, {16, 12.7, 0, 0}, {17, 0, 12.7, 1},  {17, 0, 6.35, 0},
      {18, 15.88, 12.7, 1}, {18, 15.88, 9.52, 0}, {18, 12.7, 22.2, 0}, {18, 19.05, 6.35, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " " << c.gas << " " << c.liquid);
    runEnd.Reset(true);
    runEnd.gas = 15.88;
    runEnd.liquid = 9.52;
    bar.lineComposition = c.mode;
    double *gas = nullptr, *liquid = nullptr;
    bar.GetSizeTargets(&gas, &liquid);
    *gas = c.gas;
    *liquid = c.liquid;
    EXPECT_EQ(runEnd.BarSizesGrew(), c.grew);
    EXPECT_EQ(runEnd.BarSizesGrew(), 0);   // used up until the record is armed again
  }
}

TEST_F(RunEnd, TheKeysTurnThePendingBranchAndCountItsOutlets) {
  EXPECT_EQ(runEnd.FlipOrientation(), 0);
  EXPECT_EQ(runEnd.NextOutlet(), 0);
  EXPECT_EQ(runEnd.orientation, 0);
  EXPECT_EQ(runEnd.outletCounter, 0);
  ACC_CReibaiBunki branch;
  runEnd.runEndBranch = &branch;
  runEnd.FlipOrientation();
  EXPECT_EQ(branch.reversed, 1);
  runEnd.FlipOrientation();
  EXPECT_EQ(runEnd.orientation, 0);
  EXPECT_EQ(branch.reversed, 0);
  // A tee goes between its branch (odd port selectors) and its run end straight on (even); its
  // tracked outlet stays. A kit goes between its two branch outlets.
  for (int k = 1; k <= 5; ++k) {
    runEnd.NextOutlet();
    EXPECT_EQ(runEnd.outletCounter, k);
    EXPECT_EQ(branch.spanPortSelector, k + 1);
    EXPECT_EQ(branch.outlet, 0);
  }
  branch.kitOnly = 1;
  for (int k = 1; k <= 3; ++k) {
    runEnd.NextOutlet();
    EXPECT_EQ(branch.outlet, k % 2);
  }
  branch.kitOnly = 0;
  // A reset that keeps the branch turns it back; a full one forgets it.
  runEnd.FlipOrientation();
  runEnd.Reset(false);
  EXPECT_EQ(branch.reversed, 0);
  EXPECT_EQ(runEnd.runEndBranch, &branch);
  EXPECT_EQ(runEnd.pipeMode, 18);
  runEnd.Reset(true);
  EXPECT_EQ(runEnd.runEndBranch, nullptr);
}

}  // namespace

namespace {

// Carried into another window, every snapshot's centre-line takes the conversion out of a section
// and then the one into the new window, the first alone when the new window is a plan (flag 1),
// the second alone when the run's window was no section.
TEST_F(RunEnd, SnapshotsAreCarriedByTheConversionsOfTheWindowKinds) {
  const ACC_CReibaiRunEnd::Conversion toPlan = [](const tagRPT3& p) { return tagRPT3{p.x + 10, p.y, p.z}; };
  const ACC_CReibaiRunEnd::Conversion fromPlan = [](const tagRPT3& p) { return tagRPT3{p.x * 2, p.y, p.z}; };
  const struct {
    int mode, flag;
    double x;   // where the point at x = 1 goes
  } cases[] = {{2, 0, 22}, {2, 1, 11}, {1, 0, 2}, {1, 1, 2}, {0, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.flag);
    runEnd.ReleaseSnapshots();
    setRun({{1, 0, 0}, {1, 5, 0}}, {1, 1});
    runEnd.PushSnapshot(2, false);
    runEnd.ConvertSnapshots(c.mode, toPlan, c.flag, fromPlan, nullptr);
    const B_CFormVctPt& pts = runEnd.undoSteps.back()->savedPts;
    ASSERT_EQ(pts.GetNum(), 2u);
    EXPECT_DOUBLE_EQ(pts.GetPt(0).x, c.x);
    EXPECT_DOUBLE_EQ(pts.GetPt(1).x, c.x);
    EXPECT_DOUBLE_EQ(pts.GetPt(1).y, 5);
  }
}

// The record's sheet becomes the other drawing's sheet that has the run's sheet's name; none
// when that drawing has no sheet of the name.
TEST_F(RunEnd, TheSameNamedSheetOfAnotherDrawingIsTaken) {
  BGB_CZum* first = hs::test::newDrawing();
  BGB_CSheet* own = hs::test::addSheet(first, "2F");
  BGB_CZum* other = hs::test::addDrawing();
  hs::test::addSheet(other, "1F");
  BGB_CSheet* twin = hs::test::addSheet(other, "2F");
  BGB_CZum* third = hs::test::addDrawing();
  ASSERT_TRUE(own && twin && third);
  work.sheet = own;
  runEnd.SetSameNameSheet(other);
  EXPECT_EQ(runEnd.sheet, twin);
  runEnd.SetSameNameSheet(third);
  EXPECT_EQ(runEnd.sheet, nullptr);
}

}  // namespace
