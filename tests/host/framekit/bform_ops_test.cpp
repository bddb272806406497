// The plan geometry of general forms (outline points, mirror, matrix, nearest point, a point
// inside an aperture, extent, comparison) and the font names the host settles on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bform.h"
#include "bwo_fontname.h"

namespace {

B_CForm seg(tagRPT a, tagRPT b) {
  B_CForm f(BFORM_SEG, 0);
  f.Seg() = {a, b};
  return f;
}

B_CForm poly(uint32_t kind, std::vector<tagRPT3> pts) {
  B_CForm f(kind, 0);
  f.Poly3() = std::move(pts);
  return f;
}

// A quarter arc of radius 100 about (1000, 0) from (1100, 0) to (1000, 100).
B_CForm quarterArc() {
  B_CForm f(BFORM_ARC, 0);
  f.SetArc({{1000, 0, 5}, 100, {1100, 0, 5}, {1000, 100, 5}});
  return f;
}

void expectPt(const tagRPT& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(FormGeometry, MirrorAboutTheAxesOfATemplate) {
  // The polyline of a fitting template, mirrored about the x axis and about the v axis.
  B_CForm f = poly(BFORM_POLYLINE, {{10, 20, 3}, {40, 25, 3}, {50, -5, 3}});
  ASSERT_EQ(f.Rev({{0, 0}, {100, 0}}), 1);
  const std::vector<tagRPT> x = f.Poly();
  expectPt(x[0], 10, -20);
  expectPt(x[1], 40, -25);
  expectPt(x[2], 50, 5);
  EXPECT_DOUBLE_EQ(f.Poly3()[0].z, 3);   // levels kept
  ASSERT_EQ(f.Rev({{0, 0}, {0, 100}}), 1);
  expectPt(f.Poly()[0], -10, -20);
  // A slanted axis: the point (100, 0) mirrored about y = x lies at (0, 100).
  B_CForm s = seg({100, 0}, {0, 0});
  ASSERT_EQ(s.Rev({{0, 0}, {5, 5}}), 1);
  expectPt(s.Seg().s, 0, 100);
  // An axis without length changes nothing.
  EXPECT_EQ(s.Rev({{1, 1}, {1, 1}}), 0);
  expectPt(s.Seg().s, 0, 100);
}

TEST(FormGeometry, MirroredArcStaysCounterClockwise) {
  B_CForm a = quarterArc();
  ASSERT_EQ(a.Rev({{0, 0}, {100, 0}}), 1);   // about the x axis: the arc below it
  const B_CArc r = a.Arc();
  expectPt({r.centre.x, r.centre.y}, 1000, 0);
  expectPt({r.start.x, r.start.y}, 1000, -100);
  expectPt({r.end.x, r.end.y}, 1100, 0);
  const tagRPT3 mid = r.MidPt();   // halfway along, counter-clockwise from the start
  EXPECT_NEAR(mid.x, 1000 + 100 * std::cos(M_PI / 4), 1e-9);
  EXPECT_NEAR(mid.y, -100 * std::sin(M_PI / 4), 1e-9);
}

TEST(FormGeometry, MatrixCarriesEveryPoint) {
  // A turn by 90 degrees about the origin and a move by (10, 20).
  const tagRMATX m{0, -1, 1, 0, 10, 20};
  B_CForm p = poly(BFORM_POLY3C, {{100, 0, 7}, {100, 50, 7}});
  p.Matx(m);
  expectPt(p.Poly()[0], 10, 120);
  expectPt(p.Poly()[1], -40, 120);
  EXPECT_DOUBLE_EQ(p.Poly3()[1].z, 7);
  B_CForm a = quarterArc();
  a.Matx({2, 0, 0, 2, 0, 0});   // doubled
  EXPECT_NEAR(a.Arc().radius, 200, 1e-9);
  expectPt({a.Arc().start.x, a.Arc().start.y}, 2200, 0);
}

TEST(FormGeometry, NearestPointOfEachKind) {
  const struct {
    const char* what;
    B_CForm form;
    tagRPT pick;
    tagRPT want;
  } rows[] = {
      {"segment, foot inside", seg({0, 0}, {1000, 0}), {400, 300}, {400, 0}},
      {"segment, beyond its end", seg({0, 0}, {1000, 0}), {1500, 300}, {1000, 0}},
      {"open polyline, second leg", poly(BFORM_POLYLINE, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}), {1200, 600}, {1000, 600}},
      {"open polyline has no closing leg", poly(BFORM_POLYLINE, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}), {300, 500}, {300, 0}},
      {"closed polygon, closing leg", poly(BFORM_POLY3C, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}), {300, 500}, {400, 400}},
      {"arc, within its sweep", quarterArc(), {1000 + 300 * std::cos(M_PI / 6), 300 * std::sin(M_PI / 6)},
       {1000 + 100 * std::cos(M_PI / 6), 100 * std::sin(M_PI / 6)}},
      {"arc, outside its sweep: the nearer end", quarterArc(), {1200, -50}, {1100, 0}},
  };
  for (const auto& r : rows) {
    tagRPT got;
    ASSERT_EQ(r.form.NearPt(r.pick, &got), 1) << r.what;
    EXPECT_NEAR(got.x, r.want.x, 1e-6) << r.what;
    EXPECT_NEAR(got.y, r.want.y, 1e-6) << r.what;
  }
  tagRPT none;
  EXPECT_EQ(B_CForm(BFORM_POLYLINE, 0).NearPt({0, 0}, &none), 0);
}

