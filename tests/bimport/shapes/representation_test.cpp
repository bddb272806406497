// Representations and their items on small models: kinds, levels and sentences, the swept
// figures of extrusions (also through mapped representations), faces and breps, bounding
// boxes, voids, revolutions and the walk over the output groups.
#include <cstdio>
#include "BIFC_CClipping.h"
#include "shape_support.h"

namespace {

using bifctest::Model;
using shapetest::kHead;
using A = BIFC_RepTestAccess;
using V = BIFC_CVect;

class Representations : public bifctest::Test {};

// A 400 x 200 rectangle extruded 3000 along Z with its position at (1000, 0, 0), as
// representation #20 of the given type.
std::string extrusion(const char* repType = "SweptSolid") {
  // kHead is turned into a std::string first so that each + appends text. The lines added here
  // refer to #2, #3 and #6 without defining them, so these must come from kHead. Tests that append
  // to the result have to keep clear of #7, #8, #10, #11 and #20, which are taken here.
  return std::string(kHead) +
         "#7=IFCCARTESIANPOINT((1000.,0.,0.));\n#8=IFCAXIS2PLACEMENT3D(#7,#2,#3);\n"
         "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#6,400.,200.);\n#11=IFCEXTRUDEDAREASOLID(#10,#8,#2,3000.);\n"
         "#20=IFCSHAPEREPRESENTATION($,'Body','" +
         repType + "',(#11));\n";
}

// The type is read from the third attribute of the representation whatever its letter case, and
// the static Type() must agree with the one stored in the object. Where the text maps to REP_NONE,
// as "Volume" does, the items are not built at all, although the list still names a solid that can
// be read.
TEST_F(Representations, TypeTextsAnyCaseAndUnknownTypesGiveNoItems) {
  const struct {
    const char* text;
    BIFC_CRepresentation::RepType type;
  } cases[] = {
      {"SweptSolid", BIFC_CRepresentation::REP_SWEPT_SOLID}, {"sweptsolid", BIFC_CRepresentation::REP_SWEPT_SOLID},
      {"BREP", BIFC_CRepresentation::REP_BREP},             {"Clipping", BIFC_CRepresentation::REP_CLIPPING},
      {"MappedRepresentation", BIFC_CRepresentation::REP_MAPPED}, {"Curve2D", BIFC_CRepresentation::REP_CURVE2D},
      {"BoundingBox", BIFC_CRepresentation::REP_BOUNDING_BOX}, {"Volume", BIFC_CRepresentation::REP_NONE},
      {"GeometricSet", BIFC_CRepresentation::REP_GEOMETRIC_SET},
      {"GeometricCurveSet", BIFC_CRepresentation::REP_GEOMETRIC_CURVE_SET},
      {"Annotation2D", BIFC_CRepresentation::REP_ANNOTATION2D}, {"SurfaceModel", BIFC_CRepresentation::REP_SURFACE_MODEL},
      {"SolidModel", BIFC_CRepresentation::REP_SOLID_MODEL},     {"csg", BIFC_CRepresentation::REP_CSG},
      {"AdvancedSweptSolid", BIFC_CRepresentation::REP_ADVANCED_SWEPT_SOLID},
      {"SectionedSpine", BIFC_CRepresentation::REP_SECTIONED_SPINE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The item is the same extrusion in each round, so a differing item count can come only from
    // the type text, not from the geometry.
    Model m(extrusion(c.text));
    BIFC_CRepresentation rep(m[20]);
    EXPECT_EQ(BIFC_CRepresentation::Type(m[20]), c.type);
    EXPECT_EQ(rep.Type(), c.type);
    EXPECT_EQ(rep.GetItemNum(), c.type == BIFC_CRepresentation::REP_NONE ? 0u : 1u);
    // This holds for "Volume" as well: being a body follows from the identifier 'Body' and does
    // not need a known type.
    EXPECT_TRUE(BIFC_CRepresentation::IsBody(m[20]));
  }
  // Not a shape representation at all: empty.
  Model m(extrusion());
  // #11 is the extruded solid itself, a valid entity but of the wrong kind. Its level of -1 and
  // reason of -3 differ from the 0 and -2 given by a representation whose one item is unsupported,
  // so callers can tell the two apart. Asking for item 0 gives null rather than failing.
  BIFC_CRepresentation notRep(m[11]);
  EXPECT_EQ(notRep.GetItemNum(), 0u);
  EXPECT_EQ(notRep.AbilityLevel(), -1);
  EXPECT_EQ(notRep.Reason(), -3);
  EXPECT_EQ(notRep.GetItem(0), nullptr);
}

// The profile is centred on its placement, so 400 x 200 covers x from -200 to 200 and y from -100
// to 100. The solid's position adds 1000 to x, giving 800 to 1200. No length factor is applied
// yet; the figure is still in the units of the file.
TEST_F(Representations, RectangleExtrusionGivesItsFigureBeforeWorldConversion) {
  Model m(extrusion());
  BIFC_CRepresentation rep(m[20]);
  ASSERT_EQ(rep.GetItemNum(), 1u);
  EXPECT_EQ(rep.AbilityLevel(), 100);
  EXPECT_EQ(rep.GetSweepBaseKind(), BIFC_CSweptFig::BASE_RECTANGLE);
  // The text is filled beforehand to show that a false return leaves the caller's string as it
  // was.
  CString text = "unchanged";
  EXPECT_FALSE(rep.GetErrorLogString(text));
  EXPECT_STREQ(text, "unchanged");
  const BIFC_CSweptAreaSolid_Item* item = rep.GetOnly1SweptItem();
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->IsPerpendicularExtrude());
  BIFC_CSweptFigP fig;
  // The flag false accepts straight-sided outlines only, and a rectangle qualifies. With true,
  // outlines sampled from curves are accepted too.
  ASSERT_TRUE(A::sweptFig(rep, false, fig));
  // Four corners give five points, because the outline is closed by repeating its first point. The
  // order is counterclockwise seen from above, and the order is checked as well as the positions.
  const V expected[] = {{800, -100, 0, 3}, {1200, -100, 0, 3}, {1200, 100, 0, 3}, {800, 100, 0, 3}, {800, -100, 0, 3}};
  ASSERT_EQ(fig.vBasePoint.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(fig.vBasePoint[i] == expected[i]) << i;
  EXPECT_TRUE(fig.sSweepVect == V(0, 0, 3000, 3));
  EXPECT_TRUE(A::isVertical(rep));
  V z;
  ASSERT_TRUE(A::zVect(rep, z));
  EXPECT_TRUE(z == V(0, 0, 1, 3));

  // The walk: one group at step 0, then the end; a new walk starts at step 0 again.
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  // The result tells which list was filled: 1 for swept figures, 2 for polyhedra. -1 marks the end
  // of the walk, and the figure list is then empty rather than still holding the last group.
  EXPECT_EQ(A::getFig(rep, 0, figs, polys), 1);
  ASSERT_EQ(figs.size(), 1u);
  EXPECT_EQ(A::getFig(rep, 1, figs, polys), -1);
  EXPECT_TRUE(figs.empty());
  EXPECT_EQ(A::getFig(rep, 0, figs, polys), 1);
}

TEST_F(Representations, FileInMetresConvertsFiguresAndRadiiToMillimetres) {
  Model m(std::string(kHead) +
          "#7=IFCCARTESIANPOINT((1.,0.,0.));\n#8=IFCAXIS2PLACEMENT3D(#7,#2,#3);\n"
          "#10=IFCCIRCLEPROFILEDEF(.AREA.,$,#6,0.3);\n#11=IFCEXTRUDEDAREASOLID(#10,#8,#2,3.);\n"
          "#20=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#11));\n");
  // The factor is set through a static call, so it belongs to no single representation and applies
  // to conversions made after it. Here one file unit is 1000 mm.
  BIFC_CGeometry::SetLengthToMM(1000);
  BIFC_CRepresentation rep(m[20]);
  EXPECT_EQ(rep.AbilityLevel(), 80);   // the circle is sampled
  EXPECT_EQ(rep.GetSweepBaseKind(), BIFC_CSweptFig::BASE_CIRCLE);
  BIFC_CSweptFigC c;
  ASSERT_TRUE(A::sweptCir(rep, c));
  // Reading leaves the radius at the file's 0.3; only toWorld() multiplies it, 0.3 x 1000 = 300.
  // The centre (1, 0, 0) and the sweep of 3 are converted in the same call, so applying it twice
  // would scale the figure twice.
  EXPECT_DOUBLE_EQ(c.dbRadius, 0.3);
  ASSERT_TRUE(A::toWorld(c));
  EXPECT_NEAR(c.dbRadius, 300, 1e-9);
  EXPECT_TRUE(c.sCenter == V(1000, 0, 0, 3));
  EXPECT_TRUE(c.sSweepVect == V(0, 0, 3000, 3));
  // Without the straight-sided rule the sampled outline is one polygon.
  BIFC_CSweptFigP p;
  // This is the flag's refusing side: a circle has no straight-sided outline, so the call gives
  // false instead of a rough polygon. A caller that wants the polygon has to ask for it with true.
  EXPECT_FALSE(A::sweptFig(rep, false, p));
  ASSERT_TRUE(A::sweptFig(rep, true, p));
  EXPECT_GT(p.vBasePoint.size(), 8u);
  EXPECT_TRUE(p.vBasePoint.front() == p.vBasePoint.back());
}

// The outline is a half disc: a line from (100, 0) to (-100, 0), then an arc of radius 100 from
// 180 to 360 degrees, which runs through (0, -100) back to (100, 0). One curved segment is enough
// for the whole outline to be refused as a straight figure, although the other segment is a line.
TEST_F(Representations, ArbitraryProfileWithAnArcIsNoStraightFigure) {
  Model m(std::string(kHead) +
          "#7=IFCCARTESIANPOINT((100.,0.));\n#8=IFCCARTESIANPOINT((-100.,0.));\n"
          "#9=IFCPOLYLINE((#7,#8));\n#10=IFCCIRCLE(#6,100.);\n"
          "#11=IFCTRIMMEDCURVE(#10,(IFCPARAMETERVALUE(180.)),(IFCPARAMETERVALUE(360.)),.T.,.PARAMETER.);\n"
          "#12=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#9);\n#13=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#11);\n"
          "#14=IFCCOMPOSITECURVE((#12,#13),.F.);\n#15=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#14);\n"
          "#16=IFCEXTRUDEDAREASOLID(#15,#4,#2,1000.);\n#20=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#16));\n");
  BIFC_CRepresentation rep(m[20]);
  BIFC_CSweptFigP fig;
  EXPECT_FALSE(A::sweptFig(rep, false, fig));
  ASSERT_TRUE(A::sweptFig(rep, true, fig));
  // More than five points shows that the arc was sampled and not replaced by its chord. The
  // sampled outline still has to end on its starting point.
  EXPECT_GT(fig.vBasePoint.size(), 5u);
  EXPECT_TRUE(fig.vBasePoint.front() == fig.vBasePoint.back());
}

// The order matters because the inner mapping scales. Inner first takes (800, -100) to (1600,
// -200), then (1600, -150), then (1700, -150). Outer first would give (900, -100), then (1800,
// -200) and (1800, -150), so a swapped order shows up in x.
TEST_F(Representations, MappedTwiceMapsTheInnerMappingFirst) {
  // #20 the extrusion; #31 maps it by (0, 50, 0) with scale 2; #41 maps #32 by (100, 0, 0).
  Model m(extrusion() +
          "#30=IFCREPRESENTATIONMAP(#4,#20);\n#21=IFCCARTESIANPOINT((0.,50.,0.));\n"
          "#22=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#21,2.,$);\n#31=IFCMAPPEDITEM(#30,#22);\n"
          "#32=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#31));\n"
          "#40=IFCREPRESENTATIONMAP(#4,#32);\n#23=IFCCARTESIANPOINT((100.,0.,0.));\n"
          "#24=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#23,$,$);\n#41=IFCMAPPEDITEM(#40,#24);\n"
          "#42=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#41));\n");
  BIFC_CRepresentation rep(m[42]);
  ASSERT_EQ(rep.GetItemNum(), 1u);
  EXPECT_TRUE(rep.GetItem(0)->IsType("IfcMappedItem"));
  EXPECT_EQ(rep.AbilityLevel(), 100);
  // The kind and the swept item are looked up through both mappings, so a caller need not unwrap
  // the mapped items itself.
  EXPECT_EQ(rep.GetSweepBaseKind(), BIFC_CSweptFig::BASE_RECTANGLE);
  const BIFC_CSweptAreaSolid_Item* item = rep.GetOnly1SweptItem();
  ASSERT_NE(item, nullptr);
  // The depth is that of the solid in its own coordinates, not of the placed one: it stays 3000
  // while the mapped sweep vector further down is 6000. Take the length from the figure when the
  // mapped size is needed.
  EXPECT_DOUBLE_EQ(item->GetDepth(), 3000);
  // The first corner (800, -100) scaled by 2 and moved by (0, 50), then moved by (100, 0).
  BIFC_CSweptFigP fig;
  ASSERT_TRUE(A::sweptFig(rep, false, fig));
  EXPECT_TRUE(fig.vBasePoint.front() == V(1700, -150, 0, 3));
  EXPECT_TRUE(fig.vBasePoint[2] == V(2500, 250, 0, 3));
  // A sweep is a direction with a length, so it takes the scale, 3000 x 2, but neither of the two
  // moves.
  EXPECT_TRUE(fig.sSweepVect == V(0, 0, 6000, 3));
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 1);
  // The walk must give the same mapped corner as the direct request for the swept figure; both
  // ways have to apply the two mappings.
  EXPECT_TRUE(figs.front().vBasePoint.front() == V(1700, -150, 0, 3));
  EXPECT_EQ(A::getFig(rep, 1, figs, polys), -1);
  V z;
  ASSERT_TRUE(A::zVect(rep, z));
  // The vector is made unit length before the comparison, so a length changed by the scale of 2
  // would not matter here.
  EXPECT_TRUE(z.Unit() == V(0, 0, 1, 3));
}

// The level of a representation is not simply the lowest of its items. A good solid beside a
// bounding box (100 and 10) gives 15, whereas two boxes stay at 10; a partly broken brep gives 13
// alone and 15 beside a good solid. The higher value tells that only part of the representation is
// affected.
TEST_F(Representations, ItemLevelsCombineIntoTheirSentences) {
  const std::string items = extrusion() +
                            "#50=IFCTEXTLITERAL('x',#4,.LEFT.);\n#51=IFCGEOMETRICSET((#1));\n"
                            "#52=IFCBOUNDINGBOX(#1,1.,1.,1.);\n#53=IFCBOUNDINGBOX(#1,1.,2.,3.);\n"
                            "#54=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#52);\n"
                            // a brep with one good face and one bound that is no loop
                            "#60=IFCCARTESIANPOINT((1.,0.,0.));\n#61=IFCCARTESIANPOINT((1.,1.,0.));\n"
                            "#62=IFCPOLYLOOP((#1,#60,#61));\n#63=IFCFACEOUTERBOUND(#62,.T.);\n#64=IFCFACE((#63));\n"
                            "#65=IFCFACEOUTERBOUND(#60,.T.);\n#66=IFCFACE((#65));\n#67=IFCCLOSEDSHELL((#64,#66));\n"
                            "#68=IFCFACETEDBREP(#67);\n";
  // Level 15 occurs twice with different sentences, one for invalid data and one for unsupported
  // data. So the sentence cannot be chosen from the combined level alone; the cause found in the
  // items has to be kept too.
  const struct {
    const char* list;
    int level;
    const char* text;   // null: no sentence
  } cases[] = {
      {"#11", 100, nullptr},
      {"#50", 1, "予期しないエラーが発生し、正しく処理できていない可能性があります。"},
      {"#51", 2, "予期しないエラーが発生し、正しく処理できていない可能性があります。"},
      {"#52", 10, "未サポートの形式のデータが存在したため、具体的な形状は展開出来ず、立体全体を包含する直方体が配置されています。"},
      {"#11,#54", 40,
       "一部の要素について、元の立体からカットする部分のデータがありますが、処理せずに元の立体のまま展開しています。"},
      {"#11,#68", 15, "不正なデータが存在したため、一部の要素が正しく展開されていない状態です。"},
      {"#68", 13, "不正なデータが存在したため、一部の要素が欠けた状態で展開されています。"},
      {"#52,#53", 10, "未サポートの形式のデータが存在したため、具体的な形状は展開出来ず、立体全体を包含する直方体が配置されています。"},
      {"#11,#52", 15, "未サポートの形式のデータが存在したため、一部の要素が正しく展開されていない状態です。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    Model m(items + "#70=IFCSHAPEREPRESENTATION($,'Body','SolidModel',(" + c.list + "));\n");
    BIFC_CRepresentation rep(m[70]);
    EXPECT_EQ(rep.AbilityLevel(), c.level);
    CString text;
    // With a null text the call has to return false, so a level of 100 must give no message at
    // all.
    EXPECT_EQ(rep.GetErrorLogString(text), c.text != nullptr);
    if (c.text) {
      EXPECT_STREQ(text, c.text);
    }
  }
}

// A bare polyline is not taken as an item of a solid model. It still fills its slot as an item of
// type "Unknown", so the item count and the indexes match the entity's list, and the level becomes
// 0 instead of the -1 of an object that is no representation.
TEST_F(Representations, UnsupportedItemIsLoggedAndKeptAsUnknown) {
  // The log is opened ahead of the model and the representation, so that messages given while they
  // are being built are counted too.
  bifctest::Log log;
  Model m(extrusion() + "#50=IFCPOLYLINE((#1,#7));\n#51=IFCSHAPEREPRESENTATION($,'Body','SolidModel',(#50));\n");
  BIFC_CRepresentation rep(m[51]);
  ASSERT_EQ(rep.GetItemNum(), 1u);
  EXPECT_TRUE(rep.GetItem(0)->IsType("Unknown"));
  EXPECT_EQ(rep.AbilityLevel(), 0);
  EXPECT_EQ(rep.Reason(), -2);
  CString text;
  EXPECT_TRUE(rep.GetErrorLogString(text));
  EXPECT_STREQ(text, "未サポートの形式のデータが存在したため、図形の展開ができませんでした。");
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  // The unknown item yields no group, so the first step already answers with the end of the walk.
  EXPECT_EQ(A::getFig(rep, 0, figs, polys), -1);
  EXPECT_EQ(log.count("BIFC_CRepItem::ItemFromEntity() : NOT IMPLEMENTED"), 1);
}

// The corner (10, 20, 30) is the lowest point of the box. The base runs to 10 + 100 = 110 in x and
// 20 + 200 = 220 in y, stays at z = 30, and is swept up by 300. The level is 10 because a box only
// encloses the real shape.
TEST_F(Representations, BoundingBoxIsOneFigureSweptByItsHeight) {
  Model m(std::string(kHead) + "#7=IFCCARTESIANPOINT((10.,20.,30.));\n#8=IFCBOUNDINGBOX(#7,100.,200.,300.);\n"
                               "#9=IFCSHAPEREPRESENTATION($,'Box','BoundingBox',(#8));\n");
  BIFC_CRepresentation rep(m[9]);
  EXPECT_EQ(rep.AbilityLevel(), 10);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 1);
  ASSERT_EQ(figs.size(), 1u);
  const V expected[] = {{10, 20, 30, 3}, {110, 20, 30, 3}, {110, 220, 30, 3}, {10, 220, 30, 3}, {10, 20, 30, 3}};
  ASSERT_EQ(figs[0].vBasePoint.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(figs[0].vBasePoint[i] == expected[i]) << i;
  EXPECT_TRUE(figs[0].sSweepVect == V(0, 0, 300, 3));
  BIFC_Polyhedron ph;
  ASSERT_TRUE(BIFC_CRepresentation::SweepP2Polyhedron(figs[0], ph));
  // The volume is taken from the finished polyhedron, so it would show a missing cap or side, or
  // faces turned against each other, which the base points and the sweep vector cannot.
  EXPECT_NEAR(shapetest::volume(ph), 100 * 200 * 300, 1e-3);
}

// The inner square of #17 runs from (40, 40) over (40, 60) and (60, 60) to (60, 40), against the
// sense of the outer square. The hole is given as a polygon of its own, which is why the single
// face #19 yields two.
TEST_F(Representations, FacesWithHolesAndBoundsOfEachCurveKind) {
  // Square faces of 100; #30 a face with an inner square bound; #40 a circular bound; #50 a
  // Bezier bound; #60 a bound that is no loop.
  const std::string base = std::string(kHead) +
      "#7=IFCCARTESIANPOINT((100.,0.,0.));\n#8=IFCCARTESIANPOINT((100.,100.,0.));\n#9=IFCCARTESIANPOINT((0.,100.,0.));\n"
      "#10=IFCPOLYLOOP((#1,#7,#8,#9));\n#11=IFCFACEOUTERBOUND(#10,.T.);\n#12=IFCFACE((#11));\n"
      "#13=IFCCARTESIANPOINT((40.,40.,0.));\n#14=IFCCARTESIANPOINT((60.,40.,0.));\n#15=IFCCARTESIANPOINT((60.,60.,0.));\n"
      "#16=IFCCARTESIANPOINT((40.,60.,0.));\n#17=IFCPOLYLOOP((#13,#16,#15,#14));\n#18=IFCFACEBOUND(#17,.T.);\n"
      "#19=IFCFACE((#11,#18));\n"
      "#20=IFCCIRCLE(#4,50.);\n#24=IFCFACEOUTERBOUND(#20,.T.);\n#25=IFCFACE((#24));\n"
      "#26=IFCBEZIERCURVE(3,(#1,#7,#8,#9),.UNSPECIFIED.,.F.,.F.);\n#27=IFCFACEOUTERBOUND(#26,.T.);\n#28=IFCFACE((#27));\n"
      "#29=IFCFACEOUTERBOUND(#1,.T.);\n#31=IFCFACE((#29));\n";
  // Two levels are listed because making the figures can change the level. The face with a hole
  // starts at 60 and rises to 90 once its hole has been given out. The other cases keep their
  // level: 80 for a sampled circle, 5 for a Bezier bound, whose face is still made, and 13 where a
  // face without a usable bound is left out.
  const struct {
    const char* faces;
    int level;        // after construction
    size_t made;      // faces given by GetFig
    int levelAfter;   // after GetFig
  } cases[] = {
      {"#12", 90, 1, 90}, {"#19", 60, 2, 90}, {"#12,#25", 80, 2, 80}, {"#12,#28", 5, 2, 5}, {"#12,#31", 13, 1, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faces);
    Model m(base + "#40=IFCCONNECTEDFACESET((" + c.faces + "));\n#41=IFCFACEBASEDSURFACEMODEL((#40));\n"
                   "#42=IFCSHAPEREPRESENTATION($,'Body','SurfaceModel',(#41));\n");
    BIFC_CRepresentation rep(m[42]);
    ASSERT_EQ(rep.GetItemNum(), 1u);
    EXPECT_EQ(rep.AbilityLevel(), c.level);
    BIFC_SweptFigList figs;
    BIFC_PolyhedronList polys;
    ASSERT_EQ(A::getFig(rep, 0, figs, polys), 2);
    // All faces of the set go into one polyhedron, so the number of faces is the size of that
    // polyhedron, not of the list.
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].size(), c.made);
    EXPECT_EQ(rep.AbilityLevel(), c.levelAfter);
  }
}

