// The part check tool of the part-library tools dialog, run from its list as a user does: the
// comparison text of a library read back line by line against the library's rows, its part
// file's views and the figures and ports each view expands to; the example library; refusals
// (a database that cannot be opened, an empty database, the user's stop).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ACD_VcDb.h"
#include "bfiledlg.h"
#include "cif_subset_sel.h"
#include "dao/jet.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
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
using libtools::linesOf;
using libtools::split;

class LibCheck : public libtools::ToolsTest {
 protected:
  LibCheck() : ToolsTest("hs_libcheck") {}

  void runCheck(const std::string& file) {
    ui.actions = {act(A::Set, IDC_VCTDEBUG_LIST, "部品チェックツール"), act(A::Press, IDOK),
                  act(A::Set, BFL_FILEDLG_NAME, file), act(A::Ok), act(A::Cancel)};
    ACD_CVctDebug dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }

  // A fan with a plan view (eight duct ports, an outline and a line) and a front view, no back
  // view; a class record and a record of a kind the tool does not know.
  void writeLibrary(const std::string& stem) {
    parts_library::writeLibrary(stem + ".MDB", {{{"A", "1", "1"}, "A0A11%FAN", "ファン", "FAN"}});
    {
      CIF_SDB db;
      ASSERT_TRUE(db.Open((stem + ".MDB").c_str(), 1, 0, nullptr));
      ASSERT_TRUE(db.SetSubsetMasterName("点検部品"));
      for (int k : {1, 5}) {
        db.ResetValue();
        db.AddNew();
        db.m_RecKind = k;
        db.m_Dai = "A";
        if (k == 1) db.m_BunruiName = "空調";
        db.Update();
      }
      db.Close();
    }
    std::vector<parts_library::Port> ports;
    // Facing +y, up, down, then +x.
    const double dirs[4][3] = {{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}};
    for (int i = 0; i < 8; ++i) {
      const double* d = dirs[std::min(i, 3)];
      ports.push_back({"A0A11%FAN", -200.0 + 50 * i, 100, 150, d[0], d[1], d[2], 2, "DDCT", 400.0 + i, 300.0});
    }
    parts_library::writeComponents(stem + ".NCP", {{"A0A11%FAN", -200, -100, 200, 100, 300},
                                                   {"A1A11%FAN", -200, 0, 200, 300, 100}},
                                   ports);
    parts_library::writeFigures(stem + ".NCP",
                                {{"A0A11%FAN", 56, parts_library::boxPoints(-200, -100, 200, 100), "", 1},
                                 {"A0A11%FAN", 16, "-200 0 0;200 0 0", ""}});
  }
};

using V = std::vector<std::string>;

std::vector<std::string> csvFilesIn(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".csv" || e.path().extension() == ".CSV") out.push_back(e.path().filename().string());
  return out;
}