TEST(FormGeometry, PointOnTheOutlineInsideAnAperture) {
  const B_CForm run = poly(BFORM_POLYLINE, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  tagRPT p;
  // The aperture about (500, 30) of half side 50 holds a stretch of the first leg.
  ASSERT_EQ(run.EntOnLinePt({450, -20, 550, 80}, &p), 1);
  expectPt(p, 500, 0);
  // An aperture that only touches the outline at its border still finds it.
  ASSERT_EQ(run.EntOnLinePt({400, 0, 500, 100}, &p), 1);
  EXPECT_NEAR(p.y, 0, 1e-9);
  // One that the outline passes by misses.
  EXPECT_EQ(run.EntOnLinePt({400, 10, 500, 100}, &p), 0);
  // The corner's aperture: the point nearest the aperture's centre.
  ASSERT_EQ(run.EntOnLinePt({960, 20, 1040, 100}, &p), 1);
  expectPt(p, 1000, 60);
}

TEST(FormGeometry, ExtentOfEachKind) {
  tagRAREA r;
  ASSERT_EQ(seg({50, 80}, {-10, 20}).ExistArea(&r), 1);
  EXPECT_DOUBLE_EQ(r.x1, -10);
  EXPECT_DOUBLE_EQ(r.y1, 20);
  EXPECT_DOUBLE_EQ(r.x2, 50);
  EXPECT_DOUBLE_EQ(r.y2, 80);
  // A half circle over the top: its highest point counts, not only its ends.
  B_CForm half(BFORM_ARC, 0);
  half.SetArc({{0, 0, 0}, 100, {100, 0, 0}, {-100, 0, 0}});
  ASSERT_EQ(half.ExistArea(&r), 1);
  EXPECT_NEAR(r.y2, 100, 1e-9);
  EXPECT_NEAR(r.y1, 0, 1e-9);
  EXPECT_NEAR(r.x1, -100, 1e-9);
  EXPECT_EQ(B_CForm(BFORM_POLY3C, 0).ExistArea(&r), 0);
}

TEST(FormGeometry, CompareFormWithinTheLengthTolerance) {
  const B_CForm a = poly(BFORM_POLY3C, {{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}});
  B_CForm b = a;
  EXPECT_TRUE(a.CompareForm(b));
  b.Poly3()[2].x += 0.0005;   // below the tolerance
  EXPECT_TRUE(a.CompareForm(b));
  b.Poly3()[2].x += 0.01;
  EXPECT_FALSE(a.CompareForm(b));
  B_CForm c = a;
  c.Poly3()[1].z = 10;   // another level
  EXPECT_FALSE(a.CompareForm(c));
  B_CForm open = poly(BFORM_POLYLINE, a.Poly3());   // the same points, another kind
  EXPECT_FALSE(a.CompareForm(open));
  B_CForm d = a;
  d.Poly3().pop_back();
  EXPECT_FALSE(a.CompareForm(d));
  EXPECT_TRUE(quarterArc().CompareForm(quarterArc()));
}

TEST(FontNames, TheHostSettlesANameAsGiven) {
  EXPECT_EQ(BGB_CWord::OptimFontName("  Noto Sans CJK JP ", 0, nullptr), "Noto Sans CJK JP");
  EXPECT_EQ(BGB_CWord::OptimFontName("", 0, nullptr), "ＭＳ ゴシック");
  EXPECT_EQ(BGB_CWord::OptimFontName("@IPAGothic", 1, nullptr), "@IPAGothic");
  B_CFormString t("配管");
  t.SetFontName("@ ");
  ASSERT_EQ(bwoOptimFontName(&t, 1, nullptr), 1);
  EXPECT_EQ(t.GetFontNameEx(), "@ＭＳ ゴシック");
  EXPECT_EQ(bwoOptimFontName(nullptr, 1, nullptr), 0);
  EXPECT_FALSE(bwoIsVectorFontName("IPAGothic", nullptr));
}

}  // namespace

