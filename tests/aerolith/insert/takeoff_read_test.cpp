// The take-off reads on a drawing made by the commands: the inserts "insert" hangs from a damper
// that "bedit" set into a duct that "route" drew read back what the insert command stored; the
// duct's own members, which carry nothing, count as their part makes them; the host's take-off
// entry tables decide for inserts and equipment; a stored value outside the classes counts as
// none. Expected values come from the take-off rules (member class of a rectangular duct piece 1,
// unit code 1; an insert's class 20 while the take-off lists inserts), the part tables' names and
// the size rows.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ACC_RMov.h"
#include "ACD/ACMDTANE_Hiroi.h"
#include "acmd_hiroi.h"
#include "agb_hiroi.h"
#include "buser.h"
#include "drawing_view.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "route_session.h"
#include "zfg_reibai.h"
#include "zmfmaster.h"

const char* acdHiroiPipeSizeText(int32_t tenths);
const char* acdHiroiThreadText(int32_t tenths);
const char* acdHiroiSteelPipeSizeText(int32_t tenths);

namespace {

using hs::test::codeOf;

class TakeOffRead : public RouteSessionTest {
 protected:
  // A 400 x 300 duct from x 0 to 6000 (axis at y 200 of the drawing's run), a volume damper set
  // into it from 2000 to 2300 by "bedit", and "insert" hanging the damper from two inserts.
  void draw() {
    session->setDataDir(HS_EXAMPLE_DATA);
    std::ostringstream err;
    ASSERT_TRUE(session->runText("drawing", R"(new
set divideStraight 0
run route
panel 1039 "#0"
panel 1031 400
panel 1032 300
point 0 0
move 6000 0
point 6000 0
key escape
key escape
dialog 4121 ok
run bedit
key enter
pick 2000 200
move 2600 200
point 2600 200
key enter
key escape
key escape
expect idle
run insert
pick 2150 200
key enter
expect figures code A0S91%INSERT_01 2
key escape
key escape
expect idle
)",
                                 err))
        << err.str();
    for (B_FigNode* n : hs::test::figures()) {
      if (accIsMemberKind(accFigNodeKind(n))) (codeOf(n) == "DDCTDMP0VD" ? damper : members).push_back(n);
      else if (componentCode(n) == "A0S91%INSERT_01") inserts.push_back(n);
    }
    ASSERT_EQ(damper.size(), 1u);
    ASSERT_EQ(inserts.size(), 2u);
    ASSERT_GE(members.size(), 2u);   // the duct on either side of the damper
  }
  static void clearTables() {
    for (int t = 0; t < AGB_HIROI_TABLE_COUNT; ++t) agbHiroiEntryTable(t)->RemoveAll();
  }
  static std::string componentCode(B_FigNode* n) { return (bfigHandleID(n) == 0x50120) ? Z_CComp(n, 0).GetCompCode() : ""; }
  static std::string kindText(B_FigNode* n) {
    tagACD_HTYPE_SYURUI t{};
    ACD_HHiroiSyurui().Get(n, &t);
    return t.text;
  }
  static std::string sizeText(B_FigNode* n) {
    tagACD_HTYPE_SIZE_STR t{};
    ACD_HHiroiSizeStr().Get(n, &t);
    return t.text;
  }
  void TearDown() override {
    clearTables();
    RouteSessionTest::TearDown();
  }
  std::vector<B_FigNode*> members, damper, inserts;
};

// The built-in inserts carry no take-off records (only a library part chosen in the panel gets
// them): they count as inserts by their code while the take-off lists inserts, and a stored class
// 20 (an insert of a library part) counts only then too.
TEST_F(TakeOffRead, InsertsCountAsInsertsWhileTheTakeOffListsThem) {
  draw();
  // The example data's take-off tables list the inserts among the stock components.
  ASSERT_GT(agbHiroiEntryTable(4)->GetCount(), 0) << BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  for (B_FigNode* insert : inserts) {
    uint16_t cls = 0, unit = 0;
    EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Get(insert, &cls), 0);   // derived, not stored
    EXPECT_EQ(cls, 20);
    EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Derive(insert, &unit, 1), 0);   // nothing stored
    EXPECT_EQ(unit, 3);
    EXPECT_EQ(sizeText(insert), "9φ");          // the insert table of the example data
    EXPECT_EQ(kindText(insert), "インサート");  // its half-width kind as the take-off lists it
  }
  B_FigNode* insert = inserts[0];
  ASSERT_EQ(ACD_HHiroiBuzaiZokusei().SetEx(insert, 20, 0), 1);
  uint16_t cls = 0, unit = 0;
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Get(insert, &cls), 1);
  EXPECT_EQ(cls, 20);
  agbHiroiEntryTable(4)->RemoveAll();
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Get(insert, &cls), 1);   // stored, but inserts are not listed
  EXPECT_EQ(cls, 0);
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Derive(insert, &unit, 1), 20);   // stored only: its class
  EXPECT_EQ(unit, 3);
}

