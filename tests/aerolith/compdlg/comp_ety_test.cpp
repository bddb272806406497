// The part registration dialog: what it refuses with which message, the radius it keeps, the
// method it opens with and the code it upper-cases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ACD_CompEty.h"
#include "hostapp.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "dialog_player.h"

namespace {

using Steps = hs::test::StepUser;

using A = hs::DialogAction;
// Builds one scripted user action; Ok and Cancel need only the kind, Press adds a control and Set
// also a value.
hs::DialogAction act(A::Kind k, int control = 0, const std::string& v = "") {
  A a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

// Registers its own step player as the UI session, so a test fills steps first and then calls
// DoModal, which takes its user input from those steps.
class CompEty : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&steps);
  }
  void TearDown() override {
    // The session holds a pointer to the steps member, so it is unset here, before the fixture and
    // that member are destroyed.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // The keyed messages shown since the last call, as "code:inserts".
  std::vector<std::string> keyed() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(std::to_string(e.code) + ":" + e.text);
    // Emptying the log makes each call report only what came after the previous one, so a table
    // case never sees the messages of the case before it.
    hs::clearEvents();
    return out;
  }
  Steps steps;
};

const std::string kCodeMark = std::to_string(ACD_ETY_MSG_CODE_MARK) + ":";
// The two inserts, lower and upper bound, are separated by a tab in the event text.
const std::string kRadiusRange = std::to_string(ACD_ETY_MSG_RANGE) + ":0.001\t300.000";

// The typed value is stored times 1000 as an integer, so "2.5" gives 2500. Both bounds are
// accepted: 0.001 gives 1 and 300 gives 300000, while 0.0005 and 300.001 are refused.
TEST_F(CompEty, RadiusIsTakenInItsBoundsAndKeptInMillimetres) {
  struct Case {
    const char* text;
    bool taken;
    int32_t radius;
  } cases[] = {{"0.001", true, 1}, {"300", true, 300000}, {"2.5", true, 2500},
               {"0.0005", false, 0}, {"300.001", false, 0}, {"abc", false, 0}, {"", false, 0}};
  for (const Case& c : cases) {
    ACD_CCompEty d(hs::app::mainFrame());
    d.m_strPrefix = "E0999";
    d.m_areaRadius = 0;
    // The closing Cancel matters only for refused input: Ok then leaves the dialog open, and
    // Cancel ends it with IDCANCEL. When Ok succeeds, that step is left over.
    steps.steps = {[&] { return act(A::Set, IDC_ETY_CODE, "FAN-02"); }, [&] { return act(A::Press, IDC_ETY_AREA); },
                   [&] { return act(A::Set, IDC_ETY_RADIUS, c.text); }, [&] { return act(A::Ok); },
                   [&] { return act(A::Cancel); }};
    const INT_PTR r = d.DoModal();
    EXPECT_EQ(r, c.taken ? IDOK : IDCANCEL) << c.text;
    EXPECT_EQ(d.m_areaRadius, c.taken ? c.radius : 0) << c.text;
    EXPECT_EQ(keyed(), c.taken ? std::vector<std::string>{} : std::vector<std::string>{kRadiusRange}) << c.text;
    // Drops any unplayed step; the lambdas also refer to this iteration's locals, which end here.
    steps.steps.clear();
  }
}

