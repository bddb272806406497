// Leg turn of a rise/drop bend pair.
#include <cmath>

#include "Acmdrolb.h"
#include "AcmdRootSide.h"
#include "part_drawing.h"
#include "AcmdRootMember.h"
#include "AcmdRunKind.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(BendLegs, SolvedAngles) {
  struct Case {
    double h, b, leg;
    uint8_t style;
    double thetaDeg, phiDeg;
  } cases[] = {
      {100, 250, 150, 1, std::asin(100.0 / 400) * 180 / kPi, std::asin(62.5 / 176.7766953) * 180 / kPi},
      {-100, 250, 150, 1, std::asin(100.0 / 400) * 180 / kPi, std::asin(62.5 / 176.7766953) * 180 / kPi},
      {5000, 100, 10, 2, 0, 0},        // negative discriminant: no turn
      {1000, 100, 10, 1, 90, 90},      // |H| beyond L + b: the clamped climb is a right angle
  };
  for (const auto& c : cases) {
    double theta, phi;
    acmdRouteTurnBendLegsSolve(c.h, c.b, c.leg, c.style, &theta, &phi);
    EXPECT_NEAR(theta * 180 / kPi, c.thetaDeg, 1e-6) << c.h << " " << int(c.style);
    EXPECT_NEAR(phi * 180 / kPi, c.phiDeg, 1e-6) << c.h << " " << int(c.style);
  }
  double theta, phi;
  acmdRouteTurnBendLegsSolve(100, 250, 150, 1, &theta, &phi);
  EXPECT_NEAR(phi * 180 / kPi, 20.7, 0.05);
  // True-size form: the root of the quadratic in sin(theta).
  acmdRouteTurnBendLegsSolve(100, 250, 150, 2, &theta, &phi);
  double s = std::sin(theta), M = 150.0 * 150 + 250.0 * 250, N = 2 * 250.0 * (150 - 100);
  EXPECT_NEAR(M * s * s + N * s + (100.0 * 100 - 2 * 150 * 100), 0, 1e-6);
  EXPECT_GT(theta, 0);
}

class BendLegTurn : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    end.figAxis = {{0, 0, 0}, {1000, 0, 0}};
    end.seg = {{1000, 0, 0}, {1000, 300, 0}};
    end.seg2 = {{1000, 0, 0}, {1000, -300, 0}};
    end.runKind = 0;
  }
  tagACD_RootMember end;
};

TEST_F(BendLegTurn, NoHeightOnlySetsTheLegLength) {
  acmdRouteTurnBendLegs(acmdRootContext, sheet, 3, 0, 250, &end, 0);
  // Re-aimed along the axis, then made 250 long from their first points.
  EXPECT_NEAR(lfig3dLengPtPt(&end.seg.s, &end.seg.e), 250, 1e-9);
  EXPECT_NEAR(lfig3dLengPtPt(&end.seg2.s, &end.seg2.e), 250, 1e-9);
  EXPECT_NEAR(end.seg.e.z, 0, 1e-9);
  tagACD_RootMember before = end;
  acmdRouteTurnBendLegs(acmdRootContext, sheet, 5, 100, 250, &end, 0);   // mode 5 does nothing
  EXPECT_EQ(end.seg.e.x, before.seg.e.x);
  EXPECT_EQ(end.seg2.e.y, before.seg2.e.y);
}

TEST_F(BendLegTurn, ARiseTurnsBothLegsUpAboutTheAxis) {
  // The leg of the 90-degree elbow of the end's size, as the route library answers it.
  end.size.size1 = 400;
  end.size.size2 = 300;
  const double leg = acmdRouteSideLength(acmdRootContext, sheet, &end.size, 0, 0, 0, 0, 1, 1, 2, 255, 0);
  ASSERT_GT(leg, 0);
  ASSERT_LT(leg, 10000);
  acmdRouteTurnBendLegs(acmdRootContext, sheet, 3, 100, 250, &end, 0);
  double theta, phi;   // a rectangular end computes with true sizes
  acmdRouteTurnBendLegsSolve(100, 250, leg, 2, &theta, &phi);
  ASSERT_GT(phi, 0);
  for (const tagRVCT3* leg : {&end.seg, &end.seg2}) {
    EXPECT_NEAR(lfig3dLengPtPt(&leg->s, &leg->e), 250, 1e-6);
    // Turned about the x axis: the rise is the leg's length across the axis times sin(phi).
    double across = std::hypot(leg->e.y - leg->s.y, leg->e.z - leg->s.z);
    EXPECT_NEAR(leg->e.z - leg->s.z, across * std::sin(phi), 1e-6);
    EXPECT_GT(leg->e.z, 0);
  }
}

TEST_F(BendLegTurn, NoElbowLeavesTheLegsLevel) {
  acmdRouteTurnBendLegs(acmdRootContext, sheet, 4, 100, 250, &end, 0);
  EXPECT_NEAR(end.seg.e.z, 0, 1e-9);
  EXPECT_NEAR(lfig3dLengPtPt(&end.seg.s, &end.seg.e), 250, 1e-9);
}

// A sloped pipe axis is laid level before the legs are re-aimed, except in a section, where the
// legs follow the slope.
TEST_F(BendLegTurn, SlopedPipeAxisIsLevelOutsideASection) {
  struct Case {
    int32_t plan;
    uint8_t kind;
    bool rises;
  } cases[] = {{0, ACD_RUN_PIPE, false}, {0, ACD_RUN_DRAIN, false}, {2, ACD_RUN_PIPE, true},
               {0, ACD_RUN_ROUND, true}};
  for (const auto& c : cases) {
    zum->side.SetKindOfPlan(c.plan);
    tagACD_RootMember e = end;
    e.figAxis = {{0, 0, 0}, {1000, 0, 100}};
    e.runKind = c.kind;
    acmdRouteTurnBendLegs(acmdRootContext, sheet, 3, 0, 250, &e, 0);
    EXPECT_EQ(e.seg.e.z > 1e-6, c.rises) << "plan " << c.plan << " kind " << int(c.kind);
  }
  zum->side.SetKindOfPlan(0);
}

}  // namespace
