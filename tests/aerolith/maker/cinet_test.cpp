// "cinet" through the host's session engine, on a maker data folder the test writes: a maker
// master naming the maker "ABC123" (host code "XY"), one index file of version 6 with two
// boilers (a plan outline with a connection point and two attributes each, the first with a
// front outline too), DXF outlines on the equipment layers, and the classification master.
// The stock library's rows are read back from its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cif_subset_sel.h"
#include "dao/jet.h"
#include "zco_comp.h"
#include "bgb_iflayer.h"
#include "bgb_layername.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "hostapp.h"
#include "host_test.h"
#include "session.h"
#include "maker_data.h"
#include "temp_folder.h"
#include "win32/winsys_internal.h"

namespace {

class Cinet : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(folder.path.empty());
    ASSERT_TRUE(maker_data::write(folder.path));
    session = std::make_unique<hs::app::Session>();
    session->setDataDir(folder.path);
  }
  void TearDown() override {
    session.reset();
    HostTest::TearDown();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("cinet", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  static std::multiset<std::string> rows(const std::string& file, const char* table, std::vector<const char*> cols) {
    std::multiset<std::string> out;
    if (!std::filesystem::exists(file)) return out;
    hs::dao::Database db;
    db.open(file, true);
    if (!db.hasTable(table)) return out;
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
    for (; !r.isEOF(); r.moveNext()) {
      std::string t;
      for (const char* c : cols) t += (t.empty() ? "" : "/") + r.getField(c).asText();
      out.insert(t);
    }
    return out;
  }
  std::string mdb() const { return folder.file("SUBSET/AMSXY000.MDB"); }
  std::string ncp() const { return folder.file("SUBSET/AMSXY000.NCP"); }
  // The import dialog loads the maker folder and checks the boiler node.
  static std::string chooseBoth() {
    return std::string("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n") +
           "dialog 4266 set 1945 \"" +
           reinterpret_cast<const char*>(u8"ボイラー/炉筒煙管ボイラー/炉筒煙管ボイラー（蒸気）") + "\"\n" +
           "dialog 4266 key 1945 space\n";
  }

  TempFolder folder{"hs_cinet"};
  std::unique_ptr<hs::app::Session> session;
};

using S = std::multiset<std::string>;

TEST_F(Cinet, TwoChosenPartsBecomePartsOfTheMakerStockLibrary) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  // The plan views of both boilers and the front view of the first: kind digits 0 and 1.
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYBX100A", "A1111$XYBX100A", "A0111$XYBX200"}));
  // Data of version 6: the parts follow the second stock classification, as the library does.
  EXPECT_EQ(rows(ncp(), "部品", {"ストック分類"}), (S{"2", "2", "2"}));
  EXPECT_EQ(rows(mdb(), "ｽﾄｯｸ分類", {"No", "分類マスタ"}), (S{"1/2"}));
  EXPECT_EQ(rows(mdb(), "ｻﾌﾞｾｯﾄ", {"レコード区分", "大分類", "中分類", "小分類", "部品コード", "名称"}),
            (S{"1/1////ボイラー", "2/1/1///炉筒煙管ボイラー", "3/1/1/1//炉筒煙管ボイラー蒸気", "4/1/1/1/A0111$XYBX100A/炉筒煙管ボイラー小",
               "4/1/1/1/A0111$XYBX200/炉筒煙管ボイラー大"}));
  // Connection points: the port at the maker's place, facing along its plan angle.
  EXPECT_EQ(rows(ncp(), "接続口", {"部品コード", "X", "Y", "Z", "DX", "DY", "種別", "S1", "S2"}),
            (S{"A0111$XYBX100A/500/0/300/1/0/2/400/300", "A0111$XYBX200/0/600/200/0/1/0/50/0"}));
  EXPECT_EQ(rows(mdb(), "仕様属性", {"部品コード", "項目名", "値", "単位"}),
            (S{"A0111$XYBX100A/能力/100/kW", "A0111$XYBX100A/重量/350/kg", "A0111$XYBX200/能力/200/kW"}));
  // With every layer switch on, the outline, the circle, the dimension line and the text are kept;
  // the second boiler's detailed outline moves to the simple layer (there is no simple figure).
  const S figs = rows(ncp(), "図形", {"部品コード", "画層"});
  EXPECT_EQ(figs.count("A0111$XYBX200/機器簡略図形"), 2u);
  EXPECT_EQ(figs.count("A0111$XYBX200/機器詳細図形"), 0u);
  EXPECT_EQ(figs.count("A0111$XYBX100A/機器簡略図形"), 2u);
  EXPECT_EQ(figs.count("A0111$XYBX100A/機器寸法線"), 1u);
  EXPECT_EQ(figs.count("A0111$XYBX100A/機器注記"), 1u);
}

