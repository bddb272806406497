// The SVG picture of a drawing: parts made by the part engine drawn by their kind, read back
// through the picture's own elements.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <cstring>
// g++ 12 warns falsely inside <regex> under the sanitizers (an uninitialised std::function).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <string>
#include <vector>
#include "bform.h"
#include "bgb_iflayer.h"
#include "bzicreate.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "hostapp.h"
#include "host_test.h"

namespace {

class Svg : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::currentDrawing();
    sheet = zum->firstSheet;
  }
  // A part through the database's creation code 6: the start point, axis points and the
  // orientation point; every size slot holds `a` (and `b`).
  B_FigNode* part(const char* code, std::vector<tagRPT3> pts, uint16_t a, uint16_t b = 0) {
    tagACD_BziCreateParm rec{};
    tagACD_BziAttrRec attr{};
    rec.unsetMarker = 255;
    std::strncpy(rec.code, code, 12);
    rec.segCount = static_cast<uint8_t>(pts.size() - 2);
    rec.start = pts[0];
    for (size_t k = 1; k < pts.size(); ++k) rec.pts[k - 1] = pts[k];
    for (auto& p : attr.wh) p[0] = a, p[1] = b;
    for (auto& d : attr.dia) d = a;
    for (auto& p : attr.pipe) p = a;
    rec.attr = &attr;
    rec.sheet = sheet;
    rec.zum = zum;
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  // The attribute `name` of the first element that carries data-id="id".
  static std::string attribute(const std::string& svg, uint32_t id, const char* name) {
    std::smatch m;
    std::regex re("<[^>]*data-id=\"" + std::to_string(id) + "\"[^>]*>");
    if (!std::regex_search(svg, m, re)) return "";
    std::smatch a;
    std::string tag = m.str();
    if (!std::regex_search(tag, a, std::regex(std::string(name) + "=\"([^\"]*)\""))) return "";
    return a[1];
  }
  static size_t count(const std::string& svg, const std::string& what) {
    size_t n = 0;
    for (size_t p = 0; (p = svg.find(what, p)) != std::string::npos; p += what.size()) ++n;
    return n;
  }
  BGB_CZum* zum = nullptr;
  BGB_CSheet* sheet = nullptr;
};