// The void shell reuses face #12 of the outer shell. If voids were given out, the polyhedron would
// hold two faces; the count of one shows that the void adds nothing. Unlike a face with a hole,
// the level stays at 60 after the figures are made, so the sentence about ignored holes remains.
TEST_F(Representations, BrepWithVoidsStaysAtSixtyAndItsVoidsGiveNoFaces) {
  std::string s = std::string(kHead) +
                  "#7=IFCCARTESIANPOINT((100.,0.,0.));\n#8=IFCCARTESIANPOINT((100.,100.,0.));\n"
                  "#9=IFCCARTESIANPOINT((0.,100.,0.));\n#10=IFCPOLYLOOP((#1,#7,#8,#9));\n"
                  "#11=IFCFACEOUTERBOUND(#10,.T.);\n#12=IFCFACE((#11));\n#13=IFCCLOSEDSHELL((#12));\n"
                  "#14=IFCCLOSEDSHELL((#12));\n#15=IFCFACETEDBREPWITHVOIDS(#13,(#14));\n#16=IFCFACETEDBREP(#13);\n"
                  "#20=IFCSHAPEREPRESENTATION($,'Body','Brep',(#15));\n#21=IFCSHAPEREPRESENTATION($,'Body','Brep',(#16));\n";
  Model m(s);
  BIFC_CRepresentation withVoids(m[20]), plain(m[21]);
  EXPECT_EQ(withVoids.AbilityLevel(), 60);
  EXPECT_EQ(plain.AbilityLevel(), 90);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(withVoids, 0, figs, polys), 2);
  EXPECT_EQ(polys[0].size(), 1u);
  CString text;
  EXPECT_TRUE(withVoids.GetErrorLogString(text));
  EXPECT_STREQ(text, "面のデータが一部、穴を持っていますが、穴は無視して展開しています。");
}

