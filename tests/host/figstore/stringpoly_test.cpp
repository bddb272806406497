// The outline polygons of a text figure's characters: each character in its cells of the box the
// figure was created with, each line in its band and aligned as its insertion point stands;
// nothing for a text without a visible character, for a figure that is no text, or without a
// font file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bdspstringpoly.h"
#include "bform.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "host_test.h"
#include "stringpoly_internal.h"
#include "temp_folder.h"

namespace {

using Polys = std::vector<std::vector<tagRPT3>>;

struct Extent {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  void add(const tagRPT3& p) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
};

class StringToPoly : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::newDrawing();
    zum->scaleDen = 50;   // a character 3.5 mm high on paper is 175 units; a byte's cell 87.5 wide
  }
  // A text of 3.5 mm characters at (1000, 2000), its insertion point at its alignment.
  B_FigNode* text(const std::string& s, uint32_t align = 0) {
    B_CFormString f(s);
    f.str.x = 1000;
    f.str.y = 2000;
    f.str.flags = align;
    return bobjCreate(zum->firstSheet, FIG_KIND_TEXT, 5, &f, 1);
  }
  static Extent box(B_FigNode* t) {
    Extent e;
    e.add(hs::fig::data(t)->points[1]);
    e.add(hs::fig::data(t)->points[2]);
    return e;
  }
  BGB_CZum* zum = nullptr;
};

constexpr double kCell = 3.5 * 0.5 * 50, kBand = 3.5 * 1.5 * 50, kFraction = 1.0 / 50;

// Every polygon closed, every point inside the box; the extent of what was drawn.
Extent expectInside(const Polys& polys, const Extent& b) {
  Extent all;
  for (const auto& p : polys) {
    EXPECT_GE(p.size(), 4u);
    EXPECT_DOUBLE_EQ(p.front().x, p.back().x);
    EXPECT_DOUBLE_EQ(p.front().y, p.back().y);
    for (const tagRPT3& q : p) {
      EXPECT_TRUE(q.x >= b.x0 - 1e-9 && q.x <= b.x1 + 1e-9 && q.y >= b.y0 - 1e-9 && q.y <= b.y1 + 1e-9)
          << q.x << " " << q.y;
      all.add(q);
    }
  }
  return all;
}

TEST_F(StringToPoly, ACharacterFillsItsCellsInsideTheBox) {
  struct Case {
    const char* text;
    uint32_t align;
    size_t cells;          // bytes of the text
    size_t bytesEach;      // of each character
  } const cases[] = {
      {"H", 0, 1, 1}, {"H", BSTR_ALIGN_RIGHT | BSTR_ALIGN_TOP, 1, 1}, {"O", BSTR_ALIGN_CENTRE | BSTR_ALIGN_MIDDLE, 1, 1},
      {"送風機", 0, 6, 2}, {"ﾌｧﾝ", 0, 3, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    B_FigNode* t = text(k.text, k.align);
    ASSERT_NE(t, nullptr);
    const Extent b = box(t);
    ASSERT_NEAR(b.x1 - b.x0, kCell * double(k.cells), 1e-9);
    Polys polys;
    const int n = bdspStringToPoly(t, kFraction, &polys);
    ASSERT_GT(n, 0);
    EXPECT_EQ(size_t(n), polys.size());
    const Extent drawn = expectInside(polys, b);
    // the outline takes most of the box: the characters are as large as their cells
    EXPECT_GT(drawn.x1 - drawn.x0, 0.5 * (b.x1 - b.x0));
    EXPECT_GT(drawn.y1 - drawn.y0, 0.4 * kBand);
    // each character has outlines in its own cells (a double-byte character takes two)
    for (size_t c = 0; c < k.cells; c += k.bytesEach) {
      const double from = b.x0 + double(c) * kCell, to = from + double(k.bytesEach) * kCell;
      bool any = false;
      for (const auto& p : polys)
        any |= std::all_of(p.begin(), p.end(), [&](const tagRPT3& q) { return q.x >= from - 1e-9 && q.x <= to + 1e-9; });
      EXPECT_TRUE(any) << "cell " << c;
    }
  }
  // Curves are flattened to within 0.02 mm on paper (1 unit at 1:50): the outline flattened
  // finely (at 1:1, 0.02 units) keeps within that of the one flattened for 1:50.
  B_FigNode* o = text("O");
  Polys coarse, fine;
  ASSERT_EQ(bdspStringToPoly(o, kFraction, &coarse), 2);
  ASSERT_EQ(bdspStringToPoly(o, 1, &fine), 2);
  for (size_t c = 0; c < 2; ++c) {
    EXPECT_GT(fine[c].size(), coarse[c].size());
    double worst = 0;
    for (const tagRPT3& q : fine[c]) {
      double best = 1e300;
      for (size_t i = 0; i + 1 < coarse[c].size(); ++i) {
        const tagRPT3 a = coarse[c][i], b = coarse[c][i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy));
      }
      worst = std::max(worst, best);
    }
    EXPECT_LE(worst, 1.0) << "contour " << c;
    EXPECT_GT(worst, 0.05) << "contour " << c;   // the coarse one is no copy of the fine one
  }
}

