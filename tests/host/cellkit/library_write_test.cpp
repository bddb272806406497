// The writes of a part registration into a stock: classification records and part records of
// the library table (lookups by level and by code, the next entry number, a replaced entry),
// the library's master name, and the management list that lists a new stock kept outside the
// library folder (only a file of the data folder is listed).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cif_lgnm.h"
#include "cif_subset_sel.h"
#include "dao/jet.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

class LibraryWrite : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_sCSys.pathData.SetDirs((dir.path + "/").c_str(), (dir.path + "/").c_str());
    std::filesystem::create_directories(dir.path + "/SUBSET");
    mdb = dir.file("SUBSET/Aus00001.MDB");
    ASSERT_TRUE(CIF_SDB::CreateFile(mdb.c_str()));
  }
  static void part(CIF_SDB& db, const char* code, const char* name, short no = 0) {
    db.ResetValue();
    db.m_RecKind = 4;
    db.m_Dai = "1";
    db.m_PartCode = db.m_DispCode = code;
    db.m_Name = name;
    db.m_No = no;
  }
  TempFolder dir{"hs_libwrite"};
  std::string mdb;
};

TEST_F(LibraryWrite, ClassAndPartRecordsAreFoundByLevelAndCode) {
  CIF_SDB db;
  EXPECT_EQ(db.GetFirst(1, "1", "", "", unsigned(-1)), 1);   // not open
  ASSERT_TRUE(db.Open(mdb.c_str(), 1, 0, nullptr));
  EXPECT_EQ(db.GetFirst(1, "1", "", "", unsigned(-1)), 2);
  db.ResetValue();
  db.m_RecKind = 1;
  db.m_Dai = "1";
  db.m_Name = "空調機器";
  ASSERT_EQ(db.WriteData(0), 0);
  db.ResetValue();
  db.m_RecKind = 2;
  db.m_Dai = "1";
  db.m_Chu = "1";
  ASSERT_EQ(db.WriteData(0), 0);
  EXPECT_EQ(db.GetFirst(1, "1", "", "", unsigned(-1)), 0);
  EXPECT_EQ(db.m_Name.str(), "空調機器");
  EXPECT_EQ(db.GetFirst(1, "1", "1", "", unsigned(-1)), 0);
  EXPECT_EQ(db.m_RecKind, 2);
  EXPECT_EQ(db.GetFirst(1, "1", "1", "1", unsigned(-1)), 2);   // the small level is not there

  part(db, "A0111FB-01", "ファン");
  ASSERT_EQ(db.WriteData(1), 0);
  part(db, "A0111FB-02", "ファン２");
  ASSERT_EQ(db.WriteData(1), 0);
  // A class record is no part: the code lookup passes it.
  EXPECT_EQ(db.GetFirst("a0111fb-02", 0, "", -1), 0);
  EXPECT_EQ(db.m_No, 2);   // the next entry number
  EXPECT_EQ(db.m_Name.str(), "ファン２");
  // The entry replaced keeps its number.
  EXPECT_EQ(db.DelData("A0111FB-01", 3, "", 0), 0);
  EXPECT_EQ(db.GetFirst("A0111FB-01", 0, "", -1), 2);
  part(db, "A0111FB-01", "ファン改", 1);
  ASSERT_EQ(db.WriteData(1), 0);
  EXPECT_EQ(db.GetFirst("A0111FB-01", 0, "", -1), 0);
  EXPECT_EQ(db.m_No, 1);
  EXPECT_EQ(db.m_Name.str(), "ファン改");
  EXPECT_EQ(db.GetRecordCount(), 4);
  ASSERT_TRUE(db.SetSubsetMasterName("衛生ストック"));
  ASSERT_TRUE(db.SetSubsetMasterName("空調ストック"));   // the one row rewritten
  EXPECT_EQ(db.GetSubsetMasterName().str(), "空調ストック");
  db.Close();
  CIF_SDB ro;
  ASSERT_TRUE(ro.Open(mdb.c_str(), 0, 0, nullptr));
  part(ro, "X", "x");
  EXPECT_EQ(ro.WriteData(1), 1);   // opened for reading only
  EXPECT_FALSE(ro.SetSubsetMasterName("x"));
}