namespace {

TEST(ColourValues, StandardColoursAndTheWheelAsWindowsColours) {
  const struct {
    uint32_t colour;
    uint32_t rgb;
  } rows[] = {{0, 0x000000}, {1, 0x0000FF}, {2, 0x00FFFF}, {3, 0x00FF00}, {4, 0xFFFF00}, {5, 0xFF0000},
              {6, 0xFF00FF}, {7, 0xFFFFFF}, {8, 0x808080}, {9, 0xC0C0C0},
              {10, 0x0000FF},                  // the wheel starts at red
              {0x100, 0}, {0x7F100012, 0}};    // by layer, by data type
  for (const auto& r : rows) {
    uint32_t c = r.colour;
    EXPECT_EQ(B_CIfColor(&c).GetRGB(), r.rgb) << r.colour;
  }
  // The eleventh colour lies 37 degrees round the wheel: red with some green.
  uint32_t c = 11;
  const uint32_t rgb = B_CIfColor(&c).GetRGB();
  EXPECT_EQ(rgb & 0xFF, 0xFFu);
  EXPECT_EQ((rgb >> 8) & 0xFF, static_cast<uint32_t>(std::lround(37.0 / 60.0 * 255)));
  EXPECT_EQ(rgb >> 16, 0u);
}

// A colour list's management number names a standard colour; a number outside the table leaves
// the colour as it was.
TEST(ColourValues, AManagementNumberNamesAStandardColour) {
  const struct {
    int no;
    int set;
    uint32_t colour;
  } rows[] = {{0, 1, 0}, {5, 1, 5}, {255, 1, 255}, {256, 0, 0x100}, {-1, 0, 0x100}};
  for (const auto& r : rows) {
    uint32_t c = 0x100;
    EXPECT_EQ(B_CIfColor(&c).SetManageNo(r.no), r.set) << r.no;
    EXPECT_EQ(c, r.colour) << r.no;
  }
}

}  // namespace

