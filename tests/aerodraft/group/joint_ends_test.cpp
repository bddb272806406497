// The joint list of the group move: the block's free ends move and turn with the block, and the
// later joints follow the figures an earlier join replaced.
#include <gtest/gtest.h>
#include "ACD_HGroupMove.h"
#include "figstore.h"
#include "part_drawing.h"
#include "zbzi.h"
#include "partengine.h"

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

namespace {

// Two pipe elbows joined end to end, and a pipe straight: the later joints of a join whose
// outside elbow had its far end where the second elbow's far end now lies follow that elbow.
class HGroupFarFlange : public PartDrawing {
 protected:
  B_FigNode* elbow(tagRPT3 corner, tagRPT3 a, tagRPT3 b) {
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, sheet, "JNEJT91L00", corner, {a, b, {0, 0, 0}});
    sizes(&attr, 50, 0, 0, 0);
    return bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  static tagRPT3 portAt(B_FigNode* n, int port) {
    tagRPT3 p{};
    Z_CBzi(n, 1).GetCtrPos(port, &p);
    return p;
  }
};

TEST_F(HGroupFarFlange, LaterJointsFollowTheFittingThatEndsWhereTheFarEndWas) {
  B_FigNode* first = elbow({1000, 0, 0}, {0, 0, 0}, {1000, 1000, 0});
  ASSERT_TRUE(first);
  // The second elbow takes the first's port 1 as its port 0 and turns on along x.
  const tagRPT3 p1 = portAt(first, 1);
  const double l = p1.y;   // the first elbow's reach from its corner
  ASSERT_GT(l, 0);
  B_FigNode* second = elbow({1000, 2 * l, 0}, {1000, 0, 0}, {2000, 2 * l, 0});
  ASSERT_TRUE(second);
  ASSERT_EQ(zfigSetBziSetugoInfo(second, 0, 0, nullptr, nullptr), 1);
  ASSERT_EQ(Z_CBziComn(first).GetConnectNode(0), second);
  const tagRPT3 far = portAt(second, 1);   // the second elbow's far end
  tagRPT3 noted{};
  // The far end of the first elbow seen from its port 0 is its port 1's point, and back.
  ASSERT_TRUE(acmdHGroupFarEnd(first, 0, &noted));
  EXPECT_NEAR(noted.x, p1.x, 1e-9);
  EXPECT_NEAR(noted.y, p1.y, 1e-9);
  ASSERT_TRUE(acmdHGroupFarEnd(first, 1, &noted));
  EXPECT_NEAR(noted.x, portAt(first, 0).x, 1e-9);
  EXPECT_FALSE(acmdHGroupFarEnd(first, 2, &noted));   // no such port
  B_FigNode* pipe = part("PIPEPSGP", {0, 5000, 0}, {1000, 5000, 0}, 50);
  B_FigNode* gone = part("PIPEPSGP", {0, 7000, 0}, {1000, 7000, 0}, 50);
  EXPECT_FALSE(acmdHGroupFarEnd(pipe, 0, &noted));   // a straight is no fitting

  ACD_HGroupJoints j(4);
  j[0].in = pipe;
  j[0].out = first;
  j[1].in = first, j[1].inPort = 1;    // names the first elbow at the end joined to the second
  j[1].out = pipe, j[1].outPort = 0;
  j[2].in = pipe, j[2].inPort = 1;
  j[2].out = first, j[2].outPort = 1;
  j[3].in = pipe, j[3].inPort = 0;
  j[3].out = gone, j[3].outPort = 0;
  ASSERT_EQ(bobjDelete(gone, 0), 0);
  // A far end noted elsewhere changes nothing.
  EXPECT_EQ(acmdHGroupRedirectFarFlange(&j, 0, tagRPT3{9999, 9999, 0}), 0);
  EXPECT_EQ(j[1].in, first);
  EXPECT_EQ(acmdHGroupRedirectFarFlange(&j, 0, far), 3);
  EXPECT_EQ(j[1].in, second);
  EXPECT_EQ(j[1].inPort, 1);
  EXPECT_EQ(j[2].out, second);
  EXPECT_EQ(j[2].outPort, 1);
  EXPECT_EQ(j[3].out, second);
  EXPECT_EQ(j[3].outPort, 1);
  EXPECT_EQ(j[0].out, first);   // the entry joined stays as it was
}

}  // namespace
