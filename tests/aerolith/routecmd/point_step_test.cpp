// Step 501 of "route" run as the host runs it: looked up by name and driven through its driver by
// the wizard engine, with its panel in the host's command bar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ACD_ROT1.h"
#include "ACMDSRCH.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "ventui.h"
#include "wizard.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "../../support/route_reset.h"

namespace {

namespace wz = hs::wizard;

// Runs every test on reset route records, with switch code 0 and the test drawing as the current
// one. The records, the system structures and the switch code are globals that outlive a test, so
// they are put back both before and after it.
class PointStep : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    routeResetRecords();
    Acd_RootBaseDlg::SetSwitchCode(0);
    // The lookup is not taken out in TearDown, so it is registered only if an earlier test has not
    // done so already.
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
    zum = hs::test::drawing();
    BGB_sCSys.curZid = zum->zid;
    shoki = ZGB_sCSys.GetShoki(zum);
  }
  void TearDown() override {
    // The command is ended first, while its panel and records still exist. A test that stopped at
    // a failed ASSERT leaves the command running, so this cannot be left to the test bodies.
    wz::end();
    acmdRouteDestroyPanel();
    routeResetRecords();
    Acd_RootBaseDlg::SetSwitchCode(0);
    HostTest::TearDown();
  }
  BGB_CZum* zum = nullptr;
  ZGB_CShoki* shoki = nullptr;
};

// A value out of range falls to the lower limit, not to the nearest one: a length of 5000 or 3001
// becomes 100, as 99 does, and an angle of 91 becomes 10, as 5 does. The limits themselves (100
// and 3000, 10 and 90) are kept.
TEST_F(PointStep, StartPutsTheTransitionAndThePatternChoicesBackInRange) {
  struct Case {
    int16_t length, angle;
    double wantLength, wantAngle;
  };
  const Case cases[] = {{5000, 5, 100, 10}, {100, 90, 100, 90}, {3000, 10, 3000, 10}, {99, 91, 100, 10},
                        {3001, 45, 100, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.angle);
    shoki->marume.transLength[0] = c.length;
    shoki->marume.transAngle = c.angle;
    // Filled again for each case, since the start overwrites these bytes: 7 and 3 come back as 2,
    // 2 and 5 as 0.
    const uint8_t left[4] = {7, 3, 2, 5};
    std::memcpy(acmdRootData.kindVariant, left, 4);
    ASSERT_TRUE(wz::start("route"));
    EXPECT_EQ(wz::lastStatus(), 0x2000021);
    EXPECT_EQ(AGB_sCSys.transLength, c.wantLength);
    EXPECT_EQ(AGB_sCSys.transAngle, c.wantAngle);
    const uint8_t want[4] = {2, 2, 0, 0};
    EXPECT_EQ(std::memcmp(acmdRootData.kindVariant, want, 4), 0);
    // The panel stands in the command bar from the start on.
    ASSERT_NE(acmdRoutePanel(), nullptr);
    EXPECT_TRUE(acmdRoutePanel()->HasWindow());
    EXPECT_EQ(acmdRootRun.panelOpen, 1);
    wz::end();
    EXPECT_EQ(acmdRoutePanel(), nullptr);
    EXPECT_EQ(acmdRootRun.panelOpen, 0);
  }
}

// The start itself still returns true; the refusal shows only in the status, which is the usual
// 0x2000021 with 0x40000000 added. The panel object exists without a window, so a caller has to
// ask HasWindow and not just test the pointer. The switch code must be set before the start, which
// reads it.
TEST_F(PointStep, ARefrigerantSwitchAtTheStartMakesNoWindowAndSaysSo) {
  Acd_RootBaseDlg::SetSwitchCode(5);
  ASSERT_TRUE(wz::start("route"));
  EXPECT_EQ(wz::lastStatus(), 0x42000021);
  ASSERT_NE(acmdRoutePanel(), nullptr);
  EXPECT_FALSE(acmdRoutePanel()->HasWindow());
  EXPECT_EQ(acmdRoutePointRec.switchPending, 1);
  EXPECT_EQ(acmdRootRun.runKindKept, 4);
}

