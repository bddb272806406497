// The developer tools' command choice and part image placement dialogs, and the circle and arc
// count file of a library's part pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Acd_CmpDebug.h"
#include "dialog_player.h"
#include "figstore.h"
#include "forms.h"
#include "host_test.h"
#include "temp_folder.h"
#include "drawing_view.h"
#include "framekit_internal.h"
#include "parts_library.h"
#include "win32/cursor_log.h"
#include "win32/win32_internal.h"

namespace {

// Keeps one player registered as the UI session, so each dialog a test opens takes its actions
// from the queue under its template. CircleArcFile builds on it for the tests that need a library
// on disk.
class DebugDialogs : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    // Drops the pointer to the player while the player still exists.
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  DialogPlayer player;
};

TEST_F(DebugDialogs, ChoiceOfTheListOutput) {
  // The choice is -1 until a list is ticked, so OK alone closes the dialog with IDOK but without a
  // choice.
  const struct {
    std::vector<hs::DialogAction> actions;
    int choice;
  } cases[] = {
      {{playOk()}, -1},
      {{playSet(IDC_CHOICE_CHECK_LIST, "1"), playOk()}, 0},
      {{playSet(IDC_CHOICE_HAVE_LIST, "1"), playOk()}, 1},
  };
  for (const auto& c : cases) {
    player.queued[ACD_CHOICE_CMD_TEMPLATE] = c.actions;
    // A new dialog for each case, so a tick from one case cannot show up in the next.
    ACD_ChoiceCmd dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetChoice(), c.choice);
  }
}

TEST_F(DebugDialogs, ViewsDatesAndSizes) {
  player.queued[ACD_CMP_DEBUG_TEMPLATE] = {playSet(IDC_CMPDBG_FRONT, "1"), playSet(IDC_CMPDBG_LEFT, "1"),
                                           playPress(IDC_CMPDBG_DATE_RANGE), playSet(IDC_CMPDBG_DATE_FROM, "2026/01/05"),
                                           playSet(IDC_CMPDBG_DATE_TO, "2026/12/31"), playPress(IDC_CMPDBG_REAL_SIZE),
                                           playPress(IDC_CMPDBG_THREE_SIZE), playOk()};
  Acd_CmpDebug dlg(nullptr);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  std::vector<char> views;
  int inFrame = -1;
  dlg.GetViewList(&views, &inFrame);
  // Views come back as digit characters in ascending order, here "1" for front and "4" for left
  // side.
  EXPECT_EQ(std::string(views.begin(), views.end()), "14");
  EXPECT_EQ(inFrame, 0);
  EXPECT_TRUE(dlg.IsDateRange());
  EXPECT_TRUE(dlg.IsThreeSize());
  // The dates are typed with slashes and returned as eight bare digits.
  EXPECT_EQ(dlg.GetDateFrom(), "20260105");
  EXPECT_EQ(dlg.GetDateTo(), "20261231");
  // With the count file every view is placed, whatever is checked; the dates stay closed.
  player.queued[ACD_CMP_DEBUG_TEMPLATE] = {playSet(IDC_CMPDBG_PLAN, "1"), playSet(IDC_CMPDBG_COUNT_FILE, "1"), playOk()};
  Acd_CmpDebug all(nullptr);
  ASSERT_EQ(all.DoModal(), IDOK);
  // The same vector is passed again: it still holds "14", so the call has to replace its content
  // and not append to it.
  all.GetViewList(&views, &inFrame);
  EXPECT_EQ(std::string(views.begin(), views.end()), "01234");
  // The flag comes out as 1 with the count file and 0 without it.
  EXPECT_EQ(inFrame, 1);
  EXPECT_FALSE(all.IsDateRange());
  EXPECT_FALSE(all.IsThreeSize());
}

// Makes a single figure on the first sheet of the test drawing. The counting tests use kind 64 as
// a circle, 72 as an arc and 16 as a line.
B_FigNode* figure(uint32_t kind, std::vector<tagRPT3> pts) {
  B_CFormVctPt f;
  f.SetDefault(kind);
  for (const tagRPT3& p : pts) f.Add(p);
  return bobjCreate(hs::test::drawing()->firstSheet, kind, 5, &f, 1);
}

