// The session engine: verbs, failures with file and line, and the answers it gives the host.
#include <gtest/gtest.h>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <random>
#include <sstream>
#include "figstore.h"
#include "framekit.h"
#include "hostapp.h"
#include "session.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

class SessionEngine : public HostTest {
 protected:
  void SetUp() override { HostTest::SetUp(); }
  void TearDown() override {
    hs::wizard::end();
    hs::resetAll();
  }
  // Runs a script; returns the error output (empty when it passed).
  std::string run(hs::app::Session& s, const std::string& script) {
    std::ostringstream err;
    bool ok = s.runText("t.session", script, err);
    EXPECT_EQ(ok, err.str().empty());
    return err.str();
  }
};

TEST_F(SessionEngine, FailuresNameFileAndLine) {
  hs::app::Session s;
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"# comment\n\nfrobnicate\n", "t.session:3: unknown verb \"frobnicate\""},
      {"load hstestplug\npoint 0 0\n", "t.session:2: point: no command is running"},
      {"point 0\n", "t.session:1: point: wrong number of arguments"},
      {"point a 0\n", "t.session:1: point: \"a\" is not a number"},
      {"key left\n", "t.session:1: key: unknown key \"left\""},
      {"answer maybe\n", "t.session:1: answer: unknown answer \"maybe\""},
      {"set nothing 1\n", "t.session:1: set: unknown name \"nothing\""},
      {"value \"1/100\n", "t.session:1: unterminated quoted text"},
      {"panel 1031 5\n", "t.session:1: panel: no panel is open"},
      {"dialog 4122 wobble\n", "t.session:1: dialog: expected"},
      {"expect figures 1\n", "t.session:1: expected 1 figures, found 0"},
      {"expect message 0x50040048\n", "t.session:1: expected message 0x50040048, none was shown"},
      {"expect posted \"route 501\"\n", "t.session:1: expected posted \"route 501\", not found"},
      {"expect diag 0x25010003\n", "t.session:1: expected diagnostic 0x25010003, not logged"},
      {"expect command tline\n", "t.session:1: expected command \"tline\" to run, none runs"},
      {"expect nothing\n", "t.session:1: expect: unknown check \"nothing\""},
      {"load hstestplug\nrun nosuch\n", "t.session:2: command \"nosuch\" not found (error 0x25010003)"},
  };
  for (const Case& c : cases) {
    std::string err = run(s, c.script);
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
  }
  EXPECT_EQ(run(s, "\xEF\xBB\xBF# saved with a byte-order mark\nexpect idle\n"), "");
}

TEST_F(SessionEngine, QueuedAnswersGoToTheNextBoxes) {
  hs::app::Session s;
  ASSERT_EQ(run(s, "answer no\nanswer cancel\n"), "");
  EXPECT_EQ(MessageBoxA(nullptr, "a", "b", MB_YESNO), IDNO);
  bmsgSet(0x50040048, 4, nullptr, 0);
  EXPECT_EQ(bmsgDispMsgBox(0), IDCANCEL);
  EXPECT_EQ(MessageBoxA(nullptr, "a", "b", MB_YESNO | MB_DEFBUTTON2), IDNO);   // nothing left: default
  ASSERT_EQ(run(s, "expect message 0x50040048 cancel\n"), "");
}

TEST_F(SessionEngine, DialogActionsAreKeptPerTemplate) {
  hs::app::Session s;
  // session files are UTF-8
  const char* script = reinterpret_cast<const char*>(
      u8"dialog 4122 set 1049 \"ｽﾄｯｸ 2\"\ndialog 4665 ok\ndialog 4122 press 1828\ndialog 4122 cancel\n");
  ASSERT_EQ(run(s, script), "");
  hs::DialogAction a;
  ASSERT_TRUE(s.nextDialogAction(4122, a));
  EXPECT_EQ(a.kind, hs::DialogAction::Set);
  EXPECT_EQ(a.control, 1049);
  EXPECT_EQ(a.value, "ｽﾄｯｸ 2");   // CP932, as the dialog's controls hold it
  ASSERT_TRUE(s.nextDialogAction(4122, a));
  EXPECT_EQ(a.kind, hs::DialogAction::Press);
  ASSERT_TRUE(s.nextDialogAction(4122, a));
  EXPECT_EQ(a.kind, hs::DialogAction::Cancel);
  EXPECT_FALSE(s.nextDialogAction(4122, a));
  ASSERT_TRUE(s.nextDialogAction(4665, a));
  EXPECT_EQ(a.kind, hs::DialogAction::Ok);
  EXPECT_FALSE(s.nextDialogAction(1, a));
}

