// The part catalogue of the developer table (517) run through the host's wizard on libraries
// written for the test: the drawings each view gives, the column titles and page numbers across
// columns and drawings, a cell's name narrowed to the cell, the registration-date range with
// both ends inclusive, and the file names and equipment kinds of a library's folder.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ACMDDBBZ.h"
#include "ACMDDBBZ_Catalog.h"
#include "ACMDSRCH.h"
#include "drawing_view.h"
#include "bform.h"
#include "cif_subset_sel.h"
#include "figstore.h"
#include "parts_library.h"
#include "route_session.h"
#include "session.h"
#include "temp_folder.h"
#include "wizard.h"
#include "win32/win32_internal.h"

namespace {

namespace wz = hs::wizard;

int catalogDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdDebugStepTable); }
const tagACMD_CmdEntry kTable[] = {{"devtools", catalogDriver}};
int16_t g_state = 0;
int catalogSearch(BCD_CmdSearchItem* r) { return acmdSearchTable(reinterpret_cast<tagACMD_SearchItem*>(r), kTable, 1, &g_state); }

// The page units of the catalogue drawing: A3 at 1/100.
constexpr double kH = 21000, kD = 0.16 * kH, kB = 0.085 * 29700, kT = 0.0011 * kB;

class Catalog : public RouteSessionTest {
 protected:
  void SetUp() override {
    RouteSessionTest::SetUp();
    wz::addLookup("devtools", catalogSearch);
    lib = dir.path + "/LIB";
    std::filesystem::create_directories(lib);
    ncp = lib + "/X.ncp";
  }
  void TearDown() override {
    RouteSessionTest::TearDown();
    acmdDebugStepTable.stepNo = 0;
    acmdDebugStepTable.status = 1;
  }
  // A library of one small classification holding `parts` parts, each with a plan picture of
  // 800 x 600 registered on its date.
  void write(const std::vector<std::pair<std::string, std::string>>& parts, int32_t areaRadius = 0) {
    std::vector<parts_library::CatalogRow> rows{{1, {"A", "", ""}, nullptr, "大", nullptr},
                                                {3, {"A", "1", "1"}, nullptr, "小", nullptr}};
    names = parts;
    std::vector<parts_library::Box> boxes;
    std::vector<parts_library::Figure> figs;
    for (size_t i = 0; i < names.size(); ++i) codes.push_back("A0P" + std::to_string(i));
    for (size_t i = 0; i < names.size(); ++i) {
      rows.push_back({4, {"A", "1", "1"}, codes[i].c_str(), names[i].first.c_str(), ""});
      boxes.push_back({codes[i].c_str(), -400, -300, 400, 300, 100, names[i].second.c_str(), areaRadius});
      figs.push_back({codes[i], 56, "-400 -300 0;400 -300 0;400 300 0;-400 300 0;-400 -300 0", ""});
    }
    parts_library::writeCatalogLibrary(lib + "/X.mdb", "M", rows);
    parts_library::writeComponents(ncp, boxes, {});
    parts_library::writeFigures(ncp, figs);
  }
  // The step run on the library, plan view in frames, with a date range when given.
  void runStep(const std::string& from = "", const std::string& to = "") {
    std::string text = "run devtools 517\ndialog 1536 set 1152 \"" + ncp + "\"\ndialog 1536 ok\ndialog 4641 set 3677 1\n";
    if (!from.empty())
      text += "dialog 4641 press 1096\ndialog 4641 set 3897 \"" + from + "\"\ndialog 4641 set 3899 \"" + to + "\"\n";
    text += "dialog 4641 ok\nkey enter\nkey escape\nexpect idle\n";
    std::ostringstream err;
    ASSERT_TRUE(session->runText("devtools", text, err)) << err.str();
  }
  // The saved drawings of the plan view, in order, opened; each one's texts.
  std::vector<std::vector<std::string>> pages() {
    std::vector<std::vector<std::string>> out;
    for (int n = 1;; ++n) {
      const std::string file = hs::mapPath(acdCatalogPageFile(ncp, '0', n));
      if (!std::filesystem::exists(file)) break;
      std::ostringstream err;
      EXPECT_TRUE(session->runText("devtools", "open \"" + file + "\"\n", err)) << err.str();
      std::vector<std::string> texts;
      for (B_FigNode* f : hs::test::figures()) {
        if (!hs::test::textOf(f).empty()) texts.push_back(hs::test::textOf(f));
        for (B_FigNode* c : hs::test::childrenOf(f))
          if (!hs::test::textOf(c).empty()) texts.push_back(hs::test::textOf(c));
      }
      out.push_back(texts);
    }
    return out;
  }
  static int count(const std::vector<std::string>& v, const std::string& s) { return int(std::count(v.begin(), v.end(), s)); }
  TempFolder dir;
  std::string lib, ncp;
  std::vector<std::pair<std::string, std::string>> names;
  std::vector<std::string> codes;
};

