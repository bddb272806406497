// Command chaining through the host's windows: the command text posted with message 1724 or
// typed into the command-input box with Enter, the search for that box, the input history.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>
#include "ACC_FigNode.h"
#include "mfc/afxwin.h"
#include "AcmdCmdLine.h"
#include "AcmdDriver.h"
#include "ACMDSRCH.h"
#include "framekit.h"
#include "hostapp.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

std::vector<hs::PostedMessage> takePosted() {
  std::vector<hs::PostedMessage> out;
  hs::PostedMessage m;
  while (hs::popPostedMessage(m)) out.push_back(m);
  return out;
}

HWND child(const char* cls, const char* caption, HWND parent, DWORD style = 0) {
  return hs::createWindow(cls, caption, WS_CHILD | WS_VISIBLE | style, parent, 0);
}

class Chaining : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    main = hs::createWindow("HostFrame", "host", WS_POPUP | WS_VISIBLE, nullptr, 0);
    hs::setMainWindow(main);
  }
  // The host's command bar: main > bar > box captioned as the command input > edit.
  HWND commandBox(const char* caption = "ｺﾏﾝﾄﾞ入力", HWND under = nullptr) {
    HWND bar = child("Bar", "", under ? under : main);
    HWND box = child("Box", caption, bar);
    return child("Edit", "", box);
  }
  HWND main = nullptr;
};

TEST_F(Chaining, AnArgumentGoesByMessageToTheMainWindow) {
  HWND edit = commandBox();
  Acd_RouteCmdLineBase route;
  route.argText.Format("^%f,%f", 100.0, 200.0);
  ASSERT_TRUE(route.PostCommandLine());
  EXPECT_TRUE(route.IsPosted());
  auto posted = takePosted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].wnd, main);
  EXPECT_EQ(posted[0].msg, 1724u);
  EXPECT_EQ(posted[0].wp, 2u);
  EXPECT_EQ(posted[0].text, "reibai 501 ^100.000000,200.000000");
  char text[64];
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "");   // the box is left alone
}

TEST_F(Chaining, ABareTextIsTypedIntoTheBoxWithEnter) {
  HWND edit = commandBox();
  Acd_ReibaiCmdLineBase reibai;
  ASSERT_TRUE(reibai.PostCommandLine());
  char text[64];
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "route 501");
  auto posted = takePosted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].wnd, edit);
  EXPECT_EQ(posted[0].msg, UINT(WM_KEYDOWN));
  EXPECT_EQ(posted[0].wp, WPARAM(VK_RETURN));
  EXPECT_EQ(posted[0].lp, LPARAM(0x1C0000));
}

TEST_F(Chaining, WithoutACommandBoxNothingIsSent) {
  Acd_RouteCmdLineBase route;
  route.argText = "^1.0,2.0";
  EXPECT_FALSE(route.PostCommandLine());
  EXPECT_FALSE(route.IsPosted());
  EXPECT_TRUE(takePosted().empty());

  hs::setMainWindow(nullptr);
  EXPECT_EQ(acmdPostMainCommand(41008), 0);
  EXPECT_FALSE(acmdSendCommandLine("route 501", true));
}

TEST_F(Chaining, ATextTooLongForTheStaticBufferIsRefused) {
  commandBox();
  std::string text = "subset 502 " + std::string(245, 'x');   // 256 bytes
  EXPECT_FALSE(acmdSendCommandLine(text.c_str(), true));
  text.pop_back();                                             // 255 bytes and the terminator fit
  EXPECT_TRUE(acmdSendCommandLine(text.c_str(), true));
  auto posted = takePosted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].text, text);
}

TEST_F(Chaining, TheCommandBoxIsFoundByCaptionUnderTheMainWindowOrInItsOwnedWindows) {
  struct Case {
    const char* what;
    const char* caption;
    bool owned;          // in a window owned by the main window, captioned like the box
    const char* ownerCaption;
    bool found;
  } cases[] = {
      {"half-width caption", "ｺﾏﾝﾄﾞ入力", false, "", true},
      {"full-width caption", "コマンド入力", false, "", true},
      {"any caption, second search", "入力", false, "", true},
      {"an owned window captioned as the box", "コマンド入力", true, "コマンド入力", true},
      {"an owned window of another caption", "ｺﾏﾝﾄﾞ入力", true, "ツール", true},
      {"an owned whole-view window is never searched", "ｺﾏﾝﾄﾞ入力", true, "全体表示ウィンドウ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hs::resetAll();
    main = hs::createWindow("HostFrame", "host", WS_POPUP, nullptr, 0);
    hs::setMainWindow(main);
    HWND under = c.owned ? hs::createWindow("Float", c.ownerCaption, WS_POPUP, nullptr, 0, main) : nullptr;
    HWND edit = commandBox(c.caption, under);
    EXPECT_EQ(acmdFindCommandEdit(), c.found ? edit : nullptr);
  }
}

TEST_F(Chaining, ReadOnlyOrDisabledEditsAreSkippedAndComboBoxesOfferTheirEdit) {
  HWND bar = child("Bar", "", main);
  HWND box = child("Box", "ｺﾏﾝﾄﾞ入力", bar);
  HWND readOnly = child("Edit", "", box, ES_READONLY);
  HWND disabled = child("Edit", "", box, WS_DISABLED);
  HWND combo = child("ComboBox", "", box, CBS_DROPDOWN);
  HWND inner = GetWindow(combo, GW_CHILD);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(acmdFindCommandEdit(), inner);
  (void)readOnly;
  (void)disabled;

  // A box of another caption under the main window is taken only when none is captioned so.
  hs::resetAll();
  main = hs::createWindow("HostFrame", "host", WS_POPUP, nullptr, 0);
  hs::setMainWindow(main);
  HWND other = commandBox("その他");
  HWND captioned = commandBox("コマンド入力");
  EXPECT_EQ(acmdFindCommandEdit(), captioned);
  EXPECT_NE(other, captioned);
}

TEST_F(Chaining, SentTextsLeaveTheInputHistoryAgain) {
  commandBox();
  auto& history = BGB_sCSys.execStatus;
  {
    Acd_RouteCmdLineBase route;
    ASSERT_TRUE(route.PostCommandLine());
    history.AddInputHistory("REIBAI 501");   // the host keeps it in upper case
    route.ClearPosted();
    EXPECT_FALSE(route.IsPosted());
    EXPECT_TRUE(history.InputHistory().empty());
    route.ClearPosted();                     // nothing posted: nothing removed
  }
  {
    Acd_ReibaiCmdLineBase reibai;
    ASSERT_TRUE(reibai.PostCommandLine());
    history.AddInputHistory("route 501");
    history.AddInputHistory("bsubset 501");
  }   // the panel goes: its text goes from the history
  ASSERT_EQ(history.InputHistory().size(), 1u);
  EXPECT_EQ(history.InputHistory()[0], "bsubset 501");

  Acd_RouteCmdLineBase neverPosted;
  history.AddInputHistory("reibai 501");
  EXPECT_TRUE(neverPosted.DeleteFromHistory());
  EXPECT_FALSE(neverPosted.DeleteFromHistory());
}

TEST_F(Chaining, ThePanelsPostTheirMenuCommand) {
  Acd_RouteCmdLineBase route;
  EXPECT_EQ(route.PostCommandId(), 1);
  auto posted = takePosted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].wnd, main);
  EXPECT_EQ(posted[0].msg, UINT(WM_COMMAND));
  EXPECT_EQ(posted[0].wp, WPARAM(41008));
}

