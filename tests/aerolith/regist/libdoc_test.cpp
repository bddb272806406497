// The documentation exports of the part-library tools dialog, run from its list as a user does:
// the part and member documentation of a library read back line by line against the library's
// rows and its part file (views, registration data, ports), the refusals (a file of another
// extension, a library without its database, a part missing from the part file, the user's
// stop), the item master of the parts' attribute items written into the chosen folder, and a
// part file optimised into a new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "bco_compbase.h"
#include "bdl_folderdlg.h"
#include "bfiledlg.h"
#include "cif_subset_sel.h"
#include "dao/jet.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "host_test.h"
#include "libtools_fixture.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"
#include "zco_comp.h"

namespace {

namespace fs = std::filesystem;
using libtools::A;
using libtools::act;
using libtools::linesOf;
using libtools::split;
using Ui = libtools::Ui;

hs::dao::FieldDef field(const char* name, int16_t type) { return hs::dao::columnOf(name, type); }

class LibDoc : public libtools::ToolsTest {
 protected:
  LibDoc() : ToolsTest("hs_libdoc") {}

  // Runs one row of the tools dialog on the file the file dialog is given, then cancels.
  void runRow(const char* tool, const std::vector<A>& then) {
    ui.actions = {act(A::Set, IDC_VCTDEBUG_LIST, tool), act(A::Press, IDOK)};
    ui.actions.insert(ui.actions.end(), then.begin(), then.end());
    ui.actions.push_back(act(A::Cancel));
    ACD_CVctDebug dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  void runDoc(const char* tool, const std::string& file) {
    runRow(tool, {act(A::Set, BFL_FILEDLG_NAME, file), act(A::Ok)});
  }

  void copyExampleLibrary() {
    fs::create_directories(dir.file("SUBSET"));
    for (const char* f : {"ASS0000001.MDB", "ASS0000001.NCP"})
      fs::copy_file(std::string(HS_EXAMPLE_DATA) + "/SUBSET/" + f, dir.file("SUBSET/") + f);
  }

  // A library of conventional part codes: a fan with a front view, two ports and three sizes; a
  // grille with all five side views, its date and scale; a class record of each level; a part
  // record without a part code.
  void writeOwnLibrary(const std::string& stem) {
    parts_library::writeLibrary(stem + ".MDB", {{{"A", "1", "1"}, "A0A11%FAN", "ファン", "FAN"},
                                                {{"A", "1", "1"}, "A0A11%GRL", "グリル", "GRL"}});
    {
      CIF_SDB db;
      ASSERT_TRUE(db.Open((stem + ".MDB").c_str(), 1, 0, nullptr));
      ASSERT_TRUE(db.SetSubsetMasterName("テスト部品"));
      const char* names[] = {"空調", "送風", "ファン類"};
      for (int k = 1; k <= 4; ++k) {
        db.ResetValue();
        db.AddNew();
        db.m_RecKind = k;
        db.m_Dai = "A";
        db.m_Chu = k >= 2 ? "1" : "";
        db.m_Sho = k >= 3 ? "1" : "";
        if (k <= 3) db.m_BunruiName = names[k - 1];
        else db.m_Name = "空の部品";
        db.Update();
      }
      db.Close();
    }
    hs::dao::Database nc;
    nc.create(stem + ".NCP");
    std::vector<hs::dao::FieldDef> pf{field("部品コード", dbText)};
    for (const char* n : {"X1", "Y1", "X2", "Y2", "H"}) pf.push_back(field(n, dbDouble));
    pf.push_back(field("名称", dbText));
    pf.push_back(field("登録方法", dbLong));
    for (const char* n : {"倍率大", "倍率中", "倍率小"}) pf.push_back(field(n, dbDouble));
    pf.push_back(field("登録日付", dbText));
    pf.push_back(field("縮尺分子", dbLong));
    pf.push_back(field("縮尺分母", dbLong));
    nc.createTable("部品", pf);
    std::vector<hs::dao::FieldDef> cf{field("部品コード", dbText), field("番号", dbLong)};
    for (const char* n : {"X", "Y", "Z", "DX", "DY", "DZ"}) cf.push_back(field(n, dbDouble));
    cf.push_back(field("種別", dbLong));
    cf.push_back(field("系統", dbText));
    cf.push_back(field("S1", dbDouble));
    cf.push_back(field("S2", dbDouble));
    nc.createTable("接続口", cf);
    hs::dao::Recordset r(nc);
    r.open(dbOpenDynaset, "[部品]", 0);
    auto part = [&](const std::string& code, int method, double h) {
      r.addNew();
      r.setField("部品コード", code);
      r.setField("X1", -100.0);
      r.setField("Y1", -100.0);
      r.setField("X2", 100.0);
      r.setField("Y2", 100.0);
      r.setField("H", h);
      r.setField("登録方法", method);
      r.setField("倍率大", 2.0);
      r.setField("倍率中", 1.5);
      r.setField("倍率小", 1.0);
      r.setField("登録日付", "20240315");
      r.setField("縮尺分子", 1);
      r.setField("縮尺分母", 50);
      r.update();
    };
    part("A0A11%FAN", 4, 300);
    part("A1A11%FAN", 4, 300);
    for (const char* v : {"0", "1", "2", "3", "4", "5"}) part(std::string("A") + v + "A11%GRL", 8, 50);
    hs::dao::Recordset c(nc);
    c.open(dbOpenDynaset, "[接続口]", 0);
    for (int i = 0; i < 2; ++i) {
      c.addNew();
      c.setField("部品コード", "A0A11%FAN");
      c.setField("番号", i);
      c.setField("X", i ? 100.0 : -100.0);
      c.setField("Y", 0.0);
      c.setField("Z", 150.0);
      c.setField("DX", i ? 1.0 : -1.0);
      c.setField("DY", 0.0);
      c.setField("DZ", 0.0);
      c.setField("種別", 2);
      c.setField("系統", "DDCT");
      c.setField("S1", 400.0);
      c.setField("S2", 300.0);
      c.update();
    }
    nc.close();
  }

  std::vector<std::string> csvFilesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".csv" || e.path().extension() == ".CSV") out.push_back(e.path().filename().string());
    return out;
  }
};

