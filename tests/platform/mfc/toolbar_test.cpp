// The toolbar control in a dialog: its buttons, images and sizes, a click that reaches the
// dialog as the button's command (and none while the button is disabled), the tooltips, and the
// version resource the common-control library reports.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "mfc/afx.h"
#include "mfc/afxresfind.h"
#include "mfc/afxtoolbar.h"
#include "session.h"
#include "win32/ctlimage.h"
#include "win32/win32_internal.h"
#include "win32/winver.h"
#include "mfc/afxwin_internal.h"
#include "host_test.h"

namespace {

constexpr int kDialog = 4621;
constexpr int kUp = 1253, kDown = 1254;

HS_DIALOG_TEMPLATE({kDialog, "", WS_POPUP, {}, {0, 0, 120, 40}});

// Thirteen images of 16 pixels side by side, 208 pixels wide and 15 high.
const HMODULE kModule = hs::registerBitmapResource("Bars.DLL", 601, 13 * 16, 15);

class BarDialog : public CDialog {
 public:
  std::vector<std::pair<int, HWND>> commands;
  BarDialog() : CDialog(kDialog) {}

 protected:
  // Records the command id from the low word and the sending window, then reports the command as
  // handled without passing it to CDialog.
  BOOL OnCommand(WPARAM wp, LPARAM lp) override {
    commands.push_back({LOWORD(wp), reinterpret_cast<HWND>(lp)});
    return TRUE;
  }
};

class Toolbar : public HostTest {
 protected:
  // The order matters: the main window must be set before AfxGetMainWnd can give the dialog its
  // owner, and the dialog needs its window before the toolbar can be created in it. A failed
  // ASSERT here makes gtest skip the test body.
  void SetUp() override {
    HostTest::SetUp();
    main = hs::createWindow("HostFrame", "host", WS_VISIBLE, nullptr, 0);
    hs::setMainWindow(main);
    ASSERT_TRUE(dlg.Create(kDialog, AfxGetMainWnd()));
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, RECT{0, 0, 0, 0}, &dlg, 0xE800));
  }
  // Expects the strip's first image at index 0, so it must run before any other bitmap is added
  // successfully. A downState of 0 leaves out TBSTATE_ENABLED and so disables the second button.
  void addTwo(BYTE downState = TBSTATE_ENABLED) {
    ASSERT_EQ(bar.AddBitmap(13, 601), 0);
    TBBUTTON b[2];
    b[0].iBitmap = 10;
    b[0].idCommand = kUp;
    b[0].fsState = TBSTATE_ENABLED;
    b[1].iBitmap = 11;
    b[1].idCommand = kDown;
    b[1].fsState = downState;
    ASSERT_TRUE(bar.AddButtons(2, b));
  }
  HWND main = nullptr;
  BarDialog dlg;
  CToolBarCtrl bar;
};

TEST_F(Toolbar, ButtonsStandSideBySideWithTheirImages) {
  ASSERT_NE(kModule, nullptr);
  // The failed call takes up no indexes: addTwo still gets 0 for its strip afterwards.
  EXPECT_EQ(bar.AddBitmap(4, 9999), -1);   // no such bitmap anywhere
  addTwo();
  EXPECT_EQ(bar.AddBitmap(13, 601), 13);   // a second strip follows the first's images
  EXPECT_EQ(bar.GetButtonCount(), 2);
  EXPECT_EQ(bar.CommandToIndex(kDown), 1);
  EXPECT_EQ(bar.CommandToIndex(77), -1);
  EXPECT_EQ(bar.ButtonImage(kUp), "bars.dll#601.10");
  EXPECT_EQ(bar.ButtonImage(kDown), "bars.dll#601.11");
  EXPECT_EQ(bar.ButtonImage(77), "");

  // A width of zero is refused. With 16 by 15 accepted, the second button's rectangle runs from 16
  // to 32.
  EXPECT_FALSE(bar.SetButtonSize(CSize(0, 15)));
  ASSERT_TRUE(bar.SetButtonSize(CSize(16, 15)));
  EXPECT_EQ(bar.GetButtonSize().cx, 16);
  RECT r0{}, r1{};
  ASSERT_TRUE(bar.GetItemRect(0, &r0));
  ASSERT_TRUE(bar.GetItemRect(1, &r1));
  EXPECT_EQ((std::vector<LONG>{r0.left, r0.top, r0.right, r0.bottom}), (std::vector<LONG>{0, 0, 16, 15}));
  EXPECT_EQ((std::vector<LONG>{r1.left, r1.right}), (std::vector<LONG>{16, 32}));
  EXPECT_FALSE(bar.GetItemRect(2, &r1));
  EXPECT_TRUE(bar.GetStyle() & TBSTYLE_FLAT);
}

