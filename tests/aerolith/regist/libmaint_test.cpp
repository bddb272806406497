// The part-file maintenance tools of the part-library tools dialog, run from its list as a user
// does: the pictures of a library's parts made again for the classes "BunCode.txt" names (or
// all), the parts of class "11" converted into a new part file with their views remapped, and
// BLCL outlet boxes drawn and registered view by view from a size list, and the refusals and
// the user's stop.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "bfiledlg.h"
#include "dao/jet.h"
#include "figcode.h"
#include "figstore.h"
#include "drawing_view.h"
#include "zco_compdisp.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "host_test.h"
#include "libtools_fixture.h"
#include "parts_library.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using libtools::A;
using libtools::act;
using S = std::set<std::string>;

class LibMaint : public libtools::ToolsTest {
 protected:
  LibMaint() : ToolsTest("hs_libmaint") {}
  void SetUp() override {
    ToolsTest::SetUp();
    fs::create_directories(dir.file("LIB"));
  }

  void runRow(const char* tool, const std::vector<A>& then) {
    ui.actions = {act(A::Set, IDC_VCTDEBUG_LIST, tool), act(A::Press, IDOK)};
    ui.actions.insert(ui.actions.end(), then.begin(), then.end());
    ui.actions.push_back(act(A::Cancel));
    ACD_CVctDebug dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  void runFile(const char* tool, const std::string& file) { runRow(tool, {act(A::Set, BFL_FILEDLG_NAME, file), act(A::Ok)}); }

  // Three parts of classes W-1-1, W-2-1 and Q-1-1; the first with a plan and a front view, the
  // others with a plan view; old pictures of the first part's bottom view and of the third part.
  void writePictureLibrary() {
    const std::string stem = dir.file("LIB/SSS00001");
    parts_library::writeLibrary(stem + ".MDB", {{{"W", "1", "1"}, "A0W11%X", "X", "X"},
                                                {{"W", "2", "1"}, "A0W21%Y", "Y", "Y"},
                                                {{"Q", "1", "1"}, "A0Q11%Z", "Z", "Z"}});
    parts_library::writeComponents(stem + ".NCP", {{"A0W11%X", -100, -100, 100, 100, 10}, {"A1W11%X", -100, 0, 100, 50, 10},
                                                   {"A0W21%Y", -50, -50, 50, 50, 10}, {"A0Q11%Z", -20, -20, 20, 20, 10}},
                                   {});
    hs::dao::Database db;
    db.open(stem + ".NCP", false);
    db.createTable("絵柄", {hs::dao::columnOf("部品コード", dbText), hs::dao::columnOf("画像", dbMemo)});
    hs::dao::Recordset r(db);
    r.open(dbOpenDynaset, "[絵柄]", 0);
    for (const char* c : {"A5W11%X", "A0Q11%Z"}) {
      r.addNew();
      r.setField("部品コード", std::string(c));
      r.setField("画像", std::string("old"));
      r.update();
    }
    db.close();
  }
  // The codes that have a picture made here (not the old ones).
  S pictures(bool madeOnly = true) {
    hs::dao::Database db;
    db.open(dir.file("LIB/SSS00001.NCP"), true);
    hs::dao::Recordset r(db);
    r.open(dbOpenSnapshot, "[絵柄]", 0);
    S out;
    if (!r.isEOF()) r.moveFirst();
    for (; !r.isEOF(); r.moveNext())
      if (!madeOnly || r.getField("画像").asText() != "old") out.insert(r.getField("部品コード").asText());
    return out;
  }
  void writeFilters(const std::string& text) {
    std::ofstream(dir.file("LIB/BunCode.txt"), std::ios::binary) << text;
  }
};

TEST_F(LibMaint, PicturesMadeAgainForTheClassesOfTheFilters) {
  writePictureLibrary();
  // W1*: large class W, middle class 1, any small class. A short line is passed over.
  writeFilters("W1*\r\nW\r\n");
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  // The part's two views get pictures; its bottom view, which the part file lacks, loses the old
  // one; the part of class Q keeps its old picture.
  EXPECT_EQ(pictures(false), (S{"A0W11%X", "A1W11%X", "A0Q11%Z"}));
  EXPECT_EQ(pictures(), (S{"A0W11%X", "A1W11%X"}));
  // Two filters, each in turn.
  writeFilters("*2*\n?11\nQ**\n");
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_EQ(pictures(), (S{"A0W11%X", "A1W11%X", "A0W21%Y", "A0Q11%Z"}));
}

TEST_F(LibMaint, WithoutFiltersEveryPart) {
  writePictureLibrary();
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(pictures(false), (S{"A0W11%X", "A1W11%X", "A0W21%Y", "A0Q11%Z"}));
  EXPECT_EQ(pictures(), pictures(false));
}

TEST_F(LibMaint, PictureRefusalsAndTheUsersStop) {
  writePictureLibrary();
  // The file dialog cancelled; a database without its part file: nothing, no message.
  runRow("部品イメージデータ再作成", {act(A::Cancel)});
  parts_library::writeLibrary(dir.file("LIB/ALONE.MDB"), {{{"W", "1", "1"}, "A0W11%X", "X", "X"}});
  runFile("部品イメージデータ再作成", "LIB\\ALONE.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(pictures().empty());
  // Stopped before the second record: the first part's pictures are made, then "処理を中断します".
  hs::frame::setCancelTest(2);
  runFile("部品イメージデータ再作成", "LIB\\SSS00001.MDB");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"処理を中断します"}));
  EXPECT_EQ(pictures(), (S{"A0W11%X", "A1W11%X"}));
}