// A duct is two lines half its width either side of its axis, a pipe one line on its axis, a
// fitting its outline; every port is marked and the legend names what the picture holds.
TEST_F(Svg, EachMemberKindIsDrawnItsOwnWay) {
  B_FigNode* duct = part("DDCTD01STT", {{0, 0, 0}, {4000, 0, 0}, {0, 0, 1}}, 400, 300);
  B_FigNode* pipe = part("PIPESGPW", {{0, 2000, 0}, {3000, 2000, 0}, {0, 2000, 1}}, 50);
  B_FigNode* elbow = part("DDCTD91L00", {{5000, 0, 0}, {4000, 0, 0}, {5000, 1000, 0}, {0, 0, 0}, {0, 0, 500}}, 400, 300);
  ASSERT_NE(duct, nullptr);
  ASSERT_NE(pipe, nullptr);
  ASSERT_NE(elbow, nullptr);
  const std::string svg = hs::app::drawingSvg();

  // the duct: its band's sides at y = +-200 along its axis (the picture's y is the plan's -y;
  // the sheet is shifted in x to start at the picture's left edge)
  EXPECT_EQ(attribute(svg, duct->id, "data-width"), "400.00");
  std::smatch m;
  const std::string d = std::to_string(duct->id);
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<g data-id=\"" + d + "\"[^>]*>(.*?)</g>"))) << svg;
  const std::string group = m[1];
  ASSERT_TRUE(std::regex_search(group, m, std::regex("class=\"duct-axis\" points=\"([-0-9.]+),0.00 ([-0-9.]+),0.00\"")))
      << group;
  const double x0 = std::stod(m[1]);
  EXPECT_DOUBLE_EQ(std::stod(m[2]) - x0, 4000);
  auto at = [&](double x, double y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f,%.2f", x + x0, y);
    return std::string(buf);
  };
  EXPECT_NE(group.find("class=\"duct-side\" points=\"" + at(0, -200) + " " + at(4000, -200) + "\""), std::string::npos)
      << group;
  EXPECT_NE(group.find("class=\"duct-side\" points=\"" + at(0, 200) + " " + at(4000, 200) + "\""), std::string::npos)
      << group;
  // the pipe: one line along its axis
  EXPECT_EQ(attribute(svg, pipe->id, "class"), "pipe");
  EXPECT_EQ(attribute(svg, pipe->id, "points"), at(0, -2000) + " " + at(3000, -2000)) << svg;
  // the elbow: the engine's outline pieces
  EXPECT_EQ(attribute(svg, elbow->id, "class"), "fitting");
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<g class=\"fitting\" data-id=\"" + std::to_string(elbow->id) +
                                                   "\">(.*?)</g>")));
  EXPECT_GE(count(m[1], "<polyline"), 2u);
  // two ports on each of the three members (the legend's marks come after the sheets)
  EXPECT_EQ(count(svg.substr(0, svg.find("<g class=\"scale\">")), "<circle class=\"port"), 6u);
  for (const char* label : {"duct (double line at its width)", "pipe (single line)", "fitting (outline)", "open port"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  EXPECT_EQ(svg.find("temporary display"), std::string::npos);   // nothing in temporary display
}

// The picture sets its size, needs no renderer's non-scaling strokes, names each sheet and has a
// scale bar of a round length.
TEST_F(Svg, SizeStrokesSheetNamesAndScaleBar) {
  sheet->name = "1階平面";
  BGB_CSheet* second = hs::fig::addSheet(zum, "断面");
  part("DDCTD01STT", {{0, 0, 0}, {10000, 0, 0}, {0, 0, 1}}, 400, 300);
  B_FigNode* text = hs::fig::createFigure(second, FIG_KIND_TEXT);
  hs::fig::data(text)->text = "ｽﾄｯｸ <A>";
  hs::fig::data(text)->points = {{0, 0, 0}};
  text->kind |= STDATTR_TEMPORARY;
  const std::string svg = hs::app::drawingSvg();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("^<svg [^>]*width=\"([0-9.]+)\" height=\"([0-9.]+)\" viewBox=\"([^\"]+)\"")));
  EXPECT_EQ(m[1], "1200.00");
  EXPECT_GT(std::stod(m[2]), 100.0);
  EXPECT_EQ(svg.find("non-scaling"), std::string::npos);
  // strokes are sized in drawing units: about 1.5 pixels of the picture's 1200
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("\\.duct-side\\{fill:none;stroke:#0b5cad;stroke-width:([0-9.]+)\\}")));
  const double viewW = std::stod(std::regex_replace(std::string(svg.substr(svg.find("viewBox=\"") + 9)),
                                                    std::regex("^[-0-9.]+ [-0-9.]+ ([0-9.]+) .*", std::regex::extended), "$1"));
  EXPECT_NEAR(std::stod(m[1]) / viewW * 1200, 1.5, 0.1);
  const std::string u8plan = reinterpret_cast<const char*>(u8"sheet 1: 1階平面");
  const std::string u8sect = reinterpret_cast<const char*>(u8"sheet 2: 断面");
  EXPECT_NE(svg.find(u8plan), std::string::npos);
  EXPECT_NE(svg.find(u8sect), std::string::npos);
  EXPECT_NE(svg.find(reinterpret_cast<const char*>(u8"ｽﾄｯｸ &lt;A&gt;</text>")), std::string::npos);
  EXPECT_NE(svg.find("temporary display"), std::string::npos);
  // a bar of a round length (1, 2 or 5 times a power of ten) as long as its label says
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<rect class=\"bar\" [^>]*width=\"([0-9.]+)\"[^>]*/><text[^>]*>([0-9]+) mm</text>")))
      << svg;
  EXPECT_DOUBLE_EQ(std::stod(m[1]), std::stod(m[2]));
  const std::string digits = m[2];
  EXPECT_NE(std::string("125").find(digits[0]), std::string::npos) << digits;
  EXPECT_EQ(digits.find_first_not_of('0', 1), std::string::npos) << digits;
}

