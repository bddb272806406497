// How step 501 lays the members of a stretch at the new level: each member's face on the level
// plane, a round duct of a run that offered the base by its face too (its centre half its
// diameter inside), and the members after a step in the section by their centre lines on the
// plane moved from the face to the step's centre. On ducts drawn by "route" (a rectangular duct
// of 400 x 300 and a round duct of 250, both level), laid on the plane z = 3000.
//
// No part of this host's part tables has a step in its section (part flag bit 0x200), so no
// session reaches the plane shift of such a member: the shift is driven here as that member leaves
// it, and the members after it are laid through the same call as the step's.
#include <gtest/gtest.h>

#include <string>

#include "ACD/acmdslch_propagate.h"
#include "drawing_view.h"
#include "figstore.h"
#include "level_session.h"
#include "zbzi.h"

namespace {

// The level of the member's axis once laid as the state says (its alternate form, not sent).
double laidLevel(B_FigNode* n, tagACD_SlchLayState* lay) {
  Z_CBzi part(n, 1);
  EXPECT_EQ(part.SetAltInit(), 1);
  EXPECT_EQ(acmdSlchLayMember(part, lay, false, tagRPT3{0, 0, 0}, -1, 1), 1);
  tagRPT3 p{};
  EXPECT_EQ(part.GetAltVct(0, &p), 1);
  return p.z;
}

class LevelLay : public LevelSession {
 protected:
  void SetUp() override {
    LevelSession::SetUp();
    ASSERT_TRUE(run("load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\n"
                    "panel 1032 300\npoint 0 0\nmove 3000 0\npoint 3000 0\nkey escape\nkey escape\nexpect idle\n"
                    "run route\npanel 1039 \"#1\"\npanel 1040 250\npoint 0 5000\nmove 3000 5000\npoint 3000 5000\n"
                    "key escape\nkey escape\nexpect idle\n"));
    for (uint32_t id = 1; id < 20 && (!rect || !round); ++id) {
      B_FigNode* n = hs::test::figureById(id);
      if (!n) continue;
      Z_CBziComn b(n);
      if (!rect && b.IsRectDuct()) rect = n;
      if (!round && b.IsRoundDuct()) round = n;
    }
    ASSERT_TRUE(rect && round);
    ASSERT_EQ(Z_CBziComn(round).GetDspiSize(0), 250);
  }
  B_FigNode* rect = nullptr;
  B_FigNode* round = nullptr;
};

TEST_F(LevelLay, EachMemberIsLaidByTheFaceTheBaseNames) {
  struct Case {
    double baseZ;       // the base direction: up the top, down the bottom, 0 the centre line
    int roundBase;      // the run offered the base for its round ducts
    double rectCentre, roundCentre;
  } cases[] = {
      {-100, 1, 3150, 3125},   // bottoms on the plane
      {100, 1, 2850, 2875},    // tops on the plane
      {0, 1, 3000, 3000},      // centre lines on it
      {-100, 0, 3150, 3000},   // a round duct of a round run alone is laid by its centre line
  };
  for (const Case& k : cases) {
    tagACD_SlchLayState lay;
    lay.plane = {0, 0, 1, -3000};
    lay.base = {0, 0, k.baseZ};
    lay.roundBase = k.roundBase;
    EXPECT_NEAR(laidLevel(rect, &lay), k.rectCentre, 1e-6) << k.baseZ;
    EXPECT_NEAR(laidLevel(round, &lay), k.roundCentre, 1e-6) << k.baseZ << " " << k.roundBase;
    EXPECT_EQ(lay.shiftPending, 0);
    // The plane the members are laid on is the level entered, whatever a round duct's shift.
    EXPECT_EQ(lay.plane.d, -3000);
  }
}

TEST_F(LevelLay, AfterAStepInTheSectionTheMembersAreLaidByTheirCentreOnTheShiftedPlane) {
  // The step's own member laid its bottom on the plane and moved the plane by half the second size
  // of its section below (200: 100) from the face toward its centre line.
  tagACD_SlchLayState lay;
  lay.plane = {0, 0, 1, -3000};
  lay.base = {0, 0, -100};
  lay.roundBase = 1;
  acmdSlchShiftPlane(&lay, 100);
  lay.shiftPending = 1;
  EXPECT_NEAR(laidLevel(rect, &lay), 3100, 1e-6);
  EXPECT_NEAR(laidLevel(round, &lay), 3100, 1e-6);
  EXPECT_EQ(lay.shiftPending, 1);   // until the next member with a step
  // Laid by its top, the shift runs down from the plane.
  lay.base = {0, 0, 100};
  acmdSlchShiftPlane(&lay, 100);
  EXPECT_NEAR(laidLevel(rect, &lay), 2900, 1e-6);
}

}  // namespace