TEST_F(SessionEngine, HostValuesAndScriptedRefusal) {
  hs::app::Session s;
  s.setDataDir("data/root");
  EXPECT_STREQ(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip(), "data/root\\");
  EXPECT_STREQ(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip(), "data/root\\");
  ASSERT_EQ(run(s, "set curEquip 6\nset levelStep 50\nset coordAngle 30\n"), "");
  EXPECT_EQ(BGB_sCSys.curEquip, 6);
  EXPECT_EQ(BGB_sCSys.levelStep, 50);
  EXPECT_EQ(BGB_sCSys.GetCoordAngle(), 30);
  // a refused step: the command does not start, its driver reports, the session goes on
  ASSERT_EQ(run(s, "load hstestplug\nset stepRefusal 0x2103000F\nrun tline\nexpect idle\nrun tline\n"
                   "expect command tline\n"), "");
  EXPECT_EQ(GetLastError(), 0x2103000Fu);
}

TEST_F(SessionEngine, PanelControlsAreSetByIdAsAUserWould) {
  hs::app::Session s;
  HWND panel = hs::createWindow(WC_DIALOGA, "", WS_CHILD | WS_VISIBLE, bwndGetMainFrame(nullptr), 4180);
  HWND edit = hs::createWindow(WC_EDITA, "", WS_CHILD | WS_VISIBLE, panel, 1031);
  HWND locked = hs::createWindow(WC_EDITA, "", WS_CHILD | WS_VISIBLE | ES_READONLY, panel, 1032);
  (void)locked;
  EXPECT_EQ(hs::app::openPanel(), panel);
  ASSERT_EQ(run(s, "panel 1031 2800\n"), "");
  char buf[16];
  GetWindowTextA(edit, buf, sizeof buf);
  EXPECT_STREQ(buf, "2800");
  EXPECT_NE(run(s, "panel 1032 5\n").find("does not take"), std::string::npos);
  EXPECT_NE(run(s, "panel 1099 5\n").find("has no control 1099"), std::string::npos);
  ShowWindow(panel, SW_HIDE);
  EXPECT_EQ(hs::app::openPanel(), nullptr);
  // a modeless dialog made with the main window as its parent is a popup that the main frame owns
  HWND popup = hs::createWindow(WC_DIALOGA, "", WS_POPUP | WS_VISIBLE, bwndGetMainFrame(nullptr), 4702);
  hs::createWindow(WC_EDITA, "", WS_CHILD | WS_VISIBLE, popup, 1001);
  ShowWindow(panel, SW_SHOW);
  EXPECT_EQ(hs::app::openPanel(), popup);   // opened last
  ASSERT_EQ(run(s, "panel 1001 7\n"), "");
  DestroyWindow(popup);
  EXPECT_EQ(hs::app::openPanel(), panel);
}

TEST_F(SessionEngine, DrawingFilesAndExports) {
  hs::app::Session s;
  std::string dir = ::testing::TempDir() + "hs_session_files/";
  std::string script = "load hstestplug\nnew\nanswer yes\nrun tline\npoint 0 0\npoint 10 0\nkey escape\n"
                       "save " + dir + "d.db\njson " + dir + "out/d.json\nnew\nexpect figures 0\nopen " + dir +
                       "d.db\nexpect figures kind 0x500 1\n";
  ASSERT_EQ(run(s, script), "");
  EXPECT_NE(run(s, "open " + dir + "missing.db\n").find("t.session:1: open"), std::string::npos);
  // file names stay as the session wrote them (UTF-8), as on the command line
  const std::string name = reinterpret_cast<const char*>(u8"図面");
  ASSERT_EQ(run(s, "save " + dir + name + ".db\njson \"" + dir + name + " 1.json\"\nopen " + dir + name + ".db\n"), "");
  EXPECT_TRUE(std::filesystem::exists(dir + name + ".db"));
  EXPECT_TRUE(std::filesystem::exists(dir + name + " 1.json"));
}

