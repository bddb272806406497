// The registration record of part registration: the confirmation summary, the completeness
// check at each field it needs, the six view codes and turns, and what a copy keeps.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "acd_enty.h"
#include "framekit.h"

namespace {

// A record that passes the completeness check, so a test can spoil a single field and know that
// field decided the result. The method stays at its default 1, and the part, call and class names
// stay empty: the check passes without them.
ACD_CSubEntryBase completeRecord() {
  ACD_CSubEntryBase r;
  // The question mark holds the place of the view digit: with the suffix below, view 3 gives
  // A3120FCU01.
  r.codePrefix = "A?120";
  r.codeSuffix = "FCU01";
  r.stockDb = "C:\\DATA\\Aus00001.mdb";
  r.stockName = "ユーザー";
  r.stockCode = "AUS0000001";
  r.compFile = "C:\\DATA\\Aus00001.ncp";
  r.attrFile = "C:\\DATA\\Aus00001.KDB";
  r.stockKind = 1;
  return r;
}

TEST(SubEntryRecord, NewRecordDefaults) {
  ACD_CSubEntryBase r;
  EXPECT_EQ(r.method, 1);
  // The three-size cases further down lean on these defaults: they set method 4 without giving
  // sizes of their own.
  EXPECT_DOUBLE_EQ(r.sizeLarge, 1.25);
  EXPECT_DOUBLE_EQ(r.sizeMiddle, 1.0);
  EXPECT_DOUBLE_EQ(r.sizeSmall, 0.8);
  EXPECT_EQ(r.capacity, 4096);
  EXPECT_STREQ(r.viewNo, "0");
  EXPECT_EQ(r.restrain.flag, 0);
  EXPECT_EQ(r.restrain.modeDir, 0);
  EXPECT_EQ(acmdSubEntryStatus().state, ACD_SUBENTRY_CANCELLED);
}

// An empty level counts as digit 0, so the code keeps its length: "1", "2", "" gives A?120.
TEST(SubEntryRecord, CodePrefixFillsEmptyLevels) {
  EXPECT_STREQ(acmdSubEntryCodePrefix("", "", ""), "A?000");
  EXPECT_STREQ(acmdSubEntryCodePrefix("1", "", ""), "A?100");
  EXPECT_STREQ(acmdSubEntryCodePrefix("1", "2", ""), "A?120");
  EXPECT_STREQ(acmdSubEntryCodePrefix("1", "2", "3"), "A?123");
}

TEST(SubEntryRecord, ViewCodesCarryTheViewDigit) {
  const ACD_CSubEntryBase r = completeRecord();
  const char* expected[6] = {"A0120FCU01", "A1120FCU01", "A2120FCU01", "A3120FCU01", "A4120FCU01", "A5120FCU01"};
  // Indexed by view number. Views 3 and 4 turn 270 and 90 degrees, so the angles don't rise with
  // the number.
  const double angle[6] = {0, 0, 180, 270, 90, 0};
  for (int v = 0; v < 6; ++v) {
    EXPECT_STREQ(acmdSubEntryViewCode(r, v), expected[v]) << v;
    EXPECT_DOUBLE_EQ(acmdSubEntryViewAngle(v), angle[v]) << v;
  }
}

TEST(SubEntryRecord, SummaryByRegistrationKind) {
  const std::string head =
      "部品コード　　　：A?120FCU01\n部品名称　　　　：ファンコイル\n呼出しコード　　：FC\n登録タイプ　　　：";
  // No small class name is set in the loop below, so its label is followed directly by the line
  // break.
  const std::string tail =
      "\n大分類　　　　　：空調機器\n中分類　　　　　：送風機\n小分類　　　　　：\nライブラリ　　　：ユーザー";
  struct Case {
    int kind;
    // Kind 4 adds a line for each size, printed with six decimals from the record's defaults: 0.8
    // appears as 0.800000.
    std::string type;
  } cases[] = {
      {1, "実寸部品"},
      {2, "倍率部品"},
      {4, "３サイズ部品\n　　　　　　　　　L：1.250000\n　　　　　　　　　M：1.000000\n　　　　　　　　　S：0.800000"},
  };
  for (const Case& c : cases) {
    ACD_CSubEntryBase r = completeRecord();
    // The summary also writes to the record: it rebuilds the part code from prefix and suffix, and
    // the old text must be gone afterwards.
    r.partCode = "stale";
    r.partName = "ファンコイル";
    r.callCode = "FC";
    r.largeName = "空調機器";
    r.middleName = "送風機";
    r.method = c.kind;
    EXPECT_EQ(acmdSubEntrySummary(&r).str(), head + c.type + tail) << c.kind;
    EXPECT_STREQ(r.partCode, "A?120FCU01");
  }
}

TEST(SubEntryRecord, CompletenessNeedsEachField) {
  EXPECT_EQ(acmdSubEntryRecordComplete(completeRecord()), 1);
  struct Case {
    const char* what;
    // Spoils or adjusts a fresh complete record. The sizes count only for method 4, so zeros pass
    // under method 1; classifications 1 and 2 pass, while 0 and 3 fail.
    std::function<void(ACD_CSubEntryBase&)> change;
    int expected;
  } cases[] = {
      {"no prefix", [](ACD_CSubEntryBase& r) { r.codePrefix = ""; }, 0},
      {"no library file", [](ACD_CSubEntryBase& r) { r.stockDb = ""; }, 0},
      {"no library name", [](ACD_CSubEntryBase& r) { r.stockName = ""; }, 0},
      {"no library code", [](ACD_CSubEntryBase& r) { r.stockCode = ""; }, 0},
      {"no part file", [](ACD_CSubEntryBase& r) { r.compFile = ""; }, 0},
      {"no attribute file", [](ACD_CSubEntryBase& r) { r.attrFile = ""; }, 0},
      {"classification 0", [](ACD_CSubEntryBase& r) { r.stockKind = 0; }, 0},
      {"classification 2", [](ACD_CSubEntryBase& r) { r.stockKind = 2; }, 1},
      {"classification 3", [](ACD_CSubEntryBase& r) { r.stockKind = 3; }, 0},
      {"three sizes, L 0", [](ACD_CSubEntryBase& r) { r.method = 4; r.sizeLarge = 0; }, 0},
      {"three sizes, M 0", [](ACD_CSubEntryBase& r) { r.method = 4; r.sizeMiddle = 0; }, 0},
      {"three sizes, S 0", [](ACD_CSubEntryBase& r) { r.method = 4; r.sizeSmall = 0; }, 0},
      {"three sizes set", [](ACD_CSubEntryBase& r) { r.method = 4; }, 1},
      {"real size, sizes 0", [](ACD_CSubEntryBase& r) { r.sizeLarge = r.sizeMiddle = r.sizeSmall = 0; }, 1},
      {"no user code", [](ACD_CSubEntryBase& r) { r.codeSuffix = ""; }, 1},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so one case's change can't decide the next one's result.
    ACD_CSubEntryBase r = completeRecord();
    c.change(r);
    EXPECT_EQ(acmdSubEntryRecordComplete(r), c.expected) << c.what;
  }
}

TEST(SubEntryRecord, CopyKeepsTheTargetsCapacity) {
  ACD_CSubEntryBase from = completeRecord();
  from.capacity = 100;
  from.viewNo = "3";
  from.partName = "ファンコイル";
  from.restrain.flag = 1;
  // The mode sits in the low byte and the direction in the byte above it: 2 | (3 << 8) is 770,
  // read back below as mode 2 and direction 3.
  from.restrain.modeDir = 2 | (3 << 8);
  ZSA_CAttrRec item;
  item.itemClass = 1;
  item.itemNo = 2;
  item.itemName = "風量";
  item.value = "600";
  from.siyo.Add(item);
  ACD_CSubEntryBase to;
  // Differs from both the source's 100 and the default 4096, so finding 8000 after the assignment
  // rules out a copied value as well as a reset one.
  to.capacity = 8000;
  to = from;
  EXPECT_EQ(to.capacity, 8000);
  EXPECT_STREQ(to.viewNo, "3");
  EXPECT_STREQ(to.partName, "ファンコイル");
  EXPECT_STREQ(to.attrFile, "C:\\DATA\\Aus00001.KDB");
  EXPECT_EQ(to.restrain.mode(), 2);
  EXPECT_EQ(to.restrain.direction(), 3);
  EXPECT_EQ(to.siyo.GetSize(), 1);
}

}  // namespace