TEST_F(Cinet, ASecondImportAsksBeforeOverwritingAndKeepsWhatTheAnswerKeeps) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  // Second run: keep the first part (上書きしない), then stop (処理中止) at the next.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\ndialog 4275 press 1011\ndialog 4275 cancel\n"
                  "run cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}).size(), 3u);
  // Third run: overwrite all (全て上書き) once: no further question.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\ndialog 4275 press 1010\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}).size(), 3u);
  EXPECT_EQ(rows(mdb(), "仕様属性", {"部品コード"}).size(), 3u);
}

// An index of `parts` boilers of one class with `dxfEach` outline records each (the outline
// files are not there: the import passes them over).
std::string manyParts(int parts, int dxfEach) {
  std::string t = "MAKERCODE,SPVER\r\nABC123,6\r\n";
  for (int i = 1; i <= parts; ++i) {
    t += "PART," + std::to_string(i) + ",50050501100010,M" + std::to_string(i) + ",N,BX100.DAT,\r\n";
    for (int k = 0; k < dxfEach; ++k) t += "DXF,1,NONE" + std::to_string(k) + ".DXF\r\n";
  }
  return t;
}

// The detail the import dialog logged when it closed the n-th time (0 the first).
std::string dialogDetail(size_t n) {
  size_t seen = 0;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4266 && seen++ == n) return e.detail;
  return "";
}

size_t keyed(uint32_t code) {
  size_t n = 0;
  for (const hs::Event& e : hs::events()) n += e.kind == "keyed" && e.code == code;
  return n;
}

TEST_F(Cinet, AnAllowedCountTheSelectionReachesIsRefused) {
  // 16 parts of 64 outlines: 1024 DXF files. Their total gives the default count 2048; a count
  // of 1024 is reached and refused, 1025 is taken.
  folder.write("ABC123/BOILER/BOILER.IDX", manyParts(16, 64));
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 set 1322 1024\ndialog 4266 ok\n" +
                  "dialog 4266 set 1322 1025\ndialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(keyed(0x5004000F), 1u);
  EXPECT_NE(dialogDetail(0).find("parts=16/16 dxf=1024 allow=1025"), std::string::npos) << dialogDetail(0);
}

TEST_F(Cinet, TheDefaultAllowedCountIsTheNextThousandTwentyFourAboveTheTotal) {
  // DXF totals of 1023, 1 and 1024.
  const std::pair<int, int> totals[] = {{1023, 1}, {1, 1}, {16, 64}};
  for (const auto& [parts, each] : totals) {
    folder.write("ABC123/BOILER/BOILER.IDX", manyParts(parts, each));
    ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  }
  EXPECT_NE(dialogDetail(0).find("allow=1024"), std::string::npos) << dialogDetail(0);
  EXPECT_NE(dialogDetail(1).find("allow=1024"), std::string::npos) << dialogDetail(1);
  EXPECT_NE(dialogDetail(2).find("allow=2048"), std::string::npos) << dialogDetail(2);
}

TEST_F(Cinet, AThousandPartsAskFirstNineHundredNinetyNineDoNot) {
  folder.write("ABC123/BOILER/BOILER.IDX", manyParts(1000, 1));
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nanswer no\ndialog 4266 cancel\n" +
                  "run cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(keyed(0x50040011), 1u);
  folder.write("ABC123/BOILER/BOILER.IDX", manyParts(999, 1));
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(keyed(0x50040011), 1u);
  EXPECT_NE(dialogDetail(1).find("parts=999/999"), std::string::npos) << dialogDetail(1);
}