TEST_F(TakeOffRead, AnInsertWithoutRecordsCountsByItsCodeAndTheEntryTables) {
  draw();
  clearTables();
  B_FigNode* insert = inserts[0];
  ACD_HHiroiBuzaiZokusei().Remove(insert);
  ACD_HHiroiSizeStr().Remove(insert);
  ACD_HHiroiSyurui().Remove(insert);
  // Not in the component lists: no class (23); its size the insert's default.
  uint16_t cls = 0;
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Get(insert, &cls), 0);
  EXPECT_EQ(cls, 23);
  EXPECT_EQ(sizeText(insert), "9φ");
  EXPECT_EQ(kindText(insert), Z_CComp(insert, 0).GetCompName());   // no class: its own name
  // Listed among the stock parts (the library keeps no stock classes: every part is stock):
  // an insert's class, and the insert tables give its size and kind.
  agbHiroiEntryTable(4)->SetValue("S91", "インサート");
  agbHiroiEntryTable(2)->SetValue("$S91%INSERT_01", "12φ");
  agbHiroiEntryTable(3)->SetValue("$S91%INSERT_01", "ｲﾝｻｰﾄ金物");
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Get(insert, &cls), 0);
  EXPECT_EQ(cls, 20);
  EXPECT_EQ(sizeText(insert), "12φ");
  EXPECT_EQ(kindText(insert), "インサート金物");   // half-width kana as the take-off lists them
  // Left out of the take-off: no class (an insert's size still comes from the insert table).
  agbHiroiEntryTable(12)->SetValue("S91%INSERT_01", "");
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Derive(insert, nullptr, 0), 0);
  EXPECT_EQ(sizeText(insert), "12φ");
  // Listed only among the others: counted nowhere.
  agbHiroiEntryTable(12)->RemoveAll();
  agbHiroiEntryTable(4)->RemoveAll();
  agbHiroiEntryTable(8)->SetValue("S91", "インサート");
  EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Derive(insert, nullptr, 0), 0);
}

TEST_F(TakeOffRead, RouteDrawnMembersCountAsTheirPartsMakeThem) {
  draw();
  for (B_FigNode* n : members) {
    SCOPED_TRACE(codeOf(n));
    uint16_t unit = 0;
    EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Derive(n, &unit, 0), 1);   // a rectangular duct piece
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Derive(n, &unit, 1), 0);   // nothing stored
    EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Exists(n), 0);
    EXPECT_EQ(sizeText(n), "指定なし");
    if (codeOf(n) == "DDCTD01STT") {
      EXPECT_EQ(kindText(n), "角ダクト直管");
    }
  }
  // The damper's kind is its part's name; stored texts win, an empty one reads "指定なし".
  EXPECT_FALSE(kindText(damper[0]).empty());
  tagACD_HTYPE_SYURUI empty{};
  ASSERT_EQ(buserAddAttr(damper[0], 5814, &empty, sizeof empty), 1);
  EXPECT_EQ(kindText(damper[0]), "指定なし");
  char text[101] = {};
  EXPECT_TRUE(ACD_HHiroiSyurui().Derive(damper[0], text));
}

TEST_F(TakeOffRead, AStoredClassOutsideTheClassesCountsAsNone) {
  draw();
  struct Case {
    uint16_t stored, cls, unit;
  } const cases[] = {{1, 1, 1}, {6, 6, 1}, {7, 7, 0}, {9, 9, 1}, {13, 13, 0}, {14, 14, 3}, {22, 22, 0},
                     {23, 23, 3}, {24, 24, 2}, {25, 0, 3}, {0, 0, 3}};
  B_FigNode* n = members[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_EQ(ACD_HHiroiBuzaiZokusei().Set(n, c.stored), 1);
    uint16_t unit = 99;
    EXPECT_EQ(ACD_HHiroiBuzaiZokusei().Derive(n, &unit, 0), c.cls);
    EXPECT_EQ(unit, c.unit);
  }
}

