// A modeless panel of the host's command bar, driven by control id as a session drives it:
// notifications reach the panel's handlers, keys and clicks pass its PreTranslateMessage first.
#include <gtest/gtest.h>
#include "mfc/afx.h"
#include "session.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"
#include "host_test.h"

namespace {

constexpr int kPanel = 4180;
enum { kWidth = 1031, kLevel = 1014, kLevelSpin = 1088, kKind = 1039, kSlope = 1051 };

HS_DIALOG_TEMPLATE({kPanel, "", WS_POPUP, {
    {kKind, WC_COMBOBOXA, "", CBS_DROPDOWNLIST, false, {"角ダクト", "丸ダクト", "配管"}, {2, 2, 45, 100}},
    {kWidth, WC_EDITA, "", ES_NUMBER, false, {}, {159, 2, 22, 12}},
    {kLevel, WC_EDITA, "", 0, false, {}, {315, 2, 32, 12}},
    {kLevelSpin, UPDOWN_CLASSA, "", UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, false, {}, {349, 2, 8, 12}},
    {kSlope, WC_COMBOBOXA, "", CBS_DROPDOWN, false, {"1/250", "1/100"}, {256, 2, 40, 100}},
    {1819, WC_BUTTONA, "UP", BS_PUSHBUTTON, true},
}, {0, 0, 530, 17}});

class RoutePanel : public CDialog {
 public:
  std::vector<std::string> log;
  int level = 0;
  bool escaped = false;
  CComboBox kindCombo;

  RoutePanel() : CDialog(kPanel) {}
  BOOL DestroyWindow() override {
    log.push_back("destroy");
    return CDialog::DestroyWindow();
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kKind, kindCombo); }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) escaped = true;
    // A press inside the focused level edit is dropped so that its selection stays.
    if (msg->message == WM_LBUTTONDOWN && ::GetFocus() == ::GetDlgItem(m_hWnd, kLevel) && msg->hwnd == ::GetFocus())
      return TRUE;
    return CDialog::PreTranslateMessage(msg);
  }
  void OnCancel() override { log.push_back("cancel"); }   // a panel is not closed by Esc
  afx_msg void OnWidth() {
    CString t;
    GetDlgItemText(kWidth, t);
    log.push_back("width " + t.str());
  }
  afx_msg void OnWidthLeft() { log.push_back("width left"); }
  afx_msg void OnLevelFocus() {
    static_cast<CEdit*>(GetDlgItem(kLevel))->SetSel(0, -1);
  }
  afx_msg void OnKind() { log.push_back("kind " + std::to_string(kindCombo.GetCurSel())); }
  afx_msg void OnSlopeLeft() {
    CString t;
    GetDlgItemText(kSlope, t);
    log.push_back("slope " + t.str());
  }
  afx_msg void OnLevelSpin(NMHDR* nm, LRESULT* result) {
    level += reinterpret_cast<NMUPDOWN*>(nm)->iDelta < 0 ? 100 : -100;
    SetDlgItemInt(kLevel, static_cast<UINT>(level));
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RoutePanel, CDialog)
  ON_EN_CHANGE(kWidth, OnWidth)
  ON_EN_KILLFOCUS(kWidth, OnWidthLeft)
  ON_EN_SETFOCUS(kLevel, OnLevelFocus)
  ON_CBN_SELCHANGE(kKind, OnKind)
  ON_CBN_KILLFOCUS(kSlope, OnSlopeLeft)
  ON_NOTIFY(UDN_DELTAPOS, kLevelSpin, OnLevelSpin)
END_MESSAGE_MAP()

class Panel : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    main = hs::createWindow("HostFrame", "host", WS_VISIBLE, nullptr, 0);
    hs::setMainWindow(main);
    ASSERT_TRUE(panel.Create(kPanel, AfxGetMainWnd()));
  }
  HWND control(int id) { return hs::findControl(hs::openDialog(kPanel), id); }
  HWND main = nullptr;
  RoutePanel panel;
};

TEST_F(Panel, CreatedHiddenOwnedByTheMainWindowAndFoundByTemplate) {
  EXPECT_EQ(hs::openDialog(kPanel), panel.m_hWnd);
  EXPECT_FALSE(panel.IsWindowVisible());
  EXPECT_EQ(::GetWindow(panel.m_hWnd, GW_OWNER), main);
  EXPECT_EQ(panel.kindCombo.GetCount(), 3);   // bound in OnInitDialog's data exchange
  EXPECT_FALSE(::IsWindowVisible(control(1819)));
  panel.ShowWindow(SW_SHOWNOACTIVATE);
  EXPECT_TRUE(::IsWindowVisible(control(kWidth)));
  EXPECT_FALSE(::IsWindowVisible(control(1819)));   // hidden in the template
  CRect r;
  ::GetWindowRect(control(kWidth), &r);
  EXPECT_EQ(r.left, 159 * 6 / 4);
}

TEST_F(Panel, ValuesSetByIdFireTheControlsNotifications) {
  ASSERT_TRUE(hs::setControlValue(control(kWidth), "500"));
  ASSERT_TRUE(hs::setControlValue(control(kKind), "配管"));
  ASSERT_TRUE(hs::setControlValue(control(kSlope), "1/75"));
  EXPECT_FALSE(hs::setControlValue(control(kWidth), "5a"));
  EXPECT_EQ(panel.log, (std::vector<std::string>{"width 500", "width left", "kind 2", "slope 1/75"}));
  ASSERT_TRUE(hs::setControlValue(control(kLevelSpin), "up"));
  ASSERT_TRUE(hs::spinControl(control(kLevelSpin), -3));
  EXPECT_EQ(panel.level, -200);
  EXPECT_EQ(panel.GetDlgItemInt(kLevel), static_cast<UINT>(-200));
}

TEST_F(Panel, KeysAndClicksPassThePanelFirst) {
  hs::pressKey(control(kWidth), VK_ESCAPE);
  EXPECT_TRUE(panel.escaped);
  EXPECT_EQ(panel.log, (std::vector<std::string>{"cancel"}));   // Esc is IDCANCEL for a dialog
  EXPECT_TRUE(::IsWindow(panel.m_hWnd));

  // A click into the focused level edit keeps the selection made when it got the focus ...
  HWND level = control(kLevel);
  ::SetWindowTextA(level, "1250");
  ::SetFocus(level);
  hs::clickWindow(level, {5, 5});
  auto* edit = static_cast<CEdit*>(CWnd::FromHandle(level));
  int s, e;
  edit->GetSel(s, e);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(e, 4);
  // ... while a click into another field moves the focus there as usual.
  hs::clickWindow(control(kWidth), {5, 5});
  EXPECT_EQ(::GetFocus(), control(kWidth));
}

TEST_F(Panel, DestroyWindowGoesThroughTheOverrideAndClosesThePanel) {
  panel.DestroyWindow();
  EXPECT_EQ(panel.log, (std::vector<std::string>{"destroy"}));
  EXPECT_EQ(hs::openDialog(kPanel), nullptr);
  EXPECT_EQ(panel.kindCombo.m_hWnd, nullptr);
  // The same object can build its window again.
  ASSERT_TRUE(panel.Create(kPanel, AfxGetMainWnd()));
  EXPECT_EQ(hs::openDialog(kPanel), panel.m_hWnd);
}

}  // namespace
