// The session engine: verbs, failures with file and line, and the answers it gives the host.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include "adl_dialog.h"
#include "adl_page.h"
#include "bdl_sheet.h"
#include "bbatrif_sample.h"
#include "bgb_colorlayer.h"
#include "codekit.h"
#include "figstore.h"
#include "temp_folder.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "hostapp.h"
#include "session.h"
#include "ventui.h"
#include "wizard.h"
#include "win32/listbox_sel.h"
#include "win32/win32_internal.h"
#include "win32/winsys.h"
#include "win32/winsys_internal.h"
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
      {"point 0\n", "t.session:1: point: wrong number of arguments (expected point X Y [Z])"},
      {"point a 0\n", "t.session:1: point: \"a\" is not a number (expected point X Y [Z])"},
      {"key left\n", "t.session:1: key: unknown key \"left\" (keys: enter, escape, back, pattern, choice, annotation)"},
      {"answer maybe\n", "t.session:1: answer: unknown answer \"maybe\" (answers: ok, cancel, abort, retry, ignore, yes, no"},
      {"set nothing 1\n", "t.session:1: set: unknown name \"nothing\""},
      {"value \"1/100\n", "t.session:1: unterminated quoted text"},
      {"panel 1031 5\n", "t.session:1: panel: no panel is open"},
      {"dialog 4122 wobble\n", "t.session:1: dialog: expected"},
      {"expect figures 1\n", "t.session:1: expected 1 figures, found 0"},
      {"expect message 0x50040048\n", "t.session:1: expected message 0x50040048, none was shown"},
      {"expect posted \"route 501\"\n", "t.session:1: expected posted \"route 501\", not found"},
      {"expect prompt 0x4453\n", "t.session:1: expected prompt 0x00004453, no input asked for anything"},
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
  // the level-step mode of the system settings, switched on and off; a started host has it off
  EXPECT_EQ(AGB_sCSys.levelStepMode, 0);
  ASSERT_EQ(run(s, "set levelStepMode 1\n"), "");
  EXPECT_EQ(AGB_sCSys.levelStepMode, 1);
  EXPECT_NE(run(s, "set levelStepMode 2\n").find("levelStepMode takes"), std::string::npos);
  EXPECT_EQ(AGB_sCSys.levelStepMode, 1);
  AGB_sCSys.SetDefaults();
  EXPECT_EQ(AGB_sCSys.levelStepMode, 0);
  // a refused step: the command does not start, its driver reports, the session goes on
  ASSERT_EQ(run(s, "load hstestplug\nset stepRefusal 0x2103000F\nrun tline\nexpect idle\nrun tline\n"
                   "expect command tline\n"), "");
  EXPECT_EQ(GetLastError(), 0x2103000Fu);
}

// A pipe usage's two families are set from one text; any other form is refused and changes
// nothing.
TEST_F(SessionEngine, APipeUsageTakesItsFamiliesFromOneText) {
  hs::app::Session s;
  ASSERT_EQ(run(s, "new\nset pipeUsageFamilies \"3 PCDK JCDK\"\n"), "");
  const ZGB_CPipeYoto& row = ZGB_sCSys.GetShoki(hs::fig::currentDrawing())->pipeYoto[3];
  EXPECT_STREQ(row.pipeFamily, "PCDK");
  EXPECT_STREQ(row.jointFamily, "JCDK");
  for (const char* bad : {"\"60 PCDK JCDK\"", "\"-1 PCDK JCDK\"", "\"3 PCD JCDK\"", "\"3 PCDK\"", "\"x PCDK JCDK\"",
                          "\"3 PCDK JCDK JNEJ\"", "\"3 pcdk JCDK\""}) {
    EXPECT_NE(run(s, std::string("set pipeUsageFamilies ") + bad + "\n").find("pipeUsageFamilies takes"), std::string::npos)
        << bad;
    EXPECT_STREQ(row.pipeFamily, "PCDK") << bad;
    EXPECT_STREQ(row.jointFamily, "JCDK") << bad;
  }
}