TEST_F(LibCheck, TheHeadViewsFiguresAndPortsOfALibrary) {
  fs::create_directories(dir.file("LIB"));
  writeLibrary(dir.file("LIB/lib"));
  runCheck("LIB\\lib.MDB");
  // The tool ends without a message; the text lies beside the library and nowhere else.
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(csvFilesIn(dir.file("LIB")), V{"lib.csv"});
  EXPECT_TRUE(csvFilesIn(dir.path).empty());
  const auto lines = linesOf(dir.file("LIB/lib.csv"));
  // Five head lines, six lines of the part, the class record and the record of kind 5.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "点検部品");
  EXPECT_EQ(lines[1], "");
  // The group captions stand over the first column of their group.
  const auto groups = split(lines[2]);
  ASSERT_EQ(groups.size(), 60u);
  EXPECT_EQ(groups[0], "データベースの項目");
  EXPECT_EQ(groups[11], "部品ファイルの項目");
  EXPECT_EQ(groups[19], "ノードに展開後の図形から取得した項目");
  const auto sub = split(lines[3]);
  ASSERT_EQ(sub.size(), 60u);
  const std::pair<size_t, const char*> at[] = {{19, "外周図形関連"}, {25, "中心線関連"}, {30, "レイヤ関連"},
                                               {36, "線色関連(配置情報以外)"}, {40, "線幅関連(配置情報以外)"},
                                               {45, "線種関連(配置情報以外)"}, {49, "その他"},
                                               {52, "接続口関連(６個目までの情報 部品方向とは無関係)"}};
  for (const auto& [i, t] : at) EXPECT_EQ(sub[i], t) << i;
  const auto head = split(lines[4]);
  ASSERT_EQ(head.size(), 62u);
  EXPECT_EQ(head[11], "方向");
  EXPECT_EQ(head[19], "折線数");
  EXPECT_EQ(head[49], "要素数");
  EXPECT_EQ(head[52], "No");
  EXPECT_EQ(head[61], "個数");

  // The plan view: the library's row, the part file's base (actual size, no date, its box's
  // height), one outline of five points off the outline layer in the default colour, width and
  // type, no centre lines, the eight ports and two figures, the box's extent; port 1 of eight.
  const auto plan = split(lines[5]);
  ASSERT_EQ(plan.size(), 62u) << lines[5];
  EXPECT_EQ(plan, (V{"4", "A", "1", "1", "", "", "", "ファン", "A0A11%FAN", "FAN", "", "0:平面", "実寸", "", "", "",
                     "", "0 / 0", "300.000000", "1", "5", "×", "○", "○", "○", "0", "○", "○", "○", "○",
                     // layers: only other layers; colours: black; width: normal; type: solid
                     "×", "×", "×", "×", "×", "○", "×", "×", "○", "×", "○", "×", "×", "×", "×", "○", "×", "×", "×",
                     "10", "400.000×200.000", "○",
                     // port 1: duct, 400 × 300, no usage, at the level of its row, facing +y
                     "1", "2", "400", "300", "用途なし", "150.000", "0", "90.000000", "", "8"}));
  // The front view: its own box and height, no figures but the part; port 2.
  const auto front = split(lines[6]);
  ASSERT_EQ(front.size(), 62u) << lines[6];
  EXPECT_EQ(V(front.begin(), front.begin() + 11), V(11, ""));
  EXPECT_EQ(front[11], "1:正面");
  EXPECT_EQ(front[18], "100.000000");
  EXPECT_EQ(front[19], "0");
  EXPECT_EQ(front[49], "0");
  EXPECT_EQ(front[50], "400.000×300.000");
  EXPECT_EQ(V(front.begin() + 52, front.end()), (V{"2", "2", "401", "300", "用途なし", "150.000", "0", "立上", "", "8"}));
  // Views the part file does not hold: forty empty columns, then ports 3 to 6; ports 7 and 8
  // are not shown.
  const char* views[] = {"2:背面", "3:右側面", "4:左側面", "5:下面"};
  for (int i = 0; i < 4; ++i) {
    const auto v = split(lines[7 + size_t(i)]);
    ASSERT_EQ(v.size(), 62u) << lines[7 + size_t(i)];
    EXPECT_EQ(v[11], views[i]);
    EXPECT_EQ(V(v.begin() + 12, v.begin() + 52), V(40, ""));
    EXPECT_EQ(v[52], std::to_string(3 + i));
    EXPECT_EQ(v[54], std::to_string(402 + i));
    EXPECT_EQ(v[59], i == 0 ? "立下" : "0.000000");
    EXPECT_EQ(v[61], "8");
  }
  // A class record: its name in its level's column; a record of another kind: its kind and
  // class codes only.
  const auto cls = split(lines[11]);
  ASSERT_EQ(cls.size(), 59u);
  EXPECT_EQ(V(cls.begin(), cls.begin() + 6), (V{"1", "A", "", "", "空調", ""}));
  EXPECT_EQ(lines[12], "5,A,,,");
}