TEST_F(Cinet, TheDiscLabelGivesTheDataYearAndVersion) {
  struct Case {
    const char* label;
    const char* year;
    const char* version;
  };
  const Case cases[] = {
      {"MAKERA24B05", "2024年 11 月", "05"}, {"MAKERA247V6", "2024年  7月", "V6"},
      {"MAKERA24c12", "2024年 12 月", "12"}, {"MAKERA24A01", "2024年 10 月", "01"},
      {"MAKERA24B0", "----", "----"},       {"MAKERA24B051", "----", "----"},
      {"MAKERAX4B05", "----", "----"},
  };
  for (const Case& c : cases)
    ASSERT_TRUE(run(std::string("load aerolith\nset volumeLabel ") + c.label + "\n" + chooseBoth() +
                    "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const std::string d = dialogDetail(i);
    EXPECT_NE(d.find(std::string("year=") + cases[i].year + " version=" + cases[i].version), std::string::npos)
        << cases[i].label << ": " << d;
    EXPECT_NE(d.find("maker=エービーシー"), std::string::npos) << d;
  }
}

TEST_F(Cinet, TheTreeChecksFollowTheListAndTheNode) {
  const std::string node = std::string("dialog 4266 set 1945 \"") +
                           reinterpret_cast<const char*>(u8"ボイラー/炉筒煙管ボイラー/炉筒煙管ボイラー（蒸気）") + "\"\n";
  const std::string load = "dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n" + node;
  // One of the two parts clicked: the leaf and its ancestors are partly checked.
  ASSERT_TRUE(run("load aerolith\n" + load + "dialog 4266 set 1040 BX-200\ndialog 4266 cancel\n" +
                  "run cinet\nkey escape\n"));
  // Both clicked: every node checked. A partly checked node unchecked by its box: all unchecked.
  ASSERT_TRUE(run("" + load + "dialog 4266 set 1040 BX-200\ndialog 4266 set 1040 BX-100-A\n" +
                  "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  ASSERT_TRUE(run("" + load + "dialog 4266 set 1040 BX-200\ndialog 4266 key 1945 space\n" +
                  "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  EXPECT_NE(dialogDetail(0).find("parts=1/2"), std::string::npos) << dialogDetail(0);
  EXPECT_NE(dialogDetail(0).find("tree=ボイラー:3,炉筒煙管ボイラー:3,炉筒煙管ボイラー（蒸気）:3"), std::string::npos);
  EXPECT_NE(dialogDetail(1).find("tree=ボイラー:1,炉筒煙管ボイラー:1,炉筒煙管ボイラー（蒸気）:1"), std::string::npos);
  ASSERT_TRUE(run(load + "dialog 4266 press 1319\ndialog 4266 cancel\nrun cinet\nkey escape\n"));
  ASSERT_TRUE(run(load + "dialog 4266 press 1319\ndialog 4266 press 1947\ndialog 4266 cancel\nrun cinet\nkey escape\n"));
  EXPECT_NE(dialogDetail(2).find("parts=0/2"), std::string::npos) << dialogDetail(2);
  // "全て選択" and then "全て非選択" on the listed parts.
  EXPECT_NE(dialogDetail(3).find("parts=2/2"), std::string::npos) << dialogDetail(3);
  EXPECT_NE(dialogDetail(3).find("tree=ボイラー:1,炉筒煙管ボイラー:1,炉筒煙管ボイラー（蒸気）:1"), std::string::npos);
  EXPECT_NE(dialogDetail(4).find("parts=0/2"), std::string::npos) << dialogDetail(4);
  EXPECT_NE(dialogDetail(2).find("tree=ボイラー:2,炉筒煙管ボイラー:2,炉筒煙管ボイラー（蒸気）:2"), std::string::npos);
}

TEST_F(Cinet, ACancelledProgressKeepsThePartsStoredBeforeIt) {
  // The progress is cancelled after the first part's two outlines: the second part is not taken.
  ASSERT_TRUE(run("load aerolith\nset progressCancel 2\n" + chooseBoth() +
                  "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYBX100A", "A1111$XYBX100A"}));
}

TEST_F(Cinet, TooLittleFreeSpaceStopsBeforeTheFirstPart) {
  hs::setFreeDiskSpace(512 * 1024);
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() +
                  "dialog 4266 ok\nanswer ok\nrun cinet\nexpect message 0x50090001 ok\nkey escape\nexpect idle\n"));
  EXPECT_TRUE(rows(ncp(), "部品", {"部品コード"}).empty());
  std::string text;
  for (const hs::Event& e : hs::events())
    if (e.kind == "keyed" && e.code == 0x50090001) text = e.text;
  EXPECT_NE(text.find("ドライブの残り容量が不足しています。"), std::string::npos) << text;
}

