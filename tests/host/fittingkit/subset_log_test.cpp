// The import log of a parts library: the rows read back as written, a library without a log,
// and the date texts at the edges of a day and of the calendar.
#include <gtest/gtest.h>

#include "cif_subset_sel.h"
#include "temp_folder.h"
#include "zsdb_subsetlog.h"

namespace {

ZSDB_SubsetLogRec rec(const char* code, const char* content, ZSDB_DateTime at) {
  ZSDB_SubsetLogRec r;
  r.m_strPartCode = code;
  r.m_strName = "名称";
  r.m_strDai = "A";
  r.m_strChu = "1";
  r.m_strSho = "2";
  r.m_strContent = content;
  r.m_dtImport = at;
  return r;
}

TEST(SubsetLog, LibraryWithoutLogDoesNotOpen) {
  TempFolder t;
  const std::string lib = t.file("ASS0000009.MDB");
  ASSERT_TRUE(CIF_SDB::CreateFile(lib.c_str()));
  ZSDB_CSubsetLogTable table;
  table.FileNameSet(lib.c_str());
  EXPECT_FALSE(table.Open());
  EXPECT_TRUE(table.IsEmpty());
  ZSDB_CSubsetLog log;
  EXPECT_FALSE(table.GetSubsetLogDataAll(log));
  table.FileNameSet(t.file("missing.MDB").c_str());
  EXPECT_FALSE(table.Open());
}

TEST(SubsetLog, RowsReadBackInOrder) {
  TempFolder t;
  const std::string lib = t.file("ASS0000009.MDB");
  ASSERT_TRUE(CIF_SDB::CreateFile(lib.c_str()));
  ASSERT_TRUE(ZSDB_CSubsetLogTable::AppendRec(lib.c_str(), rec("B-2", "second, with a comma",
                                                                ZSDB_DateTime::FromParts(2020, 2, 29, 0, 0, 0))));
  ASSERT_TRUE(ZSDB_CSubsetLogTable::AppendRec(lib.c_str(), rec("A-1", "first", ZSDB_DateTime::FromParts(1999, 1, 2, 3, 4, 5))));
  ZSDB_CSubsetLogTable table;
  table.FileNameSet(lib.c_str());
  ASSERT_TRUE(table.Open());
  EXPECT_FALSE(table.IsEmpty());
  ZSDB_CSubsetLog log;
  ASSERT_TRUE(table.GetSubsetLogDataAll(log));
  ASSERT_EQ(log.GetSize(), 2);
  EXPECT_EQ(log.GetRec(0).m_strPartCode.str(), "B-2");
  EXPECT_EQ(log.GetRec(0).m_strContent.str(), "second, with a comma");
  EXPECT_EQ(log.GetRec(0).m_dtImport.Format("%Y/%m/%d %H:%M:%S").str(), "2020/02/29 00:00:00");
  EXPECT_EQ(log.GetRec(1).m_strSho.str(), "2");
  EXPECT_EQ(log.GetRec(1).m_dtImport.Format("%Y/%m/%d %H:%M:%S").str(), "1999/01/02 03:04:05");
  // The library's own parts are left as they were.
  CIF_SDB sdb;
  ASSERT_TRUE(sdb.Open(lib.c_str(), 0, 0, nullptr));
  EXPECT_EQ(sdb.GetRecordCount(), 0);
}

TEST(SubsetLog, DateTexts) {
  struct Case {
    double dt;
    const char* text;
  } cases[] = {
      {0.0, "1899/12/30 00:00:00"},                       // the Jet date 0
      {1.0 - 0.6 / 86400, "1899/12/30 23:59:59"},         // rounds to the last second of the day
      {1.0 - 0.4 / 86400, "1899/12/31 00:00:00"},         // and over into the next
      {-1.0, "1899/12/29 00:00:00"},
      {45657.0 + 0.5, "2024/12/31 12:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZSDB_DateTime{c.dt}.Format("%Y/%m/%d %H:%M:%S").str(), c.text) << c.dt;
  EXPECT_EQ(ZSDB_DateTime{0}.Format("100%% %Q").str(), "100% %Q");
  EXPECT_DOUBLE_EQ(ZSDB_DateTime::FromParts(2024, 12, 31, 12, 0, 0).m_dt, 45657.5);
}

}  // namespace
