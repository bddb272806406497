// Regions made from corners (boxes, turned boxes, areas) and the clipping of polygon forms by a
// box and by a line, with the position of a point against a polygon.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bform.h"

namespace {

B_CForm polygon(std::vector<tagRPT3> pts) {
  B_CForm f(BFORM_POLY3C, 0);
  f.Poly3() = std::move(pts);
  return f;
}

// A 2000 x 400 duct body along x from the origin, its corners counter-clockwise.
B_CForm duct() { return polygon({{0, -200, 0}, {2000, -200, 0}, {2000, 200, 0}, {0, 200, 0}}); }

B_CEntRegion region(std::vector<tagRPT> pts) {
  B_CEntRegion r;
  r.Set(static_cast<int>(pts.size()), pts.data());
  return r;
}

TEST(RegionCorners, OptimizeFindsBoxesAndTurnedBoxes) {
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  const struct {
    const char* what;
    std::vector<tagRPT> pts;
    int32_t type;
    int corners;
    double value;
  } cases[] = {
      {"an upright box", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, BENT_REGION_BOX, 4, 0},
      {"a box walked the other way round", {{0, 0}, {0, 5}, {10, 5}, {10, 0}}, BENT_REGION_BOX, 4, 0},
      {"a box turned by 30 degrees", {{0, 0}, {10 * c, 10 * s}, {10 * c - 5 * s, 10 * s + 5 * c}, {-5 * s, 5 * c}},
       BENT_REGION_TURNED_BOX, 4, 30},
      {"a box with a repeated corner and its first corner again",
       {{0, 0}, {10, 0}, {10, 0}, {10, 5}, {0, 5}, {0, 0}}, BENT_REGION_BOX, 4, 0},
      {"a rhombus", {{0, 0}, {10, 0}, {15, 5}, {5, 5}}, BENT_REGION_POLYGON, 4, 0},
      {"a triangle", {{0, 0}, {10, 0}, {0, 5}}, BENT_REGION_POLYGON, 3, 0},
  };
  for (const auto& k : cases) {
    B_CEntRegion r = region(k.pts);
    EXPECT_EQ(r.GetType(), BENT_REGION_POLYGON) << k.what;
    EXPECT_EQ(r.Optimize(), k.type) << k.what;
    EXPECT_EQ(r.GetType(), k.type) << k.what;
    EXPECT_EQ(r.GetNum(), k.corners) << k.what;
    EXPECT_NEAR(r.GetValue(), k.value, 1e-9) << k.what;
    // Made general again, every one is a plain area of the same corners.
    r.Generalize();
    EXPECT_EQ(r.GetType(), BENT_REGION_POLYGON) << k.what;
    EXPECT_EQ(r.GetNum(), k.corners) << k.what;
  }
  B_CEntRegion chain = region({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
  chain.SetType(BENT_REGION_CHAIN);
  chain.Generalize();
  EXPECT_EQ(chain.GetType(), BENT_REGION_CHAIN);
}

TEST(PolygonClip, ABandAcrossTheDuctKeepsItsSidesBetweenTheCuts) {
  const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
  const struct {
    const char* what;
    B_CForm outline;
    std::vector<tagRPT> band;
    int answer;
    std::vector<std::vector<tagRPT>> pieces;
  } cases[] = {
      {"a band of the duct's width from 500 to 1500",
       duct(), {{500, 200}, {500, -200}, {1500, -200}, {1500, 200}}, 3,
       {{{500, -200}, {1500, -200}}, {{1500, 200}, {500, 200}}}},
      {"a band wider than the duct", duct(), {{500, 300}, {500, -300}, {1500, -300}, {1500, 300}}, 3,
       {{{500, -200}, {1500, -200}}, {{1500, 200}, {500, 200}}}},
      {"a band over the duct's start: one piece round its first corners",
       duct(), {{-100, 300}, {-100, -300}, {500, -300}, {500, 300}}, 3,
       {{{500, 200}, {0, 200}, {0, -200}, {500, -200}}}},
      {"a box round the whole duct", duct(), {{-1, -201}, {2001, -201}, {2001, 201}, {-1, 201}}, 1, {}},
      {"a box beside the duct", duct(), {{0, 300}, {100, 300}, {100, 400}, {0, 400}}, 2, {}},
      {"a duct at 45 degrees, a turned band",
       polygon({{0, 0, 0}, {1000 * c, 1000 * s, 0}, {1000 * c - 100 * s, 1000 * s + 100 * c, 0}, {-100 * s, 100 * c, 0}}),
       {{200 * c, 200 * s}, {400 * c, 400 * s}, {400 * c - 100 * s, 400 * s + 100 * c}, {200 * c - 100 * s, 200 * s + 100 * c}},
       3,
       {{{200 * c, 200 * s}, {400 * c, 400 * s}}, {{400 * c - 100 * s, 400 * s + 100 * c}, {200 * c - 100 * s, 200 * s + 100 * c}}}},
  };
  for (const auto& k : cases) {
    B_CEntRegion area = region(k.band);
    const int32_t type = area.Optimize();
    ASSERT_TRUE(type == BENT_REGION_BOX || type == BENT_REGION_TURNED_BOX) << k.what;
    std::vector<std::vector<tagRPT3>> pieces;
    EXPECT_EQ(k.outline.Clip(area, area.GetValue(), &pieces), k.answer) << k.what;
    ASSERT_EQ(pieces.size(), k.pieces.size()) << k.what;
    for (size_t i = 0; i < pieces.size(); ++i) {
      ASSERT_EQ(pieces[i].size(), k.pieces[i].size()) << k.what << " piece " << i;
      for (size_t j = 0; j < pieces[i].size(); ++j) {
        EXPECT_NEAR(pieces[i][j].x, k.pieces[i][j].x, 1e-6) << k.what << " piece " << i << " point " << j;
        EXPECT_NEAR(pieces[i][j].y, k.pieces[i][j].y, 1e-6) << k.what << " piece " << i << " point " << j;
      }
    }
  }
}

TEST(PolygonClip, RefusesWhatIsNoBoxOrNoPolygon) {
  std::vector<std::vector<tagRPT3>> pieces;
  B_CEntRegion rhombus = region({{0, 0}, {10, 0}, {15, 5}, {5, 5}});
  rhombus.Optimize();
  EXPECT_EQ(duct().Clip(rhombus, 0, &pieces), 0);
  B_CEntRegion box = region({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
  box.Optimize();
  EXPECT_EQ(polygon({{0, 0, 0}, {1, 1, 0}}).Clip(box, 0, &pieces), 0);
  // A turned box is taken at its own angle only.
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  B_CEntRegion turned = region({{0, 0}, {10 * c, 10 * s}, {10 * c - 5 * s, 10 * s + 5 * c}, {-5 * s, 5 * c}});
  turned.Optimize();
  EXPECT_EQ(duct().Clip(turned, 0, &pieces), 0);
  EXPECT_NE(duct().Clip(turned, 30, &pieces), 0);
}

TEST(PolygonClip, ALineSplitsThePolygonAndChkPosFindsTheHalf) {
  const struct {
    const char* what;
    tagRSEG line;
    int answer;
    double leftArea, rightArea;
  } cases[] = {
      {"a section at 600 across the duct", {{600, 300}, {600, -300}}, 3, 1400 * 400, 600 * 400},
      {"a short section: its line still cuts", {{600, 10}, {600, -10}}, 3, 1400 * 400, 600 * 400},
      {"a line along a side", {{0, 200}, {2000, 200}}, 1, 0, 0},
      {"a line beyond the end", {{2500, 300}, {2500, -300}}, 1, 0, 0},
      {"a line without length", {{600, 0}, {600, 0}}, 0, 0, 0},
  };
  auto area = [](const B_CForm& f) {
    double a = 0;
    const auto& p = f.Poly3();
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::fabs(a) / 2;
  };
  for (const auto& k : cases) {
    B_CForm left, right;
    EXPECT_EQ(duct().ClipLine(k.line, &left, &right), k.answer) << k.what;
    if (k.answer != 3) continue;
    // The line runs toward -y: its left is the side of greater x.
    EXPECT_NEAR(area(left), k.leftArea, 1e-6) << k.what;
    EXPECT_NEAR(area(right), k.rightArea, 1e-6) << k.what;
  }
  B_CForm left, right;
  ASSERT_EQ(duct().ClipLine({{600, 300}, {600, -300}}, &left, &right), 3);
  // The duct's first end (its axis point at x = 0) lies on the outline of the half toward it.
  EXPECT_EQ(right.ChkPos({0, 0}), 2);
  EXPECT_EQ(left.ChkPos({0, 0}), 0);
  EXPECT_EQ(left.ChkPos({2000, 0}), 2);
  EXPECT_EQ(left.ChkPos({1000, 0}), 1);
  EXPECT_EQ(polygon({{0, 0, 0}, {1, 0, 0}}).ChkPos({0, 0}), 0);
}

}  // namespace