TEST_F(LibDoc, ThePartDocumentationOfTheExampleLibrary) {
  copyExampleLibrary();
  runDoc("部品資料作成", "SUBSET\\ASS0000001.NCP");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"接続口情報を含めますか？", "処理が正常に終了しました。"}));
  // The documentation lies beside the part file, under its name, and nowhere else.
  EXPECT_EQ(csvFilesIn(dir.file("SUBSET")), (std::vector<std::string>{"ASS0000001.csv"}));
  EXPECT_TRUE(csvFilesIn(dir.path).empty());
  const auto lines = linesOf(dir.file("SUBSET/ASS0000001.csv"));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string(24, ','));   // the library keeps no master name
  EXPECT_EQ(lines[1], std::string(24, ','));
  const auto head = split(lines[2]);
  ASSERT_EQ(head.size(), 26u);
  EXPECT_EQ(head[0], "ﾚｺｰﾄﾞ区分");
  EXPECT_EQ(head[8], "部品コード");
  EXPECT_EQ(head[18], "平面");
  EXPECT_EQ(head[24], "");
  EXPECT_EQ(head[25], "接続部材-用途分類/…");
  // The library's rows: classification, code, name, calling code, and the height of its box.
  struct Want {
    const char *cls[3], *code, *name, *call, *height;
  } want[] = {{{"A", "1", "1"}, "FAN-01", "送風機ボックス", "FAN", "300.000000"},
              {{"A", "1", "2"}, "AHU-01", "空調機", "AHU", "1200.000000"},
              {{"Q", "1", "1"}, "GRL-01", "吹出口", "FANGRL", "50.000000"}};
  for (int i = 0; i < 3; ++i) {
    const auto v = split(lines[3 + i]);
    ASSERT_EQ(v.size(), 25u) << lines[3 + i];
    EXPECT_EQ(v, (std::vector<std::string>{"4", want[i].cls[0], want[i].cls[1], want[i].cls[2], "", "", "", want[i].name,
                                           want[i].code, want[i].call, "", "実寸", "", "0 / 0", want[i].height, "", "",
                                           "", "○", "×", "×", "×", "×", "×", ""}));
  }
}