// A square of 100 with a square void of 20 in it, extruded by 10. Left alone, the void is ignored
// and the solid stays a swept figure, with a sentence saying so. When the voids are asked for, the
// result changes from figures to polyhedra, and callers must then read the other list.
TEST_F(Representations, ProfileWithVoidsCutsThemOutOnlyWhenAsked) {
  Model m(std::string(kHead) +
          "#7=IFCCARTESIANPOINT((100.,0.));\n#8=IFCCARTESIANPOINT((100.,100.));\n#9=IFCCARTESIANPOINT((0.,100.));\n"
          "#10=IFCPOLYLINE((#5,#7,#8,#9,#5));\n"
          "#11=IFCCARTESIANPOINT((40.,40.));\n#12=IFCCARTESIANPOINT((40.,60.));\n#13=IFCCARTESIANPOINT((60.,60.));\n"
          "#14=IFCCARTESIANPOINT((60.,40.));\n#15=IFCPOLYLINE((#11,#12,#13,#14,#11));\n"
          "#16=IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#10,(#15));\n#17=IFCEXTRUDEDAREASOLID(#16,#4,#2,10.);\n"
          "#20=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#17));\n");
  for (bool voidsOut : {false, true}) {
    SCOPED_TRACE(voidsOut);
    // The representation is built anew in each round, because making the figures with the voids
    // cut out raises its level from 70 to 90.
    BIFC_CRepresentation rep(m[20]);
    EXPECT_EQ(rep.AbilityLevel(), 70);
    // The choice is made after construction and before the first step of the walk; the level of 70
    // read above is the same for both settings.
    rep.SetSweepVoidsOut(voidsOut);
    BIFC_SweptFigList figs;
    BIFC_PolyhedronList polys;
    const int r = A::getFig(rep, 0, figs, polys);
    CString text;
    if (!voidsOut) {
      EXPECT_EQ(r, 1);
      EXPECT_EQ(figs.size(), 1u);
      EXPECT_TRUE(rep.GetErrorLogString(text));
      EXPECT_STREQ(text, "中空部分を持つ立体データですが、空洞は無視して展開しています。");
      continue;
    }
    ASSERT_EQ(r, 2);
    EXPECT_TRUE(figs.empty());
    ASSERT_EQ(polys.size(), 2u);   // the outline's solid and the caps of the void
    // Six faces are the bottom, the top and the four sides of the outer square. The void's entry
    // holds just two, its lower and upper cap, whose first points lie 10 apart, the depth of the
    // extrusion.
    EXPECT_EQ(polys[0].size(), 6u);
    ASSERT_EQ(polys[1].size(), 2u);
    EXPECT_DOUBLE_EQ(polys[1][1][0].z - polys[1][0][0].z, 10);
    EXPECT_EQ(rep.AbilityLevel(), 90);
    EXPECT_FALSE(rep.GetErrorLogString(text));
  }
}

