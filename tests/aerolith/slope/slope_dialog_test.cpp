// The slope dialogs answered by a session: the levels, the slope 1 / n and the level point kept
// in line as the user edits them, with display and drawing units equal.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "ACD_BziKobai.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "dialog_player.h"

namespace {

using Answers = hs::test::ScriptedUser;

// Every dialog a test opens takes its input from the one list in `answers`, so actions a dialog
// leaves unread stay there for the next dialog of the same test.
class SlopeDialog : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&answers);
  }
  void TearDown() override {
    // The session points into this fixture, so it is taken away before the fixture is destroyed;
    // otherwise the host would keep a dangling pointer.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // Appends one user action. Ok and Cancel need neither control nor value, hence the defaults.
  void queue(hs::DialogAction::Kind k, int control = 0, const std::string& v = "") {
    hs::DialogAction a;
    a.kind = k;
    a.control = control;
    a.value = v;
    answers.actions.push_back(a);
  }
  Answers answers;
};

using A = hs::DialogAction;

// A straight run of `length` in plan along x at the level `z` at both ends.
void straightRun(ACD_CBziKobaiSet& d, double length, double z0, double z1) {
  d.m_Route.Add({0, 0, z0});
  d.m_Route.Add({length, 0, z1});
}

// The slope comes out as plan length over fall: 2000 / (100 - 80) = 100. Equal levels would divide
// by zero and give n = 0, and a downstream end 20 higher gives -100.
TEST_F(SlopeDialog, LevelPriorityWorksTheSlopeOutOfTheTwoLevels) {
  struct Case {
    double lower;
    double n;
  } cases[] = {{80, 100}, {100, 0}, {120, -100}};
  for (const Case& c : cases) {
    ACD_CBziKobaiSet d(hs::app::mainFrame());
    straightRun(d, 2000, 100, 100);
    d.m_nPriority = 0;
    d.m_nEditEnd = 0;
    queue(A::Set, IDC_KOBAI_LOWER, std::to_string(c.lower));
    queue(A::Ok);
    ASSERT_EQ(d.DoModal(), IDOK) << c.lower;
    EXPECT_DOUBLE_EQ(d.m_dN, c.n) << c.lower;
    EXPECT_DOUBLE_EQ(d.m_dUpper, 100) << c.lower;
    EXPECT_DOUBLE_EQ(d.m_dLower, c.lower) << c.lower;
    // The angle is held in degrees and carries the sign of the fall, so its tangent over the 2000
    // run must return the level difference, here 20, 0 or -20.
    EXPECT_NEAR(std::tan(d.m_dAngle * M_PI / 180) * 2000, 100 - c.lower, 1e-9) << c.lower;
  }
}

TEST_F(SlopeDialog, SlopePriorityMovesTheLevelNotEditedLast) {
  ACD_CBziKobaiSet d(hs::app::mainFrame());
  straightRun(d, 1000, 0, 0);
  d.m_nPriority = 1;
  d.m_nEditEnd = 0;
  // The slope is handed in as an angle, not as n; 1 / 50 over 1000 is a fall of 20.
  d.m_bSlopeGiven = 1;
  d.m_dAngle = acdKobaiAngleOfN(50);
  // The upstream level typed: the downstream one follows 1000 / 50 below it; the downstream one
  // typed next: the upstream one follows.
  queue(A::Set, IDC_KOBAI_UPPER, "200");
  // Works the first edit through before the second is made: 200 gives 180 downstream. Typing 170
  // there then moves the upstream level to 170 + 20 = 190, so the 200 is not kept.
  queue(A::Press, IDC_KOBAI_CALC);
  queue(A::Set, IDC_KOBAI_LOWER, "170");
  queue(A::Ok);
  ASSERT_EQ(d.DoModal(), IDOK);
  EXPECT_NEAR(d.m_dN, 50, 1e-9);
  EXPECT_NEAR(d.m_dLower, 170, 1e-9);
  EXPECT_NEAR(d.m_dUpper, 190, 1e-9);
  EXPECT_EQ(d.m_nPriority, 1);
}

// The distance to the level point is measured along the bent route: 600 + 100 = 700. At 1 / 100
// the start lies 7 above the point's 100, and the end, 1000 along, 10 below the start.
TEST_F(SlopeDialog, ALevelPointGivesBothLevelsFromItsLevelAndTheSlope) {
  ACD_CBziKobaiSet d(hs::app::mainFrame());
  d.m_Route.Add({0, 0, 0});
  d.m_Route.Add({600, 0, 0});
  d.m_Route.Add({600, 400, 0});
  d.m_nPriority = 1;
  d.m_bBaseMode = 1;
  d.m_BasePoint = {600, 100};
  d.m_dBaseLevel = 100;
  queue(A::Set, IDC_KOBAI_N, "100");
  queue(A::Ok);
  ASSERT_EQ(d.DoModal(), IDOK);
  EXPECT_NEAR(d.m_dToBase, 700, 1e-9);
  EXPECT_NEAR(d.m_dUpper, 107, 1e-9);
  EXPECT_NEAR(d.m_dLower, 97, 1e-9);
  EXPECT_NEAR(d.m_dBase, 100, 1e-9);
}

