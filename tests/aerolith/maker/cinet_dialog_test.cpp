// "cinet" through the host's session engine: the import dialog with its maker data folders,
// index files, classification tree and part list, the allowed count, the disc label and the
// import settings.
#include "cinet_fixture.h"

namespace cinet_test {
namespace {

TEST_F(Cinet, AnAllowedCountTheSelectionReachesIsRefused) {
  // 16 parts of 64 outlines: 1024 DXF files. Their total gives the default count 2048; a count
  // of 1024 is reached and refused, 1025 is taken.
  folder.write("ABC123/BOILER/BOILER.IDX", manyParts(16, 64));
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 set 1322 1024\ndialog 4266 ok\n" +
                  "dialog 4266 set 1322 1025\ndialog 4266 ok\nrun cinet\nexpect idle\n"));
  EXPECT_EQ(keyed(0x5004000F), 1u);
  EXPECT_NE(dialogDetail(0).find("parts=16/16 dxf=1024 allow=1025"), std::string::npos) << dialogDetail(0);
}

TEST_F(Cinet, TheDefaultAllowedCountIsTheNextThousandTwentyFourAboveTheTotal) {
  // DXF totals of 1023, 1 and 1024.
  const std::pair<int, int> totals[] = {{1023, 1}, {1, 1}, {16, 64}};
  for (const auto& [parts, each] : totals) {
    folder.write("ABC123/BOILER/BOILER.IDX", manyParts(parts, each));
    ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 cancel\nrun cinet\n"));
  }
  EXPECT_NE(dialogDetail(0).find("allow=1024"), std::string::npos) << dialogDetail(0);
  EXPECT_NE(dialogDetail(1).find("allow=1024"), std::string::npos) << dialogDetail(1);
  EXPECT_NE(dialogDetail(2).find("allow=2048"), std::string::npos) << dialogDetail(2);
}

TEST_F(Cinet, AThousandPartsAskFirstNineHundredNinetyNineDoNot) {
  folder.write("ABC123/BOILER/BOILER.IDX", manyParts(1000, 1));
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 ok\nanswer no\ndialog 4266 cancel\n" +
                  "run cinet\nexpect idle\n"));
  EXPECT_EQ(keyed(0x50040011), 1u);
  folder.write("ABC123/BOILER/BOILER.IDX", manyParts(999, 1));
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\nrun cinet\nexpect idle\n"));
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
                    "dialog 4266 cancel\nrun cinet\n"));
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
                  "run cinet\n"));
  // Both clicked: every node checked. A partly checked node unchecked by its box: all unchecked.
  ASSERT_TRUE(run("" + load + "dialog 4266 set 1040 BX-200\ndialog 4266 set 1040 BX-100-A\n" +
                  "dialog 4266 cancel\nrun cinet\n"));
  ASSERT_TRUE(run("" + load + "dialog 4266 set 1040 BX-200\ndialog 4266 key 1945 space\n" +
                  "dialog 4266 cancel\nrun cinet\n"));
  EXPECT_NE(dialogDetail(0).find("parts=1/2"), std::string::npos) << dialogDetail(0);
  EXPECT_NE(dialogDetail(0).find("tree=ボイラー:3,炉筒煙管ボイラー:3,炉筒煙管ボイラー（蒸気）:3"), std::string::npos);
  EXPECT_NE(dialogDetail(1).find("tree=ボイラー:1,炉筒煙管ボイラー:1,炉筒煙管ボイラー（蒸気）:1"), std::string::npos);
  ASSERT_TRUE(run(load + "dialog 4266 press 1319\ndialog 4266 cancel\nrun cinet\n"));
  ASSERT_TRUE(run(load + "dialog 4266 press 1319\ndialog 4266 press 1947\ndialog 4266 cancel\nrun cinet\n"));
  EXPECT_NE(dialogDetail(2).find("parts=0/2"), std::string::npos) << dialogDetail(2);
  // "全て選択" and then "全て非選択" on the listed parts.
  EXPECT_NE(dialogDetail(3).find("parts=2/2"), std::string::npos) << dialogDetail(3);
  EXPECT_NE(dialogDetail(3).find("tree=ボイラー:1,炉筒煙管ボイラー:1,炉筒煙管ボイラー（蒸気）:1"), std::string::npos);
  EXPECT_NE(dialogDetail(4).find("parts=0/2"), std::string::npos) << dialogDetail(4);
  EXPECT_NE(dialogDetail(2).find("tree=ボイラー:2,炉筒煙管ボイラー:2,炉筒煙管ボイラー（蒸気）:2"), std::string::npos);
}