// A revolution is not a straight sweep, so it comes out as polyhedra and its base kind is
// BASE_NONE even though the profile is a rectangle. The profile is centred on (250, 25), which
// gives x from 200 to 300 and y from 0 to 50.
TEST_F(Representations, RevolvedSolidRingsAndAProfileOnTheAxis) {
  // A 100 x 50 rectangle standing beside the axis (x from 200 to 300), turned 90 degrees about
  // the Y axis through the origin.
  const std::string s = std::string(kHead) +
      "#7=IFCCARTESIANPOINT((250.,25.));\n#8=IFCAXIS2PLACEMENT2D(#7,$);\n"
      "#9=IFCRECTANGLEPROFILEDEF(.AREA.,$,#8,100.,50.);\n#10=IFCDIRECTION((0.,1.,0.));\n"
      "#11=IFCAXIS1PLACEMENT(#1,#10);\n#12=IFCREVOLVEDAREASOLID(#9,#4,#11,90.);\n"
      "#13=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#12));\n"
      "#14=IFCCARTESIANPOINT((0.,50.));\n#15=IFCPOLYLINE((#5,#14,#5));\n"
      "#16=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#15);\n#17=IFCREVOLVEDAREASOLID(#16,#4,#11,90.);\n"
      "#18=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#17));\n";
  Model m(s);
  BIFC_CRepresentation rep(m[13]);
  EXPECT_EQ(rep.AbilityLevel(), 100);
  EXPECT_EQ(rep.GetSweepBaseKind(), BIFC_CSweptFig::BASE_NONE);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 2);
  EXPECT_EQ(polys.size(), 5u);   // one per side of the closed outline (four sides and the closing pair)
  // Every sampled point keeps its distance from the axis and its height along it.
  for (const BIFC_Polyhedron& ph : polys)
    for (const BIFC_Face& f : ph)
      for (const BIFC_CVect& p : f) {
        // Turning about the Y axis keeps y and the distance in the XZ plane. Each point must
        // therefore lie at radius 200 or 300 and at height 0 or 50, whatever the number of steps
        // used for the 90 degrees.
        const double r = std::hypot(p.x, p.z);
        EXPECT_TRUE(std::fabs(r - 200) < 1e-6 || std::fabs(r - 300) < 1e-6) << r;
        EXPECT_TRUE(std::fabs(p.y) < 1e-6 || std::fabs(p.y - 50) < 1e-6) << p.y;
      }

  bifctest::Log log;
  // This outline runs up the Y axis to (0, 50) and back, so turning it moves no point and there is
  // no surface to make. The walk answers 0, not the -1 of its end, and the reason goes to the log.
  BIFC_CRepresentation onAxis(m[18]);
  EXPECT_EQ(A::getFig(onAxis, 0, figs, polys), 0);
  EXPECT_EQ(log.count("GetRevolvedFig() : Points All Axis"), 1);
}

