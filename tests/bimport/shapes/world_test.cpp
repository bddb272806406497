// Figures of a product's representation in world millimetres: through the product's placement
// chain under its storey and the project's length factor, on a small model in metres and on
// a clipped wall of the shared files.
#include "../project/project_fixture.h"
#include "BIFC_CProductTree.h"
#include "BIFC_CRepresentation.h"
#include "B_CIfcFile.h"
#include "bgbifc.h"
#include "shape_support.h"
#include "shared_data.h"

namespace {

using V = BIFC_CVect;

class World : public bifcproj::Test {
 protected:
  // The storey node of that name below the project's trees.
  static BIFC_CProductTree* storey(BIFC_CProductTree* node, const char* name) {
    if (node->Product().GetType() == BIFC_CProduct::STOREY && node->Attr().Name == name) return node;
    for (BIFC_CProductTree* c : node->Children())
      if (BIFC_CProductTree* s = storey(c, name)) return s;
    return nullptr;
  }
};

TEST_F(World, WallInMetresComesOutInMillimetresAlongItsPlacementChain) {
  // The wall of the model (placed at (1, 2, 0) on 1F, the building at (0, 10, 0) on the site at
  // (100, 0, 0)) gets a 4 x 0.2 rectangle at (0.5, 0, 0) extruded 3, and a column of radius 0.3.
  const std::string extra =
      "#84=IFCPRODUCTDEFINITIONSHAPE($,$,(#85,#96));\n#85=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#86));\n"
      "#86=IFCEXTRUDEDAREASOLID(#87,#88,#89,3.);\n#87=IFCRECTANGLEPROFILEDEF(.AREA.,$,#91,4.,0.2);\n"
      "#88=IFCAXIS2PLACEMENT3D(#92,$,$);\n#89=IFCDIRECTION((0.,0.,1.));\n#91=IFCAXIS2PLACEMENT2D(#93,$);\n"
      "#92=IFCCARTESIANPOINT((0.5,0.,0.));\n#93=IFCCARTESIANPOINT((0.,0.));\n"
      "#96=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#97));\n#97=IFCEXTRUDEDAREASOLID(#98,#88,#89,3.);\n"
      "#98=IFCCIRCLEPROFILEDEF(.AREA.,$,#91,0.3);\n";
  std::string m = bifcproj::model("#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);", extra);
  m.replace(m.find("#81,$,$);"), 9, "#81,#84,$);");
  BIFC_CProject project;
  BGB_CIFCImportSet set(write(m).c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  BIFC_CProductTree* node = storey(project.Trees()[0], "1F");
  ASSERT_NE(node, nullptr);
  B_CIfcEntity wallEntity;
  ASSERT_TRUE(node->Product().GetElement(0, wallEntity));
  BIFC_CProduct wall(wallEntity, &project);
  B_CIfcEntity shape;
  ASSERT_TRUE(wallEntity.GetAttrEntity("Representation", shape));
  std::vector<B_CIfcEntity> reps;
  ASSERT_TRUE(shape.GetAttrEntities("Representations", reps));
  ASSERT_EQ(reps.size(), 2u);

  BIFC_CRepresentation rep(reps[0]);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(rep.GetFig(wall, *node, 0, figs, polys), 1);
  ASSERT_EQ(figs.size(), 1u);
  const V expected[] = {{99500, 11900, 0, 3}, {103500, 11900, 0, 3}, {103500, 12100, 0, 3}, {99500, 12100, 0, 3}};
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(figs[0].vBasePoint[i] == expected[i]) << i;
  EXPECT_TRUE(figs[0].sSweepVect == V(0, 0, 3000, 3));
  BIFC_CSweptFigP p;
  ASSERT_TRUE(rep.GetSweptFig(wall, *node, false, p));
  EXPECT_TRUE(p.vBasePoint[2] == expected[2]);
  EXPECT_TRUE(rep.IsVertical(wall, *node));
  BIFC_CVect corner;
  ASSERT_TRUE(BIFC_CRepresentation::ToWorldCoord(wall, *node, V(0, 0, 0, 3), corner));
  EXPECT_TRUE(corner == V(101000, 12000, 0, 3));

  BIFC_CRepresentation column(reps[1]);
  BIFC_CSweptFigC c;
  ASSERT_TRUE(column.GetSweptFig(wall, *node, c));
  EXPECT_NEAR(c.dbRadius, 300, 1e-9);
  EXPECT_TRUE(c.sCenter == V(101500, 12000, 0, 3));
  EXPECT_TRUE(c.sSweepVect == V(0, 0, 3000, 3));
}

TEST_F(World, ClippedWallOfTheSharedFileStandsWhereItsPlacementPutsIt) {
  HS_NEED_SHARED_IFC();
  // export1.ifc: wall #163 placed at (16.408583, 20029.558, 0) with its X axis along -Y, on the
  // ground floor whose placements are all at the origin: local (x, y) goes to
  // (16.408583 + y, 20029.558 - x). Its trapezium runs x 0..10028.017, y 0..300; the roof
  // plane leaves z <= y + 2700.
  BIFC_CProject project;
  BGB_CIFCImportSet set((std::string(HS_IFC_DATA_DIR) + "/export1.ifc").c_str());
  ASSERT_EQ(project.Open(set, 2), 0);
  BIFC_CProductTree* node = storey(project.Trees()[0], "0. Ground Floor");
  ASSERT_NE(node, nullptr);
  B_CIfcEntity wallEntity;
  for (int i = 0; i < node->Product().GetElementCount(); ++i) {
    B_CIfcEntity e;
    if (node->Product().GetElement(i, e) && e.GetP21ID() == 163) wallEntity = e;
  }
  ASSERT_TRUE(wallEntity.IsValid());
  BIFC_CProduct wall(wallEntity, &project);
  B_CIfcEntity shape;
  std::vector<B_CIfcEntity> reps;
  ASSERT_TRUE(wallEntity.GetAttrEntity("Representation", shape));
  ASSERT_TRUE(shape.GetAttrEntities("Representations", reps));
  ASSERT_EQ(reps.size(), 2u);
  BIFC_CRepresentation rep(reps[1]);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(rep.GetFig(wall, *node, 0, figs, polys), 2);
  ASSERT_EQ(polys.size(), 1u);
  V lo, hi;
  shapetest::bounds(polys[0], lo, hi);
  EXPECT_NEAR(lo.x, 16.408583, 1e-3);
  EXPECT_NEAR(hi.x, 316.408583, 1e-3);
  EXPECT_NEAR(lo.y, 20029.558 - 10028.017, 1e-3);
  EXPECT_NEAR(hi.y, 20029.558, 1e-3);
  EXPECT_NEAR(lo.z, 0, 1e-6);
  EXPECT_NEAR(hi.z, 3000, 1e-3);
  // The placement turns the wall but keeps its volume and its faces turned outward.
  EXPECT_NEAR(shapetest::volume(polys[0]), 855000 * 10028.017 - 261e6, 1e3);
  EXPECT_EQ(rep.AbilityLevel(), 90);
}

}  // namespace
