// Geometry values: vectors, placements read from small models, the unit stacks, sampling steps
// and the arc sampling of circles and ellipses.
#include <cmath>
#include "ifc_fixture.h"

namespace {

using bifctest::Model;
using V = BIFC_CVect;

class Values : public bifctest::Test {};

void expectNear(const V& v, double x, double y, double z, int dim) {
  EXPECT_NEAR(v.x, x, 1e-9);
  EXPECT_NEAR(v.y, y, 1e-9);
  EXPECT_NEAR(v.z, z, 1e-9);
  EXPECT_EQ(v.Dim(), dim);
}

TEST_F(Values, VectorArithmeticKeepsTheLargerDimension) {
  const V a(1, 2, 7, 2), b(3, 4, 5, 3);
  expectNear(a, 1, 2, 0, 2);                  // a planar vector keeps z 0
  expectNear(a + b, 4, 6, 5, 3);
  expectNear(b - a, 2, 2, 5, 3);
  expectNear(a * 2, 2, 4, 0, 2);
  expectNear(V(1, 0, 0, 3).Cross(V(0, 1, 0, 2)), 0, 0, 1, 3);
  expectNear(V(3, 4, 0, 2).Unit(), 0.6, 0.8, 0, 2);
  expectNear(V(0, 0, 0, 3).Unit(), 0, 0, 0, 3);
  EXPECT_TRUE(V(1, 1, 0, 3) == V(1.0004, 1, 0, 3));
  EXPECT_FALSE(V(1, 1, 0, 3) == V(1, 1, 0, 2));   // dimensions differ
}

TEST_F(Values, PointOnSegmentAndOverlap) {
  const V seg[2] = {V(0, 0, 0, 3), V(10, 0, 0, 3)};
  struct Case {
    V p;
    int want;
  } cases[] = {{V(0, 0, 0, 3), 1}, {V(10, 0, 0, 3), 2}, {V(4, 0, 0, 3), 3}, {V(12, 0, 0, 3), 0}, {V(4, 1, 0, 3), 0}};
  for (const auto& c : cases) EXPECT_EQ(seg[0].PosOnSeg(c.p), c.want) << c.p.x << "," << c.p.y;
  bool inside = false;
  const V part[2] = {V(4, 0, 0, 3), V(12, 0, 0, 3)};
  EXPECT_TRUE(seg[0].SegOverlap(part, inside));
  EXPECT_TRUE(inside);
  const V touching[2] = {V(10, 0, 0, 3), V(20, 0, 0, 3)};
  EXPECT_TRUE(seg[0].SegOverlap(touching, inside));   // a shared end counts from both sides
  EXPECT_FALSE(inside);
  const V apart[2] = {V(11, 0, 0, 3), V(20, 0, 0, 3)};
  EXPECT_FALSE(seg[0].SegOverlap(apart, inside));
}

TEST_F(Values, UnitStacksAnswerTheInnermostProject) {
  EXPECT_EQ(BIFC_CGeometry::GetLengthToMM(), 1.0);
  const auto none = BIFC_CGeometry::GetAngleType();
  EXPECT_TRUE(none.degree);
  EXPECT_EQ(none.toDegree, -1.0);
  EXPECT_EQ(none.toRadian, -1.0);
  EXPECT_EQ(BIFC_CGeometry::GetAngleByDegree(-90), 270.0);   // degrees, normalised
  BIFC_CGeometry::SetLengthToMM(1000);                        // a project in metres
  BIFC_CGeometry::SetAngleType(false, -1, -1);                // in radians
  EXPECT_EQ(BIFC_CGeometry::GetLengthByMM(2.5), 2500.0);
  EXPECT_NEAR(BIFC_CGeometry::GetAngleByDegree(M_PI / 2), 90, 1e-12);
  BIFC_CGeometry::SetLengthToMM(10);                          // a second project, in centimetres
  BIFC_CGeometry::SetAngleType(false, 0.9, -1);               // grads as a unit on degrees
  EXPECT_EQ(BIFC_CGeometry::GetLengthByMM(2.5), 25.0);
  EXPECT_NEAR(BIFC_CGeometry::GetAngleByDegree(100), 90, 1e-12);
  BIFC_CGeometry::ResetLengthToMM();
  BIFC_CGeometry::ResetAngleType();
  EXPECT_EQ(BIFC_CGeometry::GetLengthToMM(), 1000.0);
  EXPECT_NEAR(BIFC_CGeometry::GetAngleByDegree(-M_PI / 2), 270, 1e-12);
  BIFC_CGeometry::ResetLengthToMM();
  BIFC_CGeometry::ResetLengthToMM();   // popping an empty stack does nothing
  EXPECT_EQ(BIFC_CGeometry::GetLengthToMM(), 1.0);
}

TEST_F(Values, SamplingStepByRadiusAndReasonableDoubles) {
  struct Case {
    double r, step;
  } steps[] = {{0, 22.5}, {99.9, 22.5}, {100, 15}, {999.9, 15}, {1000, 10}, {4999, 10}, {5000, 5}, {9999, 5},
               {10000, 2.5}, {1e9, 2.5}, {NAN, 2.5}};
  for (const auto& c : steps) EXPECT_EQ(BIFC_CGeometry::GetHokanAngle(c.r), c.step) << c.r;
  struct Snap {
    double in, out;
  } snaps[] = {{2.9999999999, 3}, {3.0000000001, 3.0000000001}, {-2.9999999, -3}, {2.5, 2.5}, {7, 7}, {-0.9999999, -1}};
  for (const auto& c : snaps) EXPECT_EQ(BIFC_CGeometry::GetReasonableDouble(c.in), c.out) << c.in;
}

std::vector<double> angles(double rx, double start, double end, bool sense, double step = BIFC_CCalcCirEll::kAutoStep) {
  std::vector<double> out;
  BIFC_CCalcCirEll(rx, rx, step).GetPointAngles(start, end, sense, out);
  return out;
}

void expectAngles(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
}

TEST_F(Values, ArcSamplingIsSymmetricAboutTheMiddle) {
  // A full circle of radius 50 mm: 16 intervals of 22.5 degrees.
  std::vector<double> full;
  for (int i = 0; i <= 16; ++i) full.push_back(22.5 * i);
  expectAngles(angles(50, 0, 360, true), full);
  // 10 degrees at 500 mm: the step 15 halves to 3.75; equal end gaps of 1.25.
  expectAngles(angles(500, 30, 40, true), {30, 31.25, 35, 38.75, 40});
  // The same arc clockwise, from 40 down to 30.
  expectAngles(angles(500, 40, 30, false), {40, 38.75, 35, 31.25, 30});
  // Counter-clockwise across zero: the end is taken a turn further.
  expectAngles(angles(2000, 350, 10, true), {350, 360, 370});
  // A given step is not halved: 90 degrees by 30 leaves end gaps of 15.
  expectAngles(angles(50, 0, 90, true, 30), {0, 15, 45, 75, 90});
  expectAngles(angles(50, 45, 45, true), {45});
  EXPECT_TRUE(angles(0, 0, 90, true).empty());
  EXPECT_TRUE(angles(50, NAN, 90, true).empty());
  // Radii are in file units: 0.05 m with the project in metres samples like 50 mm.
  BIFC_CGeometry::SetLengthToMM(1000);
  EXPECT_EQ(angles(0.05, 0, 360, true).size(), 17u);
  EXPECT_EQ(angles(50, 0, 360, true).size(), 145u);   // 50 m: steps of 2.5 degrees
}

TEST_F(Values, EllipsePointsUseBothRadii) {
  std::vector<V> pts{V(9, 9, 9, 3)};   // appended to, not cleared
  const unsigned n = BIFC_CCalcCirEll(200, 100, BIFC_CCalcCirEll::kAutoStep).GetPoints(0, 90, true, pts);
  EXPECT_EQ(n, pts.size());
  EXPECT_EQ(pts[0].x, 9);
  expectNear(pts[1], 200, 0, 0, 3);
  expectNear(pts.back(), 0, 100, 0, 3);
  for (size_t i = 1; i < pts.size(); ++i)
    EXPECT_NEAR(pts[i].x * pts[i].x / 40000 + pts[i].y * pts[i].y / 10000, 1, 1e-12);
}

const char kPlacements[] =
    "#1=IFCCARTESIANPOINT((10.,20.));\n"
    "#2=IFCDIRECTION((0.,2.));\n"
    "#3=IFCAXIS2PLACEMENT2D(#1,#2);\n"
    "#4=IFCCARTESIANPOINT((1.,2.,3.));\n"
    "#5=IFCDIRECTION((1.,0.,0.));\n"
    "#6=IFCDIRECTION((0.,0.,1.));\n"
    "#7=IFCAXIS2PLACEMENT3D(#4,#5,#6);\n"        // local Z along world X, local X along world Z
    "#8=IFCAXIS2PLACEMENT3D(#4,$,$);\n"
    "#9=IFCAXIS2PLACEMENT2D(#1,$);\n"
    "#10=IFCCARTESIANPOINT((1.));\n"
    "#11=IFCAXIS2PLACEMENT3D(#10,$,$);\n"
    "#12=IFCDIRECTION((1.));\n"
    "#13=IFCAXIS2PLACEMENT3D(#4,#12,$);\n"
    "#14=IFCAXIS2PLACEMENT3D($,$,$);\n"
    "#15=IFCCARTESIANPOINT((10.,0.,0.));\n"
    "#16=IFCDIRECTION((0.,1.,0.));\n"
    "#17=IFCAXIS2PLACEMENT3D(#15,#6,#16);\n"   // turned a quarter about Z, at x 10
    "#18=IFCDIRECTION((0.,0.,0.));\n";

TEST_F(Values, PlacementsAreReadWithTheirDefaults) {
  Model m(kPlacements);
  BIFC_CAxis2Placement p;
  ASSERT_TRUE(p.InitObject(m[3]));   // 2-D with a RefDirection of length 2
  expectNear(p.Location, 10, 20, 0, 2);
  expectNear(p.Axis, 0, 0, 1, 3);
  expectNear(p.RefDirection, 0, 1, 0, 2);
  expectNear(p.YDirection, -1, 0, 0, 3);
  V out;
  ASSERT_TRUE(p.CalcPos(V(2, 1, 0, 2), out));
  expectNear(out, 9, 22, 0, 3);

  ASSERT_TRUE(p.InitObject(m[7]));   // local Z along world X, local X along world Z
  expectNear(p.YDirection, 0, -1, 0, 3);
  ASSERT_TRUE(p.CalcPos(V(1, 2, 3, 3), out));
  expectNear(out, 4, 0, 4, 3);

  ASSERT_TRUE(p.InitObject(m[8]));   // no axes: the standard ones
  expectNear(p.Axis, 0, 0, 1, 3);
  expectNear(p.RefDirection, 1, 0, 0, 3);
  expectNear(p.YDirection, 0, 1, 0, 3);
  ASSERT_TRUE(p.InitObject(m[9]));
  expectNear(p.RefDirection, 1, 0, 0, 2);   // X takes the dimension of the location
}

TEST_F(Values, UnreadablePlacementsFailWithTheirReason) {
  Model m(kPlacements);
  struct Case {
    long id;
    const char* line;
  } cases[] = {
      {1, "[UNEXPECTED ERROR] : BIFC_CAxis2Placement::InitObject() : Invalid Entity"},
      {11, "[UNEXPECTED ERROR] : BIFC_CGeometry::GetRPT3() : vDirVect.size() Neither 2 nor 3"},
      {13, "[FAILED]           : BIFC_CAxis2Placement::InitObject() : BIFC_CGeometry::GetDirection()"},
      {14, "[ILLEGAL]          : BIFC_CAxis2Placement::InitObject() : Location Not Exist"},
  };
  for (const auto& c : cases) {
    bifctest::Log log;
    BIFC_CAxis2Placement p;
    EXPECT_FALSE(p.InitObject(m[c.id])) << c.id;
    EXPECT_FALSE(p.IsSet());
    V out;
    EXPECT_FALSE(p.CalcVect(V(1, 0, 0, 3), out));
    const std::string text = log.text();
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
    EXPECT_NE(text.find("BIFC_CAxis2Placement::CalcVect() : Entity Not Set"), std::string::npos);
  }
  // A zero direction reads, and stays a zero vector.
  V dir;
  double length = -1;
  EXPECT_TRUE(BIFC_CGeometry::GetDirection(m[18], dir, &length));
  EXPECT_EQ(length, 0);
  EXPECT_TRUE(BIFC_CGeometry::GetDirection(m[2], dir, &length));
  EXPECT_EQ(length, 2);
  expectNear(dir, 0, 1, 0, 2);
}

TEST_F(Values, PlacementToItsParent) {
  Model m(kPlacements);
  BIFC_CAxis2Placement parent, child;
  ASSERT_TRUE(parent.InitObject(m[17]));   // at (10, 0, 0), X along world Y
  ASSERT_TRUE(child.InitObject(m[7]));     // at (1, 2, 3) in the parent
  child.ToParent(parent);
  expectNear(child.Location, 8, 1, 3, 3);
  expectNear(child.Axis, 0, 1, 0, 3);           // the child's Z (parent X) is world Y
  expectNear(child.RefDirection, 0, 0, 1, 3);
  // Under a standard parent only the location moves.
  BIFC_CAxis2Placement standard, c2;
  ASSERT_TRUE(standard.InitObject(m[8]));
  ASSERT_TRUE(c2.InitObject(m[17]));
  c2.ToParent(standard);
  expectNear(c2.Location, 11, 2, 3, 3);
  expectNear(c2.RefDirection, 0, 1, 0, 3);
}

const char kQuantities[] =
    "#1=IFCQUANTITYLENGTH('Width',$,$,250.);\n"
    "#2=IFCQUANTITYAREA('Width',$,$,9.);\n"
    "#3=IFCQUANTITYLENGTH('Height',$,$,2800.);\n"
    "#4=IFCELEMENTQUANTITY('0aaaaaaaaaaaaaaaaaaaaa',$,'Q',$,$,(#2,#1,#3));\n";

TEST_F(Values, LengthQuantityByName) {
  Model m(kQuantities);
  double v = -1;
  EXPECT_TRUE(BIFC_CGeometry::GetQuantityLength(m[4], "height", v, false));
  EXPECT_EQ(v, 2800);
  EXPECT_TRUE(BIFC_CGeometry::GetQuantityLength(m[4], "Width", v, false));   // the area of that name is passed over
  EXPECT_EQ(v, 250);
  bifctest::Log log;
  EXPECT_FALSE(BIFC_CGeometry::GetQuantityLength(m[4], "Depth", v, true));
  EXPECT_FALSE(BIFC_CGeometry::GetQuantityLength(m[1], "Width", v, true));
  const std::string text = log.text();
  EXPECT_EQ(text.find("LengthValue Not Exist"), std::string::npos);   // quiet
  EXPECT_NE(text.find("GetQuantityLength() : Invalid Entity"), std::string::npos);
  EXPECT_EQ(v, 250);
}

TEST_F(Values, EntityScopeIsAnnouncedByTheEntitysOwnTexts) {
  Model m(
      "#1=IFCWALL('2O2Fr$t4X7Zf8NOew3FLOH',$,'壁A',$,$,$,$,$);\n"
      "#2=IFCCARTESIANPOINT((1.));\n"
      "#3=IFCCARTESIANPOINT($);\n"
      "#4=IFCCARTESIANPOINT((1.,2.));\n");
  bifctest::Log log;
  {
    BIFC_CLogManager wall(m[1], true);
    BIFC_CLogManager again(m[1], false);   // the same entity: folded into the open scope
    V out;
    EXPECT_FALSE(BIFC_CGeometry::GetCartesianPoint(m[2], out));
    EXPECT_FALSE(BIFC_CGeometry::GetCartesianPoint(m[3], out));
    EXPECT_TRUE(BIFC_CGeometry::GetCartesianPoint(m[4], out));   // a point read without a message shows nothing
  }
  EXPECT_EQ(log.text(),
            "<#1 Type[IfcWall] Name[壁A] GUID[2O2Fr$t4X7Zf8NOew3FLOH]>\r\n"
            "\t<#2 Type[IfcCartesianPoint] Name[] GUID[]>\r\n"
            "\t\t[UNEXPECTED ERROR] : BIFC_CGeometry::GetRPT3() : vDirVect.size() Neither 2 nor 3\r\n"
            "\t</#2>\r\n"
            "\t<#3 Type[IfcCartesianPoint] Name[] GUID[]>\r\n"
            "\t\t[REPORT]           : BIFC_CGeometry::GetRPT3() : \"Coordinates\" Not Exist\r\n"
            "\t</#3>\r\n"
            "</#1>\r\n");
}

}  // namespace