// An entry of the damper handle table is set from "I L"; an entry outside the table, a length
// not above 0 or another form is refused and changes nothing.
TEST_F(SessionEngine, ADamperHandleEntryIsSetFromOneText) {
  hs::app::Session s;
  ASSERT_EQ(run(s, "new\nset damperHandle \"68 412.5\"\nset damperHandle \"0 90\"\n"), "");
  EXPECT_DOUBLE_EQ(AGB_sCSys.damperHandles[68], 412.5);
  EXPECT_DOUBLE_EQ(AGB_sCSys.damperHandles[0], 90);
  for (const char* bad : {"\"69 100\"", "\"-1 100\"", "\"0 0\"", "\"0 -5\"", "\"0\"", "\"0 100 1\"", "\"x 100\"",
                          "\"0 nan\""}) {
    EXPECT_NE(run(s, std::string("set damperHandle ") + bad + "\n").find("damperHandle takes"), std::string::npos) << bad;
    EXPECT_DOUBLE_EQ(AGB_sCSys.damperHandles[0], 90) << bad;
  }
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
  EXPECT_NE(run(s, "panel 1099 5\n").find("has no control 1099 (its controls: 1031 1032)"), std::string::npos);
  // the same panel through the window verb and read back by expect control
  EXPECT_EQ(run(s, "expect control panel 1031 2800\nwindow panel set 1031 75\nexpect control panel 1031 75\n"), "");
  EXPECT_NE(run(s, "expect control panel 1031 99\n").find("expected control 1031 to hold \"99\", it holds \"75\""),
            std::string::npos);
  EXPECT_NE(run(s, "window panel press 1099\n").find("has no control 1099 (its controls: 1031 1032)"), std::string::npos);
  EXPECT_NE(run(s, "window 9999 press 1\n").find("no window of template 9999 is open"), std::string::npos);
  EXPECT_NE(run(s, "window panel frob 1031\n").find("window: expected window ID set"), std::string::npos);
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

// A double click on a row of a list: the session queues it for a modal dialog and gives it in an
// open window; the list sees the first click choose the row, then the double click at a point
// of that row, and its parent is told LBN_DBLCLK.
std::vector<UINT> g_listMsgs;
LRESULT g_listHit = 0;
std::vector<int> g_parentCodes;

TEST_F(SessionEngine, ADoubleClickOnAListRowIsTwoClicksOfWhichTheSecondIsTheDoubleClick) {
  hs::app::Session s;
  ASSERT_EQ(run(s, "dialog 4191 dblclick 3001 2\n"), "");
  hs::DialogAction a;
  ASSERT_TRUE(s.nextDialogAction(4191, a));
  EXPECT_EQ(a.kind, hs::DialogAction::DoubleClick);
  EXPECT_EQ(a.control, 3001);
  EXPECT_EQ(a.row, 2);
  EXPECT_NE(run(s, "dialog 4191 dblclick 3001 -1\n").find("is not a row number"), std::string::npos);
  EXPECT_NE(run(s, "dialog 4191 dblclick 3001 x\n").find("is not a row number"), std::string::npos);

  HWND panel = hs::createWindow(WC_DIALOGA, "", WS_CHILD | WS_VISIBLE, bwndGetMainFrame(nullptr), 4180);
  hs::setWindowProc(panel, [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    if (msg == WM_COMMAND && LOWORD(wp) == 1031) g_parentCodes.push_back(HIWORD(wp));
    return hs::classWindowProc(h, msg, wp, lp);
  });
  HWND list = hs::createWindow(WC_LISTBOXA, "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_MULTIPLESEL, panel, 1031);
  for (const char* t : {"a", "b", "c"}) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
  hs::setWindowProc(list, [](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP || msg == WM_LBUTTONDBLCLK) g_listMsgs.push_back(msg);
    if (msg == WM_LBUTTONDBLCLK) g_listHit = hs::classWindowProc(h, LB_ITEMFROMPOINT, 0, lp);
    return hs::classWindowProc(h, msg, wp, lp);
  });
  ASSERT_EQ(run(s, "window panel dblclick 1031 2\n"), "");
  EXPECT_EQ(g_listMsgs, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
  EXPECT_EQ(LOWORD(g_listHit), 2);   // the double click falls on the row
  EXPECT_EQ(HIWORD(g_listHit), 0);
  EXPECT_EQ(SendMessageA(list, LB_GETSEL, 2, 0), 1);   // the first click chose it
  EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 1);
  EXPECT_NE(std::find(g_parentCodes.begin(), g_parentCodes.end(), UINT(LBN_SELCHANGE)), g_parentCodes.end());
  EXPECT_EQ(g_parentCodes.back(), UINT(LBN_DBLCLK));
  // a row below the last one is outside
  EXPECT_EQ(HIWORD(SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(2, 3 * hs::kListRowHeight + 1))), 1);
  // a row the list lacks, and a list a user cannot reach, take no double click
  g_listMsgs.clear();
  EXPECT_NE(run(s, "window panel dblclick 1031 3\n").find("takes no double click on row 3"), std::string::npos);
  EnableWindow(list, FALSE);
  EXPECT_NE(run(s, "window panel dblclick 1031 0\n").find("takes no double click on row 0"), std::string::npos);
  EXPECT_TRUE(g_listMsgs.empty());
  DestroyWindow(panel);
}

