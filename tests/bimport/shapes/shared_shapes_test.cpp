// Representations of the shared IFC files: the clipped walls of export1.ifc against volumes
// worked out from their profiles and planes, the brep of WallOnly.ifc, and every body
// representation of every file read and walked without failure.
#include "BIFC_CClipping.h"
#include "shape_support.h"
#include "shared_data.h"

namespace {

using bifctest::Model;
using A = BIFC_RepTestAccess;

class SharedShapes : public bifctest::Test {
 protected:
  void SetUp() override { HS_NEED_SHARED_IFC(); }
  static std::shared_ptr<const ifcsvr::Model> load(const char* file) {
    return Model::load(std::string(HS_IFC_DATA_DIR) + "/" + file);
  }
  static B_CIfcEntity at(const std::shared_ptr<const ifcsvr::Model>& m, long n) {
    return Model::entityOf(m, m->instanceByNumber(n));
  }
};

TEST_F(SharedShapes, WallCutByARoofPlane) {
  // export1.ifc #251: the trapezium (0,0) (10028.017,0) (9728.0173,300) (300,300) extruded 6000
  // upwards, minus the half space of the plane through (0,-1350,1350) with normal
  // (0,0.7071,-0.7071): what stays is z <= y + 2700, so the top rises from 2700 at y = 0 to 3000
  // at y = 300. Volume: integral over y of (10028.017 - 2y)(y + 2700) = 855000 W - 261e6.
  const auto m = load("export1.ifc");
  ASSERT_NE(m, nullptr);
  BIFC_CRepresentation rep(at(m, 251));
  ASSERT_EQ(rep.Type(), BIFC_CRepresentation::REP_CLIPPING);
  EXPECT_EQ(rep.AbilityLevel(), 30);   // before the cut
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 2);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].size(), 6u);
  EXPECT_NEAR(shapetest::volume(polys[0]), 855000 * 10028.017 - 261e6, 1e3);
  EXPECT_TRUE(shapetest::closed(polys[0]));
  BIFC_CVect lo, hi;
  shapetest::bounds(polys[0], lo, hi);
  EXPECT_NEAR(hi.z, 3000, 1e-3);
  EXPECT_NEAR(lo.z, 0, 1e-9);
  EXPECT_EQ(rep.AbilityLevel(), 90);
  CString text;
  EXPECT_FALSE(rep.GetErrorLogString(text));
}

TEST_F(SharedShapes, GableWallCutByTwoBoundedHalfSpaces) {
  // export1.ifc #438: the trapezium (0,0) (5979.1465,0) (5679.1465,300) (300,300) extruded
  // 6000, cut up to x = 2989.5732 by z <= x + 2700 and beyond it by z <= 8679.1464 - x: a
  // gable of ridge height 5689.5732 over the middle. Volume: integral over y of
  // w H - w^2 / 4 with w = 5979.1465 - 2y and H = 5689.5732 (numerically 7.272373e9).
  const auto m = load("export1.ifc");
  ASSERT_NE(m, nullptr);
  BIFC_CRepresentation rep(at(m, 438));
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 2);
  ASSERT_FALSE(polys.empty());
  double v = 0;
  BIFC_CVect lo, hi, top(0, 0, -1e300, 3);
  for (const BIFC_Polyhedron& ph : polys) {
    EXPECT_TRUE(shapetest::closed(ph));
    v += shapetest::volume(ph);
    shapetest::bounds(ph, lo, hi);
    if (hi.z > top.z) top = hi;
  }
  EXPECT_NEAR(v, 7272373044.95, 2e4);
  EXPECT_NEAR(top.z, 5689.5732, 1e-2);
  EXPECT_TRUE(rep.AbilityLevel() == 90 || rep.AbilityLevel() == 55) << rep.AbilityLevel();
}