// Cells of 5 a row (x 2562 to 19362, the next would pass Lf + H): the first column holds 9 rows
// under the header and the two headings (row tops from 25241.925 down to the last above Bf + B),
// the second 10 under its title, its continuation label and the small heading again: 95 cells
// fill the first drawing, the 5 of 100 parts go on in the left column of the second. The column
// titles read "M(1)", "M(2)" and then "M(3)".
TEST_F(Catalog, PagesNumberTheirColumnsAcrossDrawings) {
  std::vector<std::pair<std::string, std::string>> parts;
  for (int i = 0; i < 100; ++i) parts.push_back({"部品" + std::to_string(i), "20100101"});
  write(parts);
  runStep();
  const auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(count(p[0], "M(1)"), 1);
  EXPECT_EQ(count(p[0], "M(2)"), 1);
  EXPECT_EQ(count(p[1], "M(3)"), 1);
  EXPECT_EQ(count(p[1], "M(1)") + count(p[1], "M(2)"), 0);
  int cells = 0;
  for (const auto& texts : p)
    for (const auto& t : texts) cells += t.rfind("A0P", 0) == 0;
  EXPECT_EQ(cells, 100) << "every part in one cell";
  int second = 0;
  for (const auto& t : p[1]) second += t.rfind("A0P", 0) == 0;
  EXPECT_EQ(second, 5);
}

// A part registered with an area-check radius (5000, far larger than its cell) is pictured
// without its area-check circle: the page holds no circle, and no part picture loses its radii
// record's circle to the cell's layout.
TEST_F(Catalog, ThePictureLeavesTheAreaCheckCircleOut) {
  write({{"円付", "20100101"}}, 5000);
  runStep();
  const auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  int circles = 0, parts = 0;
  std::function<void(B_FigNode*)> walk = [&](B_FigNode* f) {
    if ((f->kind & 0xFFFF) == 64) ++circles;
    if ((f->kind & 0xFFFF) == FIG_KIND_COMPONENT) ++parts;
    for (B_FigNode* c : hs::test::childrenOf(f)) walk(c);
  };
  for (B_FigNode* f : hs::test::figures()) walk(f);
  EXPECT_EQ(parts, 1);
  EXPECT_EQ(circles, 0);
}

// A name longer than the cell is narrowed so that its characters x width x 50 are the cell's
// width exactly: the text's box (a byte half a character wide, at 1/100) is D wide; a short name
// keeps 0.7 t.
TEST_F(Catalog, ACellNameLongerThanTheCellIsNarrowedToIt) {
  const std::string longName(60, 'W');
  write({{longName, "20100101"}, {"SHORT", "20100101"}});
  runStep();
  // The catalogue drawing stays current after the step; the first line of each cell is the
  // first text of the name (the third line repeats it for want of a display text).
  double longWidth = -1, shortWidth = -1;
  for (B_FigNode* f : hs::test::figures())
    for (B_FigNode* c : hs::test::childrenOf(f)) {
      const std::vector<tagRPT3>& box = hs::test::axisOf(c);
      if (box.size() < 3) continue;
      const std::string t = hs::test::textOf(c);
      const double w = box[2].x - box[1].x;
      if (t == longName && longWidth < 0) longWidth = w;
      if (t == "SHORT" && shortWidth < 0) shortWidth = w;
    }
  EXPECT_NEAR(longWidth, kD, 1e-6);
  EXPECT_NEAR(shortWidth, 5 * 0.7 * kT * 50, 1e-6);
}