// The queued Ok must not decide the result: each of these inputs returns the back button's id.
TEST_F(SlopeDialog, ARunThatCannotBeMeasuredEndsAsTheBackButton) {
  struct Case {
    const char* what;
    std::vector<tagRPT3> pts;
    int given;
    double angle;
  } cases[] = {
      {"one point", {{0, 0, 0}}, 0, 0},
      {"no plan length", {{0, 0, 0}, {0, 0, 500}}, 0, 0},
      {"vertical slope", {{0, 0, 0}, {1000, 0, 0}}, 1, 90},
  };
  for (const Case& c : cases) {
    ACD_CBziKobaiSet d(hs::app::mainFrame());
    for (const tagRPT3& p : c.pts) d.m_Route.Add(p);
    d.m_bSlopeGiven = c.given;
    d.m_dAngle = c.angle;
    d.m_nPriority = 1;
    queue(A::Ok);
    EXPECT_EQ(d.DoModal(), IDC_KOBAI_BS) << c.what;
    // An Ok left unread here would answer the next case's dialog.
    answers.actions.clear();
  }
}

// Halves round away from zero on both sides, so -1234.5 shows as -1235.
TEST_F(SlopeDialog, TheFlatAgainLevelIsShownRoundedAndRefusedOutOfRange) {
  for (const auto& [level, shown] : std::vector<std::pair<double, int>>{{1234.5, 1235}, {-1234.5, -1235}}) {
    ACD_CBziKobaiDel d(hs::app::mainFrame());
    d.m_dLevel = level;
    queue(A::Cancel);
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.m_nLevelShown, shown) << level;
  }
  ACD_CBziKobaiDel d(hs::app::mainFrame());
  queue(A::Set, IDC_KOBAI_BASE, "1000001");
  queue(A::Ok);
  queue(A::Set, IDC_KOBAI_BASE, "-2400");
  queue(A::Ok);
  EXPECT_EQ(d.DoModal(), IDOK);
  // One box for two Oks: 1000001 is refused with the dialog still open, and -2400 is then
  // accepted.
  EXPECT_EQ(answers.boxes.size(), 1u);
  EXPECT_DOUBLE_EQ(d.m_dLevel, -2400);
}

TEST_F(SlopeDialog, TheFloorLevelTakesWholeNumbersOnly) {
  struct Case {
    const char* text;
    bool taken;
    // Compared for the accepted texts only.
    double fl;
  } cases[] = {{"-1200", true, -1200}, {"0", true, 0}, {"", true, 0}, {"12a", false, 0}, {"1-2", false, 0}, {"-", false, 0}};
  for (const Case& c : cases) {
    ACD_CBziKobaiChg d(hs::app::mainFrame());
    // A start value that no case types, so an accepted 0 or empty edit shows as a real change.
    d.m_dFL = 55;
    answers.boxes.clear();
    queue(A::Set, IDC_KOBAI_FL, c.text);
    queue(A::Ok);
    // Closes the dialog when the Ok is refused; after an accepted Ok it stays unread and is
    // cleared below.
    queue(A::Cancel);
    const INT_PTR r = d.DoModal();
    answers.actions.clear();
    EXPECT_EQ(r, c.taken ? IDOK : IDCANCEL) << c.text;
    EXPECT_EQ(d.m_nResult, c.taken ? 0 : 1) << c.text;
    EXPECT_EQ(answers.boxes.size(), c.taken ? 0u : 1u) << c.text;
    if (c.taken) {
      EXPECT_DOUBLE_EQ(d.m_dFL, c.fl) << c.text;
    }
  }
  // "戻る" and "ﾚﾍﾞﾙ取得" end the dialog without reading the edit.
  for (const auto& [button, result] : std::vector<std::pair<int, int>>{{IDC_KOBAI_FL_BACK, 2}, {IDC_KOBAI_FL_TAKE, 3}}) {
    // Both buttons return IDOK, so only `m_nResult` tells them apart. The "x" would be refused on
    // Ok, yet here the level stays 55.
    ACD_CBziKobaiChg d(hs::app::mainFrame());
    d.m_dFL = 55;
    queue(A::Set, IDC_KOBAI_FL, "x");
    queue(A::Press, button);
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.m_nResult, result);
    EXPECT_DOUBLE_EQ(d.m_dFL, 55);
  }
}

}  // namespace
