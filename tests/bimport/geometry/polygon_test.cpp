// Polygon and outline helpers: normals, orientation, convexity, planes, segment-plane meetings,
// merged and parallel sides, the trapezoid and rectangle fitting, fillets and box faces.
#include <cmath>
#include "bform.h"
#include "ifc_fixture.h"

namespace {

using V = BIFC_CVect;
using G = BIFC_CGeometry;

class Polygons : public bifctest::Test {};

std::vector<V> square(bool ccw) {
  std::vector<V> p{V(0, 0, 0, 3), V(10, 0, 0, 3), V(10, 10, 0, 3), V(0, 10, 0, 3), V(0, 0, 0, 3)};
  if (!ccw) std::reverse(p.begin(), p.end());
  return p;
}

TEST_F(Polygons, NormalOrientationConvexityAndPlane) {
  V n;
  G::GetFaceNormal(square(true), n);
  EXPECT_NEAR(n.z, 1, 1e-12);
  G::GetFaceNormal(square(false), n);
  EXPECT_NEAR(n.z, -1, 1e-12);
  EXPECT_EQ(G::GetSurfaceDirect(square(true), V(0, 0, 5, 3)), 1);
  EXPECT_EQ(G::GetSurfaceDirect(square(true), V(0, 0, -1, 3)), -1);
  EXPECT_EQ(G::GetSurfaceDirect(square(true), V(1, 0, 0, 3)), 0);
  EXPECT_EQ(G::GetSurfaceDirect({V(0, 0, 0, 3), V(1, 0, 0, 3), V(0, 0, 0, 3)}, V(0, 0, 1, 3)), 0);   // 3 points
  EXPECT_TRUE(G::CheckFaceConvex(square(true), n));
  const std::vector<V> ell{V(0, 0, 0, 3), V(10, 0, 0, 3), V(10, 5, 0, 3), V(5, 5, 0, 3), V(5, 10, 0, 3),
                           V(0, 10, 0, 3), V(0, 0, 0, 3)};
  EXPECT_FALSE(G::CheckFaceConvex(ell, n));
  // A plane 7 above the ground, tilted nowhere.
  std::vector<V> lifted = square(true);
  for (V& v : lifted) v.z = 7;
  BIFC_CAxis2Placement pos;
  double a, b, c, d;
  ASSERT_TRUE(G::GetPlaneConstants(lifted, pos, a, b, c, d));
  EXPECT_NEAR(c, 1, 1e-12);
  EXPECT_NEAR(d, -7, 1e-12);
  lifted.pop_back();
  EXPECT_FALSE(G::GetPlaneConstants(lifted, pos, a, b, c, d));   // not closed
}

TEST_F(Polygons, SegmentMeetsPlaneWithinItsEnds) {
  struct Case {
    V p1, p2;
    bool meets;
    double z;
  } cases[] = {{V(0, 0, 0, 3), V(0, 0, 10, 3), true, 4}, {V(0, 0, 0, 3), V(0, 0, 4, 3), true, 4},   // ends on it
               {V(0, 0, 5, 3), V(0, 0, 10, 3), false, 4}, {V(0, 0, 0, 3), V(10, 0, 0, 3), false, 0}};
  for (const auto& c : cases) {
    V x;
    EXPECT_EQ(G::GetXptSegPlane(0, 0, 1, -4, c.p1, c.p2, x), c.meets);
    if (c.meets) {
      EXPECT_NEAR(x.z, c.z, 1e-12);
    }
  }
}

TEST_F(Polygons, CollinearSidesMergeToTheirSpan) {
  std::vector<tagRVCT3> segs{{{0, 0, 0}, {4, 0, 0}}, {{0, 5, 0}, {9, 5, 0}}, {{4, 0, 0}, {10, 0, 0}}, {{-2, 0, 0}, {0, 0, 0}}};
  bifctest::Log log;
  const tagRVCT3 merged = G::Get1Seg(segs);
  EXPECT_EQ(merged.s.x, -2);
  EXPECT_EQ(merged.e.x, 10);
  ASSERT_EQ(segs.size(), 1u);   // only the parallel side on another line stays
  EXPECT_EQ(segs[0].s.y, 5);
  EXPECT_EQ(log.count("Modified 3 Segs To 1"), 1);
}

TEST_F(Polygons, TrapezoidOfARectangleAndOfAnLShape) {
  std::vector<tagRPT3> rect{{0, 0, 0}, {100, 0, 0}, {100, 20, 0}, {0, 20, 0}};   // open: closed in place
  std::vector<tagRPT3> out;
  double t = 0;
  ASSERT_EQ(G::GetTrapezoid(rect, out, t), 4);
  EXPECT_EQ(rect.size(), 5u);
  EXPECT_NEAR(t, 20, 1e-12);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(out[1].x, 100);
  EXPECT_EQ(out[2].x, 100);   // the shorter side starts at the end nearer the longer one's end
  EXPECT_EQ(out[2].y, 20);

  // An L: the pair of parallel sides farthest apart along the longest side is kept.
  std::vector<tagRPT3> ell{{0, 0, 0}, {300, 0, 0}, {300, 50, 0}, {50, 50, 0}, {50, 200, 0}, {0, 200, 0}, {0, 0, 0}};
  bifctest::Log log;
  ASSERT_EQ(G::GetTrapezoid(ell, out, t), 4);
  // The bottom (300 long) pairs with the top at y = 200, the farthest of its parallels.
  EXPECT_NEAR(t, 200, 1e-9);
  EXPECT_EQ(out[0].x, 0);
  EXPECT_EQ(out[1].x, 300);
  EXPECT_EQ(out[2].y, 200);
  const std::string text = log.text();
  EXPECT_NE(text.find("Dropped 1 Seg(s)"), std::string::npos);
  EXPECT_NE(text.find("Modified 6 Points To Trapezoid"), std::string::npos);
}

TEST_F(Polygons, RightTriangleBecomesARectangle) {
  std::vector<tagRPT3> tri{{0, 0, 0}, {40, 0, 0}, {0, 30, 0}, {0, 0, 0}};
  std::vector<tagRPT3> out;
  double t = 0;
  ASSERT_EQ(G::GetTrapezoid(tri, out, t), 3);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].x, 0);   // the right angle in the middle
  EXPECT_EQ(out[1].y, 0);
  bifctest::Log log;
  ASSERT_TRUE(G::GetRectPoints(tri, out, t));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_NEAR(std::fabs(out[3].x) + std::fabs(out[3].y), 70, 1e-9);   // the corner (40, 30)
  EXPECT_EQ(log.count("Modified Triangle To Rectangle"), 1);
  std::vector<tagRPT3> flat{{0, 0, 0}, {40, 0, 0}, {10, 30, 0}};
  EXPECT_EQ(G::GetTrapezoid(flat, out, t), 0);   // no right angle
  std::vector<tagRPT3> two{{0, 0, 0}, {1, 0, 0}};
  EXPECT_EQ(G::GetTrapezoid(two, out, t), 0);
}