// Steps count the groups given out, not the items: with the extrusion, the text and the box in
// this order, step 1 is already the box, whose height of 3 tells it from the extrusion's 3000. A
// step therefore must not be used as an index for GetItem().
TEST_F(Representations, WalkVisitsEveryItemAndStepsBelowTheBaseEnd) {
  Model m(extrusion() + "#50=IFCBOUNDINGBOX(#1,1.,2.,3.);\n#51=IFCTEXTLITERAL('x',#4,.LEFT.);\n"
                        "#52=IFCSHAPEREPRESENTATION($,'Body','SolidModel',(#11,#51,#50));\n");
  BIFC_CRepresentation rep(m[52]);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  ASSERT_EQ(A::getFig(rep, 0, figs, polys), 1);
  EXPECT_TRUE(figs[0].sSweepVect == V(0, 0, 3000, 3));
  ASSERT_EQ(A::getFig(rep, 1, figs, polys), 1);   // the text gives nothing; the box follows
  EXPECT_TRUE(figs[0].sSweepVect == V(0, 0, 3, 3));
  EXPECT_EQ(A::getFig(rep, 2, figs, polys), -1);
  EXPECT_EQ(A::getFig(rep, 0, figs, polys), 1);
}

// A brep of two faces (a square of 100 and one with a square hole) mapped to several places:
// each place gets the faces moved, turned and scaled by its own operator, whether the shape is
// read for that place or handed on from an earlier one (in the same representation or another).
TEST_F(Representations, ShapeMappedToSeveralPlacesTakesEachPlacesTransform) {
  const std::string brep = std::string(kHead) +
      "#7=IFCCARTESIANPOINT((100.,0.,0.));\n#8=IFCCARTESIANPOINT((100.,100.,0.));\n#9=IFCCARTESIANPOINT((0.,100.,0.));\n"
      "#10=IFCPOLYLOOP((#1,#7,#8,#9));\n#11=IFCFACEOUTERBOUND(#10,.T.);\n#12=IFCFACE((#11));\n"
      "#13=IFCCARTESIANPOINT((40.,40.,50.));\n#14=IFCCARTESIANPOINT((60.,40.,50.));\n#15=IFCCARTESIANPOINT((60.,60.,50.));\n"
      "#16=IFCPOLYLOOP((#13,#14,#15));\n#17=IFCFACEBOUND(#16,.T.);\n#18=IFCFACE((#11,#17));\n"
      "#19=IFCCLOSEDSHELL((#12,#18));\n#20=IFCFACETEDBREP(#19);\n"
      "#21=IFCSHAPEREPRESENTATION($,'Body','Brep',(#20));\n#30=IFCREPRESENTATIONMAP(#4,#21);\n"
      "#31=IFCDIRECTION((0.,1.,0.));\n#32=IFCDIRECTION((-1.,0.,0.));\n";
  struct Place {
    double ox, oy, oz, scale;
    bool turned;   // Axis1 along +Y, Axis2 along -X: a quarter turn about Z
  };
  const Place places[] = {{1000, 0, 0, 1, false}, {0, 500, 0, 2, true}, {0, 0, 700, 1, false}, {-300, 20, 5, 0.5, true}};
  // #4n: the operator of place n, #5n its mapped item; #60 maps places 0 and 1, #61 places 2
  // and 3, #62 place 1 again.
  std::string model = brep;
  for (int i = 0; i < 4; ++i) {
    const Place& p = places[i];
    char text[400];
    // For place 1 this writes point #71, operator #41 and mapped item #51. An operator that is not
    // turned gets $ for both axes and so relies on the default directions.
    std::snprintf(text, sizeof text,
                  "#%d=IFCCARTESIANPOINT((%g,%g,%g));\n#%d=IFCCARTESIANTRANSFORMATIONOPERATOR3D(%s,%s,#%d,%g,$);\n"
                  "#%d=IFCMAPPEDITEM(#30,#%d);\n",
                  70 + i, p.ox, p.oy, p.oz, 40 + i, p.turned ? "#31" : "$", p.turned ? "#32" : "$", 70 + i, p.scale,
                  50 + i, 40 + i);
    model += text;
  }
  model += "#60=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#50,#51));\n"
           "#61=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#52,#53));\n"
           "#62=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#51));\n";
  Model m(model);
  // The faces of the shape in its own coordinates: outer square, then square and hole.
  const std::vector<std::vector<V>> own = {
      {{0, 0, 0, 3}, {100, 0, 0, 3}, {100, 100, 0, 3}, {0, 100, 0, 3}},
      {{0, 0, 0, 3}, {100, 0, 0, 3}, {100, 100, 0, 3}, {0, 100, 0, 3}},
      {{40, 40, 50, 3}, {60, 40, 50, 3}, {60, 60, 50, 3}}};
  // The expected position is worked out apart from the code under test: turn, then scale, then
  // move. For place 1 the point (100, 0, 0) turns to (0, 100, 0), doubles to (0, 200, 0) and moves
  // to (0, 700, 0). For place 3 the hole point (60, 40, 50) ends at (-320, 50, 30).
  auto placed = [](const Place& p, const V& v) {
    const double x = p.turned ? -v.y : v.x, y = p.turned ? v.x : v.y;
    return V(p.ox + p.scale * x, p.oy + p.scale * y, p.oz + p.scale * v.z, 3);
  };
  // #60 comes first and again last, after other representations have used the same shape. Its
  // second reading must match the first, so handing the shape on must not alter what is kept.
  const struct {
    long rep;
    std::vector<int> places;
  } reps[] = {{60, {0, 1}}, {61, {2, 3}}, {62, {1}}, {60, {0, 1}}};
  for (const auto& r : reps) {
    SCOPED_TRACE(r.rep);
    // The representation is new in each round but the model stays the same, which lets a shape
    // read for one representation be handed on to the next.
    BIFC_CRepresentation rep(m[r.rep]);
    EXPECT_EQ(rep.AbilityLevel(), 60);   // the hole
    size_t got = 0;
    BIFC_SweptFigList figs;
    BIFC_PolyhedronList polys;
    for (unsigned step = 0; A::getFig(rep, step, figs, polys) >= 0; ++step) {
      // Checked before the index is used, so a walk that gives too many groups fails here instead
      // of reading past the list. Too few groups are caught by the count after the loop.
      ASSERT_LT(got, r.places.size());
      ASSERT_EQ(polys.size(), 1u);
      const BIFC_Polyhedron& ph = polys[0];
      ASSERT_EQ(ph.size(), own.size());
      const Place& p = places[r.places[got]];
      for (size_t f = 0; f < own.size(); ++f) {
        // At least as many points are asked for, not exactly as many, because an outline may carry
        // its closing point as well. The comparison then covers the listed points only.
        ASSERT_GE(ph[f].size(), own[f].size()) << f;
        for (size_t k = 0; k < own[f].size(); ++k) {
          const V want = placed(p, own[f][k]);
          EXPECT_NEAR(ph[f][k].x, want.x, 1e-9) << "place " << r.places[got] << " face " << f << " point " << k;
          EXPECT_NEAR(ph[f][k].y, want.y, 1e-9) << "place " << r.places[got] << " face " << f << " point " << k;
          EXPECT_NEAR(ph[f][k].z, want.z, 1e-9) << "place " << r.places[got] << " face " << f << " point " << k;
        }
      }
      ++got;
    }
    EXPECT_EQ(got, r.places.size());
  }
}