TEST_F(DebugDialogs, CircleAndArcCounts) {
  // One circle, two arcs and a line that must not be counted. They are grouped into one part, so
  // the count has to go down into the group's children.
  B_FigNode* kids[4] = {figure(64, {{0, 0, 0}}), figure(72, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}),
                        figure(72, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}), figure(16, {{0, 0, 0}, {5, 5, 0}})};
  B_FigNode* part = bobjGroup(FIG_KIND_GROUP, 4, kids);
  B_FigNode* line = figure(16, {{0, 0, 0}, {5, 5, 0}});
  B_FigNode* lines = bobjGroup(FIG_KIND_GROUP, 1, &line);
  std::vector<std::string> rows;
  // Both calls append to the same rows; a part without circles or arcs adds nothing, which leaves
  // just the row of PART-A.
  acdCountCirclesArcs(&rows, "PART-A", part);
  acdCountCirclesArcs(&rows, "PART-B", lines);
  ASSERT_EQ(rows.size(), 1u) << "a part with only lines adds no row";
  EXPECT_EQ(rows[0], "PART-A,1,2");
  TempFolder dir;
  const std::string path = dir.path + "/count.csv";
  // Nothing to write counts as success, although no file is created. A caller cannot take a true
  // result as proof that the file exists.
  EXPECT_TRUE(acdWriteCircleArcCsv({}, path.c_str()));
  EXPECT_FALSE(std::ifstream(path).good()) << "no rows, no file";
  ASSERT_TRUE(acdWriteCircleArcCsv(rows, path.c_str()));
  // Binary mode keeps the carriage returns, which are part of the expected text.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "部品コード,円の個数,円弧の個数\r\nPART-A,1,2\r\n");
}

}  // namespace

namespace {

// A library of three parts: "A0CIRC" with a circle and two arcs in its plan picture and one arc
// in its left-side picture ("A4CIRC"), "A0LINE" with a line only.
class CircleArcFile : public DebugDialogs {
 protected:
  void SetUp() override {
    DebugDialogs::SetUp();
    ncp = dir.path + "/X.ncp";
    mdb = dir.path + "/X.mdb";
    // The test passes in just the two library paths, so the output name is worked out by the code
    // under test: same folder, with the library's base name "X" in front.
    csv = dir.path + "/" + hs::cp932ToUtf8("X円_円弧データ.csv");   // the name as the platform keeps it on disk
    parts_library::writeComponents(ncp, {{"A0CIRC", -100, -100, 100, 100, 100}, {"A4CIRC", -100, -100, 100, 100, 100},
                                         {"A0LINE", -100, -100, 100, 100, 100}}, {});
    parts_library::writeFigures(ncp, {{"A0CIRC", 64, "0 0 0;50 0 0", ""},
                                      {"A0CIRC", 72, "0 0 0;50 0 0;0 50 0", ""},
                                      {"A0CIRC", 72, "0 0 0;0 50 0;-50 0 0", ""},
                                      {"A4CIRC", 72, "0 0 0;50 0 0;0 50 0", ""},
                                      {"A0LINE", 16, "0 0 0;50 50 0", ""}});
    // The library lists A0CIRC and A0LINE but not A4CIRC. That picture is reached from A0CIRC by
    // putting the view's digit in place of the second character.
    parts_library::writeLibrary(mdb, {{{"A", "1", "1"}, "A0CIRC", "円形", "CIRC"}, {{"A", "1", "1"}, "A0LINE", "線", "LINE"}});
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The texts of the message boxes logged so far, in the order they appeared.
  static std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "msgbox") out.push_back(e.text);
    return out;
  }
  TempFolder dir;
  std::string ncp, mdb, csv;
};

TEST_F(CircleArcFile, EveryViewOfEveryPartIsCountedUnderTheWaitCursor) {
  // Set after the fixture's own work, so that only cursor changes made by the count are compared.
  hs::markCursorChanges();
  EXPECT_EQ(acmdDebugCountCircleArc(ncp.c_str(), mdb.c_str(), {'0', '1', '2', '3', '4'}), 1);
  EXPECT_EQ(hs::cursorChangesSinceMark(), (std::vector<std::string>{"wait", "arrow"}));
  // A4CIRC gets its row with 0 circles because it has an arc; A0LINE has neither and is left out,
  // as are views that have no picture.
  EXPECT_EQ(read(csv), "部品コード,円の個数,円弧の個数\r\nA0CIRC,1,2\r\nA4CIRC,0,1\r\n");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(CircleArcFile, FailuresAndTheCancelAreToldAndWriteNoFile) {
  // A file that cannot be read answers 0. A cancel answers 1, the same as a finished run, so the
  // message and the absent file are what tell the two apart.
  struct Case {
    const char* what;
    std::string db, file;
    int cancelAt;
    int answer;
    const char* message;
  };
  const Case cases[] = {
      {"no database", dir.path + "/none.mdb", ncp, -1, 0, "データベースファイルの読込みに失敗しました"},
      {"no component file", mdb, dir.path + "/none.ncp", -1, 0, "指定ファイルの読込みに失敗しました"},
      {"cancel before the walk", mdb, ncp, 1, 1, "処理を中断します"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the log, so that boxes() returns this case's message and none from the case before.
    hs::clearEvents();
    hs::frame::setCancelTest(c.cancelAt);
    EXPECT_EQ(acmdDebugCountCircleArc(c.file.c_str(), c.db.c_str(), {'0', '4'}), c.answer);
    EXPECT_EQ(boxes(), (std::vector<std::string>{c.message}));
    EXPECT_FALSE(std::ifstream(csv).good());
    // Switches the cancel off again, or it would carry over into whatever runs next. The checks
    // above are all EXPECTs, so a failed one does not skip this line.
    hs::frame::setCancelTest(-1);
  }
}

}  // namespace
