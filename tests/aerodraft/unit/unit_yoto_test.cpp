// The usage table of the unit library: rows of a code replaced and read back, the first row of a
// key winning, the category kept as a text column, codes compared as values.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "ACD_UnitYoto.h"
#include "cif_subset_sel.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class UnitYoto : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    db = dir.file("MUS00001.MDB");
    ASSERT_TRUE(CIF_SDB::CreateFile(db.c_str()));
  }
  static ACD_UnitYotoInfo info(const char* name, int16_t category, const char* pipe = "", const char* joint = "") {
    ACD_UnitYotoInfo i;
    i.name = name;
    i.category = category;
    i.pipeKind = pipe;
    i.jointKind = joint;
    i.targetRow = 7;   // never stored
    return i;
  }
  // The rows of the table as the file holds them: code, equipment, duct, usage, category text.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    sqlite3* h = nullptr;
    if (sqlite3_open(db.c_str(), &h) != SQLITE_OK) return out;
    sqlite3_stmt* st = nullptr;
    const char* sql = reinterpret_cast<const char*>(u8"SELECT \"部品コード\", \"設備番号\", \"配管ダクト\", \"用途番号\", \"用途分類\", typeof(\"用途分類\") FROM \"ユニット－用途\"");
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) == SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW) {
        std::string r;
        for (int c = 0; c < 6; ++c) r += std::string(c ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        out.push_back(r);
      }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
  }
  TempFolder dir{"unit_yoto"};
  std::string db;
};

TEST(UnitYotoKey, PartsOfTheKey) {
  const uint32_t k = acdUnitYotoKey(6, 1, 19);
  EXPECT_EQ(k, 0x06010013u);
  EXPECT_EQ(acdUnitYotoKeyEquip(k), 6);
  EXPECT_EQ(acdUnitYotoKeyDuct(k), 1);
  EXPECT_EQ(acdUnitYotoKeyUsage(k), 19);
  EXPECT_EQ(acdUnitYotoKeyPrefix(k), 0x06010000u);
}

TEST_F(UnitYoto, SavingTwiceKeepsOneSetOfRowsAndReadsBack) {
  ACD_UnitYotoMap map{{acdUnitYotoKey(5, 0, 3), info("給水", 3, "PSGP", "JNEJ")},
                      {acdUnitYotoKey(5, 1, 0), info("給気", 0)},
                      {acdUnitYotoKey(6, 0, 59), info("排水", 24)}};
  ASSERT_EQ(acdUnitYotoSave(db.c_str(), "U1", map), 1);
  ASSERT_EQ(acdUnitYotoSave(db.c_str(), "U1", map), 1);
  ASSERT_EQ(acdUnitYotoSave(db.c_str(), "U2", {{acdUnitYotoKey(5, 0, 1), info("冷温水還", 1)}}), 1);
  // In key order; the category is the column's decimal text.
  EXPECT_EQ(rows(), (std::vector<std::string>{"U1|5|0|3|3|text", "U1|5|1|0|0|text", "U1|6|0|59|24|text", "U2|5|0|1|1|text"}));
  ACD_UnitYotoMap back;
  ASSERT_EQ(acdUnitYotoLoad(db.c_str(), "U1", back), 1);
  ASSERT_EQ(back.size(), 3u);
  const ACD_UnitYotoInfo& w = back.at(acdUnitYotoKey(5, 0, 3));
  EXPECT_EQ(w.name.str(), "給水");
  EXPECT_EQ(w.category, 3);
  EXPECT_EQ(w.pipeKind.str(), "PSGP");
  EXPECT_EQ(w.jointKind.str(), "JNEJ");
  EXPECT_EQ(w.targetRow, -1);
  EXPECT_EQ(back.at(acdUnitYotoKey(6, 0, 59)).category, 24);
  // An empty map leaves no row of the code; the other code keeps its rows.
  ASSERT_EQ(acdUnitYotoSave(db.c_str(), "U1", {}), 1);
  EXPECT_EQ(rows(), std::vector<std::string>{"U2|5|0|1|1|text"});
  ASSERT_EQ(acdUnitYotoLoad(db.c_str(), "U1", back), 1);
  EXPECT_TRUE(back.empty());
}

TEST_F(UnitYoto, TheFirstRowOfAKeyWins) {
  ACD_CUnitYotoTbl t;
  t.SetDBPath(db.c_str());
  ASSERT_TRUE(t.CreateTable());
  ASSERT_TRUE(t.OpenRetry(dbOpenDynaset, nullptr, dbInconsistent));
  const uint32_t key = acdUnitYotoKey(5, 0, 2);
  ASSERT_TRUE(t.AddRows("U1", {{key, info("最初", 2)}}));
  ASSERT_TRUE(t.AddRows("U1", {{key, info("二番目", 9)}}));
  t.Close();
  ACD_UnitYotoMap back;
  ASSERT_EQ(acdUnitYotoLoad(db.c_str(), "U1", back), 1);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back.at(key).name.str(), "最初");
}

TEST_F(UnitYoto, CodesAreValuesAndMissingTablesFailSoftly) {
  // A database without the table: loading fails with an empty map; saving makes the table.
  ACD_UnitYotoMap back{{1, info("x", 1)}};
  EXPECT_EQ(acdUnitYotoLoad(db.c_str(), "U1", back), 0);
  EXPECT_TRUE(back.empty());
  // A code with a quote and a wildcard is matched as it stands, never as a criterion.
  ASSERT_EQ(acdUnitYotoSave(db.c_str(), "M0'*", {{acdUnitYotoKey(5, 0, 0), info("a", 0)}}), 1);
  ASSERT_EQ(acdUnitYotoSave(db.c_str(), "M0AB", {{acdUnitYotoKey(5, 0, 1), info("b", 1)}}), 1);
  ASSERT_EQ(acdUnitYotoLoad(db.c_str(), "M0'*", back), 1);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back.begin()->second.name.str(), "a");
  ASSERT_EQ(acdUnitYotoSave(db.c_str(), "M0'*", {}), 1);
  EXPECT_EQ(rows().size(), 1u);
  // No code, no file.
  EXPECT_EQ(acdUnitYotoSave(db.c_str(), "", {}), 0);
  EXPECT_EQ(acdUnitYotoLoad(dir.file("NONE.MDB").c_str(), "U1", back), 0);
  ACD_CUnitYotoTbl closed;
  EXPECT_EQ(closed.DeleteCode("U1"), 0);
  EXPECT_EQ(closed.AddRows("U1", {}), 0);
}

}  // namespace