TEST_F(SessionEngine, DrawingFilesAndExports) {
  hs::app::Session s;
  TempFolder tmp("hs_session_files");
  ASSERT_FALSE(tmp.path.empty());
  const std::string dir = tmp.path + "/";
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

// A JSON file queued for a modal dialog is written when the dialog asks for its next action,
// with the dialog's controls as the actions before left them and the sample colour of a list
// that has one; the action after it is the dialog's next.
TEST_F(SessionEngine, AJsonFileQueuedForADialogShowsItsControlsAsTheyStand) {
  static const ADL_CtlDef kControls[] = {{100, ADL_CtlKind::ComboList, "", 4, 4, 60, 80, false, nullptr, false},
                                         {101, ADL_CtlKind::ComboList, "", 4, 20, 60, 80, false, nullptr, false}};
  static const ADL_DlgTemplate kTemplate = {64002, "samples", 80, 40, "", 9, kControls, 2};
  hs::app::Session s;
  TempFolder tmp("hs_session_dialog_json");
  ASSERT_FALSE(tmp.path.empty());
  ASSERT_EQ(run(s, "set penColour 6\ndialog 64002 json " + tmp.file("a.json") + "\ndialog 64002 json " + tmp.file("b.json") +
                       "\ndialog 64002 ok\n"),
            "");
  EXPECT_EQ(BGB_CSys_UserSet::GetCurPenColor(), 6u);
  EXPECT_NE(run(s, "set penColour 256\n").find("penColour takes a whole number from 1 to 255"), std::string::npos);
  EXPECT_NE(run(s, "dialog 64002 json\n").find("dialog: expected"), std::string::npos);
  ADL_CDialog dlg("test", 0, &kTemplate, nullptr);
  ASSERT_TRUE(dlg.Create(64002, nullptr));
  dlg.ComboAdd(100, "1", 1);
  dlg.ComboSetCurSel(100, 0);
  bbatrifSetSampleColor(dlg.CtlHwnd(100), 3);
  hs::DialogAction a;
  ASSERT_TRUE(s.nextDialogAction(64002, a));
  EXPECT_EQ(a.kind, hs::DialogAction::Ok);
  EXPECT_FALSE(s.nextDialogAction(64002, a));
  for (const char* name : {"a.json", "b.json"}) {
    std::ifstream in(tmp.file(name));
    ASSERT_TRUE(in) << name;
    const nlohmann::json j = nlohmann::json::parse(in);
    const nlohmann::json* window = nullptr;
    for (const nlohmann::json& w : j["windows"])
      if (w["template"] == 64002) window = &w;
    ASSERT_NE(window, nullptr) << name;
    const nlohmann::json& controls = (*window)["controls"];
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0]["value"], "1");
    EXPECT_EQ(controls[0]["sample"], 3);
    EXPECT_FALSE(controls[1].contains("sample"));   // a list never given a sample colour
  }
  dlg.DestroyWindow();
  BGB_CSys_UserSet::SetCurPenColor(1);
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

// A slip of the keyboard gets the nearest valid name; every list of names is a table the parser
// reads, so the suggestion and the list come from the same place.
TEST_F(SessionEngine, ErrorsSuggestTheNearestName) {
  hs::app::Session s;
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"pont 0 0\n", "unknown verb \"pont\"; did you mean \"point\"? (hostsim --help lists the verbs)"},
      {"key entr\n", "key: unknown key \"entr\"; did you mean \"enter\"?"},
      {"answer yse\n", "answer: unknown answer \"yse\"; did you mean \"yes\"?"},
      {"set curzid 1\n", "set: unknown name \"curzid\"; did you mean \"curZid\"?"},
      {"set nothing 1\n", "(names: curZid, curEquip, levelStep, coordAngle, settingsLock, machineRoom, stepRefusal, partRefusal, "
                          "startAnswer, bimequip, progressCancel, cancelTest, curPaper, curScale, divideStraight, pipeLenFromMaster, "
                          "hideClearance1, "
                          "hideClearance2, roundTakeOff, "
                          "pipeSizeFlag, pipeUsageFamilies, damperHandle, workFolder, drawingLevelStep, branchLimit, sectionKind, sectionAngle, gridTagsVertical, "
                          "gridTagsHorizontal, gridTagHeight, gridTagDiameter, gridTagGap, drawingScale, viewMode, paperKind, takeOutLength, rectSymbolA, "
                          "rectSymbolB, rectSymbolC, "
                          "sizePriority, usageFromMember, usageLock, branchDivision, volumeLabel, angleConvention, levelStepMode, "
                          "penColour, outsidePrograms, designMode, placeBasePoint, placeDirection, gridFont)"},
      {"expect figurs 1\n", "expect: unknown check \"figurs\"; did you mean \"figures\"?"},
      {"expect message x\n", "expect: bad arguments (expected expect message CODE [ANSWER])"},
      {"load hstestplug\nrun tlin\n", "command \"tlin\" not found (error 0x25010003); did you mean \"tline\"?"},
  };
  for (const Case& c : cases) {
    std::string err = run(s, c.script);
    EXPECT_NE(err.find(c.message), std::string::npos) << c.script << " -> " << err;
  }
  // nothing close enough: no guess
  EXPECT_EQ(run(s, "zzzzzz\n").find("did you mean"), std::string::npos);
  EXPECT_EQ(hs::app::nearestName("frobnicate", {"point", "pick", "panel"}), "");
  EXPECT_EQ(hs::app::nearestName("poitn", {"point", "pick", "panel"}), "point");
}

