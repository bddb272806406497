// The window tree: relations, search by caption, text and state, destruction, and the two
// message paths (sent at once, posted to the queue).
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "win32/win32.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

std::string textOf(HWND h) {
  char buf[256];
  GetWindowTextA(h, buf, sizeof buf);
  return buf;
}

struct Seen {
  HWND wnd;
  UINT msg;
  WPARAM wp;
};
std::vector<Seen> g_seen;
LRESULT recordProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  g_seen.push_back({h, msg, wp});
  if (msg == WM_USER + 1) return 42;
  return DefWindowProcA(h, msg, wp, lp);
}

class WindowTree : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    g_seen.clear();
  }
};

TEST_F(WindowTree, ChildrenSiblingsOwnerAndParentFollowWindowsRules) {
  HWND main = hs::createWindow("HostFrame", "main", WS_OVERLAPPED | WS_VISIBLE, nullptr, 0);
  HWND bar = hs::createWindow("Bar", "bar", WS_CHILD | WS_VISIBLE, main, 10);
  HWND a = hs::createWindow(WC_EDITA, "a", WS_CHILD, bar, 1);
  HWND b = hs::createWindow(WC_EDITA, "b", WS_CHILD, bar, 2);
  HWND popup = hs::createWindow("Panel", "", WS_POPUP, a, 0);   // a parent that is not a child's

  EXPECT_EQ(GetWindow(bar, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);
  EXPECT_EQ(GetParent(a), bar);
  // A popup given a parent is a top-level window owned by that parent's top-level window.
  EXPECT_EQ(GetWindow(popup, GW_OWNER), main);
  EXPECT_EQ(GetParent(popup), main);
  EXPECT_EQ(GetParent(main), nullptr);
  EXPECT_EQ(GetDlgItem(bar, 2), b);
  EXPECT_EQ(GetDlgItem(main, 2), nullptr);   // only direct children
  EXPECT_EQ(hs::findControl(main, 2), b);
  EXPECT_EQ(GetDlgCtrlID(b), 2);
  EXPECT_TRUE(IsChild(main, b));
  EXPECT_FALSE(IsChild(main, popup));
}

// Pages of a dialog that repeat a control id: the control on the page shown is the one found; a
// control found only on hidden pages is still found (the first of them).
TEST_F(WindowTree, ARepeatedControlIdFindsTheOneShown) {
  HWND dlg = hs::createWindow("#32770", "dlg", WS_VISIBLE, nullptr, 0);
  HWND pages[3];
  HWND lists[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = hs::createWindow("#32770", "", WS_CHILD, dlg, 0);
    lists[i] = hs::createWindow("ListBox", "", WS_CHILD | WS_VISIBLE, pages[i], 3482);
  }
  EXPECT_EQ(hs::findControl(dlg, 3482), lists[0]) << "no page shown";
  for (int shown = 0; shown < 3; ++shown) {
    for (int i = 0; i < 3; ++i) ShowWindow(pages[i], i == shown ? SW_SHOW : SW_HIDE);
    EXPECT_EQ(hs::findControl(dlg, 3482), lists[shown]) << shown;
  }
  ShowWindow(lists[2], SW_HIDE);   // the shown page's own control hidden: the first of the id
  EXPECT_EQ(hs::findControl(dlg, 3482), lists[0]);
}

TEST_F(WindowTree, FindsCommandBoxByCaptionAmongChildrenAndOwnedWindows) {
  HWND main = hs::createWindow("HostFrame", "host", WS_VISIBLE, nullptr, 0);
  hs::setMainWindow(main);
  HWND view = hs::createWindow("View", "全体表示", WS_POPUP, nullptr, 0, main);
  HWND box = hs::createWindow("Bar", "ｺﾏﾝﾄﾞ入力", WS_POPUP, nullptr, 0, main);
  HWND other = hs::createWindow("Bar", "コマンド入力", WS_POPUP, nullptr, 0);

  EXPECT_EQ(hs::mainWindow(), main);
  EXPECT_EQ(FindWindowA(nullptr, "ｺﾏﾝﾄﾞ入力"), box);
  EXPECT_EQ(FindWindowA("bar", "コマンド入力"), other);   // class names ignore case
  EXPECT_EQ(FindWindowA(nullptr, "ｺﾏﾝﾄﾞ"), nullptr);     // captions match whole
  // Walking the top-level windows owned by the main window, as the command-box search does.
  std::vector<HWND> owned;
  for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (GetWindow(w, GW_OWNER) == main) owned.push_back(w);
  EXPECT_EQ(owned, (std::vector<HWND>{view, box}));
  EXPECT_EQ(FindWindowExA(nullptr, view, "Bar", nullptr), box);
}

TEST_F(WindowTree, TextIsCutWithoutSplittingDoubleByteCharacters) {
  HWND w = hs::createWindow("X", "ｽﾄｯｸ分類", 0, nullptr, 0);
  EXPECT_EQ(GetWindowTextLengthA(w), 8);
  char buf[8];
  // Seven bytes of room: "ｽﾄｯｸ" (4) and "分" (2) fit, "類" would be cut in half.
  EXPECT_EQ(GetWindowTextA(w, buf, 8), 6);
  EXPECT_STREQ(buf, "ｽﾄｯｸ分");
  EXPECT_TRUE(SetWindowTextA(w, "新"));
  EXPECT_EQ(textOf(w), "新");
}

TEST_F(WindowTree, ShowAndEnableReportThePreviousStateAndVisibilityNeedsTheParents) {
  HWND dlg = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
  HWND edit = hs::createWindow(WC_EDITA, "", WS_CHILD | WS_VISIBLE, dlg, 5);
  EXPECT_FALSE(IsWindowVisible(edit));   // its dialog is hidden
  EXPECT_FALSE(ShowWindow(dlg, SW_SHOWNOACTIVATE));
  EXPECT_TRUE(IsWindowVisible(edit));
  EXPECT_TRUE(ShowWindow(dlg, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(dlg));

  SetFocus(edit);
  EXPECT_FALSE(EnableWindow(edit, FALSE));   // was enabled
  EXPECT_EQ(GetFocus(), nullptr);            // a disabled window keeps no focus
  EXPECT_FALSE(IsWindowEnabled(edit));
  EXPECT_TRUE(EnableWindow(edit, TRUE));     // was disabled
  EXPECT_TRUE(IsWindowEnabled(edit));
  EXPECT_EQ(GetWindowLongA(edit, GWL_STYLE) & WS_DISABLED, 0);
}

TEST_F(WindowTree, DestroyRemovesChildrenOwnedWindowsFocusAndQueuedMessages) {
  HWND main = hs::createWindow("Frame", "", 0, nullptr, 0);
  HWND child = hs::createWindow("C", "", WS_CHILD, main, 1);
  HWND grand = hs::createWindow(WC_EDITA, "", WS_CHILD, child, 2);
  HWND owned = hs::createWindow("P", "", WS_POPUP, nullptr, 0, main);
  HWND keep = hs::createWindow("K", "", 0, nullptr, 0);
  hs::setWindowProc(child, recordProc);
  hs::setMainWindow(main);
  SetFocus(grand);
  PostMessageA(grand, WM_USER, 0, 0);
  PostMessageA(keep, WM_USER, 1, 0);
  g_seen.clear();

  EXPECT_TRUE(DestroyWindow(main));
  for (HWND h : {main, child, grand, owned}) EXPECT_FALSE(IsWindow(h));
  EXPECT_TRUE(IsWindow(keep));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(hs::mainWindow(), nullptr);
  ASSERT_EQ(hs::postedMessageCount(), 1u);
  hs::PostedMessage m;
  ASSERT_TRUE(hs::popPostedMessage(m));
  EXPECT_EQ(m.wnd, keep);
  // The child saw its WM_DESTROY before its final WM_NCDESTROY.
  ASSERT_GE(g_seen.size(), 2u);
  EXPECT_EQ(g_seen.front().msg, static_cast<UINT>(WM_DESTROY));
  EXPECT_EQ(g_seen.back().msg, static_cast<UINT>(WM_NCDESTROY));

  SetLastError(0);
  EXPECT_FALSE(DestroyWindow(main));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  // A new window never takes over a destroyed window's handle.
  HWND again = hs::createWindow("Frame", "", 0, nullptr, 0);
  for (HWND h : {main, child, grand, owned}) EXPECT_NE(again, h);
}

TEST_F(WindowTree, SendIsSynchronousAndPostWaitsInOrder) {
  HWND w = hs::createWindow("X", "", 0, nullptr, 0);
  hs::setWindowProc(w, recordProc);
  EXPECT_EQ(SendMessageA(w, WM_USER + 1, 7, 0), 42);
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].wp, 7u);

  g_seen.clear();
  EXPECT_TRUE(PostMessageA(w, WM_KEYDOWN, VK_RETURN, 0x1C0000));
  EXPECT_TRUE(PostMessageA(w, WM_COMMAND, 41008, 0));
  EXPECT_TRUE(g_seen.empty());   // nothing is delivered until the host empties the queue
  HWND h;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
  ASSERT_TRUE(hs::popPostedMessage(h, msg, wp, lp));
  EXPECT_EQ(msg, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(lp, 0x1C0000);
  ASSERT_TRUE(hs::popPostedMessage(h, msg, wp, lp));
  EXPECT_EQ(wp, 41008u);
  EXPECT_FALSE(hs::popPostedMessage(h, msg, wp, lp));

  HWND gone = hs::createWindow("X", "", 0, nullptr, 0);
  DestroyWindow(gone);
  EXPECT_FALSE(PostMessageA(gone, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTree, CommandTextIsCopiedAndLoggedWhenPosted) {
  HWND main = hs::createWindow("Frame", "", 0, nullptr, 0);
  static char buffer[256];
  std::strcpy(buffer, "reibai 501 ^100.000000,200.000000");
  ASSERT_TRUE(PostMessageA(main, hs::kCommandTextMessage, 2, reinterpret_cast<LPARAM>(buffer)));
  std::strcpy(buffer, "overwritten");   // the sender's buffer is reused before delivery

  ASSERT_EQ(hs::events().size(), 1u);
  const hs::Event& e = hs::events()[0];
  EXPECT_EQ(e.kind, "posted");
  EXPECT_EQ(e.code, hs::kCommandTextMessage);
  EXPECT_EQ(e.text, "reibai 501 ^100.000000,200.000000");
  hs::PostedMessage m;
  ASSERT_TRUE(hs::popPostedMessage(m));
  EXPECT_EQ(m.text, "reibai 501 ^100.000000,200.000000");
  EXPECT_EQ(m.wp, 2u);
}

TEST_F(WindowTree, FocusMovesWithKillAndSetFocusMessages) {
  HWND a = hs::createWindow("A", "", 0, nullptr, 0);
  HWND b = hs::createWindow("B", "", 0, nullptr, 0);
  hs::setWindowProc(a, recordProc);
  hs::setWindowProc(b, recordProc);
  EXPECT_EQ(SetFocus(a), nullptr);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  ASSERT_EQ(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[0].msg, static_cast<UINT>(WM_SETFOCUS));
  EXPECT_EQ(g_seen[1].wnd, a);
  EXPECT_EQ(g_seen[1].msg, static_cast<UINT>(WM_KILLFOCUS));
  EXPECT_EQ(g_seen[2].wnd, b);
}

TEST_F(WindowTree, EachWindowHasItsOwnInputMethodSwitch) {
  HWND dlg = hs::createWindow(WC_DIALOGA, "", WS_POPUP, nullptr, 0);
  HWND edit = hs::createWindow(WC_EDITA, "", WS_CHILD, dlg, 1072);
  HIMC imc = ImmGetContext(dlg);
  ASSERT_NE(imc, nullptr);
  EXPECT_FALSE(ImmGetOpenStatus(imc));
  EXPECT_TRUE(ImmSetOpenStatus(imc, TRUE));
  EXPECT_TRUE(ImmReleaseContext(dlg, imc));
  EXPECT_TRUE(ImmGetOpenStatus(ImmGetContext(dlg)));
  EXPECT_FALSE(ImmGetOpenStatus(ImmGetContext(edit)));
  DestroyWindow(dlg);
  EXPECT_EQ(ImmGetContext(dlg), nullptr);
  EXPECT_FALSE(ImmSetOpenStatus(imc, FALSE));
}

// Each handle answers for its own window among more windows than a dialog holds (so that
// windows made 256 apart meet in the tree's table of windows last found), after some have gone
// and others were made after them.
TEST_F(WindowTree, ManyWindowsAreEachFoundByHandleAndIdAfterOthersWent) {
  HWND main = hs::createWindow("Frame", "", 0, nullptr, 0);
  std::vector<HWND> kids;
  for (int i = 0; i < 700; ++i) kids.push_back(hs::createWindow("C", "", WS_CHILD | WS_VISIBLE, main, 1000 + i));
  for (HWND k : kids) ASSERT_TRUE(IsWindow(k));
  for (size_t i = 0; i < kids.size(); i += 3) EXPECT_TRUE(DestroyWindow(kids[i]));
  std::vector<HWND> later;
  for (int i = 0; i < 300; ++i) later.push_back(hs::createWindow("L", "", WS_CHILD, main, 5000 + i));
  for (size_t i = 0; i < kids.size(); ++i) {
    const bool kept = i % 3 != 0;
    EXPECT_EQ(IsWindow(kids[i]) != FALSE, kept) << i;
    EXPECT_EQ(GetDlgItem(main, 1000 + int(i)), kept ? kids[i] : nullptr) << i;
    if (kept) {
      EXPECT_EQ(GetDlgCtrlID(kids[i]), 1000 + int(i)) << i;
    }
  }
  for (size_t i = 0; i < later.size(); ++i) EXPECT_EQ(GetDlgCtrlID(later[i]), 5000 + int(i)) << i;
  hs::resetAll();
  for (HWND h : {kids[1], later[0]}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowTree, ResetLeavesAFreshTree) {
  HWND w = hs::createWindow("X", "", 0, nullptr, 0);
  hs::setMainWindow(w);
  PostMessageA(w, WM_USER, 0, 0);
  hs::resetAll();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(hs::mainWindow(), nullptr);
  EXPECT_EQ(hs::postedMessageCount(), 0u);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
}

}  // namespace
