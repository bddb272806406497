// Sweeping polygon figures into polyhedra, and the conversions of figures and the vertical
// test through a point conversion.
#include "shape_support.h"

namespace {

using A = BIFC_RepTestAccess;
using V = BIFC_CVect;

class Sweeps : public bifctest::Test {};

// The outline is closed by repeating its first point, so four corners make five points. It starts
// and ends at the origin, so reversing it turns its sense, seen from +Z, without moving the start.
BIFC_CSweptFigP square(bool counterClockwise, const V& sweep) {
  BIFC_CSweptFigP f;
  f.vBasePoint = {{0, 0, 0, 3}, {1, 0, 0, 3}, {1, 1, 0, 3}, {0, 1, 0, 3}, {0, 0, 0, 3}};
  if (!counterClockwise) std::reverse(f.vBasePoint.begin(), f.vBasePoint.end());
  f.sSweepVect = sweep;
  return f;
}

TEST_F(Sweeps, SquareSweepsIntoSixOutwardFacesWhicheverWayItRuns) {
  // Two of the four cases (ccw with dz 1, clockwise with dz -1) sweep towards the side the
  // outline's normal points to, the other two against it. The faces must turn outward in all of
  // them.
  for (bool ccw : {true, false})
    for (double dz : {1.0, -1.0}) {
      SCOPED_TRACE(::testing::Message() << "ccw " << ccw << " dz " << dz);
      BIFC_Polyhedron ph;
      ASSERT_TRUE(BIFC_CRepresentation::SweepP2Polyhedron(square(ccw, V(0, 0, dz, 3)), ph));
      ASSERT_EQ(ph.size(), 6u);
      for (const BIFC_Face& f : ph) {
        EXPECT_EQ(f.size(), 5u);
        EXPECT_TRUE(f.front() == f.back());
      }
      EXPECT_NEAR(shapetest::volume(ph), 1.0, 1e-12);   // positive: every face turns outward
      EXPECT_TRUE(shapetest::closed(ph));
      // Each face's normal points away from the solid's centre.
      const V centre(0.5, 0.5, dz / 2, 3);
      for (const BIFC_Face& f : ph) {
        V n;
        BIFC_CGeometry::GetFaceNormal(f, n);
        // Any point of a flat face gives the same product, so its first one will do. For dz 1 the
        // top face has f[0].z - centre.z = 1 - 0.5, positive along an upward normal.
        EXPECT_GT(n.Dot(f[0] - centre), 0);
      }
    }
}

TEST_F(Sweeps, ZeroSweepAndSweepWithinThePlane) {
  bifctest::Log log;
  BIFC_Polyhedron ph;
  // Without a depth the sweep still succeeds and gives the base outline as a single face.
  ASSERT_TRUE(BIFC_CRepresentation::SweepP2Polyhedron(square(true, V(0, 0, 0, 3)), ph));
  ASSERT_EQ(ph.size(), 1u);
  EXPECT_EQ(ph[0].size(), 5u);

  // An outline folded on one line (a wall's axis drawn as a thin polygon), swept upwards.
  BIFC_CSweptFigP line;
  // The points stand at z 0, 1 and 3 on one line. Only the extremes 0 and 3 become corners, and
  // the sweep of 5 along x carries them to the far side of one rectangle.
  line.vBasePoint = {{0, 0, 0, 3}, {0, 0, 1, 3}, {0, 0, 3, 3}, {0, 0, 0, 3}};
  line.sSweepVect = V(5, 0, 0, 3);
  ASSERT_TRUE(BIFC_CRepresentation::SweepP2Polyhedron(line, ph));
  // ph still held the face of the sweep before, so a count of 1 also shows that the call replaces
  // what the list contains.
  ASSERT_EQ(ph.size(), 1u);
  const V expected[] = {{0, 0, 0, 3}, {0, 0, 3, 3}, {5, 0, 3, 3}, {5, 0, 0, 3}, {0, 0, 0, 3}};
  ASSERT_EQ(ph[0].size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(ph[0][i] == expected[i]) << i;

  // Not one line: refused.
  BIFC_CSweptFigP bent;
  // These points span the plane x = 0 and the sweep along y lies in it, so there is neither a
  // solid nor a single line to sweep.
  bent.vBasePoint = {{0, 0, 0, 3}, {0, 0, 1, 3}, {0, 1, 1, 3}, {0, 0, 0, 3}};
  bent.sSweepVect = V(0, 5, 0, 3);
  EXPECT_FALSE(BIFC_CRepresentation::SweepP2Polyhedron(bent, ph));
  BIFC_CSweptFigP same;
  same.vBasePoint = {{2, 2, 0, 3}, {2, 2, 0, 3}};
  same.sSweepVect = V(0, 5, 0, 3);
  EXPECT_FALSE(BIFC_CRepresentation::SweepP2Polyhedron(same, ph));
  const std::string text = log.text();
  EXPECT_NE(text.find("sSweptP.sSweepVect Length(Depth) 0 (Output Base Only)"), std::string::npos);
  EXPECT_NE(text.find("Made Only 1 Surface"), std::string::npos);
  EXPECT_NE(text.find("sSweptP.vBasePoint[] Illegal State"), std::string::npos);
  EXPECT_NE(text.find("sSweptP.vBasePoint[] All Same Points"), std::string::npos);
}

TEST_F(Sweeps, FiguresConvertWithTheLengthFactor) {
  // The conversion reads this global factor each time it converts a point, so it has to be set
  // before toWorld runs.
  BIFC_CGeometry::SetLengthToMM(1000);
  BIFC_CSweptFigP p = square(true, V(0, 0, 3, 3));
  ASSERT_TRUE(A::toWorld(p));
  EXPECT_TRUE(p.vBasePoint[2] == V(1000, 1000, 0, 3));
  EXPECT_TRUE(p.sSweepVect == V(0, 0, 3000, 3));
  BIFC_CSweptFigA a;
  a.sCenter = V(1, 2, 0, 3);
  a.sArcStart = V(2, 2, 0, 3);
  a.sArcEnd = V(1, 3, 0, 3);
  a.dbRadius = 1;
  // The radii are plain numbers, not points, yet must grow by the same factor: 0.7 becomes 700.
  a.dbRadius2 = 0.7;
  a.sSweepVect = V(0, 0, 2.5, 3);
  ASSERT_TRUE(A::toWorld(a));
  EXPECT_TRUE(a.sArcEnd == V(1000, 3000, 0, 3));
  EXPECT_DOUBLE_EQ(a.dbRadius, 1000);
  EXPECT_DOUBLE_EQ(a.dbRadius2, 700);
  EXPECT_TRUE(a.sSweepVect == V(0, 0, 2500, 3));
}

TEST_F(Sweeps, VerticalOnlyAlongZ) {
  // Extrusions along (0, 0, 1) and along (1, 1, 0).
  bifctest::Model m(std::string(shapetest::kHead) +
                    "#7=IFCRECTANGLEPROFILEDEF(.AREA.,$,#6,10.,10.);\n#8=IFCDIRECTION((1.,1.,0.));\n"
                    "#9=IFCEXTRUDEDAREASOLID(#7,#4,#2,100.);\n#10=IFCEXTRUDEDAREASOLID(#7,#4,#8,100.);\n"
                    "#11=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#9));\n"
                    "#12=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#10));\n");
  // Both solids share profile, placement and depth and differ only in direction: #2 runs along z,
  // while #8 has no z part and lies in the profile's own plane.
  BIFC_CRepresentation up(m[11]), slant(m[12]);
  EXPECT_TRUE(A::isVertical(up));
  EXPECT_FALSE(A::isVertical(slant));
  // Not perpendicular to its profile either.
  ASSERT_NE(slant.GetOnly1SweptItem(), nullptr);
  EXPECT_FALSE(slant.GetOnly1SweptItem()->IsPerpendicularExtrude());
}

}  // namespace
