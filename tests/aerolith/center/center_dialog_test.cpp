// The riser centre-line overhang dialog: the value it opens with, its spin, and the values it
// takes or refuses with the bounds in the message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ACD_BziCenter.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "dialog_player.h"

namespace {

// Answers the dialog step by step: each step may look at the dialog and gives the next action.
using Steps = hs::test::StepUser;

hs::DialogAction act(hs::DialogAction::Kind k, int control = 0, const std::string& v = "") {
  hs::DialogAction a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

class CenterDialog : public HostTest {
 protected:
  // The host is set up before the session is attached, and TearDown undoes the two in reverse, so
  // the host holds no pointer to the fixture's steps once the test is over.
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&steps);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  Steps steps;
};

using A = hs::DialogAction;

TEST_F(CenterDialog, TakesValuesFromNoughtToFiftyRoundedToOneDecimal) {
  // 50.04 is over the bound as typed but is taken as 50.0, while 50.1 is still over after rounding
  // and is refused; 12.36 gives 12.4.
  struct Case {
    const char* text;
    bool taken;
    double value;
  } cases[] = {{"50.0", true, 50}, {"50.04", true, 50}, {"0", true, 0}, {"12.36", true, 12.4},
               {"50.1", false, 0}, {"-0.1", false, 0}, {"abc", false, 0}, {"", false, 0}};
  for (const Case& c : cases) {
    // No case expects 7, so finding it afterwards proves that a refused entry wrote nothing
    // through m_pValue.
    double value = 7;
    ACD_CBziCenter d(hs::app::mainFrame());
    d.m_pValue = &value;
    steps.boxes.clear();
    // Cancel is reached only when Ok was refused and the dialog stayed open, which is why a
    // refused case ends in IDCANCEL.
    steps.steps = {[&] { return act(A::Set, IDC_BZI_CENTER_EDIT, c.text); }, [&] { return act(A::Ok); },
                   [&] { return act(A::Cancel); }};
    const INT_PTR r = d.DoModal();
    EXPECT_EQ(r, c.taken ? IDOK : IDCANCEL) << c.text;
    EXPECT_DOUBLE_EQ(value, c.taken ? c.value : 7) << c.text;
    EXPECT_EQ(steps.boxes.size(), c.taken ? 0u : 1u) << c.text;
    // The range message with its two bounds.
    std::vector<std::string> keyed;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed" && e.code == ACD_BZI_CENTER_MSG_RANGE) keyed.push_back(e.text);
    EXPECT_EQ(keyed, c.taken ? std::vector<std::string>{} : std::vector<std::string>{"0.0\t50.0"}) << c.text;
    // Without this, the next case would also count this one's range message.
    hs::clearEvents();
  }
}

TEST_F(CenterDialog, OpensOnTheCommonValueOrEmptyAndSpinsInTenthsWithinTheRange) {
  for (int noCommon : {0, 1}) {
    double value = 30;
    ACD_CBziCenter d(hs::app::mainFrame());
    d.m_pValue = &value;
    d.m_bNoCommon = noCommon;
    std::string shown, afterSpins;
    steps.steps = {[&] {
                     shown = d.CtlText(IDC_BZI_CENTER_EDIT);
                     // Two tenths below the upper bound, so three spins give 49.9, 50.0 and then
                     // no further change.
                     return act(A::Set, IDC_BZI_CENTER_EDIT, "49.8");
                   },
                   [&] {
                     for (int k = 0; k < 3; ++k) d.UserSpin(IDC_BZI_CENTER_SPIN, 1);
                     afterSpins = d.CtlText(IDC_BZI_CENTER_EDIT);
                     return act(A::Ok);
                   }};
    ASSERT_EQ(d.DoModal(), IDOK);
    // With m_bNoCommon set, the edit opens empty even though the value behind it is 30.
    EXPECT_EQ(shown, noCommon ? "" : "30.0");
    EXPECT_EQ(afterSpins, "50.0");
    EXPECT_DOUBLE_EQ(value, 50);
  }
}

}  // namespace
