// The tab control of a dialog, bound to a CTabCtrl as a dialog binds it: the program's calls, and
// a user's choice of a tab with the notifications the parent handles.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "mfc/afx.h"
#include "mfc/afxcmn.h"
#include "session.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"
#include "host_test.h"

namespace {

constexpr int kDialog = 4620;
constexpr int kTab = 1962;
constexpr int kEdit = 1031;

HS_DIALOG_TEMPLATE({kDialog, "", WS_POPUP, {
    {kTab, WC_TABCONTROLA, "Tab1", 0, false, {}, {4, 4, 195, 80}},
    {kEdit, WC_EDITA, "", 0, false, {}, {10, 30, 40, 12}},
}, {0, 0, 203, 182}});

class TabDialog : public CDialog {
 public:
  CTabCtrl tab;
  std::vector<std::string> log;
  bool refuse = false;

  TabDialog() : CDialog(kDialog) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kTab, tab); }
  afx_msg void OnChanging(NMHDR* nm, LRESULT* result) {
    log.push_back("leaving " + std::to_string(tab.GetCurSel()) + (nm->hwndFrom == tab.m_hWnd ? "" : " (from elsewhere)"));
    *result = refuse ? 1 : 0;
  }
  afx_msg void OnChange(NMHDR*, LRESULT* result) {
    log.push_back("now " + std::to_string(tab.GetCurSel()));
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TabDialog, CDialog)
  ON_NOTIFY(TCN_SELCHANGING, kTab, OnChanging)
  ON_NOTIFY(TCN_SELCHANGE, kTab, OnChange)
END_MESSAGE_MAP()

std::string textOf(const CTabCtrl& tab, int item) {
  char buf[64] = "?";
  TCITEMA t;
  t.mask = TCIF_TEXT;
  t.pszText = buf;
  t.cchTextMax = sizeof buf;
  return tab.GetItem(item, &t) ? buf : "<none>";
}

class TabControl : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    main = hs::createWindow("HostFrame", "host", WS_VISIBLE, nullptr, 0);
    hs::setMainWindow(main);
    ASSERT_TRUE(dlg.Create(kDialog, AfxGetMainWnd()));
    ASSERT_TRUE(dlg.tab.m_hWnd);
    dlg.ShowWindow(SW_SHOW);
  }
  void fill(std::initializer_list<const char*> texts) {
    int i = 0;
    for (const char* t : texts) {
      ASSERT_EQ(dlg.tab.InsertItem(i, t), i);
      ++i;
    }
  }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (int i = 0; i < dlg.tab.GetItemCount(); ++i) out.push_back(textOf(dlg.tab, i));
    return out;
  }
  HWND main = nullptr;
  TabDialog dlg;
};