TEST_F(SharedShapes, CurvedWallIsAnArcSectionAndItsBoundedCutsAreItsOwnPlanes) {
  // 06-03-01_windows_in_curved_wall_vw.ifc #9164: the half ring around (3000, 0) between the
  // radii 2925 and 3075 (from 180 to 360 degrees) extruded 2500 upwards; #9167 clips it by two
  // polygonal half spaces whose boundary (a fan around (3000, 0) of radius about 6000) holds
  // the whole footprint, on the planes z = 0 (keeping z >= 0) and z = 2500 (keeping below):
  // nothing is cut away. Volume of the ring: pi / 2 (3075^2 - 2925^2) 2500, a little less for
  // the sampled arcs.
  const auto m = load("06-03-01_windows_in_curved_wall_vw.ifc");
  ASSERT_NE(m, nullptr);
  bifctest::Log log;
  BIFC_CSweptAreaSolid_Item solid(at(m, 9164));
  EXPECT_EQ(solid.GetSweepBaseKind(), BIFC_CSweptFig::BASE_ARCW);
  EXPECT_EQ(solid.AbilityLevel(), 80);
  BIFC_CSweptFigA arc;
  ASSERT_TRUE(solid.GetSweptArcW(arc));
  EXPECT_TRUE(arc.sCenter == BIFC_CVect(3000, 0, 0, 3));
  EXPECT_DOUBLE_EQ(arc.dbRadius, 3075);
  EXPECT_DOUBLE_EQ(arc.dbRadius2, 2925);
  const BIFC_CVect ends[] = {{-75, 0, 0, 3}, {6075, 0, 0, 3}};
  EXPECT_TRUE((arc.sArcStart == ends[0] && arc.sArcEnd == ends[1]) || (arc.sArcStart == ends[1] && arc.sArcEnd == ends[0]));
  EXPECT_TRUE(arc.sSweepVect == BIFC_CVect(0, 0, 2500, 3));

  BIFC_CRepresentation rep(at(m, 9167));
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 2);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_TRUE(shapetest::closed(polys[0]));
  const double ring = M_PI / 2 * (3075.0 * 3075 - 2925.0 * 2925) * 2500;
  const double v = shapetest::volume(polys[0]);
  EXPECT_LT(v, ring);
  EXPECT_GT(v, 0.99 * ring);
  BIFC_CVect lo, hi;
  shapetest::bounds(polys[0], lo, hi);
  EXPECT_NEAR(lo.z, 0, 1e-6);
  EXPECT_NEAR(hi.z, 2500, 1e-6);
  EXPECT_NEAR(lo.x, -75, 1e-6);
  EXPECT_NEAR(hi.x, 6075, 1e-6);
  EXPECT_EQ(rep.AbilityLevel(), 90);
  EXPECT_EQ(log.count("Polygonal -> Plane"), 2);
}

TEST_F(SharedShapes, BrepWallIsOneClosedBox) {
  const auto m = load("WallOnly.ifc");
  ASSERT_NE(m, nullptr);
  BIFC_CRepresentation rep(at(m, 52));
  ASSERT_EQ(rep.Type(), BIFC_CRepresentation::REP_BREP);
  EXPECT_EQ(rep.AbilityLevel(), 90);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 2);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].size(), 6u);
  EXPECT_TRUE(CheckPolyhedron(polys[0]));
  EXPECT_NEAR(std::fabs(shapetest::volume(polys[0])), 5400.0 * 200 * 5000, 1);
}

TEST_F(SharedShapes, EveryBodyOfEveryFileReadsAndWalksToItsEnd) {
  const char* files[] = {"06-03-01_windows_in_curved_wall_vw.ifc", "AC90R1-niedriha-V2-2x3.ifc", "ac16_sjis.ifc",
                         "ac16_unicode.ifc", "export1.ifc", "WallOnly.ifc", "RioleringTestArkey.ifc"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const auto m = load(file);
    ASSERT_NE(m, nullptr);
    auto reps = m->instances("IfcShapeRepresentation");
    if (!reps) continue;
    int bodies = 0, clipped = 0;
    for (ifcsvr::Entity* e : reps->items()) {
      const B_CIfcEntity entity = Model::entityOf(m, e);
      BIFC_CRepresentation rep(entity);
      if (!BIFC_CRepresentation::IsBody(entity)) continue;
      ++bodies;
      rep.SetSweepVoidsOut(true);
      BIFC_SweptFigList figs;
      BIFC_PolyhedronList polys;
      unsigned step = 0;
      int r;
      while ((r = A::getFig(rep, step, figs, polys)) >= 0 && step < 1000) {
        EXPECT_GT(r, 0) << "#" << e->p21Id() << " step " << step;
        for (const BIFC_CSweptFigP& f : figs) EXPECT_GE(f.vBasePoint.size(), 4u) << "#" << e->p21Id();
        ++step;
      }
      EXPECT_LT(step, 1000u);
      if (rep.Type() == BIFC_CRepresentation::REP_CLIPPING) {
        ++clipped;
        EXPECT_GE(rep.AbilityLevel(), 55) << "#" << e->p21Id();
      }
      EXPECT_GT(rep.AbilityLevel(), 0) << "#" << e->p21Id();
    }
    EXPECT_GT(bodies, 0);
    if (std::string(file) == "export1.ifc") {
      EXPECT_EQ(clipped, 4);
    }
  }
}

}  // namespace