// The reference lists every verb, set name, key, answer and check the parser takes.
TEST_F(SessionEngine, ReferenceNamesEverythingTheParserTakes) {
  const std::string ref = hs::app::Session::reference();
  for (const char* word : {"load NAME", "point X Y [Z]", "pick ID | pick X Y", "pick ID X Y", "dialog ID press CONTROL |",
                           "expect CHECK", "curZid", "startAnswer", "annotation", "cancel", "expect figures kind KIND N",
                           "expect idle"})
    EXPECT_NE(ref.find(word), std::string::npos) << word;
  // every verb in the reference is one the parser runs (a verb it does not know says "unknown verb")
  hs::app::Session s;
  for (const char* verb : {"load", "new", "open", "save", "run", "point", "value", "pick", "move", "key", "event",
                           "suspend", "resume", "panel", "dialog", "answer", "set", "json", "svg", "expect"}) {
    EXPECT_NE(ref.find(std::string("\n  ") + verb), std::string::npos) << verb;
    std::string error;
    s.runLine(verb, error);
    EXPECT_EQ(error.find("unknown verb"), std::string::npos) << verb << ": " << error;
  }
}

// An answer or dialog action that nothing took means the script expected a box that never came:
// the session fails at its end and names the line that queued it.
TEST_F(SessionEngine, QueuedAnswersLeftAtTheEndFailTheSession) {
  {
    hs::app::Session s;
    ASSERT_EQ(run(s, "answer yes\nanswer no\ndialog 4701 ok\n"), "");
    EXPECT_EQ(MessageBoxA(nullptr, "a", "b", MB_YESNO), IDYES);
    std::ostringstream note;
    EXPECT_FALSE(s.finish("t.session", note));
    EXPECT_EQ(note.str(),
              "t.session:2: answer \"no\" was queued here, but no message box took it\n"
              "t.session:3: an action for dialog 4701 was queued here, but that dialog never took it\n");
    std::ostringstream again;
    EXPECT_TRUE(s.finish("t.session", again)) << again.str();   // said once
  }
  {
    // every answer taken: the session passes
    hs::app::Session s;
    ASSERT_EQ(run(s, "load hstestplug\nrun tline\npoint 0 0\nanswer yes\npoint 10 0\nkey escape\n"), "");
    std::ostringstream note;
    EXPECT_TRUE(s.finish("t.session", note)) << note.str();
  }
}

TEST_F(SessionEngine, ASessionThatIsNotUtf8IsNamedAsSuch) {
  hs::app::Session s;
  // "テスト" in CP932, as an editor set to Shift_JIS saves it
  std::string err = run(s, "new\nvalue \"\x83\x65\x83\x58\x83\x67\"\n");
  EXPECT_EQ(err, "t.session:2: the session is not UTF-8 text (byte 0x83 at column 8); save it as UTF-8\n");
  EXPECT_EQ(run(s, reinterpret_cast<const char*>(u8"# テスト\nnew\n")), "");
  // A NUL byte is foreign too (a file saved as UTF-16 is full of them): it neither cuts a word
  // short nor is echoed back, however many of them there are.
  err = run(s, std::string("new\nrun tl\0ine\n", 16));
  EXPECT_EQ(err, "t.session:2: the session is not UTF-8 text (byte 0x00 at column 7); save it as UTF-8\n");
  err = run(s, std::string(1 << 20, '\0'));
  EXPECT_EQ(err, "t.session:1: the session is not UTF-8 text (byte 0x00 at column 1); save it as UTF-8\n");
}