TEST_F(Polygons, RectangleAroundATrapezoid) {
  std::vector<tagRPT3> trap{{0, 0, 0}, {100, 0, 0}, {80, 20, 0}, {20, 20, 0}, {0, 0, 0}};
  std::vector<tagRPT3> out;
  double t = 0;
  ASSERT_TRUE(G::GetRectPoints(trap, out, t));
  ASSERT_EQ(out.size(), 4u);
  // The rectangle spans both parallel sides: 0 to 100 at heights 0 and 20.
  double minX = 1e9, maxX = -1e9;
  for (const auto& p : out) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  EXPECT_NEAR(minX, 0, 1e-9);
  EXPECT_NEAR(maxX, 100, 1e-9);
  EXPECT_NEAR(t, 20, 1e-9);
}

TEST_F(Polygons, FilletArcTouchesBothSides) {
  std::vector<V> arc;
  ASSERT_TRUE(G::GetFilletPoints({0, 10, 3}, {0, 0, 3}, {10, 0, 3}, 5, arc));
  ASSERT_GE(arc.size(), 3u);
  for (const V& p : arc) {
    EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 5, 1e-9);
    EXPECT_EQ(p.z, 3);
  }
  EXPECT_NEAR(arc.front().x, 0, 1e-9);   // from the first side to the second
  EXPECT_NEAR(arc.front().y, 5, 1e-9);
  EXPECT_NEAR(arc.back().x, 5, 1e-9);
  EXPECT_NEAR(arc.back().y, 0, 1e-9);
  arc.clear();
  EXPECT_FALSE(G::GetFilletPoints({0, 10, 0}, {0, 0, 0}, {10, 0, 0}, 20, arc));   // larger than the sides
  EXPECT_FALSE(G::GetFilletPoints({0, 0, 0}, {0, 0, 0}, {10, 0, 0}, 2, arc));     // a side without length
}

TEST_F(Polygons, BoxFaceIsClippedToTheBox) {
  B_CForm box, bottom, top;
  box.Poly3() = {{0, 0, 30}, {100, 0, 30}, {100, 50, 30}, {0, 50, 30}, {0, 0, 30}};
  top.Poly3() = {{-10, 0, 40}, {110, 0, 40}, {110, 60, 40}, {-10, 60, 40}};
  bottom.Poly3() = {{-10, 0, 0}, {110, 0, 0}, {110, 60, 0}, {-10, 60, 0}};
  double height = 0;
  bifctest::Log log;
  G::ClipBoudingBox(box, 20, bottom, top, height);
  EXPECT_EQ(height, 20);   // top brought down to 30, bottom up to 30 - 20
  ASSERT_EQ(top.Poly3().size(), 5u);
  ASSERT_EQ(bottom.Poly3().size(), 5u);
  for (const auto& p : top.Poly3()) {
    EXPECT_EQ(p.z, 30);
    EXPECT_GE(p.x, -1e-9);
    EXPECT_LE(p.x, 100 + 1e-9);
    EXPECT_LE(p.y, 50 + 1e-9);
  }
  EXPECT_EQ(bottom.Poly3()[0].z, 10);
  const std::string text = log.text();
  for (const char* line : {"Adjusted Ceil", "Adjusted Bottom", "Adjusted Back", "Adjusted Left", "Adjusted Right"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.find("Adjusted Front"), std::string::npos);
}

}  // namespace