TEST_F(Cinet, ABrokenIndexFileRejectsTheFolder) {
  folder.write("ABC123/BOILER/BOILER.IDX", "MAKERCODE,SPVER\r\nABC123,6\r\nDXF,1,BX100P.DXF\r\n");
  ASSERT_TRUE(run("load aerolith\ndialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\nexpect idle\n"));
  EXPECT_FALSE(std::filesystem::exists(mdb()));
  std::string told;
  for (const hs::Event& e : hs::events())
    if (e.kind == "msgbox") told = e.text;
  EXPECT_NE(told.find("インデックスファイルを読み込めませんでした。"), std::string::npos) << told;
  EXPECT_NE(told.find("BOILER.IDX"), std::string::npos) << told;
  EXPECT_NE(dialogDetail(0).find("parts=0/0"), std::string::npos) << dialogDetail(0);
  folder.write("ABC123/BOILER/BOILER.IDX", "MAKERCODE,SPVER\r\nABC123,9\r\n");
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\n"
                  "answer ok\ndialog 4266 cancel\nrun cinet\nexpect message 0x407FE\nexpect idle\n"));
}

TEST_F(Cinet, TheImportSettingsRefuseNoOutlineLayerAndOutliveACancelledImport) {
  // Both outline layers unticked: refused with its message; then only the reference lines
  // unticked and the colours converted, the simple outline's colour 7. The import is cancelled.
  ASSERT_TRUE(run("load aerolith\ndialog 4266 press 1948\ndialog 4277 set 1689 0\ndialog 4277 set 1690 0\n"
                  "dialog 4277 ok\nanswer ok\ndialog 4277 set 1689 1\ndialog 4277 set 1690 1\ndialog 4277 set 1691 0\n"
                  "dialog 4277 set 1949 1\ndialog 4277 set 1950 \"" + std::string(reinterpret_cast<const char*>(u8"色 7")) + "\"\ndialog 4277 ok\ndialog 4266 cancel\n"
                  "run cinet\n"));
  EXPECT_EQ(keyed(0x50040012), 1u);
  // The next run's settings dialog opens with them.
  ASSERT_TRUE(run("dialog 4266 press 1948\ndialog 4277 cancel\ndialog 4266 cancel\nrun cinet\n"));
  EXPECT_EQ(detailOf(4277, 0), "layers=1101111111 convert=1 colors=7,5,214,54,174,1,54,2,3,14");
  EXPECT_EQ(detailOf(4277, 1), detailOf(4277, 0));
  // Converted colours: the imported figures on the simple layer take colour 7.
  ASSERT_TRUE(run("" + chooseBoth() + "dialog 4266 ok\nrun cinet\n"));
  EXPECT_EQ(rows(ncp(), "図形", {"部品コード", "画層", "色"}).count("A0111$XYBX100A/機器簡略図形/7"), 2u);
}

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
  ASSERT_TRUE(run("load aerolith\n" + chooseBoth() + "dialog 4266 cancel\nrun cinet\n"));
  const std::string d = dialogDetail(0);
  // 2 + 1 (the part without data file counts its DXF file) + 18 x 64 fan outlines = 1155.
  EXPECT_NE(d.find("parts=2/2 dxf=0 allow=2048"), std::string::npos) << d;
  EXPECT_EQ(d.find("送風機"), std::string::npos) << d;
}

TEST_F(Cinet, AFolderOfAnUnknownMakerOrWithoutKnownClassesIsTold) {
  // A folder whose stem code the maker master lacks.
  std::filesystem::create_directories(folder.file("ZZZ999/BOILER"));
  folder.write("ZZZ999/BOILER/A.IDX", maker_data::kIndex);
  ASSERT_TRUE(run("load aerolith\ndialog 4266 press 1321\ndialog 4622 set 1001 ZZZ999\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\n"));
  EXPECT_EQ(keyed(0x5004000E), 1u);
  // A folder whose parts are all of classes the tables do not name: nothing to offer.
  folder.write("ABC123/BOILER/BOILER.IDX",
               "MAKERCODE,SPVER\r\nABC123,6\r\nPART,1,12345671234567,M,N,BX100.DAT,\r\nDXF,1,BX100P.DXF\r\n");
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 ABC123\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\n"));
  EXPECT_EQ(keyed(0x5004000D), 1u);
  EXPECT_NE(dialogDetail(1).find("parts=0/0"), std::string::npos) << dialogDetail(1);
  // A folder without index files in its subfolders.
  std::filesystem::create_directories(folder.file("EMPTY0/SUB"));
  ASSERT_TRUE(run("dialog 4266 press 1321\ndialog 4622 set 1001 EMPTY0\ndialog 4622 ok\nanswer ok\n"
                  "dialog 4266 cancel\nrun cinet\n"));
  size_t boxes = 0;
  for (const hs::Event& e : hs::events()) boxes += e.kind == "msgbox" && e.text.find("正しいﾃﾞｨﾚｸﾄﾘ") != std::string::npos;
  EXPECT_EQ(boxes, 1u);
}

}  // namespace
}  // namespace cinet_test