TEST_F(Cinet, CancelAndABrokenOutlineWriteNothing) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 cancel\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_FALSE(std::filesystem::exists(mdb()));
  folder.write("ABC123/BOILER/BX100P.DXF", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n0\nENDSEC\n0\nEOF\n");
  folder.write("ABC123/BOILER/BX200P.DXF", "this is not a dxf file\n");
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\nanswer ok\nanswer ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_TRUE(rows(ncp(), "部品", {"部品コード"}).empty());
  EXPECT_TRUE(rows(mdb(), "仕様属性", {"部品コード"}).empty());
}

TEST_F(Cinet, ABrokenIndexFileRejectsTheFolder) {
  folder.write("ABC123/BOILER/BOILER.IDX", "MAKERCODE,SPVER\r\nABC123,6\r\nDXF,1,BX100P.DXF\r\n");
  ASSERT_TRUE(run("load aerolith\ndialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_FALSE(std::filesystem::exists(mdb()));
  std::string told;
  for (const hs::Event& e : hs::events())
    if (e.kind == "msgbox") told = e.text;
  EXPECT_NE(told.find("インデックスファイルを読み込めませんでした。"), std::string::npos) << told;
  EXPECT_NE(told.find("BOILER.IDX"), std::string::npos) << told;
  EXPECT_NE(dialogDetail(0).find("parts=0/0"), std::string::npos) << dialogDetail(0);
  folder.write("ABC123/BOILER/BOILER.IDX", "MAKERCODE,SPVER\r\nABC123,9\r\n");
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n"
                  "answer ok\ndialog 4266 cancel\nrun cinet\nexpect message 0x407FE\nkey escape\nexpect idle\n"));
}

TEST_F(Cinet, AnImportedPartIsPlacedAndShowsItsMakerAttributes) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\n"));
  // Placed from the stock library by "subset 502" at (5000, 2000) along +x.
  ASSERT_TRUE(run("dialog 4105 set 301 AMSXY00000\ndialog 4105 set 601 A0111$XYBX100A\ndialog 4105 ok\n"
                  "run subset 502\nkey enter\nmove 5000 2000\npoint 5000 2000\npoint 6000 2000\nkey escape\n"
                  "expect idle\n"));
  const std::string json = hs::fig::drawingJson();
  EXPECT_NE(json.find("\"code\":\"A0111$XYBX100A\""), std::string::npos) << json;
  // The maker's connection point at (500, 0, 300) facing +x comes to (5500, 2000, 300).
  EXPECT_NE(json.find("\"pos\":[5500,2000,300]"), std::string::npos) << json;
  // Its plan box: the outline (1000 x 600), the dimension line below it and the text above it.
  EXPECT_NE(json.find("[4500,1400,0],[5500,1400,0],[5500,2600,0],[4500,2600,0]"), std::string::npos) << json;
  // Step 503 on the placed part: its maker attributes.
  uint32_t id = 0;
  BFG_CWalkTop walk(hs::fig::currentDrawing());
  for (B_FigNode* f = walk.Current(); f; f = walk.Next())
    if ((f->kind & 0xFFFF) == 0x120) id = f->id;
  ASSERT_NE(id, 0u);
  ASSERT_TRUE(run("run cinet 503\npick " + std::to_string(id) + "\nkey escape\nexpect idle\n"));
  std::string detail;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4258) detail = e.detail;
  EXPECT_EQ(detail, "rows=2 能力|100|kW 重量|350|kg");
  // Without its attribute rows in the library the list is shown empty.
  {
    hs::dao::Database db;
    db.open(mdb(), false);
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[仕様属性]", 0);
    for (; !r.isEOF(); r.moveNext()) r.deleteCurrent();
  }
  ASSERT_TRUE(run("run cinet 503\npick " + std::to_string(id) + "\nkey escape\nexpect idle\n"));
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4258) detail = e.detail;
  EXPECT_EQ(detail, "rows=0");
}

