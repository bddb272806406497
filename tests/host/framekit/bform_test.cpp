// General forms: segment intersections, the Bézier record and its interpolation, regions.
#include <gtest/gtest.h>
#include <vector>
#include <cstring>
#include <vector>
#include "bform.h"
#include "bformpoly.h"
#include "corekit.h"
#include "geomkit.h"

namespace {

B_CForm seg(double x1, double y1, double x2, double y2) {
  B_CForm f(BFORM_SEG, 0);
  f.Seg() = tagRSEG{{x1, y1}, {x2, y2}};
  return f;
}

TEST(BForm, SegmentIntersectionsIncludeTheEnds) {
  struct Case {
    B_CForm a, b;
    int want;
    double x, y;
  } cases[] = {
      {seg(0, 0, 10, 10), seg(0, 10, 10, 0), 1, 5, 5},      // crossing
      {seg(0, 0, 10, 0), seg(10, 0, 10, 5), 1, 10, 0},      // meeting at an end
      {seg(0, 0, 10, 0), seg(10.0005, -1, 10.0005, 1), 1, 10.0005, 0},   // within the tolerance
      {seg(0, 0, 10, 0), seg(11, -1, 11, 1), 0, 0, 0},      // the lines meet beyond the end
      {seg(0, 0, 10, 0), seg(0, 1, 10, 1), 0, 0, 0},        // parallel
      {seg(0, 0, 0, 0), seg(0, -1, 0, 1), 0, 0, 0},         // no length
  };
  for (const auto& c : cases) {
    B_CXptArr out;
    out.Add({99, 99});
    EXPECT_EQ(c.a.XPt(c.b, &out, 0), c.want);
    if (c.want) {
      ASSERT_EQ(out.GetNum(), 1);
      EXPECT_NEAR(out[0].x, c.x, 1e-9);
      EXPECT_NEAR(out[0].y, c.y, 1e-9);
    } else {
      EXPECT_EQ(out.GetNum(), 0);
    }
  }
}

std::vector<tagRPT> readPolyline(const B_CMemWork& w) {
  const auto* b = static_cast<const unsigned char*>(w.Data());
  uint32_t pieces, bytes, count;
  std::memcpy(&pieces, b + 4, 4);
  std::vector<tagRPT> pts;
  const unsigned char* at = b + 8;
  for (uint32_t i = 0; i < pieces; ++i) {
    std::memcpy(&bytes, at, 4);
    std::memcpy(&count, at + 4, 4);
    EXPECT_EQ(bytes, 8 + count * sizeof(tagRPT));
    for (uint32_t k = 0; k < count; ++k) {
      tagRPT p;
      std::memcpy(&p, at + 8 + k * sizeof p, sizeof p);
      pts.push_back(p);
    }
    at += bytes;
  }
  return pts;
}

TEST(BForm, BezierSplineIsInterpolatedPieceByPiece) {
  B_CFormBezSpl spl;
  EXPECT_EQ(spl.kind, 144u);
  for (tagRPT p : {tagRPT{0, 0}, tagRPT{0, 3}, tagRPT{3, 3}, tagRPT{3, 0}, tagRPT{3, -3}, tagRPT{6, -3}, tagRPT{6, 0}})
    ASSERT_EQ(spl.Add(p), 1);
  B_CMemWork work(0x1000);
  uint32_t size;
  std::memcpy(&size, work.Data(), 4);
  EXPECT_EQ(size, 0x1000u);
  ASSERT_EQ(lhokanBezSpl(&spl, nullptr, 0.332, nullptr, work), 0);
  const std::vector<tagRPT> pts = readPolyline(work);
  // Two cubic pieces of four intervals each: 9 points, through the pieces' end points.
  ASSERT_EQ(pts.size(), 9u);
  EXPECT_EQ(pts[0].x, 0);
  EXPECT_EQ(pts[4].x, 3);
  EXPECT_EQ(pts[4].y, 0);
  EXPECT_EQ(pts[8].x, 6);
  // At t = 1/2 a cubic is (P0 + 3 P1 + 3 P2 + P3) / 8.
  EXPECT_NEAR(pts[2].x, (0 + 0 + 9 + 3) / 8.0, 1e-12);
  EXPECT_NEAR(pts[2].y, (0 + 9 + 9 + 0) / 8.0, 1e-12);
  EXPECT_NEAR(pts[6].y, (0 - 9 - 9 + 0) / 8.0, 1e-12);
  lmemFree(spl.block);
  spl.block = nullptr;
}

TEST(BForm, BezierRefusesWhatMakesNoCubicPiecesOrDoesNotFit) {
  B_CFormBezSpl three;
  for (int i = 0; i < 3; ++i) three.Add({double(i), 0});
  B_CMemWork work(0x1000);
  EXPECT_EQ(lhokanBezSpl(&three, nullptr, 0.332, nullptr, work), LHOKAN_BAD_SPLINE);
  B_CFormBezSpl four;
  for (int i = 0; i < 4; ++i) four.Add({double(i), 0});
  EXPECT_EQ(lhokanBezSpl(&four, nullptr, 0, nullptr, work), LHOKAN_BAD_SPLINE);
  B_CMemWork tiny(32);
  EXPECT_EQ(lhokanBezSpl(&four, nullptr, 0.332, nullptr, tiny), LHOKAN_SHORT_BUFFER);
}

TEST(BForm, RegionTellsInsideOutsideAndOnTheOutline) {
  B_CEntRegion r;
  r.SetNum(4);
  const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    r[i].x = xy[i][0];
    r[i].y = xy[i][1];
  }
  EXPECT_NE(r.IsInternal({5, 5}), 0);
  EXPECT_NE(r.IsInternal({10, 5}), 0);
  EXPECT_EQ(r.IsInternal({10.5, 5}), 0);
  EXPECT_EQ(r.IsInternal({-1, -1}), 0);
  tagRAREA a;
  ASSERT_EQ(r.GetArea(&a), 1);
  EXPECT_EQ((std::vector<double>{a.x1, a.y1, a.x2, a.y2}), (std::vector<double>{0, 0, 10, 10}));
  // The same corners as an open chain hold only the points on its three segments.
  r.SetType(BENT_REGION_CHAIN);
  EXPECT_EQ(r.IsInternal({5, 5}), 0);
  EXPECT_NE(r.IsInternal({10, 5}), 0);
  EXPECT_EQ(r.IsInternal({0, 5}), 0);   // the closing side is no part of a chain
  EXPECT_NE(r.IsInternal({0, 10}), 0);
  B_CEntRegion none;
  EXPECT_EQ(none.GetArea(&a), 0);
}