TEST_F(Toolbar, AClickReachesTheDialogAsTheCommandOnlyWhileEnabled) {
  addTwo(0);   // the second button starts disabled
  EXPECT_TRUE(bar.IsButtonEnabled(kUp));
  EXPECT_FALSE(bar.IsButtonEnabled(kDown));
  // The buttons are found by their command ids and have handles of their own, which stay usable
  // below after the enabled states are swapped.
  HWND up = hs::findControl(dlg.m_hWnd, kUp), down = hs::findControl(dlg.m_hWnd, kDown);
  ASSERT_TRUE(up && down);
  EXPECT_TRUE(hs::pressControl(up));
  EXPECT_FALSE(hs::pressControl(down));
  // Two presses but one command: the press on the disabled button did not reach the dialog.
  ASSERT_EQ(dlg.commands.size(), 1u);
  EXPECT_EQ(dlg.commands[0].first, kUp);
  EXPECT_EQ(dlg.commands[0].second, bar.m_hWnd);   // from the toolbar, not from its button

  ASSERT_TRUE(bar.EnableButton(kDown, TRUE));
  ASSERT_TRUE(bar.EnableButton(kUp, FALSE));
  EXPECT_FALSE(bar.EnableButton(77, TRUE));
  EXPECT_FALSE(hs::pressControl(up));
  EXPECT_TRUE(hs::pressControl(down));
  ASSERT_EQ(dlg.commands.size(), 2u);
  EXPECT_EQ(dlg.commands[1].first, kDown);
}

TEST_F(Toolbar, TooltipsShowTheirToolsTextOnlyWhenActive) {
  addTwo();
  bar.SetButtonSize(CSize(16, 15));
  CToolTipCtrl tips;
  EXPECT_FALSE(tips.AddTool(&bar, "x"));   // no window yet
  ASSERT_TRUE(tips.Create(&bar));
  RECT r{};
  // The tool covers the second button's rectangle, x from 16 to 32. So the point (20, 5) lies
  // inside it, while (5, 5) falls on the first button.
  bar.GetItemRect(1, &r);
  // Here 19 is the text's id, kept beside the text itself, and kDown is the tool's id by which
  // FindTool looks it up.
  ASSERT_TRUE(tips.AddTool(&bar, 19, "１つ下に移動", &r, kDown));
  bar.SetToolTips(&tips);
  EXPECT_EQ(bar.GetToolTips(), &tips);
  EXPECT_EQ(tips.TextAt(&bar, POINT{20, 5}), "");   // not active yet
  tips.Activate(TRUE);
  EXPECT_EQ(tips.TextAt(&bar, POINT{20, 5}), "１つ下に移動");
  EXPECT_EQ(tips.TextAt(&bar, POINT{5, 5}), "");    // the first button has no tool
  ASSERT_NE(tips.FindTool(&bar, kDown), nullptr);
  EXPECT_EQ(tips.FindTool(&bar, kDown)->textId, 19u);
  tips.DestroyWindow();
}

TEST(FileVersion, TheCommonControlLibraryReportsItsVersion) {
  // This test has no fixture, and the file versions are shared state, so it resets them itself at
  // the start and again at the end.
  hs::resetAll();
  // Starts at a value other than zero so that the check below proves the call wrote to it.
  DWORD handle = 7;
  const DWORD size = GetFileVersionInfoSizeA("C:\\Windows\\System32\\COMCTL32.DLL", &handle);
  ASSERT_GT(size, 0u);
  EXPECT_EQ(handle, 0u);
  std::vector<unsigned char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA("comctl32.dll", 0, size, block.data()));
  // Four bytes cannot hold the version block, so the call fails instead of filling part of it.
  EXPECT_FALSE(GetFileVersionInfoA("comctl32.dll", 0, 4, block.data()));
  void* value = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo", &value, &length));
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
  // The high word is the major version and the low word the minor one: 0x00060000 is 6.0, and
  // 0x00040046 further down is 4.70.
  EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionMS, 0x00060000u);
  EXPECT_EQ(GetFileVersionInfoSizeA("aerolith.dll", &handle), 0u);

  hs::setFileVersion("Comctl32.dll", 0x00040046, 0);
  // The block is a copy taken earlier, so it has to be fetched and queried again to show the new
  // version.
  ASSERT_TRUE(GetFileVersionInfoA("comctl32.dll", 0, size, block.data()));
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length));
  EXPECT_EQ(static_cast<VS_FIXEDFILEINFO*>(value)->dwFileVersionMS, 0x00040046u);
  // A version of zero makes the library report no version resource at all, so the size becomes 0.
  // The reset below brings the default back.
  hs::setFileVersion("comctl32.dll", 0, 0);
  EXPECT_EQ(GetFileVersionInfoSizeA("comctl32.dll", &handle), 0u);
  hs::resetAll();
  EXPECT_GT(GetFileVersionInfoSizeA("comctl32.dll", &handle), 0u);
}

}  // namespace