TEST_F(LibDoc, ViewsRegistrationDataAndPortsOfALibrary) {
  fs::create_directories(dir.file("LIB"));
  writeOwnLibrary(dir.file("LIB/lib"));
  ui.yes = true;
  // The extension is taken without regard to case.
  runDoc("部品資料作成", "LIB\\lib.NCP");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"接続口情報を含めますか？", "処理が正常に終了しました。"}));
  const auto lines = linesOf(dir.file("LIB/lib.csv"));
  ASSERT_EQ(lines.size(), 3u + 6u);
  EXPECT_EQ(lines[0], "テスト部品" + std::string(24, ','));
  const auto fan = split(lines[3]);
  ASSERT_EQ(fan.size(), 26u) << lines[3];
  EXPECT_EQ(std::vector<std::string>(fan.begin() + 7, fan.end()),
            (std::vector<std::string>{"ファン", "A0A11%FAN", "FAN", "", "３サイズ", "2024 / 03 / 15", "1 / 50",
                                      "300.000000", "2.000000", "1.500000", "1.000000", "○", "○", "×", "×", "×", "×",
                                      "分類①", "2-0xfe/2-0xfe/"}));
  const auto grille = split(lines[4]);
  ASSERT_EQ(grille.size(), 25u) << lines[4];
  EXPECT_EQ(grille[11], "複合");
  EXPECT_EQ(grille[15], "");   // sizes only for a three-size part
  EXPECT_EQ(std::vector<std::string>(grille.begin() + 18, grille.begin() + 24),
            (std::vector<std::string>(6, "○")));
  // A library without a stock-classification table follows the first classification.
  EXPECT_EQ(grille[24], "分類①");
  // The class records put their names in the column of their level; the part record without a
  // code keeps its name and empty base columns.
  const std::vector<std::string> tails[] = {{"1", "A", "", "", "空調", "", ""},
                                            {"2", "A", "1", "", "", "送風", ""},
                                            {"3", "A", "1", "1", "", "", "ファン類"}};
  for (int k = 0; k < 3; ++k) {
    const auto v = split(lines[5 + k]);
    ASSERT_EQ(v.size(), 25u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 7), tails[k]);
    EXPECT_EQ(v[11], "");
  }
  const auto empty = split(lines[8]);
  ASSERT_EQ(empty.size(), 25u);
  EXPECT_EQ(empty[0], "4");
  EXPECT_EQ(empty[7], "空の部品");
  EXPECT_EQ(empty[8], "");
  EXPECT_EQ(empty[11], "");
  EXPECT_EQ(empty[18], "");
}

TEST_F(LibDoc, TheMemberDocumentation) {
  fs::create_directories(dir.file("LIB"));
  writeOwnLibrary(dir.file("LIB/lib"));
  runDoc("部材資料作成", "LIB\\lib.ncp");
  // No question about ports.
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"処理が正常に終了しました。"}));
  const auto lines = linesOf(dir.file("LIB/lib.csv"));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "テスト部品" + std::string(26, ','));
  EXPECT_EQ(lines[1], std::string(26, ','));
  const auto head = split(lines[2]);
  ASSERT_EQ(head.size(), 27u);
  EXPECT_EQ(head[7], "部材名称");
  EXPECT_EQ(head[8], "部材コード");
  EXPECT_EQ(head[15], "倍率大");
  EXPECT_EQ(head[26], "Version");
  for (size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(split(lines[i]).size(), 27u) << lines[i];
  const auto fan = split(lines[3]);
  EXPECT_EQ(fan[8], "A0A11%FAN");
  EXPECT_EQ(fan[15], "2.000000");
  EXPECT_EQ(fan[24], "");
  EXPECT_EQ(fan[25], "");
  EXPECT_EQ(fan[26], "未対応部材");   // no member of the part tables has this code
  EXPECT_EQ(split(lines[5])[26], "");  // a class record has no version
}

TEST_F(LibDoc, TheVersionTexts) {
  const std::pair<int, const char*> cases[] = {{0, "未対応部材"},  {0x100, "第1版以降"}, {0x150, "第2版以降"},
                                               {0x200, "第3版以降"}, {0x210, "第4版以降"}, {0x220, "第4版以降"},
                                               {0x230, "第5版以降"}, {0x240, "第5版以降"}, {0x101, "未定義"},
                                               {0x241, "未定義"},   {0x300, "未定義"}};
  for (const auto& [word, text] : cases) EXPECT_STREQ(ACD_CVctDebug::BziVersionText(word), text) << word;
}