// The rows of a part file's table by part code: the named columns' texts.
std::multimap<std::string, std::vector<std::string>> rowsOf(const std::string& ncp, const char* table,
                                                            const std::vector<const char*>& cols) {
  hs::dao::Database db;
  db.open(ncp, true);
  std::multimap<std::string, std::vector<std::string>> out;
  if (!db.hasTable(table)) return out;
  hs::dao::Recordset r(db);
  r.open(dbOpenSnapshot, std::string("[") + table + "]", 0);
  if (!r.isEOF()) r.moveFirst();
  for (; !r.isEOF(); r.moveNext()) {
    std::vector<std::string> v;
    for (const char* c : cols) v.push_back(r.getField(c).asText());
    out.emplace(r.getField("部品コード").asText(), v);
  }
  return out;
}

// The points of a stored figure ("x y z;..."), each coordinate rounded to a thousandth.
std::vector<std::vector<double>> pointsOf(const std::string& text) {
  std::vector<std::vector<double>> out;
  std::stringstream all(text);
  for (std::string item; std::getline(all, item, ';');) {
    std::istringstream one(item);
    double x, y, z;
    one >> x >> y >> z;
    auto r = [](double v) { return std::round(v * 1000) / 1000 + 0.0; };
    out.push_back({r(x), r(y), r(z)});
  }
  return out;
}

class LibConvert : public LibMaint {
 protected:
  // A source part file: a plan part of class 11 (large and middle class "1") with a port and a line, its front view with a
  // port and a line, a bottom view, and a plan part of class Q2.
  void writeSource(const std::string& ncp, bool withClass11 = true) {
    std::vector<parts_library::Box> boxes{{"A0Q21%Z", -20, -20, 20, 20, 10}};
    std::vector<parts_library::Port> ports;
    std::vector<parts_library::Figure> figs{{"A0Q21%Z", 16, "0 0 0;20 0 0", ""}};
    if (withClass11) {
      boxes.push_back({"A0112%X", -100, -50, 100, 50, 10});
      boxes.push_back({"A1112%X", -100, 0, 100, 80, 10});
      boxes.push_back({"A5112%X", -100, -50, 100, 50, 10});
      ports.push_back({"A0112%X", 100, 0, 0, 1, 0, 0, 2, "DDCT", 400, 300});
      ports.push_back({"A1112%X", -100, 40, 0, -1, 0, 0, 2, "DDCT", 400, 300});
      figs.push_back({"A0112%X", 16, "0 0 0;100 0 0", ""});
      figs.push_back({"A1112%X", 16, "0 0 0;0 80 0", ""});
      figs.push_back({"A5112%X", 16, "0 0 0;50 0 0", ""});
    }
    parts_library::writeComponents(ncp, boxes, ports);
    parts_library::writeFigures(ncp, figs);
  }
  void runConvert(const std::string& from, const std::string& to) {
    runRow("部品コンバート", {act(A::Set, BFL_FILEDLG_NAME, from), act(A::Ok), act(A::Set, BFL_FILEDLG_NAME, to), act(A::Ok)});
  }
};

