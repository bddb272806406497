// The part-file maintenance tools of the part-library tools dialog, run from its list as a user
// does: the pictures of a library's parts made again for the classes "BunCode.txt" names (or
// all), and the refusals and the user's stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "bfiledlg.h"
#include "dao/jet.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "host_test.h"
#include "libtools_fixture.h"
#include "parts_library.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using libtools::A;
using libtools::act;
using S = std::set<std::string>;

class LibMaint : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    hs::setUiSession(&ui);
    ASSERT_FALSE(dir.path.empty());
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
    fs::create_directories(dir.file("LIB"));
  }
  void TearDown() override { hs::setUiSession(nullptr); }

  void runRow(const char* tool, const std::vector<A>& then) {
    ui.actions = {act(A::Set, IDC_VCTDEBUG_LIST, tool), act(A::Press, IDOK)};
    ui.actions.insert(ui.actions.end(), then.begin(), then.end());
    ui.actions.push_back(act(A::Cancel));
    ACD_CVctDebug dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  void runFile(const char* tool, const std::string& file) { runRow(tool, {act(A::Set, BFL_FILEDLG_NAME, file), act(A::Ok)}); }

  // Three parts of classes W-1-1, W-2-1 and Q-1-1; the first with a plan and a front view, the
  // others with a plan view; old pictures of the first part's bottom view and of the third part.
  void writePictureLibrary() {
    const std::string stem = dir.file("LIB/SSS00001");
    parts_library::writeLibrary(stem + ".MDB", {{{"W", "1", "1"}, "A0W11%X", "X", "X"},
                                                {{"W", "2", "1"}, "A0W21%Y", "Y", "Y"},
                                                {{"Q", "1", "1"}, "A0Q11%Z", "Z", "Z"}});
    parts_library::writeComponents(stem + ".NCP", {{"A0W11%X", -100, -100, 100, 100, 10}, {"A1W11%X", -100, 0, 100, 50, 10},
                                                   {"A0W21%Y", -50, -50, 50, 50, 10}, {"A0Q11%Z", -20, -20, 20, 20, 10}},
                                   {});
    hs::dao::Database db;
    db.open(stem + ".NCP", false);
    db.createTable("絵柄", {parts_library::field("部品コード", dbText), parts_library::field("画像", dbMemo)});
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[絵柄]", 0);
    for (const char* c : {"A5W11%X", "A0Q11%Z"}) {
      r.addNew();
      r.setField("部品コード", std::string(c));
      r.setField("画像", std::string("old"));
      r.update();
    }
    db.close();
  }
  // The codes that have a picture made here (not the old ones).
  S pictures(bool madeOnly = true) {
    hs::dao::Database db;
    db.open(dir.file("LIB/SSS00001.NCP"), true);
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[絵柄]", 0);
    S out;
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext())
      if (!madeOnly || r.getField("画像").asText() != "old") out.insert(r.getField("部品コード").asText());
    return out;
  }
  void writeFilters(const std::string& text) {
    std::ofstream(dir.file("LIB/BunCode.txt"), std::ios::binary) << text;
  }

  libtools::Ui ui;
  TempFolder dir{"hs_libmaint"};
};

TEST_F(LibMaint, PicturesMadeAgainForTheClassesOfTheFilters) {
  writePictureLibrary();
  // W1*: large class W, middle class 1, any small class. A short line is passed over.
  writeFilters("W1*\r\nW\r\n");
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  // The part's two views get pictures; its bottom view, which the part file lacks, loses the old
  // one; the part of class Q keeps its old picture.
  EXPECT_EQ(pictures(false), (S{"A0W11%X", "A1W11%X", "A0Q11%Z"}));
  EXPECT_EQ(pictures(), (S{"A0W11%X", "A1W11%X"}));
  // Two filters, each in turn.
  writeFilters("*2*\n?11\nQ**\n");
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_EQ(pictures(), (S{"A0W11%X", "A1W11%X", "A0W21%Y", "A0Q11%Z"}));
}

TEST_F(LibMaint, WithoutFiltersEveryPart) {
  writePictureLibrary();
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(pictures(false), (S{"A0W11%X", "A1W11%X", "A0W21%Y", "A0Q11%Z"}));
  EXPECT_EQ(pictures(), pictures(false));
}

TEST_F(LibMaint, PictureRefusalsAndTheUsersStop) {
  writePictureLibrary();
  // The file dialog cancelled; a database without its part file: nothing, no message.
  runRow("部品イメージデータ再作成", {act(A::Cancel)});
  parts_library::writeLibrary(dir.file("LIB/ALONE.MDB"), {{{"W", "1", "1"}, "A0W11%X", "X", "X"}});
  runFile("部品イメージデータ再作成", "LIB\\ALONE.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(pictures().empty());
  // Stopped before the second record: the first part's pictures are made, then "処理を中断します".
  hs::frame::setCancelTest(2);
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"処理を中断します"}));
  EXPECT_EQ(pictures(), (S{"A0W11%X", "A1W11%X"}));
}

}  // namespace