// Calls the permission routine directly, without the wizard. The usage row of member 0 picks the
// entry of pipeYoto, and the result goes to both members. In these cases the pipe family decides
// the entries 0, 1 and 3 and the joint family the entry 7; "pstp" in small letters is taken like
// "PSTP".
TEST_F(PointStep, FittingPermissionsFollowThePipeAndJointFamilies) {
  struct Case {
    const char* pipe;
    const char* joint;
    int32_t want[8];
  };
  const Case cases[] = {
      {"PFRE", "JCDM", {0, 0, 1, 0, 1, 1, 1, 1}}, {"pstp", "JCDM", {1, 1, 1, 0, 1, 1, 1, 1}},
      {"PSTP", "JTNY", {1, 1, 1, 0, 1, 1, 1, 0}}, {"PFRE", "JMRJ", {0, 0, 1, 0, 1, 1, 1, 0}},
      {"PCDM", "JSAS", {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pipe << " " << c.joint);
    // Five bytes are the four letters and the closing zero.
    std::memcpy(shoki->pipeYoto[3].pipeFamily, c.pipe, 5);
    std::memcpy(shoki->pipeYoto[3].jointFamily, c.joint, 5);
    // 7 is neither of the two valid answers, so an entry the routine fails to write shows up in
    // the comparison.
    for (auto& m : acmdRootRun.member)
      for (int32_t& f : m.permit) f = 7;
    acmdRootRun.member[0].usageRow = 3;
    acmdRouteSetPermissions(shoki);
    for (int m = 0; m < 2; ++m)
      for (int i = 0; i < 8; ++i) EXPECT_EQ(acmdRootRun.member[m].permit[i], c.want[i]) << m << " " << i;
  }
  // A member without a usage row keeps all permissions.
  acmdRootRun.member[0].usageRow = -1;
  acmdRouteSetPermissions(shoki);
  for (int32_t f : acmdRootRun.member[1].permit) EXPECT_EQ(f, 1);
}

// Each cancel is sent from the second input, so a point is given again before every event.
// 0x420000 is the cancel 0x20000 together with the window bit 0x400000.
TEST_F(PointStep, ACancelledInputSetsTheCancelFlagsOnlyWithTheSameWindowBit) {
  ASSERT_TRUE(wz::start("route"));
  ASSERT_TRUE(wz::point({0, 0, 0}));
  EXPECT_EQ(wz::lastStatus(), BCD_TAKE_NEXT);
  // Starts from (0, 1), the opposite of what the same window gives with the bit set, so a wrong
  // write in the first part is seen.
  acmdRootRun.cancelFlags[0] = 0;
  acmdRootRun.cancelFlags[1] = 1;
  // Without 0x400000 the flags stay.
  ASSERT_TRUE(wz::event(0x20000));
  EXPECT_EQ(wz::lastStatus(), 0x2000001);
  EXPECT_EQ(acmdRootRun.cancelFlags[0], 0);
  EXPECT_EQ(acmdRootRun.cancelFlags[1], 1);
  EXPECT_EQ(acmdRoutePointRec.resumeByte, 1);
  // With it: the same last-pick window gives (1, 0), another one (0, 1).
  ASSERT_TRUE(wz::point({0, 0, 0}));
  BGB_sCSys.lastPick.zid = zum->zid;
  BGB_sCSys.lastPick.zid2 = 0;
  ASSERT_TRUE(wz::event(0x420000));
  EXPECT_EQ(acmdRootRun.cancelFlags[0], 1);
  EXPECT_EQ(acmdRootRun.cancelFlags[1], 0);
  ASSERT_TRUE(wz::point({0, 0, 0}));
  BGB_sCSys.lastPick.zid = static_cast<int16_t>(zum->zid + 7);
  ASSERT_TRUE(wz::event(0x420000));
  EXPECT_EQ(acmdRootRun.cancelFlags[0], 0);
  EXPECT_EQ(acmdRootRun.cancelFlags[1], 1);
}

// The choice key takes the cursor point as the first point and moves on from input 0 to input 1.
// At the second input the same key places nothing and steps the choice instead.
TEST_F(PointStep, KeysAtTheFirstPointAreRefusedButTheChoiceKeyStartsARun) {
  ASSERT_TRUE(wz::start("route"));
  ASSERT_TRUE(wz::key(wz::Key::Pattern));
  EXPECT_EQ(wz::lastStatus(), BCD_ASK_AGAIN);
  ASSERT_TRUE(wz::key(wz::Key::Annotation));
  EXPECT_EQ(wz::lastStatus(), BCD_ASK_AGAIN);
  EXPECT_EQ(wz::currentInput(), 0);
  ASSERT_TRUE(wz::move({300, 400, 0}));   // a key comes with the cursor point
  ASSERT_TRUE(wz::key(wz::Key::Choice));
  EXPECT_EQ(wz::lastStatus(), BCD_TAKE_NEXT);
  EXPECT_EQ(wz::currentInput(), 1);
  // The run's window and the point are kept, and the command switch is closed for the run.
  EXPECT_EQ(acmdRootRun.runZid, zum->zid);
  EXPECT_EQ(acmdRootRun.savedPick[0], 300);
  EXPECT_FALSE(acmdRoutePanel()->IsSwitchEnabled());
}

// The engine runs the work phase within the same key call, so the status left to read is that
// phase's answer and not the step's own. The command stays active and waits at input 0 for the
// next run.
TEST_F(PointStep, EnterAfterTheFirstPointFinishesTheInputsAndStartsAgain) {
  ASSERT_TRUE(wz::start("route"));
  ASSERT_TRUE(wz::point({0, 0, 0}));
  ASSERT_TRUE(wz::key(wz::Key::Enter));
  // 0x8300001 finishes the inputs; the work phase answers that it is done.
  EXPECT_EQ(wz::lastStatus(), 0x2000022);
  EXPECT_EQ(wz::currentInput(), 0);
  EXPECT_TRUE(wz::active());
}

// The panel is only hidden, not destroyed, so the pointer taken before the suspend stays good
// throughout. A resume without a current drawing still answers 0x2000025, and a second suspend is
// needed before resuming can be tried again.
TEST_F(PointStep, SuspendHidesThePanelAndResumeShowsItAgain) {
  ASSERT_TRUE(wz::start("route"));
  ACD_ROT1* p = acmdRoutePanel();
  ASSERT_TRUE(wz::suspend());
  EXPECT_EQ(wz::lastStatus(), 0x2000024);
  EXPECT_EQ(p->hidden, 1);
  EXPECT_FALSE(IsWindowVisible(p->GetSafeHwnd()));
  // Without a current drawing the resume touches nothing.
  BGB_sCSys.curZid = 0;
  ASSERT_TRUE(wz::resume());
  EXPECT_EQ(wz::lastStatus(), 0x2000025);
  EXPECT_EQ(p->hidden, 1);
  ASSERT_TRUE(wz::suspend());
  BGB_sCSys.curZid = zum->zid;
  ASSERT_TRUE(wz::resume());
  EXPECT_EQ(p->hidden, 0);
  EXPECT_TRUE(IsWindowVisible(p->GetSafeHwnd()));
}

}  // namespace

