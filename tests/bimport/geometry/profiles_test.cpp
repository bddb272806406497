// Profiles: every parameterised kind, the arbitrary, composite and derived forms and the shape
// questions, on small models; checked against the sections' own areas and corners.
#include <cmath>
#include "BIFC_CProfileDef.h"
#include "ifc_fixture.h"

namespace {

using bifctest::Model;
using V = BIFC_CVect;

// Each test appends its profile as #10. #2 leaves the outline where its profile puts it; #5 moves
// it to (100, 50) and turns its X axis to (0, 1).
const char kPos[] =
    "#1=IFCCARTESIANPOINT((0.,0.));\n#2=IFCAXIS2PLACEMENT2D(#1,$);\n"
    "#3=IFCCARTESIANPOINT((100.,50.));\n#4=IFCDIRECTION((0.,1.));\n#5=IFCAXIS2PLACEMENT2D(#3,#4);\n";

class Profiles : public bifctest::Test {};

// The expected area is that of the sampled outline, not of the ideal shape, so round sections are
// given as polygons.
struct Shape {
  const char* step;   // the profile as instance #10, over the positions above
  int grade;
  BIFC_CProfileDef::ProfType kind;
  size_t points;      // of the closed outline
  double area;
  double firstX, firstY;
};

TEST_F(Profiles, EveryParameterisedKindBuildsItsSection) {
  const Shape shapes[] = {
      {"IFCISHAPEPROFILEDEF(.AREA.,$,#2,200.,300.,10.,20.,$)", 100, BIFC_CProfileDef::PT_I, 13, 200 * 300 - 190 * 260, -100, -150},
      {"IFCASYMMETRICISHAPEPROFILEDEF(.AREA.,$,#2,200.,300.,10.,20.,$,$,$,$,$)", 100, BIFC_CProfileDef::PT_I, 13, 10600, -100, -150},
      {"IFCASYMMETRICISHAPEPROFILEDEF(.AREA.,$,#2,200.,300.,10.,20.,$,100.,10.,$,$)", 100, BIFC_CProfileDef::PT_I, 13, 4000 + 1000 + 2700, -100, -150},
      {"IFCLSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,$,$,$,$,$)", 100, BIFC_CProfileDef::PT_L, 7, 2900, -50, -100},
      {"IFCLSHAPEPROFILEDEF(.AREA.,$,#2,200.,$,10.,$,$,$,$,$)", 100, BIFC_CProfileDef::PT_L, 7, 2 * 200 * 10 - 100, -100, -100},
      {"IFCUSHAPEPROFILEDEF(.AREA.,$,#2,200.,80.,10.,15.,$,$,$,$)", 100, BIFC_CProfileDef::PT_U, 9, 80 * 200 - 70 * 170, -40, -100},
      {"IFCCSHAPEPROFILEDEF(.AREA.,$,#2,200.,80.,5.,20.,$,$)", 100, BIFC_CProfileDef::PT_C, 13, 1900, -40, -100},
      {"IFCZSHAPEPROFILEDEF(.AREA.,$,#2,200.,80.,10.,15.,$,$)", 100, BIFC_CProfileDef::PT_Z, 9, 4100, -5, -100},
      {"IFCTSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,15.,$,$,$,$,$,$)", 100, BIFC_CProfileDef::PT_T, 9, 1500 + 1850, 5, -100},
      {"IFCCRANERAILFSHAPEPROFILEDEF(.AREA.,$,#2,100.,50.,$,20.,10.,10.,10.,20.,$)", 100, BIFC_CProfileDef::PT_CRANE_F, 13, 2200, 25, -50},
      {"IFCCRANERAILASHAPEPROFILEDEF(.AREA.,$,#2,100.,60.,$,50.,20.,10.,10.,30.,5.,20.,10.,$)", 100, BIFC_CProfileDef::PT_CRANE_A, 15, 2125, 30, -50},
      {"IFCCIRCLEPROFILEDEF(.AREA.,$,#2,50.)", 60, BIFC_CProfileDef::PT_CIRCLE, 17, 8 * 2500 * std::sin(M_PI / 8), 50, 0},
      {"IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,$,#2,50.,5.)", 40, BIFC_CProfileDef::PT_CIRCLE, 17, 8 * 2500 * std::sin(M_PI / 8), 50, 0},
      {"IFCELLIPSEPROFILEDEF(.AREA.,$,#2,200.,100.)", 60, BIFC_CProfileDef::PT_ELLIPSE, 25, 12 * std::sin(M_PI / 12) * 20000, 200, 0},
      {"IFCRECTANGLEPROFILEDEF(.AREA.,$,#2,300.,200.)", 100, BIFC_CProfileDef::PT_RECTANGLE, 5, 60000, -150, -100},
      {"IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,#2,300.,200.,0.)", 100, BIFC_CProfileDef::PT_RECTANGLE, 5, 60000, -150, -100},
      {"IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#2,300.,200.,$,$,$)", 40, BIFC_CProfileDef::PT_RECTANGLE, 5, 60000, -150, -100},
      {"IFCTRAPEZIUMPROFILEDEF(.AREA.,$,#2,100.,60.,50.,10.)", 100, BIFC_CProfileDef::PT_TRAPEZIUM, 5, 4000, -50, -25},
  };
  for (const Shape& s : shapes) {
    // Names the profile in each failure message, since the rows share the same checks. An ASSERT
    // that fails in a row ends the whole test, so the rows after it are not run.
    SCOPED_TRACE(s.step);
    Model m(std::string(kPos) + "#10=" + s.step + ";\n");
    BIFC_CProfileDef def;
    ASSERT_EQ(def.SetObject(m[10]), s.grade);
    EXPECT_EQ(def.PType(), s.kind);
    BIFC_PointLists lists;
    ASSERT_TRUE(def.GetBasePoints(lists));
    ASSERT_EQ(lists.size(), 1u);
    const auto& p = lists.front();
    EXPECT_EQ(p.size(), s.points);
    EXPECT_TRUE(p.front() == p.back());
    // The tolerance scales with the area, as the sections run from about 2000 to 60000. An outline
    // running clockwise would have a negative area and fail here.
    EXPECT_NEAR(bifctest::area(p), s.area, 1e-6 * s.area);   // counter-clockwise: positive
    EXPECT_NEAR(p.front().x, s.firstX, 1e-9);
    EXPECT_NEAR(p.front().y, s.firstY, 1e-9);
  }
}

// The trapezium's top edge starts TopXOffset to the right of the bottom edge's left end: the
// offset moves the top corners only (area and the first corner stay as they are).
TEST_F(Profiles, TrapeziumTopStartsAtItsOffset) {
  // The top is 60 wide, so with an offset of 10 it runs from -50 + 10 = -40 to -40 + 60 = 20. With
  // -15 it starts at -65, outside the bottom edge, which is accepted.
  struct Case {
    const char* step;
    double topLeft, topRight;   // x of the top corners; the bottom runs from -50 to 50 at y -25
  } cases[] = {
      {"IFCTRAPEZIUMPROFILEDEF(.AREA.,$,#2,100.,60.,50.,10.)", -40, 20},
      {"IFCTRAPEZIUMPROFILEDEF(.AREA.,$,#2,100.,60.,50.,0.)", -50, 10},
      {"IFCTRAPEZIUMPROFILEDEF(.AREA.,$,#2,100.,60.,50.,-15.)", -65, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Model m(std::string(kPos) + "#10=" + c.step + ";\n");
    BIFC_CProfileDef def;
    ASSERT_EQ(def.SetObject(m[10]), 100);
    BIFC_PointLists lists;
    ASSERT_TRUE(def.GetBasePoints(lists));
    ASSERT_EQ(lists.size(), 1u);
    const auto& p = lists.front();
    ASSERT_EQ(p.size(), 5u);
    // Corners go counter-clockwise from the bottom left, so the right end of the top comes before
    // its left end. The fifth point only closes the outline and is not compared.
    const double want[4][2] = {{-50, -25}, {50, -25}, {c.topRight, 25}, {c.topLeft, 25}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(p[i].x, want[i][0], 1e-9) << "corner " << i;
      EXPECT_NEAR(p[i].y, want[i][1], 1e-9) << "corner " << i;
    }
  }
}

TEST_F(Profiles, PositionCarriesTheOutline) {
  Model m(std::string(kPos) + "#10=IFCRECTANGLEPROFILEDEF(.AREA.,$,#5,300.,200.);\n");
  BIFC_CProfileDef def;
  ASSERT_EQ(def.SetObject(m[10]), 100);
  BIFC_PointLists lists;
  ASSERT_TRUE(def.GetBasePoints(lists));
  // (-150, -100) in the profile: 100 - 150 X - 100 Y with X = (0, 1) and Y = (-1, 0).
  EXPECT_NEAR(lists[0][0].x, 200, 1e-9);
  // For y the same sum is 50 - 150 x 1 - 100 x 0 = -100.
  EXPECT_NEAR(lists[0][0].y, -100, 1e-9);
  // The area stays positive because the position turns and moves the outline without mirroring it,
  // so the corners keep their counter-clockwise order.
  EXPECT_NEAR(bifctest::area(lists[0]), 60000, 1e-6);
  EXPECT_EQ(def.SweepBaseKind(), 0);
  EXPECT_TRUE(def.IsRectangle());
  // A rectangle also counts as a trapezium. Code that treats the two differently has to ask for
  // the rectangle first, or use SweepBaseKind, which answers 0 here and 1 for a trapezium that is
  // no rectangle.
  EXPECT_TRUE(def.IsTrapezium());
}

TEST_F(Profiles, FilletsAndRoundingsAreSampledArcs) {
  // The point counts are lower limits, so finer sampling still passes. For the I, eight corners
  // stay sharp, four become arcs of at least three points and one point closes the outline: 8 + 12
  // + 1 = 21.
  struct Case {
    const char* step;
    size_t minPoints;
    // The limits come from the squares around the rounded corners. In the L, two edges rounded by
    // 3 can take away at most 2 x 9, and the fillet of 8 can add at most 64.
    double areaLo, areaHi;
  } cases[] = {
      // Fillets of 5 at the four inner corners of the I add at least 4 (1 - pi/4) 25 (the arc's
      // chords lie nearer the corner than the arc), and less than the four corner squares.
      {"IFCISHAPEPROFILEDEF(.AREA.,$,#2,200.,300.,10.,20.,5.)", 21, 10600 + 4 * (1 - M_PI / 4) * 25, 10600 + 4 * 25},
      // Corners rounded by 20: the rectangle loses at least (4 - pi) 400, less than the squares.
      {"IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,#2,300.,200.,20.)", 21, 60000 - 4 * 400, 60000 - (4 - M_PI) * 400},
      {"IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#2,300.,200.,10.,$,20.)", 21, 60000 - 4 * 400, 60000 - (4 - M_PI) * 400},
      {"IFCLSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,8.,3.,$,$,$)", 13, 2900 - 2 * 9, 2900 + 64},
      {"IFCTSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,15.,6.,3.,3.,$,$,$)", 17, 3350 - 4 * 9, 3350 + 2 * 36},
      {"IFCCSHAPEPROFILEDEF(.AREA.,$,#2,200.,80.,5.,20.,4.,$)", 25, 1900 - 200, 1900},
      {"IFCCRANERAILFSHAPEPROFILEDEF(.AREA.,$,#2,100.,50.,5.,20.,10.,10.,10.,20.,$)", 15, 2200 - 2 * 25, 2200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Model m(std::string(kPos) + "#10=" + c.step + ";\n");
    BIFC_CProfileDef def;
    ASSERT_GT(def.SetObject(m[10]), 0);
    BIFC_PointLists lists;
    ASSERT_TRUE(def.GetBasePoints(lists));
    EXPECT_GE(lists[0].size(), c.minPoints);
    const double a = bifctest::area(lists[0]);
    EXPECT_GT(a, c.areaLo);
    EXPECT_LT(a, c.areaHi);
  }
  // A fillet too large for its corner leaves the sharp corner.
  Model m(std::string(kPos) + "#10=IFCISHAPEPROFILEDEF(.AREA.,$,#2,200.,300.,10.,20.,1000.);\n");
  BIFC_CProfileDef def;
  ASSERT_EQ(def.SetObject(m[10]), 100);
  BIFC_PointLists lists;
  ASSERT_TRUE(def.GetBasePoints(lists));
  EXPECT_EQ(lists[0].size(), 13u);
}

TEST_F(Profiles, BadParametersFailWithTheirLine) {
  struct Case {
    const char* step;
    bool radians;
    int grade;          // of SetObject
    bool builds;        // GetBasePoints
    const char* line;
  } cases[] = {
      {"IFCLSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,$,$,0.7853981633974483,$,$)", true, -3, false,
       "[ILLEGAL]          : BIFC_ParameterizedForm::SetLShape() : LegSlope >= 45.0"},
      {"IFCLSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,$,$,20.,$,$)", false, -3, false, "LegSlope Too Large"},
      {"IFCISHAPEPROFILEDEF(.AREA.,$,#2,200.,300.,10.,$,$)", false, -3, false,
       "OverallWidth or OverallDepth or WebThickness or FlangeThickness Not Exist"},
      {"IFCISHAPEPROFILEDEF(.AREA.,$,#2,200.,0.,10.,20.,$)", false, 100, false,
       "OverallWidth or OverallDepth or WebThickness or FlangeThickness <= 0.0"},
      {"IFCUSHAPEPROFILEDEF(.AREA.,$,#2,0.,80.,10.,15.,$,$,$,$)", false, -3, false,
       "Depth or FlangeWidth or WebThickness or FlangeThickness <= 0.0"},
      {"IFCTSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,15.,-1.,$,$,$,$,$)", false, -3, false,
       "FilletRadius or FlangeEdgeRadius or WebEdgeRadius or CentreOfGravityInY < 0.0"},
      {"IFCTSHAPEPROFILEDEF(.AREA.,$,#2,200.,100.,10.,15.,$,$,$,50.,$,$)", false, -3, false,
       "WebSlope or FlangeSlope >= 45.0"},
      {"IFCCIRCLEPROFILEDEF(.AREA.,$,#2,0.)", false, 60, false, "BIFC_ParameterizedForm::GetCircleProfile() : Radius <= 0.0"},
      {"IFCRECTANGLEPROFILEDEF(.AREA.,$,#2,0.,200.)", false, 100, false,
       "BIFC_CRectangleProfile::GetRectangleProfile() : XDim or YDim <= 0.0"},
      {"IFCELLIPSEPROFILEDEF(.AREA.,$,#2,200.,0.)", false, -3, false, "SemiAxis1 or SemiAxis2 <= 0.0"},
      {"IFCTRAPEZIUMPROFILEDEF(.AREA.,$,#2,100.,60.,50.,$)", false, -3, false,
       "BottomXDim or TopXDim or YDim or TopXOffset Not Exist"},
      {"IFCRECTANGLEPROFILEDEF(.AREA.,$,$,300.,200.)", false, -3, false, "Position Not Exist"},
      {"IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#2,300.,200.,$,$,$)", false, 40, true,
       "[ILLEGAL]          : BIFC_ParameterizedForm::SetRectangleProfile() : WallThickness Not Exist"},
      {"IFCDERIVEDPROFILEDEF(.AREA.,$,#2,$,$)", false, -2, false,
       "[UNSUPPORTED]      : BIFC_CDerivedProfile::SetObject() : Not Implemented Yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Model m(std::string(kPos) + "#10=" + c.step + ";\n");
    if (c.radians) BIFC_CGeometry::SetAngleType(false, -1, -1);
    // A new log for each row, so a line left by an earlier row cannot satisfy this one.
    bifctest::Log log;
    BIFC_CProfileDef def;
    EXPECT_EQ(def.SetObject(m[10]), c.grade);
    BIFC_PointLists lists;
    // A form that reads but cannot be built fails when its outline is asked for; one that fails
    // to read stays stored, and its caller goes by the grade.
    if (c.grade > 0) {
      // This call also writes the line that the rows failing in the build are checked for, so it
      // has to come before text(), which closes the log.
      EXPECT_EQ(def.GetBasePoints(lists), c.builds);
    }
    const std::string text = log.text();
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
    // TearDown runs only after the last row. Without this, the next row's slope of 20. would be
    // read as radians.
    BIFC_CGeometry::m_vAngleUnit.clear();
  }
  // The braces are needed: with round brackets this line would declare a function taking a string
  // named kPos, not a model.
  Model m{std::string(kPos)};
  BIFC_CProfileDef def;
  EXPECT_EQ(def.SetObject(m[1]), -5);   // not a profile
  EXPECT_EQ(def.PType(), BIFC_CProfileDef::PT_NONE);
}

TEST_F(Profiles, HollowRectangleHasNoVoidsYet) {
  Model m(std::string(kPos) + "#10=IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#2,300.,200.,10.,$,$);\n");
  BIFC_CProfileDef def;
  ASSERT_EQ(def.SetObject(m[10]), 40);
  bifctest::Log log;
  BIFC_PointLists voids;
  // The wall thickness of 10 is given and the profile reads, but the voids are refused and logged.
  // A caller has to look at the result, because the grade of 40 does not promise any voids.
  EXPECT_FALSE(def.GetVoidsPoints(voids));
  EXPECT_EQ(log.count("[UNSUPPORTED]      : BIFC_CProfileDef::GetVoidsPoints() : Not Implemented Profile Type"), 1);
}

// Later instances share earlier ones: #25 uses the rectangle #11 as its outer curve, and #28 joins
// #12 and #25. #31 names #32 before it is defined, which STEP allows; #32 has no outer curve and
// so cannot be read.
const char kOutlines[] =
    "#1=IFCCARTESIANPOINT((0.,0.));\n#2=IFCCARTESIANPOINT((100.,0.));\n#3=IFCCARTESIANPOINT((100.,50.));\n"
    "#4=IFCCARTESIANPOINT((0.,50.));\n#5=IFCCARTESIANPOINT((130.,50.));\n#6=IFCCARTESIANPOINT((20.,60.));\n"
    "#11=IFCPOLYLINE((#1,#2,#3,#4,#1));\n"
    "#12=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#11);\n"          // rectangle
    "#13=IFCPOLYLINE((#1,#2,#5,#4,#1));\n"
    "#14=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#13);\n"          // trapezium: top and bottom parallel
    "#15=IFCPOLYLINE((#1,#2,#5,#6,#1));\n"
    "#16=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#15);\n"          // no side parallel to another
    "#17=IFCPOLYLOOP((#1,#2,#3,#4));\n"
    "#18=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#17);\n"          // a loop of four corners
    "#19=IFCBEZIERCURVE(3,(#1,#2,#3,#4),.UNSPECIFIED.,.F.,.F.);\n"
    "#20=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#19);\n"
    "#21=IFCCARTESIANPOINT((40.,20.));\n#22=IFCCARTESIANPOINT((60.,20.));\n#23=IFCCARTESIANPOINT((60.,30.));\n"
    "#24=IFCPOLYLINE((#21,#22,#23,#21));\n"
    "#25=IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#11,(#24));\n"
    "#26=IFCPOLYLINE((#1,#2,#3));\n"
    "#27=IFCARBITRARYOPENPROFILEDEF(.CURVE.,$,#26);\n"
    "#28=IFCCOMPOSITEPROFILEDEF(.AREA.,$,(#12,#25),$);\n"
    "#29=IFCPOLYLINE((#1));\n"
    "#30=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#29);\n"
    "#31=IFCCOMPOSITEPROFILEDEF(.AREA.,$,(#12,#32),$);\n"
    "#32=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,$);\n";

TEST_F(Profiles, ArbitraryOutlinesAndTheirShape) {
  Model m(kOutlines);
  // SweepBaseKind answers 0 for a rectangle, 1 for another trapezium and -1 when no shape is
  // recognised. #18 shows that a loop without a repeated first point still counts as a rectangle.
  // #25 has the same outer rectangle as #12, but its void makes all three shape answers negative.
  // #20 takes the 35 of its Bezier curve.
  struct Case {
    long id;
    int grade;
    bool rect, trap;
    int sweep;
  } cases[] = {{12, 100, true, true, 0}, {14, 100, false, true, 1}, {16, 100, false, false, -1},
               {18, 100, true, true, 0}, {20, 35, false, false, -1}, {25, 40, false, false, -1}};
  for (const auto& c : cases) {
    BIFC_CProfileDef def;
    EXPECT_EQ(def.SetObject(m[c.id]), c.grade) << "#" << c.id;
    EXPECT_EQ(def.PType(), BIFC_CProfileDef::PT_CLOSED);
    EXPECT_EQ(def.IsRectangle(), c.rect) << "#" << c.id;
    EXPECT_EQ(def.IsTrapezium(), c.trap) << "#" << c.id;
    EXPECT_EQ(def.SweepBaseKind(), c.sweep) << "#" << c.id;
  }
  BIFC_CProfileDef withVoids;
  ASSERT_EQ(withVoids.SetObject(m[25]), 40);
  BIFC_PointLists voids;
  EXPECT_TRUE(withVoids.GetVoidsPoints(voids));
  ASSERT_EQ(voids.size(), 1u);
  // The void is the triangle #24: three corners and the repeated first point.
  EXPECT_EQ(voids[0].size(), 4u);
  // The outline has sides along both axes, so the answer cannot mean perpendicular to just some
  // side: that would hold for (1, 0) as well.
  EXPECT_TRUE(withVoids.IsPerpendicular(V(0, 1, 0, 2)));
  EXPECT_FALSE(withVoids.IsPerpendicular(V(1, 0, 0, 2)));

  // An open profile comes back closed, and is a curve.
  BIFC_CProfileDef open;
  ASSERT_EQ(open.SetObject(m[27]), 100);
  EXPECT_EQ(open.PType(), BIFC_CProfileDef::PT_OPEN);
  EXPECT_EQ(open.AreaFlag(), 0);
  BIFC_PointLists lists;
  ASSERT_TRUE(open.GetBasePoints(lists));
  // Three stored points, and the first one repeated to close them.
  EXPECT_EQ(lists[0].size(), 4u);
  EXPECT_TRUE(lists[0].front() == lists[0].back());
  // A one-point outline reads but gives no outline.
  BIFC_CProfileDef dot;
  EXPECT_EQ(dot.SetObject(m[30]), 100);
  EXPECT_FALSE(dot.GetBasePoints(lists));
}

TEST_F(Profiles, CompositesKeepTheirMembersOnlyWhenAllRead) {
  Model m(kOutlines);
  BIFC_CProfileDef good;
  ASSERT_EQ(good.SetObject(m[28]), 40);   // the smallest member grade
  BIFC_PointLists lists;
  ASSERT_TRUE(good.GetBasePoints(lists));
  EXPECT_EQ(lists.size(), 2u);
  BIFC_PointLists voids;
  EXPECT_TRUE(good.GetVoidsPoints(voids));
  // Only #25 brings a void. #12 has none, and that does not make the call on the composite fail.
  EXPECT_EQ(voids.size(), 1u);
  // A copy is deep: it still answers after the original is gone.
  BIFC_CProfileDef copy;
  {
    // The block destroys the original before the copy is used. A copy that merely shared the
    // members would be left pointing at freed ones.
    BIFC_CProfileDef original;
    ASSERT_EQ(original.SetObject(m[28]), 40);
    copy = original;
  }
  // Emptied first because it still holds the two outlines of the first composite; the count below
  // must come from the copy alone.
  lists.clear();
  EXPECT_TRUE(copy.GetBasePoints(lists));
  EXPECT_EQ(lists.size(), 2u);

  bifctest::Log log;
  BIFC_CProfileDef bad;
  // #12 comes first and reads well, but the failure of #32 decides the grade.
  EXPECT_EQ(bad.SetObject(m[31]), -3);   // the member without its outer curve
  // The failed form is still stored, so the cast has an object to point to. It holds no members at
  // all, not even #12, so a half-read composite cannot be mistaken for a complete one.
  EXPECT_EQ(static_cast<const BIFC_CCompositeProfile*>(bad.Form())->m_vProfiles.size(), 0u);
  BIFC_CProfileDef empty, target;
  // Assigning from a profile without a form leaves the target at PT_NONE and logs a line, which is
  // why the log is read only after this.
  target = empty;   // nothing to copy
  EXPECT_EQ(target.PType(), BIFC_CProfileDef::PT_NONE);
  const std::string text = log.text();
  EXPECT_NE(text.find("OuterCurve Not Exist"), std::string::npos);
  EXPECT_NE(text.find("BIFC_CProfileDef::operator=() : Unknown Profile Type"), std::string::npos);
}

// A curved wall's section: two concentric arcs joined by two straight ends.
const char kArcWall[] =
    "#1=IFCCARTESIANPOINT((0.,0.));\n#2=IFCAXIS2PLACEMENT2D(#1,$);\n"
    "#3=IFCCIRCLE(#2,3075.);\n#4=IFCCIRCLE(#2,2925.);\n"
    "#5=IFCTRIMMEDCURVE(#3,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);\n"
    "#6=IFCCARTESIANPOINT((0.,3075.));\n#7=IFCCARTESIANPOINT((0.,2925.));\n#8=IFCPOLYLINE((#6,#7));\n"
    "#9=IFCTRIMMEDCURVE(#4,(IFCPARAMETERVALUE(90.)),(IFCPARAMETERVALUE(0.)),.F.,.PARAMETER.);\n"
    "#10=IFCCARTESIANPOINT((2925.,0.));\n#11=IFCCARTESIANPOINT((3075.,0.));\n#12=IFCPOLYLINE((#10,#11));\n"
    "#13=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#5);\n#14=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#8);\n"
    "#15=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#9);\n#16=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#12);\n"
    "#17=IFCCOMPOSITECURVE((#13,#14,#15,#16),.F.);\n"
    "#18=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#17);\n"
    "#19=IFCCOMPOSITECURVE((#16,#13,#14,#15),.F.);\n"
    "#20=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#19);\n";

// The outline goes along the outer arc from 0 to 90 degrees, straight in to the inner arc, back
// along that clockwise and straight out again. The wall is 3075 - 2925 = 150 thick, and the grade
// of 60 is that of the arcs.
TEST_F(Profiles, ArcShapedWallSection) {
  Model m(kArcWall);
  BIFC_CProfileDef wall;
  ASSERT_EQ(wall.SetObject(m[18]), 60);
  EXPECT_TRUE(wall.IsArcW());
  EXPECT_EQ(wall.SweepBaseKind(), 3);
  V centre, start, end;
  double outer = 0, inner = 0;
  ASSERT_TRUE(wall.GetArcW(centre, outer, inner, start, end));
  // The radii are compared exactly because they are the values stored in the two circles, not
  // distances measured from sampled points.
  EXPECT_EQ(outer, 3075);
  EXPECT_EQ(inner, 2925);
  // Start and end lie on the outer arc, at radius 3075, and follow its counter-clockwise run from
  // 0 to 90 degrees.
  EXPECT_NEAR(start.x, 3075, 1e-9);
  EXPECT_NEAR(start.y, 0, 1e-9);
  EXPECT_NEAR(end.x, 0, 1e-9);
  EXPECT_NEAR(end.y, 3075, 1e-9);
  BIFC_PointLists lists;
  ASSERT_TRUE(wall.GetBasePoints(lists));
  // The chords of the outer arc cut off a little more than those of the inner arc give back.
  const double exact = M_PI / 4 * (3075.0 * 3075 - 2925.0 * 2925);
  EXPECT_LT(bifctest::area(lists[0]), exact);
  // The exact area is about 706858, so sampling may lose at most some 7069 of it.
  EXPECT_GT(bifctest::area(lists[0]), 0.99 * exact);
  // Beginning with a straight end, the same outline is not taken for a wall arc.
  BIFC_CProfileDef rotated;
  ASSERT_EQ(rotated.SetObject(m[20]), 60);
  // #19 holds the same four segments starting with #16, and reads with the same grade. Recognition
  // depends on the order in the file: the outer arc first here, so such a wall falls back to -1,
  // no known shape.
  EXPECT_FALSE(rotated.IsArcW());
  EXPECT_EQ(rotated.SweepBaseKind(), -1);
}

}  // namespace
