// The joint list of the group move: the block's free ends move and turn with the block, and the
// later joints follow the figures an earlier join replaced.
#include <gtest/gtest.h>
#include "ACD_HGroupMove.h"
#include "figstore.h"
#include "part_drawing.h"

namespace {

class HGroupJointEnds : public PartDrawing {};

tagACD_HGroupCut freeEnd(tagRPT3 end, tagRPT3 body) {
  tagACD_HGroupCut c;
  c.inSeg = {end, body};
  return c;
}

TEST_F(HGroupJointEnds, FreeEndsMoveAndTurnWithTheBlockPortEndsStay) {
  ACD_HGroupJoints j = {freeEnd({100, 0, 5}, {0, 0, 5}), freeEnd({100, 0, 5}, {0, 0, 5})};
  j[1].inPort = 2;   // an end named by its port is the figure's to move
  const tagRPT v{300, 200};
  EXPECT_EQ(acmdHGroupMoveJointEnds(&j, &v), 1);
  EXPECT_DOUBLE_EQ(j[0].inSeg.s.x, 400);
  EXPECT_DOUBLE_EQ(j[0].inSeg.s.y, 200);
  EXPECT_DOUBLE_EQ(j[0].inSeg.s.z, 5);
  EXPECT_DOUBLE_EQ(j[0].inSeg.e.x, 300);
  EXPECT_DOUBLE_EQ(j[1].inSeg.s.x, 100);
  EXPECT_DOUBLE_EQ(j[1].inSeg.s.y, 0);
  // A quarter turn about the vertical through (400, 100): (400, 200) goes to (300, 100) and
  // (300, 200) to (300, 0), the height kept.
  const tagRPT base{400, 100};
  EXPECT_EQ(acmdHGroupTurnJointEnds(&j, &base, 90), 1);
  EXPECT_NEAR(j[0].inSeg.s.x, 300, 1e-9);
  EXPECT_NEAR(j[0].inSeg.s.y, 100, 1e-9);
  EXPECT_NEAR(j[0].inSeg.e.x, 300, 1e-9);
  EXPECT_NEAR(j[0].inSeg.e.y, 0, 1e-9);
  EXPECT_DOUBLE_EQ(j[0].inSeg.s.z, 5);
  EXPECT_DOUBLE_EQ(j[1].inSeg.s.x, 100);
}

// The join of entry 0 (A to B) left B dead: the later entries that named B take A, the first
// figure as a free end at B's old end, the second as the figure itself.
TEST_F(HGroupJointEnds, ALaterJointTakesTheLiveFigureOfAJoinThatLostOne) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50);
  B_FigNode* b = part("PIPEPSGP", {2000, 0, 0}, {3000, 0, 0}, 50);
  B_FigNode* c = part("PIPEPSGP", {0, 2000, 0}, {1000, 2000, 0}, 50);
  ACD_HGroupJoints j(3);
  j[0].in = a;
  j[0].out = b;
  j[1].in = b;
  j[1].inPort = 1;
  j[1].out = c;
  j[1].outPort = 0;
  j[2].in = c;
  j[2].inPort = 1;
  j[2].out = b;
  j[2].outPort = 0;
  ASSERT_EQ(bobjDelete(b, 0), 0);
  acmdHGroupRedirectJoints(&j, 0, CArray<B_FigNode*>());
  EXPECT_EQ(j[1].in, a);
  EXPECT_EQ(j[1].inPort, -1);
  EXPECT_EQ(j[1].out, c);
  EXPECT_EQ(j[1].outPort, 0);
  EXPECT_EQ(j[2].in, c);
  EXPECT_EQ(j[2].out, a);
  EXPECT_EQ(j[2].outPort, -1);
}

// Both figures of entry 0 live, but a later entry's outside figure was replaced by the join's
// new members: it takes the new member whose open end lies nearest its reference point, at that
// end; without new members, the entry's first figure.
TEST_F(HGroupJointEnds, AReplacedOutsideFigureIsTheNewMemberNearestItsEnd) {
  B_FigNode* a = part("PIPEPSGP", {0, 0, 0}, {1000, 0, 0}, 50);
  B_FigNode* b = part("PIPEPSGP", {0, 1000, 0}, {1000, 1000, 0}, 50);
  B_FigNode* gone = part("PIPEPSGP", {5000, 0, 0}, {6000, 0, 0}, 50);
  B_FigNode* near = part("PIPEPSGP", {4000, 0, 0}, {4990, 0, 0}, 50);
  B_FigNode* far = part("PIPEPSGP", {7000, 0, 0}, {8000, 0, 0}, 50);
  ACD_HGroupJoints j(3);
  j[0].in = a;
  j[0].out = b;
  for (int i = 1; i < 3; ++i) {
    j[size_t(i)].in = a;
    j[size_t(i)].inPort = 1;
    j[size_t(i)].out = gone;
    j[size_t(i)].outPort = 0;
    j[size_t(i)].ref = {5000, 0, 0};
  }
  ASSERT_EQ(bobjDelete(gone, 0), 0);
  CArray<B_FigNode*> made;
  made.Add(far);
  made.Add(near);
  acmdHGroupRedirectJoints(&j, 0, made);
  EXPECT_EQ(j[1].out, near);
  EXPECT_EQ(j[1].outPort, -1);
  EXPECT_DOUBLE_EQ(j[1].outPt.x, 4990);
  EXPECT_EQ(j[2].out, near);
  // With no new members the entry's live first figure takes the place.
  j[2].out = far;
  ASSERT_EQ(bobjDelete(far, 0), 0);
  acmdHGroupRedirectJoints(&j, 1, CArray<B_FigNode*>());
  EXPECT_EQ(j[2].out, a);
}

}  // namespace