TEST_F(CompEty, CodeBeginningWithAMarkIsRefusedUnlessTheSystemLibraryIsEdited) {
  struct Case {
    const char* code;
    int32_t systemType;
    bool taken;
  } cases[] = {{"%FAN", 0, false}, {"$FAN", 0, false}, {"F%AN", 0, true}, {"%FAN", 1, true}};
  // Only a leading mark counts, so "F%AN" passes, and "%FAN" passes once m_systemType is 1.
  for (const Case& c : cases) {
    ACD_CCompEty d(hs::app::mainFrame());
    d.m_systemType = c.systemType;
    d.m_areaRadius = 1500;   // the box opens checked with "1.500"; unchecking it drops the radius
    std::string shown;
    steps.steps = {[&] {
                     // Read inside a step because the control has to be looked at while the dialog
                     // is running, before any input changes it.
                     shown = d.CtlText(IDC_ETY_RADIUS);
                     return act(A::Set, IDC_ETY_CODE, c.code);
                   },
                   [&] { return act(A::Press, IDC_ETY_AREA); }, [&] { return act(A::Ok); },
                   [&] { return act(A::Cancel); }};
    const INT_PTR r = d.DoModal();
    EXPECT_EQ(shown, "1.500");
    EXPECT_EQ(r, c.taken ? IDOK : IDCANCEL) << c.code;
    // Unchecking the box reaches the member only on an accepted Ok: a refused code followed by
    // Cancel keeps 1500.
    EXPECT_EQ(d.m_areaRadius, c.taken ? 0 : 1500) << c.code;
    EXPECT_EQ(keyed(), c.taken ? std::vector<std::string>{} : std::vector<std::string>{kCodeMark}) << c.code;
    steps.steps.clear();
  }
}

TEST_F(CompEty, FirstUseOpensWithActualSizeAndThreeSizesEnableTheFactors) {
  ACD_CCompEty d(hs::app::mainFrame());
  // Starting at -1, which is neither off nor on, makes the checks fail if a step never runs.
  int actual = -1, factorsOn = -1, factorsAfter = -1;
  steps.steps = {[&] {
                   actual = d.IsCtlChecked(IDC_ETY_ACTUAL);
                   factorsOn = d.IsCtlEnabled(IDC_ETY_LARGE);
                   return act(A::Press, IDC_ETY_THREE);
                 },
                 [&] {
                   factorsAfter = d.IsCtlEnabled(IDC_ETY_SMALL);
                   return act(A::Set, IDC_ETY_LARGE, "2");
                 },
                 [&] { return act(A::Ok); }};
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(actual, 1);
  EXPECT_EQ(factorsOn, 0);
  EXPECT_EQ(factorsAfter, 1);
  EXPECT_EQ(d.m_method, 1);
  EXPECT_DOUBLE_EQ(d.m_large, 2.0);
  // Only the large factor was typed; middle and small come back with the values the dialog
  // supplied itself.
  EXPECT_DOUBLE_EQ(d.m_middle, 1.0);
  EXPECT_DOUBLE_EQ(d.m_small, 0.8);
}

TEST_F(CompEty, LeavingTheCodeUpperCasesItAndTheSpecButtonEndsTheDialog) {
  ACD_CCompEty d(hs::app::mainFrame());
  d.m_strPrefix = "E0999";
  steps.steps = {[&] { return act(A::Set, IDC_ETY_CODE, "fan-ａ1x"); },
                 [&] {
                   // Focus goes to the code field and then to the name, since it is leaving the
                   // field that triggers the upper-casing. ASCII letters change, while the
                   // full-width one stays as typed.
                   d.UserFocus(IDC_ETY_CODE);
                   d.UserFocus(IDC_ETY_NAME);
                   return act(A::Set, IDC_ETY_NAME, "送風機");
                 },
                 [&] { return act(A::Press, IDC_ETY_SPEC); }};
  // No Ok step is queued: the button press itself closes the dialog with IDOK, and
  // m_designDataAsked tells this ending from a plain Ok.
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(std::string(static_cast<const char*>(d.m_strCode)), "FAN-ａ1X");
  EXPECT_EQ(d.m_designDataAsked, 1);
  // A prefix whose second character is not '0' offers no design-data (仕様) attributes.
  ACD_CCompEty e(hs::app::mainFrame());
  e.m_strPrefix = "E1999";
  int attrsEnabled = -1;
  steps.steps = {[&] {
    attrsEnabled = e.IsCtlEnabled(IDC_ETY_SPEC);
    return act(A::Cancel);
  }};
  EXPECT_EQ(e.DoModal(), IDCANCEL);
  EXPECT_EQ(attrsEnabled, 0);
}

}  // namespace
