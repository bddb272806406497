// The insulation method dialog answered by a session, and the equipment-number symbol lists.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "ACD_KadaiRoute_GetHoon.h"
#include "acd_kibn.h"
#include "hostapp.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "dialog_player.h"

namespace {

// A session that answers the dialog with queued actions.
using Answers = hs::test::ScriptedUser;

// HostTest sets up the host first, then answers is installed as the UI session, so DoModal runs
// against the queue instead of waiting for a person. A test fills the queue in the order the
// dialog is to receive its actions, before calling DoModal.
class HoonTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&answers);
  }
  // The session pointer refers to a member of this fixture, so it is cleared before the host is
  // torn down and before answers is destroyed.
  void TearDown() override { hs::setUiSession(nullptr); HostTest::TearDown(); }
  void queue(hs::DialogAction::Kind k, int control = 0, const std::string& v = "") {
    answers.actions.push_back({k, control, v});
  }
  Answers answers;
};

TEST_F(HoonTest, OpensOnTheUsageSettingsWithTheEditDisabled) {
  ACD_KadaiRoute_GetHoon dlg(hs::app::mainFrame());
  bool checked = false;
  // Look at the dialog while it is open, then cancel.
  struct Peek : hs::UiSession {
    ACD_KadaiRoute_GetHoon* d;
    bool* seen;
    int answerMessageBox(const std::string&, const std::string&, UINT) override { return IDOK; }
    bool nextDialogAction(int, hs::DialogAction& out) override {
      // The checks belong to the first request; a second one answers false, so a dialog that
      // stayed open after Cancel would get no further action.
      if (*seen) return false;
      *seen = true;
      EXPECT_EQ(d->IsCtlChecked(IDC_HOON_USAGE), 1);
      EXPECT_FALSE(d->IsCtlEnabled(IDC_HOON_THICKNESS));
      EXPECT_EQ(d->CtlText(IDC_HOON_THICKNESS), "0");
      out = {hs::DialogAction::Cancel, 0, ""};
      return true;
    }
  } peek;
  peek.d = &dlg;
  peek.seen = &checked;
  hs::setUiSession(&peek);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // The expectations about the controls sit inside the callback. Without this line the test would
  // pass even if the dialog had not asked for an action.
  EXPECT_TRUE(checked);
  EXPECT_EQ(dlg.method, 0);
  EXPECT_EQ(dlg.thickness, 0);
}

TEST_F(HoonTest, FixedThicknessIsCheckedOnlyForItsMethod) {
  struct Case {
    int radio;
    const char* thickness;
    int result;
    int method;
    // The thickness expected after OK. It is 0 for the two methods without a fixed thickness,
    // whatever text the edit still holds, here "abc" and "10000".
    int value;
  } cases[] = {
      {IDC_HOON_FIXED, "25", IDOK, 1, 25},
      {IDC_HOON_USAGE, "abc", IDOK, 0, 0},
      {IDC_HOON_NONE, "10000", IDOK, 2, 0},
  };
  for (const auto& c : cases) {
    ACD_KadaiRoute_GetHoon dlg(hs::app::mainFrame());
    // The edit is disabled under the usage method, so the fixed method is pressed first, the text
    // entered, and then the case's own radio pressed. For the first case that is the same radio
    // again.
    queue(hs::DialogAction::Press, IDC_HOON_FIXED);
    queue(hs::DialogAction::Set, IDC_HOON_THICKNESS, c.thickness);
    queue(hs::DialogAction::Press, c.radio);
    queue(hs::DialogAction::Ok);
    EXPECT_EQ(dlg.DoModal(), c.result) << c.thickness;
    EXPECT_EQ(dlg.method, c.method) << c.thickness;
    EXPECT_EQ(dlg.thickness, c.value) << c.thickness;
  }
  // With the fixed thickness, 10000 and a non-number keep the dialog open.
  for (const char* bad : {"10000", "x"}) {
    ACD_KadaiRoute_GetHoon dlg(hs::app::mainFrame());
    // Starting with method 1 takes the place of pressing the radio, so the queue can begin with
    // the text.
    dlg.method = 1;
    dlg.thickness = 5;
    // The fixture's record of message boxes outlives a loop round; clearing it makes the count of
    // 1 below belong to this text alone.
    answers.boxes.clear();
    queue(hs::DialogAction::Set, IDC_HOON_THICKNESS, bad);
    queue(hs::DialogAction::Ok);
    // This action is reached because OK was refused and the dialog is still open. Had OK closed
    // it, DoModal would have returned IDOK.
    queue(hs::DialogAction::Cancel);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << bad;
    EXPECT_EQ(answers.boxes.size(), 1u) << bad;
  }
}