TEST_F(TabControl, TheProgramsCallsKeepTheTabsAndTheSelection) {
  EXPECT_EQ(dlg.tab.GetItemCount(), 0);
  EXPECT_EQ(dlg.tab.GetCurSel(), -1);
  EXPECT_EQ(dlg.tab.SetCurSel(0), -1);   // nothing to select
  EXPECT_EQ(dlg.tab.InsertItem(5, "配管"), 0);   // past the end: appended
  EXPECT_EQ(dlg.tab.GetCurSel(), 0);             // the first tab is selected
  EXPECT_EQ(dlg.tab.InsertItem(0, "角ダクト"), 0);
  EXPECT_EQ(dlg.tab.GetCurSel(), 1);             // a tab before the selection moves it along
  EXPECT_EQ(dlg.tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 1, "丸ダクト", 0, 77), 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"角ダクト", "丸ダクト", "配管"}));
  EXPECT_EQ(dlg.tab.GetCurSel(), 2);
  EXPECT_EQ(dlg.tab.InsertItem(-1, "x"), -1);

  TCITEMA item;
  item.mask = TCIF_PARAM;
  ASSERT_TRUE(dlg.tab.GetItem(1, &item));
  EXPECT_EQ(item.lParam, 77);
  EXPECT_FALSE(dlg.tab.GetItem(3, &item));
  EXPECT_EQ(textOf(dlg.tab, -1), "<none>");
  // A text longer than the caller's buffer is cut, never overrun, and not inside a character.
  char small[6] = "?????";
  item.mask = TCIF_TEXT;
  item.pszText = small;
  item.cchTextMax = sizeof small;
  ASSERT_TRUE(dlg.tab.GetItem(0, &item));
  EXPECT_STREQ(small, "角ダ");
  item.pszText = const_cast<char*>("丸スリーブ");
  ASSERT_TRUE(dlg.tab.SetItem(1, &item));
  EXPECT_EQ(textOf(dlg.tab, 1), "丸スリーブ");

  // The program's selection is quiet: the parent hears nothing.
  EXPECT_EQ(dlg.tab.SetCurSel(0), 2);
  EXPECT_EQ(dlg.tab.SetCurSel(3), -1);
  EXPECT_EQ(dlg.tab.GetCurSel(), 0);
  EXPECT_TRUE(dlg.log.empty());

  // The tabs lie in one row, each as wide as its text and a margin.
  CRect r0, r1;
  ASSERT_TRUE(dlg.tab.GetItemRect(0, &r0));
  ASSERT_TRUE(dlg.tab.GetItemRect(1, &r1));
  EXPECT_EQ(r0, CRect(0, 2, 8 * 6 + 12, 20));
  EXPECT_EQ(r1.left, r0.right);
  EXPECT_EQ(r1.Width(), 10 * 6 + 12);
  EXPECT_FALSE(dlg.tab.GetItemRect(3, &r0));

  // A wrapper of the window (GetDlgItem's answer) and a plain message see the same tabs.
  auto* other = static_cast<CTabCtrl*>(dlg.GetDlgItem(kTab));
  EXPECT_EQ(other->GetItemCount(), 3);
  EXPECT_EQ(::SendMessageA(dlg.tab.m_hWnd, TCM_GETCURSEL, 0, 0), 0);

  // Deleting the selected tab leaves none selected; one before the selection moves it back.
  ASSERT_TRUE(dlg.tab.DeleteItem(0));
  EXPECT_EQ(dlg.tab.GetCurSel(), -1);
  dlg.tab.SetCurSel(1);
  ASSERT_TRUE(dlg.tab.DeleteItem(0));
  EXPECT_EQ(dlg.tab.GetCurSel(), 0);
  EXPECT_FALSE(dlg.tab.DeleteItem(4));
  ASSERT_TRUE(dlg.tab.DeleteAllItems());
  EXPECT_EQ(dlg.tab.GetItemCount(), 0);
  EXPECT_EQ(dlg.tab.GetCurSel(), -1);
}

TEST_F(TabControl, AUsersChoiceAsksTheParentAndTellsIt) {
  struct Case {
    const char* value;
    bool refuse;
    bool taken;
    int selected;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"#2", false, true, 2, {"leaving 0", "now 2"}},
      {"丸ダクト", false, true, 1, {"leaving 0", "now 1"}},
      {"#0", false, true, 0, {}},                       // the tab already selected: nothing to tell
      {"#1", true, true, 0, {"leaving 0"}},             // the parent keeps the current tab
      {"#3", false, false, 0, {}},                      // no such tab
      {"#", false, false, 0, {}},
      {"丸スリーブ", false, false, 0, {}},
      {"1", false, false, 0, {}},                       // a number alone is a text
  };
  fill({"角ダクト", "丸ダクト", "配管"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    dlg.tab.SetCurSel(0);
    dlg.log.clear();
    dlg.refuse = c.refuse;
    EXPECT_EQ(hs::setControlValue(dlg.tab.m_hWnd, c.value), c.taken);
    EXPECT_EQ(dlg.tab.GetCurSel(), c.selected);
    EXPECT_EQ(dlg.log, c.log);
  }
  // The choice is a click: the focus goes to the tab control.
  EXPECT_EQ(::GetFocus(), dlg.tab.m_hWnd);
  // A disabled tab control takes no choice.
  dlg.tab.EnableWindow(FALSE);
  dlg.refuse = false;
  EXPECT_FALSE(hs::setControlValue(dlg.tab.m_hWnd, "#1"));
  EXPECT_EQ(dlg.tab.GetCurSel(), 0);
}

TEST_F(TabControl, TheTabsGoWithTheWindow) {
  fill({"角ダクト", "配管"});
  dlg.DestroyWindow();
  EXPECT_EQ(dlg.tab.m_hWnd, nullptr);
  ASSERT_TRUE(dlg.Create(kDialog, AfxGetMainWnd()));
  EXPECT_EQ(dlg.tab.GetItemCount(), 0);
  EXPECT_EQ(dlg.tab.GetCurSel(), -1);
  // A tab control made by the program behaves the same.
  CTabCtrl made;
  ASSERT_TRUE(made.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 40), &dlg, 1963));
  EXPECT_EQ(made.InsertItem(0, "単管"), 0);
  EXPECT_EQ(static_cast<CTabCtrl*>(dlg.GetDlgItem(1963))->GetCurSel(), 0);
}

}  // namespace