// The figures of a hidden layer are left out, on every sheet, however the figures alternate
// between sheets and layers; the others are each drawn once, in their own sheet's group.
TEST_F(Svg, HiddenLayersAreLeftOutOnEverySheet) {
  BGB_CSheet* second = hs::fig::addSheet(zum, "2");
  hs::fig::layers(zum).push_back({5, "hidden", 0, 0, 0});
  hs::fig::layers(zum).push_back({6, "shown", 0, BGB_LAYER_STATE_USED, 0});
  hs::fig::layers(zum).push_back({7, "locked", 0, BGB_LAYER_STATE_SHOWN, 0});
  struct Case {
    BGB_CSheet* sheet;
    int32_t layer;
    bool drawn;
  };
  const Case cases[] = {{sheet, 0, true},   {sheet, 5, false},  {second, 5, false}, {second, 6, true},
                        {sheet, 6, true},   {sheet, 5, false},  {sheet, 5, false},  {second, 0, true},
                        {sheet, 0, true},   {second, 5, false}, {second, 7, true},  {sheet, 7, true},
                        {sheet, 9, true}};   // a layer the drawing lacks is shown
  std::vector<uint32_t> ids;
  for (size_t i = 0; i < std::size(cases); ++i) {
    B_FigNode* f = hs::fig::createFigure(cases[i].sheet, 8);
    hs::fig::data(f)->points = {{double(i) * 100, 0, 0}, {double(i) * 100 + 50, 0, 0}};
    hs::fig::data(f)->layer = cases[i].layer;
    hs::fig::touch(f);
    ids.push_back(f->id);
  }
  const std::string svg = hs::app::drawingSvg();
  auto group = [&](int no) {
    const size_t from = svg.find("<g class=\"sheet\" data-sheet=\"" + std::to_string(no) + "\"");
    if (from == std::string::npos) return std::string();
    return svg.substr(from, svg.find("<g class=\"s", from + 1) - from);
  };
  const std::string first = group(1), other = group(2);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(other.empty());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string mark = "data-id=\"" + std::to_string(ids[i]) + "\"";
    const std::string& own = cases[i].sheet == sheet ? first : other;
    EXPECT_EQ(count(own, mark), cases[i].drawn ? 1u : 0u) << i;
    EXPECT_EQ(count(svg, mark), cases[i].drawn ? 1u : 0u) << i;
  }
}

// A text hangs from its insertion point as its alignment says: a note aligned right and at its
// top (the storey note at a paper's top-right corner) ends at the point and runs down from it,
// line by line, so that it stays inside the sheet's frame.
TEST_F(Svg, AlignedTextsHangFromTheirPoint) {
  part("DDCTD01STT", {{-5000, -3000, 0}, {0, -3000, 0}, {0, 0, 1}}, 400, 300);
  B_CFormString note;
  note.attr.SetDefault(FIG_KIND_TEXT);
  note.str.x = 0;
  note.str.y = 0;
  note.str.width = 3;
  note.str.height = 3;
  note.str.flags = BSTR_MULTILINE | BSTR_ALIGN_TOP | BSTR_ALIGN_RIGHT;
  note.text = "\n[ 1F ]\n  FL:        0";
  ASSERT_NE(bobjCreate(sheet, FIG_KIND_TEXT, 5, &note, 1), nullptr);
  note.str.flags = 0;
  note.text = "plain";
  note.str.x = -4000;
  ASSERT_NE(bobjCreate(sheet, FIG_KIND_TEXT, 5, &note, 1), nullptr);
  const std::string svg = hs::app::drawingSvg();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<text class=\"\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" text-anchor=\"end\"[^>]*>(.*)</text>"))) << svg;
  const std::string lines = m[3];
  EXPECT_NE(lines.find(">[ 1F ]</tspan>"), std::string::npos) << lines;
  EXPECT_NE(lines.find(">  FL:        0</tspan>"), std::string::npos) << lines;
  // the first line stands two lines below the point (the text starts with a line break)
  EXPECT_NE(lines.find("dy=\"2.40em\">[ 1F ]"), std::string::npos) << lines;
  EXPECT_NE(svg.find("text-anchor=\"start\"" ), std::string::npos);
  EXPECT_NE(svg.find(">plain</text>"), std::string::npos);
}

TEST_F(Svg, EmptyDrawingStillMakesAPicture) {
  const std::string svg = hs::app::drawingSvg();
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200.00\"", 0), 0u);
  EXPECT_NE(svg.find("sheet 1"), std::string::npos);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

}  // namespace
