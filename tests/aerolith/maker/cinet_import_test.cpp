// "cinet" through the host's session engine: the import of chosen maker parts into the maker
// stock library (its rows read back from its files), the overwrite question, the library found,
// named and made, the outlines converted, and the steps of a placed imported part.
#include "cinet_fixture.h"
#include "drawing_view.h"

namespace cinet_test {
namespace {

TEST_F(Cinet, TwoChosenPartsBecomePartsOfTheMakerStockLibrary) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nexpect idle\n"));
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
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nexpect idle\n"));
  // Second run: keep the first part (上書きしない), then stop (処理中止) at the next.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\ndialog 4275 press 1011\ndialog 4275 cancel\n"
                  "run cinet\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}).size(), 3u);
  // Third run: overwrite all (全て上書き) once: no further question.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\ndialog 4275 press 1010\nrun cinet\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}).size(), 3u);
  EXPECT_EQ(rows(mdb(), "仕様属性", {"部品コード"}).size(), 3u);
}

TEST_F(Cinet, ACancelledProgressKeepsThePartsStoredBeforeIt) {
  // The progress is cancelled after the first part's two outlines: the second part is not taken,
  // and the command waits for another go until it is left.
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
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 cancel\nrun cinet\nexpect idle\n"));
  EXPECT_FALSE(std::filesystem::exists(mdb()));
  folder.write("ABC123/BOILER/BX100P.DXF", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n0\nENDSEC\n0\nEOF\n");
  folder.write("ABC123/BOILER/BX200P.DXF", "this is not a dxf file\n");
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\nanswer ok\nanswer ok\nrun cinet\nexpect idle\n"));
  EXPECT_TRUE(rows(ncp(), "部品", {"部品コード"}).empty());
  EXPECT_TRUE(rows(mdb(), "仕様属性", {"部品コード"}).empty());
}

TEST_F(Cinet, AnImportedPartIsPlacedAndShowsItsMakerAttributes) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\n"));
  // Placed from the stock library by "subset 502" at (5000, 2000) along +x.
  ASSERT_TRUE(run("dialog 4105 set 301 AMSXY00000\ndialog 4105 set 601 A0111$XYBX100A\ndialog 4105 ok\n"
                  "run subset 502\nkey enter\nmove 5000 2000\npoint 5000 2000\npoint 6000 2000\nkey escape\n"
                  "expect idle\n"));
  const std::string json = hs::test::drawingJson();
  EXPECT_NE(json.find("\"code\":\"A0111$XYBX100A\""), std::string::npos) << json;
  // The maker's connection point at (500, 0, 300) facing +x comes to (5500, 2000, 300).
  EXPECT_NE(json.find("\"pos\":[5500,2000,300]"), std::string::npos) << json;
  // Its plan box: the outline (1000 x 600), the dimension line below it and the text above it.
  EXPECT_NE(json.find("[4500,1400,0],[5500,1400,0],[5500,2600,0],[4500,2600,0]"), std::string::npos) << json;
  // Step 503 on the placed part: its maker attributes.
  uint32_t id = 0;
  BFG_CWalkTop walk(hs::test::drawing());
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
  BGB_CZum* zum = hs::test::drawing();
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

TEST_F(Cinet, ANewLibraryNamedInTheLibraryChoiceIsMadeAndFoundAgain) {
  const std::string newName = reinterpret_cast<const char*>(u8"新ストック");
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 press 1819\ndialog 4521 press 3112\n" +
                  "dialog 4522 set 3113 " + newName + "\ndialog 4522 ok\ndialog 4266 ok\nrun cinet\n"));
  // The library of that name, registered under the maker's code.
  {
    CIF_SDB lib(0x3FFF, 0, nullptr, 0);
    ASSERT_TRUE(lib.Open(mdb().c_str(), 0, 0, nullptr));
    EXPECT_EQ(lib.GetSubsetMasterName(), "新ストック");
  }
  // The library choice of the next run offers it.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 press 1819\ndialog 4521 ok\ndialog 4266 ok\n"
                  "answer ok\ndialog 4275 press 1010\nrun cinet\n"));
  EXPECT_EQ(detailOf(4521, 1), "offered=新ストック name=新ストック");
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}).size(), 3u);
}

