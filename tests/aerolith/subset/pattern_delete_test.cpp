// Step 503 of "subset" ("絵柄削除") through the host's session engine: a part confirmed in the
// library dialog leaves the library's table, the classification only it used, its design-data
// attributes, its picture and its definition in the part file; the rows of the other parts stay.
// A cancelled confirmation deletes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dao/jet.h"
#include "framekit.h"
#include "hostapp.h"
#include "library_fixture.h"
#include "part_drawing.h"
#include "session.h"
#include "temp_folder.h"

namespace {

using hs::dao::columnOf;

class PatternDelete : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ASSERT_FALSE(folder.path.empty());
    subset_fixture::write(folder.path);
    // The classification, the design-data attributes and the pictures of the library.
    hs::dao::Database lib;
    lib.open(mdb(), false);
    lib.createTable("分類", {columnOf("大分類", dbText), columnOf("中分類", dbText), columnOf("小分類", dbText), columnOf("名称", dbText)});
    fill(lib, "分類", {"大分類", "中分類", "小分類", "名称"},
         {{"A", "0", "0", "空調"}, {"A", "1", "0", "送風機"}, {"A", "1", "1", "ボックス"}, {"A", "1", "2", "空調機"},
          {"Q", "0", "0", "送風口"}, {"Q", "1", "1", "グリル"}});
    lib.createTable("仕様属性", {columnOf("部品コード", dbText), columnOf("項目名", dbText), columnOf("値", dbText)});
    fill(lib, "仕様属性", {"部品コード", "項目名", "値"},
         {{"FAN-01", "風量", "1200"}, {"FAN-01", "静圧", "150"}, {"AHU-02", "風量", "3000"}});
    lib.close();
    hs::dao::Database ncp;
    ncp.open(folder.file("SUBSET/ASS0000001.NCP"), false);
    ncp.createTable("絵柄", {columnOf("部品コード", dbText), columnOf("画像", dbText)});
    fill(ncp, "絵柄", {"部品コード", "画像"}, {{"FAN-01", "fan.bmp"}, {"AHU-02", "ahu.bmp"}});
    ncp.close();
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
  }
  void TearDown() override {
    session.reset();
    PartDrawing::TearDown();
  }
  static void fill(hs::dao::Database& db, const char* table, const std::vector<const char*>& cols,
                   const std::vector<std::vector<const char*>>& rows) {
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, std::string("[") + table + "]", 0);
    for (const auto& row : rows) {
      r.addNew();
      for (size_t i = 0; i < cols.size(); ++i) r.setField(cols[i], row[i]);
      r.update();
    }
  }
  std::string mdb() const { return folder.file("SUBSET/ASS0000001.MDB"); }
  // The texts of a column (joined with the next columns named) of every row of a table.
  static std::multiset<std::string> rows(const std::string& file, const char* table, std::vector<const char*> cols) {
    hs::dao::Database db;
    db.open(file, true);
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
    std::multiset<std::string> out;
    for (; !r.isEOF(); r.moveNext()) {
      std::string t;
      for (const char* c : cols) t += (t.empty() ? "" : "/") + r.getField(c).asText();
      out.insert(t);
    }
    return out;
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("pattern", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }

  TempFolder folder{"hs_pattern"};
  std::unique_ptr<hs::app::Session> session;
};

TEST_F(PatternDelete, AConfirmedPartLeavesEveryTableOfItsLibraryAndPartFile) {
  // FAN-01 confirmed (and its deletion told); GRL-01 chosen but the confirmation cancelled;
  // then the dialog cancelled.
  ASSERT_TRUE(run("load aerolith\nrun subset 503\n"
                  "dialog 4105 set 601 FAN-01\ndialog 4105 ok\nanswer ok\nanswer ok\n"
                  "dialog 4105 set 601 GRL-01\ndialog 4105 ok\nanswer cancel\n"
                  "dialog 4105 cancel\n"
                  "key enter\nexpect message 0x50040073 cancel\nkey escape\nexpect idle\n"));
  const std::string ncp = folder.file("SUBSET/ASS0000001.NCP");
  using S = std::multiset<std::string>;
  EXPECT_EQ(rows(mdb(), "ｻﾌﾞｾｯﾄ", {"部品コード"}), (S{"AHU-02", "GRL-01", "BAD-01"}));
  // (A, 1, 1) was FAN-01's alone; the middle and large classes stay in use by AHU-02 and BAD-01.
  EXPECT_EQ(rows(mdb(), "分類", {"大分類", "中分類", "小分類"}),
            (S{"A/0/0", "A/1/0", "A/1/2", "Q/0/0", "Q/1/1"}));
  EXPECT_EQ(rows(mdb(), "仕様属性", {"部品コード", "項目名"}), (S{"AHU-02/風量"}));
  EXPECT_EQ(rows(ncp, "部品", {"部品コード"}), (S{"AHU-02", "GRL-01"}));
  EXPECT_EQ(rows(ncp, "接続口", {"部品コード"}), (S{"AHU-02"}));
  EXPECT_EQ(rows(ncp, "絵柄", {"部品コード"}), (S{"AHU-02"}));
  // The outcome was told: deleted once.
  size_t done = 0;
  for (const hs::Event& e : hs::events()) done += e.kind == "keyed" && e.code == 0x50040075;
  EXPECT_EQ(done, 1u);
}

TEST_F(PatternDelete, APartWithKindDigitVariantsLosesTheDefinitionsOfAllSix) {
  const std::string dir = folder.file("SUBSET/");
  subset_fixture::writeLibrary(dir + "ASS0000007.MDB", {{{"A", "1", "1"}, "P0-FAN", "送風機", "P0"},
                                                          {{"A", "1", "1"}, "Q0-FAN", "送風機", "Q0"}});
  std::vector<parts_library::Box> boxes;
  for (const char* c : {"P0-FAN", "P1-FAN", "P2-FAN", "P3-FAN", "P4-FAN", "P5-FAN", "P6-FAN", "Q0-FAN"})
    boxes.push_back({c, -100, -100, 100, 100, 100});
  subset_fixture::writeComponents(dir + "ASS0000007.NCP", boxes, {});
  ASSERT_TRUE(run("load aerolith\nrun subset 503\ndialog 4105 set 301 ASS0000007\ndialog 4105 set 601 P0-FAN\n"
                  "dialog 4105 ok\nanswer ok\nanswer ok\ndialog 4105 cancel\nkey enter\nkey escape\n"));
  using S = std::multiset<std::string>;
  EXPECT_EQ(rows(dir + "ASS0000007.NCP", "部品", {"部品コード"}), (S{"P6-FAN", "Q0-FAN"}));
  EXPECT_EQ(rows(dir + "ASS0000007.MDB", "ｻﾌﾞｾｯﾄ", {"部品コード"}), (S{"Q0-FAN"}));
}

TEST_F(PatternDelete, ALibraryLeftWithoutPartsStillOpensInTheDialog) {
  // ATH-01 is the only part of ASS0000003; the dialog opens on that library again afterwards.
  ASSERT_TRUE(run("load aerolith\nrun subset 503\ndialog 4105 set 301 ASS0000003\ndialog 4105 set 601 ATH-01\n"
                  "dialog 4105 ok\nanswer ok\nanswer ok\ndialog 4105 set 301 ASS0000003\ndialog 4105 cancel\n"
                  "key enter\nkey escape\nexpect idle\n"));
  EXPECT_TRUE(rows(folder.file("SUBSET/ASS0000003.MDB"), "ｻﾌﾞｾｯﾄ", {"部品コード"}).empty());
}

}  // namespace