// A mapped shape whose reading gives a message is read again for its next place, so that the
// log tells of it as it always did: the message once, then the repeat noted.
TEST_F(Representations, MappedShapeWithAMessageIsReadForEachPlace) {
  bifctest::Log log;
  Model m(std::string(kHead) +
          "#7=IFCCARTESIANPOINT((100.,0.,0.));\n#8=IFCCARTESIANPOINT((100.,100.,0.));\n"
          "#10=IFCPOLYLOOP((#1,#7,#8));\n#11=IFCFACEOUTERBOUND(#10,.T.);\n#12=IFCFACE((#11));\n"
          "#13=IFCFACEOUTERBOUND(#7,.T.);\n#14=IFCFACE((#13));\n#19=IFCCLOSEDSHELL((#12,#14));\n"
          "#20=IFCFACETEDBREP(#19);\n#21=IFCSHAPEREPRESENTATION($,'Body','Brep',(#20));\n"
          "#30=IFCREPRESENTATIONMAP(#4,#21);\n#40=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,$,$);\n"
          "#41=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#7,$,$);\n#50=IFCMAPPEDITEM(#30,#40);\n"
          "#51=IFCMAPPEDITEM(#30,#41);\n#60=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#50,#51));\n");
  BIFC_CRepresentation rep(m[60]);
  ASSERT_EQ(rep.GetItemNum(), 2u);
  EXPECT_EQ(rep.GetItem(0)->AbilityLevel(), 13);
  EXPECT_EQ(rep.GetItem(1)->AbilityLevel(), 13);
  EXPECT_EQ(log.count("Neither IfcCurve nor IfcLoop"), 1);
  EXPECT_EQ(log.count("See Above(Already Output Item)"), 1);
}