// File names of a session go through the platform's path mapping: backslashes separate folders
// and an existing name is found whatever its case.
TEST_F(SessionEngine, SessionFileNamesFollowThePathMapping) {
  namespace fs = std::filesystem;
  hs::app::Session s;
  TempFolder tmp("hs_session_paths");
  ASSERT_FALSE(tmp.path.empty());
  const fs::path dir = tmp.path;
  fs::create_directories(dir / "plans");
  std::string win = dir.string() + "\\PLANS\\Floor1.db";
  ASSERT_EQ(run(s, "new\nsave \"" + win + "\"\njson " + dir.string() + "\\Plans\\floor1.json\nopen " + dir.string() +
                       "\\plans\\FLOOR1.DB\n"),
            "");
  EXPECT_TRUE(fs::is_regular_file(dir / "plans" / "Floor1.db"));
  EXPECT_TRUE(fs::is_regular_file(dir / "plans" / "floor1.json"));
  size_t entries = size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  EXPECT_EQ(entries, 1u);   // no second folder "PLANS"
}

// The trace shows, step by step, the line, the command's prompts, each message with its answer
// and the status words.
TEST_F(SessionEngine, TraceShowsPromptsMessagesAndStatusWords) {
  hs::app::Session s;
  std::ostringstream trace;
  s.setTrace(&trace);
  ASSERT_EQ(run(s, "load hstestplug\nrun tline\npoint 0 0\npoint 10 0\n"), "");
  const std::string t = trace.str();
  // a keyed message shows the host's text with the command's insert
  const std::string message = "  message 0x50040048 \"" + hs::cp932ToUtf8("用途が異なります。接続しますか？") + "tline\" -> ok (default)\n";
  for (const std::string line : {"t.session:2: run tline\n", "  command tline starts: tline\n", "  prompt 100 (input 0)\n",
                                 "t.session:3: point 0 0\n", "  prompt 101 (input 1)\n", message.c_str(),
                                 "  status 0x02000022 executed\n"})
    EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
  EXPECT_LT(t.find("t.session:3: point 0 0"), t.find("prompt 101"));
}

// The JSON read back through a JSON library: default answers are marked, the dialogs are listed
// and the settings the commands change are there; the indented form holds the same.
TEST_F(SessionEngine, JsonMarksDefaultsAndCarriesTheSettings) {
  hs::app::Session s;
  ASSERT_EQ(run(s, "answer no\nset settingsLock 1\nset coordAngle 30\n"), "");
  MessageBoxA(nullptr, "a", "b", MB_YESNO);
  MessageBoxA(nullptr, "c", "d", MB_YESNO | MB_DEFBUTTON2);
  AGB_sCSys.SetSekkeiMode(1);
  AGB_sCSys.block.wh[0][0] = 450;
  AGB_sCSys.SetYoto(2, 3);
  BGB_sCSys.coordSet.SetMarumeMode(1, 25, 25, -1, 25);
  ZGB_sCSys.sheetConnectMode = 0;
  const std::string compact = hs::app::sessionJson();
  const nlohmann::json j = nlohmann::json::parse(compact);
  ASSERT_EQ(j["messages"].size(), 2u);
  EXPECT_EQ(j["messages"][0]["answer"], "no");
  EXPECT_FALSE(j["messages"][0].contains("default"));
  EXPECT_EQ(j["messages"][1]["answer"], "no");
  EXPECT_EQ(j["messages"][1]["default"], true);
  const nlohmann::json& st = j["settings"];
  EXPECT_EQ(st["designMode"], 1);
  EXPECT_EQ(st["settingsLock"], 1);
  EXPECT_EQ(st["coordAngle"], 30);
  EXPECT_EQ(st["sheetConnectMode"], 0);
  EXPECT_EQ(st["rounding"]["on"], 1);
  EXPECT_EQ(st["rounding"]["units"], nlohmann::json::parse("[25,25,-1,25]"));
  EXPECT_EQ(st["usage"][2], 3);
  EXPECT_EQ(st["sizes"]["widthHeight"][0][0], 450);
  EXPECT_TRUE(j["dialogs"].is_array());
  const std::string pretty = hs::app::sessionJson(true);
  EXPECT_EQ(nlohmann::json::parse(pretty), j);
  EXPECT_NE(pretty.find("\n  \"settings\": {\n    \"designMode\": 1,"), std::string::npos) << pretty;
  EXPECT_EQ(hs::app::prettyJson("{\"a\":[],\"b\":\"x,{y}\\\"\"}"), "{\n  \"a\": [],\n  \"b\": \"x,{y}\\\"\"\n}\n");
}

}  // namespace

