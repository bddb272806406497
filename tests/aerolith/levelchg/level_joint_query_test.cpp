// The part engine's query of all joints of a member (0xC00527B1) on a main with a take-off drawn
// by "route": the main's end joints, the collar standing on its face, the face the collar stands
// on, the collar's joint to the branch.
#include <gtest/gtest.h>

#include "figstore.h"
#include "level_session.h"
#include "member_donation.h"
#include "drawing_view.h"

namespace {

// A main of 400 x 300 (figure 1) from (0, 0) to (6000, 0), a branch of 200 x 200 taken off its
// side at x 3000: the collar 3 on the main's face, the branch straight 5.
constexpr const char* kTakeOff =
    "load aerolith\nnew\nset divideStraight 0\nrun route\npanel 1039 \"#0\"\npanel 1031 400\npanel 1032 300\n"
    "point 0 0\nmove 6000 0\npoint 6000 0\nkey escape\nkey escape\nrun route\npanel 1039 \"#0\"\n"
    "panel 1031 200\npanel 1032 200\npoint 3000 200\nmove 3000 3000\npoint 3000 3000\nkey escape\nkey escape\n"
    "expect figures 3\n";

class LevelJointQuery : public LevelSession {
 protected:
  B_FigNode* fig(uint32_t id) { return bfigNode(hs::test::drawing(), id); }
};

TEST_F(LevelJointQuery, EachJointIsListedByItsKind) {
  ASSERT_TRUE(run(kTakeOff));
  B_FigNode* main = fig(1);
  B_FigNode* collar = fig(3);
  B_FigNode* branch = fig(5);
  ASSERT_TRUE(main && collar && branch);
  // The main: its ends are open, the collar stands on its face.
  tagACD_SlchJointQuery q;
  ASSERT_EQ(bobjSend(main, ZFG_MSG_ALL_JOINTS, &q), 1);
  EXPECT_EQ(q.tapping.GetSize(), 0);
  ASSERT_EQ(q.sufferers.GetSize(), 1);
  EXPECT_EQ(q.sufferers[0].otherId, int32_t(collar->id & 0x7FFFFFF));
  EXPECT_EQ(q.sufferers[0].contact.standPt, 0);
  EXPECT_EQ(q.assaiants.GetSize(), 0);
  EXPECT_EQ(q.components.GetSize(), 0);
  // The collar: it stands on the main's face by its port 0 and is joined to the branch by port 1.
  ASSERT_EQ(bobjSend(collar, ZFG_MSG_ALL_JOINTS, &q), 1);
  ASSERT_EQ(q.tapping.GetSize(), 1);
  EXPECT_EQ(q.tapping[0].other, branch);
  EXPECT_EQ(q.tapping[0].ownNo, 1);
  EXPECT_EQ(q.tapping[0].hisNo, 0);
  EXPECT_EQ(q.sufferers.GetSize(), 0);
  ASSERT_EQ(q.assaiants.GetSize(), 1);
  EXPECT_EQ(q.assaiants[0].otherId, int32_t(main->id & 0x7FFFFFF));
  EXPECT_EQ(q.assaiants[0].contact.standPt, 0);
  // The branch: joined to the collar by its port 0; the lists asked again are emptied first.
  ASSERT_EQ(bobjSend(branch, ZFG_MSG_ALL_JOINTS, &q), 1);
  ASSERT_EQ(q.tapping.GetSize(), 1);
  EXPECT_EQ(q.tapping[0].other, collar);
  EXPECT_EQ(q.tapping[0].ownNo, 0);
  EXPECT_EQ(q.tapping[0].hisNo, 1);
  EXPECT_EQ(q.assaiants.GetSize(), 0);
  // No record, or a figure that is no part: not answered.
  EXPECT_EQ(bobjSend(main, ZFG_MSG_ALL_JOINTS, nullptr), 0);
}

}  // namespace
