// Clipping of swept solids by half spaces on small models, and the kernel's closedness check.
#include "BIFC_CClipping.h"
#include "shape_support.h"

namespace {

using bifctest::Model;
using A = BIFC_RepTestAccess;
using V = BIFC_CVect;

// The tests write small IFC models as text, have the figure of one representation item made
// through A::getFig, and measure what comes out. Most go through clip(), which puts the common box
// in front of the entities of the test and hands back the result code, the ability level and the
// figure lists. A clip that works and one that gives up can both return 2 with a closed solid, so
// volume, level and log lines are read together to tell them apart. The closedness check is also
// run directly, on a swept cube and on damaged copies of it.
class Clipping : public bifctest::Test {};

// A 400 x 200 box from z 0 to 3000 (#11), and the planes #30 (z = 1500, normal up) and #31
// (z = 5000, normal up).
const std::string kBox = std::string(shapetest::kHead) +
                         "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#6,400.,200.);\n#11=IFCEXTRUDEDAREASOLID(#10,#4,#2,3000.);\n"
                         "#20=IFCCARTESIANPOINT((0.,0.,1500.));\n#21=IFCAXIS2PLACEMENT3D(#20,#2,#3);\n#30=IFCPLANE(#21);\n"
                         "#22=IFCCARTESIANPOINT((0.,0.,5000.));\n#23=IFCAXIS2PLACEMENT3D(#22,#2,#3);\n#31=IFCPLANE(#23);\n";

// Everything a test looks at after clip() has returned: result is the return value of getFig, and
// level is the ability level of the whole representation, not of a single operand.
struct Clipped {
  int result;
  int level;
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
};

// The extra entities must define #rep and must not reuse a number of kBox or kHead. Only item 0 is
// drawn, so a representation under test lists its clip first. The model and the representation are
// local and end with the call.
Clipped clip(const std::string& extra, long rep = 50) {
  Model m(kBox + extra);
  BIFC_CRepresentation r(m[rep]);
  Clipped c;
  c.result = A::getFig(r, 0, c.figs, c.polys);
  // Asked after getFig, so it is the level that holds once the clip has been tried.
  c.level = r.AbilityLevel();
  return c;
}

// Agreement .T. puts the half space on the side against the plane's normal, here z < 1500. The
// difference takes that side away, and z 1500 to 3000 remains.
TEST_F(Clipping, HorizontalPlaneThroughTheMiddleKeepsTheUpperHalf) {
  const Clipped c = clip("#40=IFCHALFSPACESOLID(#30,.T.);\n#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#40);\n"
                         "#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
  // 2 is the code that comes with a filled polyhedron list. The two ASSERTs stop the test before
  // polys[0] is read from an empty list.
  ASSERT_EQ(c.result, 2);
  ASSERT_EQ(c.polys.size(), 1u);
  const BIFC_Polyhedron& ph = c.polys[0];
  // The uncut box has six faces too, since the cap merely takes the place of the bottom. The count
  // alone proves no cut; the volume of 120,000,000 and the lower bound of 1500 do.
  EXPECT_EQ(ph.size(), 6u);   // top, four halved sides, the new cap
  EXPECT_NEAR(shapetest::volume(ph), 400.0 * 200 * 1500, 1e-3);
  EXPECT_TRUE(shapetest::closed(ph));
  V lo, hi;
  shapetest::bounds(ph, lo, hi);
  EXPECT_NEAR(lo.z, 1500, 1e-9);
  EXPECT_NEAR(hi.z, 3000, 1e-9);
  EXPECT_EQ(c.level, 90);
  EXPECT_TRUE(CheckPolyhedron(ph));
}

// The same plane with the flag turned: now the half space is z > 1500 and the lower part stays.
TEST_F(Clipping, AgreementFalseKeepsTheLowerHalf) {
  const Clipped c = clip("#40=IFCHALFSPACESOLID(#30,.F.);\n#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#40);\n"
                         "#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
  ASSERT_EQ(c.result, 2);
  ASSERT_EQ(c.polys.size(), 1u);
  EXPECT_NEAR(shapetest::volume(c.polys[0]), 400.0 * 200 * 1500, 1e-3);
  V lo, hi;
  shapetest::bounds(c.polys[0], lo, hi);
  // Both halves have the same volume, so this bound is what shows that the right one was kept.
  EXPECT_NEAR(hi.z, 1500, 1e-9);
  EXPECT_TRUE(shapetest::closed(c.polys[0]));
}

// With .F. the half space of #31 is z > 5000, clear of a box that ends at 3000, so nothing is
// taken away. With .T. it would hold the whole box.
TEST_F(Clipping, PlaneBesideTheSolidKeepsEveryFaceAsItWas) {
  const Clipped c = clip("#40=IFCHALFSPACESOLID(#31,.F.);\n#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#40);\n"
                         "#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
  ASSERT_EQ(c.result, 2);
  ASSERT_EQ(c.polys.size(), 1u);
  EXPECT_EQ(c.polys[0].size(), 6u);
  EXPECT_NEAR(shapetest::volume(c.polys[0]), 400.0 * 200 * 3000, 1e-3);
  // A cut that removes nothing still counts as a full success. The fallback tests further down get
  // the same volume, 240,000,000, but a level of at most 20.
  EXPECT_EQ(c.level, 90);
}

// #42 takes the result of #41 as its first operand, so representation 50 shows one cut and 51
// both. Each normal points down into the part that stays; for #61 the removed side is x + z >
// 2000.
TEST_F(Clipping, SlopedPlaneCutsAGableAndNestedClipsCutTwice) {
  // Planes through (0, 0, 2000) rising at 45 degrees from either side of x = 0.
  const std::string planes =
      "#60=IFCCARTESIANPOINT((0.,0.,2000.));\n#61=IFCDIRECTION((-0.70710678,0.,-0.70710678));\n"
      "#62=IFCDIRECTION((0.70710678,0.,-0.70710678));\n#63=IFCAXIS2PLACEMENT3D(#60,#61,$);\n"
      "#64=IFCAXIS2PLACEMENT3D(#60,#62,$);\n#65=IFCPLANE(#63);\n#66=IFCPLANE(#64);\n"
      "#67=IFCHALFSPACESOLID(#65,.T.);\n#68=IFCHALFSPACESOLID(#66,.T.);\n"
      "#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#67);\n#42=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#68);\n"
      "#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n#51=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#42));\n";
  // One cut: z <= 2000 - x, over x from -200 to 200: volume = 200 * 400 * 2000.
  const Clipped one = clip(planes, 50);
  ASSERT_EQ(one.result, 2);
  // The cut height falls from 2200 at x = -200 to 1800 at x = 200, on average 2000, which gives
  // 160,000,000.
  EXPECT_NEAR(shapetest::volume(one.polys[0]), 200.0 * 400 * 2000, 1e-2);
  EXPECT_TRUE(shapetest::closed(one.polys[0]));
  EXPECT_EQ(one.level, 90);
  // Both: z <= 2000 - |x|: volume = 200 * (400 * 2000 - 200 * 200).
  const Clipped two = clip(planes, 51);
  ASSERT_EQ(two.result, 2);
  ASSERT_EQ(two.polys.size(), 1u);
  // The height is 2000 at the ridge and 1800 at both sides, on average 1900: 400 * 1900 * 200 =
  // 152,000,000.
  EXPECT_NEAR(shapetest::volume(two.polys[0]), 200.0 * (400 * 2000 - 200 * 200), 1e-2);
  EXPECT_TRUE(shapetest::closed(two.polys[0]));
  V lo, hi;
  shapetest::bounds(two.polys[0], lo, hi);
  EXPECT_NEAR(hi.z, 2000, 1e-6);
  EXPECT_EQ(two.level, 90);
}

// A bounding box is a valid entity but no half space. The caller still gets a result of 2 and a
// whole solid, so only the level and the log tell that the clip was not carried out.
TEST_F(Clipping, SecondOperandThatIsNoHalfSpaceGivesTheUncutSolid) {
  // Made before clip() so that the lines written while the model is read and cut are there to be
  // searched.
  bifctest::Log log;
  const Clipped c = clip("#40=IFCBOUNDINGBOX(#1,1.,1.,1.);\n#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#40);\n"
                         "#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
  EXPECT_EQ(c.result, 2);   // the swept solid as its polyhedron, uncut
  ASSERT_EQ(c.polys.size(), 1u);
  EXPECT_NEAR(shapetest::volume(c.polys[0]), 400.0 * 200 * 3000, 1e-3);
  EXPECT_LE(c.level, 20);
  const std::string text = log.text();
  // Two separate lines are expected: the first names the operand that was refused, the second
  // tells what was put out in its place.
  EXPECT_NE(text.find("BIFC_CBooleanClippingResult_CItem::constructor() : SecondOperand Not IfcHalfSpaceSolid"),
            std::string::npos);
  EXPECT_NE(text.find("Unsupported Situation Occurred In Clip Proc. Output Simple 1st Operand Only."),
            std::string::npos);
}

// The outer half space #42 is a good one and would halve the box. It is not applied to an inner
// result that fell back, so the volume stays 240,000,000 instead of 120,000,000.
TEST_F(Clipping, NestedClipWhoseInnerClipFellBackFallsBackToo) {
  bifctest::Log log;
  const Clipped c = clip("#40=IFCBOUNDINGBOX(#1,1.,1.,1.);\n#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#40);\n"
                         "#42=IFCHALFSPACESOLID(#30,.T.);\n#43=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#41,#42);\n"
                         "#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#43));\n");
  EXPECT_EQ(c.result, 2);   // the inner result swept into a solid, uncut
  ASSERT_EQ(c.polys.size(), 1u);
  EXPECT_NEAR(shapetest::volume(c.polys[0]), 400.0 * 200 * 3000, 1e-3);
  EXPECT_LE(c.level, 20);
  // One line for the inner clip and one for the outer.
  EXPECT_EQ(log.count("Unsupported Situation Occurred In Clip Proc."), 2);
}

// The footprint reaches from -200 to 200 in x and -100 to 100 in y, wholly inside the boundary, so
// the boundary limits nothing and the result equals that of the plain plane.
TEST_F(Clipping, PolygonalBoundaryAroundTheWholeFootprintCutsAsAPlane) {
  bifctest::Log log;
  // The boundary square of 1000 around the box's 400 x 200 footprint, in the plane z = 1500.
  const Clipped c = clip(
      "#70=IFCCARTESIANPOINT((-500.,-500.));\n#71=IFCCARTESIANPOINT((500.,-500.));\n"
      "#72=IFCCARTESIANPOINT((500.,500.));\n#73=IFCCARTESIANPOINT((-500.,500.));\n"
      "#74=IFCPOLYLINE((#70,#71,#72,#73,#70));\n#75=IFCPOLYGONALBOUNDEDHALFSPACE(#30,.T.,#4,#74);\n"
      "#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#75);\n#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
  ASSERT_EQ(c.result, 2);
  EXPECT_NEAR(shapetest::volume(c.polys[0]), 400.0 * 200 * 1500, 1e-3);
  // The volume would be the same without the shortcut; this line shows that it was taken.
  EXPECT_EQ(log.count("Polygonal -> Plane"), 1);
}

TEST_F(Clipping, PolygonalBoundaryOverPartOfTheFootprintCutsAStep) {
  // The boundary covers x >= 0 of the box: there the box is cut down to z <= 1500 (agreement
  // false keeps the side against the normal).
  const Clipped c = clip(
      "#70=IFCCARTESIANPOINT((0.,-500.));\n#71=IFCCARTESIANPOINT((500.,-500.));\n"
      "#72=IFCCARTESIANPOINT((500.,500.));\n#73=IFCCARTESIANPOINT((0.,500.));\n"
      "#74=IFCPOLYLINE((#70,#71,#72,#73,#70));\n#75=IFCPOLYGONALBOUNDEDHALFSPACE(#30,.F.,#4,#74);\n"
      "#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#75);\n#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
  // Neither the code nor the number of solids is fixed here: the step may come as one polyhedron
  // or as several, so the volumes are added up.
  ASSERT_GT(c.result, 0);
  double v = 0;
  for (const BIFC_Polyhedron& ph : c.polys) {
    EXPECT_TRUE(shapetest::closed(ph));
    v += shapetest::volume(ph);
  }
  // The half x < 0 keeps its full height, 120,000,000, and the half x >= 0 is cut to 1500,
  // 60,000,000. An empty list would leave v at 0 and fail here.
  EXPECT_NEAR(v, 200.0 * 200 * 3000 + 200.0 * 200 * 1500, 1e-2);
  EXPECT_TRUE(c.level == 90 || c.level == 55) << c.level;
}

// The corner (100, 0) points inwards and makes the boundary concave. It lies within the footprint,
// so the boundary cannot be treated as a plain plane either, and the whole box is put out.
TEST_F(Clipping, NonConvexBoundaryGivesTheUncutSolid) {
  bifctest::Log log;
  const Clipped c = clip(
      "#70=IFCCARTESIANPOINT((0.,-500.));\n#71=IFCCARTESIANPOINT((500.,-500.));\n"
      "#72=IFCCARTESIANPOINT((100.,0.));\n#73=IFCCARTESIANPOINT((500.,500.));\n#76=IFCCARTESIANPOINT((0.,500.));\n"
      "#74=IFCPOLYLINE((#70,#71,#72,#73,#76,#70));\n#75=IFCPOLYGONALBOUNDEDHALFSPACE(#30,.F.,#4,#74);\n"
      "#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#75);\n#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
  ASSERT_EQ(c.result, 2);
  ASSERT_EQ(c.polys.size(), 1u);
  EXPECT_NEAR(shapetest::volume(c.polys[0]), 400.0 * 200 * 3000, 1e-3);
  EXPECT_LE(c.level, 20);
  EXPECT_EQ(log.count("CheckFaceConvex(m_pSecondOperand's Base) Failed."), 1);
}

// Sweeping the closed unit square by 1 gives a cube that passes. Each damaged version is a copy,
// so ph stays whole for the next one.
TEST_F(Clipping, CheckFindsTheOpenEdges) {
  BIFC_CSweptFigP f;
  f.vBasePoint = {{0, 0, 0, 3}, {1, 0, 0, 3}, {1, 1, 0, 3}, {0, 1, 0, 3}, {0, 0, 0, 3}};
  f.sSweepVect = V(0, 0, 1, 3);
  BIFC_Polyhedron ph;
  ASSERT_TRUE(BIFC_CRepresentation::SweepP2Polyhedron(f, ph));
  EXPECT_TRUE(CheckPolyhedron(ph));
  bifctest::Log log;
  BIFC_Polyhedron open = ph;
  // Without this face its four edges belong to one face only.
  open.pop_back();
  EXPECT_FALSE(CheckPolyhedron(open));
  // Counted before the later checks, so that the line belongs to this call alone.
  EXPECT_EQ(log.count("RemoveRedundancy() Failed."), 1);
  // One face turned back leaves its four edges doubled.
  BIFC_Polyhedron turned = ph;
  // The face keeps its place and only its direction changes, so a check that merely counted the
  // faces at an edge would miss it.
  std::reverse(turned[1].begin(), turned[1].end());
  EXPECT_FALSE(CheckPolyhedron(turned));
  EXPECT_FALSE(CheckPolyhedron(BIFC_Polyhedron(ph.begin(), ph.begin() + 3)));
}

}  // namespace

namespace {

// #40 is its own first and second operand; #42, #43 and #44 form a ring through a mapped item.
// Following either without a limit would never end.
TEST_F(Clipping, ItemsThatReferToThemselvesAreCutOff) {
  bifctest::Log log;
  Model m(std::string(shapetest::kHead) +
          "#40=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#40,#40);\n#41=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#40));\n"
          "#42=IFCREPRESENTATIONMAP(#4,#43);\n#43=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#44));\n"
          "#44=IFCMAPPEDITEM(#42,#45);\n#45=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,$,$);\n");
  for (long n : {41L, 43L}) {
    BIFC_CRepresentation rep(m[n]);
    EXPECT_EQ(rep.AbilityLevel(), 0) << n;
    EXPECT_EQ(rep.GetOnly1SweptItem(), nullptr);
    BIFC_SweptFigList figs;
    BIFC_PolyhedronList polys;
    EXPECT_LE(A::getFig(rep, 0, figs, polys), 0) << n;
  }
  // One line for each of the two loops, although #40 names itself twice.
  EXPECT_EQ(log.count("Items Nested Too Deep"), 2);
}

// The enclosure affects the level of the half space, 100 with a usable box and 13 without, but not
// the cut: the upper half remains in all three cases.
TEST_F(Clipping, BoxedHalfSpaceCutsByItsPlaneAndNeedsABox) {
  const struct {
    const char* enclosure;
    int halfLevel;
    // nullptr skips the log check for that case.
    const char* logged;
  } cases[] = {
      {"#45=IFCBOUNDINGBOX(#1,1000.,1000.,1000.);", 100, nullptr},
      {"#45=IFCTEXTLITERAL('x',#4,.LEFT.);", 13, "Enclosure Not IfcBoundingBox"},
      {"#45=IFCBOUNDINGBOX($,1000.,1000.,1000.);", 13, "m_pBoundingBox Illegal IfcBoundingBox"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enclosure);
    bifctest::Log log;   // each case its own log: the log reports an entity once
    Model m(kBox + c.enclosure + "\n#40=IFCBOXEDHALFSPACE(#30,.T.,#45);\n"
                   "#41=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#40);\n"
                   "#50=IFCSHAPEREPRESENTATION($,'Body','Clipping',(#41));\n");
    BIFC_CRepresentation rep(m[50]);
    // The cast is unchecked. It holds because the only item of #50 is the clipping result #41; a
    // change to the model must keep that.
    const auto* item = static_cast<const BIFC_CBooleanClippingResult_Item*>(rep.GetItem(0));
    ASSERT_NE(item->SecondOperand(), nullptr);
    EXPECT_EQ(item->SecondOperand()->m_nKind, BIFC_CHalfSpaceSolid_Item::HALF_BOXED);
    EXPECT_EQ(item->SecondOperand()->AbilityLevel(), c.halfLevel);
    BIFC_SweptFigList figs;
    BIFC_PolyhedronList polys;
    ASSERT_EQ(A::getFig(rep, 0, figs, polys), 2);
    EXPECT_NEAR(shapetest::volume(polys[0]), 400.0 * 200 * 1500, 1e-3);   // the box is not used
    if (c.logged) {
      EXPECT_EQ(log.count(c.logged), 1);
    }
  }
}

}  // namespace