TEST_F(Cinet, TheLayerDisplayStepShowsAndHidesTheEquipmentLayers) {
  // The drawing has three of the ten layers: the simple outline and the dimension lines shown,
  // the notes hidden.
  BGB_CZum* zum = hs::fig::currentDrawing();
  const int32_t simple = bgbLayerAdd(zum, 4, "機器簡略図形"), dims = bgbLayerAdd(zum, 4, "機器寸法線"),
                notes = bgbLayerAdd(zum, 4, "機器注記");
  bgbLayerSetState(zum, notes, 0);
  // The dimension lines hidden, the notes shown, and the detailed outline (a layer the drawing
  // lacks) ticked without effect.
  ASSERT_TRUE(run("load aerolith\nrun cinet 504\ndialog 4257 set 1692 0\ndialog 4257 set 1693 1\n"
                  "dialog 4257 set 1690 1\ndialog 4257 ok\nkey enter\nkey escape\nexpect idle\n"));
  EXPECT_EQ(BGB_CIfLayer(zum, simple).GetState(), 3);
  EXPECT_EQ(BGB_CIfLayer(zum, dims).GetState(), 0);
  EXPECT_EQ(BGB_CIfLayer(zum, notes).GetState(), 3);
  EXPECT_EQ(bgbLayerFind(zum, 4, "機器詳細図形"), -1);
  std::string detail;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4257) detail = e.detail;
  // What the dialog showed when it opened, then what it closed with.
  EXPECT_EQ(detail, "shown=1001000000 chosen=1100100000");
}

}  // namespace

namespace {

std::string detailOf(int templateId, size_t n) {
  size_t seen = 0;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == templateId && seen++ == n) return e.detail;
  return "";
}

TEST_F(Cinet, TheImportSettingsRefuseNoOutlineLayerAndOutliveACancelledImport) {
  // Both outline layers unticked: refused with its message; then only the reference lines
  // unticked and the colours converted, the simple outline's colour 7. The import is cancelled.
  ASSERT_TRUE(run("load aerolith\ndialog 4266 press 1948\ndialog 4277 set 1689 0\ndialog 4277 set 1690 0\n"
                  "dialog 4277 ok\nanswer ok\ndialog 4277 set 1689 1\ndialog 4277 set 1690 1\ndialog 4277 set 1691 0\n"
                  "dialog 4277 set 1949 1\ndialog 4277 set 1950 \"" + std::string(reinterpret_cast<const char*>(u8"色 7")) + "\"\ndialog 4277 ok\ndialog 4266 cancel\n"
                  "run cinet\nkey escape\n"));
  EXPECT_EQ(keyed(0x50040012), 1u);
  // The next run's settings dialog opens with them.
  ASSERT_TRUE(run("dialog 4266 press 1948\ndialog 4277 cancel\ndialog 4266 cancel\nrun cinet\nkey escape\n"));
  EXPECT_EQ(detailOf(4277, 0), "layers=1101111111 convert=1 colors=7,5,214,54,174,1,54,2,3,14");
  EXPECT_EQ(detailOf(4277, 1), detailOf(4277, 0));
  // Converted colours: the imported figures on the simple layer take colour 7.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\n"));
  EXPECT_EQ(rows(ncp(), "図形", {"部品コード", "画層", "色"}).count("A0111$XYBX100A/機器簡略図形/7"), 2u);
}

TEST_F(Cinet, ANewLibraryNamedInTheLibraryChoiceIsMadeAndFoundAgain) {
  const std::string newName = reinterpret_cast<const char*>(u8"新ストック");
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 press 1819\ndialog 4521 press 3112\n" +
                  "dialog 4522 set 3113 " + newName + "\ndialog 4522 ok\ndialog 4266 ok\nrun cinet\nkey escape\n"));
  // The library of that name, registered under the maker's code.
  {
    CIF_SDB lib(0x3FFF, 0, nullptr, 0);
    ASSERT_TRUE(lib.Open(mdb().c_str(), 0, 0, nullptr));
    EXPECT_EQ(lib.GetSubsetMasterName(), "新ストック");
  }
  // The library choice of the next run offers it.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 press 1819\ndialog 4521 ok\ndialog 4266 ok\n"
                  "answer ok\ndialog 4275 press 1010\nrun cinet\nkey escape\n"));
  EXPECT_EQ(detailOf(4521, 1), "offered=新ストック name=新ストック");
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}).size(), 3u);
}