TEST_F(HoonTest, TheThreeMethodsAreOneRadioGroup) {
  // The edit and its label stand between the second and the third radio: clicking the third
  // still takes the check from the others.
  struct Clicks : hs::UiSession {
    ACD_KadaiRoute_GetHoon* d = nullptr;
    int step = 0;
    int answerMessageBox(const std::string&, const std::string&, UINT) override { return IDOK; }
    bool nextDialogAction(int, hs::DialogAction& out) override {
      // Each request first checks what the previous press did and then gives the next one: NONE
      // must have cleared USAGE, and FIXED must have cleared NONE and enabled the edit.
      switch (step++) {
        case 0:
          out = {hs::DialogAction::Press, IDC_HOON_NONE, ""};
          return true;
        case 1:
          EXPECT_EQ(d->IsCtlChecked(IDC_HOON_USAGE), 0);
          EXPECT_EQ(d->IsCtlChecked(IDC_HOON_NONE), 1);
          out = {hs::DialogAction::Press, IDC_HOON_FIXED, ""};
          return true;
        case 2:
          EXPECT_EQ(d->IsCtlChecked(IDC_HOON_NONE), 0);
          EXPECT_EQ(d->IsCtlChecked(IDC_HOON_FIXED), 1);
          EXPECT_TRUE(d->IsCtlEnabled(IDC_HOON_THICKNESS));
          out = {hs::DialogAction::Ok, 0, ""};
          return true;
        default:
          return false;
      }
    }
  } clicks;
  ACD_KadaiRoute_GetHoon dlg(hs::app::mainFrame());
  clicks.d = &dlg;
  hs::setUiSession(&clicks);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Three requests mean that OK was the last one and closed the dialog; the default branch would
  // have raised the count to 4.
  EXPECT_EQ(clicks.step, 3);
  EXPECT_EQ(dlg.method, 1);
}

// ---- equipment-number symbol lists ---------------------------------------------------------------

TEST(KibanSymbols, KindsKeepTheirRecentListsApart) {
  // The symbol list is a global and this test has no host fixture, so the reset is what guarantees
  // kind 0 at the start.
  hs::resetAll();
  ACD_CKibanSymbolList& h = acdKibanSymbolList;
  EXPECT_EQ(h.kind, 0);
  h.SelectKind(6);
  EXPECT_EQ(h.fixed, (ACD_CSymbolArray{"T", "H", "W", "L", "FP", "PP"}));
  EXPECT_TRUE(h.recent.empty());
  h.SelectKind(5);
  EXPECT_EQ(h.fixed.size(), 25u);
  EXPECT_EQ(h.fixed.back(), "FCU");
  h.AddRecent("XY1");
  h.AddRecent("AC");   // a fixed symbol is not added
  h.AddRecent("XY2");
  h.AddRecent("XY1");  // moved to the head
  EXPECT_EQ(h.recent, (ACD_CSymbolArray{"XY1", "XY2"}));
  ACD_CSymbolArray before = h.recent;
  h.SelectKind(5);     // the current kind: nothing is re-saved
  // Although recent holds two symbols here, selecting kind 5 again leaves savedRecent5 empty:
  // saving happens on a change of kind.
  EXPECT_TRUE(h.savedRecent5.empty());
  // Leaving kind 5 puts its list aside and brings in that of kind 6, so S1 does not mix with XY1
  // and XY2. Going back restores the first list in its old order.
  h.SelectKind(6);
  h.AddRecent("S1");
  h.SelectKind(5);
  EXPECT_EQ(h.recent, before);
  EXPECT_EQ(h.savedRecent6, (ACD_CSymbolArray{"S1"}));
  // Twelve new symbols on top of XY1 and XY2 would make 14; the list is cut to 10 with the newest,
  // N11, at the head.
  for (int i = 0; i < 12; ++i) h.AddRecent("N" + std::to_string(i));
  EXPECT_EQ(h.recent.size(), 10u);
  EXPECT_EQ(h.recent.front(), "N11");
  // The old entry would make 26 if it were counted; the answer is the 25 fixed symbols.
  ACD_CSymbolArray out{"old"};
  EXPECT_EQ(h.GetFixedList(&out), 25);
}

TEST(KibanSymbols, RecordCopyStopsAtEachTerminator) {
  tagACD_KibanRec given{};
  std::strcpy(given.symbol, "FCU");
  std::strcpy(given.number, "12");
  std::strcpy(given.count, "3");
  given.sanitary = 1;
  ACD_KIBN dlg(given);
  tagACD_KibanRec out;
  // Filling the target with 'x' shows which bytes the copy touches. "FCU" and its terminator take
  // indexes 0 to 3, so index 4 must still be 'x'; "3" takes 0 and 1, so count[2] must be too.
  std::memset(&out, 'x', sizeof(out));
  dlg.GetKibanRec(&out);
  EXPECT_STREQ(out.symbol, "FCU");
  EXPECT_EQ(out.symbol[4], 'x');
  EXPECT_STREQ(out.number, "12");
  EXPECT_STREQ(out.count, "3");
  EXPECT_EQ(out.count[2], 'x');
  EXPECT_EQ(out.sanitary, 1);

  // Without a given record the strings are empty: one terminator is written at index 0 and the
  // byte after it keeps its 'x'.
  ACD_KIBN empty;
  std::memset(&out, 'x', sizeof(out));
  empty.GetKibanRec(&out);
  EXPECT_EQ(out.symbol[0], 0);
  EXPECT_EQ(out.symbol[1], 'x');
  EXPECT_EQ(out.number[0], 0);
  EXPECT_EQ(out.count[0], 0);
  EXPECT_EQ(out.count[1], 'x');
}

}  // namespace