TEST_F(LibDoc, RefusalsAndStops) {
  copyExampleLibrary();
  // Another extension: refused with its message, nothing written.
  runDoc("部品資料作成", "SUBSET\\ASS0000001.MDB");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"指定ファイルが不正です"}));
  // A part file without its database: the tool ends without a file.
  ui.boxes.clear();
  fs::copy_file(dir.file("SUBSET/ASS0000001.NCP"), dir.file("SUBSET/ALONE.NCP"));
  runDoc("部品資料作成", "SUBSET\\ALONE.NCP");
  EXPECT_TRUE(ui.boxes.empty());
  // The file dialog cancelled: nothing at all.
  runRow("部品資料作成", {act(A::Cancel)});
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(csvFilesIn(dir.file("SUBSET")).empty());

  // The user stops the walk after the first record: the lines so far stay.
  hs::frame::setCancelTest(2);
  runDoc("部品資料作成", "SUBSET\\ASS0000001.NCP");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"接続口情報を含めますか？", "処理を中断します"}));
  auto lines = linesOf(dir.file("SUBSET/ASS0000001.csv"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(split(lines[3])[8], "FAN-01");

  // A part the part file does not hold ends the walk before its line.
  ui.boxes.clear();
  {
    hs::dao::Database nc;
    nc.open(dir.file("SUBSET/ASS0000001.NCP"), false);
    nc.execute("DELETE FROM [部品] WHERE [部品コード] = 'AHU-01'");
  }
  runDoc("部材資料作成", "SUBSET\\ASS0000001.NCP");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"処理が正常に終了しました。"}));
  lines = linesOf(dir.file("SUBSET/ASS0000001.csv"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(split(lines[3])[8], "FAN-01");
}

TEST_F(LibDoc, TheItemMasterIntoTheChosenFolder) {
  fs::create_directories(dir.file("Bzi_kmt"));
  fs::copy_file(std::string(HS_EXAMPLE_DATA) + "/Bzi_kmt/SIYOITEM.KMT", dir.file("Bzi_kmt/SIYOITEM.KMT"));
  fs::create_directories(dir.file("OUT"));
  // Cancelling the chooser writes nothing and says nothing.
  runRow("仕様属性項目資料作成", {act(A::Cancel)});
  EXPECT_TRUE(ui.boxes.empty());
  runRow("仕様属性項目資料作成", {act(A::Set, BDL_FOLDERDLG_NAME, "OUT"), act(A::Ok)});
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"仕様属性項目資料作成終了！"}));
  EXPECT_FALSE(fs::exists(dir.file("AsAtItem.csv")));
  EXPECT_FALSE(fs::exists(dir.file("OUTAsAtItem.csv")));
  const auto lines = linesOf(dir.file("OUT/AsAtItem.csv"));
  // The master's lines, read here on their own: class, item, user flag, name.
  std::vector<std::vector<std::string>> items;
  for (const std::string& l : linesOf(dir.file("Bzi_kmt/SIYOITEM.KMT")))
    if (!l.empty()) items.push_back(split(l));
  ASSERT_EQ(lines.size(), 1 + items.size());
  const auto head = split(lines[0]);
  ASSERT_EQ(head.size(), 19u);
  EXPECT_EQ(head[10], "STEM項目ID");
  EXPECT_EQ(head[11], "STEM項目ID");
  EXPECT_EQ(head[18], "一覧キー");
  for (size_t i = 0; i < items.size(); ++i) {
    const auto v = split(lines[1 + i]);
    ASSERT_EQ(v.size(), 19u) << lines[1 + i];
    char cls[8], item[8], user[8];
    std::snprintf(cls, sizeof cls, "0x%02x", std::stoi(items[i][0]));
    std::snprintf(item, sizeof item, "0x%02x", std::stoi(items[i][1]));
    std::snprintf(user, sizeof user, "0x%02x", std::stoi(items[i][2]));
    EXPECT_EQ(v[0], "0x01");
    EXPECT_EQ(v[1], cls);
    EXPECT_EQ(v[2], item);
    EXPECT_EQ(v[9], user);
    EXPECT_EQ(v[10], items[i][3]);
    EXPECT_EQ(v[5], "0x0000");
  }
}

