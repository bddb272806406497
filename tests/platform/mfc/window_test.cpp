// CWnd over the window tree: message maps routing commands and notifications, subclassed
// controls, handlers of the control itself, and temporary objects for plain windows.
#include <gtest/gtest.h>
#include "mfc/afx.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

// Builds a popup host window with child controls, drives them as a user would, and compares the
// lines that the message handlers append to this shared log. Host's map picks a handler by
// notification code and control id, while KeyedCombo takes its own notification once it is
// subclassed onto a combo box. Comparisons are mostly of the whole log, so both the order and the
// absence of extra lines count, and the log is cleared between phases. The last two tests look at
// wrapper objects and their lifetime instead.
std::vector<std::string> g_log;

// A combo box that handles its own selection change before the dialog sees it.
class KeyedCombo : public CComboBox {
 protected:
  afx_msg void OnSelChange() { g_log.push_back("combo: own selchange"); }
  DECLARE_MESSAGE_MAP()
};
// The reflected entry handles the selection change inside the control and ends its routing: Host
// has an entry for the same id, yet logs nothing while the object is attached.
BEGIN_MESSAGE_MAP(KeyedCombo, CComboBox)
  ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

class Host : public CWnd {
 public:
  LRESULT lastPrivate = 0;

 protected:
  afx_msg void OnEdit() { g_log.push_back("edit changed"); }
  afx_msg void OnEditLeft() { g_log.push_back("edit left"); }
  afx_msg void OnCombo() { g_log.push_back("combo selchange"); }
  // A range entry shares one handler among several ids, so the id arrives as an argument; both
  // ends of the range are included.
  afx_msg void OnButtons(UINT id) { g_log.push_back("button " + std::to_string(id)); }
  afx_msg void OnDelta(NMHDR* nm, LRESULT* result) {
    auto* ud = reinterpret_cast<NMUPDOWN*>(nm);
    g_log.push_back("delta " + std::to_string(ud->iDelta));
    *result = 1;   // refuse: the position stays
  }
  // The sum shows that both parameters arrive (3 + 4 gives 7), and the fixed 99 shows that the
  // handler's result travels back to SendMessage.
  afx_msg LRESULT OnPrivate(WPARAM wp, LPARAM lp) {
    lastPrivate = static_cast<LRESULT>(wp + static_cast<WPARAM>(lp));
    return 99;
  }
  afx_msg void OnClose() { g_log.push_back("close"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Host, CWnd)
  ON_EN_CHANGE(1031, OnEdit)
  ON_EN_KILLFOCUS(1031, OnEditLeft)
  ON_CBN_SELCHANGE(1041, OnCombo)
  ON_CBN_SELCHANGE(1039, OnCombo)
  ON_CONTROL_RANGE(BN_CLICKED, 1815, 1818, OnButtons)
  ON_NOTIFY(UDN_DELTAPOS, 1088, OnDelta)
  ON_MESSAGE(1223, OnPrivate)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

class WindowObjects : public HostTest {
 protected:
  // The log is global and outlives each fixture, so lines from an earlier test would break the
  // exact comparisons if it were not emptied here.
  void SetUp() override {
    HostTest::SetUp();
    g_log.clear();
    ASSERT_TRUE(host.Create(WC_DIALOGA, "bar", WS_POPUP, CRect(0, 0, 400, 30), nullptr, 0));
  }
  HWND add(const char* cls, DWORD style, int id) { return hs::createWindow(cls, "", WS_CHILD | WS_VISIBLE | style, host.m_hWnd, id); }
  Host host;
};

TEST_F(WindowObjects, MessageMapRoutesNotificationsByCodeAndId) {
  HWND edit = add(WC_EDITA, 0, 1031);
  HWND combo = add(WC_COMBOBOXA, CBS_DROPDOWNLIST, 1041);
  HWND other = add(WC_EDITA, 0, 1032);
  HWND buttons[] = {add(WC_BUTTONA, 0, 1815), add(WC_BUTTONA, 0, 1818), add(WC_BUTTONA, 0, 1819)};
  ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("空調"));

  ASSERT_TRUE(hs::setControlValue(edit, "300"));
  ASSERT_TRUE(hs::setControlValue(other, "1"));   // no entry for 1032
  ASSERT_TRUE(hs::setControlValue(combo, "空調"));
  for (HWND b : buttons) hs::pressControl(b);
  // One value set on the edit gives two lines, the change and then the loss of focus. Edit 1032
  // and button 1819 have no map entry and add none.
  EXPECT_EQ(g_log, (std::vector<std::string>{"edit changed", "edit left", "combo selchange", "button 1815", "button 1818"}));

  g_log.clear();
  HWND spin = add(UPDOWN_CLASSA, 0, 1088);
  ::SendMessageA(spin, UDM_SETPOS32, 0, 50);
  // With the default range of 100 down to 0, one step up from 50 proposes 49, so the handler sees
  // -1.
  ASSERT_TRUE(hs::spinControl(spin, 1));
  EXPECT_EQ(g_log, (std::vector<std::string>{"delta -1"}));
  EXPECT_EQ(::SendMessageA(spin, UDM_GETPOS32, 0, 0), 50);

  EXPECT_EQ(host.SendMessage(1223, 3, 4), 99);
  EXPECT_EQ(host.lastPrivate, 7);
  host.SendMessage(WM_CLOSE);
  EXPECT_EQ(g_log.back(), "close");
  EXPECT_TRUE(::IsWindow(host.m_hWnd));   // the handler did not pass WM_CLOSE on
}

TEST_F(WindowObjects, SubclassedControlHandlesItsOwnNotificationFirst) {
  HWND combo = add(WC_COMBOBOXA, CBS_DROPDOWNLIST, 1039);
  KeyedCombo keyed;
  ASSERT_TRUE(keyed.SubclassDlgItem(1039, &host));
  // Once attached, the permanent object is what a handle lookup returns, not a temporary wrapper.
  EXPECT_EQ(CWnd::FromHandle(combo), &keyed);
  keyed.AddString("角ダクト");
  keyed.AddString("丸ダクト");
  keyed.SetItemData(1, 0x41);
  ASSERT_TRUE(hs::setControlValue(combo, "丸ダクト"));
  EXPECT_EQ(g_log, (std::vector<std::string>{"combo: own selchange"}));
  EXPECT_EQ(keyed.GetCurSel(), 1);
  EXPECT_EQ(keyed.GetItemData(1), 0x41u);
  CString text;
  keyed.GetLBText(0, text);
  EXPECT_EQ(text, "角ダクト");
  EXPECT_EQ(keyed.UnsubclassWindow(), combo);
  EXPECT_EQ(keyed.m_hWnd, nullptr);
  g_log.clear();
  // Item 1 is still selected, so picking item 0 is a real change. With the object detached it now
  // reaches Host's entry for 1039.
  hs::setControlValue(combo, "#0");
  EXPECT_EQ(g_log, (std::vector<std::string>{"combo selchange"}));
}

TEST_F(WindowObjects, TemporaryObjectsServeThePlainControlCasts) {
  HWND edit = add(WC_EDITA, ES_READONLY, 1014);
  // UDS_AUTOBUDDY takes the window just before it in z-order as buddy, so the edit has to be added
  // first for the GetBuddy check below.
  add(UPDOWN_CLASSA, UDS_AUTOBUDDY, 1088);
  CWnd* w = host.GetDlgItem(1014);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_hWnd, edit);
  EXPECT_EQ(host.GetDlgItem(1014), w);   // the same wrapper each time
  EXPECT_EQ(host.GetDlgItem(4711), nullptr);
  auto* e = static_cast<CEdit*>(w);
  e->SetLimitText(5);
  EXPECT_EQ(e->GetLimitText(), 5u);
  EXPECT_TRUE(e->GetStyle() & ES_READONLY);
  e->SetWindowText("1250");
  e->SetSel(0, -1);
  int s = -1, t = -1;
  // An end of -1 selects to the end of the text, so the four characters of "1250" read back as 0
  // to 4.
  e->GetSel(s, t);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(t, 4);
  auto* spin = static_cast<CSpinButtonCtrl*>(host.GetDlgItem(1088));
  EXPECT_EQ(spin->GetBuddy(), w);
  spin->SetRange32(-5, 5);
  int lo, hi;
  spin->GetRange32(lo, hi);
  EXPECT_EQ(lo, -5);
  EXPECT_EQ(hi, 5);
  EXPECT_EQ(w->GetParent(), &host);
}

TEST_F(WindowObjects, DestroyingTheWindowLetsTheObjectGo) {
  // Reports through a pointer to a flag outside the object. PostNcDestroy must not delete the
  // object here, because the test keeps it on the stack.
  struct Tracked : CWnd {
    bool* gone;
    explicit Tracked(bool* g) : gone(g) {}
    void PostNcDestroy() override { *gone = true; }
  };
  bool gone = false;
  Tracked t(&gone);
  ASSERT_TRUE(t.Create(WC_STATICA, "x", WS_CHILD, CRect(0, 0, 1, 1), &host, 5));
  // Kept aside because the object's own handle is null after the destruction, and the old value is
  // needed for the lookups below.
  HWND h = t.m_hWnd;
  host.DestroyWindow();   // takes its children with it
  EXPECT_TRUE(gone);
  EXPECT_EQ(t.m_hWnd, nullptr);
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

}  // namespace