TEST_F(LibCheck, TheExampleLibrary) {
  fs::create_directories(dir.file("SUBSET"));
  for (const char* f : {"ASS0000001.MDB", "ASS0000001.NCP"})
    fs::copy_file(std::string(HS_EXAMPLE_DATA) + "/SUBSET/" + f, dir.file("SUBSET/") + f);
  runCheck("SUBSET\\ASS0000001.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  const auto lines = linesOf(dir.file("SUBSET/ASS0000001.csv"));
  ASSERT_EQ(lines.size(), 5u + 3u * 6u);
  // The library's rows; its codes carry no view digit, so no view of them is found under the
  // plan code and every view's columns stay empty.
  const char* rows[][5] = {{"A", "1", "1", "FAN-01", "送風機ボックス"},
                           {"A", "1", "2", "AHU-01", "空調機"},
                           {"Q", "1", "1", "GRL-01", "吹出口"}};
  for (int p = 0; p < 3; ++p) {
    const auto v = split(lines[5 + 6 * size_t(p)]);
    // Without ports the line ends with the comma after the view's last column.
    ASSERT_EQ(v.size(), 53u) << lines[5 + 6 * size_t(p)];
    EXPECT_EQ(V(v.begin(), v.begin() + 4), (V{"4", rows[p][0], rows[p][1], rows[p][2]}));
    EXPECT_EQ(v[7], rows[p][4]);
    EXPECT_EQ(v[8], rows[p][3]);
    EXPECT_EQ(v[11], "0:平面");
    EXPECT_EQ(V(v.begin() + 12, v.end()), V(41, ""));
    EXPECT_EQ(split(lines[10 + 6 * size_t(p)])[11], "5:下面");
  }
}

TEST_F(LibCheck, Refusals) {
  fs::create_directories(dir.file("LIB"));
  // The file dialog cancelled, or a database without its part file: nothing at all.
  ui.actions = {act(A::Set, IDC_VCTDEBUG_LIST, "部品チェックツール"), act(A::Press, IDOK), act(A::Cancel),
                act(A::Cancel)};
  {
    ACD_CVctDebug dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  parts_library::writeLibrary(dir.file("LIB/alone.MDB"), {{{"A", "1", "1"}, "A0A11%FAN", "ファン", "FAN"}});
  runCheck("LIB\\alone.MDB");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(csvFilesIn(dir.file("LIB")).empty());

  // A database without records: the head, then "データベースが不正です".
  parts_library::writeLibrary(dir.file("LIB/empty.MDB"), {});
  parts_library::writeComponents(dir.file("LIB/empty.NCP"), {}, {});
  runCheck("LIB\\empty.MDB");
  EXPECT_EQ(ui.boxes, V{"データベースが不正です"});
  EXPECT_EQ(linesOf(dir.file("LIB/empty.csv")).size(), 5u);

  // The user stops the walk before the second record: the lines so far stay.
  ui.boxes.clear();
  writeLibrary(dir.file("LIB/lib"));
  hs::frame::setCancelTest(2);
  runCheck("LIB\\lib.MDB");
  EXPECT_EQ(ui.boxes, V{"処理を中断します"});
  EXPECT_EQ(linesOf(dir.file("LIB/lib.csv")).size(), 5u + 6u);
}

TEST(LibCheckPorts, UsageNames) {
  const struct {
    int member, usage;
    const char* name;
  } cases[] = {{2, 0, "給気"},   {2, 3, "換気"},     {2, 4, "換気"},   {2, 6, "排煙"}, {2, 7, ""},
               {2, 254, "用途なし"}, {2, 255, "その他"}, {2, -1, ""},   {0, 0, "汚水"}, {0, 21, "冷媒"},
               {0, 31, "追炊き(返り)"}, {0, 32, ""},   {0, 254, "用途なし"}, {0, 255, ""}, {4, 24, "ドレン"}};
  for (const auto& c : cases) {
    ZOB_CConnectAttrParm p{};
    p.kind = uint8_t(c.member);
    p.usage = int16_t(c.usage);
    std::string name = "x";
    ACD_CVctDebug::GetPortUsageName(p, name);
    EXPECT_EQ(name, c.name) << c.member << " " << c.usage;
  }
}

TEST(LibCheckPorts, Directions) {
  hs::resetAll();
  BGB_CZum* zum = hs::test::addDrawing();
  B_FigNode* unit = hs::test::makeFigure(zum->firstSheet, 0x120);
  const struct {
    std::vector<tagRPT3> pts;
    const char* dir;
  } cases[] = {{{{0, 0, 100}, {0, 0, 300}}, "立上"},
               {{{0, 0, 300}, {0, 0, 100}}, "立下"},
               {{{0, 0, 100}, {0, 0, 100}}, "立上"},   // the same point: not lower
               {{{0, 0, 0}, {100, 0, 0}}, "0.000000"},
               {{{0, 0, 0}, {0, 100, 50}}, "90.000000"},
               {{{0, 0, 0}, {-100, -100, 0}}, "-135.000000"},
               {{{0, 0, 0}, {100, 0, 0}, {200, 0, 0}}, ""},   // not exactly two points
               {{{0, 0, 0}}, ""}};
  for (const auto& c : cases) {
    B_FigNode* port = hs::test::makeFigure(zum->firstSheet, 0x540, unit);
    hs::test::setPoints(port, c.pts);
    std::string dir = "x";
    ACD_CVctDebug::GetPortDirection(port, dir);
    EXPECT_EQ(dir, c.dir) << c.pts.size();
  }
  // Not a port figure.
  B_FigNode* line = hs::test::makeFigure(zum->firstSheet, 16);
  hs::test::setPoints(line, {{0, 0, 0}, {0, 0, 100}});
  std::string dir = "x";
  ACD_CVctDebug::GetPortDirection(line, dir);
  EXPECT_EQ(dir, "");
}

}  // namespace