TEST_F(Cinet, DataOfAnotherVersionGoesIntoANewlyNumberedLibrary) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\n"));
  // Data without a version column (classification kind 1): the library of kind 2 does not suit
  // it; the next free name of the maker's files is numbered from 000.
  folder.write("ABC123/BOILER/BOILER.IDX",
               "MAKERCODE\r\nABC123\r\nPART,1,50050501100003,WT-1,Water tube,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\n");
  const std::string node = std::string("dialog 4266 set 1945 \"") +
                           reinterpret_cast<const char*>(u8"ボイラー/水管ボイラー/水管ボイラー 自然循環式") + "\"\n";
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n" + node +
                  "dialog 4266 key 1945 space\ndialog 4266 ok\nrun cinet\nkey escape\n"));
  EXPECT_NE(detailOf(4266, 1).find("ﾒｰｶｰｽﾄｯｸV4"), std::string::npos) << detailOf(4266, 1);
  const std::string second = folder.file("SUBSET/AMSXY001.NCP");
  EXPECT_EQ(rows(second, "部品", {"部品コード"}), (S{"A0141$XYWT1"}));
  EXPECT_EQ(rows(second, "部品", {"ストック分類"}), (S{""}));   // no second classification
  EXPECT_TRUE(rows(folder.file("SUBSET/AMSXY001.MDB"), "ｽﾄｯｸ分類", {"No"}).empty());
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}).size(), 3u);
  // Both are registered, the new one numbered by the maker's libraries before it.
  std::set<std::string> codes;
  CIF_SUBMANAccess reg(12);
  for (int r = reg.GetFirst(12, 0, 1); r == 0; r = reg.GetNext(1)) codes.insert(reg.Current()->code);
  EXPECT_EQ(codes, (std::set<std::string>{"AMSXY00000", "AMSXY00001"}));
  // The library choice for this data offers the library of its classification kind only.
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n" + node +
                  "dialog 4266 press 1819\ndialog 4521 ok\ndialog 4266 cancel\nrun cinet\nkey escape\n"));
  EXPECT_EQ(detailOf(4521, 0), "offered=エービーシーﾒｰｶｰｽﾄｯｸV4 name=エービーシーﾒｰｶｰｽﾄｯｸV4");
}

}  // namespace

namespace {

TEST_F(Cinet, AnOtherOutlineIsTakenOnlyWithoutAPlanOutlineAndIsLogged) {
  // Part 1 has a plan outline and an "other" outline (kind 7): the other one is passed over.
  // Part 2 has only an "other" outline: it becomes the plan part and the import log tells so.
  // Part 3 of the large class alone (middle and small "0"): one classification row.
  folder.write("ABC123/BOILER/BOILER.IDX",
               "MAKERCODE,SPVER\r\nABC123,6\r\n"
               "PART,1,50050501100010,P-1,One,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\nDXF,7,BX200P.DXF\r\n"
               "PART,2,50050501100010,P-2,Two,BX100.DAT,\r\nDXF,7,BX200P.DXF\r\n"
               "PART,3,50050500000000,P-3,Three,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\n");
  ASSERT_TRUE(run("load aerolith\ndialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n"
                  "dialog 4266 set 1945 " + std::string(reinterpret_cast<const char*>(u8"ボイラー")) +
                  "\ndialog 4266 key 1945 space\ndialog 4266 ok\nrun cinet\nkey escape\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYP1", "A0111$XYP2", "A0100$XYP3"}));
  // Part 1's plan outline is the 1000 x 600 one, not the other outline's 1200 x 700.
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード", "X2"}).count("A0111$XYP1/500"), 1u);
  EXPECT_EQ(rows(mdb(), "取込みログ", {"部品コード", "内容"}),
            (S{"A0111$XYP2/「7050:2D 外形図(その他)」から取り込まれました"}));
  const S classes = rows(mdb(), "ｻﾌﾞｾｯﾄ", {"レコード区分", "大分類", "中分類", "小分類", "部品コード"});
  EXPECT_EQ(classes.count("4/1/0/0/A0100$XYP3"), 1u);
  EXPECT_EQ(classes.count("1/1///"), 1u);
}

}  // namespace