TEST_F(LibDoc, AnItemMasterFileThatCannotBeMade) {
  ACD_CVctDebug dlg(nullptr);
  EXPECT_EQ(dlg.WriteSiyoItemCsv(CString((dir.path + "/NOFOLDER").c_str())), 1);
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"仕様属性項目ＩＤマスタ作成失敗！", "仕様属性項目資料作成終了！"}));
}

TEST_F(LibDoc, APartFileOptimisedIntoANewOne) {
  copyExampleLibrary();
  const std::string source = "SUBSET\\ASS0000001.NCP";
  auto optimise = [&](const std::string& from, const std::string& to) {
    runRow("部品ファイル最適化", {act(A::Set, BFL_FILEDLG_NAME, from), act(A::Ok), act(A::Set, BFL_FILEDLG_NAME, to),
                                  act(A::Ok)});
  };
  optimise(source, "SUBSET\\OPT.NCP");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"正常に終了しました"}));
  // The library's three parts, each with its box height and its ports.
  BCO_CComp opt;
  ASSERT_TRUE(opt.OpenFile(dir.file("SUBSET/OPT.NCP").c_str()));
  std::vector<std::string> codes = opt.GetCodes();
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(codes, (std::vector<std::string>{"AHU-01", "FAN-01", "GRL-01"}));
  BCO_CompBase base{};
  ASSERT_TRUE(opt.GetBase("AHU-01", &base));
  EXPECT_EQ(base.height, 1200.0);
  opt.CloseFile();
  {
    hs::dao::Database db;
    db.open(dir.file("SUBSET/OPT.NCP"), true);
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "SELECT * FROM [接続口] WHERE [部品コード] = 'FAN-01'", 0);
    EXPECT_EQ(r.recordCount(), 2);
  }
  // A destination already there (the source itself too) is left as it was, without a message.
  ui.boxes.clear();
  const auto before = fs::file_size(dir.file("SUBSET/ASS0000001.NCP"));
  optimise(source, source);
  optimise(source, "SUBSET\\OPT.NCP");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(fs::file_size(dir.file("SUBSET/ASS0000001.NCP")), before);
  // An empty part file gives an empty new one.
  ASSERT_TRUE(BCO_CComp::CreateFile(dir.file("SUBSET/EMPTY.NCP").c_str(), 10, 0));
  optimise("SUBSET\\EMPTY.NCP", "SUBSET\\EMPTY2.NCP");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"正常に終了しました"}));
  BCO_CComp empty;
  ASSERT_TRUE(empty.OpenFile(dir.file("SUBSET/EMPTY2.NCP").c_str()));
  EXPECT_TRUE(empty.GetCodes().empty());
  EXPECT_EQ(empty.GetCapacity(), 10);
}

TEST_F(LibDoc, ALibraryDatabaseCompactedIntoANewFile) {
  copyExampleLibrary();
  auto compact = [&](const std::string& from, const std::string& to) {
    runRow("サブセットＤＢ最適化", {act(A::Set, BFL_FILEDLG_NAME, from), act(A::Ok), act(A::Set, BFL_FILEDLG_NAME, to),
                                    act(A::Ok)});
  };
  compact("SUBSET\\ASS0000001.MDB", "SUBSET\\NEW.MDB");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].rfind("正常に最適化しました\n元：", 0), 0u) << ui.boxes[0];
  EXPECT_NE(ui.boxes[0].find("\n先："), std::string::npos);
  // The new database holds the library's three parts.
  CIF_SDB db;
  ASSERT_TRUE(db.Open(dir.file("SUBSET/NEW.MDB").c_str(), 0, 0, nullptr));
  std::vector<std::string> codes;
  for (db.MoveFirst(); !db.IsEOF(); db.MoveNext()) codes.push_back(db.m_PartCode.str());
  EXPECT_EQ(codes, (std::vector<std::string>{"FAN-01", "AHU-01", "GRL-01"}));
  db.Close();
  // A destination that is there already (the source itself too) is refused and left as it was.
  ui.boxes.clear();
  const auto before = fs::file_size(dir.file("SUBSET/ASS0000001.MDB"));
  compact("SUBSET\\ASS0000001.MDB", "SUBSET\\ASS0000001.MDB");
  compact("SUBSET\\ASS0000001.MDB", "SUBSET\\NEW.MDB");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>(2, "最適化に失敗しました")));
  EXPECT_EQ(fs::file_size(dir.file("SUBSET/ASS0000001.MDB")), before);
}

}  // namespace
