// The classification table of a parts-library database.
#include <gtest/gtest.h>

#include "ACD_CBunruiTable.h"
#include "../../platform/dao/tmpdir.h"

namespace {

// The folder is a member, and gtest builds a new fixture object for each test, so no test sees
// another's database. The helpers build a new ACD_CBunruiTable per call, so what they report comes
// from the file and not from state left in an earlier object.
class BunruiTable : public ::testing::Test {
 protected:
  void SetUp() override {
    CDaoDatabase db;
    db.Create(lib().c_str());
  }
  std::string lib() const { return dir.file("SUBSET.MDB"); }
  int readKind(const std::string& path, int* kind) {
    ACD_CBunruiTable t;
    return t.ReadKind(path.c_str(), kind);
  }
  int createTable(int kind) {
    ACD_CBunruiTable t;
    t.SetDatabasePath(lib().c_str());
    return t.CreateTable(kind);
  }
  // Reads the file through the sqlite3 tool instead of the class under test. Each row is one line
  // with its columns split by a bar, so No 1 with kind 2 prints as 1|2.
  std::string rows() { return sqliteTool(lib(), utf8(u8"SELECT [No], [分類マスタ] FROM [ｽﾄｯｸ分類]")); }
  TempFolder dir;
};

TEST_F(BunruiTable, LibraryWithoutTableHasKindOne) {
  int kind = 0;
  EXPECT_EQ(readKind(lib(), &kind), 1);
  EXPECT_EQ(kind, 1);
}

TEST_F(BunruiTable, KindTwoCreatesTheTableAndReadsBack) {
  ASSERT_EQ(createTable(2), 1);
  int kind = 0;
  EXPECT_EQ(readKind(lib(), &kind), 1);
  EXPECT_EQ(kind, 2);
  // The library is a real SQLite file whose table the sqlite3 program reads.
  EXPECT_EQ(rows(), "1|2\n");
  CDaoDatabase db;
  db.Open(lib().c_str(), FALSE, TRUE);
  CDaoTableDef td(&db);
  td.Open("ｽﾄｯｸ分類");
  ASSERT_EQ(td.GetFieldCount(), 2);
  const char* names[] = {"No", "分類マスタ"};
  // The field index counts from zero but the ordinal position from one: field 0 reports position
  // 1.
  for (int i = 0; i < 2; ++i) {
    CDaoFieldInfo fi;
    td.GetFieldInfo(i, fi);
    EXPECT_EQ(fi.m_strName, names[i]);
    EXPECT_EQ(fi.m_nType, dbByte);
    EXPECT_EQ(fi.m_lSize, 1);
    EXPECT_EQ(fi.m_lAttributes, dbFixedField);
    EXPECT_EQ(fi.m_nOrdinalPosition, i + 1);
    EXPECT_TRUE(fi.m_bRequired);
    EXPECT_FALSE(fi.m_bAllowZeroLength);
    EXPECT_EQ(fi.m_lCollatingOrder, 1033);
    EXPECT_EQ(fi.m_strDefaultValue, "0");
  }
}

TEST_F(BunruiTable, SecondCreationFailsWithoutAddingARow) {
  ASSERT_EQ(createTable(2), 1);
  EXPECT_EQ(createTable(2), 0);
  EXPECT_EQ(rows(), "1|2\n");
}

TEST_F(BunruiTable, OnlyKindsOneAndTwoAreKnown) {
  // Kind 1 succeeds without creating a table, because a library lacking the table already reads as
  // kind 1.
  EXPECT_EQ(createTable(1), 1);
  EXPECT_EQ(createTable(3), 0);
  EXPECT_EQ(createTable(0), 0);
  CDaoDatabase db;   // nothing was written
  db.Open(lib().c_str(), FALSE, TRUE);
  EXPECT_EQ(db.GetTableDefCount(), 0);
  db.Close();
  int kind = 0;
  EXPECT_EQ(readKind(lib(), &kind), 1);
  EXPECT_EQ(kind, 1);
}

TEST_F(BunruiTable, TableWithoutRowOneReadsKindOne) {
  ASSERT_EQ(createTable(2), 1);
  CDaoDatabase db;
  db.Open(lib().c_str());
  // Renumbering the only row to 5 leaves its kind 2 in place. Reading 1 afterwards shows that
  // ReadKind looks for No 1 and does not take whichever row comes first.
  db.Execute("UPDATE [ｽﾄｯｸ分類] SET [No]=5");
  db.Close();
  int kind = 0;
  EXPECT_EQ(readKind(lib(), &kind), 1);
  EXPECT_EQ(kind, 1);
}

TEST_F(BunruiTable, MissingOrCorruptDatabaseGivesTheFailureResults) {
  dir.write("BROKEN.MDB", std::string(2048, '\x5a'));
  // The empty string stands for a path that was not given.
  for (const std::string& path : {dir.file("NONE.MDB"), dir.file("BROKEN.MDB"), std::string()}) {
    SCOPED_TRACE(path);
    int kind = 0;
    ACD_CBunruiTable t;
    EXPECT_EQ(t.ReadKind(path.c_str(), &kind), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(t.m_pDatabase, nullptr);
    EXPECT_EQ(t.CreateTable(2), 0);
    EXPECT_FALSE(t.IsOpen());
  }
}

TEST_F(BunruiTable, OpenDoesNothingWithoutAPath) {
  ACD_CBunruiTable t;
  // Without a path, Open returns quietly and the table stays closed.
  t.Open();
  EXPECT_FALSE(t.IsOpen());
  t.SetDatabasePath(lib().c_str());
  ASSERT_EQ(t.CreateTable(2), 1);
  t.Open(dbOpenTable, nullptr, dbReadOnly);
  ASSERT_TRUE(t.IsOpen());
  EXPECT_EQ(t.No, 1);
  EXPECT_EQ(t.BunruiMaster, 2);
  t.Close();
}

}  // namespace