namespace {

TEST_F(Cinet, OnlyPartsOfTheFirstFilesFormatWithTheirDataFileAreOffered) {
  // A second index file of the other format (no version column): its DXF files raise the
  // allowed count, its parts are not offered. Of the first file, a withdrawn part, one without a
  // model and one whose data file is missing are not offered either.
  std::filesystem::create_directories(folder.file("ABC123/FAN"));
  folder.write("ABC123/BOILER/BOILER.IDX",
               manyParts(2, 1) + "PART,3,50050501100010,W,N,BX100.DAT,1\r\nDXF,1,A.DXF\r\n"
                                 "PART,4,50050501100010,,N,BX100.DAT,\r\nDXF,1,A.DXF\r\n"
                                 "PART,5,50050501100010,M5,N,GONE.DAT,\r\nDXF,1,A.DXF\r\n");
  std::string fan = "MAKERCODE\r\nABC123\r\n";
  for (int i = 0; i < 18; ++i) {
    fan += "PART," + std::to_string(i + 1) + ",50052501000010,F" + std::to_string(i) + ",Fan,F.DAT,\r\n";
    for (int k = 0; k < 64; ++k) fan += "DXF,1,F" + std::to_string(k) + ".DXF\r\n";
  }
  folder.write("ABC123/FAN/FAN.IDX", fan);
  folder.write("ABC123/FAN/F.DAT", "data");
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  const std::string d = dialogDetail(0);
  // 2 + 1 (the part without data file counts its DXF file) + 18 x 64 fan outlines = 1155.
  EXPECT_NE(d.find("parts=2/2 dxf=0 allow=2048"), std::string::npos) << d;
  EXPECT_EQ(d.find("送風機"), std::string::npos) << d;
}

}  // namespace

namespace {

TEST_F(Cinet, ADatabaseNoRegistryEntryNamesIsMadeAgain) {
  // A stock database of the maker's name without its part file, which the management list does
  // not name: the part file is made, the database made again, and the new parts go into them.
  {
    hs::dao::Database db;
    db.create(mdb());
    hs::dao::FieldDef f;
    f.name = "x";
    f.type = dbText;
    f.size = 10;
    db.createTable("old", {f});
  }
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYBX100A", "A1111$XYBX100A", "A0111$XYBX200"}));
  hs::dao::Database db;
  db.open(mdb(), true);
  EXPECT_FALSE(db.hasTable("old"));
  EXPECT_TRUE(db.hasTable("ｻﾌﾞｾｯﾄ"));
}

}  // namespace

namespace {

TEST_F(Cinet, ATakenPartFileNameIsNumberedFromItsFirstFiveCharacters) {
  // A part file of the maker's name that no library of that name uses: it stays as it is, and
  // the new library takes the next free number.
  ASSERT_EQ(BCO_CComp::CreateFile(ncp().c_str(), 1024, 0), 1);
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_TRUE(rows(ncp(), "部品", {"部品コード"}).empty());
  EXPECT_EQ(rows(folder.file("SUBSET/AMSXY001.NCP"), "部品", {"部品コード"}),
            (S{"A0111$XYBX100A", "A1111$XYBX100A", "A0111$XYBX200"}));
}

}  // namespace

namespace {

TEST_F(Cinet, AnOutlineDrawnAsABlockIsTakenByItsPieces) {
  // The second boiler's outline is a block inserted at (100, 0): its outline and its circle
  // become figures of the part, on the block's simple-outline layer.
  folder.write("ABC123/BOILER/BX200P.DXF",
               "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nBODY\n10\n0\n20\n0\n"
               "0\nLWPOLYLINE\n8\n機器簡略図形\n70\n1\n10\n-600\n20\n-350\n10\n600\n20\n-350\n10\n600\n20\n350\n10\n-600\n20\n350\n"
               "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n80\n0\nENDBLK\n0\nENDSEC\n"
               "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n機器簡略図形\n2\nBODY\n10\n100\n20\n0\n0\nENDSEC\n0\nEOF\n");
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "図形", {"部品コード", "画層"}).count("A0111$XYBX200/機器簡略図形"), 2u);
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード", "X1", "X2"}).count("A0111$XYBX200/-500/700"), 1u);
}

}  // namespace