// Each line lies in its band, the first at the top, and keeps to the end of the box its
// insertion point names.
TEST_F(StringToPoly, LinesLieInTheirBandsAlignedAsTheText) {
  struct Case {
    uint32_t align;
    double from, to;   // where the first line's single character lies, in cells from the left
  } const cases[] = {{0, 0, 1}, {BSTR_ALIGN_RIGHT, 3, 4}, {BSTR_ALIGN_CENTRE, 1.5, 2.5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.align);
    B_FigNode* t = text("I\nIIII", k.align | BSTR_MULTILINE);
    ASSERT_NE(t, nullptr);
    const Extent b = box(t);
    ASSERT_NEAR(b.y1 - b.y0, 2 * kBand, 1e-9);
    Polys polys;
    ASSERT_GT(bdspStringToPoly(t, kFraction, &polys), 0);
    expectInside(polys, b);
    Extent first, second;
    int inFirst = 0;
    for (const auto& p : polys) {
      const bool upper = std::all_of(p.begin(), p.end(), [&](const tagRPT3& q) { return q.y >= b.y1 - kBand - 1e-9; });
      const bool lower = std::all_of(p.begin(), p.end(), [&](const tagRPT3& q) { return q.y <= b.y1 - kBand + 1e-9; });
      ASSERT_TRUE(upper != lower);
      for (const tagRPT3& q : p) (upper ? first : second).add(q);
      inFirst += upper;
    }
    EXPECT_GE(inFirst, 1);
    EXPECT_GE(first.x0, b.x0 + k.from * kCell - 1e-9);
    EXPECT_LE(first.x1, b.x0 + k.to * kCell + 1e-9);
    EXPECT_GT(second.x1 - second.x0, 3 * kCell);   // four characters across the box
  }
}

TEST_F(StringToPoly, NothingToDrawGivesNoPolygons) {
  Polys polys{{tagRPT3{}}};
  for (const char* s : {"", " ", "\n", "  \n "}) {
    SCOPED_TRACE(std::string("[") + s + "]");
    B_FigNode* t = text(s);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(bdspStringToPoly(t, kFraction, &polys), 0);
    EXPECT_TRUE(polys.empty());
  }
  B_FigNode* h = text("H");
  EXPECT_EQ(bdspStringToPoly(h, 0, &polys), 0);
  EXPECT_EQ(bdspStringToPoly(h, -kFraction, &polys), 0);
  EXPECT_EQ(bdspStringToPoly(h, kFraction, nullptr), 0);
  EXPECT_EQ(bdspStringToPoly(nullptr, kFraction, &polys), 0);
  B_CFormVctPt line;
  line.Add({0, 0, 0});
  line.Add({100, 0, 0});
  EXPECT_EQ(bdspStringToPoly(bobjCreate(zum->firstSheet, 16, 5, &line, 1), kFraction, &polys), 0);
  EXPECT_TRUE(polys.empty());
}

TEST_F(StringToPoly, WithoutAFontFileNoPolygonsAndADiagnostic) {
  B_FigNode* t = text("H");
  TempFolder empty{"hs_no_fonts"};
  hs::fig::setFontRoot(empty.path);
  EXPECT_TRUE(hs::fig::fontFile().empty());
  Polys polys;
  EXPECT_EQ(bdspStringToPoly(t, kFraction, &polys), 0);
  EXPECT_TRUE(polys.empty());
  bool told = false;
  for (const hs::Event& e : hs::events()) told |= e.kind == "diag" && e.text == "bdspStringToPoly";
  EXPECT_TRUE(told);
  // found again once the folder holds the font
  hs::resetAll();
  zum = hs::fig::newDrawing();
  zum->scaleDen = 50;
  EXPECT_FALSE(hs::fig::fontFile().empty());
  EXPECT_GT(bdspStringToPoly(text("H"), kFraction, &polys), 0);
}

}  // namespace