namespace {

// Two figures of two ports each, the second port of the first joined with the first of the second.
struct TwoJoined {
  B_FigNode* a;
  B_FigNode* b;
  TwoJoined() {
    BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
    a = hs::fig::createFigure(sheet, 0x500);
    b = hs::fig::createFigure(sheet, 0x500);
    for (B_FigNode* n : {a, b}) hs::fig::data(n)->ports.resize(2);
    hs::fig::data(a)->ports[0].pos = {0, 0, 2500};
    hs::fig::data(a)->ports[1].pos = {1000, 0, 2500};
    hs::fig::data(b)->ports[0].pos = {1000, 0, 2500};
    hs::fig::data(b)->ports[1].pos = {1000, 2000.0005, 2500};
    hs::fig::connect(a, 1, b, 0);
  }
};

TEST_F(SessionEngine, JointsAndPortPositionsAreChecked) {
  hs::app::Session s;
  ASSERT_EQ(run(s, "new\n"), "");
  TwoJoined t;
  const std::string A = std::to_string(t.a->id), B = std::to_string(t.b->id);
  // what holds
  EXPECT_EQ(run(s, "expect joined " + A + " " + B + "\nexpect joined " + B + " " + A + "\nexpect joined " + A + " 1 " +
                       B + " 0\nexpect open " + A + " 0\nexpect open " + B + " 1\nexpect port " + A +
                       " 1 1000 0 2500\nexpect port " + B + " 1 1000 2000 2500\n"),
            "");
  struct Case {
    std::string line, message;
  } cases[] = {
      {"expect joined " + A + " 0 " + B + " 0", "expected figure " + A + " port 0 joined to figure " + B +
                                                    " port 0; its ports: 0 open, 1 -> " + B + ".0"},
      {"expect joined " + A + " 1 " + B + " 1", "port 1 joined to figure " + B + " port 1"},
      {"expect joined " + A + " " + A, "joined to figure " + A + "; its ports"},
      {"expect open " + A + " 1", "expected port 1 of figure " + A + " open, it is joined to figure " + B + " port 0"},
      {"expect port " + A + " 1 1000 0 2501", "expected port 1 of figure " + A + " at 1000 0 2501, it is at 1000 0 2500"},
      // beyond the tolerance of 0.001
      {"expect port " + B + " 1 1000 2000.0017 2500", "it is at 1000 2000.0005 2500"},
      {"expect port " + A + " 2 0 0 0", "expected port 2 of figure " + A + ", it has 2 ports"},
      {"expect joined 999 " + A, "expected figure 999, the drawing has none"},
      {"expect port " + A + " 1 1000 0", "expect: bad arguments (expected expect port ID N X Y Z)"},
      {"expect joined " + A, "(expected expect joined ID OTHER | expect joined ID N OTHER M)"},
      {"expect open " + A + " x", "(expected expect open ID N)"},
  };
  for (const Case& c : cases) {
    const std::string err = run(s, c.line + "\n");
    EXPECT_NE(err.find(c.message), std::string::npos) << c.line << " -> " << err;
  }
  // a joint that one side alone names is no joint
  hs::fig::data(t.b)->ports[0].partner = 0;
  hs::fig::data(t.b)->ports[0].partnerPort = -1;
  EXPECT_NE(run(s, "expect joined " + A + " " + B + "\n"), "");
  // the checks are listed in the reference
  const std::string ref = hs::app::Session::reference();
  for (const char* form : {"expect joined ID OTHER", "expect joined ID N OTHER M", "expect open ID N", "expect port ID N X Y Z"})
    EXPECT_NE(ref.find(form), std::string::npos) << form;
}

// "set designMode" leaves the settings as the design mode switch does: the supply sizes cleared in
// design mode and brought back when it is left.
TEST_F(SessionEngine, DesignModeIsSetAsTheSwitchSetsIt) {
  hs::app::Session s;
  AGB_sCSys.SetSekkeiMode(0);
  AGB_sCSys.block.diameter[0] = 250;
  ASSERT_EQ(run(s, "new\nset designMode 1\n"), "");
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 1);
  EXPECT_EQ(AGB_sCSys.block.diameter[0], 0);
  ASSERT_EQ(run(s, "set designMode 0\n"), "");
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
  EXPECT_EQ(AGB_sCSys.block.diameter[0], 250);
  EXPECT_NE(run(s, "set designMode 2\n").find("designMode takes a whole number from 0 to 1"), std::string::npos);
  EXPECT_EQ(AGB_sCSys.GetSekkeiMode(), 0);
}

}  // namespace