TEST_F(LibraryWrite, TheManagementListListsAStockOfTheDataFolderOnly) {
  const std::string stock = dir.file("Aus00004.mdb");
  ASSERT_TRUE(CIF_SDB::CreateFile(stock.c_str()));
  TempFolder elsewhere{"hs_libwrite_out"};
  const std::string outside = elsewhere.file("Aus00005.mdb");
  ASSERT_TRUE(CIF_SDB::CreateFile(outside.c_str()));
  struct Case {
    const char* what;
    std::string code, path;
    int result;
  };
  const Case cases[] = {
      {"a stock of the data folder", "AUS0000003", stock, 0},
      {"a stock outside it", "AUS0000004", outside, 1},
      {"a step up out of it", "AUS0000005", dir.path + "/SUBSET/../../" + std::filesystem::path(outside).parent_path().filename().string() + "/Aus00005.mdb", 1},
      {"no file", "AUS0000006", dir.file("none.mdb"), 1},
      {"a code with a tab", "AUS\t7", stock, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CIF_SUBMANAccess add(cifSubsetFolder(), 1, 0);
    add.m_strCode = c.code.c_str();
    add.m_strName = "x";
    add.m_strPath = c.path.c_str();
    EXPECT_EQ(add.WriteData(1), c.result);
  }
  CIF_Subset_DB list;
  ASSERT_EQ(list.Load(), 2);   // the library folder's stock, then the listed one
  EXPECT_STREQ(list.GetSubsetPtr(0)->code, "AUS00001");
  EXPECT_STREQ(list.GetSubsetPtr(1)->code, "AUS0000003");
  EXPECT_EQ(std::string(list.GetSubsetPtr(1)->path), stock);
  EXPECT_EQ(list.GetSubsetPtr(1)->type, 'S');
  // A list edited by hand to name a file outside the data folder: that entry is left out.
  std::ofstream(dir.file("SUBSET/SUBMAN.LST"), std::ios::app) << "AUS0000009\t" << outside << "\r\n";
  EXPECT_EQ(list.Load(), 2);
}

}  // namespace

namespace {

// The long-name table of a library: absent until a long name is registered, present after; a
// file that cannot be opened throws the database's error. The long name of a display code is
// read back through the library's recordset.
TEST_F(LibraryWrite, ALongNameTableIsThereOnlyOnceALongNameIsRegistered) {
  CIF_LgNm table;
  table.FileNameSet(mdb.c_str());
  table.Open(2, nullptr, 4);
  EXPECT_FALSE(table.IsOpen());
  {
    CIF_SDB db;
    ASSERT_TRUE(db.Open(mdb.c_str(), 1, 0, nullptr));
    CString name;
    EXPECT_FALSE(cifLgNmGetLongName(db, "FAN-01", name));
    EXPECT_TRUE(cifLgNmRegLongName(db, "FAN-01", "天井埋込形送風機（低騒音形）"));
    EXPECT_TRUE(cifLgNmGetLongName(db, "FAN-01", name));
    EXPECT_EQ(std::string(name), "天井埋込形送風機（低騒音形）");
    EXPECT_FALSE(cifLgNmGetLongName(db, "FAN-02", name));
  }
  table.Open(2, nullptr, 4);
  EXPECT_TRUE(table.IsOpen());
  table.Close();
  EXPECT_FALSE(table.IsOpen());
  CIF_LgNm missing;
  missing.FileNameSet(dir.file("NOSUCH.MDB").c_str());
  EXPECT_THROW(missing.Open(2, nullptr, 4), hs::dao::Error);
  EXPECT_FALSE(missing.IsOpen());
}

}  // namespace
