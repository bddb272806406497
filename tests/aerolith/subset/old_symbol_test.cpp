// The old-symbol conversion through the host's session engine: opening the parts-library dialog
// converts each user library once. References to replaced symbols of the system symbol library
// take their new codes (unless that library still has the old symbol), the library is backed
// up before it changes and is marked as converted; a second opening changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dao/jet.h"
#include "hostapp.h"
#include "library_fixture.h"
#include "part_drawing.h"
#include "session.h"
#include "temp_folder.h"

namespace {

using hs::dao::columnOf;
using S = std::multiset<std::string>;

class OldSymbols : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ASSERT_FALSE(folder.path.empty());
    subset_fixture::write(folder.path);
    // Two references of the first library to symbols of the system symbol library.
    hs::dao::Database lib;
    lib.open(folder.file("SUBSET/ASS0000001.MDB"), false);
    hs::dao::Recordset r(lib);
    r.open(dbOpenDynaset, "[ｻﾌﾞｾｯﾄ]", 0);
    for (const char* code : {"SYM-OLD", "SYM-KEPT"}) {
      r.addNew();
      r.setField("大分類", "S");
      r.setField("中分類", "1");
      r.setField("小分類", "1");
      r.setField("部品コード(表示用)", code);
      r.setField("部品コード", code);
      r.setField("元ライブラリコード", "ASS0000002");
      r.setField("レコード区分", 4);
      r.update();
    }
    lib.close();
    // The system symbol library: it still has SYM-KEPT; SYM-OLD and SYM-KEPT were replaced.
    subset_fixture::writeLibrary(folder.file("ASS00002.MDB"), {{{"S", "1", "1"}, "SYM-NEW", "記号", "N"},
                                                                 {{"S", "1", "1"}, "SYM-KEPT", "記号", "K"}});
    hs::dao::Database sys;
    sys.open(folder.file("ASS00002.MDB"), false);
    sys.createTable("旧ｼﾝﾎﾞﾙ", {columnOf("旧コード", dbText), columnOf("新コード", dbText)});
    hs::dao::Recordset t(sys);
    t.open(dbOpenDynaset, "[旧ｼﾝﾎﾞﾙ]", 0);
    for (auto [from, to] : {std::pair{"SYM-OLD", "SYM-NEW"}, std::pair{"SYM-KEPT", "SYM-NEW2"}}) {
      t.addNew();
      t.setField("旧コード", from);
      t.setField("新コード", to);
      t.update();
    }
    sys.close();
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
  }
  void TearDown() override {
    session.reset();
    PartDrawing::TearDown();
  }
  static S column(const std::string& file, const char* table, const char* col) {
    hs::dao::Database db;
    db.open(file, true);
    S out;
    if (!db.hasTable(table)) return out;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
    for (; !r.isEOF(); r.moveNext()) out.insert(r.getField(col).asText());
    return out;
  }
  bool openDialog(const char* script = "load aerolith\ndialog 4105 cancel\nrun subset 502\nkey enter\nkey escape\n") {
    std::ostringstream err;
    const bool ok = session->runText("oldsym", script, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }

  TempFolder folder{"hs_oldsym"};
  std::unique_ptr<hs::app::Session> session;
};

TEST_F(OldSymbols, EachUserLibraryIsConvertedOnceWithABackupOfWhatItWas) {
  ASSERT_TRUE(openDialog());
  const std::string lib1 = folder.file("SUBSET/ASS0000001.MDB"), lib3 = folder.file("SUBSET/ASS0000003.MDB");
  EXPECT_EQ(column(lib1, "ｻﾌﾞｾｯﾄ", "部品コード"), (S{"FAN-01", "AHU-02", "GRL-01", "BAD-01", "SYM-NEW", "SYM-KEPT"}));
  EXPECT_EQ(column(lib1, "ｻﾌﾞｾｯﾄ", "部品コード(表示用)").count("SYM-NEW"), 1u);
  EXPECT_EQ(column(lib1, "再編成", "再編成"), (S{"旧シンボル"}));
  // The backup is the library as it was.
  const std::string backup = folder.file("SymOld/UsrDesk/ASS0000001.MDB");
  ASSERT_TRUE(std::filesystem::exists(backup));
  EXPECT_EQ(column(backup, "ｻﾌﾞｾｯﾄ", "部品コード").count("SYM-OLD"), 1u);
  EXPECT_TRUE(column(backup, "再編成", "再編成").empty());
  // A library with nothing to convert is marked without a backup.
  EXPECT_EQ(column(lib3, "再編成", "再編成"), (S{"旧シンボル"}));
  EXPECT_FALSE(std::filesystem::exists(folder.file("SymOld/UsrDesk/ASS0000003.MDB")));
  // The second opening touches no marked library, even with a new entry in the table.
  std::filesystem::remove(backup);
  {
    hs::dao::Database db;
    db.open(lib1, false);
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[ｻﾌﾞｾｯﾄ]", 0);
    r.addNew();
    r.setField("部品コード", "SYM-OLD");
    r.setField("元ライブラリコード", "ASS0000002");
    r.setField("レコード区分", 4);
    r.update();
  }
  ASSERT_TRUE(openDialog());
  EXPECT_EQ(column(lib1, "ｻﾌﾞｾｯﾄ", "部品コード").count("SYM-OLD"), 1u);
  EXPECT_EQ(column(lib1, "再編成", "再編成").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(backup));
}

// "comph" opens the customisation dialog of the library: it converts the user libraries before
// the dialog shows, as the library dialog does, whatever the user answers the dialog.
TEST_F(OldSymbols, TheCustomisationDialogConvertsTheUserLibrariesBeforeItShows) {
  ASSERT_TRUE(openDialog("load aerolith\nnew\ndialog 4229 cancel\nrun comph\nkey enter\nexpect status 0x2000022\n"));
  const std::string lib1 = folder.file("SUBSET/ASS0000001.MDB");
  const S codes = column(lib1, "ｻﾌﾞｾｯﾄ", "部品コード");
  EXPECT_EQ(codes.count("SYM-OLD"), 0u);
  EXPECT_EQ(codes.count("SYM-NEW"), 1u);
  EXPECT_EQ(codes.count("SYM-KEPT"), 1u);   // the system symbol library still has it
  EXPECT_EQ(column(lib1, "再編成", "再編成"), (S{"旧シンボル"}));
  const std::string backup = folder.file("SymOld/UsrDesk/ASS0000001.MDB");
  ASSERT_TRUE(std::filesystem::exists(backup));
  EXPECT_EQ(column(backup, "ｻﾌﾞｾｯﾄ", "部品コード").count("SYM-OLD"), 1u);
  EXPECT_EQ(column(folder.file("SUBSET/ASS0000003.MDB"), "再編成", "再編成"), (S{"旧シンボル"}));
}

TEST_F(OldSymbols, WithoutTheSystemSymbolLibraryNothingIsConverted) {
  std::filesystem::remove(folder.file("ASS00002.MDB"));
  ASSERT_TRUE(openDialog());
  const std::string lib1 = folder.file("SUBSET/ASS0000001.MDB");
  EXPECT_EQ(column(lib1, "ｻﾌﾞｾｯﾄ", "部品コード").count("SYM-OLD"), 1u);
  EXPECT_TRUE(column(lib1, "再編成", "再編成").empty());
}

}  // namespace
