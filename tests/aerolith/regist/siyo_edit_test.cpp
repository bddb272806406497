// The value dialog of a design-data item: the value typed on several lines is stored as one line,
// 80 characters pass and 81 are refused with their message, and a record without an item takes
// no value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ACD_Siyo.h"
#include "host_test.h"
#include "win32/win32_internal.h"
#include "dialog_player.h"

namespace {

using A = hs::DialogAction;

using Ui = hs::test::ScriptedUser;

// One step of the scripted user. Ok and Cancel need neither control nor value, hence the defaults.
A act(A::Kind k, int control = 0, const std::string& v = "") {
  A a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

class SiyoEdit : public HostTest {
 protected:
  // The session is set once the host is up, and TearDown clears it before the host goes down, so
  // the host doesn't keep a pointer to the fixture's own member.
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&ui);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  // Returns the codes of the messages shown since the last call. It empties the whole event log,
  // so each pass of a loop sees just its own messages.
  std::vector<int64_t> keyed() {
    std::vector<int64_t> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(e.code);
    hs::clearEvents();
    return out;
  }
  // Has an item name, so a value is accepted; "UNIT-7" is the value that must survive a refusal.
  static ZSA_CAttrRec item() {
    ZSA_CAttrRec r;
    r.itemName = "型式";
    r.value = "UNIT-7";
    r.unitName = "";
    return r;
  }
  Ui ui;
};

TEST_F(SiyoEdit, TheValueIsStoredOnOneLine) {
  // Both line breaks are dropped with nothing put in their place.
  ui.actions = {act(A::Set, IDC_SIYOEDIT_VALUE, "UNIT-\r\n8\r\nB"), act(A::Ok)};
  ACD_CSiyoEditDlg dlg;
  dlg.m_attr = item();
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.m_attr.value, "UNIT-8B");
}

TEST_F(SiyoEdit, EightyCharactersPassAndEightyOneAreRefused) {
  for (size_t n : {80u, 81u}) {
    // At 81 characters Ok leaves the dialog open and Cancel ends it; at 80 Ok already closes it,
    // and the next pass replaces the leftover step.
    ui.actions = {act(A::Set, IDC_SIYOEDIT_VALUE, std::string(n, 'x')), act(A::Ok), act(A::Cancel)};
    ACD_CSiyoEditDlg dlg;
    dlg.m_attr = item();
    const INT_PTR r = dlg.DoModal();
    if (n == 80) {
      EXPECT_EQ(r, IDOK);
      EXPECT_EQ(dlg.m_attr.value.GetLength(), 80);
      EXPECT_TRUE(keyed().empty());
    } else {
      EXPECT_EQ(r, IDCANCEL);
      EXPECT_STREQ(dlg.m_attr.value, "UNIT-7");
      EXPECT_EQ(keyed(), std::vector<int64_t>{ACD_SIYOEDIT_MSG_TOO_LONG});
    }
  }
}

TEST_F(SiyoEdit, ARecordWithoutAnItemTakesNoValue) {
  ui.actions = {act(A::Set, IDC_SIYOEDIT_VALUE, "5"), act(A::Ok), act(A::Cancel)};
  // The record stays as constructed, without an item name, so Ok is refused and Cancel gives the
  // result.
  ACD_CSiyoEditDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_STREQ(dlg.m_attr.value, "");
}

}  // namespace