TEST_F(LibConvert, ThePartsOfClass11RemappedIntoANewFile) {
  writeSource(dir.file("LIB/SRC.NCP"));
  runConvert("LIB\\SRC.NCP", "LIB\\DST.NCP");
  // The bottom view cannot be remapped: it is still stored, and the run says so.
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"処理できない部品がありました"}));
  const std::string dst = dir.file("LIB/DST.NCP");
  const auto parts = rowsOf(dst, "部品", {"部品コード"});
  S codes;
  for (const auto& p : parts) codes.insert(p.first);
  // The class-Q2 part is not written; the others keep their codes.
  EXPECT_EQ(codes, (S{"A0112%X", "A1112%X", "A5112%X"}));
  // The plan is turned a quarter turn clockwise: its line from the base point along x now runs
  // down y, its port on the right now faces down at (0, -100); its box follows.
  const auto figs = rowsOf(dst, "図形", {"点"});
  ASSERT_EQ(figs.count("A0112%X"), 1u);
  EXPECT_EQ(pointsOf(figs.find("A0112%X")->second[0]), (std::vector<std::vector<double>>{{0, 0, 0}, {0, -100, 0}}));
  const auto ports = rowsOf(dst, "接続口", {"X", "Y", "DX", "DY", "S1", "S2"});
  ASSERT_EQ(ports.count("A0112%X"), 1u);
  std::vector<double> port;
  for (const std::string& t : ports.find("A0112%X")->second) port.push_back(std::round(std::stod(t) * 1000) / 1000 + 0.0);
  EXPECT_EQ(port, (std::vector<double>{0, -100, 0, -1, 400, 300}));
  // The front view keeps its figures as they were, without its port.
  EXPECT_EQ(ports.count("A1112%X"), 0u);
  ASSERT_EQ(figs.count("A1112%X"), 1u);
  EXPECT_EQ(pointsOf(figs.find("A1112%X")->second[0]), (std::vector<std::vector<double>>{{0, 0, 0}, {0, 80, 0}}));
  EXPECT_EQ(figs.count("A5112%X"), 1u);
  // The source is unchanged.
  EXPECT_EQ(rowsOf(dir.file("LIB/SRC.NCP"), "部品", {"部品コード"}).size(), 4u);
  EXPECT_EQ(rowsOf(dir.file("LIB/SRC.NCP"), "接続口", {"部品コード"}).size(), 2u);
}

TEST_F(LibConvert, ViewRemapping) {
  // Each side view becomes the one it is seen as; the plan keeps its code; the bottom view and
  // a figure without a code are refused.
  const std::pair<const char*, const char*> cases[] = {{"A1W11%X", "A4W11%X"}, {"A2W11%X", "A3W11%X"},
                                                       {"A3W11%X", "A1W11%X"}, {"A4W11%X", "A2W11%X"},
                                                       {"A0W11%X", "A0W11%X"}, {"A5W11%X", nullptr}};
  std::vector<parts_library::Box> boxes;
  std::vector<parts_library::Figure> figs;
  for (const auto& c : cases) {
    boxes.push_back({c.first, -10, -10, 10, 10, 1});
    figs.push_back({c.first, 16, "0 0 0;10 0 0", ""});
  }
  const std::string ncp = dir.file("LIB/V.NCP");
  parts_library::writeComponents(ncp, boxes, {});
  parts_library::writeFigures(ncp, figs);
  for (const auto& c : cases) {
    ZCO_CCompDisp disp;
    ASSERT_EQ(disp.SeqFileToNodeLink(c.first, ncp.c_str(), 0), 1);
    B_FigNode* part = disp.GetCurNode();
    EXPECT_EQ(ACD_CVctDebug::RemapCompView(part), c.second ? 1 : 0) << c.first;
    char code[32] = {};
    bfigGetPartCode(part, code, sizeof code);
    EXPECT_STREQ(code, c.second ? c.second : c.first);
  }
  EXPECT_EQ(ACD_CVctDebug::RemapCompView(nullptr), 0);
  const std::pair<const char*, int> classes[] = {{"A0112%X", 1}, {"A011", 1}, {"A0W11%X", 0}, {"A01", 0}, {"", 0}};
  for (const auto& [code, want] : classes) EXPECT_EQ(ACD_CVctDebug::IsConvClass11(code), want) << code;
}