TEST_F(SessionEngine, NumbersOutsideTheirFieldAreRefusedNotWrapped) {
  hs::app::Session s;
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"point 1e400 0", "point: \"1e400\" is not a number"},
      {"point nan 0", "point: \"nan\" is not a number"},
      {"move inf 0", "move: \"inf\" is not a number"},
      {"event 0x1FFFFFFFF", "event: \"0x1FFFFFFFF\" is not an event word"},
      {"event 1e300", "is not an event word"},
      {"event 0xFFFFFFFFFFFFFFFFFFFF", "is not an event word"},
      {"pick 4294967297", "pick: \"4294967297\" is not a figure id"},
      {"pick 1.5", "is not a figure id"},
      {"panel 99999999999 1", "panel: \"99999999999\" is not a control id"},
      {"dialog 1e19 ok", "dialog: expected"},
      {"dialog 4665 press 1e19", "dialog: expected"},
      {"set curZid 40000", "set: curZid takes a whole number from -32768 to 32767"},
      {"set curEquip 1e30", "set: curEquip takes a whole number"},
      {"set stepRefusal -1", "set: stepRefusal takes a whole number from 0 to 4294967295"},
      {"expect figures 1e300", "expect: bad arguments"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(s.runLine(c.line, error)) << c.line;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.line << " -> " << error;
  }
  std::string error;
  EXPECT_TRUE(s.runLine("set stepRefusal 0xFFFFFFFF", error)) << error;
  EXPECT_TRUE(s.runLine("set levelStep 1e300", error)) << error;
}

TEST_F(SessionEngine, CommandLeftWaitingIsEndedAndNamedAtTheEnd) {
  hs::app::Session s;
  std::ostringstream note;
  EXPECT_TRUE(s.finish("t.session", note));
  EXPECT_EQ(note.str(), "");   // nothing runs: nothing to say
  ASSERT_EQ(run(s, "load hstestplug\nrun tline\npoint 0 0\n"), "");
  ASSERT_TRUE(hs::wizard::active());
  EXPECT_TRUE(s.finish("t.session", note));
  EXPECT_EQ(note.str(), "t.session: end of the session while command \"tline\" waits at step 501; the command is ended\n");
  EXPECT_FALSE(hs::wizard::active());
}

TEST_F(SessionEngine, MessagesThatNeverStopFailTheStepInsteadOfHanging) {
  hs::app::Session s;
  HWND echo = hs::createWindow("Echo", "", WS_CHILD, bwndGetMainFrame(nullptr), 7);
  hs::setWindowProc(echo, [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    if (msg == WM_USER) PostMessageA(h, WM_USER, wp, lp);   // posts itself again on every message
    return 0;
  });
  PostMessageA(echo, WM_USER, 0, 0);
  std::string error;
  EXPECT_FALSE(s.runLine("expect idle", error));
  EXPECT_EQ(error, "the message queue does not settle");
  DestroyWindow(echo);   // its queued message goes with it
  EXPECT_TRUE(s.runLine("expect idle", error)) << error;
}

// Random lines, from well-formed verbs with random arguments to raw bytes, must only ever pass
// or fail with a message: no crash, no hang, no failure without a reason.
TEST_F(SessionEngine, RandomLinesOnlyEverPassOrReportAnError) {
  hs::app::Session s;
  std::string error;
  ASSERT_TRUE(s.runLine("load hstestplug", error)) << error;
  // no verbs that touch files or libraries: the arguments are random
  const char* verbs[] = {"new",   "run",   "point",  "value", "pick",    "move",   "key",
                         "event", "panel", "dialog", "answer", "set",    "expect", "suspend",
                         "resume", "tline", "#",     "\"",     "frobnicate"};
  const char* words[] = {"tline", "501", "502", "0", "-1", "1e308", "1e400", "0x", "0xFFFFFFFF", "nan",
                         "enter", "escape", "choice", "back", "yes", "no", "ok", "figures", "kind", "code",
                         "message", "set", "press", "curZid", "stepRefusal", "\"a b", "\"\"", "#", "fig#3",
                         "#0", "4665", "1001", "\xff\xfe", "\x83", "\xef\xbd\xbd"};
  std::mt19937 rng(20261218);
  auto pick = [&](auto& table) { return std::string(table[rng() % std::size(table)]); };
  std::clock_t start = std::clock();   // <chrono> holds text that CP932 cannot take
  int failures = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    if (i % 50 == 0) {
      line = "run tline";   // keep a command running now and then, so inputs reach its steps
    } else if (rng() % 4 == 0) {
      size_t len = rng() % 80;
      for (size_t k = 0; k < len; ++k) line += char(rng() % 256);
      line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
    } else {
      line = pick(verbs);
      for (unsigned k = rng() % 6; k > 0; --k) line += " " + pick(words);
    }
    error.clear();
    if (!s.runLine(line, error)) {
      ++failures;
      EXPECT_FALSE(error.empty()) << "failed without a reason: " << line;
    }
  }
  double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_GT(failures, 0);
  EXPECT_LT(seconds, 3.0) << "the parser is too slow";
}

}  // namespace
