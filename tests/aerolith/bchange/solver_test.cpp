// The description, re-join decision and placement of "bchange" on members of a run drawn by
// "route": a 50 screwed pipe from (0, 0) to (3000, 0) and up to (3000, 3000), the straight #1, the
// elbow #3 at the corner and the straight #5. The placements are checked against where the
// elbow's ends stand and against the stepping the placement input goes through (the unflipped
// turn 0, then the flipped turns 270, 180 and 90, then the next pairing of base ends).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "acmdbchg_Work.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "../../support/drawing_view.h"
#include "../../support/route_session.h"

namespace {

namespace tv = hs::test;

class BChgSolver : public RouteSessionTest {
 protected:
  void SetUp() override {
    RouteSessionTest::SetUp();
    std::ostringstream err;
    ASSERT_TRUE(session->runText("run", R"(new
set divideStraight 0
run route
panel 1039 "#2"
panel 1669 50
point 0 0
move 3000 0
point 3000 0
move 3000 3000
point 3000 3000
key escape
key escape
expect idle
)", err)) << err.str();
    elbow = tv::figureById(3);
    ASSERT_NE(elbow, nullptr);
    ASSERT_EQ(tv::portCount(elbow), 2u);
  }
  // The elbow described and its own part chosen for it, the decision made.
  void prepare() {
    ASSERT_EQ(acmdBChgReadMember(elbow), 1);
    ASSERT_EQ(acmdBChgReadNewPart(tv::codeOf(elbow).c_str()), 1);
    acmdBChgSectionTransform();
    acmdBChgMeasureOld();
    tagACD_BChgWork& w = acmdBChgWork();
    w.rotation = 0;
    w.flip = 0;
    w.oldDesc.baseIndex = w.newDesc.baseIndex = 0;
    for (int16_t& m : w.marks) m = 0;
    w.placementInput = 0;
    ASSERT_EQ(acmdBChgDecideRejoin(), 1);
  }
  static bool at(const tagRPT3& a, const tagRPT3& b) { return lfig3dLengPtPt(&a, &b) < 0.001; }
  B_FigNode* elbow = nullptr;
};

TEST_F(BChgSolver, ElbowIsReadEndByEndWithItsNeighbours) {
  ASSERT_EQ(acmdBChgReadMember(elbow), 1);
  acmdBChgMeasureOld();
  const tagACD_BChgDesc& d = acmdBChgWork().oldDesc;
  EXPECT_EQ(d.count, 2);
  EXPECT_EQ(d.jointCount, 2);
  EXPECT_EQ(d.subKind, 23);
  EXPECT_DOUBLE_EQ(d.branchAngle, 90.0);
  // Each end: from the corner (3000, 0) to where the port stands, joined to the straight there.
  for (int i = 0; i < 2; ++i) {
    const tv::PortView p = tv::port(elbow, static_cast<size_t>(i));
    EXPECT_TRUE(at(d.ctr[i].seg.e, p.pos)) << i;
    EXPECT_TRUE(at(d.ctr[i].seg.s, tagRPT3{3000, 0, d.ctr[i].seg.s.z})) << i;
    EXPECT_NE(d.ctr[i].joint, 0xFF) << i;
    EXPECT_EQ(d.ctr[i].size1, 50) << i;
    ASSERT_NE(d.ctr[i].nb, nullptr);
  }
  EXPECT_EQ(tv::portsOf(elbow)[0].partner, 1u);
  EXPECT_EQ(d.ctr[0].nb, tv::figureById(1));
  EXPECT_EQ(d.ctr[1].nb, tv::figureById(5));
}

TEST_F(BChgSolver, ElbowByAnElbowTakesOverBothEndsWhereTheyStand) {
  prepare();
  const tagACD_BChgWork& w = acmdBChgWork();
  // Equal counts and branch angles: both ends marked to be joined again, the placement asked.
  EXPECT_EQ(w.marks[0], 1);
  EXPECT_EQ(w.marks[1], 1);
  EXPECT_EQ(w.placementInput, 1);
  ASSERT_EQ(acmdBChgPlace(0), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(w.newCtr[i].matched, i);
    EXPECT_TRUE(at(w.newCtr[i].seg.e, tv::port(elbow, static_cast<size_t>(i)).pos)) << i;
  }
  // The new figure laid out at that placement: the corner, then both ends.
  B_CListForm list;
  ASSERT_EQ(acmdBChgBuildNewFigure(1, &list), 1);
  ASSERT_EQ(w.pointCount, 3);
  EXPECT_TRUE(at(w.points[1], tv::port(elbow, 0).pos));
  EXPECT_TRUE(at(w.points[2], tv::port(elbow, 1).pos));
  EXPECT_GT(list.GetEntryNum(), 0u);
}

TEST_F(BChgSolver, NextPlacementStepsThroughTheFlippedTurnsThenTheNextBase) {
  prepare();
  tagACD_BChgWork& w = acmdBChgWork();
  // No end marked: the first placement tried holds.
  for (int16_t& m : w.marks) m = 0;
  w.placementInput = 0;
  ASSERT_EQ(acmdBChgPlace(0), 1);
  EXPECT_DOUBLE_EQ(w.rotation, 0.0);
  EXPECT_EQ(w.flip, 0);
  struct Step {
    double rotation;
    int flip;
    int oldBase;
  };
  const Step steps[] = {{270, 1, 0}, {180, 1, 0}, {90, 1, 0}, {0, 0, 1}, {270, 1, 1}};
  for (const Step& s : steps) {
    ASSERT_EQ(acmdBChgPlace(1), 1);
    EXPECT_DOUBLE_EQ(w.rotation, s.rotation);
    EXPECT_EQ(w.flip, s.flip);
    EXPECT_EQ(w.oldDesc.baseIndex, s.oldBase);
  }
}

TEST_F(BChgSolver, TurnedPlacementLaysTheFreeLegAboutTheBaseLeg) {
  prepare();
  tagACD_BChgWork& w = acmdBChgWork();
  for (int16_t& m : w.marks) m = 0;
  w.placementInput = 0;
  ASSERT_EQ(acmdBChgPlace(0), 1);
  const tagRPT3 corner = w.newCtr[1].seg.s;
  const double leg = lfig3dLengPtPt(&w.newCtr[1].seg.s, &w.newCtr[1].seg.e);
  ASSERT_EQ(acmdBChgPlace(1), 1);   // flipped 270: the second leg turned off +y
  // Whatever the turn, the base end stays on the first leg and the second leg keeps its length
  // and stays square to it.
  EXPECT_TRUE(at(w.newCtr[0].seg.e, tv::port(elbow, 0).pos));
  EXPECT_NEAR(lfig3dLengPtPt(&w.newCtr[1].seg.s, &w.newCtr[1].seg.e), leg, 1e-6);
  EXPECT_TRUE(at(w.newCtr[1].seg.s, corner));
  EXPECT_NEAR(lfig3dGetVctVctAng(&w.newCtr[0].seg, &w.newCtr[1].seg), 90.0, 1e-6);
  EXPECT_FALSE(at(w.newCtr[1].seg.e, tv::port(elbow, 1).pos));
}

TEST_F(BChgSolver, MarkNoPlacementCanMeetGivesUpAfterTenPasses) {
  prepare();
  tagACD_BChgWork& w = acmdBChgWork();
  // The second old end laid 60 degrees off the first (in the plan): a 90 elbow meets one of the
  // two ends at a time, never both.
  const tagRVCT3 first = w.oldDesc.ctr[0].seg;
  tagRVCT3& s = w.oldDesc.ctr[1].seg;
  const double len = lfig3dLengPtPt(&s.s, &s.e);
  const double a = std::atan2(first.e.y - first.s.y, first.e.x - first.s.x) - M_PI / 3;
  s.e = {s.s.x + len * std::cos(a), s.s.y + len * std::sin(a), s.s.z};
  w.marks[0] = w.marks[1] = 1;
  w.placementInput = 0;
  EXPECT_EQ(acmdBChgPlace(0), 0);
  // Nine steps on from the start: 270, 180, 90 flipped, the next old base, its three flipped
  // turns, the old base wrapped with the next new base, and its first flipped turn.
  EXPECT_DOUBLE_EQ(w.rotation, 270.0);
  EXPECT_EQ(w.flip, 1);
  EXPECT_EQ(w.oldDesc.baseIndex, 0);
  EXPECT_EQ(w.newDesc.baseIndex, 1);
}

TEST_F(BChgSolver, StraightBySocketIsAReducerOfOneSizeStep) {
  B_FigNode* straight = tv::figureById(1);
  ASSERT_NE(straight, nullptr);
  ASSERT_EQ(acmdBChgReadMember(straight), 1);
  ASSERT_EQ(acmdBChgReadNewPart("JNEJT01SCT"), 1);
  acmdBChgMeasureOld();
  tagACD_BChgWork& w = acmdBChgWork();
  ASSERT_EQ(w.newDesc.subKind, 21);
  for (int16_t& m : w.marks) m = 0;
  w.placementInput = 0;
  ASSERT_EQ(acmdBChgDecideRejoin(), 1);
  ASSERT_EQ(acmdBChgPlace(0), 1);
  EXPECT_EQ(w.newCtr[0].size1, 50);
  EXPECT_EQ(w.newCtr[1].size1, 49);
  // Its ends stay on the run's line, where the straight's ends stand.
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(w.newCtr[i].seg.e.y, 0.0, 1e-6) << i;
}

// The re-join decision on described members (the Part's cases): three old ends replaced by two
// with the same branch angle.
TEST(BChgDecide, ThreeEndsByTwo) {
  struct Case {
    bool joined[3];
    int16_t marks[3];
    int flag;
  };
  const Case cases[] = {
      {{true, true, false}, {2, 2, 2}, 0},
      {{true, false, true}, {1, 2, 1}, 1},
  };
  for (const Case& c : cases) {
    tagACD_BChgWork& w = acmdBChgWork();
    w = tagACD_BChgWork{};
    std::strcpy(w.oldDesc.code, "PIPET92L00");
    std::strcpy(w.newDesc.code, "PIPET91L00");
    w.oldDesc.count = 3;
    w.newDesc.count = 2;
    w.oldDesc.form = w.newDesc.form = 0;
    w.oldDesc.subKind = 27;
    w.newDesc.subKind = 23;
    w.oldDesc.branchAngle = w.branchAngle = 90;
    for (int i = 0; i < 3; ++i) {
      w.oldDesc.ctr[i].size1 = 50;
      w.oldDesc.ctr[i].joint = c.joined[i] ? 0 : 0xFF;
    }
    ASSERT_EQ(acmdBChgDecideRejoin(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.marks[i], c.marks[i]) << i;
    EXPECT_EQ(w.placementInput, c.flag);
  }
}

TEST(BChgDecide, FamiliesAndForms) {
  tagACD_BChgWork& w = acmdBChgWork();
  // A tee of the Y family by a tee of the plain family: no marks, no placement input.
  w = tagACD_BChgWork{};
  std::strcpy(w.oldDesc.code, "DDCTD92TY1");
  std::strcpy(w.newDesc.code, "DDCTD92T00");
  w.oldDesc.count = w.newDesc.count = 3;
  ASSERT_EQ(acmdBChgDecideRejoin(), 1);
  EXPECT_EQ(w.marks[0] + w.marks[1] + w.marks[2], 0);
  EXPECT_EQ(w.placementInput, 0);
  // Two equal ends by a two-ended part of the same branch angle (form neither 34 nor in line):
  // every mark 1 and the placement asked.
  w = tagACD_BChgWork{};
  std::strcpy(w.oldDesc.code, "PIPET91L00");
  std::strcpy(w.newDesc.code, "JTSPT91L00");
  w.oldDesc.count = w.newDesc.count = 2;
  w.oldDesc.form = 0;
  w.newDesc.form = 5;
  w.oldDesc.branchAngle = w.branchAngle = 90;
  w.oldDesc.ctr[0].size1 = w.oldDesc.ctr[1].size1 = 50;
  ASSERT_EQ(acmdBChgDecideRejoin(), 1);
  EXPECT_EQ(w.marks[0], 1);
  EXPECT_EQ(w.marks[1], 1);
  EXPECT_EQ(w.placementInput, 1);
  // Different branch angles: no marks.
  w.branchAngle = 45;
  w.placementInput = 0;
  for (int16_t& m : w.marks) m = 0;
  ASSERT_EQ(acmdBChgDecideRejoin(), 1);
  EXPECT_EQ(w.marks[0] + w.marks[1], 0);
  EXPECT_EQ(w.placementInput, 0);
}

TEST(BChgDecide, RoundDuctPairsAndTeeOrders) {
  tagACD_BChgWork& w = acmdBChgWork();
  struct Case {
    const char* oldCode;
    const char* newCode;
    int oldCount, newCount, pair;
  };
  const Case cases[] = {
      {"DDCTDX1L00", "DDCTDX1L06", 2, 2, 1}, {"DDCTDX2L00", "DDCTDX1L00", 2, 2, 0},
      {"DDCTDX1T00", "DDCTD92T00", 3, 3, 0}, {"DDCTD91L00", "DDCTD92L00", 2, 2, 0},
      {"DDCTDX1L00", "DDCTD91L00", 2, 3, 0}, {"DDCTDX9T00", "DDCTD92T00", 3, 3, 0},
  };
  for (const Case& c : cases) {
    w = tagACD_BChgWork{};
    std::strcpy(w.oldDesc.code, c.oldCode);
    std::strcpy(w.newDesc.code, c.newCode);
    w.oldDesc.count = c.oldCount;
    w.newDesc.count = c.newCount;
    EXPECT_EQ(acmdBChgRoundDuctPair(), c.pair) << c.oldCode << " " << c.newCode;
  }
  // Only one code of the family: the three letters after it alike and not two ends.
  w = tagACD_BChgWork{};
  std::strcpy(w.oldDesc.code, "DDCTDX1T00");
  std::strcpy(w.newDesc.code, "DDCTDX1T06");
  w.oldDesc.count = w.newDesc.count = 3;
  EXPECT_EQ(acmdBChgRoundDuctPair(), 1);
  int32_t order[4] = {9, 9, 9, 9};
  acmdBChgTeeOrder(1, order);
  EXPECT_EQ(order[0], 1);
  EXPECT_EQ(order[1], 2);
  EXPECT_EQ(order[2], 0);
  acmdBChgTeeOrder(2, order);
  EXPECT_EQ(order[0], 2);
  EXPECT_EQ(order[1], 0);
  EXPECT_EQ(order[2], 1);
  order[0] = 7;
  acmdBChgTeeOrder(5, order);
  EXPECT_EQ(order[0], 7);
}

}  // namespace