namespace {

// Horizontal and vertical segments read from the two ends a drawing keeps, and made again.
TEST(BFormAxisSegments, ReadFromTheirEndsAndMadeAgain) {
  const struct {
    const char* name;
    B_CForm form;
    int hz;
    tagRHZSEG h;
    int vt;
    tagRVTSEG v;
  } cases[] = {
      {"level pair", poly(BFORM_POLY3, {{500, 200, 0}, {1500, 200, 0}}), 1, {200, 500, 1500}, 0, {}},
      {"level, drawn leftwards", poly(BFORM_POLY3, {{1500, 200, 0}, {500, 200, 0}}), 1, {200, 1500, 500}, 0, {}},
      {"upright pair", poly(BFORM_POLY3C, {{300, -100, 0}, {300, 900, 0}}), 0, {}, 1, {300, -100, 900}},
      {"segment form", seg({0, 50}, {0, 10}), 0, {}, 1, {0, 50, 10}},
      {"slanted", poly(BFORM_POLY3, {{0, 0, 0}, {100, 1, 0}}), 0, {}, 0, {}},
      {"one point", poly(BFORM_POLY3, {{0, 0, 0}}), 0, {}, 0, {}},
      {"polyline, first and last level", poly(BFORM_POLYLINE, {{0, 0, 0}, {50, 80, 0}, {100, 0, 0}}), 1, {0, 0, 100}, 0, {}},
  };
  for (const auto& c : cases) {
    tagRHZSEG h{-1, -1, -1};
    tagRVTSEG v{-1, -1, -1};
    EXPECT_EQ(c.form.HzSeg(&h), c.hz) << c.name;
    EXPECT_EQ(c.form.VtSeg(&v), c.vt) << c.name;
    if (c.hz) EXPECT_TRUE(h.y == c.h.y && h.x1 == c.h.x1 && h.x2 == c.h.x2) << c.name;
    else EXPECT_EQ(h.y, -1) << c.name << ": untouched";
    if (c.vt) EXPECT_TRUE(v.x == c.v.x && v.y1 == c.v.y1 && v.y2 == c.v.y2) << c.name;
    else EXPECT_EQ(v.x, -1) << c.name << ": untouched";
  }
  B_CForm f(BFORM_SEG, 0);
  f.SetHzSeg({700, 100, 400});
  EXPECT_EQ(f.Kind(), 24u);
  const std::vector<tagRPT> pts = f.Poly();
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0].x, 100);
  EXPECT_EQ(pts[1].x, 400);
  EXPECT_EQ(pts[1].y, 700);
  f.SetVtSeg({-20, 5, 65});
  EXPECT_EQ(f.Kind(), 32u);
  tagRAREA a{};
  ASSERT_EQ(f.ExistArea(&a), 1);
  EXPECT_TRUE(a.x1 == -20 && a.x2 == -20 && a.y1 == 5 && a.y2 == 65);
}

TEST(BFormAxisSegments, MovedByAVectorStayLevel) {
  tagRHZSEG s{200, 500, 1500};
  ltransMoveHzSeg(&s, 30, -50);
  EXPECT_TRUE(s.y == 150 && s.x1 == 530 && s.x2 == 1530);
  EXPECT_EQ(s.First().x, 530);
  EXPECT_EQ(s.Second().y, 150);
}

// Control points: ends and middles of each piece inside the box (border counted), each once.
TEST(BFormControlPoints, EndsAndMiddlesInsideTheBox) {
  const B_CForm l = poly(BFORM_POLYLINE, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  const struct {
    const char* name;
    tagRAREA box;
    std::vector<tagRPT> want;
  } cases[] = {
      {"about the corner", {90, -10, 110, 10}, {{100, 0}}},
      {"the first piece and its middle", {-1, -1, 101, 1}, {{0, 0}, {50, 0}, {100, 0}}},
      {"on the border", {50, 0, 60, 20}, {{50, 0}}},
      {"corners given the wrong way", {110, 60, 90, 40}, {{100, 50}}},
      {"none", {200, 200, 300, 300}, {}},
  };
  for (const auto& c : cases) {
    B_CXptArr out;
    out.Add({-9, -9});
    EXPECT_EQ(l.EntCtrlPt(c.box, &out), c.want.empty() ? 0 : 1) << c.name;
    ASSERT_EQ(out.GetNum(), int(c.want.size())) << c.name;
    for (int i = 0; i < out.GetNum(); ++i) EXPECT_TRUE(out[i].x == c.want[i].x && out[i].y == c.want[i].y) << c.name << i;
  }
}

// Feet of the perpendiculars on the lines through each piece, beyond the piece too.
TEST(BFormControlPoints, FeetOnTheLinesOfEachPiece) {
  const B_CForm l = poly(BFORM_POLYLINE, {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  B_CXptArr out;
  ASSERT_EQ(l.VertPt({300, 40}, &out), 1);
  ASSERT_EQ(out.GetNum(), 2);  // the piece without length gives none
  EXPECT_TRUE(out[0].x == 300 && out[0].y == 0);
  EXPECT_TRUE(out[1].x == 100 && out[1].y == 40);
  EXPECT_EQ(poly(BFORM_POLY3, {{5, 5, 0}}).VertPt({0, 0}, &out), 0);
  EXPECT_EQ(out.GetNum(), 0);
}

}  // namespace