namespace {

constexpr int kTabPageEdit = 10;
const ADL_CtlDef kTabPageControls[] = {{kTabPageEdit, ADL_CtlKind::Edit, "", 4, 4, 40, 12, false, nullptr, false}};
const ADL_DlgTemplate kTabPageA{7101, "first", 80, 30, "ＭＳ Ｐゴシック", 9, kTabPageControls, 1};
const ADL_DlgTemplate kTabPageB{7102, "second", 80, 30, "ＭＳ Ｐゴシック", 9, kTabPageControls, 1};

// A page of a modeless sheet that can be left only while its entry is not "stay".
class TabPage : public ADL_CPropertyPage {
 public:
  TabPage(const ADL_DlgTemplate* t, std::string caption) : ADL_CPropertyPage("test", t, 0), caption(std::move(caption)) {}
  std::string PageCaption() const override { return caption; }
  BOOL OnKillActive() override { return CtlText(kTabPageEdit) == "stay" ? FALSE : TRUE; }
  std::string caption;
};

// "window ID tab N" clicks a tab of a modeless sheet as a user does: the page shown is asked to be
// left and the tab's page is shown; a refusal keeps the page and its tab, and is reported.
TEST_F(SessionEngine, ATabOfAModelessSheetIsClickedByNumberOrText) {
  hs::app::Session s;
  TabPage first(&kTabPageA, "first"), second(&kTabPageB, "second");
  BDL_CPropertySheet sheet("sheet", nullptr, 0, "test", 0, 1);
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  CWnd frame;
  ASSERT_TRUE(frame.Create("", "frame", WS_POPUP | WS_VISIBLE, RECT{0, 0, 0, 0}, nullptr, 0));
  ASSERT_TRUE(sheet.Create(&frame));
  HWND tab = sheet.GetTabControl()->m_hWnd;
  ASSERT_EQ(::SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(run(s, "window 7101 tab 1\n"), "");
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_TRUE(::IsWindowVisible(second.PageWnd()));
  EXPECT_FALSE(::IsWindowVisible(first.PageWnd()));
  EXPECT_EQ(::SendMessageA(tab, TCM_GETCURSEL, 0, 0), 1);
  // by the tab's text, from the other page's template
  EXPECT_EQ(run(s, "window 7102 tab first\n"), "");
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  // a page that refuses to be left: the step goes on, the refusal is reported with the line
  std::ostringstream err;
  EXPECT_TRUE(s.runText("t.session", "window 7101 set 10 stay\nwindow 7101 tab 1\n", err));
  EXPECT_NE(err.str().find("t.session:2: refused: window 7101 tab 1: the page shown was not left"), std::string::npos)
      << err.str();
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(::SendMessageA(tab, TCM_GETCURSEL, 0, 0), 0);
  // a tab the control lacks, a window without a tab control
  EXPECT_NE(run(s, "window 7101 tab 2\n").find("window: the tab control has no tab \"2\" (2 tabs, counted from 0)"),
            std::string::npos);
  EXPECT_NE(run(s, "window 7101 tab third\n").find("has no tab \"third\""), std::string::npos);
  sheet.DestroyWindow();
  ADL_CDialog plain("test", 0, &kTabPageA, nullptr);
  ASSERT_TRUE(plain.Create(7101, frame.m_hWnd));
  EXPECT_NE(run(s, "window 7101 tab 0\n").find("window: the window of template 7101 has no tab control"),
            std::string::npos);
  plain.DestroyWindow();
  frame.DestroyWindow();
  EXPECT_NE(hs::app::Session::reference().find("window ID tab N"), std::string::npos);
}

}  // namespace

namespace {

// "sheet": a sheet added and named, made the current sheet (the drawing keeps it first, the sheets
// keep their numbers), closed to editing and opened again, and figures moved onto it in a step of
// their own that the host's Undo takes back.
TEST_F(SessionEngine, SheetsAreAddedChosenLockedAndTakeFigures) {
  hs::app::Session s;
  ASSERT_EQ(run(s, "new\nsheet add 2F\nexpect sheets 2\nexpect sheet 2F\n"), "");
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CSheet* first = zum->firstSheet;
  BGB_CSheet* second = first->next;
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->name, "2F");
  EXPECT_EQ(second->sheetNo, 2);
  EXPECT_TRUE(second->grpId == first->grpId);
  ASSERT_EQ(run(s, "sheet draw 2F\n"), "");
  EXPECT_EQ(zum->firstSheet, second);
  EXPECT_EQ(second->next, first);
  EXPECT_EQ(first->next, nullptr);
  ASSERT_EQ(run(s, "sheet lock 2F\n"), "");
  EXPECT_FALSE(second->editEnabled);
  ASSERT_EQ(run(s, "sheet open 2F\n"), "");
  EXPECT_TRUE(second->editEnabled);
  // figures joined across the move keep their joint
  TwoJoined t;
  ASSERT_EQ(bfigGetNodeSheet(t.a), second);   // made on the current sheet
  const std::string name = hs::cp932ToUtf8(first->name);
  ASSERT_EQ(run(s, "sheet move " + name + " " + std::to_string(t.b->id) + "\n"), "");
  EXPECT_EQ(bfigGetNodeSheet(t.b), first);
  EXPECT_EQ(bfigGetNodeSheet(t.a), second);
  EXPECT_EQ(run(s, "expect joined " + std::to_string(t.a->id) + " 1 " + std::to_string(t.b->id) + " 0\n"), "");
  ASSERT_EQ(run(s, "undo\n"), "");
  EXPECT_EQ(bfigGetNodeSheet(t.b), second);
  // The display switch: hidden and shown again, its editing left as it was.
  ASSERT_EQ(run(s, "sheet hide 2F\n"), "");
  EXPECT_FALSE(second->dispEnabled);
  EXPECT_TRUE(second->editEnabled);
  ASSERT_EQ(run(s, "sheet show 2F\n"), "");
  EXPECT_TRUE(second->dispEnabled);
  struct Case {
    std::string line, message;
  } cases[] = {
      {"sheet add 2F", "sheet: the drawing has a sheet named \"2F\" already"},
      {"sheet draw 3F", "sheet: the drawing has no sheet named \"3F\" (its sheets: 2F, " + name + ")"},
      {"sheet turn 2F", "sheet: \"turn\" is not add, draw, lock, open, hide, show or move (expected sheet add NAME"},
      {"sheet move 2F", "sheet: wrong number of arguments (expected sheet add NAME"},
      {"sheet draw 2F 5", "sheet: wrong number of arguments"},
      {"sheet add 4F 5", "sheet: wrong number of arguments"},
      {"sheet move 2F 999", "sheet: no top-level figure 999"},
      {"sheet add \"\"", "is not a sheet name of 1 to 255 bytes"},
  };
  for (const Case& c : cases) {
    const std::string err = run(s, c.line + "\n");
    EXPECT_NE(err.find(c.message), std::string::npos) << c.line << " -> " << err;
  }
  EXPECT_EQ(hs::fig::sheets(zum).size(), 2u);
}

// "set outsidePrograms 1": a program whose file is not on this machine is handed to the runner
// (its argument vector recorded) and counts as started; with 0 it is not found.
TEST_F(SessionEngine, OutsideProgramsCanBeInstalledForTheRunner) {
  hs::app::Session s;
  std::vector<std::vector<std::string>> started;
  hs::setProgramRunner([&](const hs::ProgramRun& r) -> std::optional<int> {
    started.push_back(r.argv);
    return 0;
  });
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.lpFile = "no\\such\\Calc.exe";
  info.lpParameters = "/a \"b c\"";
  EXPECT_FALSE(ShellExecuteExA(&info));
  EXPECT_TRUE(started.empty());
  ASSERT_EQ(run(s, "set outsidePrograms 1\n"), "");
  EXPECT_TRUE(ShellExecuteExA(&info));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"no\\such\\Calc.exe", "/a", "b c"}));
  char line[] = "Other.exe x";
  STARTUPINFOA si{};
  PROCESS_INFORMATION pi{};
  EXPECT_TRUE(CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[1], (std::vector<std::string>{"Other.exe", "x"}));
  ASSERT_EQ(run(s, "set outsidePrograms 0\n"), "");
  EXPECT_FALSE(ShellExecuteExA(&info));
  EXPECT_EQ(started.size(), 2u);
  hs::setProgramRunner(nullptr);
}

}  // namespace

namespace {

// The steps a session reached: each command start (its step as it waits) and a posted step, once.
TEST_F(SessionEngine, ReachedStepsAreTheStepsCommandsStartedAt) {
  hs::app::Session s;
  EXPECT_TRUE(s.reachedSteps().empty());
  ASSERT_EQ(run(s, "load hstestplug\nnew\nrun tline\npoint 0 0\npoint 1000 0\nkey escape\nrun tline\nkey escape\n"), "");
  EXPECT_EQ(s.reachedSteps(), (std::set<std::pair<std::string, int>>{{"tline", 501}}));
  std::string error;
  s.runLine("run nosuch", error);   // a command that does not start reaches nothing
  EXPECT_EQ(s.reachedSteps().size(), 1u);
}

}  // namespace