// Dates compare as numbers, both ends inclusive: of parts registered on 2009/12/31, 2010/01/01,
// 2010/12/31 and 2011/01/01, the range 2010/01/01 to 2010/12/31 draws the middle two (each name
// twice: the cell's first line, and its third for want of a display text); a range holding none
// draws the header alone.
TEST_F(Catalog, TheDateRangeKeepsBothEnds) {
  write({{"P2009", "20091231"}, {"P2010A", "20100101"}, {"P2010B", "20101231"}, {"P2011", "20110101"}});
  runStep("2010/01/01", "2010/12/31");
  auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(count(p[0], "P2009"), 0);
  EXPECT_EQ(count(p[0], "P2010A"), 2);
  EXPECT_EQ(count(p[0], "P2010B"), 2);
  EXPECT_EQ(count(p[0], "P2011"), 0);
  EXPECT_EQ(count(p[0], "登録日付：20100101～20101231"), 1);
  runStep("2012/01/01", "2012/12/31");
  p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(count(p[0], "大"), 0) << "no records drawn, only the header";
  EXPECT_EQ(count(p[0], "機器・器具"), 1);
}

TEST(CatalogNames, FilesAndFoldersOfALibrary) {
  EXPECT_EQ(acdCatalogPageFile("C:\\lib\\X.ncp", '0', 1), "C:\\lib\\X_平面図001.kvo");
  EXPECT_EQ(acdCatalogPageFile("C:\\lib\\X.ncp", '4', 12), "C:\\lib\\X_左側面図012.kvo");
  const struct {
    const char* path;
    int kind;
  } cases[] = {{"C:\\data\\AIRCON\\X.ncp", 5}, {"/d/aircon/X.ncp", 5}, {"C:\\data\\SANITARY\\X.ncp", 6},
               {"C:\\data\\Sanitary2\\X.ncp", -1}, {"C:\\data\\SUBSET\\X.ncp", -1}, {"X.ncp", -1}};
  for (const auto& c : cases) EXPECT_EQ(acdCatalogKindOfFolder(c.path), c.kind) << c.path;
}

// The library's existence query: 6 for a classification with classifications below it, 0 for
// one without (parts alone do not count), 1 while the library is closed; the walk keeps its place.
TEST(CatalogNames, TheExistenceQueryAnswersSixForAClassificationWithOnesBelow) {
  TempFolder dir;
  const std::string mdb = dir.path + "/L.mdb";
  parts_library::writeCatalogLibrary(mdb, "M",
                                     {{1, {"A", "", ""}, nullptr, "a", nullptr},
                                      {2, {"A", "1", ""}, nullptr, "a1", nullptr},
                                      {3, {"A", "1", "1"}, nullptr, "a11", nullptr},
                                      {4, {"A", "1", "1"}, "A0X", "x", ""},
                                      {1, {"B", "", ""}, nullptr, "b", nullptr},
                                      {4, {"B", "", ""}, "A0Y", "y", ""}});
  CIF_SDB db;
  EXPECT_EQ(db.IsExist(1, "A", "0", "0"), 1);
  ASSERT_TRUE(db.Open(mdb.c_str(), 0, 0, nullptr));
  db.MoveFirst();
  db.MoveNext();
  const struct {
    const char* code;
    int answer;
  } cases[] = {{"A", 6}, {"A1", 6}, {"A11", 0}, {"B", 0}, {"C", 0}};
  for (const auto& c : cases) EXPECT_EQ(db.IsExist(1, c.code, "0", "0"), c.answer) << c.code;
  EXPECT_EQ(std::string(db.m_Name), "a1") << "the walk keeps its place";
  EXPECT_EQ(std::string(db.GetBunruiCode()), "A1");
  db.Close();
}

}  // namespace