namespace {

// Counts over the whole event log, so a caller compares with a count taken beforehand.
size_t rubberBands() {
  size_t n = 0;
  for (const hs::Event& e : hs::events()) n += e.kind == "display" && e.text == "rubber band";
  return n;
}

TEST_F(PointStep, MovesPreviewOnlyWithValidPanelValuesAndAwayFromTheRunsEnd) {
  ASSERT_TRUE(wz::start("route"));
  ASSERT_TRUE(wz::point({1000, 2000, 0}));
  const size_t before = rubberBands();
  ASSERT_TRUE(wz::move({4000, 2000, 0}));
  EXPECT_EQ(rubberBands(), before + 1);
  // Exactly on the run's current end nothing is shown.
  ASSERT_TRUE(wz::move({1000, 2000, 0}));
  EXPECT_EQ(rubberBands(), before + 1);
  // A width the panel refuses stops the preview.
  acmdRoutePanel()->ApplyWidth("40000");
  // The same point drew a preview above, so only the refused width can stop it here. The busy flag
  // must be back at 0 on this path too.
  ASSERT_TRUE(wz::move({4000, 2000, 0}));
  EXPECT_EQ(rubberBands(), before + 1);
  EXPECT_EQ(acmdRoutePanel()->busy, 0);
}

// The counter wraps after 3 for a duct met at its side, after 1 for run kind 4 and after 2
// otherwise. A narrow turn met at the end passes over 1, so from 0 the presses give 2, 0, 2.
TEST_F(PointStep, ThePatternKeyStepsTheOffsetPatternByRunKindAndTurn) {
  struct Case {
    int runKind;
    uint8_t memberKind, meeting;
    double pickAngle;          // degrees off the run's direction
    uint8_t want[5];           // the counter after each of five presses
  };
  const Case cases[] = {
      {0, 0, 2, 90, {1, 2, 3, 0, 1}},   // a rectangular duct met at its side: 0..3
      {0, 0, 1, 90, {1, 2, 0, 1, 2}},
      {2, 2, 1, 30, {2, 0, 2, 0, 2}},   // a narrow turn skips 1
      {2, 2, 1, 60, {1, 2, 0, 1, 2}},
      {2, 2, 1, 44, {1, 2, 0, 1, 2}},   // 44 degrees is not narrow
      {2, 2, 2, 30, {1, 2, 0, 1, 2}},   // met at its side: no skip
      {4, 4, 1, 30, {1, 0, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.runKind << " " << int(c.meeting) << " " << c.pickAngle);
    ASSERT_TRUE(wz::start("route"));
    acmdRoutePanel()->SelectChoice(IDC_ROT1_KIND, static_cast<unsigned>(c.runKind));
    ASSERT_TRUE(wz::point({0, 0, 0}));
    tagACD_RootMember& m = acmdRootRun.member[0];
    // Written after the first point, so that the point's own handling does not replace it. The
    // segment ends at the origin and runs along +x, so a cursor at 30 degrees lies at about (866,
    // 500).
    m.seg = tagRVCT3{{-1000, 0, 0}, {0, 0, 0}};
    m.runKind = c.memberKind;
    m.endState = c.meeting;
    const double a = c.pickAngle * 3.14159265358979323846 / 180;
    // The key is judged with the cursor point, so the move has to come before the presses.
    ASSERT_TRUE(wz::move({1000 * std::cos(a), 1000 * std::sin(a), 0}));
    acmdRootData.patternCounter = 0;
    for (uint8_t want : c.want) {
      ASSERT_TRUE(wz::key(wz::Key::Pattern));
      EXPECT_EQ(wz::lastStatus(), BCD_ASK_AGAIN);   // the key adds no point
      EXPECT_EQ(acmdRootData.patternCounter, want);
    }
    EXPECT_EQ(acmdRootData.patternKeyFlag, 1);
    wz::end();
  }
}

// The low byte goes 0, 1, 2 and back to 0, and only that wrap carries into the high byte. Here the
// third press takes (2, 2) to (0, 0), and the fourth changes the low byte alone.
TEST_F(PointStep, TheChoiceKeyCarriesTheSideAlternationIntoTheSecondByte) {
  ASSERT_TRUE(wz::start("route"));
  ASSERT_TRUE(wz::point({0, 0, 0}));
  acmdRootData.variantLow = 0;
  acmdRootData.variantHigh = 2;
  const int32_t side[4] = {1, 2, 0, 1};
  const uint8_t second[4] = {2, 2, 0, 0};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(wz::key(wz::Key::Choice));
    EXPECT_EQ(wz::lastStatus(), BCD_ASK_AGAIN);
    EXPECT_EQ(acmdRootData.variantLow, side[i]);
    EXPECT_EQ(acmdRootData.variantHigh, second[i]);
  }
  EXPECT_EQ(acmdRootRun.choiceKey, 1);
}

}  // namespace