TEST_F(Chaining, TheCancelQuestionAnswersOkOnly) {
  EXPECT_EQ(acmdAskCancel(), 0);   // nobody answers: the default button, Cancel
  const hs::Event& box = hs::events().back();
  EXPECT_EQ(box.kind, "msgbox");
  EXPECT_EQ(box.text, "処理を中止しますか？");
  EXPECT_EQ(box.code, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
  EXPECT_EQ(box.answer, "cancel");
}

}  // namespace

namespace {

// The subset command finds its parent window through the calling thread: the host's main
// window on the user-interface thread, none on a worker thread without a thread object.
TEST_F(Chaining, TheMainWindowOfTheCallingThreadIsTheHostsOnTheUserInterfaceThreadOnly) {
  CWnd* found = accGetMainWnd();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->m_hWnd, main);
  CWnd* onWorker = found;
  std::thread([&] { onWorker = accGetMainWnd(); }).join();
  EXPECT_EQ(onWorker, nullptr);
}

TEST_F(Chaining, TheFocusGoesBackToTheCommandWindowOrElseTheMainWindow) {
  HWND view = child("View", "", main);
  SetFocus(view);
  EXPECT_EQ(accFocusMainWnd(), view);
  EXPECT_EQ(GetFocus(), main);

  HWND cmd = child("Cmd", "", main);
  BGB_sCSys.cmdWnd = cmd;
  accFocusMainWnd();
  EXPECT_EQ(GetFocus(), cmd);

  hs::setMainWindow(nullptr);
  SetFocus(view);
  EXPECT_EQ(accFocusMainWnd(), nullptr);
  EXPECT_EQ(GetFocus(), view);
  BGB_sCSys.cmdWnd = nullptr;
}

}  // namespace

// The host takes the texts up as it would from a user: the named command starts at its step.
namespace {

class ChainingThroughHost : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::app::ensureWindows();
    hs::wizard::addLookup("aerolith", [](BCD_CmdSearchItem* r) {
      return Aerolith_Search(reinterpret_cast<tagACMD_SearchItem*>(r));
    });
    // The state matrix refuses the first step: the start shows without running a step.
    hs::wizard::refuseMatrix(5);
  }
  void TearDown() override { EXPECT_TRUE(hs::wizard::takeErrors().empty()); HostTest::TearDown(); }
  static const hs::Event* started() {
    for (const auto& e : hs::events())
      if (e.kind == "command") return &e;
    return nullptr;
  }
};

TEST_F(ChainingThroughHost, TheRoutePanelStartsTheRefrigerantCommandByMessage) {
  Acd_RouteCmdLineBase route;
  route.argText.Format("^%f,%f", 100.0, 200.0);
  ASSERT_TRUE(route.PostCommandLine());
  EXPECT_GE(hs::app::deliverPosted(), 1);
  const hs::Event* e = started();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->detail, "reibai");
  EXPECT_EQ(e->code, 501);
}

TEST_F(ChainingThroughHost, TheRefrigerantPanelTypesTheRouteCommandAndLeavesNoHistory) {
  Acd_ReibaiCmdLineBase reibai;
  ASSERT_TRUE(reibai.PostCommandLine());
  EXPECT_GE(hs::app::deliverPosted(), 1);
  const hs::Event* e = started();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->detail, "route");
  EXPECT_EQ(e->code, 501);
  const auto& history = BGB_sCSys.execStatus.InputHistory();
  auto count = [&] { return std::count(history.begin(), history.end(), std::string("route 501")); };
  EXPECT_EQ(count(), 1);   // the host kept the typed text
  reibai.ClearPosted();
  EXPECT_EQ(count(), 0);
}

}  // namespace