namespace {

TEST_F(Cinet, AFolderOfAnUnknownMakerOrWithoutKnownClassesIsTold) {
  // A folder whose stem code the maker master lacks.
  std::filesystem::create_directories(folder.file("ZZZ999/BOILER"));
  folder.write("ZZZ999/BOILER/A.IDX", maker_data::kIndex);
  ASSERT_TRUE(run("load aerolith\ndialog 4266 press 1321\ndialog 4622 set 1001 ZZZ999\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  EXPECT_EQ(keyed(0x5004000E), 1u);
  // A folder whose parts are all of classes the tables do not name: nothing to offer.
  folder.write("ABC123/BOILER/BOILER.IDX",
               "MAKERCODE,SPVER\r\nABC123,6\r\nPART,1,12345671234567,M,N,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\n");
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  EXPECT_EQ(keyed(0x5004000D), 1u);
  EXPECT_NE(dialogDetail(1).find("parts=0/0"), std::string::npos) << dialogDetail(1);
  // A folder without index files in its subfolders.
  std::filesystem::create_directories(folder.file("EMPTY0/SUB"));
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 EMPTY0\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\nkey escape\n"));
  size_t boxes = 0;
  for (const hs::Event& e : hs::events()) boxes += e.kind == "msgbox" && e.text.find("正しいﾃﾞｨﾚｸﾄﾘ") != std::string::npos;
  EXPECT_EQ(boxes, 1u);
}

}  // namespace

namespace {

TEST_F(Cinet, AClassTheClassificationMasterLacksStopsTheImportAfterItsPart) {
  // Without the classification master the first outline's part is stored in the part file, but
  // it gets no library rows and the import stops there.
  std::filesystem::remove(folder.file("AcmpCl01.mst"));
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYBX100A"}));
  EXPECT_TRUE(rows(mdb(), "ｻﾌﾞｾｯﾄ", {"部品コード"}).empty());
  EXPECT_TRUE(rows(mdb(), "仕様属性", {"部品コード"}).empty());
}

}  // namespace

namespace {

TEST_F(Cinet, TheAttributesOfAPartAreFoundInALibraryNamedAfterTheMakersStock) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nkey escape\n"));
  // Data without a version into a library of its own, named the maker's stock without a suffix.
  folder.write("ABC123/BOILER/BOILER.IDX",
               "MAKERCODE\r\nABC123\r\nPART,1,50050501100003,WT-1,Water tube,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\n"
               "ATTR,1,能力,80,kW\r\n");
  const std::string node = std::string("dialog 4266 set 1945 \"") +
                           reinterpret_cast<const char*>(u8"ボイラー/水管ボイラー/水管ボイラー 自然循環式") + "\"\n";
  const std::string stock = reinterpret_cast<const char*>(u8"エービーシーﾒｰｶｰｽﾄｯｸ");
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n" + node +
                  "dialog 4266 key 1945 space\ndialog 4266 set 3104 " + stock + "\ndialog 4266 ok\n"
                  "run cinet\nkey escape\n"));
  ASSERT_EQ(rows(folder.file("SUBSET/AMSXY001.MDB"), "仕様属性", {"部品コード", "値"}), (S{"A0141$XYWT1/80"}));
  // Placed from that library, its attributes are found there (the maker's first library lacks them).
  ASSERT_TRUE(run("dialog 4105 set 301 AMSXY00001\ndialog 4105 set 601 A0141$XYWT1\ndialog 4105 ok\n"
                  "run subset 502\nkey enter\nmove 0 0\npoint 0 0\npoint 1000 0\nkey escape\n"));
  uint32_t id = 0;
  BFG_CWalkTop walk(hs::fig::currentDrawing());
  for (B_FigNode* f = walk.Current(); f; f = walk.Next())
    if ((f->kind & 0xFFFF) == 0x120) id = f->id;
  ASSERT_NE(id, 0u);
  ASSERT_TRUE(run("run cinet 503\npick " + std::to_string(id) + "\nkey escape\nexpect idle\n"));
  std::string detail;
  for (const hs::Event& e : hs::events())
    if (e.kind == "dialog" && e.code == 4258) detail = e.detail;
  EXPECT_EQ(detail, "rows=1 能力|80|kW");
}

}  // namespace