namespace {

// Gives the code of the last "keyed" event, or 0 if there is none, which is how the cases below
// write "no message".
int64_t lastKeyed() {
  int64_t code = 0;
  for (const hs::Event& e : hs::events())
    if (e.kind == "keyed") code = e.code;
  return code;
}

// The valid flag alone refuses the point; the error number only picks the message, so error 0
// refuses silently. Slope errors 1 to 4 give 0x5004011A to 0x5004011D, and 7 gives the same
// message as 3. For run kind 0, transition error 1 has one message by length and another by angle.
TEST_F(PointStep, APointWithRefusedPanelValuesShowsWhyAndTakesNothing) {
  struct Case {
    int runKind;
    uint8_t transError, slopeError, byLength;
    int64_t message;   // 0: refused without a message
  };
  const Case cases[] = {
      {0, 1, 0, 1, 0x50040128}, {0, 1, 0, 0, 0x50040129}, {1, 2, 0, 1, 0x50040046}, {0, 0, 0, 1, 0},
      {2, 0, 1, 1, 0x5004011A}, {2, 0, 2, 1, 0x5004011B}, {3, 0, 3, 1, 0x5004011C}, {2, 0, 4, 1, 0x5004011D},
      {3, 0, 7, 1, 0x5004011C}, {2, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.runKind << " " << int(c.transError) << " " << int(c.slopeError));
    ASSERT_TRUE(wz::start("route"));
    ACD_ROT1* p = acmdRoutePanel();
    p->SelectChoice(IDC_ROT1_KIND, static_cast<unsigned>(c.runKind));
    ASSERT_TRUE(wz::point({0, 0, 0}));
    ASSERT_EQ(wz::lastStatus(), BCD_TAKE_NEXT);
    shoki->marume.transByLength = c.byLength;
    // Run kinds 0 and 1 are checked by their transition, the others here by their slope. The flags
    // are set after the first point, which has to be accepted.
    if (c.runKind <= 1) {
      p->transValid = 0;
      p->transError = c.transError;
    } else {
      p->slopeValid = 0;
      p->slopeError = c.slopeError;
    }
    // Drops the earlier events, so that lastKeyed sees only what the refused point raises.
    hs::clearEvents();
    ASSERT_TRUE(wz::point({3000, 0, 0}));
    EXPECT_EQ(wz::lastStatus(), BCD_ASK_AGAIN);
    EXPECT_EQ(lastKeyed(), c.message);
    EXPECT_TRUE(hs::test::figures(zum).empty());
    // Without a message both sides are the same call, so the focus is compared only where a
    // message sends it to the refused field.
    EXPECT_EQ(p->FocusId(), c.message == 0 ? p->FocusId() : (c.runKind <= 1 ? IDC_ROT1_TRANS : IDC_ROT1_SLOPE));
    wz::end();
  }
}

}  // namespace