namespace {

// The class names come from the master of the record's stock classification, by level.
TEST(SubEntryRecord, ClassNamesFromTheMasterOfTheClassification) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("regist_masters_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Each line is a three-digit code followed directly by the name. 110 is large class 1, middle
  // class 1, and a zero digit stands for a level not given. The unnamed stream closes at the end
  // of the statement, so the file is complete before it is read.
  std::ofstream(dir / "AcmpClas.mst", std::ios::binary)
      << "100空調機器\r\n110送風機\r\n111ファンボックス\r\n120空調機\r\n200制気口\r\n";
  std::ofstream(dir / "AcmpCl01.mst", std::ios::binary) << "500ダクト部材\r\n510ダンパ\r\n";
  BGB_sCSys.pathData.SetDirs(dir.string() + "/", dir.string() + "/");
  struct Case {
    // Kind 2 reads the second master and the other kinds here the first. A code without a line,
    // such as large class 9, still returns 1 and leaves the names empty.
    int kind;
    const char *l, *m, *s;
    const char *large, *middle, *small;
  } cases[] = {
      {1, "1", "", "", "空調機器", "", ""},
      {1, "1", "1", "", "空調機器", "送風機", ""},
      {1, "1", "1", "1", "空調機器", "送風機", "ファンボックス"},
      {1, "1", "2", "", "空調機器", "空調機", ""},
      {1, "9", "", "", "", "", ""},
      {2, "5", "1", "", "ダクト部材", "ダンパ", ""},
      {0, "5", "", "", "", "", ""},   // not 2: the first master
  };
  for (const Case& c : cases) {
    ACD_CSubEntryBase r;
    r.stockKind = static_cast<uint8_t>(c.kind);
    r.largeCode = c.l;
    r.middleCode = c.m;
    r.smallCode = c.s;
    EXPECT_EQ(acmdSubEntryReadClassNames(&r), 1) << c.l << c.m << c.s;
    EXPECT_STREQ(r.largeName, c.large) << c.l << c.m << c.s;
    EXPECT_STREQ(r.middleName, c.middle) << c.l << c.m << c.s;
    EXPECT_STREQ(r.smallName, c.small) << c.l << c.m << c.s;
  }
  // With its master gone, classification 2 returns 0 and the name already in the record stays,
  // unlike an unknown code, which gives an empty name.
  std::filesystem::remove(dir / "AcmpCl01.mst");
  ACD_CSubEntryBase r;
  r.stockKind = 2;
  r.largeCode = "5";
  r.largeName = "前";
  EXPECT_EQ(acmdSubEntryReadClassNames(&r), 0);
  EXPECT_STREQ(r.largeName, "前");
  std::filesystem::remove_all(dir);
}

}  // namespace
