// Curves: every kind read from a small model, its grade, and its polyline in both directions.
#include <cmath>
#include "BIFC_CFig.h"
#include "ifc_fixture.h"

namespace {

using bifctest::Model;
using V = BIFC_CVect;

// The tests look these instances up by number, so renumbering a line means changing the tests too.
// #27 runs from (10, 10) to (10, 0), against the order the composites need: #33 takes it as it
// stands through #30, #34 takes it with SameSense .F. through #31. #42 has the unsupported offset
// curve #35 as its second member.
const char kCurves[] =
    "#1=IFCCARTESIANPOINT((0.,0.));\n"
    "#2=IFCCARTESIANPOINT((10.,0.));\n"
    "#3=IFCCARTESIANPOINT((10.,10.));\n"
    "#4=IFCCARTESIANPOINT((0.,10.));\n"
    "#5=IFCPOLYLINE((#1,#2,#3));\n"
    "#6=IFCPOLYLOOP((#1,#2,#3,#4));\n"
    "#7=IFCDIRECTION((3.,4.));\n"
    "#8=IFCVECTOR(#7,0.);\n"
    "#9=IFCLINE(#1,#8);\n"
    "#10=IFCAXIS2PLACEMENT2D(#1,$);\n"
    "#11=IFCCIRCLE(#10,50.);\n"
    "#12=IFCELLIPSE(#10,200.,100.);\n"
    "#13=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);\n"
    "#14=IFCCARTESIANPOINT((50.,0.));\n"
    "#15=IFCCARTESIANPOINT((35.35533905932738,35.35533905932738));\n"
    "#16=IFCTRIMMEDCURVE(#11,(#14,IFCPARAMETERVALUE(0.)),(#15,IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);\n"
    "#17=IFCTRIMMEDCURVE(#11,(#14,IFCPARAMETERVALUE(0.)),(#15,IFCPARAMETERVALUE(90.)),.T.,.CARTESIAN.);\n"
    "#18=IFCTRIMMEDCURVE(#9,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(2.)),.F.,.PARAMETER.);\n"
    "#19=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(30.)),(IFCPARAMETERVALUE(390.)),.T.,.PARAMETER.);\n"
    "#20=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(90.)),(IFCPARAMETERVALUE(0.)),.F.,.PARAMETER.);\n"
    "#21=IFCCARTESIANPOINT((0.,3.));\n"
    "#22=IFCCARTESIANPOINT((3.,3.));\n"
    "#23=IFCCARTESIANPOINT((3.,0.));\n"
    "#24=IFCBEZIERCURVE(3,(#1,#21,#22,#23),.UNSPECIFIED.,.F.,.F.);\n"
    "#25=IFCPOLYLINE((#1,#2));\n"
    "#26=IFCPOLYLINE((#2,#3));\n"
    "#27=IFCPOLYLINE((#3,#2));\n"
    "#28=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#25);\n"
    "#29=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#26);\n"
    "#30=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#27);\n"
    "#31=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.F.,#27);\n"
    "#32=IFCCOMPOSITECURVE((#28,#29),.F.);\n"
    "#33=IFCCOMPOSITECURVE((#28,#30),.F.);\n"
    "#34=IFCCOMPOSITECURVE((#28,#31),.F.);\n"
    "#35=IFCOFFSETCURVE2D(#5,1.,.F.);\n"
    "#36=IFCVERTEXPOINT(#1);\n"
    "#37=IFCVERTEXLOOP(#36);\n"
    "#38=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#13);\n"
    "#39=IFCCOMPOSITECURVE((#38,#29),.F.);\n"
    "#40=IFCBEZIERCURVE(3,(#1,#21,#22,#23,#2),.UNSPECIFIED.,.T.,.F.);\n"
    "#41=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#35);\n"
    "#42=IFCCOMPOSITECURVE((#28,#41),.F.);\n";

// The base class empties the unit stacks after each test, so radians set in one test do not change
// how the next one reads its trims.
class Curves : public bifctest::Test {};

// A positive grade means the curve was read, a negative one that it was not. Trimmed and composite
// curves take over the grade of what they are built from: #18 trims a line and gets 100, #13 trims
// a circle and gets 60, #39 joins that 60 with a 100 and gets 60. #42 falls to the -2 of its
// offset curve but still answers FIG_COMPOSITE, so the type alone does not tell a good read.
TEST_F(Curves, EveryKindReadsWithItsGrade) {
  Model m(kCurves);
  struct Case {
    long id;
    int grade;
    BIFC_CFig::FigType type;
    bool curved;
  } cases[] = {
      {5, 100, BIFC_CFig::FIG_POLYLINE, false},  {6, 100, BIFC_CFig::FIG_POLYLOOP, false},
      {9, 100, BIFC_CFig::FIG_LINE, false},      {11, 60, BIFC_CFig::FIG_CIRCLE, true},
      {12, 60, BIFC_CFig::FIG_ELLIPSE, true},    {13, 60, BIFC_CFig::FIG_TRIMMED, true},
      {18, 100, BIFC_CFig::FIG_TRIMMED, false},  {24, 35, BIFC_CFig::FIG_BEZIER, true},
      {32, 100, BIFC_CFig::FIG_COMPOSITE, false}, {39, 60, BIFC_CFig::FIG_COMPOSITE, true},
      {35, -2, BIFC_CFig::FIG_NONE, false},      {37, -4, BIFC_CFig::FIG_NONE, false},
      {1, -5, BIFC_CFig::FIG_NONE, false},       {42, -2, BIFC_CFig::FIG_COMPOSITE, false},
  };
  for (const auto& c : cases) {
    BIFC_CFig f;
    EXPECT_EQ(f.SetObject(m[c.id]), c.grade) << "#" << c.id;
    EXPECT_EQ(f.Type(), c.type) << "#" << c.id;
    if (c.grade > 0) {
      EXPECT_EQ(f.HasCurvePart(), c.curved) << "#" << c.id;
    }
  }
}

// The checks are EXPECT because ASSERT needs a function returning void. After a failure the caller
// still gets a vector, possibly empty, so assert the size before indexing into it.
std::vector<V> poly(const Model& m, long id, bool forward) {
  BIFC_CFig f;
  EXPECT_GT(f.SetObject(m[id]), 0) << "#" << id;
  std::vector<V> out;
  EXPECT_TRUE(f.GetPolylinePoints(out, forward)) << "#" << id;
  return out;
}

// The size is asserted so that got[i] stays in range; a failure ends this helper but not the
// calling test. Only x and y are compared, so points of two or three dimensions can be passed.
void expectPoints(const std::vector<V>& got, std::initializer_list<std::pair<double, double>> want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  size_t i = 0;
  for (const auto& [x, y] : want) {
    EXPECT_NEAR(got[i].x, x, 1e-9) << what << " point " << i;
    EXPECT_NEAR(got[i].y, y, 1e-9) << what << " point " << i;
    ++i;
  }
}

TEST_F(Curves, StraightKindsKeepTheirPointsInBothDirections) {
  Model m(kCurves);
  expectPoints(poly(m, 5, true), {{0, 0}, {10, 0}, {10, 10}}, "polyline");
  expectPoints(poly(m, 5, false), {{10, 10}, {10, 0}, {0, 0}}, "polyline back");
  expectPoints(poly(m, 6, true), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, "loop");
  // The four stored points are reversed first and closed afterwards, so the loop starts and ends
  // at (0, 10). Reversing the closed list would start at (0, 0) instead.
  expectPoints(poly(m, 6, false), {{0, 10}, {10, 10}, {10, 0}, {0, 0}, {0, 10}}, "loop back");
  // A vector of magnitude 0 takes the length of its direction ratios (3, 4): 5.
  expectPoints(poly(m, 9, true), {{0, 0}, {3, 4}}, "line");
  expectPoints(poly(m, 9, false), {{3, 4}, {0, 0}}, "line back");
  // A trimmed line against its sense: Trim2's point first. Points at 5 x t along (0.6, 0.8).
  expectPoints(poly(m, 18, true), {{6, 8}, {0, 0}}, "trimmed line");
}

TEST_F(Curves, ConicsAreSampledByTheirRadius) {
  Model m(kCurves);
  const std::vector<V> circle = poly(m, 11, true);
  // A full turn is 360 / 22.5 = 16 steps, and the start is repeated as the 17th point. Index 4
  // then lies at 4 x 22.5 = 90 degrees, which is (0, 50).
  ASSERT_EQ(circle.size(), 17u);   // 50 mm: steps of 22.5 degrees
  EXPECT_TRUE(circle.front() == circle.back());
  EXPECT_NEAR(circle[4].y, 50, 1e-9);
  const std::vector<V> ellipse = poly(m, 12, true);
  // 24 steps and the closing point. The 40000 and 10000 below are 200 and 100 squared, so each
  // point is tested to lie on the ellipse itself.
  ASSERT_EQ(ellipse.size(), 25u);  // the larger semi-axis, 200 mm: steps of 15 degrees
  for (const V& p : ellipse) EXPECT_NEAR(p.x * p.x / 40000 + p.y * p.y / 10000, 1, 1e-9);
  const double s = 50 * std::sqrt(0.5);
  // By parameter: 0 to 90 degrees; the points of the trims are passed over.
  expectPoints(poly(m, 13, true), {{50, 0}, {50 * std::cos(M_PI / 8), 50 * std::sin(M_PI / 8)}, {s, s},
                                   {50 * std::cos(3 * M_PI / 8), 50 * std::sin(3 * M_PI / 8)}, {0, 50}},
               "by parameter");
  // #16 also names points, the second at 45 degrees, but its master is PARAMETER: 90 / 22.5 = 4
  // steps, 5 points. Going by the points would give 3, as #17 does.
  EXPECT_EQ(poly(m, 16, true).size(), 5u);
  // By the points (CARTESIAN): 0 to 45 degrees, ending exactly on the second point.
  const std::vector<V> cart = poly(m, 17, true);
  ASSERT_EQ(cart.size(), 3u);
  // Compared without a tolerance: the end has to be the coordinates stored in #15, not a cosine
  // worked out again, which could differ in the last digits.
  EXPECT_EQ(cart.back().x, 35.35533905932738);
  EXPECT_EQ(cart.back().y, 35.35533905932738);
  // Clockwise from 90 to 0.
  expectPoints(poly(m, 20, true), {{0, 50}, {50 * std::cos(3 * M_PI / 8), 50 * std::sin(3 * M_PI / 8)}, {s, s},
                                   {50 * std::cos(M_PI / 8), 50 * std::sin(M_PI / 8)}, {50, 0}},
               "clockwise");
}

TEST_F(Curves, TrimParametersFollowTheFilesAngleUnit) {
  Model m(
      "#1=IFCCARTESIANPOINT((0.,0.));\n#2=IFCAXIS2PLACEMENT2D(#1,$);\n#3=IFCCIRCLE(#2,50.);\n"
      "#4=IFCTRIMMEDCURVE(#3,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(1.5707963267948966)),.T.,.PARAMETER.);\n");
  // Set before the curve is read. With the stack empty, as in the other tests, a trim of 90.
  // counts as degrees; here pi / 2 has to come out as 90 and give the same 5 points as #13.
  BIFC_CGeometry::SetAngleType(false, -1, -1);   // radians
  BIFC_CFig f;
  ASSERT_EQ(f.SetObject(m[4]), 60);
  EXPECT_NEAR(f.TrimAngle2(), 90, 1e-9);
  std::vector<V> out;
  ASSERT_TRUE(f.GetPolylinePoints(out, true));
  EXPECT_EQ(out.size(), 5u);
}

TEST_F(Curves, CircleAndArcData) {
  Model m(kCurves);
  BIFC_CFig circle, arc, dot, cw;
  ASSERT_GT(circle.SetObject(m[11]), 0);
  V c, s, e;
  double r = 0;
  EXPECT_TRUE(circle.Get2DCircleData(c, r));
  EXPECT_EQ(r, 50);
  // A full circle has a centre and a radius but no trimmed ends, so the arc question is refused.
  EXPECT_FALSE(circle.Get2DArcData(c, s, e, r));
  ASSERT_GT(cw.SetObject(m[20]), 0);
  ASSERT_TRUE(cw.IsArc());
  ASSERT_TRUE(cw.Get2DArcData(c, s, e, r));
  // Against its sense the arc's start is the last point of its polyline.
  EXPECT_NEAR(s.x, 50, 1e-9);
  // #20 is drawn clockwise from (0, 50) to (50, 0), yet its data runs counter-clockwise from (50,
  // 0) to (0, 50). The drawn direction cannot be read from s and e.
  EXPECT_NEAR(e.y, 50, 1e-9);
  // Equal trim angles after normalising (30 and 390): a single point, no arc data.
  ASSERT_GT(dot.SetObject(m[19]), 0);
  std::vector<V> out;
  EXPECT_TRUE(dot.GetPolylinePoints(out, true));
  EXPECT_EQ(out.size(), 1u);
  EXPECT_FALSE(dot.Get2DArcData(c, s, e, r));
}

TEST_F(Curves, BezierCurvesAreInterpolated) {
  Model m(kCurves);
  const std::vector<V> b = poly(m, 24, true);
  // The single cubic piece is cut into 4 steps, so index 2 is its middle: x = (0 + 0 + 9 + 3) / 8
  // and y = (0 + 9 + 9 + 0) / 8.
  ASSERT_EQ(b.size(), 5u);
  EXPECT_EQ(b.front().Dim(), 3);
  EXPECT_NEAR(b[2].x, 1.5, 1e-12);      // (P0 + 3 P1 + 3 P2 + P3) / 8
  EXPECT_NEAR(b[2].y, 2.25, 1e-12);
  expectPoints({b.back()}, {{3, 0}}, "bezier end");
  // Five control points, closed: a sixth repeats the first; the last incomplete piece is made
  // cubic by repeating control points, so the polyline still ends on the first point.
  const std::vector<V> closed = poly(m, 40, false);
  // Read backwards, front() is the end of the curve, the point reached through the padded piece.
  expectPoints({closed.front(), closed.back()}, {{0, 0}, {0, 0}}, "closed bezier");
}

TEST_F(Curves, CompositesJoinTheirSegmentsByCoincidentEnds) {
  Model m(kCurves);
  {
    // The block closes this log before the next one opens, so the count of zero covers these three
    // calls alone. The joint (10, 0) is kept once: two segments of two points give three.
    bifctest::Log log;
    expectPoints(poly(m, 32, true), {{0, 0}, {10, 0}, {10, 10}}, "regular");
    expectPoints(poly(m, 32, false), {{10, 10}, {10, 0}, {0, 0}}, "regular back");
    expectPoints(poly(m, 34, true), {{0, 0}, {10, 0}, {10, 10}}, "turned by SameSense");
    EXPECT_EQ(log.count("[ILLEGAL]"), 0);
  }
  bifctest::Log log;
  // Both segments end at (10, 0), so the second is turned to fit and one line is logged. #34 holds
  // the same curve with SameSense .F. and logs nothing.
  expectPoints(poly(m, 33, true), {{0, 0}, {10, 0}, {10, 10}}, "stored back to front");
  // The first count() closes the log, so the polyline must be asked for before it; the second
  // count reads the same finished file.
  EXPECT_EQ(log.count("[ILLEGAL]          : BIFC_CFig::GetPolylinePoints_Composite() : cur_back == next_back"), 1);
  EXPECT_EQ(log.count("Not Continuous"), 0);
}

TEST_F(Curves, GapsAndUnsupportedCurvesAreLogged) {
  Model m(
      "#1=IFCCARTESIANPOINT((0.,0.));\n#2=IFCCARTESIANPOINT((10.,0.));\n#3=IFCCARTESIANPOINT((20.,5.));\n"
      "#4=IFCCARTESIANPOINT((30.,5.));\n#5=IFCPOLYLINE((#1,#2));\n#6=IFCPOLYLINE((#3,#4));\n"
      "#7=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#5);\n#8=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#6);\n"
      "#9=IFCCOMPOSITECURVE((#7,#8),.F.);\n#10=IFCOFFSETCURVE2D(#5,1.,.F.);\n");
  bifctest::Log log;
  // (10, 0) and (20, 5) do not meet. Both points are kept and the call still answers true, so the
  // gap shows in the log and not in the result.
  expectPoints(poly(m, 9, true), {{0, 0}, {10, 0}, {20, 5}, {30, 5}}, "gap");
  BIFC_CFig offset;
  EXPECT_EQ(offset.SetObject(m[10]), -2);
  BIFC_CFig none;
  std::vector<V> out;
  // A figure that was given no object answers false instead of passing off an empty polyline as a
  // result.
  EXPECT_FALSE(none.GetPolylinePoints(out, true));
  const std::string text = log.text();
  EXPECT_NE(text.find("[ILLEGAL]          : BIFC_CFig::GetPolylinePoints_Composite() : Not Continuous"),
            std::string::npos);
  EXPECT_NE(text.find("[UNSUPPORTED]      : BIFC_CFig::SetObject() : IfcOffsetCurve2D Not Implemented Yet"),
            std::string::npos);
  EXPECT_NE(text.find("Called for Not Implemented Fig Type"), std::string::npos);
}

}  // namespace