// A shape handed on to its next places counts as read there. A brep of 2000 faces mapped twice
// into a shape, that one twice into the next and so on six times is read 64 times in one reading
// of the outermost mapped item: about 128,000 entities, past the read limit, which cuts the
// reading off as it would if every place were read anew.
TEST_F(Representations, ShapeMappedManyTimesStillMeetsTheReadLimit) {
  constexpr int kFaces = 2000, kLevels = 6;
  // Six doublings make 2^6 = 64 readings of 2000 faces. Should the limit be changed, the build
  // stops here, rather than the test going on with sizes that no longer suit the limit.
  static_assert(BIFC_CNestingGuard::kMaxReads == 100000, "the sizes below are chosen for this limit");
  bifctest::Log log;
  std::string model = kHead;
  char text[600];
  // Two points more than faces, because the last face needs i + 2. The y value alternates between
  // 0 and 1, so three neighbours such as (0, 0), (1, 1), (2, 0) form a real triangle instead of
  // lying on one line.
  for (int i = 0; i < kFaces + 2; ++i) {   // #100.. a strip of points; face i is (i, i+1, i+2)
    std::snprintf(text, sizeof text, "#%d=IFCCARTESIANPOINT((%d.,%d.,0.));\n", 100 + i, i, i % 2);
    model += text;
  }
  std::string faces;
  for (int i = 0; i < kFaces; ++i) {
    // Each face takes three consecutive ids: loop, bound and face. They start at 10000 to stay
    // clear of the points, which end at #2101, and of the mapping levels from #3002 on.
    const int loop = 10000 + 3 * i;
    std::snprintf(text, sizeof text, "#%d=IFCPOLYLOOP((#%d,#%d,#%d));\n#%d=IFCFACEOUTERBOUND(#%d,.T.);\n#%d=IFCFACE((#%d));\n",
                  loop, 100 + i, 101 + i, 102 + i, loop + 1, loop, loop + 2, loop + 1);
    model += text;
    faces += (i ? ",#" : "#") + std::to_string(loop + 2);
  }
  // #3000 the brep's representation; #300k the map of level k's shape, #30k0/#30k1 its two
  // places in the shape #30k2 of level k + 1.
  model += "#20=IFCCLOSEDSHELL((" + faces + "));\n#21=IFCFACETEDBREP(#20);\n"
           "#3002=IFCSHAPEREPRESENTATION($,'Body','Brep',(#21));\n";
  for (int k = 0; k < kLevels; ++k) {
    // For k = 0 the shape is #3002 and its map #3003; the two mapped items are #3010 and #3011,
    // and they form shape #3012, which is the shape of k = 1. The outermost shape after six levels
    // is #3062.
    const int shape = 3000 + 10 * k + 2, map = 3000 + 10 * k + 3, next = 3000 + 10 * (k + 1);
    std::snprintf(text, sizeof text,
                  "#%d=IFCREPRESENTATIONMAP(#4,#%d);\n#%d=IFCMAPPEDITEM(#%d,#40);\n#%d=IFCMAPPEDITEM(#%d,#41);\n"
                  "#%d=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#%d,#%d));\n",
                  map, shape, next, map, next + 1, map, next + 2, next, next + 1);
    model += text;
  }
  const int top = 3000 + 10 * kLevels + 2;
  std::snprintf(text, sizeof text,
                "#40=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,$,$);\n#7=IFCCARTESIANPOINT((0.,5000.,0.));\n"
                "#41=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#7,$,$);\n#50=IFCREPRESENTATIONMAP(#4,#%d);\n"
                "#51=IFCMAPPEDITEM(#50,#40);\n#52=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#51));\n"
                "#53=IFCMAPPEDITEM(#3003,#40);\n#54=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#53));\n",
                top);
  model += text;
  Model m(model);
  // The brep mapped once is read whole; 64 times in one reading it is cut off.
  BIFC_CRepresentation once(m[54]);
  EXPECT_EQ(once.AbilityLevel(), 90);
  BIFC_CRepresentation many(m[52]);
  ASSERT_EQ(many.GetItemNum(), 1u);
  // Either message will do, since the limit may be reached while reading a curve or while reading
  // an item.
  EXPECT_GE(log.count("Curves Nested Too Deep") + log.count("Items Nested Too Deep"), 1);
}

// TypeName() gives the general kind, not the entity's own name: an extrusion is an
// IfcSweptAreaSolid and a faceted brep an IfcManifoldSolidBrep. The expected rows follow the order
// of the list in #60, so a new item has to be added at the same position in both.
TEST_F(Representations, EveryItemKindIsBuiltForItsEntity) {
  bifctest::Log log;
  Model m(extrusion() +
          "#30=IFCCARTESIANPOINT((100.,0.,0.));\n#31=IFCCARTESIANPOINT((100.,100.,0.));\n"
          "#32=IFCPOLYLOOP((#1,#30,#31));\n#33=IFCFACEOUTERBOUND(#32,.T.);\n#34=IFCFACE((#33));\n"
          "#35=IFCOPENSHELL((#34));\n#36=IFCSHELLBASEDSURFACEMODEL((#35));\n#37=IFCCONNECTEDFACESET((#34));\n"
          "#38=IFCFACEBASEDSURFACEMODEL((#37));\n#39=IFCCLOSEDSHELL((#34));\n#40=IFCFACETEDBREP(#39);\n"
          "#41=IFCPLANE(#4);\n#42=IFCHALFSPACESOLID(#41,.T.);\n#43=IFCTEXTLITERAL('x',#4,.LEFT.);\n"
          "#44=IFCGEOMETRICSET((#1));\n#45=IFCBOUNDINGBOX(#1,1.,1.,1.);\n"
          "#46=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#11,#42);\n#47=IFCREPRESENTATIONMAP(#4,#20);\n"
          "#48=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#1,$,$);\n#49=IFCMAPPEDITEM(#47,#48);\n"
          "#50=IFCPOLYLINE((#1,#30));\n#51=IFCSURFACECURVESWEPTAREASOLID(#10,#4,#50,0.,1.,#41);\n"
          "#60=IFCSHAPEREPRESENTATION($,'Body','SolidModel',(#11,#36,#38,#40,#42,#43,#44,#45,#46,#49,#51,#50));\n");
  BIFC_CRepresentation rep(m[60]);
  const struct {
    const char* type;
    int level;
  } expected[] = {
      {"IfcSweptAreaSolid", 100}, {"IfcShellBasedSurfaceModel", 90}, {"IfcFaceBasedSurfaceModel", 90},
      {"IfcManifoldSolidBrep", 90}, {"IfcHalfSpaceSolid", 100}, {"IfcTextLiteral", 1}, {"IfcGeometricSet", 2},
      {"IfcBoundingBox", 10}, {"IfcBooleanClippingResult", 30}, {"IfcMappedItem", 100}, {"IfcSweptAreaSolid", 0},
      {"Unknown", 0},
  };
  ASSERT_EQ(rep.GetItemNum(), std::size(expected));
  for (unsigned i = 0; i < rep.GetItemNum(); ++i) {
    EXPECT_TRUE(rep.GetItem(i)->IsType(expected[i].type)) << i << " " << rep.GetItem(i)->TypeName();
    EXPECT_EQ(rep.GetItem(i)->AbilityLevel(), expected[i].level) << i;
  }
  // Item 10 is #51. It is built with the type of a swept solid but stays at level 0, so the type
  // alone does not tell whether an item can be converted.
  EXPECT_EQ(rep.GetItem(10)->Reason(), -2);   // a surface-curve sweep is not converted
  EXPECT_EQ(log.count("m_eMyType-SurfaceCurveSwept"), 1);
  // Seven of the items give a group: all but the half space, the text, the set, the
  // surface-curve sweep and the unknown item.
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  unsigned groups = 0;
  // Groups of both kinds are counted, figures and polyhedra. The half space adds none although its
  // level is 100, so a high level does not promise output.
  for (unsigned step = 0; A::getFig(rep, step, figs, polys) > 0; ++step) ++groups;
  EXPECT_EQ(groups, 7u);
}

