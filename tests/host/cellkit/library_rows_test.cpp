// The removals of the parts-library files: a part's definition and ports in its part file, its
// pictures, its design-data attributes, and its library records with the classification only
// it used. The other parts' rows stay; files that cannot be changed are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cif_compimage.h"
#include "cif_subset_sel.h"
#include "dao/jet.h"
#include "zco_comp.h"
#include "zsa_attrtable.h"
#include "host_test.h"
#include "temp_folder.h"

namespace {

hs::dao::FieldDef text(const char* name) {
  hs::dao::FieldDef f;
  f.name = name;
  f.type = dbText;
  f.size = 255;
  f.allowZeroLength = true;
  return f;
}

// A table of text columns with its rows.
void table(hs::dao::Database& db, const char* name, const std::vector<const char*>& cols,
           const std::vector<std::vector<const char*>>& rows) {
  std::vector<hs::dao::FieldDef> f;
  for (const char* c : cols) f.push_back(text(c));
  db.createTable(name, f);
  hs::dao::Recordset r(db);
  r.open(dbOpenDynaset, std::string("[") + name + "]", 0);
  for (const auto& row : rows) {
    r.addNew();
    for (size_t i = 0; i < cols.size(); ++i) r.setField(cols[i], row[i]);
    r.update();
  }
}

std::multiset<std::string> column(const std::string& file, const char* tableName, const char* col) {
  hs::dao::Database db;
  db.open(file, true);
  hs::dao::Recordset r(db);
  r.open(dbOpenSnapshot, std::string("[") + tableName + "]", 0);
  std::multiset<std::string> out;
  for (; !r.isEOF(); r.moveNext()) out.insert(r.getField(col).asText());
  return out;
}

using S = std::multiset<std::string>;

class LibraryRows : public HostTest {
 protected:
  TempFolder dir{"hs_librows"};
};

TEST_F(LibraryRows, APartFileLosesTheDefinitionPortsAndPicturesOfOnePart) {
  const std::string ncp = dir.file("T.NCP");
  {
    hs::dao::Database db;
    db.create(ncp);
    table(db, "部品", {"部品コード"}, {{"A-1"}, {"B-1"}});
    table(db, "接続口", {"部品コード", "番号"}, {{"A-1", "0"}, {"A-1", "1"}, {"B-1", "0"}});
    table(db, "絵柄", {"部品コード", "画像"}, {{"a-1", "a.bmp"}, {"B-1", "b.bmp"}});
  }
  ZCO_CComp file;
  ASSERT_EQ(file.OpenFile(ncp.c_str()), 1);
  EXPECT_EQ(file.GetBase("a-1"), 1);   // codes compared without regard to case
  EXPECT_EQ(file.GetBase("C-1"), 0);
  EXPECT_EQ(file.DelBase("A-1"), 1);
  EXPECT_EQ(file.DelBase("A-1"), 0);   // nothing left to remove
  EXPECT_EQ(file.GetBase("A-1"), 0);
  file.CloseFile();
  EXPECT_EQ(column(ncp, "部品", "部品コード"), (S{"B-1"}));
  EXPECT_EQ(column(ncp, "接続口", "部品コード"), (S{"B-1"}));
  EXPECT_EQ(cifCompImageDel("A-1", ncp.c_str(), nullptr), 1);
  EXPECT_EQ(column(ncp, "絵柄", "部品コード"), (S{"B-1"}));
  // Files that are not there, or hold no part table, are refused.
  EXPECT_EQ(file.OpenFile(dir.file("none.NCP").c_str()), 0);
  EXPECT_EQ(cifCompImageDel("A-1", dir.file("none.NCP").c_str(), nullptr), 0);
  {
    hs::dao::Database db;
    db.create(dir.file("E.NCP"));
  }
  EXPECT_EQ(file.OpenFile(dir.file("E.NCP").c_str()), 0);
  EXPECT_EQ(cifCompImageDel("A-1", dir.file("E.NCP").c_str(), nullptr), 1);   // no pictures to remove
}

TEST_F(LibraryRows, ALibraryLosesThePartsRecordsAttributesAndTheClassificationOnlyItUsed) {
  const std::string mdb = dir.file("L.MDB");
  ASSERT_TRUE(CIF_SDB::CreateFile(mdb.c_str()));
  {
    CIF_SDB lib;
    ASSERT_TRUE(lib.Open(mdb.c_str(), 1, 0, nullptr));
    const char* rows[][4] = {{"A", "1", "1", "X-1"}, {"A", "1", "2", "Y-1"}, {"B", "1", "1", "Z-1"}};
    for (auto& r : rows) {
      lib.AddNew();
      lib.m_Dai = r[0];
      lib.m_Chu = r[1];
      lib.m_Sho = r[2];
      lib.m_PartCode = r[3];
      lib.m_RecKind = 4;
      lib.Update();
    }
  }
  {
    hs::dao::Database db;
    db.open(mdb, false);
    table(db, "分類", {"大分類", "中分類", "小分類", "名称"},
          {{"A", "0", "0", "a"}, {"A", "1", "0", "a1"}, {"A", "1", "1", "a11"}, {"A", "1", "2", "a12"},
           {"B", "0", "0", "b"}, {"B", "1", "0", "b1"}, {"B", "1", "1", "b11"}});
    table(db, "仕様属性", {"部品コード", "項目名", "値"}, {{"Z-1", "風量", "1"}, {"X-1", "風量", "2"}});
  }
  CIF_SDB lib;
  EXPECT_EQ(lib.DelDataAndBunrui("Z-1", 0, "", 0), 1);   // not open
  ASSERT_TRUE(lib.Open(mdb.c_str(), 1, 0, nullptr));
  EXPECT_EQ(lib.DelDataAndBunrui("z-1", 0, "", 0), 0);
  EXPECT_EQ(lib.GetRecordCount(), 2);
  lib.Close();
  EXPECT_EQ(column(mdb, "ｻﾌﾞｾｯﾄ", "部品コード"), (S{"X-1", "Y-1"}));
  // Every level of class B went with its only part; class A keeps all of its rows.
  EXPECT_EQ(column(mdb, "分類", "名称"), (S{"a", "a1", "a11", "a12"}));
  // The last parts of the library go as well, and with them every classification.
  ASSERT_TRUE(lib.Open(mdb.c_str(), 1, 0, nullptr));
  EXPECT_EQ(lib.DelDataAndBunrui("X-1", 0, "", 0), 0);
  EXPECT_EQ(lib.DelDataAndBunrui("Y-1", 0, "", 0), 0);
  EXPECT_EQ(lib.GetRecordCount(), 0);
  EXPECT_TRUE(lib.IsEOF());
  lib.Close();
  EXPECT_TRUE(column(mdb, "分類", "名称").empty());
  ZSA_CAttrTable attrs;
  EXPECT_EQ(attrs.Delete("Z-1"), -1);   // not open
  attrs.FileNameSet(mdb.c_str());
  ASSERT_TRUE(attrs.Open(-1, nullptr, 0));
  EXPECT_EQ(attrs.Delete("Z-1"), 1);
  EXPECT_EQ(attrs.Delete("Z-1"), 0);
  attrs.Close();
  EXPECT_EQ(column(mdb, "仕様属性", "部品コード"), (S{"X-1"}));
  attrs.FileNameSet(dir.file("none.MDB").c_str());
  EXPECT_FALSE(attrs.Open(-1, nullptr, 0));
}

}  // namespace