TEST(BForm, PolygonSpaceIsThePlanAreaWhicheverWayRound) {
  struct Case {
    std::vector<tagRPT3> pts;
    double want;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}, 250000},
      // clockwise, at a level, far from the origin
      {{{1e6, 1e6, 300}, {1e6, 1e6 + 400, 300}, {1e6 + 300, 1e6 + 400, 300}, {1e6 + 300, 1e6, 300}}, 120000},
      {{{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}, 0},               // on one line
      {{{0, 0, 0}, {1000, 1000, 0}, {1000, 0, 0}, {0, 1000, 0}}, 0},   // a bow tie: its halves cancel
      {{{0, 0, 0}, {1000, 0, 0}}, 0},
      {{{0, 0, 0}, {1000, 0, 0}, {1000, 0.000000001, 0}}, 0},   // below the tolerance
  };
  for (const Case& c : cases) {
    B_CFormPolyBase poly;
    for (const tagRPT3& p : c.pts) poly.Add(p);
    EXPECT_NEAR(poly.Space(0), c.want, 1e-6) << c.pts.size() << " corners";
  }
}

}  // namespace

namespace {

TEST(BFormLineWidth, NamesFollowTheWidthKinds) {
  struct Case {
    int32_t width;
    const char* name;
  };
  const Case cases[] = {{0, "標準"}, {1, "0.01"}, {30, "0.30"}, {255, "2.55"}, {0x100, "特殊"}};
  for (const Case& c : cases) {
    int32_t w = c.width;
    EXPECT_EQ(B_CIfLineWidth(&w).GetName(), c.name) << c.width;
  }
}

// A text holds a double-byte character when a CP932 lead byte starts one; half-width katakana
// and a lone lead byte at the end do not count. Its font is its own or the default text font.
TEST(BFormString, DoubleByteTextsAndTheirFontName) {
  struct Case {
    const char* text;
    bool twoByte;
  } cases[] = {
      {"", false}, {"SA-1", false}, {"ｿｳﾌｳ", false}, {"送風", true}, {"A送", true}, {"AB\x82", false},
  };
  for (const Case& c : cases) {
    B_CFormString s(c.text);
    EXPECT_EQ(s.Is2Byte(), c.twoByte) << c.text;
  }
  B_CFormString s("SA");
  EXPECT_EQ(s.GetFontNameEx(), "ＭＳ ゴシック");
  s.SetFontName("IPAゴシック");
  EXPECT_EQ(s.GetFontNameEx(), "IPAゴシック");
  s.SetFontName(nullptr);
  EXPECT_EQ(s.GetFontNameEx(), "ＭＳ ゴシック");
}

// The standard colour number of a colour: the number itself for the standard colours, none (-1)
// for a colour by layer or by data type.
TEST(BFormAttrViews, StandardColourNumberOfAColour) {
  for (const auto& [held, no] : std::vector<std::pair<uint32_t, int>>{{0, 0}, {7, 7}, {255, 255}, {0x100, -1}, {0x20001, -1}}) {
    uint32_t c = held;
    EXPECT_EQ(B_CIfColor(&c).GetStandardColorNo(), no) << held;
  }
}

// A by-layer colour becomes the layer's colour; any other colour stays. A line type named by its
// font number is that number; solid is type 0.
TEST(BFormAttrViews, ByLayerColoursAndLineTypesByFontNumber) {
  uint32_t byLayer = 0x100, red = 1;
  B_CIfColor a(&byLayer), b(&red);
  EXPECT_TRUE(a.IsByLayer());
  EXPECT_FALSE(b.IsByLayer());
  EXPECT_TRUE(a.ByLayerToNormal(7));
  EXPECT_EQ(byLayer, 7u);
  EXPECT_FALSE(a.IsByLayer());
  EXPECT_FALSE(b.ByLayerToNormal(7));
  EXPECT_EQ(red, 1u);
  int32_t type = 0;
  B_CIfLineType t(&type);
  t.FontNo(97, 0);
  EXPECT_EQ(type, 97);
  EXPECT_EQ(t.GetFontNo(), 97);
  t.SetSolid();
  EXPECT_EQ(type, 0);
}

// The unset values of the attribute views stay apart from every value a list can give: the
// undefined layer is no layer number, the undefined and peculiar colours are no standard colour,
// not by layer and not each other; the settings' hidden line is not the dashed font 97.
TEST(BFormAttrViews, UndefinedAndPeculiarValuesStayApartFromRealOnes) {
  int32_t layer = B_CIfLayer::Undefined();
  EXPECT_LT(layer, 0);
  EXPECT_EQ(B_CIfLayer(&layer).Number(), -1);
  uint32_t c = B_CIfColor::Undefined();
  B_CIfColor colour(&c);
  EXPECT_TRUE(colour.IsUndefined());
  EXPECT_FALSE(colour.IsPeculiar());
  EXPECT_FALSE(colour.IsByLayer());
  EXPECT_EQ(colour.GetStandardColorNo(), -1);
  colour.SetPeculiar(1);
  EXPECT_EQ(c, 0xFFFFFFFFu);
  EXPECT_TRUE(colour.IsPeculiar());
  EXPECT_FALSE(colour.IsUndefined());
  EXPECT_EQ(colour.GetStandardColorNo(), -1);
  colour.SetPeculiar(2);
  EXPECT_EQ(c, 0xFFFFFFFEu);
  EXPECT_TRUE(colour.IsPeculiar());
  for (uint32_t real : {0u, 7u, 255u, 0x100u, 0x7F100012u}) {
    uint32_t r = real;
    EXPECT_FALSE(B_CIfColor(&r).IsPeculiar()) << real;
    EXPECT_FALSE(B_CIfColor(&r).IsUndefined()) << real;
  }
  int32_t type = 0;
  B_CIfLineType t(&type);
  t.Set(B_CIfLineType::Hidden());
  EXPECT_NE(t.Get(), B_CIfLineType::Solid());
  t.FontNo(97, 0);
  EXPECT_NE(t.Get(), B_CIfLineType::Hidden());
}

}  // namespace