TEST_F(LibConvert, NothingOfClass11AndRefusals) {
  writeSource(dir.file("LIB/Q.NCP"), false);
  runConvert("LIB\\Q.NCP", "LIB\\OUT.NCP");
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"正常に終了しました"}));
  EXPECT_TRUE(rowsOf(dir.file("LIB/OUT.NCP"), "部品", {"部品コード"}).empty());
  // A destination that is there already (here the source itself) is left alone, silently; so is
  // a cancelled choice of the destination.
  ui.boxes.clear();
  writeSource(dir.file("LIB/SRC.NCP"));
  runConvert("LIB\\SRC.NCP", "LIB\\SRC.NCP");
  runRow("部品コンバート", {act(A::Set, BFL_FILEDLG_NAME, "LIB\\SRC.NCP"), act(A::Ok), act(A::Cancel)});
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(rowsOf(dir.file("LIB/SRC.NCP"), "部品", {"部品コード"}).size(), 4u);
  EXPECT_EQ(rowsOf(dir.file("LIB/SRC.NCP"), "図形", {"点"}).find("A0112%X")->second[0], "0 0 0;100 0 0");
}

class Blcl : public LibMaint {
 protected:
  void SetUp() override {
    LibMaint::SetUp();
    BGB_sCSys.pathData.SetDir_Work(dir.path);
    zum = bgbZidToPtr(BGB_sCSys.curZid);
    ASSERT_TRUE(zum);
    zum->SetZumenScale(1.0 / 100);
    // A figure of the user's that the tool must remove (or keep, when it refuses).
    B_CFormVctPt f;
    f.SetDefault(16);
    f.Add({0, 0, 0});
    f.Add({5000, 0, 0});
    ASSERT_TRUE(bobjCreate(zum->firstSheet, 16, 5, &f, 1));
  }
  int figures() {
    int n = 0;
    BFG_CWalkTop walk(zum);
    for (B_FigNode* f = walk.Current(); f; f = walk.Next()) ++n;
    return n;
  }
  void runBlcl() { runRow("BLCL登録", {}); }
  void writeSizes(const std::string& text) { std::ofstream(dir.file("BLCL.TXT"), std::ios::binary) << text; }
  std::string cmp() { return dir.file("BLCL.CMP"); }
  // The plan box of a registered part, rounded to a thousandth.
  std::vector<double> boxOf(const std::string& code) {
    const auto rows = rowsOf(cmp(), "部品", {"X1", "Y1", "X2", "Y2", "名称"});
    auto it = rows.find(code);
    if (it == rows.end()) return {};
    std::vector<double> v;
    for (int i = 0; i < 4; ++i) v.push_back(std::round(std::stod(it->second[size_t(i)]) * 1000) / 1000 + 0.0);
    return v;
  }
  BGB_CZum* zum = nullptr;
};