TEST_F(Cinet, DataOfAnotherVersionGoesIntoANewlyNumberedLibrary) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\n"));
  // Data without a version column (classification kind 1): the library of kind 2 does not suit
  // it; the next free name of the maker's files is numbered from 000.
  folder.write("ABC123/BOILER/BOILER.IDX",
               "MAKERCODE\r\nABC123\r\nPART,1,50050501100003,WT-1,Water tube,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\n");
  const std::string node = std::string("dialog 4266 set 1945 \"") +
                           reinterpret_cast<const char*>(u8"ボイラー/水管ボイラー/水管ボイラー 自然循環式") + "\"\n";
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n" + node +
                  "dialog 4266 key 1945 space\ndialog 4266 ok\nrun cinet\n"));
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
                  "dialog 4266 press 1819\ndialog 4521 ok\ndialog 4266 cancel\nrun cinet\n"));
  EXPECT_EQ(detailOf(4521, 0), "offered=エービーシーﾒｰｶｰｽﾄｯｸV4 name=エービーシーﾒｰｶｰｽﾄｯｸV4");
}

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
                  "\ndialog 4266 key 1945 space\ndialog 4266 ok\nrun cinet\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYP1", "A0111$XYP2", "A0100$XYP3"}));
  // Part 1's plan outline is the 1000 x 600 one, not the other outline's 1200 x 700.
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード", "X2"}).count("A0111$XYP1/500"), 1u);
  EXPECT_EQ(rows(mdb(), "取込みログ", {"部品コード", "内容"}),
            (S{"A0111$XYP2/「7050:2D 外形図(その他)」から取り込まれました"}));
  const S classes = rows(mdb(), "ｻﾌﾞｾｯﾄ", {"レコード区分", "大分類", "中分類", "小分類", "部品コード"});
  EXPECT_EQ(classes.count("4/1/0/0/A0100$XYP3"), 1u);
  EXPECT_EQ(classes.count("1/1///"), 1u);
  // Taken in again (every part overwritten): the log keeps one row of the part and the part
  // rows are rewritten in place, under their entry numbers.
  const S partRows = rows(mdb(), "ｻﾌﾞｾｯﾄ", {"レコード区分", "連番", "部品コード"});
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n"
                  "dialog 4266 set 1945 " + std::string(reinterpret_cast<const char*>(u8"ボイラー")) +
                  "\ndialog 4266 key 1945 space\ndialog 4266 ok\ndialog 4275 press 1010\nrun cinet\n"));
  EXPECT_EQ(rows(mdb(), "取込みログ", {"部品コード"}), (S{"A0111$XYP2"}));
  EXPECT_EQ(rows(mdb(), "ｻﾌﾞｾｯﾄ", {"レコード区分", "連番", "部品コード"}), partRows);
}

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
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYBX100A", "A1111$XYBX100A", "A0111$XYBX200"}));
  hs::dao::Database db;
  db.open(mdb(), true);
  EXPECT_FALSE(db.hasTable("old"));
  EXPECT_TRUE(db.hasTable("ｻﾌﾞｾｯﾄ"));
}

TEST_F(Cinet, ATakenPartFileNameIsNumberedFromItsFirstFiveCharacters) {
  // A part file of the maker's name that no library of that name uses: it stays as it is, and
  // the new library takes the next free number.
  ASSERT_EQ(BCO_CComp::CreateFile(ncp().c_str(), 1024, 0), 1);
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nexpect idle\n"));
  EXPECT_TRUE(rows(ncp(), "部品", {"部品コード"}).empty());
  EXPECT_EQ(rows(folder.file("SUBSET/AMSXY001.NCP"), "部品", {"部品コード"}),
            (S{"A0111$XYBX100A", "A1111$XYBX100A", "A0111$XYBX200"}));
}

TEST_F(Cinet, AnOutlineDrawnAsABlockIsTakenByItsPieces) {
  // The second boiler's outline is a block inserted at (100, 0): its outline and its circle
  // become figures of the part, on the block's simple-outline layer.
  folder.write("ABC123/BOILER/BX200P.DXF",
               "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nBODY\n10\n0\n20\n0\n"
               "0\nLWPOLYLINE\n8\n機器簡略図形\n70\n1\n10\n-600\n20\n-350\n10\n600\n20\n-350\n10\n600\n20\n350\n10\n-600\n20\n350\n"
               "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n80\n0\nENDBLK\n0\nENDSEC\n"
               "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n機器簡略図形\n2\nBODY\n10\n100\n20\n0\n0\nENDSEC\n0\nEOF\n");
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "図形", {"部品コード", "画層"}).count("A0111$XYBX200/機器簡略図形"), 2u);
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード", "X1", "X2"}).count("A0111$XYBX200/-500/700"), 1u);
}

TEST_F(Cinet, AClassTheClassificationMasterLacksStopsTheImportAfterItsPart) {
  // Without the classification master the first outline's part is stored in the part file, but
  // it gets no library rows and the import stops there.
  std::filesystem::remove(folder.file("AcmpCl01.mst"));
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\nexpect idle\n"));
  EXPECT_EQ(rows(ncp(), "部品", {"部品コード"}), (S{"A0111$XYBX100A"}));
  EXPECT_TRUE(rows(mdb(), "ｻﾌﾞｾｯﾄ", {"部品コード"}).empty());
  EXPECT_TRUE(rows(mdb(), "仕様属性", {"部品コード"}).empty());
}

TEST_F(Cinet, TheAttributesOfAPartAreFoundInALibraryNamedAfterTheMakersStock) {
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nrun cinet\n"));
  // Data without a version into a library of its own, named the maker's stock without a suffix.
  folder.write("ABC123/BOILER/BOILER.IDX",
               "MAKERCODE\r\nABC123\r\nPART,1,50050501100003,WT-1,Water tube,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\n"
               "ATTR,1,能力,80,kW\r\n");
  const std::string node = std::string("dialog 4266 set 1945 \"") +
                           reinterpret_cast<const char*>(u8"ボイラー/水管ボイラー/水管ボイラー 自然循環式") + "\"\n";
  const std::string stock = reinterpret_cast<const char*>(u8"エービーシーﾒｰｶｰｽﾄｯｸ");
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n" + node +
                  "dialog 4266 key 1945 space\ndialog 4266 set 3104 " + stock + "\ndialog 4266 ok\n"
                  "run cinet\n"));
  ASSERT_EQ(rows(folder.file("SUBSET/AMSXY001.MDB"), "仕様属性", {"部品コード", "値"}), (S{"A0141$XYWT1/80"}));
  // Placed from that library, its attributes are found there (the maker's first library lacks them).
  ASSERT_TRUE(run("dialog 4105 set 301 AMSXY00001\ndialog 4105 set 601 A0141$XYWT1\ndialog 4105 ok\n"
                  "run subset 502\nkey enter\nmove 0 0\npoint 0 0\npoint 1000 0\nkey escape\n"));
  uint32_t id = 0;
  BFG_CWalkTop walk(hs::test::drawing());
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
}  // namespace cinet_test