TEST(TakeOffSizes, SizeRowsAtTheirLimitsAndPastTheLast) {
  struct Case {
    const char* (*table)(int32_t);
    int32_t value;
    const char* text;
  } const cases[] = {
      {acdHiroiPipeSizeText, 0, "8"},         {acdHiroiPipeSizeText, 136, "8"},
      {acdHiroiPipeSizeText, 137, "10"},      {acdHiroiPipeSizeText, 3571, "350"},
      {acdHiroiPipeSizeText, 99999, "350"},   {acdHiroiThreadText, 95, "3/8"},
      {acdHiroiThreadText, 96, "1/2"},        {acdHiroiThreadText, 400, "5/8"},
      {acdHiroiSteelPipeSizeText, 217, "15"}, {acdHiroiSteelPipeSizeText, 1143, "100"},
      {acdHiroiSteelPipeSizeText, 1144, "125"}, {acdHiroiSteelPipeSizeText, 5000, "350"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.table(c.value), c.text) << c.value;
}

TEST(TakeOffTexts, HalfWidthKanaBecomeFullWidthAndTextsAreCutWhole) {
  struct Case {
    const char* in;
    int bytes;
    const char* out;
  } const cases[] = {
      {"ｼﾞｮｲﾝﾄ", 100, "ジョイント"},      {"ﾊﾟﾝｶﾙｰﾊﾞ", 100, "パンカルーバ"},
      {"ｳﾞｧﾙﾌﾞ", 100, "ヴァルブ"},         {"ﾃﾞﾄ", 100, "デト"},
      {"GV10K", 100, "GV10K"},             {"ﾉｽﾞﾙ", 4, "ノズ"},   // cut whole characters
      {"ﾟ", 100, "゜"},                     {"箱（木）", 5, "箱（"},
  };
  for (const Case& c : cases) {
    char buf[128] = {};
    std::strcpy(buf, c.in);
    acmdHConvertSyurui(buf, c.bytes);
    EXPECT_STREQ(buf, c.out) << c.in;
  }
  EXPECT_EQ(acmdHConvertSyurui(nullptr, 10), 0);
}

TEST(TakeOffTables, ReadFromTheTakeOffDataOfTheDataFolder) {
  hs::resetAll();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hiroi_tables_test";
  std::filesystem::create_directories(dir);
  {
    std::ofstream out(dir / AGB_HIROI_FILE, std::ios::binary);
    out << "; the take-off tables\r\n2,$S91%INSERT_01,12φ\r\n12,100%REGBOX,\n13,X,Y\nbad line\n4,S91,ｲﾝｻｰﾄ\n";
  }
  BGB_sCSys.pathData.SetDirs(dir.string() + "/", "");
  CString v;
  EXPECT_EQ(agbHiroiEntryTable(2)->GetValue("$S91%INSERT_01", v), 1);
  EXPECT_STREQ(static_cast<const char*>(v), "12φ");
  EXPECT_EQ(agbHiroiEntryTable(12)->GetValue("100%REGBOX", v, "x"), 1);
  EXPECT_STREQ(static_cast<const char*>(v), "");
  EXPECT_EQ(agbHiroiEntryTable(4)->GetValue("S91", v), 1);
  EXPECT_EQ(agbHiroiEntryTable(4)->GetValue("Q01", v, "none"), 0);
  EXPECT_STREQ(static_cast<const char*>(v), "none");
  EXPECT_EQ(agbHiroiEntryTable(13), nullptr);
  EXPECT_EQ(agbHiroiEntryTable(-1), nullptr);
  // Another folder: its own tables (none here).
  BGB_sCSys.pathData.SetDirs((dir / "none").string() + "/", "");
  EXPECT_EQ(agbHiroiEntryTable(2)->GetCount(), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The part types of the part tables as the take-off tells supports from the other fittings.
TEST(TakeOffParts, PartTypesOfThePartTables) {
  hs::resetAll();
  ZbaSupportBzi parts;
  parts.Init();
  struct Case {
    const char* code;
    int type;
  } const cases[] = {{"ZPMPT01GID", 10}, {"DDCTDMP0MD", 31}, {"DDCTDMPSED", 6}, {"ZVLVGB05IS", 0}, {"DDCTD01STT", 0}};
  for (const Case& c : cases) {
    const int pos = parts.GetAgrreBziCodePos(c.code);
    ASSERT_GE(pos, 0) << c.code;
    EXPECT_EQ(parts.GetBziType(pos), c.type) << c.code;
  }
  EXPECT_EQ(parts.GetAgrreBziCodePos("NOSUCHPART"), -1);
  EXPECT_EQ(parts.GetBziType(-1), -1);
  EXPECT_EQ(parts.GetBziType(99), -1);
  parts.Init();   // forgotten: the positions go
  EXPECT_EQ(parts.GetBziType(0), -1);
}

}  // namespace