TEST_F(Blcl, FiveViewsOfEachSize) {
  writeSizes("A0B11%BL1,BOX,100,50,200,20,10,30\r\nA0B11%BL2,BOX2,60,60,100,0,0,10\r\n");
  // A part file of an earlier run is replaced, not extended.
  parts_library::writeComponents(cmp(), {{"OLD", 0, 0, 1, 1, 0}}, {});
  runBlcl();
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"縮尺1/100の新規図面を作成してから実行して下さい\nよろしいですか？", "登録完了"}));
  const auto parts = rowsOf(cmp(), "部品", {"名称"});
  S codes;
  for (const auto& p : parts) codes.insert(p.first);
  EXPECT_EQ(codes, (S{"A0B11%BL1", "A1B11%BL1", "A2B11%BL1", "A3B11%BL1", "A4B11%BL1", "A0B11%BL2", "A1B11%BL2",
                      "A2B11%BL2", "A3B11%BL2", "A4B11%BL2"}));
  for (const auto& p : parts) EXPECT_EQ(p.second[0], p.first.substr(6) == "BL1" ? "BOX" : "BOX2") << p.first;
  // The plan: half sizes 100 × 50 with a rim of 20 and 10 (A = 120, B = 60); its centre lines
  // reach 1.2 A and 1.2 B. The front and back: 2 × (100 + 20) wide, 200 + 30 deep below the
  // base point; the sides: 2 × (50 + 10) wide.
  EXPECT_EQ(boxOf("A0B11%BL1"), (std::vector<double>{-144, -72, 144, 72}));
  EXPECT_EQ(boxOf("A1B11%BL1"), (std::vector<double>{-120, -230, 120, 0}));
  EXPECT_EQ(boxOf("A2B11%BL1"), boxOf("A1B11%BL1"));
  EXPECT_EQ(boxOf("A3B11%BL1"), (std::vector<double>{-60, -230, 60, 0}));
  EXPECT_EQ(boxOf("A4B11%BL1"), boxOf("A3B11%BL1"));
  EXPECT_EQ(boxOf("A0B11%BL2"), (std::vector<double>{-72, -72, 72, 72}));
  // Eight lines, four rim corners, two centre lines and the outline in plan; the box, the rim
  // and the outline in a side view.
  const auto figs = rowsOf(cmp(), "図形", {"種別", "点"});
  EXPECT_EQ(figs.count("A0B11%BL1"), 15u);
  EXPECT_EQ(figs.count("A1B11%BL1"), 3u);
  EXPECT_EQ(figs.count("A4B11%BL2"), 3u);
  std::multiset<std::vector<std::vector<double>>> outlines;
  for (auto [it, end] = figs.equal_range("A1B11%BL1"); it != end; ++it) outlines.insert(pointsOf(it->second[1]));
  EXPECT_EQ(outlines.count({{100, 0, 0}, {-100, 0, 0}, {-100, -200, 0}, {-120, -200, 0}, {-120, -230, 0},
                            {120, -230, 0}, {120, -200, 0}, {100, -200, 0}}),
            1u);
  EXPECT_EQ(rowsOf(cmp(), "部品", {"名称"}).count("OLD"), 0u);
  // The drawing is left empty.
  EXPECT_EQ(figures(), 0);
}

TEST_F(Blcl, AnEmptyListMakesAnEmptyPartFile) {
  writeSizes("");
  runBlcl();
  EXPECT_EQ(ui.boxes.back(), "登録完了");
  EXPECT_TRUE(fs::exists(cmp()));
  EXPECT_TRUE(rowsOf(cmp(), "部品", {"名称"}).empty());
  EXPECT_EQ(figures(), 0);
}

TEST_F(Blcl, Refusals) {
  writeSizes("A0B11%BL1,BOX,100,50,200,20,10,30\n");
  // The question answered with Cancel: nothing changes.
  ui.ok = false;
  runBlcl();
  EXPECT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(figures(), 1);
  ui.ok = true;
  // A drawing at 1/50: refused, the drawing kept, no part file.
  ui.boxes.clear();
  zum->SetZumenScale(1.0 / 50);
  runBlcl();
  EXPECT_EQ(ui.boxes.back(), "図面縮尺を1/100にして下さい");
  EXPECT_EQ(figures(), 1);
  EXPECT_FALSE(fs::exists(cmp()));
  // Without the size list: its path in the message; the drawing has been emptied already.
  zum->SetZumenScale(1.0 / 100);
  fs::remove(dir.file("BLCL.TXT"));
  ui.boxes.clear();
  runBlcl();
  EXPECT_EQ(ui.boxes.back(), "ファイル：" + std::string(BGB_sCSys.pathData.GetDir_Work()) + "BLCL.TXT\nが存在しません。");
  EXPECT_FALSE(fs::exists(cmp()));
}

}  // namespace