// The operator scales by 2 about the origin and then moves by (10, 0, 0): the radius 50 becomes
// 100, the sweep 100 becomes 200, and the centre moves from the origin to (10, 0, 0). Two messages
// are expected because the representation passes the request on to its mapped item and each of the
// two logs its own.
TEST_F(Representations, MappedCircleWarnsThatItsPathIsUntried) {
  bifctest::Log log;
  Model m(std::string(kHead) + "#10=IFCCIRCLEPROFILEDEF(.AREA.,$,#6,50.);\n#11=IFCEXTRUDEDAREASOLID(#10,#4,#2,100.);\n"
          "#20=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#11));\n#30=IFCREPRESENTATIONMAP(#4,#20);\n"
          "#21=IFCCARTESIANPOINT((10.,0.,0.));\n#22=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#21,2.,$);\n"
          "#31=IFCMAPPEDITEM(#30,#22);\n#32=IFCSHAPEREPRESENTATION($,'Body','MappedRepresentation',(#31));\n");
  BIFC_CRepresentation rep(m[32]);
  BIFC_CSweptFigC c;
  ASSERT_TRUE(A::sweptCir(rep, c));
  EXPECT_DOUBLE_EQ(c.dbRadius, 100);   // scaled by 2
  EXPECT_TRUE(c.sCenter == V(10, 0, 0, 3));
  EXPECT_TRUE(c.sSweepVect == V(0, 0, 200, 3));
  EXPECT_EQ(log.count("[CAUTION!!] BIFC_CRepresentation::GetSweptCir() MappedRepresentation Not Traced"), 1);
  EXPECT_EQ(log.count("[CAUTION!!] BIFC_CMappedItem_Item::GetSweptCir() Not Traced & Debugged Yet."), 1);
}

// Three loops are built: segment #10 and curve #11 hold each other, the composite profile #13
// lists itself, and the derived profile #15 is its own parent. Reading them must come to an end
// with a result of 0 or less instead of recursing without bound.
TEST_F(Representations, CurvesAndProfilesThatReferToThemselvesAreCutOff) {
  bifctest::Log log;
  Model m(std::string(kHead) +
          "#10=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#11);\n#11=IFCCOMPOSITECURVE((#10),.F.);\n"
          "#12=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#11);\n#13=IFCCOMPOSITEPROFILEDEF(.AREA.,$,(#13,#12),$);\n"
          "#14=IFCCARTESIANTRANSFORMATIONOPERATOR2D($,$,#5,$);\n#15=IFCDERIVEDPROFILEDEF(.AREA.,$,#15,#14,$);\n"
          "#16=IFCEXTRUDEDAREASOLID(#13,#4,#2,1.);\n#17=IFCEXTRUDEDAREASOLID(#15,#4,#2,1.);\n"
          "#20=IFCSHAPEREPRESENTATION($,'Body','SweptSolid',(#16,#17));\n");
  BIFC_CFig curve;
  EXPECT_LE(curve.SetObject(m[11]), 0);
  BIFC_CProfileDef composite, derived;
  EXPECT_LE(composite.SetObject(m[13]), 0);
  EXPECT_LE(derived.SetObject(m[15]), 0);
  BIFC_CRepresentation rep(m[20]);
  EXPECT_EQ(rep.AbilityLevel(), 0);
  BIFC_SweptFigList figs;
  BIFC_PolyhedronList polys;
  // Either 0 or -1 is accepted: what matters is that no figure is given out for solids whose
  // profiles cannot be read.
  EXPECT_LE(A::getFig(rep, 0, figs, polys), 0);
  const std::string text = log.text();
  EXPECT_NE(text.find("Curves Nested Too Deep"), std::string::npos);
  EXPECT_NE(text.find("Profiles Nested Too Deep"), std::string::npos);
}

// Nothing here refers to itself, so a check for loops alone would not stop the reading; the work
// grows by doubling at each level and has to be limited by its amount.
TEST_F(Representations, CurvesSharedExponentiallyOftenAreCutOff) {
  // Thirty levels of composite curves, each holding the one below twice: a full read would
  // visit the bottom line 2^30 times.
  std::string s = std::string(kHead) + "#7=IFCCARTESIANPOINT((1.,0.));\n#8=IFCPOLYLINE((#5,#7));\n"
                                       "#9=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#8);\n";
  long below = 9, n = 10;
  // Each level uses two ids, the composite curve n and the segment n + 1 that wraps it for the
  // next level. The first curve is #10 and the last #68; n ends at 70, so n - 2 names the
  // outermost curve.
  for (int k = 0; k < 30; ++k, n += 2) {
    s += "#" + std::to_string(n) + "=IFCCOMPOSITECURVE((#" + std::to_string(below) + ",#" + std::to_string(below) +
         "),.F.);\n#" + std::to_string(n + 1) + "=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#" + std::to_string(n) +
         ");\n";
    below = n + 1;
  }
  Model m(s);
  BIFC_CFig curve;
  EXPECT_LE(curve.SetObject(m[n - 2]), 0);
  // A curve of the same file read on its own afterwards is not affected.
  BIFC_CFig line;
  // The line is the very one at the bottom of the nest. Reading it in full shows that what was
  // counted in the reading that was cut off does not carry over to the next one.
  EXPECT_EQ(line.SetObject(m[8]), 100);
}

}  // namespace
